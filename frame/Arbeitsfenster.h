// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame that the three working windows share: caption, fixed 792 x 554 white client area,
// "&Formular" > "&Schliessen", the owner-drawn status bar `SBar` along the bottom, the step control
// `UpDownSchritt`, the status-panel text rule and the heading line; and the classroom keys: the arrow
// and page keys step the construction as the step control's arrows do, Ctrl+C copies the figure, Ctrl+P
// prints it, Ctrl+S saves it; a right click on the status bar offers the same three.
#include <QMenu>
#include <QPointer>
#include <initializer_list>
#include <optional>
#include <vector>

#include "frame/Themen.h"
#include "kit/GlobalU.h"
#include "platform/Controls.h"
#include "platform/Forms.h"

// The frame's measures, in client pixels: the fixed client area (the start window's too), the status bar
// along its bottom, and the row above the bar where the step and value controls stand until a topic lays
// them into the bar's panels.
inline constexpr int kClientBreite = 792;
inline constexpr int kClientHoehe = 554;
inline constexpr int kStatusleisteOben = 530;
inline constexpr int kStatusleisteHoehe = kClientHoehe - kStatusleisteOben;
inline constexpr int kSteuerzeileOben = 504;
// Wider than the bar at any scale: a first panel this wide covers the whole bar, and the other panels lie
// beyond its right edge.
inline constexpr int kGanzeLeiste = 800;

// What the start window measures on a 96-dpi screen, 800 wide with its frame: what a working window made
// outside the program reads.
inline constexpr TAnzeige kAnzeige96{
    .FormBreite = kClientBreite + 8, .Skalierung = 1, .Bildschirm800x600 = false};

class Fokusring;
class QTimer;
class TMyShape;
class Tastenkreuz;

class TArbeitsfenster : public TForm {
    Q_OBJECT
public:
    TArbeitsfenster(const QString& name, const QString& caption, int panels);
    ~TArbeitsfenster() override;

    StatusBar* SBar;
    UpDown* UpDownSchritt;
    QMenu* Formular;
    QAction* Schliessen;
    // The status bar's context menu: print, copy, save the figure.
    QMenu* Ausgabe;

    // The display values the start window measures, read each time they are needed: the program hands its
    // own to every working window it makes. A window made on its own reads those of a 96-dpi screen, on
    // which the start window is 800 wide.
    void AnzeigeUebernehmen(const TAnzeige& Anzeige) { anzeige_ = &Anzeige; }
    const TAnzeige& Anzeige() const { return *anzeige_; }
    int FormBreite() const { return anzeige_->FormBreite; }
    int Schriftgroesse(int Nominal) const { return anzeige_->Schriftgroesse(Nominal); }
    // The heading line at the top of the drawing surface, in Arial bold 14 (scaled): its width, measured
    // apart from any canvas a figure is drawn on, and the heading drawn at y = 2, centred on FormBreite by
    // that width.
    int Titelbreite(const QString& Titel) const;
    void TitelSchreiben(Canvas& C, const QString& Titel, int Breite, TColor Farbe) const;

    // The client height the window lays its figures out on, as it measures it when activated.
    int ClientHoehe = kClientHoehe;
    // The drawing area that lines through two points are cut at and that dragged points are held in; a
    // window that needs one sets it when activated.
    TBereich Bereich;

    // "&Schliessen": closes the window; a window may reset its figure first.
    virtual void SchliessenClick() { Close(); }
    virtual void UpDownSchrittClick() {}
    // How one panel's text is written: Arial bold of this size (before scaling), in this colour or the
    // bar's own where none is given, this far right of the panel's left edge and below its top; a panel
    // not written at all where Zeigen is false.
    struct TPanelSchrift {
        int Groesse = 13;
        std::optional<TColor> Farbe = std::nullopt;
        int Einzug = 2;
        int Oben = 1;
        bool Zeigen = true;
    };
    // The common rule of the working windows; a window may write some panels its own way.
    virtual TPanelSchrift PanelSchrift(int /*index*/) const { return {}; }
    // Paints one panel's text by that rule, on the button face.
    void SBarDrawPanel(StatusBar* sb, int index, const QRect& rect, Canvas& c) const;

