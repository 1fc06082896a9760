// The save of a web game against the teams' sheets as the in-process test service keeps them: a
// sheet the import leaves out (a negative value) and a value the order sheet brings down (a loan
// without borrowing capacity) each keep the turn open with one message naming the team, until the
// site's sheet is corrected or the sheets imported; the next save then locks the turn.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "model/Engine.h"
#include "orders/FeuilleOrdre.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "shell/EchangesWeb.h"
#include "tests/shell/PartieWebDeTest.h"
#include "web/WebOrdre.h"

namespace tn {
namespace {
namespace TN_FICHIER {

class FeuillesSiteWebTest;

struct CasFeuilleSite {
  const char* nom;
  // The site's sheets of year 2 as the teams left them, and the game as it stands.
  std::function<void(FeuillesSiteWebTest&)> preparer;
  const char* nomme;  // what the save's message names; null: the save locks the turn at once
  std::vector<int> modifiees, refusees;  // the teams the comparison finds differing, refused
  // What the animator does then: the team corrects its sheet, or the sheets are imported.
  std::function<void(FeuillesSiteWebTest&)> corriger;
};

// A failing case prints its name, not the bytes of the structure.
void PrintTo(const CasFeuilleSite& c, std::ostream* os) {
  *os << c.nom;
}

class FeuillesSiteWebTest : public test::PartieWebDeTest,
                            public ::testing::WithParamInterface<CasFeuilleSite> {
 public:
  // Team `equipe`'s value of `nom` on the site's sheet of year 2.
  void Saisir(int equipe, const std::string& nom, const std::string& valeur) {
    for (auto& [n, v] : Feuille(2, equipe).ordres)
      if (n == nom) v = valeur;
  }
  void SaisirCommeLeJeu(int equipe, const std::string& nom) {
    const VariableOrdreWeb& variable =
        VARIABLES_ORDRE_WEB[static_cast<std::size_t>(IndexVariableOrdreWeb(nom))];
    Saisir(equipe, nom, Texte((*variable.table)[equipe - 1][2]));
  }
  // The order form's road: the web button imports every entered sheet of the year and shows it
  // again, each firm's sheet is passed over to "Fin de saisie", and the year is computed again.
  void ImporterLesFeuilles() {
    WebOrdre ordres;
    ASSERT_TRUE(ordres.Recuperer(*module, &fenetre));
    ordres.ImporterOrdres(AnneeCourante, true, false);
    services.AjouterMonnaieDemarrage();
    FeuilleOrdre feuille(services.monnaies);
    feuille.FormShow();
    for (int e = 1; e < NombreEntreprises; ++e) ASSERT_TRUE(feuille.ChoisirEntreprise(e));
    ASSERT_TRUE(feuille.FinDeSaisie());
    CalculerAnnee();
  }
};

TEST_P(FeuillesSiteWebTest, TheSaveNamesTheTeamAndLocksOnceItsSheetAgrees) {
  const CasFeuilleSite& c = GetParam();
  // Texts that show the values they are given.
  Catalogue().DefinirTexte("WebOrdre_EquipesOrdresDifferents", "differ: %s");
  Catalogue().DefinirTexte("WebOrdre_FeuilleRefusee", "team %d refused: %s = %s");
  DevenirPartieWeb(2);
  PartieJoueeSurSite(2);
  c.preparer(*this);
  menu.OrdresSaisis();
  const ComparaisonSite site = ComparerOrdresSite(*module, &fenetre, 2);
  EXPECT_EQ(site.equipesModifiees, c.modifiees);
  EXPECT_EQ(site.equipesRefusees, c.refusees);
  EXPECT_EQ(site.ordresModifies, c.nomme != nullptr);

  ASSERT_TRUE(menu.ButtonSauvegardeClick());
  ASSERT_EQ(Boites().size(), 1u);
  if (c.nomme == nullptr) {
    // Nothing an import could change: the turn locks at once.
    EXPECT_EQ(Boites()[0].texte, Msg("EcranPrincipal_OrdresValides"));
    EXPECT_TRUE(serveur.partieWeb.verrou);
    return;
  }
  EXPECT_NE(Boites()[0].texte.find(c.nomme), std::string::npos) << Boites()[0].texte;
  EXPECT_EQ(Boites()[0].titre, Composer(Msg("EcranPrincipal_Sauvegardee"), {"partie"}));
  EXPECT_FALSE(serveur.partieWeb.verrou) << "the team can still correct its sheet";
  EXPECT_TRUE(menu.actions.cadreOrdres);
  EXPECT_FALSE(menu.actions.anneeSuivante);

  c.corriger(*this);
  Boites().clear();
  ASSERT_TRUE(menu.ButtonSauvegardeClick());
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0].texte, Msg("EcranPrincipal_OrdresValides"));
  EXPECT_TRUE(serveur.partieWeb.verrou);
  EXPECT_TRUE(menu.actions.anneeSuivante);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, FeuillesSiteWebTest,
    ::testing::Values(CasFeuilleSite{"FeuilleRefusee",
                                     [](FeuillesSiteWebTest& t) { t.Saisir(3, "QPA", "-50"); },
                                     "team 3 refused: ",
                                     {},
                                     {3},
                                     [](FeuillesSiteWebTest& t) { t.SaisirCommeLeJeu(3, "QPA"); }},
                      // Team 2 asks for a loan it cannot have; the game holds another one.
                      CasFeuilleSite{"EmpruntSansCapacite",
                                     [](FeuillesSiteWebTest& t) {
                                       EmpruntMax[1][1] = 0.0f;
                                       EmpruntAnnuel[1][2] = 500.0f;
                                       t.Saisir(2, "EmpruntAnnuel", "1900");
                                     },
                                     "differ: 2",
                                     {2},
                                     {},
                                     [](FeuillesSiteWebTest& t) { t.ImporterLesFeuilles(); }},
                      // The game holds that loan as the order form keeps it: no import is asked for.
                      CasFeuilleSite{"EmpruntDejaRameneParLaFeuille",
                                     [](FeuillesSiteWebTest& t) {
                                       EmpruntMax[1][1] = 0.0f;
                                       EmpruntAnnuel[1][2] = 0.0f;
                                       t.Saisir(2, "EmpruntAnnuel", "1900");
                                     },
                                     nullptr,
                                     {},
                                     {},
                                     {}}),
    [](const ::testing::TestParamInfo<CasFeuilleSite>& info) { return std::string(info.param.nom); });

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
