#include "files/SavedGameFormat.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/ParametresJeu.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// The saved game's parameter section is the parameter table's tagged entries, in the table's
// order, each with the same item, form, loader default and text capacity; the saved files'
// byte-for-byte round trips pin that order itself.
TEST(SavedGameFormat, TheParameterSectionIsTheTaggedEntriesOfTheParameterTable) {
  std::vector<const ParametreJeu*> tagues;
  for (const ParametreJeu& p : PARAMETRES_JEU)
    if (!p.tag.empty()) tagues.push_back(&p);
  ASSERT_EQ(tagues.size(), stn::PARAMETRES_FICHIER.size());
  for (std::size_t k = 0; k < tagues.size(); ++k) {
    const ParametreJeu& jeu = *tagues[k];
    const stn::ParametreFichier& fichier = stn::PARAMETRES_FICHIER[k];
    SCOPED_TRACE(std::string(jeu.nom));
    EXPECT_EQ(fichier.tag, jeu.tag);
    EXPECT_EQ(fichier.forme, jeu.forme);
    EXPECT_EQ(fichier.reel, jeu.reel);
    EXPECT_EQ(fichier.reelDouble, jeu.reelDouble);
    EXPECT_EQ(fichier.entier, jeu.entier);
    EXPECT_EQ(fichier.option, jeu.option);
    EXPECT_EQ(fichier.texte, jeu.texte);
    EXPECT_EQ(fichier.defaut, jeu.defaut);
    EXPECT_EQ(fichier.capacite, jeu.capacite);
    EXPECT_EQ(fichier.ouiNonReel, jeu.ouiNonReel);
  }
}

// A parameter outside the parameter section is saved with the per-year series or in the header,
// or, for the fixed raw-material price, not saved at all; one saved with the series is held there
// to the parameter's own bounds.
TEST(SavedGameFormat, ParametersOutsideTheSectionAreSavedWithTheSeriesOrFixed) {
  for (const ParametreJeu& p : PARAMETRES_JEU) {
    if (!p.tag.empty()) continue;
    SCOPED_TRACE(std::string(p.nom));
    bool dansLesSeries = false;
    for (const stn::SerieFichier& s : stn::SERIES_FICHIER) {
      if (s.forme != stn::FormeSerie::EntierRepete || s.reels != p.reel) continue;
      dansLesSeries = true;
      // One bound, the editor's and the loader's: the weekly working time of 1 to 5 days.
      EXPECT_EQ(s.bornes.min, p.min);
      EXPECT_EQ(s.bornes.max, p.max);
      EXPECT_EQ(s.bornes.plusPetite, p.plusPetite);
    }
    const bool dansEntete = p.entier == &NombreAnnees || p.entier == &AnneeInitiale;
    EXPECT_TRUE(dansLesSeries || dansEntete || p.reel == &PRIXMATIEREPREMIERE);
  }
}

// Every per-product curve and per-year series of the game-data list is saved by one curve or
// series entry of the file, but the annual working time: the file does not carry it, only the
// new-game defaults derive it from the working weeks and the weekly time.
TEST(SavedGameFormat, EveryCurveAndSeriesOfTheGameDataListIsSaved) {
  std::multiset<const void*> sauves;
  for (const stn::CourbeFichier& c : stn::COURBES_FICHIER) sauves.insert(&c.valeur(0));
  for (const stn::SerieFichier& serie : stn::SERIES_FICHIER)
    if (serie.forme != stn::FormeSerie::EntierRepete)
      sauves.insert(serie.reels != nullptr ? static_cast<const void*>(serie.reels) : serie.textes);

  std::set<const void*> attendus;
  PourChaqueElement([&](Famille f, std::string_view nom, auto& element) {
    if ((f != Famille::Courbe && f != Famille::Serie) || nom == "DureeTravailAnnuel") return;
    attendus.insert(&element);
    EXPECT_EQ(sauves.count(&element), 1u) << nom;
  });
  EXPECT_EQ(sauves.size(), attendus.size());
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
