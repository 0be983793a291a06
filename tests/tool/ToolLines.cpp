/*
 * Builds the command lines that the tests run. Each one calls the ffmpeg found in the test
 * binary's own folder, in the form the program writes them. The video and audio lines use Settings
 * from audioSettings or videoSettings, and every path goes through quoted. Both end with the same
 * metadata pair, extra options and output. runLine runs a line through /bin/sh and returns its
 * status and merged output. The installed ffprobe and ffmpeg then check what was written: probe
 * and stream read ffprobe's JSON, and decodingErrors decodes the whole file.
 */
#include "ToolLines.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QProcessEnvironment>

namespace tooltest {

namespace {

QString toolCall() {
    // The tool's path goes through quoted like any other path, so it gets the same prefix and
    // escaping.
    return quoted(QCoreApplication::applicationDirPath() + "/ffmpeg");
}

// The metadata pair, the extra options and the final output that close every line.
QString ending(const Settings& settings, const QString& input, const QString& output) {
    // Anything a caller appends to the finished line comes after the output path. With empty extra
    // options, two spaces stand before the output.
    return " -map_meta_data " + quoted(output) + ":" + quoted(input) + " " + settings.extra + " " +
           quoted(output);
}

} // namespace

Settings audioSettings(const char* codec, const char* channels, const char* rate,
                       const char* bitrate) {
    // The video fields stay empty. audioLine never reads them.
    return {"", "", "", "", codec, channels, rate, bitrate, ""};
}

Settings videoSettings(const char* codec, const char* size, const char* fps, const char* bitrate,
                       const char* audioCodec, const char* channels, const char* rate,
                       const char* audioBitrate) {
    return {codec, size, fps, bitrate, audioCodec, channels, rate, audioBitrate, ""};
}

QString quoted(const QString& path) {
    QString escaped = "/Volumes/Root" + path;
    // Backslashes are escaped first, so the ones added for ", $ and ` are not doubled. For
    // example, /t/a"b becomes "/Volumes/Root/t/a\"b".
    for (const QString special : {"\\", "\"", "$", "`"})
        escaped.replace(special, "\\" + special);
    return "\"" + escaped + "\"";
}

QString videoLine(const Settings& s, const QString& input, const QString& output,
                  const QString& format) {
    return toolCall() + " -y -i  " + quoted(input) + " -vcodec " + s.videoCodec +
           (s.size.isEmpty() ? QString() : " -s " + s.size) + " -r " + s.frameRate + " -b " +
           s.videoBitrate + " -acodec " + s.audioCodec + " -ac " + s.channels + " -ar " +
           s.sampleRate + " -ab " + s.audioBitrate + "  -f " + format + ending(s, input, output);
}

QString audioLine(const Settings& s, const QString& input, const QString& output,
                  const QString& format) {
    // -y appears twice and -vn comes before -i, as the program writes audio lines.
    return toolCall() + " -y -vn -i " + quoted(input) + " -y -acodec " + s.audioCodec + " -ac " +
           s.channels + " -ar " + s.sampleRate + " -ab " + s.audioBitrate + " -f " + format +
           ending(s, input, output);
}

QString probeLine(const QString& input) {
    return toolCall() + " -y -i  " + quoted(input);
}

QString stillFrameLine(const QString& clip, int seconds, const QString& picture) {
    return toolCall() + " -y -i  " + quoted(clip) + " -ss " + QString::number(seconds) +
           " -vcodec png -f rawvideo -vframes 1 -an " + quoted(picture);
}

Result runLine(const QString& line, const QString& path) {
    QProcess shell;
    shell.setProcessChannelMode(QProcess::MergedChannels);
    // The default argument is a null string, so the environment is left alone unless a PATH is
    // given.
    if (!path.isNull()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PATH", path);
        shell.setProcessEnvironment(environment);
    }
    shell.start("/bin/sh", {"-c", line});
    Result result;
    // A timeout or a crash leaves status at -1. The output read so far is still returned.
    if (shell.waitForFinished(60000) && shell.exitStatus() == QProcess::NormalExit)
        result.status = shell.exitCode();
    result.output = QString::fromUtf8(shell.readAll());
    return result;
}

QJsonObject probe(const QString& file) {
    QProcess ffprobe;
    // The wait's result is not checked. Output that is not valid JSON gives an empty object.
    ffprobe.start("/usr/bin/ffprobe",
                  {"-v", "error", "-print_format", "json", "-show_format", "-show_streams", file});
    ffprobe.waitForFinished(30000);
    return QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
}

QString decodingErrors(const QString& file) {
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start("/usr/bin/ffmpeg", {"-v", "error", "-nostdin", "-i", file, "-f", "null", "-"});
    if (!ffmpeg.waitForFinished(30000)) return "decoding did not end";
    const QString errors = QString::fromUtf8(ffmpeg.readAll());
    // A nonzero exit appends "decoding failed", so the result is never empty when ffmpeg fails.
    return ffmpeg.exitCode() == 0 ? errors : errors + "decoding failed";
}

QJsonObject stream(const QJsonObject& description, const QString& kind) {
    for (const QJsonValue& entry : description["streams"].toArray())
        if (entry["codec_type"].toString() == kind) return entry.toObject();
    return {};
}

} // namespace tooltest
