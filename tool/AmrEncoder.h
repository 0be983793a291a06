// AMR-NB encoding with opencore-amr into a standard .amr file ("#!AMR\n" and the frames).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace tool {

struct AmrMode {
    int mode;   // the encoder's mode, 0 (4.75k) to 7 (12.2k)
    bool exact; // the bitrate asked for is the mode's own
    const char* name;
};

// The mode for a bitrate in bits per second: the highest one not above it (the lowest below).
AmrMode amrModeFor(long bitrate);

// Encodes 8000 Hz mono 16-bit little-endian samples in 20 ms frames.
class AmrWriter {
  public:
    explicit AmrWriter(int mode);
    ~AmrWriter();
    AmrWriter(const AmrWriter&) = delete;
    AmrWriter& operator=(const AmrWriter&) = delete;

    // Creates the file and writes the header; false with errno set when it cannot.
    bool open(const std::string& path);
    // Encodes every complete frame of the samples so far; false when writing failed.
    bool push(const char* data, size_t size);
    // Encodes the last frame, padded with silence, and closes the file; false when that failed.
    bool finish();

    uint64_t frameBytes() const { return frameBytes_; }

  private:
    bool encodeFrame();

    static constexpr size_t frameSamples = 160;
    void* state_;
    int mode_;
    FILE* file_ = nullptr;
    unsigned char carry_[frameSamples * 2];
    size_t carried_ = 0;
    uint64_t frameBytes_ = 0;
};

} // namespace tool
