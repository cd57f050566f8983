// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SvgBild.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QTextItem>
#include <QTransform>
#include <cmath>

namespace {
// A number as SVG takes it: the C locale's point, at most three decimals, no trailing zeros.
QByteArray Zahl(qreal v) {
    // Infinity and NaN would print as "inf" and "nan", which SVG does not accept as numbers.
    if (!std::isfinite(v)) return "0";
    // Three fixed decimals guarantee a point, so the loop stops at it and spares an integer's own
    // zeros: 2.5 goes "2.500" to "2.5", 100 goes "100.000" to "100".
    QByteArray z = QByteArray::number(v, 'f', 3);
    while (z.contains('.') && (z.endsWith('0') || z.endsWith('.'))) z.chop(1);
    // A tiny negative such as -0.0001 is cut down to "-0".
    return z == "-0" ? QByteArray("0") : z;
}

QByteArray Farbe(const QColor& c) { return c.name(QColor::HexRgb).toLatin1(); }

QByteArray Text(const QString& t) {
    QByteArray z = t.toUtf8();
    // The ampersand goes first; later it would escape the entities again, turning "&lt;" into
    // "&amp;lt;". Quotes are escaped because font names land in an attribute.
    z.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;").replace('"', "&quot;");
    return z;
}

// Qt stores a cubic curve as one CurveToElement and two CurveToDataElements, three points that
// together form a single command such as "C1,2 3,4 5,6".
QByteArray Weg(const QPainterPath& p) {
    QByteArray d;
    for (int i = 0; i < p.elementCount(); ++i) {
        const QPainterPath::Element e = p.elementAt(i);
        switch (e.type) {
            case QPainterPath::MoveToElement:
                d += 'M' + Zahl(e.x) + ',' + Zahl(e.y);
                break;
            case QPainterPath::LineToElement:
                d += 'L' + Zahl(e.x) + ',' + Zahl(e.y);
                break;
            case QPainterPath::CurveToElement:
                d += 'C' + Zahl(e.x) + ',' + Zahl(e.y);
                break;
            case QPainterPath::CurveToDataElement:
                d += ' ' + Zahl(e.x) + ',' + Zahl(e.y);
                break;
        }
    }
    return d;
}
}  // namespace

// Collects the document in `daten`: begin() writes the head, each draw call appends an element
// using the pen, brush and transform last reported to updateState(), and end() closes the root.
class SvgMaler : public QPaintEngine {
public:
    // Claiming every feature makes QPainter hand over shapes untransformed, so the engine applies
    // the transform itself.
    SvgMaler() : QPaintEngine(AllFeatures) {}

    // Size and title must be set before begin(), which writes both into the head.
    QByteArray daten;
    QSize groesse;
    QString titel;

    bool begin(QPaintDevice*) override {
        // Assigned, not appended: a second painter on the same device starts the document afresh.
        daten =
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
            QByteArray::number(groesse.width()) + "\" height=\"" + QByteArray::number(groesse.height()) +
            "\" viewBox=\"0 0 " + QByteArray::number(groesse.width()) + ' ' +
            QByteArray::number(groesse.height()) + "\">\n<title>" + Text(titel) + "</title>\n";
        return true;
    }
    bool end() override {
        daten += "</svg>\n";
        return true;
    }
    Type type() const override { return User; }

    // Flags mark what changed; the rest keeps its value from earlier calls.
    void updateState(const QPaintEngineState& s) override {
        const DirtyFlags f = s.state();
        if (f & DirtyPen) stift_ = s.pen();
        if (f & DirtyBrush) pinsel_ = s.brush();
        if (f & DirtyTransform) lage_ = s.transform();
    }

    void drawPath(const QPainterPath& p) override { Element(p, true); }

    void drawPolygon(const QPointF* punkte, int n, PolygonDrawMode art) override {
        if (n < 1) return;
        QPainterPath p(punkte[0]);
        for (int i = 1; i < n; ++i) p.lineTo(punkte[i]);
        // A polyline stays open and is never filled, even with a brush set.
        if (art != PolylineMode) p.closeSubpath();
        p.setFillRule(art == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        Element(p, art != PolylineMode);
    }

    void drawTextItem(const QPointF& p, const QTextItem& ti) override {
        const QPointF q = lage_.map(p);
        const QFont f = ti.font();
        // The root of the determinant is the mean scale: 2 in both directions gives 4, hence 2; a
        // pure rotation gives 1.
        const qreal skala = std::sqrt(std::fabs(lage_.determinant()));
        // pixelSize() is -1 for a font set in points; 12 pt then becomes 16 pixels at the 96 dpi
        // that SvgBild::metric() reports.
        const qreal groesse = (f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF() * 96 / 72) * skala;
        // Text takes the pen's colour, as in QPainter; preserved space keeps runs of blanks from
        // collapsing.
        daten += "<text x=\"" + Zahl(q.x()) + "\" y=\"" + Zahl(q.y()) + "\" font-family=\"" +
                 Text(f.family()) + "\" font-size=\"" + Zahl(groesse) + "\" font-weight=\"" +
                 (f.bold() ? "bold" : "normal") + "\" fill=\"" + Farbe(stift_.color()) +
                 R"(" xml:space="preserve">)" + Text(ti.text()) + "</text>\n";
    }

