// The technical section: the research sentences and progress, the machine table with its obsolete
// machines, the sentence of a park at its end of life, the stock table and the printed section.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "reports/SectionTechnique.h"
#include "services/Messages.h"
#include "services/Toolbox.h"
#include "tests/reports/RapportFixture.h"
#include "tests/reports/RapportImprime.h"
#include "tests/support/qt/MotsPdf.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::Trace;

class SectionTechnique : public test::RapportFixture {
 protected:
  static constexpr int E = 1;
  static constexpr float kDebut = 1;

  void SetUp() override {
    RapportFixture::SetUp();
    RapportAfficherScientifique = 1;
    RapportNomDesChercheurs = "Nos chercheurs";
    NomProduitB = "Beta";
    NomProduitC = "Gamma";
    // The budgets add up: B is developed at a cumulative 1000 and C at 1000 + 3000 = 4000, which
    // are the thresholds used by the research cases.
    RECHPRODB = 1000;
    RECHPRODC = 3000;
    MontantRDMaxAnnuel = 500;
    // B at 100 and C at 0 is a pair that gives no progress sentence, so that line stays empty
    // unless a test changes them.
    AvancementRechercheB[E] = 100;
    AvancementRechercheC[E] = 0;
  }
  // Tests that check whether a block fits a given page length pass false; the others keep the
  // default and read one continuous drawing.
  float Dessiner(bool continu = true) {
    canvas.traces.clear();
    haut = -1;
    return DessinerTechnique(rapport, canvas, UX, HL, kDebut, false, E, &haut, continu);
  }
  // Turns the text's pixel position back into line units. A text that was not drawn gives -1,
  // which matches no expected line, and a title raised by two pixels gives a fraction, so such a
  // title is compared in pixels instead.
  float LigneDe(const std::string& texte) const {
    const Trace* t = canvas.Texte(texte);
    return t == nullptr ? -1 : static_cast<float>(t->points[0].y) / HL;
  }
  // The research block: its title on line 3, its two framed lines on 4 and 5, the ceiling on 6.
  static constexpr float kLigneEffort = kDebut + 3;
  // The outlines drawn with a pen of width 2: left, top, right and bottom in pixels.
  std::vector<Rect> Contours() const {
    std::vector<Rect> contours;
    for (const Trace& t : canvas.DeType(Trace::Type::Polygone))
      if (t.stylo.epaisseur == 2)
        contours.push_back({t.points[0].x, t.points[0].y, t.points[2].x, t.points[2].y});
    return contours;
  }
  // The match is exact to the pixel on all four sides, which is why expected frames carry small
  // corrections such as the - 2 at the bottom of the machine table.
  bool ADessineContour(const Rect& r) const {
    const std::vector<Rect> contours = Contours();
    return std::find(contours.begin(), contours.end(), r) != contours.end();
  }
  // The no-break space before the colon is part of the expected text; a plain space would make the
  // comparison fail.
  std::string Phrase(const char* cle, const std::string& produit) const {
    return "- Nos chercheurs " + Msg(cle) + "\u00a0: " + produit + ".";
  }
};

TEST_F(SectionTechnique, ResearchSentenceFollowsTheThresholdsCrossed) {
  const int a = AnneeCourante;
  struct Cas {
    // Cumulative budget at the end of the previous year; with cumul it shows which thresholds were
    // crossed during the current year.
    float precedent;
    float cumul;
    std::string phrase;
  };
  const std::string lesDeux = "- Nos chercheurs " + Msg("Rapports_VosChercheursOntDeveloppeLesProduits") +
                              "\u00a0: Beta " + Msg("Rapports_et") + " Gamma.";
  // Reaching a threshold counts as crossing it: 999 is still work on B, 1000 has developed it.
  // From 500 to 3999 only B is named although C has begun, and 4000 names both. A total that
  // starts at 4000 and falls to 3000 gives no sentence.
  const Cas cas[] = {
      {500, 999, Phrase("Rapports_VosChercheursTravaillentSurProjet", "Beta")},
      {500, 1000, Phrase("Rapports_VosChercheursOntDeveloppeProduit", "Beta")},
      {500, 3999, Phrase("Rapports_VosChercheursOntDeveloppeProduit", "Beta")},
      {500, 4000, lesDeux},
      {1000, 3999, Phrase("Rapports_VosChercheursOntTravailleSurProjet", "Gamma")},
      {1000, 4000, Phrase("Rapports_VosChercheursOntDeveloppeProduit", "Gamma")},
      {4000, 4000, "- " + Msg("Rapports_TousLesProjetsDeveloppes")},
      {4000, 3000, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::Message() << c.precedent << " -> " << c.cumul);
    BUDGETRECHERCHECUMULE[E][a - 1] = c.precedent;
    BUDGETRECHERCHECUMULE[E][a] = c.cumul;
    Dessiner();
    std::vector<std::string> attendu = {LibelleDeuxPoints(Msg("Rapports_SocialEffortCumuleDeRetD")) + " " +
                                        FormaterValeur(c.cumul, 0)};
    // The cumulative effort is on the row in every case; the sentence is a second text on the same
    // row, present only when the case has one.
    if (!c.phrase.empty()) attendu.push_back(c.phrase);
    EXPECT_EQ(Rangee(kLigneEffort), attendu);
  }
}

