#pragma once
// The open, save and select-folder dialogs. ShowModal gives the chosen item, or
// nil when the user cancels. The filter is a text of registered file type
// names, each followed by ";"; an initial folder that is nil or missing leaves
// the start to the platform.
#include "framework/FolderItem.h"

#include <QString>
#include <functional>

namespace fw {

enum class FileDialogKind { Open, SaveAs, SelectFolder };

class FolderItemDialog {
  public:
    virtual ~FolderItemDialog() = default;

    FileDialogKind Kind() const { return kind_; }
    QString Filter() const { return filter_; }
    void SetFilter(const QString& filter) { filter_ = filter; }
    FolderItemPtr InitialDirectory() const { return initialDirectory_; }
    void SetInitialDirectory(FolderItemPtr folder) { initialDirectory_ = std::move(folder); }
    QString PromptText() const { return promptText_; }
    void SetPromptText(const QString& prompt) { promptText_ = prompt; }

    FolderItemPtr ShowModal();

  protected:
    explicit FolderItemDialog(FileDialogKind kind) : kind_(kind) {}

  private:
    FileDialogKind kind_;
    QString filter_;
    FolderItemPtr initialDirectory_;
    QString promptText_;
};

// Picks one existing file.
class OpenDialog : public FolderItemDialog {
  public:
    OpenDialog() : FolderItemDialog(FileDialogKind::Open) {}
};

// Names a file to write, existing or new.
class SaveAsDialog : public FolderItemDialog {
  public:
    SaveAsDialog() : FolderItemDialog(FileDialogKind::SaveAs) {}
};

// Picks a folder; the filter is not used.
class SelectFolderDialog : public FolderItemDialog {
  public:
    SelectFolderDialog() : FolderItemDialog(FileDialogKind::SelectFolder) {}
};

// Tests answer the dialogs instead of the user: the responder sees the dialog
// as it would be shown and returns the pick, or nil to cancel.
void SetFileDialogResponder(std::function<FolderItemPtr(const FolderItemDialog& dialog)> responder);

} // namespace fw
