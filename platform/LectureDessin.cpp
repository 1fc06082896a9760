#include "platform/LectureDessin.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace tn {

namespace {
namespace TN_FICHIER {

bool BlancSeulement(const std::string& texte) {
  return std::all_of(texte.begin(), texte.end(), [](char c) { return c == ' ' || c == '\t'; });
}

}  // namespace TN_FICHIER
}  // namespace

std::vector<LigneLue> LignesEnBandes(std::vector<std::string> textes, const Rect& zone) {
  std::vector<LigneLue> lignes;
  const int n = static_cast<int>(textes.size());
  const int hauteur = std::max(0, zone.bas - zone.haut);
  lignes.reserve(textes.size());
  for (int i = 0; i < n; ++i) {
    // Each band at least a pixel high, the last ones past the zone's foot where it has too few.
    const int haut = zone.haut + (hauteur >= n ? i * hauteur / n : i);
    const int bas = zone.haut + (hauteur >= n ? (i + 1) * hauteur / n : i + 1);
    lignes.push_back(
        {std::move(textes[static_cast<std::size_t>(i)]), Rect{zone.gauche, haut, zone.droite, bas}});
  }
  return lignes;
}

std::vector<LigneLue> LignesDeLecture(std::vector<TexteDessine> textes) {
  std::erase_if(textes, [](const TexteDessine& t) { return TN_FICHIER::BlancSeulement(t.texte); });
  std::stable_sort(textes.begin(), textes.end(), [](const TexteDessine& a, const TexteDessine& b) {
    return a.cellule.haut < b.cellule.haut;
  });
  // Each line gathers the texts whose cell shares most of its height with the line's first text.
  std::vector<std::vector<TexteDessine>> lignes;
  for (TexteDessine& t : textes) {
    bool place = false;
    for (auto it = lignes.rbegin(); it != lignes.rend(); ++it) {
      // A copy: the line's texts may move when the text joins it.
      const Rect premier = it->front().cellule;
      const int commun = std::min(premier.bas, t.cellule.bas) - std::max(premier.haut, t.cellule.haut);
      const int hauteur = std::max(1, std::min(premier.bas - premier.haut, t.cellule.bas - t.cellule.haut));
      if (2 * commun > hauteur) {
        it->push_back(std::move(t));
        place = true;
        break;
      }
      // Lines further up start higher still: none can take a text that this one's top is below.
      if (premier.bas <= t.cellule.haut) break;
    }
    if (!place) lignes.push_back({std::move(t)});
  }
  std::vector<LigneLue> lues;
  lues.reserve(lignes.size());
  for (auto& ligne : lignes) {
    std::stable_sort(ligne.begin(), ligne.end(), [](const TexteDessine& a, const TexteDessine& b) {
      return a.cellule.gauche < b.cellule.gauche;
    });
    LigneLue lue{{}, ligne.front().cellule};
    const TexteDessine* precedent = nullptr;
    for (const TexteDessine& t : ligne) {
      if (precedent != nullptr && precedent->texte == t.texte &&
          std::abs(precedent->cellule.gauche - t.cellule.gauche) <= 2)
        continue;
      // Texts set apart by more than their height are cells of a table: a reader must tell one from
      // the next, where a blank alone would run "7 700" and "2 567" into one number. Texts closer
      // than that are words of one phrase.
      if (precedent != nullptr) {
        const int ecart = t.cellule.gauche - precedent->cellule.droite;
        const int hauteur =
            std::min(t.cellule.bas - t.cellule.haut, precedent->cellule.bas - precedent->cellule.haut);
        lue.texte += ecart > hauteur ? SEPARATEUR_CELLULES : " ";
      }
      lue.texte += t.texte;
      lue.zone.gauche = std::min(lue.zone.gauche, t.cellule.gauche);
      lue.zone.haut = std::min(lue.zone.haut, t.cellule.haut);
      lue.zone.droite = std::max(lue.zone.droite, t.cellule.droite);
      lue.zone.bas = std::max(lue.zone.bas, t.cellule.bas);
      precedent = &t;
    }
    lues.push_back(std::move(lue));
  }
  return lues;
}

void CanvasLecteur::DessinerTexte(int x, int y, const std::string& texte) {
  const int gauche = x + decalageX, haut = y + decalageY;
  textes.push_back({{gauche, haut, gauche + MesurerLargeur(texte), haut + MesurerHauteur(texte)}, texte});
  CanvasRelais::DessinerTexte(x, y, texte);
}

}  // namespace tn
