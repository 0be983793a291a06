#pragma once
// A file that takes its target's name only once it is complete. It is written
// into a hidden temporary file in the target's own folder and renamed onto the
// target by Commit, so the file that stood there stays whole until then. A
// link standing under the name is replaced as a name, never written through;
// a device or pipe is written in place. What was not committed is removed when
// the object goes.
#include <QByteArray>
#include <QString>
#include <memory>

namespace fw {

class PendingFile {
  public:
    // Nil when CanReplace refuses target or the temporary file cannot be made.
    static std::unique_ptr<PendingFile> Open(const QString& target);
    // Whether target may be written: not a folder (also through a link), in a
    // folder that takes a new file, and what stands under its name is a file
    // the user could write in place, or a link the user may replace there.
    static bool CanReplace(const QString& target);

    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    bool Write(const QByteArray& bytes);
    // Moves the written file onto the target; when that fails, nothing of it
    // stays and the target is as it was.
    bool Commit();
    // The file being written: the hidden one, or the target when in place.
    QString WrittenPath() const { return written_; }

  private:
    PendingFile(int fd, const QString& written, const QString& target, bool replaces);
    int fd_;
    QString written_;
    QString target_;
    bool replaces_; // something stood under the target's name
    bool done_ = false;
};

// Whether anything stands under path's name, a dangling link included.
bool NameExists(const QString& path);

} // namespace fw
