// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "angles/WinkelU.h"

namespace {
// Checks the angle window's calculations as plain functions, without opening a window. Each test
// runs a table of inputs and expected results through one or two functions and compares them
// exactly, floats included. The tests share no state, so their order does not matter, and a
// failure prints the case's input or name.
struct ArtFall {
    float winkel;
    const char* name;
    TColor farbe;
};

TEST(WinkelArt, GrenzenDerArtentabelle) {
    // The named angles 0, 90, 180 and 360 hold for a single value only. std::nextafter supplies
    // the closest floats on both sides of 90, which must already count as acute and obtuse, so a
    // tolerance in WinkelArt would fail here.
    const ArtFall faelle[] = {
        {0, "Kein Winkel", clRed},
        {0.2f, "Spitzer Winkel", clBlue},
        {1, "Spitzer Winkel", clBlue},
        {89, "Spitzer Winkel", clBlue},
        {std::nextafter(90.0f, 0.0f), "Spitzer Winkel", clBlue},
        {90, "Rechter Winkel", clRed},
        {std::nextafter(90.0f, 180.0f), "Stumpfer Winkel", clFuchsia},
        {91, "Stumpfer Winkel", clFuchsia},
        {179, "Stumpfer Winkel", clFuchsia},
        {180, "Gestreckter Winkel", clRed},
        {181, "Erhabener Winkel", clGreen},
        {270, "Erhabener Winkel", clGreen},
        {359, "Erhabener Winkel", clGreen},
        {359.99f, "Erhabener Winkel", clGreen},
        {360, "Voller Winkel", clRed},
    };
    for (const ArtFall& f : faelle) {
        const TWinkelArt art = WinkelArt(f.winkel);
        EXPECT_EQ(art.Name, QString::fromUtf8(f.name)) << f.winkel;
        EXPECT_EQ(art.Farbe, f.farbe) << f.winkel;
    }
}

TEST(GradMinutenSekunden, SchneidetJedenTeilAbUndFuelltMinutenUndSekundenAuf) {
    // Each part is cut off, never rounded: 9.999° leaves 59.94 minutes, shown as 59, and the
    // remaining 0.94 minutes are 56.4 seconds, shown as 56. Rounding would turn 359.9999 into a
    // full 360°.
    const std::pair<float, const char*> faelle[] = {
        {0, "0° 00' 00''"},           {30.5f, "30° 30' 00''"}, {std::nextafter(30.5f, 0.0f), "30° 29' 59''"},
        {5.25f, "5° 15' 00''"},       {9.999f, "9° 59' 56''"}, {45.125f, "45° 07' 30''"},
        {359.9999f, "359° 59' 59''"},
    };
    for (const auto& [winkel, text] : faelle)
        EXPECT_EQ(GradMinutenSekunden(winkel), QString::fromUtf8(text)) << winkel;
}

struct GrenzFall {
    const char* name;
    TWinkelThema thema;
    float winkel1;
    int winkel2;
    float begrenzt1;  // the first bar was moved
    int begrenzt2;    // the second bar was moved
};

TEST(Grenzen, SummeHoechstens360UndDifferenzMindestens0) {
    // The moved bar gives way to the other one. For 350 + 25 the first stops at 360 - 25 = 335,
    // the second at 360 - 350 = 10; for 30 - 40 the first rises to 40 or the second drops to 30.
    const GrenzFall faelle[] = {
        {"sum below 360", TWinkelThema::kAddieren, 40, 25, 40, 25},
        {"sum just below 360", TWinkelThema::kAddieren, 300, 59, 300, 59},
        {"sum exactly 360", TWinkelThema::kAddieren, 300, 60, 300, 60},
        {"sum beyond 360", TWinkelThema::kAddieren, 350, 25, 335, 10},
        {"difference positive", TWinkelThema::kSubtrahieren, 120, 40, 120, 40},
        {"difference zero", TWinkelThema::kSubtrahieren, 40, 40, 40, 40},
        {"difference negative", TWinkelThema::kSubtrahieren, 30, 40, 40, 30},
        {"other topics are not limited", TWinkelThema::kGradGanzzahlig, 350, 200, 350, 200},
    };
    // Both limits start from the same original pair; the result of one is not fed into the other.
    for (const GrenzFall& f : faelle) {
        EXPECT_EQ(Winkel1Begrenzt(f.thema, f.winkel1, f.winkel2), f.begrenzt1) << f.name;
        EXPECT_EQ(Winkel2Begrenzt(f.thema, f.winkel1, f.winkel2), f.begrenzt2) << f.name;
    }
}

TEST(Sektor, VierWinkelUmEinenSchnittpunkt) {
    // 63.5 and the bounds derived from it, such as 180 + 63.5 = 243.5, are exact as floats, so
    // equality needs no tolerance.
    const float phi = 63.5f;
    struct {
        TSektorlage lage;
        TSektor erwartet;
    } const faelle[] = {{TSektorlage::kObenRechts, {0, 63.5f}},
                        {TSektorlage::kObenLinks, {63.5f, 180}},
                        {TSektorlage::kUntenLinks, {180, 243.5f}},
                        {TSektorlage::kUntenRechts, {243.5f, 360}}};
    float summe = 0;
    for (const auto& f : faelle) {
        const TSektor s = Sektor(f.lage, phi);
        EXPECT_EQ(s.Von, f.erwartet.Von) << int(f.lage);
        EXPECT_EQ(s.Bis, f.erwartet.Bis) << int(f.lage);
        summe += s.Bis - s.Von;
    }
    EXPECT_EQ(summe, 360);
    // Opposite sectors are equal, neighbours add up to 180.
    const auto groesse = [phi](TSektorlage l) { return Sektor(l, phi).Bis - Sektor(l, phi).Von; };
    EXPECT_EQ(groesse(TSektorlage::kObenRechts), groesse(TSektorlage::kUntenLinks));
    EXPECT_EQ(groesse(TSektorlage::kObenRechts) + groesse(TSektorlage::kObenLinks), 180);
}

TEST(Band, PunkteBleibenAufIhrerSeiteDerGeraden) {
    // With this client height the bands of the first topic end 50 pixels either side of the middle
    // row 277, at 227 and 327, and 50 pixels from the top and bottom edges. y grows downwards, so
    // the lower point has the larger values.
    const int H = 554;
    struct {
        TWinkelThema thema;
        bool unten;
        int von, bis;
    } const faelle[] = {{TWinkelThema::kScheitelNebenwinkel, true, 327, 504},
                        {TWinkelThema::kScheitelNebenwinkel, false, 50, 227},
                        {TWinkelThema::kGleichSupplementaer, true, 419, 504},
                        {TWinkelThema::kGleichSupplementaer, false, 50, 134}};
    for (const auto& f : faelle) {
        const TBand b = Band(f.thema, f.unten, H);
        EXPECT_EQ(b.Von, f.von) << int(f.thema) << f.unten;
        EXPECT_EQ(b.Bis, f.bis) << int(f.thema) << f.unten;
    }
}
}  // namespace
