/*
 * Converts between whole seconds and "hh:mm:ss" text; genSecs reads the fixed positions
 * genTimeStamp writes as long as the hours keep two digits.
 */
#include "clipedit/TimeStamps.h"

#include "framework/Text.h"

namespace {

QString TwoDigits(int32_t number) {
    return number < 10 ? "0" + fw::CStr(static_cast<long long>(number))
                       : fw::CStr(static_cast<long long>(number));
}

} // namespace

QString genTimeStamp(int32_t seconds) {
    // Example: 3725 s gives 1 hour, a rest of 125, 2 minutes and 5 seconds, so "01:02:05".
    const int32_t hours = seconds / 3600;
    const int32_t rest = seconds - hours * 3600;
    const int32_t minutes = rest / 60;
    const int32_t secs = rest - minutes * 60;
    return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(secs);
}

int32_t genSecs(const QString& timeStamp) {
    // Mid counts from 1, so positions 1, 4 and 7 step over the two colons.
    const auto hours = static_cast<int32_t>(fw::Val(fw::Mid(timeStamp, 1, 2)));
    const auto minutes = static_cast<int32_t>(fw::Val(fw::Mid(timeStamp, 4, 2)));
    const auto seconds = static_cast<int32_t>(fw::Val(fw::Mid(timeStamp, 7, 2)));
    return hours * 3600 + minutes * 60 + seconds;
}
