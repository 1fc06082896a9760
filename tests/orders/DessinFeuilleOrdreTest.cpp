// The order sheet on the recording canvas (fixed text metrics) at a unit of 100 canvas units, so
// that a position of p lines is the ordinate 100 p: the table's rules and cells, the values and
// their formats, the blocks that come and go with the edition and the game's options, the
// two-column area, and a blank form that reads no firm's table.

#include "orders/DessinFeuilleOrdre.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "model/GameData.h"
#include "orders/CasesFeuilleOrdre.h"
#include "orders/ControlesOrdre.h"
#include "services/ChampNombre.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Messages.h"
#include "tests/support/CanvasEnregistreur.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::CanvasEnregistreur;
using test::Trace;

constexpr int U = 100;
// The header returns line 4; the title block ends at 9.4 and the production table's head row
// starts one line lower.
constexpr int Y_TABLE = 1040;

class DessinFeuille : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    monnaies.AjouteMonnaie("Euro", "E", 0);
    monnaies.AjouteMonnaie("Franc", "F", 1);
    // One euro is worth two francs.
    monnaies.SetTaux("Franc", "Euro", 2.0f);
    monnaies.SetMonnaieReference(0);
    monnaies.SetMonnaieCourante(0);
    EditionCode = 3;
    NombreEntreprises = 4;
    NombreAnnees = 5;
    AnneeInitiale = 2020;
    NombreProduits = 3;
    NomProduitA = "Alpha";
    NomProduitB = "Beta";
    NomProduitC = "Gamma";
    NomSalarie = "ouvrier";
    for (int k = 0; k < 3; ++k)
      for (int t = 0; t < NB_ANNEES_SLOTS; ++t) Demande[k][t] = 1000.0f;
    // Without a language loaded the sheet's separator would be the locale's: "." stands for it.
    DefinirSeparateurDecimal('.');
  }
  void TearDown() override {
    DefinirSeparateurDecimal(std::nullopt);
    GameFixture::TearDown();
  }

  CanvasEnregistreur& Dessiner(int f = 0, int a = 2) {
    canvas = CanvasEnregistreur{};
    canvas.police.taille = 8;
    hauteur = DessinerFeuilleOrdre(canvas, U, 0, zones, f, a, monnaies);
    return canvas;
  }

  // Every text drawn, in order.
  std::vector<std::string> Textes() const {
    std::vector<std::string> t;
    for (const Trace& trace : canvas.DeType(Trace::Type::Texte)) t.push_back(trace.texte);
    return t;
  }
  bool Contient(const std::string& texte) const { return canvas.Texte(texte) != nullptr; }
  Point Position(const std::string& texte) const {
    const Trace* t = canvas.Texte(texte);
    EXPECT_NE(t, nullptr) << texte;
    return t ? t->points[0] : Point{-1, -1};
  }
  // The thick frames (entry boxes), as their polygons' first and third vertices.
  std::vector<Rect> CadresSaisie() const {
    std::vector<Rect> r;
    for (const Trace& t : canvas.DeType(Trace::Type::Polygone))
      if (t.stylo.epaisseur == 5) r.push_back({t.points[0].x, t.points[0].y, t.points[2].x, t.points[2].y});
    return r;
  }
  bool RegleHorizontale(int y, int x1, int x2) const {
    for (const Trace& t : canvas.DeType(Trace::Type::Ligne))
      if (t.points[0] == Point{x1, y} && t.points[1] == Point{x2, y}) return true;
    return false;
  }

  test::ServicesDeTest services;
  GestionnaireMonnaie& monnaies = services.monnaies;
  ZonesFeuilleOrdre zones;
  CanvasEnregistreur canvas;
  int hauteur = 0;
};

// ------------------------------------------------------------------ title block and production

TEST_F(DessinFeuille, ProductRowsAndTheirRules) {
  for (int produits = 1; produits <= 3; ++produits) {
    SCOPED_TRACE(produits);
    NombreProduits = produits;
    Dessiner();
    // The name column ends at 15 for short names; the entry frame covers the products' rows.
    const std::vector<Rect> saisies = CadresSaisie();
    const Rect corps{1500, Y_TABLE + 100, 4300, Y_TABLE + 100 + 200 * produits};
    EXPECT_NE(std::find(saisies.begin(), saisies.end(), corps), saisies.end());
    EXPECT_TRUE(RegleHorizontale(Y_TABLE + 300, 200, 5000));
    EXPECT_EQ(RegleHorizontale(Y_TABLE + 500, 200, 5000), produits == 3);
    EXPECT_EQ(Position(NomProduitA).y, Y_TABLE + 150);
    EXPECT_EQ(Contient(NomProduitC), produits == 3);
    // The market-abandon block starts half a line under the table.
    EXPECT_EQ(Position(Msg("Ordre_abandon_marché_3")).y, Y_TABLE + 200 * produits + 250);
  }
}

