// The bounds of every number a saved game carries besides the decisions (parameters, closing
// series, curves, exceptional amounts): a game whose one such number sits at a bound of its entry
// computes only finite figures.

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "files/Cp1252.h"
#include "files/LignesFichier.h"
#include "files/SavedGameFormat.h"
#include "files/VariablesFeuilleOrdre.h"
#include "model/CopiePartie.h"
#include "model/Curves.h"
#include "model/Defaults.h"
#include "model/Edition.h"
#include "model/Engine.h"
#include "model/GameData.h"
#include "model/ParametresJeu.h"
#include "tests/files/PersistenceFixture.h"
#include "tests/support/GameFixture.h"
#include "tests/support/NonFinis.h"
#include "tests/support/VariedGame.h"

namespace tn {
namespace {
namespace TN_FICHIER {

struct CasBorne {
  std::string nom;
  std::function<void()> parametres;      // after the game's parameters are set
  std::function<void(int a)> decisions;  // after the decisions of year a are set
};

// Every bound of every entry: its least and greatest value, and its smallest size other than 0
// (the smallest a float carries whole when the entry gives none), of either sign.
std::vector<double> ValeursAuxBornes(const Bornes& b) {
  std::vector<double> valeurs = {b.min, b.max};
  const double plusPetite =
      b.plusPetite > 0.0 ? static_cast<float>(b.plusPetite) : std::numeric_limits<float>::min();
  for (const double v : {plusPetite, -plusPetite})
    if (v > b.min && v < b.max) valeurs.push_back(v);
  return valeurs;
}

std::string NomCas(std::string_view nom, double valeur) {
  char nombre[32];
  std::snprintf(nombre, sizeof nombre, "%g", valeur);
  std::string texte = std::string(nom) + "_" + nombre;
  for (char& c : texte)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return texte;
}

std::vector<CasBorne> Cas() {
  std::vector<CasBorne> cas;
  for (const ParametreJeu& p : PARAMETRES_JEU) {
    if (p.forme == FormeParametre::Texte || p.forme == FormeParametre::OuiNon) continue;
    // The game's length and first year shape the game rather than its figures.
    if (p.nom == "NombreAnnees" || p.nom == "AnneeInitiale") continue;
    for (const double v : ValeursAuxBornes(p.Limites()))
      cas.push_back({NomCas(p.nom, v), [&p, v] { EcrireValeur(p, v); }, {}});
  }
  for (const stn::SerieFichier& s : stn::SERIES_FICHIER) {
    if (s.forme == stn::FormeSerie::Textes) continue;
    for (const double v : ValeursAuxBornes(s.bornes))
      cas.push_back({NomCas(s.tag, v),
                     [&s, v] {
                       if (s.forme == stn::FormeSerie::EntierRepete)
                         *s.reels = static_cast<float>(v);
                       else
                         for (int a = 0; a < NB_ANNEES_SLOTS; ++a) s.reels[a] = static_cast<float>(v);
                     },
                     {}});
  }
  for (const stn::CourbeFichier& c : stn::COURBES_FICHIER)
    for (const double v : ValeursAuxBornes(c.bornes))
      cas.push_back({NomCas(c.tag, v),
                     [&c, v] {
                       for (int i = 0; i < c.nombre; ++i) c.valeur(i) = static_cast<float>(v);
                       CopierCourbesFichierVersTravail();
                     },
                     {}});
  // The exceptional amounts and resources, at the bounds a saved game holds them to.
  const float plusGrande = static_cast<float>(DECISION_MAXIMUM);
  const float plusBasse = static_cast<float>(DECISION_MINIMUM_SIGNE);
  struct Montant {
    const char* nom;
    std::function<float&(int a)> valeur;
  };
  const Montant montants[] = {
      {"charge", [](int a) -> float& { return CHARGEEXCEPTIONNELLEMONTANT[0][a][0]; }},
      {"produit", [](int a) -> float& { return PRODUITEXCEPTIONNELMONTANT[0][a][2]; }},
      {"propre", [](int a) -> float& { return RessourceExceptionnellePropreMontant[0][a]; }},
      {"dette", [](int a) -> float& { return RessourceExceptionnelleDetteMontant[0][a]; }},
  };
  for (const Montant& m : montants)
    for (const float v : {plusGrande, plusBasse})
      cas.push_back({NomCas(m.nom, v), {}, [valeur = m.valeur, v](int a) { valeur(a) = v; }});
  return cas;
}

class NombresAuxBornes : public ::testing::TestWithParam<CasBorne> {};

TEST_P(NombresAuxBornes, EveryFigureOfTheGameIsFinite) {
  const CasBorne& c = GetParam();
  test::PoserParametresPartieVariee();
  if (c.parametres) c.parametres();
  for (int a = 1; a <= test::kAnneesPartieVariee; ++a) {
    test::PoserDecisionsPartieVariee(7, a);
    if (c.decisions) c.decisions(a);
    AnneeCourante = a;
    CalculerAnnee();
  }
  EXPECT_EQ(test::NonFinis(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Entrees, NombresAuxBornes, ::testing::ValuesIn(Cas()),
                         [](const ::testing::TestParamInfo<CasBorne>& info) { return info.param.nom; });

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

namespace tn {
namespace {
namespace TN_FICHIER {

using test::DonneesTest;
using test::JoindreCRLF;
using test::LignesCRLF;
using test::LireFichierTest;

// A number of the saved game: the line after which it stands (a label or tag, as the file writes
// it), which value after that line, its bounds and whether the file writes it whole.
struct ChampFichier {
  std::string nom;  // as the refusal names it
  std::string ligne;
  std::size_t decalage = 0;
  Bornes bornes;
  bool entier = false;
  // A count of the order form (hires, machines, strike days): its smallest size is 1, since the
  // file holds it whole.
  bool compte = false;
};

std::vector<ChampFichier> ChampsFichier() {
  std::vector<ChampFichier> champs;
  // A saved game's decisions, exceptional amounts and resources: what the order form takes, named
  // as the form names them.
  const Bornes bloc = BornesDecision();
  for (const VariableFeuilleOrdre& v : TOUTES_VARIABLES_FEUILLE_ORDRE)
    champs.push_back(
        {NomDecision(v), std::string(v.libelle), 0, BornesDecision(v.negatifPermis), false, v.entier});
  for (int k = 1; k <= NB_EXCEPTIONNELS; ++k) {
    const std::string n = std::to_string(k);
    champs.push_back({TexteDuCatalogue("Ordre_NomChamp_EditCEMontant" + n),
                      std::string(stn::LIBELLE_MONTANT_CHARGE) + n, 0, bloc});
    champs.push_back({TexteDuCatalogue("Ordre_NomChamp_EditPEMontant" + n),
                      std::string(stn::LIBELLE_MONTANT_PRODUIT) + n, 0, bloc});
  }
  champs.push_back({TexteDuCatalogue("Ordre_NomChamp_EditRessourcePropreExceptionnelleMontant"),
                    std::string(stn::LIBELLE_RESSOURCE_PROPRE_MONTANT), 0, bloc});
  champs.push_back({TexteDuCatalogue("Ordre_NomChamp_EditDetteExceptionnellleMontant"),
                    std::string(stn::LIBELLE_RESSOURCE_DETTE_MONTANT), 0, bloc});
  for (const stn::ParametreFichier& p : stn::PARAMETRES_FICHIER) {
    if (p.forme == stn::Forme::Texte || p.forme == stn::Forme::OuiNon || p.saisie == Saisie::Aucune) continue;
    champs.push_back({std::string(p.tag), std::string(p.tag), 0, p.Limites(), p.forme == stn::Forme::Entier});
  }
  // The values of year 1 (the first row's, for a curve of several rows).
  for (const stn::CourbeFichier& c : stn::COURBES_FICHIER)
    champs.push_back({std::string(c.tag), std::string(c.tag), 1, c.bornes});
  for (const stn::SerieFichier& s : stn::SERIES_FICHIER)
    if (s.forme != stn::FormeSerie::Textes)
      champs.push_back(
          {std::string(s.tag), std::string(s.tag), 1, s.bornes, s.forme == stn::FormeSerie::EntierRepete});
  return champs;
}

std::string Texte(double valeur, bool entier) {
  if (entier) return std::to_string(static_cast<long long>(valeur));
  char tampon[64];
  const auto fin = std::to_chars(tampon, tampon + sizeof tampon, valeur);
  return std::string(tampon, fin.ptr);
}

// The smallest size other than 0 that the bounds take: their own, or the smallest a float carries
// whole.
double PlusPetite(const Bornes& b) {
  return b.plusPetite > 0.0 ? static_cast<float>(b.plusPetite) : std::numeric_limits<float>::min();
}

class ChampsAuxBornes : public test::PersistenceFixture {};

// Every number a saved game carries, at each of its bounds: the game loads and its replay gives only
// finite figures. Just outside: the file is refused, the message names the field, and the game is
// left as it was.
TEST_F(ChampsAuxBornes, WithinLoadsAndComputesFiniteFiguresJustOutsideIsRefusedByName) {
  const std::vector<std::string> reference =
      LignesCRLF(LireFichierTest(DonneesTest("partie-2-entreprises-1-annee.STN")));
  const auto avec = [&](const ChampFichier& champ, const std::string& valeur) {
    std::vector<std::string> lignes = reference;
    const auto ligne = std::find(lignes.begin(), lignes.end(), cp1252::DepuisUtf8(champ.ligne));
    EXPECT_NE(ligne, lignes.end()) << champ.ligne;
    if (ligne != lignes.end()) *(ligne + 1 + static_cast<std::ptrdiff_t>(champ.decalage)) = valeur;
    return JoindreCRLF(lignes);
  };
  for (const ChampFichier& champ : ChampsFichier()) {
    SCOPED_TRACE(champ.nom);
    const Bornes& b = champ.bornes;
    std::vector<double> dedans = {b.min, b.max};
    std::vector<double> dehors;
    if (champ.entier) {
      dehors = {b.min - 1, b.max + 1};
    } else {
      const float min = static_cast<float>(b.min), max = static_cast<float>(b.max);
      dehors = {std::nextafter(min, -std::numeric_limits<float>::infinity()),
                std::nextafter(max, std::numeric_limits<float>::infinity())};
      const double plusPetite = PlusPetite(b);
      for (const double signe : {1.0, -1.0})
        if (!champ.compte && signe * plusPetite > b.min && signe * plusPetite < b.max) {
          dedans.push_back(signe * plusPetite);
          dehors.push_back(signe * std::nextafter(static_cast<float>(plusPetite), 0.0f));
        }
    }
    for (const double v : dedans) {
      SCOPED_TRACE("within: " + Texte(v, champ.entier));
      InitialiserParametresPartie();
      messages.clear();
      ASSERT_EQ(ChargerTexte(avec(champ, Texte(v, champ.entier))), 1)
          << (messages.empty() ? std::string() : messages[0].texte);
      for (int a = 1; a <= AnneeCourante; ++a) {
        AnneeCourante = a;
        CalculerAnnee();
      }
      EXPECT_EQ(test::NonFinis(), std::vector<std::string>{});
    }
    for (const double v : dehors) {
      SCOPED_TRACE("outside: " + Texte(v, champ.entier));
      InitialiserParametresPartie();
      messages.clear();
      const CopiePartie avant;
      EXPECT_EQ(ChargerTexte(avec(champ, Texte(v, champ.entier))), 0);
      EXPECT_TRUE(avant.Identique());
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_NE(messages[0].texte.find(champ.nom), std::string::npos) << messages[0].texte;
    }
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

namespace tn {
namespace {
namespace TN_FICHIER {

// A number of firm 0's firm-year block in year a, as the saved game holds it, and whether the
// order form takes it below 0.
struct NombreBloc {
  std::string nom;
  std::function<float&(int a)> valeur;
  bool negatifPermis = false;
  bool compte = false;  // whole: its smallest size is 1
};

std::vector<NombreBloc> NombresBloc() {
  std::vector<NombreBloc> nombres;
  for (const VariableFeuilleOrdre& v : TOUTES_VARIABLES_FEUILLE_ORDRE)
    nombres.push_back({std::string(v.libelle), [t = v.table](int a) -> float& { return (*t)[0][a]; },
                       v.negatifPermis, v.entier});
  nombres.push_back(
      {"exceptional charge", [](int a) -> float& { return CHARGEEXCEPTIONNELLEMONTANT[0][a][0]; }});
  nombres.push_back(
      {"exceptional product", [](int a) -> float& { return PRODUITEXCEPTIONNELMONTANT[0][a][0]; }});
  nombres.push_back(
      {"own resource", [](int a) -> float& { return RessourceExceptionnellePropreMontant[0][a]; }});
  nombres.push_back(
      {"debt resource", [](int a) -> float& { return RessourceExceptionnelleDetteMontant[0][a]; }});
  nombres.push_back({"bought from firm 2", [](int a) -> float& { return AchatSsTraitA[0][1][a]; }});
  nombres.push_back({"price agreed with firm 2", [](int a) -> float& { return PrixSsTraitA[0][1][a]; }});
  nombres.push_back({"sold to firm 2", [](int a) -> float& { return AchatSsTraitB[1][0][a]; }});
  nombres.push_back({"price agreed by firm 2", [](int a) -> float& { return PrixSsTraitB[1][0][a]; }});
  nombres.push_back({"bought from the animator", [](int a) -> float& { return AchatSsTraitC[0][10][a]; }});
  return nombres;
}

using PartiesHostiles = test::PersistenceFixture;

// A saved game of the varied game whose one number of a firm-year block holds the smallest size
// the order form takes for it one year and the largest the next (of each sign the form takes): the
// game loads and computes only finite figures. Just below that smallest size, or below 0 where the
// form takes no minus, the file is refused and quotes the value as the file holds it. A price, a
// hire or a wage of 1.2e-38 once loaded without a word, and so did a negative budget.
TEST_F(PartiesHostiles, ABlocksNumberAtItsSmallestAndLargestSizesLoadedComputesOnlyFiniteFigures) {
  const float plusGrande = static_cast<float>(DECISION_MAXIMUM);
  for (const NombreBloc& nombre : NombresBloc()) {
    for (const double signe : {1.0, -1.0}) {
      if (signe < 0 && !nombre.negatifPermis) continue;
      const float v = static_cast<float>(signe * (nombre.compte ? 1.0 : DECISION_PLUS_PETITE));
      SCOPED_TRACE(nombre.nom + " at " + std::to_string(v));
      test::PoserParametresPartieVariee();
      for (int a = 1; a <= test::kAnneesPartieVariee; ++a) {
        test::PoserDecisionsPartieVariee(7, a);
        nombre.valeur(a) = a % 2 == 1 ? v : static_cast<float>(signe) * plusGrande;
        AnneeCourante = a;
        CalculerAnnee();
        OrdresEnregistres[a] = 1;
      }
      const float joue = nombre.valeur(test::kAnneesPartieVariee);
      const std::string fichier = Ecrire();
      test::PoserParametresPartieVariee();
      messages.clear();
      ASSERT_EQ(ChargerTexte(fichier), 1) << (messages.empty() ? std::string() : messages[0].texte);
      ASSERT_EQ(nombre.valeur(test::kAnneesPartieVariee), joue);
      for (int a = 1; a <= test::kAnneesPartieVariee; ++a) {
        AnneeCourante = a;
        CalculerAnnee();
      }
      EXPECT_EQ(test::NonFinis(), std::vector<std::string>{});

      struct Refuse {
        float valeur;
        const char* texte;
      };
      const Refuse refuses[] = {
          {static_cast<float>(signe * 1.1755e-38), signe > 0 ? "1.1755e-38" : "-1.1755e-38"},
          {-2147480064.0f, "-2.147480064e+09"}};
      for (const Refuse& refuse : refuses) {
        if (refuse.valeur < 0 && nombre.negatifPermis) continue;
        SCOPED_TRACE(refuse.texte);
        nombre.valeur(1) = refuse.valeur;
        std::string sous = Ecrire();
        // The number as a hand or another program wrote it: the message quotes that text.
        const std::string ecrit = "\r\n" + FormaterReelExact(refuse.valeur) + "\r\n";
        if (const std::size_t position = sous.find(ecrit); position != std::string::npos)
          sous.replace(position, ecrit.size(), "\r\n" + std::string(refuse.texte) + "\r\n");
        messages.clear();
        EXPECT_EQ(ChargerTexte(sous), 0);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].texte.find(refuse.texte), std::string::npos) << messages[0].texte;
      }
    }
  }
}

// A negative communication budget for a product offered in the last year, with a theoretical share
// of 0 or a demand multiplier of 1e-30: such a saved game once loaded without a word and ended with
// an infinite communication effect and no demand for the product. Its file is refused, naming the budget as
// the form does and quoting it; computed all the same, every figure is finite.
TEST_F(PartiesHostiles, ANegativeCommunicationBudgetIsRefusedAndNeverComputesInfinite) {
  struct Cas {
    const char* nom;
    std::function<void()> parametre;
  };
  const Cas cas[] = {{"no theoretical share", [] { PARTDEPUBTHEORIQUEDANSLEPV = 0.0f; }},
                     {"a demand multiplier of 1e-30", [] { MULTIPLICATEURDEMANDE = 1e-30f; }}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    test::PoserParametresPartieVariee();
    c.parametre();
    for (int a = 1; a <= test::kAnneesPartieVariee; ++a) {
      test::PoserDecisionsPartieVariee(7, a);
      if (a == test::kAnneesPartieVariee) {
        PVA[0][a] = 30.0f;
        PBA[0][a] = -2147480064.0f;
      }
      AnneeCourante = a;
      CalculerAnnee();
      OrdresEnregistres[a] = 1;
    }
    EXPECT_EQ(test::NonFinis(), std::vector<std::string>{});
    const std::string fichier = Ecrire();
    messages.clear();
    EXPECT_EQ(ChargerTexte(fichier), 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].texte.find(NomDecision(&PBA) + " : la valeur -2.14748e+09 est"), std::string::npos)
        << messages[0].texte;
  }
}

using NouvellesPartiesDansLesBornes = test::GameFixture;

// A new game of every edition and scenario variant holds only values within their bounds: its saved
// game always loads. Its numbers have six significant digits at most: its file is written as it
// always was, byte for byte.
TEST_F(NouvellesPartiesDansLesBornes, EveryEditionsNewGameLiesWithinEveryBoundAndKeepsItsText) {
  for (int edition = 0; edition <= 10; ++edition)
    for (int variante = 0; variante <= 4; ++variante) {
      SCOPED_TRACE("edition " + std::to_string(edition) + ", variant " + std::to_string(variante));
      EditionCode = edition;
      VarianteScenario = variante;
      AppliquerEdition(edition, variante);
      InitialiserParametresPartie();
      for (const ParametreJeu& p : PARAMETRES_JEU) {
        if (p.forme == FormeParametre::Texte || p.forme == FormeParametre::OuiNon) continue;
        EXPECT_TRUE(DansBornes(LireValeur(p), p.Limites())) << p.nom << " " << LireValeur(p);
        if (p.forme == FormeParametre::Reel) {
          EXPECT_EQ(FormaterReelExact(*p.reel), FormaterReel(*p.reel)) << p.nom;
        }
      }
      for (const stn::SerieFichier& s : stn::SERIES_FICHIER) {
        if (s.forme == stn::FormeSerie::Textes) continue;
        const int n = s.forme == stn::FormeSerie::EntierRepete ? 1 : NB_ANNEES_SLOTS;
        for (int a = 0; a < n; ++a) {
          EXPECT_TRUE(DansBornes(s.reels[a], s.bornes)) << s.tag << " " << s.reels[a];
          EXPECT_EQ(FormaterReelExact(s.reels[a]), FormaterReel(s.reels[a])) << s.tag;
        }
      }
      for (const stn::CourbeFichier& c : stn::COURBES_FICHIER)
        for (int i = 0; i < c.nombre; ++i) {
          EXPECT_TRUE(DansBornes(c.valeur(i), c.bornes)) << c.tag << " " << i << " " << c.valeur(i);
          EXPECT_EQ(FormaterReelExact(c.valeur(i)), FormaterReel(c.valeur(i))) << c.tag << " " << i;
        }
    }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

namespace tn {
namespace {
namespace TN_FICHIER {

using test::DonneesTest;
using test::JoindreCRLF;
using test::LignesCRLF;
using test::LireFichierTest;

// One number of a saved game as a hand or another program may write it, and whether the game then
// loads. The bounds are stated here, one by one, not read from the format's tables: a bound moved
// there fails a row below. `ligne` is the line the number stands after, `decalage` how many lines
// further (1: year 1's value of a series or curve).
struct CasValeurFichier {
  const char* ligne;
  int decalage;
  const char* valeur;
  bool charge;
};

using BornesEcrites = test::PersistenceFixture;

TEST_F(BornesEcrites, EachBoundOfTheSavedGameAsStatedLoadsAndOneStepBeyondIsRefused) {
  // clang-format off
  const CasValeurFichier cas[] = {
      // The payment delays, in months: up to ten years.
      {"[DelaiPaiementClients]", 1, "120", true},     {"[DelaiPaiementClients]", 1, "121", false},
      {"[DelaiPaiementClients]", 1, "120.5", false},  {"[DelaiPaiementClients]", 1, "0", true},
      {"[DelaiPaiementClients]", 1, "-1", false},
      {"[DelaiPaiementFournisseurs]", 1, "120", true}, {"[DelaiPaiementFournisseurs]", 1, "121", false},
      {"[DelaiPaiementFournisseurs]", 1, "0", true},   {"[DelaiPaiementFournisseurs]", 1, "-1", false},
      // A worker's productivity by seniority, a factor up to 2.
      {"[experienceOuvrier]", 1, "200", true},    {"[experienceOuvrier]", 1, "201", false},
      {"[experienceOuvrier]", 1, "0", true},      {"[experienceOuvrier]", 1, "-1", false},
      // The wage rise the workers expect: a cut down to all of it, a rise up to doubling it.
      {"[HausseSalaireEsperee]", 1, "1", true},   {"[HausseSalaireEsperee]", 1, "1.01", false},
      {"[HausseSalaireEsperee]", 1, "-1", true},  {"[HausseSalaireEsperee]", 1, "-1.01", false},
      // Weeks of work in a year, and the working days of a week (kept whole).
      {"[SemainesTravailAnnuel]", 1, "52", true}, {"[SemainesTravailAnnuel]", 1, "53", false},
      {"[SemainesTravailAnnuel]", 1, "0", true},  {"[SemainesTravailAnnuel]", 1, "-1", false},
      {"[DureeTravailHebdo]", 1, "5", true},      {"[DureeTravailHebdo]", 1, "6", false},
      {"[DureeTravailHebdo]", 1, "1", true},      {"[DureeTravailHebdo]", 1, "0", false},
      // The seven weights of the social climate, shares from 0 to 1.
      {"[PONDCLIMATSAL]", 1, "1", true},           {"[PONDCLIMATSAL]", 1, "1.01", false},
      {"[PONDCLIMATSAL]", 1, "0", true},           {"[PONDCLIMATSAL]", 1, "-0.01", false},
      {"[PONDCLIMATPOUVOIRDACHAT]", 1, "1", true}, {"[PONDCLIMATPOUVOIRDACHAT]", 1, "1.01", false},
      {"[PONDCLIMATBAISSESAL]", 1, "1", true},     {"[PONDCLIMATBAISSESAL]", 1, "1.01", false},
      {"[PONDCLIMATEMBAUCHE]", 1, "1", true},      {"[PONDCLIMATEMBAUCHE]", 1, "1.01", false},
      {"[PONDCLIMATANCIEN]", 1, "1", true},        {"[PONDCLIMATANCIEN]", 1, "1.01", false},
      {"[PONDCLIMATSOUSACT]", 1, "1", true},       {"[PONDCLIMATSOUSACT]", 1, "1.01", false},
      {"[PONDCLIMATPARTAGEVA]", 1, "1", true},     {"[PONDCLIMATPARTAGEVA]", 1, "-0.01", false},
      // The curves: the demand up to ten million, a theoretical price of a cent at the least (or
      // none), the weights of the demand's split up to 100, a machine's yield by age up to 10.
      {"[demande]", 1, "10000000", true},                 {"[demande]", 1, "10000001", false},
      {"[demande]", 1, "0", true},                        {"[demande]", 1, "-1", false},
      {"[prix moyens theoriques]", 1, "0.01", true},      {"[prix moyens theoriques]", 1, "0.009", false},
      {"[prix moyens theoriques]", 1, "2147483647", true}, {"[prix moyens theoriques]", 1, "0", true},
      {"[prix moyens theoriques]", 1, "-0.01", false},
      {"[pond. rigidit\u00e9]", 1, "100", true},           {"[pond. rigidit\u00e9]", 1, "101", false},
      {"[pond\u00e9ration Prix]", 1, "100", true},         {"[pond\u00e9ration Prix]", 1, "-1", false},
      {"[pond\u00e9ration communication]", 1, "100", true}, {"[pond\u00e9ration communication]", 1, "101", false},
      {"[pond\u00e9ration ql]", 1, "0", true},             {"[pond\u00e9ration ql]", 1, "101", false},
      {"[rendement machines]", 1, "10", true},            {"[rendement machines]", 1, "10.5", false},
      {"[rendement machines]", 1, "0", true},             {"[rendement machines]", 1, "-0.5", false},
      // Parameters: a rate from 0 to 100 %, the lay-off payment up to a year of wages, a
      // substitutability from 0 to 100, a weight of the shareholders' satisfaction from 0 (a
      // field left empty in the editor) to 5.
      {"[TAUXDINTERET]", 0, "1", true},           {"[TAUXDINTERET]", 0, "1.01", false},
      {"[TAUXDINTERET]", 0, "0", true},           {"[TAUXDINTERET]", 0, "-0.01", false},
      {"[TAUXDIMPOT]", 0, "1", true},             {"[TAUXDIMPOT]", 0, "1.01", false},
      {"[PrimeDeLicenciement]", 0, "12", true},   {"[PrimeDeLicenciement]", 0, "13", false},
      {"[PrimeDeLicenciement]", 0, "0", true},    {"[PrimeDeLicenciement]", 0, "-1", false},
      {"[PONDSUBSTITUTAB]", 0, "100", true},      {"[PONDSUBSTITUTAB]", 0, "101", false},
      {"[PondSatisfActionnairesBenef]", 0, "5", true}, {"[PondSatisfActionnairesBenef]", 0, "6", false},
      {"[PondSatisfActionnairesBenef]", 0, "0", true}, {"[PondSatisfActionnairesBenef]", 0, "-1", false},
  };
  // clang-format on
  const std::vector<std::string> reference =
      LignesCRLF(LireFichierTest(DonneesTest("partie-2-entreprises-1-annee.STN")));
  for (const CasValeurFichier& c : cas) {
    SCOPED_TRACE(std::string(c.ligne) + " " + c.valeur);
    std::vector<std::string> lignes = reference;
    const auto ligne = std::find(lignes.begin(), lignes.end(), cp1252::DepuisUtf8(c.ligne));
    ASSERT_NE(ligne, lignes.end());
    *(ligne + 1 + c.decalage) = c.valeur;
    InitialiserParametresPartie();
    messages.clear();
    EXPECT_EQ(ChargerTexte(JoindreCRLF(lignes)), c.charge ? 1 : 0)
        << (messages.empty() ? std::string() : messages[0].texte);
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
