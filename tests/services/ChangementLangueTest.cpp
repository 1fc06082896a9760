/*
 * Exercises a change of interface language while the program runs. AppliquerLangue switches the
 * message catalogue, calls the live AbonnementTraduction callbacks, stores the code under "Langue"
 * and selects the help file; ChargerLangueEnregistree takes the stored code back at start-up. The
 * fixture sets a program folder because the help path is built from it, and clears both
 * afterwards.
 */
#include "services/ChangementLangue.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <memory>

#include "platform/Dossiers.h"
#include "services/DossierTravail.h"
#include "services/FichierAide.h"
#include "services/TnRegistry.h"
#include "services/ui/ParametreMonnaie.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

class ChangementLangue : public ::testing::Test {
 protected:
  void SetUp() override {
    DefinirDossierProgramme("/opt/tarnelio");
    CreerDossierTravail();
  }
  void TearDown() override {
    DefinirDossierProgramme("");
    DefinirFichierAide("");
  }

  static std::string LangueGardee() {
    TNRegistry registre;
    return registre.lire("Langue");
  }

  test::DocumentsTemporaires documents;
  test::FauxDialogues dialogues;
  test::ServicesDeTest services{""};
};

TEST_F(ChangementLangue, EveryOpenWindowRetranslatesInTheNewLanguageAndAClosedOneNoMore) {
  // Declared before the subscriptions, whose callbacks append to it by reference. The inner block
  // ends b's subscription, so the second change adds just "a Retour".
  std::vector<std::string> vus;
  const AbonnementTraduction a([&] { vus.push_back("a " + Msg("Retour")); });
  {
    const AbonnementTraduction b([&] { vus.push_back("b " + Msg("Retour")); });
    AppliquerLangue("01");
  }
  AppliquerLangue("00");
  EXPECT_EQ(vus, (std::vector<std::string>{"a Back", "b Back", "a Retour"}));
  EXPECT_EQ(LangueGardee(), "00");
  EXPECT_EQ(FichierAide(), "/opt/tarnelio/Aide/TARNELIO.hlp");
}

TEST_F(ChangementLangue, QtsOwnWindowsFollowTheInterfaceLanguage) {
  const auto annuler = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(); };
  AppliquerLangue("00");
  EXPECT_EQ(annuler(), "Annuler");
  AppliquerLangue("01");
  EXPECT_EQ(annuler(), "Cancel");
}

TEST_F(ChangementLangue, AWindowClosedByAnotherWhileRetranslatingIsSkipped) {
  int retraductions = 0;
  // Declared before a, whose callback resets it. Subscribing in the order a, b, c makes a run
  // first and destroy b in the middle of the round.
  std::unique_ptr<AbonnementTraduction> b;
  const AbonnementTraduction a([&] { b.reset(); });
  // Adding 100 makes a stray call plain: the count would be 101, not 1.
  b = std::make_unique<AbonnementTraduction>([&] { retraductions += 100; });
  const AbonnementTraduction c([&] { ++retraductions; });
  AppliquerLangue("01");
  EXPECT_EQ(retraductions, 1) << "a closes b before b's turn";
  AppliquerLangue("00");
  EXPECT_EQ(retraductions, 2);
}

TEST_F(ChangementLangue, AnOpenCurrencyDialogTakesTheNewCaptions) {
  services.AjouterMonnaieDemarrage();
  TFParametreMonnaie dialogue(nullptr, services.monnaies);
  AppliquerLangue("01");
  EXPECT_EQ(dialogue.windowTitle().toStdString(), "Currency settings");
  AppliquerLangue("00");
  EXPECT_EQ(dialogue.windowTitle().toStdString(), "Paramétrage des monnaies");
}

TEST_F(ChangementLangue, TheKeptLanguageIsLoadedAtStartUpWithoutBeingWrittenAgain) {
  {
    // The inner scope closes this registry object before the loader reads the key.
    TNRegistry registre;
    registre.ajouter("Langue", "01");
  }
  EXPECT_EQ(ChargerLangueEnregistree(), "01");
  EXPECT_EQ(Msg("Retour"), "Back");
  EXPECT_EQ(FichierAide(), "/opt/tarnelio/Aide/TARNELIO01.hlp");
  EXPECT_EQ(LangueGardee(), "01");
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
