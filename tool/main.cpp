// The converter beside the program's executable: takes the program's option dialect and
// converts with the installed ffmpeg, encoding AMR-NB itself.
#include "AmrJob.h"
#include "ColonNames.h"
#include "Dialect.h"
#include "Outcome.h"
#include "Process.h"

#include <cstdlib>

namespace {
// Set for our children, so that a copy of this tool found on PATH refuses to run again.
constexpr const char* nestedMark = "VEXARO_CONVERTER_RUNNING";
} // namespace

int main(int argc, char** argv) {
    using namespace tool;
    if (std::getenv(nestedMark)) return fail("the ffmpeg found on PATH is this converter again");
    setenv(nestedMark, "1", 1);
    const std::string ffmpeg = findConverter();
    if (ffmpeg.empty()) return fail("no installed ffmpeg was found on PATH");

    Command command = parseCommand(std::vector<std::string>(argv + 1, argv + argc));
    mapColonNames(command);
    modernize(command);
    if (usesAmr(command)) return convertWithAmr(ffmpeg, command);

    OutputFilter filter;
    const int status = run(ffmpeg, toArgs(command), filter);
    if (!command.outputs.empty()) return conclude(status, command, filter);
    // Nothing to write (a description of the input): end as ffmpeg did.
    say(filter.summary());
    return status < 0 ? fail("the installed ffmpeg could not be started") : status;
}
