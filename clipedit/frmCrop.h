#pragma once
// The crop window: four edges cut off a clip's frame and an aspect ratio, stored
// in the selected row of the main window's input list.
#include "framework/Canvas.h"
#include "framework/CheckBox.h"
#include "framework/ChoiceBox.h"
#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "framework/PushButton.h"
#include "framework/Separator.h"
#include "framework/Slider.h"
#include "framework/StaticText.h"
#include "framework/Window.h"

#include <QString>
#include <memory>

namespace ui {

class frmCrop : public fw::Window {
  public:
    // Properties
    QString inFile;
    fw::PicturePtr scr;

    // Controls, in creation order
    fw::Slider* barBottom = nullptr;
    fw::Slider* barTop = nullptr;
    fw::Slider* barLeft = nullptr;
    fw::Slider* barRight = nullptr;
    fw::Slider* barScr = nullptr;
    fw::Canvas* Canvas1 = nullptr;
    fw::PushButton* btnOK = nullptr;
    fw::PushButton* btnDoNot = nullptr;
    fw::StaticText* lblTime = nullptr;
    fw::StaticText* StaticText1 = nullptr;
    fw::CheckBox* chkAR = nullptr;
    fw::ComboBox* popAR = nullptr;
    fw::Canvas* Canvas2 = nullptr;
    fw::Separator* Separator1 = nullptr;

    void barBottom_ValueChanged();
    void barTop_ValueChanged();
    void barLeft_ValueChanged();
    void barRight_ValueChanged();
    void barScr_ValueChanged();
    void Canvas1_Paint(fw::Graphics& g);
    void btnOK_Action();
    void btnDoNot_Action();
    void chkAR_Action();
    // Grabs the frame at 4 s, refuses a clip without one, and presets the
    // sliders and the aspect ratio from the selected row.
    void setEnv();

  protected:
    void Layout() override;
    void CreateControls() override;

  private:
    void _CreateControls0();
    // The edge pair that moved last leaves something of the frame.
    void ShowEdgePair(int first, int second);
    // "OK" needs a frame to convert the edges into its pixels.
    void ShowOKState();
    bool pairLeavesFrame_ = true;
};

} // namespace ui

// The crop window's single instance.
std::shared_ptr<ui::frmCrop> frmCrop();
