// The main window's background picture: 1024 x 768 pixels in 256 colours,
// drawn centred on the workspace colour, scaled down keeping its aspect where
// the area is smaller, never tiled and never enlarged.
#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>

class QPainter;

namespace olv {

// The picture as an indexed image over the program's own resource bytes: it
// is never decoded, copied or kept in 32 bits. A null image if the resource
// is not a picture of the kind the program ships.
const QImage& BackgroundPicture();

// Where a picture of `picture` size stands in an area of `area` size.
QRect BackgroundPlace(const QSize& area, const QSize& picture);

// Paints the part of the picture that lies in `exposed` (all of it by
// default) at its place in an area of `area` size (the workspace's colour is
// painted before, by the workspace).
void PaintBackground(QPainter& painter, const QSize& area, const QRegion& exposed = QRegion());

}  // namespace olv
