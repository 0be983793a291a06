/*
 * Reaches the system clipboard only when the running application is a GUI application; otherwise
 * every call reports no text and writes nothing. After Close, which the destructor also calls, the
 * object likewise reads and writes nothing.
 */
#include "framework/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace fw {

namespace {
QClipboard* SystemClipboard() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance())
               ? QGuiApplication::clipboard()
               : nullptr;
}
} // namespace

Clipboard::Clipboard() = default;

Clipboard::~Clipboard() {
    Close();
}

bool Clipboard::TextAvailable() const {
    QClipboard* board = SystemClipboard();
    if (!open_ || !board) return false;
    const QMimeData* data = board->mimeData();
    return data && data->hasText() && !data->text().isEmpty();
}

QString Clipboard::Text() const {
    QClipboard* board = SystemClipboard();
    return open_ && board ? board->text() : QString();
}

void Clipboard::SetText(const QString& text) {
    if (QClipboard* board = SystemClipboard(); open_ && board) board->setText(text);
}

void Clipboard::Close() {
    open_ = false;
}

} // namespace fw
