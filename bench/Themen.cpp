// SPDX-License-Identifier: GPL-3.0-or-later
#include "Themen.h"

#include <QAction>
#include <QTimer>
#include <QtGlobal>
#include <map>
#include <vector>

#include "angles/WinkelU.h"
#include "symmetry/SymmetrieU.h"
#include "triangles/DreieckU.h"
#include "triangles/EinstellungenU.h"

namespace {
// A working window as the start window opens it: shown, then its activation.
void Oeffnen(TForm* f) {
    f->show();
    f->FormActivate();
}

// The step control clicked up to its last step, as a pupil steps through the construction.
void BisZumLetztenSchritt(UpDown* u) {
    for (int i = 0; i < 64 && u->Position() < u->Max(); ++i) u->Klick(UpDown::btNext);
}

void Klicks(TForm* f, std::initializer_list<QPoint> punkte) {
    for (const QPoint& p : punkte) f->FormMouseDown(mbLeft, p.x(), p.y());
}

// Pressing, moving and letting go of a handle of the window `fenster` points to, as the pointer does.
template <auto& fenster>
void Griffe(Thema& t) {
    t.Druecken = [](Shape* s) { fenster->shpPktMouseDown(s, mbLeft, 4, 4); };
    t.Ziehen = [](Shape* s, int x, int y) { fenster->shpPktMouseMove(s, x, y); };
    t.Loslassen = [](Shape* s) { fenster->shpPktMouseUp(s, mbLeft, 4, 4); };
}

Thema WinkelThema(const QString& name, std::function<void()> einrichten) {
    Thema t;
    t.Fenster = QStringLiteral("Winkel");
    t.Name = name;
    t.Form = frmWinkel;
    t.Einrichten = [e = std::move(einrichten)] {
        Oeffnen(frmWinkel);
        frmWinkel->LoeschenClick();
        e();
    };
    Griffe<frmWinkel>(t);
    return t;
}

Thema SymmetrieThema(const QString& name, std::function<void()> einrichten) {
    Thema t;
    t.Fenster = QStringLiteral("Symmetrie");
    t.Name = name;
    t.Form = frmSymmetrie;
    t.Einrichten = [e = std::move(einrichten)] {
        Oeffnen(frmSymmetrie);
        frmSymmetrie->Loeschen();
        e();
        BisZumLetztenSchritt(frmSymmetrie->UpDownSchritt);
    };
    return t;
}

Thema DreieckThema(const QString& name, std::function<void()> einrichten) {
    Thema t;
    t.Fenster = QStringLiteral("Dreieck");
    t.Name = name;
    t.Form = frmDreieck;
    t.Einrichten = [e = std::move(einrichten)] {
        Oeffnen(frmDreieck);
        e();
    };
    Griffe<frmDreieck>(t);
    return t;
}

// The line-selection dialog answered as a pupil answers it for the richest figure: all three lines,
// the circle and the incircle's radii on, then OK. The dialog runs modally, so the answer is queued.
void DialogBeantworten() {
    QTimer::singleShot(0, [] {
        TfrmEinstellungen* d = frmEinstellungen;
        d->grpAuswahl->SetItemIndex(d->grpAuswahl->Items().size() - 1);
        d->grpAuswahlClick();
        d->chkKreis->SetChecked(true);
        d->chkInkreisH->SetChecked(true);
        d->btnOk->click();
    });
}

void LinienEinrichten(QAction* art) {
    frmDreieck->EigenschaftenClick();
    frmDreieck->PunkteSetzenClick();
    Klicks(frmDreieck, {{200, 400}, {600, 420}, {330, 120}});
    frmDreieck->EigenschaftenClick();
    if (art != frmDreieck->Euler) DialogBeantworten();
    frmDreieck->LinienClick(art);
}

// The angles window's topics in the order of its table, each as far as a pupil takes it.
void WinkelThemen(std::vector<Thema>& l) {
    TfrmWinkel* w = frmWinkel;
    for (const TWinkelZeile& z : kWinkelThemen) {
        const TWinkelThema thema = z.Thema;
        Thema t = WinkelThema(QString::fromLatin1(z.Karte.Kennung), [w, &z, thema] {
            w->ThemaWaehlen(z);
            if (thema == TWinkelThema::kGradGanzzahlig) w->scrWinkel1->SetPosition(135);
            if (thema == TWinkelThema::kAddieren || thema == TWinkelThema::kSubtrahieren ||
                thema == TWinkelThema::kGleichSupplementaer)
                BisZumLetztenSchritt(w->UpDownSchritt);
        });
        if (thema == TWinkelThema::kGradMinutenSekunden) {
            t.Griff = [w] { return w->shpPkt2; };
            t.Ziel1 = {396 - 120, 200};
            t.Ziel2 = {396 + 150, 120};
        }
        if (thema == TWinkelThema::kScheitelNebenwinkel || thema == TWinkelThema::kGleichSupplementaer) {
            t.Griff = [w] { return w->shpPkt1; };
            t.Ziel1 = {300, 470};
            t.Ziel2 = {480, 440};
        }
        l.push_back(t);
    }
}
}  // namespace

