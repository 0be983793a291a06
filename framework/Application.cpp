/*
 * Keeps the registered application and an optional executable path in file-level state.
 * CurrentApplication returns whatever RegisterApplication last stored, null before any
 * registration. ExecutableFile uses the test path when one is set and the toolkit's application
 * path otherwise.
 */
#include "framework/Application.h"

#include "framework/Runtime.h"

#include <QCoreApplication>

namespace fw {

namespace {
std::shared_ptr<Application> currentApp;
QString executableOverride;
} // namespace

void Application::SetAutoQuit(bool value) {
    autoQuit_ = value;
}

FolderItemPtr Application::ExecutableFile() const {
    return fw::ExecutableFile();
}

int Application::MajorVersion() const {
    return RunningAppInfo().majorVersion;
}
int Application::MinorVersion() const {
    return RunningAppInfo().minorVersion;
}
int Application::BugVersion() const {
    return RunningAppInfo().bugVersion;
}

void RegisterApplication(std::shared_ptr<Application> app) {
    currentApp = std::move(app);
}

std::shared_ptr<Application> CurrentApplication() {
    return currentApp;
}

FolderItemPtr ExecutableFile() {
    return FolderItem::FromNativePath(executableOverride.isEmpty()
                                          ? QCoreApplication::applicationFilePath()
                                          : executableOverride);
}

void SetExecutablePathForTesting(const QString& nativePath) {
    // Setting an empty path goes back to the toolkit's path.
    executableOverride = nativePath;
}

} // namespace fw
