// How a conversion ends: a message and a non-zero status on every failure.
#pragma once

#include "Dialect.h"
#include "OutputFilter.h"

#include <string>

namespace tool {

// Reports a failure and gives the status to exit with.
int fail(const std::string& why, int status = 1);

// Judges a run of ffmpeg that wrote command's outputs: 0 when they are complete, else the
// status to exit with after the reason was said. The summary is left to the caller.
int conclude(int status, const Command& command, const OutputFilter& filter);

} // namespace tool
