/*
 * Declares a push button control. Its caption, font style and default state go straight to the
 * toolkit button, while the cancel flag is only stored in cancel_.
 */
#pragma once
#include "framework/Control.h"

#include <QPushButton>
#include <functional>

namespace fw {

class PushButton : public QPushButton, public RectControl {
    Q_OBJECT
  public:
    PushButton();
    QWidget* Widget() override { return this; }

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    bool Bold() const { return font().bold(); }
    void SetBold(bool bold);
    bool Italic() const { return font().italic(); }
    void SetItalic(bool italic);
    void SetDefault(bool value) { setDefault(value); }
    void SetCancel(bool value) { cancel_ = value; }

    std::function<void()> Action;

  private:
    bool cancel_ = false;
};

} // namespace fw
