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

}  // namespace
}  // namespace tn
