#pragma once
// Every test of a test program starts from the same program state and leaves
// none behind, whatever ran before it and in whatever order.
#include "framework/Runtime.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

class FreshProgramState : public testing::EmptyTestEventListener {
  public:
    // Gives the process a runtime folder of its own (XDG_RUNTIME_DIR, where the
    // private folder lies), then takes the environment and the working folder
    // as the state every test starts from. info is what the runtime is started
    // with again after each test, as the program named program.
    FreshProgramState(const fw::AppInfo& info, const char* program);

    // The program's defaults in tests: a handler's exception fails the test,
    // the update check finds no server.
    void OnTestStart(const testing::TestInfo& test) override;
    // Cancels what the test left waiting, closes every window, ends the
    // program's state, fails the test for a window or process it left
    // behind, empties the clipboard and the private folder, restores the
    // environment and the working folder and starts the runtime again.
    void OnTestEnd(const testing::TestInfo& test) override;

  private:
    void StartRuntime();
    void EmptyRuntimeFolder() const;

    fw::AppInfo info_;
    QTemporaryDir runtimeFolder_;
    QByteArray program_;
    char* argv_[2] = {nullptr, nullptr};
    int argc_ = 1;
    std::map<QByteArray, QByteArray> environment_;
    QString workingFolder_;
};
