#pragma once
// Drops files on a window as the desktop does.
#include "framework/Window.h"

#include <QStringList>

// Delivers a drag enter and, when accepted, a drop of the files to the window;
// true when the drop was taken.
bool DropFiles(fw::Window& w, const QStringList& files);
