/*
 * Text helpers on QString with 1-based positions. Starts and counts out of range are clamped or
 * give an empty result; they never fail. Searches, replacements and equality ignore letter case.
 */
#include "framework/Text.h"

#include <QByteArray>
#include <cmath>

namespace fw {

int Len(const QString& s) {
    return s.size();
}

QString Left(const QString& s, int count) {
    return count <= 0 ? QString() : s.left(count);
}

QString Right(const QString& s, int count) {
    return count <= 0 ? QString() : s.right(count);
}

QString Mid(const QString& s, int start) {
    return Mid(s, start, s.size());
}

QString Mid(const QString& s, int start, int count) {
    // A start below 1 counts from the first character, so Mid("abc", 0, 2) gives "ab".
    if (start < 1) start = 1;
    if (count <= 0 || start > s.size()) return QString();
    return s.mid(start - 1, count);
}

int InStr(const QString& s, const QString& find) {
    return InStr(1, s, find);
}

int InStr(int start, const QString& s, const QString& find) {
    if (start < 1) start = 1;
    if (find.isEmpty() || start > s.size()) return 0;
    // indexOf gives -1 when find is absent, so adding 1 turns that into 0 and turns a 0-based hit
    // into a 1-based one.
    return s.indexOf(find, start - 1, Qt::CaseInsensitive) + 1;
}

QString ReplaceAll(const QString& s, const QString& find, const QString& replacement) {
    // An empty find would match between every pair of characters, so the text comes back
    // unchanged.
    if (find.isEmpty()) return s;
    QString result = s;
    return result.replace(find, replacement, Qt::CaseInsensitive);
}

QString Chr(int code) {
    return QString(QChar(code));
}

QString CStr(long long number) {
    return QString::number(number);
}

QString CStr(double number) {
    // Whole numbers below 1e15 print with no point or exponent, so 3.0 gives "3". Other numbers
    // use 15 significant digits.
    if (std::floor(number) == number && std::fabs(number) < 1e15)
        return QString::number(static_cast<long long>(number));
    return QString::number(number, 'g', 15);
}

double Val(const QString& s) {
    int i = 0;
    const int n = s.size();
    while (i < n && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    const int begin = i;
    if (i < n && (s[i] == '-' || s[i] == '+')) ++i;
    int digits = 0;
    // isDigit also accepts digits of other scripts; only ASCII digits are taken.
    while (i < n && s[i].isDigit() && s[i].unicode() < 128)
        ++i, ++digits;
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && s[i].isDigit() && s[i].unicode() < 128)
            ++i, ++digits;
    }
    // A lone sign or point, such as "-." or "+x", gives 0.
    if (digits == 0) return 0;
    int end = i;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        int j = i + 1;
        if (j < n && (s[j] == '-' || s[j] == '+')) ++j;
        int expDigits = 0;
        while (j < n && s[j].isDigit() && s[j].unicode() < 128)
            ++j, ++expDigits;
        // An "e" with no exponent digits is left out, so "12e" reads as 12 and "1.5e3x" as 1500.
        if (expDigits > 0) end = j;
    }
    // The span starts at the sign, so " -2.5abc" is converted from "-2.5".
    return s.mid(begin, end - begin).toDouble();
}

QString DecodeURLComponent(const QString& s) {
    return QString::fromUtf8(QByteArray::fromPercentEncoding(s.toUtf8()));
}

bool TextEquals(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace fw
