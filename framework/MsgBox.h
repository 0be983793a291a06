#pragma once
// Modal message boxes. The buttons code adds a group (0 OK, 1 OK and Cancel,
// 2 Abort, Retry and Ignore, 3 Yes, No and Cancel, 4 Yes and No, 5 Retry and
// Cancel), an icon (16 critical, 32 question, 48 exclamation, 64 information)
// and the default button (0 the first, 256 the second, 512 the third). The
// answer names the button pressed: 1 OK, 2 Cancel, 3 Abort, 4 Retry,
// 5 Ignore, 6 Yes, 7 No. Character 13 in the text breaks the line.
#include <QString>
#include <functional>

namespace fw {

enum {
    MsgBoxOK = 1,
    MsgBoxCancel = 2,
    MsgBoxAbort = 3,
    MsgBoxRetry = 4,
    MsgBoxIgnore = 5,
    MsgBoxYes = 6,
    MsgBoxNo = 7
};

// A plain message with OK.
int MsgBox(const QString& text);
int MsgBox(const QString& text, int buttons, const QString& title);

// Tests answer the boxes instead of the user; the responder gets the text as
// the program gave it.
void SetMsgBoxResponder(
    std::function<int(const QString& text, int buttons, const QString& title)> responder);

} // namespace fw
