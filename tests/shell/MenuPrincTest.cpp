// The main window's decisions without a window: the action state of the yearly cycle, what the
// display refresh shows for each edition and game, the year picture's path and the screen check.

#include "shell/MenuPrinc.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <ostream>
#include <set>

#include "model/Defaults.h"
#include "model/Edition.h"
#include "model/GameData.h"
#include "platform/Dossiers.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/FakePlatform.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::GameFixture;

// Every state of the cycle, local and web, on every year: a frame only round a command that is on,
// the last year never offers the next, nothing computed is viewed or printed before the year's
// decisions, the first year has no previous one, and the keyboard starts on the framed command.
TEST_F(GameFixture, EveryStateFramesOnlyACommandThatIsOnAndTheLastYearHasNoNextYear) {
  NombreAnnees = 4;
  ModuleWeb = 1;
  MenuPrinc m;
  std::set<EtatCycle> vus;
  for (const int id : {-1, 12})
    for (const int tour : {-1, 2, 3})
      for (int annee = 1; annee <= NombreAnnees; ++annee)
        for (int drapeaux = 0; drapeaux < 64; ++drapeaux) {
          webIdPartie = id;
          TourWeb = tour;
          AnneeCourante = annee;
          m.cycle.decisionsAcceptees = (drapeaux & 1) != 0;
          AnneeSauvegardee[annee] = (drapeaux & 2) != 0 ? 1 : 0;
          m.cycle.parametresModifies = (drapeaux & 4) != 0;
          m.cycle.entreprisesModifiees = (drapeaux & 8) != 0;
          TourWebVerrouille = (drapeaux & 16) != 0 ? 1 : 0;
          TourResultatsWeb = (drapeaux & 32) != 0 ? tour : -1;
          m.cycle.tourDesEchanges = tour;
          m.DeriverActions();
          vus.insert(m.Etat());
          SCOPED_TRACE(::testing::Message() << id << " " << tour << " " << annee << " " << drapeaux);
          const EtatActions& a = m.actions;
          EXPECT_TRUE(!a.cadreSauvegarde || a.sauvegarde);
          EXPECT_TRUE(!a.cadreAnneeSuivante || a.anneeSuivante);
          if (annee == NombreAnnees) {
            EXPECT_FALSE(a.anneeSuivante);
          }
          EXPECT_EQ(a.anneePrecedente, annee > 1);
          EXPECT_EQ(a.visualisations, m.cycle.decisionsAcceptees);
          EXPECT_EQ(a.impressionRapports, m.cycle.decisionsAcceptees);
          EXPECT_TRUE(a.impressionFeuillesVierges);
          // The keyboard starts on the framed command, or on the order sheets, which are always on.
          const CommandeAttendue focus = CommandeAuFocus(a);
          EXPECT_EQ(focus == CommandeAttendue::AnneeSuivante, a.cadreAnneeSuivante);
          EXPECT_EQ(focus == CommandeAttendue::Sauvegarde, a.cadreSauvegarde && !a.cadreAnneeSuivante);
          // A web game saves and passes only on a turn it knows.
          if (id != -1 && tour == -1) {
            EXPECT_FALSE(a.sauvegarde || a.anneeSuivante);
          }
        }
  EXPECT_EQ(vus.size(), 6u) << "every state but the site's orders, which only a comparison gives";
}

// The game in memory when the window refreshes.
enum class Partie { Aucune, Locale, Web };

struct CasVisibilite {
  int edition;
  int variante;
  Partie partie;
  // Expected, in the order of the columns below.
  const char* attendu;
};

// A failing case prints its values, not the bytes of the structure.
void PrintTo(const CasVisibilite& c, std::ostream* os) {
  static const char* const parties[] = {"no game", "local game", "web game"};
  *os << "edition " << c.edition << ", variant " << c.variante << ", " << parties[static_cast<int>(c.partie)]
      << ", expected " << c.attendu;
}

