// The CSV export of the year's results: the bytes of its frame, the 121 columns of a firm's row,
// the files of an export, and files read back by a reader of quoted fields.

#include "reports/ExportCsv.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/Cp1252.h"
#include "files/FichierTexte.h"
#include "model/Engine.h"
#include "model/GameData.h"
#include "reports/EtatsFinanciers.h"
#include "reports/FormatNombres.h"
#include "services/EchecEcriture.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Typographie.h"
#include "tests/reports/RapportFixture.h"
#include "tests/support/DroitsOrdinaires.h"
#include "tests/support/VariedGame.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

namespace fs = std::filesystem;
using Lignes = std::vector<std::vector<std::string>>;

// A reader of quoted fields (RFC 4180, any one-byte separator) that decodes Windows-1252. A line
// ends with CR LF; the separator that follows the last field adds no field. An unquoted field runs
// to the next separator or line end.
Lignes LireCsv(const std::string& octets, char separateur = ',') {
  // Fields gather in ligne, which moves to lignes at each CR LF. Empty input gives no line at all.
  Lignes lignes;
  std::vector<std::string> ligne;
  std::size_t i = 0;
  while (i < octets.size()) {
    std::string champ;
    if (octets[i] == '"') {
      ++i;
      while (i < octets.size()) {
        // The doubled quote is tested before the closing one, otherwise "a""b" would end after a
        // instead of giving a"b.
        if (octets[i] == '"' && i + 1 < octets.size() && octets[i + 1] == '"') {
          champ += '"';
          i += 2;
        } else if (octets[i] == '"') {
          ++i;
          break;
        } else {
          champ += octets[i++];
        }
      }
    } else {
      while (i < octets.size() && octets[i] != separateur && octets[i] != '\r') champ += octets[i++];
    }
    // Decoded once the field is complete. Windows-1252 uses one byte per character, so the byte
    // comparisons above cannot cut an accented letter in two.
    ligne.push_back(cp1252::VersUtf8(champ));
    // The separator is consumed before the line end is looked for, so "a", followed by CR LF gives
    // one field and not an empty second one.
    if (i < octets.size() && octets[i] == separateur) ++i;
    if (i + 1 < octets.size() && octets[i] == '\r' && octets[i + 1] == '\n') {
      lignes.push_back(ligne);
      ligne.clear();
      i += 2;
    }
  }
  // Keeps a last line that has no CR LF after it.
  if (!ligne.empty()) lignes.push_back(ligne);
  return lignes;
}

std::string LireOctets(const fs::path& chemin) {
  // Binary mode leaves CR LF as written. A file that cannot be opened reads as an empty string,
  // which then parses to zero lines.
  std::ifstream f(chemin, std::ios::binary);
  std::ostringstream o;
  o << f.rdbuf();
  return o.str();
}

// Each test sets the model's globals, exports one row to memory and parses it again. With 2018 as
// first year and 3 as current year, the labels show 2018 + 3 - 1 = 2020. Values stored for the
// exported year therefore go at index 3, and those of the year before at index 2.
class ExportCsvTest : public test::RapportFixture {
 protected:
  void SetUp() override {
    // The base fixture runs first, so the values below are the ones that stay.
    RapportFixture::SetUp();
    DefinirSeparateurDecimal('.');
    NombreEntreprises = 2;
    AnneeInitiale = 2018;
    AnneeCourante = 3;
    NomProduitA = "Velo";
    NomProduitB = "Trottinette";
    NomProduitC = "Roller";
    // No currency manager: amounts are exported unconverted until a test supplies one.
    export_.monnaie = nullptr;
  }
  void TearDown() override { RapportFixture::TearDown(); }

  std::string Ligne(int entreprise) {
    std::ostringstream flux;
    // The globals are read at this call, so a test can change a value and export again to see the
    // effect.
    export_.ExporterEntreprise(flux, entreprise, AnneeCourante);
    return flux.str();
  }
  // The value of column n (from 1) in firm 0's row.
  std::string Valeur(int n) { return LireCsv(Ligne(0)).at(0).at(n - 1); }

  // A member, so the message catalogue is in place before SetUp() runs.
  test::ServicesDeTest services{"00"};
  ExportCsv export_;
};

