#include "clipedit/frmTrim.h"

#include "clipedit/DurationProbe.h"
#include "clipedit/TimeStamps.h"
#include "framework/MsgBox.h"
#include "framework/Text.h"
#include "mainwindow/Window1.h"

#include <algorithm>

namespace ui {

void frmTrim::setDur() {
    const int32_t dur = queryDuration(inFIle);
    if (dur == -1 || dur == 0) {
        fw::MsgBox("File not supported for trimming.");
        Close();
        return;
    }
    fw::Listbox* lstIn = ::Window1()->lstIn;
    const QString st = lstIn->Cell(lstIn->ListIndex(), 1);
    const QString len = lstIn->Cell(lstIn->ListIndex(), 2);

    // The end first: with the end still at 0 the start would be pulled back.
    barEnd->SetMaximum(dur);
    // A stored trim may reach beyond a file that has changed since.
    barEnd->SetValue(len.isEmpty() ? dur : std::min(genSecs(st) + genSecs(len), dur));
    barSt->SetMaximum(dur);
    barSt->SetValue(st.isEmpty() ? 0 : genSecs(st));

    // A preset equal to a slider's design value ran no handler.
    lblStart->SetText(genTimeStamp(barSt->Value()));
    lblEnd->SetText(genTimeStamp(barEnd->Value()));
    calcDur();
}

void frmTrim::barSt_ValueChanged() {
    if (barEnd->Value() < barSt->Value()) barSt->SetValue(barEnd->Value());
    lblStart->SetText(genTimeStamp(barSt->Value()));
    calcDur();
}

void frmTrim::barEnd_ValueChanged() {
    if (barEnd->Value() < barSt->Value()) barEnd->SetValue(barSt->Value());
    lblEnd->SetText(genTimeStamp(barEnd->Value()));
    calcDur();
}

void frmTrim::calcDur() {
    const int32_t d = barEnd->Value() - barSt->Value();
    lblDur->SetText("Clip Duration: " + fw::CStr(static_cast<long long>(d)) +
                    (d == 1 ? " sec" : " secs"));
    lblDur->SetBold(d == 0);
    btnOK->SetEnabled(d != 0);
}

void frmTrim::btnOK_Action() {
    fw::Listbox* lstIn = ::Window1()->lstIn;
    lstIn->SetCell(lstIn->ListIndex(), 1, lblStart->Text());
    lstIn->SetCell(lstIn->ListIndex(), 2, genTimeStamp(barEnd->Value() - barSt->Value()));
    Close();
}

void frmTrim::btnDoNot_Action() {
    fw::Listbox* lstIn = ::Window1()->lstIn;
    lstIn->SetCell(lstIn->ListIndex(), 1, "");
    lstIn->SetCell(lstIn->ListIndex(), 2, "");
    Close();
}

} // namespace ui
