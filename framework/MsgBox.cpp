/*
 * Builds a modal message box from a numeric buttons code that packs the button group, the icon and
 * the default button into separate bit fields, and maps the pressed button back to an answer
 * number. A responder set by SetMsgBoxResponder answers instead, before any change to the text.
 */
#include "framework/MsgBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <utility>
#include <vector>

namespace fw {

namespace {

std::function<int(const QString&, int, const QString&)> boxResponder;

using Button = std::pair<QMessageBox::StandardButton, int>;

// Any other group, such as 0 or 6 to 15, gives a single OK button.
std::vector<Button> ButtonsOf(int group) {
    switch (group) {
    case 1:
        return {{QMessageBox::Ok, MsgBoxOK}, {QMessageBox::Cancel, MsgBoxCancel}};
    case 2:
        return {{QMessageBox::Abort, MsgBoxAbort},
                {QMessageBox::Retry, MsgBoxRetry},
                {QMessageBox::Ignore, MsgBoxIgnore}};
    case 3:
        return {{QMessageBox::Yes, MsgBoxYes},
                {QMessageBox::No, MsgBoxNo},
                {QMessageBox::Cancel, MsgBoxCancel}};
    case 4:
        return {{QMessageBox::Yes, MsgBoxYes}, {QMessageBox::No, MsgBoxNo}};
    case 5:
        return {{QMessageBox::Retry, MsgBoxRetry}, {QMessageBox::Cancel, MsgBoxCancel}};
    default:
        return {{QMessageBox::Ok, MsgBoxOK}};
    }
}

// Any other value of the masked field, such as 80, shows no icon.
QMessageBox::Icon IconOf(int code) {
    switch (code) {
    case 16:
        return QMessageBox::Critical;
    case 32:
        return QMessageBox::Question;
    case 48:
        return QMessageBox::Warning;
    case 64:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// The answer when the box is closed without a button: Cancel where there is
// one, else the only or the last button.
int EscapeAnswer(const std::vector<Button>& buttons) {
    // ButtonsOf never returns an empty group, so back() always has an element.
    for (const Button& button : buttons)
        if (button.second == MsgBoxCancel) return MsgBoxCancel;
    return buttons.back().second;
}

} // namespace

int MsgBox(const QString& text) {
    return MsgBox(text, 0, QString());
}

int MsgBox(const QString& text, int buttons, const QString& title) {
    if (boxResponder) return boxResponder(text, buttons, title);

    QString shown = text;
    // Both kinds of line break become \n; CRLF is replaced first so that it does not become two
    // breaks.
    shown.replace("\r\n", "\n").replace('\r', '\n');
    // Over the dialog on top, also one shown a moment ago and not yet active.
    QWidget* over = QApplication::activeModalWidget();
    QMessageBox box(over ? over : QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setText(shown);
    box.setWindowTitle(title);
    // For example, buttons 292 = 4 + 32 + 256: group 4 gives Yes and No, icon 32 gives Question,
    // and default field 1 makes No the default.
    box.setIcon(IconOf(buttons & 0x70));
    const std::vector<Button> group = ButtonsOf(buttons & 0x0f);
    for (const Button& button : group)
        box.addButton(button.first);
    const size_t defaultIndex = (buttons & 0x300) >> 8;
    // A default past the end of the group, such as the third button of a two-button group, leaves
    // the default to the toolkit.
    if (defaultIndex < group.size()) box.setDefaultButton(group[defaultIndex].first);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // The clicked button is matched to its standard button by identity; when no button was
    // clicked, EscapeAnswer decides.
    for (const Button& button : group)
        if (clicked && clicked == box.button(button.first)) return button.second;
    return EscapeAnswer(group);
}

void SetMsgBoxResponder(std::function<int(const QString&, int, const QString&)> responder) {
    boxResponder = std::move(responder);
}

} // namespace fw
