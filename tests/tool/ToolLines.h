// Command lines for the converter tool, written as the program writes them, and running them.
#pragma once

#include <QJsonObject>
#include <QString>

namespace tooltest {

// The encoder settings a line carries; an empty size leaves "-s" out.
struct Settings {
    QString videoCodec, size, frameRate, videoBitrate;
    QString audioCodec, channels, sampleRate, audioBitrate;
    QString extra;
};

Settings audioSettings(const char* codec, const char* channels, const char* rate,
                       const char* bitrate);
Settings videoSettings(const char* codec, const char* size, const char* fps, const char* bitrate,
                       const char* audioCodec, const char* channels, const char* rate,
                       const char* audioBitrate);

// A path as it stands on a line: its /Volumes/Root form in double quotes, with ", $, `, \ escaped.
QString quoted(const QString& path);

QString videoLine(const Settings& settings, const QString& input, const QString& output,
                  const QString& format);
QString audioLine(const Settings& settings, const QString& input, const QString& output,
                  const QString& format);
QString probeLine(const QString& input);
QString stillFrameLine(const QString& clip, int seconds, const QString& picture);

struct Result {
    int status = -1; // -1 when the line did not end in time
    QString output;  // standard output and error, merged
};

// Runs a line with /bin/sh -c; path replaces PATH when given.
Result runLine(const QString& line, const QString& path = {});

// The installed ffprobe's description of a file: "format" and "streams".
QJsonObject probe(const QString& file);

// The installed ffmpeg's complaints while decoding the whole file; empty when it plays cleanly.
QString decodingErrors(const QString& file);

// The first stream of a kind ("video" or "audio"); empty when there is none.
QJsonObject stream(const QJsonObject& description, const QString& kind);

} // namespace tooltest