TEST_F(DessinFeuille, NameColumnFollowsTheWidestNameBetween15And18) {
  struct Cas {
    int caracteres;
    int c0;
  };
  // Each name keeps the width of an underscore clear of its cell's rules on either side.
  const Cas cas[] = {{3, 15}, {13, 15}, {14, 16}, {15, 17}, {19, 18}};
  NombreProduits = 1;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.caracteres);
    NomProduitA = std::string(static_cast<std::size_t>(c.caracteres), 'N');
    canvas = CanvasEnregistreur{};
    canvas.largeurCaractere = 100;
    DessinerFeuilleOrdre(canvas, U, 0, zones, 0, 2, monnaies);
    const std::vector<Rect> saisies = CadresSaisie();
    ASSERT_GE(saisies.size(), 2u);
    // The title block's frame, then the production table's.
    EXPECT_EQ(saisies[1].gauche, c.c0 * U);
    EXPECT_EQ(saisies[1].droite, (c.c0 + 28) * U);
    // The market-abandon names take the unclamped width, and the tick box stands left of them.
    const int w = std::max(5 * U, 100 * c.caracteres + 2 * 100);
    EXPECT_EQ(saisies[2].gauche, 5000 - w - 300);
  }
}

TEST_F(DessinFeuille, ObsoleteMarketOnlyWithoutDemandToTheLastYear) {
  struct Cas {
    const char* nom;
    std::vector<std::pair<int, float>> demande;  // year index and demand; every other year 0
    bool obsolete;
  };
  const Cas cas[] = {
      {"demand only before this year", {{1, 100.0f}}, true},
      {"none this year but later", {{4, 50.0f}}, false},
      {"this year only", {{2, 80.0f}}, false},
      {"the last year", {{5, 10.0f}}, false},
      {"only beyond the game's last year", {{6, 100.0f}}, true},
  };
  NombreProduits = 1;
  zones.imprimeSaisie = true;
  QPA[0][2] = 12500.0f;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    for (float& d : Demande[0]) d = 0.0f;
    for (const auto& [t, d] : c.demande) Demande[0][t] = d;
    Dessiner();
    EXPECT_EQ(Contient(Msg("Ordre_MarcheObsolete")), c.obsolete);
    EXPECT_EQ(Contient("12 500"), !c.obsolete);
    if (c.obsolete) {
      // Across the entry cells, whose column rules stop at its row.
      EXPECT_EQ(Position(Msg("Ordre_MarcheObsolete")),
                (Point{2900 - canvas.LargeurTexte(Msg("Ordre_MarcheObsolete")) / 2, Y_TABLE + 150}));
      for (const Trace& t : canvas.DeType(Trace::Type::Ligne)) {
        const bool verticale = t.points[0].x == t.points[1].x && t.points[0].x > 1500 && t.points[0].x < 4300;
        const bool dansLaRangee = std::min(t.points[0].y, t.points[1].y) < Y_TABLE + 300 &&
                                  std::max(t.points[0].y, t.points[1].y) > Y_TABLE + 100;
        EXPECT_FALSE(verticale && dansLaRangee) << t.points[0].x;
      }
    }
  }
}

TEST_F(DessinFeuille, QuantitiesAsHeldAndAmountsInTheDisplayCurrency) {
  zones.imprimeSaisie = true;
  zones.imprimeRappel = true;
  QPA[0][2] = 12500.0f;
  PVA[0][2] = 12500.0f;
  QLB[0][2] = 300.4f;
  PBC[0][2] = 1999.5f;
  STA[0][1] = 12345.0f;
  monnaies.SetMonnaieCourante(1);
  Dessiner();
  EXPECT_EQ(Position("12 500").y, Y_TABLE + 150);
  EXPECT_TRUE(Contient("25 000.00"));  // the price in francs, converted: two decimals
  // The budgets in francs to the cent, as the form shows them and takes them back.
  EXPECT_TRUE(Contient("600.80"));
  EXPECT_TRUE(Contient("3 999.00"));
  EXPECT_TRUE(Contient("12 345"));  // the opening stock, thousands apart as the quantities beside it
  EXPECT_TRUE(Contient(Msg("Ordre_Stocks") + " 2020"));
  // A price of 12500 in the reference currency: the head of its column says nothing of it, the
  // salary's head names the display currency.
  EXPECT_TRUE(Contient(Msg("Ordre_Salaire") + "(F)"));
}

// The note under the firm's frame says what may be written: whole numbers, and in another display
// currency, whose prices it prints with two decimals, prices with up to two decimals.
TEST_F(DessinFeuille, TheNoteOnDecimalsFollowsTheDisplayCurrency) {
  for (const int courante : {0, 1}) {
    SCOPED_TRACE(courante);
    monnaies.SetMonnaieCourante(courante);
    Dessiner();
    EXPECT_EQ(Contient(Msg("Ordre_Ne_jamais_inscrire_de_nombre_virgule")), courante == 0);
    EXPECT_EQ(Contient(Msg("Ordre_NombresEntiersPrixDeuxDecimales")), courante == 1);
  }
}

