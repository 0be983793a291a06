// Passes ffmpeg's messages through as they arrive, writing every "time=HH:MM:SS.xx" as plain
// seconds and holding back the closing summary until the caller knows the output is complete.
#pragma once

#include <string>
#include <string_view>

namespace tool {

class OutputFilter {
  public:
    // Text to write now for the next piece of messages.
    std::string feed(std::string_view piece) {
        pending_ += piece;
        std::string out;
        size_t pos = 0;
        while (pos < pending_.size()) {
            const std::string_view rest = std::string_view(pending_).substr(pos);
            const size_t end = rest.find_first_of("\r\n");
            if (end != std::string_view::npos) {
                takeLine(rest.substr(0, end + 1), out);
                pos += end + 1;
                inProgressLine_ = false;
                continue;
            }
            // An unfinished line: progress lines go out at once, up to a possibly cut "time=".
            if (!inProgressLine_) {
                if (mayStillBecomeProgress(rest)) break;
                inProgressLine_ = startsWithProgress(rest);
                if (!inProgressLine_) break;
            }
            const size_t safe = safeLength(rest);
            out += rewriteTimes(rest.substr(0, safe));
            pos += safe;
            break;
        }
        pending_.erase(0, pos);
        return out;
    }

    // Text to write when the messages have ended.
    std::string finish() {
        std::string out;
        if (!pending_.empty()) takeLine(pending_, out);
        pending_.clear();
        inProgressLine_ = false;
        return out;
    }

    // The summary lines held back, in the order they came.
    const std::string& summary() const { return summary_; }

    // Whether ffmpeg said that an output got no frames at all (a seek past the input's end).
    bool nothingEncoded() const { return nothingEncoded_; }
    // Whether ffmpeg could not write for want of space.
    bool diskFull() const { return diskFull_; }

    // Every "time=[-]H:MM:SS.xx" in text as plain seconds ("time=83.45").
    static std::string rewriteTimes(std::string_view text) {
        static constexpr std::string_view key = "time=";
        std::string out;
        size_t pos = 0;
        for (size_t at; (at = text.find(key, pos)) != std::string_view::npos;) {
            const size_t value = at + key.size();
            out.append(text.substr(pos, value - pos));
            size_t length = 0;
            out += plainSeconds(text.substr(value), &length);
            pos = value + length;
        }
        out.append(text.substr(pos));
        return out;
    }

  private:
    // ffmpeg's closing line ("video:1kB audio:2kB ... muxing overhead: 0.5%"); a message that
    // merely quotes those words, in a file's name for instance, is not one.
    static bool isSummary(std::string_view line) {
        return line.substr(0, 6) == "video:" &&
               line.find("muxing overhead") != std::string_view::npos;
    }

    static bool startsWithProgress(std::string_view text) {
        return text.substr(0, 6) == "frame=" || text.substr(0, 5) == "size=";
    }

    // True while text is too short to tell whether it starts a progress line.
    static bool mayStillBecomeProgress(std::string_view text) {
        for (std::string_view word : {"frame=", "size="})
            if (text.size() < word.size() && word.substr(0, text.size()) == text) return true;
        return false;
    }

    // How much of an unfinished progress line can go out without cutting a "time=" value.
    static size_t safeLength(std::string_view text) {
        static constexpr std::string_view key = "time=";
        const size_t at = text.rfind(key);
        if (at != std::string_view::npos &&
            text.find_first_not_of("-0123456789:.", at + key.size()) == std::string_view::npos)
            return at;
        for (size_t cut = key.size() - 1; cut > 0; --cut)
            if (text.size() >= cut && text.substr(text.size() - cut) == key.substr(0, cut))
                return text.size() - cut;
        return text.size();
    }

    // The seconds of "[-]H:MM:SS[.xx]" at the start of text; length 0 when it is not a time.
    static std::string plainSeconds(std::string_view text, size_t* length) {
        *length = 0;
        size_t i = text.substr(0, 1) == "-" ? 1 : 0;
        long parts[3] = {0, 0, 0};
        for (int part = 0; part < 3; ++part) {
            const size_t start = i;
            while (i < text.size() && text[i] >= '0' && text[i] <= '9')
                parts[part] = parts[part] * 10 + (text[i++] - '0');
            if (i == start || (part < 2 && (i >= text.size() || text[i++] != ':'))) return {};
        }
        size_t fraction = i;
        if (i < text.size() && text[i] == '.')
            for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9';)
                ++i;
        *length = i;
        const long whole = parts[0] * 3600 + parts[1] * 60 + parts[2];
        return (text[0] == '-' ? "-" : "") + std::to_string(whole) +
               std::string(text.substr(fraction, i - fraction));
    }

    void takeLine(std::string_view line, std::string& out) {
        if (line.find("nothing was encoded") != std::string_view::npos) nothingEncoded_ = true;
        if (line.find("No space left on device") != std::string_view::npos) diskFull_ = true;
        if (!inProgressLine_ && isSummary(line))
            summary_ += line;
        else
            out += rewriteTimes(line);
    }

    std::string pending_;
    std::string summary_;
    bool inProgressLine_ = false;
    bool nothingEncoded_ = false;
    bool diskFull_ = false;
};

} // namespace tool
