// The tool's filter of ffmpeg's messages: plain-seconds progress, the summary held back.
#include "tool/OutputFilter.h"

#include <gtest/gtest.h>

namespace {

// rewriteTimes turns a clock-form progress time into seconds and leaves any other text alone:
// 00:01:23.45 is 1·60 + 23.45 = 83.45, 100:00:01.50 is 100·3600 + 1.50 = 360001.50, and a negative
// time keeps its sign; N/A, times already in seconds and the Duration line pass through unchanged.
TEST(OutputFilter, WritesProgressTimesAsPlainSeconds) {
    const std::pair<const char*, const char*> cases[] = {
        {"time=00:01:23.45 ", "time=83.45 "},
        {"time=-00:00:00.02 ", "time=-0.02 "},
        {"time=100:00:01.50 ", "time=360001.50 "},
        {"time=00:00:05 ", "time=5 "},
        {"time=N/A ", "time=N/A "},
        {"time=12.34 ", "time=12.34 "},
        {"Duration: 00:03:25.67, start: 0.000000", "Duration: 00:03:25.67, start: 0.000000"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(tool::OutputFilter::rewriteTimes(text), expected) << text;
}

TEST(OutputFilter, GivesTheSameTextWhereverThePiecesAreCut) {
    const std::string summary = "video:0kB audio:118kB subtitle:0kB other streams:0kB global "
                                "headers:0kB muxing overhead: 0.567773%\n";
    const std::string messages =
        "Input #0, wav, from 'a.wav':\n  Duration: 00:00:05.00, bitrate: 1411 kb/s\n"
        "size=       1kB time=00:00:00.00 bitrate=N/A speed=   0x    \r"
        "size=     119kB time=00:01:23.45 bitrate= 194.1kbits/s speed= 139x    \n" +
        summary + "Done\n";
    const std::string expected =
        "Input #0, wav, from 'a.wav':\n  Duration: 00:00:05.00, bitrate: 1411 kb/s\n"
        "size=       1kB time=0.00 bitrate=N/A speed=   0x    \r"
        "size=     119kB time=83.45 bitrate= 194.1kbits/s speed= 139x    \nDone\n";
    // Every split point is tried, from an empty first piece to an empty second one, so a time or
    // the summary cut anywhere must still come out rewritten or held back exactly as when it
    // arrives whole.
    for (size_t cut = 0; cut <= messages.size(); ++cut) {
        tool::OutputFilter filter;
        std::string out = filter.feed(messages.substr(0, cut));
        out += filter.feed(messages.substr(cut));
        out += filter.finish();
        EXPECT_EQ(out, expected) << "cut at " << cut;
        EXPECT_EQ(filter.summary(), summary) << "cut at " << cut;
    }
    // Feeding one byte at a time puts a piece boundary inside every time and every summary word.
    tool::OutputFilter bytewise;
    std::string out;
    for (char c : messages)
        out += bytewise.feed(std::string_view(&c, 1));
    EXPECT_EQ(out + bytewise.finish(), expected);
}

TEST(OutputFilter, PassesProgressOnBeforeItsLineEnds) {
    tool::OutputFilter filter;
    // Text up to where a time may begin is passed on at once; the unfinished time is held until
    // the next piece shows where it ends.
    EXPECT_EQ(filter.feed("frame=   10 fps=0.0 time=00:00:0"), "frame=   10 fps=0.0 ");
    EXPECT_EQ(filter.feed("1.20 bitrate=N/A tim"), "time=1.20 bitrate=N/A ");
    // "tim" was held as the possible start of "time="; "e=x" completes it with a value that is not
    // a clock time, which is passed on as it came.
    EXPECT_EQ(filter.feed("e=x"), "time=x");
    EXPECT_EQ(filter.finish(), "");
}

TEST(OutputFilter, HoldsBackASummaryThatEndsWithoutALineBreak) {
    tool::OutputFilter filter;
    // A summary without a final line break is still held back, both while feeding and at finish,
    // and is kept for summary().
    EXPECT_EQ(filter.feed("video:1kB audio:2kB global headers:0kB muxing overhead: 1%"), "");
    EXPECT_EQ(filter.finish(), "");
    EXPECT_EQ(filter.summary(), "video:1kB audio:2kB global headers:0kB muxing overhead: 1%");
}

TEST(OutputFilter, PassesOnAMessageThatQuotesTheSummaryWords) {
    tool::OutputFilter filter;
    // The summary's words inside an ordinary message do not make that message a summary; it is
    // passed on whole.
    const std::string error = "/music/muxing overhead/global headers.wav: Invalid data\n";
    EXPECT_EQ(filter.feed(error), error);
    EXPECT_EQ(filter.summary(), "");
}

} // namespace
