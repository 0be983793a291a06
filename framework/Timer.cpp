/*
 * Wraps a precise QTimer whose timeouts raise Action. SetMode starts or stops the timer, and
 * SetPeriod changes the period of a running one.
 */
#include "framework/Timer.h"

namespace fw {

Timer::Timer() {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // A single-shot timer goes to off before Action runs, so Action can restart it with
        // SetMode(ModeSingle); if the mode were unchanged, that call would do nothing.
        if (mode_ == ModeSingle) SetMode(ModeOff);
        Raise([this] {
            if (Action) Action();
        });
    });
}

void Timer::Detach() {
    timer_.stop();
    Control::Detach();
}

void Timer::SetMode(int mode) {
    if (mode == mode_) return;
    mode_ = mode;
    timer_.stop();
    if (mode == ModeOff) return;
    timer_.setSingleShot(mode == ModeSingle);
    timer_.start(period_);
}

void Timer::SetPeriod(int milliseconds) {
    period_ = milliseconds;
    if (timer_.isActive()) timer_.setInterval(milliseconds);
}

} // namespace fw
