/*
 * Helpers for native paths. SystemPath rebuilds a path name by name and asks the file system only
 * at each "..". The other helpers work on the text alone.
 */
#include "framework/SystemPath.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>

namespace fw {

QString SystemPath(const QString& path) {
    const QStringList names = path.split('/', Qt::SkipEmptyParts);
    QString resolved; // empty for "/"
    for (int i = 0; i < names.size(); ++i) {
        if (names[i] == ".") continue;
        if (names[i] != "..") {
            resolved += '/' + names[i];
            continue;
        }
        if (resolved.isEmpty()) continue; // "/.." is "/"
        const QFileInfo here(resolved);
        // After a linked folder, ".." must reach the parent of the link's target, so the link is
        // first swapped for its canonical path. For example, "/a/l/../b" with l linking to /x/y
        // gives "/x/b".
        if (here.isSymLink() && here.isDir()) {
            resolved = here.canonicalFilePath();
            if (resolved == "/") resolved.clear();
        } else if (!here.isDir()) {
            for (int rest = i; rest < names.size(); ++rest)
                resolved += '/' + names[rest];
            break;
        }
        resolved.truncate(resolved.lastIndexOf('/'));
    }
    return resolved.isEmpty() ? QStringLiteral("/") : resolved;
}

QString FolderOf(const QString& path) {
    const int slash = path.lastIndexOf('/');
    // A slash at index 0 means a name in the root, and -1 means no slash at all; both give "/".
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

QString PathIn(const QString& folder, const QString& name) {
    return (folder.endsWith('/') ? folder : folder + '/') + name;
}

QString RandomNamePart(int count) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString name;
    for (int i = 0; i < count; ++i)
        name += QChar(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return name;
}

} // namespace fw