    // The figures hold no pictures; a picture drawn here is left out rather than written as pixels.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

private:
    void Element(const QPainterPath& weg, bool fuellen) {
        const bool stift = stift_.style() != Qt::NoPen, pinsel = fuellen && pinsel_.style() != Qt::NoBrush;
        if (!stift && !pinsel) return;
        // Points are written already transformed, without a transform attribute, so the pen width
        // below must be scaled separately.
        const QPainterPath p = lage_.map(weg);
        QByteArray e = "<path d=\"" + Weg(p) + '"';
        e += " fill=\"" + (pinsel ? Farbe(pinsel_.color()) : QByteArray("none")) + '"';
        // SVG fills by the nonzero rule unless told otherwise.
        if (pinsel && p.fillRule() == Qt::OddEvenFill) e += " fill-rule=\"evenodd\"";
        if (stift) {
            const qreal skala = std::sqrt(std::fabs(lage_.determinant()));
            // Qt's width 0 still means a visible line, whereas a stroke-width of 0 would draw
            // nothing.
            const qreal breite = (stift_.widthF() > 0 ? stift_.widthF() : 1) * skala;
            e += " stroke=\"" + Farbe(stift_.color()) + "\" stroke-width=\"" + Zahl(breite) + '"';
            switch (stift_.capStyle()) {
                case Qt::RoundCap:
                    e += " stroke-linecap=\"round\"";
                    break;
                case Qt::SquareCap:
                    e += " stroke-linecap=\"square\"";
                    break;
                default:
                    break;  // butt, SVG's own
            }
            switch (stift_.joinStyle()) {
                case Qt::RoundJoin:
                    e += " stroke-linejoin=\"round\"";
                    break;
                case Qt::BevelJoin:
                    e += " stroke-linejoin=\"bevel\"";
                    break;
                default:
                    break;  // miter, SVG's own
            }
            if (stift_.style() != Qt::SolidLine) {
                // Qt counts the pattern in pen widths, SVG in the document's pixels.
                QByteArray muster;
                // `breite` already includes the scale: pattern 4,2 with a width of 1.5 becomes
                // "6,3".
                for (const qreal l : stift_.dashPattern())
                    muster += (muster.isEmpty() ? "" : ",") + Zahl(l * breite);
                if (!muster.isEmpty()) e += " stroke-dasharray=\"" + muster + '"';
                if (stift_.dashOffset() != 0)
                    e += " stroke-dashoffset=\"" + Zahl(stift_.dashOffset() * breite) + '"';
            }
        }
        daten += e + "/>\n";
    }

    QPen stift_;
    QBrush pinsel_;
    QTransform lage_;
};

SvgBild::SvgBild(QSize groesse, const QString& titel)
    : groesse_(groesse), maler_(std::make_unique<SvgMaler>()) {
    maler_->groesse = groesse;
    maler_->titel = titel;
}

// Defined here, where SvgMaler is complete; the header merely declares it, and unique_ptr could
// not delete it there.
SvgBild::~SvgBild() = default;

QByteArray SvgBild::Daten() const { return maler_->daten; }

// The device keeps ownership, so it must outlive a painter working on it.
QPaintEngine* SvgBild::paintEngine() const { return maler_.get(); }

int SvgBild::metric(PaintDeviceMetric m) const {
    switch (m) {
        case PdmWidth:
            return groesse_.width();
        case PdmHeight:
            return groesse_.height();
        case PdmWidthMM:
            // 25.4 mm to the inch at 96 dpi: 960 pixels give 254 mm.
            return qRound(groesse_.width() * 25.4 / 96);
        case PdmHeightMM:
            return qRound(groesse_.height() * 25.4 / 96);
        case PdmNumColors:
            return 0x7FFFFFFF;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            // Must agree with the 96 in drawTextItem(), or point sizes would differ between layout
            // and document.
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // The ratio of 1 in Qt's fixed-point form, matching PdmDevicePixelRatio.
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
    }
}
