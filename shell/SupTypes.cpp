/*
 * Holds the input file types, made through MakeFileType by _Initialize and dropped by _Release.
 * SupportedTypes returns the combined type, which is null before _Initialize and after _Release.
 * All returns the type names as literal text, in the order they are made, each followed by a
 * semicolon.
 */
#include "shell/SupTypes.h"

#include "shell/MakeFileType.h"

namespace SupTypes {

namespace {
std::shared_ptr<fw::FileType> pSupportedTypes;
std::shared_ptr<fw::FileType> pMP3WMAWAVEAudio;
std::shared_ptr<fw::FileType> pAMRNBAudio;
std::shared_ptr<fw::FileType> pWMVMPEGVideo;
std::shared_ptr<fw::FileType> pType3GPVideo;
std::shared_ptr<fw::FileType> pAllFiles;
std::shared_ptr<fw::FileType> pQuickTimeVideoAudio;
std::shared_ptr<fw::FileType> pRealMediaVideoAudio;
} // namespace

void _Initialize() {
    // The combined list holds every extension of the narrower types made below, apart from the
    // all-files pattern.
    pSupportedTypes = MakeFileType(
        "Supported Types", "amr;awb;mp3;wav;wma;3gp;mpeg;mpg;wmv;avi;ogg;flv;mp4;aac;m4v;m4a;mp4;"
                           "mov;3gp;3g2;m2v;rm;ra;ram;rv;rmvb;mkv");
    pMP3WMAWAVEAudio = MakeFileType("MP3 / WMA / OGG / WAVE / AAC Audio", "mp3;wav;wma;ogg;aac");
    pAMRNBAudio = MakeFileType("AMR Audio", "amr;awb");
    pWMVMPEGVideo =
        MakeFileType("WMV / MPEG / AVI / FLV / MP4 / MKV Video", "mpeg;mpg;wmv;avi;flv;mp4;mkv");
    pType3GPVideo = MakeFileType("3GP Video", "3gp;3g2");
    // This all-files type uses the pattern "*.*", while the download window's type uses "*".
    pAllFiles = MakeFileType("All Files", "*.*");
    pQuickTimeVideoAudio = MakeFileType("QuickTime Video / Audio", "m4v;m4a;mp4;mov;3gp;3g2;m2v");
    pRealMediaVideoAudio = MakeFileType("RealMedia Video / Audio", "rm;ra;ram;rv;rmvb");
}

void _Release() {
    pSupportedTypes.reset();
    pMP3WMAWAVEAudio.reset();
    pAMRNBAudio.reset();
    pWMVMPEGVideo.reset();
    pType3GPVideo.reset();
    pAllFiles.reset();
    pQuickTimeVideoAudio.reset();
    pRealMediaVideoAudio.reset();
}

std::shared_ptr<fw::FileType> SupportedTypes() {
    return pSupportedTypes;
}

// This text is not built from the types, so a name changed above must also be changed here.
QString All() {
    return "Supported Types;MP3 / WMA / OGG / WAVE / AAC Audio;AMR Audio;WMV / MPEG / AVI / FLV / "
           "MP4 / MKV Video;3GP Video;All Files;QuickTime Video / Audio;RealMedia Video / Audio;";
}

} // namespace SupTypes
