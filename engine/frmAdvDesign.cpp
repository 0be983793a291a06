/*
 * Builds the look of the settings window: Layout makes it a fixed 466 by 254 movable modal dialog
 * placed over its parent's screen with no title-bar buttons, and CreateControls creates every
 * control in one pass, placing it, giving it its first value and attaching its handler. Each
 * handler is attached after its control's first value is set, so building the window runs none of
 * them.
 */
#include "engine/frmAdv.h"
#include "shell/ProjectPictures.h"

namespace ui {

namespace {

// Every label is 20 high; returning the label lets a caller create, place and store it in one
// statement.
fw::StaticText* Label(fw::StaticText* label, int left, int top, int width, const QString& text) {
    label->SetBounds(left, top, width, 20);
    label->SetText(text);
    return label;
}

// Every designed combo is 80 by 28 and starts disabled; with rows it selects the first, so cmbAF
// shows 8000 and cmbAC shows 1, and without rows it keeps index -1 and an empty field.
void DesignCombo(fw::ComboBox* combo, int left, int top, const QStringList& rows) {
    combo->SetBounds(left, top, 80, 28);
    for (const QString& row : rows)
        combo->AddRow(row);
    if (!rows.isEmpty()) combo->SetListIndex(0);
    combo->SetEnabled(false);
}

} // namespace

void frmAdv::Layout() {
    SetTitle("More Configuration");
    SetWidth(466);
    SetHeight(254);
    SetResizeable(false);
    SetFrame(MovableModalDialog);
    SetPlacement(ParentScreenPlacement);
    SetCloseButton(false);
    SetMinimizeButton(false);
    SetMaximizeButton(false);
    SetVisible(true);
}

void frmAdv::CreateControls() {
    _CreateControls0();
}

// The tab order is the creation order.
void frmAdv::_CreateControls0() {
    chkS = NewControl<fw::CheckBox>("chkS");
    chkS->SetBounds(253, 116, 100, 20);
    chkS->SetCaption("Video Size:");
    chkS->SetValue(false);
    // On a fresh box value_ is already false, so the SetValue above returns early, and this
    // handler only runs on later changes.
    chkS->Action = [this] { chkS_Action(); };

    cmbAB = NewControl<fw::ComboBox>("cmbAB");
    DesignCombo(cmbAB, 143, 48, {});
    StaticText1 = Label(NewControl<fw::StaticText>("StaticText1"), 22, 56, 117, "Audio Bitrate:");

    cmbAF = NewControl<fw::ComboBox>("cmbAF");
    DesignCombo(cmbAF, 143, 78, {"8000", "16000", "22050", "32000", "44100"});
    StaticText2 = Label(NewControl<fw::StaticText>("StaticText2"), 22, 86, 117, "Audio Frequency:");

    cmbAC = NewControl<fw::ComboBox>("cmbAC");
    DesignCombo(cmbAC, 143, 108, {"1", "2"});
    StaticText3 = Label(NewControl<fw::StaticText>("StaticText3"), 22, 116, 117, "Audio Channels:");
    StaticText4 = Label(NewControl<fw::StaticText>("StaticText4"), 22, 147, 100, "Audio Codec:");

    cmbAudCod = NewControl<fw::ComboBox>("cmbAudCod");
    DesignCombo(cmbAudCod, 143, 139, {});
    // cmbAudCod has no rows yet, so cmbAudCod_Change runs only once a later selection changes its
    // row.
    cmbAudCod->Change = [this] { cmbAudCod_Change(); };

    cmbVB = NewControl<fw::ComboBox>("cmbVB");
    DesignCombo(cmbVB, 366, 48, {});
    StaticText5 = Label(NewControl<fw::StaticText>("StaticText5"), 271, 56, 117, "Video Bitrate:");

    cmbFPS = NewControl<fw::ComboBox>("cmbFPS");
    DesignCombo(cmbFPS, 366, 79, {"12", "15", "25", "30"});
    StaticText6 = Label(NewControl<fw::StaticText>("StaticText6"), 271, 86, 117, "Video FPS:");

    cmbS = NewControl<fw::ComboBox>("cmbS");
    DesignCombo(cmbS, 366, 110, {"qcif", "cif", "480x320", "VGA", "320x240"});
    StaticText8 = Label(NewControl<fw::StaticText>("StaticText8"), 271, 147, 100, "Video Codec:");

    cmbVidCod = NewControl<fw::ComboBox>("cmbVidCod");
    DesignCombo(cmbVidCod, 366, 140, {});
    cmbVidCod->Change = [this] { cmbVidCod_Change(); };

    PushButton1 = NewControl<fw::PushButton>("PushButton1");
    PushButton1->SetBounds(168, 207, 106, 27);
    PushButton1->SetCaption("OK");
    PushButton1->SetDefault(false);
    PushButton1->SetCancel(false);
    PushButton1->Action = [this] { PushButton1_Action(); };

    Separator1 = NewControl<fw::Separator>("Separator1");
    Separator1->SetBounds(22, 21, 387, 2);

    Canvas1 = NewControl<fw::Canvas>("Canvas1");
    Canvas1->SetBackdrop(vxrsmall());
    Canvas1->SetBounds(421, 8, 36, 28);

    StaticText9 =
        Label(NewControl<fw::StaticText>("StaticText9"), 19, 175, 137, "Extra parameters: ");

    txtExtra = NewControl<fw::EditField>("txtExtra");
    txtExtra->SetBounds(143, 173, 303, 22);
    txtExtra->SetMultiLine(false);
    txtExtra->SetText("");
}

} // namespace ui
