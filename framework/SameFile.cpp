#include "framework/SameFile.h"

#include "framework/SystemPath.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <numeric>
#include <sys/stat.h>
#include <unistd.h>

namespace fw {

namespace {

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

bool Lstat(const QString& path, struct stat* info) {
    return ::lstat(Native(path).constData(), info) == 0;
}

// How a folder that folds names might take a name: used only to pick, among the
// entries a folder lists, the ones it may have taken a name for.
QString LooseName(const QString& name) {
    return name.normalized(QString::NormalizationForm_KC).toCaseFolded();
}

bool SameAttributes(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_mode == b.st_mode && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// Where making a file at path puts it: a link that points at nothing yet
// followed to where it points, and the folder's links resolved.
QString CreatedPath(QString path) {
    for (int hops = 0; hops < 40 && QFileInfo(path).isSymLink(); ++hops) {
        char target[PATH_MAX];
        const ssize_t length = ::readlink(Native(path).constData(), target, PATH_MAX);
        if (length <= 0) break;
        const QString to = QFile::decodeName(QByteArray(target, int(length)));
        path = SystemPath(to.startsWith('/') ? to : PathIn(FolderOf(path), to));
    }
    const QString folder = QFileInfo(FolderOf(path)).canonicalFilePath();
    if (folder.isEmpty()) return path;
    return PathIn(folder, path.mid(path.lastIndexOf('/') + 1));
}

// Paths spelled as their folders list their names. A name that reaches an entry
// without being listed itself (the folder folds names) is replaced by that
// entry's name. Folders are read once per object.
class StoredSpelling {
  public:
    // path: absolute, with its links resolved.
    QString Of(const QString& path) {
        if (path == "/") return path;
        const auto known = paths_.constFind(path);
        if (known != paths_.constEnd()) return *known;
        const QString folder = Of(FolderOf(path));
        const QString stored = PathIn(folder, NameIn(folder, path.mid(path.lastIndexOf('/') + 1)));
        paths_.insert(path, stored);
        return stored;
    }

  private:
    QString NameIn(const QString& folder, const QString& name) {
        struct stat mine {};
        if (!Lstat(PathIn(folder, name), &mine)) return name;
        // Where no other case of the name reaches anything, the folder holds the
        // name as it is (or folds it in a way that is not looked for here).
        struct stat other {};
        const QString upper = name.toUpper(), lower = name.toLower();
        if ((upper == name || !Lstat(PathIn(folder, upper), &other)) &&
            (lower == name || !Lstat(PathIn(folder, lower), &other)))
            return name;
        const QSet<QString>& listed = Listing(folder);
        if (listed.contains(name)) return name;
        QString found;
        int candidates = 0;
        for (const QString& entry : listed) {
            struct stat info {};
            if (LooseName(entry) != LooseName(name) || !Lstat(PathIn(folder, entry), &info) ||
                !SameAttributes(info, mine))
                continue;
            found = entry;
            ++candidates;
        }
        return candidates == 1 ? found : name;
    }

    const QSet<QString>& Listing(const QString& folder) {
        auto known = listings_.find(folder);
        if (known != listings_.end()) return *known;
        QSet<QString> names;
        if (DIR* dir = ::opendir(Native(folder).constData())) {
            while (const dirent* entry = ::readdir(dir))
                names.insert(QFile::decodeName(entry->d_name));
            ::closedir(dir);
        }
        return *listings_.insert(folder, names);
    }

    QHash<QString, QString> paths_;
    QHash<QString, QSet<QString>> listings_;
};

// The texts by which an existing file is known: two paths reach one file when
// they share one.
QStringList ExistingKeys(const QString& path, const struct stat& file, StoredSpelling& spelling) {
    return {QString("inode %1 %2").arg(file.st_dev).arg(file.st_ino),
            "entry " + spelling.Of(QFileInfo(path).canonicalFilePath())};
}

// For each of names, none of them in folder yet, the first of names that the
// folder takes as the same name; its own index when it cannot be tried. Each
// name is made as a hidden file under one prefix and holds its index, so a name
// that is refused as taken tells which one took it.
std::vector<int> SameNamesInFolder(const QString& folder, const QStringList& names) {
    std::vector<int> first(size_t(names.size()));
    std::iota(first.begin(), first.end(), 0);
    const QString prefix = PathIn(folder, ".names-" + RandomNamePart(8) + "-");
    QStringList made;
    for (int i = 0; i < names.size(); ++i) {
        const QByteArray probe = Native(prefix + names[i]);
        int fd =
            ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            const QByteArray index = QByteArray::number(i);
            const bool written =
                ::write(fd, index.constData(), size_t(index.size())) == index.size();
            ::close(fd);
            made << prefix + names[i];
            if (!written) break;
            continue;
        }
        if (errno != EEXIST) continue;
        fd = ::open(probe.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        char text[16] = {};
        const ssize_t length = ::read(fd, text, sizeof text - 1);
        ::close(fd);
        bool number = false;
        const int taker = QByteArray(text, int(std::max<ssize_t>(length, 0))).toInt(&number);
        if (number && taker >= 0 && taker < i) first[size_t(i)] = first[size_t(taker)];
    }
    for (const QString& probe : made)
        ::unlink(Native(probe).constData());
    return first;
}

// The smallest index of i's group.
int Root(std::vector<int>& group, int i) {
    while (group[size_t(i)] != i)
        i = group[size_t(i)] = group[size_t(group[size_t(i)])];
    return i;
}

void Join(std::vector<int>& group, int a, int b) {
    a = Root(group, a);
    b = Root(group, b);
    if (a != b) group[size_t(std::max(a, b))] = std::min(a, b);
}

} // namespace

std::vector<int> FirstOfSameFile(const std::vector<FolderItemPtr>& items) {
    const int count = int(items.size());
    StoredSpelling spelling;
    std::vector<QStringList> keys(items.size());
    // The files not made yet, by the folder they would be made in.
    struct NewFile {
        int item;
        QString name;
    };
    QHash<QString, std::vector<NewFile>> newIn;
    for (int i = 0; i < count; ++i) {
        if (!items[size_t(i)]) continue;
        const QString path = items[size_t(i)]->NativePath();
        struct stat file {};
        if (::stat(Native(path).constData(), &file) == 0) {
            keys[size_t(i)] = ExistingKeys(path, file, spelling);
            continue;
        }
        const QString created = CreatedPath(path);
        QString folder = FolderOf(created);
        if (QFileInfo(folder).isDir()) folder = spelling.Of(QFileInfo(folder).canonicalFilePath());
        newIn[folder].push_back({i, created.mid(created.lastIndexOf('/') + 1)});
    }
    for (auto folder = newIn.cbegin(); folder != newIn.cend(); ++folder) {
        // Names that a folder may take as one are tried there.
        QHash<QString, QStringList> alike;
        for (const NewFile& file : *folder) {
            QStringList& names = alike[LooseName(file.name)];
            if (!names.contains(file.name)) names << file.name;
        }
        QHash<QString, QString> standsFor;
        for (const QStringList& names : std::as_const(alike)) {
            if (names.size() < 2) continue;
            const std::vector<int> first = SameNamesInFolder(folder.key(), names);
            for (int k = 0; k < names.size(); ++k)
                standsFor.insert(names[k], names[first[size_t(k)]]);
        }
        for (const NewFile& file : *folder)
            keys[size_t(file.item)] = {"new " +
                                       PathIn(folder.key(), standsFor.value(file.name, file.name))};
    }

    std::vector<int> group(items.size());
    std::iota(group.begin(), group.end(), 0);
    QHash<QString, int> firstWith;
    for (int i = 0; i < count; ++i)
        for (const QString& key : keys[size_t(i)]) {
            const auto earlier = firstWith.constFind(key);
            if (earlier != firstWith.constEnd())
                Join(group, *earlier, i);
            else
                firstWith.insert(key, i);
        }
    std::vector<int> first(items.size());
    for (int i = 0; i < count; ++i)
        first[size_t(i)] = Root(group, i);
    return first;
}

} // namespace fw
