// The financial report: the blocks its options bring in and the room each asks of the page, the
// shareholders' satisfaction with its criteria, the dividends, the diagnosis of the overdraft, the
// banker's line and the loss carried to next year.

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/Engine.h"
#include "platform/Imprimante.h"
#include "reports/DocumentRapport.h"
#include "reports/EtatsFinanciers.h"
#include "reports/FormatNombres.h"
#include "reports/SectionComptable.h"
#include "reports/SectionFinanciere.h"
#include "services/Messages.h"
#include "services/Toolbox.h"
#include "tests/reports/EtatsFinanciersTestOutils.h"
#include "tests/reports/RapportFixture.h"
#include "tests/support/VariedGame.h"
#include "tests/support/qt/MotsPdf.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::Trace;

TEST(DiagnosticEndettement, FirstBandTheOverdraftExceeds) {
  using Cles = std::vector<std::string>;
  const Cles cessation = {"Rapports_CessationDePaiement1", "Rapports_CessationDePaiement2"};
  struct Cas {
    float E;
    float D;
    Cles cles;
  };
  const Cas cas[] = {
      {1000, 500, {}},
      {1000, 501, {"Rapports_EndettementRelativementEleve"}},
      {1000, 1000, {"Rapports_EndettementRelativementEleve"}},
      {1000, 1001, {"Rapports_EndettementTrèsEleve"}},
      {1000, 1500, {"Rapports_EndettementTrèsEleve"}},
      {1000, 1501, {"Rapports_EndettementDangereux"}},
      {1000, 2001, {"Rapports_EndettementTresPreoccupant"}},
      {1000, 2501, {"Rapports_EndettementIntenable"}},
      {1000, 3000, {"Rapports_EndettementIntenable"}},
      {1000, 3001, cessation},
      {-1, 0, cessation},  // negative own funds: any overdraft, even none, exceeds them
      {0, 0, {}},
      {1000, 0, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::Message() << "E " << c.E << ", D " << c.D);
    Cles cles;
    for (const char* cle : ClesDiagnosticEndettement(c.E, c.D)) cles.push_back(cle);
    EXPECT_EQ(cles, c.cles);
  }
}

class SectionFinanciere : public test::RapportFixture {
 protected:
  static constexpr int E = 1;
  void SetUp() override {
    RapportFixture::SetUp();
    calculInteretsSimplifies = 1;  // no treasury block
    afficherRapportVariationTresorerie = 0;
    autoriseEmpruntAnnuel = 0;
    RapportAfficherSIG = 0;
    RapportToujoursAfficherSIG = 0;
    afficherSatisfactionDetailleeActionnaires = 0;
    afficherNoteSatisfactionActionnaires = 0;
    determinationDividendesParDirigeants = 0;
    RapportAfficherDecouvertAutorise = 0;
    RapportInvestissementMaxRD = 0;
    TAUXDINTERET = 0.05f;
    RATIODIVIDENDES = 0.5f;
  }
  float Dessiner(float y = 0, bool continu = true) {
    canvas.traces.clear();
    haut = -1;
    return DessinerFinancier(rapport, canvas, UX, HL, y, false, E, &haut, continu);
  }
  // The line a text was drawn on.
  float LigneDe(const std::string& texte) const {
    const Trace* t = canvas.Texte(texte);
    return t == nullptr ? -1 : static_cast<float>(t->points[0].y) / HL;
  }
  void ToutManquer() {
    const int a = AnneeCourante;
    for (TableauEntrepriseAnnee* critere :
         {&SatisfActionnairesBenef, &SatisfActionnairesResMoyen, &SatisfActionnairesVariationResultat,
          &SatisfActionnairesDividende, &SatisfActionnairesDividEspere, &SatisfActionnairesVariationDivid})
      (*critere)[E][a] = 0;
  }
  // Built once the fixture has set the pages' separator.
  std::vector<std::string> Explications() const {
    return {Msg("Rapports_satisfaction_perf_insuffisantes"),
            Msg("Rapports_satisfaction_perf_progression_resultat"),
            Msg("Rapports_satisfaction_perf_dividendes"),
            Msg("Rapports_satisfaction_rentabilite") + " " + Pourcentage(Rapport::TexteReel(5, 1)),
            Msg("Rapports_satisfaction_perf_progression_dividendes")};
  }
};

