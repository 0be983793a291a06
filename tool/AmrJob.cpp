/*
 * Runs an AMR-NB conversion itself rather than leaving it to ffmpeg. It checks the rate and
 * channel options, chooses a mode, and has the installed ffmpeg decode the input to 8 kHz mono
 * s16le on standard output. Those bytes go into an AmrWriter. When the output is an .amr file the
 * writer writes straight into it. Otherwise it writes a temporary .amr file, and a second ffmpeg
 * run muxes that with the input's video. On success the summary line comes from amrSummary or from
 * the muxing run.
 */
#include "AmrJob.h"

#include "AmrEncoder.h"
#include "Outcome.h"
#include "OutputFiles.h"
#include "Process.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <strings.h>
#include <unistd.h>

namespace tool {

namespace {

constexpr const char* encoderName = "libopencore_amrnb";

// Null when the output names no audio codec in any of the three spellings.
const std::string* audioCodec(const Options& options) {
    return optionValue(options, {"-acodec", "-c:a", "-codec:a"});
}

// The settings this encoder cannot take, as it has always said.
std::string unsupportedSettings(const Options& options) {
    // An absent option passes. A value that is not a number, or is not exactly 8000 or 1, fails,
    // so "-ar 44100" gives the rate message and "-ac 2" the mono one.
    long value = 0;
    const std::string* rate = optionValue(options, {"-ar"});
    if (rate && !(parseNumber(*rate, &value) && value == 8000))
        return "Only 8000Hz sample rate supported";
    const std::string* channels = optionValue(options, {"-ac"});
    if (channels && !(parseNumber(*channels, &value) && value == 1)) return "Only mono supported";
    return {};
}

// A given -f decides on its own, so "-f 3gp" with a path ending ".amr" is false. Without -f, the
// extension is compared ignoring case, so "OUT.AMR" is true.
bool writesAmrFile(const File& output) {
    const std::string* format = optionValue(output.options, {"-f"});
    if (format) return *format == "amr";
    const std::string& path = output.path;
    return path.size() >= 4 && strcasecmp(path.c_str() + path.size() - 4, ".amr") == 0;
}

// The input decoded to raw samples for the encoder, on standard output.
Command decodeCommand(Command command) {
    // Strips every video, format, audio and metadata option, so the fixed ones appended next are
    // the only ones that shape the raw stream.
    Options& options = command.outputs.front().options;
    removeOptions(options,
                  {"-vcodec", "-c:v",          "-codec:v",  "-b:v",     "-s",        "-r",
                   "-aspect", "-vf",           "-filter:v", "-vframes", "-frames:v", "-pix_fmt",
                   "-f",      "-acodec",       "-c:a",      "-codec:a", "-b:a",      "-ar",
                   "-ac",     "-map_metadata", "-vn"});
    options.insert(options.end(), {{"-vn", {}, false},
                                   {"-acodec", "pcm_s16le", true},
                                   {"-ar", "8000", true},
                                   {"-ac", "1", true},
                                   {"-f", "s16le", true}});
    command.outputs.front().path = "-";
    return command;
}

// The input's video muxed with the encoded AMR stream into the asked container.
Command muxCommand(Command command, const std::string& amrPath) {
    // Taken before push_back, so this is the new input's index. With one input it is "1".
    const std::string amrInput = std::to_string(command.inputs.size());
    command.inputs.push_back({{}, amrPath});
    Options& options = command.outputs.front().options;
    removeOptions(options,
                  {"-acodec", "-c:a", "-codec:a", "-b:a", "-ar", "-ac", "-af", "-filter:a"});
    // The "?" makes the video map optional, so audio-only inputs still mux. The AMR stream is
    // copied, not encoded again.
    options.insert(
        options.end(),
        {{"-map", "0:v:0?", true}, {"-map", amrInput + ":a:0", true}, {"-c:a", "copy", true}});
    return command;
}

class TempFile {
  public:
    TempFile() {
        const char* dir = std::getenv("TMPDIR");
        path_ = std::string(dir && *dir ? dir : "/tmp") + "/vexaro-XXXXXX.amr";
        // The suffix length 4 keeps ".amr" after the six replaced X's.
        const int fd = mkstemps(path_.data(), 4);
        // Only the name is kept. An empty path tells the caller no file could be made.
        if (fd < 0)
            path_.clear();
        else
            close(fd);
    }
    ~TempFile() {
        // Removes the temporary file whenever convertWithAmr returns, whether it succeeded or not.
        if (!path_.empty()) unlink(path_.c_str());
    }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// The overhead is the 6 header bytes as a share of the frame bytes. For 2700 frame bytes that
// gives "audio:3kB" and "0.222222%". It is only called after frameBytes is known to be nonzero.
std::string amrSummary(uint64_t frameBytes) {
    char line[200];
    snprintf(line, sizeof line,
             "video:0kB audio:%.0fkB subtitle:0kB other streams:0kB global headers:0kB "
             "muxing overhead: %f%%\n",
             double(frameBytes) / 1024, 6 * 100.0 / double(frameBytes));
    return line;
}

// The encoder's mode for the output's settings; false, with the status in *failure, when it
// cannot take them.
bool chooseMode(const Options& options, AmrMode* mode, int* failure) {
    const std::string prefix = "[" + std::string(encoderName) + "] ";
    const std::string problem = unsupportedSettings(options);
    if (!problem.empty()) {
        say(prefix + problem + "\n");
        *failure = fail("error while opening the encoder for output stream #0:0 - maybe incorrect "
                        "parameters such as bit_rate, rate, width or height");
        return false;
    }
    // With no -b:a the mode is 7.
    long bitrate = 12200;
    const std::string* asked = optionValue(options, {"-b:a"});
    if (asked && !parseNumber(*asked, &bitrate)) {
        *failure = fail("the audio bitrate \"" + *asked + "\" is not a number");
        return false;
    }
    *mode = amrModeFor(bitrate);
    // A bitrate that does not match a mode only warns. The conversion goes on with the mode below
    // it.
    if (!mode->exact)
        say(prefix +
            "bitrate not supported: use one of 4.75k, 5.15k, 5.9k, 6.7k, 7.4k, 7.95k, "
            "10.2k or 12.2k; using " +
            mode->name + "\n");
    return true;
}

} // namespace

// True when any output names this encoder for audio and does not also disable audio with -an.
bool usesAmr(const Command& command) {
    for (const File& output : command.outputs) {
        const std::string* codec = audioCodec(output.options);
        if (codec && *codec == encoderName && !optionValue(output.options, {"-an"})) return true;
    }
    return false;
}

int convertWithAmr(const std::string& ffmpeg, const Command& command, std::string* summary) {
    if (command.outputs.size() != 1) return fail(std::string(encoderName) + " takes one output");
    AmrMode mode{};
    int failure = 1;
    if (!chooseMode(command.outputs.front().options, &mode, &failure)) return failure;

    // Straight into the output, or into a temporary .amr file for ffmpeg to mux.
    const bool muxed = !writesAmrFile(command.outputs.front());
    std::optional<TempFile> temp;
    // The comma expression creates the temporary file only when muxing is needed.
    if (muxed && (temp.emplace(), temp->path().empty()))
        return fail("no temporary file could be made: " + writeProblem(errno));
    const std::string amrPath = muxed ? temp->path() : command.outputs.front().path;
    AmrWriter writer(mode.mode);
    // When not muxing, this is what creates the final output file.
    if (!writer.open(amrPath)) return fail("\"" + amrPath + "\": " + writeProblem(errno));

    OutputFilter decoding;
    int writeError = 0;
    const int status =
        run(ffmpeg, toArgs(decodeCommand(command)), decoding, [&](const char* data, size_t size) {
            // errno is captured right away, before later calls can change it. Returning false
            // stops the decoding run.
            if (writer.push(data, size)) return true;
            writeError = errno;
            return false;
        });
    // finish runs even after a failed decode, so the partial last frame is padded and the file
    // closed. If errno is 0 the error falls back to EIO.
    if (!writer.finish() && !writeError) writeError = errno ? errno : EIO;
    // A write error is reported before any decoding status.
    if (writeError) return fail("the AMR stream could not be written: " + writeProblem(writeError));
    if (status != 0) return conclude(status, command, decoding);
    // No frames means the decoder delivered no samples.
    if (writer.frameBytes() == 0) return fail("the input has no audio to encode");
    if (!muxed) {
        *summary = amrSummary(writer.frameBytes());
        return 0;
    }
    OutputFilter muxing;
    const int muxStatus =
        conclude(run(ffmpeg, toArgs(muxCommand(command, amrPath)), muxing), command, muxing);
    if (muxStatus == 0) *summary = muxing.summary();
    return muxStatus;
}

} // namespace tool
