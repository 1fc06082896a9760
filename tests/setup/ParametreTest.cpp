// The parameter editor's decisions without a window: how each field shows its parameter, the keys
// it takes, the corrections on leaving a field, the labels that follow the values typed, the list
// of the economic situation, and the apply with its checks and the recomputation of every year.

#include "setup/Parametre.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/Curves.h"
#include "model/Defaults.h"
#include "model/GameData.h"
#include "model/ParametresJeu.h"
#include "services/ChampNombre.h"
#include "services/Messages.h"
#include "services/Typographie.h"
#include "setup/BoutonsCourbes.h"
#include "setup/ControlesParametre.h"
#include "tests/setup/JeuEnFrancais.h"
#include "tests/support/qt/FakePlatform.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// The editor reads and writes the game's global variables, so a test sets those first, then builds
// an editor over them, acts on it by control name, and compares both the editor's texts and the
// globals with what is expected. The recorded years and the fake dialogs are shared by all the
// editors of one test and gather across them. A loop that counts either must clear it at each
// turn.
class ParametreTest : public test::JeuEnFrancais {
 protected:
  void SetUp() override {
    JeuEnFrancais::SetUp();
    // The comma is imposed so that expected texts such as "33,33" hold whatever the machine's
    // regional settings.
    DefinirSeparateurDecimal(',');
    NouvellePartie();
  }
  void TearDown() override {
    // An empty optional lifts the imposed separator, which would otherwise outlast this test,
    // being set outside the fixture.
    DefinirSeparateurDecimal(std::nullopt);
    JeuEnFrancais::TearDown();
  }

  // A new game of the build's edition.
  static void NouvellePartie() {
    // The reset comes before the parameters are initialised; the other way round it could wipe
    // them. Loops that apply an editor call this again for each case, because the globals written
    // by one apply would otherwise become the starting point of the next.
    test::RemettreEtatDemarrage();
    InitialiserParametresPartie();
  }

  // An editor over the game as it stands now, shown.
  Parametre Editeur() {
    // The callback takes the place of the engine: it only notes which year is current each time a
    // recomputation is asked for. It captures the fixture, not the editor, so returning the editor
    // by value leaves it valid.
    Parametre p([this] { anneesCalculees.push_back(AnneeCourante); });
    p.Afficher();
    return p;
  }

  // Years in the order their computation was asked for; nothing here removes duplicates, so a year
  // computed twice would appear twice.
  std::vector<int> anneesCalculees;
  // Keeps each question asked in demandes, with its text, buttons and default answer, and gives
  // back the answers queued with Repondre.
  test::FauxDialogues dialogues;
};

// Rates are stored as fractions and shown as percentages, so 0.3333 gives "33,33"; amounts and
// counts are shown as they are. A float cannot hold 0.07 exactly, hence the need for rounding to
// get a plain "7".
TEST_F(ParametreTest, FieldsShowTheirParameterByTheirForm) {
  TAUXDINTERET = 0.07f;
  COEFCOUTDESTOCKAGE = 0.1f;
  TAUXDIMPOT = 0.3333f;
  CAPITAL_INITIAL = 1234.5f;
  PrimeDeLicenciement = 4;
  NomProduitA = "Vélo";
  // Each option is one number shown by two radio buttons: 0 here checks the button for showing on
  // demand, while 1 below checks the one for a layout in line.
  RapportToujoursAfficherSIG = 0;
  etatsFinanciersEnLigne = 1;
  Parametre p = Editeur();
  EXPECT_EQ(p.Texte("EditTauxDette"), "7");
  EXPECT_EQ(p.Texte("EditCOUTSTOCKAGE"), "10");
  EXPECT_EQ(p.Texte("EditIS"), "33,33");
  EXPECT_EQ(p.Texte("EditCapital"), "1234,5");
  EXPECT_EQ(p.Texte("EditPrimeLicenciement"), "4");
  EXPECT_EQ(p.Texte("EditNomProduitA"), "Vélo");
  EXPECT_TRUE(p.Coche("RBAfficherSIGDemande"));
  EXPECT_FALSE(p.Coche("RBToujoursAfficherSIG"));
  EXPECT_TRUE(p.Coche("RBEnLigne"));
  EXPECT_FALSE(p.Coche("RBEnColonne"));
}

// -1 means no cap, whereas 0 is a real cap and must show as "0". Without a cap the field offers
// half the dearer development cost: 3000 / 2 = 1500 with three products, but 1000 / 2 = 500 with
// two, since product C is then out of play.
TEST_F(ParametreTest, AnUncappedResearchBudgetShowsTheDefaultBudget) {
  struct Cas {
    double montant;
    int produits;
    const char* attendu;
  };
  for (const Cas& cas : {Cas{-1, 3, "1500"}, Cas{-1, 2, "500"}, Cas{0, 3, "0"}, Cas{800, 3, "800"}}) {
    SCOPED_TRACE(cas.montant);
    RECHPRODB = 1000;
    RECHPRODC = 3000;
    MontantRDMaxAnnuel = cas.montant;
    NombreProduits = cas.produits;
    EXPECT_EQ(Editeur().Texte("EditMontantRDMaxAnnuel"), cas.attendu);
  }
}

// The costs come as typed texts. The result is a whole number: 3001 gives 1500, not 1500.5. An
// empty text counts as the default cost, so two empty texts give the same 1500 and 500 as costs of
// 1000 and 3000. The pair 4000 and 3000 gives 2000, which shows that the larger cost is taken and
// not simply the last product's.
TEST_F(ParametreTest, DefaultResearchBudgetIsHalfTheDearerCostInPlay) {
  struct Cas {
    const char *b, *c;
    int produits;
    float attendu;
  };
  for (const Cas& cas : {Cas{"1001", "3001", 3, 1500}, Cas{"1001", "3001", 2, 500}, Cas{"", "", 3, 1500},
                         Cas{"", "", 1, 500}, Cas{"4000", "3000", 3, 2000}}) {
    SCOPED_TRACE(std::string(cas.b) + "/" + cas.c);
    EXPECT_EQ(MontantRDMaxParDefaut(cas.b, cas.c, cas.produits), cas.attendu);
  }
}

