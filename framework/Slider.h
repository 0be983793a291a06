#pragma once
// A slider. Setting another value from code runs ValueChanged at once; the
// value may lie outside the range (the thumb then shows the nearest end).
#include "framework/Control.h"

#include <QSlider>
#include <functional>

namespace fw {

class Slider : public QSlider, public RectControl {
    Q_OBJECT
  public:
    Slider();
    QWidget* Widget() override { return this; }

    int Minimum() const { return minimum_; }
    void SetMinimum(int minimum);
    int Maximum() const { return maximum_; }
    void SetMaximum(int maximum);
    int Value() const { return value_; }
    void SetValue(int value);
    void SetLineStep(int step) { setSingleStep(step); }
    void SetPageStep(int step) { setPageStep(step); }
    // Off: a user's move is reported when the thumb is let go.
    void SetLiveScroll(bool live) { setTracking(live); }
    void SetVertical(bool vertical);

    std::function<void()> ValueChanged;

  private:
    void ShowValue();
    int minimum_ = 0, maximum_ = 100, value_ = 0;
    bool showing_ = false;
};

} // namespace fw
