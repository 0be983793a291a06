/*
 * Links the advanced-settings controls to each other. Choosing an audio or video codec refills the
 * matching bitrate list and sets its defaults from the codec's group. For audio codecs it also
 * sets the sample rate and channels and enables or disables them. toAudio and toVideo turn
 * controls on or off for the kind of conversion being set up.
 */
#include "engine/frmAdv.h"

#include "framework/Text.h"

#include <QStringList>

namespace ui {

namespace {

struct AudioCodecGroup {
    QStringList codecs;
    const char* sampleRate;
    const char* channels;
    bool editable;
    QStringList bitrates;
    const char* bitrate;
};

// Fixed groups (editable false) disable the sample rate and channel fields. For example,
// libopencore_amrnb sets 8000 and 1, fills the rows 4.75k to 12.2k and shows 12.2k.
const AudioCodecGroup kAudioCodecGroups[] = {
    {{"libopencore_amrnb"},
     "8000",
     "1",
     false,
     {"4.75k", "5.15k", "5.9k", "6.7k", "7.4k", "7.95k", "10.2k", "12.2k"},
     "12.2k"},
    {{"libfaac", "libmp3lame", "wmav2", "wmav1", "vorbis", "mp2"},
     "44100",
     "2",
     true,
     {"16k", "32k", "64k", "96k", "128k", "192k", "256k"},
     "192k"},
    {{"pcm_s16le"}, "44100", "2", true, {"1000k", "1200k", "1411k", "1500k", "1600k"}, "1411k"},
};

struct VideoCodecGroup {
    QStringList codecs;
    QStringList bitrates;
    const char* bitrate;
};

const VideoCodecGroup kVideoCodecGroups[] = {
    {{"h263", "mpeg4", "wmv2", "wmv1", "msmpeg4v2", "msmpeg4v1", "msmpeg4"},
     {"40k", "80k", "100k", "160k", "200k", "320k", "500k", "700k", "1100k", "1500k"},
     "700k"},
    {{"mpeg1video", "mpeg2video"}, {"200k", "320k", "500k", "700k", "1100k", "1500k"}, "1100k"},
    {{"flv"}, {"200k", "300k", "500k", "800k", "1000k", "1200k", "1400k"}, "500k"},
};

// The group whose codecs hold the name, compared without regard to case.
template <class Group, size_t N>
const Group* GroupOf(const Group (&groups)[N], const QString& codec) {
    // A codec found in no group gives null, and the callers then return with the bitrate list left
    // empty.
    for (const Group& group : groups)
        for (const QString& name : group.codecs)
            if (fw::TextEquals(name, codec)) return &group;
    return nullptr;
}

} // namespace

void frmAdv::cmbAudCod_Change() {
    // The list is cleared first, so an unknown codec leaves it empty while the sample rate and
    // channels keep their earlier values.
    cmbAB->DeleteAllRows();
    const AudioCodecGroup* group = GroupOf(kAudioCodecGroups, cmbAudCod->Text());
    if (!group) return;
    cmbAF->SetText(group->sampleRate);
    cmbAF->SetEnabled(group->editable);
    cmbAC->SetText(group->channels);
    cmbAC->SetEnabled(group->editable);
    for (const QString& bitrate : group->bitrates)
        cmbAB->AddRow(bitrate);
    cmbAB->SetText(group->bitrate);
}

void frmAdv::cmbVidCod_Change() {
    cmbVB->DeleteAllRows();
    const VideoCodecGroup* group = GroupOf(kVideoCodecGroups, cmbVidCod->Text());
    if (!group) return;
    for (const QString& bitrate : group->bitrates)
        cmbVB->AddRow(bitrate);
    cmbVB->SetText(group->bitrate);
}

void frmAdv::chkS_Action() {
    cmbS->SetEnabled(chkS->Value());
}

void frmAdv::PushButton1_Action() {
    SetVisible(false);
}

void frmAdv::toAudio(const QString& word) {
    cmbAB->SetEnabled(true);
    cmbAC->SetEnabled(true);
    // Of the audio presets, only wma lists two codecs, so only there is the codec choice left
    // open.
    cmbAudCod->SetEnabled(fw::TextEquals(word, "wma"));
    cmbAF->SetEnabled(true);
    cmbFPS->SetEnabled(false);
    cmbS->SetEnabled(false);
    cmbVB->SetEnabled(false);
    cmbVidCod->SetEnabled(false);
    chkS->SetEnabled(false);
}

void frmAdv::toVideo(const QString& word) {
    cmbAB->SetEnabled(true);
    cmbAC->SetEnabled(true);
    cmbAudCod->SetEnabled(true);
    cmbAF->SetEnabled(true);
    cmbFPS->SetEnabled(true);
    chkS->SetEnabled(true);
    // The frame-size box is ticked only for 3gp and mp4, and the size list is enabled to match it.
    chkS->SetValue(fw::TextEquals(word, "3gp") || fw::TextEquals(word, "mp4"));
    cmbS->SetEnabled(chkS->Value());
    cmbVB->SetEnabled(true);
    cmbVidCod->SetEnabled(true);
}

} // namespace ui
