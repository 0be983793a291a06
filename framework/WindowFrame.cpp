/*
 * The toolkit widget behind a Window. It forwards resizes, close requests and file drops to the
 * owning Window, which decides what happens. A drag is accepted only when it carries at least one
 * local file of an accepted type. With no owner, nothing is forwarded and every drag is refused.
 */
#include "framework/WindowFrame.h"

#include "framework/DragItem.h"
#include "framework/Window.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace fw {

WindowFrame::WindowFrame(Window* owner) : owner_(owner) {}

void WindowFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (owner_) owner_->FrameResized(event->size().width(), event->size().height());
}

void WindowFrame::closeEvent(QCloseEvent* event) {
    // The toolkit's close is always refused, so the window is only ever closed through
    // Window::Close, whose Close event runs once.
    event->ignore();
    if (owner_) owner_->FrameCloseRequested();
}

QStringList WindowFrame::AcceptedFiles(const QMimeData* data) const {
    QStringList files;
    if (!owner_ || !data || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls()) {
        // Remote URLs and files of other types are skipped, so a mixed drop delivers only the
        // accepted local files.
        if (url.isLocalFile() && owner_->AcceptsFile(url.toLocalFile())) files << url.toLocalFile();
    }
    return files;
}

void WindowFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (!AcceptedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void WindowFrame::dragMoveEvent(QDragMoveEvent* event) {
    // A move is answered the same way as the enter, so a drag that carries no accepted file is
    // never offered the drop.
    if (!AcceptedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void WindowFrame::dropEvent(QDropEvent* event) {
    const QStringList files = AcceptedFiles(event->mimeData());
    if (files.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    std::vector<DragItem::Entry> entries;
    for (const QString& file : files)
        entries.push_back({FolderItem::FromNativePath(file), {}});
    DragItem item(std::move(entries));
    // The item exists only for the duration of this call.
    owner_->FrameDropped(item);
}

} // namespace fw