// Columns: language menu, studies, web settings, web mark, web sub-menu, convert to web, convert
// to local, web site menu, sub-contracting sheets, scenario title, documentation menu, notice,
// decision aid, aids by level, animator's memo, user manual, scenario description, course
// sheets, optional documents. "1" shown, "0" hidden.
std::string Colonnes(const Visibilites& v) {
  std::string s;
  for (bool b :
       {v.menuLangue, v.etudes, v.parametrageWeb, v.imageWeb, v.partieWeb, v.convertirEnPartieWeb,
        v.transfoWebEnNormal, v.menuSiteWeb, v.imprimerSousTraitance, v.titreScenario, v.menuAnimation,
        v.noticeParticipants, v.aideALaDecision, v.aideALaDecisionParNiveau, v.aideMemoireAnimateur,
        v.manuelUtilisation, v.descriptifScenario, v.fichesDeCours, v.documentsFacultatifs})
    s += b ? '1' : '0';
  return s;
}

std::string NomCas(const ::testing::TestParamInfo<CasVisibilite>& info) {
  const char* const partie[] = {"SansPartie", "Locale", "Web"};
  return "Edition" + std::to_string(info.param.edition) + "Variante" + std::to_string(info.param.variante) +
         partie[static_cast<int>(info.param.partie)];
}

class VisibiliteTest : public GameFixture, public ::testing::WithParamInterface<CasVisibilite> {};

TEST_P(VisibiliteTest, RefreshShowsWhatTheEditionAndTheGameOffer) {
  const CasVisibilite& c = GetParam();
  EditionCode = c.edition;
  VarianteScenario = c.variante;
  AppliquerEdition(c.edition, c.variante);
  if (c.partie != Partie::Aucune) {
    InitialiserParametresPartie();
    NombreEntreprises = 4;
    AnneeCourante = 1;
    autoriseSousTraitance = 1;
  }
  webIdPartie = c.partie == Partie::Web ? 42 : -1;

  MenuPrinc m;
  m.Rafraichir(true);
  EXPECT_EQ(Colonnes(m.visibilites), c.attendu);
  // A second refresh decides the same.
  m.Rafraichir(true);
  EXPECT_EQ(Colonnes(m.visibilites), c.attendu);
}

// Editions 5 to 9 have no web games and no sub-contracting; the scenario title exists only in
// edition 5 (the school editions translate theirs later in the start-up). Without web games the
// two conversion items keep their designed state under their hidden sub-menu.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Editions, VisibiliteTest, ::testing::Values(
  //             code var partie            langue..souTr scen menu..facult
  CasVisibilite{1, 0, Partie::Aucune,      "1110110000" "111111010"},
  CasVisibilite{1, 0, Partie::Web,         "1111101100" "111111010"},
  CasVisibilite{3, 0, Partie::Aucune,      "1110110000" "111111010"},
  CasVisibilite{3, 0, Partie::Locale,      "1110110010" "111111010"},
  CasVisibilite{3, 0, Partie::Web,         "1111101110" "111111010"},
  CasVisibilite{5, 0, Partie::Aucune,      "1100011001" "100000000"},
  CasVisibilite{5, 1, Partie::Aucune,      "1000011001" "111011110"},
  CasVisibilite{5, 1, Partie::Web,         "1000011001" "111011110"},
  CasVisibilite{6, 0, Partie::Aucune,      "1000011000" "110001000"},
  CasVisibilite{6, 0, Partie::Locale,      "1000011000" "110001000"},
  CasVisibilite{7, 0, Partie::Aucune,      "1000011000" "111011011"},
  CasVisibilite{7, 0, Partie::Web,         "1000011000" "111011011"},
  CasVisibilite{8, 0, Partie::Aucune,      "1000011000" "100000000"},
  CasVisibilite{9, 0, Partie::Locale,      "1000011000" "100000000"}),
  NomCas);
// clang-format on

TEST_F(GameFixture, ASingleLanguageHidesTheLanguageMenuAndSoDoesTheSwitch) {
  MenuPrinc m;
  m.Rafraichir(false);
  EXPECT_FALSE(m.visibilites.menuLangue);
  ModuleLangues = 0;
  m.Rafraichir(true);
  EXPECT_FALSE(m.visibilites.menuLangue);
}

TEST_F(GameFixture, DocumentationEntriesTheEditionLeavesAloneKeepTheirState) {
  EditionCode = 3;
  MenuPrinc m;
  m.visibilites.noticeParticipants = false;  // as the opening of a game with a scenario leaves it
  m.visibilites.menuAnimation = false;
  m.Rafraichir(true);
  EXPECT_FALSE(m.visibilites.noticeParticipants);
  EXPECT_FALSE(m.visibilites.menuAnimation);
  EXPECT_TRUE(m.visibilites.manuelUtilisation);
}

