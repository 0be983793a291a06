#pragma once
// Runs a command line through /bin/sh, its output and error streams merged.
// Mode 0 waits for the end (with an optional time-out in ms) and leaves the
// whole output in Result; mode 1 returns at once, raises DataAvailable for
// every piece (ReadAll gives what came since the last read) and Completed at
// the end, also when the command could not be started at all. A command and
// the processes it starts end together: when the shell is closed, and when
// this program ends.
#include "framework/Control.h"

#include <QObject>
#include <QStringDecoder>
#include <functional>

class QProcess;

namespace fw {

class Shell : public QObject, public Control {
    Q_OBJECT
  public:
    enum { Synchronous = 0, Asynchronous = 1 };
    Shell();
    ~Shell() override;
    QObject* Object() override { return this; }
    void Detach() override;

    int Mode() const { return mode_; }
    void SetMode(int mode) { mode_ = mode; }
    int TimeOut() const { return timeOut_; }
    void SetTimeOut(int milliseconds) { timeOut_ = milliseconds; }

    void Execute(const QString& command);
    QString ReadAll();
    QString Result() const { return result_; }
    // The command's exit status; -1 when it crashed, was stopped at its
    // time-out or could not be started.
    int ErrorCode() const { return errorCode_; }
    // True when the last waiting run was stopped at its time-out.
    bool TimedOut() const { return timedOut_; }
    bool IsRunning() const;
    // The command interpreter's process, 0 when none runs.
    qint64 ProcessId() const;
    // Ends a running command with every process it started; the shell can
    // then run the next one.
    void Close();

    std::function<void()> DataAvailable;
    std::function<void()> Completed;

  private:
    void TakeOutput();
    void Finish();
    QProcess* process_ = nullptr;
    QStringDecoder decoder_{QStringDecoder::Utf8};
    int mode_ = Synchronous;
    int timeOut_ = 0;
    QString result_;
    QString unread_;
    int errorCode_ = 0;
    bool finished_ = true;
    bool timedOut_ = false;
};

} // namespace fw
