// The order sheet without a window: reading typed numbers, the amounts' texts, loading and storing
// a firm's decisions in both currencies, the live totals, the visibility rules and the moves
// between firms.

#include "orders/FeuilleOrdre.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "files/Persistence.h"
#include "files/VariablesFeuilleOrdre.h"
#include "model/Arithmetic.h"
#include "model/Defaults.h"
#include "model/Edition.h"
#include "model/GameData.h"
#include "orders/CasesFeuilleOrdre.h"
#include "services/ChampNombre.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/Toolbox.h"
#include "services/Typographie.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// ------------------------------------------------------------------ reading and formatting

TEST(LireEntierChamp, ReadsOnlyAWholeSignedInteger) {
  struct Cas {
    const char* texte;
    std::int32_t attendu;
  };
  const Cas cas[] = {
      {"", 0},
      {"12,5", 0},
      {"12.5", 0},
      {"1 000", 0},
      {"12 ", 12},
      {"1,000", 0},
      {"-250", -250},
      {"  42", 42},
      {"+7", 7},
      {"-", 0},
      {"abc", 0},
      {"12a", 0},
      {"007", 7},
      {"2147483647", 2147483647},
      {"2147483648", 0},
      {"-2147483648", INT32_MIN},
      {"-2147483649", 0},
      {"99999999999999999999", 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(LireEntierChamp(c.texte), c.attendu);
  }
}

// What a field lets be typed is what its end-of-entry check can still accept: a price field that
// took a thirteenth digit or a third decimal would refuse it only when the animator leaves it.
TEST(SaisieChampPossible, TakesWhatTheCheckCanAcceptAndNothingMore) {
  const PlageChamp prix = PlageChampNombre(false, 2);
  const PlageChamp entier = PlageChampNombre(false);
  const PlageChamp signe = PlageChampNombre(true);
  struct Cas {
    const PlageChamp* plage;
    const char* texte;
    bool possible;
  };
  const Cas cas[] = {
      {&prix, "", true},
      {&prix, "12", true},
      {&prix, "12,", true},
      {&prix, "12.5", true},
      {&prix, "12,50", true},
      {&prix, "12,505", false},
      {&prix, "12,5,", false},
      {&prix, "2147483647", true},
      {&prix, "2147483647,00", true},
      {&prix, "2147483647,01", false},
      {&prix, "21474836470", false},
      {&prix, "1234567890123", false},
      {&prix, "-1", false},
      {&prix, "12a", false},
      {&prix, "1 500", false},
      {&prix, "  12", true},
      {&entier, "12,", false},
      {&entier, "2147483648", false},
      {&signe, "-", true},
      {&signe, "-2147483648", true},
      {&signe, "-2147483649", false},
      {&signe, "+2147483647", true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(SaisieChampPossible(c.texte, *c.plage), c.possible);
    // Whatever the field holds once the animator stops typing, the check reads it or it was
    // a start: never a text the entry took that the check must refuse for its length or decimals.
    if (LireChampBorne(c.texte, *c.plage)) {
      EXPECT_TRUE(c.possible);
    }
  }
}

// A bound reads as a teacher reads a number, its groups bound together, in both languages.
TEST(MessageChampIllisible, GivesTheBoundsInGroupsOfThreeDigits) {
  for (const char* langue : {"00", "01"}) {
    SCOPED_TRACE(langue);
    test::ServicesDeTest services{langue};
    const std::string message = MessageChampIllisible("Prix", "12,505", PlageChampNombre(false, 2));
    EXPECT_NE(message.find("2\u202f147\u202f483\u202f647"), std::string::npos) << message;
    EXPECT_EQ(message.find("2147483647"), std::string::npos) << message;
    const std::string signe = MessageChampIllisible("Ouvriers", "", PlageChampNombre(true));
    EXPECT_NE(signe.find("-2\u202f147\u202f483\u202f648"), std::string::npos) << signe;
  }
}

TEST(FormaterMontant, RoundsHalvesAwayFromZeroAndGoesScientificFromTenDigitsOn) {
  struct Cas {
    float montant;
    const char* attendu;
  };
  const Cas cas[] = {
      {2.5f, "3"},  {-2.5f, "-3"},          {1234.4f, "1234"}, {0.0f, "0"},
      {-0.4f, "0"}, {999999.5f, "1000000"}, {2e10f, "2E10"},   {-34359738368.0f, "-3,435973837E10"}};
  DefinirSeparateurDecimal(',');
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.montant);
    EXPECT_EQ(FormaterMontant(c.montant), c.attendu);
  }
  DefinirSeparateurDecimal('.');
  EXPECT_EQ(FormaterGeneral(12.5f), "12.5");
  EXPECT_EQ(FormaterGeneral(0.1f), "0.1");
  DefinirSeparateurDecimal(std::nullopt);
}

// ------------------------------------------------------------------ the sheet

// Every item of the game data as bytes, to tell that nothing at all changed.
template <class T>
void Octets(const T& element, std::string& sortie) {
  if constexpr (std::is_array_v<T>) {
    for (const auto& sous : element) Octets(sous, sortie);
  } else if constexpr (std::is_same_v<T, std::string>) {
    sortie += element;
    sortie += '\0';
  } else {
    static_assert(std::is_trivially_copyable_v<T>);
    sortie.append(reinterpret_cast<const char*>(&element), sizeof element);
  }
}

std::string EtatDuJeu() {
  std::string octets;
  PourChaqueElement([&](Famille, std::string_view, auto& element) { Octets(element, octets); });
  return octets;
}

class Feuille : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    DefinirSeparateurDecimal('.');
    gestionnaire.AjouteMonnaie("Euro", "E", 0);
    gestionnaire.AjouteMonnaie("Franc", "F", 1);
    // One euro is worth two francs.
    gestionnaire.SetTaux("Franc", "Euro", 2.0f);
    gestionnaire.SetMonnaieReference(0);
    gestionnaire.SetMonnaieCourante(0);
    NombreEntreprises = 4;
    NombreAnnees = 5;
    AnneeCourante = 3;
    AnneeInitiale = 2020;
    webIdPartie = -1;
    RATIODIVIDENDES = 0.5f;
    for (int e = 0; e < NB_ENTREPRISES_MAX; ++e) {
      EmpruntMax[e][2] = 1000.0f;
      BANQUE[e][2] = 500.0f;
    }
  }
  void TearDown() override {
    DefinirSeparateurDecimal(std::nullopt);
    GameFixture::TearDown();
  }

  void EnFrancs() { gestionnaire.SetMonnaieCourante(1); }

  // A sheet shown and loaded on firm 0.
  FeuilleOrdre& Montrer() {
    feuille = std::make_unique<FeuilleOrdre>(gestionnaire);
    feuille->FormShow();
    return *feuille;
  }

  GestionnaireMonnaie gestionnaire;
  std::unique_ptr<FeuilleOrdre> feuille;
};

TEST_F(Feuille, TheRatesOfTheFixtureConvertByTwo) {
  EnFrancs();
  EXPECT_EQ(gestionnaire.VersMonnaieCourante(100.0f), 200.0f);
  EXPECT_EQ(gestionnaire.VersMonnaieReference(300.0f), 150.0f);
}

