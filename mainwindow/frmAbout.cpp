/*
 * Switches the About window between two heights and opens the linked site, mail address or tool
 * page when a label is clicked.
 */
#include "mainwindow/frmAbout.h"

#include "framework/ShowURL.h"
#include "shell/Settings.h"

namespace ui {

void frmAbout::Event_Open() {
    ::frmAbout()->more2();
}

void frmAbout::more2() {
    const int folded = 280;
    const int unfolded = 425;
    // Above 280 the window folds: 425 becomes 280, and 280 goes back to 425. Event_Open calls this
    // once, so the window opens folded.
    if (Height() > folded)
        SetHeight(folded);
    else
        SetHeight(unfolded);
}

void frmAbout::PushButton1_Action() {
    ::frmAbout()->Close();
}

void frmAbout::btnMore_Action() {
    ::frmAbout()->more2();
}

bool frmAbout::StaticText7_MouseDown(int, int) {
    fw::ShowURL(makerWebHost);
    return false;
}

bool frmAbout::StaticText9_MouseDown(int, int) {
    fw::ShowURL("mailto:" + makerEmailAddress);
    return false;
}

bool frmAbout::StaticText11_MouseDown(int, int) {
    fw::ShowURL(toolProjectPage);
    return false;
}

} // namespace ui
