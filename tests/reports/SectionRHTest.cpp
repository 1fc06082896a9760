// The human-resources section: the workforce and seniority tables, the social-climate table, the
// analysis notes with the workers' claims, the climate's breakdown, and where its blocks go when
// the page is short.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "model/Edition.h"
#include "reports/DocumentRapport.h"
#include "reports/SectionRH.h"
#include "services/Messages.h"
#include "services/TextesNiveaux.h"
#include "services/Toolbox.h"
#include "tests/reports/RapportFixture.h"
#include "tests/reports/RapportImprime.h"
#include "tests/support/ImprimanteEnregistreuse.h"
#include "tests/support/qt/MotsPdf.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::Trace;

// A number printed with "." whatever the C locale.
double Nombre(const std::string& texte) {
  // from_chars leaves the result untouched when it finds no number, so a text without one reads as
  // 0. It also stops at the first character that does not belong to the number: "1 501" would give
  // 1, so this suits figures without a thousands space.
  double valeur = 0;
  std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  return valeur;
}

// The fixture draws the section for one firm on a recording canvas and reads the result back.
// Tests set the model's global tables, call Dessiner, then look up texts by line, by outline or by
// note. Positions are counted in lines of HL and columns of UX, so the expected values can be
// worked out from the layout.
class SectionRH : public test::RapportFixture {
 protected:
  // The edition as the build of that code holds it.
  static void Edition(int code) {
    // The edition is global state, so it outlasts the drawing: a test that goes through several
    // editions must call this again before each one it checks.
    EditionCode = code;
    AppliquerEdition(code, 0);
  }
  // Firms are counted from 0, so this is the second one, named "Entreprise 2" where the section is
  // printed.
  static constexpr int E = 1;
  // Drawn from line 1 on a tab: the title band on 1, the workforce title on 3, its headers on 4
  // and 5 and its years from 6.
  static constexpr float kDebut = 1;

  // The options are put back to off here because they are globals. NotesDrawnByTheYearsFigures
  // also calls this by hand between its cases, so an option that a case switches on must be reset
  // here.
  void SetUp() override {
    RapportFixture::SetUp();
    // The expected texts derive from this singular: "Ouvriers" as the table's title, "ouvriers"
    // and "ouvrier" inside the notes.
    NomSalarie = "ouvrier";
    autorisePrimeAnnuelle = 0;
    RapportRemplacerIndicationClimatSocial = 0;
    RapportSupprimerReclamationsOuvriers = 0;
    RapportRHClimatSocialDetaille = 0;
  }
  // The traces are cleared first, since the lookups search everything recorded and would otherwise
  // find texts of an earlier drawing. With continu true the section runs on as on a tab, without
  // page breaks; with false it breaks by rapport.LignesParPage, as a preview does. The value
  // returned is the line where the section ends.
  float Dessiner(bool continu = true) {
    canvas.traces.clear();
    haut = -1;
    return DessinerRH(rapport, canvas, UX, HL, kDebut, false, E, &haut, continu);
  }
  // A text that was not drawn gives -1, which no expected line equals. Two missing texts would
  // compare equal, however, so a test that compares two lines must first check that one of them is
  // positive.
  float LigneDe(const std::string& texte) const {
    const Trace* t = canvas.Texte(texte);
    return t == nullptr ? -1 : static_cast<float>(t->points[0].y) / HL;
  }
  // The outlines drawn with a pen of that width, left and right edges in columns.
  std::vector<std::pair<float, float>> Contours(int epaisseur) const {
    // The first two corners of a polygon give its left and right edges; dividing by UX turns
    // pixels into columns.
    std::vector<std::pair<float, float>> contours;
    for (const Trace& t : canvas.DeType(Trace::Type::Polygone))
      if (t.stylo.epaisseur == epaisseur) contours.push_back({t.points[0].x / UX, t.points[1].x / UX});
    return contours;
  }
  // The notes drawn, each named by the text that tells it apart, in drawing order.
  std::vector<std::string> Notes() const {
    // These are searched as parts of a text, because the notes join fixed wording with the
    // workers' name and figures. The search does not stop at the first match: if a text held two
    // marks, the later one in this table would name it.
    const std::vector<std::pair<const char*, const char*>> marques = {
        {"Rapports_VousEtesEnSousActivite", "sous-activite"},
        {"Rapports_RH_EffetAncienJours1b", "anciens"},
        {"Rapports_RH_EffetNouveauxJours4", "nouveaux"},
        {"Rapports_RH_EffetClimatJoursPositif1", "jours perdus"},
        {"Rapports_RH_EffetClimatJoursNegatif1b", "jours gagnes"},
        {"Rapports_PhraseInflation2", "hausse attendue"},
        {"Rapports_Greve1b", "greve"},
        {"Rapports_Greve2b", "jours de greve"},
        {"Rapports_ClimatSocial1b", "reclamations"},
        {"Rapports_ClimatSocial10b", "menace"},
    };
    std::vector<std::string> notes;
    // The tables above the analysis heading are texts too; nothing is collected until that heading
    // has gone by.
    bool apresTitre = false;
    for (const Trace& t : canvas.DeType(Trace::Type::Texte)) {
      if (t.texte == Msg("Rapports_Element_analyse")) {
        apresTitre = true;
        continue;
      }
      if (!apresTitre) continue;
      // A text that matches nothing keeps its full wording, so an unexpected note shows up in the
      // comparison instead of being dropped.
      std::string nom = t.texte;
      // The claims numbered 2 to 9 are compared whole, as they carry no name or figure.
      for (int k = 2; k <= 9; ++k)
        if (t.texte == Msg("Rapports_ClimatSocial" + std::to_string(k))) nom = "ligne " + std::to_string(k);
      for (const auto& [cle, marque] : marques)
        if (t.texte.find(Msg(cle)) != std::string::npos) nom = marque;
      notes.push_back(nom);
    }
    return notes;
  }
};