TEST_F(Feuille, AmountsAreShownInTheDisplayCurrencyAndTypedAmountsStoredInTheReference) {
  EnFrancs();
  PVA[0][3] = 100.0f;
  CAPREV[0][3] = 1000.0f;
  PrimeAnnuelleSaisie[0][3] = 50.0f;
  autorisePrimeAnnuelle = 1;
  FeuilleOrdre& f = Montrer();
  // A price keeps two decimals in another display currency, as on the printed sheet.
  EXPECT_EQ(f.Texte("EditPVA"), std::string("200") + SeparateurDecimal() + "00");
  // A whole amount too, to the cent: what it shows is what the table keeps (services/MontantEntierAffiche.h).
  EXPECT_EQ(f.Texte("EditCAPrevisionnel"), std::string("2000") + SeparateurDecimal() + "00");
  EXPECT_EQ(f.Texte("EditPrimeAnnuelle"), std::string("100") + SeparateurDecimal() + "00");
  f.Saisir("EditPVA", "300");
  f.Saisir("EditCAPrevisionnel", "3000");
  f.Saisir("EditResultatPrevisionnel", "-250");
  f.EnregistrerOrdres();
  EXPECT_EQ(PVA[0][3], 150.0f);
  EXPECT_EQ(CAPREV[0][3], 1500.0f);
  EXPECT_EQ(RESPREV[0][3], -125.0f);
  EXPECT_EQ(PrimeAnnuelleSaisie[0][3], 50.0f);  // not typed: kept
}

// A price in another display currency reads on the form as on the printed sheet, with its decimals
// (7.68, not 8), so that retyping what is shown stores the same price: a price shown and not retyped
// is kept exactly, and a typed one is brought back to the reference amount with the fewest decimals
// that shows again as typed.
TEST_F(Feuille, AConvertedPriceReadsWithTwoDecimalsAndComesBackAsTheReferencePriceMeant) {
  struct Cas {
    const char* nom;
    float reference;   // how many reference units one display unit is worth
    float prix;        // stored, in the reference currency
    const char* vu;    // the form's text, "." as separator here
    const char* tape;  // retyped
    float stocke;      // stored from what was typed
  };
  const Cas cas[] = {
      {"pounds at 1.25: 9.6 shows 7.68", 1.25f, 9.6f, "7.68", "7.20", 9.0f},
      {"pounds at 1.25: a retyped shown price keeps its whole value", 1.25f, 9.0f, "7.20", "7,20", 9.0f},
      {"rate 1.3: no whole amount shows 7.00, one decimal does", 1.3f, 10.0f, "7.69", "7", 9.1f},
      {"rate 2: 15 shows 7.50", 2.0f, 15.0f, "7.50", "8.25", 16.5f},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    gestionnaire.SetTaux("Euro", "Franc", c.reference);
    EnFrancs();
    ASSERT_TRUE(gestionnaire.AutreMonnaieAffichee());
    PVA[0][3] = c.prix;
    PVB[0][3] = 9.6f;
    FeuilleOrdre& f = Montrer();
    EXPECT_EQ(f.Texte("EditPVA"), c.vu);
    EXPECT_EQ(f.ChampIllisible(), "");
    f.Saisir("EditPVA", c.tape);
    EXPECT_EQ(f.ChampIllisible(), "");
    f.EnregistrerOrdres();
    EXPECT_EQ(PVA[0][3], c.stocke);
    EXPECT_EQ(PVB[0][3], 9.6f) << "shown, not retyped: kept exactly";
    for (const char* illisible : {"7.205", "7..2", "7 20", ".", ""}) {
      f.Saisir("EditPVA", illisible);
      EXPECT_EQ(f.ChampIllisible(), "EditPVA") << illisible;
    }
  }
  // In the reference currency a whole price shows whole, and a typed one reads as a team's order
  // file reads it, decimals and all.
  gestionnaire.SetMonnaieCourante(0);
  PVA[0][3] = 9.0f;
  FeuilleOrdre& f = Montrer();
  EXPECT_EQ(f.Texte("EditPVA"), "9");
  f.Saisir("EditPVA", "7.5");
  EXPECT_EQ(f.ChampIllisible(), "");
  f.EnregistrerOrdres();
  EXPECT_EQ(PVA[0][3], 7.5f);
  f.AfficherOrdres();
  EXPECT_EQ(f.Texte("EditPVA"), "7.5") << "shown back as stored";
}

// A price typed in another display currency stores 0 or at least the reference currency's cent,
// the floor a team order file or the site is held to. Near parity the cent shows as the smallest
// price typed, which is kept as that cent; where one reference cent shows as two display cents,
// 0.01 stands for no price the game can keep: the field is refused, with the prices it takes.
TEST_F(Feuille, AConvertedPriceStoresZeroOrAtLeastTheReferenceCent) {
  struct Cas {
    const char* nom;
    const char* vaut;  // the currency worth `taux` of the other
    float taux;
    const char* tape;
    std::optional<float> stocke;  // nothing: refused
  };
  // clang-format off
  const Cas cas[] = {
      {"parity: the cent",                          "Franc", 1.0f,  "0.01", 0.01f},
      {"franc at 1.25 euros: 0.0125 kept as 0.01",  "Franc", 1.25f, "0.01", 0.01f},
      {"franc at 1.3 euros: 0.013 kept as 0.01",    "Franc", 1.3f,  "0.01", 0.01f},
      {"euro at 1.25 francs: 0.008 kept as 0.01",   "Euro",  1.25f, "0.01", 0.01f},
      {"euro at 1.3 francs: 0.0077 kept as 0.01",   "Euro",  1.3f,  "0.01", 0.01f},
      {"euro at 1.3 francs: 0.00 is 0",             "Euro",  1.3f,  "0.00", 0.0f},
      {"euro at 1.3 francs: 0 is 0",                "Euro",  1.3f,  "0",    0.0f},
      {"euro at 2 francs: 0.01 would store 0.005",  "Euro",  2.0f,  "0.01", std::nullopt},
      {"euro at 2 francs: 0.02 is the cent",        "Euro",  2.0f,  "0.02", 0.01f},
      {"franc at 2 euros: above the largest price", "Franc", 2.0f,  "2000000000", std::nullopt},
      {"franc at 2 euros: 10^9, no price kept to the cent", "Franc", 2.0f, "1000000000", std::nullopt},
      {"franc at 2 euros: 1000 is 2000",            "Franc", 2.0f,  "1000", 2000.0f},
  };
  // clang-format on
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const bool franc = std::string(c.vaut) == "Franc";
    gestionnaire.SetTaux(franc ? "Euro" : "Franc", franc ? "Franc" : "Euro", c.taux);
    EnFrancs();
    ASSERT_TRUE(gestionnaire.AutreMonnaieAffichee());
    PVA[0][3] = 5.0f;
    FeuilleOrdre& f = Montrer();
    f.Saisir("EditPVA", c.tape);
    f.EnregistrerOrdres();
    if (c.stocke) {
      EXPECT_EQ(f.ChampIllisible(), "");
      EXPECT_EQ(PVA[0][3], *c.stocke);
      continue;
    }
    EXPECT_EQ(f.ChampIllisible(), "EditPVA");
    EXPECT_EQ(PVA[0][3], 5.0f) << "refused: the table keeps its price";
  }
  // Without the floor, the first refused price would be stored as half a cent.
  gestionnaire.SetTaux("Franc", "Euro", 2.0f);
  EXPECT_EQ(PrixVersReference(0.01L, gestionnaire), 0.005f);
  FeuilleOrdre& f = Montrer();
  f.Saisir("EditPVA", "0,01");
  EXPECT_EQ(f.MessageIllisible("EditPVA"),
            Composer(Msg("Ordre_ChampPrixHorsBornes"),
                     {FeuilleOrdre::NomChamp("EditPVA"), "0,01", "0.02",
                      FormaterPrixConverti(PlafondCentimesConverti(gestionnaire) / 100, '.', true)}));
  f.Saisir("EditPVA", "0,0x");
  EXPECT_EQ(f.MessageIllisible("EditPVA"),
            MessageChampIllisible(FeuilleOrdre::NomChamp("EditPVA"), "0,0x", f.Plage("EditPVA")));
}

