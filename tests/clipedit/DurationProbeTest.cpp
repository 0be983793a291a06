/*
 * Tests queryDuration, which runs a tool on a clip and reads the whole-second duration from the
 * tool's report, and DurationProbeCommand, which builds the command text. Each test first calls
 * StartVexaro and then sets the returned window's appDir to a tool folder ending in "/". That
 * folder holds the bundled tool, a FakeTool printing a canned report, nothing at all, or a script
 * that never ends. In the expected values, -1 means no duration, a report of N/A or under a second
 * gives 0, and fractions of a second are dropped.
 */
#include "clipedit/DurationProbe.h"
#include "fixtures/Media.h"
#include "support/FakeTool.h"
#include "support/Vexaro.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Prefixes a native absolute path with "/Volumes/Root", the form of path the program is handed in
// these tests; "/tmp/x.mp4" becomes "/Volumes/Root/tmp/x.mp4".
QString Volumes(const QString& native) {
    return "/Volumes/Root" + native;
}

} // namespace

// Half a second gives 0, not -1, since the fraction is dropped. The name with quotes, dollar,
// backticks and a backslash must reach the tool intact, and a file that is not there gives -1.
TEST(DurationProbe, RealClipsThroughTheBundledTool) {
    StartVexaro();
    QTemporaryDir dir;
    const struct {
        QString path;
        int32_t seconds;
    } cases[] = {{fixtures::makeClip(dir.path(), "half.mp4", 0.5), 0},
                 {fixtures::makeClip(dir.path(), "five.mp4", 5), 5},
                 {fixtures::makeTone(dir.path(), "long.wav", 65), 65},
                 {fixtures::makeClip(dir.path(), "a \"b\" $HOME `id` c\\d.mkv", 5), 5},
                 {dir.filePath("missing.mp4"), -1}};
    for (const auto& c : cases) {
        // An empty path means the fixture could not make the clip, so the case stops here instead
        // of probing nothing.
        ASSERT_FALSE(c.path.isEmpty());
        EXPECT_EQ(queryDuration(Volumes(c.path)), c.seconds) << c.path.toStdString();
    }
}

// Only the first "Duration:" line counts, read as hours*3600 + minutes*60 + seconds with
// hundredths dropped: "00:01:05.97" gives 65 and "01:00:00.00" gives 3600. "N/A" gives 0, and a
// report without the marker, or no output at all, gives -1.
TEST(DurationProbe, ReadsTheFirstMarkerOfTheReport) {
    const struct {
        const char* report;
        int32_t seconds;
    } cases[] = {
        {"Input #0\n  Duration: 00:01:05.97, start: 0.000000\n", 65},
        {"  Duration: 01:00:00.00, bitrate\n", 3600},
        {"  Duration: 00:00:05.99\n", 5},
        {"  Duration: 00:00:10.00\n  Duration: 00:00:30.00\n", 10},
        {"  Duration: N/A, bitrate: N/A\n", 0},
        {"x.mp4: Invalid data found when processing input\n", -1},
        {"", -1},
    };
    auto w = StartVexaro();
    for (const auto& c : cases) {
        // A new FakeTool per case prints that case's report, and appDir is pointed at its folder
        // so the probe runs it.
        FakeTool tool{c.report, 1};
        w->appDir = Volumes(tool.Folder()) + "/";
        EXPECT_EQ(queryDuration("/Volumes/Root/tmp/x.mp4"), c.seconds) << c.report;
    }
}

// The command text quotes the tool path and the clip path and has two spaces after "-i". The
// recorded call still shows the path with shell characters arriving as a single argument, neither
// split nor expanded.
TEST(DurationProbe, CommandHandsThePathOverAsOneArgument) {
    FakeTool tool{"  Duration: 00:00:07.00\n"};
    auto w = StartVexaro();
    w->appDir = Volumes(tool.Folder()) + "/";
    const QString path = "/Volumes/Root/tmp/My \"best\" $HOME `id` back\\slash clip.mp4";
    EXPECT_EQ(DurationProbeCommand("/Volumes/Root/a b.mp4"),
              "\"" + w->appDir + "ffmpeg\" -y -i  \"/Volumes/Root/a b.mp4\"");
    EXPECT_EQ(queryDuration(path), 7);
    ASSERT_EQ(tool.Calls().size(), 1);
    EXPECT_EQ(tool.Calls().first(), QStringList({"-y", "-i", path}));
}

// An empty folder has no tool to run, which gives -1 rather than 0.
TEST(DurationProbe, MissingToolGivesNoDuration) {
    QTemporaryDir empty;
    auto w = StartVexaro();
    w->appDir = Volumes(empty.path()) + "/";
    EXPECT_EQ(queryDuration("/Volumes/Root/tmp/x.mp4"), -1);
}

// The script prints a valid marker and then sleeps for five seconds. Called with the limit 500,
// the probe still returns -1, so output from a tool that has not ended is not used.
TEST(DurationProbe, ProbeThatDoesNotEndCountsAsNoDuration) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("bin");
    QFile script(dir.filePath("bin/ffmpeg"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\necho '  Duration: 00:00:05.00'\nexec sleep 5\n");
    script.close();
    // The owner needs execute permission for the script to run; "exec" makes sleep take over the
    // script's own process, so that process keeps running.
    script.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    auto w = StartVexaro();
    w->appDir = Volumes(dir.filePath("bin")) + "/";
    EXPECT_EQ(queryDuration("/Volumes/Root/tmp/x.mp4", 500), -1);
}
