// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh triangle window, activated as on opening, with the display values of a 96-dpi screen.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include "Anzeigewerte.h"
#include "kit/GlobalU.h"
#include "platform/RecordingCanvas.h"
#include "platform/Services.h"
#include "triangles/DreieckU.h"

class DreieckFenster : public Anzeigewerte {
protected:
    void SetUp() override {
        Anzeigewerte::SetUp();
        w = new TfrmDreieck;
        w->FormActivate();
    }
    void TearDown() override {
        delete w;
        Anzeigewerte::TearDown();
    }

    QStringList Zeichnung() {
        RecordingCanvas c;
        w->PaintTo(c);
        return c.Zeilen();
    }
    // The drawn lines that start with Anfang.
    QStringList Zeilen(const QString& anfang) { return Zeichnung().filter(QRegularExpression("^" + anfang)); }

    TfrmDreieck* w = nullptr;
};