// A float keeps about seven digits: 999 999 999 pounds at 1.25 euros were stored as 1 250 000 000
// euros and shown back as 1 000 000 000.00 pounds. One rule decides: every price from the smallest
// to the largest the refusal names is kept and shown back to the cent, and every price above the
// largest is refused, even one that a float would happen to keep.
TEST_F(Feuille, AConvertedPriceIsKeptToTheCentOrRefusedWithTheTrueBounds) {
  test::ServicesDeTest services{std::string("00")};
  DefinirSeparateurDecimal(',');
  const std::string fine(ESPACE_FINE_INSECABLE);
  for (const float taux : {1.25f, 1.3f, 0.8f, 6.55957f, 0.152449f, 2.0f}) {
    SCOPED_TRACE(taux);
    gestionnaire.SetTaux("Franc", "Euro", taux);
    EnFrancs();
    ASSERT_TRUE(gestionnaire.AutreMonnaieAffichee());
    const PlageChamp plage = PlageChampNombre(false, 2);
    const long double plafond = PlafondCentimesConverti(gestionnaire);
    ASSERT_GT(plafond, 100000.0L) << "at least a thousand in any currency";
    const auto lire = [&](long double centimes) {
      return LirePrixConverti(FormaterPrixConverti(centimes / 100, '.', false), plage, gestionnaire);
    };
    // Every cent near the largest price, and a spread of them below it.
    for (long double centimes = plafond; centimes > 0; centimes -= centimes > plafond - 20000 ? 1 : 9973) {
      const std::string texte = FormaterPrixConverti(centimes / 100, '.', false);
      const std::optional<float> prix = lire(centimes);
      if (!prix) {
        // Only a price that stores less than the reference currency's cent.
        EXPECT_LT(X(gestionnaire.VersMonnaieReference(static_cast<float>(centimes / 100))), 0.0101L) << texte;
        continue;
      }
      ASSERT_EQ(FormaterPrixConverti(gestionnaire.VersMonnaieCourante(*prix), '.', false), texte);
    }
    // Above it, nothing: the next cent is one a float does not keep, and the prices beyond are
    // refused whether or not a float would keep them.
    const float suivant = PrixVersReference((plafond + 1) / 100, gestionnaire);
    EXPECT_NE(FormaterPrixConverti(gestionnaire.VersMonnaieCourante(suivant), '.', false),
              FormaterPrixConverti((plafond + 1) / 100, '.', false));
    for (long double centimes = plafond + 1; centimes < 1e11L; centimes = centimes * 1.37L + 1)
      ASSERT_FALSE(lire(std::floor(centimes)).has_value())
          << FormaterPrixConverti(centimes / 100, '.', false);
    FeuilleOrdre& f = Montrer();
    f.Saisir("EditPVA", "999999999");
    EXPECT_EQ(f.ChampIllisible(), "EditPVA");
    const std::string message = f.MessageIllisible("EditPVA");
    std::string grand = FormaterPrixConverti(plafond / 100, ',', true);
    for (std::size_t i = grand.find(' '); i != std::string::npos; i = grand.find(' ', i))
      grand.replace(i, 1, fine);
    EXPECT_NE(message.find(" " + grand + ","), std::string::npos) << message;
  }
  // The refusals of francs at 1.25 euros: the bounds of a price out of them, and those of a text
  // that is no price of the display currency. From 65 536 francs on, a euro price (81 920 and
  // more) is a float of 1/128 steps: 65 536.08 francs would come back as 65 536.09.
  gestionnaire.SetTaux("Euro", "Franc", 1.25f);
  const std::string nom = FeuilleOrdre::NomChamp("EditPVA");
  const std::string plus = "65" + fine + "536,07";
  for (const char* refuse : {"65536,08", "100000,01", "123456,78", "9999999", "999999999"}) {
    SCOPED_TRACE(refuse);
    FeuilleOrdre& f = Montrer();
    f.Saisir("EditPVA", refuse);
    EXPECT_EQ(f.MessageIllisible("EditPVA"),
              Composer(Msg("Ordre_ChampPrixHorsBornes"), {nom, refuse, "0,01", plus}));
  }
  FeuilleOrdre& f = Montrer();
  f.Saisir("EditPVA", "12.345");
  EXPECT_EQ(f.MessageIllisible("EditPVA"),
            Composer(Msg("Ordre_ChampPrixIllisible"), {nom, "12.345", "0,00", plus}));
  for (const char* garde : {"25810,98", "25810,99", "65536,07", "0,01"}) {
    SCOPED_TRACE(garde);
    f.Saisir("EditPVA", garde);
    EXPECT_EQ(f.ChampIllisible(), "");
  }
}

// Prices typed in the display currency at the largest the refusal names and around it, then a
// save and a reopen of the game: each price kept comes back as the very float stored and shows as
// typed; the prices past the bound are refused and the table keeps its price.
TEST_F(Feuille, ConvertedPricesAtTheBoundComeBackToTheCentAfterASaveAndAReopen) {
  // A game of the new-game defaults, which a saved game holds within its bounds.
  InitialiserParametresPartie();
  NombreEntreprises = 4;
  NombreAnnees = 5;
  AnneeCourante = 3;
  std::string refus;
  Persistence::Instance().services.Message = [&refus](const std::string& texte, const std::string&) {
    refus = texte;
  };
  for (const float taux : {1.25f, 0.8f, 6.55957f}) {
    SCOPED_TRACE(taux);
    gestionnaire.SetTaux("Euro", "Franc", taux);
    EnFrancs();
    const long double plafond = PlafondCentimesConverti(gestionnaire);
    struct Cas {
      long double centimes;
      bool garde;
    };
    const Cas cas[] = {{plafond, true},  {plafond - 1, true},  {plafond - 99, true},   {12345, true},
                       {1, taux > 0.5f}, {plafond + 1, false}, {plafond + 100, false}, {999999999, false}};
    for (const Cas& c : cas) {
      const std::string texte = FormaterPrixConverti(c.centimes / 100, '.', false);
      SCOPED_TRACE(texte);
      PVA[0][3] = 5.0f;
      FeuilleOrdre& f = Montrer();
      f.Saisir("EditPVA", texte);
      f.EnregistrerOrdres();
      if (!c.garde) {
        EXPECT_EQ(f.ChampIllisible(), "EditPVA");
        EXPECT_EQ(PVA[0][3], 5.0f);
        continue;
      }
      ASSERT_EQ(f.ChampIllisible(), "");
      const float stocke = PVA[0][3];
      std::ostringstream fichier;
      Persistence::Instance().EcrirePartie(fichier);
      PVA[0][3] = 0.0f;
      std::istringstream lecture(fichier.str());
      ASSERT_EQ(Persistence::Instance().ChargerPartie(lecture), 1) << refus;
      EXPECT_EQ(PVA[0][3], stocke);
      EXPECT_EQ(FormaterPrixConverti(gestionnaire.VersMonnaieCourante(PVA[0][3]), '.', false), texte);
    }
  }
  Persistence::Liberer();
}

// Stored without the checks (before an import of order files), a text that does not read leaves
// the table's value: it never stores 0, a number no one typed.
TEST_F(Feuille, UnreadableTypedTextsLeaveTheTableValue) {
  for (const char* texte : {"", "1,2,3", "1 000", "12a"}) {
    SCOPED_TRACE(texte);
    QPA[0][3] = 9.0f;
    FeuilleOrdre& f = Montrer();
    f.Saisir("EditQPA", texte);
    EXPECT_EQ(f.ChampIllisible(), "EditQPA");
    f.EnregistrerOrdres();
    EXPECT_EQ(QPA[0][3], 9.0f);
  }
}

