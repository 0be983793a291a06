#pragma once
// Pieces of the converter tool's command lines.
#include <QString>

// A path between two quote characters, so that the command interpreter hands
// it to the tool as one unchanged argument: the characters it still treats
// specially between double quotes (" $ ` \) are escaped.
QString QuotedPath(const QString& quote, const QString& path);

// The output with "." and the extension added, unless it ends with them already
// (compared without regard to case).
QString OutputWithExtension(const QString& output, const QString& ext);
