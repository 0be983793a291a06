#include "framework/FolderItem.h"

#include "framework/ColonForm.h"
#include "framework/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <sys/stat.h>

namespace fw {

const QString BootVolumeName = QStringLiteral("Root");

namespace {

QString CleanNative(const QString& path) {
    QString cleaned = QDir::cleanPath(path);
    return cleaned.isEmpty() ? QStringLiteral("/") : cleaned;
}

} // namespace

FolderItem::FolderItem(const QString& nativePath) : path_(CleanNative(nativePath)) {}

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
    QFileInfo folder(info.absolutePath());
    return folder.isDir() && folder.isWritable();
}

FolderItemPtr FolderItem::Parent() const {
    if (path_ == "/") return nullptr;
    return FromNativePath(QFileInfo(path_).absolutePath());
}

FolderItemPtr FolderItem::Child(const QString& name) const {
    return FromNativePath(path_ + '/' + NativeName(name));
}

bool FolderItem::SameFileAs(const FolderItem& other) const {
    struct stat mine {
    }, theirs{};
    return ::stat(QFile::encodeName(path_).constData(), &mine) == 0 &&
           ::stat(QFile::encodeName(other.path_).constData(), &theirs) == 0 &&
           mine.st_dev == theirs.st_dev && mine.st_ino == theirs.st_ino;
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