TEST_F(SectionTechnique, ProgressOfBFromZeroAndOfCStrictlyBetween) {
  struct Cas {
    float b;
    float c;
    std::string produit;  // empty: no sentence
  };
  // B is reported from 0 up to but not including 100, C only between 0 and 100 with both ends
  // excluded. The raw value is compared, so 99.6 still brings the sentence although it is printed
  // as 100.
  const Cas cas[] = {{0, 0, "Beta"},     {40, 0, "Beta"}, {100, 0, ""},
                     {100, 50, "Gamma"}, {100, 100, ""},  {99.6f, 0, "Beta"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::Message() << c.b << " / " << c.c);
    AvancementRechercheB[E] = c.b;
    AvancementRechercheC[E] = c.c;
    Dessiner();
    const auto rangee = Rangee(kLigneEffort + 1);
    if (c.produit.empty()) {
      EXPECT_TRUE(rangee.empty());
      continue;
    }
    const float valeur = c.produit == "Beta" ? c.b : c.c;
    EXPECT_EQ(rangee, std::vector<std::string>{"Nos chercheurs " + Msg("Rapports_VosChercheursOntAtteint") +
                                               " " + Pourcentage(FormaterValeur(valeur, 0)) + " " +
                                               Msg("Rapports_DuDeveloppement") + " " + c.produit + "."});
  }
}

TEST_F(SectionTechnique, CeilingWithoutAValueLeavesItsLineEmpty) {
  AfficherEnMonnaieDouble();
  Dessiner();
  // The ceiling of 500 is an amount, so the doubled display currency shows it as 1000.
  EXPECT_EQ(Rangee(kLigneEffort + 2), std::vector<std::string>{Msg("Rapport_Budget_annuel_maximum_RD") +
                                                               "\u00a0: " + FormaterValeur(1000, 0)});
  const float machines = LigneDe(Msg("Rapports_AppareilProductif"));
  EXPECT_EQ(machines, kLigneEffort + 4);

  MontantRDMaxAnnuel = -1;
  Dessiner();
  EXPECT_TRUE(Rangee(kLigneEffort + 2).empty());
  EXPECT_EQ(LigneDe(Msg("Rapports_AppareilProductif")), machines);

  // Without the research block the machines come two lines under the title band.
  RapportAfficherScientifique = 0;
  Dessiner();
  EXPECT_EQ(LigneDe(Msg("Rapports_AppareilProductif")), kDebut + 2);
}

TEST_F(SectionTechnique, ResearchBlockAsksForFourLines) {
  // On a preview, the block under the title band (line 3) fits a page of 8 lines, not one of 7.
  for (const int lignesParPage : {7, 8}) {
    SCOPED_TRACE(lignesParPage);
    rapport.LignesParPage = lignesParPage;
    // Both passes start from page 1, so a page break in the first cannot affect the second.
    rapport.NumeroPage = 1;
    Dessiner(false);
    EXPECT_EQ(LigneDe(Msg("Rapports_RAPPORTSCIENTIFIQUE_Print")) == kDebut + 2, lignesParPage == 8);
  }
}

