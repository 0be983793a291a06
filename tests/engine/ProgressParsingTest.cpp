/*
 * Checks how the window turns the tool's progress output into the running job's bar. Each case
 * prints one piece through the window's shell as that job's output. A Duration marker sets the
 * bar's maximum in whole seconds, so 00:03:25.67 gives 3*60+25 = 205, unless the queue row has a
 * trim length, which wins. A time marker sets the bar's value.
 */
#include "support/Vexaro.h"

#include <gtest/gtest.h>

namespace {

// Runs a command that prints one piece of output as the running job, with the
// given trim length in the queue row; returns the job's bar afterwards.
std::pair<int, int> Feed(ui::Window1& w, const QString& piece, const QString& trimDur = "") {
    // One fresh queue row holds the trim length in column 1. The bar starts at maximum 0 and value
    // -1, which is the pair a piece with no marker leaves behind.
    w.lstQ->DeleteAllRows();
    w.lstQ->AddRow("job");
    w.lstQ->SetCell(0, 1, trimDur);
    w.bar1->SetMaximum(0);
    w.bar1->SetValue(-1);
    QString quoted = piece;
    // Each ' becomes '\'' so the piece stays a single single-quoted printf argument.
    quoted.replace("'", "'\\''");
    w.shel->SetMode(fw::Shell::Asynchronous);
    w.shel->Execute("printf '%s' '" + quoted + "'");
    EXPECT_TRUE(WaitUntil([&] { return !w.shel->IsRunning(); }));
    return {w.bar1->Maximum(), w.bar1->Value()};
}

} // namespace

TEST(ProgressParsing, TheToolsMarkersMoveTheJobsBar) {
    auto w = StartVexaro();
    w->lstIn->AddRow("/Volumes/Root/tmp/in.wav");
    const struct {
        const char* piece;
        const char* trimDur;
        int maximum;
        int value;
    } cases[] = {
        {"  Duration: 00:03:25.67, start: 0.000000, bitrate: 128 kb/s\n", "", 205, -1},
        {"  Duration: 01:00:00.00,", "", 3600, -1},
        {"  Duration: N/A, bitrate: N/A", "", 0, -1},
        {"  Duration: 100:00:00.00,", "", 36000, -1},
        {"  Duration: 00:01", "", 60, -1},
        {"  Duration: 00:03:25.67,", "00:00:30", 30, -1},
        {"size=  12kB time=12.34 bitrate= 8.0kbits/s\r", "", 0, 12},
        {"size=   0kB time=0.00 bitrate=N/A\r", "", 0, 0},
        {"time=7.50 x\rtime=9.10 y\r", "", 0, 7},
        {"size= 1kB time=42", "", 0, 42},
        {"Duration: 00:00:05.00 ... time=3.00", "", 5, -1},
        {"Press [q] to stop", "", 0, -1},
    };
    for (const auto& c : cases) {
        const auto [maximum, value] = Feed(*w, c.piece, c.trimDur);
        EXPECT_EQ(maximum, c.maximum) << c.piece;
        EXPECT_EQ(value, c.value) << c.piece;
    }
}
