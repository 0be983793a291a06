// How a conversion ends: the summary when its output was written, a message otherwise.
#pragma once

#include "Dialect.h"
#include "OutputFilter.h"

#include <string>

namespace tool {

// Reports a failure and gives the status to exit with.
int fail(const std::string& why, int status = 1);

// Ends a run of ffmpeg that wrote command's outputs.
int conclude(int status, const Command& command, const OutputFilter& filter);

} // namespace tool
