#pragma once
// The encoding settings window: its fields hold the encoder settings of the run.
#include "framework/Canvas.h"
#include "framework/CheckBox.h"
#include "framework/ChoiceBox.h"
#include "framework/EditField.h"
#include "framework/PushButton.h"
#include "framework/Separator.h"
#include "framework/StaticText.h"
#include "framework/Window.h"

#include <memory>

namespace ui {

class frmAdv : public fw::Window {
  public:
    // Controls, in creation order
    fw::CheckBox* chkS = nullptr;
    fw::ComboBox* cmbAB = nullptr;
    fw::StaticText* StaticText1 = nullptr;
    fw::ComboBox* cmbAF = nullptr;
    fw::StaticText* StaticText2 = nullptr;
    fw::ComboBox* cmbAC = nullptr;
    fw::StaticText* StaticText3 = nullptr;
    fw::StaticText* StaticText4 = nullptr;
    fw::ComboBox* cmbAudCod = nullptr;
    fw::ComboBox* cmbVB = nullptr;
    fw::StaticText* StaticText5 = nullptr;
    fw::ComboBox* cmbFPS = nullptr;
    fw::StaticText* StaticText6 = nullptr;
    fw::ComboBox* cmbS = nullptr;
    fw::StaticText* StaticText8 = nullptr;
    fw::ComboBox* cmbVidCod = nullptr;
    fw::PushButton* PushButton1 = nullptr;
    fw::Separator* Separator1 = nullptr;
    fw::Canvas* Canvas1 = nullptr;
    fw::StaticText* StaticText9 = nullptr;
    fw::EditField* txtExtra = nullptr;

    void chkS_Action();
    void cmbAudCod_Change();
    void cmbVidCod_Change();
    void PushButton1_Action();
    // Opens the fields of an audio or a video conversion for editing.
    void toAudio(const QString& word);
    void toVideo(const QString& word);

  protected:
    void Layout() override;
    void CreateControls() override;

  private:
    void _CreateControls0();
};

} // namespace ui

// The settings window's single instance.
std::shared_ptr<ui::frmAdv> frmAdv();
