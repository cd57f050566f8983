// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Bildlesen.h"

#include <QImageReader>
#include <QPixmap>

// Decodes a picture strictly as the named format, with a null image on failure, which the icon
// loader checks at each size.
QImage BildLesen(const QString& pfad, const char* format) {
    QImageReader leser(pfad, format);
    leser.setAutoDetectImageFormat(false);
    return leser.read();
}

QIcon SymbolLesen(const QString& muster, std::initializer_list<int> groessen) {
    QIcon icon;
    for (const int g : groessen) {
        // For g = 16 the pattern "a%1.png" becomes "a16.png".
        const QImage bild = BildLesen(muster.arg(g), "png");
        if (bild.isNull()) return {};
        icon.addPixmap(QPixmap::fromImage(bild));
    }
    return icon;
}
