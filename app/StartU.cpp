// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartU.h"

#include <QFile>
#include <algorithm>

#include "angles/WinkelU.h"
#include "frame/Arbeitsfenster.h"
#include "kit/FontU.h"
#include "kit/GlobalU.h"
#include "kit/Runden.h"
#include "platform/BmpBild.h"
#include "platform/JpegBild.h"
#include "platform/Services.h"
#include "platform/System.h"
#include "symmetry/SymmetrieU.h"
#include "triangles/DreieckU.h"

TfrmStart* frmStart = nullptr;

namespace {

// The labels' font as designed, Arial bold of height -16 (12 points at 96 pixels per inch), until the
// activation sets their size.
TFont Entwurfsschrift() {
    TFont f = ArialFett(12);
    f.Height = -16;
    return f;
}

QImage Ressource(const QString& pfad, bool jpeg) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray daten = f.readAll();
    return jpeg ? JpegDekodieren(daten) : BmpDekodieren(daten);
}

// The picture drawn for a screen scaled by `dpr` (":/bilder/bild@2x.jpg" for "bild" and 2): the finer
// of the two drawings at 1.5 and 2 times the resolution that suits the scale; none on an unscaled screen,
// which then reads no more than the picture itself.
QImage FeineRessource(const QString& name, bool jpeg, qreal dpr) {
    if (dpr <= 1.0) return {};
    const qreal k = dpr <= 1.5 ? 1.5 : 2.0;
    QImage bild =
        Ressource(QStringLiteral(":/bilder/%1@%2x.%3").arg(name).arg(k).arg(jpeg ? u"jpg" : u"bmp"), jpeg);
    if (!bild.isNull()) bild.setDevicePixelRatio(k);
    return bild;
}
}  // namespace

TfrmStart::TfrmStart(TAnzeige& Anzeige)
    : TForm(QStringLiteral("frmStart"), QStringLiteral("Varnopel"), kClientBreite, kClientHoehe, clBtnFace),
      anzeige_(Anzeige) {
    OhneFigur = true;  // pictures and labels only
    Befehl(QStringLiteral("Beenden"), QStringLiteral("&Beenden"), [this] { BeendenClick(); });
    Befehl(QStringLiteral("Winkel"), QStringLiteral("&Winkel"), [this] { WinkelClick(); });
    Befehl(QStringLiteral("Symmetrie"), QStringLiteral("&Symmetrie"), [this] { SymmetrieClick(); });
    Befehl(QStringLiteral("Dreieck"), QStringLiteral("&Dreieck"), [this] { DreieckClick(); });

    imgBild = new Image(Client(), QStringLiteral("imgBild"));
    imgBild->setGeometry(239, 122, 322, 331);
    imgBild->setAccessibleName(QStringLiteral("Bild: ein Dreieck mit besonderen Linien"));
    imgBild->SetPicture(Ressource(QStringLiteral(":/bilder/bild.jpg"), true));
    imgBild->SetFinePicture(FeineRessource(QStringLiteral("bild"), true, devicePixelRatioF()));

    imgText = new Image(Client(), QStringLiteral("imgText"));
    imgText->setGeometry(156, 40, 483, 40);
    imgText->setAccessibleName(QStringLiteral("Varnopel"));
    imgText->Transparent = true;
    imgText->SetPicture(Ressource(QStringLiteral(":/bilder/titel.bmp"), false));
    imgText->SetFinePicture(FeineRessource(QStringLiteral("titel"), false, devicePixelRatioF()));

    lblVersion = new Label(Client(), QStringLiteral("lblVersion"), QStringLiteral("Version 1.0"));
    lblVersion->setGeometry(357, 506, 85, 19);
    lblVersion->SetFont(Entwurfsschrift());
    lblVersion->SetOnClick([this] { lblVersionClick(); });

    lblHersteller =
        new Label(Client(), QStringLiteral("lblHersteller"),
                  QStringLiteral("Ein Geometrieprogramm für den Unterricht – frei für alle Schulen"));
    lblHersteller->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblHersteller->setWordWrap(true);
    lblHersteller->SetFont(Entwurfsschrift());
    UntereZeileSetzen();
}

// The maker's line lies along the bottom edge over the whole width, 18 pixels high as designed; higher
// where a font of the desktop stands in for the program's and its line needs more, so that its
// descenders are not cut off.
void TfrmStart::UntereZeileSetzen() {
    const int hoehe = std::max(18, lblHersteller->heightForWidth(ClientWidth()));
    lblHersteller->setGeometry(0, ClientHeight() - hoehe, ClientWidth(), hoehe);
}

void TfrmStart::FormActivate() {
    anzeige_.Bildschirm800x600 = Platform::ScreenWidth() == 800 && Platform::ScreenHeight() == 600;
    if (anzeige_.Bildschirm800x600) Maximieren();
    anzeige_.Skalierung = float(96.0L / Platform::PixelsPerInch());
    anzeige_.FormBreite = Width();
    lblVersion->SetFont(ArialFett(anzeige_.Schriftgroesse(12)));
    lblHersteller->SetFont(ArialFett(anzeige_.Schriftgroesse(12)));
    UntereZeileSetzen();
}

void TfrmStart::resizeEvent(QResizeEvent* e) {
    TForm::resizeEvent(e);
    UntereZeileSetzen();
}

QString TfrmStart::UeberText() {
    const std::vector<QString> dateien = System::LizenzDateien();
    QString text = QStringLiteral(
        "Varnopel, Version 1.0\n\n"
        "Varnopel ist freie Software unter der GNU General Public License, Version 3 oder später, "
        "und wird ohne jede Gewährleistung weitergegeben.");
    if (dateien.size() >= 2)
        text += QStringLiteral(
            "\n\nDie Lizenz und die Hinweise zu den enthaltenen Bibliotheken, Schriften und "
            "Übersetzungen stehen in");
    else if (!dateien.empty())
        text += QStringLiteral("\n\nDie Lizenz steht in");
    for (const QString& datei : dateien) text += u'\n' + datei;
    return text;
}

void TfrmStart::lblVersionClick() {
    Platform::ShowMessage(this, UeberText(), QStringLiteral("Über Varnopel"));
}

void TfrmStart::BeendenClick() { Close(); }

void TfrmStart::Oeffnen(TForm* fenster) {
    if (!fenster || fenster->Modal()) return;
    hide();
    fenster->Zentrieren(this);
    fenster->ShowModalDann([this](int) {
        setVisible(true);
        if (Maximiert()) Maximieren();
    });
}

void TfrmStart::WinkelClick() { ArbeitsfensterOeffnen(frmWinkel); }
void TfrmStart::SymmetrieClick() { ArbeitsfensterOeffnen(frmSymmetrie); }
void TfrmStart::DreieckClick() { ArbeitsfensterOeffnen(frmDreieck); }

void TfrmStart::FormClose() {
    if (BeimBeenden) BeimBeenden();
}
