#include "framework/FolderItem.h"

#include "framework/ColonForm.h"
#include "framework/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <climits>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fw {

const QString BootVolumeName = QStringLiteral("Root");

namespace {

// The path as the system resolves it on opening: empty names and "." dropped,
// and each ".." taken through the file system, so that after a linked folder it
// leads to the parent of the link's target, not to the link's own folder. Where
// the system could not go on (".." after a missing name or a file), the rest is
// kept as written and names nothing.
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

// The folder part of a path, as written.
QString FolderOf(const QString& path) {
    const int slash = path.lastIndexOf('/');
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

// Where making a file at path puts it: a link that points at nothing yet
// followed to where it points, and the folder's links resolved.
QString CreatedPath(QString path) {
    for (int hops = 0; hops < 40 && QFileInfo(path).isSymLink(); ++hops) {
        char target[PATH_MAX];
        const ssize_t length = ::readlink(QFile::encodeName(path).constData(), target, PATH_MAX);
        if (length <= 0) break;
        const QString to = QFile::decodeName(QByteArray(target, int(length)));
        path = SystemPath(to.startsWith('/') ? to : FolderOf(path) + '/' + to);
    }
    const QString folder = QFileInfo(FolderOf(path)).canonicalFilePath();
    if (folder.isEmpty()) return path;
    return (folder == "/" ? QString() : folder) + path.mid(path.lastIndexOf('/'));
}

// The device and inode of the file at path, links followed; none when there is no file.
std::optional<std::pair<dev_t, ino_t>> FileId(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
    return std::make_pair(info.st_dev, info.st_ino);
}

} // namespace

FolderItem::FolderItem(const QString& nativePath) : path_(SystemPath(nativePath)) {}

FolderItemPtr FolderItem::FromAbsolutePath(const QString& colonPath) {
    const QStringList names = colonPath.split(':');
    if (names.isEmpty() || names.first().isEmpty() ||
        names.first().compare(BootVolumeName, Qt::CaseInsensitive) != 0)
        return nullptr;
    QString native;
    for (int i = 1; i < names.size(); ++i) {
        if (names[i].isEmpty()) continue;
        native += '/';
        native += NativeName(names[i]);
    }
    return FromNativePath(native.isEmpty() ? QStringLiteral("/") : native);
}

FolderItemPtr FolderItem::FromNativePath(const QString& nativePath) {
    if (!nativePath.startsWith('/')) return nullptr;
    return FolderItemPtr(new FolderItem(nativePath));
}

QString FolderItem::AbsolutePath() const {
    QString colon = BootVolumeName + ':';
    const QStringList names = path_.split('/', Qt::SkipEmptyParts);
    for (int i = 0; i < names.size(); ++i) {
        if (i > 0) colon += ':';
        colon += ColonFormName(names[i]);
    }
    if (!names.isEmpty() && Directory()) colon += ':';
    return colon;
}

QString FolderItem::Name() const {
    if (path_ == "/") return BootVolumeName;
    return ColonFormName(QFileInfo(path_).fileName());
}

QString FolderItem::DisplayName() const {
    return Name();
}

bool FolderItem::Exists() const {
    return QFileInfo::exists(path_);
}

bool FolderItem::Directory() const {
    return QFileInfo(path_).isDir();
}

bool FolderItem::IsReadable() const {
    QFileInfo info(path_);
    return info.exists() && info.isReadable();
}

bool FolderItem::IsWriteable() const {
    QFileInfo info(path_);
    if (info.exists()) return info.isWritable();
    QFileInfo folder(FolderOf(path_));
    return folder.isDir() && folder.isWritable();
}

FolderItemPtr FolderItem::Parent() const {
    if (path_ == "/") return nullptr;
    return FromNativePath(FolderOf(path_));
}

FolderItemPtr FolderItem::Child(const QString& name) const {
    return FromNativePath(path_ + '/' + NativeName(name));
}

bool FolderItem::SameFileAs(const FolderItem& other) const {
    const auto mine = FileId(path_);
    return mine && mine == FileId(other.path_);
}

QString FolderItem::WriteTarget() const {
    if (const auto id = FileId(path_)) return QString("file %1 %2").arg(id->first).arg(id->second);
    return "new " + CreatedPath(path_);
}

void FolderItem::Delete() const {
    QFileInfo info(path_);
    if (info.isDir() && !info.isSymLink())
        QDir().rmdir(path_);
    else
        QFile::remove(path_);
}

FolderItemPtr SpecialFolder(SpecialFolderKind kind) {
    switch (kind) {
    case SpecialFolderKind::Desktop: {
        // A fresh account may have no desktop folder yet: it is made on first use.
        const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        if (!desktop.isEmpty()) QDir().mkpath(desktop);
        return FolderItem::FromNativePath(desktop);
    }
    case SpecialFolderKind::UserHome:
        return FolderItem::FromNativePath(QDir::homePath());
    case SpecialFolderKind::Temporary:
        return FolderItem::FromNativePath(TemporaryFolderPath());
    }
    return nullptr;
}

} // namespace fw
