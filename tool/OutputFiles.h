// Where the outputs are written: each into a temporary file beside it, moved into place only
// when the conversion is complete, so a failed or stopped conversion leaves nothing under the
// output's name and keeps the file that was there before.
#pragma once

#include "Dialect.h"

#include <string>
#include <vector>

namespace tool {

// The message for an output that is the same file (device and inode) as an input; empty when
// none is.
std::string sameFileProblem(const Command& command);

// Why writing failed, for an errno value: a full disk is said as such.
std::string writeProblem(int error);
std::string cannotBeWritten(const std::string& output, int error);

class PendingOutputs {
  public:
    PendingOutputs() = default;
    PendingOutputs(const PendingOutputs&) = delete;
    PendingOutputs& operator=(const PendingOutputs&) = delete;
    // Removes every temporary file that was not moved into place.
    ~PendingOutputs();

    // Makes the temporary files and points command's outputs at them; false with a message in
    // *problem when an output cannot be written, or exists and may not or could not be
    // replaced in place by this user.
    bool prepare(Command& command, std::string* problem);
    // Moves every temporary file onto its output, each checked again as prepare did; false with
    // a message in *problem.
    bool commit(std::string* problem);

  private:
    struct Pending {
        std::string temporary, target, output;
    };
    std::vector<Pending> pending_;
};

} // namespace tool
