/*
 * Maps the conversion popup to presets and applies them to the advanced-settings form.
 * popMode_Change turns an item index into a conversion code through kCodeOfItem and calls
 * changeMode. changeMode empties the codec and bitrate lists, resets quality to the middle,
 * applies the matching kPresets row, or the "auto" state for code 0, and then records the selected
 * bitrate rows in defAB and defVB. cmbQual_Change later offsets those rows. While a preset is
 * applied, applyingPreset_ is held true by ApplyingPreset, so setting the popup's index does not
 * start popMode_Change again.
 */
#include "engine/frmAdv.h"
#include "mainwindow/Window1.h"
#include "shell/ProjectPictures.h"

#include <QStringList>

namespace ui {

namespace {

// The conversion popup's items and their conversion codes.
const int32_t kCodeOfItem[] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 12, 13};

// Marks a list row that a preset leaves unselected.
constexpr int kNone = -1;

// One conversion per code. picture is called when the preset is applied. audio chooses between
// toAudio and toVideo. A null audioBitrate means audioBitrateRow is selected instead.
struct Preset {
    int32_t code;
    int popModeIndex;
    fw::PicturePtr (*picture)();
    bool audio;
    const char* word;
    QStringList videoCodecs;
    QStringList audioCodecs;
    const char* channels;
    const char* sampleRate;
    int audioBitrateRow;      // audio conversions select a row,
    const char* audioBitrate; // video conversions set a text
    const char* frameRate;
    int frameSizeRow;
    int videoBitrateRow;
    bool videoBitrateFirst; // the bitrate row is selected before the frame size
};

// clang-format off
const Preset kPresets[] = {
    // code item picture  audio  word      video codecs, audio codecs, channels, rate, audio bitrate row / text, fps, size row, video bitrate row, bitrate first
    {1,  1,  picAmr,  true,  "amr-nb", {}, {"libopencore_amrnb"}, "1", "8000", 6, nullptr, nullptr, kNone, kNone, false},
    {3,  2,  pic3gp,  false, "3gp",    {"h263", "mpeg4"}, {"libfaac", "libopencore_amrnb"}, "2", "32000", kNone, "64k", "15", 0, 2, false},
    {4,  3,  picMp3,  true,  "mp3",    {}, {"libmp3lame"}, "2", "44100", 5, nullptr, nullptr, kNone, kNone, false},
    {5,  4,  picWma,  true,  "wma",    {}, {"wmav2", "wmav1"}, "2", "44100", 5, nullptr, nullptr, kNone, kNone, false},
    {6,  5,  picOgg,  true,  "vorbis", {}, {"vorbis"}, "2", "44100", 5, nullptr, nullptr, kNone, kNone, false},
    {7,  6,  picWav,  true,  "wave",   {}, {"pcm_s16le"}, "2", "44100", 2, nullptr, nullptr, kNone, kNone, false},
    {8,  7,  picMpeg, false, "mpeg",   {"mpeg1video", "mpeg2video"}, {"libmp3lame", "mp2"}, "2", "44100", kNone, "128k", "25", kNone, 4, false},
    {9,  8,  picAvi,  false, "avi",    {"msmpeg4v2", "msmpeg4v1", "msmpeg4", "wmv2", "wmv1", "mpeg4"}, {"libmp3lame", "mp2"}, "2", "44100", kNone, "128k", "25", kNone, 7, false},
    {10, 9,  picWmv,  false, "wmv",    {"wmv2", "wmv1"}, {"wmav2", "wmav1", "libmp3lame"}, "2", "44100", kNone, "128k", "25", kNone, 7, false},
    {11, 10, picFlv,  false, "flv",    {"flv"}, {"libmp3lame"}, "2", "44100", kNone, "128k", "25", kNone, 2, false},
    {14, 11, picMov,  false, "mov",    {"mpeg4"}, {"libfaac", "libmp3lame", "mp2"}, "2", "44100", kNone, "128k", "25", kNone, 7, false},
    {12, 12, picMp4,  false, "mp4",    {"mpeg4"}, {"libfaac"}, "2", "44100", kNone, "128k", "25", 2, 7, true},
    {13, 13, picMp4,  false, "mp4",    {"mpeg4"}, {"libfaac"}, "2", "24000", kNone, "128k", "29.97", 4, 7, true},
};
// clang-format on

const Preset* PresetOf(int32_t code) {
    // A linear search that yields null for codes with no row, including 0, which changeMode
    // handles on its own.
    for (const Preset& preset : kPresets)
        if (preset.code == code) return &preset;
    return nullptr;
}

// Marks the time a preset is being applied, also when it is left by an exception.
class ApplyingPreset {
  public:
    // outer_ keeps the earlier value, so a nested use restores it instead of clearing the flag.
    explicit ApplyingPreset(bool& flag) : flag_(flag), outer_(flag) { flag_ = true; }
    ~ApplyingPreset() { flag_ = outer_; }

