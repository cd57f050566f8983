// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures and icons read by Qt's own reader of the named format. A reader allowed to detect the format
// (QIcon::addFile, QImage::loadFromData, any reader by default) first loads every image format plugin
// to ask it, which costs start time and memory.
#include <QIcon>
#include <QImage>
#include <QString>
#include <initializer_list>

QImage BildLesen(const QString& pfad, const char* format);
// The icon of the PNG files `muster`.arg(g) for each g of `groessen`; a null icon when one of them
// cannot be read.
QIcon SymbolLesen(const QString& muster, std::initializer_list<int> groessen);
