#pragma once
// A progress bar; with a maximum of 0 it shows activity without proportion.
#include "framework/Control.h"

#include <QProgressBar>

namespace fw {

class ProgressBar : public QProgressBar, public RectControl {
    Q_OBJECT
  public:
    ProgressBar();
    QWidget* Widget() override { return this; }

    int Maximum() const { return maximum_; }
    void SetMaximum(int maximum);
    int Value() const { return value_; }
    void SetValue(int value);

  private:
    void ShowValue();
    int maximum_ = 100, value_ = 0;
};

} // namespace fw
