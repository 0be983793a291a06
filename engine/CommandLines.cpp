#include "engine/ToolCommand.h"
#include "engine/frmAdv.h"
#include "mainwindow/Window1.h"

namespace ui {

// The command line of a video conversion.
QString Window1::to3GP(const QString& input, const QString& output, const QString& ext,
                       const QString& format) {
    const QString out = OutputWithExtension(output, ext);
    const QString q = ::Window1()->quote->Text();
    auto adv = ::frmAdv();
    QString line = QuotedPath(q, ::Window1()->appDir + "ffmpeg");
    line += " -y -i  " + QuotedPath(q, input);
    line += " -vcodec " + adv->cmbVidCod->Text();
    if (adv->chkS->Value()) line += " -s " + adv->cmbS->Text();
    line += " -r " + adv->cmbFPS->Text();
    line += " -b " + adv->cmbVB->Text();
    line += " -acodec " + adv->cmbAudCod->Text();
    line += " -ac " + adv->cmbAC->Text();
    line += " -ar " + adv->cmbAF->Text();
    line += " -ab " + adv->cmbAB->Text();
    line += "  -f " + format;
    line += " -map_meta_data " + QuotedPath(q, out) + ":" + QuotedPath(q, input);
    line += " " + adv->txtExtra->Text() + " " + QuotedPath(q, out);
    return line;
}

// The command line of an audio conversion.
QString Window1::toAMR(const QString& input, const QString& output, const QString& ext,
                       const QString& format) {
    const QString out = OutputWithExtension(output, ext);
    const QString q = ::Window1()->quote->Text();
    auto adv = ::frmAdv();
    QString line = QuotedPath(q, ::Window1()->appDir + "ffmpeg");
    line += " -y -vn -i " + QuotedPath(q, input);
    line += " -y";
    line += " -acodec " + adv->cmbAudCod->Text();
    line += " -ac " + adv->cmbAC->Text();
    line += " -ar " + adv->cmbAF->Text();
    line += " -ab " + adv->cmbAB->Text();
    line += " -f " + format;
    line += " -map_meta_data " + QuotedPath(q, out) + ":" + QuotedPath(q, input);
    line += " " + adv->txtExtra->Text() + " " + QuotedPath(q, out);
    return line;
}

} // namespace ui
