/*
 * Checks timer modes and the order in which a thread starts, with both controls placed in a bare
 * Holder window. A single-mode timer fires once and switches itself to off; a multiple-mode timer
 * keeps firing until its own action turns it off. A thread's Run begins only after the code that
 * called Start has gone on.
 */
#include "framework/Thread.h"
#include "framework/Timer.h"
#include "support/Vexaro.h"

#include <gtest/gtest.h>

// Non-visual controls deliver events only inside a window; a bare window suffices.
namespace {
class Holder : public fw::Window {
  public:
    fw::Timer* timer = nullptr;
    fw::Thread* thread = nullptr;

  protected:
    void CreateControls() override {
        timer = NewControl<fw::Timer>("timer");
        thread = NewControl<fw::Thread>("thread");
    }
};
} // namespace

TEST(Timer, ModesOnceAndRepeating) {
    auto holder = std::make_shared<Holder>();
    holder->Construct();
    int ticks = 0;
    holder->timer->SetPeriod(5);
    holder->timer->Action = [&] { ++ticks; };
    holder->timer->SetMode(fw::Timer::ModeSingle);
    ASSERT_TRUE(WaitUntil([&] { return ticks == 1; }));
    EXPECT_EQ(holder->timer->Mode(), fw::Timer::ModeOff) << "a single tick switches it off";

    holder->timer->Action = [&] {
        // The count of 4 includes the earlier single tick, so this mode must fire three more times
        // before it turns itself off.
        if (++ticks == 4) holder->timer->SetMode(fw::Timer::ModeOff);
    };
    holder->timer->SetMode(fw::Timer::ModeMultiple);
    ASSERT_TRUE(WaitUntil([&] { return ticks == 4; }));
    EXPECT_EQ(holder->timer->Mode(), fw::Timer::ModeOff);
}

TEST(Thread, RunsAfterTheStartingCodeHasReturned) {
    auto holder = std::make_shared<Holder>();
    holder->Construct();
    QStringList order;
    holder->thread->Run = [&] { order << "Run"; };
    holder->thread->Start();
    order << "after Start";
    ASSERT_TRUE(WaitUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order, QStringList({"after Start", "Run"}));
}
