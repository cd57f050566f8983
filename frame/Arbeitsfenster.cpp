// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/Arbeitsfenster.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

#include "frame/Unterricht.h"
#include "kit/FontU.h"
#include "kit/GlobalU.h"
#include "kit/Runden.h"
#include "platform/Services.h"

TArbeitsfenster::TArbeitsfenster(const QString& name, const QString& caption, int panels)
    : TForm(name, caption, kClientBreite, kClientHoehe, clWhite) {
    Formular = Untermenue(QStringLiteral("Formular"), QStringLiteral("&Formular"));
    Schliessen = Eintrag(Formular, QStringLiteral("Schliessen"), QStringLiteral("&Schliessen"),
                         [this] { SchliessenClick(); });
    SBar = new StatusBar(Client(), QStringLiteral("SBar"), panels);
    SBar->setGeometry(0, kStatusleisteOben, kClientBreite, kStatusleisteHoehe);
    SBar->OnDrawPanel = [this](StatusBar* sb, int i, const QRect& r, Canvas& c) {
        SBarDrawPanel(sb, i, r, c);
    };
    // A teacher finds printing, copying and saving where a right click on the window's bar leads; the
    // bar is the one part of every working window that gives the right button no other meaning, and
    // the windows and menus stay as they are.
    Ausgabe = new QMenu(this);
    Ausgabe->setObjectName(QStringLiteral("Ausgabe"));
    Ausgabe->addAction(QStringLiteral("Figur &drucken …\tStrg+P"), this,
                       [this] { FigurDruckenMitDialog(*this); });
    Ausgabe->addAction(QStringLiteral("Figur &kopieren\tStrg+C"), this, [this] { FigurKopieren(*this); });
    Ausgabe->addAction(QStringLiteral("Figur &speichern unter …\tStrg+S"), this,
                       [this] { FigurSpeichernMitDialog(*this); });
    SBar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(SBar, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { Ausgabe->popup(SBar->mapToGlobal(p)); });
    UpDownSchritt = new UpDown(Client(), QStringLiteral("UpDownSchritt"));
    UpDownSchritt->SetMin(0);
    UpDownSchritt->SetMax(6);
    UpDownSchritt->OnClick = [this](UpDown*, UpDown::TUDBtnType) { UpDownSchrittClick(); };
    // A key goes to the focused control first; a push button or radio button would take the arrow keys
    // for moving the focus, so the window looks at its keys on the application's way to them.
    qApp->installEventFilter(this);
}

bool TArbeitsfenster::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress || !o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    if (w->window() != this) return false;
    return Taste(static_cast<QKeyEvent*>(e), w);
}

bool TArbeitsfenster::Taste(QKeyEvent* e, QWidget* empfaenger) {
    if (e->matches(QKeySequence::Copy)) {
        FigurKopieren(*this);
        return true;
    }
    if (e->matches(QKeySequence::Print)) {
        FigurDruckenMitDialog(*this);
        return true;
    }
    if (e->matches(QKeySequence::Save)) {
        FigurSpeichernMitDialog(*this);
        return true;
    }
    if ((e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    // A focused scroll bar or up-down control keeps its own keys, as on the desktop; what it leaves
    // comes back here from its parent. The menu bar walks its menus with the arrows.
    if (qobject_cast<QAbstractSlider*>(empfaenger) || qobject_cast<UpDown*>(empfaenger) ||
        qobject_cast<QMenuBar*>(empfaenger))
        return false;
    UpDown::TUDBtnType richtung;
    switch (e->key()) {
        case Qt::Key_Right:
        case Qt::Key_PageDown:
            richtung = UpDown::btNext;
            break;
        case Qt::Key_Left:
        case Qt::Key_PageUp:
            richtung = UpDown::btPrev;
            break;
        default:
            return false;
    }
    // Only a step control the pupil can see and use steps the construction.
    if (!UpDownSchritt->isVisible() || !UpDownSchritt->isEnabled()) return false;
    UpDownSchritt->Klick(richtung);
    return true;
}

void TArbeitsfenster::SBarDrawPanel(StatusBar* sb, int index, const QRect& rect, Canvas& c) {
    c.Brush.Color = clBtnFace;
    c.Font.Name = QStringLiteral("Arial");
    c.Font.Size = Schriftgroesse(13);
    c.Font.Bold = true;
    c.TextOut(rect.left() + 2, rect.top() + 1, sb->PanelText(index));
}

void SetzeInPanel(QWidget* Control, StatusBar* SBar, int Index) {
    const QRect r = SBar->PanelRect(Index);
    if (Control->parentWidget() != SBar) {
        // a new parent hides a widget; the control keeps its visibility, as on Windows
        const bool sichtbar = !Control->isHidden();
        Control->setParent(SBar);
        Control->setVisible(sichtbar);
    }
    Control->setGeometry(r.left(), r.top(), r.width(), r.height());
}

int TitelZeichnen(Canvas& C, const QString& Titel, TColor Farbe) {
    const int breite = FormelBreite(C, Titel, Schriftgroesse(14));
    TitelSchreiben(C, Titel, breite, Farbe);
    return breite;
}

int Titelbreite(const QString& Titel) {
    StateCanvas messen;
    return FormelBreite(messen, Titel, Schriftgroesse(14));
}

void TitelSchreiben(Canvas& C, const QString& Titel, int Breite, TColor Farbe) {
    SchreibeFormel(C, (FormBreite - Breite) / 2, 2, Farbe, Titel, Schriftgroesse(14));
}

void TArbeitsfenster::PanelBreiten(std::initializer_list<int> Breiten) {
    int i = 0;
    for (const int b : Breiten) SBar->SetPanelWidth(i++, b);
}

QString Schritttext(int Schritt) { return QStringLiteral("Schrittweise Konstruktion: %1").arg(Schritt); }

void TArbeitsfenster::ZeigerAufGriff(const QWidget* Griff) {
    const QPoint mitte =
        ClientToScreen(QPoint(Griff->x() + Griff->width() / 2, Griff->y() + Griff->height() / 2));
    Platform::SetCursorPos(mitte.x(), mitte.y());
}
