// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled as kit/ is compiled, this must fail: kit sees QtCore and QtGui, never a widget.
#include <QWidget>

#include "kit/GlobalU.h"

int KitOhneWidgets() { return QWidget().width(); }
