/*
 * Builds the crop window's frame and controls. Four edge sliders sit around the preview canvas and
 * a seek slider sits above them. The OK and skip buttons, a seek-time label and an aspect-ratio
 * check box with its choice list complete the window. Each control's event is wired to the
 * matching frmCrop handler.
 */
#include "clipedit/frmCrop.h"
#include "shell/ProjectPictures.h"

namespace ui {

namespace {

// The 0..100 range is only a design value: setEnv sets the edge maximums to the canvas size and
// the seek maximum to the clip duration.
void DesignSlider(fw::Slider* slider, bool vertical, int left, int top, int width, int height) {
    slider->SetVertical(vertical);
    slider->SetBounds(left, top, width, height);
    slider->SetMinimum(0);
    slider->SetMaximum(100);
    slider->SetValue(0);
    slider->SetLineStep(1);
    slider->SetPageStep(20);
    slider->SetLiveScroll(false);
}

} // namespace

void frmCrop::Layout() {
    SetTitle("Crop Clip");
    SetWidth(557);
    SetHeight(415);
    // The window can be resized, and the locks set on each control decide how it follows the
    // window's edges.
    SetResizeable(true);
    SetMinimumSize(64, 64);
    SetMaximumSize(32000, 32000);
    SetFrame(MovableModalDialog);
    SetPlacement(ParentScreenPlacement);
    SetCloseButton(true);
    SetMinimizeButton(false);
    SetMaximizeButton(true);
    SetVisible(true);
}

void frmCrop::CreateControls() {
    _CreateControls0();
}

// The tab order is the creation order.
void frmCrop::_CreateControls0() {
    barBottom = NewControl<fw::Slider>("barBottom");
    // Whatever its name says, this vertical slider stands right of the canvas, and barTop stands
    // left of it. Both span the canvas height, 91 to 334.
    DesignSlider(barBottom, true, 525, 91, 16, 243);
    barBottom->SetLocks(false, true, true, true);
    barBottom->ValueChanged = [this] { barBottom_ValueChanged(); };

    barTop = NewControl<fw::Slider>("barTop");
    DesignSlider(barTop, true, 25, 91, 16, 243);
    barTop->SetLocks(true, true, false, true);
    barTop->ValueChanged = [this] { barTop_ValueChanged(); };

    barLeft = NewControl<fw::Slider>("barLeft");
    // barLeft runs along the canvas top and barRight along its bottom. Both have the canvas width,
    // 473.
    DesignSlider(barLeft, false, 48, 72, 473, 16);
    barLeft->SetLocks(true, true, true, false);
    barLeft->ValueChanged = [this] { barLeft_ValueChanged(); };

    barRight = NewControl<fw::Slider>("barRight");
    DesignSlider(barRight, false, 48, 337, 473, 16);
    barRight->SetLocks(true, false, true, true);
    barRight->ValueChanged = [this] { barRight_ValueChanged(); };

    barScr = NewControl<fw::Slider>("barScr");
    DesignSlider(barScr, false, 137, 45, 256, 16);
    // A design value other than 4 makes setEnv's SetValue(4) a change, so the seek handler runs
    // and grabs the first frame.
    barScr->SetValue(-1);
    barScr->SetLocks(true, true, true, false);
    barScr->ValueChanged = [this] { barScr_ValueChanged(); };

    Canvas1 = NewControl<fw::Canvas>("Canvas1");
    // These bounds match the spans of the four edge sliders, so a slider position lines up with
    // the canvas pixel beside it.
    Canvas1->SetBounds(48, 91, 473, 243);
    Canvas1->SetLocks(true, true, true, true);
    Canvas1->SetAcceptFocus(false);
    Canvas1->Paint = [this](fw::Graphics& g) { Canvas1_Paint(g); };

    btnOK = NewControl<fw::PushButton>("btnOK");
    btnOK->SetBounds(457, 367, 80, 28);
    btnOK->SetCaption("OK");
    btnOK->SetBold(true);
    btnOK->SetDefault(false);
    btnOK->SetCancel(false);
    btnOK->SetLocks(false, false, true, true);
    btnOK->Action = [this] { btnOK_Action(); };

    btnDoNot = NewControl<fw::PushButton>("btnDoNot");
    btnDoNot->SetBounds(291, 367, 154, 28);
    btnDoNot->SetCaption("Do not crop the clip");
    btnDoNot->SetDefault(false);
    btnDoNot->SetCancel(false);
    btnDoNot->SetLocks(false, false, true, true);
    btnDoNot->Action = [this] { btnDoNot_Action(); };

    lblTime = NewControl<fw::StaticText>("lblTime");
    lblTime->SetBounds(411, 41, 112, 20);
    // The label shows "-" until the first seek writes a time stamp.
    lblTime->SetText("-");
    lblTime->SetLocks(false, true, true, false);

    StaticText1 = NewControl<fw::StaticText>("StaticText1");
    StaticText1->SetBounds(48, 39, 100, 20);
    StaticText1->SetText("Seek Time:");
    StaticText1->SetLocks(true, true, false, false);

    chkAR = NewControl<fw::CheckBox>("chkAR");
    chkAR->SetBounds(27, 369, 121, 20);
    chkAR->SetCaption("Aspect Ratio:");
    chkAR->SetValue(false);
    chkAR->SetLocks(true, false, false, true);
    chkAR->Action = [this] { chkAR_Action(); };

    popAR = NewControl<fw::ComboBox>("popAR");
    popAR->SetBounds(141, 367, 80, 26);
    // setEnv may put any stored text from cell 7 into the box, not only these two entries.
    popAR->AddRow("4:3");
    popAR->AddRow("16:9");
    popAR->SetListIndex(0);
    // The box stays disabled until chkAR_Action follows the check box.
    popAR->SetEnabled(false);
    popAR->SetLocks(true, false, false, true);

    Canvas2 = NewControl<fw::Canvas>("Canvas2");
    // Shows the vxrsmall picture in the top-right corner.
    Canvas2->SetBackdrop(vxrsmall());
    Canvas2->SetBounds(509, 10, 28, 27);
    Canvas2->SetLocks(false, true, true, false);

    Separator1 = NewControl<fw::Separator>("Separator1");
    Separator1->SetBounds(27, 23, 470, 2);
    Separator1->SetLocks(true, true, true, false);
}

} // namespace ui
