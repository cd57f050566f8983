// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decoding of the JPEG pictures compiled into the program.
#include <QByteArray>
#include <QImage>

// The picture in `daten` as Format_RGB32, or a null image unless the data are one complete, sound JPEG
// of the kind the program's pictures are made as:
//  - a Huffman-coded frame of 8-bit samples, baseline sequential (SOF0) or progressive (SOF2);
//  - grayscale, YCbCr or RGB;
//  - at most 1024 pixels a side: pictures are drawn unscaled inside the 792 x 554 start window, so a
//    larger one could never be seen whole; refused from its header, before any memory is taken for it;
//  - at most 32 scans (libjpeg's own progression takes 10), every component in some scan and, when
//    progressive, every coefficient refined to full precision, so a file cut at a scan boundary and
//    closed with an end marker is refused too.
// Refused as well: extended sequential (SOF1), arithmetic coding, lossless and hierarchical frames,
// 12-bit samples, CMYK and YCCK, and anything libjpeg warns about (corrupt or cut-off entropy data, a
// lost restart marker, stray bytes between markers): decoding stops at the first such warning. A
// damaged picture never ends the program and prints nothing.
QImage JpegDekodieren(const QByteArray& daten);
