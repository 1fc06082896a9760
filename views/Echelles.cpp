/*
 * Finds the extremes of a series and turns them into a chart's vertical scale and the height of
 * its zero line above the foot.
 */
#include "views/Echelles.h"

#include "model/Arithmetic.h"

namespace tn {

float ValeurExtreme(const float* serie, int premier, int dernier, int sens) {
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
  const float etendue = valeurMax - origine;
  *echelleY = static_cast<double>(etendue) > 1e-6 ? static_cast<float>(hauteur) / etendue
                                                  : static_cast<float>(hauteur);
  *decalageY = TronquerEntier(-(origine * *echelleY));
  *decalageX = 0;
}

}  // namespace tn
