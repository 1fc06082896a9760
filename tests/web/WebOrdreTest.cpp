// The teams' web orders without a window: the reading of the service's reply, the import into the
// game's orders, and what the window shows of each firm.

#include "web/WebOrdre.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "files/VariablesFeuilleOrdre.h"
#include "model/Defaults.h"
#include "model/Edition.h"
#include "model/GameData.h"
#include "services/ChampNombre.h"
#include "services/Typographie.h"
#include "tests/support/GameFixture.h"
#include "tests/support/OrdresFeuilleWeb.h"
#include "tests/support/qt/ServeurWebTest.h"
#include "tests/support/qt/ServicesDeTest.h"
#include "web/NombreWeb.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// A reply of one year and one team (number `equipe`), whose items are given as XML.
std::string ReponseOrdres(const std::string& equipe, const std::string& items, const std::string& set = "yes",
                          const std::string& lock = "0") {
  // The n element announces the number of years, and a year is known only by the position of its y
  // element: the first is year 1. There is a single y here, so the items always land in year 1.
  return "<r><n>1</n><y><t equipe=\"" + equipe + "\" set=\"" + set + "\" lock=\"" + lock + "\">" + items +
         "</t></y></r>";
}

// Nothing is escaped, so a test can put a character reference such as a tab's into a value and
// have the XML reader decode it.
std::string Item(const std::string& nom, const std::string& valeur) {
  return "<i name=\"" + nom + "\" value=\"" + valeur + "\"/>";
}

// A whole sheet's items as XML (test::OrdresFeuilleWeb): every decision, 0 but for `valeurs`.
std::string Items(const test::ItemsFeuilleWeb& items) {
  std::string xml;
  for (const auto& [nom, valeur] : items) xml += Item(nom, valeur);
  return xml;
}
std::string Items(std::initializer_list<std::pair<std::string, std::string>> valeurs = {}) {
  // An entered sheet must name every decision to be stored. Tests of an entered sheet start from
  // this whole one and change a few values; tests with loose items mark the sheet as not entered,
  // or expect it to be refused.
  return Items(test::OrdresFeuilleWeb(valeurs));
}

// LireReponse fills the model's web tables from the reply, ImporterOrdres compares or copies them
// into the game's global tables, and Ligne describes what the window shows of one firm. All the
// tables are indexed by firm, which is the team number less one, and then by year, with year 1 in
// slot 1.
class WebOrdreTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // The model reports its progress and its refusals through this callback; the lines are kept in
    // order, so that tests can compare them whole.
    modele.ligne = [this](const std::string& texte) { lignes.push_back(texte); };
    NombreEntreprises = 2;
    NombreAnnees = 10;
    AnneeCourante = 1;
    // Turn 1 is the year 2019: the import's message names the calendar year, while its log lines
    // give the turn.
    AnneeInitiale = 2019;
  }
  void TearDown() override {
    // The decimal separator is shared by the whole program. Without this reset, a test that set it
    // to a dot or a comma would change how values are shown in the next one.
    DefinirSeparateurDecimal(std::nullopt);
    GameFixture::TearDown();
  }

  test::ServicesDeTest services{"00"};
  WebOrdre modele;
  std::vector<std::string> lignes;
};

TEST_F(WebOrdreTest, TheWorkedExampleFillsTeamThreeAsFirmTwo) {
  // Team 3 goes to index 2. The game has only two firms here, and the team is stored all the same:
  // reading is bounded by the size of the tables, not by NombreEntreprises.
  modele.LireReponse(ReponseOrdres("3", Items({{"QPA", "1200"}, {"PVA", "45"}})));
  EXPECT_EQ(modele.webQPA[2][1], 1200.0f);
  EXPECT_EQ(modele.webPVA[2][1], 45.0f);
  EXPECT_EQ(modele.webFeuilleSaisie[2][1], 1.0f);
  EXPECT_EQ(modele.webFeuilleVerrouillee[2][1], 0.0f);
  EXPECT_EQ(modele.webQPA[2][0], 0.0f);  // year slot 0 is never written
  EXPECT_EQ(lignes, std::vector<std::string>{"nb années: 1"});
}

TEST_F(WebOrdreTest, EveryOneOfTheThirtyOneNamesFillsItsOwnTable) {
  std::string items;
  // Each decision gets its own number, from 1 to 31, so two names that filled each other's table
  // would show.
  for (int i = 0; i < NB_VARIABLES_ORDRE_WEB; ++i)
    items += Item(std::string(VARIABLES_ORDRE_WEB[i].nom), std::to_string(i + 1));
  modele.LireReponse(ReponseOrdres("1", items));
  std::set<const void*> tables;
  for (int i = 0; i < NB_VARIABLES_ORDRE_WEB; ++i) {
    SCOPED_TRACE(VARIABLES_ORDRE_WEB[i].nom);
    EXPECT_EQ((modele.*VARIABLES_ORDRE_WEB[i].tableWeb)[0][1], float(i + 1));
    tables.insert(&(modele.*VARIABLES_ORDRE_WEB[i].tableWeb));
    tables.insert(VARIABLES_ORDRE_WEB[i].table);
  }
  // 31 web tables and 31 game tables: the set would be smaller if two entries shared a table, a
  // mistake the values alone might not reveal on the game's side.
  EXPECT_EQ(tables.size(), 62u);  // no table named twice
}

TEST_F(WebOrdreTest, ACountBelowOneReadsNoYear) {
  for (const char* compte : {"0", "-2"}) {
    SCOPED_TRACE(compte);
    lignes.clear();
    // The year is well formed, entered and locked, so nothing but the count keeps it from being
    // stored. The count is still logged as it was read.
    modele.LireReponse(std::string("<r><n>") + compte + "</n><y><t equipe=\"1\" set=\"yes\" lock=\"1\">" +
                       Item("QPA", "5") + "</t></y></r>");
    EXPECT_EQ(modele.webQPA[0][1], 0.0f);
    EXPECT_EQ(modele.webFeuilleSaisie[0][1], 0.0f);
    EXPECT_EQ(lignes, std::vector<std::string>{std::string("nb années: ") + compte});
  }
}

TEST_F(WebOrdreTest, FewerYearsThanAnnouncedStoresThoseThere) {
  // Three years are announced and two are sent: reading stops at the last y present and leaves
  // year 3 untouched, without giving up the first two.
  modele.LireReponse("<r><n>3</n><y><t equipe=\"1\" set=\"yes\" lock=\"0\">" + Items({{"QPA", "1"}}) +
                     "</t></y><y><t equipe=\"1\" set=\"yes\" lock=\"0\">" + Items({{"QPA", "2"}}) +
                     "</t></y></r>");
  EXPECT_EQ(modele.webQPA[0][1], 1.0f);
  EXPECT_EQ(modele.webQPA[0][2], 2.0f);
  EXPECT_EQ(modele.webFeuilleSaisie[0][3], 0.0f);
}

TEST_F(WebOrdreTest, ATeamTwiceInAYearTakesTheLaterElementMarksIncluded) {
  // The second element is marked as not entered, so it may name QPA alone: an entered sheet
  // without its other items would be refused and QPA would stay at 1.
  modele.LireReponse("<r><n>1</n><y><t equipe=\"1\" set=\"yes\" lock=\"1\">" +
                     Items({{"QPA", "1"}, {"PVA", "9"}}) + "</t><t equipe=\"1\" set=\"no\" lock=\"0\">" +
                     Item("QPA", "2") + "</t></y></r>");
  EXPECT_EQ(modele.webQPA[0][1], 2.0f);
  EXPECT_EQ(modele.webPVA[0][1], 9.0f);  // not named again: kept
  EXPECT_EQ(modele.webFeuilleSaisie[0][1], 0.0f);
  EXPECT_EQ(modele.webFeuilleVerrouillee[0][1], 0.0f);
}

