#include "framework/Text.h"
#include "mainwindow/Window1.h"

namespace ui {

// A ColonPath as a VolumesPath.
QString Window1::PosixPath(const QString& path) {
    return "/Volumes/" + fw::ReplaceAll(path, ":", "/");
}

// A VolumesPath as a ColonPath.
QString Window1::MacPath(const QString& path) {
    QString result = path;
    if (fw::Left(result, 9) == "/Volumes/") result = fw::Mid(result, 10);
    return fw::ReplaceAll(result, "/", ":");
}

// The path without as many characters at its end as the name has.
QString Window1::getFolder(const QString& path, const QString& name) {
    const int k = fw::Len(path) - fw::Len(name);
    return k > 0 ? fw::Left(path, k) : QString();
}

} // namespace ui