TEST_F(SectionFinanciere, WithEveryOptionOffOnlyTheAnalysisHeadingAndTheDividendLine) {
  DividendeEspere[E][AnneeCourante] = 1200;
  // Title band, 1.5; the room for the balances, one more line; heading, dividend line; close.
  EXPECT_EQ(Dessiner(), 6.5f);
  EXPECT_EQ(haut, -1);
  const Trace* titre = canvas.Texte(Msg("Rapports_Element_analyse"));
  ASSERT_NE(titre, nullptr);
  EXPECT_EQ(titre->points[0], (Point{28 * 11, Pixel(2.5f, HL)}));
  EXPECT_EQ(titre->police.style, STYLE_GRAS);
  EXPECT_EQ(LigneDe(Msg("Rapports_Lesdividendesquiserontversesen") + "\u00a0: 1 200"), 3.5f);
  for (const char* absent : {"Rapports_Tresorie", "Rapports_Finance_VarTresorerie_TableauDesVariations",
                             "Rapports_Emprunts_Tableau_recapitulatif", "Rapports_RAPPORT_SIG",
                             "Rapports_satisfaction_titre", "Rapports_DeficitDiffereAnneeProchaine"})
    EXPECT_FALSE(ADessine(Msg(absent))) << absent;
}

TEST_F(SectionFinanciere, BlocksInTheirOrderWhenTheirOptionsAreSet) {
  calculInteretsSimplifies = 0;
  afficherRapportVariationTresorerie = 1;
  autoriseEmpruntAnnuel = 1;
  RapportAfficherSIG = 1;
  RapportAfficherSIGPourEntreprise[E][AnneeCourante] = 1;
  Dessiner();
  const std::vector<float> lignes = {
      LigneDe(Msg("Rapports_Tresorie")), LigneDe(Msg("Rapports_Finance_VarTresorerie_TableauDesVariations")),
      LigneDe(Msg("Rapports_Emprunts_Tableau_recapitulatif")), LigneDe(Msg("Rapports_RAPPORT_SIG")),
      LigneDe(Msg("Rapports_Element_analyse"))};
  // The treasury's title sits two pixels above its first line, 1.5 lines under the band.
  EXPECT_EQ(canvas.Texte(Msg("Rapports_Tresorie"))->points[0].y, Pixel(1.5f, HL) - 2);
  for (std::size_t i = 1; i < lignes.size(); ++i) EXPECT_GT(lignes[i], lignes[i - 1]) << i;

  // The balances only for a ticked firm, or for every firm with the second option.
  RapportAfficherSIGPourEntreprise[E][AnneeCourante] = 0;
  Dessiner();
  EXPECT_FALSE(ADessine(Msg("Rapports_RAPPORT_SIG")));
  RapportToujoursAfficherSIG = 1;
  Dessiner();
  EXPECT_TRUE(ADessine(Msg("Rapports_RAPPORT_SIG")));
}

TEST_F(SectionFinanciere, CashFlowTableAsksRoomForItsLongestForm) {
  // A preview page of 40 lines: from line 6.5 a table of 34 lines does not fit.
  afficherRapportVariationTresorerie = 1;
  rapport.LignesParPage = 40;
  rapport.NumeroPage = 1;
  Dessiner(5, false);
  EXPECT_GE(LigneDe(Msg("Rapports_Finance_VarTresorerie_TableauDesVariations")), 40);

  rapport.NumeroPage = 1;
  Dessiner(4, false);
  EXPECT_EQ(LigneDe(Msg("Rapports_Finance_VarTresorerie_TableauDesVariations")), 5.5f);
}

TEST_F(SectionFinanciere, FirstYearHasNoDetailsButTheCriteriaTable) {
  afficherSatisfactionDetailleeActionnaires = 1;
  afficherNoteSatisfactionActionnaires = 1;
  AnneeCourante = 1;
  ToutManquer();
  Dessiner();
  EXPECT_FALSE(ADessine(rapport.TexteSatisfactionActionnaires(E)));
  for (const std::string& explication : Explications()) EXPECT_FALSE(ADessine(explication));
  // Heading 2.5, a blank line, the table's title on 4.5 and its seven rows from 5.5.
  EXPECT_EQ(LigneDe(Msg("Rapports_satisfaction_titre")), 4.5f);
  EXPECT_EQ(LigneDe(Msg("Rapports_satisfaction_CapaciteGenererBenefices")), 5.5f);
  EXPECT_EQ(LigneDe(Msg("Rapports_satisfaction_NoteSatisfaction")), 11.5f);
}

