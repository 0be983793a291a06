/*
 * Stop signals are handled through a self-pipe. The handler only writes the signal's number into a
 * non-blocking pipe, and a socket notifier on the read end wakes the event loop. There EndOnSignal
 * drains the pipe, closes every window and quits. HandleStopSignals can be called again: it reuses
 * the pipe and the notifier, and it empties the pipe first.
 */
#include "framework/StopSignals.h"

#include "framework/Runtime.h"
#include "framework/Window.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace fw {

namespace {

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The handler only writes the signal's number here; the event loop reads it.
int caughtPipe[2] = {-1, -1};
QSocketNotifier* caughtNotifier = nullptr;

void Caught(int signal) {
    // The handler can interrupt any code, so errno is saved around the write and restored
    // afterwards.
    const int saved = errno;
    const char number = static_cast<char>(signal);
    (void)!write(caughtPipe[1], &number, 1);
    errno = saved;
}

// The signal waiting in the pipe, 0 when none is.
int TakeCaught() {
    char number = 0;
    // Because the pipe is non-blocking, an empty pipe makes read fail at once, which gives 0.
    return read(caughtPipe[0], &number, 1) == 1 ? number : 0;
}

void EndOnSignal() {
    int signal = 0;
    // The whole burst is drained, so the notifier does not fire again for it. Only the first
    // signal sets the exit code: SIGINT (2) followed by SIGTERM quits with 130.
    while (const int next = TakeCaught())
        if (!signal) signal = next;
    if (!signal) return;
    CloseAllWindows();
    Quit(128 + signal);
}

} // namespace

void HandleStopSignals() {
    // The pipe is made once. If that fails, the signals keep their current effect.
    if (caughtPipe[0] < 0 && pipe2(caughtPipe, O_NONBLOCK | O_CLOEXEC) != 0) return;
    // Numbers left over from an earlier round are dropped, so they cannot end this run.
    while (TakeCaught()) {
    }
    if (!caughtNotifier) {
        caughtNotifier = new QSocketNotifier(caughtPipe[0], QSocketNotifier::Read);
        QObject::connect(caughtNotifier, &QSocketNotifier::activated, [] { EndOnSignal(); });
    }
    struct sigaction action {};
    action.sa_handler = Caught;
    sigemptyset(&action.sa_mask);
    // System calls interrupted by the signal resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (int signal : kStopSignals)
        sigaction(signal, &action, nullptr);
}

void DefaultStopSignals() {
    for (int signal : kStopSignals)
        ::signal(signal, SIG_DFL);
    delete caughtNotifier;
    caughtNotifier = nullptr;
}

} // namespace fw
