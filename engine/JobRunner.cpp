#include "clipedit/TimeStamps.h"
#include "framework/Text.h"
#include "mainwindow/Window1.h"

namespace ui {

namespace {

const QString CR = fw::Chr(13);

} // namespace

// Places and shows the progress panel, locks the window and starts the first job.
void Window1::Thread1_Run() {
    auto window = ::Window1();
    fProg->SetTop(0);
    fProg->SetLeft(-window->Width());
    fProg->SetWidth(window->Width());
    fProg->SetHeight(window->Height());
    lblStatus->SetText("Processing...");
    cnv21->SetBackdrop(cnv2->Backdrop());
    txtFail->SetText("");
    txtFail->SetVisible(false);
    lblFail->SetVisible(false);
    btnOK->SetEnabled(false);
    btnMore2->SetEnabled(false);
    lblFileName->SetVisible(true);
    bar1->SetVisible(true);
    bar2->SetVisible(true);
    DisEnAbleAll(false);
    fProg->SetVisible(true);
    tProgress->SetMode(fw::Timer::ModeMultiple);
    bar2->SetMaximum(lstQ->ListCount());
    bar2->SetValue(0);
    if (lstQ->ListCount() == 1) bar2->SetVisible(false);
    lblFileName->SetText(lstIn->Cell(bar2->Value(), 0));
    bar1->SetMaximum(0);
    StartJob();
}

// Moves the job's bar from the tool's output: its length, then its progress.
void Window1::shel_DataAvailable() {
    const QString piece = shel->ReadAll();
    const int duration = fw::InStr(piece, "Duration: ");
    if (duration > 0) {
        const QString trimDur = lstQ->Cell(0, 1);
        bar1->SetMaximum(genSecs(trimDur.isEmpty() ? fw::Mid(piece, duration + 10) : trimDur));
        return;
    }
    const int time = fw::InStr(piece, "time=");
    if (time > 0) {
        const int p = time + 5;
        const int d = fw::InStr(p, piece, ".");
        const QString seconds = d > 0 ? fw::Mid(piece, p, d - p + 1) : fw::Mid(piece, p);
        bar1->SetValue(static_cast<int32_t>(fw::Val(seconds)));
    }
}

// Judges the job by the tool's status and summary.
void Window1::shel_Completed() {
    const QString output = shel->Result();
    const bool summarized =
        fw::InStr(output, "global headers") > 0 || fw::InStr(output, "muxing overhead") > 0;
    EndJob(output, shel->ErrorCode() == 0 && summarized);
}

void Window1::EndJob(const QString& output, bool converted) {
    lblFileName->SetText("");
    if (!converted) {
        FilesNotOK = FilesNotOK + 1;
        txtFail->AppendText(CR + ">> Command executed:" + CR + lstQ->Cell(0, 0) + CR + CR +
                            ">> Result: " + CR + output + QString(28, '-') + CR + CR);
    }
    if (lstQ->ListCount() > 1) {
        bar1->SetMaximum(0);
        lstQ->RemoveRow(0);
        shel->Close();
        tNextFile->SetMode(fw::Timer::ModeSingle);
    } else {
        btnOK->SetEnabled(true);
        lblFileName->SetVisible(false);
        bar1->SetVisible(false);
        bar2->SetVisible(false);
        lblStatus->SetText("Conversion Done!");
        if (FilesNotOK != 0) {
            lblFail->SetText("Files failed: " + fw::CStr(static_cast<long long>(FilesNotOK)));
            lblFail->SetVisible(true);
            btnMore2->SetEnabled(true);
        }
    }
    bar2->SetValue(bar2->Value() + 1);
}

// Starts the next job.
void Window1::tNextFile_Action() {
    lblFileName->SetText(lstIn->Cell(bar2->Value(), 0));
    // Stopped first: a job that is not run ends at once and sets it again.
    tNextFile->SetMode(fw::Timer::ModeOff);
    StartJob();
}

// A file that appeared under a job's output name, or changed there, since the user agreed to
// the run may be what an earlier job wrote under a name that the file system takes as the
// same: it is kept, and the job fails.
void Window1::StartJob() {
    const size_t job = size_t(bar2->Value());
    if (job < jobOutputs_.size() && jobOutputs_[job].file &&
        jobOutputs_[job].file->Stamp() != jobOutputs_[job].stamp) {
        EndJob("Not converted: the output file " + jobOutputs_[job].path +
                   " was written after \"Convert!\" was pressed, by an earlier conversion of "
                   "this run or by another program. It is kept as it is." +
                   CR,
               false);
        return;
    }
    shel->SetMode(fw::Shell::Asynchronous);
    shel->Execute(lstQ->Cell(0, 0));
}

} // namespace ui
