#include "engine/Detection.h"
#include "engine/ToolCommand.h"
#include "framework/FolderItem.h"
#include "framework/MsgBox.h"
#include "framework/OpenDocument.h"
#include "framework/Runtime.h"
#include "framework/SameFile.h"
#include "framework/Text.h"
#include "mainwindow/Window1.h"

namespace ui {

namespace {

const QString CR = fw::Chr(13);

// The conversion that "Convert!" picks for a single file in "Auto".
const std::vector<Detection> kDetections = {
    {{".amr", ".awb"}, 4},
    {{".mp3", ".wav", ".wma", ".ogg"}, 1},
    {{".mpg", ".wmv", ".flv", "mpeg"}, 3},
    {{".3gp"}, 8},
};

// The command-line builder, extension and container of each conversion item.
struct Builder {
    bool video;
    const char* ext;
    const char* format;
};

const Builder kBuilders[] = {
    {false, "", ""},       {false, "amr", "amr"}, {true, "3gp", "3gp"},  {false, "mp3", "mp3"},
    {false, "wma", "asf"}, {false, "ogg", "ogg"}, {false, "wav", "wav"}, {true, "mpg", "mpeg"},
    {true, "avi", "avi"},  {true, "wmv", "asf"},  {true, "flv", "flv"},  {true, "mov", "mov"},
    {true, "mp4", "mp4"},  {true, "mp4", "psp"},
};

// The trim, crop and aspect options of an input row, in their order.
QString RowOptions(fw::Listbox& list, int row) {
    QString options;
    const QString trimStart = list.Cell(row, 1), trimDur = list.Cell(row, 2);
    if (!trimStart.isEmpty() && !trimDur.isEmpty())
        options += " -ss " + trimStart + " -t " + trimDur;
    const char* crops[] = {" -croptop ", " -cropbottom ", " -cropleft ", " -cropright "};
    for (int i = 0; i < 4; ++i)
        if (!list.Cell(row, 3 + i).isEmpty()) options += crops[i] + list.Cell(row, 3 + i);
    if (!list.Cell(row, 7).isEmpty()) options += " -aspect " + list.Cell(row, 7);
    return options;
}

} // namespace

// The output that the job of an input row is given, before its extension.
QString Window1::JobOutput(int row) {
    if (lstIn->ListCount() == 1) return txtOut->Text();
    return txtOut->Text() + getDisplayName(lstIn->Cell(row, 0));
}

// The output file of the job of an input row, with the extension of a conversion item.
QString Window1::JobOutputPath(int row, int item) {
    return OutputWithExtension(JobOutput(row), kBuilders[item].ext);
}

// Refuses a run in which a job would write over a file that the run reads or over what another
// job of the run writes, as the file system tells files apart, and asks once before any
// existing file is replaced. False when the run must not go on.
bool Window1::ConfirmOverwrite(const fw::FolderItem& outputField) {
    int item = popMode->ListIndex();
    if (item == 0 && lstIn->ListCount() == 1)
        item = PopModeItemOf(DetectedMode(kDetections, lstIn->Cell(0, 0)));
    if (item == 0) {
        // The conversion is not known yet: only the field's own file can be told.
        return !(lstIn->ListCount() == 1 && outputField.Exists()) ||
               fw::MsgBox("Ouput File exist. Is it OK to overwrite?", 36, "") != 7;
    }
    // The inputs, then the outputs, in row order.
    const int rows = lstIn->ListCount();
    std::vector<fw::FolderItemPtr> files;
    for (int row = 0; row < rows; ++row)
        files.push_back(fw::FolderItem::FromAbsolutePath(MacPath(lstIn->Cell(row, 0))));
    for (int row = 0; row < rows; ++row)
        files.push_back(fw::FolderItem::FromAbsolutePath(MacPath(JobOutputPath(row, item))));
    const std::vector<int> first = fw::FirstOfSameFile(files);
    bool exists = false;
    for (int row = 0; row < rows; ++row) {
        const QString inputPath = lstIn->Cell(row, 0);
        const int output = rows + row, reached = first[size_t(output)];
        if (!files[size_t(output)]) continue;
        if (reached == first[size_t(row)]) {
            fw::MsgBox("The output file is the input file itself. Please select another "
                       "output destination." +
                       CR + "-> " + inputPath);
            return false;
        }
        if (reached < rows) {
            fw::MsgBox("An input file would be converted over another input file. Please select "
                       "another output destination." +
                       CR + "-> " + inputPath + CR + "-> " + lstIn->Cell(reached, 0));
            return false;
        }
        if (reached != output) {
            fw::MsgBox("Two input files would be converted into the same output file. Please "
                       "convert them separately." +
                       CR + "-> " + lstIn->Cell(reached - rows, 0) + CR + "-> " + inputPath);
            return false;
        }
        exists = exists || files[size_t(output)]->Exists();
    }
    return !exists || fw::MsgBox("Ouput File exist. Is it OK to overwrite?", 36, "") != 7;
}

void Window1::btnConvert_Action() {
    // Files opened during the checks and questions are listed after the press, so what runs is
    // what the user saw and agreed to.
    fw::DocumentHold holdOpenedFiles;
    lstQ->DeleteAllRows();
    if (lstIn->ListCount() == 0 || txtOut->Text().isEmpty()) {
        fw::MsgBox("Input or Ouput file(s) are not filled.");
        return;
    }
    for (int row = 0; row < lstIn->ListCount(); ++row) {
        const QString inputPath = lstIn->Cell(row, 0);
        auto f = fw::FolderItem::FromAbsolutePath(MacPath(inputPath));
        if (!f || !f->Exists()) {
            fw::MsgBox("Input File does not exist!" + CR + "-> " + inputPath);
            return;
        }
        if (!f->IsReadable()) {
            fw::MsgBox("Input File is not readable!" + CR + "-> " + inputPath);
            return;
        }
        fw::YieldToFramework();
    }

    auto out = fw::FolderItem::FromAbsolutePath(MacPath(txtOut->Text()));
    if (!out || !out->IsWriteable()) {
        fw::MsgBox("Ouput File is not writable! Please select another ouput destination.");
        return;
    }
    const QString last = fw::Right(txtOut->Text(), 1);
    const bool namesFolder = last == "/" || last == "\\";
    if (lstIn->ListCount() == 1 && namesFolder) {
        fw::MsgBox("Output is a folder. Please select a file for output.");
        return;
    }
    if (lstIn->ListCount() > 1 && !namesFolder) {
        fw::MsgBox("Output is a file. Please select a folder for output.");
        return;
    }
    if (!ConfirmOverwrite(*out)) return;

    if (popMode->ListIndex() == 0) {
        if (lstIn->ListCount() != 1) {
            fw::MsgBox("In multiple file conversion, the automatic detection of the conversion you "
                       "are trying to make is not suppported. Please select it manually.");
            popMode->SetFocus();
            return;
        }
        const int32_t detected = DetectedMode(kDetections, lstIn->Cell(0, 0));
        if (!detected) {
            fw::MsgBox("Could not detect the conversion you are trying to make. Please select it "
                       "manually.");
            return;
        }
        changeMode(detected);
    }

    jobOutputs_.clear();
    for (int row = 0; row < lstIn->ListCount(); ++row) {
        const QString inputPath = lstIn->Cell(row, 0);
        const Builder& b = kBuilders[popMode->ListIndex()];
        const QString output = JobOutput(row);
        // What the user agreed to replace; a job whose output has changed since is not run.
        const QString outputPath = JobOutputPath(row, popMode->ListIndex());
        const fw::FolderItemPtr outputFile = fw::FolderItem::FromAbsolutePath(MacPath(outputPath));
        jobOutputs_.push_back(
            {outputPath, outputFile, outputFile ? outputFile->Stamp() : QString()});
        QString line = b.video ? to3GP(inputPath, output, b.ext, b.format)
                               : toAMR(inputPath, output, b.ext, b.format);
        line += RowOptions(*lstIn, row);
        lstQ->AddRow(line);
        lstQ->SetCell(lstQ->ListCount() - 1, 1, lstIn->Cell(row, 2));
        fw::YieldToFramework();
    }

    FilesNotOK = 0;
    Thread1->Start();
}

} // namespace ui
