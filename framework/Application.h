#pragma once
// The application object: one per run, registered with the framework.
#include "framework/FolderItem.h"

#include <memory>

namespace fw {

class Application {
  public:
    virtual ~Application() = default;

    // Quit once the last open window has closed.
    bool AutoQuit() const { return autoQuit_; }
    void SetAutoQuit(bool value);

    FolderItemPtr ExecutableFile() const;
    int MajorVersion() const;
    int MinorVersion() const;
    int BugVersion() const;

    // A file opened with the program from the desktop (see OpenDocument.h).
    virtual void Event_OpenDocument(FolderItemPtr item) { (void)item; }

  private:
    bool autoQuit_ = false;
};

void RegisterApplication(std::shared_ptr<Application> app);
std::shared_ptr<Application> CurrentApplication();
// The running program's executable file, also before an application is registered.
FolderItemPtr ExecutableFile();

// Tests place the executable elsewhere (for example in a folder with blanks).
void SetExecutablePathForTesting(const QString& nativePath);

} // namespace fw
