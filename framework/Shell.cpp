#include "framework/Shell.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace fw {

namespace {

// How long a command has to end after it was asked to, before it is killed.
constexpr int kGraceMilliseconds = 3000;

// The command runs in a process group of its own, which ends with us.
void StartInOwnGroup(QProcess& process) {
    const pid_t parent = getpid();
    process.setChildProcessModifier([parent] {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(127);
    });
}

} // namespace

Shell::Shell() = default;

Shell::~Shell() {
    Close();
}

void Shell::Detach() {
    Close();
    Control::Detach();
}

bool Shell::IsRunning() const {
    return process_ && !finished_;
}

void Shell::Close() {
    if (!process_) return;
    process_->disconnect(this);
    // Everything the command started ends with it: asked first, so that a converter can
    // remove what it had not finished, then killed.
    const pid_t group = static_cast<pid_t>(process_->processId());
    if (process_->state() != QProcess::NotRunning && group > 0) {
        ::kill(-group, SIGTERM);
        QDeadlineTimer grace(kGraceMilliseconds);
        process_->waitForFinished(static_cast<int>(grace.remainingTime()));
        // The interpreter ends at once; the processes it started may still be cleaning up.
        while (::kill(-group, 0) == 0 && !grace.hasExpired())
            QThread::msleep(5);
        ::kill(-group, SIGKILL);
    }
    if (process_->state() != QProcess::NotRunning) {
        process_->kill();
        process_->waitForFinished(2000);
    }
    process_->deleteLater();
    process_ = nullptr;
    finished_ = true;
}

void Shell::Execute(const QString& command) {
    Close();
    result_.clear();
    unread_.clear();
    errorCode_ = 0;
    timedOut_ = false;
    finished_ = false;
    decoder_ = QStringDecoder(QStringDecoder::Utf8);
    process_ = new QProcess(this);
    process_->setProcessChannelMode(QProcess::MergedChannels);
    StartInOwnGroup(*process_);

    if (mode_ == Synchronous) {
        process_->start("/bin/sh", {"-c", command});
        if (process_->waitForStarted(-1)) {
            const bool ended = process_->waitForFinished(timeOut_ > 0 ? timeOut_ : -1);
            TakeOutput();
            timedOut_ = !ended && process_->state() != QProcess::NotRunning;
            errorCode_ =
                ended && process_->exitStatus() == QProcess::NormalExit ? process_->exitCode() : -1;
        } else {
            errorCode_ = -1;
        }
        Close();
        return;
    }

    connect(process_, &QProcess::readyRead, this, [this] {
        TakeOutput();
        Raise([this] {
            if (DataAvailable) DataAvailable();
        });
    });
    connect(process_, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        errorCode_ = status == QProcess::NormalExit ? exitCode : -1;
        Finish();
    });
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;
        errorCode_ = -1;
        Finish();
    });
    process_->start("/bin/sh", {"-c", command});
}

void Shell::TakeOutput() {
    const QString piece = decoder_.decode(process_->readAll());
    result_ += piece;
    unread_ += piece;
}

void Shell::Finish() {
    if (finished_) return;
    finished_ = true;
    TakeOutput();
    if (!unread_.isEmpty())
        Raise([this] {
            if (DataAvailable) DataAvailable();
        });
    Raise([this] {
        if (Completed) Completed();
    });
}

qint64 Shell::ProcessId() const {
    return process_ ? process_->processId() : 0;
}

QString Shell::ReadAll() {
    QString piece;
    piece.swap(unread_);
    return piece;
}

} // namespace fw
