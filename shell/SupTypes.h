#pragma once
// The file types the program takes as input.
#include "framework/FileType.h"

#include <QString>
#include <memory>

namespace SupTypes {

void _Initialize();
void _Release();
// The type "Supported Types", whose extensions decide which drops are taken.
std::shared_ptr<fw::FileType> SupportedTypes();
// The filter of the "Add" dialog and of the save dialog for one file.
QString All();

} // namespace SupTypes
