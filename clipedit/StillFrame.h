#pragma once
// One frame of a clip, grabbed by the converter tool into "scr.png" in the
// user's temporary folder.
#include "framework/FolderItem.h"
#include "framework/Picture.h"

#include <QString>
#include <cstdint>

// The frame at the given second, or nil when the grab failed.
fw::PicturePtr getScr(const QString& path, int32_t seconds);

// The grab's command line for a clip and a second.
QString StillFrameCommand(const QString& path, int32_t seconds);

// The still-frame file "scr.png" in the user's temporary folder.
fw::FolderItemPtr StillFrameFile();
