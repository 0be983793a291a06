/*
 * Drives fw::Slider with real mouse and key events in small windows built through Construct. The
 * Recorded window logs each value that ValueChanged reports, so the tests can check when reports
 * come: on release for a drag without live scrolling, at once for each key press, and a second
 * time when a handler sets its own slider from inside a report. The last test checks which child a
 * point resolves to where a label overlaps the slider.
 */
#include "framework/Slider.h"
#include "framework/StaticText.h"
#include "framework/Window.h"
#include "support/SliderDrag.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// A window with a slider of 0 to 100, live scrolling off, that records the
// values it reports.
class Recorded : public fw::Window {
  public:
    fw::Slider* slider = nullptr;
    QList<int> reports;

  protected:
    void CreateControls() override {
        slider = NewControl<fw::Slider>("slider");
        slider->SetBounds(0, 0, 521, 16);
        slider->SetLineStep(1);
        slider->SetPageStep(20);
        // With live scrolling off, a drag moves only the thumb; the value and its report wait for
        // the mouse release.
        slider->SetLiveScroll(false);
        slider->ValueChanged = [this] { reports << slider->Value(); };
    }
};

std::shared_ptr<Recorded> MakeRecorded() {
    auto window = std::make_shared<Recorded>();
    window->Construct();
    return window;
}

} // namespace

TEST(Slider, WithoutLiveScrollingADragIsReportedWhenTheThumbIsLetGo) {
    auto w = MakeRecorded();
    Recorded& r = *w;
    // The false leaves the button held, so the test can look at the state before the release below
    // ends the drag.
    DragThumb(*r.slider, 60, false);
    EXPECT_TRUE(r.reports.isEmpty()) << "nothing while the thumb is held";
    EXPECT_EQ(r.slider->Value(), 0);
    QTest::mouseRelease(r.slider, Qt::LeftButton);
    ASSERT_EQ(r.reports.size(), 1);
    EXPECT_EQ(r.reports.first(), 60);
    EXPECT_EQ(r.slider->Value(), r.reports.first());
}

TEST(Slider, KeyboardMovesAreReportedAsTheyHappen) {
    auto w = MakeRecorded();
    Recorded& r = *w;
    QTest::keyClick(r.slider, Qt::Key_Right);
    QTest::keyClick(r.slider, Qt::Key_Right);
    QTest::keyClick(r.slider, Qt::Key_PageUp);
    QTest::keyClick(r.slider, Qt::Key_Left);
    QTest::keyClick(r.slider, Qt::Key_End);
    // Right steps by the line step of 1, PageUp by the page step of 20, Left back by 1 and End
    // jumps to the maximum: 0, 1, 2, 22, 21, 100.
    EXPECT_EQ(r.reports, QList<int>({1, 2, 22, 21, 100}));
}

TEST(Slider, AHandlerThatMovesItsOwnSliderRunsOnceMoreInside) {
    auto w = MakeRecorded();
    Recorded& r = *w;
    // Never above 40: the handler pulls the slider back, which reports again.
    r.slider->ValueChanged = [&r] {
        r.reports << r.slider->Value();
        if (r.slider->Value() > 40) r.slider->SetValue(40);
    };
    DragThumb(*r.slider, 90);
    ASSERT_EQ(r.reports.size(), 2);
    EXPECT_EQ(r.reports.last(), 40);
    EXPECT_EQ(r.slider->Value(), 40);
    // The thumb position must follow the value set inside the handler, not the 90 the drag ended
    // at.
    EXPECT_EQ(r.slider->sliderPosition(), 40) << "the thumb shows the value set inside";
    QTest::keyClick(r.slider, Qt::Key_Left);
    EXPECT_EQ(r.reports.last(), 39);
}

TEST(Slider, ALabelOverItTakesClicksOnlyWithAMouseHandler) {
    class Overlapped : public fw::Window {
      public:
        fw::Slider* slider = nullptr;
        fw::StaticText *plain = nullptr, *link = nullptr;

      protected:
        void Layout() override { SetWidth(720); }
        void CreateControls() override {
            slider = NewControl<fw::Slider>("slider");
            slider->SetBounds(99, 38, 521, 16);
            plain = NewControl<fw::StaticText>("plain");
            plain->SetBounds(12, 38, 100, 20);
            link = NewControl<fw::StaticText>("link");
            link->SetBounds(600, 38, 100, 20);
            // Only this label has a MouseDown handler, which is what makes it take clicks over the
            // slider.
            link->MouseDown = [](int, int) { return false; };
        }
    };
    auto w = std::make_shared<Overlapped>();
    w->Construct();
    // x 104 lies inside both the plain label (12 to 112) and the slider (99 to 620); the slider
    // gets the point because the plain label has no mouse handler, while at x 610 the link label,
    // which has one, gets it.
    EXPECT_EQ(w->Content()->childAt(104, 46), w->slider) << "the thumb at its start";
    EXPECT_EQ(w->Content()->childAt(610, 46), w->link);
}
