/*
 * Loads picture resources on first use, by file name, from the Resources folder, and keeps them in
 * a map for the rest of the run. Each getter made by PROJECT_PICTURE calls Load with its file name
 * and transparency flag. Load returns the cached picture or opens the file. A failed open leaves
 * an empty entry, so the next call tries again. ReleaseProjectPictures empties the map, and later
 * calls load each picture anew.
 */
#include "shell/ProjectPictures.h"

#include "framework/Application.h"
#include "framework/Exceptions.h"

#include <map>
#include <string>

namespace {

// The application's Resources folder: beside the executable's folder.
fw::FolderItemPtr ResourcesFolder() {
    // Two levels above the executable: for Contents/MacOS/app the folder is Contents, so Resources
    // is Contents/Resources.
    auto executable = fw::Deref(fw::CurrentApplication()).ExecutableFile();
    auto folder = fw::Deref(fw::Deref(executable).Parent()).Parent();
    return fw::Deref(folder).Child("Resources");
}

// The pictures loaded so far, by file name.
std::map<std::string, fw::PicturePtr>& Loaded() {
    static auto* loaded =
        new std::map<std::string, fw::PicturePtr>(); // outlives static destruction
    return *loaded;
}

fw::PicturePtr Load(const char* fileName, bool transparent) {
    // operator[] inserts an empty entry for a new name, and the reference lets the opened picture
    // be stored in place.
    fw::PicturePtr& cache = Loaded()[fileName];
    if (cache) return cache;
    fw::FolderItemPtr resources = ResourcesFolder();
    // Nothing is opened when the folder is missing or is not a directory, so the entry stays
    // empty.
    if (resources && resources->Directory()) cache = fw::Picture::Open(*resources->Child(fileName));
    if (cache && transparent) cache->SetTransparent(1);
    return cache;
}

} // namespace

void ReleaseProjectPictures() {
    Loaded().clear();
}

#define PROJECT_PICTURE(getter, fileName, transparent)                                             \
    fw::PicturePtr getter() {                                                                      \
        return Load(fileName, transparent);                                                        \
    }

PROJECT_PICTURE(picMov, "mov 1.png", true)
PROJECT_PICTURE(picMp4, "mp4.png", true)
PROJECT_PICTURE(pic3gp, "3gp 1.png", false)
PROJECT_PICTURE(picFlv, "flv 1.png", true)
PROJECT_PICTURE(picMpeg, "mpeg 1.png", true)
PROJECT_PICTURE(picWav, "wav.png", true)
PROJECT_PICTURE(picAvi, "avi 1.png", true)
PROJECT_PICTURE(picWmv, "wmv 1.png", true)
PROJECT_PICTURE(picMp3, "mp3.png", true)
PROJECT_PICTURE(picOgg, "ogg.png", true)
PROJECT_PICTURE(picWma, "wma.png", true)
PROJECT_PICTURE(picAmr, "amr.png", true)
PROJECT_PICTURE(picAuto, "auto.png", false)
PROJECT_PICTURE(vxrsmall, "vxr-small.png", false)
PROJECT_PICTURE(VXRabout, "VXRabout.png", false)
