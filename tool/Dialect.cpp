/*
 * Reads an argument list into a Command that ties each option to the input or output it precedes,
 * rewrites the program's older option names per output, and writes the command back out in
 * ffmpeg's order. parseCommand must run before modernize, and toArgs comes last. The lookup
 * helpers search a single option list or the whole command. parseNumber also serves
 * metadataSource.
 */
#include "Dialect.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tool {

namespace {

// The options that take no value; every other option takes one.
bool isSwitch(std::string_view name) {
    // clang-format off
    static constexpr std::string_view switches[] = {
        "-y", "-n", "-vn", "-an", "-sn", "-dn", "-shortest", "-re", "-copyts", "-start_at_zero",
        "-stdin", "-hide_banner", "-stats", "-benchmark", "-benchmark_all", "-xerror",
        "-ignore_unknown", "-copy_unknown", "-dump", "-hex", "-intra", "-vstats", "-debug_ts",
        "-qphist", "-autorotate", "-accurate_seek", "-bitexact", "-fix_sub_duration", "-report",
        "-version", "-formats", "-codecs", "-encoders", "-decoders", "-filters", "-muxers",
        "-demuxers", "-protocols", "-pix_fmts", "-sample_fmts", "-layouts", "-bsfs", "-buildconf",
        "-hwaccels", "-devices", "-colors", "-L", "-h", "-help", "-sameq"};
    // clang-format on
    const auto known = [](std::string_view word) {
        return std::find(std::begin(switches), std::end(switches), word) != std::end(switches);
    };
    // A "-no" prefix makes a switch of any listed switch, so "-nostdin" takes no value because
    // "-stdin" is listed.
    return known(name) || (name.substr(0, 3) == "-no" && known("-" + std::string(name.substr(3))));
}

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string modernEncoder(const std::string& name) {
    if (name == "libfaac") return "aac";
    if (name == "vorbis") return "libvorbis";
    return name;
}

// The input whose path closes "OUT:IN"; paths may hold ":" themselves.
std::string metadataSource(const std::string& pair, const std::vector<File>& inputs) {
    // The longest matching tail wins. With inputs "b.wav" and "in:b.wav", the pair "0:in:b.wav"
    // picks index 1 rather than the shorter "b.wav".
    size_t best = 0, longest = 0;
    for (size_t i = 0; i < inputs.size(); ++i) {
        const std::string tail = ":" + inputs[i].path;
        if (pair.size() >= tail.size() && tail.size() > longest &&
            pair.compare(pair.size() - tail.size(), tail.size(), tail) == 0) {
            best = i;
            longest = tail.size();
        }
    }
    // When no input path ends the pair, the text after the last ":" is read as an input index. A
    // value that is not a number or is out of range leaves index 0.
    if (longest == 0) {
        long index = 0;
        const std::string number = pair.substr(pair.rfind(':') + 1);
        if (parseNumber(number, &index) && index >= 0 && size_t(index) < inputs.size())
            best = size_t(index);
    }
    return std::to_string(best);
}

void modernizeOutput(File& output, std::vector<File>& inputs, bool soleOutput) {
    std::string crop[4] = {"0", "0", "0", "0"}; // top, bottom, left, right
    bool cropped = false;
    Options options;
    // Each option is copied, so renaming it changes only the new list, which replaces
    // output.options at the end.
    for (Option option : output.options) {
        static constexpr std::string_view cropNames[] = {"-croptop", "-cropbottom", "-cropleft",
                                                         "-cropright"};
        const auto edge = std::find(std::begin(cropNames), std::end(cropNames), option.name);
        if (edge != std::end(cropNames)) {
            crop[edge - std::begin(cropNames)] = option.value;
            cropped = true;
            continue;
        }
        // The seek moves only with one output and one input that has no "-ss" of its own.
        // Otherwise it stays an output option.
        if (option.name == "-ss" && soleOutput && inputs.size() == 1 &&
            !optionValue(inputs[0].options, {"-ss"})) {
            inputs[0].options.push_back(option); // seeking the input skips decoding up to there
            continue;
        }
        if (option.name == "-b") option.name = "-b:v";
        if (option.name == "-ab") option.name = "-b:a";
        if (isOneOf(option.name, {"-vcodec", "-acodec", "-c:v", "-c:a", "-codec:v", "-codec:a"}))
            option.value = modernEncoder(option.value);
        if (option.name == "-map_meta_data") {
            option.name = "-map_metadata";
            option.value = metadataSource(option.value, inputs);
        }
        options.push_back(option);
    }
    if (cropped) {
        // For croptop 10, cropbottom 20, cropleft 4 and cropright 6 this gives
        // "crop=iw-(4)-(6):ih-(10)-(20):4:10". Edges that are not given stay "0".
        const std::string filter = "crop=iw-(" + crop[2] + ")-(" + crop[3] + "):ih-(" + crop[0] +
                                   ")-(" + crop[1] + "):" + crop[2] + ":" + crop[0];
        // Cropping is put at the front of the last video filter chain, so it runs before the
        // user's filters. Without a chain it becomes a new "-vf".
        const auto userFilter = std::find_if(options.rbegin(), options.rend(), [](auto& option) {
            return isOneOf(option.name, {"-vf", "-filter:v"});
        });
        if (userFilter != options.rend())
            userFilter->value = filter + "," + userFilter->value;
        else
            options.push_back({"-vf", filter, true});
    }
    output.options = std::move(options);
}

void appendOptions(std::vector<std::string>& args, const Options& options) {
    for (const Option& option : options) {
        args.push_back(option.name);
        if (option.hasValue) args.push_back(option.value);
    }
}

} // namespace

