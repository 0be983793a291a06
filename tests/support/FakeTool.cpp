/*
 * Writes the fake ffmpeg script and its output file into a temporary folder, points the program at
 * it, and reads back the recorded calls.
 */
#include "support/FakeTool.h"

#include "framework/Application.h"

#include <QDir>
#include <QFile>

FakeTool::FakeTool(const QString& output, int exitCode, const QString& script) {
    QDir(dir_.path()).mkpath("bin");
    {
        QFile out(dir_.filePath("output.txt"));
        out.open(QIODevice::WriteOnly);
        out.write(output.toUtf8());
    }
    QFile tool(dir_.filePath("bin/ffmpeg"));
    tool.open(QIODevice::WriteOnly);
    // %1 is the calls file, %2 the output file, %3 the exit code and %4 the caller's script. The
    // script is substituted last, so a % inside it is left alone.
    tool.write(
        QString("#!/bin/sh\n"
                "{ for a in \"$@\"; do printf '%s\\0' \"$a\"; done; printf '\\n'; } >> '%1'\n"
                "%4\n"
                "cat '%2'\n"
                "exit %3\n")
            .arg(dir_.filePath("calls"), dir_.filePath("output.txt"))
            .arg(exitCode)
            .arg(script)
            .toUtf8());
    tool.close();
    tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void FakeTool::UseAsProgramFolder() const {
    fw::SetExecutablePathForTesting(dir_.filePath("bin/vexaro"));
}

QList<QStringList> FakeTool::Calls() const {
    QList<QStringList> calls;
    QFile file(dir_.filePath("calls"));
    if (!file.open(QIODevice::ReadOnly)) return calls;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.isEmpty()) continue;
        QStringList args;
        for (const QByteArray& arg : line.split('\0'))
            args << QString::fromUtf8(arg);
        // Every argument is followed by a NUL, so splitting leaves an empty last piece:
        // "-i\0a.wav\0" gives "-i", "a.wav", "".
        args.removeLast(); // after the last NUL
        calls << args;
    }
    return calls;
}
