#include "support/FreshProgramState.h"

#include "framework/FileDialogs.h"
#include "framework/HTTPSocket.h"
#include "framework/MenuItem.h"
#include "framework/MsgBox.h"
#include "framework/ShowURL.h"
#include "framework/Testing.h"
#include "framework/WindowFrame.h"
#include "shell/ProjectPictures.h"
#include "shell/Settings.h"
#include "shell/Startup.h"
#include "support/ProcessTree.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <csignal>
#include <unistd.h>

extern char** environ;

namespace {

std::map<QByteArray, QByteArray> Environment() {
    std::map<QByteArray, QByteArray> variables;
    for (char** entry = environ; *entry; ++entry) {
        const QByteArray text(*entry);
        const qsizetype equals = text.indexOf('=');
        if (equals > 0) variables[text.left(equals)] = text.mid(equals + 1);
    }
    return variables;
}

void RestoreEnvironment(const std::map<QByteArray, QByteArray>& start) {
    for (const auto& [name, value] : Environment())
        if (!start.count(name)) qunsetenv(name.constData());
    for (const auto& [name, value] : start)
        if (qgetenv(name.constData()) != value || !qEnvironmentVariableIsSet(name.constData()))
            qputenv(name.constData(), value);
}

// Timers started with QTimer::singleShot outlive the test that made them, with
// whatever they captured: those with a time belong to the event dispatcher,
// those without are calls queued to the main thread (or the application).
void CancelPendingCallbacks() {
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
        for (QObject* child : dispatcher->children())
            if (qstrcmp(child->metaObject()->className(), "QSingleShotTimer") == 0) delete child;
    }
    QCoreApplication::removePostedEvents(QThread::currentThread(), QEvent::MetaCall);
    if (QCoreApplication* app = QCoreApplication::instance())
        QCoreApplication::removePostedEvents(app, QEvent::MetaCall);
}

// While the windows close, questions find no test to answer them.
void AnswerForNobody() {
    fw::SetMsgBoxResponder([](const QString& text, int, const QString&) {
        ADD_FAILURE() << "a message box while the windows closed: " << text.toStdString();
        return int(fw::MsgBoxCancel);
    });
    fw::SetFileDialogResponder([](const fw::FolderItemDialog&) { return nullptr; });
    fw::SetContextualMenuResponder([](const fw::MenuItem&) { return nullptr; });
    fw::SetShowURLResponder([](const QString&) {});
    fw::SetUnhandledExceptionHook([](const QString& what) {
        ADD_FAILURE() << "unhandled exception while the windows closed: " << what.toStdString();
    });
}

// Windows that outlived the reset: a dialog of the toolkit still on screen, or
// a window of the program that something still holds (it stays, hidden, and
// fails only the test that left it).
void FailForWindowsLeft() {
    static QList<QPointer<QWidget>> heldWindows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const bool programWindow = qobject_cast<fw::WindowFrame*>(widget) != nullptr;
        if (programWindow ? heldWindows.contains(widget) : !widget->isVisible()) continue;
        ADD_FAILURE() << "a window was left behind: " << widget->metaObject()->className() << " \""
                      << widget->windowTitle().toStdString() << "\"";
        if (programWindow) {
            heldWindows << widget;
            widget->hide();
        } else {
            widget->close();
            widget->deleteLater();
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void FailForProcessesLeft() {
    for (const auto& [pid, parent] : RunningProcessParents()) {
        if (parent != getpid()) continue;
        QFile command(QString("/proc/%1/cmdline").arg(pid));
        command.open(QIODevice::ReadOnly);
        ADD_FAILURE() << "a process was left running: " << pid << " "
                      << command.readAll().replace('\0', ' ').toStdString();
        kill(getpgid(pid) == pid ? -pid : pid, SIGKILL); // with its group when it leads one
    }
}

} // namespace

FreshProgramState::FreshProgramState(const fw::AppInfo& info, const char* program)
    : info_(info), runtimeFolder_(QDir::tempPath() + "/vexaro-test-runtime-XXXXXX"),
      program_(program) {
    if (runtimeFolder_.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder_.path()));
    environment_ = Environment();
    workingFolder_ = QDir::currentPath();
    argv_[0] = program_.data();
}

void FreshProgramState::OnTestStart(const testing::TestInfo&) {
    fw::SetUnhandledExceptionHook([](const QString& what) {
        ADD_FAILURE() << "unhandled exception in a handler: " << what.toStdString();
    });
    // The update check never leaves the machine: port 1 of the loopback
    // interface refuses, as a machine without a network would.
    fw::MapHostForTesting(makerWebHost, QHostAddress(QHostAddress::LocalHost), 1);
}

void FreshProgramState::OnTestEnd(const testing::TestInfo&) {
    if (!QCoreApplication::instance()) StartRuntime(); // the test shut the runtime down
    CancelPendingCallbacks();
    AnswerForNobody();
    fw::ResetForTesting();
    _ReleaseModuleObjects();
    ReleaseProjectPictures();
    FailForWindowsLeft();
    FailForProcessesLeft();
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->clear();
    RestoreEnvironment(environment_);
    QDir::setCurrent(workingFolder_);
    EmptyRuntimeFolder();
    StartRuntime();
}

// The program's name alone: no files to open at the start.
void FreshProgramState::StartRuntime() {
    argc_ = 1;
    fw::RuntimeStart(argc_, argv_, info_);
}

// The still frame, the hand-over socket and whatever else a test left there.
void FreshProgramState::EmptyRuntimeFolder() const {
    if (!runtimeFolder_.isValid()) return;
    QDir folder(runtimeFolder_.path());
    for (const QString& name :
         folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString path = folder.filePath(name);
        if (!QFile::remove(path)) QDir(path).removeRecursively();
    }
}