TEST_F(GameFixture, OpeningAGameHidesTheDocumentationUntilTheEditionOrAScenarioAddsSome) {
  EditionCode = 3;
  MenuPrinc m;
  m.PreparerDocumentation(false);
  m.Rafraichir(true);
  EXPECT_FALSE(m.visibilites.menuAnimation);  // editions 1 and 3 leave the menu as the opening left it
  EXPECT_TRUE(m.visibilites.manuelUtilisation);

  // A scenario's documents replace the fixed ones; the edition's table has the last word.
  EditionCode = 7;
  MenuPrinc s;
  s.PreparerDocumentation(true);
  EXPECT_FALSE(s.visibilites.noticeParticipants || s.visibilites.aideALaDecision ||
               s.visibilites.fichesDeCours || s.visibilites.manuelUtilisation ||
               s.visibilites.documentsFacultatifs);
  s.Rafraichir(true);
  EXPECT_TRUE(s.visibilites.menuAnimation);
  EXPECT_TRUE(s.visibilites.noticeParticipants);
}

TEST(MenuPrincOption, OnlyExactlyTrueOrVraiShowsTheCurrencySettings) {
  for (const auto& [valeur, visible] : std::initializer_list<std::pair<const char*, bool>>{
           {"true", true}, {"vrai", true}, {"TRUE", false}, {"Vrai", false}, {"", false}, {"1", false}}) {
    SCOPED_TRACE(valeur);
    MenuPrinc m;
    m.LireOptionMonnaie(valeur);
    EXPECT_EQ(m.visibilites.parametrageDesMonnaies, visible);
  }
}

TEST_F(GameFixture, WebMarksFollowTheTurnAndTheLock) {
  NombreAnnees = 10;
  webIdPartie = -1;
  TourWeb = 3;
  MarquesWeb m = MenuPrinc::PlacerMarquesWeb(10, 244, 782, 10);
  EXPECT_FALSE(m.anneeWeb || m.lock || m.unlock);

  webIdPartie = 7;
  TourWebVerrouille = 1;
  m = MenuPrinc::PlacerMarquesWeb(10, 244, 782, 10);
  // x = 10 + 73 * 3 = 229
  EXPECT_EQ(m, (MarquesWeb{204, 229, 231, 214, 229, 202, true, true, false}));
  TourWebVerrouille = 0;
  m = MenuPrinc::PlacerMarquesWeb(10, 244, 782, 10);
  EXPECT_TRUE(m.unlock);
  EXPECT_FALSE(m.lock);
  // No turn read: no mark of one, and no padlock to click.
  TourWeb = -1;
  m = MenuPrinc::PlacerMarquesWeb(10, 244, 782, 10);
  EXPECT_FALSE(m.anneeWeb || m.lock || m.unlock);
  TourWeb = 3;

  // A strip of 50 pixels or less, or without years, counts one pixel a year.
  EXPECT_EQ(MenuPrinc::PlacerMarquesWeb(0, 100, 50, 10).unlockX, 3);
  EXPECT_EQ(MenuPrinc::PlacerMarquesWeb(0, 100, 782, 0).unlockX, 3);
  ModuleWeb = 0;
  m = MenuPrinc::PlacerMarquesWeb(10, 244, 782, 10);
  EXPECT_FALSE(m.anneeWeb || m.lock || m.unlock);
}

TEST(MenuPrincTextes, GameNameIsTheFileNamesLastComponent) {
  EXPECT_EQ(NomPartieAffiche("C:\\Jeux\\STN\\Partie du lundi"), "Partie du lundi");
  EXPECT_EQ(NomPartieAffiche("/home/prof/TN-17.2-Melisk/STN/essai"), "essai");
  EXPECT_EQ(NomPartieAffiche("essai"), "essai");
  EXPECT_EQ(NomPartieAffiche(""), "");
  EXPECT_EQ(NomPartieAffiche("/home/prof/STN/\xC9quipe \xE9t\xC3\xA9"), "\u00c9quipe \u00e9t\u00e9")
      << "a name another system wrote in Latin-1";
}

