#pragma once
// Time stamps "hh:mm:ss" in whole seconds, shared by the trim and crop windows
// and the job runner.
#include <QString>
#include <cstdint>

// Seconds as a time stamp: every part with at least two digits.
QString genTimeStamp(int32_t seconds);
// A time stamp read back: the two characters at positions 1, 4 and 7.
int32_t genSecs(const QString& timeStamp);
