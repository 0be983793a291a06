/*
 * Checks the settings each popMode conversion writes into the settings window, and how the quality
 * combo moves the bitrates. kTable holds one row for each list index from 1 to 13, with the
 * codecs, frame size and rate, low, medium and high bitrates for both streams, channels and sample
 * rate. The fixture gives each test the main window and its settings window. Choosing in popMode
 * or cmbQual on the main window changes adv's fields. Later tests cover Auto, choosing the same
 * item again, Custom quality, each codec's bitrate list, and the dialog's fixed design and closing
 * rules.
 */
#include "engine/frmAdv.h"
#include "support/TextFit.h"
#include "support/Vexaro.h"

#include <QLineEdit>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

struct Expected {
    int item;
    const char* videoCodec; // empty for audio conversions
    // Whether the frame-size check box is on, which also decides whether cmbS is enabled.
    bool sizeSwitch;
    const char* frameSize;
    const char* frameRate;
    const char* videoLow;
    const char* videoMedium;
    const char* videoHigh;
    const char* audioCodec;
    const char* audioLow; // the audio bitrate: moves with the quality only for audio
    const char* audioMedium;
    const char* audioHigh;
    const char* channels;
    const char* sampleRate;
};

// clang-format off
const Expected kTable[] = {
    {1,  "",           false, "",        "",      "",     "",      "",      "libopencore_amrnb", "7.4k",  "10.2k", "12.2k", "1", "8000"},
    {2,  "h263",       true,  "qcif",    "15",    "40k",  "100k",  "160k",  "libfaac",    "64k",   "64k",   "64k",   "2", "32000"},
    {3,  "",           false, "",        "",      "",     "",      "",      "libmp3lame", "96k",   "192k",  "256k",  "2", "44100"},
    {4,  "",           false, "",        "",      "",     "",      "",      "wmav2",      "96k",   "192k",  "256k",  "2", "44100"},
    {5,  "",           false, "",        "",      "",     "",      "",      "vorbis",     "96k",   "192k",  "256k",  "2", "44100"},
    {6,  "",           false, "",        "",      "",     "",      "",      "pcm_s16le",  "1000k", "1411k", "1500k", "2", "44100"},
    {7,  "mpeg1video", false, "",        "25",    "500k", "1100k", "1500k", "libmp3lame", "128k",  "128k",  "128k",  "2", "44100"},
    {8,  "msmpeg4v2",  false, "",        "25",    "320k", "700k",  "1100k", "libmp3lame", "128k",  "128k",  "128k",  "2", "44100"},
    {9,  "wmv2",       false, "",        "25",    "320k", "700k",  "1100k", "wmav2",      "128k",  "128k",  "128k",  "2", "44100"},
    {10, "flv",        false, "",        "25",    "200k", "500k",  "800k",  "libmp3lame", "128k",  "128k",  "128k",  "2", "44100"},
    {11, "mpeg4",      false, "",        "25",    "320k", "700k",  "1100k", "libfaac",    "128k",  "128k",  "128k",  "2", "44100"},
    {12, "mpeg4",      true,  "480x320", "25",    "320k", "700k",  "1100k", "libfaac",    "128k",  "128k",  "128k",  "2", "44100"},
    {13, "mpeg4",      true,  "320x240", "29.97", "320k", "700k",  "1100k", "libfaac",    "128k",  "128k",  "128k",  "2", "24000"},
};
// clang-format on

class Presets : public ::testing::Test {
  protected:
    std::shared_ptr<ui::Window1> w = StartVexaro();
    std::shared_ptr<ui::frmAdv> adv = frmAdv();

    void Choose(int item) { w->popMode->SetListIndex(item); }
    void Quality(int item) { w->cmbQual->SetListIndex(item); }
};

} // namespace

