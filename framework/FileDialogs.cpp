/*
 * Shows a folder-item dialog through the toolkit's file dialog, unless a responder set by
 * SetFileDialogResponder answers it instead. ShowModal sets the dialog's mode from the item's
 * kind, then applies its title, name filters and start folder, and turns the first selected path
 * into a folder item.
 */
#include "framework/FileDialogs.h"

#include "framework/FileDialogFilter.h"

#include <QApplication>
#include <QFileDialog>

namespace fw {

namespace {
// While this holds a function, no dialog is shown; passing an empty function to
// SetFileDialogResponder brings the real dialog back.
std::function<FolderItemPtr(const FolderItemDialog&)> dialogResponder;
} // namespace

FolderItemPtr FolderItemDialog::ShowModal() {
    if (dialogResponder) return dialogResponder(*this);

    QFileDialog dialog(QApplication::activeWindow());
    switch (kind_) {
    case FileDialogKind::Open:
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        break;
    case FileDialogKind::SaveAs:
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        break;
    case FileDialogKind::SelectFolder:
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        break;
    }
    if (!promptText_.isEmpty()) dialog.setWindowTitle(promptText_);
    // A folder dialog never shows name filters, even when a filter was set.
    if (kind_ != FileDialogKind::SelectFolder && !filter_.isEmpty()) {
        dialog.setNameFilters(NameFiltersOf(filter_));
        dialog.setOption(QFileDialog::HideNameFilterDetails); // the type names alone
    }
    // A start folder that is missing or names a file is not applied, so the platform picks where
    // the dialog opens.
    if (initialDirectory_ && initialDirectory_->Directory())
        dialog.setDirectory(initialDirectory_->NativePath());
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    const QStringList chosen = dialog.selectedFiles();
    // A cancelled dialog and an empty selection both give nil.
    return chosen.isEmpty() ? nullptr : FolderItem::FromNativePath(chosen.first());
}

void SetFileDialogResponder(std::function<FolderItemPtr(const FolderItemDialog&)> responder) {
    dialogResponder = std::move(responder);
}

} // namespace fw
