#pragma once
// The drawing surface handed to a canvas's Paint event.
#include "framework/Picture.h"

class QPainter;

namespace fw {

class Graphics {
  public:
    Graphics(QPainter& painter, int width, int height)
        : painter_(painter), width_(width), height_(height) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Draws the picture at x, y; scaled into width x height when they are given.
    void DrawPicture(const Picture& picture, int x, int y);
    void DrawPicture(const Picture& picture, int x, int y, int width, int height);

  private:
    QPainter& painter_;
    int width_, height_;
};

} // namespace fw