  private:
    bool& flag_;
    bool outer_;
};

// The popup index is set here while applyingPreset_ is true, so popMode_Change returns at once
// instead of applying the mode a second time.
void ApplyPreset(Window1& w, frmAdv& adv, const Preset& p) {
    w.rotatePic(p.picture());
    w.popMode->SetListIndex(p.popModeIndex);
    if (p.audio)
        adv.toAudio(p.word);
    else
        adv.toVideo(p.word);
    // Audio presets list no video codecs, so the video codec list stays as empty as changeMode
    // left it.
    if (!p.videoCodecs.isEmpty()) {
        for (const QString& codec : p.videoCodecs)
            adv.cmbVidCod->AddRow(codec);
        adv.cmbVidCod->SetListIndex(0);
    }
    for (const QString& codec : p.audioCodecs)
        adv.cmbAudCod->AddRow(codec);
    adv.cmbAudCod->SetListIndex(0);
    adv.cmbAC->SetText(p.channels);
    adv.cmbAF->SetText(p.sampleRate);
    // A text wins over a row. Video presets carry "64k" or "128k", and audio presets carry a row
    // such as 6 for amr-nb.
    if (p.audioBitrate)
        adv.cmbAB->SetText(p.audioBitrate);
    else
        adv.cmbAB->SetListIndex(p.audioBitrateRow);
    if (p.frameRate) adv.cmbFPS->SetText(p.frameRate);
    // Only the two mp4 presets set this flag. Both give a size row and a bitrate row, so neither
    // is checked against kNone.
    if (p.videoBitrateFirst) {
        adv.cmbVB->SetListIndex(p.videoBitrateRow);
        adv.cmbS->SetListIndex(p.frameSizeRow);
    } else {
        // Rows marked kNone are skipped. The mpeg preset, for example, selects bitrate row 4 and
        // leaves the frame size as it is.
        if (p.frameSizeRow != kNone) adv.cmbS->SetListIndex(p.frameSizeRow);
        if (p.videoBitrateRow != kNone) adv.cmbVB->SetListIndex(p.videoBitrateRow);
    }
}

} // namespace

void Window1::popMode_Change() {
    if (applyingPreset_) return;
    // For example, item 11 gives code 14, which applies the mov preset.
    changeMode(kCodeOfItem[popMode->ListIndex()]);
}

void Window1::cmbQual_Change() {
    // Quality moves the default rows: low is two rows lower and high is one row higher. With defVB
    // at 7, low selects row 5 and high selects row 8. Any other index leaves everything as it is.
    int32_t ab = defAB, vb = defVB;
    switch (cmbQual->ListIndex()) {
    case 0:
        ab = defAB - 2;
        vb = defVB - 2;
        break;
    case 1:
        break;
    case 2:
        ab = defAB + 1;
        vb = defVB + 1;
        break;
    default:
        return;
    }
    auto adv = ::frmAdv();
    // Items 0, 1 and 3 to 6 are "auto" and the audio conversions (amr-nb, mp3, wma, vorbis, wave),
    // so they move the audio bitrate. Every other item, 3gp included, moves the video bitrate.
    switch (popMode->ListIndex()) {
    case 0:
    case 1:
    case 3:
    case 4:
    case 5:
    case 6:
        adv->cmbAB->SetListIndex(ab);
        break;
    default:
        adv->cmbVB->SetListIndex(vb);
    }
}

// Gives 0, the "auto" item, for a code that has no preset.
int Window1::PopModeItemOf(int32_t mode) {
    const Preset* preset = PresetOf(mode);
    return preset ? preset->popModeIndex : 0;
}

void Window1::changeMode(int32_t mode) {
    // The flag stays true for the whole call and gets its old value back on return or on an
    // exception.
    ApplyingPreset applying(applyingPreset_);
    auto adv = ::frmAdv();
    // The lists are emptied first so that a preset's AddRow calls build them from nothing.
    adv->cmbAB->DeleteAllRows();
    adv->cmbAudCod->DeleteAllRows();
    adv->cmbVB->DeleteAllRows();
    adv->cmbVidCod->DeleteAllRows();
    lblQual->SetVisible(true);
    cmbQual->SetVisible(true);
    // The middle quality matches the defaults recorded at the end of this method.
    cmbQual->SetListIndex(1);
    btnMore->SetEnabled(true);

    // Code 0 is "auto": there is no preset, so the advanced button and the quality choice are
    // turned off or hidden.
    if (mode == 0) {
        rotatePic(picAuto());
        popMode->SetListIndex(0);
        btnMore->SetEnabled(false);
        cmbQual->SetVisible(false);
        lblQual->SetVisible(false);
    } else if (const Preset* preset = PresetOf(mode)) {
        ApplyPreset(*this, *adv, *preset);
    }

    // Recorded after the preset is applied, so cmbQual_Change offsets from the preset's own rows.
    defAB = adv->cmbAB->ListIndex();
    defVB = adv->cmbVB->ListIndex();
}

} // namespace ui
