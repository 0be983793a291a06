/*
 * Turns every U+F03A back into ":" in the command's local file paths and in every option value, so
 * the installed ffmpeg receives the names as they are on disk.
 */
#include "ColonNames.h"

namespace tool {

namespace {
constexpr std::string_view colonInName = "\xEF\x80\xBA"; // U+F03A in UTF-8
} // namespace

std::string nativePath(const std::string& path) {
    std::string result;
    result.reserve(path.size());
    for (size_t i = 0; i < path.size();) {
        // Near the end of the path fewer than three bytes remain, so compare does not match and
        // the bytes are copied one at a time.
        if (path.compare(i, colonInName.size(), colonInName) == 0) {
            result += ':';
            i += colonInName.size();
        } else {
            result += path[i++];
        }
    }
    return result;
}

void mapColonNames(Command& command) {
    const auto mapValues = [](Options& options) {
        for (Option& option : options)
            option.value = nativePath(option.value);
    };
    mapValues(command.rest);
    // Paths of standard output, pipes and URLs are left untouched, but the option values of every
    // file are mapped.
    for (auto* files : {&command.inputs, &command.outputs})
        for (File& file : *files) {
            mapValues(file.options);
            if (isLocalFile(file.path)) file.path = nativePath(file.path);
        }
}

} // namespace tool
