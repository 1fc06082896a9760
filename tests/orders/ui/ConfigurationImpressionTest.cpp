// The order form's "Configurer l'impression…": the print set-up dialog says, in the interface's
// language, that it sets the printing up, and no button of it offers to print.

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <memory>

#include "model/GameData.h"
#include "orders/ui/Ordre.h"
#include "services/Messages.h"
#include "services/TextesImprimante.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/GardeModale.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// Each language gets a freshly built order form; its print set-up dialog is opened from the menu,
// read while it is up, then dismissed, and what was read is checked afterwards.
class ConfigurationImpression : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    services.AjouterMonnaieDemarrage();
    NombreEntreprises = 3;
    NombreAnnees = 4;
    AnneeCourante = 2;
    webIdPartie = -1;
  }

  test::ServicesDeTest services{std::string("00")};
  test::FauxDialogues dialogues;
  test::GardeModale garde;
};

TEST_F(ConfigurationImpression, TheOrderFormsPrintSetUpIsTitledAndAnsweredAsASetUp) {
  for (const char* langue : {"00", "01"}) {
    SCOPED_TRACE(langue);
    // The language changes before the printer texts are translated and the form is built, so both
    // are made under the language being tested.
    services.catalogue.ChangerLangue(langue);
    TraduireImprimante();
    TFFOrdre fenetre(nullptr, services.monnaies);
    fenetre.show();
    QString titre, accepter;
    QStringList boutons;
    // Handed over before the menu is triggered, since the modal dialog holds up the test until
    // something closes it; the captured strings outlive that wait.
    garde.Attendre([&](QWidget* dialogue) {
      titre = dialogue->windowTitle();
      for (const QDialogButtonBox* rangee : dialogue->findChildren<QDialogButtonBox*>()) {
        for (const QAbstractButton* b : rangee->buttons()) boutons << b->text();
        if (const QPushButton* ok = rangee->button(QDialogButtonBox::Ok)) accepter = ok->text();
      }
      // Rejecting ends the dialog without accepting any setting, and lets the trigger below
      // return.
      static_cast<QDialog*>(dialogue)->reject();
    });
    QAction* menu = fenetre.findChild<QAction*>(QStringLiteral("MenuConfigurerImpression"));
    ASSERT_NE(menu, nullptr);
    menu->trigger();
    EXPECT_EQ(titre.toStdString(), Msg("Imprimante_Configuration_Title"));
    EXPECT_EQ(accepter.toStdString(), Msg("Imprimante_ConfigurationOK"));
    // Taken by copy because the mnemonic mark is stripped: "&Print" becomes "Print" and is caught
    // by the exact comparison, while a longer label merely containing that word passes.
    for (QString texte : boutons) {
      texte.remove(QLatin1Char('&'));
      EXPECT_NE(texte, QStringLiteral("Print")) << "a button prints";
      EXPECT_NE(texte, QStringLiteral("Imprimer")) << "a button prints";
    }
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
