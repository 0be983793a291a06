#include "OutputFiles.h"

#include "Process.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tool {

namespace {

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Opens an existing file for writing without creating or emptying it, so that the system
// decides as for writing in place: which links may be followed, and who may write the file.
int openForWriting(const std::string& path, int flags = 0) {
    int fd;
    do {
        fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | flags);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The name's extension with its dot, kept so that the temporary file reads as the same kind.
std::string extensionOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    const std::string ext = path.substr(dot);
    return ext.size() <= 16 && ext.find(':') == std::string::npos ? ext : std::string();
}

mode_t newFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Where the finished file goes in place of what path names now.
struct Destination {
    std::string path;
    mode_t mode = newFileMode();
};

// 0 when the output may be replaced: nothing is there, a dangling link (replaced as a name), or a
// file the user could write in place, reached through links as the system allows; else errno.
int findDestination(const std::string& path, Destination* destination) {
    destination->path = path;
    const int fd = openForWriting(path);
    if (fd < 0) return errno == ENOENT ? 0 : errno;
    struct stat opened {};
    fstat(fd, &opened);
    close(fd);
    destination->mode = opened.st_mode & 07777;
    struct stat name {};
    if (lstat(path.c_str(), &name) != 0 || !S_ISLNK(name.st_mode)) return 0;
    // The file the link led to is replaced, and the link stays.
    char real[PATH_MAX];
    struct stat there {};
    if (!realpath(path.c_str(), real) || lstat(real, &there) != 0 || !sameFile(there, opened))
        return ESTALE; // the link changed meanwhile
    destination->path = real;
    return 0;
}

} // namespace

std::string sameFileProblem(const Command& command) {
    for (const File& output : command.outputs) {
        struct stat written {};
        if (!isLocalFile(output.path) || stat(output.path.c_str(), &written) != 0) continue;
        for (const File& input : command.inputs) {
            struct stat read {};
            if (isLocalFile(input.path) && stat(input.path.c_str(), &read) == 0 &&
                sameFile(read, written))
                return "the output \"" + output.path + "\" is the input \"" + input.path +
                       "\" itself";
        }
    }
    return {};
}

std::string writeProblem(int error) {
    if (error == ENOSPC || error == EDQUOT) return "the disk is full";
    return std::strerror(error);
}

std::string cannotBeWritten(const std::string& output, int error) {
    return "\"" + output + "\" cannot be written: " + writeProblem(error);
}

PendingOutputs::~PendingOutputs() {
    for (const Pending& file : pending_)
        unlink(file.temporary.c_str());
}

bool PendingOutputs::prepare(Command& command, std::string* problem) {
    const bool overwrite = hasOption(command, "-y") && !hasOption(command, "-n");
    for (File& output : command.outputs) {
        if (!isLocalFile(output.path)) continue;
        struct stat existing {};
        const bool exists = stat(output.path.c_str(), &existing) == 0;
        if (exists && !S_ISREG(existing.st_mode)) continue; // a device or pipe is written as is
        if (exists && !overwrite) {
            *problem = "\"" + output.path + "\" already exists";
            return false;
        }
        Destination destination;
        if (const int error = findDestination(output.path, &destination)) {
            *problem = cannotBeWritten(output.path, error);
            return false;
        }
        const std::string ext = extensionOf(destination.path);
        std::string temporary = folderOf(destination.path) + "/.vexaro-XXXXXX" + ext;
        const int fd = mkstemps(temporary.data(), int(ext.size()));
        if (fd < 0) {
            *problem = cannotBeWritten(output.path, errno);
            return false;
        }
        fchmod(fd, destination.mode);
        close(fd);
        pending_.push_back({temporary, destination.path, output.path});
        showPathAs(temporary, output.path); // messages name the output, not its stand-in
        output.path = temporary;
    }
    return true;
}

bool PendingOutputs::commit(std::string* problem) {
    while (!pending_.empty()) {
        const Pending& file = pending_.front();
        // What stands there now is checked again, and a link put there meanwhile is replaced as
        // a name, not followed.
        const int fd = openForWriting(file.target, O_NOFOLLOW);
        if (fd >= 0)
            close(fd);
        else if (errno != ENOENT && errno != ELOOP) {
            *problem = cannotBeWritten(file.output, errno);
            return false;
        }
        if (rename(file.temporary.c_str(), file.target.c_str()) != 0) {
            *problem = "\"" + file.output + "\" cannot be replaced: " + writeProblem(errno);
            return false;
        }
        pending_.erase(pending_.begin());
    }
    return true;
}

} // namespace tool
