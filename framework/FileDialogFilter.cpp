/*
 * Turns a ';'-separated list of file type names into dialog name filters, one per type, each
 * registered extension as a pattern of any letter case. A type "Audio" with mp3 becomes "Audio
 * (*.[mM][pP]3)"; duplicate patterns are dropped.
 */
#include "framework/FileDialogFilter.h"

#include "framework/FileType.h"

namespace fw {

namespace {

// "mp3" as "*.[mM][pP]3", so that SONG.MP3 is offered too.
QString AnyCasePattern(const QString& extension) {
    if (extension == "*" || extension == "*.*") return "*";
    QString pattern = "*.";
    for (QChar c : extension) {
        const QChar lower = c.toLower(), upper = c.toUpper();
        pattern += lower == upper ? QString(c) : QString("[%1%2]").arg(lower, upper);
    }
    return pattern;
}

} // namespace

QStringList NameFiltersOf(const QString& filter) {
    QStringList nameFilters;
    for (const QString& name : filter.split(';', Qt::SkipEmptyParts)) {
        QStringList patterns;
        for (const QString& extension : RegisteredExtensions(name)) {
            const QString pattern = AnyCasePattern(extension);
            if (!patterns.contains(pattern)) patterns << pattern;
        }
        // A type without registered extensions offers every file.
        if (patterns.isEmpty()) patterns << "*";
        nameFilters << QString("%1 (%2)").arg(name, patterns.join(' '));
    }
    return nameFilters;
}

} // namespace fw
