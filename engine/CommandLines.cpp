#include "engine/ToolCommand.h"
#include "engine/frmAdv.h"
#include "mainwindow/Window1.h"

namespace ui {

namespace {

// The audio settings, as both lines give them.
QString AudioOptions(const frmAdv& adv) {
    return " -acodec " + adv.cmbAudCod->Text() + " -ac " + adv.cmbAC->Text() + " -ar " +
           adv.cmbAF->Text() + " -ab " + adv.cmbAB->Text();
}

// How both lines end: the metadata pair, the free options and the output.
QString Ending(const QString& q, const QString& out, const QString& input, const frmAdv& adv) {
    return " -map_meta_data " + QuotedPath(q, out) + ":" + QuotedPath(q, input) + " " +
           adv.txtExtra->Text() + " " + QuotedPath(q, out);
}

} // namespace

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
    line += AudioOptions(*adv);
    line += "  -f " + format;
    return line + Ending(q, out, input, *adv);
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
    line += AudioOptions(*adv);
    line += " -f " + format;
    return line + Ending(q, out, input, *adv);
}

} // namespace ui