TEST_F(DessinFeuille, WorkforceHeadingsKeepAMarginInsideTheirBoxesInEveryLanguage) {
  autorisePrimeAnnuelle = 1;
  monnaies.SetSymbole("Euro", "UM");
  for (const char* langue : {"00", "01"}) {
    SCOPED_TRACE(langue);
    services.catalogue.ChangerLangue(langue);
    // The type in proportion to the line as on paper: a line is 1.4 times the type's height.
    canvas = CanvasEnregistreur{};
    canvas.largeurCaractere = 36;
    canvas.hauteurTexte = 71;
    canvas.police.taille = 8;
    DessinerFeuilleOrdre(canvas, U, 0, zones, 0, 2, monnaies);
    // A sum of money's heading names its currency one blank after the language's text.
    const auto avecUnite = [](std::string texte) {
      return (texte.ends_with(' ') ? texte : texte + " ") + "(UM)";
    };
    const std::string entetes[] = {Msg("Ordre_Embauches"), Msg("Ordre_Licenciements"),
                                   Msg("Ordre_Salaire") + "(UM)", avecUnite(Msg("Ordre_PrimeAnnuelle"))};
    // Each heading stands in its grey box with a margin at each side, clear of its top and bottom.
    const int marge = canvas.LargeurTexte("_");
    for (const std::string& entete : entetes) {
      const Trace* t = canvas.Texte(entete);
      ASSERT_NE(t, nullptr) << entete;
      const Point coin = t->points[0];
      std::optional<Trace> boite;
      for (const Trace& p : canvas.DeType(Trace::Type::Polygone))
        if (p.brosse.style == BROSSE_PLEINE && p.brosse.couleur == RVB(240, 240, 240) &&
            p.points[0].x <= coin.x + canvas.LargeurTexte(entete) / 2 &&
            coin.x + canvas.LargeurTexte(entete) / 2 < p.points[2].x && p.points[0].y <= coin.y &&
            coin.y < p.points[2].y)
          boite = p;
      ASSERT_TRUE(boite.has_value()) << entete;
      EXPECT_GE(coin.x, boite->points[0].x + marge - 1) << entete;
      EXPECT_LE(coin.x + canvas.LargeurTexte(entete), boite->points[2].x - marge + 1) << entete;
      EXPECT_GT(coin.y, boite->points[0].y) << entete;
      EXPECT_LT(coin.y + canvas.hauteurTexte, boite->points[2].y) << entete;
    }
  }
}

TEST_F(DessinFeuille, FirmLineWithAndWithoutItsZones) {
  NomEntreprise[1] = "Atelier";
  Dessiner(1, 2);
  const std::string vide = Msg("Ordre_Entreprise") + Msg("Ordre_NumeroEntreprise") +
                           "..../....\u00a0: " + std::string(50, '.') + Msg("Ordre_OrdresPourLAnnee") +
                           "\u00a0: ........";
  EXPECT_TRUE(Contient(vide));
  zones.imprimeNumero = zones.imprimeNEN = zones.imprimeNom = zones.imprimeAnneeCourante = true;
  Dessiner(1, 2);
  EXPECT_TRUE(Contient(Msg("Ordre_Entreprise") + Msg("Ordre_NumeroEntreprise") + "2/4\u00a0: Atelier - " +
                       Msg("Ordre_OrdresPourLAnnee") + "\u00a0: 2021"));
}

TEST_F(DessinFeuille, EditionsSixToEightDropTheMarketAbandon) {
  // With the block the workforce title stands at 20.6 lines, without it at 18.1.
  for (int edition : {3, 5, 6, 7, 8, 9}) {
    SCOPED_TRACE(edition);
    EditionCode = edition;
    Dessiner();
    const bool abandon = edition < 6 || edition > 8;
    EXPECT_EQ(Contient(Msg("Ordre_abandon_marché_3")), abandon);
    EXPECT_EQ(Position("OUVRIERS").y, abandon ? 2060 : 1810);
  }
}

// ------------------------------------------------------------------ machines and research

TEST_F(DessinFeuille, ParkListsTheMachinesByAgeWithTheirValue) {
  zones.imprimeParcMachine = true;
  PRIXSIM = 10000.0f;
  PRIXSOP = 25000.0f;
  QMAXSIM = 1500.0f;
  QMAXSOP = 2500.0f;
  RendementMachinesClassiquesParAge[1] = 12.7f;
  RendementMachinesClassiquesParAge[3] = 9.0f;
  RendementMachinesModernesParAge[2] = 20.0f;
  MACHINESCLASSIQUESDAGENU[0][1][0] = 3.0f;  // bought last year: one year old now
  MACHINESCLASSIQUESDAGENU[0][1][2] = 2.0f;
  MACHINESMODERNESDAGENU[0][1][1] = 1.0f;
  MACHINESCLASSIQUESDAGENU[0][1][4] = 5.0f;  // leaving the park this year: not listed
  Dessiner();

  const Point tete = Position(Msg("Ordre_DescriptionMachine_type"));
  const int r = static_cast<int>(std::floor(tete.y / 100.0 + 1.5));
  const auto rangee = [&](int ligne) {
    std::vector<std::string> cellules;
    for (const Trace& t : canvas.DeType(Trace::Type::Texte))
      if (t.points[0].y == U * ligne && t.points[0].x >= 200 && t.points[0].x < 4000)
        cellules.push_back(t.texte);
    return cellules;
  };
  const std::string classique = Msg("Ordre_DescriptionMachineClassique");
  const std::string moderne = Msg("Ordre_DescriptionMachineModerne");
  EXPECT_EQ(rangee(r), (std::vector<std::string>{classique, "3", "1", "12", "1 500", "8 000"}));
  EXPECT_EQ(rangee(r + 1), (std::vector<std::string>{classique, "2", "3", "9", "1 500", "4 000"}));
  // Modern machines read as the classical ones, thousands apart.
  EXPECT_EQ(rangee(r + 2), (std::vector<std::string>{moderne, "1", "2", "20", "2 500", "15 000"}));
  EXPECT_TRUE(rangee(r + 3).empty());
  const std::vector<Trace> cadres = canvas.DeType(Trace::Type::Cadre);
  ASSERT_EQ(cadres.size(), 1u);
  EXPECT_EQ(cadres[0].rect, (Rect{200, tete.y + 100, 4000, U * (r + 3)}));
}

