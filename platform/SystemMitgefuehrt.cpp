// SPDX-License-Identifier: GPL-3.0-or-later
// What the program carries in its resources where the system has no folder of it beside the program
// (Windows, with a static Qt, and the browser): its four font files and Qt's German texts.
#include "platform/System.h"

namespace System {
std::vector<QString> SchriftDateien() {
    return {
        QStringLiteral(":/schriften/LiberationSans-Regular.ttf"),
        QStringLiteral(":/schriften/LiberationSans-Bold.ttf"),
        QStringLiteral(":/schriften/LiberationSerif-Regular.ttf"),
        QStringLiteral(":/schriften/LiberationSerif-Bold.ttf"),
    };
}

QString QtUebersetzungen() { return QStringLiteral(":/uebersetzungen"); }
}  // namespace System