TEST_F(Feuille, AnUntouchedFieldKeepsItsTableValueExactly) {
  EnFrancs();
  QPA[0][3] = 12.5f;     // from an order file
  PVA[0][3] = 123.456f;  // would be rounded to whole francs
  EMB[0][3] = 1e12f;     // beyond what a field reads
  FeuilleOrdre& f = Montrer();
  EXPECT_EQ(f.Texte("EditQPA"), "12.5");
  f.EnregistrerOrdres();
  EXPECT_EQ(QPA[0][3], 12.5f);
  EXPECT_EQ(PVA[0][3], 123.456f);
  EXPECT_EQ(EMB[0][3], 1e12f);
}

TEST_F(Feuille, WithoutTheYearlyBonusZeroIsStored) {
  autorisePrimeAnnuelle = 0;
  PrimeAnnuelleSaisie[0][3] = 70.0f;
  FeuilleOrdre& f = Montrer();
  EXPECT_EQ(f.Texte("EditPrimeAnnuelle"), "70");
  EXPECT_FALSE(f.Visible("EditPrimeAnnuelle"));
  f.EnregistrerOrdres();
  EXPECT_EQ(PrimeAnnuelleSaisie[0][3], 0.0f);
}

TEST_F(Feuille, NoLoanAllowedClosesTheLoanAtZeroAndNoCashClosesThePlacement) {
  autoriseEmpruntAnnuel = 1;
  autorisePlacementTresorerie = 1;
  EmpruntMax[0][2] = 0.0f;
  BANQUE[0][2] = -5.0f;
  EmpruntAnnuel[0][3] = 400.0f;
  PlacementTresorerie[0][3] = 300.0f;
  FeuilleOrdre& f = Montrer();
  EXPECT_FALSE(f.Actif("EditEmpruntAnnuel"));
  EXPECT_EQ(f.Texte("EditEmpruntAnnuel"), "0");
  EXPECT_FALSE(f.Actif("EditPlacementTresorerie"));
  EXPECT_EQ(f.Texte("EditPlacementTresorerie"), "0");
  EXPECT_EQ(f.Texte("EditPlacementTresorerieMax"), "0");
  EXPECT_TRUE(f.Visible("BevelFinancement"));
  EXPECT_FALSE(f.Visible("EditDividendeSaisi"));
  f.EnregistrerOrdres();
  EXPECT_EQ(EmpruntAnnuel[0][3], 0.0f);
  EXPECT_EQ(PlacementTresorerie[0][3], 0.0f);
}

// The maximum is the largest whole amount of the reference currency within the limit, shown to the
// cent: the amount the box takes and the checks allow.
TEST_F(Feuille, TheDividendMaximumIsTheExpectedDividendOverTheRatioAsTheLargestWholeAmountKept) {
  EnFrancs();
  determinationDividendesParDirigeants = 1;
  DividendeEspere[0][2] = 100.3f;  // / 0.5 = 200.6 euros: 200 euros kept, 400.00 francs
  RATIODIVIDENDES = 0.5f;
  FeuilleOrdre& f = Montrer();
  EXPECT_TRUE(f.Visible("EditDividendeSaisi"));
  EXPECT_EQ(f.Texte("EditDividendeMax"), "400.00");
  RATIODIVIDENDES = 0.0f;
  EXPECT_EQ(Montrer().Texte("EditDividendeMax"), "0.00");
}

// A loan or a placement past its limit when the sheet is shown, whatever brought it (a file of an
// older version, the year before computed again), is brought to the limit in the table, so that the
// box, greyed or not, shows what the game keeps, and it is said.
TEST_F(Feuille, AFinancingValuePastItsLimitWhenTheSheetIsShownIsBroughtToItAndSaid) {
  autoriseEmpruntAnnuel = 1;
  autorisePlacementTresorerie = 1;
  NomEntreprise[0] = "Alpha";
  EmpruntMax[0][2] = 0.0f;
  BANQUE[0][2] = 500.4f;
  EmpruntAnnuel[0][3] = 400.0f;
  PlacementTresorerie[0][3] = 800.0f;
  test::ServicesDeTest services{std::string("00")};
  std::vector<std::string> dits;
  feuille = std::make_unique<FeuilleOrdre>(gestionnaire);
  feuille->plafondApplique = [&dits](const std::string& message) { dits.push_back(message); };
  feuille->FormShow();
  EXPECT_EQ(EmpruntAnnuel[0][3], 0.0f);
  EXPECT_EQ(PlacementTresorerie[0][3], 500.0f);
  EXPECT_TRUE(feuille->OrdresModifies);
  EXPECT_EQ(feuille->Texte("EditEmpruntAnnuel"), "0");
  EXPECT_EQ(feuille->Texte("EditPlacementTresorerie"), "500");
  ASSERT_EQ(dits.size(), 1u);
  EXPECT_NE(dits[0].find("Alpha"), std::string::npos) << dits[0];
  EXPECT_NE(dits[0].find(Msg("WebOrdre_Plafond_SansCapaciteEmprunt")), std::string::npos) << dits[0];
  EXPECT_NE(dits[0].find(Msg("WebOrdre_Plafond_TresorerieDisponible")), std::string::npos) << dits[0];
  // Shown again, there is nothing more to say.
  feuille->AfficherOrdres();
  EXPECT_EQ(dits.size(), 1u);
}

// A whole amount typed in a display currency is taken as typed and kept as the nearest whole
// reference amount; once its box is left by a road the sheet sees (a store before a print or an
// import, a firm change), the box shows the amount kept, before and after it is stored.
TEST_F(Feuille, AWholeAmountTypedInADisplayCurrencyIsKeptAsTheNearestAndShownSo) {
  struct Cas {
    float unites;  // euros (reference) a franc
    const char* tape;
    bool changementEntreprise;
    const char* montre;
    float stocke;
  };
  const Cas cas[] = {
      {6.55957f, "10", false, "10.06", 66.0f}, {6.55957f, "10.00", true, "10.06", 66.0f},
      {6.55957f, "50", true, "50.00", 328.0f}, {2.0f, "7", false, "7.00", 14.0f},
      {0.5f, "12.30", true, "12.00", 6.0f},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.unites << " " << c.tape);
    gestionnaire.SetTaux("Euro", "Franc", c.unites);
    EnFrancs();
    FeuilleOrdre& f = Montrer();
    f.Saisir("EditCAPrevisionnel", c.tape);
    EXPECT_EQ(f.ChampIllisible(), "") << "no refusal for an amount that converts to no whole unit";
    if (c.changementEntreprise) {
      ASSERT_TRUE(f.BouttonSuiteClick());
      ASSERT_TRUE(f.BouttonPrecedentClick());
    } else {
      ASSERT_TRUE(f.EnregistrerFeuilleControlee());
    }
    EXPECT_EQ(f.Texte("EditCAPrevisionnel"), c.montre);
    EXPECT_EQ(CAPREV[0][3], c.stocke);
    // What is shown reads back as what is kept.
    EXPECT_EQ(f.ValeurTapee("EditCAPrevisionnel"), std::optional<float>(c.stocke));
  }
  gestionnaire.SetTaux("Franc", "Euro", 2.0f);
}

TEST_F(Feuille, CheckBoxesTickOnTheirRuleAndStoreOneOrZero) {
  LIQUIDER_A[0][3] = 0.5f;
  LIQUIDER_B[0][3] = 1.0f;
  RapportAfficherSIGPourEntreprise[0][3] = 3.0f;
  FeuilleOrdre& f = Montrer();
  EXPECT_FALSE(f.Coche("CBLiquiderA"));
  EXPECT_TRUE(f.Coche("CBLiquiderB"));
  EXPECT_TRUE(f.Coche("CBSIG"));
  f.EnregistrerOrdres();
  EXPECT_EQ(LIQUIDER_A[0][3], 0.0f);
  EXPECT_EQ(LIQUIDER_B[0][3], 1.0f);
  EXPECT_EQ(RapportAfficherSIGPourEntreprise[0][3], 1.0f);
}

