#pragma once
#include "framework/FileType.h"

#include <memory>

// Makes a file type of the program's sets and registers it under its name.
std::shared_ptr<fw::FileType> MakeFileType(const QString& name, const QString& extensions);