// Touche is given the key and the text already in the field, and returns the character to insert,
// which may differ from the key, or nothing when the key is refused. In a decimal field a point
// becomes the comma, and a second separator is refused.
TEST_F(ParametreTest, KeyFilters) {
  struct Cas {
    const char* champ;
    char32_t touche;
    const char* texte;
    std::optional<char32_t> attendu;
  };
  // The filter looks at one key at a time and does not replace the range check of the apply: "6"
  // can be typed as a weekly duration, yet the apply refuses it because the maximum is 5. The
  // satisfaction weights are stricter, taking the digits 1 to 5 only. Character 8 is the
  // backspace, which must pass or nothing could be erased. The carriage return is refused in the
  // memo, whose text is kept on one line.
  const Cas cas[] = {
      {"EditIS", U'.', "12", U','},
      {"EditIS", U',', "12", U','},
      {"EditIS", U',', "12,5", std::nullopt},
      {"EditIS", U'.', "12,5", std::nullopt},
      {"EditIS", U'7', "12,5", U'7'},
      {"EditCapital", U'a', "", std::nullopt},
      {"EditCapital", U'-', "", std::nullopt},
      {"EditCapital", U'.', "", U','},
      {"EditCapital", U'.', "2,5", std::nullopt},
      {"EditCapital", U'e', "1", std::nullopt},
      {"EditCapital", U'5', "", U'5'},
      // A whole-number field keeps the separator typed, so that no digits are joined across it.
      {"EditTauxDette", U',', "12", U','},
      {"EditTauxDette", U'.', "12", U','},
      {"EditPrimeLicenciement", U',', "1", U','},
      {"EditNA", U'x', "1", std::nullopt},
      {"EditCapital", 8, "", char32_t(8)},
      {"EditIS", 8, "", char32_t(8)},
      {"EditPondSatisfActionnairesBenef", U'6', "", std::nullopt},
      {"EditPondSatisfActionnairesBenef", U'0', "", std::nullopt},
      {"EditPondSatisfActionnairesBenef", U'5', "", U'5'},
      {"EditDureeTravailHebdo", U'6', "", U'6'},
      {"EditDureeTravailHebdo", U'7', "", std::nullopt},
      {"EditNomProduitA", U'-', "", U'-'},
      {"MemoConjoncture", U'\r', "", std::nullopt},
      {"MemoConjoncture", U'x', "", U'x'},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.champ) + " " + std::to_string(static_cast<int>(c.touche)) + " in \"" +
                 c.texte + "\"");
    // A fresh editor for each key, because an accepted key turns Apply on and would hide what the
    // next one does.
    Parametre p = Editeur();
    ASSERT_FALSE(p.AppliquerActif());
    EXPECT_EQ(p.Touche(c.champ, c.touche, c.texte), c.attendu);
    EXPECT_EQ(p.AppliquerActif(), c.attendu.has_value()) << "every accepted key enables Apply";
  }
}

// Only the button being checked is passed; the editor itself has to switch off the other one of
// the pair.
TEST_F(ParametreTest, CheckingABoxEnablesApplyAndARadioButtonUnchecksItsPair) {
  Parametre p = Editeur();
  p.Cocher("RBEnLigne", true);
  EXPECT_TRUE(p.AppliquerActif());
  EXPECT_FALSE(p.Coche("RBEnColonne"));
}

// Before the first year the parameters are open and the button that unlocks them is hidden. In
// year 3 the editor opens locked, with that button shown and usable.
TEST_F(ParametreTest, LockFollowsTheCurrentYear) {
  AnneeCourante = 0;
  Parametre ouvert = Editeur();
  EXPECT_FALSE(ouvert.Verrouille());
  EXPECT_FALSE(ouvert.ModifierVisible());
  AnneeCourante = 3;
  Parametre verrou = Editeur();
  EXPECT_TRUE(verrou.Verrouille());
  EXPECT_TRUE(verrou.ModifierVisible());
  EXPECT_TRUE(verrou.ModifierActif());
}

// A No leaves the editor locked and the button usable, so the question can be asked again; a Yes
// unlocks and disables the button, which has nothing left to do.
TEST_F(ParametreTest, UnlockingNeedsAYes) {
  AnneeCourante = 3;
  for (Reponse r : {Reponse::Non, Reponse::Oui}) {
    Parametre p = Editeur();
    // The answer is queued before the call, since the question is put and answered inside it.
    dialogues.Repondre({r});
    EXPECT_EQ(p.Deverrouiller(dialogues), r == Reponse::Oui);
    EXPECT_EQ(p.Verrouille(), r != Reponse::Oui);
    EXPECT_EQ(p.ModifierActif(), r != Reponse::Oui);
  }
  EXPECT_EQ(dialogues.demandes.back().boutons, Boutons::OuiNon) << "no second answer doing what No does";
  // With No as the default, closing the question by reflex keeps the parameters locked.
  EXPECT_EQ(dialogues.demandes.back().parDefaut, Reponse::Non);
}