// A sheet not entered is stored as it comes: an entered one would be refused for its missing QPA.
TEST_F(WebOrdreTest, NamesAreComparedExactly) {
  // PVA comes after the three unknown names and is still stored, so an unknown name is skipped and
  // does not end the reading.
  modele.LireReponse(
      ReponseOrdres("1", Item("qpa", "1") + Item(" QPA", "2") + Item("FOO", "3") + Item("PVA", "4"), "no"));
  EXPECT_EQ(modele.webQPA[0][1], 0.0f);
  EXPECT_EQ(modele.webPVA[0][1], 4.0f);
}

TEST_F(WebOrdreTest, OnlyYesEntersASheetAndOnlyOneLocksIt) {
  struct Cas {
    const char* set;
    const char* lock;
    float saisie, verrou;
  };
  for (const Cas& c :
       {Cas{"yes", "1", 1, 1}, Cas{"YES", "01", 0, 0}, Cas{"", "yes", 0, 0}, Cas{"yes", " 1", 1, 0}}) {
    SCOPED_TRACE(std::string(c.set) + "/" + c.lock);
    // The marks are compared as exact text, so "YES", "01" and " 1" do not count. The sheet has no
    // items at all, and its set mark is kept even so: a sheet can be entered and yet refused for
    // what it lacks.
    modele.LireReponse(ReponseOrdres("1", "", c.set, c.lock));
    EXPECT_EQ(modele.webFeuilleSaisie[0][1], c.saisie);
    EXPECT_EQ(modele.webFeuilleVerrouillee[0][1], c.verrou);
  }
}

TEST_F(WebOrdreTest, AnItemWithoutNameOrValueEndsTheReading) {
  for (const char* item : {"<i name=\"XYZ\"/>", "<i value=\"3\"/>", "<i name=\"QPB\"/>"}) {
    SCOPED_TRACE(item);
    // A new model on each pass: cells left by the previous item would otherwise hide one that
    // failed to stop the reading.
    modele = WebOrdre();
    // The sheet is whole before the item: it is stored, and the reading ends there.
    modele.LireReponse("<r><n>2</n><y><t equipe=\"1\" set=\"yes\" lock=\"0\">" + Items({{"QPA", "1"}}) +
                       item + Item("PVA", "2") +
                       "</t></y><y><t equipe=\"1\" set=\"yes\" lock=\"0\"/></y></r>");
    EXPECT_EQ(modele.webQPA[0][1], 1.0f);
    // This 0 comes from the whole sheet. The later PVA of 2 follows the broken item and must not
    // be reached, nor must the second year.
    EXPECT_EQ(modele.webPVA[0][1], 0.0f);
    EXPECT_EQ(modele.webFeuilleSaisie[0][2], 0.0f);
  }
}

TEST_F(WebOrdreTest, AMissingLockKeepsTheSetMarkAndEndsTheReading) {
  modele.LireReponse("<r><n>1</n><y><t equipe=\"1\" set=\"yes\">" + Item("QPA", "1") +
                     "</t><t equipe=\"2\" set=\"yes\" lock=\"1\"/></y></r>");
  // The set mark is stored before the lock is read, so the missing attribute leaves the firm
  // entered but without its items. The reading ends there, and team 2 is not reached even though
  // its element is complete.
  EXPECT_EQ(modele.webFeuilleSaisie[0][1], 1.0f);
  EXPECT_EQ(modele.webQPA[0][1], 0.0f);
  EXPECT_EQ(modele.webFeuilleSaisie[1][1], 0.0f);
}

TEST_F(WebOrdreTest, RepliesThatCannotBeReadChangeNothing) {
  // Besides broken XML, the cases cover a count that is absent, empty, not a number or holding an
  // element, and a team whose number is absent or not a number. The marks are stored only once the
  // team is known, so the set mark stays at 0.
  for (const char* texte : {"", "<r><n>1</n>", "not xml", "<r/>", "<r><n/></r>", "<r><n>abc</n></r>",
                            "<r><n><x/></n><y/></r>", "<r><n>1</n><y><t set=\"yes\" lock=\"0\"/></y></r>",
                            "<r><n>1</n><y><t equipe=\"x\" set=\"yes\" lock=\"0\"/></y></r>"}) {
    SCOPED_TRACE(texte);
    modele.LireReponse(texte);
    EXPECT_EQ(modele.webFeuilleSaisie[0][1], 0.0f);
  }
}

// A value that does not read is never taken for 0: the team's sheet is refused whole, naming the
// field and the text as the site sent it.
TEST_F(WebOrdreTest, AValueThatDoesNotReadRefusesTheSheetNamingItsText) {
  modele.LireReponse(ReponseOrdres("1", Items({{"QPA", "1200"}, {"PVA", "45"}})));
  EXPECT_TRUE(modele.Illisibles.empty());
  lignes.clear();
  // The first reading left 1200 and 45 in these cells. An unreadable value puts its cell to 0, so
  // the old number cannot pass for the new one; a missing entry, by contrast, leaves the cells as
  // they stood.
  modele.LireReponse(ReponseOrdres("1", Items({{"QPA", "abc"}, {"PVA", "12 000"}})));
  EXPECT_EQ(modele.webQPA[0][1], 0.0f);
  EXPECT_EQ(modele.webPVA[0][1], 0.0f);
  // The count of years comes first, then one line for each unreadable value, even though the first
  // of them is enough to refuse the sheet.
  ASSERT_EQ(lignes.size(), 3u);
  EXPECT_EQ(lignes[1], "valeur \"abc\" de QPA (équipe 1, année 1) illisible : feuille refusée");
  EXPECT_EQ(lignes[2], "valeur \"12 000\" de PVA (équipe 1, année 1) illisible : feuille refusée");
  // The key is the firm's index and the year, so team 1 in year 1 is {0, 1}. There is one entry
  // for a sheet, whatever the number of its unreadable values.
  ASSERT_EQ(modele.Illisibles.count({0, 1}), 1u);
  EXPECT_EQ(modele.Illisibles.at({0, 1}).texte, "abc") << "the first of the sheet";
}

TEST_F(WebOrdreTest, ValuesReadTheSameUnderEveryLocale) {
  // The text is copied at once: the pointer returned by setlocale may no longer be valid after the
  // next call, which the loop makes.
  const std::string ancienne = std::setlocale(LC_ALL, nullptr);
  for (const char* locale : {"C", "fr_FR.UTF-8"}) {
    // A locale that is not installed is skipped rather than failed, so on such a machine only the
    // others are tried.
    if (!std::setlocale(LC_ALL, locale)) continue;
    for (char separateur : {'.', ','}) {
      SCOPED_TRACE(std::string(locale) + " " + separateur);
      DefinirSeparateurDecimal(separateur);
      // Neither the C locale nor the interface's separator may change the result: the dot and the
      // comma are both decimal marks in each combination. Spaces around a number, a mark with no
      // digits after it and a leading plus sign are accepted too.
      modele.LireReponse(ReponseOrdres(
          "1", Items({{"PVA", "45.5"}, {"PVB", "45,5"}, {"PVC", " -3 "}, {"SAL", "1500,"}, {"RD", "+2"}})));
      EXPECT_EQ(modele.webPVA[0][1], 45.5f);
      EXPECT_EQ(modele.webPVB[0][1], 45.5f);
      EXPECT_EQ(modele.webPVC[0][1], -3.0f);
      EXPECT_EQ(modele.webSAL[0][1], 1500.0f);
      EXPECT_EQ(modele.webRD[0][1], 2.0f);
    }
  }
  std::setlocale(LC_ALL, ancienne.c_str());
}

