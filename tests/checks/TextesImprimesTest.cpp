// The printouts of a game of ten firms with long names, in French and in English, drawn on the
// recording printer with the real font's metrics: no text may cross a rule (a line, a frame or a
// box's edge), cover a point's circle or stand over another text: the synthesis, the report's
// forecasts, comments and studies, its commercial section and the simplified report, and the
// rankings with their rank chart. On the parameter pages, on paper and in the preview, no text may
// cross a chart's curve either.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/Defaults.h"
#include "model/Edition.h"
#include "model/GameData.h"
#include "model/Profil.h"
#include "orders/ImpressionOrdre.h"
#include "orders/TravauxImpressionOrdre.h"
#include "platform/CanvasQt.h"
#include "reports/DocumentRapport.h"
#include "reports/ImpressionRapport.h"
#include "reports/Rapport.h"
#include "reports/SectionPrevisions.h"
#include "services/Services.h"
#include "setup/ApercusParametre.h"
#include "setup/NouvellePartie.h"
#include "setup/PagesParametre.h"
#include "setup/Parametre.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ImprimanteEnregistreuse.h"
#include "tests/support/VariedGame.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"
#include "views/ImpressionSynthese.h"
#include "views/PageClassements.h"

namespace tn {
namespace {
namespace TN_FICHIER {

class TextesImprimes : public test::GameFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    services.emplace(GetParam());
    services->AjouterMonnaieDemarrage();
    test::JouerPartieVariee(7, 3);
    // Names at the edge of what the cells hold, an ampersand and accents among them.
    const char* const noms[] = {"Foxtrot & Sons Stationery",
                                "Alpha Industries Internationales",
                                "Beta",
                                "Gamma Écritures et Papeteries Réunies",
                                "Delta",
                                "Epsilon Very Long Company Name Limited",
                                "Zeta",
                                "Eta & Théta Associés",
                                "Iota",
                                "Kappa Kappa Kappa Kappa Kappa"};
    for (int e = 0; e < test::kFirmesPartieVariee; ++e) NomEntreprise[e] = noms[e];
    NomFichierPartie = "Terminale B.STN";
    NomSalarie = "ouvriers";
    image = QImage(8, 8, QImage::Format_RGB32);
    peintre.emplace(&image);
    mesure = std::make_unique<CanvasQt>(*peintre, UNITES_PAGE_PAR_POUCE);
    imprimante.mesure = mesure.get();
  }
  void TearDown() override {
    mesure.reset();
    peintre.reset();
    services.reset();
    GameFixture::TearDown();
  }

  // Every text of every page of the printout clear of the other texts and, with `traits`, of the
  // rules and circles; with `courbes`, of the charts' curves too.
  void Verifier(Document& document, bool traits = true, bool courbes = false) {
    ASSERT_TRUE(ImprimerDocument(document, imprimante));
    for (std::size_t p = 0; p < imprimante.pages.size(); ++p) {
      SCOPED_TRACE("page " + std::to_string(p + 1));
      const std::vector<std::string> fautes = imprimante.pages[p].TextesSurTraits(traits, courbes);
      EXPECT_TRUE(fautes.empty()) << fautes.size() << " texts touch something, the first: " << fautes.front();
    }
  }