// The lower bound never falls below the year reached: in edition 3 the range is 1 to 10, then 4 to
// 10 in year 4. Editions 5 and 6 have a single length, 8 and 6, so both bounds are equal. Year 7
// in edition 6 is already past that length, and the range becomes 7 to 7 rather than an impossible
// 7 to 6.
TEST_F(ParametreTest, SmallEditionsFixTheGameLength) {
  struct Cas {
    int anneeCourante, edition, min, max;
  };
  for (const Cas& c :
       {Cas{0, 3, 1, 10}, Cas{4, 3, 4, 10}, Cas{0, 6, 6, 6}, Cas{7, 6, 7, 7}, Cas{0, 5, 8, 8}}) {
    SCOPED_TRACE(std::to_string(c.anneeCourante) + " " + std::to_string(c.edition));
    const BornesNombreAnnees b = NombreAnneesAdmis(c.anneeCourante, c.edition);
    EXPECT_EQ(b.min, c.min);
    EXPECT_EQ(b.max, c.max);
  }
  EXPECT_TRUE(NombreAnneesModifiable(3));
  EXPECT_FALSE(NombreAnneesModifiable(6));
}

// Both labels derive from the debt rate typed, before any apply: twice the rate for overdrafts and
// half of it for placements, so 5 gives 10 and 2,5. An emptied field counts as 0 in the label,
// although the apply refuses it.
TEST_F(ParametreTest, DebtRateLabelsShowTheOverdraftAndPlacementRates) {
  Parametre p = Editeur();
  p.DefinirTexte("EditTauxDette", "5");
  EXPECT_EQ(p.LibelleDecouverts(), "Taux des découverts bancaires\u00a0: 10\u202f%");
  EXPECT_EQ(p.LibellePlacements(), "Taux des placements de trésorerie\u00a0: 2,5\u202f%");
  p.DefinirTexte("EditTauxDette", "");
  EXPECT_EQ(p.LibelleDecouverts(), "Taux des découverts bancaires\u00a0: 0\u202f%");
}

// The sixth weight is 10 less the sum of the five others: 2+2+2+2+1 = 9 leaves 1, and 5+5+1+1+1 =
// 13 leaves -3, which raises the error. Empty fields count as 0 here and leave 10 with no error
// shown; the narrower range of 1 to 4 is enforced by the apply.
TEST_F(ParametreTest, SixthWeightFollowsTheFiveOthers) {
  struct Cas {
    std::vector<const char*> poids;
    const char* sixieme;
    bool erreur;
  };
  const Cas cas[] = {{{"2", "2", "2", "2", "1"}, "1", false},
                     {{"5", "5", "1", "1", "1"}, "-3", true},
                     {{"", "", "", "", ""}, "10", false},
                     {{"2", "1", "1", "2", "1"}, "3", false}};
  const char* noms[] = {"EditPondSatisfActionnairesBenef", "EditPondSatisfActionnairesVariationResultat",
                        "EditPondSatisfActionnairesDividende", "EditPondSatisfActionnairesDividEspere",
                        "EditPondSatisfActionnairesVariationDivid"};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.sixieme);
    Parametre p = Editeur();
    // The names and the weights go together by position, so both lists must keep the same order.
    for (int k = 0; k < 5; ++k) p.DefinirTexte(noms[k], c.poids[k]);
    p.CalculerSixiemePoids();
    EXPECT_EQ(p.Texte("EditPondSatisfActionnairesResMoyen"), c.sixieme);
    EXPECT_EQ(p.ErreurSommePonderation(), c.erreur);
  }
}

// Texts are indexed by game year, from 1, so conjoncture[3] belongs to 2018 + 3 - 1 = 2020. A text
// of blanks or a lone "0" counts as no text, which is why 2021 and 2022 carry no star.
TEST_F(ParametreTest, YearListMarksTheYearsWithAText) {
  AnneeInitiale = 2018;
  NombreAnnees = 6;
  conjoncture[1] = "Croissance";
  conjoncture[3] = "Crise";
  conjoncture[4] = "   ";
  conjoncture[5] = "0";
  Parametre p = Editeur();
  const std::vector<std::string> attendu = {"2018 *", "2019", "2020 *", "2021", "2022",
                                            "2023",   "2024", "2025",   "2026", "2027"};
  EXPECT_EQ(p.AnneesConjoncture(), attendu) << "ten years whatever the game's length";
  // The list's index starts at 0 while the texts start at 1: index 0 shows conjoncture[1].
  EXPECT_EQ(p.IndexConjoncture(), 0);
  EXPECT_EQ(p.TexteConjonctureAffiche(), "Croissance");
}

// The call takes the year to go to and the memo as it stands, which belongs to the year being
// left. Leaving index 0 therefore stores the text under year 1. The carriage return and the line
// feed each become a blank, hence two blanks inside "Reprise  lente", while those at the ends are
// trimmed.
TEST_F(ParametreTest, ChoosingAnotherYearKeepsTheMemoTrimmedAndOnOneLine) {
  Parametre p = Editeur();
  p.ChoisirAnneeConjoncture(2, "  Reprise\r\nlente \t");
  EXPECT_EQ(p.CopieConjoncture(1), "Reprise  lente");
  EXPECT_EQ(p.IndexConjoncture(), 2);
  // Choosing the year already shown still stores the memo, here under year 3, the year of index 2.
  p.ChoisirAnneeConjoncture(2, "   ");
  EXPECT_EQ(p.CopieConjoncture(3), "") << "a text of blanks is stored empty";
}

class AppliquerTest : public ParametreTest {
 protected:
  // Applies the editor with the fields given; the memo holds the year shown's text.
  bool Appliquer(Parametre& p, std::initializer_list<std::pair<const char*, const char*>> champs) {
    for (const auto& [nom, texte] : champs) p.DefinirTexte(nom, texte);
    // Handing back the text on display leaves the economic situation unchanged, so that only the
    // fields given can count as changes. Tests that edit the memo call the editor's own Appliquer
    // instead.
    return p.Appliquer(dialogues, p.TexteConjonctureAffiche());
  }
};

