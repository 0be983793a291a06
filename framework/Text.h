#pragma once
// Text functions. Positions count from 1; a search that finds nothing gives 0.
// Comparisons and searches ignore the case of letters.
#include <QString>

namespace fw {

int Len(const QString& s);
QString Left(const QString& s, int count);
QString Right(const QString& s, int count);
// The characters from position start (1-based), count of them or all the rest.
QString Mid(const QString& s, int start);
QString Mid(const QString& s, int start, int count);
// Position of find in s, searched from position start; 0 when absent.
int InStr(const QString& s, const QString& find);
int InStr(int start, const QString& s, const QString& find);
QString ReplaceAll(const QString& s, const QString& find, const QString& replacement);
QString Chr(int code);
QString CStr(long long number);
QString CStr(double number);
// The number at the start of a text; 0 when it does not begin with one.
double Val(const QString& s);
QString DecodeURLComponent(const QString& s);
// The platform's text equality: letters compare without regard to case.
bool TextEquals(const QString& a, const QString& b);

} // namespace fw
