// The order form's table of controls: one entry per name, every order-sheet variable edited by
// exactly one field, up-downs attached to edits, and a text for every caption key in each language.

#include "orders/ControlesOrdre.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "files/VariablesFeuilleOrdre.h"
#include "services/Messages.h"

namespace tn {
namespace {
namespace TN_FICHIER {

TEST(ControlesOrdre, EachNameOnce) {
  std::set<std::string_view> noms;
  for (const ControleOrdre& c : ControlesOrdre()) EXPECT_TRUE(noms.insert(c.nom).second) << c.nom;
}

TEST(ControlesOrdre, EveryOrderSheetVariableHasExactlyOneField) {
  for (const VariableFeuilleOrdre& v : TOUTES_VARIABLES_FEUILLE_ORDRE) {
    int champs = 0;
    for (const ControleOrdre& c : ControlesOrdre())
      if (c.table == v.table) ++champs;
    EXPECT_EQ(champs, 1) << v.libelle;
  }
}

// A file's row names the field that edits its decision, by which every refusal names it in each
// language, and takes a minus exactly where that field does: a file or the site holds a decision to
// the form's bounds.
TEST(ControlesOrdre, EachOrderSheetRowNamesItsFieldAndTakesItsBounds) {
  TNMessages catalogue{TN_PROGRAM_DIR};
  catalogue.ChargerReferenceLangues();
  for (const VariableFeuilleOrdre& v : TOUTES_VARIABLES_FEUILLE_ORDRE) {
    SCOPED_TRACE(std::string(v.libelle));
    const ControleOrdre* c = ControleNomme(v.champ);
    ASSERT_NE(c, nullptr) << v.champ;
    EXPECT_EQ(c->table, v.table);
    EXPECT_EQ(c->filtre == Filtre::Entier, v.negatifPermis);
    for (const char* langue : {"00", "01"}) {
      catalogue.ChangerLangue(langue);
      EXPECT_EQ(catalogue.Message("Ordre_NomChamp_" + std::string(v.champ)).rfind("!msg!!", 0),
                std::string::npos)
          << langue;
    }
  }
}

TEST(ControlesOrdre, UpDownsStepAnEditOfTheirOwn) {
  for (const ControleOrdre& c : ControlesOrdre()) {
    if (c.genre != GenreControle::HautBas) continue;
    const ControleOrdre* edit = ControleNomme(c.associe);
    ASSERT_NE(edit, nullptr) << c.nom;
    EXPECT_EQ(edit->genre, GenreControle::Saisie) << c.nom;
    EXPECT_GT(c.maximum, 0) << c.nom;
  }
}

TEST(ControlesOrdre, EveryCaptionKeyHasATextInEachLanguage) {
  TNMessages catalogue{TN_PROGRAM_DIR};
  catalogue.ChargerReferenceLangues();
  for (const char* langue : {"00", "01"}) {
    catalogue.ChangerLangue(langue);
    for (const ControleOrdre& c : ControlesOrdre()) {
      if (c.legende == Legende::Aucune || c.legende == Legende::Fixe || c.cle.empty()) continue;
      EXPECT_EQ(catalogue.Message(std::string(c.cle)).rfind("!msg!!", 0), std::string::npos)
          << langue << " " << c.cle;
    }
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
