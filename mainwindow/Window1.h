#pragma once
// The main window. Its design and user-interface handlers live in mainwindow/,
// the conversion handlers and methods in engine/.
#include "framework/Canvas.h"
#include "framework/CheckBox.h"
#include "framework/ChoiceBox.h"
#include "framework/DragItem.h"
#include "framework/EditField.h"
#include "framework/FolderItem.h"
#include "framework/HTTPSocket.h"
#include "framework/ImageWell.h"
#include "framework/Listbox.h"
#include "framework/MenuItem.h"
#include "framework/Picture.h"
#include "framework/ProgressBar.h"
#include "framework/PushButton.h"
#include "framework/Separator.h"
#include "framework/Shell.h"
#include "framework/StaticText.h"
#include "framework/Thread.h"
#include "framework/Timer.h"
#include "framework/Window.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace ui {

class Window1 : public fw::Window {
  public:
    // Properties
    QString appDir;
    int32_t defAB = 0;
    int32_t defVB = 0;
    bool done = false;
    int32_t FilesNotOK = 0;
    QString lastFile;

    // Controls, in creation order
    fw::Thread* thrUpdate = nullptr;
    fw::Listbox* lstIn = nullptr;
    fw::PushButton* btnBrowserInput = nullptr;
    fw::PushButton* btnBrowseOutput = nullptr;
    fw::PopupMenu* popMode = nullptr;
    fw::PopupMenu* cmbQual = nullptr;
    fw::PushButton* btnConvert = nullptr;
    fw::StaticText* lblQual = nullptr;
    fw::StaticText* StaticText2 = nullptr;
    fw::StaticText* StaticText3 = nullptr;
    fw::StaticText* lblQual1 = nullptr;
    fw::HTTPSocket* HTTP = nullptr;
    fw::Timer* Timer1 = nullptr;
    fw::PushButton* btnMore = nullptr;
    fw::Separator* Separator2 = nullptr;
    fw::PushButton* btnHelp = nullptr;
    fw::PushButton* btnUpdate = nullptr;
    fw::PushButton* btnAbout = nullptr;
    fw::PushButton* btnRemoveAll = nullptr;
    fw::Canvas* cnv2 = nullptr;
    fw::PushButton* btnYouTibe = nullptr;
    fw::Canvas* cnv1 = nullptr;
    fw::StaticText* quote = nullptr;
    fw::Thread* Thread1 = nullptr;
    fw::Shell* shel = nullptr;
    fw::ImageWell* fProg = nullptr;
    fw::ProgressBar* bar2 = nullptr;
    fw::Canvas* cnv21 = nullptr;
    fw::StaticText* lblStatus = nullptr;
    fw::StaticText* lblFail = nullptr;
    fw::PushButton* btnOK = nullptr;
    fw::PushButton* btnMore2 = nullptr;
    fw::Separator* Separator3 = nullptr;
    fw::ProgressBar* bar1 = nullptr;
    fw::StaticText* lblFileName = nullptr;
    fw::EditField* txtFail = nullptr;
    fw::Timer* tProgress = nullptr;
    fw::Timer* tNextFile = nullptr;
    fw::Listbox* lstQ = nullptr;
    fw::EditField* txtOut = nullptr;

    // Handlers
    void thrUpdate_Run();
    void lstIn_DoubleClick();
    void lstIn_Change();
    bool lstIn_ConstructContextualMenu(fw::MenuItem& base, int x, int y);
    bool lstIn_ContextualMenuAction(fw::MenuItem& hitItem);
    void btnBrowserInput_Action();
    void btnBrowseOutput_Action();
    void popMode_Change();
    void cmbQual_Change();
    void btnConvert_Action();
    void HTTP_PageReceived(const QString& url, int httpStatus, const fw::InternetHeaders& headers,
                           const QString& content);
    void HTTP_Error(int code);
    void Timer1_Action();
    void btnMore_Action();
    void btnHelp_Action();
    void btnUpdate_Action();
    void btnAbout_Action();
    void btnRemoveAll_Action();
    void btnYouTibe_Action();
    void Thread1_Run();
    void shel_DataAvailable();
    void shel_Completed();
    void fProg_MouseEnter();
    void btnOK_Action();
    void btnMore2_Action();
    void tProgress_Action();
    void tNextFile_Action();

    // Window events
    void Event_Close() override;
    void Event_DropObject(fw::DragItem& obj, int action) override;
    void Event_Open() override;
    void Event_Resized() override;
    void Event_Resizing() override;

    // Methods
    void changeMode(int32_t mode);
    void DisEnAbleAll(bool value);
    QString getDisplayName(const QString& path);
    QString getFolder(const QString& path, const QString& name);
    QString MacPath(const QString& path);
    void outPath(const QString& path, const QString& name);
    QString PosixPath(const QString& path);
    void rotatePic(fw::PicturePtr pic);
    QString to3GP(const QString& input, const QString& output, const QString& ext,
                  const QString& format);
    QString toAMR(const QString& input, const QString& output, const QString& ext,
                  const QString& format);

  protected:
    void Layout() override;
    void CreateControls() override;

  private:
    void _CreateControls0();
    // Controls 26 to 37: the progress panel, its children and its timer.
    void CreateProgressPanel();
    void KeepPanelAtWindowSize();
    QString JobOutput(int row);
    QString JobOutputPath(int row, int item);
    bool ConfirmOverwrite(const fw::FolderItem& outputField);
    // Runs the job of lstQ row 0, unless its output has changed since "Convert!".
    void StartJob();
    // Judges, logs and counts the job that has ended, then goes on or ends the run.
    void EndJob(const QString& output, bool converted);
    // The conversion popup's item of a conversion code; 0 for none.
    static int PopModeItemOf(int32_t mode);
    // True while changeMode runs: the conversion popup's own handler then waits.
    bool applyingPreset_ = false;
    // Each job's output file, by job number, and what stood under its name when the run was
    // agreed to.
    struct JobOutputState {
        QString path;
        fw::FolderItemPtr file;
        QString stamp;
    };
    std::vector<JobOutputState> jobOutputs_;
};

} // namespace ui

// The main window's single instance.
std::shared_ptr<ui::Window1> Window1();