std::vector<Thema> AlleThemen() {
    std::vector<Thema> l;
    WinkelThemen(l);

    // The symmetry window's topics, a row of its table each, with the points a pupil clicks in; a row
    // without points here stops the benchmarks, so that no topic is left out of them.
    TfrmSymmetrie* s = frmSymmetrie;
    const std::map<QString, std::vector<QPoint>> symmetriePunkte = {
        {QStringLiteral("Spiegeln2"), {{150, 120}, {300, 380}}},
        {QStringLiteral("Spiegeln3"), {{150, 120}, {300, 380}, {230, 250}}},
        {QStringLiteral("Spiegeln4"), {{150, 120}, {300, 380}, {230, 250}, {120, 330}}},
        {QStringLiteral("Strecke"), {{250, 300}, {520, 180}}},
        {QStringLiteral("Winkel"), {{550, 150}, {250, 330}, {600, 400}}},
    };
    for (const TSymmetrieZeile& z : TfrmSymmetrie::Themen()) {
        const QString name = QString::fromLatin1(z.Karte.Kennung);
        const auto punkte = symmetriePunkte.find(name);
        if (punkte == symmetriePunkte.end())
            qFatal("no points to click for the topic Symmetrie/%s", z.Karte.Kennung);
        l.push_back(SymmetrieThema(name, [s, waehlen = z.Waehlen, p = punkte->second] {
            waehlen(*s);
            for (const QPoint& k : p) s->FormMouseDown(mbLeft, k.x(), k.y());
        }));
    }

    TfrmDreieck* d = frmDreieck;
    l.push_back(DreieckThema(QStringLiteral("Seiten"), [d] {
        d->EinteilungClick();
        d->ArtClick(d->Seitenlaenge);
    }));
    l.push_back(DreieckThema(QStringLiteral("Winkelart"), [d] {
        d->EinteilungClick();
        d->ArtClick(d->Winkelart);
    }));
    QAction* saetze[] = {d->Satz1, d->Satz2, d->Satz3, d->Satz4};
    const char* satzNamen[] = {"SSS", "WSW", "SWS", "SSW"};
    for (int i = 0; i < 4; ++i) {
        QAction* satz = saetze[i];
        l.push_back(DreieckThema(QString::fromLatin1(satzNamen[i]), [d, satz] {
            d->KonstruktionClick();
            d->SatzClick(satz);
            // two intersection points: the richer of the two figures
            if (!d->btnLoesung->isHidden() && d->Loesung == TSchnittpunkte::kEiner) d->btnLoesungClick();
            BisZumLetztenSchritt(d->UpDownSchritt);
        }));
    }
    QAction* linien[] = {d->Hoehen, d->Seiten, d->Winkel, d->Schwer, d->Euler};
    const char* linienNamen[] = {"Hoehen", "Seitensymmetralen", "Winkelsymmetralen", "Schwerlinien", "Euler"};
    for (int i = 0; i < 5; ++i) {
        QAction* art = linien[i];
        Thema t = DreieckThema(QString::fromLatin1(linienNamen[i]), [art] { LinienEinrichten(art); });
        t.Griff = [d] { return d->shpPkt3; };
        t.Ziel1 = {330, 120};
        t.Ziel2 = {420, 160};
        l.push_back(t);
    }
    {
        Thema t = DreieckThema(QStringLiteral("Thales"), [d] { d->ThalesClick(); });
        t.Griff = [d] { return d->shpPkt3; };
        t.Ziel1 = {275, 60};
        t.Ziel2 = {420, 110};
        l.push_back(t);
    }
    return l;
}