TEST_F(SectionFinanciere, FromTheSecondYearEachCriterionMissedIsExplained) {
  afficherSatisfactionDetailleeActionnaires = 1;
  const int a = AnneeCourante;
  DividendeVerse[E][a] = 750;
  ToutManquer();
  Dessiner();
  std::vector<std::string> phrases;
  for (float ligne = 3.5f; ligne < 3.5f + 7; ligne += 1) phrases.push_back(Rangee(ligne).front());
  std::vector<std::string> attendues = {rapport.TexteSatisfactionActionnaires(E),
                                        Msg("Dividendesverséscetteannée") + "\u00a0: 750"};
  const std::vector<std::string> explications = Explications();
  attendues.insert(attendues.end(), explications.begin(), explications.end());
  EXPECT_EQ(phrases, attendues);
  EXPECT_EQ(canvas.Texte(attendues[0])->points[0].x, 2 * 11);

  // Every criterion met: the sentence and the dividend only.
  for (TableauEntrepriseAnnee* critere :
       {&SatisfActionnairesBenef, &SatisfActionnairesResMoyen, &SatisfActionnairesVariationResultat,
        &SatisfActionnairesDividende, &SatisfActionnairesDividEspere, &SatisfActionnairesVariationDivid})
    (*critere)[E][a] = 1;
  Dessiner();
  for (const std::string& explication : Explications()) EXPECT_FALSE(ADessine(explication));
  EXPECT_EQ(LigneDe(Msg("Rapports_Lesdividendesquiserontversesen") + "\u00a0: 0"), 5.5f);
  // The dividends to come stand indented with the dividends paid above them.
  EXPECT_EQ(canvas.Texte(Msg("Rapports_Lesdividendesquiserontversesen") + "\u00a0: 0")->points[0].x,
            canvas.Texte(attendues[1])->points[0].x);
}

TEST_F(SectionFinanciere, CriteriaTableShowsThePointsEarnedAndTheScore) {
  afficherNoteSatisfactionActionnaires = 1;
  DefinirSeparateurDecimal(',');
  const int a = AnneeCourante;
  ToutManquer();
  SatisfActionnairesBenef[E][a] = 1;
  SatisfActionnairesDividende[E][a] = 1;
  PondSatisfActionnairesBenef = 2.5f;
  PondSatisfActionnairesDividende = 2;
  PondSatisfActionnairesResMoyen = 3;
  SatisfActionnaires[E][a] = 4.5f;
  Dessiner();
  const std::vector<std::pair<const char*, std::string>> rangees = {
      {"Rapports_satisfaction_CapaciteGenererBenefices", "2,5"},
      {"Rapports_satisfaction_Benefices_compares_concurrents", "0"},
      {"Rapports_satisfaction_Progression_des_resultats", "0"},
      {"Rapports_satisfaction_CapaciteVerserDesDividendes", "2"},
      {"Rapports_satisfaction_DividendesComparesPlacementSansRisque", "0"},
      {"Rapports_satisfaction_ProgressionDividendesVerses", "0"},
      {"Rapports_satisfaction_NoteSatisfaction", "4,5"}};
  for (std::size_t i = 0; i < rangees.size(); ++i) {
    SCOPED_TRACE(rangees[i].first);
    EXPECT_EQ(Rangee(5.5f + i), (std::vector<std::string>{Msg(rangees[i].first), rangees[i].second}));
  }
  // The value centred between columns 33 and 65.
  const Trace* note = canvas.Texte("4,5");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->points[0].x, 33 * 11 + (32 * 11) / 2 - 9);
  // A grid of seven lines over columns 1, 33 and 65 with two-pixel outer frames.
  int cadresEpais = 0;
  for (const Trace& t : canvas.DeType(Trace::Type::Polygone))
    if (t.stylo.epaisseur == 2 && t.points[0].x == 11 && t.points[1].x == 65 * 11) ++cadresEpais;
  EXPECT_EQ(cadresEpais, 2);
}

