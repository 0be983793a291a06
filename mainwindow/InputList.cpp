/*
 * Feeds the main window's input list and its output field. Files from open-document events, drops
 * and the Add dialog all go through AddInputFile, which appends a row and asks outPath for a
 * proposed output. Removing the selected row, by double-click or the Remove menu item, puts the
 * window back in mode 0 once the list is empty. The Trim and Crop items hand the selected row's
 * first cell to their windows.
 */
#include "clipedit/frmCrop.h"
#include "clipedit/frmTrim.h"
#include "download/frmYouTube.h"
#include "engine/frmAdv.h"
#include "framework/FileDialogs.h"
#include "framework/Runtime.h"
#include "framework/Text.h"
#include "mainwindow/Window1.h"
#include "mainwindow/frmAbout.h"
#include "shell/App.h"
#include "shell/SupTypes.h"

namespace {

// Lists the file at the end of the input list and proposes the output for it.
void AddInputFile(ui::Window1& w, const fw::FolderItem& file) {
    const QString path = w.PosixPath(file.AbsolutePath());
    w.lstIn->AddRow(path);
    w.outPath(path, file.DisplayName());
}

std::shared_ptr<fw::MenuItem> NewMenuItem(const QString& name, const QString& text) {
    auto item = std::make_shared<fw::MenuItem>();
    item->SetName(name);
    item->SetText(text);
    return item;
}

} // namespace

void ui::App::Event_OpenDocument(fw::FolderItemPtr item) {
    AddInputFile(*::Window1(), fw::Deref(item));
}

namespace ui {

void Window1::Event_DropObject(fw::DragItem& obj, int) {
    // A do-while, so the first dragged item is handled before NextItem is asked. Items without a
    // folder item are skipped, and control is yielded after each one.
    do {
        if (obj.FolderItemAvailable() && obj.FolderItem() != nullptr)
            AddInputFile(*this, *obj.FolderItem());
        fw::YieldToFramework();
    } while (obj.NextItem());
}

void Window1::btnBrowserInput_Action() {
    fw::OpenDialog dlg;
    dlg.SetFilter(SupTypes::All());
    dlg.SetPromptText("Please select Input file.");
    // lastFile holds a folder path in the slash form, so it is turned back into the colon form
    // before it becomes a folder item.
    dlg.SetInitialDirectory(fw::FolderItem::FromAbsolutePath(MacPath(lastFile)));
    fw::FolderItemPtr f = dlg.ShowModal();
    if (f == nullptr) return;
    AddInputFile(*this, *f);
    lastFile = getFolder(PosixPath(f->AbsolutePath()), f->DisplayName());
}

void Window1::btnBrowseOutput_Action() {
    fw::FolderItemPtr f;
    // With more than one input a folder is asked for, otherwise a single save-as file; a cancelled
    // dialog leaves txtOut as it was.
    if (lstIn->ListCount() > 1) {
        fw::SelectFolderDialog dlg;
        dlg.SetInitialDirectory(fw::SpecialFolder(fw::SpecialFolderKind::UserHome));
        f = dlg.ShowModal();
    } else {
        fw::SaveAsDialog dlg;
        dlg.SetFilter(SupTypes::All());
        dlg.SetInitialDirectory(fw::SpecialFolder(fw::SpecialFolderKind::UserHome));
        f = dlg.ShowModal();
    }
    if (f != nullptr) txtOut->SetText(PosixPath(f->AbsolutePath()));
}

void Window1::lstIn_DoubleClick() {
    if (lstIn->ListIndex() != -1) lstIn->RemoveRow(lstIn->ListIndex());
    // Runs even when nothing was selected, so an empty list goes back to mode 0 here in either
    // case.
    if (lstIn->ListCount() == 0) changeMode(0);
}

void Window1::lstIn_Change() {}

bool Window1::lstIn_ConstructContextualMenu(fw::MenuItem& base, int, int) {
    if (lstIn->ListIndex() != -1) {
        base.Append(NewMenuItem("rm", "Remove"));
        base.Append(NewMenuItem("trim", "Trim"));
        base.Append(NewMenuItem("crop", "Crop"));
    }
    return false;
}

bool Window1::lstIn_ContextualMenuAction(fw::MenuItem& hitItem) {
    if (fw::TextEquals(hitItem.Name(), "rm")) {
        lstIn_DoubleClick();
    } else if (fw::TextEquals(hitItem.Text(), "trim")) {
        auto trim = ::frmTrim();
        trim->inFIle = lstIn->Cell(lstIn->ListIndex(), 0);
        trim->setDur();
    } else if (fw::TextEquals(hitItem.Text(), "crop")) {
        ::frmCrop()->inFile = lstIn->Cell(lstIn->ListIndex(), 0);
        ::frmCrop()->setEnv();
    }
    return false;
}

void Window1::btnRemoveAll_Action() {
    lstIn->DeleteAllRows();
    txtOut->SetText("");
    changeMode(0);
}

void Window1::btnMore_Action() {
    // Row 3 of cmbQual is Custom, so opening the advanced window also marks the quality as custom.
    cmbQual->SetListIndex(3);
    ::frmAdv()->Show();
}

void Window1::btnAbout_Action() {
    ::frmAbout()->Show();
}

void Window1::btnYouTibe_Action() {
    ::frmYouTube()->ShowModal();
}

} // namespace ui
