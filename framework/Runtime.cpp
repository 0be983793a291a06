/*
 * Holds the process-wide runtime state and drives its phases. RuntimeStart creates the toolkit
 * application and takes the document arguments, Initialize runs the start-up routine and then
 * posts the command-line documents, RunEventLoop runs until Quit, and RuntimeShutdown releases the
 * windows and the application. Handlers run through Dispatch, which passes any exception to
 * HandleUnhandledException. YieldToFramework processes pending events while user input at that
 * loop level is dropped.
 */
#include "framework/Runtime.h"

#include "framework/OpenDocument.h"
#include "framework/StopSignals.h"
#include "framework/SystemFont.h"
#include "framework/Window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <vector>

namespace fw {

namespace {
std::unique_ptr<QApplication> qtApp;
int savedArgc = 0;
AppInfo appInfo;
bool quitRequested = false;
bool loopRunning = false;
int exitStatus = 0;
std::function<void(const QString&)> unhandledHook;

bool IsUserInput(const QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    case QEvent::Close:
        return event.spontaneous(); // the close box; code may still close windows
    default:
        return false;
    }
}

// Drops the user's input while a handler yields. A dialog that runs its own
// event loop meanwhile still takes input: only the yielding loop level is held.
class UserInputHold : public QObject {
  public:
    void Push() {
        // The filter is installed with the first level and removed with the last, so nested yields
        // share one installation.
        if (levels_.empty()) QCoreApplication::instance()->installEventFilter(this);
        levels_.push_back(QThread::currentThread()->loopLevel());
    }
    void Pop() {
        levels_.pop_back();
        if (levels_.empty()) QCoreApplication::instance()->removeEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Only the innermost yield counts: a dialog's loop runs one level deeper, so its input
        // passes.
        return !levels_.empty() && levels_.back() == QThread::currentThread()->loopLevel() &&
               IsUserInput(*event);
    }

  private:
    std::vector<int> levels_;
};

UserInputHold* inputHold = nullptr;

} // namespace

void RuntimeStart(int& argc, char** argv, const AppInfo& info) {
    appInfo = info;
    // QApplication keeps a reference to argc, so the count must outlive this call; the copy kept
    // in this file does.
    savedArgc = argc;
    if (!QCoreApplication::instance()) qtApp = std::make_unique<QApplication>(savedArgc, argv);
    // Closing the last window does not end the loop; Quit does.
    QApplication::setQuitOnLastWindowClosed(false);
    ApplySystemFont();
    QCoreApplication::setApplicationName(info.name);
    QCoreApplication::setApplicationVersion(
        QString("%1.%2.%3").arg(info.majorVersion).arg(info.minorVersion).arg(info.bugVersion));
    quitRequested = false;
    exitStatus = 0;
    // The toolkit has taken its own options out of the arguments by now.
    TakeDocumentArguments(savedArgc, argv);
}

void Initialize(const std::function<void()>& startup) {
    startup();
    PostDocumentsAtStart();
}

void RunEventLoop() {
    // A Quit during start-up means the loop is never entered.
    if (quitRequested) return;
    loopRunning = true;
    HandleStopSignals();
    QCoreApplication::exec();
    DefaultStopSignals();
    loopRunning = false;
}

void Quit(int status) {
    // A nonzero status always replaces the stored one, while zero counts only on the first call:
    // Quit(1) then Quit(0) exits with 1, and Quit(1) then Quit(2) exits with 2.
    if (!quitRequested || status != 0) exitStatus = status;
    quitRequested = true;
    if (loopRunning) QCoreApplication::exit(exitStatus);
}

bool QuitRequested() {
    return quitRequested;
}

int RuntimeShutdown() {
    ReleaseWindows();
    qtApp.reset();
    return exitStatus;
}

const AppInfo& RunningAppInfo() {
    return appInfo;
}

void SetVersionForTesting(int major, int minor, int bug) {
    appInfo.majorVersion = major;
    appInfo.minorVersion = minor;
    appInfo.bugVersion = bug;
}

void YieldToFramework() {
    // The hold is made once, on first use, and is kept for the rest of the run.
    if (!inputHold) inputHold = new UserInputHold;
    inputHold->Push();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    inputHold->Pop();
}

void SetUnhandledExceptionHook(std::function<void(const QString&)> hook) {
    unhandledHook = std::move(hook);
}

void HandleUnhandledException(std::exception_ptr error) {
    // Exceptions not derived from std::exception keep this text.
    QString what = "unknown exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = QString::fromUtf8(e.what());
    } catch (...) {
    }
    if (unhandledHook) {
        unhandledHook(what);
        return;
    }
    std::fprintf(stderr, "%s: unhandled exception: %s\n", qPrintable(appInfo.name),
                 qPrintable(what));
    // Without a hook, the message goes to stderr and the program quits with status 1.
    Quit(1);
}

void Dispatch(Window* window, const std::function<void()>& handler) {
    // keep holds the window alive while its handler runs, even if the handler closes it; a window
    // not owned by a shared_ptr gives null.
    std::shared_ptr<Window> keep = window ? window->weak_from_this().lock() : nullptr;
    try {
        handler();
    } catch (...) {
        HandleUnhandledException(std::current_exception());
    }
}

} // namespace fw