TEST(MenuPrincImage, YearPicturePathByYearAndEdition) {
  DefinirDossierProgramme("/opt/tarnelio");
  struct Cas {
    int edition, annee;
    const char* fin;
  };
  for (const Cas& c :
       {Cas{3, 0, "tour/tour-1.jpg"}, Cas{3, 11, "tour/tour-1.jpg"}, Cas{3, 1, "tour/tour-1.jpg"},
        Cas{3, 10, "tour/tour-10.jpg"}, Cas{6, 3, "tour/tour-3.jpg"}, Cas{8, 4, "tour/scooters/tour-4.jpg"},
        Cas{9, 5, "tour/sacs_voyage/tour-5.jpg"}}) {
    SCOPED_TRACE(c.fin);
    EXPECT_EQ(CheminImageTour(c.edition, c.annee), std::string("/opt/tarnelio/MediaData/") + c.fin);
  }
  DefinirDossierProgramme("");
}

TEST(MenuPrincEcran, SmallScreensAreToldToChangeTheDisplayByHand) {
  test::FauxDialogues dialogues;
  EXPECT_FALSE(VerifierResolution(800, 600));
  EXPECT_FALSE(VerifierResolution(1280, 1024));
  EXPECT_TRUE(dialogues.demandes.empty());
  EXPECT_TRUE(VerifierResolution(1024, 599));
  EXPECT_TRUE(VerifierResolution(799, 1024));
  ASSERT_EQ(dialogues.demandes.size(), 2u);
  EXPECT_EQ(dialogues.demandes[0].titre, "!msg!!EcranPrincipal_ChangeResolutionNecessaire_Title!!!");
  EXPECT_NE(dialogues.demandes[0].texte.find("ChangeResolutionManuel3"), std::string::npos);
}

// Where the desktop's scaling leaves the main window the room of its two rows of commands, nothing
// is said: every command shows. Where it leaves less but the screen's own pixels would hold the
// window, the scaling is named and the largest one that fits offered; a screen too small in its own
// pixels is still told to change its resolution, whatever its scaling.
TEST(MenuPrincEcran, AScalingThatLeavesTooLittleRoomIsNamedAsTheCause) {
  enum class Boite { Aucune, Echelle, Resolution };
  struct Cas {
    int largeur, hauteur;
    double echelle;
    Boite boite;
  };
  for (const Cas& c : {Cas{911, 512, 1.5, Boite::Aucune}, Cas{853, 480, 1.5, Boite::Aucune},
                       Cas{1024, 576, 1.25, Boite::Aucune}, Cas{1280, 720, 1.5, Boite::Aucune},
                       Cas{780, 438, 1.75, Boite::Echelle}, Cas{853, 479, 1.5, Boite::Echelle},
                       Cas{533, 400, 1.5, Boite::Echelle}, Cas{640, 480, 1.0, Boite::Resolution},
                       Cas{1024, 576, 1.0, Boite::Resolution}, Cas{426, 320, 1.5, Boite::Resolution}}) {
    SCOPED_TRACE(std::to_string(c.largeur) + "x" + std::to_string(c.hauteur) + " at " +
                 std::to_string(c.echelle));
    test::FauxDialogues dialogues;
    const bool averti = VerifierResolution(c.largeur, c.hauteur, c.echelle);
    EXPECT_EQ(averti, c.boite != Boite::Aucune);
    if (!averti) {
      EXPECT_TRUE(dialogues.demandes.empty());
      continue;
    }
    ASSERT_EQ(dialogues.demandes.size(), 1u);
    const std::string& texte = dialogues.demandes[0].texte;
    EXPECT_EQ(texte.find("EchelleTropGrande") != std::string::npos, c.boite == Boite::Echelle) << texte;
    EXPECT_EQ(texte.find("ChangeResolutionManuel") != std::string::npos, c.boite == Boite::Resolution)
        << texte;
  }
}

// The scaling offered leaves the room of the two rows, and the next quarter up would not.
TEST(MenuPrincEcran, TheLargestScalingOfferedStillLeavesTheMainWindowItsRoom) {
  struct Cas {
    int largeur, hauteur, pourcent;
  };
  for (const Cas& c : {Cas{1366, 768, 150}, Cas{1920, 1080, 225}, Cas{1280, 720, 150}, Cas{1024, 768, 125},
                       Cas{800, 600, 100}, Cas{640, 480, 100}, Cas{3840, 2160, 450}}) {
    SCOPED_TRACE(std::to_string(c.largeur) + "x" + std::to_string(c.hauteur));
    EXPECT_EQ(EchelleMaximalePourcent(c.largeur, c.hauteur), c.pourcent);
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
