/*
 * Swaps ':' and ColonInName by plain replacement; ShownText is NativeName used for what the user
 * sees.
 */
#include "framework/ColonForm.h"

namespace fw {

const QChar ColonInName(0xF03A);

QString ColonFormName(const QString& nativeName) {
    return QString(nativeName).replace(QChar(':'), ColonInName);
}

QString NativeName(const QString& colonFormName) {
    return QString(colonFormName).replace(ColonInName, QChar(':'));
}

QString ShownText(const QString& text) {
    return NativeName(text);
}

} // namespace fw