// The five weights must add up to between 6 and 9. A sum of 5 would leave 5 and is refused, 6
// leaves 4, 9 leaves 1, and 10 would leave 0 and is refused.
TEST_F(AppliquerTest, SatisfactionWeightsMustLeaveTheSixthBetweenOneAndFour) {
  struct Cas {
    std::vector<const char*> poids;
    bool accepte;
    float sixieme;
  };
  const Cas cas[] = {{{"1", "1", "1", "1", "1"}, false, 0},
                     {{"2", "1", "1", "1", "1"}, true, 4},
                     {{"2", "2", "2", "2", "1"}, true, 1},
                     {{"2", "2", "2", "2", "2"}, false, 0},
                     // An emptied weight is no weight: refused by name, not read as 0.
                     {{"", "2", "2", "2", "2"}, false, 0}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::PrintToString(c.poids));
    NouvellePartie();
    const float avant = PondSatisfActionnairesResMoyen;
    Parametre p = Editeur();
    // A valid change made along with the weights. If the editor wrote values as it checked them, a
    // refused case would leave the capital at 5000 instead of 1000.
    p.DefinirTexte("EditCapital", "5000");
    EXPECT_EQ(Appliquer(p, {{"EditPondSatisfActionnairesBenef", c.poids[0]},
                            {"EditPondSatisfActionnairesVariationResultat", c.poids[1]},
                            {"EditPondSatisfActionnairesDividende", c.poids[2]},
                            {"EditPondSatisfActionnairesDividEspere", c.poids[3]},
                            {"EditPondSatisfActionnairesVariationDivid", c.poids[4]}}),
              c.accepte);
    EXPECT_EQ(PondSatisfActionnairesResMoyen, c.accepte ? c.sixieme : avant);
    EXPECT_EQ(CAPITAL_INITIAL, c.accepte ? 5000.0f : 1000.0f) << "a refusal changes nothing";
  }
  // The dialogs are not cleared between cases, so the first question is that of the first case,
  // refused for its sum.
  EXPECT_EQ(dialogues.demandes.at(0).texte, Msg("Parametre_PonderationSatisfactionMaximum"));
}

// Bounds are inclusive, and a length equal to the current year is accepted. Percentages are
// divided by 100 when stored, and either separator is read as the decimal one.
TEST_F(AppliquerTest, NumbersWithinTheirBoundsAreAppliedAsTyped) {
  struct Cas {
    const char* champ;
    const char* texte;
    int anneeCourante;
    // A function rather than a value, so that the global is read after the apply and not when the
    // table is built.
    double (*valeur)();
    double attendu;
  };
  // An empty length means the full ten years. "12,0" passes in a whole-number rate because its
  // fraction is nil, and "12,3450" passes in a three-decimal field because the last zero adds
  // nothing. Expected rates go through float, as the parameters do: the double 0.12 differs from
  // the float 0.12 by more than the comparison allows.
  const Cas cas[] = {
      {"EditNA", "", 0, [] { return double(NombreAnnees); }, 10},
      {"EditNA", "6", 5, [] { return double(NombreAnnees); }, 6},
      {"EditNA", "5", 5, [] { return double(NombreAnnees); }, 5},
      {"EditTauxDette", "100", 0, [] { return double(TAUXDINTERET); }, 1},
      {"EditTauxDette", "12,0", 0, [] { return double(TAUXDINTERET); }, double(0.12f)},
      {"EditMULTIPLICATEURDEMANDE", "100000", 0, [] { return double(MULTIPLICATEURDEMANDE); }, 100000},
      {"EditDureeTravailHebdo", "4", 0, [] { return double(DureeTravailHebdo); }, 4},
      {"EditCapital", "2500,5", 0, [] { return double(CAPITAL_INITIAL); }, 2500.5},
      {"EditCapital", "0", 0, [] { return double(CAPITAL_INITIAL); }, 0},
      {"EditSalaireMin", "8.75", 0, [] { return double(salaireMin); }, 8.75},
      {"EditSalaireMin", "11,5", 0, [] { return double(salaireMin); }, 11.5},
      {"EditPrixClassique", "1500", 0, [] { return double(PRIXSIM); }, 1500},
      {"EditPrixClassique", "1,5", 0, [] { return double(PRIXSIM); }, 1.5},
      {"EditRatioDividendes", "30", 0, [] { return double(RATIODIVIDENDES); }, double(0.3f)},
      {"EditPrimeLicenciement", "12", 0, [] { return double(PrimeDeLicenciement); }, 12},
      {"EditAnneeInitiale", "2031", 0, [] { return double(AnneeInitiale); }, 2031},
      {"EditIS", "12,346", 0, [] { return double(TAUXDIMPOT); }, double(0.12346f)},
      {"EditIS", "12,3450", 0, [] { return double(TAUXDIMPOT); }, double(0.12345f)},
      // A rate's separator is a decimal one.
      {"EditIS", "1,500", 0, [] { return double(TAUXDIMPOT); }, double(0.015f)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.champ) + " \"" + c.texte + "\"");
    NouvellePartie();
    // Set after the new game, which resets the state, and before the editor is built, since the
    // lowest length allowed depends on it.
    AnneeCourante = c.anneeCourante;
    Parametre p = Editeur();
    ASSERT_TRUE(Appliquer(p, {{c.champ, c.texte}}));
    EXPECT_DOUBLE_EQ(c.valeur(), c.attendu);
    EXPECT_TRUE(p.ChampRefuse().empty());
  }
}