    // The update step, run by Repaint() whenever the state changed: what the figure is drawn from, then
    // the ring, the cross and what a screen reader hears.
    void FormAuffrischen() override {
        FigurAuffrischen();
        TastaturAuffrischen();
    }
    // The paint draws the state and changes nothing, so a second paint draws what the first drew, and a
    // paint on a recording canvas only observes.
    void FormPaint(Canvas& C) override { FigurZeichnen(C); }
    virtual void FigurAuffrischen() {}
    virtual void FigurZeichnen(Canvas&) const {}

    // The keyboard. A focused handle moves by the arrows, 1 pixel or with Shift 10, as a drag of the
    // mouse by as much: its window's own drag handlers move it, and a run of keys ends as a drag ends,
    // with the button's release, once: when the key comes up, after a pause, or when the focus leaves.
    // Where a click on the surface sets a point, the surface takes the focus after the handles and shows
    // a cross the arrows move; Return or Space clicks there.
    //
    // Whether a click on the surface sets a point now.
    virtual bool KlickErwartet() const { return false; }
    // The heading the window shows now, in its markup; a screen reader hears it as plain text.
    virtual QString Ueberschrift() const { return {}; }
    // The window's topics in the order of its menus, one card per menu item that chooses a topic.
    virtual TThemenkarten Themenkarten() const { return {}; }
    // What the focus goes to when a topic was chosen with the keys: the step control the pupil can use,
    // else the first handle shown, else the surface where it takes clicks.
    virtual QWidget* Fokusziel() const;
    void NachBefehl() override;
    QPoint Kreuz() const { return kreuz_; }
    const std::vector<TMyShape*>& Griffe() const { return griffe_; }
    // The handle a run of keys drags, or nullptr.
    TMyShape* Tastenzug() const { return zugGriff_; }
    // Ends a run of keys at once, as its pause would.
    void TastenzugBeenden();

protected:
    // The handles a pupil drags, named "Punkt A", "Punkt B", … in this order, which is also their order
    // for Tab, after every other control of the window.
    void GriffeAnmelden(std::initializer_list<TMyShape*> griffe);
    // The ring, the cross and what a screen reader hears brought up to date with the figure.
    void TastaturAuffrischen();
    // Puts the pointer back onto the centre of a handle.
    void ZeigerAufGriff(const QWidget* Griff);
    // The status-bar panels' widths, from the first panel on.
    void PanelBreiten(std::initializer_list<int> Breiten);
    // The first panel over the whole bar, the others beyond its right edge.
    void ErstesPanelUeberAlles() { SBar->SetPanelWidth(0, kGanzeLeiste); }
    // The line through P and Q across the window's drawing area; nothing where P and Q are the same point.
    void ZeichneGerade(Canvas& C, TVektor P, TVektor Q, TColor Farbe, int Breite, TPenStyle Stil) const {
        ::ZeichneGerade(C, Bereich, P, Q, Farbe, Breite, Stil);
    }
    // Sees every key meant for this window before the focused control does.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // A key pressed in this window and delivered to `empfaenger`; true if it was the window's.
    bool Taste(QKeyEvent* e, QWidget* empfaenger);
    bool GriffTaste(QKeyEvent* e, TMyShape* griff);
    bool KreuzTaste(QKeyEvent* e);
    void GriffBenennen(TMyShape* griff);
    void FokusGewechselt();

    const TAnzeige* anzeige_;
    std::vector<TMyShape*> griffe_;
    TMyShape* zugGriff_ = nullptr;
    QTimer* zugPause_ = nullptr;
    Fokusring* ring_ = nullptr;
    Tastenkreuz* kreuzMarke_ = nullptr;
    QPoint kreuz_;
};

// Lays a control exactly over status-bar panel Index; the control stays a child of the status bar.
void SetzeInPanel(QWidget* Control, StatusBar* SBar, int Index);

// The step panel's text: "Schrittweise Konstruktion: " and the step's number.
QString Schritttext(int Schritt);
