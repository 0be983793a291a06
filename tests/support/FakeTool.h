#pragma once
// A stand-in for the converter tool: a script named ffmpeg in a program folder
// of its own, which records the arguments it was given, one per line of a file
// (the arguments are written between NUL characters), then prints a chosen text.
// It writes no output file unless its script does.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class FakeTool {
  public:
    // output: what the tool prints; exitCode: its status; script: shell lines it
    // runs first, with the tool's arguments as "$@".
    explicit FakeTool(const QString& output = QString(), int exitCode = 0,
                      const QString& script = QString());
    // Makes the program believe its executable lies beside the fake tool.
    void UseAsProgramFolder() const;
    QString Folder() const { return dir_.filePath("bin"); }
    // The argument lists of every call so far, in order.
    QList<QStringList> Calls() const;

  private:
    QTemporaryDir dir_;
};
