// Leaving the parameter editor with values typed and not applied: Escape and the close box ask
// first and keep the editor open unless the animator answers « Oui »; « Annuler » leaves at once.
// Nothing typed is applied by any of them.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "model/GameData.h"
#include "services/Messages.h"
#include "setup/ui/Parametre.h"
#include "tests/setup/JeuEnFrancais.h"
#include "tests/support/qt/FakePlatform.h"

namespace tn {
namespace {
namespace TN_FICHIER {

class AbandonParametres : public test::JeuEnFrancais {
 protected:
  void SetUp() override {
    JeuEnFrancais::SetUp();
    InitialiserParametresPartie();
  }
  test::FauxDialogues dialogues;
};

TEST_F(AbandonParametres, EscapeAndTheCloseBoxAskBeforeDroppingTheTyping) {
  struct Sortie {
    const char* nom;
    std::function<void(TFParametre&)> faire;
    bool question;
  };
  const Sortie sorties[] = {
      {"Escape", [](TFParametre& f) { QTest::keyClick(&f, Qt::Key_Escape); }, true},
      {"the close box", [](TFParametre& f) { f.close(); }, true},
      {"Annuler", [](TFParametre& f) { f.BoutonAnnuler->click(); }, false},
  };
  for (const Sortie& s : sorties)
    for (const bool tape : {true, false})
      for (const Reponse reponse : {Reponse::Oui, Reponse::Non}) {
        SCOPED_TRACE(std::string(s.nom) + (tape ? ", typed, " : ", nothing typed, ") +
                     (reponse == Reponse::Oui ? "Oui" : "Non"));
        AnneeCourante = 3;  // computed years: locked until « Modifier › Oui »
        const float capital = CAPITAL_INITIAL;
        TFParametre f(nullptr, [] {});
        f.show();
        dialogues.demandes.clear();
        dialogues.Repondre({Reponse::Oui});
        f.BoutonModifier->click();
        auto* champ = qobject_cast<QLineEdit*>(f.Controle("EditCapital"));
        ASSERT_NE(champ, nullptr);
        if (tape) {
          champ->end(false);
          QTest::keyClicks(champ, "0");
          ASSERT_TRUE(f.BoutonAppliquer->isEnabled());
        }
        const std::size_t avant = dialogues.demandes.size();
        if (tape && s.question) dialogues.Repondre({reponse});  // an answer left over would answer later
        s.faire(f);
        const bool demandee = dialogues.demandes.size() > avant;
        EXPECT_EQ(demandee, tape && s.question);
        if (demandee) {
          EXPECT_EQ(dialogues.demandes.back().titre, Msg("Parametre_AbandonSaisie_Title"));
        }
        const bool resteOuvert = demandee && reponse != Reponse::Oui;
        EXPECT_EQ(f.isVisible(), resteOuvert);
        if (resteOuvert) {
          EXPECT_EQ(champ->text().toStdString(), "10000") << "the typing is kept";
        }
        EXPECT_EQ(CAPITAL_INITIAL, capital) << "nothing typed is applied";
        EXPECT_FALSE(f.Modifie());
      }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