TEST_F(Presets, EveryConversionFillsTheSettingsAndTheQualityMovesItsBitrate) {
    for (const Expected& e : kTable) {
        // Names the failing row by its popMode text.
        SCOPED_TRACE(w->popMode->List(e.item).toStdString());
        Choose(e.item);
        EXPECT_EQ(w->popMode->ListIndex(), e.item);
        EXPECT_TRUE(w->cmbQual->Visible());
        EXPECT_TRUE(w->lblQual->Visible());
        EXPECT_EQ(w->cmbQual->Text(), "Medium");
        EXPECT_TRUE(w->btnMore->Enabled());
        EXPECT_EQ(adv->cmbAudCod->Text(), e.audioCodec);
        EXPECT_EQ(adv->cmbAC->Text(), e.channels);
        EXPECT_EQ(adv->cmbAF->Text(), e.sampleRate);
        // An empty video codec marks an audio row, so its size and frame rate columns are skipped.
        const bool video = *e.videoCodec != 0;
        if (video) {
            EXPECT_EQ(adv->cmbVidCod->Text(), e.videoCodec);
            EXPECT_EQ(adv->chkS->Value(), e.sizeSwitch);
            EXPECT_EQ(adv->cmbS->Enabled(), e.sizeSwitch);
            if (e.sizeSwitch) EXPECT_EQ(adv->cmbS->Text(), e.frameSize);
            EXPECT_EQ(adv->cmbFPS->Text(), e.frameRate);
        }
        // Quality moves the video bitrate in video rows and the audio bitrate in audio rows.
        fw::ComboBox* moving = video ? adv->cmbVB : adv->cmbAB;
        const char* levels[3][2] = {
            {e.videoLow, e.audioLow}, {e.videoMedium, e.audioMedium}, {e.videoHigh, e.audioHigh}};
        // Going 1, 0, 2, 1 reaches Low and High from different levels and ends back at Medium.
        // Quality indices 0 to 2 match the low, medium and high columns.
        for (int quality : {1, 0, 2, 1}) {
            Quality(quality);
            EXPECT_EQ(moving->Text(), levels[quality][video ? 0 : 1]) << "quality " << quality;
            // In video rows the audio bitrate stays at the medium column at every quality; row 7,
            // for example, keeps 128k.
            EXPECT_EQ(adv->cmbAB->Text(), video ? e.audioMedium : levels[quality][1]);
        }
    }
}

TEST_F(Presets, AutoHidesTheQualityAndDisablesMore) {
    Choose(3);
    Choose(0);
    EXPECT_FALSE(w->cmbQual->Visible());
    EXPECT_FALSE(w->lblQual->Visible());
    EXPECT_FALSE(w->btnMore->Enabled());
    // Auto empties the codec list but leaves every field's text, so cmbAC still reads 2.
    EXPECT_EQ(adv->cmbAudCod->ListCount(), 0);
    EXPECT_EQ(adv->cmbAC->Text(), "2") << "the fields keep their texts";
    Choose(1);
    EXPECT_EQ(w->cmbQual->Text(), "Medium");
    // Choosing AMR-NB afterwards restores Medium, and its fixed 1 channel at 8000 Hz closes those
    // fields.
    EXPECT_FALSE(adv->cmbAF->Enabled()) << "AMR-NB closes sample rate and channels";
    EXPECT_FALSE(adv->cmbAC->Enabled());
    EXPECT_FALSE(adv->cmbAudCod->Enabled());
}

// Choosing the current item, by SetListIndex or by a user activation, must not reapply the preset
// over a typed bitrate.
TEST_F(Presets, ChoosingTheShownConversionAgainAppliesNothing) {
    Choose(3);
    adv->cmbAB->SetText("user's 111k");
    Choose(3);
    emit w->popMode->activated(3); // the user picks the same item
    EXPECT_EQ(adv->cmbAB->Text(), "user's 111k");
}

TEST_F(Presets, ADetectedConversionWhileAutoShowsIsAppliedOnce) {
    // changeMode's argument is not the list index: 4 selects index 3. The codec list holds one
    // entry and the bitrates seven, so the preset went in once.
    w->changeMode(4);
    EXPECT_EQ(w->popMode->ListIndex(), 3);
    EXPECT_EQ(adv->cmbAudCod->ListCount(), 1);
    EXPECT_EQ(adv->cmbAB->ListCount(), 7);
    EXPECT_EQ(adv->cmbAB->Text(), "192k");

    Choose(10);
    // Going back to Auto from a video conversion also empties the video codec list.
    w->changeMode(0);
    EXPECT_EQ(w->popMode->ListIndex(), 0);
    EXPECT_EQ(adv->cmbVidCod->ListCount(), 0);
}

