/*
 * Checks that TextsThatDoNotFit reports exactly the controls whose text is cut. Crowded builds
 * each kind of control twice from one loop, a roomy copy wide enough for its text and a tight copy
 * that is not, in a hidden window fetched through SingleInstance. Each reported entry begins with
 * the control's name before a colon; the test keeps only that name and compares the names in
 * creation order.
 */
#include "support/TextFit.h"
#include "framework/CheckBox.h"
#include "framework/ChoiceBox.h"
#include "framework/EditField.h"
#include "framework/Listbox.h"
#include "framework/PushButton.h"
#include "framework/StaticText.h"
#include "framework/WindowRegistry.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

const QString kLong = "Mobile Audio - AMR-NB Audio";

// Each kind of control twice: "roomy" ones fit their text, "tight" ones do not.
class Crowded : public fw::Window {
  protected:
    void Layout() override {
        SetWidth(600);
        SetHeight(400);
        SetVisible(false);
    }
    void CreateControls() override {
        int top = 0;
        for (const char* size : {"roomy", "tight"}) {
            // Both sets come from the same code and differ only in widths, the label height and
            // the column widths, so every name in the result must come from the tight sizes.
            const bool tight = QString(size) == "tight";
            const int width = tight ? 60 : 280;
            auto* button = NewControl<fw::PushButton>(QString(size) + "Button");
            button->SetBounds(0, top, width, 28);
            button->SetCaption(kLong);
            auto* check = NewControl<fw::CheckBox>(QString(size) + "Check");
            check->SetBounds(0, top + 30, width, 20);
            check->SetCaption(kLong);
            auto* label = NewControl<fw::StaticText>(QString(size) + "Label");
            // The tight label is only 6 high, so it is cut by its height.
            label->SetBounds(0, top + 52, width, tight ? 6 : 20);
            label->SetText("Input");
            auto* popup = NewControl<fw::PopupMenu>(QString(size) + "Popup");
            popup->SetBounds(300, top, width, 26);
            popup->AddRow("Auto");
            popup->AddRow(kLong);
            popup->SetBold(true);
            auto* combo = NewControl<fw::ComboBox>(QString(size) + "Combo");
            // The combo box gets its own widths, 50 against 80, instead of the shared width.
            combo->SetBounds(300, top + 30, tight ? 50 : 80, 28);
            combo->AddRow("44100");
            combo->AddRow("320x240");
            auto* field = NewControl<fw::EditField>(QString(size) + "Field");
            field->SetBounds(300, top + 60, width, 22);
            field->SetText(kLong);
            auto* list = NewControl<fw::Listbox>(QString(size) + "List");
            list->SetBounds(0, top + 80, width, 80);
            list->SetColumnCount(2);
            list->SetHasHeading(true);
            list->setHeaderLabels({kLong, ""});
            list->SetColumnWidths(tight ? "40,20" : "250,20");
            top += 200;
        }
    }
};

} // namespace

TEST(TextFit, NamesEveryControlWhoseTextIsCutAndOnlyThose) {
    auto window = fw::SingleInstance<Crowded>("Crowded.Crowded");
    QStringList named;
    for (const QString& misfit : TextsThatDoNotFit(*window))
        named << misfit.section(':', 0, 0);
    // tightCombo is expected twice, so one control can yield more than one entry.
    EXPECT_EQ(named, QStringList({"tightButton", "tightCheck", "tightLabel", "tightPopup",
                                  "tightCombo", "tightCombo", "tightField", "tightList"}));
    // Closing drops the window from the registry, so a later SingleInstance call builds a new one.
    window->Close();
}