TEST_F(SectionFinanciere, DividendLinesWhenTheManagersDecide) {
  determinationDividendesParDirigeants = 1;
  const int a = AnneeCourante;
  struct Cas {
    float espere;
    float capitauxPropres;
    const char* montant;
  };
  // 5 % of the equity against what the shareholders expect: the greater.
  for (const Cas c : {Cas{100, 3000, "150"}, Cas{200, 3000, "200"}, Cas{150, 3000, "150"}}) {
    SCOPED_TRACE(c.espere);
    DividendeEspere[E][a] = c.espere;
    CAPITPRO[E][a] = c.capitauxPropres;
    Dessiner();
    EXPECT_EQ(LigneDe(Msg("Rapports_Lesdividendesesperes") + "\u00a0: " + c.montant), 3.5f);
    EXPECT_EQ(LigneDe(*rapport.TexteDividendesReels(E)), 4.5f);
    EXPECT_FALSE(ADessine(Msg("Rapports_Lesdividendesquiserontversesen") + "\u00a0: " + c.montant));
    // Both indented as the shareholders' sentences are.
    EXPECT_EQ(canvas.Texte(*rapport.TexteDividendesReels(E))->points[0].x, 2 * 11);
  }
}

TEST_F(SectionFinanciere, DebtDiagnosisInBoldUnderlinedWithInsolvencyAsOneText) {
  const int a = AnneeCourante;
  CAPITAL[E][a] = 600;
  REPORT[E][a] = 300;
  RESULTAT[E][a] = 100;
  Decouvert[E][a] = 3001;
  Dessiner();
  const Trace* diagnostic =
      canvas.Texte(Msg("Rapports_CessationDePaiement1") + Msg("Rapports_CessationDePaiement2"));
  ASSERT_NE(diagnostic, nullptr);
  EXPECT_EQ(diagnostic->points[0], (Point{11, Pixel(4.5f, HL)}));
  EXPECT_EQ(diagnostic->police.style, STYLE_GRAS | STYLE_SOULIGNE);
  EXPECT_EQ(canvas.police.style, STYLE_AUCUN);
  EXPECT_EQ(Dessiner(), 7.5f);

  Decouvert[E][a] = 500;
  EXPECT_EQ(Dessiner(), 6.5f);
}

TEST_F(SectionFinanciere, OverdraftLineOnlyWhenGrantedYetItsRoomIsAlwaysAsked) {
  RapportAfficherDecouvertAutorise = 1;
  // Pages of two lines: every block asked for starts a page, so the pages count the requests.
  const auto pages = [&] {
    rapport.LignesParPage = 2;
    rapport.NumeroPage = 1;
    Dessiner(0, false);
    return rapport.NumeroPage;
  };
  const int avecLigne = pages();
  EXPECT_FALSE(ADessine(Msg("Rapports_VotreBanquierVousAccordeUneLigneDeDecouvertDe") + " 0"));
  RapportAfficherDecouvertAutorise = 0;
  EXPECT_EQ(pages(), avecLigne - 1);

  // A granted line, in the display currency like every amount.
  RapportAfficherDecouvertAutorise = 1;
  EmpruntMax[E][AnneeCourante] = 1000;
  AfficherEnMonnaieDouble();
  Dessiner();
  EXPECT_EQ(LigneDe(Msg("Rapports_VotreBanquierVousAccordeUneLigneDeDecouvertDe") + " 2 000"), 4.5f);
}

TEST_F(SectionFinanciere, InvestmentCeilingAndDeferredDeficit) {
  RapportInvestissementMaxRD = 1;
  CAPFIRAISONNABLE[E][AnneeCourante] = 5000;
  RESULTATAVANTIS[E][AnneeCourante] = 0;
  EXPECT_EQ(Dessiner(), 7.5f);
  EXPECT_EQ(LigneDe(rapport.TexteInvestissementMaximum(E)), 4.5f);
  EXPECT_FALSE(ADessine(Msg("Rapports_DeficitDiffereAnneeProchaine")));

  // A loss before tax: a blank line, then the sentence on a line of its own above the closing band,
  // which paints the line above its foot.
  RESULTATAVANTIS[E][AnneeCourante] = -1;
  EXPECT_EQ(Dessiner(), 9.5f);
  const Trace* phrase = canvas.Texte(Msg("Rapports_DeficitDiffereAnneeProchaine"));
  ASSERT_NE(phrase, nullptr);
  EXPECT_EQ(LigneDe(Msg("Rapports_DeficitDiffereAnneeProchaine")), 6.5f);
  EXPECT_FALSE(canvas.Recouvert(*phrase));
}