TEST_F(Presets, AConversionChosenWhileHighShowsStartsAtMedium) {
    Choose(3);
    Quality(2);
    Choose(8);
    EXPECT_EQ(w->cmbQual->Text(), "Medium");
    EXPECT_EQ(adv->cmbVB->Text(), "700k");
    EXPECT_EQ(w->defVB, 7);
    EXPECT_EQ(adv->cmbAB->Text(), "128k");
}

// Custom lets the bitrate move to row 0, 16k. Low then gives the preset's 96k, not a step from the
// current row.
TEST_F(Presets, LowAfterCustomCountsFromThePresetsRow) {
    Choose(3);
    Quality(3);
    adv->cmbAB->SetListIndex(0);
    EXPECT_EQ(adv->cmbAB->Text(), "16k");
    Quality(0);
    EXPECT_EQ(adv->cmbAB->Text(), "96k");
}

// More switches the quality to Custom. Typing 300k and then picking Medium puts the preset value
// back, and PushButton1 hides the settings window between cases.
TEST_F(Presets, AQualityPutsThePresetsBitrateBackOverATypedOne) {
    const struct {
        int item;
        fw::ComboBox* field;
        const char* medium;
    } cases[] = {{3, adv->cmbAB, "192k"}, {8, adv->cmbVB, "700k"}};
    for (const auto& c : cases) {
        Choose(c.item);
        QTest::mouseClick(w->btnMore, Qt::LeftButton);
        EXPECT_EQ(w->cmbQual->Text(), "Custom");
        c.field->lineEdit()->selectAll();
        QTest::keyClicks(c.field->lineEdit(), "300k");
        Quality(1);
        EXPECT_EQ(c.field->Text(), c.medium) << c.item;
        QTest::mouseClick(adv->PushButton1, Qt::LeftButton);
    }
}

// An audio conversion disables the switch but keeps it on, so row 12 finds it on and enables
// 480x320.
TEST_F(Presets, TheFrameSizeSwitchAfter3gpThenMp3ThenIPhone) {
    Choose(2);
    Choose(3);
    EXPECT_TRUE(adv->chkS->Value()) << "an audio conversion keeps the switch";
    EXPECT_FALSE(adv->chkS->Enabled());
    EXPECT_FALSE(adv->cmbS->Enabled());
    Choose(12);
    EXPECT_TRUE(adv->chkS->Value());
    EXPECT_TRUE(adv->cmbS->Enabled());
    EXPECT_EQ(adv->cmbS->Text(), "480x320");
}

// Codec names match regardless of case, as LIBMP3LAME and Mpeg2Video show. An unknown codec
// empties the bitrate list and changes nothing else.
TEST(SettingsWindow, TheCodecFieldsOfferTheirBitrates) {
    StartVexaro();
    auto adv = frmAdv();
    const struct {
        const char* codec;
        int rows;
        const char* shown;
    } audio[] = {
        {"libopencore_amrnb", 8, "12.2k"}, {"LIBMP3LAME", 7, "192k"}, {"pcm_s16le", 5, "1411k"}};
    for (const auto& c : audio) {
        adv->cmbAudCod->SetText(c.codec);
        adv->cmbAudCod_Change();
        EXPECT_EQ(adv->cmbAB->ListCount(), c.rows) << c.codec;
        EXPECT_EQ(adv->cmbAB->Text(), c.shown) << c.codec;
    }
    EXPECT_EQ(adv->cmbAF->Text(), "44100");
    EXPECT_TRUE(adv->cmbAF->Enabled());

    adv->cmbAudCod->SetText("libamazing");
    adv->cmbAudCod_Change();
    EXPECT_EQ(adv->cmbAB->ListCount(), 0) << "an unknown codec leaves the bitrates empty";
    EXPECT_EQ(adv->cmbAF->Text(), "44100") << "and changes nothing else";

    adv->cmbVidCod->SetText("Mpeg2Video");
    adv->cmbVidCod_Change();
    EXPECT_EQ(adv->cmbVB->ListCount(), 6);
    EXPECT_EQ(adv->cmbVB->Text(), "1100k");
    adv->cmbVidCod->SetText("theora");
    adv->cmbVidCod_Change();
    EXPECT_EQ(adv->cmbVB->ListCount(), 0);
}

