// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Comparing a figure drawn as geometry (antialiased, at any resolution) with the screen's exact pixels
// at 100 %: the same lines must lie in the same places, give or take the width of an edge.
#include <QImage>
#include <QRect>
#include <QString>

// Within `bereich` (logical pixels): every logical pixel the raster inks (not `grund`) has ink (a device
// pixel at least `schwelle` away from the background) within `toleranz` logical pixels in the device
// picture of ratio `k`, and every device pixel with strong ink (more than twice `schwelle`) has a raster
// ink pixel within `toleranz`. Returns the first place that fails, or an empty text.
QString Geometriefehler(const QImage& geraet, const QImage& raster, qreal k, const QRect& bereich, QRgb grund,
                        int toleranz = 1, int schwelle = 40);

// The grey levels (distinct values of a channel's darkening) of the device pixels in `bereich`.
int Graustufen(const QImage& geraet, const QRect& bereich);
// The share of the k × k blocks in `bereich` (device pixels) that hold ink and are of one colour.
double EinfarbigerAnteil(const QImage& geraet, int k, const QRect& bereich, QRgb grund);
