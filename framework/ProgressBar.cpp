/*
 * Keeps the maximum and the value as set and shows them clamped. A negative maximum shows as 0,
 * the toolkit's busy state, and a value of 150 with a maximum of 100 shows as full.
 */
#include "framework/ProgressBar.h"

#include <algorithm>

namespace fw {

ProgressBar::ProgressBar() {
    setTextVisible(false);
    ShowValue();
}

void ProgressBar::SetMaximum(int maximum) {
    maximum_ = maximum;
    ShowValue();
}

void ProgressBar::SetValue(int value) {
    value_ = value;
    ShowValue();
}

void ProgressBar::ShowValue() {
    const int top = std::max(0, maximum_);
    setRange(0, top);
    if (top > 0) setValue(std::clamp(value_, 0, top));
}

} // namespace fw