TEST_F(ExportCsvTest, FrameBytes) {
  // The block is exported for year 1 below, so its labels show 2021 + 1 - 1 = 2021.
  AnneeInitiale = 2021;
  struct Cas {
    const char* nom;
    std::string separateur;
    int ligne;  // of the internal-variables block
    std::string attendu;
    bool auDebut;
  };
  // Byte E9 is é in Windows-1252. The literal is cut right after it because the next letter, e, is
  // also a hexadecimal digit and would be taken into the escape.
  const Cas cas[] = {
      {"block's first header field", ",", 1,
       "\"Pond\xE9ration prix Velo ann\xE9"
       "e 2021\",",
       true},
      {"marker line", ",", 0, "#variables internes#\r\n", true},
      {"a field line ends with quote, separator, CR LF", ",", 2, "\",\r\n", false},
      {"semicolon", ";", 2, "\";\r\n", false},
      {"empty separator: CR LF right after the last quote", "", 2, "0\"\r\n", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    export_.separateur = c.separateur;
    std::ostringstream flux;
    export_.ExporterVariablesInternes(flux, 1);
    const std::string tout = flux.str();
    std::vector<std::string> lignes;
    // Cuts after each CR LF and keeps those two bytes in the piece, since the line ends are part
    // of what is compared. Bytes after the last CR LF would be left out.
    for (std::size_t debut = 0, fin; (fin = tout.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
      lignes.push_back(tout.substr(debut, fin + 2 - debut));
    ASSERT_EQ(lignes.size(), 3u);
    const std::string& l = lignes[c.ligne];
    if (c.auDebut)
      EXPECT_EQ(l.substr(0, c.attendu.size()), c.attendu);
    else
      EXPECT_EQ(l.substr(l.size() - c.attendu.size()), c.attendu);
    // With nothing between fields, a closing quote touches the next opening one. The reader above
    // would take that pair for an escaped quote, so this test looks at the raw bytes.
    if (c.separateur.empty()) {
      EXPECT_NE(lignes[1].find("\"\""), std::string::npos);
    }
  }
}

TEST_F(ExportCsvTest, InternalVariablesBlockLabelsAndValues) {
  DefinirSeparateurDecimal(',');
  // Makes the exported year 3 the last of the game.
  NombreAnnees = 3;
  // The first four fields of product A: 0.4 and 0.3 show the digits of their floats, while 0.25
  // and 1500 are exact.
  PONDPXA[3] = 0.4f;
  PONDCOA[3] = 0.3f;
  PONDQLA[3] = 0.25f;
  PONDRIGA[3] = 1500;
  DTAPrevAnneeSuivante[3] = 0;  // the last year forecasts nothing
  std::ostringstream flux;
  export_.ExporterVariablesInternes(flux, 3);
  const Lignes l = LireCsv(flux.str());
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0], std::vector<std::string>{"#variables internes#"});
  // Five fields for each of three products. Product B starts at index 5 and C at 10, so the
  // communication weight, second in its group, is found at 1, 6 and 11.
  ASSERT_EQ(l[1].size(), 15u);
  ASSERT_EQ(l[2].size(), 15u);
  const std::vector<std::string> valeurs(l[2].begin(), l[2].begin() + 5);
  EXPECT_EQ(valeurs,
            (std::vector<std::string>{"0,400000005960464", "0,300000011920929", "0,25", "1500", "0"}));
  // The comparison is exact, blanks included: the communication labels have two before the year,
  // the fidelity label further down has one.
  EXPECT_EQ(l[1][1], "Pondération communication Velo année  2020");
  EXPECT_EQ(l[1][6], "Pondération communication Trottinette année  2020");
  EXPECT_EQ(l[1][11], "Pondération communication Roller année  2020");
  // The forecast's label names the year after the exported one: 2020 + 1.
  EXPECT_EQ(l[1][4], "Demande totale prévisionnelle en Velo pour l’année suivante : 2021");
  EXPECT_EQ(l[1][13], "Pondération fidélité Roller année 2020");
}

TEST_F(ExportCsvTest, HeaderAndRowHave121FieldsAndYearLabels) {
  // One product in play does not shorten the row: the columns of the other two products stay, with
  // their headings, so the layout is the same for every game.
  NombreProduits = 1;
  // ENTETE_EXPORT takes the place of a firm's index and asks for the headings instead of values.
  const Lignes entete = LireCsv(Ligne(ENTETE_EXPORT));
  const Lignes ligne = LireCsv(Ligne(1));
  ASSERT_EQ(entete.size(), 1u);
  ASSERT_EQ(ligne.size(), 1u);
  EXPECT_EQ(entete[0].size(), 121u);
  EXPECT_EQ(ligne[0].size(), 121u);
  EXPECT_EQ(ColonnesExport(AnneeCourante).size(), 121u);
  // Column numbers count from 1, and the heading of each of these carries the exported year.
  for (int n : {7, 10, 16, 19, 25, 28}) {
    SCOPED_TRACE(n);
    EXPECT_NE(entete[0][n - 1].find("2020"), std::string::npos) << entete[0][n - 1];
  }
  // Two blanks join the two halves of a label and the product name in a block's first field.
  EXPECT_EQ(std::count(entete[0][2].begin(), entete[0][2].end(), ' ') >= 2, true);
  EXPECT_EQ(entete[0][0], "entreprise numero");
  EXPECT_EQ(entete[0][73], "avancement Trottinette (en %)");
  EXPECT_EQ(entete[0][74], "avancement Roller (en %)");
  EXPECT_EQ(entete[0][98], "description charge exceptionnelle 1");
  EXPECT_EQ(entete[0][119], "produit exceptionnel 3");
  // Firm index 1 is written as firm 2.
  EXPECT_EQ(ligne[0][0], "2");
}

TEST_F(ExportCsvTest, ValuesOfSingleColumns) {
  struct Cas {
    const char* nom;
    // Runs after the reset in the loop below, so a case starts from the start-up state plus its
    // own change.
    std::function<void()> poser;
    int colonne;
    std::string attendu;
  };
  // Prices keep the digits of their float, while research progress is cut down: 99.9 reads 99, so
  // unfinished research cannot pass for 100. A result of -500 leaves 0 in column 106, gives 500 in
  // 114 and enters the total of 121. A machine bought at 1000 is worth 800 at age 1, and one worth
  // 700 sold for 200 loses 500.
  const Cas cas[] = {
      {"price 12.3f widened", [] { PVA[0][3] = 12.3f; }, 3, "12.3000001907349"},
      {"price 12.5 keeps its decimals", [] { PVA[0][3] = 12.5f; }, 3, "12.5"},
      {"research 99.9 truncated", [] { AvancementRechercheB[0] = 99.9f; }, 74, "99"},
      {"research 100", [] { AvancementRechercheC[0] = 100; }, 75, "100"},
      {"loss: RC", [] { RESULTAT[0][3] = -500; }, 106, "0"},
      {"loss: RP", [] { RESULTAT[0][3] = -500; }, 114, "500"},
      {"profit: RC", [] { RESULTAT[0][3] = 500; }, 106, "500"},
      {"profit: RP", [] { RESULTAT[0][3] = 500; }, 114, "0"},
      {"result 0: RC", [] { RESULTAT[0][3] = 0; }, 106, "0"},
      {"result 0: RP", [] { RESULTAT[0][3] = 0; }, 114, "0"},
      {"loss counts in total products", [] { RESULTAT[0][3] = -500; }, 121, "500"},
      {"opening stock of the year before", [] { STB[0][2] = 42; }, 16, "42"},
      {"classical machines of age 5", [] { MACHINESCLASSIQUESDAGENU[0][3][4] = 3; }, 46, "3"},
      {"machine value at age 1", [] { PRIXSIM = 1000; }, 33, "800"},
      {"moins-value", [] { ValeurDesMachinesVendues[0][3] = 700, VenteDeMachines[0][3] = 200; }, 98, "500"},
      {"quality level, one decimal", [] { NoteQualiteA[0][3] = 7.25f; }, 6, "7.3"},
      {"social climate, two decimals", [] { ClimatSocial[0][3] = 3.5f; }, 72, "3.50"},
      {"exceptional charges summed in order",
       [] {
         // One digit place per amount, so the sum 123 would show which of the three was left out.
         CHARGEEXCEPTIONNELLEMONTANT[0][3][0] = 100, CHARGEEXCEPTIONNELLEMONTANT[0][3][1] = 20,
         CHARGEEXCEPTIONNELLEMONTANT[0][3][2] = 3;
       },
       107, "123"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The reset also wipes the names, years and firm count this fixture relies on, hence SetUp()
    // again before the case's own value is stored.
    test::RemettreEtatDemarrage();
    SetUp();
    c.poser();
    EXPECT_EQ(Valeur(c.colonne), c.attendu);
  }
}

// A value of ten whole digits and more is written with every digit of its float, in each form: an
// exponent's mantissa would bring it back tens of units off.
TEST_F(ExportCsvTest, HugeValuesKeepEveryDigit) {
  // The exact whole value of a float, in full, whatever the locale.
  const auto entier = [](float v) {
    // Widening a float to double is exact, so these are the float's own digits. The longest value
    // needs 39 digits and a sign, well within 64 bytes.
    char texte[64];
    const auto fin =
        std::to_chars(texte, texte + sizeof texte, static_cast<double>(v), std::chars_format::fixed, 0);
    return std::string(texte, fin.ptr);
  };
  // The literals are rounded to the nearest float, so the expected texts are computed from the
  // stored values and not typed by hand.
  const float perte = -869944131600.0f;
  const float climat = 3.0e10f;
  const float prix = 4.0e20f;
  const float plusGrand = std::numeric_limits<float>::max();
  const std::vector<ColonneExport> colonnes = ColonnesExport(AnneeCourante);
  // Found by its heading, so the test does not depend on the column's place. It counts from 1, as
  // Valeur() expects.
  int capital = -1;
  for (std::size_t n = 0; n < colonnes.size(); ++n)
    if (colonnes[n].libelle == Msg("Rapports_FinancierCapital")) capital = static_cast<int>(n) + 1;
  // Without a match, Valeur() would be asked for column -1.
  ASSERT_NE(capital, -1);
  struct Cas {
    const char* nom;
    std::function<void()> poser;
    int colonne;
    std::string attendu;
  };
  // One case for each way a number is written: whole, one decimal, two decimals and general. The
  // last one sits at the edge: near ten thousand million, floats are 1024 apart, and 9999998976 is
  // the one just below 10000000000.
  const Cas cas[] = {
      {"a whole amount", [&] { RESULTAT[0][3] = perte; }, 114, entier(-perte)},
      {"a whole amount below zero", [&] { CAPITAL[0][3] = perte; }, capital, entier(perte)},
      {"two decimals", [&] { ClimatSocial[0][3] = climat; }, 72, entier(climat) + ".00"},
      {"one decimal", [&] { NoteQualiteA[0][3] = climat; }, 6, entier(climat) + ".0"},
      {"the general form", [&] { PVA[0][3] = prix; }, 3, entier(prix)},
      {"the largest float", [&] { PVA[0][3] = plusGrand; }, 3, entier(plusGrand)},
      {"just under ten digits", [] { RESULTAT[0][3] = -9999998976.0f; }, 114, "9999998976"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    test::RemettreEtatDemarrage();
    SetUp();
    c.poser();
    EXPECT_EQ(Valeur(c.colonne), c.attendu);
    // Said separately so that a failure points at the exponent form.
    EXPECT_EQ(Valeur(c.colonne).find('E'), std::string::npos);
  }
  // Checks the helper itself: the largest float is about 3.4 times ten to the 38th, hence 39
  // digits.
  EXPECT_EQ(entier(plusGrand).size(), 39u);
}

TEST_F(ExportCsvTest, TotalsAreThoseOfTheReportsStatements) {
  // Amounts of different sizes, so a missing item shows in the total.
  IMMO[0][3] = 1000, STOCKS[0][3] = 200, BANQUE[0][3] = 30, CreanceClients[0][3] = 4;
  CAPITAL[0][3] = 900, RESULTAT[0][3] = 300;
  // The balance sheet's totals are the engine's: 1000 + 200 + 30 + 4, and 900 + 300 + 7 of debts.
  TotalActif[0][3] = 1234, CAPITPRO[0][3] = 1200, TotalDettes[0][3] = 7, TotalPassif[0][3] = 1207;
  // Charges and products that have no column of their own still count in the totals.
  ACHATS[0][3] = 1000, ChargeEtudes[0][3] = 200, ChargeSsTraitance[0][3] = 50, InteretsSurEmprunt[0][3] = 7;
  // Ten times 150 units makes 1500 of sales, and 57 of sub-contracting brings the products to
  // 1557. Charges of 1257 plus the profit of 300 give the same figure, so both sides balance.
  PVA[0][3] = 10, VentesReellesA[0][3] = 150, ProduitSsTraitance[0][3] = 57;
  // The export is compared both with typed figures and with the reports' totals. Agreement with
  // the reports alone would not notice an error common to the two.
  const TotauxBilan bilan = CalculerTotauxBilan(0);
  const TotauxCompteResultat compte = CalculerTotauxCompteResultat(0);
  EXPECT_EQ(Valeur(81), "1234");
  EXPECT_EQ(Valeur(81), Rapport::TexteEntier(bilan.actif));
  EXPECT_EQ(Valeur(87), "1207");
  EXPECT_EQ(Valeur(87), Rapport::TexteEntier(bilan.passif));
  EXPECT_EQ(Valeur(107), "1557");  // 1000 + 200 + 50 + 7 and the profit of 300
  EXPECT_EQ(Valeur(121), "1557");  // 1500 + 57
  EXPECT_EQ(Valeur(107), Rapport::TexteEntier(compte.charges));
  EXPECT_EQ(Valeur(121), Rapport::TexteEntier(compte.produits));
}

TEST_F(ExportCsvTest, DisplayCurrencyChangesExactlyTheConvertedColumns) {
  // A computed game fills many columns with amounts, where a start-up state would leave zeros that
  // no rate can change.
  test::PoserParametresPartieVariee();
  for (int a = 1; a <= 3; ++a) {
    test::PoserDecisionsPartieVariee(3, a);
    AnneeCourante = a;
    CalculerAnnee();
  }
  // Taken before the display currency changes, so both rows come from the same results and differ
  // by conversion alone.
  const std::vector<std::string> reference = LireCsv(Ligne(0)).at(0);
  AfficherEnMonnaieDouble();
  export_.monnaie = &double_;
  const std::vector<std::string> convertie = LireCsv(Ligne(0)).at(0);
  const std::vector<ColonneExport> colonnes = ColonnesExport(AnneeCourante);
  ASSERT_EQ(reference.size(), 121u);
  ASSERT_EQ(convertie.size(), 121u);
  int changees = 0;
  for (int n = 0; n < 121; ++n) {
    SCOPED_TRACE(colonnes[n].libelle);
    // The column's own description says whether it converts. A column without conversion, such as
    // a quantity or a score, has to come out identical.
    if (!colonnes[n].conversion) {
      EXPECT_EQ(convertie[n], reference[n]);
    } else if (reference[n] != "0") {
      // Zero amounts are skipped because zero converted is still zero.
      EXPECT_NE(convertie[n], reference[n]);
      ++changees;
    }
  }
  // A lower bound, so the test cannot pass on a row of zeros where nothing was compared.
  EXPECT_GT(changees, 30);
}

// Converted into another display currency, an amount the general form writes and a price read as
// the pages write converted prices, with two decimals: 422.3 at two for one is 844.6 in a float,
// which the general form would write "844.599975585938".
TEST_F(ExportCsvTest, ConvertedGeneralAmountsAndPricesReadWithTwoDecimals) {
  const std::vector<ColonneExport> colonnes = ColonnesExport(AnneeCourante);
  // The prefix stops before the accented letter, so the match does not depend on how the source
  // spells it.
  int recherche = -1;
  for (std::size_t n = 0; n < colonnes.size(); ++n)
    if (colonnes[n].libelle.starts_with("Effort cumul")) recherche = static_cast<int>(n) + 1;
  ASSERT_NE(recherche, -1);
  // The wage's heading comes from the catalogue, so it is compared whole with the same message.
  int salaire = -1;
  for (std::size_t n = 0; n < colonnes.size(); ++n)
    if (colonnes[n].libelle == Msg("Rapports_SocialSalaire")) salaire = static_cast<int>(n) + 1;
  ASSERT_NE(salaire, -1);
  BUDGETRECHERCHECUMULE[0][3] = 422.3f;
  PVA[0][3] = 12.3f;
  SAL[0][3] = 2.25f;
  EXPECT_EQ(Valeur(recherche), "422.299987792969") << "the reference currency keeps the general form";
  // A wage of 13.3 reads "13.3", whereas a price of 12.3 shows all the digits of its float. The
  // last pair leaves 2.25 in place, which the converted wage at the end relies on: 2.25 doubled is
  // 4.50.
  for (const auto& [decide, ecrit] : {std::pair{13.0f, "13"}, std::pair{10.5f, "10.5"},
                                      std::pair{13.3f, "13.3"}, std::pair{2.25f, "2.25"}}) {
    SAL[0][3] = decide;
    EXPECT_EQ(Valeur(salaire), ecrit) << "the wage as decided, in the reference currency too";
  }
  // The rate doubles amounts: 422.3 gives 844.60 and 12.3 gives 24.60.
  AfficherEnMonnaieDouble();
  export_.monnaie = &double_;
  EXPECT_EQ(Valeur(recherche), "844.60");
  EXPECT_EQ(Valeur(3), "24.60");
  EXPECT_EQ(Valeur(salaire), "4.50") << "typed to the cent in another currency, the wage keeps its cents";
}

// A heading joins texts of the catalogue, some ending with a blank ("Stocks "), and names of the
// game: never two blanks, and none at either end, where a spreadsheet formula that names the
// column would not find it. Both languages, each with its own texts, with the research's name
// given and left empty by the animator (its heading then ends with the catalogue's text).
TEST_F(ExportCsvTest, NoHeadingHoldsTwoBlanksInARowNorABlankAtAnEnd) {
  for (const auto& [langue, nomRecherche] : {std::pair{"00", ""}, std::pair{"00", "Innovation"},
                                             std::pair{"01", ""}, std::pair{"01", "Innovation"}}) {
    SCOPED_TRACE(std::string("language ") + langue + ", research named \"" + nomRecherche + "\"");
    // Replaces the language of the fixture's own catalogue, so the headings that follow are built
    // from the new texts.
    services.catalogue.ChangerLangue(langue);
    RapportNomInvestissementRD = nomRecherche;
    const Lignes entete = LireCsv(Ligne(ENTETE_EXPORT));
    ASSERT_EQ(entete.size(), 1u);
    ASSERT_EQ(entete[0].size(), 121u);
    for (std::size_t n = 0; n < entete[0].size(); ++n) {
      const std::string& champ = entete[0][n];
      SCOPED_TRACE(::testing::Message() << "column " << n + 1 << " \"" << champ << "\"");
      // Stops here on an empty heading, which would pass the blank checks below without meaning
      // anything.
      ASSERT_FALSE(champ.empty());
      EXPECT_EQ(champ.find("  "), std::string::npos);
      // LireCsv() returns UTF-8, where the no-break space takes two bytes. The blanks are
      // therefore compared as strings, not as single characters.
      for (const std::string_view blanc : {" ", "\t", "\u00a0"}) {
        EXPECT_FALSE(champ.starts_with(blanc));
        EXPECT_FALSE(champ.ends_with(blanc));
      }
    }
  }
}

TEST_F(ExportCsvTest, FirmNameWithQuoteAccentAndLineBreakComesBackWhole) {
  // The quotes come back through doubling. CR and LF each become one blank, so the row stays on
  // one line and the name has two blanks before "fin".
  NomEntreprise[0] = "Les \"Rapides\" é\r\nfin";
  CHARGEEXCEPTIONNELLEDESCRIPTION[0][3][0] = "a,b";
  const std::string ligne = Ligne(0);
  // In UTF-8 the letter would be the bytes C3 A9, so finding E9 shows the row was encoded in
  // Windows-1252.
  EXPECT_NE(ligne.find("\xE9"), std::string::npos);
  const Lignes l = LireCsv(ligne);
  ASSERT_EQ(l.size(), 1u);
  ASSERT_EQ(l[0].size(), 121u);
  EXPECT_EQ(l[0][1], "Les \"Rapides\" é  fin");
  // The comma sits inside quotes and does not start a new field. The count of 121 above would
  // otherwise be one too high.
  EXPECT_EQ(l[0][98], "a,b");
}

// Exports to real files, in a temporary folder named after the process so that test programs
// running side by side do not share it. Ten firms fill all the boxes of OptionsExport::cochees,
// and give 11 lines in a single file: the headings and one row per firm.
class ExportFichiersTest : public ExportCsvTest {
 protected:
  void SetUp() override {
    ExportCsvTest::SetUp();
    dossier = fs::temp_directory_path() / ("tn_export_csv_" + std::to_string(::getpid()));
    // Clears what an interrupted run with the same process number may have left.
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    // Set after the base SetUp(), which puts the count at 2.
    NombreEntreprises = 10;
  }
  void TearDown() override {
    fs::remove_all(dossier);
    ExportCsvTest::TearDown();
  }
  std::vector<std::string> Fichiers() const {
    std::vector<std::string> noms;
    for (const auto& f : fs::directory_iterator(dossier)) noms.push_back(f.path().filename().string());
    // A directory is listed in no particular order. Expected lists have to follow the same text
    // order, where x.csv10 comes before x.csv2.
    std::sort(noms.begin(), noms.end());
    return noms;
  }
  std::string Chemin(const std::string& nom) const { return (dossier / nom).string(); }
  fs::path dossier;
};

TEST_F(ExportFichiersTest, FilesOfEachChoice) {
  struct Cas {
    const char* nom;
    OptionsExport options;
    std::vector<std::string> fichiers;
    std::vector<std::size_t> lignesParFichier;
  };
  // The current firm is index 4 in all the cases, so only the four arguments vary.
  auto options = [](ChoixEntreprises choix, bool parEntreprise, bool variables,
                    std::array<bool, 10> cochees) {
    OptionsExport o;
    o.choix = choix;
    o.entrepriseCourante = 4;
    o.fichierParEntreprise = parEntreprise;
    o.variablesInternes = variables;
    o.cochees = cochees;
    return o;
  };
  const std::array<bool, 10> aucune{};
  // Indexes 1 and 7 are ticked, which are firms 2 and 8 in the file names.
  const std::array<bool, 10> deux{false, true, false, false, false, false, false, true, false, false};
  std::vector<std::string> dix;
  for (int k = 1; k <= 10; ++k) dix.push_back("x.csv" + std::to_string(k));
  std::sort(dix.begin(), dix.end());
  std::vector<std::string> dixEtBloc = dix;
  // Added at the end without sorting again: '_' comes after the digits, so the list is still in
  // order.
  dixEtBloc.push_back("x.csv_var_internes");
  // A firm's own file holds the headings and one row, 2 lines, and the block adds 3. All firms
  // together with the block make 1 + 10 + 3 = 14, and two ticked firms make 1 + 2 = 3. The ticks
  // count for Certaines alone, and a choice of the current firm gives one unnumbered file even
  // when one file each is asked for.
  const Cas cas[] = {
      {"all firms, one file each, unticked boxes", options(ChoixEntreprises::Toutes, true, false, aucune),
       dix, std::vector<std::size_t>(10, 2)},
      {"all firms, one file each, with the block", options(ChoixEntreprises::Toutes, true, true, aucune),
       dixEtBloc,
       [] {
         // In the order of the file names: ten firms' files of 2 lines, then the block's 3.
         std::vector<std::size_t> n(10, 2);
         n.push_back(3);
         return n;
       }()},
      {"all firms in one file, unticked boxes",
       options(ChoixEntreprises::Toutes, false, true, aucune),
       {"x.csv"},
       {14}},
      {"current firm, one file each: the single file",
       options(ChoixEntreprises::Courante, true, false, deux),
       {"x.csv"},
       {2}},
      {"some firms, none ticked, one file: header only",
       options(ChoixEntreprises::Certaines, false, false, aucune),
       {"x.csv"},
       {1}},
      {"some firms, none ticked, one file each: no file",
       options(ChoixEntreprises::Certaines, true, false, aucune),
       {},
       {}},
      {"some firms, two ticked, one file",
       options(ChoixEntreprises::Certaines, false, false, deux),
       {"x.csv"},
       {3}},
      {"some firms, two ticked, one file each",
       options(ChoixEntreprises::Certaines, true, false, deux),
       {"x.csv2", "x.csv8"},
       {2, 2}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Emptied for each case, since the list of files is compared whole and an earlier case's files
    // would appear in it.
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    EXPECT_TRUE(ExporterResultats(Chemin("x.csv"), c.options, nullptr).echecs.empty());
    // Stops on a difference, because the loop below opens the expected files by name.
    ASSERT_EQ(Fichiers(), c.fichiers);
    for (std::size_t i = 0; i < c.fichiers.size(); ++i) {
      const Lignes l = LireCsv(LireOctets(dossier / c.fichiers[i]));
      EXPECT_EQ(l.size(), c.lignesParFichier[i]) << c.fichiers[i];
    }
  }
}

TEST_F(ExportFichiersTest, NameWithoutExtensionGetsCsvBeforeTheNumber) {
  OptionsExport o;
  o.fichierParEntreprise = true;
  o.variablesInternes = true;
  ASSERT_TRUE(ExporterResultats(Chemin("resultats"), o, nullptr).echecs.empty());
  // The default options export all the firms, so the tenth has its file, with its number after the
  // added extension.
  EXPECT_TRUE(fs::exists(dossier / "resultats.csv10"));
  EXPECT_TRUE(fs::exists(dossier / "resultats.csv_var_internes"));
  // Another extension is kept as typed: .csv is added to a name that has none.
  EXPECT_EQ(AvecExtensionCsv("a/b.txt"), "a/b.txt");
}

TEST_F(ExportFichiersTest, ExistingFileIsReplaced) {
  // The temporary stream closes at the end of this statement, so the old content is on disk before
  // the export starts.
  std::ofstream(dossier / "x.csv") << std::string(100000, 'z');
  ASSERT_TRUE(ExporterResultats(Chemin("x.csv"), OptionsExport{}, nullptr).echecs.empty());
  const std::string octets = LireOctets(dossier / "x.csv");
  // A run of 51 z's can only be a remainder of the old content, whereas a single z could belong to
  // a name.
  EXPECT_EQ(octets.find('z' + std::string(50, 'z')), std::string::npos);
  EXPECT_EQ(LireCsv(octets).size(), 11u);
}

TEST_F(ExportFichiersTest, FileThatCannotBeWrittenIsReportedAndTheOthersAreWritten) {
  // A folder in the way of firm 3's file: that file cannot take its place, whoever runs the test.
  fs::create_directories(dossier / "x.csv3" / "garde");
  OptionsExport o;
  o.fichierParEntreprise = true;
  const ResultatExport resultat = ExporterResultats(Chemin("x.csv"), o, nullptr);
  ASSERT_EQ(resultat.echecs.size(), 1u);
  EXPECT_EQ(resultat.echecs[0].chemin, Chemin("x.csv3"));
  // The count takes in the file that failed: ten were attempted and nine were written.
  EXPECT_EQ(resultat.fichiers, 10);
  // The folder in the way is left as it was, with its content.
  EXPECT_TRUE(fs::exists(dossier / "x.csv3" / "garde"));
  EXPECT_TRUE(fs::is_regular_file(dossier / "x.csv10"));
  EXPECT_TRUE(fs::is_regular_file(dossier / "x.csv2"));
  // The failed write leaves no temporary file behind.
  for (const fs::directory_entry& entree : fs::directory_iterator(dossier))
    EXPECT_EQ(entree.path().filename().string().rfind("x.csv", 0), 0u) << entree.path();
  // One file: one sentence in the singular, then the others.
  EXPECT_EQ(MessageExportTermine(resultat).texte,
            "Le fichier " + Chemin("x.csv3") + TypographieFrancaise(" n'a pas pu être écrit : ") +
                "ce n'est pas un fichier mais un dossier. Les autres fichiers ont été exportés.");
}

// An export onto a symbolic link writes the file the link leads to and leaves the link a link; a
// link that loops or leads to a folder or a device is refused, and the message names the link,
// says why and, where it leads somewhere, where: never a refusal of the system's.
TEST_F(ExportFichiersTest, AnExportOntoALinkWritesWhereItLeads) {
  fs::create_directories(dossier / "partage");
  std::ofstream(dossier / "partage" / "resultats.csv") << "ancien";
  // The target is relative to the link's own folder, not to the directory the tests run in.
  fs::create_symlink("partage/resultats.csv", dossier / "x.csv");
  ASSERT_TRUE(ExporterResultats(Chemin("x.csv"), OptionsExport{}, nullptr).echecs.empty());
  EXPECT_TRUE(fs::is_symlink(dossier / "x.csv"));
  EXPECT_EQ(fs::read_symlink(dossier / "x.csv"), "partage/resultats.csv");
  EXPECT_EQ(LireCsv(LireOctets(dossier / "partage" / "resultats.csv")).size(), 11u);
  // No extra entry appears beside the link: neither a temporary file nor a regular file in its
  // place.
  EXPECT_EQ(Fichiers(), (std::vector<std::string>{"partage", "x.csv"}));

  // Each of the two links leads to the other, so following them never ends. The second target does
  // not have to exist when a link is created.
  fs::create_symlink("y.csv", dossier / "z.csv");
  fs::create_symlink("z.csv", dossier / "y.csv");
  fs::create_symlink("partage", dossier / "dossier.csv");
  fs::create_symlink("/dev/null", dossier / "null.csv");
  struct Cas {
    const char* lien;
    CauseEchecEcriture cause;
    std::string raison;
  };
  // A loop has no destination to name, so its sentence stops there. The other two give the
  // resolved target and say what it is.
  const Cas cas[] = {
      {"y.csv", CauseEchecEcriture::BoucleLiens, "c'est un lien symbolique qui tourne en boucle"},
      {"dossier.csv", CauseEchecEcriture::PasUnFichier,
       "c'est un lien symbolique vers " + Chemin("partage") + ", qui n'est pas un fichier mais un dossier"},
      {"null.csv", CauseEchecEcriture::PasUnFichier,
       "c'est un lien symbolique vers /dev/null, qui n'est pas un fichier mais un périphérique"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.lien);
    const ResultatExport resultat = ExporterResultats(Chemin(c.lien), OptionsExport{}, nullptr);
    // The failure carries the link's path, the one the user chose, and not that of its target.
    EXPECT_EQ(resultat.echecs, (std::vector<EchecExport>{{Chemin(c.lien), c.cause}}));
    EXPECT_EQ(
        MessageExportTermine(resultat).texte,
        TypographieFrancaise("Le fichier " + Chemin(c.lien) + " n'a pas pu être écrit : " + c.raison + "."));
    EXPECT_TRUE(fs::is_symlink(dossier / c.lien));
  }
}

TEST_F(ExportFichiersTest, MissingFolderFailsTheSingleFileAndNoSuccessIsAnnounced) {
  // The folder "absent" is never created, and the export does not create it either.
  const std::string chemin = Chemin("absent/x.csv");
  const ResultatExport resultat = ExporterResultats(chemin, OptionsExport{}, nullptr);
  EXPECT_EQ(resultat.echecs, (std::vector<EchecExport>{{chemin, CauseEchecEcriture::DossierAbsent}}));
  const MessageFinExport message = MessageExportTermine(resultat);
  EXPECT_EQ(message.texte, TypographieFrancaise("Le fichier " + chemin +
                                                " n'a pas pu être écrit : le dossier n'existe pas."));
  EXPECT_EQ(message.titre, "Exportation incomplète");
  // Written whole, the files are named.
  ResultatExport ecrits;
  ecrits.fichiers = 2;
  ecrits.ecrits = {"a.csv", "b.csv"};
  EXPECT_EQ(MessageExportTermine(ecrits).texte,
            TypographieFrancaise("Données exportées dans : a.csv, b.csv"));
  EXPECT_EQ(MessageExportTermine(ecrits).titre, "Exportation terminée");
}

// A disk that fills up takes the files' first bytes and refuses the rest: the cause is the one the
// system gave while writing, not what an empty file would say afterwards.
TEST_F(ExportFichiersTest, AFullDiskIsNamedAsTheCauseOfEveryFileItStopped) {
  // Stands in for the step that forces a file to disk. Setting errno and returning false imitates
  // a full disk without having to fill one.
  DefinirSynchronisationDeTest([](const fs::path&) {
    errno = ENOSPC;
    return false;
  });
  OptionsExport o;
  o.fichierParEntreprise = true;
  o.choix = ChoixEntreprises::Certaines;
  // Firms 1 and 2, enough to get the plural sentence with a cause beside each name.
  o.cochees = {true, true, false, false, false, false, false, false, false, false};
  const ResultatExport resultat = ExporterResultats(Chemin("x.csv"), o, nullptr);
  // Removed before the first check. The hook is shared by the whole process, and left in place it
  // would make the exports of later tests fail.
  DefinirSynchronisationDeTest({});
  EXPECT_EQ(resultat.fichiers, 2);
  EXPECT_EQ(resultat.echecs, (std::vector<EchecExport>{{Chemin("x.csv1"), CauseEchecEcriture::DisquePlein},
                                                       {Chemin("x.csv2"), CauseEchecEcriture::DisquePlein}}));
  // A file that could not be written whole is not left under its final name.
  EXPECT_FALSE(fs::exists(dossier / "x.csv1"));
  EXPECT_EQ(MessageExportTermine(resultat).texte,
            TypographieFrancaise("Ces fichiers n'ont pas pu être écrits : ") + Chemin("x.csv1") +
                " (le disque est plein), " + Chemin("x.csv2") + " (le disque est plein).");
}

// A read-only folder, whoever runs the test (root too meets the folder's rights).
TEST_F(ExportFichiersTest, AReadOnlyFolderIsNamedAsTheCause) {
  const fs::path protege = dossier / "protege";
  fs::create_directories(protege);
  // The folder can be listed and entered but not written to.
  fs::permissions(protege, fs::perms::owner_read | fs::perms::owner_exec);
  const std::string chemin = (protege / "x.csv").string();
  ResultatExport resultat;
  {
    // Limited to this block, so ordinary rights apply to the export alone and end before the
    // folder's permissions are restored.
    const test::DroitsOrdinaires droits;
    resultat = ExporterResultats(chemin, OptionsExport{}, nullptr);
  }
  // Without this, TearDown() could not delete the folder. It comes before the checks, so a failure
  // does not skip it.
  fs::permissions(protege, fs::perms::owner_all);
  EXPECT_EQ(resultat.echecs, (std::vector<EchecExport>{{chemin, CauseEchecEcriture::DossierProtege}}));
  EXPECT_EQ(MessageExportTermine(resultat).texte,
            TypographieFrancaise("Le fichier " + chemin +
                                 " n'a pas pu être écrit : le dossier est protégé en écriture."));
}

TEST_F(ExportFichiersTest, ComputedGameReadBack) {
  test::PoserParametresPartieVariee();
  // Years are computed in order, each with its decisions in place and set as current beforehand.
  // The export then covers year 4.
  for (int a = 1; a <= 4; ++a) {
    test::PoserDecisionsPartieVariee(9, a);
    AnneeCourante = a;
    CalculerAnnee();
  }
  // A decimal comma goes with a semicolon between fields, the pair used by spreadsheets in French.
  DefinirSeparateurDecimal(',');
  OptionsExport o;
  o.separateur = ";";
  o.variablesInternes = true;
  ASSERT_TRUE(ExporterResultats(Chemin("x.csv"), o, nullptr).echecs.empty());
  const std::string octets = LireOctets(dossier / "x.csv");
  // These three bytes are the UTF-8 mark, which would be wrong at the head of a Windows-1252 file.
  EXPECT_NE(octets.substr(0, 3), "\xEF\xBB\xBF");
  const Lignes l = LireCsv(octets, ';');
  // One line of headings, one per firm, then the block's three.
  ASSERT_EQ(l.size(), static_cast<std::size_t>(NombreEntreprises) + 4);
  // From 0 to the number of firms inclusive: the headings are checked as well as each row. The
  // block's lines are narrower and stay out.
  for (int i = 0; i <= NombreEntreprises; ++i) EXPECT_EQ(l[i].size(), 121u) << i;
  for (int e = 0; e < NombreEntreprises; ++e) {
    SCOPED_TRACE(e);
    const TotauxBilan bilan = CalculerTotauxBilan(e);
    // Row e + 1 because the headings come first. Indexes 80, 83 and 86 are columns 81, 84 and 87:
    // total assets, result and total liabilities.
    EXPECT_EQ(l[e + 1][0], std::to_string(e + 1));
    EXPECT_EQ(l[e + 1][1], NomEntreprise[e]);
    EXPECT_EQ(l[e + 1][80], Rapport::TexteEntier(bilan.actif));
    EXPECT_EQ(l[e + 1][86], Rapport::TexteEntier(bilan.passif));
    EXPECT_EQ(l[e + 1][83], Rapport::TexteEntier(RESULTAT[e][AnneeCourante]));
  }
  EXPECT_EQ(l[NombreEntreprises + 1], std::vector<std::string>{"#variables internes#"});
  // The block's values are its third line, after the marker and the headings, and their first
  // field is product A's price weight.
  EXPECT_EQ(l[NombreEntreprises + 3][0], TexteGeneral(PONDPXA[AnneeCourante], ','));
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