TEST_F(SectionTechnique, MachineRowsByTypeThenAgeWithTheObsoleteOnesRightAligned) {
  RapportAfficherScientifique = 0;
  const int a = AnneeCourante;
  QMAXSIM = 300;
  QMAXSOP = 1000;
  PRIXSIM = 1000;
  PRIXSOP = 3000;
  for (int k = 0; k < 5; ++k) {
    // Classical yields fall by 0.1 per class, so each row shows which class its yield was read
    // from: 1.00 for class 0 and 0.60 for class 4. Modern yields are kept flat at 1.50.
    RendementMachinesClassiquesParAge[k] = 1.0f - 0.1f * static_cast<float>(k);
    RendementMachinesModernesParAge[k] = 1.5f;
  }
  MACHINESCLASSIQUESDAGENU[E][a][0] = 2;
  MACHINESCLASSIQUESDAGENU[E][a][4] = 1;
  MACHINESMODERNESDAGENU[E][a][2] = 3;
  MACHINESMODERNESDAGENU[E][a][5] = 9;  // gone from the park
  // The expected yields are written with a point, so the separator is fixed here.
  DefinirSeparateurDecimal('.');
  AfficherEnMonnaieDouble();
  const test::ServicesDeTest services{"00"};
  Dessiner();
  const float T = kDebut + 2;
  using Ligne = std::vector<std::string>;
  const std::string classique = Msg("Rapports_Classique");
  const std::string obsolete = "5 - " + Msg("Rapports_Obsolete");
  // The age shown is the class plus one. The last column is the value of one machine after a fifth
  // of its price per year of age, in doubled currency: 1000 × 4/5 × 2 = 1 600 here, 0 for class 4
  // and 3000 × 2/5 × 2 = 2 400 for the modern ones. The capacity of 300 is not an amount and is
  // not doubled.
  EXPECT_EQ(Rangee(T + 2), (Ligne{"2", classique, "1", "1.00", "300", "1 600"}));
  EXPECT_EQ(Rangee(T + 3), (Ligne{"1", classique, obsolete, "0.60", "300", "0"}));
  EXPECT_EQ(Rangee(T + 4), (Ligne{"3", Msg("Rapports_Moderne"), "3", "1.50", "1 000", "2 400"}));
  EXPECT_TRUE(Rangee(T + 5).empty());
  // Right-aligned one margin inside the age column, 33 columns from the left.
  const Trace* age = canvas.Texte(obsolete);
  ASSERT_NE(age, nullptr);
  // The right edge is 33 × 11 = 363 pixels, less the text's own width and one margin the width of
  // a character.
  EXPECT_EQ(age->points[0].x, 33 * 11 - canvas.LargeurTexte(obsolete) - canvas.LargeurTexte("_"));
  // The thick frame around the header and the three rows.
  EXPECT_TRUE(ADessineContour({11, Pixel(T + 1, HL), 66 * 11, Pixel(T + 5, HL) - 2}));
  // Young machines: no obsolete sentence.
  EXPECT_FALSE(ADessine(Msg("Rapport_technique_machine_obsolete") + "."));
}

TEST_F(SectionTechnique, ParkWithoutMachinesHasTheTitleHeaderAndFrameOnly) {
  RapportAfficherScientifique = 0;
  const float T = kDebut + 2;
  // A preview page ending two lines under the title: a need of 1 fits, 2 would not.
  rapport.LignesParPage = static_cast<int>(T) + 2;
  Dessiner(false);
  EXPECT_EQ(LigneDe(Msg("Rapports_AppareilProductif")), T);
  EXPECT_EQ(LigneDe(Msg("Rapports_NbreMachines")), T + 1);
  // With no rows the frame closes right under the header, one line high less two pixels.
  EXPECT_TRUE(ADessineContour({11, Pixel(T + 1, HL), 66 * 11, Pixel(T + 2, HL) - 2}));
  EXPECT_FALSE(ADessine(Msg("Rapport_technique_machine_obsolete") + "."));
  EXPECT_FALSE(ADessine(Msg("Rapport_technique_machines_obsoletes") + "."));

  // The stock table's page break comes after the one blank line.
  rapport.LignesParPage = 0;
  Dessiner();
  EXPECT_TRUE(Rangee(T + 2).empty());
  const Trace* stocks = canvas.Texte(Msg("Rapports_EtatDesStocks"));
  ASSERT_NE(stocks, nullptr);
  // The title is raised two pixels above its line, as the treasury title is, so the check is in
  // pixels rather than through LigneDe.
  EXPECT_EQ(stocks->points[0].y, Pixel(T + 3, HL) - 2);
}

TEST_F(SectionTechnique, ObsoleteSentenceWhenEveryMachineLeftIsInItsLastYear) {
  RapportAfficherScientifique = 0;
  const int a = AnneeCourante;
  struct Cas {
    float classiques4;
    float modernes4;
    int plusJeune;  // a classical machine of that class, -1: none
    const char* cle;
  };
  // The sentence needs class 4 to hold the whole park: two machines of either type or one of each
  // give the plural, and a single younger machine in class 3 or 0 removes it.
  const Cas cas[] = {
      {1, 0, -1, "Rapport_technique_machine_obsolete"},
      {0, 1, -1, nullptr},
      {0, 2, -1, "Rapport_technique_machines_obsoletes"},
      {2, 0, -1, "Rapport_technique_machines_obsoletes"},
      {1, 1, -1, "Rapport_technique_machines_obsoletes"},
      {1, 0, 3, nullptr},
      {0, 2, 0, nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::Message()
                 << c.classiques4 << " classical, " << c.modernes4 << " modern, younger " << c.plusJeune);
    // All six classes of both types are reset, since a younger machine left by an earlier case
    // would suppress the sentence.
    for (int k = 0; k < 6; ++k) MACHINESCLASSIQUESDAGENU[E][a][k] = MACHINESMODERNESDAGENU[E][a][k] = 0;
    MACHINESCLASSIQUESDAGENU[E][a][4] = c.classiques4;
    MACHINESMODERNESDAGENU[E][a][4] = c.modernes4;
    if (c.plusJeune >= 0) MACHINESCLASSIQUESDAGENU[E][a][c.plusJeune] = 1;
    Dessiner();
    // Both forms are looked up in each case, so a drawing that shows the wrong form, or both at
    // once, fails.
    const bool singulier = ADessine(Msg("Rapport_technique_machine_obsolete") + ".");
    const bool pluriel = ADessine(Msg("Rapport_technique_machines_obsoletes") + ".");
    EXPECT_EQ(singulier, c.cle != nullptr && std::string(c.cle) == "Rapport_technique_machine_obsolete");
    EXPECT_EQ(pluriel, c.cle != nullptr && std::string(c.cle) == "Rapport_technique_machines_obsoletes");
  }
}

