// Finding and running the installed ffmpeg.
#pragma once

#include "OutputFilter.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tool {

// The first executable "ffmpeg" on PATH that is not this program itself; empty when none.
std::string findConverter();

// Receives the child's standard output; returning false stops the child.
using OutputSink = std::function<bool(const char* data, size_t size)>;

// Runs program with args and waits for it. Its messages go through filter to our standard error
// as they arrive; its standard output goes to sink when one is given, else to ours.
// Returns the exit status, 128 + the signal when it was killed, -1 when it could not start.
int run(const std::string& program, const std::vector<std::string>& args, OutputFilter& filter,
        const OutputSink& sink = {});

// A stop signal (interrupt, termination, hang-up) is passed on to the running child and
// remembered, so that the conversion ends as a failure and cleans up.
void handleStopSignals();
// Stops us when the process that started us ends.
void endWithParent();
bool stopped();

// Writes text to standard error, with every path given to showPathAs written as its name.
void showPathAs(const std::string& path, const std::string& shown);
void say(std::string_view text);

} // namespace tool
