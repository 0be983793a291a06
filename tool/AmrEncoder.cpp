/*
 * Turns 16-bit samples into an AMR-NB file with the opencore-amr encoder. amrModeFor maps a
 * bitrate to one of the eight modes in a table ordered by rate. An AmrWriter holds one encoder
 * state and one open file, and is used as open, then push any number of times, then finish: open
 * writes the 6-byte header, push gathers bytes into a one-frame buffer and encodes each full
 * frame, and finish pads and encodes what is left before closing the file.
 */
#include "AmrEncoder.h"

#include <opencore-amrnb/interf_enc.h>

#include <algorithm>

namespace tool {

namespace {

struct ModeRate {
    long bitrate;
    const char* name;
};
// Ordered by rising rate, so each entry's index is its mode number.
constexpr ModeRate modeRates[] = {{4750, "4.75k"},  {5150, "5.15k"}, {5900, "5.9k"},
                                  {6700, "6.7k"},   {7400, "7.4k"},  {7950, "7.95k"},
                                  {10200, "10.2k"}, {12200, "12.2k"}};

} // namespace

// Keeps the last entry whose rate is not above the bitrate. For 8000 that is 7950, so mode 5 with
// exact false. For 3000 no entry matches, so mode stays 0 and exact is false.
AmrMode amrModeFor(long bitrate) {
    int mode = 0;
    for (int i = 0; i < 8; ++i)
        if (modeRates[i].bitrate <= bitrate) mode = i;
    return {mode, modeRates[mode].bitrate == bitrate, modeRates[mode].name};
}

// The 0 turns off discontinuous transmission, so every 20 ms gives a speech frame.
AmrWriter::AmrWriter(int mode) : state_(Encoder_Interface_init(0)), mode_(mode) {}

AmrWriter::~AmrWriter() {
    if (file_) fclose(file_);
    Encoder_Interface_exit(state_);
}

bool AmrWriter::open(const std::string& path) {
    file_ = fopen(path.c_str(), "wb");
    return file_ && fwrite("#!AMR\n", 1, 6, file_) == 6;
}

bool AmrWriter::push(const char* data, size_t size) {
    while (size > 0) {
        // Fills only the room left in the buffer, so a push can end partway through a frame. For
        // example, 500 bytes into an empty buffer encode one 320-byte frame and leave 180 bytes
        // carried.
        const size_t take = std::min(size, sizeof carry_ - carried_);
        std::copy(data, data + take, carry_ + carried_);
        carried_ += take;
        data += take;
        size -= take;
        if (carried_ == sizeof carry_ && !encodeFrame()) return false;
    }
    return true;
}

bool AmrWriter::finish() {
    if (carried_ > 0) {
        std::fill(carry_ + carried_, carry_ + sizeof carry_, 0);
        if (!encodeFrame()) return false;
    }
    // Nulling the pointer stops the destructor from closing the file a second time.
    const bool closed = fclose(file_) == 0;
    file_ = nullptr;
    return closed;
}

bool AmrWriter::encodeFrame() {
    short samples[frameSamples];
    for (size_t i = 0; i < frameSamples; ++i)
        samples[i] = short(uint16_t(carry_[2 * i] | carry_[2 * i + 1] << 8));
    unsigned char frame[64];
    const int size = Encoder_Interface_Encode(state_, Mode(mode_), samples, frame, 0);
    carried_ = 0;
    // The size includes the frame's own type byte, and frameBytes_ leaves out the 6-byte file
    // header.
    if (size <= 0 || fwrite(frame, 1, size_t(size), file_) != size_t(size)) return false;
    frameBytes_ += uint64_t(size);
    return true;
}

} // namespace tool