TEST_F(WebOrdreTest, ANumberNoTableCanHoldIsUnreadableWithALine) {
  // 1e39 is an ordinary double but passes the largest float, about 3.4e38, while 1e999 passes even
  // a double. The texts with two separators have no single reading, and an empty value is not
  // taken for 0.
  for (const char* texte : {"nan", "inf", "-infinity", "1e999", "1e39", "0x10", "1,2,3", "1,5.2", ""}) {
    SCOPED_TRACE(texte);
    // A value other than 0 beforehand proves that the refused text resets the cell, and not merely
    // that nothing was written.
    modele.webQPA[0][1] = 7;
    lignes.clear();
    modele.LireReponse(ReponseOrdres("1", Items({{"QPA", texte}})));
    EXPECT_EQ(modele.webQPA[0][1], 0.0f);
    EXPECT_EQ(lignes.size(), 2u);
    ASSERT_EQ(modele.Illisibles.count({0, 1}), 1u);
    EXPECT_EQ(modele.Illisibles.at({0, 1}).texte, texte);
  }
}

TEST_F(WebOrdreTest, ASecondFetchKeepsTheCellsOfATeamItOmits) {
  modele.LireReponse("<r><n>1</n><y><t equipe=\"1\" set=\"yes\" lock=\"1\">" + Items({{"QPA", "1"}}) +
                     "</t><t equipe=\"2\" set=\"yes\" lock=\"0\">" + Items({{"QPA", "2"}}) + "</t></y></r>");
  // A reply is merged into the tables rather than replacing them. Team 1 is absent from the second
  // one and keeps its value and its lock, so a caller that wants a clean state needs a new model.
  modele.LireReponse(ReponseOrdres("2", Items({{"QPA", "3"}})));
  EXPECT_EQ(modele.webQPA[0][1], 1.0f);
  EXPECT_EQ(modele.webFeuilleVerrouillee[0][1], 1.0f);
  EXPECT_EQ(modele.webQPA[1][1], 3.0f);
}

TEST_F(WebOrdreTest, TeamsAndYearsOutsideTheTablesAreSkippedWithALine) {
  std::string annees;
  // The tables hold years 1 to 10. Year 11 would be the first to write past them, with the value
  // 11, so year 10 must still hold 10 afterwards.
  for (int a = 1; a <= 11; ++a) {
    annees += "<y><t equipe=\"1\" set=\"yes\" lock=\"0\">" + Items({{"QPA", std::to_string(a)}}) + "</t></y>";
  }
  modele.LireReponse("<r><n>12</n>" + annees +
                     "<y><t equipe=\"11\" set=\"yes\" lock=\"0\"/><t equipe=\"0\" set=\"yes\" lock=\"0\"/>"
                     "<t equipe=\"2\" set=\"yes\" lock=\"0\">" +
                     Items({{"QPA", "99"}}) + "</t></y></r>");
  EXPECT_EQ(modele.webQPA[0][10], 10.0f);
  // A year that is skipped gets one line for itself and none for its teams: the teams 11 and 0 of
  // the twelfth year are not reported.
  const std::vector<std::string> attendues = {"nb années: 12", "année 11 hors des tables : ignorée",
                                              "année 12 hors des tables : ignorée"};
  EXPECT_EQ(lignes, attendues);

  lignes.clear();
  modele.LireReponse(
      "<r><n>1</n><y><t equipe=\"11\" set=\"yes\" lock=\"0\"/><t equipe=\"0\" set=\"yes\" "
      "lock=\"0\"/><t equipe=\"2\" set=\"yes\" lock=\"0\">" +
      Items({{"QPA", "99"}}) + "</t></y></r>");
  // Teams 11 and 0 come before team 2 in the same year: a team outside the tables is skipped alone
  // and the reading goes on to the next.
  EXPECT_EQ(modele.webQPA[1][1], 99.0f);
  const std::vector<std::string> equipes = {"nb années: 1", "équipe 11 hors des tables (année 1) : ignorée",
                                            "équipe 0 hors des tables (année 1) : ignorée"};
  EXPECT_EQ(lignes, equipes);
}

TEST_F(WebOrdreTest, AnIndentedReplyReadsAsACompactOne) {
  const std::string compacte = ReponseOrdres("3", Items({{"QPA", "1200"}, {"PVA", "45"}}));
  std::string indentee =
      "<?xml version=\"1.0\"?>\n<r>\n  <n>1</n>\n  <y>\n    <t equipe=\"3\" set=\"yes\" lock=\"0\">\n";
  // The same sheet as the compact one, with line breaks and spaces between the elements. These
  // become text nodes in the XML, and a reader that took the first child for an element would
  // stumble on them.
  for (const auto& [nom, valeur] : test::OrdresFeuilleWeb({{"QPA", "1200"}, {"PVA", "45"}}))
    indentee += "      " + Item(nom, valeur) + "\n";
  indentee += "    </t>\n  </y>\n</r>\n";
  WebOrdre autre;
  modele.LireReponse(compacte);
  autre.LireReponse(indentee);
  EXPECT_EQ(autre.webQPA[2][1], modele.webQPA[2][1]);
  EXPECT_EQ(autre.webPVA[2][1], modele.webPVA[2][1]);
  EXPECT_EQ(autre.webFeuilleSaisie[2][1], 1.0f);
}

// Import

class ImportWebOrdreTest : public WebOrdreTest {
 protected:
  // Both firms' sheets of year 1 entered, equal to the game's orders; each firm may borrow and
  // place cash well beyond them.
  void SetUp() override {
    WebOrdreTest::SetUp();
    for (int e = 0; e < 2; ++e) {
      // The limits used for year 1 are those of the slot before it, so slot 0 must be filled as
      // well. At 1000 they are far above the orders of 1 and 11, and no value is brought down
      // unless a test lowers them.
      for (int a = 0; a < NB_ANNEES_MAX; ++a) EmpruntMax[e][a] = BANQUE[e][a] = 1000.0f;
      modele.webFeuilleSaisie[e][1] = 1;
      // Firm 0 holds 1 everywhere and firm 1 holds 11, on both sides. A sheet starts without
      // differences, and a value copied to the wrong firm would show.
      for (const VariableOrdreWeb& v : VARIABLES_ORDRE_WEB) {
        (*v.table)[e][1] = 10.0f * e + 1;
        (modele.*v.tableWeb)[e][1] = 10.0f * e + 1;
      }
    }
  }
};

TEST_F(ImportWebOrdreTest, OneDifferenceCopiesExactlyThatCell) {
  modele.webPVB[1][1] = 0.1f;
  // The arguments are the year, whether all teams are taken, and whether to check only. The result
  // matches OrdresModifies: true as soon as a sheet differs from the game's orders.
  EXPECT_TRUE(modele.ImporterOrdres(1, true, false));
  EXPECT_EQ(PVB[1][1], 0.1f);
  for (const VariableOrdreWeb& v : VARIABLES_ORDRE_WEB) {
    if (v.table == &PVB) continue;
    EXPECT_EQ((*v.table)[1][1], 11.0f) << v.nom;
  }
  EXPECT_TRUE(modele.OrdresModifies);
  EXPECT_FALSE(modele.OrdresManquants);
  // The log numbers firms from 0, unlike the messages for the user, which name teams from 1.
  const std::vector<std::string> attendues = {"-----IMPORT tour : 1", "-----IMPORT entreprise  : 0",
                                              "-----IMPORT entreprise  : 1"};
  EXPECT_EQ(lignes, attendues);
}

TEST_F(ImportWebOrdreTest, ACheckWritesNothing) {
  modele.webEmpruntAnnuel[0][1] = 500;
  EXPECT_TRUE(modele.ImporterOrdres(1, true, true));
  // The entered 500 is within the loan limit of 1000, so nothing but the check keeps it out of the
  // game; the game's own 1 remains.
  EXPECT_EQ(EmpruntAnnuel[0][1], 1.0f);
  EXPECT_TRUE(modele.OrdresModifies);
}

