/*
 * Holds the download window's two file types, made by _Initialize and dropped by _Release. All
 * returns a filter text naming the same two types.
 */
#include "shell/FlashVIdeo.h"

#include "shell/MakeFileType.h"

#include <memory>

namespace FlashVIdeo {

namespace {
std::shared_ptr<fw::FileType> pUntitled;
std::shared_ptr<fw::FileType> pAllFiles;
} // namespace

void _Initialize() {
    pUntitled = MakeFileType("Flash Video (*.flv)", "flv");
    pAllFiles = MakeFileType("All Files (*.*)", "*");
}

void _Release() {
    pUntitled.reset();
    pAllFiles.reset();
}

QString All() {
    return "Flash Video (*.flv);All Files (*.*);";
}

} // namespace FlashVIdeo