TEST_F(SectionTechnique, StockTableWidthFollowsSubContractingAndItsHeightTheProducts) {
  RapportAfficherScientifique = 0;
  const int a = AnneeCourante;
  // The quantities balance: 10 + 1200 + 30 - 40 - 1100 = 100, the closing stock. Without
  // subcontracting the 30 and 40 lose their columns while the closing stock is still shown as 100.
  STA[E][a - 1] = 10;
  QuantiteProduiteA[E][a] = 1200;
  TotalAchatSsTraitA[E][a] = 30;
  TotalVenteSsTraitA[E][a] = 40;
  VentesReellesA[E][a] = 1100;
  STA[E][a] = 100;
  NomProduitA = "Alpha";
  using Ligne = std::vector<std::string>;
  struct Cas {
    bool sousTraitance;
    int produits;
    float droite;  // the table's right edge, in columns
    Ligne rangeeA;
  };
  // Each quantity column is 26/3 wide after column 14: four of them end at about 48.67, six at 14
  // + 52 = 66.
  const Cas cas[] = {
      {false, 3, 14.0f + 4 * 26.0f / 3.0f, {"Alpha", "10", "1 200", "1 100", "100"}},
      {true, 3, 66, {"Alpha", "10", "1 200", "30", "40", "1 100", "100"}},
      {true, 1, 66, {"Alpha", "10", "1 200", "30", "40", "1 100", "100"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::Message() << c.sousTraitance << " / " << c.produits);
    // The two switches are set together, so these cases cover only both on or both off.
    ModuleSousTraitance = autoriseSousTraitance = c.sousTraitance;
    NombreProduits = c.produits;
    const float fin = Dessiner();
    const float S = kDebut + 2 + 1 + 1 + 1;  // no machine: title, header, blank line
    const float top = S + 1;
    EXPECT_EQ(Rangee(top + 1), c.rangeeA);
    // Product B has a row only from two products on, with as many cells as the row of A.
    EXPECT_EQ(Rangee(top + 2).size(), c.produits >= 2 ? c.rangeeA.size() : 0u);
    EXPECT_EQ(Rangee(top).back(), Msg("Rapports_StockDecembre") + " 2027");
    EXPECT_TRUE(ADessineContour(
        {11, Pixel(top, HL), Pixel(c.droite, UX), Pixel(top + static_cast<float>(c.produits) + 1, HL)}));
    // Four lines past the table's top plus one per product: 7 + 3 + 4 = 14 for three products, 12
    // for one.
    EXPECT_EQ(fin, top + static_cast<float>(c.produits) + 2 + 2);
    EXPECT_EQ(haut, -1);
  }
}

// Here the section goes through real printing instead of the recording canvas: a played game is
// printed for firm 0 and the words are read back from the PDF. The titles are written out rather
// than fetched through Msg, so a wrong or absent message text fails too.
TEST_F(SectionTechnique, ComputedGamePrintedToPdf) {
  const test::ServicesDeTest services{"00"};
  test::JouerPartieVariee(7, 5);
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  // The PDF lies in the temporary directory, which is deleted with its contents when dossier goes
  // out of scope, so the text has to be read before the test ends.
  const QString fichier = dossier.filePath(QStringLiteral("technique.pdf"));
  rapport.TitreEntete = "Rapport de fin d'année";
  ASSERT_TRUE(test::ImprimerEnPdf(rapport, 0, {DessinerTechnique}, fichier));

  const QString tout = test::TexteDuPdf(fichier);
  for (const std::string& attendu :
       {std::string("RAPPORT TECHNIQUE"), std::string("APPAREIL PRODUCTIF"), std::string("ÉTAT DES STOCKS"),
        NomProduitA, FormaterValeur(STA[0][5], 0)})
    EXPECT_TRUE(tout.contains(QString::fromStdString(attendu))) << attendu << " in " << tout.toStdString();
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
