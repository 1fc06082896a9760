// The printouts of a game of ten firms with long names, in French and in English, drawn on the
// recording printer with the real font's metrics: no text may cross a rule (a line, a frame or a
// box's edge), cover a point's circle or stand over another text: the synthesis and the report's
// forecasts, comments and studies. On the parameter pages, on paper and in the preview, no text may
// cross a chart's curve either.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/Defaults.h"
#include "model/GameData.h"
#include "platform/CanvasQt.h"
#include "reports/DocumentRapport.h"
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

namespace tn {
namespace {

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

INSTANTIATE_TEST_SUITE_P(Langues, TextesImprimes, ::testing::Values("00", "01"));

}  // namespace
}  // namespace tn
