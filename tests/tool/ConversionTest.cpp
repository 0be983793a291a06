// Every conversion the program offers, at its "Medium" settings, through the tool on real media.
#include "ToolLines.h"
#include "fixtures/Media.h"

#include <QDir>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tooltest;

namespace {

// An empty brand skips the brand check; an empty video codec means the output must hold exactly
// one stream, and the video checks are skipped.
struct Expected {
    const char* format;     // ffprobe's format name
    const char* brand;      // the major brand of the MP4 family, or "" for other kinds
    const char* videoCodec; // "" for no video stream
    int width, height;
    const char* audioCodec;
    int sampleRate, channels;
    bool titled; // the container keeps the input's title
};

// One row of the table: settings and format go to videoLine or audioLine, ext names the output
// file, and expected is compared with ffprobe's description of that file.
struct Conversion {
    const char* name;
    bool video;    // the video line, else the audio line
    bool fromClip; // the input is the clip, else the tone
    Settings settings;
    const char* ext;
    const char* format;
    Expected expected;
};

// clang-format off
const Conversion conversions[] = {
    {"AmrNb", false, false, audioSettings("libopencore_amrnb", "1", "8000", "10.2k"), "amr", "amr",
     {"amr", "", "", 0, 0, "amr_nb", 8000, 1, false}},
    {"ThreeGp", true, true, videoSettings("h263", "qcif", "15", "100k", "libfaac", "2", "32000", "64k"), "3gp", "3gp",
     {"mov,mp4,m4a,3gp,3g2,mj2", "3gp4", "h263", 176, 144, "aac", 32000, 2, false}},
    {"ThreeGpWithAmrNb", true, true, videoSettings("h263", "qcif", "15", "100k", "libopencore_amrnb", "1", "8000", "12.2k"), "3gp", "3gp",
     {"mov,mp4,m4a,3gp,3g2,mj2", "3gp4", "h263", 176, 144, "amr_nb", 8000, 1, false}},
    {"Mp3FromClip", false, true, audioSettings("libmp3lame", "2", "44100", "192k"), "mp3", "mp3",
     {"mp3", "", "", 0, 0, "mp3", 44100, 2, true}},
    {"WindowsMediaAudio", false, false, audioSettings("wmav2", "2", "44100", "192k"), "wma", "asf",
     {"asf", "", "", 0, 0, "wmav2", 44100, 2, true}},
    {"OggVorbis", false, false, audioSettings("vorbis", "2", "44100", "192k"), "ogg", "ogg",
     {"ogg", "", "", 0, 0, "vorbis", 44100, 2, false}},
    {"Wave", false, false, audioSettings("pcm_s16le", "2", "44100", "1411k"), "wav", "wav",
     {"wav", "", "", 0, 0, "pcm_s16le", 44100, 2, true}},
    {"Mpeg", true, true, videoSettings("mpeg1video", "", "25", "1100k", "libmp3lame", "2", "44100", "128k"), "mpg", "mpeg",
     {"mpeg", "", "mpeg1video", 320, 240, "mp3", 44100, 2, false}},
    {"Avi", true, true, videoSettings("msmpeg4v2", "", "25", "700k", "libmp3lame", "2", "44100", "128k"), "avi", "avi",
     {"avi", "", "msmpeg4v2", 320, 240, "mp3", 44100, 2, true}},
    {"WindowsMediaVideo", true, true, videoSettings("wmv2", "", "25", "700k", "wmav2", "2", "44100", "128k"), "wmv", "asf",
     {"asf", "", "wmv2", 320, 240, "wmav2", 44100, 2, true}},
    {"FlashVideo", true, true, videoSettings("flv", "", "25", "500k", "libmp3lame", "2", "44100", "128k"), "flv", "flv",
     {"flv", "", "flv1", 320, 240, "mp3", 44100, 2, true}},
    {"QuickTime", true, true, videoSettings("mpeg4", "", "25", "700k", "libfaac", "2", "44100", "128k"), "mov", "mov",
     {"mov,mp4,m4a,3gp,3g2,mj2", "qt  ", "mpeg4", 320, 240, "aac", 44100, 2, true}},
    {"IPhoneMp4", true, true, videoSettings("mpeg4", "480x320", "25", "700k", "libfaac", "2", "44100", "128k"), "mp4", "mp4",
     {"mov,mp4,m4a,3gp,3g2,mj2", "isom", "mpeg4", 480, 320, "aac", 44100, 2, true}},
    {"PspMp4", true, true, videoSettings("mpeg4", "320x240", "29.97", "700k", "libfaac", "2", "24000", "128k"), "mp4", "psp",
     {"mov,mp4,m4a,3gp,3g2,mj2", "MSNV", "mpeg4", 320, 240, "aac", 24000, 2, false}},
};
// clang-format on

void PrintTo(const Conversion& conversion, std::ostream* out) {
    *out << conversion.name;
}

// Parameterized over the conversions table; each row becomes a test of its own.
class ToolConversion : public testing::TestWithParam<Conversion> {};

TEST_P(ToolConversion, WritesTheAskedKindOfFile) {
    const Conversion& c = GetParam();
    // QTemporaryDir removes the folder and everything in it when the test ends.
    QTemporaryDir temp;
    // Names the command interpreter and the metadata pair could trip over.
    const QString folder = temp.path() + "/in: \"q\" $x `y` \\z";
    // The input is made inside this odd-named folder, so both the input path and the output path
    // carry those characters through the command line.
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString input = c.fromClip ? fixtures::makeClip(folder, "clip.mp4", 5)
                                     : fixtures::makeTone(folder, "tone.wav", 5);
    ASSERT_FALSE(input.isEmpty());
    const QString output = folder + "/out:put." + c.ext;

    const QString line = c.video ? videoLine(c.settings, input, output, c.format)
                                 : audioLine(c.settings, input, output, c.format);
    // runLine runs the assembled command line and gives its exit status and its output text.
    const Result run = runLine(line);

    const std::string log = run.output.toStdString();
    EXPECT_EQ(run.status, 0) << log;
    // The "muxing overhead" summary is expected only from a finished conversion; the failure tests
    // expect it to be absent.
    EXPECT_TRUE(run.output.contains("muxing overhead")) << log;
    // Progress times must be plain seconds with two decimals, such as time=83.45, and never in the
    // clock form time=00:01:23.45.
    EXPECT_TRUE(run.output.contains(QRegularExpression("time=\\d+\\.\\d\\d "))) << log;
    EXPECT_FALSE(run.output.contains(QRegularExpression("time=\\d+:"))) << log;

    // decodingErrors gives the errors met while decoding the output; the empty string means none.
    EXPECT_EQ(decodingErrors(output).toStdString(), "");

    const Expected& e = c.expected;
    const QJsonObject description = probe(output);
    const QJsonObject format = description["format"].toObject();
    EXPECT_EQ(format["format_name"].toString().toStdString(), e.format);
    if (*e.brand) EXPECT_EQ(format["tags"]["major_brand"].toString().toStdString(), e.brand);
    // Each input lasts 5 seconds; durations from 4.7 to 5.3 seconds pass.
    EXPECT_NEAR(format["duration"].toString().toDouble(), 5.0, 0.3);
    // The output holds an audio stream, plus a video stream when the row names a video codec.
    EXPECT_EQ(description["streams"].toArray().size(), *e.videoCodec ? 2 : 1);
    const QJsonObject sound = stream(description, "audio");
    EXPECT_EQ(sound["codec_name"].toString().toStdString(), e.audioCodec);
    // ffprobe's JSON gives sample_rate and duration as strings but channels, width and height as
    // numbers, so they are converted differently.
    EXPECT_EQ(sound["sample_rate"].toString().toInt(), e.sampleRate);
    EXPECT_EQ(sound["channels"].toInt(), e.channels);
    // Rows whose container keeps no title skip this check.
    if (e.titled) EXPECT_EQ(format["tags"]["title"].toString(), fixtures::mediaTitle);
    if (*e.videoCodec) {
        const QJsonObject picture = stream(description, "video");
        EXPECT_EQ(picture["codec_name"].toString().toStdString(), e.videoCodec);
        EXPECT_EQ(picture["width"].toInt(), e.width);
        EXPECT_EQ(picture["height"].toInt(), e.height);
    }
}

// Tests are named after their rows, for example
// Medium/ToolConversion.WritesTheAskedKindOfFile/AmrNb.
INSTANTIATE_TEST_SUITE_P(Medium, ToolConversion, testing::ValuesIn(conversions),
                         [](const testing::TestParamInfo<Conversion>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
