// The converter beside the program's executable: takes the program's option dialect and
// converts with the installed ffmpeg, encoding AMR-NB itself.
#include "AmrJob.h"
#include "ColonNames.h"
#include "Dialect.h"
#include "Outcome.h"
#include "OutputFiles.h"
#include "Process.h"

#include <cstdlib>

namespace {
// Set for our children, so that a copy of this tool found on PATH refuses to run again.
constexpr const char* nestedMark = "VEXARO_CONVERTER_RUNNING";
} // namespace

int main(int argc, char** argv) {
    using namespace tool;
    handleStopSignals();
    endWithParent();
    if (std::getenv(nestedMark)) return fail("the ffmpeg found on PATH is this converter again");
    setenv(nestedMark, "1", 1);
    const std::string ffmpeg = findConverter();
    if (ffmpeg.empty()) return fail("no installed ffmpeg was found on PATH");

    Command command = parseCommand(std::vector<std::string>(argv + 1, argv + argc));
    mapColonNames(command);
    modernize(command);
    if (command.outputs.empty()) {
        // Nothing to write (a description of the input): end as ffmpeg did.
        OutputFilter filter;
        const int status = run(ffmpeg, toArgs(command), filter);
        say(filter.summary());
        return status < 0 ? fail("the installed ffmpeg could not be started") : status;
    }

    const std::string sameFile = sameFileProblem(command);
    if (!sameFile.empty()) return fail(sameFile);
    PendingOutputs outputs;
    std::string problem;
    if (!outputs.prepare(command, &problem)) return fail(problem);
    command.rest.push_back({"-y", {}, false}); // the temporary files exist already

    std::string summary;
    if (usesAmr(command)) {
        if (const int status = convertWithAmr(ffmpeg, command, &summary)) return status;
    } else {
        OutputFilter filter;
        const int status = conclude(run(ffmpeg, toArgs(command), filter), command, filter);
        if (status) return status;
        summary = filter.summary();
    }
    if (stopped()) return fail("stopped");
    if (!outputs.commit(&problem)) return fail(problem);
    say(summary);
    return 0;
}
