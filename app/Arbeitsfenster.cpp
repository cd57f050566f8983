/*
 * Sets up the frame a working window builds on: the Formular menu with its closing entry, a status
 * bar in the bottom 24 of 554 rows, and a step control. Clicks and panel painting are passed to
 * methods of the window through callbacks that hold its pointer. Two free functions serve the
 * figure's surroundings: one lays a control over a status panel, the other centres a title.
 */
#include "Arbeitsfenster.h"

#include "FontU.h"
#include "GlobalU.h"
#include "Runden.h"

TArbeitsfenster::TArbeitsfenster(const QString& name, const QString& caption, int panels)
    : TForm(name, caption, 792, 554, clWhite) {
    Formular = Untermenue(QStringLiteral("Formular"), QStringLiteral("&Formular"));
    Schliessen = Eintrag(Formular, QStringLiteral("Schliessen"), QStringLiteral("&Schliessen"),
                         [this] { SchliessenClick(); });
    SBar = new StatusBar(Client(), QStringLiteral("SBar"), panels);
    SBar->setGeometry(0, 530, 792, 24);
    SBar->OnDrawPanel = [this](StatusBar* sb, int i, const QRect& r, Canvas& c) { SBarDrawPanel(sb, i, r, c); };
    UpDownSchritt = new UpDown(Client(), QStringLiteral("UpDownSchritt"));
    UpDownSchritt->SetMin(0);
    UpDownSchritt->SetMax(6);
    UpDownSchritt->OnClick = [this](UpDown*, UpDown::TUDBtnType) { UpDownSchrittClick(); };
}

void TArbeitsfenster::SBarDrawPanel(StatusBar* sb, int index, const QRect& rect, Canvas& c) {
    c.Brush.Color = clBtnFace;
    c.Font.Name = QStringLiteral("Arial");
    c.Font.Size = Round(13 * Skalierung);
    c.Font.Bold = true;
    c.TextOut(rect.left() + 2, rect.top() + 1, sb->PanelText(index));
}

void SetzeInPanel(QWidget* Control, StatusBar* SBar, int Index) {
    const QRect r = SBar->PanelRect(Index);
    // isHidden() reads the control's own state; isVisible() would also be false while the window
    // is closed, and the control would stay hidden after the move.
    if (Control->parentWidget() != SBar) {
        // a new parent hides a widget; the control keeps its visibility, as on Windows
        const bool sichtbar = !Control->isHidden();
        Control->setParent(SBar);
        Control->setVisible(sichtbar);
    }
    // Set after the change of parent, because the geometry counts from the bar's corner.
    Control->setGeometry(r.left(), r.top(), r.width(), r.height());
}

int TitelZeichnen(Canvas& C, const QString& Titel, TColor Farbe) {
    const int groesse = Round(14 * Skalierung);
    // Measured at the size it is drawn in, or it would sit off centre: 392 wide in a FormBreite of
    // 792 starts at 200.
    const int breite = FormelBreite(C, Titel, groesse);
    SchreibeFormel(C, (FormBreite - breite) / 2, 2, Farbe, Titel, groesse);
    return breite;
}