// A text out of its field's range, a fraction in a whole-number field, more decimals than the field
// shows or a text that is no number: the apply refuses it, naming the field, the text and what the
// field takes, and nothing of the editor is applied, nothing computed, nothing marked as not stored.
TEST_F(AppliquerTest, ATextOutsideWhatItsFieldTakesIsRefusedByNameAndNothingIsApplied) {
  struct Cas {
    const char* champ;
    const char* texte;
    int anneeCourante;
    // The bounds as the message must print them, with thousands separated. They depend on the
    // case: in year 5 the length starts at 5, and for the capital "0,001" the minimum quoted is
    // 0,01 instead of 0.
    const char* min;
    const char* max;
  };
  const Cas cas[] = {
      {"EditTauxDette", "125", 0, "0", "100"},
      {"EditTauxDette", "12,5", 0, "0", "100"},
      {"EditTauxDette", "12.5", 0, "0", "100"},
      {"EditNA", "12", 0, "1", "10"},
      {"EditNA", "0", 0, "1", "10"},
      {"EditNA", "3", 5, "5", "10"},
      {"EditNA", "2,5", 0, "1", "10"},
      {"EditNA", "6,0", 0, "1", "10"},
      {"EditAnneeInitiale", "2.031", 0, "1", "9 999"},
      {"EditMULTIPLICATEURDEMANDE", "250000", 0, "0", "100 000"},
      {"EditDureeTravailHebdo", "6", 0, "1", "5"},
      {"EditDureeTravailHebdo", "0", 0, "1", "5"},
      {"EditPrimeLicenciement", "13", 0, "0", "12"},
      {"EditPrimeLicenciement", "1.500", 0, "0", "12"},
      {"EditPONDSUBSTITUTAB", "150", 0, "0", "100"},
      {"EditCapital", "3000000000", 0, "0", "2 147 483 647"},
      {"EditCapital", "12345678901234", 0, "0", "2 147 483 647"},
      {"EditCapital", "0,001", 0, "0,01", "2 147 483 647"},
      {"EditCapital", "1e3", 0, "0", "2 147 483 647"},
      {"EditPrixClassique", "99999999999", 0, "0", "2 147 483 647"},
      {"EditCFProdA", "5000000000", 0, "0", "2 147 483 647"},
      {"EditRatioRevente", "150", 0, "0", "100"},
      {"EditRatioRevente", "7,5", 0, "0", "100"},
      {"EditIS", "150", 0, "0", "100"},
      {"EditIS", "12,3456", 0, "0", "100"},
      {"EditMontantRDMaxAnnuel", "3000000000", 0, "0", "2 147 483 647"},
      {"EditAnneeInitiale", "10000", 0, "1", "9 999"},
      {"EditAnneeInitiale", "0", 0, "1", "9 999"},
      {"EditPARTDEPUBTHEORIQUEDANSLEPV", ",", 0, "0", "100"},
      {"EditPARTDEPUBTHEORIQUEDANSLEPV", "1,2,3", 0, "0", "100"},
      {"EditPARTDEPUBTHEORIQUEDANSLEPV", "12%", 0, "0", "100"},
      // A sum of money or a quantity typed with a separator and three digits reads as thousands as
      // well as decimals: refused as such, never taken for one and a half.
      {"EditPrixClassique", "1,500", 0, "0", "2 147 483 647"},
      {"EditSalaireMin", "1.500", 0, "0", "2 147 483 647"},
      {"EditCapClassique", "1,500", 0, "0", "2 147 483 647"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.champ) + " \"" + c.texte + "\"");
    NouvellePartie();
    AnneeCourante = c.anneeCourante;
    const int annees = NombreAnnees;
    const float taux = TAUXDINTERET;
    // Marked as stored beforehand, so that a refused apply which cleared the mark would be seen.
    OrdresEnregistres[AnneeCourante] = 1;
    Parametre p = Editeur();
    anneesCalculees.clear();
    dialogues.demandes.clear();
    // The cost of 1500 is valid and given with the faulty field: finding 1000 in the game
    // afterwards shows that no value is written until all of them have been checked.
    EXPECT_FALSE(Appliquer(p, {{"EditRechB", "1500"}, {c.champ, c.texte}}));
    EXPECT_EQ(p.ChampRefuse(), c.champ);
    ASSERT_EQ(dialogues.demandes.size(), 1u);
    // The message is compared with its typographic spaces reduced to plain ones, so that bounds
    // such as "9 999" can be searched for as written in the table.
    const std::string message = SansTypographie(dialogues.demandes[0].texte);
    // Both lookups are dereferenced directly, so each field in the table must be a control tied to
    // a game parameter.
    EXPECT_NE(message.find("« " + NomParametre(*ParametreDe(*ControleParametreNomme(c.champ))) + " »"),
              std::string::npos)
        << message;
    EXPECT_NE(message.find(std::string("« ") + c.texte + " »"), std::string::npos) << message;
    // The blanks on both sides keep a minimum of 0 from being found inside 100. The maximum has
    // only the one before it, as punctuation may follow.
    EXPECT_NE(message.find(std::string(" ") + c.min + " "), std::string::npos) << message;
    EXPECT_NE(message.find(std::string(" ") + c.max), std::string::npos) << message;
    EXPECT_EQ(RECHPRODB, 1000.0f) << "nothing of the editor applied";
    EXPECT_EQ(NombreAnnees, annees);
    EXPECT_EQ(TAUXDINTERET, taux);
    EXPECT_TRUE(anneesCalculees.empty());
    EXPECT_EQ(OrdresEnregistres[AnneeCourante], 1);
  }
}

