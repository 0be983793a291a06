/*
 * Wraps a native absolute path, passed once through SystemPath, as a folder item, and converts
 * between it and the colon form rooted at BootVolumeName. Names cross between the two forms
 * through NativeName and ColonFormName. Every query asks the file system again through QFileInfo
 * or stat, so results follow the disk as it is now, not as it was when the item was made.
 */
#include "framework/FolderItem.h"

#include "framework/ColonForm.h"
#include "framework/PrivateFolder.h"
#include "framework/SameFile.h"
#include "framework/SystemPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <sys/stat.h>

namespace fw {

const QString BootVolumeName = QStringLiteral("Root");

FolderItem::FolderItem(const QString& nativePath) : path_(SystemPath(nativePath)) {}

FolderItemPtr FolderItem::FromAbsolutePath(const QString& colonPath) {
    // The volume name is compared without regard to case. "Root:Users:me:" splits into "Root",
    // "Users", "me" and "". The empty last name, left by a folder's trailing ":", is skipped,
    // which gives "/Users/me". "Root" alone gives "/".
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
    // Only absolute native paths make an item; "tmp/x" gives nil.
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
    // A folder gets a trailing ":", so "/Users/me" gives "Root:Users:me:". The root stays "Root:"
    // and gets no second colon.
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
    // For a missing item, the folder that would hold it decides whether it can be written.
    QFileInfo folder(FolderOf(path_));
    return folder.isDir() && folder.isWritable();
}

FolderItemPtr FolderItem::Parent() const {
    // The root has no parent.
    if (path_ == "/") return nullptr;
    return FromNativePath(FolderOf(path_));
}

FolderItemPtr FolderItem::Child(const QString& name) const {
    return FromNativePath(path_ + '/' + NativeName(name));
}

bool FolderItem::SameFileAs(const FolderItem& other) const {
    // Both items must exist. The second entry of FirstOfSameFile's answer being 0 is taken to mean
    // both name one file.
    return Exists() && other.Exists() &&
           FirstOfSameFile({FromNativePath(path_), FromNativePath(other.path_)})[1] == 0;
}

QString FolderItem::Stamp() const {
    // No inode numbers: a user-space file system may number a file anew each time it is looked up.
    const auto state = [](const struct stat& info) {
        const auto time = [](const struct timespec& t) {
            return QString::number(t.tv_sec) + '.' + QString::number(t.tv_nsec);
        };
        return QString("%1 %2 %3 %4 %5")
            .arg(info.st_dev)
            .arg(info.st_mode)
            .arg(info.st_size)
            .arg(time(info.st_mtim), time(info.st_ctim));
    };
    // lstat describes the name itself, which may be a link. stat follows the name to its target. A
    // missing name gives an empty stamp, and a dangling link gives only its own part, with no " >
    // " half.
    struct stat name {};
    if (::lstat(QFile::encodeName(path_).constData(), &name) != 0) return QString();
    struct stat file {};
    const bool reached = ::stat(QFile::encodeName(path_).constData(), &file) == 0;
    return state(name) + (reached ? " > " + state(file) : QString());
}

void FolderItem::Delete() const {
    QFileInfo info(path_);
    // A link to a folder is removed as a link, never as its target. rmdir removes only an empty
    // folder.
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
        // An empty location is not created, and FromNativePath turns it into nil.
        if (!desktop.isEmpty()) QDir().mkpath(desktop);
        return FolderItem::FromNativePath(desktop);
    }
    case SpecialFolderKind::UserHome:
        return FolderItem::FromNativePath(QDir::homePath());
    case SpecialFolderKind::Temporary:
        return FolderItem::FromNativePath(TemporaryFolderPath());
    }
    // Reached only for a value outside the enumerators.
    return nullptr;
}

} // namespace fw
