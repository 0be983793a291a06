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

// The file that writing to path reaches: a symbolic link's target.
std::string resolved(const std::string& path) {
    char real[PATH_MAX];
    struct stat link {};
    if (lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode) && realpath(path.c_str(), real))
        return real;
    return path;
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

} // namespace

std::string sameFileProblem(const Command& command) {
    for (const File& output : command.outputs) {
        struct stat written {};
        if (!isLocalFile(output.path) || stat(output.path.c_str(), &written) != 0) continue;
        for (const File& input : command.inputs) {
            struct stat read {};
            if (isLocalFile(input.path) && stat(input.path.c_str(), &read) == 0 &&
                read.st_dev == written.st_dev && read.st_ino == written.st_ino)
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

PendingOutputs::~PendingOutputs() {
    for (const Pending& file : pending_)
        unlink(file.temporary.c_str());
}

bool PendingOutputs::prepare(Command& command, std::string* problem) {
    const bool overwrite = hasOption(command, "-y");
    for (File& output : command.outputs) {
        if (!isLocalFile(output.path)) continue;
        const std::string target = resolved(output.path);
        struct stat existing {};
        const bool exists = stat(target.c_str(), &existing) == 0;
        if (exists && !S_ISREG(existing.st_mode)) continue; // a device or pipe is written as is
        if (exists && (!overwrite || hasOption(command, "-n"))) {
            *problem = "\"" + output.path + "\" already exists";
            return false;
        }
        const std::string ext = extensionOf(target);
        std::string temporary = folderOf(target) + "/.vexaro-XXXXXX" + ext;
        const int fd = mkstemps(temporary.data(), int(ext.size()));
        if (fd < 0) {
            *problem = "\"" + output.path + "\" cannot be written: " + writeProblem(errno);
            return false;
        }
        fchmod(fd, exists ? existing.st_mode & 07777 : newFileMode());
        close(fd);
        pending_.push_back({temporary, target});
        showPathAs(temporary, output.path); // messages name the output, not its stand-in
        output.path = temporary;
    }
    return true;
}

bool PendingOutputs::commit(std::string* problem) {
    while (!pending_.empty()) {
        const Pending& file = pending_.front();
        if (rename(file.temporary.c_str(), file.target.c_str()) != 0) {
            *problem = "\"" + file.target + "\" cannot be replaced: " + writeProblem(errno);
            return false;
        }
        pending_.erase(pending_.begin());
    }
    return true;
}

} // namespace tool
