/*
 * Returns the framework to its starting state between tests. Windows are closed first, while the
 * test's responders still answer their Close events. Then the windows and the single-instance
 * socket are dropped and deferred deletions are flushed. Only after that are the responders, hooks
 * and registrations cleared.
 */
#include "framework/Testing.h"

#include "framework/Application.h"
#include "framework/FileDialogs.h"
#include "framework/FileType.h"
#include "framework/HTTPSocket.h"
#include "framework/MenuItem.h"
#include "framework/MsgBox.h"
#include "framework/OpenDocument.h"
#include "framework/Runtime.h"
#include "framework/ShowURL.h"
#include "framework/SingleInstance.h"
#include "framework/Window.h"

#include <QCoreApplication>
#include <QEvent>

namespace fw {

namespace {

// Deleting an object may leave more for later deletion; a few rounds take them all.
void DeleteWhatWaitsForDeletion() {
    // Without an application object there is no event queue to flush.
    if (!QCoreApplication::instance()) return;
    for (int round = 0; round < 4; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

void ResetForTesting() {
    CloseAllWindows();
    ReleaseWindows();
    EndSingleInstance();
    DeleteWhatWaitsForDeletion();

    SetMsgBoxResponder(nullptr);
    SetFileDialogResponder(nullptr);
    SetContextualMenuResponder(nullptr);
    SetShowURLResponder(nullptr);
    SetUnhandledExceptionHook(nullptr);
    ClearHostMapForTesting();
    SetExecutablePathForTesting(QString());
    RegisterApplication(nullptr);
    ReleaseFileTypes();
    ForgetDocumentsAtStart();
}

} // namespace fw
