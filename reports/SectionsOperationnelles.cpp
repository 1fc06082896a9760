#include "reports/SectionsOperationnelles.h"

namespace tn {

// Placeholders until each section has its own unit: the report keeps its order and its page
// breaks with the sections that exist.

int DessinerRapportSimplifie(Rapport&, Canvas&, int, bool imprimante, bool continu) {
  return imprimante && !continu ? -1 : 0;
}

}  // namespace tn