TEST_F(DessinFeuille, ParkWithoutMachinesIsAFlatFrame) {
  zones.imprimeParcMachine = true;
  Dessiner();
  const Point tete = Position(Msg("Ordre_DescriptionMachine_type"));
  const std::vector<Trace> cadres = canvas.DeType(Trace::Type::Cadre);
  ASSERT_EQ(cadres.size(), 1u);
  EXPECT_EQ(cadres[0].rect.haut, tete.y + 100);
  EXPECT_LT(cadres[0].rect.bas - cadres[0].rect.haut, U);
  // Not drawn in editions 6 to 9.
  EditionCode = 9;
  Dessiner();
  EXPECT_FALSE(Contient(Msg("Ordre_DescriptionMachine_type")));
}

TEST_F(DessinFeuille, WorkforceRemindersSetTheirColonBetweenTwoBlanks) {
  zones.imprimeRappel = true;
  NOMBREDOUVRIER[0][1] = 12.0f;
  SAL[0][1] = 9.0f;
  monnaies.SetMonnaieCourante(1);
  Dessiner();
  EXPECT_TRUE(Contient(Msg("Ordre_NbreSalaries") + "\u00a0: 12"));
  for (const std::string& t : Textes()) EXPECT_EQ(t.find("  :"), std::string::npos) << t;
}

// The wage's reminder is the form's figure, with the cents the form shows, and names its currency.
TEST_F(DessinFeuille, TheWageReminderIsTheFormsFigure) {
  zones.imprimeRappel = true;
  services.catalogue.DefinirTexte("Ordre_SalaireRappel", "salaire ");
  struct Cas {
    float salaire;
    float unites;  // reference units a display unit; 1 shows the reference currency itself
    std::string montre;
  };
  const std::string virgule(1, SeparateurDecimal());
  const Cas cas[] = {{9.0f, 1.0f, "9"},
                     {9.5f, 1.0f, "9" + virgule + "5"},
                     {9.0f, 6.55957f, "1" + virgule + "37"},
                     {10.0f, 6.55957f, "1" + virgule + "52"},
                     {9.0f, 0.5f, "18" + virgule + "00"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.salaire << " / " << c.unites);
    SAL[0][1] = c.salaire;
    monnaies.SetTaux("Euro", "Franc", c.unites);
    monnaies.SetMonnaieCourante(c.unites == 1.0f ? 0 : 1);
    Dessiner();
    const std::string unite = c.unites == 1.0f ? "(E)" : "(F)";
    EXPECT_TRUE(Contient(LibelleDeuxPoints("salaire " + unite) + " " + c.montre));
  }
}

// Every heading of a sum of money names its currency, as the form's headings do, one blank after
// the language's text.
TEST_F(DessinFeuille, EveryMoneyHeadingNamesTheCurrency) {
  zones.imprimeRappel = true;
  zones.imprimePrevisionsChiffrees = true;
  determinationDividendesParDirigeants = 1;
  autoriseEmpruntAnnuel = 1;
  const char* const cles[] = {"Ordre_PrixDeVente",
                              "Ordre_BudgetQualite",
                              "Ordre_BudgetPublicitaire",
                              "Ordre_CAPrevisionnel",
                              "Ordre_ResultatPrevisionnel",
                              "Ordre_RechercheEtDev",
                              "Ordre_RechEtDevCumules_Print",
                              "Ordre_Montant_Dividende_Verse",
                              "Ordre_EmpruntAnnuel"};
  for (const char* cle : cles) services.catalogue.DefinirTexte(cle, std::string("texte de ") + cle);
  monnaies.SetMonnaieCourante(1);
  Dessiner();
  for (const char* cle : cles) {
    SCOPED_TRACE(cle);
    EXPECT_TRUE(Contient(std::string("texte de ") + cle + " (F)"));
  }
}

TEST_F(DessinFeuille, LargeWorkforceRemindersWidenTheirColumnClearOfTheEntryFrame) {
  zones.imprimeRappel = true;
  services.catalogue.DefinirTexte("Ordre_NbreSalaries", "Effectif");
  services.catalogue.DefinirTexte("Ordre_SalaireRappel", "salaire ");
  struct Cas {
    float effectif;
    float salaire;
    bool elargie;
  };
  // The reminders' column keeps its 7 lines for usual values and widens for 9-digit wages.
  const Cas cas[] = {{12, 900, false}, {1234567, 987654321.0f, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.salaire);
    NOMBREDOUVRIER[0][1] = c.effectif;
    SAL[0][1] = c.salaire;
    // The type in proportion to the line as on paper.
    canvas = CanvasEnregistreur{};
    canvas.largeurCaractere = 36;
    canvas.hauteurTexte = 71;
    canvas.police.taille = 8;
    DessinerFeuilleOrdre(canvas, U, 0, zones, 0, 2, monnaies);
    const Trace* rappel = nullptr;
    for (const Trace& t : canvas.traces)
      if (t.type == Trace::Type::Texte && t.texte.rfind(LibelleDeuxPoints("salaire (E)") + " ", 0) == 0)
        rappel = &t;
    ASSERT_NE(rappel, nullptr);
    // The entry frame whose top is the reminder's line.
    std::optional<Rect> saisie;
    for (const Rect& r : CadresSaisie())
      if (r.haut == rappel->points[0].y - U / 2) saisie = r;
    ASSERT_TRUE(saisie.has_value());
    EXPECT_EQ(saisie->gauche > 900, c.elargie);
    // Clear of the frame's thick rule and of the cell's left rule by an underscore's width.
    EXPECT_LE(rappel->rect.droite + canvas.LargeurTexte("_") + canvas.Points(5) / 2, saisie->gauche);
    EXPECT_GE(rappel->rect.gauche, 200 + canvas.LargeurTexte("_"));
  }
}