// Said as what it is: a number that reads two ways.
TEST_F(AppliquerTest, ASumOfMoneyThatReadsAsThousandsIsRefusedAsSuch) {
  // "1,500" can be one and a half or fifteen hundred. Three digits after the separator make the
  // doubt; "1,5" and "8.75" are accepted in the same kind of field.
  for (const char* champ : {"EditPrixClassique", "EditSalaireMin", "EditCapClassique"}) {
    SCOPED_TRACE(champ);
    Parametre p = Editeur();
    dialogues.demandes.clear();
    EXPECT_FALSE(Appliquer(p, {{champ, "1,500"}}));
    ASSERT_EQ(dialogues.demandes.size(), 1u);
    // Comparing the opening of the catalogue's text tells this refusal apart from the out-of-range
    // one.
    const std::string debut = Msg("Parametre_ValeurAmbigue").substr(0, 10);
    EXPECT_EQ(dialogues.demandes[0].texte.substr(0, 10), debut);
    EXPECT_NE(dialogues.demandes[0].texte.find("milliers"), std::string::npos) << dialogues.demandes[0].texte;
  }
}

// The length put in place of an empty field is written back to it, so the editor shows what the
// game now uses.
TEST_F(AppliquerTest, TheYearsFieldShowsTheLengthApplied) {
  AnneeCourante = 5;
  Parametre p = Editeur();
  ASSERT_TRUE(Appliquer(p, {{"EditNA", ""}}));
  EXPECT_EQ(p.Texte("EditNA"), "10");
  EXPECT_EQ(NombreAnnees, 10);
}

// But for the game's length, an emptied field is no number: refused by name, nothing applied, no
// default put in its place.
TEST_F(AppliquerTest, AnEmptiedFieldIsRefusedByName) {
  for (const char* champ : {"EditTauxDette", "EditCapital", "EditMontantRDMaxAnnuel", "EditIS"}) {
    SCOPED_TRACE(champ);
    NouvellePartie();
    const float taux = TAUXDINTERET;
    Parametre vide = Editeur();
    EXPECT_FALSE(Appliquer(vide, {{champ, ""}}));
    EXPECT_EQ(vide.ChampRefuse(), champ);
    EXPECT_EQ(TAUXDINTERET, taux);
  }
}

// Once applied, a field is shown again in its own form: "7.5" comes back as "7,5". The stored
// rates are compared with a small tolerance because they result from a division by 100.
TEST_F(AppliquerTest, DecimalPercentagesKeepTheirDecimals) {
  Parametre p = Editeur();
  ASSERT_TRUE(Appliquer(p, {{"EditIS", "12,346"}, {"EditCOUTSTOCKAGE", "7.5"}}));
  EXPECT_EQ(p.Texte("EditIS"), "12,346");
  EXPECT_FLOAT_EQ(TAUXDIMPOT, 0.12346f);
  EXPECT_EQ(p.Texte("EditCOUTSTOCKAGE"), "7,5");
  EXPECT_FLOAT_EQ(COEFCOUTDESTOCKAGE, 0.075f);
}

// Fields show rounded values: a tax rate of 0.123456 appears as "12,346", and reading that back
// would store 0.12346. A field left alone must therefore not be written, which is why the
// comparisons are exact.
TEST_F(AppliquerTest, UnchangedFieldsKeepFractionalValues) {
  CAPITAL_INITIAL = 1234.5f;
  TAUXDINTERET = 0.075f;
  TAUXDIMPOT = 0.123456f;
  MontantRDMaxAnnuel = 777.25;
  Parametre p = Editeur();
  ASSERT_TRUE(Appliquer(p, {}));
  EXPECT_EQ(CAPITAL_INITIAL, 1234.5f);
  EXPECT_EQ(TAUXDINTERET, 0.075f);
  EXPECT_EQ(TAUXDIMPOT, 0.123456f);
  EXPECT_EQ(MontantRDMaxAnnuel, 777.25);
  // The first apply must not leave the untouched fields looking edited, or this one would write
  // their rounded texts.
  ASSERT_TRUE(Appliquer(p, {}));
  EXPECT_EQ(CAPITAL_INITIAL, 1234.5f) << "a second apply too";
}

// The editor offers the default budget for a game without a cap: applied as offered, the game keeps
// no cap and nothing is named as changed; edited, the budget typed is the cap.
TEST_F(AppliquerTest, AnUncappedResearchBudgetIsCappedOnlyWhenTheOfferedBudgetIsEdited) {
  MontantRDMaxAnnuel = -1;
  NombreProduits = 3;
  Parametre p = Editeur();
  EXPECT_EQ(p.Texte("EditMontantRDMaxAnnuel"), "1500");
  ASSERT_TRUE(Appliquer(p, {}));
  EXPECT_EQ(MontantRDMaxAnnuel, -1);
  EXPECT_TRUE(p.NomsModifies().empty());

  // The same editor is kept after the first apply, so it must still tell the budget it offered
  // from one typed.
  p.DefinirTexte("EditMontantRDMaxAnnuel", "1200");
  ASSERT_TRUE(Appliquer(p, {}));
  EXPECT_EQ(MontantRDMaxAnnuel, 1200);
}

// The tab, the carriage return and the line feed are each replaced by one blank, and blanks inside
// the text are not merged, hence the two before "ville". The longer text is cut without a refusal.
TEST_F(AppliquerTest, TextsLoseControlCharactersAndAreCutAtTheirCapacity) {
  Parametre p = Editeur();
  // Held in a variable because the list of fields keeps only pointers to the characters, which
  // must live until the apply returns.
  const std::string long60(60, 'x');
  ASSERT_TRUE(
      Appliquer(p, {{"EditNomProduitA", "Vélo\tde\r\nville"}, {"EditRechercheEtDev", long60.c_str()}}));
  EXPECT_EQ(NomProduitA, "Vélo de  ville");
  EXPECT_EQ(RapportNomInvestissementRD, std::string(CAPACITE_LIBELLE_RAPPORT, 'x'));
}

