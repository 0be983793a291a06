#include "download/frmYouTube.h"
#include "framework/Text.h"

#include <QStringView>

namespace ui {

namespace {

// The longest file name, in bytes, that the file systems take.
constexpr int kNameMax = 255;
// The most title characters that one character of the name is decoded from:
// four UTF-8 bytes, each written as a percent escape.
constexpr int kTitleCharsPerChar = 12;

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

// The title without the leading characters that decode to dots ("." or "%2E"),
// so that a title of dots does not make the piece decoded below one of dots.
QStringView WithoutEncodedLeadingDots(QStringView title) {
    qsizetype start = 0;
    while (start < title.size()) {
        if (title[start] == '.')
            start += 1;
        else if (title.mid(start, 3).compare(u"%2E", Qt::CaseInsensitive) == 0)
            start += 3;
        else
            break;
    }
    return title.mid(start);
}

// The longest start of name that takes at most bytes in UTF-8, cut between
// characters. A lone surrogate counts as the replacement character it is written as.
QString ShortenTo(const QString& name, int bytes) {
    int used = 0;
    qsizetype end = 0;
    while (end < name.size()) {
        const char16_t c = name[end].unicode();
        int size = 3, units = 1;
        if (c < 0x80) {
            size = 1;
        } else if (c < 0x800) {
            size = 2;
        } else if (QChar::isHighSurrogate(c) && end + 1 < name.size() &&
                   QChar::isLowSurrogate(name[end + 1].unicode())) {
            size = 4;
            units = 2;
        }
        if (used + size > bytes) break;
        used += size;
        end += units;
    }
    return name.left(end);
}

} // namespace

QString frmYouTube::titleFileName(const QString& title) const {
    // Only the start of a long title can reach the name, so no more of it is
    // decoded: enough for one character beyond the longest name, whatever the
    // cut at the end of that piece spoils.
    const int bytes = kNameMax - 4;
    const QStringView start =
        WithoutEncodedLeadingDots(title).left((bytes + 2) * kTitleCharsPerChar);
    QString name = WithoutLeadingDots(OneName(fw::DecodeURLComponent(start.toString())));
    if (name.isEmpty()) name = WithoutLeadingDots(OneName(vVar));
    if (name.isEmpty()) name = "video";
    return ShortenTo(name, bytes) + ".flv";
}

} // namespace ui
