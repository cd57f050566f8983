// SPDX-License-Identifier: GPL-3.0-or-later
#include "triangles/LinienU.h"

#include "kit/Runden.h"

namespace Linien {
namespace {
// Finds triangle points by intersecting two lines, each given by a point on it and a normal
// vector. The public functions differ mainly in which points and normals they pass to this helper,
// which turns a failed intersection into an empty optional. The centroid is the exception: it is a
// plain average and exists for every triangle.
std::optional<TVektor> Schnitt(TVektor P1, TVektor N1, TVektor P2, TVektor N2) {
    TVektor S;
    if (!Schnittpunkt(P1, N1, P2, N2, S)) return std::nullopt;
    return S;
}
}  // namespace

std::optional<TVektor> Lotfuss(TVektor P, TVektor A, TVektor B) {
    const TVektor seite = VektorAB(A, B);
    // The second line runs through P with the side itself as normal, hence perpendicular to it.
    // For A(0, 0), B(4, 0), P(1, 3) the foot is (1, 0).
    return Schnitt(A, Normalvektor(seite), P, seite);
}

std::optional<TVektor> Umkreismitte(TVektor A, TVektor B, TVektor C) {
    return Schnitt(Mittelpunkt(A, B), VektorAB(A, B), Mittelpunkt(B, C), VektorAB(B, C));
}

std::optional<TVektor> Inkreismitte(TVektor A, TVektor B, TVektor C) {
    const TVektor richtungA = Winkelhalbierende(VektorAB(A, B), VektorAB(A, C));
    const TVektor richtungB = Winkelhalbierende(VektorAB(B, A), VektorAB(B, C));
    return Schnitt(A, Normalvektor(richtungA), B, Normalvektor(richtungB));
}

std::optional<TVektor> Hoehenschnittpunkt(TVektor A, TVektor B, TVektor C) {
    return Schnitt(A, VektorAB(B, C), B, VektorAB(A, C));
}

TVektor Schwerpunkt(TVektor A, TVektor B, TVektor C) {
    using Lang = long double;
    // Summing in long double leaves the narrowing to single until the end.
    return {Einzel((Lang(A.x) + B.x + C.x) / 3), Einzel((Lang(A.y) + B.y + C.y) / 3)};
}

bool Zusammenfallend(TVektor P, TVektor Q) { return Abstand(P, Q) < 0.01f; }

}  // namespace Linien
