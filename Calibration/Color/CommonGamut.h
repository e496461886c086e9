// Comparison of two gamuts' xy triangles: their area ratio and the largest triangle in both.
#pragma once

#include <QPointF>
#include <QPolygonF>

#include "Calibration/Color/Gamut.h"

// Heron's formula in single precision.
float TriangleArea(const QPointF& a, const QPointF& b, const QPointF& c);
// area(second) / area(first).
double CalculateGamutAreaRatio(const Gamut& first, const Gamut& second);
// The triangle's three points in the order that lies closest to the reference's three.
QPolygonF MatchTriangleVertices(const QPolygonF& reference, const QPolygonF& triangle);

// Replaces the primaries of `common` by the largest triangle on the overlap's vertices, with the
// luminances of the first gamut's primaries. False, with `common` unchanged, without an overlap.
bool CalculateCommonGamut(Gamut& common, const Gamut& first, const Gamut& second);
bool CalculateCommonPrimaries(TL::Yxy& red, TL::Yxy& green, TL::Yxy& blue, const TL::Yxy& first_red,
                              const TL::Yxy& first_green, const TL::Yxy& first_blue,
                              const TL::Yxy& second_red, const TL::Yxy& second_green,
                              const TL::Yxy& second_blue);
