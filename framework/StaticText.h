#pragma once
#include "framework/Control.h"
#include "framework/TextStyle.h"

#include <QLabel>
#include <functional>

namespace fw {

class StaticText : public QLabel, public RectControl {
    Q_OBJECT
  public:
    StaticText();
    QWidget* Widget() override { return this; }

    QString Text() const { return text_; }
    // Shown with ColonInName as ":" (ColonForm.h); Text gives it back as set.
    void SetText(const QString& text);
    bool Bold() const { return font().bold(); }
    void SetBold(bool bold) { ApplyBold(this, bold); }
    void SetTextSize(int size) { ApplyTextSize(this, size); }
    void SetTextColor(QColor color) { ApplyTextColor(this, color); }
    void SetTextAlign(TextAlign align);

    std::function<bool(int x, int y)> MouseDown;
    // A label without a mouse handler lets clicks through to the control it
    // overlaps.
    void HandlersInstalled() override;

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QString text_;
};

} // namespace fw
