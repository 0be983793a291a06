/*
 * Lays out the fixed-size trim dialog. A start slider and an end slider of equal length sit one
 * above the other, each with a time label to its right. Below them are the duration label and the
 * OK and skip buttons, and each control's event is wired to its frmTrim handler.
 */
#include "clipedit/frmTrim.h"
#include "shell/ProjectPictures.h"

namespace ui {

namespace {

void DesignSlider(fw::Slider* slider, int top, int value) {
    // Both sliders share their x position and length, and setDur replaces the 0..100 range with
    // the clip duration.
    slider->SetBounds(99, top, 521, 16);
    slider->SetMinimum(0);
    slider->SetMaximum(100);
    slider->SetValue(value);
    slider->SetLineStep(1);
    slider->SetPageStep(20);
    slider->SetLiveScroll(false);
}

// Returns the label so that it can be created, placed and assigned in one statement; every label
// is 20 pixels high.
fw::StaticText* Label(fw::StaticText* label, int left, int top, int width, const QString& text) {
    label->SetBounds(left, top, width, 20);
    label->SetText(text);
    return label;
}

} // namespace

void frmTrim::Layout() {
    SetTitle("Trim Clip");
    SetWidth(692);
    SetHeight(146);
    // A fixed size is why no control gets locks here.
    SetResizeable(false);
    SetFrame(MovableModalDialog);
    SetPlacement(ParentScreenPlacement);
    SetCloseButton(true);
    SetMinimizeButton(false);
    SetMaximizeButton(false);
    SetVisible(true);
}

void frmTrim::CreateControls() {
    _CreateControls0();
}

// The tab order is the creation order.
void frmTrim::_CreateControls0() {
    barSt = NewControl<fw::Slider>("barSt");
    // A start design value of 1 differs from the common preset 0, so setDur presetting a start at
    // 0 runs the start handler.
    DesignSlider(barSt, 38, 1);
    barSt->ValueChanged = [this] { barSt_ValueChanged(); };

    barEnd = NewControl<fw::Slider>("barEnd");
    DesignSlider(barEnd, 70, 0);
    barEnd->ValueChanged = [this] { barEnd_ValueChanged(); };

    lblStart = Label(NewControl<fw::StaticText>("lblStart"), 624, 38, 68, "-");
    lblEnd = Label(NewControl<fw::StaticText>("lblEnd"), 624, 69, 68, "-");
    StaticText3 = Label(NewControl<fw::StaticText>("StaticText3"), 12, 38, 100, "Start time:");
    StaticText4 = Label(NewControl<fw::StaticText>("StaticText4"), 12, 69, 100, "End time:");
    // calcDur later writes "Clip Duration: N secs" here and makes it bold when N is 0.
    lblDur = Label(NewControl<fw::StaticText>("lblDur"), 12, 101, 312, "-");
    lblDur->SetBold(false);

    btnOK = NewControl<fw::PushButton>("btnOK");
    btnOK->SetBounds(592, 97, 80, 28);
    btnOK->SetCaption("OK");
    btnOK->SetBold(true);
    btnOK->SetDefault(false);
    btnOK->SetCancel(false);
    btnOK->Action = [this] { btnOK_Action(); };

    btnDoNot = NewControl<fw::PushButton>("btnDoNot");
    btnDoNot->SetBounds(426, 97, 154, 28);
    btnDoNot->SetCaption("Do not trim the clip");
    btnDoNot->SetDefault(false);
    btnDoNot->SetCancel(false);
    btnDoNot->Action = [this] { btnDoNot_Action(); };

    Canvas1 = NewControl<fw::Canvas>("Canvas1");
    Canvas1->SetBackdrop(vxrsmall());
    Canvas1->SetBounds(644, 6, 28, 27);

    Separator1 = NewControl<fw::Separator>("Separator1");
    Separator1->SetBounds(12, 19, 608, 1);
}

} // namespace ui
