/*
 * Lays out the About dialog, a movable modal window of 369 by 425. It then creates the Close and
 * More buttons, three name-and-link label rows, the About picture and a label on the picture. The
 * Label helper applies the settings that all labels share.
 */
#include "mainwindow/frmAbout.h"
#include "shell/ProjectPictures.h"
#include "shell/Settings.h"

namespace ui {

namespace {

// Gives every label the same 20-pixel height, no locks, and the passed text, alignment and weight.
// It returns the label, so each label can be created and set up in one statement.
fw::StaticText* Label(fw::StaticText* label, int left, int top, int width, const QString& text,
                      fw::TextAlign align, bool bold) {
    label->SetBounds(left, top, width, 20);
    label->SetLocks(false, false, false, false);
    label->SetText(text);
    label->SetTextAlign(align);
    label->SetBold(bold);
    return label;
}

} // namespace

void frmAbout::Layout() {
    SetTitle("About Vexaro");
    SetWidth(369);
    // 425 is the unfolded height. Event_Open folds it to 280, which keeps the picture (ending at
    // 235) in view and cuts off the link rows that start at 300.
    SetHeight(425);
    SetFrame(MovableModalDialog);
    SetPlacement(ParentWindowPlacement);
    SetCloseButton(true);
    SetResizeable(false);
    SetMinimizeButton(false);
    SetMaximizeButton(false);
    SetMinimumSize(64, 64);
    SetMaximumSize(32000, 32000);
    SetVisible(true);
}

void frmAbout::CreateControls() {
    _CreateControls0();
}

void frmAbout::_CreateControls0() {
    using fw::TextAlign;
    PushButton1 = NewControl<fw::PushButton>("PushButton1");
    PushButton1->SetBounds(289, 389, 80, 30);
    PushButton1->SetLocks(false, false, true, true);
    PushButton1->SetCaption("Close");
    PushButton1->Action = [this] { PushButton1_Action(); };

    btnMore = NewControl<fw::PushButton>("btnMore");
    btnMore->SetBounds(1, 389, 80, 30);
    btnMore->SetLocks(true, false, false, true);
    btnMore->SetCaption("More");
    btnMore->Action = [this] { btnMore_Action(); };

    StaticText6 = Label(NewControl<fw::StaticText>("StaticText6"), 20, 329, 61,
                        "Web:", TextAlign::Left, true);
    StaticText7 = Label(NewControl<fw::StaticText>("StaticText7"), 85, 329, 232, makerWebHost,
                        TextAlign::Center, false);
    // Only the three value labels take clicks; each handler opens its own address.
    StaticText7->MouseDown = [this](int x, int y) { return StaticText7_MouseDown(x, y); };
    StaticText8 = Label(NewControl<fw::StaticText>("StaticText8"), 20, 358, 61,
                        "Email:", TextAlign::Left, true);
    StaticText9 = Label(NewControl<fw::StaticText>("StaticText9"), 85, 358, 232, makerEmailAddress,
                        TextAlign::Center, false);
    StaticText9->MouseDown = [this](int x, int y) { return StaticText9_MouseDown(x, y); };
    StaticText10 = Label(NewControl<fw::StaticText>("StaticText10"), 20, 300, 72,
                         "ffmpeg:", TextAlign::Left, true);
    StaticText11 = Label(NewControl<fw::StaticText>("StaticText11"), 83, 300, 237, toolProjectPage,
                         TextAlign::Center, false);
    StaticText11->MouseDown = [this](int x, int y) { return StaticText11_MouseDown(x, y); };

    Canvas1 = NewControl<fw::Canvas>("Canvas1");
    Canvas1->SetBounds(0, 4, 369, 231);
    Canvas1->SetLocks(false, false, false, false);
    Canvas1->SetBackdrop(VXRabout());

    // Made with Canvas1 as its parent argument, so it is placed on the picture rather than on the
    // window.
    StaticText1 = Label(NewControl<fw::StaticText>("StaticText1", Canvas1), 255, 21, 100, "beta",
                        TextAlign::Right, false);
}

} // namespace ui
