#pragma once
// The trim window: a start and an end of one listed clip, in whole seconds,
// stored in the selected row's trim cells.
#include "framework/Canvas.h"
#include "framework/PushButton.h"
#include "framework/Separator.h"
#include "framework/Slider.h"
#include "framework/StaticText.h"
#include "framework/Window.h"

#include <QString>
#include <memory>

namespace ui {

class frmTrim : public fw::Window {
  public:
    // Properties
    QString inFIle;

    // Controls, in creation order
    fw::Slider* barSt = nullptr;
    fw::Slider* barEnd = nullptr;
    fw::StaticText* lblStart = nullptr;
    fw::StaticText* lblEnd = nullptr;
    fw::StaticText* StaticText3 = nullptr;
    fw::StaticText* StaticText4 = nullptr;
    fw::StaticText* lblDur = nullptr;
    fw::PushButton* btnOK = nullptr;
    fw::PushButton* btnDoNot = nullptr;
    fw::Canvas* Canvas1 = nullptr;
    fw::Separator* Separator1 = nullptr;

    // Handlers
    void barSt_ValueChanged();
    void barEnd_ValueChanged();
    void btnOK_Action();
    void btnDoNot_Action();

    // Methods
    // Probes inFIle and presets the sliders from the selected row's cells, or
    // refuses the clip and closes.
    void setDur();
    void calcDur();

  protected:
    void Layout() override;
    void CreateControls() override;

  private:
    void _CreateControls0();
};

} // namespace ui

// The trim window's single instance.
std::shared_ptr<ui::frmTrim> frmTrim();