  std::optional<test::ServicesDeTest> services;
  QImage image;
  std::optional<QPainter> peintre;
  std::unique_ptr<CanvasQt> mesure;
  test::ImprimanteEnregistreuse imprimante;
};

TEST_P(TextesImprimes, ParameterPages) {
  // The curves as a game's parameters set them, or each of them all zeros, at the largest value its
  // curve editor gives, or every other point negative.
  enum class Valeurs { Telles, Zeros, Grandes, Negatives };
  struct Cas {
    const char* nom;
    const char* scenario;  // a shipped scenario's file; none: a new game's parameters
    Valeurs valeurs;
  };
  const Cas cas[] = {
      {"new game", nullptr, Valeurs::Telles},
      {"Premiers pas", "Tarnelio#Premiers_pas.STNScenario", Valeurs::Telles},
      {"First steps", "Tarnelio#First_steps.STNScenario", Valeurs::Telles},
      {"all zeros", nullptr, Valeurs::Zeros},
      {"largest", nullptr, Valeurs::Grandes},
      {"negative", nullptr, Valeurs::Negatives},
  };
  // The preview's paint box measures its texts at the screen's resolution in its own type.
  QImage ecran(8, 8, QImage::Format_RGB32);
  QPainter peintreEcran(&ecran);
  CanvasQt mesureEcran(peintreEcran);
  test::FauxDialogues dialogues;
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    InitialiserParametresPartie();
    if (k.scenario != nullptr) {
      ASSERT_TRUE(ChargerScenario(std::string(TN_SOURCE_DIR) + "/data/install/scenario/" + k.scenario,
                                  NB_ENTREPRISES_MAX, dialogues));
    }
    AnneeCourante = 0;
    ApercusParametre courbes;
    RafraichirCourbes(courbes, COULEUR_BLANC);
    for (CourbeParametrable& apercu : courbes)
      for (int c = 0; c < apercu.nombreCourbes; ++c)
        for (int i = 0; i < apercu.nombrePoints[c]; ++i) {
          float& v = apercu.cibles[c][i];
          const float borne = apercu.valeurMax * (1.0f - 0.05f * static_cast<float>(i % 3));
          if (k.valeurs == Valeurs::Zeros) v = 0.0f;
          if (k.valeurs == Valeurs::Grandes) v = borne;
          if (k.valeurs == Valeurs::Negatives)
            v = (i % 2 == 1 ? -1.0f : 1.0f) * (v != 0.0f ? std::abs(v) : borne / 2);
        }
    RafraichirCourbes(courbes, COULEUR_BLANC);
    Parametre controles([] {});
    controles.Afficher();
    for (const DescriptionPageParametre& d : PAGES_PARAMETRE) {
      SCOPED_TRACE(std::string(d.nom));
      DocumentParametres document(d.page, controles, courbes, 700);
      Verifier(document, true, true);
      test::CanvasEnregistreur apercu;
      apercu.mesure = &mesureEcran;
      apercu.police.nom = "MS Sans Serif";
      DessinerPage(d.page, apercu, 1, 2, controles, courbes);
      const std::vector<std::string> fautes = apercu.TextesSurTraits(true, true);
      EXPECT_TRUE(fautes.empty()) << "preview: " << fautes.size()
                                  << " texts touch something, the first: " << fautes.front();
    }
  }
}

TEST_P(TextesImprimes, Synthesis) {
  DocumentSynthese document(Monnaies());
  Verifier(document);
}

TEST_P(TextesImprimes, ForecastsCommentsAndStudiesOfTheReport) {
  Rapport rapport;
  const int a = AnneeCourante;
  // The blocks that only some years show: both studies, a comment and the economic situation.
  conjoncture[a] = "Le marché reprend après deux années difficiles.";
  for (int e : {0, 5}) {
    ETUDE_VENTE[e][a] = 1;
    ETUDE_MOTIVATION[e][a] = 1;
    COMMENTAIRE_PONCTUEL[e][a] = "Bonne année.";
  }
  for (int e : {0, 5}) {
    SCOPED_TRACE(e);
    DocumentRapport document(rapport, e, {DessinerPrevisions}, "Rapport");
    Verifier(document);
  }
}

// The standard report, its commercial section among the others, and the simplified report, as the
// report window prints them.
TEST_P(TextesImprimes, StandardReportWithItsCommercialSectionAndSimplifiedReport) {
  Rapport rapport;
  for (int e : {0, 5, 9})
    for (const bool simplifie : {false, true}) {
      SCOPED_TRACE(testing::Message() << e << (simplifie ? " simplified" : " standard"));
      const std::unique_ptr<Document> document = DocumentRapportEntreprise(rapport, e, simplifie);
      Verifier(*document);
    }
}

