/*
 * Checks that ResetForTesting undoes the global state this test sets up: a registered open window,
 * the registered application, the executable path override, a named file type and the MsgBox
 * responder.
 */
#include "framework/Application.h"
#include "framework/FileType.h"
#include "framework/MsgBox.h"
#include "framework/Testing.h"
#include "framework/WindowRegistry.h"
#include "support/Modal.h"
#include "support/QtPrinters.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

// Records through a flag owned by the test that its Close event ran. The closed pointer must be
// set before the window can be closed.
class ClosingWindow : public fw::Window {
  public:
    bool* closed = nullptr;

  protected:
    void Event_Close() override { *closed = true; }
};

} // namespace

TEST(ResetForTesting, ClosesAndDropsEveryWindowAndForgetsWhatTheTestSet) {
    bool closed = false;
    auto window = fw::SingleInstance<ClosingWindow>("ClosingWindow");
    window->closed = &closed;
    // QPointer becomes null when the widget is deleted, so it shows whether the reset deleted the
    // window's content. Dropping the shared pointer leaves the window held only by the registry.
    const QPointer<QWidget> frame = window->Content();
    window.reset();
    fw::RegisterApplication(std::make_shared<fw::Application>());
    fw::SetExecutablePathForTesting("/nowhere/bin/program");
    fw::FileType type;
    type.SetName("Probe");
    type.ToString();
    int answered = 0;
    fw::SetMsgBoxResponder([&](const QString&, int, const QString&) { return ++answered; });

    fw::ResetForTesting();

    EXPECT_TRUE(closed) << "its Close event ran";
    EXPECT_EQ(fw::OpenWindowCount(), 0);
    EXPECT_FALSE(fw::RegisteredWindow("ClosingWindow"));
    EXPECT_TRUE(frame.isNull()) << "the window's widgets are deleted";
    EXPECT_EQ(fw::CurrentApplication(), nullptr);
    EXPECT_EQ(fw::ExecutableFile()->NativePath(), QCoreApplication::applicationFilePath());
    EXPECT_FALSE(fw::IsFileTypeRegistered("Probe"));
    // Clicking OK on a real box proves the responder was dropped; if the responder had run,
    // answered would be 1.
    WhenModalShows<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); });
    fw::MsgBox("the real box again");
    EXPECT_EQ(answered, 0) << "the test's responder is gone";
}