TEST_F(SectionRH, SmallEditionsGoFromTheTitleBandStraightToTheClimateTable) {
  for (const int code : {5, 6, 7}) {
    SCOPED_TRACE(code);
    Edition(code);
    Dessiner();
    EXPECT_EQ(LigneDe(Msg("Rapports_RH_ClimatSocial")), kDebut + 4);
    EXPECT_FALSE(ADessine(Msg("Rapports_Embauche")));
  }
  // An edition that has the workforce table, for contrast: title on 3, headers on 4 and 5, years
  // on 6 to 8, climate title on 11.
  Edition(3);
  Dessiner();
  EXPECT_EQ(LigneDe(Msg("Rapports_Embauche")), kDebut + 4);
  // Three years under the title and two header lines, then two lines down.
  EXPECT_EQ(LigneDe(Msg("Rapports_RH_ClimatSocial")), kDebut + 2 + 3 + 3 + 2);
}

TEST_F(SectionRH, ClimateTableAsksForFiveLinesAndTheNotesTitleForFour) {
  // Without the workforce table, on a preview: the climate title on line 5, the notes title on 10.
  struct Cas {
    int lignesParPage;
    bool climatEnPlace;
    bool notesEnPlace;
  };
  // A block stays when its line plus the room it asks is less than the page length. The climate
  // title: 5 + 5 = 10, so a page of 10 breaks and one of 11 does not. The notes title: 10 + 4 =
  // 14, so 14 breaks and 15 does not.
  const Cas cas[] = {{10, false, false}, {11, true, false}, {14, true, false}, {15, true, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.lignesParPage);
    Edition(5);
    rapport.LignesParPage = c.lignesParPage;
    // Drawing a preview moves the page number on, so it starts again from 1 for each case.
    rapport.NumeroPage = 1;
    Dessiner(false);
    EXPECT_EQ(LigneDe(Msg("Rapports_RH_ClimatSocial")) == kDebut + 4, c.climatEnPlace);
    if (c.climatEnPlace) {
      EXPECT_EQ(LigneDe(Msg("Rapports_Element_analyse")) == kDebut + 9, c.notesEnPlace);
    }
  }
}

