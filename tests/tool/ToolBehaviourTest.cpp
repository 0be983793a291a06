// The tool's probe, still frame, trim, crop, AMR-NB modes, failures and how it finds ffmpeg.
#include "ToolLines.h"
#include "fixtures/Media.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tooltest;

namespace {

// Settings shared by the cases below. Several tests copy one and change a single field.
const Settings mp3 = audioSettings("libmp3lame", "2", "44100", "192k");
const Settings amr = audioSettings("libopencore_amrnb", "1", "8000", "10.2k");
const Settings quickTime =
    videoSettings("mpeg4", "", "25", "700k", "libfaac", "2", "44100", "128k");
const Settings threeGp =
    videoSettings("h263", "qcif", "15", "100k", "libfaac", "2", "32000", "64k");

// The clip is made once per test and then reused from clip_. tone makes a file named by its length
// on each call.
class Tool : public testing::Test {
  protected:
    QString clip() {
        if (clip_.isEmpty()) clip_ = fixtures::makeClip(dir_.path(), "clip.mp4", 5);
        return clip_;
    }
    QString tone(int seconds = 5) {
        return fixtures::makeTone(dir_.path(), QString("tone%1.wav").arg(seconds), seconds);
    }
    QString file(const QString& name) const { return dir_.path() + "/" + name; }

    // Success means status 0 and the summary line containing "muxing overhead" that ffmpeg prints
    // at the end.
    static void expectSuccess(const Result& run) {
        EXPECT_EQ(run.status, 0) << run.output.toStdString();
        EXPECT_TRUE(run.output.contains("muxing overhead")) << run.output.toStdString();
    }
    // Reads ffprobe's format duration string. A missing field converts to 0.
    static double duration(const QString& path) {
        return probe(path)["format"].toObject()["duration"].toString().toDouble();
    }

  private:
    QTemporaryDir dir_;
    QString clip_;
};

// A probe line names an input but no output, so the tool is expected to print the input's details,
// end with ffmpeg's complaint and exit with status 1.
TEST_F(Tool, ProbeLineDescribesTheInputAndEndsAsFfmpegDoes) {
    const Result run = runLine(probeLine(clip()));
    EXPECT_TRUE(run.output.contains("Duration: 00:00:05")) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains("At least one output file must be specified"));
    EXPECT_FALSE(run.output.contains("muxing overhead"));
    EXPECT_EQ(run.status, 1);
}

TEST_F(Tool, StillFrameLineWritesAPngOfTheClipsFrameSize) {
    const QString picture = file("scr.png");
    // Frame at 4 s of the 5-second clip. The picture keeps the clip's 320x240 frame size.
    expectSuccess(runLine(stillFrameLine(clip(), 4, picture)));
    const QImage image(picture, "PNG");
    EXPECT_EQ(image.size(), QSize(320, 240));
}

TEST_F(Tool, TrimOptionsAfterTheOutputCutTheFile) {
    const QString video = file("trim.mp4"), audio = file("trim.amr");
    // The trim options go after the quoted output path.
    expectSuccess(runLine(videoLine(quickTime, clip(), video, "mp4") + " -ss 1 -t 2"));
    EXPECT_NEAR(duration(video), 2.0, 0.15);
    expectSuccess(runLine(audioLine(amr, tone(), audio, "amr") + " -ss 00:00:01 -t 00:00:02"));
    // Two seconds of audio in mode 6 give 100 frames of 27 bytes after the 6-byte header, so 2706
    // bytes.
    EXPECT_EQ(QFile(audio).size(), 6 + 100 * 27); // 100 frames of 20 ms at 10.2k
}

TEST_F(Tool, CropHappensBeforeScalingAndAspectIsKept) {
    const QString crop = " -croptop 20 -cropbottom 40 -cropleft 10 -cropright 30";
    const QString unscaled = file("crop.mov"), scaled = file("crop.3gp");
    // Unscaled, the crop turns 320x240 into 280 (320-10-30) by 180 (240-20-40).
    expectSuccess(runLine(videoLine(quickTime, clip(), unscaled, "mov") + crop + " -aspect 16:9"));
    const QJsonObject picture = stream(probe(unscaled), "video");
    EXPECT_EQ(picture["width"].toInt(), 280);
    EXPECT_EQ(picture["height"].toInt(), 180);
    EXPECT_EQ(picture["display_aspect_ratio"].toString().toStdString(), "16:9");
    // Cropping the scaled picture instead would leave 136x84.
    expectSuccess(runLine(videoLine(threeGp, clip(), scaled, "3gp") + crop));
    // The qcif size scales the cropped picture to 176x144.
    EXPECT_EQ(stream(probe(scaled), "video")["width"].toInt(), 176);
    EXPECT_EQ(stream(probe(scaled), "video")["height"].toInt(), 144);
}

TEST_F(Tool, ExtraOptionsPassThroughUnchanged) {
    Settings settings = mp3;
    // Extra options land between the metadata pair and the output path.
    settings.extra = "-metadata artist=Someone -shortest -threads 1";
    const QString output = file("extra.mp3");
    expectSuccess(runLine(audioLine(settings, tone(), output, "mp3")));
    const QJsonObject tags = probe(output)["format"].toObject()["tags"].toObject();
    EXPECT_EQ(tags["artist"].toString().toStdString(), "Someone");
    // The title comes from the input through the metadata pair that closes every line.
    EXPECT_EQ(tags["title"].toString(), fixtures::mediaTitle);
}

