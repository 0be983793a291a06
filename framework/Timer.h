#pragma once
// A timer: mode 0 off, 1 once, 2 repeating; Action on every tick.
#include "framework/Control.h"

#include <QObject>
#include <QTimer>
#include <functional>

namespace fw {

class Timer : public QObject, public Control {
    Q_OBJECT
  public:
    enum { ModeOff = 0, ModeSingle = 1, ModeMultiple = 2 };
    Timer();
    QObject* Object() override { return this; }
    void Detach() override;

    int Mode() const { return mode_; }
    // Switching to the mode the timer already runs in changes nothing.
    void SetMode(int mode);
    int Period() const { return period_; }
    void SetPeriod(int milliseconds);

    std::function<void()> Action;

  private:
    QTimer timer_;
    int mode_ = ModeOff;
    int period_ = 1000;
};

} // namespace fw
