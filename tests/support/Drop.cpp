/*
 * Wraps the paths as file URLs and sends a drag enter, then a drop, at the same point of the
 * window's content widget.
 */
#include "support/Drop.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

bool DropFiles(fw::Window& w, const QStringList& files) {
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& file : files)
        urls << QUrl::fromLocalFile(file);
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(300, 60), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.Content(), &enter);
    // A refused enter means the window would not take the drop, so no drop is sent.
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(300, 60), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.Content(), &drop);
    return drop.isAccepted();
}
