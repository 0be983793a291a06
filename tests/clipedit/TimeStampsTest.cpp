/*
 * Tests genTimeStamp, which writes seconds as hours, minutes and seconds, with minutes and seconds
 * in two digits and hours in at least two ("100:00:00" for 360000). It also tests genSecs, which
 * reads a stamp back, and checks the round trip for every value up to 99:59:59.
 */
#include "clipedit/TimeStamps.h"

#include <gtest/gtest.h>

TEST(TimeStamps, SecondsAsTimeStamps) {
    const struct {
        int32_t seconds;
        const char* stamp;
    } cases[] = {{0, "00:00:00"},     {9, "00:00:09"},      {10, "00:00:10"},
                 {61, "00:01:01"},    {3599, "00:59:59"},   {3600, "01:00:00"},
                 {86400, "24:00:00"}, {359999, "99:59:59"}, {360000, "100:00:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(genTimeStamp(c.seconds), c.stamp) << c.seconds;
}

TEST(TimeStamps, TimeStampsReadBack) {
    const struct {
        const char* stamp;
        int32_t seconds;
    } cases[] = {{"01:02:03", 3723}, {"00:00:00", 0},   {"", 0},
                 {"01.02.03", 3723}, {"1:20:30", 3600}, {"100:00:00", 36000},
                 {"00:75:00", 4500}, {"-", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(genSecs(c.stamp), c.seconds) << c.stamp;
    // The round trip stops at 359999, since a three-digit hour such as 360000's would not read
    // back.
    for (int32_t n = 0; n <= 359999; ++n)
        ASSERT_EQ(genSecs(genTimeStamp(n)), n);
}
