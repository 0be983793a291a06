/*
 * Drives the progress panel's slide by calling the timer action by hand instead of waiting for the
 * timer. SetUp queues one job, sleep 5, and starts Thread1_Run, so the panel comes in while the
 * job runs. TearDown closes shel so the job does not outlive the test. Tick steps the timer until
 * its mode is 0 or a limit is hit, recording fProg's left edge after each step. Locked reads each
 * control the run locks by the property that the lock changes.
 */
#include "support/Vexaro.h"

#include <gtest/gtest.h>

namespace {

// The window with a one-job queue whose job is still running.
class ProgressPanel : public ::testing::Test {
  protected:
    void SetUp() override {
        w->lstIn->AddRow("/Volumes/Root/tmp/a.wav");
        w->lstQ->AddRow("sleep 5");
        w->lstQ->SetCell(0, 1, "");
        w->Thread1_Run();
    }
    void TearDown() override { w->shel->Close(); }

    // The limit only guards against a timer that never stops; the returned count is itself
    // checked.
    std::vector<int> Tick(int most) {
        std::vector<int> lefts;
        for (int i = 0; i < most && w->tProgress->Mode() != 0; ++i) {
            w->tProgress_Action();
            lefts.push_back(w->fProg->Left());
        }
        return lefts;
    }

    // Some controls are locked through Enabled and others through Visible, so each is read by its
    // own property.
    std::vector<std::pair<fw::RectControl*, bool>> Locked() {
        return {{w->btnConvert, w->btnConvert->Enabled()},
                {w->btnBrowserInput, w->btnBrowserInput->Enabled()},
                {w->btnBrowseOutput, w->btnBrowseOutput->Enabled()},
                {w->btnYouTibe, w->btnYouTibe->Enabled()},
                {w->btnRemoveAll, w->btnRemoveAll->Enabled()},
                {w->btnAbout, w->btnAbout->Visible()},
                {w->btnUpdate, w->btnUpdate->Visible()},
                {w->btnHelp, w->btnHelp->Visible()},
                {w->lstIn, w->lstIn->Enabled()},
                {w->txtOut, w->txtOut->Visible()},
                {w->popMode, w->popMode->Enabled()},
                {w->cmbQual, w->cmbQual->Enabled()},
                {w->btnMore, w->btnMore->Visible()},
                {w->Separator2, w->Separator2->Visible()}};
    }

    std::shared_ptr<ui::Window1> w = StartVexaro();
};

} // namespace

TEST_F(ProgressPanel, SlidesInTickByTickAndOutAfterOk) {
    EXPECT_TRUE(w->fProg->Visible());
    EXPECT_EQ(w->fProg->Top(), 0);
    EXPECT_EQ(w->fProg->Width(), 736);
    // The slide-in takes 50 ticks of 15 pixels, from -721 (the 736-pixel width less one step) to
    // -1, then a last tick clamped to 0.
    std::vector<int> in = Tick(1000);
    ASSERT_EQ(in.size(), 50u);
    EXPECT_EQ(in[0], -721);
    EXPECT_EQ(in[48], -1);
    EXPECT_EQ(in[49], 0);
    for (const auto& [control, state] : Locked())
        EXPECT_FALSE(state) << control->Name().toStdString();
    EXPECT_FALSE(w->bar2->Visible()) << "one job: no bar for the run";

    w->btnOK->SetEnabled(true);
    QTest::mouseClick(w->btnOK, Qt::LeftButton);
    // OK first moves the panel one pixel. Sliding out then goes from 16 in 15-pixel steps to 751,
    // where the last tick repeats the edge and hides the panel.
    EXPECT_EQ(w->fProg->Left(), 1);
    std::vector<int> out = Tick(1000);
    ASSERT_EQ(out.size(), 51u);
    EXPECT_EQ(out[0], 16);
    EXPECT_EQ(out[49], 751);
    EXPECT_EQ(out[50], 751);
    EXPECT_FALSE(w->fProg->Visible());
    for (const auto& [control, state] : Locked())
        EXPECT_TRUE(state) << control->Name().toStdString();
    // Unlocking restores only the properties that Locked reads.
    EXPECT_FALSE(w->btnMore->Enabled()) << "the lock does not touch More's enabled state";
    EXPECT_FALSE(w->cmbQual->Visible()) << "nor the quality's visibility";
}

// An OK during the slide-in does not turn the panel back; it gets a one-pixel nudge and still
// arrives.
TEST_F(ProgressPanel, OkWhileThePanelIsComingInMovesItOnePixel) {
    Tick(10);
    const int left = w->fProg->Left();
    w->btnOK_Action();
    EXPECT_EQ(w->fProg->Left(), left + 1);
    Tick(1000);
    EXPECT_EQ(w->fProg->Left(), 0) << "it still arrives and stays";
    EXPECT_TRUE(w->fProg->Visible());
    EXPECT_EQ(w->tProgress->Mode(), 0);
}

TEST_F(ProgressPanel, MoreShowsAndHidesTheLogAndTheTimerSlidesOnItsOwn) {
    // Here the real timer finishes the slide-in on its own.
    ASSERT_TRUE(WaitUntil([&] { return w->tProgress->Mode() == 0; }));
    EXPECT_EQ(w->fProg->Left(), 0);
    w->txtFail->SetText("log");
    w->btnMore2->SetEnabled(true);
    QTest::mouseClick(w->btnMore2, Qt::LeftButton);
    EXPECT_TRUE(w->txtFail->Visible());
    QTest::mouseClick(w->btnMore2, Qt::LeftButton);
    EXPECT_FALSE(w->txtFail->Visible());
    EXPECT_EQ(w->txtFail->Text(), "log");

    // Resizing the window keeps the panel as wide as the window and still at left 0.
    w->SetWidth(900);
    EXPECT_EQ(w->fProg->Width(), 900) << "resizing keeps the panel covering the window";
    EXPECT_EQ(w->fProg->Left(), 0);
}
