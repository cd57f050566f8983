// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// Qt's generic family names stand for whatever fonts there are; they are no fonts of their own.
inline bool Generisch(const QString& familie) {
    return familie == QLatin1String("Monospace") || familie == QLatin1String("Sans Serif") ||
           familie == QLatin1String("Serif");
}
