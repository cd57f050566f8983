#pragma once
// A fresh triangle window, activated as on opening, with the display values of a 96-dpi screen.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include "kit/GlobalU.h"
#include "platform/RecordingCanvas.h"
#include "platform/Services.h"
#include "triangles/DreieckU.h"

class DreieckFenster : public ::testing::Test {
protected:
    void SetUp() override {
        FormBreite = 800;
        Skalierung = 1;
        Farbe1 = clBlack;
        Platform::ClipCursor(std::nullopt);
        Platform::SetCursor(crDefault);
        w = new TfrmDreieck;
        w->FormActivate();
    }
    void TearDown() override {
        delete w;
        Platform::ClipCursor(std::nullopt);
        Platform::SetCursor(crDefault);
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
