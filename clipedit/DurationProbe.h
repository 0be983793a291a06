#pragma once
// Asks the converter tool for a media file's duration.
#include <QString>
#include <cstdint>

// The file's duration in whole seconds (hundredths dropped); 0 when the tool
// reports N/A, -1 when its report holds no duration at all. A probe that has
// not ended after timeOut milliseconds counts as no duration: a file that
// blocks on read or a stalled network mount must not freeze the program.
int32_t queryDuration(const QString& path, int timeOut = 60000);

// The probe's command line for a file.
QString DurationProbeCommand(const QString& path);
