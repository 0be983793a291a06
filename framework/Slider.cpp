/*
 * Holds its own minimum, maximum and value and mirrors them onto the QSlider through ShowValue; a
 * change from code calls ValueChanged at once, a user's move goes through Raise.
 */
#include "framework/Slider.h"

#include <algorithm>

namespace fw {

Slider::Slider() : QSlider(Qt::Horizontal) {
    ShowValue();
    connect(this, &QSlider::valueChanged, this, [this](int value) {
        // showing_ ignores the signals from ShowValue's own setRange and setValue, so a value of
        // 150 clamped to a range ending at 100 keeps value_ at 150.
        if (showing_ || value == value_) return;
        value_ = value;
        Raise([this] {
            if (ValueChanged) ValueChanged();
        });
    });
}

void Slider::ShowValue() {
    showing_ = true;
    // A maximum below the minimum shows as a one-point range at the minimum.
    setRange(minimum_, std::max(minimum_, maximum_));
    setValue(std::clamp(value_, minimum_, std::max(minimum_, maximum_)));
    showing_ = false;
}

void Slider::SetMinimum(int minimum) {
    minimum_ = minimum;
    ShowValue();
}

void Slider::SetMaximum(int maximum) {
    maximum_ = maximum;
    ShowValue();
}

void Slider::SetValue(int value) {
    if (value == value_) return;
    value_ = value;
    ShowValue();
    if (ValueChanged) ValueChanged();
}

// A vertical slider keeps the toolkit's convention: its minimum at the bottom.
void Slider::SetVertical(bool vertical) {
    setOrientation(vertical ? Qt::Vertical : Qt::Horizontal);
}

} // namespace fw
