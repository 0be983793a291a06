#include "download/frmYouTube.h"
#include "framework/FolderItem.h"
#include "framework/MsgBox.h"
#include "framework/OpenDocument.h"
#include "framework/PendingFile.h"
#include "framework/Text.h"
#include "mainwindow/Window1.h"
#include "shell/Settings.h"

namespace ui {

namespace {

// The t token is a short text; one that runs on further is taken as one without an end.
constexpr int kTokenMax = 1024;

} // namespace

void frmYouTube::btnDown_Action() {
    if (txtOut->Text() == "") {
        fw::MsgBox("Please select a location to save the YouTube video.");
        return;
    }
    if (!fw::TextEquals(txtOut->Text(), "auto") && !targetAccepted()) return;
    const QString url = txtIn->Text();
    if (fw::InStr(url, "v=") == 0) {
        fw::MsgBox("Please insert a valid YouTube URL.");
        return;
    }
    const int idStart = fw::InStr(url, "v=") + 2;
    const int idEnd = fw::InStr(idStart, url, "&");
    vVar = idEnd > 0 ? fw::Mid(url, idStart, idEnd - idStart) : fw::Mid(url, idStart);
    HTTP->Get(url);
    bar->SetMaximum(0);
}

void frmYouTube::HTTP_PageReceived(const QString&, int, const fw::InternetHeaders& headers,
                                   const QString& content) {
    btnDown->SetCaption("Download");
    if (tVar == "" && !bReady) {
        const QString q = quote->Text();
        const QString marker = q + "t" + q + ": " + q;
        const int found = fw::InStr(content, marker);
        if (found == 0) {
            bar->SetMaximum(100);
            fw::MsgBox("Could not find the t parameter. YouTube download algorith is broken.");
            return;
        }
        if (fw::TextEquals(txtOut->Text(), "auto")) {
            const int titleStart = fw::InStr(content, "<title>") + 7;
            const int titleEnd = fw::InStr(content, "</title>");
            const QString title = fw::Mid(content, titleStart, titleEnd - titleStart);
            const fw::FolderItemPtr desktop = fw::SpecialFolder(fw::SpecialFolderKind::Desktop);
            txtOut->SetText(fw::Deref(desktop).AbsolutePath() + titleFileName(title));
            if (!targetAccepted()) {
                bar->SetMaximum(100);
                return;
            }
        }
        const QString rest = fw::Mid(content, found + 6, kTokenMax + 1);
        tVar = fw::Left(rest, fw::InStr(rest, q) - 1);
        HTTP->Get("http://" + videoSiteHost + "/get_video?video_id=" + vVar + "&t=" + tVar);
    } else if (!bReady) {
        if (fw::InStr(headers.Source(), "303 See Other") == 0) {
            bar->SetMaximum(100);
            fw::MsgBox("Could not get the redirect URL. YouTube download algorith is broken.");
            return;
        }
        const QString location = headers.Value("Location");
        if (location == "") {
            bar->SetMaximum(100);
            fw::MsgBox("Could not get the Location URL from HTTP header. YouTube download "
                       "algorith is broken.");
            return;
        }
        bReady = true;
        txtOut->SetEnabled(false);
        txtIn->SetEnabled(false);
        btnDown->SetEnabled(false);
        btnBrowse->SetEnabled(false);
        bar->SetMaximum(100);
        HTTP->Get(location, fw::FolderItem::FromAbsolutePath(txtOut->Text()));
    }
}

void frmYouTube::HTTP_ReceiveProgress(int64_t bytesReceived, int64_t totalBytes,
                                      const QByteArray&) {
    try {
        const int64_t percent =
            totalBytes == 0
                ? 0
                : static_cast<int64_t>(static_cast<__int128>(bytesReceived) * 100 / totalBytes);
        fw::Deref(bar).SetValue(static_cast<int>(percent));
        fw::Deref(btnDown).SetCaption(fw::CStr(static_cast<long long>(percent)) + "%");
    } catch (const fw::NilObjectException&) {
        // The window is going away.
    }
}

void frmYouTube::HTTP_Error(int code) {
    if (code == fw::HTTPSocket::FileNotCreated || code == fw::HTTPSocket::FileNotWritten)
        fw::MsgBox("Download file could not be created. Please reselect a location to save the "
                   "YouTube video.");
    else
        fw::MsgBox("A connection error has occured. Please check your Internet connection.");
}

void frmYouTube::HTTP_DownloadComplete(const QString&, int, const fw::InternetHeaders&,
                                       fw::FolderItemPtr) {
    fw::FolderItemPtr f = fw::FolderItem::FromAbsolutePath(txtOut->Text());
    auto w = ::Window1();
    w->lstIn->AddRow(w->PosixPath(txtOut->Text()));
    w->outPath(w->PosixPath(fw::Deref(f).AbsolutePath()), f->DisplayName());
    ::frmYouTube()->Close();
}

// A transfer still running when the window closes is stopped; the socket
// removes its unfinished file and keeps the one it was to replace.
void frmYouTube::Event_Close() {
    HTTP->Close();
}

// What stands under the target's name, a link too, is replaced only after a
// Yes; a target that cannot be written (a folder among them) is refused. A
// text that names no file item cannot be written either.
bool frmYouTube::targetAccepted() {
    // Files opened while the question is on screen are listed once it is answered.
    fw::DocumentHold holdOpenedFiles;
    fw::FolderItemPtr f = fw::FolderItem::FromAbsolutePath(txtOut->Text());
    if (f != nullptr && fw::NameExists(f->NativePath()) && !f->Directory()) {
        if (fw::MsgBox("Ouput File exist. Is it OK to overwrite?", 36, "") == fw::MsgBoxNo)
            return false;
    }
    if (f == nullptr || !fw::PendingFile::CanReplace(f->NativePath())) {
        fw::MsgBox("Please select a destination that you have write access.");
        return false;
    }
    return true;
}

} // namespace ui
