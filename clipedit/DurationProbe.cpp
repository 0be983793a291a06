#include "clipedit/DurationProbe.h"

#include "engine/ToolCommand.h"
#include "framework/Shell.h"
#include "framework/Text.h"
#include "mainwindow/Window1.h"

namespace {

int32_t Part(const QString& output, int position) {
    return static_cast<int32_t>(fw::Val(fw::Mid(output, position, 2)));
}

} // namespace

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
    if (marker == 0) return -1;
    const int p = marker + 10;
    return Part(output, p) * 3600 + Part(output, p + 3) * 60 + Part(output, p + 6);
}
