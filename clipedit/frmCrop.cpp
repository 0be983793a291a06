/*
 * The crop window keeps each edge as a slider position in canvas pixels and stores it as a cut in
 * frame pixels in cells 3 to 6 of the main list's selected row. setEnv converts the stored cuts
 * into slider positions, and btnOK_Action converts the positions back. scr holds the frame shown,
 * and every move of the seek slider grabs it again. The edge handlers keep each slider pair
 * ordered, and ShowOKState enables OK only while a frame is loaded and the pair moved last still
 * encloses some of the frame.
 */
#include "clipedit/frmCrop.h"

#include "clipedit/DurationProbe.h"
#include "clipedit/StillFrame.h"
#include "clipedit/TimeStamps.h"
#include "framework/MsgBox.h"
#include "framework/Text.h"
#include "mainwindow/Window1.h"

namespace ui {

namespace {

// Whole-number division in 32 bits; a divisor of 0 gives 0.
int32_t Div(int64_t a, int64_t b) {
    return b == 0 ? 0 : static_cast<int32_t>(a / b);
}

int32_t CellNumber(const QString& cell) {
    return static_cast<int32_t>(fw::Val(cell));
}

int32_t Even(int32_t pixels) {
    return pixels % 2 != 0 ? pixels + 1 : pixels;
}

} // namespace

void frmCrop::setEnv() {
    // Setting the seek slider runs its handler, which grabs the frame into scr. The null test
    // below depends on that step coming first.
    barScr->SetValue(4);
    if (scr == nullptr) {
        fw::MsgBox("File not supported for cropping.");
        Close();
        return;
    }
    const int32_t dur = queryDuration(inFile);
    barScr->SetMaximum(dur);

    // The frame is stretched over the canvas, so one slider step is one canvas pixel on each axis.
    barLeft->SetMaximum(Canvas1->Width());
    barRight->SetMaximum(Canvas1->Width());
    barTop->SetMaximum(Canvas1->Height());
    barBottom->SetMaximum(Canvas1->Height());
    const int32_t Mh = barLeft->Maximum(), Mv = barTop->Maximum();

    const auto lstIn = ::Window1()->lstIn;
    const int row = lstIn->ListIndex();
    // Cells 3 to 6 hold the top, bottom, left and right cuts in frame pixels. An empty cell puts
    // its edge at the frame border.
    const QString c3 = lstIn->Cell(row, 3), c4 = lstIn->Cell(row, 4);
    const QString c5 = lstIn->Cell(row, 5), c6 = lstIn->Cell(row, 6);
    const int32_t H = scr->Height(), W = scr->Width();
    // Example: a canvas height Mv of 243, a 60-pixel top cut and a frame height of 480 give
    // 243*60/480, which is 30. The 64-bit product cannot overflow.
    const int32_t t = Div(int64_t(Mv) * CellNumber(c3), H);
    const int32_t b = Div(int64_t(Mv) * CellNumber(c4), H);
    const int32_t l = Div(int64_t(Mh) * CellNumber(c5), W);
    const int32_t r = Div(int64_t(Mh) * CellNumber(c6), W);

    // Bottom and right first: with them still at 0 the top and left handlers
    // would pull their presets back to 0.
    barBottom->SetValue(c4.isEmpty() ? Mv : Mv - b);
    barTop->SetValue(c3.isEmpty() ? 0 : t);
    barRight->SetValue(c6.isEmpty() ? Mh : Mh - r);
    barLeft->SetValue(c5.isEmpty() ? 0 : l);

    const QString c7 = lstIn->Cell(row, 7);
    if (!c7.isEmpty()) {
        chkAR->SetValue(true);
        popAR->SetText(c7);
    } else {
        chkAR->SetValue(false);
    }
}

void frmCrop::barScr_ValueChanged() {
    // scr may become null here, which disables OK through ShowOKState.
    scr = getScr(inFile, barScr->Value());
    Canvas1->Refresh(true);
    lblTime->SetText(genTimeStamp(barScr->Value()));
    ShowOKState();
}

void frmCrop::Canvas1_Paint(fw::Graphics& g) {
    if (scr != nullptr) g.DrawPicture(*scr, 0, 0, g.Width(), g.Height());
}

void frmCrop::barTop_ValueChanged() {
    // Clamping the moved slider runs this handler again with the clamped value.
    if (barBottom->Value() < barTop->Value()) barTop->SetValue(barBottom->Value());
    ShowEdgePair(barTop->Value(), barBottom->Value());
}

void frmCrop::barBottom_ValueChanged() {
    if (barBottom->Value() < barTop->Value()) barBottom->SetValue(barTop->Value());
    ShowEdgePair(barTop->Value(), barBottom->Value());
}

void frmCrop::barLeft_ValueChanged() {
    if (barRight->Value() < barLeft->Value()) barLeft->SetValue(barRight->Value());
    ShowEdgePair(barLeft->Value(), barRight->Value());
}

void frmCrop::barRight_ValueChanged() {
    if (barRight->Value() < barLeft->Value()) barRight->SetValue(barLeft->Value());
    ShowEdgePair(barLeft->Value(), barRight->Value());
}

void frmCrop::ShowEdgePair(int first, int second) {
    // Equal positions leave no frame between the two edges.
    pairLeavesFrame_ = first != second;
    ShowOKState();
}

void frmCrop::ShowOKState() {
    btnOK->SetEnabled(pairLeavesFrame_ && scr != nullptr);
}

void frmCrop::chkAR_Action() {
    popAR->SetEnabled(chkAR->Value());
}

void frmCrop::btnOK_Action() {
    // OK is enabled only while scr is non-null, so the dereference here rests on ShowOKState.
    const int32_t H = scr->Height(), W = scr->Width();
    const int32_t Mv = barTop->Maximum(), Mh = barLeft->Maximum();
    // Example: a slider position of 30, a frame height of 480 and Mv of 243 give 59. Even rounds
    // that up to 60, because Even raises any odd count by one.
    const int32_t top = Even(Div(int64_t(barTop->Value()) * H, Mv));
    const int32_t bottom = Even(Div(int64_t(Mv - barBottom->Value()) * H, Mv));
    const int32_t left = Even(Div(int64_t(barLeft->Value()) * W, Mh));
    const int32_t right = Even(Div(int64_t(Mh - barRight->Value()) * W, Mh));

    const auto lstIn = ::Window1()->lstIn;
    const int row = lstIn->ListIndex();
    lstIn->SetCell(row, 3, fw::CStr(static_cast<long long>(top)));
    lstIn->SetCell(row, 4, fw::CStr(static_cast<long long>(bottom)));
    lstIn->SetCell(row, 5, fw::CStr(static_cast<long long>(left)));
    lstIn->SetCell(row, 6, fw::CStr(static_cast<long long>(right)));
    StillFrameFile()->Delete();
    // An empty cell 7 means no aspect ratio is set.
    lstIn->SetCell(row, 7, chkAR->Value() ? popAR->Text() : QString());
    Close();
}

void frmCrop::btnDoNot_Action() {
    const auto lstIn = ::Window1()->lstIn;
    const int row = lstIn->ListIndex();
    // Only the edge cells are cleared; cell 7 keeps its aspect ratio.
    for (int cell = 3; cell <= 6; ++cell)
        lstIn->SetCell(row, cell, "");
    StillFrameFile()->Delete();
    Close();
}

} // namespace ui
