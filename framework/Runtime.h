#pragma once
// The framework's runtime: start, event loop, quit, shutdown and the route of
// exceptions that no handler caught.
#include <QString>
#include <exception>
#include <functional>

namespace fw {

class Window;

struct AppInfo {
    QString name;
    int majorVersion = 0;
    int minorVersion = 0;
    int bugVersion = 0;
};

void RuntimeStart(int& argc, char** argv, const AppInfo& info);
// Calls the start-up routine back once, before any event is delivered; the
// files named on the command line are opened on the event loop after it.
void Initialize(const std::function<void()>& startup);
// Runs the event loop until the application quits.
void RunEventLoop();
void Quit(int status = 0);
bool QuitRequested();
// Ends the runtime; the result is the process's exit status.
int RuntimeShutdown();
const AppInfo& RunningAppInfo();
// Tests run the program as another version.
void SetVersionForTesting(int major, int minor, int bug);

// Processes pending events: timers, threads, sockets and processes run on;
// what the user does meanwhile (clicks, keys, drops, the close box) is dropped.
void YieldToFramework();

// Reports an exception that escaped a handler and ends the program.
void HandleUnhandledException(std::exception_ptr error);
// Tests replace the report-and-quit with their own reaction.
void SetUnhandledExceptionHook(std::function<void(const QString& what)> hook);

// Runs an event handler on behalf of window (kept alive meanwhile); no
// exception crosses into the toolkit's event loop.
void Dispatch(Window* window, const std::function<void()>& handler);

} // namespace fw
