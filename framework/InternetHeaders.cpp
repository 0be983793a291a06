/*
 * Finds a header's value in the raw header text. The first line is skipped, names match in any
 * case, and the first matching line wins.
 */
#include "framework/HTTPSocket.h"

#include <QStringList>

namespace fw {

QString InternetHeaders::Value(const QString& name) const {
    const QStringList lines = source_.split('\n');
    for (int i = 1; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        const int colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return QString();
}

} // namespace fw
