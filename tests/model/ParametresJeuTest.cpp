#include "model/ParametresJeu.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <type_traits>

#include "tests/support/GameFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// The address of the item an entry binds, whatever its form.
const void* Element(const ParametreJeu& p) {
  switch (p.forme) {
    case FormeParametre::Reel:
    case FormeParametre::ReelEntier:
      return p.reel;
    case FormeParametre::Double:
      return p.reelDouble;
    case FormeParametre::Entier:
      return p.entier;
    case FormeParametre::OuiNon:
      return p.option;
    case FormeParametre::Texte:
      return p.texte;
  }
  return nullptr;
}

int PointeursPoses(const ParametreJeu& p) {
  return (p.reel != nullptr) + (p.reelDouble != nullptr) + (p.entier != nullptr) + (p.option != nullptr) +
         (p.texte != nullptr);
}

TEST(ParametresJeu, EachEntryBindsOneItemOfItsFormUnderItsOwnName) {
  std::set<std::string_view> noms, tags;
  std::set<const void*> elements;
  for (const ParametreJeu& p : PARAMETRES_JEU) {
    SCOPED_TRACE(std::string(p.nom));
    EXPECT_EQ(PointeursPoses(p), 1);
    EXPECT_NE(Element(p), nullptr);
    EXPECT_TRUE(noms.insert(p.nom).second);
    EXPECT_TRUE(elements.insert(Element(p)).second);
    if (!p.tag.empty()) {
      EXPECT_TRUE(tags.insert(p.tag).second);
      EXPECT_EQ(p.tag.front(), '[');
      EXPECT_EQ(p.tag.back(), ']');
    }
    EXPECT_EQ(TrouverParametre(p.nom), &p);
    EXPECT_EQ(CleLibelle(p), "Parametre_" + std::string(p.nom));
  }
  EXPECT_EQ(TrouverParametre("NombreEntreprises"), nullptr);

  // The names are the game data's own: each entry binds the item of the list that has its name.
  PourChaqueElement([&](Famille, std::string_view nom, auto& element) {
    if (const ParametreJeu* p = TrouverParametre(nom)) {
      EXPECT_EQ(Element(*p), &element) << nom;
    }
  });
}

// Every economic parameter, rule option and report option of the game-data list is described by
// the table, and the table describes nothing else but the product names and the game's length
// and first year.
TEST(ParametresJeu, DescribesEveryParameterAndOptionOfTheGameDataList) {
  std::set<std::string_view> attendus;
  PourChaqueElement([&](Famille f, std::string_view nom, auto&) {
    if (f == Famille::Parametre || f == Famille::OptionRegle || f == Famille::OptionRapport)
      attendus.insert(nom);
  });
  attendus.insert({"NomProduitA", "NomProduitB", "NomProduitC", "NombreAnnees", "AnneeInitiale"});

  std::set<std::string_view> decrits;
  for (const ParametreJeu& p : PARAMETRES_JEU) decrits.insert(p.nom);
  EXPECT_EQ(decrits, attendus);
}

TEST(ParametresJeu, EditorBoundsHoldTheNewGameDefaultsAndFitTheForm) {
  for (const ParametreJeu& p : PARAMETRES_JEU) {
    SCOPED_TRACE(std::string(p.nom));
    EXPECT_LE(p.min, p.max);
    if (p.defautPartie) {
      EXPECT_GE(*p.defautPartie, p.min);
      EXPECT_LE(*p.defautPartie, p.max);
    }
    switch (p.forme) {
      case FormeParametre::OuiNon:
        EXPECT_EQ(p.saisie, Saisie::Case);
        EXPECT_EQ(p.max, 1.0);
        break;
      case FormeParametre::Texte:
        EXPECT_EQ(p.saisie, Saisie::Texte);
        EXPECT_FALSE(p.defautPartie.has_value());           // translated: the defaults write them
        EXPECT_LE(p.max, static_cast<double>(p.capacite));  // what is typed survives a save and load
        break;
      default:
        EXPECT_NE(p.saisie, Saisie::Case);
        EXPECT_NE(p.saisie, Saisie::Texte);
        break;
    }
    // Rates are kept as fractions: the editor shows them times 100.
    if (p.saisie == Saisie::Pourcent || p.saisie == Saisie::PourcentDecimal) {
      EXPECT_LE(*p.defautPartie, 1.0);
    }
  }
  // The six satisfaction weights add up to 10 in a new game.
  double somme = 0;
  for (const char* nom : {"PondSatisfActionnairesBenef", "PondSatisfActionnairesResMoyen",
                          "PondSatisfActionnairesVariationResultat", "PondSatisfActionnairesDividende",
                          "PondSatisfActionnairesDividEspere", "PondSatisfActionnairesVariationDivid"})
    somme += *TrouverParametre(nom)->defautPartie;
  EXPECT_EQ(somme, 10.0);
}

using ParametresJeuValeurs = test::GameFixture;

TEST_F(ParametresJeuValeurs, ValuesAreStoredAsTheItemHoldsThem) {
  struct Cas {
    const char* nom;
    double ecrit;
    double lu;
  };
  const Cas cas[] = {
      {"TAUXDIMPOT", 0.33334, static_cast<double>(0.33334f)},  // rounded once to a float
      {"PondSatisfActionnairesBenef", 3, 3},
      {"PrimeDeLicenciement", 4.9, 4},  // cut toward zero
      {"PONDSUBSTITUTAB", -2.5, -2},
      {"RapportAfficherSIG", 2, 1},  // any value but 0 is yes
      {"RapportAfficherSIG", 0, 0},
      {"MontantRDMaxAnnuel", 0.1, 0.1},  // the one double keeps every digit
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const ParametreJeu& p = *TrouverParametre(c.nom);
    EcrireValeur(p, c.ecrit);
    EXPECT_EQ(LireValeur(p), c.lu);
  }
  NomSalarie = "ouvrier";
  EcrireValeur(*TrouverParametre("NomSalarie"), 5);
  EXPECT_EQ(NomSalarie, "ouvrier");
  EXPECT_EQ(LireValeur(*TrouverParametre("NomSalarie")), 0.0);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
