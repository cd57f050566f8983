// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decoding of the bitmap pictures compiled into the program.
#include <QByteArray>
#include <QImage>

// The picture in `daten`, or a null image unless the data are one complete Windows bitmap of the kind
// the program's pictures are made as:
//  - the file header "BM" and an information header of 40 bytes or a later one of the same start (108,
//    124), one plane;
//  - 24 or 32 bits a pixel, uncompressed, or 1, 4 or 8 with a palette of at most 2^bits colours;
//  - at least 1 and at most 1024 pixels a side, rows bottom-up or top-down; refused from its header,
//    before any memory is taken for it;
//  - every row of pixel data inside the file, which starts after the headers and the palette.
// A damaged picture never ends the program and prints nothing.
QImage BmpDekodieren(const QByteArray& daten);
