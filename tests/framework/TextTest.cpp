/*
 * Pins down the one-based string helpers and conversions in fw. Positions count from one and a
 * start past the end gives an empty string; InStr returns 0 for no match or an empty search text
 * and matches without regard to case. Val reads the number at the start, skipping a leading space
 * and stopping at the first character that cannot continue it, and gives 0 when there is none.
 */
#include "framework/Text.h"

#include <gtest/gtest.h>

using namespace fw;

TEST(Text, PositionsCountFromOne) {
    EXPECT_EQ(Mid("abcdef", 2, 3), "bcd");
    EXPECT_EQ(Mid("abcdef", 5), "ef");
    EXPECT_EQ(Mid("abc", 4), "");
    // A start of 0 is treated like a start of 1.
    EXPECT_EQ(Mid("abc", 0, 2), "ab");
    EXPECT_EQ(Left("abc", 5), "abc");
    EXPECT_EQ(Left("abc", -1), "");
    EXPECT_EQ(Right("abcdef", 4), "cdef");
    EXPECT_EQ(InStr("Duration: 00:01", "Duration: "), 1);
    EXPECT_EQ(InStr("a time=1.0 time=2.0", "time="), 3);
    // Searching from position 4 skips the first match at 3 and finds the next one at 12.
    EXPECT_EQ(InStr(4, "a time=1.0 time=2.0", "time="), 12);
    EXPECT_EQ(InStr("abc", "x"), 0);
    EXPECT_EQ(InStr("abc", ""), 0);
    EXPECT_EQ(InStr("Song.MP3", ".mp3"), 5);
    EXPECT_EQ(Len("tr\u00e8s"), 4);
}

TEST(Text, ValReadsTheNumberAtTheStart) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {{"12.34", 12.34}, {"12.", 12},     {"08", 8},
                 {"N/", 0},        {":0", 0},       {"-", 0},
                 {"", 0},          {"1:", 1},       {"153http://x", 153},
                 {" 7", 7},        {"-3.5x", -3.5}, {"1e3", 1000},
                 {"2e", 2}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Val(c.text), c.value) << c.text;
}

TEST(Text, ConversionsAndComparisons) {
    EXPECT_EQ(CStr(42LL), "42");
    EXPECT_EQ(CStr(3.0), "3");
    EXPECT_EQ(Chr(13), "\r");
    EXPECT_EQ(ReplaceAll("Root:home:me:", ":", "/"), "Root/home/me/");
    EXPECT_EQ(DecodeURLComponent("My%20Clip%3A%20%C3%A9t%C3%A9"), "My Clip: \u00e9t\u00e9");
    EXPECT_TRUE(TextEquals("Trim", "trim"));
    EXPECT_FALSE(TextEquals("Trim", "trims"));
}
