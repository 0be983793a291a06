/*
 * Handles the download window's save picker, its close button and clipboard pasting into the
 * address field. On opening, clipboard text that contains the video site host is taken as the
 * address.
 */
#include "download/frmYouTube.h"
#include "framework/Clipboard.h"
#include "framework/FileDialogs.h"
#include "framework/Text.h"
#include "shell/FlashVIdeo.h"
#include "shell/Settings.h"

namespace ui {

void frmYouTube::btnBrowse_Action() {
    fw::SaveAsDialog dlg;
    dlg.SetFilter(FlashVIdeo::All());
    dlg.SetInitialDirectory(fw::SpecialFolder(fw::SpecialFolderKind::UserHome));
    fw::FolderItemPtr f = dlg.ShowModal();
    // ".flv" is added to whatever path the dialog returns.
    if (f != nullptr) txtOut->SetText(f->AbsolutePath() + ".flv");
}

void frmYouTube::btnClose_Action() {
    ::frmYouTube()->Close();
}

// A contextual click pastes the clipboard's text over the address; no menu shows.
bool frmYouTube::txtIn_ConstructContextualMenu(fw::MenuItem&, int, int) {
    fw::Clipboard c;
    if (c.TextAvailable()) txtIn->SetText(c.Text());
    // The clipboard is closed even when it holds no text.
    c.Close();
    return false;
}

void frmYouTube::Event_Open() {
    fw::Clipboard c;
    // InStr is 1-based, so any positive result means the host appears somewhere in the text.
    if (c.TextAvailable() && fw::InStr(c.Text(), videoSiteHost) > 0) txtIn->SetText(c.Text());
    c.Close();
}

} // namespace ui