TEST_F(ImportWebOrdreTest, ACheckTakesBudgetsTheEngineClearedAsEqual) {
  // Firm 0 offers product B at no price on the site with budgets, which the engine cleared.
  modele.webPVB[0][1] = 0, PVB[0][1] = 0;
  modele.webPBB[0][1] = 300, modele.webQLB[0][1] = 40;
  PBB[0][1] = 0, QLB[0][1] = 0;
  // The site holds 300 and 40 where the game holds 0 and 0, and still nothing is reported: with a
  // price of 0 on both sides, the check compares the sheet as the engine would leave it.
  EXPECT_FALSE(modele.ImporterOrdres(1, true, true));
  EXPECT_FALSE(modele.OrdresModifies);

  // Budgets the game holds apart from that clearing are a change, and so is a price.
  PBB[0][1] = 5;
  EXPECT_TRUE(modele.ImporterOrdres(1, true, true));
  // An import raises this flag and does not lower it again. Without the reset by hand, the next
  // call would return true whatever it found.
  modele.OrdresModifies = false;
  PBB[0][1] = 0, modele.webPVB[0][1] = 2;
  EXPECT_TRUE(modele.ImporterOrdres(1, true, true));

  // An import copies the sheet as it stands; the engine clears the budgets again.
  modele.OrdresModifies = false;
  modele.webPVB[0][1] = 0;
  EXPECT_TRUE(modele.ImporterOrdres(1, true, false));
  EXPECT_EQ(PBB[0][1], 300.0f);
}

TEST_F(ImportWebOrdreTest, ACheckTakesLayOffsTheEngineCutAsEqual) {
  // Firm 1 lays off 50 of its 30 workers and 11 hires on the site: the engine kept 41.
  NOMBREDOUVRIER[1][0] = 30;
  modele.webEMB[1][1] = 11, EMB[1][1] = 11;
  // The firm has 30 workers and hires 11, so at most 41 can go: the 50 entered is cut to 41, which
  // is what the game holds.
  modele.webLIC[1][1] = 50, LIC[1][1] = 41;
  EXPECT_FALSE(modele.ImporterOrdres(1, true, true));
  // One less than the cut value is a real difference: the check accepts exactly 41, not just any
  // number below the 50 entered.
  LIC[1][1] = 40;
  EXPECT_TRUE(modele.ImporterOrdres(1, true, true));
}

TEST_F(ImportWebOrdreTest, EqualValuesLeaveTheFlagAsItWas) {
  EXPECT_FALSE(modele.ImporterOrdres(1, true, false));
  EXPECT_FALSE(modele.OrdresModifies);
  modele.webQPA[0][1] = 3;
  EXPECT_TRUE(modele.ImporterOrdres(1, true, false));
  // The value was copied by the call before, so this one finds the sheet equal; it returns true
  // because the flag is still up. Callers that need the result of a single run must clear the flag
  // first.
  EXPECT_TRUE(modele.ImporterOrdres(1, true, false));  // nothing differs any more, the flag stays
}

TEST_F(ImportWebOrdreTest, ASheetNotEnteredIsNeverImportedAndMarksOrdersMissing) {
  modele.webFeuilleSaisie[1][1] = 0;
  modele.webQPA[1][1] = 99;
  // Firm 0 equals the game's orders and firm 1 is not entered, so nothing is changed even though
  // firm 1's 99 differs from 11.
  EXPECT_FALSE(modele.ImporterOrdres(1, true, false));
  EXPECT_EQ(QPA[1][1], 11.0f);
  EXPECT_TRUE(modele.OrdresManquants);

  // Without all teams, an entered sheet left unticked is not imported and is not missing.
  modele.webFeuilleSaisie[1][1] = 1;
  lignes.clear();
  // When not all teams are taken, the function chooses the firms by index. A firm it turns down is
  // passed over before its log line, and is not counted as missing.
  EXPECT_FALSE(modele.ImporterOrdres(1, false, false, [](int e) { return e == 0; }));
  EXPECT_EQ(QPA[1][1], 11.0f);
  EXPECT_FALSE(modele.OrdresManquants);
  EXPECT_EQ(lignes, (std::vector<std::string>{"-----IMPORT tour : 1", "-----IMPORT entreprise  : 0"}));
  EXPECT_TRUE(modele.ImporterOrdres(1, false, false, [](int e) { return e == 1; }));
  EXPECT_EQ(QPA[1][1], 99.0f);
}

// A negative value entered on the site never reaches the game: the team's sheet is left out whole,
// with the import's failure line, as a team order file holding one is. Only the result forecast
// may be below 0.
TEST_F(ImportWebOrdreTest, ASheetHoldingANegativeValueIsLeftOutWhole) {
  struct Cas {
    const char* nom;
    bool refuse;
  };
  // RESPREV, the one row not refused, comes through as -50, which shows that the rule depends on
  // the decision and not on the sign alone.
  const Cas cas[] = {
      {"QPA", true},
      {"QPB", true},
      {"QPC", true},
      {"PVA", true},
      {"PVB", true},
      {"PVC", true},
      {"PBA", true},
      {"PBB", true},
      {"PBC", true},
      {"QLA", true},
      {"QLB", true},
      {"QLC", true},
      {"EMB", true},
      {"LIC", true},
      {"SAL", true},
      {"PrimeAnnuelleSaisie", true},
      {"RD", true},
      {"ACHAT_CLA", true},
      {"ACHAT_MOD", true},
      {"VENTE_CLA", true},
      {"VENTE_MOD", true},
      {"LIQUIDER_A", true},
      {"LIQUIDER_B", true},
      {"LIQUIDER_C", true},
      {"CAPREV", true},
      {"ETUDE_MOTIVATION", true},
      {"ETUDE_VENTE", true},
      {"DividendeSaisi", true},
      {"EmpruntAnnuel", true},
      {"PlacementTresorerie", true},
      {"RESPREV", false},
  };
  for (const Cas& c : cas) {
    for (const bool verifier : {false, true}) {
      SCOPED_TRACE(std::string(c.nom) + (verifier ? ", check" : ", import"));
      const int v = IndexVariableOrdreWeb(c.nom);
      ASSERT_GE(v, 0);
      // The second decision is at index 16, except when RD itself is the negative one: it then
      // moves to index 0, which is QPA, so that two separate tables are changed.
      const VariableOrdreWeb& negative = VARIABLES_ORDRE_WEB[static_cast<std::size_t>(v)];
      // Firm 1's sheet differs in two decisions, one of them below 0.
      const VariableOrdreWeb& autre = VARIABLES_ORDRE_WEB[negative.table == &RD ? 0 : 16];
      (modele.*negative.tableWeb)[1][1] = -50.0f;
      (modele.*autre.tableWeb)[1][1] = 77.0f;
      modele.OrdresModifies = false;
      lignes.clear();

      // The second decision differs as well, but a refused sheet counts for nothing: the result is
      // false although 77 is not 11. With RESPREV, both differences count and the result is true.
      EXPECT_EQ(modele.ImporterOrdres(1, true, verifier), !c.refuse);
      const std::string echec = WebOrdre::TexteRefus({1, v, -50.0f});
      // The refusal is logged exactly once, in a check as in an import, and in the same words that
      // the window's row gives as its reason.
      EXPECT_EQ(std::count(lignes.begin(), lignes.end(), echec), c.refuse ? 1 : 0);
      ASSERT_EQ(modele.Refus.size(), c.refuse ? 1u : 0u);
      if (c.refuse) {
        EXPECT_EQ(modele.Refus[0].entreprise, 1);
        EXPECT_EQ(modele.Refus[0].variable, v);
        EXPECT_EQ(modele.Refus[0].valeur, -50.0f);
        // Neither ticked nor counted as imported: the row names the value it refuses.
        const LigneOrdreWeb ligne = modele.Ligne(1, 1, true);
        EXPECT_TRUE(ligne.refusee);
        EXPECT_FALSE(ligne.aImporter);
        EXPECT_EQ(ligne.motifRefus, echec);
        // Only the cell at fault is marked. The second changed decision is not to blame and must
        // not be shown as refused.
        EXPECT_EQ(std::count_if(ligne.cellules.begin(), ligne.cellules.end(),
                                [](const CelluleOrdreWeb& cellule) { return cellule.refusee; }),
                  1);
      }
      EXPECT_EQ(modele.EntreprisesModifiees, c.refuse ? std::vector<int>{} : std::vector<int>{1});
      // Refused and missing are separate states: the team did enter its sheet, so the orders are
      // not reported as missing.
      EXPECT_FALSE(modele.OrdresManquants);
      if (!verifier) {
        // Both cells stay at 11 when the sheet is refused. Copying the valid decision alone would
        // leave the game with half a sheet.
        EXPECT_EQ((*negative.table)[1][1], c.refuse ? 11.0f : -50.0f);
        EXPECT_EQ((*autre.table)[1][1], c.refuse ? 11.0f : 77.0f);
      }
      (modele.*negative.tableWeb)[1][1] = (modele.*autre.tableWeb)[1][1] = 11.0f;
      (*negative.table)[1][1] = (*autre.table)[1][1] = 11.0f;
    }
  }
}

