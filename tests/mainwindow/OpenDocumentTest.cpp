#include "framework/Application.h"
#include "framework/Runtime.h"
#include "framework/SingleInstance.h"
#include "shell/Startup.h"
#include "support/Vexaro.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QString Touch(const QString& path) {
    QFile(path).open(QIODevice::WriteOnly);
    return path;
}

// Leaves a socket file that nobody listens on, as an instance that crashed does.
void LeaveStaleSocket(const QString& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    QFile::remove(path);
    strncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    close(fd);
}

} // namespace

TEST(OpenDocument, FilesNamedOnTheCommandLineAreListedOnceTheProgramHasStarted) {
    QTemporaryDir dir;
    const QString song = Touch(dir.filePath("song.mp3"));
    const QString notes = Touch(dir.filePath("notes.txt"));
    QDir::setCurrent(dir.path());
    QByteArray program = "vexaro", option = "--verbose", relative = "notes.txt",
               absolute = song.toLocal8Bit();
    char* argv[] = {program.data(), absolute.data(), option.data(), relative.data(), nullptr};
    int argc = 4;
    fw::RuntimeStart(argc, argv, {"Vexaro", 1, 0, 0});

    QStringList rowsAtOpen;
    QTimer close;
    QObject::connect(&close, &QTimer::timeout, [&] {
        if (Window1()->lstIn->ListCount() < 2) return;
        for (int i = 0; i < 2; ++i)
            rowsAtOpen << Window1()->lstIn->List(i);
        Window1()->Close();
    });
    close.start(10);
    QTimer::singleShot(5000, [] { Window1()->Close(); });
    _Main();
    EXPECT_EQ(rowsAtOpen, QStringList({"/Volumes/Root" + song, "/Volumes/Root" + notes}));
    _ReleaseModuleObjects();
}

TEST(OpenDocument, ASecondLaunchHandsItsFileToTheRunningWindowAndEnds) {
    const QString executable = QCoreApplication::applicationDirPath() + "/vexaro";
    ASSERT_TRUE(QFile::exists(executable));
    fw::SetExecutablePathForTesting(executable);
    // A crashed earlier run left its socket behind; it does not stop this one.
    LeaveStaleSocket(QDir::tempPath() + "/" + fw::SingleInstanceName());
    auto w = StartVexaro();
    ASSERT_TRUE(fw::BecomeSingleInstance()) << "this process is the running instance";

    QTemporaryDir dir;
    const QString clip = Touch(dir.filePath("my clip.3gp"));
    QProcess later;
    later.start(executable, {clip});
    ASSERT_TRUE(WaitUntil(
        [&] { return w->lstIn->ListCount() == 1 && later.state() == QProcess::NotRunning; },
        15000));
    EXPECT_EQ(later.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(later.exitCode(), 0);
    EXPECT_EQ(w->lstIn->List(0), "/Volumes/Root" + clip);
    EXPECT_EQ(w->txtOut->Text(), "/Volumes/Root" + dir.filePath("my clip"));
    EXPECT_EQ(fw::OpenWindowCount(), 2) << "no second window here";
}