TEST_F(Feuille, StudiesFollowTheirOptions) {
  ModuleEtudes = 1;
  ModuleEtudesMarche = 1;
  etudes_vente = 0;
  etudes_motivation = 0;
  ETUDE_VENTE[0][3] = 1.0f;  // imported from a file
  ETUDE_MOTIVATION[0][3] = 1.0f;
  FeuilleOrdre& f = Montrer();
  EXPECT_FALSE(f.Visible("CBEtudeVente"));
  EXPECT_FALSE(f.Coche("CBEtudeVente"));
  f.EnregistrerOrdres();
  EXPECT_EQ(ETUDE_VENTE[0][3], 1.0f);
  EXPECT_EQ(ETUDE_MOTIVATION[0][3], 0.0f);

  etudes_vente = 1;
  FeuilleOrdre& g = Montrer();
  EXPECT_TRUE(g.Visible("CBEtudeVente"));
  EXPECT_TRUE(g.Coche("CBEtudeVente"));
  g.Cocher("CBEtudeVente", false);
  g.EnregistrerOrdres();
  EXPECT_EQ(ETUDE_VENTE[0][3], 0.0f);
}

TEST_F(Feuille, MachineSwitchesOffKeepTheirTables) {
  moduleVenteDeMachine = 0;
  moduleAchatMachinesModernes = 0;
  VENTE_CLA[0][3] = 3.0f;
  ACHAT_MOD[0][3] = 2.0f;
  FeuilleOrdre& f = Montrer();
  f.Saisir("EditVENTECLASSIQUE", "9");
  f.Saisir("EditSOP", "9");
  f.EnregistrerOrdres();
  EXPECT_EQ(VENTE_CLA[0][3], 3.0f);
  EXPECT_EQ(ACHAT_MOD[0][3], 2.0f);
}

TEST_F(Feuille, RemindersShowTheEndOfTheYearBefore) {
  AnneeCourante = 1;
  STA[0][0] = 40.0f;
  NOMBREDOUVRIER[0][0] = 25.0f;
  PARCMACHINECLASSIQUE[0][0] = 10.0f;
  MACHINESCLASSIQUESDAGENU[0][0][4] = 4.0f;
  STA[0][1] = 99.0f;
  FeuilleOrdre& f = Montrer();
  EXPECT_EQ(f.Texte("EditRSTOCKA"), "40");
  EXPECT_EQ(f.Texte("EditRNSAL"), "25");
  EXPECT_EQ(f.Texte("EditRSIM"), "6");
  EXPECT_EQ(f.Texte("LAnnee"), "2020");
  EXPECT_EQ(f.Texte("LEntreprise"), "1");
}

TEST_F(Feuille, TheMoneySuffixFollowsTheDisplayCurrency) {
  gestionnaire.SetUnite("Franc", 3);
  EnFrancs();
  FeuilleOrdre& f = Montrer();
  const std::string suffixe = "(" + LibelleUniteTraduit(3) + "F)";
  const std::string& prix = f.Texte("LabelPrixDeVente");
  ASSERT_GE(prix.size(), suffixe.size());
  EXPECT_EQ(prix.substr(prix.size() - suffixe.size()), suffixe);
  EXPECT_EQ(f.Texte("Unite9"), LibelleUniteTraduit(3) + "F");
  const std::string rappels = f.Texte("LabelRappels");
  EXPECT_EQ(rappels.substr(rappels.size() - 5), " 2021");
}

// The machines' value captions end with the language's colon, as the capacity beside them does:
// French puts a blank before it, English none.
TEST_F(Feuille, TheMachineValueCaptionsEndWithTheLanguagesColon) {
  test::ServicesDeTest services;
  services.catalogue.DefinirTexte("Ordre_ValeurMachineClassique", "valeur ");
  services.catalogue.DefinirTexte("Ordre_ValeurMachineModerne", "valeur ");
  for (const auto& [deuxPoints, attendu] :
       {std::pair{" : ", "valeur (E) :"}, std::pair{": ", "valeur (E):"}}) {
    SCOPED_TRACE(deuxPoints);
    services.catalogue.DefinirTexte("Langue_DeuxPoints", deuxPoints);
    FeuilleOrdre& f = Montrer();
    EXPECT_EQ(f.Texte("LabelValeurMachineClassique"), attendu);
    EXPECT_EQ(f.Texte("LabelValeurMachineModerne"), attendu);
  }
}

// A machine's value reads on the form as the printed sheet writes it: "1 300" in the reference
// currency, "2 600,00" in francs, never the field form "1300,0".
TEST_F(Feuille, TheMachineValuesReadAsThePrintedSheetWritesThem) {
  PRIXSIM = 1300.0f;
  PRIXSOP = 2000.5f;
  DefinirSeparateurDecimal(',');
  struct Cas {
    bool francs;
    const char* classique;
    const char* moderne;
  };
  for (const Cas& c : {Cas{false, "1 300", "2 001"}, Cas{true, "2 600,00", "4 001,00"}}) {
    SCOPED_TRACE(c.francs);
    gestionnaire.SetMonnaieCourante(c.francs ? 1 : 0);
    FeuilleOrdre& f = Montrer();
    EXPECT_EQ(f.Texte("LValeurClassique"), c.classique);
    EXPECT_EQ(f.Texte("LValeurModerne"), c.moderne);
    EXPECT_EQ(TextePrixFeuille(gestionnaire, PRIXSIM), c.classique);
  }
}

TEST_F(Feuille, TheResearchLimitIsShownInTheDisplayCurrency) {
  NombreProduits = 2;
  RECHPRODB = 3000.0f;
  EnFrancs();
  // Half the threshold of B, 1500 euros, worth 3000 francs.
  EXPECT_EQ(Montrer().Texte("LabelRDMax"),
            LibelleDeuxPoints(Msg("Ordre_InvestissementRDMaximumAutoriseEcran")) + " 3000");
}

TEST_F(Feuille, AnUpDownStepsItsEditWithinItsRange) {
  SAL[0][3] = 999.0f;
  FeuilleOrdre& f = Montrer();
  EXPECT_TRUE(f.Pas("UpDownSAL", 1));
  EXPECT_EQ(f.Texte("EditSAL"), "1000");
  EXPECT_TRUE(f.SaisieNonEnregistree);
}

// An arrow moves the number its box shows one unit its way, its cents kept, or leaves it and says
// so: it never jumps to the end of its range, nor drops what follows the separator.
TEST_F(Feuille, AnArrowStepsOneUnitItsWayOrLeavesTheNumberAsItIs) {
  struct Cas {
    const char* fleches;
    const char* champ;
    const char* avant;
    int pas;
    const char* apres;  // nullptr: no step, the text stays
  };
  const Cas cas[] = {
      {"UpDownEMB", "EditEMB", "20000", 1, nullptr},  // typed past the arrows' 10000
      {"UpDownEMB", "EditEMB", "20000", -1, "19999"},
      {"UpDownVentesMachinesClassiques", "EditVENTECLASSIQUE", "250", 1, nullptr},
      {"UpDownAchatMachinesClassiques", "EditSIM", "100", 1, nullptr},
      {"UpDownAchatMachinesClassiques", "EditSIM", "99", 1, "100"},
      {"UpDownLic", "EditLIC", "0", -1, nullptr},
      {"UpDownLic", "EditLIC", "", 1, "1"},
      {"UpDownSAL", "EditSAL", "11,5", 1, "12,5"},
      {"UpDownSAL", "EditSAL", "11,5", -1, "10,5"},
      {"UpDownSAL", "EditSAL", "1200,50", 1, "1201,50"},
      {"UpDownSAL", "EditSAL", "0,5", -1, nullptr},
      {"UpDownSAL", "EditSAL", "29999,5", 1, nullptr},
      {"UpDownSAL", "EditSAL", "abc", 1, nullptr},
  };
  DefinirSeparateurDecimal(',');
  FeuilleOrdre& f = Montrer();
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.fleches) + " from \"" + c.avant + "\" by " + std::to_string(c.pas));
    f.Saisir(c.champ, c.avant);
    EXPECT_EQ(f.Pas(c.fleches, c.pas), c.apres != nullptr);
    EXPECT_EQ(f.Texte(c.champ), c.apres != nullptr ? c.apres : c.avant);
  }
  DefinirSeparateurDecimal(std::nullopt);
}

