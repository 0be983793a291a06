/*
 * Writes a file under a hidden random name beside the target and renames it over the target on
 * Commit. CanReplace checks the target with lstat, stat and access tests using the effective ids.
 * Open makes the hidden file with an exclusive create, or opens a device or pipe directly, and
 * Write loops until every byte is out. done_ records a successful Commit, and the destructor
 * removes any hidden file that was not committed.
 */
#include "framework/PendingFile.h"

#include "framework/SystemPath.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fw {

namespace {

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

bool Accessible(const QString& path, int mode) {
    return faccessat(AT_FDCWD, Native(path).constData(), mode, AT_EACCESS) == 0;
}

// In a sticky folder only the owner of a name, or of the folder, may replace it.
bool MayReplaceName(const struct stat& folder, const struct stat& name) {
    if (!(folder.st_mode & S_ISVTX)) return true;
    const uid_t me = geteuid();
    return me == 0 || name.st_uid == me || folder.st_uid == me;
}

// A device, pipe or socket is written as it is.
bool WrittenInPlace(const struct stat& name) {
    return !S_ISREG(name.st_mode) && !S_ISLNK(name.st_mode);
}

} // namespace

bool NameExists(const QString& path) {
    struct stat name {};
    return lstat(Native(path).constData(), &name) == 0;
}

bool PendingFile::CanReplace(const QString& target) {
    const QByteArray path = Native(target);
    struct stat name {};
    struct stat followed {};
    const bool exists = lstat(path.constData(), &name) == 0;
    // Any lstat failure other than a missing name refuses.
    if (!exists && errno != ENOENT) return false;
    // stat follows a link, so a link to a folder is refused too.
    if (exists && stat(path.constData(), &followed) == 0 && S_ISDIR(followed.st_mode)) return false;
    if (exists && WrittenInPlace(name)) return Accessible(target, W_OK);
    // A regular file must itself be writable, even though it is replaced by rename; a link skips
    // this test.
    if (exists && S_ISREG(name.st_mode) && !Accessible(target, W_OK)) return false;
    const QString folderPath = FolderOf(target);
    struct stat folder {};
    if (stat(Native(folderPath).constData(), &folder) != 0 || !S_ISDIR(folder.st_mode) ||
        !Accessible(folderPath, W_OK | X_OK))
        return false;
    // Creating and renaming a name needs write and search permission on the folder, plus the
    // sticky-folder rule.
    return !exists || MayReplaceName(folder, name);
}

std::unique_ptr<PendingFile> PendingFile::Open(const QString& target) {
    if (!CanReplace(target)) return nullptr;
    struct stat name {};
    const bool exists = lstat(Native(target).constData(), &name) == 0;
    if (exists && WrittenInPlace(name)) {
        // Not waiting for a reader of a pipe.
        const int fd =
            open(Native(target).constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) return nullptr;
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        return std::unique_ptr<PendingFile>(new PendingFile(fd, target, target, true));
    }
    // A replaced file's permissions are kept; a new file's follow the umask.
    const bool replacesFile = exists && S_ISREG(name.st_mode);
    const mode_t mode = replacesFile ? name.st_mode & 0777 : 0666;
    // Up to 100 random names are tried; only a name clash (EEXIST) tries again, and any other
    // error gives up.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString written = PathIn(FolderOf(target), ".pending-" + RandomNamePart(6));
        // O_EXCL with O_NOFOLLOW opens only a name this call created, never a link or file that
        // was already there.
        const int fd = open(Native(written).constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) {
            // fchmod sets the old mode exactly, because the mode passed to open is reduced by the
            // umask.
            if (replacesFile) fchmod(fd, mode);
            return std::unique_ptr<PendingFile>(new PendingFile(fd, written, target, exists));
        }
        if (errno != EEXIST) return nullptr;
    }
    return nullptr;
}

PendingFile::PendingFile(int fd, const QString& written, const QString& target, bool replaces)
    : fd_(fd), written_(written), target_(target), replaces_(replaces) {}

PendingFile::~PendingFile() {
    if (fd_ >= 0) close(fd_);
    // In place, the written path is the target itself, which must never be unlinked.
    if (!done_ && written_ != target_) unlink(Native(written_).constData());
}

bool PendingFile::Write(const QByteArray& bytes) {
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0 && fd_ >= 0) {
        const ssize_t n = write(fd_, at, size_t(left));
        // An interrupted write is retried; a write of zero bytes counts as failure so that the
        // loop cannot spin.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        at += n;
        left -= n;
    }
    return left == 0;
}

bool PendingFile::Commit() {
    if (fd_ < 0) return false;
    const bool inPlace = written_ == target_;
    // What stood under the name is given up only for bytes that are on the disk.
    bool ok = inPlace || !replaces_ || fsync(fd_) == 0;
    // close runs even after a failed fsync, and a failed close also fails the commit.
    ok = close(fd_) == 0 && ok;
    fd_ = -1;
    // If the rename fails, done_ stays false, so the destructor removes the hidden file.
    if (ok && !inPlace) ok = rename(Native(written_).constData(), Native(target_).constData()) == 0;
    done_ = ok;
    return ok;
}

} // namespace fw