TEST_F(SectionRH, BonusColumnPushesTheSeniorityTableSixColumnsRight) {
  struct Cas {
    bool prime;
    std::vector<std::pair<float, float>> tables;  // the workforce table, then the seniority one
  };
  // The bonus widens the first table from 47 to 53; the second keeps its width of 11 columns and
  // moves from 48 to 54.
  const Cas cas[] = {{false, {{1, 47}, {48, 59}}}, {true, {{1, 53}, {54, 65}}}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.prime ? "bonus" : "no bonus");
    autorisePrimeAnnuelle = c.prime;
    Dessiner();
    // Each grid draws its header's outline, then its whole outline.
    const auto contours = Contours(1);
    // Two outlines for each of the two tables, so the whole outlines are at 1 and 3.
    ASSERT_EQ(contours.size(), 4u);
    EXPECT_EQ(contours[1], c.tables[0]);
    EXPECT_EQ(contours[3], c.tables[1]);
    const Trace* titre = canvas.Texte("Ouvriers");
    ASSERT_NE(titre, nullptr);
    // (11 + 715) / 2 = 363, less half of eight letters of 6 pixels, 24: the title starts at 339
    // with or without the bonus column.
    EXPECT_EQ(titre->points[0].x, (11 + 715) / 2 - 8 * 6 / 2);  // centred between 1 and 65
    EXPECT_TRUE(titre->police.style & STYLE_GRAS);
    EXPECT_EQ(ADessine(Msg("Rapports_RH_PrimeAnnuelle2")), c.prime);
  }
}

TEST_F(SectionRH, YearLinesBesideTheSeniorityFromTheLongestDown) {
  // Each year gets its own figures, so a row showing another year's would be noticed.
  for (int y = 1; y <= 3; ++y) {
    EMB[E][y] = static_cast<float>(10 * y);
    LIC[E][y] = static_cast<float>(y);
    SAL[E][y] = static_cast<float>(1500 + y);
    SALMOY[y] = 1600.5f;
    PrimeAnnuelleSaisie[E][y] = 250.5f;
    NOMBREDOUVRIER[E][y] = static_cast<float>(100 + y);
    NOMBREDOUVRIERTOTAL[y] = static_cast<float>(1000 + y);
  }
  // The last index counts from 0 while the table shows seniority from 1: index 2 holds 22 and is
  // printed as "3", "22" on the first row.
  for (int k = 0; k < 3; ++k) OuvriersAnciennete[E][3][k] = 20 + k;
  OuvriersAnciennete[E][1][0] = 7;
  using Ligne = std::vector<std::string>;

  Dessiner();
  // Both tables share their lines, so a row read from left to right ends with the seniority and
  // its head count.
  EXPECT_EQ(Rangee(6), (Ligne{"2025", "10", "1", "1 501", "1 600.5", "101", "1 001", "3", "22"}));
  EXPECT_EQ(Rangee(7), (Ligne{"2026", "20", "2", "1 502", "1 600.5", "102", "1 002", "2", "21"}));
  EXPECT_EQ(Rangee(8), (Ligne{"2027", "30", "3", "1 503", "1 600.5", "103", "1 003", "1", "20"}));

  // The display currency at twice the reference: the wages and the bonus only, a wage with its
  // cents as every converted price.
  autorisePrimeAnnuelle = 1;
  AfficherEnMonnaieDouble();
  Dessiner();
  EXPECT_EQ(Rangee(6), (Ligne{"2025", "10", "1", "3 002.00", "3 201.00", "501", "101", "1 001", "3", "22"}));

  // With a single year there is one row, and the seniority table shrinks with it: one line, read
  // from the first year's 7.
  AnneeCourante = 1;
  Dessiner();
  EXPECT_EQ(Rangee(6), (Ligne{"2025", "10", "1", "3 002.00", "3 201.00", "501", "101", "1 001", "1", "7"}));
  EXPECT_TRUE(Rangee(7).empty());
}