// The rankings page with the rank chart, a name as long as a saved game holds among the others; the
// chart's texts keep clear of the other texts (its lines are the firms' curves, which a name ends).
TEST_P(TextesImprimes, RankingsAndRankChart) {
  std::vector<Profil> profils;
  DefinirProfils(&profils);
  NomEntreprise[3] = std::string(40, 'W');
  Classements classements;
  classements.CritereSlot[0] = classements.catalogue.EntreeVariable[27];
  classements.AfficherClassement();
  for (const int largeur : {311, 250}) {
    SCOPED_TRACE(largeur);
    DocumentClassements document(classements, {largeur, 212});
    Verifier(document);
    for (const test::Trace& t : imprimante.pages[0].DeType(test::Trace::Type::Texte)) {
      EXPECT_LE(t.points[0].x + imprimante.pages[0].LargeurTexte(t.texte), imprimante.LargeurPage())
          << t.texte;
      EXPECT_EQ(t.texte.find("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"), std::string::npos)
          << "cut with a sign";
    }
  }
  DefinirProfils(nullptr);
}

// Every amount and count the sheets print, for every firm and the years around the current one,
// at 7 to 9 digits: the widest values their boxes and lines of terms must hold.
void PoserGrandesValeurs() {
  TableauEntrepriseAnnee* const montants[] = {&QLA,
                                              &QLB,
                                              &QLC,
                                              &PBA,
                                              &PBB,
                                              &PBC,
                                              &SAL,
                                              &PrimeAnnuelleSaisie,
                                              &RD,
                                              &CAPREV,
                                              &DividendeSaisi,
                                              &EmpruntAnnuel,
                                              &PlacementTresorerie,
                                              &BUDGETRECHERCHECUMULE,
                                              &CAPFIRAISONNABLE,
                                              &DividendeEspere,
                                              &EmpruntMax,
                                              &BANQUE};
  TableauEntrepriseAnnee* const nombres[] = {&QPA, &QPB, &QPC, &STA, &STB, &STC, &NOMBREDOUVRIER, &EMB, &LIC};
  for (int e = 0; e < test::kFirmesPartieVariee; ++e)
    for (int a = 1; a <= AnneeCourante + 1; ++a) {
      for (TableauEntrepriseAnnee* t : montants) (*t)[e][a] = 987654321;
      for (TableauEntrepriseAnnee* t : nombres) (*t)[e][a] = 1234567;
      for (TableauEntrepriseAnnee* t : {&PVA, &PVB, &PVC}) (*t)[e][a] = 98765;
      RESPREV[e][a] = -98765432;
      // Every market given up: the ticks in the market-abandon boxes.
      for (TableauEntrepriseAnnee* t : {&LIQUIDER_A, &LIQUIDER_B, &LIQUIDER_C}) (*t)[e][a] = 1;
      // Machines of every age, for the machine park's rows.
      for (int age = 0; age < 4; ++age)
        MACHINESCLASSIQUESDAGENU[e][a][age] = MACHINESMODERNESDAGENU[e][a][age] = 1234;
    }
  PRIXSIM = PRIXSOP = 1234567;
  PrixEtude = 1234567;
  RECHPRODB = RECHPRODC = 98765432;
}

