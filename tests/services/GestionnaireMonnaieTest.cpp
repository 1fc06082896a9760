/*
 * Checks the currency manager through its public calls: a list of named currencies, a square table
 * of rates between them, a display unit for each, and the indices of the reference and display
 * currencies. Conversions combine the rate between those two currencies with their units, so the
 * tests change one of these and then look at the converted amount. Adding or deleting a currency
 * shifts the list, the rate table and both indices together, which several tests follow by name.
 * The last tests compare the saved text exactly and read it back.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <sstream>

#include "services/DossierTravail.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Messages.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// A catalogue with the manager's texts and a manager as the main window sets it up.
class CurrencyManager : public ::testing::Test {
 protected:
  void SetUp() override {
    // The texts go in before the start-up currency is added, because that currency carries this
    // name and the UM symbol.
    catalogue.DefinirTexte("GestionnaireMonnaie_UnitéMonnetaire", "Unité monétaire");
    catalogue.DefinirTexte("GestionnaireMonnaie_UnitéMonnetaireInitials", "UM");
    catalogue.DefinirTexte("GestionnaireMonnaie_Centaine", "centaines");
    catalogue.DefinirTexte("GestionnaireMonnaie_Millier", "milliers");
    catalogue.DefinirTexte("GestionnaireMonnaie_Million", "millions");
    catalogue.DefinirTexte("GestionnaireMonnaie_Milliard", "milliards");
    services.AjouterMonnaieDemarrage();
  }

  // Adds the currencies at the end, each in units.
  void Ajouter(std::initializer_list<const char*> noms) {
    // Inserting at the current count appends. A failed assertion leaves this helper, not the test
    // that called it, so the later checks of that test still run.
    for (const char* nom : noms) ASSERT_TRUE(gm.AjouteMonnaie(nom, nom, gm.NombreMonnaies()));
  }

  std::string Fichier() const {
    std::ostringstream flux;
    gm.Sauvegarde(flux);
    return flux.str();
  }

  // Declared before the two references below, which bind to its members during construction.
  test::ServicesDeTest services;
  TNMessages& catalogue = services.catalogue;
  GestionnaireMonnaie& gm = services.monnaies;
};

// The sole currency is both reference and display, with rate 1 and unit 1, so amounts come back
// bit for bit and exact comparison is justified. In the file, the count and the currency's name,
// symbol and unit come first, then the two indices, two rates and two unit values, then the table
// size and its single rate.
TEST_F(CurrencyManager, StartUpStateConvertsUnchangedAndWritesItsFile) {
  for (float x : {0.0f, 1500.0f, -42.5f, 123456.78f}) {
    EXPECT_EQ(gm.VersMonnaieCourante(x), x);
    EXPECT_EQ(gm.VersMonnaieReference(x), x);
  }
  EXPECT_EQ(gm.SymboleCourant(), "UM");
  EXPECT_EQ(gm.LibelleUniteCourante(), "");
  EXPECT_EQ(Fichier(),
            "Gestionnaire Monnaie tnprov01\r\n1\r\nUnité monétaire\r\nUM\r\n1\r\n"
            "[infos selection courante]\r\n0\r\n0\r\n1\r\n1\r\n1\r\n1\r\n"
            "[tableau des valeurs]\r\n1\r\n1\r\n");
}

TEST_F(CurrencyManager, UnitsScaleTheConversionsAndNameTheirLabel) {
  struct Cas {
    int unite;
    float affiche;  // 1500 reference units shown in a display currency worth one reference unit
    const char* libelle;
  };
  const Cas cas[] = {{1, 1500.0f, ""},
                     {2, 15.0f, "centaines"},
                     {3, 1.5f, "milliers"},
                     {4, 0.0015f, "millions"},
                     {5, 0.0000015f, "milliards"},
                     {0, 1500.0f, ""},
                     {6, 1500.0f, ""},
                     {-1, 1500.0f, ""}};
  Ajouter({"Euro"});
  // A rate of 1 leaves the unit as the sole factor, so unit 3 shows 1500 as 1.5.
  gm.SetTaux("Unité monétaire", "Euro", 1.0f);
  gm.SetMonnaieCourante(1);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.unite);
    // Codes 2 to 5 divide by a hundred, a thousand, a million and a thousand million. Codes
    // outside 1 to 5 convert like plain units and have an empty label.
    gm.SetUnite("Euro", c.unite);
    EXPECT_FLOAT_EQ(gm.VersMonnaieCourante(1500.0f), c.affiche);
    EXPECT_FLOAT_EQ(gm.VersMonnaieReference(c.affiche), 1500.0f);
    EXPECT_EQ(gm.LibelleUniteCourante(), c.libelle);
  }
}

TEST_F(CurrencyManager, RateTwoWithADisplayInThousands) {
  Ajouter({"Euro"});
  gm.SetUnite("Euro", 3);
  // The currency is selected before its rate exists, so the rate set next must still reach the
  // conversion: 1500 / 2 / 1000 = 0.75, and back 0.75 x 1000 x 2 = 1500.
  gm.SetMonnaieCourante(1);
  gm.SetTaux("Unité monétaire", "Euro", 2.0f);  // one euro is worth two reference units
  EXPECT_FLOAT_EQ(gm.VersMonnaieCourante(1500.0f), 0.75f);
  EXPECT_FLOAT_EQ(gm.VersMonnaieReference(0.75f), 1500.0f);
  EXPECT_EQ(gm.SymboleCourant(), "Euro");
}

// A stored price as every page, export and field writes it: in the reference currency the page's
// own form gets the converted value; in another one, two decimals, the page's separator, thousands
// grouped or not. 1 300 at 1.3 reference units a pound is 1 000 pounds.
TEST_F(CurrencyManager, APriceReadsInThePagesFormOrWithTwoDecimalsInAnotherCurrency) {
  // The prefix shows whether the page's own form was called: it must appear for the reference
  // currency and be absent for the pound.
  const auto forme = [](long double v) { return "ref " + std::to_string(static_cast<long long>(v)); };
  EXPECT_EQ(gm.TextePrix(1300.0f, ',', true, forme), "ref 1300");
  Ajouter({"Livre"});
  gm.SetTaux("Unité monétaire", "Livre", 1.3f);
  gm.SetMonnaieCourante(1);
  EXPECT_EQ(gm.TextePrix(1300.0f, ',', true, forme), "1 000,00");
  EXPECT_EQ(gm.TextePrix(1300.0f, '.', false, forme), "1000.00");
  // The product and the division back are inexact in binary, so the amount may land a hair away
  // from 14.04; the text must still show two correct decimals.
  EXPECT_EQ(gm.TextePrix(14.04f * 1.3f, '.', false, forme), "14.04");
}

TEST_F(CurrencyManager, ARateSetsItsReciprocalAndARateToItselfStaysOne) {
  struct Cas {
    float v;
    float reciproque;
  };
  // The given rate is stored as it is, even when zero or negative, but its reciprocal is computed
  // just for rates that are positive and not too small: 0.0001 gives 10000, 0.00001 gives 0. The
  // cases share one manager, so the 10000 left by the third case must be replaced by 0 in the
  // fourth.
  const Cas cas[] = {{2.0f, 0.5f},        {6.55957f, 1.0f / 6.55957f},
                     {0.0001f, 10000.0f}, {0.00001f, 0.0f},
                     {0.0f, 0.0f},        {-3.0f, 0.0f}};
  Ajouter({"Euro"});
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.v);
    gm.SetTaux("Unité monétaire", "Euro", c.v);
    EXPECT_EQ(gm.GetTaux("Unité monétaire", "Euro"), c.v);
    EXPECT_EQ(gm.GetTaux("Euro", "Unité monétaire"), c.reciproque);
  }
  // The diagonal of the table is fixed at 1: the 7 is ignored.
  gm.SetTaux("Euro", "Euro", 7.0f);
  EXPECT_EQ(gm.GetTaux("Euro", "Euro"), 1.0f);
  // Dollar is not in the list, so the lookup gives 0 rather than failing, and the write below must
  // not enlarge the table.
  EXPECT_EQ(gm.GetTaux("Euro", "Dollar"), 0.0f);
  gm.SetTaux("Euro", "Dollar", 3.0f);
  EXPECT_EQ(gm.Taux().Taille(), 2) << "an unknown name changes nothing";
}

TEST_F(CurrencyManager, EveryChangeReachesTheConversionsAtOnce) {
  Ajouter({"Euro"});
  gm.SetTaux("Unité monétaire", "Euro", 2.0f);
  gm.SetMonnaieCourante(1);
  EXPECT_FLOAT_EQ(gm.VersMonnaieCourante(1000.0f), 500.0f);
  gm.SetTaux("Unité monétaire", "Euro", 4.0f);
  EXPECT_FLOAT_EQ(gm.VersMonnaieCourante(1000.0f), 250.0f);
  gm.SetUnite("Euro", 2);
  EXPECT_FLOAT_EQ(gm.VersMonnaieCourante(1000.0f), 2.5f);
  // Renaming keeps the position, so the rate, the unit and the selection stay with the currency.
  gm.SetNom("Euro", "Franc");
  EXPECT_FLOAT_EQ(gm.VersMonnaieCourante(1000.0f), 2.5f);
  // The unit of the reference currency counts too: 1 now means a thousand, so 1 x 1000 / 4 / 100 =
  // 2.5.
  gm.SetUnite("Unité monétaire", 3);
  EXPECT_FLOAT_EQ(gm.VersMonnaieCourante(1.0f), 2.5f);
}

TEST_F(CurrencyManager, DeletionKeepsEveryRemainingRateOnItsOwnCurrency) {
  Ajouter({"A", "B", "C", "D"});
  const char* noms[] = {"Unité monétaire", "A", "B", "C", "D"};
  // Distinct rates reveal any mix-up after the deletion: A gets 2, B 3, C 4 and D 5.
  for (int i = 1; i < 5; ++i) gm.SetTaux(noms[0], noms[i], static_cast<float>(i + 1));
  gm.SetTaux("C", "D", 8.0f);
  gm.SetMonnaieCourante(3);  // C
  const float montantC = gm.VersMonnaieCourante(1200.0f);

  // Removing index 1 must take out both the row and the column of A; dropping one of them would
  // pair B, C and D with their neighbours' rates. C moves from index 3 to 2, and 1200 still
  // converts to 1200 / 4 = 300.
  gm.SupprimeMonnaie("A");
  EXPECT_EQ(gm.NombreMonnaies(), 4);
  EXPECT_EQ(gm.Taux().Taille(), 4);
  for (int i : {2, 3, 4}) {
    SCOPED_TRACE(noms[i]);
    EXPECT_EQ(gm.GetTaux(noms[0], noms[i]), static_cast<float>(i + 1));
    EXPECT_EQ(gm.GetTaux(noms[i], noms[i]), 1.0f);
  }
  EXPECT_EQ(gm.GetTaux("C", "D"), 8.0f);
  EXPECT_EQ(gm.GetMonnaieCourante(), 2) << "the display index follows C";
  EXPECT_EQ(gm.GetNom(gm.GetMonnaieCourante()), "C");
  EXPECT_EQ(gm.VersMonnaieCourante(1200.0f), montantC);

  // A currency added later starts with no rate but its own.
  Ajouter({"E"});
  // E takes index 4, which D held before the deletion, so a leftover of D's old rate would show
  // here as 5.
  EXPECT_EQ(gm.GetTaux(noms[0], "E"), 0.0f);
  EXPECT_EQ(gm.GetTaux("D", "E"), 0.0f);
  EXPECT_EQ(gm.GetTaux("E", "E"), 1.0f);
}

TEST_F(CurrencyManager, InsertionInsideTheListKeepsRatesAndSelectionOnTheirCurrencies) {
  Ajouter({"Euro"});
  gm.SetTaux("Unité monétaire", "Euro", 2.0f);
  gm.SetMonnaieCourante(1);
  // Inserting at 0 pushes the reference from index 0 to 1 and Euro from 1 to 2. Both selections
  // and the table's rows and columns must move along, or the conversion would use Livre, whose
  // rate to Euro is 0.
  ASSERT_TRUE(gm.AjouteMonnaie("Livre", "L", 0));
  EXPECT_EQ(gm.GetNom(0), "Livre");
  EXPECT_EQ(gm.GetTaux("Unité monétaire", "Euro"), 2.0f);
  EXPECT_EQ(gm.GetTaux("Livre", "Euro"), 0.0f);
  EXPECT_EQ(gm.GetTaux("Livre", "Livre"), 1.0f);
  EXPECT_EQ(gm.GetNom(gm.GetMonnaieReference()), "Unité monétaire");
  EXPECT_EQ(gm.GetNom(gm.GetMonnaieCourante()), "Euro");
  EXPECT_FLOAT_EQ(gm.VersMonnaieCourante(1000.0f), 500.0f);
}

TEST_F(CurrencyManager, DeletionMovesTheIndicesWithTheList) {
  struct Cas {
    int reference, courante;
    const char* supprimee;
    int referenceApres, couranteApres;
  };
  const Cas cas[] = {
      {0, 3, "C", 0, 0},  // the display currency goes: back to the reference
      {0, 3, "B", 0, 2},  // behind the deleted one: down by one
      {0, 1, "B", 0, 1},  // before it: unchanged
      {2, 3, "B", 0, 2},  // the reference goes: index 0, the display follows its currency
      {2, 2, "B", 0, 0},  // both on the deleted one
      {3, 4, "A", 2, 3},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.supprimee);
    // A new manager without the start-up currency for each case, so the five names take indices 0
    // to 4.
    GestionnaireMonnaie g;
    for (const char* nom : {"Unité monétaire", "A", "B", "C", "D"})
      g.AjouteMonnaie(nom, "", g.NombreMonnaies());
    g.SetMonnaieReference(c.reference);
    g.SetMonnaieCourante(c.courante);
    g.SupprimeMonnaie(c.supprimee);
    EXPECT_EQ(g.GetMonnaieReference(), c.referenceApres);
    EXPECT_EQ(g.GetMonnaieCourante(), c.couranteApres);
  }
  gm.SupprimeMonnaie("Inconnue");
  EXPECT_EQ(gm.NombreMonnaies(), 1);
  // Removing the last currency leaves nothing to select: both indices become -1 instead of falling
  // back to 0.
  gm.SupprimeMonnaie("Unité monétaire");
  EXPECT_EQ(gm.NombreMonnaies(), 0);
  EXPECT_EQ(gm.GetMonnaieReference(), -1);
  EXPECT_EQ(gm.GetMonnaieCourante(), -1);
}

TEST_F(CurrencyManager, DuplicatesAndIndicesOutsideTheListChangeNothing) {
  Ajouter({"Euro"});
  gm.SetTaux("Unité monétaire", "Euro", 2.0f);
  // The saved text covers names, symbols, units, selections and rates, so comparing it catches a
  // change in any of them.
  const std::string avant = Fichier();
  EXPECT_FALSE(gm.AjouteMonnaie("Euro", "X", 2));
  EXPECT_EQ(Fichier(), avant);
  EXPECT_EQ(gm.ChercheMonnaie("euro"), -1) << "names are compared exactly";
  // Index 2 is one past the end. The readers answer with an empty text, or with unit 1, which
  // leaves amounts unscaled.
  EXPECT_EQ(gm.GetNom(2), "");
  EXPECT_EQ(gm.GetSymbole(2), "");
  EXPECT_EQ(gm.GetUnite(2), 1);
  EXPECT_EQ(gm.LibelleUnite(2), "");
}

TEST_F(CurrencyManager, FileOfTwoCurrenciesInTheWorkingFolder) {
  // Must exist before the working folder is created, so that the folder and the file land in
  // temporary documents.
  test::DocumentsTemporaires documents;
  CreerDossierTravail();
  Ajouter({"Euro"});
  gm.SetSymbole("Euro", "€");
  gm.SetUnite("Euro", 3);
  gm.SetTaux("Unité monétaire", "Euro", 6.55957f);
  gm.SetMonnaieCourante(1);
  ASSERT_TRUE(SauvegarderGestionnaireMonnaie(gm));
  QFile fichier(QString::fromStdString(DossierDocuments() + NOM_FICHIER_MONNAIES));
  // Opened without the text flag, so Qt leaves the CR LF pairs as they are for the comparison.
  ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
  // Numbers carry six significant digits: 1 / 6.55957 is written as 0.152449. The selection block
  // holds indices 0 and 1, the two rates, then 1000 for Euro's thousands and 1 for the reference.
  // In the table, the rate from Euro to the reference comes before its opposite.
  EXPECT_EQ(fichier.readAll().toStdString(),
            "Gestionnaire Monnaie tnprov01\r\n2\r\nUnité monétaire\r\nUM\r\n1\r\nEuro\r\n€\r\n3\r\n"
            "[infos selection courante]\r\n0\r\n1\r\n0.152449\r\n6.55957\r\n1000\r\n1\r\n"
            "[tableau des valeurs]\r\n2\r\n1\r\n0.152449\r\n6.55957\r\n1\r\n");
}

// The file read back gives the same manager: the same currencies, selections and conversions, and
// the same bytes written again. A file cut short changes nothing.
TEST_F(CurrencyManager, TheFileReadBackGivesTheSameManager) {
  Ajouter({"Euro", "Dollar"});
  gm.SetSymbole("Euro", "€");
  gm.SetUnite("Euro", 3);
  gm.SetTaux("Unité monétaire", "Euro", 6.55957f);
  gm.SetTaux("Dollar", "Unité monétaire", 0.3f);
  gm.SetMonnaieCourante(1);
  std::ostringstream ecrit;
  gm.Sauvegarde(ecrit);
  GestionnaireMonnaie relu;
  std::istringstream lecture(ecrit.str());
  ASSERT_TRUE(relu.Relire(lecture));
  std::ostringstream reecrit;
  relu.Sauvegarde(reecrit);
  EXPECT_EQ(reecrit.str(), ecrit.str());
  EXPECT_EQ(relu.GetMonnaieCourante(), 1);
  // Compared exactly, without a float tolerance: the file holds the reciprocal shortened to
  // 0.152449, so a conversion resting on that figure alone could differ in its last bits.
  EXPECT_EQ(relu.VersMonnaieCourante(1500.0f), gm.VersMonnaieCourante(1500.0f));
  EXPECT_EQ(relu.VersMonnaieReference(0.75f), gm.VersMonnaieReference(0.75f));

  const std::string texte = ecrit.str();
  // The three cuts are an empty file, one that stops before the selection block, and one that
  // loses its last rate, as the final four bytes are a line feed, the 1 and its CR LF. The last
  // shows that the whole file must be read before anything is replaced.
  for (const std::size_t longueur : {std::size_t{0}, texte.find("[infos"), texte.size() - 4}) {
    SCOPED_TRACE(longueur);
    GestionnaireMonnaie intact;
    // One currency against the three in the file, so a partly applied reading would show in the
    // count.
    intact.AjouteMonnaie("UM", "UM", 0);
    std::istringstream coupe(texte.substr(0, longueur));
    EXPECT_FALSE(intact.Relire(coupe));
    EXPECT_EQ(intact.NombreMonnaies(), 1);
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
