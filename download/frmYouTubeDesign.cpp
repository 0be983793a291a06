/*
 * Sets up the YouTube downloader dialog. Layout fixes the window's frame and size. CreateControls
 * builds every control through _CreateControls0, giving each its bounds, starting values and tab
 * index. The HTTP socket's progress, page, error and download-complete events, the three buttons'
 * actions and the URL field's context menu are each forwarded to a handler method of this form.
 * Each lambda captures this, so the handlers run on the form and the socket's callbacks must not
 * outlive it.
 */
#include "download/frmYouTube.h"
#include "shell/ProjectPictures.h"

namespace ui {

// A 440 by 137 movable modal dialog, placed by its parent's screen, with only a close button and
// resizing turned off, so the fixed control bounds set below are never stretched.
void frmYouTube::Layout() {
    SetTitle("YouTube Downloader");
    SetWidth(440);
    SetHeight(137);
    SetMinimumSize(64, 64);
    SetMaximumSize(32000, 32000);
    SetFrame(MovableModalDialog);
    SetPlacement(ParentScreenPlacement);
    SetResizeable(false);
    SetCloseButton(true);
    SetMinimizeButton(false);
    SetMaximizeButton(false);
    SetVisible(true);
}

void frmYouTube::CreateControls() {
    _CreateControls0();
}

void frmYouTube::_CreateControls0() {
    // The socket starts with an empty address and port 0; these are set before a request is made.
    HTTP = NewControl<fw::HTTPSocket>("HTTP");
    HTTP->SetAddress("");
    HTTP->SetPort(0);
    HTTP->SetYield(false);
    // Passes on the bytes received so far, the expected total and the piece just read.
    HTTP->ReceiveProgress = [this](int64_t received, int64_t total, const QByteArray& piece) {
        HTTP_ReceiveProgress(received, total, piece);
    };
    HTTP->PageReceived = [this](const QString& url, int status, const fw::InternetHeaders& headers,
                                const QString& content) {
        HTTP_PageReceived(url, status, headers, content);
    };
    HTTP->Error = [this](int code) { HTTP_Error(code); };
    HTTP->DownloadComplete = [this](const QString& url, int status,
                                    const fw::InternetHeaders& headers, fw::FolderItemPtr file) {
        HTTP_DownloadComplete(url, status, headers, file);
    };

    // The bar runs from 0 to 100, so whoever moves it gives a percentage rather than a byte count.
    bar = NewControl<fw::ProgressBar>("bar");
    bar->SetBounds(14, 104, 250, 20);
    bar->SetMaximum(100);
    bar->SetValue(0);
    bar->SetTabIndex(1);

    // Tab indices run 1, 4, 5 and then 6 to 13 in the order the controls are created.
    btnDown = NewControl<fw::PushButton>("btnDown");
    btnDown->SetBounds(276, 99, 88, 28);
    btnDown->SetCaption("Download");
    btnDown->SetBold(true);
    btnDown->SetTabIndex(4);
    btnDown->Action = [this] { btnDown_Action(); };

    btnBrowse = NewControl<fw::PushButton>("btnBrowse");
    btnBrowse->SetBounds(376, 71, 44, 20);
    btnBrowse->SetCaption("...");
    btnBrowse->SetTabIndex(5);
    btnBrowse->Action = [this] { btnBrowse_Action(); };

    // Hidden from the start; its one-character text is set from a character code.
    quote = NewControl<fw::StaticText>("quote");
    quote->SetBounds(14, 123, 12, 20);
    quote->SetText(QString(QChar(34)));
    quote->SetTextSize(12);
    quote->SetVisible(false);
    quote->SetTabIndex(6);

    // Shows the picture returned by vxrsmall and never takes focus, so tabbing passes over it.
    Canvas1 = NewControl<fw::Canvas>("Canvas1");
    Canvas1->SetBackdrop(vxrsmall());
    Canvas1->SetBounds(391, 4, 29, 29);
    Canvas1->SetAcceptFocus(false);
    Canvas1->SetTabIndex(7);

    Separator1 = NewControl<fw::Separator>("Separator1");
    Separator1->SetBounds(14, 14, 365, 1);
    Separator1->SetTabIndex(8);

    StaticText1 = NewControl<fw::StaticText>("StaticText1");
    StaticText1->SetBounds(14, 38, 48, 20);
    StaticText1->SetText("URL:");
    StaticText1->SetTabIndex(9);

    StaticText2 = NewControl<fw::StaticText>("StaticText2");
    StaticText2->SetBounds(14, 72, 48, 20);
    StaticText2->SetText("File:");
    StaticText2->SetTabIndex(10);

    btnClose = NewControl<fw::PushButton>("btnClose");
    btnClose->SetBounds(371, 99, 50, 28);
    btnClose->SetCaption("Close");
    btnClose->SetTabIndex(11);
    btnClose->Action = [this] { btnClose_Action(); };

    txtIn = NewControl<fw::EditField>("txtIn");
    txtIn->SetBounds(62, 36, 358, 22);
    txtIn->SetMultiLine(false);
    txtIn->SetText("");
    txtIn->SetTabIndex(12);
    // Returns whatever txtIn_ConstructContextualMenu returns for the base menu and the click
    // position.
    txtIn->ConstructContextualMenu = [this](fw::MenuItem& base, int x, int y) {
        return txtIn_ConstructContextualMenu(base, x, y);
    };

    txtOut = NewControl<fw::EditField>("txtOut");
    txtOut->SetBounds(62, 71, 302, 22);
    txtOut->SetMultiLine(false);
    // Starts as the word "auto" rather than empty.
    txtOut->SetText("auto");
    txtOut->SetTabIndex(13);
}

} // namespace ui
