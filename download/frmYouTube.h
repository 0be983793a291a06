#pragma once
// The download window: fetches one video from the video site into the input list.
#include "framework/Canvas.h"
#include "framework/EditField.h"
#include "framework/HTTPSocket.h"
#include "framework/MenuItem.h"
#include "framework/ProgressBar.h"
#include "framework/PushButton.h"
#include "framework/Separator.h"
#include "framework/StaticText.h"
#include "framework/Window.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace ui {

class frmYouTube : public fw::Window {
  public:
    // Properties
    bool bReady = false;
    QString tVar;
    QString vVar;

    // Controls, in creation order
    fw::HTTPSocket* HTTP = nullptr;
    fw::ProgressBar* bar = nullptr;
    fw::PushButton* btnDown = nullptr;
    fw::PushButton* btnBrowse = nullptr;
    fw::StaticText* quote = nullptr;
    fw::Canvas* Canvas1 = nullptr;
    fw::Separator* Separator1 = nullptr;
    fw::StaticText* StaticText1 = nullptr;
    fw::StaticText* StaticText2 = nullptr;
    fw::PushButton* btnClose = nullptr;
    fw::EditField* txtIn = nullptr;
    fw::EditField* txtOut = nullptr;

    // Handlers
    void HTTP_ReceiveProgress(int64_t bytesReceived, int64_t totalBytes, const QByteArray& newData);
    void HTTP_PageReceived(const QString& url, int httpStatus, const fw::InternetHeaders& headers,
                           const QString& content);
    void HTTP_Error(int code);
    void HTTP_DownloadComplete(const QString& url, int httpStatus,
                               const fw::InternetHeaders& headers, fw::FolderItemPtr file);
    void btnDown_Action();
    void btnBrowse_Action();
    void btnClose_Action();
    bool txtIn_ConstructContextualMenu(fw::MenuItem& base, int x, int y);
    void Event_Open() override;
    void Event_Close() override;

  protected:
    void Layout() override;
    void CreateControls() override;

  private:
    void _CreateControls0();
    // The name of an "auto" target: the decoded page title as one file name, ".flv" added.
    QString titleFileName(const QString& title) const;
    // Asks before replacing the file field's target and refuses one that cannot
    // be written; false when the download stops there.
    bool targetAccepted();
};

} // namespace ui

// The download window's single instance.
std::shared_ptr<ui::frmYouTube> frmYouTube();
