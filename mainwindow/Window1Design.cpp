/*
 * Sets up the main window. Layout gives its title, its 736 by 268 size, its frame and its buttons.
 * CreateControls makes every control in the order Window1 declares them, setting bounds, options
 * and starting state, and binds each event to the matching Window1 handler. Several controls start
 * hidden or disabled and are changed by the handlers; cnv1, quote and lstQ are hidden and placed
 * at negative left positions.
 */
#include "mainwindow/Window1.h"
#include "shell/ProjectPictures.h"

namespace ui {

void Window1::Layout() {
    SetTitle("Vexaro");
    SetWidth(736);
    SetHeight(268);
    SetMinimumSize(64, 64);
    SetMaximumSize(32000, 32000);
    SetFrame(DocumentWindow);
    SetPlacement(MainScreenPlacement);
    SetResizeable(true);
    SetCloseButton(true);
    SetMinimizeButton(true);
    SetMaximizeButton(true);
    SetVisible(true);
}

void Window1::CreateControls() {
    _CreateControls0();
}

void Window1::_CreateControls0() {
    // Only made here; Event_Open starts it, and its run asks HTTP for the update file.
    thrUpdate = NewControl<fw::Thread>("thrUpdate");
    thrUpdate->SetPriority(5);
    thrUpdate->Run = [this] { thrUpdate_Run(); };

    lstIn = NewControl<fw::Listbox>("lstIn");
    lstIn->SetBounds(124, 33, 513, 97);
    lstIn->SetLocks(true, true, true, true);
    lstIn->SetColumnCount(8);
    // Eight columns: three visible at 76, 12 and 12 percent, and five of zero width. The shown
    // code reads only column 0.
    lstIn->SetColumnWidths("76%,12%,12%,0,0,0,0,0");
    lstIn->SetHasHeading(false);
    lstIn->SetTabIndex(1);
    lstIn->DoubleClick = [this] { lstIn_DoubleClick(); };
    lstIn->Change = [this] { lstIn_Change(); };
    // The contextual-menu lambdas return the handlers' results, which the shown handlers give as
    // false.
    lstIn->ConstructContextualMenu = [this](fw::MenuItem& base, int x, int y) {
        return lstIn_ConstructContextualMenu(base, x, y);
    };
    lstIn->ContextualMenuAction = [this](fw::MenuItem& item) {
        return lstIn_ContextualMenuAction(item);
    };

    btnBrowserInput = NewControl<fw::PushButton>("btnBrowserInput");
    btnBrowserInput->SetBounds(649, 33, 67, 28);
    btnBrowserInput->SetLocks(false, true, true, false);
    btnBrowserInput->SetCaption("Add");
    btnBrowserInput->SetTabIndex(2);
    btnBrowserInput->Action = [this] { btnBrowserInput_Action(); };

    btnBrowseOutput = NewControl<fw::PushButton>("btnBrowseOutput");
    btnBrowseOutput->SetBounds(657, 153, 50, 22);
    btnBrowseOutput->SetLocks(false, false, true, true);
    btnBrowseOutput->SetCaption("...");
    btnBrowseOutput->SetTabIndex(4);
    btnBrowseOutput->Action = [this] { btnBrowseOutput_Action(); };

    popMode = NewControl<fw::PopupMenu>("popMode");
    popMode->SetBounds(228, 194, 178, 26);
    popMode->SetLocks(true, false, false, true);
    // Each row's position is its item number for popMode_Change and PopModeItemOf, so inserting or
    // reordering rows changes which conversion each item number means.
    for (const char* item : {"Auto", "Mobile Audio - AMR-NB Audio", "Mobile Video - 3GP Video",
                             "MP3 Audio", "Windows Media Audio", "Ogg Vorbis Audio", "Wave Audio",
                             "MPEG 1/2 Video", "AVI Video", "Windows Media Video", "Flash Video",
                             "QuickTime Video", "iPhone / iPod - MP4 Video", "PSP - MP4 Video"})
        popMode->AddRow(item);
    // Starts at row 0, Auto, matching cnv2's starting Auto picture.
    popMode->SetListIndex(0);
    popMode->SetBold(true);
    popMode->SetTabIndex(5);
    popMode->Change = [this] { popMode_Change(); };

    cmbQual = NewControl<fw::PopupMenu>("cmbQual");
    cmbQual->SetBounds(498, 192, 83, 27);
    cmbQual->SetLocks(false, false, true, true);
    for (const char* item : {"Low", "Medium", "High", "Custom"})
        cmbQual->AddRow(item);
    // Starts at High and hidden; btnMore_Action moves it to Custom, row 3.
    cmbQual->SetListIndex(2);
    cmbQual->SetVisible(false);
    cmbQual->SetTabIndex(6);
    cmbQual->Change = [this] { cmbQual_Change(); };

    btnConvert = NewControl<fw::PushButton>("btnConvert");
    btnConvert->SetBounds(606, 187, 110, 36);
    btnConvert->SetLocks(false, false, true, true);
    btnConvert->SetCaption("Convert!");
    btnConvert->SetTabIndex(7);
    btnConvert->Action = [this] { btnConvert_Action(); };

    lblQual = NewControl<fw::StaticText>("lblQual");
    lblQual->SetBounds(428, 196, 85, 20);
    lblQual->SetLocks(false, false, true, true);
    lblQual->SetText("Quality:");
    lblQual->SetTextAlign(fw::TextAlign::Center);
    lblQual->SetVisible(false);
    lblQual->SetTabIndex(8);

    StaticText2 = NewControl<fw::StaticText>("StaticText2");
    StaticText2->SetBounds(125, 14, 154, 20);
    StaticText2->SetText("Input File(s):");
    StaticText2->SetTabIndex(9);

    StaticText3 = NewControl<fw::StaticText>("StaticText3");
    StaticText3->SetBounds(125, 135, 154, 20);
    StaticText3->SetLocks(true, false, false, true);
    StaticText3->SetText("Output File / Folder:");
    StaticText3->SetTabIndex(10);

    lblQual1 = NewControl<fw::StaticText>("lblQual1");
    lblQual1->SetBounds(125, 196, 99, 20);
    lblQual1->SetLocks(true, false, false, true);
    lblQual1->SetText("Conversion to:");
    lblQual1->SetTextAlign(fw::TextAlign::Center);
    lblQual1->SetTabIndex(11);

    HTTP = NewControl<fw::HTTPSocket>("HTTP");
    // No address or port is set here: thrUpdate_Run passes the full address to Get and caps the
    // answer with SetPageLimit.
    HTTP->SetAddress("");
    HTTP->SetPort(0);
    HTTP->SetYield(false);
    HTTP->PageReceived = [this](const QString& url, int httpStatus,
                                const fw::InternetHeaders& headers, const QString& content) {
        HTTP_PageReceived(url, httpStatus, headers, content);
    };
    HTTP->Error = [this](int code) { HTTP_Error(code); };

    Timer1 = NewControl<fw::Timer>("Timer1");
    Timer1->SetMode(fw::Timer::ModeOff);
    // Off until rotatePic sets it to repeat. On each tick of period 20, Timer1_Action moves cnv2
    // by 10 pixels, first out and then back, and turns the timer off at the end.
    Timer1->SetPeriod(20);
    Timer1->Action = [this] { Timer1_Action(); };

    btnMore = NewControl<fw::PushButton>("btnMore");
    btnMore->SetBounds(642, 229, 74, 27);
    btnMore->SetLocks(false, false, true, true);
    btnMore->SetCaption("More");
    btnMore->SetEnabled(false);
    btnMore->SetTabIndex(14);
    btnMore->Action = [this] { btnMore_Action(); };

    Separator2 = NewControl<fw::Separator>("Separator2");
    Separator2->SetBounds(184, 242, 446, 2);
    Separator2->SetLocks(true, false, true, true);
    Separator2->SetTabIndex(15);

    btnHelp = NewControl<fw::PushButton>("btnHelp");
    btnHelp->SetBounds(158, 229, 24, 27);
    btnHelp->SetLocks(true, false, false, true);
    btnHelp->SetCaption("?");
    btnHelp->SetTabIndex(16);
    btnHelp->Action = [this] { btnHelp_Action(); };

    btnUpdate = NewControl<fw::PushButton>("btnUpdate");
    btnUpdate->SetBounds(76, 229, 76, 27);
    btnUpdate->SetLocks(true, false, false, true);
    btnUpdate->SetCaption("Update");
    // Disabled until HTTP_PageReceived finds a newer version. It then enables the button and
    // stores the offered address in its help tag, which btnUpdate_Action opens.
    btnUpdate->SetEnabled(false);
    btnUpdate->SetTabIndex(17);
    btnUpdate->Action = [this] { btnUpdate_Action(); };

    btnAbout = NewControl<fw::PushButton>("btnAbout");
    btnAbout->SetBounds(13, 230, 54, 27);
    btnAbout->SetLocks(true, false, false, true);
    btnAbout->SetCaption("About");
    btnAbout->SetTabIndex(18);
    btnAbout->Action = [this] { btnAbout_Action(); };

    btnRemoveAll = NewControl<fw::PushButton>("btnRemoveAll");
    btnRemoveAll->SetBounds(649, 67, 67, 28);
    btnRemoveAll->SetLocks(false, true, true, false);
    btnRemoveAll->SetCaption("Remove");
    btnRemoveAll->SetTabIndex(19);
    btnRemoveAll->Action = [this] { btnRemoveAll_Action(); };

    cnv2 = NewControl<fw::Canvas>("cnv2");
    // The visible picture, starting with the Auto picture; rotatePic slides it out, swaps in
    // cnv1's backdrop and slides it back.
    cnv2->SetBackdrop(picAuto());
    cnv2->SetBounds(13, 28, 97, 107);
    cnv2->SetAcceptFocus(false);
    cnv2->SetTabIndex(20);

    btnYouTibe = NewControl<fw::PushButton>("btnYouTibe");
    btnYouTibe->SetBounds(649, 102, 67, 28);
    btnYouTibe->SetLocks(false, true, true, false);
    btnYouTibe->SetCaption("YouTube");
    btnYouTibe->SetTabIndex(21);
    btnYouTibe->Action = [this] { btnYouTibe_Action(); };

    cnv1 = NewControl<fw::Canvas>("cnv1");
    // Never shown and placed left of the window; it only holds the queued picture's backdrop for
    // the slide.
    cnv1->SetBounds(-109, 102, 61, 21);
    cnv1->SetAcceptFocus(false);
    cnv1->SetVisible(false);
    cnv1->SetTabIndex(22);

    quote = NewControl<fw::StaticText>("quote");
    quote->SetBounds(-109, 1, 12, 20);
    quote->SetText(QString(QChar(34)));
    quote->SetTextSize(12);
    quote->SetVisible(false);
    quote->SetTabIndex(23);

    Thread1 = NewControl<fw::Thread>("Thread1");
    Thread1->SetPriority(5);
    Thread1->Run = [this] { Thread1_Run(); };

    shel = NewControl<fw::Shell>("shel");
    shel->SetMode(fw::Shell::Synchronous);
    shel->SetTimeOut(0);
    shel->DataAvailable = [this] { shel_DataAvailable(); };
    shel->Completed = [this] { shel_Completed(); };

    // The progress panel is created here so that its twelve controls keep places 26 to 37 in the
    // creation order, between shel and tNextFile.
    CreateProgressPanel();

    tNextFile = NewControl<fw::Timer>("tNextFile");
    tNextFile->SetMode(fw::Timer::ModeOff);
    // Created off, with period 50; tNextFile_Action runs only once the timer is switched on.
    tNextFile->SetPeriod(50);
    tNextFile->Action = [this] { tNextFile_Action(); };

    // Hidden, off to the left, with two columns. It holds the job queue, and StartJob runs its row
    // 0.
    lstQ = NewControl<fw::Listbox>("lstQ");
    lstQ->SetBounds(-94, 420, 78, 104);
    lstQ->SetColumnCount(2);
    lstQ->SetHasHeading(false);
    lstQ->SetVisible(false);
    lstQ->SetTabIndex(29);

    txtOut = NewControl<fw::EditField>("txtOut");
    txtOut->SetBounds(124, 153, 512, 22);
    txtOut->SetLocks(true, false, true, true);
    txtOut->SetMultiLine(false);
    // Holds a path; btnBrowseOutput_Action writes the chosen path here and btnRemoveAll_Action
    // clears it.
    txtOut->SetHoldsPath(true);
    txtOut->SetText("");
    txtOut->SetTabIndex(30);
}

} // namespace ui
