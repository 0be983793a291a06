/*
 * Quotes and escapes paths and adds output extensions for the converter's command lines.
 */
#include "engine/ToolCommand.h"

#include "framework/Text.h"

QString QuotedPath(const QString& quote, const QString& path) {
    QString escaped;
    for (QChar c : path) {
        if (c == '"' || c == '$' || c == '`' || c == '\\') escaped += '\\';
        escaped += c;
    }
    return quote + escaped + quote;
}

QString OutputWithExtension(const QString& output, const QString& ext) {
    // Only four characters are compared, so an extension is found already present only when it has
    // three characters.
    if (fw::TextEquals(fw::Right(output, 4), "." + ext)) return output;
    return output + "." + ext;
}
