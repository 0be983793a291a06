#pragma once
// Checks that every text a window's controls show fits the room that the
// control's style gives it: captions of buttons and check boxes, labels, the
// items of popup menus and combo boxes, one-line fields and list headings.
#include "framework/Window.h"

#include <QStringList>

// One line per text that does not fit: the control, the text, the room it
// needs and the room it has. Empty when every text fits.
QStringList TextsThatDoNotFit(const fw::Window& window);