// A financing value the order form would bring to its limits is brought there on its way into the
// game, in a check as in an import: once imported, a check finds nothing left to import, and the
// row shows the value entered with the one kept in its hint, unticked.
TEST_F(ImportWebOrdreTest, AFinancingValueBeyondTheSheetsLimitsIsKeptAsTheFormKeepsIt) {
  struct Cas {
    const char* nom;
    const char* variable;
    std::function<void()> limites;
    float saisie, retenue;
    MotifPlafond motif;
  };
  // Each case changes the limit and gives the value entered, the one kept and the reason. A
  // capacity of 1000.6 keeps 1000, since whole units must not exceed it. Cash of -200 keeps 0, not
  // a negative placement. The rows with Aucun show that a value within its limit, or a dividend
  // the managers do not decide, passes unchanged.
  const Cas cas[] = {
      {"LoanWithoutCapacity", "EmpruntAnnuel", [] { EmpruntMax[1][0] = 0.0f; }, 1900.0f, 0.0f,
       MotifPlafond::SansCapaciteEmprunt},
      {"LoanAboveCapacity", "EmpruntAnnuel", [] { EmpruntMax[1][0] = 1000.6f; }, 1900.0f, 1000.0f,
       MotifPlafond::EmpruntMaximum},
      {"LoanWithinCapacity", "EmpruntAnnuel", [] {}, 900.0f, 900.0f, MotifPlafond::Aucun},
      {"PlacementWithoutCash", "PlacementTresorerie", [] { BANQUE[1][0] = -200.0f; }, 500.0f, 0.0f,
       MotifPlafond::SansTresorerie},
      {"PlacementAboveCash", "PlacementTresorerie", [] { BANQUE[1][0] = 700.0f; }, 900.0f, 700.0f,
       MotifPlafond::TresorerieDisponible},
      {"DividendAboveItsMaximum", "DividendeSaisi",
       [] {
         determinationDividendesParDirigeants = 1;
         DividendeEspere[0][0] = DividendeEspere[1][0] = 300.0f;
         RATIODIVIDENDES = 0.5f;
       },
       750.0f, 600.0f, MotifPlafond::DividendeMaximum},
      {"DividendNotDecidedByTheManagers", "DividendeSaisi", [] { determinationDividendesParDirigeants = 0; },
       750.0f, 750.0f, MotifPlafond::Aucun},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const int v = IndexVariableOrdreWeb(c.variable);
    const VariableOrdreWeb& variable = VARIABLES_ORDRE_WEB[static_cast<std::size_t>(v)];
    // Put back before each case, because limites changes only the limit its own case needs.
    EmpruntMax[1][0] = BANQUE[1][0] = 1000.0f;
    c.limites();
    (modele.*variable.tableWeb)[1][1] = c.saisie;
    (*variable.table)[1][1] = 11.0f;

    modele.OrdresModifies = false;
    // The kept value, not the entered one, is compared with the game's 11, and in each case it
    // differs from it. The check must therefore report a change while leaving the 11 in place.
    EXPECT_TRUE(modele.ImporterOrdres(1, true, true));
    EXPECT_EQ((*variable.table)[1][1], 11.0f);
    const bool plafonnee = c.motif != MotifPlafond::Aucun;
    ASSERT_EQ(modele.Plafonds.size(), plafonnee ? 1u : 0u);
    if (plafonnee) {
      EXPECT_EQ(modele.Plafonds[0].entreprise, 1);
      EXPECT_EQ(modele.Plafonds[0].variable, v);
      EXPECT_EQ(modele.Plafonds[0].saisie, c.saisie);
      EXPECT_EQ(modele.Plafonds[0].retenue, c.retenue);
      EXPECT_EQ(modele.Plafonds[0].motif, c.motif);
    }
    // The same rule as the order form's.
    const ValeurRetenue forme = PlafonnerFinancement(*variable.table, 1, 1, c.saisie);
    // The rule is called directly with the same input, so that an import and the order form cannot
    // drift apart without this test failing.
    EXPECT_EQ(forme.valeur, c.retenue);
    EXPECT_EQ(forme.motif, c.motif);

    modele.ImporterOrdres(1, true, false);
    EXPECT_EQ((*variable.table)[1][1], c.retenue);
    modele.OrdresModifies = false;
    // The site still holds 1900 while the game holds, for instance, 0. Comparing the entered value
    // would report the same change at each check without end, so the limit is applied before the
    // comparison.
    EXPECT_FALSE(modele.ImporterOrdres(1, true, true)) << "nothing left to import";
    EXPECT_TRUE(modele.EntreprisesModifiees.empty());
    const LigneOrdreWeb ligne = modele.Ligne(1, 1, true);
    EXPECT_FALSE(ligne.aImporter);
    for (const CelluleOrdreWeb& cellule : ligne.cellules) {
      // The cell is found by its text: the firm's other cells read 11, so the entered value picks
      // out the one under test.
      if (cellule.texte != WebOrdre::TexteValeur(c.saisie)) continue;
      EXPECT_EQ(cellule.plafonnee, plafonnee);
      EXPECT_FALSE(cellule.differente);
      if (plafonnee) {
        EXPECT_EQ(cellule.bulle, WebOrdre::TextePlafond(modele.Plafonds[0]));
        EXPECT_NE(cellule.bulle.find(WebOrdre::NomVariable(modele.Plafonds[0].variable)), std::string::npos)
            << "named as the order form and every refusal name it: " << cellule.bulle;
      }
    }
    (modele.*variable.tableWeb)[1][1] = (*variable.table)[1][1] = 11.0f;
    // One case switches this on for the whole game, so it is put back before the next one.
    determinationDividendesParDirigeants = 0;
  }
}

