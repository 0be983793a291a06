/*
 * Runs the converter tool on a media file with only an input given and reads the duration from the
 * report it prints. DurationProbeCommand quotes both paths with the main window's quote text, and
 * queryDuration runs that command synchronously, giving up after the time-out.
 */
#include "clipedit/DurationProbe.h"

#include "clipedit/TimeStamps.h"
#include "engine/ToolCommand.h"
#include "framework/Shell.h"
#include "framework/Text.h"
#include "mainwindow/Window1.h"

QString DurationProbeCommand(const QString& path) {
    const QString q = ::Window1()->quote->Text();
    return QuotedPath(q, ::Window1()->appDir + "ffmpeg") + " -y -i  " + QuotedPath(q, path);
}

int32_t queryDuration(const QString& path, int timeOut) {
    fw::Shell sh;
    sh.SetMode(fw::Shell::Synchronous);
    sh.SetTimeOut(timeOut);
    sh.Execute(DurationProbeCommand(path));
    if (sh.TimedOut()) return -1;
    const QString output = sh.Result();
    const int marker = fw::InStr(output, "Duration: ");
    // InStr counts from 1, so 0 means the report has no "Duration: " text; a hit is followed by
    // its 10 characters and then the 8-character stamp.
    if (marker == 0) return -1;
    // hh:mm:ss.xx or N/A: the hundredths are dropped, N/A reads as 0.
    return genSecs(fw::Mid(output, marker + 10, 8));
}
