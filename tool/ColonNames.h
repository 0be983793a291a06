// The program writes a ":" inside a file name as a private-use character (U+F03A), since ":"
// separates the names of its own path form; on disk the name holds ":" again.
#pragma once

#include "Dialect.h"

#include <string>

namespace tool {

// The path with every U+F03A (UTF-8) turned back into ":".
std::string nativePath(const std::string& path);

// Maps the paths of the command's local files, and the option values that quote them
// ("-map_meta_data OUT:IN").
void mapColonNames(Command& command);

} // namespace tool