// ------------------------------------------------------------------ live totals

class Totaux : public Feuille {
 protected:
  void SetUp() override {
    Feuille::SetUp();
    moduleVenteDeMachine = 1;
    PRIXSIM = 1000.0f;
    RATIODEREVENTE = 0.5f;
  }
  void Parc(std::initializer_list<float> ages) {
    float total = 0.0f;
    int k = 0;
    for (float n : ages) {
      MACHINESCLASSIQUESDAGENU[0][2][k++] = n;
      total += n;
    }
    PARCMACHINECLASSIQUE[0][2] = total;
  }
};

TEST_F(Totaux, SalesBringTheResaleValueOfTheOldestMachinesFirst) {
  Parc({2, 0, 1, 3, 4});
  FeuilleOrdre& f = Montrer();
  EXPECT_EQ(f.Texte("EditRSIM"), "6");
  f.Saisir("EditSIM", "1");
  f.Saisir("EditVENTECLASSIQUE", "5");
  // 3 x 100 + 1 x 200 + 1 x 400 = 900 of proceeds against 1000 paid.
  EXPECT_EQ(f.Texte("EditINVSIM"), "100");
}

TEST_F(Totaux, MachinesLeavingTheParkBringNothing) {
  Parc({0, 0, 0, 0, 4});
  FeuilleOrdre& f = Montrer();
  f.Saisir("EditSIM", "3");
  f.Saisir("EditVENTECLASSIQUE", "3");
  EXPECT_EQ(f.Texte("EditVENTECLASSIQUE"), "3");  // as typed, though nothing stays in the park to sell
  EXPECT_EQ(f.Texte("EditINVSIM"), "3000");
}

TEST_F(Totaux, TheTotalAddsTheThreeCosts) {
  PRIXSIM = 100.0f;
  RD[0][3] = 50.0f;
  FeuilleOrdre& f = Montrer();
  f.Saisir("EditSIM", "1");
  EXPECT_EQ(f.Texte("EditINVSIM"), "100");
  EXPECT_EQ(f.Texte("EditINVSOP"), "0");
  EXPECT_EQ(f.Texte("EditINVRD"), "50");
  EXPECT_EQ(f.Texte("EditINVCAPFI"), "150");
}

// A sale typed beyond the machines in service keeps what was typed, digit after digit ("2", then
// "28", never another number), sounds and names the limit; the checks refuse it when the sheet is
// stored.
TEST_F(Totaux, ATypedSaleBeyondTheReminderKeepsItsDigitsAndNamesTheLimit) {
  struct Cas {
    float classiques;  // in service, all of the first age
    const char* champ;
    const char* tape;
    int horsLimite;  // the keys beyond the limit
    const char* limite;
  };
  test::ServicesDeTest textes{std::string("00")};
  moduleAchatMachinesModernes = 1;
  for (const Cas& c : {Cas{1, "EditVENTECLASSIQUE", "28", 2, "1"}, Cas{5, "EditVENTECLASSIQUE", "4", 0, "5"},
                       Cas{0, "EditVENTEMODERNE", "30", 2, "0"}, Cas{0, "EditVENTEMODERNE", "200", 3, "0"}}) {
    SCOPED_TRACE(std::string(c.champ) + " <- " + c.tape);
    Parc({c.classiques, 0, 0, 0, 0});
    FeuilleOrdre& f = Montrer();
    std::vector<std::pair<std::string, std::string>> signaux;
    f.horsLimite = [&](std::string_view champ, const std::string& message) {
      signaux.emplace_back(champ, message);
    };
    std::string texte;
    for (const char* k = c.tape; *k != '\0'; ++k) {
      texte += *k;
      f.Saisir(c.champ, texte);
      EXPECT_EQ(f.Texte(c.champ), texte);
    }
    ASSERT_EQ(static_cast<int>(signaux.size()), c.horsLimite);
    for (const auto& [champ, message] : signaux) {
      EXPECT_EQ(champ, c.champ);
      EXPECT_NE(message.find(std::string(" ") + c.limite + " "), std::string::npos) << message;
    }
  }
}

TEST_F(Totaux, ALoadedSaleIsNeverCutBack) {
  Parc({5, 0, 0, 0, 0});
  VENTE_CLA[0][3] = 8.0f;
  int bips = 0;
  FeuilleOrdre& f = Montrer();
  f.horsLimite = [&](std::string_view, const std::string&) { ++bips; };
  EXPECT_EQ(f.Texte("EditVENTECLASSIQUE"), "8");
  f.EnregistrerOrdres();
  EXPECT_EQ(VENTE_CLA[0][3], 8.0f);
  EXPECT_EQ(bips, 0);
}

// ------------------------------------------------------------------ availability

TEST_F(Feuille, AProductOpensTheYearAfterItsResearchThresholdIsReached) {
  RECHPRODB = 100.0f;
  RECHPRODC = 50.0f;
  BUDGETRECHERCHECUMULE[0][2] = 100.0f;
  BUDGETRECHERCHECUMULE[1][2] = 50.0f;
  BUDGETRECHERCHECUMULE[2][2] = 150.0f;
  EXPECT_TRUE(ProduitBDisponible(0));
  EXPECT_FALSE(ProduitCDisponible(0));
  EXPECT_FALSE(ProduitBDisponible(1));
  EXPECT_FALSE(ProduitCDisponible(1));
  EXPECT_TRUE(ProduitCDisponible(2));
  FeuilleOrdre& f = Montrer();
  EXPECT_TRUE(f.Actif("EditQPB"));
  EXPECT_FALSE(f.Actif("EditQPC"));
  EXPECT_TRUE(f.Actif("EditPVC"));  // the price stays open
}

TEST_F(Feuille, ProductAIsInPlayWhileOneFirmMayMakeIt) {
  EXPECT_TRUE(ProduitAEnJeu());
  for (int e = 0; e < NombreEntreprises; ++e) BUDGETRECHERCHECUMULE[e][2] = -1.0f;
  EXPECT_FALSE(ProduitAEnJeu());
  BUDGETRECHERCHECUMULE[NombreEntreprises][2] = 0.0f;  // a firm out of play does not count
  EXPECT_FALSE(ProduitAEnJeu());
  EXPECT_FALSE(Montrer().Visible("TabSTProduitA"));
}

TEST_F(Feuille, TheResearchMaximumIsHalfTheLargerThresholdWithThreeProducts) {
  RECHPRODB = 100.0f;
  RECHPRODC = 300.0f;
  NombreProduits = 3;
  EXPECT_EQ(InvestissementRDMaximumAutorise(), 150.0f);
  NombreProduits = 2;
  EXPECT_EQ(InvestissementRDMaximumAutorise(), 50.0f);
}

// ------------------------------------------------------------------ visibility

