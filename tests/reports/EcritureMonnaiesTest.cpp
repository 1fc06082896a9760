// How each page kind writes a price and an amount of the reference currency in every display
// currency and language: a price converted into another currency keeps two decimals, rounded, in
// the page's decimal form, the interface's, which every figure of the page shares; an amount stays
// whole; in the reference currency both stay as they were. The CSV writes the price as the pages do.
// The CSV header joins its labels as the language does, and an English page writes English
// typography.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "model/GameData.h"
#include "orders/DessinFeuilleOrdre.h"
#include "reports/EtatsFinanciersEnColonne.h"
#include "reports/EtatsFinanciersEnLigne.h"
#include "reports/EtudesMarche.h"
#include "reports/ExportCsv.h"
#include "reports/RapportSimplifie.h"
#include "reports/SectionCommerciale.h"
#include "reports/SectionComptable.h"
#include "reports/SectionFidelite.h"
#include "reports/SectionFinanciere.h"
#include "reports/SectionPrevisions.h"
#include "reports/SectionRH.h"
#include "reports/SectionSynthese.h"
#include "reports/SectionTechnique.h"
#include "reports/SectionTresorerie.h"
#include "reports/SoldesIntermediaires.h"
#include "reports/TableauEmprunts.h"
#include "reports/VariationTresorerie.h"
#include "services/ChampNombre.h"
#include "services/Messages.h"
#include "tests/reports/RapportFixture.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// A price of 37 and an amount of 4321 held in the reference currency, shown in a display currency
// worth `taux` of it in the unit `unite` (1 units, 3 thousands); no rate: the reference itself.
// The texts use "." and are written with the page's separator where it differs.
struct Affichage {
  const char* nom;
  float taux;
  int unite;
  const char* prix;
  const char* montant;
};

// clang-format off
const Affichage kAffichages[] = {
    {"reference",           0,     1, "37",    "4 321"},
    {"rate 1",              1,     1, "37.00", "4 321"},
    {"rate 1.25",           1.25f, 1, "46.25", "5 401"},
    {"rate 1.3",            1.3f,  1, "48.10", "5 617"},
    {"rate 2",              2,     1, "74.00", "8 642"},
    {"rate 1.3 thousands",  1.3f,  3, "0.05",  "6"},
    {"rate 2 thousands",    2,     3, "0.07",  "9"},
};
// clang-format on

constexpr float PRIX = 37;
constexpr float MONTANT = 4321;

std::string AvecSeparateur(std::string texte, char separateur) {
  for (char& c : texte)
    if (c == '.') c = separateur;
  return texte;
}

// A page writes its decimals in one form: no figure of it has the other separator between digits.
// The program's name and version in the footer ("Tarnelio Melisk 17.2") is no figure.
::testing::AssertionResult UneFormeDecimale(const std::vector<std::string>& textes, char separateur) {
  const char autre = separateur == ',' ? '.' : ',';
  for (const std::string& t : textes)
    if (t.find("Tarnelio") == std::string::npos)
      for (std::size_t i = 1; i + 1 < t.size(); ++i)
        if (t[i] == autre && std::isdigit(static_cast<unsigned char>(t[i - 1])) &&
            std::isdigit(static_cast<unsigned char>(t[i + 1])))
          return ::testing::AssertionFailure() << "\"" << t << "\"";
  return ::testing::AssertionSuccess();
}

class EcritureMonnaies : public test::RapportFixture {
 protected:
  void SetUp() override {
    RapportFixture::SetUp();
    // Each language loaded gives its own separator.
    DefinirSeparateurDecimal(std::nullopt);
    NombreProduits = 1;
    NombreAnnees = 10;
    NomProduitA = "Alpha";
    NomEntreprise[0] = "Nord";
    NomEntreprise[1] = "Sud";
    NomSalarie = "worker";
    ModuleSousTraitance = 1;
    autoriseSousTraitance = 1;
    CAPITAL[1][a] = 1000;
    for (int t = 0; t < NB_ANNEES_SLOTS; ++t) Demande[0][t] = 1000;
  }

  void Afficher(const Affichage& affichage) {
    monnaies = GestionnaireMonnaie{};
    monnaies.AjouteMonnaie("Reference", "R", 0);
    monnaies.SetMonnaieReference(0);
    if (affichage.taux > 0) {
      monnaies.AjouteMonnaie("Affichee", "A", 1);
      monnaies.SetUnite("Affichee", affichage.unite);
      monnaies.SetTaux("Affichee", "Reference", affichage.taux);
      monnaies.SetMonnaieCourante(1);
    } else {
      monnaies.SetMonnaieCourante(0);
    }
    rapport.monnaie = &monnaies;
  }

