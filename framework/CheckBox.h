/*
 * A check box whose Value mirrors its checked state; Action runs whenever that value changes, from
 * a click or from code, and never for a value it already has.
 */
#pragma once
#include "framework/Control.h"

#include <QCheckBox>
#include <functional>

namespace fw {

class CheckBox : public QCheckBox, public RectControl {
    Q_OBJECT
  public:
    CheckBox();
    QWidget* Widget() override { return this; }

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    // Setting another state runs Action at once.
    bool Value() const { return value_; }
    void SetValue(bool value);

    std::function<void()> Action;

  private:
    bool value_ = false;
};

} // namespace fw
