/*
 * Checks the picture slide in the main window. rotatePic puts the new picture on cnv1 and sets
 * Timer1 to mode 2. Each Timer1_Action then moves cnv2 ten pixels left until it reaches -97, one
 * picture width out of sight. It holds there for one tick, takes the new backdrop and moves back
 * to 13. Tick runs the action by hand so the tests can check each step, and the last test lets the
 * real timer run the slide.
 */
#include "support/Vexaro.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

fw::PicturePtr Pic() {
    return std::make_shared<fw::Picture>(QImage(97, 107, QImage::Format_RGB32));
}

// Ticks the slide by hand and records cnv2's place after each tick.
std::vector<int> Tick(ui::Window1& w, int ticks) {
    std::vector<int> lefts;
    // The loop stops once the mode drops to 0, so asking for 100 ticks returns only the ticks the
    // slide used.
    for (int i = 0; i < ticks && w.Timer1->Mode() != 0; ++i) {
        w.Timer1_Action();
        lefts.push_back(w.cnv2->Left());
    }
    return lefts;
}

} // namespace

TEST(ModePicture, AFullChangeSlidesOutSwapsAndComesBackIn24Ticks) {
    auto w = StartVexaro();
    auto next = Pic();
    w->rotatePic(next);
    EXPECT_EQ(w->cnv1->Backdrop(), next);
    EXPECT_EQ(w->Timer1->Mode(), 2);
    std::vector<int> lefts = Tick(*w, 100);
    // 13 minus 10 per tick reaches -97 on tick 11. The repeated -97 is the tick that swaps
    // pictures. Eleven ticks then bring cnv2 back to 13, and a last tick at 13 returns the mode to
    // 0, 24 ticks in all.
    const std::vector<int> expected = {3,   -7,  -17, -27, -37, -47, -57, -67, -77, -87, -97, -97,
                                       -87, -77, -67, -57, -47, -37, -27, -17, -7,  3,   13,  13};
    EXPECT_EQ(lefts, expected);
    EXPECT_EQ(w->Timer1->Mode(), 0);
    EXPECT_EQ(w->cnv2->Backdrop(), next) << "the very picture, not a copy";
}

TEST(ModePicture, TwoPicturesWithinOneSlideOutShowOnlyTheSecond) {
    auto w = StartVexaro();
    auto first = Pic(), second = Pic();
    w->rotatePic(first);
    // Five ticks leave cnv2 at -37, still on its way out, so the second picture only replaces the
    // one waiting to be shown.
    Tick(*w, 5);
    w->rotatePic(second);
    Tick(*w, 100);
    EXPECT_EQ(w->cnv2->Backdrop(), second);
    EXPECT_EQ(w->cnv2->Left(), 13);
}

TEST(ModePicture, ANewPictureOnTheWayBackTurnsTheSlideAround) {
    auto w = StartVexaro();
    auto first = Pic(), second = Pic();
    w->rotatePic(first);
    // Eleven ticks out, one holding at -97 and three back place cnv2 at -67, with the first
    // picture already shown.
    Tick(*w, 15);
    EXPECT_EQ(w->cnv2->Left(), -67);
    EXPECT_EQ(w->cnv2->Backdrop(), first);
    w->rotatePic(second);
    std::vector<int> lefts = Tick(*w, 4);
    // The slide turns around from -67, goes back out to -97, holds there for one tick and then
    // swaps in the second picture.
    EXPECT_EQ(lefts, std::vector<int>({-77, -87, -97, -97}));
    EXPECT_EQ(w->cnv2->Backdrop(), second);
    Tick(*w, 100);
    EXPECT_EQ(w->cnv2->Left(), 13);
}

TEST(ModePicture, TheTimerDrivesTheSlideOnTheEventLoop) {
    auto w = StartVexaro();
    auto next = Pic();
    w->rotatePic(next);
    // At Timer1's 20 ms period the 24 ticks take about half a second, well inside the 5 s wait.
    ASSERT_TRUE(WaitUntil([&] { return w->Timer1->Mode() == 0; }, 5000));
    EXPECT_EQ(w->cnv2->Backdrop(), next);
    EXPECT_EQ(w->cnv2->Left(), 13);
    w->SetWidth(900);
    EXPECT_EQ(w->cnv2->Left(), 13) << "resizing does not move the picture";
}
