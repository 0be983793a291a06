#include "download/frmYouTube.h"
#include "framework/Text.h"

namespace ui {

namespace {

// The longest file name, in bytes, that the file systems take.
constexpr int kNameMax = 255;

// Path separators of both forms and the character that ends a native path.
QString OneName(QString text) {
    for (QChar& c : text)
        if (c == ':' || c == '/' || c == QChar(0)) c = '-';
    return text;
}

// Without leading dots, which would hide the file.
QString WithoutLeadingDots(const QString& name) {
    int dots = 0;
    while (dots < name.size() && name[dots] == '.')
        ++dots;
    return name.mid(dots);
}

QString ShortenTo(QString name, int bytes) {
    while (name.toUtf8().size() > bytes) {
        name.chop(1);
        if (!name.isEmpty() && name.back().isHighSurrogate()) name.chop(1);
    }
    return name;
}

} // namespace

QString frmYouTube::titleFileName(const QString& title) const {
    QString name = WithoutLeadingDots(OneName(fw::DecodeURLComponent(title)));
    if (name.isEmpty()) name = WithoutLeadingDots(OneName(vVar));
    if (name.isEmpty()) name = "video";
    return ShortenTo(name, kNameMax - 4) + ".flv";
}

} // namespace ui
