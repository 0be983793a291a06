/*
 * Queues opened files in waiting and hands them one at a time to the application's
 * Event_OpenDocument, pausing while any DocumentHold is alive (holds counts them). The delivering
 * flag stops a file opened from inside a handler from being delivered re-entrantly; the loop that
 * is already running picks it up next. Command-line files are collected at start and posted to the
 * event loop after start-up.
 */
#include "framework/OpenDocument.h"

#include "framework/Application.h"
#include "framework/FolderItem.h"
#include "framework/Runtime.h"

#include <QDir>
#include <QTimer>
#include <QUrl>

namespace fw {

namespace {

QStringList documentsAtStart;
int holds = 0;
QStringList waiting;
bool delivering = false;

void Deliver(const QString& nativePath) {
    FolderItemPtr item = FolderItem::FromNativePath(nativePath);
    std::shared_ptr<Application> app = CurrentApplication();
    // A path that gives no file item, or a moment with no running application, drops the file.
    if (!item || !app) return;
    Dispatch(nullptr, [&] { app->Event_OpenDocument(item); });
}

// A file that comes while an earlier one is delivered joins the end of the line.
void DeliverWaiting() {
    if (delivering) return;
    delivering = true;
    while (holds == 0 && !waiting.isEmpty())
        Deliver(waiting.takeFirst());
    delivering = false;
}

} // namespace

void OpenDocument(const QString& nativePath) {
    waiting << nativePath;
    DeliverWaiting();
}

DocumentHold::DocumentHold() {
    ++holds;
}

DocumentHold::~DocumentHold() {
    // The resumed delivery is posted instead of run here, so it never runs inside the code that
    // ended the hold.
    if (--holds == 0 && !waiting.isEmpty()) QTimer::singleShot(0, DeliverWaiting);
}

QStringList DocumentsAtStart() {
    return documentsAtStart;
}

void ForgetDocumentsAtStart() {
    documentsAtStart.clear();
}

void TakeDocumentArguments(int argc, char** argv) {
    documentsAtStart.clear();
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument.isEmpty() || argument.startsWith('-')) continue;
        const QUrl url(argument);
        const QString path = url.isLocalFile() ? url.toLocalFile() : argument;
        // Kept as given: the file item takes ".." through the file system.
        documentsAtStart << QDir::current().absoluteFilePath(path);
    }
}

void PostDocumentsAtStart() {
    QTimer::singleShot(0, [] {
        const QStringList documents = documentsAtStart;
        documentsAtStart.clear();
        for (const QString& path : documents)
            OpenDocument(path);
    });
}

} // namespace fw
