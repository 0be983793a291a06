#include "engine/Detection.h"
#include "framework/Text.h"
#include "mainwindow/Window1.h"

namespace {

// The conversion proposed for a single file added in "Auto".
const std::vector<Detection> kDetections = {
    {{".amr", ".awb"}, 4},
    {{".mp3", ".wav", ".wma", ".ogg", ".m4a"}, 1},
    {{".mpg", ".wmv", ".flv", "mpeg", ".avi", ".mkv", ".m4v", ".mp4", ".mov", ".m2v", ".ram",
      "rmvb"},
     3},
    {{".3gp"}, 8},
};

// The position of the last find in s; 0 when there is none.
int LastPosition(const QString& s, const QString& find) {
    int last = 0;
    for (int p = fw::InStr(s, find); p > 0; p = fw::InStr(p + 1, s, find))
        last = p;
    return last;
}

} // namespace

namespace ui {

void Window1::outPath(const QString& path, const QString& name) {
    const QString folder = getFolder(path, name);
    if (lstIn->ListCount() == 1) {
        if (popMode->ListIndex() == 0) {
            const int32_t mode = DetectedMode(kDetections, name);
            if (mode != 0) changeMode(mode);
        }
        txtOut->SetText(folder + fw::Left(name, fw::Len(name) - 4));
    } else {
        txtOut->SetText(folder);
    }
}

// The last part of the path without its extension.
QString Window1::getDisplayName(const QString& path) {
    const int slash = LastPosition(path, "/");
    const int dot = LastPosition(path, ".");
    const QString last = fw::Mid(path, slash + 1);
    if (dot > slash) return fw::Left(last, dot - slash - 1);
    return last;
}

} // namespace ui
