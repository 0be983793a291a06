#pragma once
// Drags a slider's thumb with the mouse, as a user does.
#include <QSlider>

// Presses the thumb, moves it to where value lies and, when release is true,
// lets it go.
void DragThumb(QSlider& slider, int value, bool release = true);