// A size the order form cannot reach, however the site's number reads, is refused with the team's
// sheet as a negative one is; the form's extremes come in as they stand.
TEST_F(ImportWebOrdreTest, ASheetHoldingAValueBeyondTheFormsBoundsIsLeftOutWhole) {
  struct Cas {
    float valeur;
    bool refuse;
  };
  // The smallest size accepted is 0.01, so 0.009 and the tiny 1e-45 are refused. At the top,
  // 2147483647 becomes 2147483648 as a float and is accepted, while 2147483904, the very next
  // float, is refused. The negative extreme is refused for RESPREV too: it may be below 0, but not
  // without a bound.
  const Cas cas[] = {{3.4e38f, true},       {-3.4e38f, true},       {1e-45f, true}, {0.009f, true},
                     {2147483904.0f, true}, {2147483647.0f, false}, {0.01f, false}};
  for (std::size_t v = 0; v < VARIABLES_ORDRE_WEB.size(); ++v) {
    const VariableOrdreWeb& variable = VARIABLES_ORDRE_WEB[v];
    for (const Cas& c : cas) {
      SCOPED_TRACE(std::to_string(v) + " " + std::to_string(c.valeur));
      (modele.*variable.tableWeb)[1][1] = c.valeur;
      modele.ImporterOrdres(1, true, true);
      // For a loan or a placement, the largest accepted size is still far above the limit of 1000.
      // It is brought down, which is not a refusal, so the list stays empty.
      ASSERT_EQ(modele.Refus.size(), c.refuse ? 1u : 0u);
      if (c.refuse) {
        EXPECT_EQ(modele.Refus[0].entreprise, 1);
        EXPECT_EQ(modele.Refus[0].variable, static_cast<int>(v));
      }
      (modele.*variable.tableWeb)[1][1] = 0.0f;
    }
  }
}

// The import's box names each sheet left out and each value brought down, in the interface's
// language.
TEST_F(ImportWebOrdreTest, TheImportsMessageNamesTheRefusedSheetsAndTheValuesKept) {
  // A refused value's field is named as the order form names it, through the text source the
  // start-up binds to the catalogue.
  DefinirSourceTextes([](const std::string& cle) { return Msg(cle); });
  AffecterTexte(NomProduitA, "Scooter", CAPACITE_NOM_PRODUIT);
  modele.webQPA[0][1] = -50.0f;
  // A valid change in the refused sheet: the message must quote only the quantity at fault, and
  // say nothing of this price.
  modele.webPVA[0][1] = 14.9f;
  EmpruntMax[1][0] = 0.0f;
  modele.webEmpruntAnnuel[1][1] = 1900.0f;
  modele.ImporterOrdres(1, true, false);
  EXPECT_EQ(
      modele.TexteImport(),
      TypographieFrancaise(
          "Import des ordres réalisé pour l'année 2019\n\n"
          "Feuilles refusées :\n"
          "Équipe 1 : feuille non importée, valeur hors des limites du bon de commande (Quantité à produire "
          "de Scooter : -50) ; l'équipe doit la corriger sur le site.\n\n"
          "Valeurs ramenées aux limites de la feuille d'ordres :\n"
          "Équipe 2, Emprunt bancaire à souscrire : 1900 saisi sur le site, 0 retenu (aucune capacité "
          "d'emprunt)."));
  EXPECT_EQ(QPA[0][1], 1.0f) << "the refused sheet stays out";
  EXPECT_EQ(EmpruntAnnuel[1][1], 0.0f);
  // The import is not run again: TexteImport builds its text from the stored refusals and limits
  // when it is called, so the same result reads in the language now in force.
  Catalogue().ChangerLangue("01");
  EXPECT_EQ(
      modele.TexteImport(),
      "Orders imported for the year 2019\n\n"
      "Sheets refused:\n"
      "Team 1: sheet not imported, value outside the order form's bounds (Units to produce of Scooter: -50); "
      "the team must correct it on the site.\n\n"
      "Values brought to the order sheet's limits:\n"
      "Team 2, Bank loan to take out: 1900 entered on the site, 0 kept (no borrowing capacity).");
  Catalogue().ChangerLangue("00");
  // The text source is shared by the whole program, so it is unbound again for the tests that
  // follow.
  DefinirSourceTextes({});
}