TEST_F(Feuille, TheVisibilityRulesFollowSwitchesOptionsAndEdition) {
  struct Cas {
    const char* nom;
    std::function<void()> poser;
    std::vector<const char*> caches;
    std::vector<const char*> montres;
  };
  const std::vector<Cas> cas = {
      {"sub-contracting allowed", [] { ModuleSousTraitance = 1, autoriseSousTraitance = 1; }, {}, {"TabST"}},
      {"sub-contracting not allowed by the game",
       [] { ModuleSousTraitance = 1, autoriseSousTraitance = 0; },
       {"TabST"},
       {}},
      {"no animator's inputs", [] { ModuleSaisiesAnimateur = 0; }, {"TabVariablesAnimateur"}, {}},
      {"edition 5",
       [] { EditionCode = 5; },
       {"BoutonParcDesMachines", "BevelEtude", "DupliquerOdresMenu"},
       {"EditQPC", "EditQPB"}},
      {"edition 6",
       [] { EditionCode = 6; },
       {"EditQPC", "EditQPB", "EditRECH", "CBLiquiderA", "LabelRDC"},
       {}},
      {"edition 8", [] { EditionCode = 8; }, {"EditQPC", "CBLiquiderB"}, {"EditQPB", "EditRECH", "LabelRDB"}},
      {"edition 1", [] { EditionCode = 1; }, {"BoutonParcDesMachines"}, {"EditQPC"}},
      {"sales study only",
       [] { ModuleEtudes = 1, etudes_vente = 1, etudes_motivation = 0; },
       {"CBEtudeMotivation"},
       {"LabelEtudes", "CBEtudeVente"}},
      {"motivation study only",
       [] { ModuleEtudes = 1, ModuleEtudesMarche = 1, etudes_vente = 0, etudes_motivation = 1; },
       {"CBEtudeVente"},
       {"LabelEtudes", "CBEtudeMotivation"}},
      {"no study module",
       [] { ModuleEtudes = 0, etudes_vente = 1, etudes_motivation = 1; },
       {"LabelEtudes", "CBEtudeVente", "CBEtudeMotivation"},
       {}},
      {"yearly bonus", [] { autorisePrimeAnnuelle = 1; }, {}, {"EditPrimeAnnuelle", "UpDownPrimeAnnuelle"}},
      {"no machine sales",
       [] { moduleVenteDeMachine = 0; },
       {"EditVENTECLASSIQUE", "UpDownVentesMachinesModernes"},
       {"EditSIM"}},
      {"no modern machines",
       [] { moduleAchatMachinesModernes = 0; },
       {"EditSOP", "EditRSOP", "BevelSepMachine"},
       {"EditSIM"}},
      {"web game",
       [] { ModuleWeb = 1, webIdPartie = 12; },
       {"DupliquerOdresMenu", "ImporterTni"},
       {"BoutonLock", "LabelOrdreSurWeb1"}},
      {"local game", [] { ModuleWeb = 1, webIdPartie = -1; }, {"BoutonLock", "BoutonWeb"}, {"ImporterTni"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    test::RemettreEtatDemarrage();
    NombreEntreprises = 4;
    AnneeCourante = 3;
    webIdPartie = -1;
    c.poser();
    FeuilleOrdre& f = Montrer();
    for (const char* nom : c.caches) EXPECT_FALSE(f.Visible(nom)) << nom;
    for (const char* nom : c.montres) EXPECT_TRUE(f.Visible(nom)) << nom;
  }
}

// The form shows a decision's box where the printed sheet has one, and only there, in every
// edition and under the game's options: typed from paper in the sheet's order, no number lands in a
// box the paper does not have.
TEST_F(Feuille, TheFormHasTheBoxesOfThePrintedSheetAndNoOther) {
  struct Options {
    Drapeau prime, dividende, emprunt, placement, vente, motivation;
  };
  for (const int edition : {1, 3, 5, 6, 7, 8, 9})
    for (const Options& o :
         {Options{1, 1, 1, 1, 1, 1}, Options{0, 0, 0, 0, 0, 1}, Options{1, 0, 1, 0, 1, 0}}) {
      SCOPED_TRACE("edition " + std::to_string(edition) + ", options " + std::to_string(o.prime) +
                   std::to_string(o.dividende) + std::to_string(o.emprunt) + std::to_string(o.placement) +
                   std::to_string(o.vente) + std::to_string(o.motivation));
      EditionCode = edition;
      AppliquerEdition(edition, 0);
      autorisePrimeAnnuelle = o.prime;
      determinationDividendesParDirigeants = o.dividende;
      autoriseEmpruntAnnuel = o.emprunt;
      autorisePlacementTresorerie = o.placement;
      etudes_vente = o.vente;
      etudes_motivation = o.motivation;
      FeuilleOrdre& f = Montrer();
      for (const ControleOrdre& c : ControlesOrdre()) {
        if (c.zone != Zone::Tab1 || c.table == nullptr) continue;
        EXPECT_EQ(f.Visible(c.nom), CaseImprimee(c.nom)) << c.nom;
      }
    }
}

TEST_F(Feuille, EditionEightShowsTheResearchWithoutTakingIt) {
  EditionCode = 8;
  FeuilleOrdre& f = Montrer();
  EXPECT_TRUE(f.Visible("EditRECH"));
  EXPECT_TRUE(f.LectureSeule("EditRECH"));
}

TEST_F(Feuille, AWebGameClosesTheTeamsDecisionsAndOffTurnTheAnimatorsInputs) {
  ModuleWeb = 1;
  webIdPartie = 7;
  TourWeb = 2;  // not the year shown
  FeuilleOrdre& f = Montrer();
  EXPECT_TRUE(f.LectureSeule("EditQPA"));
  EXPECT_FALSE(f.Actif("CBLiquiderA"));
  EXPECT_FALSE(f.Actif("UpDownSAL"));
  EXPECT_FALSE(f.Actif("EditCEMontant1"));
  EXPECT_FALSE(f.Actif("BoutonPlusSousTraitanceC"));
  TourWeb = 3;
  FeuilleOrdre& g = Montrer();
  EXPECT_TRUE(g.LectureSeule("EditQPA"));
  EXPECT_TRUE(g.Actif("EditCEMontant1"));
}

// ------------------------------------------------------------------ moving between firms

TEST_F(Feuille, NavigationStoresTheSheetLeftAndShowsTheArrowsThatLeadSomewhere) {
  NombreEntreprises = 2;
  FeuilleOrdre& f = Montrer();
  EXPECT_TRUE(f.Visible("ButtonE1"));
  EXPECT_TRUE(f.Visible("ButtonE2"));
  EXPECT_FALSE(f.Visible("ButtonE3"));
  EXPECT_FALSE(f.Visible("BouttonPrecedent"));
  EXPECT_TRUE(f.Visible("BouttonSuite"));
  EXPECT_FALSE(f.OrdresModifies);
  f.Saisir("EditQPA", "77");
  ASSERT_TRUE(f.BouttonSuiteClick());
  EXPECT_EQ(QPA[0][3], 77.0f);
  EXPECT_EQ(f.entrepriseCourante, 1);
  EXPECT_TRUE(f.Visible("BouttonPrecedent"));
  EXPECT_FALSE(f.Visible("BouttonSuite"));
  EXPECT_FALSE(f.BouttonSuiteClick());
}

TEST_F(Feuille, ARefusedSheetStaysOnScreenAndIsNotStored) {
  FeuilleOrdre& f = Montrer();
  f.validerSaisie = [] { return false; };
  f.Saisir("EditQPA", "77");
  EXPECT_FALSE(f.ChoisirEntreprise(2));
  EXPECT_EQ(f.entrepriseCourante, 0);
  EXPECT_EQ(f.Texte("EditQPA"), "77");
  EXPECT_EQ(QPA[0][3], 0.0f);
}

TEST_F(Feuille, TheFirmShownCanBeChosenAgainAndIsStoredAndReloaded) {
  FeuilleOrdre& f = Montrer();
  f.Saisir("EditPVA", "55");
  ASSERT_TRUE(f.ChoisirEntreprise(0));
  EXPECT_EQ(PVA[0][3], 55.0f);
  EXPECT_EQ(f.Texte("EditPVA"), "55");
}

TEST_F(Feuille, TheWebImportKeepsEarlierEditsCounted) {
  FeuilleOrdre& f = Montrer();
  f.Saisir("EditQPA", "5");
  ASSERT_TRUE(f.ChoisirEntreprise(0));
  f.ApresImportWeb(false);
  EXPECT_TRUE(f.OrdresModifies);
  FeuilleOrdre& g = Montrer();
  QPA[0][3] = 8.0f;  // written by the import
  g.ApresImportWeb(true);
  EXPECT_TRUE(g.OrdresModifies);
  EXPECT_EQ(g.Texte("EditQPA"), "8");
}

TEST_F(Feuille, TheLockButtonAsksForTheOppositeStateAndShowsWhatTheServiceHolds) {
  ModuleWeb = 1;
  webIdPartie = 7;
  TourWeb = 3;
  TourWebVerrouille = 0;
  FeuilleOrdre& f = Montrer();
  std::vector<std::pair<bool, int>> demandes;
  bool accepte = true;
  // The web layer: the lock changes only when the service took the request.
  f.verrouillerTour = [&](bool verrouiller, int tour) {
    demandes.emplace_back(verrouiller, tour);
    if (accepte) TourWebVerrouille = verrouiller ? 1 : 0;
  };
  const std::string verrouiller = f.Texte("BoutonLock");
  f.BoutonLockClick();
  EXPECT_EQ(TourWebVerrouille, 1);
  EXPECT_NE(f.Texte("BoutonLock"), verrouiller);
  accepte = false;
  f.BoutonLockClick();
  EXPECT_EQ(TourWebVerrouille, 1);
  EXPECT_NE(f.Texte("BoutonLock"), verrouiller);
  accepte = true;
  f.BoutonLockClick();
  EXPECT_EQ(TourWebVerrouille, 0);
  EXPECT_EQ(f.Texte("BoutonLock"), verrouiller);
  EXPECT_EQ(demandes, (std::vector<std::pair<bool, int>>{{true, 3}, {false, 3}, {false, 3}}));
}

// Only a stored value that changed counts: typing the value a table holds, or typing and putting
// the text back, leaves a computed year alone.
TEST_F(Feuille, OnlyAStoredValueThatChangedCountsAsAChange) {
  QPA[0][3] = 5.0f;
  COMMENTAIRE_PONCTUEL[0][3] = "note";
  struct Cas {
    const char* champ;
    const char* texte;
    bool change;
  };
  for (const Cas& cas : {Cas{"EditQPA", "5", false}, Cas{"EditQPA", "6", true}, Cas{"Memo", "note", false},
                         Cas{"Memo", "autre", true}}) {
    SCOPED_TRACE(std::string(cas.champ) + " " + cas.texte);
    FeuilleOrdre& f = Montrer();
    f.Saisir(cas.champ, "x1");
    f.Saisir(cas.champ, cas.texte);
    EXPECT_TRUE(f.SaisieNonEnregistree);
    EXPECT_FALSE(f.OrdresModifies) << "typing alone";
    f.EnregistrerOrdres();
    EXPECT_EQ(f.OrdresModifies, cas.change);
    QPA[0][3] = 5.0f;
    COMMENTAIRE_PONCTUEL[0][3] = "note";
  }
}

// Showing another firm's sheet stores the one left as it is: whatever the values the sheets show,
// no stored value changes.
TEST_F(Feuille, MovingToASheetWhoseValuesDifferChangesNothing) {
  QPA[1][3] = 5.0f;
  FeuilleOrdre& f = Montrer();
  EXPECT_FALSE(f.OrdresModifies);
  ASSERT_TRUE(f.ChoisirEntreprise(2));  // the same values as firm 0
  EXPECT_FALSE(f.OrdresModifies);
  ASSERT_TRUE(f.ChoisirEntreprise(1));
  ASSERT_TRUE(f.ChoisirEntreprise(0));
  EXPECT_FALSE(f.OrdresModifies);
  EXPECT_EQ(QPA[1][3], 5.0f);
}

TEST_F(Feuille, TheEndOfEntryStoresOnlyWhatTheChecksAccept) {
  FeuilleOrdre& f = Montrer();
  f.Saisir("EditQPA", "12");
  f.validerSaisie = [] { return false; };
  EXPECT_FALSE(f.FinDeSaisie());
  EXPECT_EQ(QPA[0][3], 0.0f);
  f.validerSaisie = nullptr;
  EXPECT_TRUE(f.FinDeSaisie());
  EXPECT_EQ(QPA[0][3], 12.0f);
}

// Decisions of every kind, fractions and values beyond what a field reads included, that respect
// the rules of the sheet (options on, a loan and cash available, check boxes at 0 or 1).
void PoserDecisionsVariees() {
  autorisePrimeAnnuelle = 1;
  autoriseEmpruntAnnuel = 1;
  autorisePlacementTresorerie = 1;
  determinationDividendesParDirigeants = 1;
  ModuleEtudes = 1;
  ModuleEtudesMarche = 1;
  etudes_motivation = 1;
  etudes_vente = 1;
  RapportAfficherSIG = 1;
  for (int e = 0; e < NombreEntreprises; ++e) {
    const float f = static_cast<float>(e + 1);
    int k = 0;
    for (const VariableFeuilleOrdre& v : TOUTES_VARIABLES_FEUILLE_ORDRE) {
      ++k;
      (*v.table)[e][3] = f * 101.37f * static_cast<float>(k) + 0.25f;
    }
    for (TableauEntrepriseAnnee* t : {&LIQUIDER_A, &LIQUIDER_B, &LIQUIDER_C, &ETUDE_MOTIVATION, &ETUDE_VENTE,
                                      &RapportAfficherSIGPourEntreprise})
      (*t)[e][3] = static_cast<float>((e + k++) % 2);
    RESPREV[e][3] = -1234.5f * f;
    QPB[e][3] = 3e12f;
    // Limits above the financing decisions, which the sheet would otherwise bring down to them.
    EmpruntMax[e][2] = 1e9f;
    BANQUE[e][2] = 1e9f;
    DividendeEspere[e][2] = 1e9f;
    for (int i = 0; i < 3; ++i) {
      CHARGEEXCEPTIONNELLEMONTANT[e][3][i] = 10.5f * f + static_cast<float>(i);
      PRODUITEXCEPTIONNELMONTANT[e][3][i] = 7.75f * f;
      CHARGEEXCEPTIONNELLEDESCRIPTION[e][3][i] = "Incendie d\xC3\xA9p\xC3\xB4t " + std::to_string(i);
      PRODUITEXCEPTIONNELDESCRIPTION[e][3][i] = "Subvention";
    }
    RessourceExceptionnellePropreMontant[e][3] = 99.9f;
    RessourceExceptionnelleDetteDescription[e][3] = "Pr\xC3\xAAt";
    COMMENTAIRE_PONCTUEL[e][3] = std::string(300, 'c');
    NomEntreprise[e] = "Une entreprise au nom bien plus long que le champ ne le permet " + std::to_string(e);
  }
}

TEST_F(Feuille, VisitingEverySheetWithoutTypingChangesNoTableInEitherCurrency) {
  for (bool francs : {false, true}) {
    SCOPED_TRACE(francs ? "display currency at rate 2" : "one currency");
    gestionnaire.SetMonnaieCourante(francs ? 1 : 0);
    PoserDecisionsVariees();
    const std::string avant = EtatDuJeu();
    FeuilleOrdre& f = Montrer();
    while (f.BouttonSuiteClick()) {
    }
    EXPECT_EQ(f.entrepriseCourante, NombreEntreprises - 1);
    while (f.BouttonPrecedentClick()) {
    }
    ASSERT_TRUE(f.ChoisirEntreprise(2));
    ASSERT_TRUE(f.ChoisirEntreprise(2));
    f.EnregistrerOrdres();
    EXPECT_TRUE(EtatDuJeu() == avant);
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