TEST_F(DessinFeuille, BonusAndMachineModulesSizeTheirFrames) {
  // The workforce's head row at 21.9 lines, the machines block from 26.4.
  struct Cas {
    bool prime;
    bool vente;
    bool modernes;
    Rect personnel;
    Rect machines;
  };
  const Cas cas[] = {
      {false, false, false, {900, 2290, 2700, 2490}, {1800, 2740, 2400, 3040}},
      {true, true, false, {900, 2290, 3300, 2490}, {1800, 2740, 2900, 3040}},
      {false, true, true, {900, 2290, 2700, 2490}, {1800, 2740, 2900, 3340}},
  };
  PRIXSIM = 1000.0f;
  zones.imprimeSaisie = true;
  VENTE_CLA[0][2] = 4.0f;
  VENTE_MOD[0][2] = 6.0f;
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.prime << c.vente << c.modernes);
    autorisePrimeAnnuelle = c.prime;
    moduleVenteDeMachine = c.vente;
    moduleAchatMachinesModernes = c.modernes;
    Dessiner();
    const std::vector<Rect> saisies = CadresSaisie();
    EXPECT_NE(std::find(saisies.begin(), saisies.end(), c.personnel), saisies.end());
    EXPECT_NE(std::find(saisies.begin(), saisies.end(), c.machines), saisies.end());
    EXPECT_EQ(Contient(Msg("Ordre_PrimeAnnuelle") + " (E)"), c.prime);
    EXPECT_EQ(Contient(Msg("Ordre_VentesMachines")), c.vente);
    // The machine data start one unit right of the frame, a margin further.
    EXPECT_EQ(Position(LibelleDeuxPoints(Msg("Ordre_ValeurMachineClassique") + "(E)") + " 1 000").x,
              c.machines.droite + 100 + 6);
    // Sales only with their module; a modern sale only with modern machines.
    EXPECT_EQ(Contient("4"), c.vente);
    EXPECT_EQ(Contient("6"), c.vente && c.modernes);
  }
}

TEST_F(DessinFeuille, ResearchThresholdsByProductCountAndTheConvertedMaximum) {
  RECHPRODB = 1000.0f;
  RECHPRODC = 3000.0f;
  monnaies.SetMonnaieCourante(1);
  const std::string b = Msg("Ordre_RDB_Print") + " Beta = 2 000";
  const std::string c = Msg("Ordre_RDC_Print") + " Gamma = 6 000";
  const std::string bc = Msg("Ordre_RDC_Cumule_Print") + " Gamma = 8 000";
  for (int produits = 1; produits <= 3; ++produits) {
    SCOPED_TRACE(produits);
    NombreProduits = produits;
    Dessiner();
    EXPECT_TRUE(Contient(b));
    EXPECT_EQ(Contient(c), produits == 3);
    EXPECT_EQ(Contient(bc), produits == 3);
    // Half of the threshold of B, or of the larger one with three products, in francs.
    const std::string maximum = produits == 3 ? "3 000" : "1 000";
    const std::string premiere = Msg("Ordre_InvestissementRDMaximumAutorise") + " = " + maximum;
    EXPECT_TRUE(Contient(premiere));
    // The lines beside the box stand one under the other at one step.
    if (produits == 3) {
      const int pas = Position(b).y - Position(premiere).y;
      EXPECT_GT(pas, 0);
      EXPECT_NEAR(Position(c).y - Position(b).y, pas, 1);
      EXPECT_NEAR(Position(bc).y - Position(c).y, pas, 1);
    }
  }
}

