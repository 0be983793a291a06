/*
 * Builds the card: the constructor first requires root, the three tools and /dev/fuse. It then
 * makes a 16 MiB image, formats it, attaches it to a loop device and mounts it on the card folder,
 * each step running only if the one before succeeded. The first failure is recorded in skipped_,
 * together with the tool's output when a step failed. The destructor unmounts only when mounted_
 * is set and detaches only an attached loop device.
 */
#include "support/CaseFoldingCard.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <unistd.h>

namespace {

// Runs a tool to its end; its output, or empty with *ok false when it failed.
QString Run(const QString& program, const QStringList& arguments, bool* ok) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    *ok = process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
          process.exitCode() == 0;
    return QString::fromLocal8Bit(process.readAll()).trimmed();
}

} // namespace

CaseFoldingCard::CaseFoldingCard() {
    if (geteuid() != 0) {
        skipped_ = "mounting a card image needs root";
        return;
    }
    for (const char* tool : {"mkfs.exfat", "mount.exfat-fuse", "losetup"})
        if (QStandardPaths::findExecutable(tool).isEmpty()) {
            skipped_ = QString("%1 is not installed").arg(tool);
            return;
        }
    if (!QFile::exists("/dev/fuse")) {
        skipped_ = "there is no /dev/fuse";
        return;
    }
    const QString image = dir_.filePath("card.img");
    QFile file(image);
    bool ok = file.open(QIODevice::WriteOnly) && file.resize(16 * 1024 * 1024);
    file.close();
    QDir(dir_.path()).mkpath("card");
    QString output;
    if (ok) output = Run("mkfs.exfat", {image}, &ok);
    // With --show, losetup prints the loop device it picked; that trimmed output is what mount and
    // detach use.
    if (ok) loopDevice_ = output = Run("losetup", {"--find", "--show", image}, &ok);
    if (ok) output = Run("mount.exfat-fuse", {loopDevice_, Path()}, &ok);
    mounted_ = ok;
    if (!ok) skipped_ = "the card image could not be mounted: " + output;
}

CaseFoldingCard::~CaseFoldingCard() {
    bool ok = false;
    // The card is unmounted before its loop device is detached, since the mount uses the device.
    if (mounted_) Run("umount", {Path()}, &ok);
    if (!loopDevice_.isEmpty()) Run("losetup", {"--detach", loopDevice_}, &ok);
}
