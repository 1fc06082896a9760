#pragma once
// The scales that put values on an axis, shared by every drawing of values against an axis (the
// per-year curve editor, the charts, the scatter plot, the rankings chart). They draw nothing and
// keep no state.
//
// A value v lies at v × scale + offset pixels from the start of its axis; the caller adds that to
// its drawing area's origin (measured upwards from the bottom for the vertical axis). An axis
// always starts at 0 or below: a range of positive values is drawn from zero, not from its
// minimum.

namespace tn {

// With sens 1 the largest of serie[premier .. dernier], with sens -1 the smallest, with any other
// sens serie[premier]. A value that does not compare (NaN) never wins, ties keep the earlier
// value, and a stretch whose last index is not above its first gives serie[premier].
float ValeurExtreme(const float* serie, int premier, int dernier, int sens);

// The smallest and the largest value of serie[premier .. dernier], both ends included. hauteur
// and largeur are not used: callers pass their drawing area's size to every scale routine.
void MinMaxSerie(const float* serie, int premier, int dernier, int hauteur, int largeur, float* min,
                 float* max);

// The vertical scale for the values valeurMin .. valeurMax over hauteur pixels, from the origin
// (valeurMin when negative, else 0): *echelleY pixels per value unit, and *decalageY, the pixels
// from the bottom of the axis up to the value 0, cut toward zero. A range of 1e-6 or less (empty,
// tiny or reversed) counts as one value unit over the whole height. *decalageX is set to 0;
// largeur and *echelleX are not used: the caller keeps its own horizontal scale.
void CalculerEchelle(float valeurMin, float valeurMax, int hauteur, int largeur, float* echelleX,
                     float* echelleY, int* decalageX, int* decalageY);

// Both axes at once: the horizontal range xMin .. xMax over largeur pixels and the vertical range
// yMin .. yMax over hauteur pixels, each from its origin (its minimum when negative, else 0).
// Unlike CalculerEchelle, only a range that is exactly empty counts as one value unit over the
// whole length: any other difference divides, however small or reversed.
void CalculerEchelles(float xMin, float xMax, float yMin, float yMax, int hauteur, int largeur,
                      float* echelleX, float* echelleY, int* decalageX, int* decalageY);

}  // namespace tn
