/*
 * Finds the extremes of a series and turns a range of values into pixels per unit and the pixel
 * offset of 0. The functions share no state: the two values MinMaxSerie gives can serve as the
 * bounds of either scale routine, and results leave through pointers that are written without a
 * test.
 */
#include "services/Echelles.h"

#include "model/Arithmetic.h"

namespace tn {

float ValeurExtreme(const float* serie, int premier, int dernier, int sens) {
  // serie[premier] is read before any check, so premier must be a valid index even when the
  // stretch is empty.
  float e = serie[premier];
  if (sens != 1 && sens != -1) return e;
  for (int i = premier + 1; i <= dernier; ++i) {
    if (sens == 1 ? serie[i] > e : serie[i] < e) e = serie[i];
  }
  return e;
}

void MinMaxSerie(const float* serie, int premier, int dernier, int, int, float* min, float* max) {
  *min = ValeurExtreme(serie, premier, dernier, -1);
  *max = ValeurExtreme(serie, premier, dernier, 1);
}

void CalculerEchelle(float valeurMin, float valeurMax, int hauteur, int, float*, float* echelleY,
                     int* decalageX, int* decalageY) {
  const float origine = valeurMin < 0.0f ? valeurMin : 0.0f;
  // For -50 .. 150 over 400 pixels the range is 200, the scale 2 and the offset of 0 is 100.
  const float etendue = valeurMax - origine;
  *echelleY = static_cast<double>(etendue) > 1e-6 ? static_cast<float>(hauteur) / etendue
                                                  : static_cast<float>(hauteur);
  *decalageY = TronquerEntier(-(origine * *echelleY));
  *decalageX = 0;
}

namespace {
namespace TN_FICHIER {

// One axis of CalculerEchelles: its scale over `longueur` pixels and its offset.
void EchelleAxe(float min, float max, int longueur, float* echelle, int* decalage) {
  const float origine = min < 0.0f ? min : 0.0f;
  *echelle = max == origine ? static_cast<float>(longueur) : static_cast<float>(longueur) / (max - origine);
  *decalage = TronquerEntier(-(origine * *echelle));
}

}  // namespace TN_FICHIER
}  // namespace

void CalculerEchelles(float xMin, float xMax, float yMin, float yMax, int hauteur, int largeur,
                      float* echelleX, float* echelleY, int* decalageX, int* decalageY) {
  // hauteur precedes largeur in the parameters although x precedes y: swapped arguments would
  // still compile.
  TN_FICHIER::EchelleAxe(yMin, yMax, hauteur, echelleY, decalageY);
  TN_FICHIER::EchelleAxe(xMin, xMax, largeur, echelleX, decalageX);
}

}  // namespace tn