TEST_F(Tool, AmrBitrateNamesTheModeOrTheNearestBelow) {
    struct Case {
        const char* bitrate;
        int mode, frameSize;
    };
    // Exact names select modes 0 to 7. "8k" falls to 7.95k (mode 5). The plain number "12200" is
    // read as bits per second. "64k" is above every mode and gets 7, and "3k" is below every mode
    // and gets 0. Each frame size counts its type byte.
    const Case cases[] = {{"4.75k", 0, 13}, {"5.15k", 1, 14}, {"5.9k", 2, 16},  {"6.7k", 3, 18},
                          {"7.4k", 4, 20},  {"7.95k", 5, 21}, {"10.2k", 6, 27}, {"12.2k", 7, 32},
                          {"8k", 5, 21},    {"12200", 7, 32}, {"64k", 7, 32},   {"3k", 0, 13}};
    const QString input = tone(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bitrate);
        const QString output = file(QString("mode-%1.amr").arg(c.bitrate));
        Settings settings = amr;
        settings.audioBitrate = c.bitrate;
        expectSuccess(runLine(audioLine(settings, input, output, "amr")));
        QFile amrFile(output);
        ASSERT_TRUE(amrFile.open(QIODevice::ReadOnly));
        const QByteArray bytes = amrFile.readAll();
        ASSERT_TRUE(bytes.startsWith("#!AMR\n"));
        int frames = 0;
        // Starts after the 6-byte "#!AMR\n" header and steps by the mode's frame size.
        for (int at = 6; at < bytes.size(); at += c.frameSize, ++frames)
            ASSERT_EQ(quint8(bytes[at]), c.mode << 3 | 4) << "frame " << frames;
        EXPECT_EQ(bytes.size(), 6 + frames * c.frameSize);
        EXPECT_EQ(frames, 50); // one second
    }
}

// Every failure must give a nonzero status, the cause and "Conversion failed", and must print no
// summary line. The "global headers" check catches the AMR summary, which also contains those
// words.
TEST_F(Tool, FailuresEndWithAMessageAndWithoutTheSummary) {
    struct Case {
        const char* what;
        QString line;
        const char* message;
    };
    const QString input = tone(), missing = file("missing.wav");
    // The input is a regular file, so any path under it fails to open with ENOTDIR.
    const QString unwritable = input + "/out"; // a folder that is a file
    Settings unknown = mp3, stereoAmr = amr, wideAmr = amr;
    unknown.audioCodec = "nosuchcodec";
    stereoAmr.channels = "2";
    wideAmr.sampleRate = "44100";
    const Settings avi =
        videoSettings("msmpeg4v1", "", "25", "700k", "libmp3lame", "2", "44100", "128k");
    const Case cases[] = {
        {"missing input", audioLine(mp3, missing, file("a.mp3"), "mp3"), "No such file"},
        {"missing AMR input", audioLine(amr, missing, file("a.amr"), "amr"), "No such file"},
        {"unknown encoder", audioLine(unknown, input, file("b.mp3"), "mp3"), "Unknown encoder"},
        {"unwritable output", audioLine(mp3, input, unwritable + ".mp3", "mp3"), "Not a directory"},
        {"unwritable AMR output", audioLine(amr, input, unwritable + ".amr", "amr"),
         "Not a directory"},
        {"AMR in stereo", audioLine(stereoAmr, input, file("c.amr"), "amr"), "Only mono supported"},
        {"AMR at 44.1 kHz", audioLine(wideAmr, input, file("d.amr"), "amr"),
         "Only 8000Hz sample rate supported"},
        {"encoder ffmpeg lacks", videoLine(avi, clip(), file("e.avi"), "avi"),
         "Unknown encoder 'msmpeg4v1'"},
        {"frame beyond the clip's end", stillFrameLine(clip(), 10, file("f.png")),
         "nothing was encoded"},
        {"trim beyond the end", audioLine(mp3, input, file("g.wav"), "wav") + " -ss 10 -t 2",
         "nothing was encoded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Result run = runLine(c.line);
        const std::string log = run.output.toStdString();
        EXPECT_NE(run.status, 0) << log;
        EXPECT_TRUE(run.output.contains(c.message)) << log;
        EXPECT_TRUE(run.output.contains("Conversion failed")) << log;
        EXPECT_FALSE(run.output.contains("muxing overhead")) << log;
        EXPECT_FALSE(run.output.contains("global headers")) << log;
    }
    // c.amr is refused over its settings, and a.amr over a missing input. Neither may remain on
    // disk.
    EXPECT_FALSE(QFile::exists(file("c.amr"))); // no AMR file is left behind
    EXPECT_FALSE(QFile::exists(file("a.amr")));
}

// The test binary's folder holds the tool under the name ffmpeg. With that folder first on PATH,
// the tool must still reach the ffmpeg in /usr/bin.
TEST_F(Tool, RunsTheInstalledFfmpegEvenWithItsOwnFolderFirstOnPath) {
    const QString ownFolder = QCoreApplication::applicationDirPath();
    const Result found = runLine(probeLine(clip()), ownFolder + ":/usr/bin:/bin");
    EXPECT_TRUE(found.output.contains("Duration: 00:00:05")) << found.output.toStdString();

    // With no real ffmpeg on PATH, only the tool's own folder is left, and the tool must fail with
    // its own message.
    const Result none = runLine(probeLine(clip()), ownFolder + ":/nonexistent");
    EXPECT_NE(none.status, 0);
    EXPECT_TRUE(none.output.contains("no installed ffmpeg was found on PATH"))
        << none.output.toStdString();
}

} // namespace
