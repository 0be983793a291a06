// Told to stop by a signal, the program ends as closing its window ends it: the running
// conversion is stopped, and no converter or unfinished file is left behind, even when the
// converter does not heed its stop.
#include "framework/MsgBox.h"
#include "framework/Runtime.h"
#include "mainwindow/Window1.h"
#include "shell/Startup.h"
#include "support/ProcessTree.h"
#include "support/Vexaro.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The converter's command line holds its unfinished file's name.
bool Converting(pid_t pid) {
    QFile commandLine(QString("/proc/%1/cmdline").arg(pid));
    return commandLine.open(QIODevice::ReadOnly) && commandLine.readAll().contains("/.vexaro-");
}

TEST(StopSignal, EndsTheProgramWithItsConversion) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("bin") && QDir(dir.path()).mkpath("out"));
    const QString never = dir.filePath("never.wav"); // a pipe nobody writes
    ASSERT_EQ(mkfifo(QFile::encodeName(never), 0600), 0);
    // A stand-in for the installed ffmpeg that ignores its stop and waits on the pipe.
    QFile standIn(dir.filePath("bin/ffmpeg"));
    ASSERT_TRUE(standIn.open(QIODevice::WriteOnly));
    standIn.write("#!/bin/sh\ntrap '' TERM INT HUP\nread line < \"" + QFile::encodeName(never) +
                  "\"\n");
    standIn.close();
    standIn.setPermissions(QFile::ReadOwner | QFile::ExeOwner);

    struct Case {
        const char* what;
        int signal;
        bool standIn; // else the installed ffmpeg, which opens the pipe and waits
    };
    const Case cases[] = {{"terminated, a converter that ignores it", SIGTERM, true},
                          {"interrupted, a converter that ignores it", SIGINT, true},
                          {"hung up, ffmpeg reading a pipe nobody writes", SIGHUP, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (c.standIn) environment.insert("PATH", dir.filePath("bin:") + environment.value("PATH"));
        environment.insert("STOP_TEST_INPUT", never);
        environment.insert("STOP_TEST_OUTPUT", dir.filePath("out"));
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QCoreApplication::applicationFilePath(),
                      {"--gtest_also_run_disabled_tests",
                       "--gtest_filter=StopSignal.DISABLED_ProgramConverting"});
        const pid_t pid = static_cast<pid_t>(program.processId());
        std::vector<pid_t> tree;
        ASSERT_TRUE(WaitUntil(
            [&] {
                tree = Descendants(pid);
                return std::any_of(tree.begin(), tree.end(), Converting);
            },
            30000))
            << "the conversion runs: " << program.readAllStandardOutput().toStdString();
        tree.push_back(pid);
        kill(pid, c.signal);
        EXPECT_TRUE(AllEnd(tree));
        ASSERT_TRUE(WaitUntil([&] { return program.state() == QProcess::NotRunning; }, 30000));
        const QByteArray said = program.readAllStandardOutput();
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_TRUE(said.contains(QString("status=%1").arg(128 + c.signal).toUtf8()))
            << said.toStdString();
        EXPECT_EQ(QDir(dir.filePath("out")).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
}

// Run by the test above: the program as its main routine runs it, converting the file it is
// given; it says its exit status.
TEST(StopSignal, DISABLED_ProgramConverting) {
    fw::SetMsgBoxResponder([](const QString& text, int, const QString&) {
        std::printf("message: %s\n", qPrintable(text));
        std::fflush(stdout);
        return fw::MsgBoxNo;
    });
    QTimer::singleShot(0, [] {
        auto w = Window1();
        w->lstIn->AddRow("/Volumes/Root" + qEnvironmentVariable("STOP_TEST_INPUT"));
        w->txtOut->SetText("/Volumes/Root" + qEnvironmentVariable("STOP_TEST_OUTPUT") + "/never");
        w->popMode->SetListIndex(3);
        QTest::mouseClick(w->btnConvert, Qt::LeftButton);
    });
    _Main();
    _ReleaseModuleObjects();
    std::printf("status=%d\n", fw::RuntimeShutdown());
    std::fflush(stdout);
}

} // namespace
