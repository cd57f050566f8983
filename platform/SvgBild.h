// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A paint device that writes what a QPainter draws as an SVG document: paths with their pens (width,
// caps, joins, dashes) and brushes as <path> elements, texts as <text> in their named fonts, in the
// device's own pixels. It serves the figure on every system the program is built for, the browser
// too, and needs no library beyond Qt's GUI module. Pictures are not written: the figures have none.
#include <QByteArray>
#include <QPaintDevice>
#include <QSize>
#include <QString>
#include <memory>

class SvgMaler;

class SvgBild : public QPaintDevice {
public:
    SvgBild(QSize groesse, const QString& titel);
    ~SvgBild() override;
    SvgBild(const SvgBild&) = delete;
    SvgBild& operator=(const SvgBild&) = delete;

    // The whole document, once the painter has ended.
    QByteArray Daten() const;

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric m) const override;

private:
    QSize groesse_;
    std::unique_ptr<SvgMaler> maler_;
};