// A product the firm's research has not opened yet has its quantity box closed and grey on the form:
// the printed sheet greys the same box, and leaves the others white.
TEST_F(DessinFeuille, AQuantityTheFormClosesIsGreyOnThePrintedSheet) {
  AnneeCourante = 2;
  RECHPRODB = 100.0f;
  RECHPRODC = 1000.0f;
  struct Cas {
    float recherche;  // cumulated to the end of the year before
    bool blanc;       // a blank form, which closes nothing
    bool fermees[3];
  };
  for (const Cas& c : {Cas{0.0f, false, {false, true, true}}, Cas{150.0f, false, {false, false, true}},
                       Cas{1200.0f, false, {false, false, false}}, Cas{-1.0f, false, {true, true, true}},
                       Cas{0.0f, true, {false, false, false}}}) {
    SCOPED_TRACE(c.recherche);
    BUDGETRECHERCHECUMULE[0][1] = c.recherche;
    if (c.blanc)
      Dessiner(ENTREPRISE_AUCUNE, ANNEE_AUCUNE);
    else
      Dessiner();
    for (int k = 0; k < 3; ++k) {
      const std::string nom = k == 0 ? NomProduitA : k == 1 ? NomProduitB : NomProduitC;
      const Point p = Position(nom);
      const auto gris = [&](const Trace& t) {
        return t.brosse.style == BROSSE_PLEINE && t.brosse.couleur == RVB(240, 240, 240) &&
               t.points[0].y <= p.y && p.y < t.points[2].y;
      };
      // The row's height, from the grey cell of the product's name; the opening stocks' grey cell
      // beside the boxes spans every row.
      int ligne = 0;
      for (const Trace& t : canvas.DeType(Trace::Type::Polygone))
        if (gris(t) && t.points[0].x <= p.x && p.x < t.points[2].x) ligne = t.points[2].y - t.points[0].y;
      ASSERT_GT(ligne, 0);
      bool grise = false;
      for (const Trace& t : canvas.DeType(Trace::Type::Polygone))
        grise = grise || (gris(t) && t.points[0].x > p.x + canvas.LargeurTexte(nom) &&
                          std::abs(t.points[2].y - t.points[0].y - ligne) <= 2);
      EXPECT_EQ(grise, c.fermees[k]) << nom;
    }
  }
}

TEST_F(DessinFeuille, EditionEightGreysTheResearchBoxAndPrintsItsBudget) {
  RD[0][2] = 4567.0f;
  EditionCode = 8;
  Dessiner();
  EXPECT_TRUE(Contient("4 567"));
  EXPECT_FALSE(Contient(Msg("Ordre_InvestissementRDMaximumAutorise") + " = 0"));
  bool grise = false;
  for (const Trace& t : canvas.DeType(Trace::Type::Polygone))
    grise = grise || (t.stylo.epaisseur == 5 && t.brosse.style == BROSSE_PLEINE);
  EXPECT_TRUE(grise);
  // A blank form has no budget to print.
  Dessiner(ENTREPRISE_AUCUNE, ANNEE_AUCUNE);
  EXPECT_FALSE(Contient("4 567"));
}

// ------------------------------------------------------------------ the two columns

// The boxes of a filled sheet are printed in the order the order form's Enter walks them, every
// number box the walk stops at among them: a sheet typed from paper in its reading order puts each
// number in the field its box stands for. A decision with decimals prints them, as the form shows
// it: never another number.
TEST_F(DessinFeuille, TheFilledSheetPrintsTheWalksNumbersInTheWalksOrder) {
  test::OuvrirChaqueCaseDeLaFeuille();
  EmpruntMax[0][1] = 50000.0f;
  BANQUE[0][1] = 60000.0f;
  zones.imprimeSaisie = true;
  std::vector<std::string> attendus;
  float valeur = 101;
  for (const CaseFeuilleOrdre& c : CasesFeuilleOrdre()) {
    ASSERT_TRUE(CaseImprimee(c.champ)) << c.champ;
    const ControleOrdre* controle = ControleNomme(c.champ);
    ASSERT_NE(controle, nullptr) << c.champ;
    ASSERT_NE(controle->table, nullptr) << c.champ;
    if (controle->genre != GenreControle::Saisie) continue;
    const bool decimales = c.champ == "EditPVA" || c.champ == "EditEmpruntAnnuel";
    (*controle->table)[0][2] = decimales ? valeur + 0.25f : valeur;
    attendus.push_back(std::to_string(static_cast<int>(valeur)) + (decimales ? ".25" : ""));
    valeur += 1;
  }
  Dessiner();
  const std::vector<std::string> textes = Textes();
  std::size_t depuis = 0;
  for (const std::string& attendu : attendus) {
    const auto trouve =
        std::find(textes.begin() + static_cast<std::ptrdiff_t>(depuis), textes.end(), attendu);
    ASSERT_NE(trouve, textes.end()) << attendu << " after the box before it";
    depuis = static_cast<std::size_t>(trouve - textes.begin()) + 1;
  }
}

