/*
 * Lists the running processes with their parents by reading the stat file of each numeric /proc
 * entry; entries that vanish or will not open are skipped, and zombie (Z) and dead (X) states are
 * left out.
 */
#include "support/Processes.h"

#include <QDir>
#include <QFile>

std::map<pid_t, pid_t> RunningProcessParents() {
    std::map<pid_t, pid_t> parents;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        QFile stat("/proc/" + entry + "/stat");
        if (!number || !stat.open(QIODevice::ReadOnly)) continue;
        // "pid (name) state ppid ...": the name may hold blanks and parentheses.
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[0] != "Z" && fields[0] != "X")
            parents[pid] = fields[1].toInt();
    }
    return parents;
}
