#pragma once
// The file types of a downloaded video.
#include "framework/FileType.h"

#include <QString>

namespace FlashVIdeo {

void _Initialize();
void _Release();
// The filter of the download window's save dialog.
QString All();

} // namespace FlashVIdeo
