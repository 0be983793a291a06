/*
 * Checks the fw::Window life cycle and layout with RecordingWindow, whose overrides log into the
 * shared calls list. Building runs Layout, CreateControls, then Open; SingleInstance hands back
 * the one window per registry key until it is closed, and closing runs Event_Close once, removes
 * it from the registry and can request quit. Resizing moves or stretches controls according to
 * their edge locks, children of a container follow it, and an exception thrown in a handler goes
 * to the unhandled-exception hook.
 */
#include "framework/Window.h"
#include "framework/Application.h"
#include "framework/ChoiceBox.h"
#include "framework/ImageWell.h"
#include "framework/PushButton.h"
#include "framework/Runtime.h"
#include "framework/WindowRegistry.h"

#include <QStringList>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Shared by all tests; SetUp clears it so each test sees only its own calls.
QStringList calls;

class RecordingWindow : public fw::Window {
  public:
    fw::PopupMenu* choice = nullptr;
    fw::PushButton* button = nullptr;
    fw::PushButton* corner = nullptr;
    fw::ImageWell* well = nullptr;
    fw::PushButton* inWell = nullptr;

  protected:
    void Layout() override {
        calls << "Layout";
        SetTitle("Recording");
        SetWidth(400);
        SetHeight(200);
    }
    void CreateControls() override {
        calls << "CreateControls";
        choice = NewControl<fw::PopupMenu>("choice");
        choice->SetBounds(10, 10, 100, 24);
        // Locks read as left, top, right and bottom; locked both left and right, the choice
        // stretches with the window's width.
        choice->SetLocks(true, true, true, false);
        choice->AddRow("a");
        choice->AddRow("b");
        // Setting the index while building must not run Change, which the first test checks by
        // finding no choice.Change in calls.
        choice->SetListIndex(1);
        choice->Change = [] { calls << "choice.Change"; };
        button = NewControl<fw::PushButton>("button");
        button->SetBounds(300, 160, 80, 28);
        // Locked right and bottom, so growing the window by 200 and 100 moves it from (300, 160)
        // to (500, 260).
        button->SetLocks(false, false, true, true);
        button->Action = [] { calls << "button.Action"; };
        corner = NewControl<fw::PushButton>("corner");
        corner->SetBounds(10, 160, 80, 28);
        well = NewControl<fw::ImageWell>("well");
        well->SetBounds(0, 250, 400, 200);
        // Created inside the well, so its right lock follows the well's right edge rather than the
        // window's.
        inWell = NewControl<fw::PushButton>("inWell", well);
        inWell->SetBounds(300, 260, 80, 28);
        inWell->SetLocks(false, true, true, false);
    }
    void Event_Open() override { calls << "Open"; }
    void Event_Close() override { calls << "Close"; }
    void Event_Resized() override { calls << "Resized"; }
};

std::shared_ptr<RecordingWindow> Recording() {
    return fw::SingleInstance<RecordingWindow>("RecordingWindow.RecordingWindow");
}

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        calls.clear();
        // A new Application is registered each time, so settings such as AutoQuit start anew for
        // every test.
        fw::RegisterApplication(std::make_shared<fw::Application>());
    }
};

} // namespace

TEST_F(WindowTest, BuildsInOrderAndTheDesignRunsNoHandler) {
    auto window = Recording();
    EXPECT_EQ(calls, QStringList({"Layout", "CreateControls", "Open"}));
    EXPECT_EQ(window->choice->ListIndex(), 1);
    EXPECT_TRUE(window->Content()->isVisible());
    EXPECT_EQ(window->ControlByName("button"), window->button);
    EXPECT_THROW(window->ControlByName("nothing"), fw::NilObjectException);
}

TEST_F(WindowTest, RegistryKeepsOneWindowWhileOpenAndMakesANewOneAfterClose) {
    auto first = Recording();
    first->Hide();
    // Hiding does not close, so the registry still gives the same instance.
    EXPECT_EQ(Recording(), first) << "a hidden window is still the open one";
    first->Close();
    EXPECT_EQ(calls.count("Close"), 1);
    first->Close();
    // A second Close does nothing, so Event_Close runs only once.
    EXPECT_EQ(calls.count("Close"), 1) << "a window closes once";
    calls.clear();
    auto second = Recording();
    EXPECT_NE(second, first);
    EXPECT_EQ(calls, QStringList({"Layout", "CreateControls", "Open"}));
}

TEST_F(WindowTest, QuitsWhenTheLastWindowClosesWithAutoQuit) {
    auto window = Recording();
    fw::CurrentApplication()->SetAutoQuit(true);
    EXPECT_FALSE(fw::QuitRequested());
    window->Close();
    EXPECT_TRUE(fw::QuitRequested());
}

TEST_F(WindowTest, TheCloseBoxClosesTheWindow) {
    auto window = Recording();
    window->Content()->close();
    EXPECT_TRUE(window->IsClosed());
    EXPECT_EQ(calls.last(), "Close");
    // The close box takes the same path as Close: the window is marked closed and dropped from the
    // registry.
    EXPECT_FALSE(fw::RegisteredWindow("RecordingWindow.RecordingWindow"));
}

TEST_F(WindowTest, ControlsKeepTheirDistancesToTheEdgesTheyAreLockedTo) {
    auto window = Recording();
    window->SetWidth(600);
    window->SetHeight(300);
    // Width and height are set one after the other, so Resized runs twice.
    EXPECT_EQ(calls.count("Resized"), 2);
    // The window grows by 200, so the 100 wide choice becomes 300.
    EXPECT_EQ(window->choice->Width(), 300) << "locked left and right: stretches";
    EXPECT_EQ(window->button->Left(), 500);
    EXPECT_EQ(window->button->Top(), 260);
    EXPECT_EQ(window->corner->Left(), 10) << "locked to no edge: stays";
    EXPECT_EQ(window->corner->Top(), 160);
    EXPECT_EQ(window->button->Widget()->geometry(), QRect(500, 260, 80, 28));

    window->well->SetWidth(500);
    // Widening the well by 100 moves its right-locked child from 300 to 400, and moving the well
    // 100 to the left then brings the child back to 300.
    EXPECT_EQ(window->inWell->Left(), 400) << "a child follows its container's edges";
    window->well->SetLeft(-100);
    EXPECT_EQ(window->inWell->Left(), 300) << "and moves with it";
}

TEST_F(WindowTest, ClicksRunTheirHandlerAndDisabledButtonsDoNothing) {
    auto window = Recording();
    QTest::mouseClick(window->button, Qt::LeftButton);
    EXPECT_EQ(calls.last(), "button.Action");
    window->button->SetEnabled(false);
    calls.clear();
    QTest::mouseClick(window->button, Qt::LeftButton);
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(WindowTest, AnExceptionInAHandlerGoesToTheUnhandledExceptionRoute) {
    QString reported;
    fw::SetUnhandledExceptionHook([&](const QString& what) { reported = what; });
    auto window = Recording();
    window->button->Action = [] { throw fw::NilObjectException(); };
    QTest::mouseClick(window->button, Qt::LeftButton);
    // The hook receives the exception's type name as text.
    EXPECT_EQ(reported, "NilObjectException");
}
