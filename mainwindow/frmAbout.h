#pragma once
// The About window: the About picture, and on demand the tool's project page,
// the maker's web site and e-mail address as lines that open on a click.
#include "framework/Canvas.h"
#include "framework/PushButton.h"
#include "framework/StaticText.h"
#include "framework/Window.h"

#include <memory>

namespace ui {

class frmAbout : public fw::Window {
  public:
    // Controls, in creation order
    fw::PushButton* PushButton1 = nullptr;
    fw::PushButton* btnMore = nullptr;
    fw::StaticText* StaticText6 = nullptr;
    fw::StaticText* StaticText7 = nullptr;
    fw::StaticText* StaticText8 = nullptr;
    fw::StaticText* StaticText9 = nullptr;
    fw::StaticText* StaticText10 = nullptr;
    fw::StaticText* StaticText11 = nullptr;
    fw::Canvas* Canvas1 = nullptr;
    fw::StaticText* StaticText1 = nullptr;

    void PushButton1_Action();
    void btnMore_Action();
    bool StaticText7_MouseDown(int x, int y);
    bool StaticText9_MouseDown(int x, int y);
    bool StaticText11_MouseDown(int x, int y);
    // Folds the window to the picture and its buttons, or unfolds the links.
    void more2();

  protected:
    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;

  private:
    void _CreateControls0();
};

} // namespace ui

// The About window's single instance.
std::shared_ptr<ui::frmAbout> frmAbout();
