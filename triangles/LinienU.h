// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The special points of a triangle ABC as the line figures construct them: each one is the
// intersection of two lines in normal form, and where those lines are parallel (a collinear triangle,
// two coinciding vertices) the point does not exist. Such a result is an ordinary answer, never a
// point at infinity or a NaN.
#include <optional>

#include "kit/VektorU.h"

namespace Linien {

// The foot of the perpendicular from P on the line through A and B; none for A = B.
std::optional<TVektor> Lotfuss(TVektor P, TVektor A, TVektor B);
// The intersection of the perpendicular bisectors of A-B and B-C.
std::optional<TVektor> Umkreismitte(TVektor A, TVektor B, TVektor C);
// The intersection of the angle bisectors at A and B.
std::optional<TVektor> Inkreismitte(TVektor A, TVektor B, TVektor C);
// The intersection of the altitudes from A and B.
std::optional<TVektor> Hoehenschnittpunkt(TVektor A, TVektor B, TVektor C);
TVektor Schwerpunkt(TVektor A, TVektor B, TVektor C);

// Whether two constructed points are one and the same: the rounding of the singles alone moves an
// intersection by up to a few thousandths of a pixel, so a line "through" two such points would take
// its direction from that noise.
bool Zusammenfallend(TVektor P, TVektor Q);

}  // namespace Linien
