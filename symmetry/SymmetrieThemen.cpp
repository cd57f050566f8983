// SPDX-License-Identifier: GPL-3.0-or-later
// The window's topic table: a row per menu item that chooses a topic. A new topic is a file of its own
// with its handlers and one row here.
#include "symmetry/SymmetrieU.h"

std::span<const TSymmetrieZeile> TfrmSymmetrie::Themen() {
    using F = TfrmSymmetrie;
    static constexpr TSymmetrieAblauf Spiegeln{&F::SpiegelnMaus, &F::SpiegelnSchritt, &F::SpiegelnAuffrischen,
                                               &F::SpiegelnZeichnen};
    static constexpr TSymmetrieAblauf Strecke{&F::StreckeMaus, &F::StreckeSchritt, &F::StreckeAuffrischen,
                                              &F::StreckeZeichnen};
    static constexpr TSymmetrieAblauf Winkel{&F::WinkelMaus, &F::WinkelSchritt, &F::WinkelAuffrischen,
                                             &F::WinkelZeichnen};
    // clang-format off
    static constexpr TSymmetrieZeile Zeilen[] = {
        // card: name, menu item, picture                     topic                                submenu
        //   the window's item, caption, handler, what the topic does
        {{"Spiegeln2", "Punkte2", "symmetrie-spiegeln"}, TSymmetrieThema::kSpiegeln,           &F::Spiegeln,
            &F::Punkte2, "&2 Punkte", [](F& f) { f.PunkteClick(2); }, &Spiegeln},
        {{"Spiegeln3", "Punkte3", "symmetrie-spiegeln"}, TSymmetrieThema::kSpiegeln,           &F::Spiegeln,
            &F::Punkte3, "&3 Punkte", [](F& f) { f.PunkteClick(3); }, &Spiegeln},
        {{"Spiegeln4", "Punkte4", "symmetrie-spiegeln"}, TSymmetrieThema::kSpiegeln,           &F::Spiegeln,
            &F::Punkte4, "&4 Punkte", [](F& f) { f.PunkteClick(4); }, &Spiegeln},
        {{"Strecke",   "Strecke", "symmetrie-strecke"},  TSymmetrieThema::kStreckensymmetrale, &F::Symmetrale,
            &F::Strecke, "&Streckensymmetrale", [](F& f) { f.StreckenClick(); }, &Strecke},
        {{"Winkel",    "Winkel",  "symmetrie-winkel"},   TSymmetrieThema::kWinkelsymmetrale,   &F::Symmetrale,
            &F::Winkel, "&Winkelsymmetrale", [](F& f) { f.WinkelnClick(); }, &Winkel},
    };
    // clang-format on
    return Zeilen;
}

TThemenkarten TfrmSymmetrie::Themenkarten() const {
    TThemenkarten k;
    for (const TSymmetrieZeile& z : Themen()) k.push_back(z.Karte);
    return k;
}

const TSymmetrieAblauf* TfrmSymmetrie::Ablauf() const {
    for (const TSymmetrieZeile& z : Themen())
        if (z.Thema == Thema) return z.Ablauf;
    return nullptr;
}
