/*
 * Runs the build's cmake install step into a temporary staging folder through DESTDIR, then checks
 * what lands under that staging root. The program folder under the prefix must hold the
 * executable, ffmpeg and a resource picture, with a symbolic link on /usr/local/bin and a desktop
 * entry whose main-group keys are parsed into a map. The first test also checks that each
 * extension registered under "Supported Types" maps, through the shared MIME database, to a type
 * the desktop entry offers. The second expects the install to fail for shared prefixes and leave
 * no executable behind.
 */
#include "framework/FileType.h"
#include "shell/Startup.h"
#include "support/QtPrinters.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Installs the build into a staging folder standing for the file system's root.
int Install(const QString& stage, const QString& prefix) {
    QProcess install;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DESTDIR", stage);
    install.setProcessEnvironment(environment);
    // The test binary is taken to sit one folder below the build tree, so ".." is the build folder
    // cmake installs from.
    const QString build = QCoreApplication::applicationDirPath() + "/..";
    install.start(QStandardPaths::findExecutable("cmake"),
                  {"--install", build, "--prefix", prefix});
    install.waitForFinished(60000);
    // A crashed install reports -1 instead of an exit code, so the callers' comparison with 0
    // still fails.
    return install.exitStatus() == QProcess::NormalExit ? install.exitCode() : -1;
}

// The keys of a desktop entry's main group.
QMap<QString, QString> DesktopEntry(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly | QIODevice::Text);
    QMap<QString, QString> keys;
    bool inMainGroup = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        // Each group header resets the flag, so keys of any later group are ignored. The first '='
        // splits a line: "Exec=a=b" gives key Exec and value "a=b". Lines with no '=' (index -1)
        // or starting with '=' (index 0) are skipped.
        if (line.startsWith('[')) inMainGroup = line == "[Desktop Entry]";
        const int equals = line.indexOf('=');
        if (inMainGroup && equals > 0)
            keys[line.left(equals).trimmed()] = line.mid(equals + 1).trimmed();
    }
    return keys;
}

} // namespace

TEST(Install, TheProgramGetsAFolderOfItsOwnALinkOnPathAndADesktopEntry) {
    QTemporaryDir stage;
    ASSERT_EQ(Install(stage.path(), "/opt/vexaro"), 0);
    EXPECT_TRUE(QFileInfo(stage.filePath("opt/vexaro/bin/vexaro")).isExecutable());
    EXPECT_TRUE(QFileInfo(stage.filePath("opt/vexaro/bin/ffmpeg")).isExecutable());
    EXPECT_TRUE(QFile::exists(stage.filePath("opt/vexaro/Resources/auto.png")));
    EXPECT_EQ(QFileInfo(stage.filePath("usr/local/bin/vexaro")).symLinkTarget(),
              "/opt/vexaro/bin/vexaro");
    // ffmpeg stays private to the program folder; only vexaro gets a link on the path.
    EXPECT_FALSE(QFile::exists(stage.filePath("usr/local/bin/ffmpeg")));

    const QMap<QString, QString> entry =
        DesktopEntry(stage.filePath("usr/share/applications/vexaro.desktop"));
    EXPECT_EQ(entry["Type"], "Application");
    EXPECT_EQ(entry["Exec"], "/opt/vexaro/bin/vexaro %F");
    // Icon holds an absolute path of the installed layout, so it is looked up under the staging
    // root.
    EXPECT_TRUE(QFile::exists(stage.path() + entry["Icon"]));

    // Every supported extension that the desktop types by name is offered.
    const QStringList offered = entry["MimeType"].split(';', Qt::SkipEmptyParts);
    // File types must be registered before RegisteredExtensions can list them;
    // _ReleaseModuleObjects at the end drops them again.
    _InitFileTypes();
    QMimeDatabase mimes;
    QStringList missing;
    for (const QString& extension : fw::RegisteredExtensions("Supported Types")) {
        const QList<QMimeType> types = mimes.mimeTypesForFileName("x." + extension);
        // An extension the MIME database does not know (empty list) counts as covered, since the
        // desktop cannot name it. Otherwise one of its types must equal or inherit from an offered
        // type, so offering a parent type covers its subtypes.
        const bool covered =
            types.isEmpty() || std::any_of(types.begin(), types.end(), [&](const QMimeType& t) {
                return std::any_of(offered.begin(), offered.end(),
                                   [&](const QString& o) { return t.inherits(o); });
            });
        if (!covered) missing << extension;
    }
    // Comparing the joined list with "" puts every missing extension into the failure message.
    EXPECT_EQ(missing.join(' ').toStdString(), "");
    _ReleaseModuleObjects();
}

TEST(Install, ASharedFolderIsRefusedAsThePrefix) {
    QTemporaryDir stage;
    // A shared folder as prefix must make the install fail, and nothing may be installed there.
    EXPECT_NE(Install(stage.path(), "/usr/local"), 0);
    EXPECT_FALSE(QFile::exists(stage.filePath("usr/local/bin/vexaro")));
    EXPECT_NE(Install(stage.path(), "/usr"), 0);
    EXPECT_FALSE(QFile::exists(stage.filePath("usr/bin/vexaro")));
}