// A value one step past its bound is quoted as the site sent it, as a team order file's or a saved
// game's is: never rounded into the bound it passes; an unreadable text keeps the message whole.
TEST_F(ImportWebOrdreTest, ARefusalQuotesTheValueAsTheSiteSentIt) {
  struct Cas {
    const char* nom;
    std::string texte;
    std::string cite;
  };
  // The first four are numbers just past a bound, where rounding for display would show the bound
  // itself: 0.009999999 would read 0.01. The comma is kept as sent and outer spaces are dropped.
  // The last two do not read as numbers. The tab is sent as a character reference, since an XML
  // reader turns a raw one in an attribute into a space, and it is quoted as \x09 to stay visible.
  const Cas cas[] = {{"PVA", "0.009999999", ": 0.009999999)"},   {"QPA", "2147483904", ": 2147483904)"},
                     {"RESPREV", "-0,0099999", ": -0,0099999)"}, {"PBC", " -2147480064 ", ": -2147480064)"},
                     {"SAL", "12\u202f000", "12\u202f000"},      {"SAL", "12&#9;000", "12\\x09000"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    modele.LireReponse(ReponseOrdres("1", Items({{c.nom, c.texte}})));
    modele.ImporterOrdres(1, true, true);
    ASSERT_EQ(modele.Refus.size(), 1u);
    // For these refusals the stored float is not enough: the message needs the text that
    // LireReponse kept beside it.
    const std::string message = WebOrdre::TexteRefus(modele.Refus[0]);
    EXPECT_NE(message.find(c.cite), std::string::npos) << message;
    modele.LireReponse(ReponseOrdres("1", Items({{c.nom, "1"}})));
  }
}

// An entered sheet is read whole, as a team order file's block is: one that lacks an entry, its item
// deleted, misspelt or never reached (an item cut short before it), is refused naming the entry as
// the order form names it, and nothing of it is stored, in the window's tables or the game's (a
// price of 11.5 never comes in as 0). The same sheet whole comes in.
TEST_F(ImportWebOrdreTest, ASheetLackingAnEntryIsRefusedNamingItAndNothingOfItIsStored) {
  DefinirSourceTextes([](const std::string& cle) { return Msg(cle); });
  // A complete sheet of 3s with one price of 11.5: the damaged versions are made from it, and it
  // is read untouched at the end to show that the damage alone caused the refusals.
  test::ItemsFeuilleWeb entiere = test::OrdresFeuilleWeb();
  for (auto& [nom, valeur] : entiere) valeur = "3";
  for (auto& [nom, valeur] : entiere)
    if (nom == "PVA") valeur = "11.5";
  struct Abime {
    const char* nom;
    std::function<std::string(const std::string& manquante)> items;
  };
  const Abime abimes[] = {
      {"deleted", [&](const std::string& manquante) { return Items(test::SansOrdre(entiere, manquante)); }},
      {"misspelt",
       [&](const std::string& manquante) {
         test::ItemsFeuilleWeb items = entiere;
         // Changing the last letter gives a name that matches no decision, so the item is skipped
         // as unknown and its entry counts as missing.
         for (auto& [nom, valeur] : items)
           if (nom == manquante) nom.back() = nom.back() == 'x' ? 'y' : 'x';
         return Items(items);
       }},
      {"cut short before it",
       [&](const std::string& manquante) {
         test::ItemsFeuilleWeb avant;
         // The items are laid out in the import's order up to the missing one. The item without a
         // value then ends the reading, so the decisions after it are missing as well; the refusal
         // must name the first one missing in that order.
         for (const int i : ORDRE_IMPORT_WEB) {
           if (VARIABLES_ORDRE_WEB[i].nom == manquante) break;
           avant.emplace_back(std::string(VARIABLES_ORDRE_WEB[i].nom), "3");
         }
         return Items(avant) + "<i name=\"" + manquante + "\"/>";
       }},
  };
  for (int v = 0; v < NB_VARIABLES_ORDRE_WEB; ++v) {
    const VariableOrdreWeb& variable = VARIABLES_ORDRE_WEB[v];
    for (const Abime& abime : abimes) {
      SCOPED_TRACE(std::string(variable.nom) + " " + abime.nom);
      // The web tables hold 7, the game holds 1 and the sheet brings 3: whichever number turns up
      // in a cell tells where it came from.
      for (const VariableOrdreWeb& w : VARIABLES_ORDRE_WEB) (modele.*w.tableWeb)[0][1] = 7.0f;
      lignes.clear();
      // A refused sheet is not a failed reading: the reply was read, so the result is true, and
      // the refusal is found only in the log and, after an import, in Refus.
      ASSERT_TRUE(modele.LireReponse(ReponseOrdres("1", abime.items(std::string(variable.nom)))));
      for (const VariableOrdreWeb& w : VARIABLES_ORDRE_WEB)
        EXPECT_EQ((modele.*w.tableWeb)[0][1], 7.0f) << w.nom << ": nothing of the sheet stored";
      EXPECT_EQ(modele.webFeuilleSaisie[0][1], 1.0f);
      EXPECT_NE(
          std::find(lignes.begin(), lignes.end(),
                    "entrée " + std::string(variable.nom) + " absente (équipe 1, année 1) : feuille refusée"),
          lignes.end());

      modele.ImporterOrdres(1, true, false);
      ASSERT_EQ(modele.Refus.size(), 1u);
      EXPECT_EQ(modele.Refus[0].entreprise, 0);
      EXPECT_EQ(modele.Refus[0].variable, v);
      EXPECT_TRUE(modele.Refus[0].manquante);
      for (const VariableOrdreWeb& w : VARIABLES_ORDRE_WEB) EXPECT_EQ((*w.table)[0][1], 1.0f) << w.nom;
      const std::string message = WebOrdre::TexteRefus(modele.Refus[0]);
      // The message gives both the order form's label, for the user, and the decision's name on
      // the site in brackets, which stays the same in all languages.
      EXPECT_NE(message.find(NomDecision(variable.table)), std::string::npos) << message;
      EXPECT_NE(message.find("(" + std::string(variable.nom) + ")"), std::string::npos) << message;

      // The window marks the row refused and shows nothing in the missing entry's cell.
      const LigneOrdreWeb ligne = modele.Ligne(0, 1, true);
      EXPECT_TRUE(ligne.refusee);
      EXPECT_FALSE(ligne.aImporter);
      EXPECT_EQ(ligne.motifRefus, message);
      for (std::size_t k = 0; k < COLONNES_ORDRE_WEB.size(); ++k) {
        // The model still holds the earlier 7 for this entry. Showing it would pass an old value
        // off as the team's, so the cell is left empty and marked.
        if (COLONNES_ORDRE_WEB[k].variable != v) continue;
        EXPECT_TRUE(ligne.cellules[k].refusee);
        EXPECT_EQ(ligne.cellules[k].texte, "");
      }
    }
  }
  // The untouched sheet comes in whole.
  modele.LireReponse(ReponseOrdres("1", Items(entiere)));
  // One complete reading is enough to lift the refusal: the model keeps no trace of the missing
  // entries.
  modele.ImporterOrdres(1, true, false);
  EXPECT_TRUE(modele.Refus.empty());
  EXPECT_EQ(PVA[0][1], 11.5f);
  EXPECT_EQ(QPA[0][1], 3.0f);
  DefinirSourceTextes({});
}

// The refusal of a missing entry in both languages of the interface, the product named as the game
// names it.
TEST_F(ImportWebOrdreTest, AMissingEntrysRefusalReadsInTheInterfacesLanguage) {
  DefinirSourceTextes([](const std::string& cle) { return Msg(cle); });
  AffecterTexte(NomProduitA, "Scooter", CAPACITE_NOM_PRODUIT);
  // Only PVA is taken out; the other decisions are 0, which is a valid entry and is not confused
  // with a missing one.
  modele.LireReponse(ReponseOrdres("1", Items(test::SansOrdre(test::OrdresFeuilleWeb(), "PVA"))));
  modele.ImporterOrdres(1, true, false);
  ASSERT_EQ(modele.Refus.size(), 1u);
  EXPECT_EQ(
      WebOrdre::TexteRefus(modele.Refus[0]),
      TypographieFrancaise("Équipe 1 : feuille non importée, la case « Prix de vente de Scooter » manque à "
                           "la feuille du site (PVA) ; l'équipe doit enregistrer sa feuille à nouveau sur "
                           "le site."));
  // The refusal is stored as data and worded by TexteRefus, so the same one can be read again in
  // the other language.
  Catalogue().ChangerLangue("01");
  EXPECT_EQ(
      WebOrdre::TexteRefus(modele.Refus[0]),
      "Team 1: sheet not imported, the entry “Selling price of Scooter” is missing from the site's sheet "
      "(PVA); the team must save its sheet again on the site.");
  Catalogue().ChangerLangue("00");
  DefinirSourceTextes({});
}

// The sheets the site sends, every decision of the web sheet in each, are accepted whatever the
// edition: the web sheet is the same for all.
TEST_F(ImportWebOrdreTest, TheSitesWholeSheetsAreAcceptedInEveryEdition) {
  // Eleven editions with five variants each make 55 combinations. The same model is used
  // throughout, so a refusal left by one of them would show in the next.
  for (int edition = 0; edition <= 10; ++edition)
    for (int variante = 0; variante <= 4; ++variante) {
      SCOPED_TRACE("edition " + std::to_string(edition) + ", variant " + std::to_string(variante));
      EditionCode = edition;
      VarianteScenario = variante;
      AppliquerEdition(edition, variante);
      std::vector<test::FeuilleEquipeWeb> feuilles(2);
      for (int e = 0; e < 2; ++e) {
        feuilles[e].equipe = e + 1;
        // Firm 0 sends 20 and firm 1 sends 21, so the 21 found at the end proves that the second
        // team's sheet went to its own firm.
        for (const VariableOrdreWeb& v : VARIABLES_ORDRE_WEB)
          feuilles[e].ordres.emplace_back(std::string(v.nom), NombreWeb(20.0f + e));
      }
      ASSERT_TRUE(modele.LireReponse(test::XmlOrdresEquipes(feuilles, 1)));
      EXPECT_TRUE(modele.Illisibles.empty());
      modele.ImporterOrdres(1, true, false);
      EXPECT_TRUE(modele.Refus.empty());
      EXPECT_EQ(PVA[1][1], 21.0f);
    }
}

TEST_F(ImportWebOrdreTest, AYearOutsideTheGameDoesNothing) {
  NombreAnnees = 5;
  modele.webQPA[0][1] = 3;
  // Raised beforehand to show that the call returns before touching its results: an import that
  // started would have reset it.
  modele.OrdresManquants = true;
  // With five years, 6 fits the tables but not the game, while 11 is past the tables as well. In
  // neither case is even the opening line of an import written.
  for (int annee : {0, 6, 11, -1}) {
    SCOPED_TRACE(annee);
    EXPECT_FALSE(modele.ImporterOrdres(annee, true, false));
    EXPECT_TRUE(lignes.empty());
    EXPECT_FALSE(modele.OrdresModifies);
    EXPECT_TRUE(modele.OrdresManquants);
  }
}

TEST_F(ImportWebOrdreTest, TheResynchronisationCopiesEveryEnteredSheetOfEveryYear) {
  NombreAnnees = 3;
  for (int a = 1; a <= 3; ++a)
    for (int e = 0; e < 2; ++e) {
      modele.webFeuilleSaisie[e][a] = 1;
      // The year and the firm can both be read from the value: 301 is firm 1 in year 3. At most
      // 301, the values also stay below the financing limits of 1000 and are copied unchanged.
      for (const VariableOrdreWeb& v : VARIABLES_ORDRE_WEB) (modele.*v.tableWeb)[e][a] = 100.0f * a + e;
    }
  modele.webFeuilleSaisie[1][2] = 0;
  for (int a = 1; a <= NombreAnnees; ++a) modele.ImporterOrdres(a, true, false);
  for (int a = 1; a <= 3; ++a)
    for (int e = 0; e < 2; ++e)
      for (const VariableOrdreWeb& v : VARIABLES_ORDRE_WEB) {
        // Firm 1's sheet of year 2 was marked as not entered, so the game's cells there keep their
        // initial 0 while the years around it are filled.
        const float attendu = (e == 1 && a == 2) ? 0.0f : 100.0f * a + e;
        EXPECT_EQ((*v.table)[e][a], attendu) << v.nom << " " << e << " " << a;
      }
}

// Display

TEST_F(WebOrdreTest, TheHeaderBandWithAndWithoutTheBonusColumn) {
  struct Attendu {
    int gauche, largeur;
  };
  // A column is 70 wide and the first starts at 150. A block of 350 therefore spans five columns,
  // and each block begins where the one before it ends: 150 + 350 = 500. The 31 columns end at 150
  // + 31 × 70 = 2320.
  const std::vector<Attendu> avecPrime = {{150, 350},  {500, 350},  {850, 350},  {1200, 70},  {1270, 70},
                                          {1340, 70},  {1410, 70},  {1480, 140}, {1620, 140}, {1760, 70},
                                          {1830, 210}, {2040, 140}, {2180, 140}};
  const auto blocs = WebOrdre::Entetes(true);
  ASSERT_EQ(blocs.size(), avecPrime.size());
  for (std::size_t i = 0; i < blocs.size(); ++i) {
    EXPECT_EQ(blocs[i].gauche, avecPrime[i].gauche) << i;
    EXPECT_EQ(blocs[i].largeur, avecPrime[i].largeur) << i;
  }
  EXPECT_EQ(blocs.back().gauche + blocs.back().largeur, 2320);
  EXPECT_EQ(blocs[8].groupe, GroupeColonneWeb::Ventes);

  const auto sansPrime = WebOrdre::Entetes(false);
  ASSERT_EQ(sansPrime.size(), 12u);
  // Without the bonus, its block disappears and the following ones move left by one column:
  // purchases begin at 1410, where the bonus was, and the band ends at 2250 instead of 2320.
  EXPECT_EQ(sansPrime[6].gauche, 1410);
  EXPECT_EQ(sansPrime[6].groupe, GroupeColonneWeb::Achats);
  EXPECT_EQ(sansPrime.back().gauche + sansPrime.back().largeur, 2250);
}

TEST_F(WebOrdreTest, ARowHasACellPerColumnAndMarksItsOneDifference) {
  modele.webFeuilleSaisie[1][1] = 1;
  modele.webACHAT_CLA[1][1] = 2;
  PVA[1][1] = 12.3f;
  modele.webPVA[1][1] = 12.3f;
  modele.webQPA[1][1] = 1500;
  QPA[1][1] = 1400;
  for (bool prime : {true, false}) {
    SCOPED_TRACE(prime);
    ACHAT_CLA[1][1] = 2;
    const LigneOrdreWeb ligne = modele.Ligne(1, 1, prime);
    // Rows are 25 apart and the first is at 45, so firm 1 is at 45 + 25 = 70.
    EXPECT_EQ(ligne.haut, 70);
    EXPECT_EQ(ligne.libelle, "ent 2");
    ASSERT_EQ(ligne.cellules.size(), prime ? 31u : 30u);
    // Cells follow the header's columns: index 19 is at 150 + 19 × 70 = 1480. Without the bonus
    // the same decision is at index 18, at 1410, so cells must not be looked up by a fixed index.
    EXPECT_EQ(ligne.cellules[prime ? 19 : 18].gauche, prime ? 1480 : 1410);
    EXPECT_EQ(ligne.cellules[prime ? 19 : 18].texte, "2");
    EXPECT_EQ(ligne.cellules[2].texte, "12,3");
    int differentes = 0;
    for (const CelluleOrdreWeb& c : ligne.cellules) differentes += c.differente;
    // The price of 12.3 is equal on both sides and must not be marked because of its decimals; the
    // quantity of 1500 against 1400 is the one difference.
    EXPECT_EQ(differentes, 1);
    EXPECT_TRUE(ligne.cellules[0].differente);
    EXPECT_EQ(ligne.cellules[0].texte, "1500");
    EXPECT_EQ(ligne.cellules[0].bulle, TypographieFrancaise("Valeur actuelle : 1400"));
    EXPECT_TRUE(ligne.aImporter);
  }
}

TEST_F(WebOrdreTest, ARowWithoutSheetHasNoCellsAndShowsItsLock) {
  modele.webFeuilleVerrouillee[0][1] = 1;
  const LigneOrdreWeb ligne = modele.Ligne(0, 1, true);
  EXPECT_EQ(ligne.haut, 45);
  EXPECT_FALSE(ligne.saisie);
  EXPECT_TRUE(ligne.verrouillee);
  EXPECT_TRUE(ligne.cellules.empty());
  EXPECT_FALSE(ligne.aImporter);
  // The position depends on the index alone: row 9 is at 45 + 9 × 25 = 270, although the game has
  // only two firms.
  EXPECT_EQ(modele.Ligne(9, 1, true).haut, 270);
}

// A value reads as the site sent it: the shortest text that gives back the same 32-bit value.
TEST_F(WebOrdreTest, ValuesAreShownAsTheSiteHoldsThemWithTheInterfaceSeparator) {
  DefinirSeparateurDecimal('.');
  EXPECT_EQ(WebOrdre::TexteValeur(1500), "1500");
  EXPECT_EQ(WebOrdre::TexteValeur(0.5f), "0.5");
  EXPECT_EQ(WebOrdre::TexteValeur(12.3f), "12.3");
  // Negative zero is a possible float, and its sign would mean nothing to the user.
  EXPECT_EQ(WebOrdre::TexteValeur(-0.0f), "0");
  DefinirSeparateurDecimal(',');
  EXPECT_EQ(WebOrdre::TexteValeur(0.5f), "0,5");
  EXPECT_EQ(WebOrdre::TexteValeur(1e20f), "1e+20");
  // 1234567.9 is stored as the float 1234567.875. Printing what is stored would show digits that
  // the team never typed, whereas the shortest text that gives back the same float is 1234567.9
  // again.
  for (const char* texte : {"14.9", "0.1", "1234567.9", "-3.75"}) {
    SCOPED_TRACE(texte);
    modele.LireReponse(ReponseOrdres("1", Items({{"PVA", texte}})));
    std::string attendu = texte;
    std::replace(attendu.begin(), attendu.end(), '.', ',');
    EXPECT_EQ(WebOrdre::TexteValeur(modele.webPVA[0][1]), attendu);
  }
}

TEST_F(WebOrdreTest, TheThreeOrdersNameEveryDecisionOnce) {
  // The upload's order as the service reads it.
  std::string envoi;
  // The order of the upload is not that of VARIABLES_ORDRE_WEB, which it indexes: the upload
  // begins with the prices, while index 0 is QPA. Reordering that table without adapting the
  // indexes would change what is sent.
  for (int i : ORDRE_ENVOI_ORDRES) envoi += std::string(VARIABLES_ORDRE_WEB[i].nom) + " ";
  EXPECT_EQ(envoi,
            "PVA PVB PVC QPA QPB QPC QLA QLB QLC PBA PBB PBC EMB LIC SAL RD ACHAT_CLA ACHAT_MOD VENTE_CLA "
            "VENTE_MOD CAPREV RESPREV LIQUIDER_A LIQUIDER_B LIQUIDER_C ETUDE_MOTIVATION ETUDE_VENTE "
            "DividendeSaisi EmpruntAnnuel PlacementTresorerie PrimeAnnuelleSaisie ");
  EXPECT_EQ(IndexVariableOrdreWeb("QPA"), 0);
  // An unknown name gives -1, and case matters. The result has to be tested before it is used as
  // an index.
  EXPECT_EQ(IndexVariableOrdreWeb("qpa"), -1);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
