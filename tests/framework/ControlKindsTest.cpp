// The vertical slider, the canvas that paints on request and the combo box
// that completes nothing, on a real window.
#include "framework/Canvas.h"
#include "framework/ChoiceBox.h"
#include "framework/Slider.h"
#include "framework/Window.h"
#include "support/QtPrinters.h"

#include <QLineEdit>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Window with the three controls under test. CreateControls fills in the pointers, and paints
// counts every call of the canvas's Paint handler.
class Controls : public fw::Window {
  public:
    fw::Slider* slider = nullptr;
    fw::Canvas* canvas = nullptr;
    fw::ComboBox* combo = nullptr;
    int paints = 0;

  protected:
    void Layout() override {
        SetWidth(300);
        SetHeight(300);
    }
    void CreateControls() override {
        slider = NewControl<fw::Slider>("slider");
        slider->SetVertical(true);
        // A 16-by-200 track, so a click at height 5 lands far from the bottom end, where the
        // minimum sits.
        slider->SetBounds(10, 10, 16, 200);
        slider->SetPageStep(20);
        canvas = NewControl<fw::Canvas>("canvas");
        canvas->SetBounds(40, 10, 100, 100);
        canvas->Paint = [this](fw::Graphics&) { ++paints; };
        combo = NewControl<fw::ComboBox>("combo");
        combo->SetBounds(40, 150, 100, 26);
        combo->AddRow("4:3");
        combo->AddRow("16:9");
        // Starts on 4:3, so the typing test can show that index 0 stays chosen while the text
        // changes.
        combo->SetListIndex(0);
    }
};

std::shared_ptr<Controls> MakeControls() {
    auto window = std::make_shared<Controls>();
    window->Construct();
    return window;
}

} // namespace

TEST(ControlKinds, AVerticalSliderHasItsMinimumAtTheBottom) {
    auto w = MakeControls();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w->slider));
    // A click above the thumb pages towards the far end of the range.
    QTest::mouseClick(w->slider, Qt::LeftButton, Qt::NoModifier, QPoint(8, 5));
    EXPECT_EQ(w->slider->Value(), 20);
}

TEST(ControlKinds, ACanvasRefreshPaintsBeforeItReturns) {
    auto w = MakeControls();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w->canvas));
    // Lets any paint still queued from showing the window run first, so it cannot be counted as
    // the refresh's paint.
    QCoreApplication::processEvents();
    const int before = w->paints;
    w->canvas->Refresh(true);
    // Refresh(true) runs Paint before returning, with no event processing in between.
    EXPECT_EQ(w->paints, before + 1);
}

TEST(ControlKinds, TypedTextIsNotCompletedFromTheItems) {
    auto w = MakeControls();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w->combo));
    w->combo->activateWindow();
    w->combo->SetFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->combo->hasFocus(); }));
    QLineEdit* field = w->combo->lineEdit();
    // Selecting all makes the typed 1 replace 4:3 instead of extending it.
    field->selectAll();
    QTest::keyClicks(field, "1");
    EXPECT_EQ(w->combo->Text(), "1");
    QTest::keyClicks(field, "6:");
    // Although 16: begins 16:9, the text stays as typed and the list index does not move.
    EXPECT_EQ(w->combo->Text(), "16:");
    EXPECT_EQ(w->combo->ListIndex(), 0) << "typing selects nothing";
}