TEST_F(SectionRH, ClimateCellOfAFirmWithoutWorkersIsEmpty) {
  const int a = AnneeCourante;
  DureeTravailAnnuel[a] = 220;
  NombreJoursGreve[E][a] = 3;
  Ambiance[E][a] = 2;
  AmbianceMOY[a] = 4;
  ClimatSocial[E][a] = -1.25f;
  ClimatSocialMOY[a] = 0.5f;
  const float valeurs = kDebut + 2 + 6 + 2 + 1 + 2;  // the climate table's third line
  using Ligne = std::vector<std::string>;

  // With workers the firm's cell shows a level in words; the option then replaces both levels by
  // the climate figures with two decimals.
  NOMBREDOUVRIER[E][a] = 12;
  Dessiner();
  EXPECT_EQ(Rangee(valeurs), (Ligne{"220", "3", TexteAmbiance(2), TexteAmbiance(4)}));
  RapportRemplacerIndicationClimatSocial = 1;
  Dessiner();
  EXPECT_EQ(Rangee(valeurs), (Ligne{"220", "3", Rapport::TexteReel(-1.25f, 2), Rapport::TexteReel(0.5f, 2)}));

  // Without workers the firm's own cell is left blank though its climate is still -1.25; the
  // average beside it stays.
  NOMBREDOUVRIER[E][a] = 0;
  Dessiner();
  EXPECT_EQ(Rangee(valeurs), (Ligne{"220", "3", "", Rapport::TexteReel(0.5f, 2)}));
}

