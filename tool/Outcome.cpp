/*
 * Turns a finished ffmpeg run into the program's exit status. fail prints the reason, and conclude
 * checks the run for failure in a fixed order before each local output file on disk.
 */
#include "Outcome.h"

#include "Process.h"

#include <sys/stat.h>

namespace tool {

int fail(const std::string& why, int status) {
    say("Conversion failed: " + why + "\n");
    return status;
}

int conclude(int status, const Command& command, const OutputFilter& filter) {
    // A negative status means ffmpeg never ran, so it is checked before anything the filter saw.
    if (status < 0) return fail("the installed ffmpeg could not be started");
    // A stop or a full disk keeps ffmpeg's own status, or 1 when ffmpeg still returned 0.
    if (stopped()) return fail("stopped", status ? status : 1);
    if (filter.diskFull()) return fail("the disk is full", status ? status : 1);
    if (status != 0) return fail("ffmpeg ended with status " + std::to_string(status), status);
    if (filter.nothingEncoded()) return fail("nothing was encoded");
    for (const File& output : command.outputs) {
        struct stat written {};
        // Pipes, standard output and URLs cannot be checked on disk.
        if (!isLocalFile(output.path)) continue;
        if (stat(output.path.c_str(), &written) != 0)
            return fail("the output file \"" + output.path + "\" was not written");
        // Only an empty regular file counts as unwritten, so devices pass.
        if (S_ISREG(written.st_mode) && written.st_size == 0)
            return fail("nothing was written to \"" + output.path + "\"");
    }
    return 0;
}

} // namespace tool