// In 3GP, codec row 1 is AMR-NB and forces 8000 Hz and 1 channel. Row 0 reopens them at 44100 with
// seven bitrates.
TEST(SettingsWindow, PickingAmrNbIn3gpClosesRateAndChannels) {
    auto w = StartVexaro();
    auto adv = frmAdv();
    w->popMode->SetListIndex(2);
    adv->cmbAudCod->SetListIndex(1);
    EXPECT_EQ(adv->cmbAudCod->Text(), "libopencore_amrnb");
    EXPECT_EQ(adv->cmbAF->Text(), "8000");
    EXPECT_EQ(adv->cmbAC->Text(), "1");
    EXPECT_FALSE(adv->cmbAF->Enabled());
    EXPECT_EQ(adv->cmbAB->Text(), "12.2k");
    adv->cmbAudCod->SetListIndex(0);
    EXPECT_EQ(adv->cmbAF->Text(), "44100");
    EXPECT_TRUE(adv->cmbAC->Enabled());
    EXPECT_EQ(adv->cmbAB->ListCount(), 7);

    QTest::mouseClick(adv->chkS, Qt::LeftButton);
    EXPECT_FALSE(adv->chkS->Value());
    EXPECT_FALSE(adv->cmbS->Enabled());
}

// The dialog has a fixed size and 21 controls. PushButton1 only hides it, so frmAdv keeps handing
// back the same window.
TEST(SettingsWindow, DesignAndOk) {
    StartVexaro();
    auto adv = frmAdv();
    EXPECT_EQ(adv->Title(), "More Configuration");
    EXPECT_EQ(adv->Width(), 466);
    EXPECT_EQ(adv->Height(), 254);
    EXPECT_EQ(adv->Frame(), fw::Window::MovableModalDialog);
    EXPECT_FALSE(adv->Resizeable());
    EXPECT_EQ(adv->Controls().size(), 21u);
    EXPECT_EQ(adv->StaticText9->Text(), "Extra parameters: ");
    EXPECT_EQ(adv->cmbS->Text(), "qcif");
    EXPECT_FALSE(adv->Visible());
    adv->Show();
    EXPECT_TRUE(adv->Content()->isVisible());
    QTest::mouseClick(adv->PushButton1, Qt::LeftButton);
    EXPECT_FALSE(adv->Content()->isVisible());
    EXPECT_FALSE(adv->IsClosed());
}

TEST(SettingsWindow, EveryTextFitsItsControl) {
    StartVexaro();
    EXPECT_EQ(TextsThatDoNotFit(*frmAdv()), QStringList());
}

// A close request from the window system is refused, leaving the same visible window with its
// fields intact. Only closing the main window closes it too.
TEST(SettingsWindow, TheWindowManagerCanNeitherCloseNorResizeIt) {
    auto w = StartVexaro();
    w->popMode->SetListIndex(3);
    QTest::mouseClick(w->btnMore, Qt::LeftButton);
    auto adv = frmAdv();
    ASSERT_TRUE(adv->Content()->isVisible());
    QWindow* frame = adv->Content()->windowHandle();
    EXPECT_FALSE(frame->flags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(frame->minimumSize(), QSize(466, 254));
    EXPECT_EQ(frame->maximumSize(), QSize(466, 254));

    frame->close(); // the request a title-bar close or Alt+F4 sends
    EXPECT_TRUE(adv->Content()->isVisible());
    EXPECT_FALSE(adv->IsClosed());
    EXPECT_EQ(frmAdv(), adv);
    EXPECT_EQ(adv->cmbAB->Text(), "192k");

    QTest::mouseClick(adv->PushButton1, Qt::LeftButton);
    w->Content()->windowHandle()->close();
    EXPECT_TRUE(w->IsClosed());
    EXPECT_TRUE(adv->IsClosed()) << "the main window takes it along";
}