Command parseCommand(const std::vector<std::string>& args) {
    Command command;
    Options pending;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" is a path, not an option.
        const bool option = arg.size() > 1 && arg[0] == '-';
        if (!option) {
            command.outputs.push_back({std::move(pending), arg});
            pending.clear();
        } else if (arg == "-i" && i + 1 < args.size()) {
            command.inputs.push_back({std::move(pending), args[++i]});
            pending.clear();
        } else if (!isSwitch(arg) && i + 1 < args.size()) {
            pending.push_back({arg, args[++i], true});
        } else {
            pending.push_back({arg, {}, false});
        }
    }
    // Options written after the final output apply to it.
    Options& tail = command.outputs.empty() ? command.rest : command.outputs.back().options;
    tail.insert(tail.end(), pending.begin(), pending.end());
    return command;
}

// The order is each input's options with "-i" and its path, then rest, then each output's options
// and its path.
std::vector<std::string> toArgs(const Command& command) {
    std::vector<std::string> args;
    for (const File& input : command.inputs) {
        appendOptions(args, input.options);
        args.push_back("-i");
        args.push_back(input.path);
    }
    appendOptions(args, command.rest);
    for (const File& output : command.outputs) {
        appendOptions(args, output.options);
        args.push_back(output.path);
    }
    return args;
}

void modernize(Command& command) {
    for (File& output : command.outputs)
        modernizeOutput(output, command.inputs, command.outputs.size() == 1);
}

const std::string* optionValue(const Options& options,
                               std::initializer_list<std::string_view> names) {
    // The search runs from the end, so the last occurrence is the one returned.
    const auto found = std::find_if(options.rbegin(), options.rend(), [&](const Option& option) {
        return isOneOf(option.name, names);
    });
    return found == options.rend() ? nullptr : &found->value;
}

// The name must match exactly across rest, every input and every output.
bool hasOption(const Command& command, std::string_view name) {
    const auto in = [&](const Options& options) {
        return std::any_of(options.begin(), options.end(),
                           [&](const Option& option) { return option.name == name; });
    };
    const auto inFile = [&](const File& file) { return in(file.options); };
    return in(command.rest) || std::any_of(command.inputs.begin(), command.inputs.end(), inFile) ||
           std::any_of(command.outputs.begin(), command.outputs.end(), inFile);
}

void removeOptions(Options& options, std::initializer_list<std::string_view> names) {
    options.erase(std::remove_if(options.begin(), options.end(),
                                 [&](const Option& option) { return isOneOf(option.name, names); }),
                  options.end());
}

// "10.2k" gives 10200 and "1.5" rounds to 2. Any other suffix, such as "10kb", gives false and
// leaves *number untouched.
bool parseNumber(const std::string& text, long* number) {
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // An empty text, or one with no leading number, is rejected before its suffix is examined.
    if (text.empty() || end == text.c_str()) return false;
    const std::string suffix(end);
    if (suffix == "k" || suffix == "K")
        value *= 1e3;
    else if (suffix == "M")
        value *= 1e6;
    else if (!suffix.empty())
        return false;
    *number = std::lround(value);
    return true;
}

bool isLocalFile(const std::string& path) {
    // "pipe:" counts only as a prefix, while "://" counts anywhere in the path.
    return path != "-" && path.rfind("pipe:", 0) != 0 && path.find("://") == std::string::npos;
}

} // namespace tool