// The first option is turned off by checking the opposite button, which writes 0; the second is a
// plain box, where checked means 1.
TEST_F(AppliquerTest, OptionsFollowTheirBoxes) {
  RapportToujoursAfficherSIG = 1;
  autoriseEmpruntAnnuel = 0;
  Parametre p = Editeur();
  p.Cocher("RBAfficherSIGDemande", true);
  p.Cocher("CBAutoriserEmpruntAnnuel", true);
  ASSERT_TRUE(Appliquer(p, {}));
  EXPECT_EQ(RapportToujoursAfficherSIG, 0);
  EXPECT_EQ(autoriseEmpruntAnnuel, 1);
}

TEST_F(AppliquerTest, EveryYearIsRecomputedAndOnlyTheCurrentYearCountsAsNotStored) {
  AnneeCourante = 3;
  NombreAnnees = 6;
  // All the slots start marked as stored, so that the single one cleared by the apply stands out.
  for (int a = 0; a <= 10; ++a) OrdresEnregistres[a] = 1;
  Parametre p = Editeur();
  ASSERT_TRUE(Appliquer(p, {{"EditCapital", "9000"}}));
  // The ten years are computed in order although the game lasts six. The editor moves the current
  // year through each of them, as the recorded values show, and must put it back to 3 afterwards.
  EXPECT_EQ(anneesCalculees, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(AnneeCourante, 3);
  for (int a = 0; a <= 10; ++a) EXPECT_EQ(OrdresEnregistres[a], a == 3 ? 0 : 1) << a;
}

// An apply that writes every value as it was changes nothing: no year counts as not stored, no web
// game is flagged, nothing is named; an economic-situation text edited is a change.
TEST_F(AppliquerTest, AnApplyThatChangesNothingLeavesNothingToSave) {
  for (int id : {-1, 42}) {
    SCOPED_TRACE(id);
    NouvellePartie();
    webIdPartie = id;
    AnneeCourante = 3;
    ParametresWebModifies = 0;
    for (int a = 0; a <= 10; ++a) OrdresEnregistres[a] = 1;
    dialogues.demandes.clear();
    Parametre p = Editeur();
    ASSERT_TRUE(Appliquer(p, {}));
    // Applied twice, since the first apply could itself leave the editor in a state that the
    // second would take for a change.
    ASSERT_TRUE(Appliquer(p, {}));
    EXPECT_TRUE(p.Modifies().empty());
    EXPECT_EQ(OrdresEnregistres[3], 1);
    EXPECT_FALSE(p.ImpactWeb());
    EXPECT_EQ(ParametresWebModifies, 0);
    EXPECT_TRUE(dialogues.demandes.empty());

    // The first call stores a text under year 1 and moves to year 2, whose text is the memo given
    // to the apply. Two texts change, yet the economic situation is listed once.
    p.ChoisirAnneeConjoncture(1, "Texte de l'an 1");
    ASSERT_TRUE(p.Appliquer(dialogues, "Nouveau"));
    EXPECT_EQ(p.Modifies(), (std::vector<ChangementParametre>{{ChangementParametre::Genre::Conjoncture, 0}}));
    EXPECT_EQ(OrdresEnregistres[3], 0);
    EXPECT_EQ(p.ImpactWeb(), id != -1);
  }
}

// Texts of two years are written by one apply: year 1's, kept when the year was left, and year
// 2's, taken from the memo, where it replaces the old one and its line feed becomes a blank.
TEST_F(AppliquerTest, EconomicSituationTextsAreWrittenBack) {
  conjoncture[2] = "Ancien";
  Parametre p = Editeur();
  p.ChoisirAnneeConjoncture(1, "Texte de l'an 1");
  ASSERT_TRUE(p.Appliquer(dialogues, "Nouveau\ntexte"));
  EXPECT_EQ(conjoncture[1], "Texte de l'an 1");
  EXPECT_EQ(conjoncture[2], "Nouveau texte");
}

TEST_F(AppliquerTest, AWebGameIsFlaggedForItsNextUpdate) {
  // An identifier of -1 means the game is not on the web: no flag and no message. Any other one
  // sets the flag and shows one message about it.
  for (int id : {-1, 42}) {
    SCOPED_TRACE(id);
    NouvellePartie();
    webIdPartie = id;
    ParametresWebModifies = 0;
    dialogues.demandes.clear();
    Parametre p = Editeur();
    ASSERT_TRUE(Appliquer(p, {{"EditCapital", "9000"}}));
    EXPECT_EQ(p.ImpactWeb(), id != -1);
    EXPECT_EQ(ParametresWebModifies, id != -1 ? 1 : 0);
    EXPECT_EQ(dialogues.demandes.size(), id != -1 ? 1u : 0u);
  }
}

// The questions about unsaved work name what the editor changed, as its captions say it: the
// parameters an apply changed, the curves the curve editor changed, each once.
TEST_F(AppliquerTest, NamesTheParametersAndCurvesThatChanged) {
  MontantRDMaxAnnuel = 800;
  const ContexteBoutonCourbe contexte{"100", nullptr};
  Parametre p = Editeur();
  // The editor learns of curve changes by comparing two snapshots, so this one must be taken
  // before the values are altered.
  const ReleveCourbes demande = ReleverCourbes(BoutonCourbe::Demande, contexte);
  Demande[1][3] += 50.0f;
  p.CourbesEditees(demande, ReleverCourbes(BoutonCourbe::Demande, contexte));
  const ReleveCourbes prix = ReleverCourbes(BoutonCourbe::Prix, contexte);
  p.CourbesEditees(prix, ReleverCourbes(BoutonCourbe::Prix, contexte));
  EXPECT_EQ(p.NomsModifies(), std::vector<std::string>{"Demande théorique du marché par produit"})
      << "a curve editor closed without a change names nothing";

  ASSERT_TRUE(Appliquer(p, {{"EditCapital", "2500"}, {"EditTauxDette", "12"}}));
  // The names do not follow the order of typing: the capital is given first and listed last, after
  // the debt rate.
  const std::vector<std::string> attendus = {"Demande théorique du marché par produit",
                                             "Taux d'intérêt de la dette", "Capital de départ"};
  EXPECT_EQ(p.NomsModifies(), attendus);
  // Applied again as it stands, and again with the same values: nothing more to name.
  ASSERT_TRUE(Appliquer(p, {}));
  ASSERT_TRUE(Appliquer(p, {{"EditCapital", "2500"}}));
  EXPECT_EQ(p.NomsModifies(), attendus);
}

// An apply of the values as the editor showed them changes and names nothing, a research budget
// without a cap included: the default budget the editor offers it is only set when edited.
TEST_F(AppliquerTest, AnApplyOfTheValuesShownNamesNothing) {
  for (const double budget : {800.0, -1.0}) {
    SCOPED_TRACE(budget);
    NouvellePartie();
    MontantRDMaxAnnuel = budget;
    Parametre p = Editeur();
    ASSERT_TRUE(Appliquer(p, {}));
    EXPECT_TRUE(p.NomsModifies().empty());
    EXPECT_EQ(MontantRDMaxAnnuel, budget);
  }
}

TEST_F(AppliquerTest, NamesOptionsTextsTheEconomicSituationAndOneProductsSalesWeights) {
  NomProduitB = "Trottinette";
  MontantRDMaxAnnuel = 800;
  ModuleSousTraitance = 1;
  autoriseSousTraitance = 0;
  const ContexteBoutonCourbe contexte{"100", nullptr};
  Parametre p = Editeur();
  // Taken before the weights are altered in place on the next line, so that the two snapshots
  // differ.
  const ReleveCourbes poids = ReleverCourbes(BoutonCourbe::ECPB, contexte);
  (*PairesCourbes()[1].travail[1])[2] += 0.01f;
  p.CourbesEditees(poids, ReleverCourbes(BoutonCourbe::ECPB, contexte));
  p.Cocher("CBAutoriseSousTraitance", true);
  ASSERT_TRUE(Appliquer(p, {{"EditNomProduitA", "Vélo électrique"}}));
  // A second apply on the same editor: its change joins those already named instead of replacing
  // them. The curve's name includes the product's own, here "Trottinette".
  ASSERT_TRUE(p.Appliquer(dialogues, "Récession"));
  EXPECT_EQ(p.NomsModifies(),
            (std::vector<std::string>{
                "Influence relative du prix, de la publicité, de la qualité et de la fidélité "
                "(Trottinette)",
                "Nom du produit A", "Sous-traitance entre entreprises permise", "Conjoncture économique"}));
}

// Every parameter the editor shows has a name of its own, in each language, that reads as a name.
TEST_F(ParametreTest, EveryParameterTheEditorShowsHasANameOfItsOwn) {
  for (const char* langue : {"00", "01"}) {
    SCOPED_TRACE(langue);
    Catalogue().ChangerLangue(langue);
    // Started afresh for each language, as names need only differ within one language.
    std::set<std::string> noms;
    for (const ParametreJeu& p : PARAMETRES_JEU) {
      // Parameters that cannot be entered in the editor need no name and are skipped.
      if (p.saisie == Saisie::Aucune) continue;
      const std::string nom = NomParametre(p);
      SCOPED_TRACE(std::string(p.nom));
      // A key with no text comes back as itself, so a name equal to its key is a missing
      // translation.
      EXPECT_NE(nom, CleLibelle(p)) << "no text in the catalogue";
      EXPECT_TRUE(noms.insert(nom).second) << nom << " names two parameters";
      EXPECT_NE(nom.back(), ':');
      EXPECT_FALSE(nom.ends_with("\u00a0") || nom.ends_with("\u202f") || nom.ends_with(" ")) << nom;
    }
  }
  // The catalogue is shared, so the language is put back to the first one for whatever runs next.
  Catalogue().ChangerLangue("00");
}

// In a pattern, 0 is a digit always written and # one written only if needed: 10 under "0.###"
// gives "10", while 1.5 under "0.00" gives "1,50". Extra decimals are rounded, so 7.5 under "0"
// gives "8" and 12.3456 gives "12,346". The separator is an argument, so no fixture is needed.
TEST(FormaterNombreTest, Patterns) {
  struct Cas {
    const char* modele;
    long double valeur;
    const char* attendu;
  };
  for (const Cas& c : {Cas{"0", 7.0000001L, "7"}, Cas{"0", 7.5L, "8"}, Cas{"0.###", 33.33L, "33,33"},
                       Cas{"0.###", 10.0L, "10"}, Cas{"0.###", 12.3456L, "12,346"}, Cas{"0.00", 1.5L, "1,50"},
                       Cas{"0", 0.0L, "0"}}) {
    SCOPED_TRACE(c.attendu);
    EXPECT_EQ(FormaterNombre(c.modele, c.valeur, ','), c.attendu);
  }
}

// A control may have no parameter, and is then skipped. Any name it does give must match a known
// parameter and have a display form; a misspelt name in the table would be caught here.
TEST(ControlesParametreTest, EveryValueControlNamesAGameParameter) {
  for (const ControleParametre& c : ControlesParametre()) {
    if (c.parametre.empty()) continue;
    SCOPED_TRACE(std::string(c.nom));
    EXPECT_NE(ParametreDe(c), nullptr);
    EXPECT_NE(AffichageDe(c), AffichageChamp::Aucun);
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