TEST_F(SectionFinanciere, ComputedFirmsStatementsAndFinancialReportPrintedToPdfInBothForms) {
  const test::ServicesDeTest services{"00"};
  test::PoserParametresPartieVariee();
  for (int a = 1; a <= 4; ++a) {
    test::PoserDecisionsPartieVariee(11, a);
    AnneeCourante = a;
    CalculerAnnee();
  }
  afficherNoteSatisfactionActionnaires = 1;
  NomFichierPartie = "parties/Terminale";
  const TotauxBilan bilan = CalculerTotauxBilan(2);
  const TotauxCompteResultat compte = CalculerTotauxCompteResultat(2);

  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const auto imprimer = [&](const QString& nom, std::vector<ConstructeurSection> sections) {
    const QString fichier = dossier.filePath(nom);
    Printer().ForcerSortiePdf(300);
    Printer().DefinirChoixFichierPdf([&](const std::string&) { return fichier.toStdString(); });
    DocumentRapport document(rapport, 2, std::move(sections), "Rapport");
    const bool imprime = ImprimerDocument(document, Printer());
    Printer().DefinirChoixFichierPdf({});
    EXPECT_TRUE(imprime);
    return fichier;
  };
  // The numbers on the line of a label, from left to right: the two halves of a table and the
  // letters of the watermark interleave in pdftotext's reading order.
  const auto ligne = [](const std::vector<test::MotPdf>& mots, const QString& libelle) {
    const QStringList debut = libelle.split(' ');
    for (std::size_t i = 0; i + static_cast<std::size_t>(debut.size()) <= mots.size(); ++i) {
      bool trouve = true;
      for (qsizetype k = 0; k < debut.size() && trouve; ++k)
        trouve = mots[i + static_cast<std::size_t>(k)].texte == debut[k];
      if (!trouve) continue;
      std::vector<test::MotPdf> memeLigne;
      for (const auto& m : mots)
        if (std::abs(m.y - mots[i].y) < 1 && test::LireMontant(m.texte.toStdString())) memeLigne.push_back(m);
      std::sort(memeLigne.begin(), memeLigne.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
      QStringList textes;
      for (const auto& m : memeLigne) textes << m.texte;
      return textes.join(' ');
    }
    return QString();
  };

  for (const bool enLigne : {false, true}) {
    SCOPED_TRACE(enLigne ? "list form" : "two columns");
    etatsFinanciersEnLigne = enLigne;
    // The whole report: the accounting section, then the financial one.
    const QString tout = test::TexteDuPdf(
        imprimer(enLigne ? "liste.pdf" : "colonnes.pdf", {DessinerComptable, DessinerFinancier}));
    for (const char* attendu :
         {"COMPTABILITÉ", "RAPPORT FINANCIER", "ÉLÉMENTS D'ANALYSE", "Note de satisfaction des actionnaires"})
      EXPECT_TRUE(tout.contains(QString::fromUtf8(attendu))) << attendu;

    // The statements alone, on one page: each total on its label's line.
    const auto mots =
        test::MotsDuPdf(imprimer(enLigne ? "etats-liste.pdf" : "etats.pdf", {DessinerComptable}));
    // The liabilities' total is the assets', the equity's takes the rounding difference in.
    const BilanAffiche affiche = EquilibrerBilan(rapport, bilan.actif, bilan.capitauxPropres, bilan.dettes);
    std::vector<std::pair<QString, std::string>> totaux;
    if (enLigne) {
      totaux = {{"TOTAL DE L'ACTIF", FormaterValeur(bilan.actif, 0, true)},
                {"TOTAL DES DETTES", FormaterValeur(-bilan.dettes, 0, true)},
                {"TOTAL DES CAPITAUX PROPRES",
                 FormaterValeur(static_cast<long double>(affiche.capitauxPropres + affiche.ecart), 0, true)},
                {QString::fromUtf8("RÉSULTAT APRÈS IMPÔT"), FormaterValeur(RESULTAT[2][4], 0, true)}};
    } else {
      totaux = {{"TOTAL ACTIF", FormaterValeur(bilan.actif, 0)},
                {"TOTAL PASSIF", FormaterValeur(bilan.actif, 0)},
                {"TOTAL CHARGES", FormaterValeur(compte.charges, 0)},
                {"TOTAL PRODUITS", FormaterValeur(compte.produits, 0)}};
    }
    for (const auto& [libelle, montant] : totaux) {
      const QString texte = ligne(mots, libelle);
      EXPECT_TRUE(texte.contains(QString::fromStdString(montant)))
          << libelle.toStdString() << " " << montant << " in " << texte.toStdString();
    }
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
