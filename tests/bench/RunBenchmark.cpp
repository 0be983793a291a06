// Wall time of converting clips to MP3 through the window against the same
// command lines run back to back by a shell script.
// Usage: run_benchmark [clips=10] [seconds=30] [rounds=3]
#include "fixtures/Media.h"
#include "framework/Runtime.h"
#include "shell/Startup.h"
#include "support/Vexaro.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    fw::RuntimeStart(argc, argv, {"Vexaro", 1, 0, 0});
    const int clips = argc > 1 ? atoi(argv[1]) : 10;
    const int seconds = argc > 2 ? atoi(argv[2]) : 30;
    const int rounds = argc > 3 ? atoi(argv[3]) : 3;

    QTemporaryDir dir;
    QDir(dir.path()).mkpath("out");
    auto w = StartVexaro();
    for (int i = 0; i < clips; ++i) {
        const QString clip = fixtures::makeClip(dir.path(), QString("clip%1.mp4").arg(i), seconds);
        w->lstIn->AddRow("/Volumes/Root" + clip);
    }
    const QString out = "/Volumes/Root" + dir.filePath("out") + "/";
    w->txtOut->SetText(out);
    w->popMode->SetListIndex(3);

    QFile script(dir.filePath("jobs.sh"));
    script.open(QIODevice::WriteOnly);
    for (int row = 0; row < clips; ++row) {
        const QString input = w->lstIn->Cell(row, 0);
        script.write(
            (w->toAMR(input, out + w->getDisplayName(input), "mp3", "mp3") + " >/dev/null 2>&1\n")
                .toUtf8());
    }
    script.close();

    std::vector<double> window, shell;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        w->btnConvert_Action();
        QTest::qWaitFor([&] { return w->lblStatus->Text() == "Conversion Done!"; }, 600000);
        window.push_back(timer.elapsed() / 1000.0);
        if (w->FilesNotOK != 0) std::fprintf(stderr, "%d jobs failed\n", int(w->FilesNotOK));
        QTest::qWaitFor([&] { return w->tProgress->Mode() == 0; }, 10000);
        w->btnOK_Action();
        QTest::qWaitFor([&] { return !w->fProg->Visible(); }, 10000);
        w->lblStatus->SetText("-");

        timer.restart();
        QProcess::execute("/bin/sh", {dir.filePath("jobs.sh")});
        shell.push_back(timer.elapsed() / 1000.0);
    }
    const double a = Median(window), b = Median(shell);
    std::printf("%d clips of %d s to MP3, median of %d rounds: window %.3f s, shell script %.3f s, "
                "ratio %.3f\n",
                clips, seconds, rounds, a, b, a / b);
    w.reset();
    _ReleaseModuleObjects();
    return fw::RuntimeShutdown();
}
