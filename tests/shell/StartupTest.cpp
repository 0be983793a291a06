/*
 * Exercises the program's startup and shutdown order. File types and the application object must
 * exist before the main window. StartVexaro gives a main window whose appDir is the executable's
 * folder under "/Volumes/Root". Reaching Window1 after a close makes a new one with a new hidden
 * settings window, and closing the main window closes everything and asks the program to quit. The
 * last test runs _Main to its end by closing the window from a queued callback.
 */
#include "shell/Startup.h"
#include "engine/frmAdv.h"
#include "framework/Application.h"
#include "framework/FileType.h"
#include "framework/Runtime.h"
#include "framework/WindowRegistry.h"
#include "shell/App.h"
#include "shell/SupTypes.h"
#include "support/Vexaro.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>
#include <gtest/gtest.h>

TEST(Startup, FileTypesAndTheApplicationComeBeforeTheMainWindow) {
    EXPECT_THROW(Window1(), fw::NilObjectException)
        << "the main window's Open needs the application object";
    // The registry is cleared after the failed attempt, before startup is run in its proper order.
    fw::ReleaseRegistry();

    _InitFileTypes();
    EXPECT_TRUE(fw::IsFileTypeRegistered("Supported Types"));
    EXPECT_TRUE(fw::IsFileTypeRegistered("Flash Video (*.flv)"));
    _NewAppInstance();
    EXPECT_NO_THROW(App());
    _MakeDefaultView();
    auto window = fw::RegisteredWindow("Window1.Window1");
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->Content()->isVisible());
    EXPECT_TRUE(fw::RegisteredWindow("frmAdv.frmAdv")) << "the settings window exists";
    EXPECT_FALSE(frmAdv()->Visible()) << "and is hidden";
    EXPECT_TRUE(App()->AutoQuit());
}

TEST(Startup, AppDirIsTheExecutablesFolderAsAVolumesPath) {
    auto window = StartVexaro();
    // For an executable in /x/bin the expected value is "/Volumes/Root/x/bin/", with a trailing
    // slash.
    const QString expected = "/Volumes/Root" + QCoreApplication::applicationDirPath() + "/";
    EXPECT_EQ(window->appDir, expected);
}

TEST(Startup, AppDirKeepsTheBlanksOfItsFolder) {
    fw::SetExecutablePathForTesting("/opt/My Apps/Vexaro 1/bin/vexaro");
    auto window = StartVexaro();
    EXPECT_EQ(window->appDir, "/Volumes/Root/opt/My Apps/Vexaro 1/bin/");
}

TEST(Startup, ReachingTheMainWindowAgainAfterCloseMakesANewOne) {
    auto first = StartVexaro();
    auto firstSettings = frmAdv();
    EXPECT_EQ(Window1(), first);
    first->Close();
    auto second = Window1();
    EXPECT_NE(second, first);
    EXPECT_NE(frmAdv(), firstSettings) << "a new hidden settings window with it";
    EXPECT_FALSE(frmAdv()->Visible());
    EXPECT_EQ(second->appDir, first->appDir);
}

TEST(Shutdown, ClosingTheMainWindowClosesTheSettingsWindowAndEndsTheProgram) {
    auto window = StartVexaro();
    auto settings = frmAdv();
    window->Close();
    EXPECT_TRUE(settings->IsClosed());
    EXPECT_EQ(fw::OpenWindowCount(), 0);
    EXPECT_TRUE(fw::QuitRequested());
}

TEST(Shutdown, TheMainRoutineReturnsWhenTheUserClosesTheMainWindow) {
    // A zero-delay single shot runs once _Main's event loop starts, closing the main window so
    // that _Main returns.
    QTimer::singleShot(0, [] { Window1()->Content()->close(); });
    _Main();
    _ReleaseModuleObjects();
    // After the release, the file types registered at startup are gone and shutdown reports 0.
    EXPECT_FALSE(fw::IsFileTypeRegistered("Supported Types"));
    EXPECT_EQ(fw::RuntimeShutdown(), 0);
}
