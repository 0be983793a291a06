// A conversion whose audio encoder is libopencore_amrnb: the installed ffmpeg decodes to
// 8000 Hz mono PCM, we encode it, and ffmpeg muxes the AMR stream when the container is not .amr.
#pragma once

#include "Dialect.h"

#include <string>

namespace tool {

bool usesAmr(const Command& command);

// Runs the conversion; returns the exit status, and on success the summary to show.
int convertWithAmr(const std::string& ffmpeg, const Command& command, std::string* summary);

} // namespace tool