  const int a = 3;
  GestionnaireMonnaie monnaies;
};

TEST_F(EcritureMonnaies, PricesAndAmountsOnEveryPageKindInEveryCurrencyAndLanguage) {
  for (const char* langue : {"00", "01"}) {
    const test::ServicesDeTest services{langue};
    const char separateur = SeparateurDecimal();
    for (const Affichage& affichage : kAffichages) {
      SCOPED_TRACE(std::string("language ") + langue + ", " + affichage.nom);
      Afficher(affichage);
      // Sud sells Alpha at 37 and advertises for 4321; it bought 4 Alpha from Nord at 37.
      PVA[1][a] = PRIX;
      PBA[1][a] = MONTANT;
      AchatSsTraitACalcule[1][0][a] = 4;
      PrixSsTraitA[1][0][a] = PRIX;
      PrixEtude = PRIX;

      // The commercial report: the market table, the competition table and the sub-contracting
      // table write Sud's price alike, in the page's separator.
      const std::string prixPage = AvecSeparateur(affichage.prix, separateur);
      canvas.traces.clear();
      DessinerCommercial(rapport, canvas, UX, HL, 1, false, 1, &haut, true);
      const std::vector<std::string> textes = Textes();
      EXPECT_EQ(std::count(textes.begin(), textes.end(), prixPage), 3)
          << "market, competition and sub-contracting prices";
      EXPECT_TRUE(ADessine(affichage.montant)) << "advertising";
      EXPECT_TRUE(UneFormeDecimale(textes, separateur)) << "commercial report";

      // The simplified report's price column, in the interface's separator.
      canvas.traces.clear();
      DessinerRapportSimplifie(rapport, canvas, 1, false, true);
      EXPECT_TRUE(ADessine(prixPage)) << "simplified report";
      EXPECT_TRUE(UneFormeDecimale(Textes(), separateur)) << "simplified report";

      // The market study's invoice line ends with its price.
      canvas.traces.clear();
      DessinerEtudeVentes(rapport, canvas, 1, 11, 16, 1, false, 1);
      bool facture = false;
      for (const std::string& t : Textes()) facture = facture || t.ends_with(" " + prixPage);
      EXPECT_TRUE(facture) << "market study";
      EXPECT_TRUE(UneFormeDecimale(Textes(), separateur)) << "market study";

      // The CSV: the price as the pages write it, in the separator a spreadsheet of this machine
      // reads; a converted one never carries the fifteen digits of a widened float.
      ExportCsv csv;
      csv.monnaie = &monnaies;
      for (const ColonneExport& colonne : ColonnesExport(a)) {
        if (colonne.libelle.find(Msg("Rapports_CommercialPrixDeVente2")) != std::string::npos &&
            colonne.libelle.ends_with(NomProduitA)) {
          EXPECT_EQ(csv.TexteValeur(colonne, 1),
                    affichage.taux > 0 ? AvecSeparateur(affichage.prix, SeparateurDecimalRegional()) : "37")
              << "CSV";
        }
      }

      // The order sheet of Sud for year 3: its price as typed, converted, in the page's separator.
      ZonesFeuilleOrdre zones;
      zones.imprimeSaisie = true;
      canvas.traces.clear();
      DessinerFeuilleOrdre(canvas, 100, 0, zones, 1, a, monnaies);
      EXPECT_TRUE(ADessine(prixPage)) << "order sheet";
      EXPECT_TRUE(UneFormeDecimale(Textes(), separateur)) << "order sheet";
    }
  }
}

