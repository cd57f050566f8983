#pragma once
// Decoding of the JPEG pictures compiled into the program.
#include <QByteArray>
#include <QImage>

// The picture in `daten` as Format_RGB32, or a null image when the data are not a complete, sound
// baseline or progressive JPEG (grayscale or colour) of at most 16384 pixels a side. A damaged picture
// never ends the program and prints nothing.
QImage JpegDekodieren(const QByteArray& daten);
