#include "Bildlesen.h"

#include <QImageReader>
#include <QPixmap>

namespace {
QImage Lesen(QImageReader& leser) {
    leser.setAutoDetectImageFormat(false);
    return leser.read();
}
}  // namespace

QImage BildLesen(QIODevice* quelle, const char* format) {
    QImageReader leser(quelle, format);
    return Lesen(leser);
}

QImage BildLesen(const QString& pfad, const char* format) {
    QImageReader leser(pfad, format);
    return Lesen(leser);
}

QIcon SymbolLesen(const QString& muster, std::initializer_list<int> groessen) {
    QIcon icon;
    for (const int g : groessen) {
        const QImage bild = BildLesen(muster.arg(g), "png");
        if (bild.isNull()) return {};
        icon.addPixmap(QPixmap::fromImage(bild));
    }
    return icon;
}