TEST_F(DessinFeuille, BlocksAlternateBetweenTheColumns) {
  ModuleEtudes = ModuleEtudesMarche = ModuleSousTraitance = 1;
  etudes_vente = etudes_motivation = autoriseSousTraitance = 1;
  // Where each block's title stands: its column, and its line from the figured forecasts' title
  // (G) or from the top of the two-column area (T, that line cut to a whole line).
  struct Place {
    const char* cle;
    int x;
    bool depuisT;
    int decalage;  // canvas units
  };
  struct Cas {
    const char* nom;
    bool autresPrevisions;
    bool financement;
    std::vector<Place> places;
  };
  const Cas cas[] = {
      {"every block",
       true,
       true,
       {{"Ordre_AutresPrevisions", 2900, true, 0},
        {"Ordre_FINANCEMENT_Print", 300, false, 600},
        {"Ordre_Etude", 2900, true, 1240},
        {"Ordre_SOUS_TRAITANCE", 300, false, 1740}}},
      {"without other forecasts",
       false,
       true,
       {{"Ordre_FINANCEMENT_Print", 2900, true, 50},
        {"Ordre_Etude", 300, false, 590},
        {"Ordre_SOUS_TRAITANCE", 2900, true, 1190}}},
      {"without financing",
       true,
       false,
       {{"Ordre_AutresPrevisions", 2900, true, 0},
        {"Ordre_Etude", 300, false, 590},
        {"Ordre_SOUS_TRAITANCE", 2900, true, 1200}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    zones.imprimePrevisionsChiffrees = c.autresPrevisions;
    determinationDividendesParDirigeants = autoriseEmpruntAnnuel = autorisePlacementTresorerie =
        c.financement;
    Dessiner();
    const Point g = Position(Msg("Ordre_VOSPREVISIONSCHIFFREES"));
    EXPECT_EQ(g.x, 300);
    const int t = g.y / U * U;
    for (const Place& p : c.places) {
      SCOPED_TRACE(p.cle);
      EXPECT_EQ(Position(Msg(p.cle)), (Point{p.x, (p.depuisT ? t : g.y) + p.decalage}));
    }
    EXPECT_EQ(Contient(Msg("Ordre_AutresPrevisions")), c.autresPrevisions);
    EXPECT_EQ(Contient(Msg("Ordre_FINANCEMENT_Print")), c.financement);
    // The height used reaches the lower column's end.
    EXPECT_GE(hauteur, Position(Msg("Ordre_SOUS_TRAITANCE_VendezVousAccompagnez2")).y + U);
  }
}

TEST_F(DessinFeuille, FinancingTermsQuoteTheYearBeforeAndTheRates) {
  determinationDividendesParDirigeants = autoriseEmpruntAnnuel = autorisePlacementTresorerie = 1;
  TAUXDINTERET = 0.05f;
  RATIODIVIDENDES = 0.5f;
  DividendeEspere[0][1] = 100.7f;
  EmpruntMax[0][1] = 1000.0f;
  BANQUE[0][1] = 500.0f;
  zones.imprimeSaisie = true;
  EmpruntAnnuel[0][2] = 700.0f;
  PlacementTresorerie[0][2] = 250.0f;
  DividendeSaisi[0][2] = 40.0f;
  Dessiner();
  const std::string dividende = Msg("Ordre_Dividende_maximum_autorisé") + "201";
  const std::string emprunt = Msg("Ordre_EmpruntAnnuel_modalite1") + " 1 000 " +
                              Msg("Ordre_EmpruntAnnuel_modalite2") + " " + Pourcentage("5") + " " +
                              Msg("Ordre_EmpruntAnnuel_modalite3");
  const std::string placement = Msg("Ordre_Placement_maximum_autorisé") + "500 " +
                                Msg("Ordre_maximum_autorisé_a_taux") + " " + Pourcentage("2.5");
  EXPECT_TRUE(Contient(dividende));
  EXPECT_TRUE(Contient(emprunt));
  EXPECT_TRUE(Contient(placement));
  // Without the other forecasts financing takes the right column: its answers stand in the middle
  // of their boxes, columns 26 + 20 to 26 + 26, the terms a line under their row and 0.3 of a line
  // clear of its thick frame.
  EXPECT_EQ(Position("700").x, 4900 - canvas.LargeurTexte("700") / 2);
  EXPECT_EQ(Position("250").x, 4900 - canvas.LargeurTexte("250") / 2);
  EXPECT_EQ(Position(emprunt).y, Position("700").y - 50 + 200 + 30);

  // No loan allowed last year, no cash at the bank: the answers print 0 whatever was entered.
  EmpruntMax[0][1] = 0.0f;
  BANQUE[0][1] = 0.0f;
  Dessiner();
  EXPECT_FALSE(Contient("700"));
  EXPECT_FALSE(Contient("250"));

  // A blank form: the terms without amounts.
  Dessiner(ENTREPRISE_AUCUNE, ANNEE_AUCUNE);
  EXPECT_TRUE(Contient(Msg("Ordre_Dividende_maximum_autorisé")));
  EXPECT_TRUE(Contient(Msg("Ordre_EmpruntAnnuel_modalite1") + " " + Msg("Ordre_EmpruntAnnuel_modalite2") +
                       " " + Pourcentage("5") + " " + Msg("Ordre_EmpruntAnnuel_modalite3")));
  EXPECT_TRUE(Contient(Msg("Ordre_Placement_maximum_autorisé") + " " + Msg("Ordre_maximum_autorisé_a_taux") +
                       " " + Pourcentage("2.5")));
  // The terms' text ends with the blank before its amount: with the amount left out, one blank
  // stands before the rate, not two.
  services.catalogue.DefinirTexte("Ordre_Placement_maximum_autorisé", "Placement max : ");
  Dessiner(ENTREPRISE_AUCUNE, ANNEE_AUCUNE);
  EXPECT_TRUE(Contient("Placement max : " + Msg("Ordre_maximum_autorisé_a_taux") + " " + Pourcentage("2.5")));
}

TEST_F(DessinFeuille, StudyAnswersYesOnlyForOne) {
  ModuleEtudes = ModuleEtudesMarche = 1;
  etudes_vente = etudes_motivation = 1;
  autoriseSousTraitance = 0;
  ETUDE_MOTIVATION[0][2] = 1.0f;
  ETUDE_VENTE[0][2] = 0.5f;
  const std::string oui = Msg("Ordre_Etude_Oui");
  const std::string non = Msg("Ordre_Etude_Non");
  zones.imprimeSaisie = true;
  Dessiner();
  EXPECT_EQ(Position(oui).y + 200, Position(non).y);
  // The study's price stands under the last row as the financing terms under theirs, 0.3 of a
  // line clear of its thick frame.
  const Trace* prix = nullptr;
  for (const Trace& t : canvas.traces)
    if (t.type == Trace::Type::Texte && t.texte.rfind(Msg("Ordre_RappelPrixEtude"), 0) == 0) prix = &t;
  ASSERT_NE(prix, nullptr);
  EXPECT_EQ(prix->points[0].y, Position(non).y - 50 + 200 + 30);
  zones.imprimeSaisie = false;
  Dessiner();
  const std::vector<std::string> t = Textes();
  EXPECT_EQ(std::count(t.begin(), t.end(), oui + " - " + non), 2);
  EXPECT_FALSE(Contient(oui));
}

// ------------------------------------------------------------------ the blank form

// Puts `valeur` into every slot of every firm's table.
void RemplirTablesEntreprises(float valeur) {
  PourChaqueElement([&](Famille, std::string_view, auto& element) {
    using T = std::remove_reference_t<decltype(element)>;
    if constexpr (std::is_same_v<T, TableauEntrepriseAnnee> || std::is_same_v<T, MachinesParAge>) {
      float* debut = reinterpret_cast<float*>(&element);
      std::fill(debut, debut + sizeof(T) / sizeof(float), valeur);
    }
  });
}

TEST_F(DessinFeuille, BlankFormReadsNoFirmsTable) {
  RemplirTablesEntreprises(4321.0f);
  determinationDividendesParDirigeants = autoriseEmpruntAnnuel = autorisePlacementTresorerie = 1;
  ModuleEtudes = ModuleEtudesMarche = etudes_vente = etudes_motivation = 1;
  // Every zone asked for: a blank form still has no firm and no year to show.
  zones = {true, true, true, true, true, true, true, true};
  Dessiner(ENTREPRISE_AUCUNE, ANNEE_AUCUNE);
  for (const std::string& t : Textes()) {
    EXPECT_EQ(t.find("4 321"), std::string::npos) << t;
    EXPECT_EQ(t.find("4321"), std::string::npos) << t;
    EXPECT_EQ(t.find("8 642"), std::string::npos) << t;
  }
  EXPECT_TRUE(Contient(Msg("Ordre_Stocks")));  // no calendar year before the first
  EXPECT_TRUE(Contient(Msg("Ordre_Entreprise") + Msg("Ordre_NumeroEntreprise") + "..../4\u00a0: " +
                       std::string(50, '.') + Msg("Ordre_OrdresPourLAnnee") + "\u00a0: ........"));

  // A firm's sheet reads them.
  Dessiner(0, 2);
  EXPECT_TRUE(Contient("4 321"));
}

TEST_F(DessinFeuille, LeavesTheFontItalicAtItsSizeAndStartsWhereItIsTold) {
  canvas = CanvasEnregistreur{};
  canvas.police.taille = 9;
  canvas.police.style = STYLE_GRAS;
  const int h = DessinerFeuilleOrdre(canvas, U, 0, zones, 0, 2, monnaies);
  EXPECT_EQ(canvas.police.taille, 9);
  EXPECT_EQ(canvas.police.style, STYLE_ITALIQUE);
  EXPECT_EQ(canvas.stylo.epaisseur, 1);
  EXPECT_EQ(canvas.brosse.style, BROSSE_VIDE);
  // The sheet is some 40 to 75 lines high, as the options add blocks, and 52 units wide.
  EXPECT_GT(h, 40 * U);
  EXPECT_LT(h, 75 * U);
  for (const Trace& t : canvas.DeType(Trace::Type::Polygone))
    for (const Point& p : t.points) EXPECT_LE(p.x, 52 * U);

  canvas = CanvasEnregistreur{};
  canvas.police.taille = 9;
  EXPECT_EQ(DessinerFeuilleOrdre(canvas, U, 0, zones, 0, 2, monnaies), h);
  CanvasEnregistreur bas;
  bas.police.taille = 9;
  EXPECT_EQ(DessinerFeuilleOrdre(bas, U, 500, zones, 0, 2, monnaies), h);
  ASSERT_EQ(bas.traces.size(), canvas.traces.size());
  for (std::size_t i = 0; i < bas.traces.size(); ++i) {
    if (bas.traces[i].type == Trace::Type::Texte) {
      EXPECT_EQ(bas.traces[i].points[0].y, canvas.traces[i].points[0].y + 500);
    }
  }
}

TEST(HauteurLigneFeuille, OnePointFourTimesTheFontRoundedToTheUnit) {
  EXPECT_EQ(HauteurLigneFeuille(8, 600), 93);  // 66.67 rounds to 67
  EXPECT_EQ(HauteurLigneFeuille(10, 96), 18);  // 13.33 rounds to 13
  EXPECT_EQ(HauteurLigneFeuille(9, 72), 12);
  EXPECT_EQ(TaillePolicePourLigne(93, 600), 8);
  EXPECT_EQ(TaillePolicePourLigne(92, 600), 7);
  // An upright sheet on a landscape A4 page: the font keeps inside the line however small it is.
  EXPECT_EQ(TaillePolicePourLigne(66, 600), 5);
  EXPECT_EQ(TaillePolicePourLigne(10, 600), 1);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
