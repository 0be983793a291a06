#include "framework/PrivateFolder.h"

#include "framework/Runtime.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace fw {

namespace {

QString ApplicationName() {
    const QString name = RunningAppInfo().name;
    return name.isEmpty() ? QStringLiteral("app") : name;
}

} // namespace

bool IsPrivateFolder(const QString& path) {
    struct stat info {};
    if (path.isEmpty() || lstat(QFile::encodeName(path).constData(), &info) != 0) return false;
    return S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 07777) == 0700;
}

QString PrivateFolderPath() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString folder =
        runtime.startsWith('/') && IsPrivateFolder(runtime)
            ? runtime + '/' + ApplicationName()
            : QDir::tempPath() + '/' + ApplicationName() + '-' + QString::number(geteuid());
    const QByteArray native = QFile::encodeName(folder);
    // A folder made here gets its mode whatever the umask; one found is only checked.
    if (mkdir(native.constData(), 0700) == 0) chmod(native.constData(), 0700);
    return IsPrivateFolder(folder) ? folder : QString();
}

QString TemporaryFolderPath() {
    const QString shared = PrivateFolderPath();
    if (!shared.isEmpty()) return shared;
    // Made again when it has gone (or fails the check) since.
    static std::unique_ptr<QTemporaryDir> own;
    if (!own || !IsPrivateFolder(own->path())) {
        if (own) own->setAutoRemove(false); // what stands there now is not ours to remove
        own =
            std::make_unique<QTemporaryDir>(QDir::tempPath() + '/' + ApplicationName() + "-XXXXXX");
    }
    return own->isValid() ? own->path() : QString();
}

} // namespace fw
