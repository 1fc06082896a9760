/*
 * Records a print job by steering one relay canvas: to the newest page of an accepted job,
 * otherwise to rebut. DebutDocument comes first, as the other job calls have no effect without it.
 * Recorded pages stay readable until the next DebutDocument clears them.
 */
#include "tests/support/ImprimanteEnregistreuse.h"

namespace tn::test {

// 210 mm less two margins of 6.35 mm leaves 197.3 mm, about 7.77 inches.
ImprimanteEnregistreuse::ImprimanteEnregistreuse()
    : largeur(static_cast<int>((210 - 2 * 6.35) / 25.4 * UNITES_PAGE_PAR_POUCE)),
      hauteur(static_cast<int>((297 - 2 * 6.35) / 25.4 * UNITES_PAGE_PAR_POUCE)),
      relais(&rebut) {
  rebut.resolution = UNITES_PAGE_PAR_POUCE;
}

bool ImprimanteEnregistreuse::DebutDocument() {
  ++debuts;
  pages.clear();
  rebut.traces.clear();
  imprime = true;
  page = 1;
  if (accepter) {
    pages.emplace_back();
    pages.back().resolution = UNITES_PAGE_PAR_POUCE;
    pages.back().mesure = mesure;
    relais.cible = &pages.back();
  } else {
    relais.cible = &rebut;
  }
  return accepter;
}

void ImprimanteEnregistreuse::NouvellePage() {
  if (!imprime) return;
  // A declined job still advances its page number, though no page is kept.
  ++page;
  if (!accepter) return;
  pages.emplace_back();
  pages.back().resolution = UNITES_PAGE_PAR_POUCE;
  pages.back().mesure = mesure;
  // Growing the vector may move its pages, so the relay needs the new address each time.
  relais.cible = &pages.back();
}

bool ImprimanteEnregistreuse::FinDocument() {
  if (!imprime) return false;
  ++fins;
  imprime = false;
  page = 0;
  relais.cible = &rebut;
  return accepter && !echecFin;
}

void ImprimanteEnregistreuse::AbandonnerDocument() {
  if (!imprime) return;
  ++abandons;
  imprime = false;
  page = 0;
  relais.cible = &rebut;
}

int ImprimanteEnregistreuse::LargeurPage() const {
  return orientation == OrientationPage::Portrait ? largeur : hauteur;
}
int ImprimanteEnregistreuse::HauteurPage() const {
  return orientation == OrientationPage::Portrait ? hauteur : largeur;
}

std::vector<std::string> ImprimanteEnregistreuse::Textes(int page) const {
  std::vector<std::string> textes;
  for (const Trace& t : pages.at(page - 1).DeType(Trace::Type::Texte)) textes.push_back(t.texte);
  return textes;
}

}  // namespace tn::test
