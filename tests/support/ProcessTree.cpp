/*
 * Reads /proc to map each running process to its parent, walks that map for every process below a
 * root, and polls it until a set of processes has ended. Each call rereads /proc, so every answer
 * is a fresh snapshot, and AllEnd kills whatever outlives its wait.
 */
#include "support/ProcessTree.h"

#include "support/Vexaro.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <csignal>

std::map<pid_t, pid_t> RunningProcessParents() {
    std::map<pid_t, pid_t> parents;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        QFile stat("/proc/" + entry + "/stat");
        if (!number || !stat.open(QIODevice::ReadOnly)) continue;
        // "pid (name) state ppid ...": the name may hold blanks and parentheses.
        const QByteArray text = stat.readAll();
        // Searching from the last ')' skips any parenthesis inside the name, and two bytes on is
        // the state letter: for "12 (a) b) S 1 ...", fields[0] is "S" and fields[1] is "1".
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[0] != "Z" && fields[0] != "X")
            parents[pid] = fields[1].toInt();
    }
    return parents;
}

std::vector<pid_t> Descendants(pid_t root) {
    const std::map<pid_t, pid_t> parents = RunningProcessParents();
    std::vector<pid_t> found{root};
    // found is also the queue: children appended in one round are scanned in later rounds, so
    // grandchildren are reached; root leads the list only to seed the search and is dropped after
    // it.
    for (size_t i = 0; i < found.size(); ++i)
        for (const auto& [pid, parent] : parents)
            if (parent == found[i]) found.push_back(pid);
    found.erase(found.begin());
    return found;
}

bool Alive(pid_t pid) {
    return RunningProcessParents().count(pid) > 0;
}

testing::AssertionResult AllEnd(const std::vector<pid_t>& tree, int milliseconds) {
    const auto living = [&] {
        QStringList names;
        for (pid_t pid : tree) {
            QFile stat(QString("/proc/%1/stat").arg(pid));
            if (Alive(pid) && stat.open(QIODevice::ReadOnly))
                names << QString::fromUtf8(stat.readAll()).simplified();
        }
        return names;
    };
    if (WaitUntil([&] { return living().isEmpty(); }, milliseconds))
        return testing::AssertionSuccess();
    // Survivors are listed before the kill, so the failure message names what was still running.
    const QStringList survivors = living();
    for (pid_t pid : tree)
        if (Alive(pid)) kill(pid, SIGKILL);
    return testing::AssertionFailure() << "still running: " << survivors.join(" | ").toStdString();
}