// The order sheets and the contract sheets, printed by the program's own commands in a display
// currency other than the reference: the blank forms, the print options' every type upright and
// across, next year's sheets of the reports and the contracts, for each edition's sheet, with
// every option on and with none, in a local game and a web one, and with a market gone obsolete.
TEST_P(TextesImprimes, OrderSheets) {
  test::FauxDialogues dialogues;
  GestionnaireMonnaie& monnaies = services->monnaies;
  const std::string reference = monnaies.GetNom(monnaies.GetMonnaieReference());
  monnaies.AjouteMonnaie("Livre", "GBP", 1);
  monnaies.SetTaux("Livre", reference, 1.25f);
  monnaies.SetMonnaieCourante(monnaies.ChercheMonnaie("Livre"));
  PoserGrandesValeurs();

  const auto verifier = [&](const std::string& route, bool imprime) {
    SCOPED_TRACE(route);
    ASSERT_TRUE(imprime);
    ASSERT_FALSE(imprimante.pages.empty());
    for (std::size_t p = 0; p < imprimante.pages.size(); ++p) {
      const std::vector<std::string> fautes = imprimante.pages[p].TextesSurTraits();
      EXPECT_TRUE(fautes.empty()) << "page " << p + 1 << ": " << fautes.size()
                                  << " texts touch something, the first: " << fautes.front();
    }
  };
  const auto options = [](TypeImpressionOrdre type, bool vertical) {
    return [type, vertical](ReglagesImpressionOrdre& reglages) {
      ImpressionOrdre choix(1);
      choix.ChoisirType(type);
      if (type == TypeImpressionOrdre::Personnalise)
        for (int k = 0; k < NB_ZONES_IMPRESSION; ++k) choix.CocherZone(static_cast<ZoneImpression>(k), true);
      choix.vertical = vertical;
      choix.Copier(reglages);
      return true;
    };
  };
  const auto deux = [](const std::string&) { return std::optional<std::string>("2"); };

  struct Variante {
    const char* nom;
    int edition;
    bool options;
    bool web;
    bool obsolete;  // no demand for the third product from this year on
  };
  const Variante variantes[] = {
      {"every option", 3, true, false, false}, {"web game", 3, true, true, false},
      {"no option", 3, false, false, false},   {"obsolete market", 3, true, false, true},
      {"edition 1", 1, true, false, false},    {"edition 5", 5, true, false, false},
      {"edition 6", 6, true, false, false},    {"edition 7", 7, true, false, false},
      {"edition 8", 8, true, false, false},    {"edition 9", 9, true, false, false}};
  float demande[NB_ANNEES_SLOTS];
  std::copy(std::begin(Demande[2]), std::end(Demande[2]), demande);
  for (const Variante& v : variantes) {
    SCOPED_TRACE(v.nom);
    EditionCode = v.edition;
    AppliquerEdition(v.edition, 0);
    const Drapeau o = v.options ? 1 : 0;
    determinationDividendesParDirigeants = autoriseEmpruntAnnuel = autorisePlacementTresorerie = o;
    autorisePrimeAnnuelle = autoriseSousTraitance = etudes_vente = etudes_motivation = o;
    if (!v.options) moduleVenteDeMachine = moduleAchatMachinesModernes = ModuleRecherche = 0;
    ModuleWeb = v.web ? 1 : 0;
    webIdPartie = v.web ? 4071 : -1;
    for (int t = 0; t < NB_ANNEES_SLOTS; ++t)
      Demande[2][t] = v.obsolete && t >= AnneeCourante ? 0.0f : demande[t];

    verifier("every firm's sheet", ImprimerLesOrdresDeLaPartie(options(TypeImpressionOrdre::AvecOrdre, true),
                                                               imprimante, monnaies));
    verifier("blank forms", ImprimerFeuillesOrdresVierges(deux, imprimante, monnaies));
    ChoixImpressionRapports choix;
    verifier("next year's sheets", ImprimerFeuillesAnneeProchaine({0, 1, 3}, choix, imprimante));
  }

  EditionCode = 3;
  AppliquerEdition(3, 0);
  const std::pair<TypeImpressionOrdre, const char*> types[] = {
      {TypeImpressionOrdre::Vierge, "blank"},
      {TypeImpressionOrdre::AvecOrdre, "with the orders"},
      {TypeImpressionOrdre::ViergeAvecAnnee, "blank with the year"},
      {TypeImpressionOrdre::ViergeAnneeRappels, "blank with the year and reminders"},
      {TypeImpressionOrdre::Personnalise, "every zone"}};
  for (const auto& [type, nom] : types)
    for (const bool vertical : {true, false})
      verifier(std::string(nom) + (vertical ? ", upright" : ", across"),
               ImprimerLesOrdresDeLaPartie(options(type, vertical), imprimante, monnaies));
  verifier("contract sheets", ImprimerSousTraitanceVierges(deux, imprimante));
}

INSTANTIATE_TEST_SUITE_P(Langues, TextesImprimes, ::testing::Values("00", "01"));

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
