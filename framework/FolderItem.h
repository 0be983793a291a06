#pragma once
// Files and folders by path. The whole file system is one volume, named
// BootVolumeName; its absolute path form is "Root:folder:name" (a folder's
// ends with ":"). A ":" inside a native name stands as ColonInName in that form
// and in Name (see ColonForm.h). An item keeps its path as the system resolves
// it: a ".." after a linked folder leads to the parent of the link's target.
#include <QString>
#include <memory>

namespace fw {

extern const QString BootVolumeName;

class FolderItem {
  public:
    // Nil when the path does not begin with the name of a mounted volume.
    static std::shared_ptr<FolderItem> FromAbsolutePath(const QString& colonPath);
    static std::shared_ptr<FolderItem> FromNativePath(const QString& nativePath);

    QString AbsolutePath() const;
    QString NativePath() const { return path_; }
    QString Name() const;
    QString DisplayName() const;
    bool Exists() const;
    bool Directory() const;
    bool IsReadable() const;
    // An existing item that may be written; a new item whose folder may be written.
    bool IsWriteable() const;
    std::shared_ptr<FolderItem> Parent() const;
    std::shared_ptr<FolderItem> Child(const QString& name) const;
    // Whether both name one existing file, as the file system resolves names
    // (see SameFile.h).
    bool SameFileAs(const FolderItem& other) const;
    // What stands under the item's name now, as a text that changes when a file
    // appears there, goes, or is replaced or written; empty when nothing is there.
    QString Stamp() const;
    // Deleting a missing file is no error.
    void Delete() const;

  private:
    explicit FolderItem(const QString& nativePath);
    QString path_;
};

using FolderItemPtr = std::shared_ptr<FolderItem>;

// Temporary is TemporaryFolderPath (PrivateFolder.h).
enum class SpecialFolderKind { Desktop, UserHome, Temporary };
FolderItemPtr SpecialFolder(SpecialFolderKind kind);

} // namespace fw
