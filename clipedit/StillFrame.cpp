/*
 * Grabs one frame of a clip at a given second with the converter tool, which writes it as PNG to
 * scr.png in the temporary folder. Every grab overwrites that same file (-y). getScr runs the
 * command synchronously with a 60-second limit, and only then opens the file as a picture.
 */
#include "clipedit/StillFrame.h"

#include "engine/ToolCommand.h"
#include "framework/Shell.h"
#include "framework/Text.h"
#include "mainwindow/Window1.h"

fw::FolderItemPtr StillFrameFile() {
    const auto temporary = fw::SpecialFolder(fw::SpecialFolderKind::Temporary);
    return fw::FolderItem::FromAbsolutePath(temporary->AbsolutePath() + "scr.png");
}

QString StillFrameCommand(const QString& path, int32_t seconds) {
    const auto w = ::Window1();
    const QString q = w->quote->Text();
    const auto temporary = fw::SpecialFolder(fw::SpecialFolderKind::Temporary);
    return QuotedPath(q, w->appDir + "ffmpeg") + " -y -i  " + QuotedPath(q, path) + " -ss " +
           fw::CStr(static_cast<long long>(seconds)) + " -vcodec png -f rawvideo -vframes 1 -an " +
           QuotedPath(q, w->PosixPath(temporary->AbsolutePath()) + "scr.png");
}

fw::PicturePtr getScr(const QString& path, int32_t seconds) {
    fw::Shell sh;
    sh.SetMode(fw::Shell::Synchronous);
    sh.SetTimeOut(60000);
    sh.Execute(StillFrameCommand(path, seconds));
    // A report without this text counts as a failed grab, so no stale scr.png from an earlier grab
    // is opened.
    if (fw::InStr(sh.Result(), "muxing overhead") == 0) return nullptr;
    const auto file = StillFrameFile();
    return file ? fw::Picture::Open(*file) : nullptr;
}