TEST_F(SectionRH, NotesDrawnByTheYearsFigures) {
  struct Cas {
    const char* nom;
    // A plain function pointer: the lambdas capture nothing, so the firm and the year are passed
    // in.
    void (*poser)(int e, int a);
    std::vector<std::string> notes;
  };
  // The note on the expected raise comes in every case but editions 5, 6 and 7 and the last year.
  const std::string H = "hausse attendue";
  // The cases bracket the thresholds. Climate days: 0 draws nothing, a negative count is days
  // gained, a positive one days lost. Climate: no claims at -5, claims at -7, and the threat at
  // -12 but not yet at -10.
  const Cas cas[] = {
      {"a third of the capacity unused",
       [](int e, int a) {
         // 250 + 250 = 500 produced out of 1000.
         QPMAX[e][a] = 1000;
         QuantiteProduiteA[e][a] = 250;
         QuantiteProduiteB[e][a] = 250;
       },
       {"sous-activite", H}},
      {"the capacity used",
       [](int e, int a) {
         QPMAX[e][a] = 1000;
         QuantiteProduiteA[e][a] = 1000;
       },
       {H}},
      {"climate days 0", [](int e, int a) { EffetClimatJours[e][a] = 0; }, {H}},
      {"climate days -4", [](int e, int a) { EffetClimatJours[e][a] = -4; }, {"jours gagnes", H}},
      {"climate days 3", [](int e, int a) { EffetClimatJours[e][a] = 3; }, {"jours perdus", H}},
      {"experience and new workers",
       [](int e, int a) {
         EffetAnciensEnJours[e][a] = 2;
         EffetNouveauxEnJours[e][a] = 5;
       },
       {"anciens", "nouveaux", H}},
      {"climate -5", [](int e, int a) { ClimatSocial[e][a] = -5; }, {H}},
      {"climate -7",
       [](int e, int a) { ClimatSocial[e][a] = -7; },
       {H, "reclamations", "ligne 5", "ligne 9"}},
      {"climate -10",
       [](int e, int a) { ClimatSocial[e][a] = -10; },
       {H, "reclamations", "ligne 5", "ligne 9"}},
      {"climate -12",
       [](int e, int a) { ClimatSocial[e][a] = -12; },
       {H, "reclamations", "ligne 5", "ligne 9", "menace"}},
      {"claims left out, -12",
       [](int e, int a) {
         // Leaving the claims out removes their heading and lines but not the threat.
         RapportSupprimerReclamationsOuvriers = 1;
         ClimatSocial[e][a] = -12;
       },
       {H, "menace"}},
      {"lay-offs, profit above the wage bill",
       [](int e, int a) {
         ClimatSocial[e][a] = -7;
         ClimatInduitParEmbauches[e][a] = -1;
         RESULTAT[e][a] = 101;
         MasseSalarialeOuvriers[e][a] = 100;
       },
       {H, "reclamations", "ligne 2", "ligne 5", "ligne 9"}},
      {"lay-offs, profit below the wage bill",
       [](int e, int a) {
         ClimatSocial[e][a] = -7;
         ClimatInduitParEmbauches[e][a] = -1;
         RESULTAT[e][a] = 99;
         MasseSalarialeOuvriers[e][a] = 100;
       },
       {H, "reclamations", "ligne 3", "ligne 5", "ligne 9"}},
      {"lay-offs, profit equal to the wage bill",
       [](int e, int a) {
         ClimatSocial[e][a] = -7;
         ClimatInduitParEmbauches[e][a] = -1;
         RESULTAT[e][a] = 100;
         MasseSalarialeOuvriers[e][a] = 100;
       },
       {H, "reclamations", "ligne 4", "ligne 5", "ligne 9"}},
      {"every other claim",
       [](int e, int a) {
         ClimatSocial[e][a] = -7;
         ClimatInduitParPouvoirdAchat[e][a] = -1;
         ClimatInduitParSalaireMOY[e][a] = -1;
         ClimatInduitParPartageVA[e][a] = -1;
       },
       {H, "reclamations", "ligne 5", "ligne 6", "ligne 7", "ligne 8", "ligne 9"}},
      {"strikes", [](int e, int a) { NombreJoursGreve[e][a] = 6; }, {H, "greve", "jours de greve"}},
      {"edition 5",
       [](int e, int a) {
         // Climate days and strikes are set here as well, yet edition 5 draws neither note, nor
         // the expected raise; the claims and the threat remain.
         Edition(5);
         EffetClimatJours[e][a] = -4;
         NombreJoursGreve[e][a] = 6;
         ClimatSocial[e][a] = -12;
       },
       {"reclamations", "ligne 5", "ligne 9", "menace"}},
      {"edition 6", [](int, int) { Edition(6); }, {}},
      {"edition 7", [](int, int) { Edition(7); }, {}},
      {"the last year of play", [](int, int) { AnneeCourante = 10; }, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Starts each case afresh: the case that leaves the claims out, for one, would otherwise
    // silence those after it.
    SetUp();
    ClimatInduitParBaisseSalaire[E][AnneeCourante] = -1;
    ClimatInduitParSousActivite[E][AnneeCourante] = -1;
    c.poser(E, AnneeCourante);
    Dessiner();
    EXPECT_EQ(Notes(), c.notes);
  }
}

TEST_F(SectionRH, NoteTextsJoinTheWorkersNameAndTheFigures) {
  const int a = AnneeCourante;
  QPMAX[E][a] = 1000;
  QuantiteProduiteA[E][a] = 250;
  QuantiteProduiteB[E][a] = 250;
  // The sentence itself says the days are gained, so the figure is printed as 4, without its sign.
  EffetClimatJours[E][a] = -4;
  // The raise is read from the year after the current one; 0.03 becomes "3,0" with the comma set
  // below.
  HausseSalaireEsperee[a + 1] = 0.03f;
  DefinirSeparateurDecimal(',');
  Dessiner();
  const float titre = LigneDe(Msg("Rapports_Element_analyse"));
  EXPECT_EQ(Rangee(titre + 1),
            std::vector<std::string>{Msg("Rapports_VousEtesEnSousActivite") + " " + Pourcentage("50")});
  EXPECT_EQ(Rangee(titre + 2),
            std::vector<std::string>{Msg("Rapports_RH_EffetClimatJoursNegatif1") + " ouvriers " +
                                     Msg("Rapports_RH_EffetClimatJoursNegatif1b") + "4" +
                                     Msg("Rapports_RH_EffetClimatJoursNegatif2") + " ouvrier."});
  EXPECT_EQ(Rangee(titre + 3), std::vector<std::string>{Msg("Rapports_PhraseInflation1") + " ouvriers " +
                                                        Msg("Rapports_PhraseInflation1b") + " " +
                                                        Msg("Rapports_PhraseInflation2") + "3,0\u202f%."});
  EXPECT_EQ(canvas.Texte(Rangee(titre + 1)[0])->points[0].x, 2 * 11);
}

TEST_F(SectionRH, StrikeLinesShareOnePageBreak) {
  NombreJoursGreve[E][AnneeCourante] = 6;
  const std::string greve = Msg("Rapports_Greve1") + " ouvriers " + Msg("Rapports_Greve1b");
  const std::string jours = Msg("Rapports_Greve2") + " ouvrier " + Msg("Rapports_Greve2b") + "6";
  // A first drawing without breaks finds the line where the strikes fall, from which the short
  // page is then measured.
  Dessiner();
  const float ligne = LigneDe(greve);
  ASSERT_GT(ligne, 0);
  EXPECT_EQ(LigneDe(jours), ligne + 1);

  // A preview whose first page ends two lines under the first strike line: both go over.
  rapport.LignesParPage = static_cast<int>(ligne) + 2;
  rapport.NumeroPage = 1;
  Dessiner(false);
  EXPECT_EQ(rapport.NumeroPage, 2);
  // Lines go on counting across preview pages, so the second page begins at ligne + 2.
  EXPECT_GE(LigneDe(greve), ligne + 2);
  EXPECT_EQ(LigneDe(jours), LigneDe(greve) + 1);
}

TEST_F(SectionRH, BreakdownLinesAddUpToTheClimateOfAComputedGame) {
  const test::ServicesDeTest services{"00"};
  test::JouerPartieVariee(11, 4);
  RapportRHClimatSocialDetaille = 1;
  // Nombre reads a "." only, so the separator must be set before the figures are drawn.
  DefinirSeparateurDecimal('.');
  for (int e = 0; e < NombreEntreprises; ++e) {
    SCOPED_TRACE(e);
    canvas.traces.clear();
    haut = -1;
    // Called directly because Dessiner draws firm E, while this goes through every firm of the
    // game.
    DessinerRH(rapport, canvas, UX, HL, kDebut, false, e, &haut, true);
    const float titre = LigneDe(Msg("Rapports_RH_CS_Titre"));
    ASSERT_GT(titre, 0);
    double somme = 0;
    // Seven causes on the seven lines under the title, then the total on the eighth.
    for (int k = 1; k <= 7; ++k) {
      const auto rangee = Rangee(titre + static_cast<float>(k));
      ASSERT_EQ(rangee.size(), 2u);
      somme += Nombre(rangee[1]);
    }
    const auto total = Rangee(titre + 8);
    ASSERT_EQ(total.size(), 2u);
    EXPECT_EQ(total[0], Msg("Rapports_RH_CS_Total"));
    // The tolerance allows for rounding: half a tenth on the total and half a hundredth on each of
    // the seven lines, 0.085 in all. A firm without workers shows a total of zero, whatever its
    // lines add up to.
    if (NOMBREDOUVRIER[e][4] > 0)
      EXPECT_NEAR(somme, Nombre(total[1]), 0.05 + 7 * 0.005);
    else
      EXPECT_EQ(total[1], "0.0");
  }
}

TEST_F(SectionRH, ShortPageSendsTheWorkforceTableAndTheBreakdownOverWithTheFrame) {
  // Ten years make the workforce table long enough to need a page of its own here.
  AnneeCourante = 10;
  RapportRHClimatSocialDetaille = 1;
  rapport.TitreEntete = "Rapport";
  test::ImprimanteEnregistreuse imprimante;
  imprimante.hauteur = 20 * 100;  // 18 lines of 100 units
  DocumentRapport document(rapport, E, {DessinerRH}, "Entreprise 2");
  ASSERT_TRUE(ImprimerDocument(document, imprimante));
  ASSERT_GE(imprimante.pages.size(), 3u);

  // The index, from 0, of the first page holding the text, or -1 when it is on none.
  const auto page = [&](const std::string& texte) {
    for (std::size_t p = 0; p < imprimante.pages.size(); ++p)
      if (imprimante.pages[p].Texte(texte) != nullptr) return static_cast<int>(p);
    return -1;
  };
  const int section = page(Msg("Rapports_RAPPORTRESOURCESHUMAINES"));
  EXPECT_EQ(section, 0);
  EXPECT_EQ(page("Ouvriers"), 1);
  EXPECT_EQ(page(std::to_string(AnneeCalendaire(10))), 1);  // its last year with it
  EXPECT_GT(page(Msg("Rapports_RH_CS_Titre")), page(Msg("Rapports_Element_analyse")));
  EXPECT_EQ(page(Msg("Rapports_RH_CS_Total")), page(Msg("Rapports_RH_CS_Titre")));

  // The first page closes the frame's two sides at its foot: from the band down to the break.
  std::vector<Point> gauche, droite;
  // Only vertical lines of pen width 2 count as the frame's sides; the second point of each is
  // kept as its foot.
  for (const Trace& t : imprimante.pages[0].DeType(Trace::Type::Ligne)) {
    if (t.stylo.epaisseur != 2 || t.points[0].x != t.points[1].x) continue;
    if (t.points[0].x == 7) gauche.push_back(t.points[1]);  // half the line's 12.5 units, rounded up
    if (t.points[0].x == LARGEUR_CADRE * 67) droite.push_back(t.points[1]);
  }
  // A single left side, and a right side that must end at the same height. That height is a
  // multiple of 100, a whole number of lines, and lies below the section's title.
  ASSERT_EQ(gauche.size(), 1u);
  EXPECT_NE(std::find(droite.begin(), droite.end(), Point{LARGEUR_CADRE * 67, gauche[0].y}), droite.end());
  EXPECT_EQ(gauche[0].y % 100, 0);
  EXPECT_LT(imprimante.pages[0].Texte(Msg("Rapports_RAPPORTRESOURCESHUMAINES"))->points[0].y, gauche[0].y);

  // On a tab the same page length breaks nothing.
  rapport.LignesParPage = 18;
  rapport.NumeroPage = 1;
  const float fin = Dessiner();
  EXPECT_EQ(rapport.NumeroPage, 1);
  // The section is longer than the page, so the unchanged page number does show that no break was
  // made.
  EXPECT_GT(fin, 18);
}

TEST_F(SectionRH, ComputedGamePrintedToPdf) {
  const test::ServicesDeTest services{"00"};
  test::JouerPartieVariee(7, 5);
  // The level is looked for in words below, so the figures must not replace it.
  RapportRemplacerIndicationClimatSocial = 0;
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const QString fichier = dossier.filePath(QStringLiteral("rh.pdf"));
  rapport.TitreEntete = "Rapport de fin d'année";
  // Firm 0, whose wage and climate level of year 5, the last one played, are searched in the PDF's
  // text.
  ASSERT_TRUE(test::ImprimerEnPdf(rapport, 0, {DessinerRH}, fichier));

  const QString tout = test::TexteDuPdf(fichier);
  for (const std::string& attendu : {std::string("RESSOURCES HUMAINES"), std::string("CLIMAT SOCIAL"),
                                     FormaterValeur(SAL[0][5], 0), TexteAmbiance(Ambiance[0][5])})
    EXPECT_TRUE(tout.contains(QString::fromStdString(attendu))) << attendu << " in " << tout.toStdString();
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
