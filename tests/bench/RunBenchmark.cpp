// Wall time of converting clips to MP3 through the window against the same
// command lines run back to back by a shell script. Every round of both starts
// from an empty output folder, so each measures fresh conversions.
// Usage: run_benchmark [clips=10] [seconds=30] [rounds=3]
#include "fixtures/Media.h"
#include "framework/MsgBox.h"
#include "framework/Runtime.h"
#include "shell/Startup.h"
#include "support/Vexaro.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs the event loop as the program does, blocked until something happens,
// until the condition holds or the time is up; it looks every few milliseconds.
bool RunUntil(const std::function<bool()>& condition, int milliseconds) {
    QEventLoop loop;
    QTimer look, deadline;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (condition()) loop.quit();
    });
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    look.start(2);
    deadline.setSingleShot(true);
    deadline.start(milliseconds);
    if (!condition()) loop.exec();
    return condition();
}

struct Failure {
    QString why;
};

[[noreturn]] void Fail(const QString& why) {
    throw Failure{why};
}

// Empties the output folder, hidden files included.
void Clear(const QString& folder) {
    QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (!dir.remove(name)) Fail("cannot remove " + dir.filePath(name));
}

// Every clip's MP3 is there and nothing else.
void CheckOutputs(const QString& folder, int clips, const char* who) {
    QDir dir(folder);
    const QStringList all = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    const QStringList mp3 = dir.entryList({"*.mp3"}, QDir::Files);
    if (all.size() != clips || mp3.size() != clips)
        Fail(QString("%1 left %2 files, %3 of them MP3, for %4 clips")
                 .arg(who)
                 .arg(all.size())
                 .arg(mp3.size())
                 .arg(clips));
}

void Measure(int clips, int seconds, int rounds) {
    // No box may wait for an answer: a question is answered No, which ends the
    // run before it starts, and any box ends the benchmark.
    QString shown;
    fw::SetMsgBoxResponder([&](const QString& text, int, const QString&) {
        shown = text;
        return int(fw::MsgBoxNo);
    });

    QTemporaryDir dir;
    const QString outFolder = dir.filePath("out");
    QDir(dir.path()).mkpath("out");
    const QString first = fixtures::makeClip(dir.path(), "clip0.mp4", seconds);
    if (first.isEmpty()) Fail("ffmpeg could not make the clip");
    auto w = StartVexaro();
    for (int i = 0; i < clips; ++i) {
        const QString clip = dir.filePath(QString("clip%1.mp4").arg(i));
        if (i > 0 && !QFile::copy(first, clip)) Fail("cannot copy the clip");
        w->lstIn->AddRow("/Volumes/Root" + clip);
    }
    w->txtOut->SetText("/Volumes/Root" + outFolder + "/");
    w->popMode->SetListIndex(3);

    const QString jobs = dir.filePath("jobs.sh");
    std::vector<double> window, shell;
    for (int round = 0; round < rounds; ++round) {
        Clear(outFolder);
        QElapsedTimer timer;
        timer.start();
        w->btnConvert_Action();
        if (!shown.isEmpty()) Fail("the window showed: " + shown);
        if (round == 0) {
            // The queue holds the run's command lines until its first job ends.
            QFile script(jobs);
            if (w->lstQ->ListCount() != clips || !script.open(QIODevice::WriteOnly))
                Fail("no queue to copy into the script");
            for (int row = 0; row < clips; ++row)
                script.write((w->lstQ->Cell(row, 0) + " >/dev/null 2>&1\n").toUtf8());
        }
        if (!RunUntil([&] { return w->lblStatus->Text() == "Conversion Done!"; }, 3600000))
            Fail("the window's run did not end");
        window.push_back(timer.elapsed() / 1000.0);
        if (w->FilesNotOK != 0) Fail(QString("%1 jobs failed").arg(w->FilesNotOK));
        CheckOutputs(outFolder, clips, "the window");
        if (!RunUntil([&] { return w->tProgress->Mode() == 0; }, 10000))
            Fail("the panel did not come in");
        w->btnOK_Action();
        if (!RunUntil([&] { return !w->fProg->Visible(); }, 10000))
            Fail("the panel did not go out");
        w->lblStatus->SetText("-");

        Clear(outFolder);
        timer.restart();
        QProcess::execute("/bin/sh", {jobs});
        shell.push_back(timer.elapsed() / 1000.0);
        CheckOutputs(outFolder, clips, "the shell script");
    }
    const double a = Median(window), b = Median(shell);
    const double bestA = *std::min_element(window.begin(), window.end());
    const double bestB = *std::min_element(shell.begin(), shell.end());
    std::printf("%d clips of %d s to MP3, %d rounds\n", clips, seconds, rounds);
    std::printf("median: window %.3f s, shell script %.3f s, ratio %.3f\n", a, b, a / b);
    std::printf("best:   window %.3f s, shell script %.3f s, ratio %.3f\n", bestA, bestB,
                bestA / bestB);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    fw::RuntimeStart(argc, argv, {"Vexaro", 1, 0, 0});
    const int clips = argc > 1 ? atoi(argv[1]) : 10;
    const int seconds = argc > 2 ? atoi(argv[2]) : 30;
    const int rounds = argc > 3 ? atoi(argv[3]) : 3;
    int status = 0;
    if (clips < 2 || seconds < 1 || rounds < 1) {
        std::fprintf(stderr, "usage: run_benchmark [clips >= 2] [seconds >= 1] [rounds >= 1]\n");
        status = 2;
    } else {
        try {
            Measure(clips, seconds, rounds);
        } catch (const Failure& failure) {
            std::fprintf(stderr, "run_benchmark: %s\n", qPrintable(failure.why));
            status = 1;
        }
    }
    fw::SetMsgBoxResponder(nullptr);
    _ReleaseModuleObjects();
    const int shutdown = fw::RuntimeShutdown();
    return status ? status : shutdown;
}
