// The program's option dialect and its translation into the installed ffmpeg's.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tool {

struct Option {
    std::string name;
    std::string value;
    bool hasValue = false;
};
using Options = std::vector<Option>;

struct File {
    Options options; // the options that apply to this file
    std::string path;
};

// A command line grouped as ffmpeg reads it: the options before "-i" belong to that input, the
// options before an output path to that output, and the options after the final output to it.
struct Command {
    std::vector<File> inputs;
    std::vector<File> outputs;
    Options rest; // options after the last input of a command without output
};

Command parseCommand(const std::vector<std::string>& args);
std::vector<std::string> toArgs(const Command& command);

// Rewrites the dialect in place: "-b"/"-ab" bitrates, encoder names, "-map_meta_data OUT:IN",
// the four crop options as one crop filter (before any "-s" scaling), and an output's seek as
// a seek in its single input.
void modernize(Command& command);

// The value of the last of the named options, or nullptr.
const std::string* optionValue(const Options& options,
                               std::initializer_list<std::string_view> names);
bool hasOption(const Command& command, std::string_view name);
void removeOptions(Options& options, std::initializer_list<std::string_view> names);

// A number with an optional "k" or "M" suffix ("10.2k"); false when text is not one.
bool parseNumber(const std::string& text, long* number);

// An output that names a file on this machine (not standard output, a pipe or a URL).
bool isLocalFile(const std::string& path);

} // namespace tool