// Every section of the year-end report writes its figures in one decimal form, the interface's,
// in every display currency: prices, quality notes, rates and averages alike.
TEST_F(EcritureMonnaies, EveryReportSectionWritesOneDecimalForm) {
  const std::pair<const char*, ConstructeurSection> sections[] = {
      {"synthesis", DessinerSynthese},
      {"accounts", DessinerComptable},
      {"accounts in a column", DessinerComptableEnColonne},
      {"accounts in a row", DessinerComptableEnLigne},
      {"intermediate balances", DessinerSIG},
      {"financial", DessinerFinancier},
      {"loans", DessinerTableauEmprunts},
      {"treasury", DessinerTresorerie},
      {"treasury variation", DessinerVariationTresorerie},
      {"human resources", DessinerRH},
      {"technical", DessinerTechnique},
      {"commercial", DessinerCommercial},
      {"loyalty", DessinerFidelite},
      {"forecasts", DessinerPrevisions},
  };
  for (const char* langue : {"00", "01"}) {
    const test::ServicesDeTest services{langue};
    for (const Affichage& affichage : kAffichages) {
      Afficher(affichage);
      PVA[1][a] = 7.76f;
      QLA[1][a] = 2.7f;
      NOMBREDOUVRIER[1][a] = 10;
      ClimatSocial[1][a] = 7.7f;
      for (const auto& [nom, dessiner] : sections) {
        SCOPED_TRACE(std::string("language ") + langue + ", " + affichage.nom + ", " + nom);
        canvas.traces.clear();
        haut = -1;
        dessiner(rapport, canvas, UX, HL, 1, false, 1, &haut, true);
        EXPECT_TRUE(UneFormeDecimale(Textes(), SeparateurDecimal()));
      }
    }
  }
}

// Every label of the CSV header that names a machine age joins it as the language writes a colon.
TEST_F(EcritureMonnaies, CsvHeaderJoinsItsLabelsAsTheLanguageDoes) {
  const struct {
    const char* langue;
    const char* age1;
  } cas[] = {{"00", " 1 : "}, {"01", " 1: "}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.langue);
    const test::ServicesDeTest services{c.langue};
    int jointes = 0;
    for (const ColonneExport& colonne : ColonnesExport(a)) {
      EXPECT_EQ(colonne.libelle.find(c.langue == std::string("01") ? " : " : " 1: "), std::string::npos)
          << colonne.libelle;
      if (colonne.libelle.find(Msg("Rapports_Age") + c.age1) != std::string::npos) ++jointes;
    }
    EXPECT_EQ(jointes, 8) << "four labels of age 1 for each kind of machine";
  }
}

// An English page writes no blank before a colon or a percent sign and numbers a firm "No. 2".
TEST_F(EcritureMonnaies, EnglishPagesWriteEnglishTypography) {
  const test::ServicesDeTest services{"01"};
  Afficher(kAffichages[3]);
  RapportPartsMarche = 1;
  PartDeMarcheEnVolumeProduitA[1][a] = 56;
  PVA[1][a] = PRIX;
  ProduitSsTraitance[1][a] = 70;
  AvancementRechercheB[1] = 44;
  RapportAfficherScientifique = 1;
  std::vector<std::string> textes;
  // The income statements in a column and in a row, the technical report, the commercial one.
  for (const ConstructeurSection dessiner :
       {DessinerComptableEnColonne, DessinerComptableEnLigne, DessinerTechnique, DessinerCommercial}) {
    canvas.traces.clear();
    haut = -1;
    dessiner(rapport, canvas, UX, HL, 1, false, 1, &haut, true);
    for (const std::string& t : Textes()) textes.push_back(t);
  }
  EXPECT_NE(std::find(textes.begin(), textes.end(), Msg("Rapport_Produitsdesoustraitance")), textes.end());
  EXPECT_TRUE(std::any_of(textes.begin(), textes.end(), [](const std::string& t) {
    return t.find(" 44% of the development") != std::string::npos;
  }));
  canvas.traces.clear();
  DessinerRapportSimplifie(rapport, canvas, 1, false, true);
  for (const std::string& t : Textes()) textes.push_back(t);
  ZonesFeuilleOrdre zones;
  zones.imprimeSaisie = true;
  zones.imprimeNumero = true;
  zones.imprimeNEN = true;
  canvas.traces.clear();
  DessinerFeuilleOrdre(canvas, 100, 0, zones, 1, a, monnaies);
  for (const std::string& t : Textes()) textes.push_back(t);
  textes.push_back(SousTitreRapportSimplifie(rapport, 1));
  textes.push_back(TitreDocumentSimplifie(1));
  for (const std::string& t : textes) {
    EXPECT_EQ(t.find(" :"), std::string::npos) << t;
    EXPECT_EQ(t.find(" %"), std::string::npos) << t;
    EXPECT_EQ(t.find("\xC2\xB0"), std::string::npos) << t;  // "N°"
    EXPECT_EQ(t.find("sous traitance"), std::string::npos) << t;
  }
  EXPECT_NE(SousTitreRapportSimplifie(rapport, 1).find("Firm No. 2/2"), std::string::npos);
  EXPECT_NE(TitreDocumentSimplifie(1).find("firm No. 2: Sud"), std::string::npos);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
