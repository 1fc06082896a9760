// The names the save-under-another-name dialog accepts, the file each stands for, and the
// question before an existing file is replaced.

#include "shell/SauveNomDifferent.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>

#include "model/GameData.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {

struct CasNom {
  const char* saisi;
  const char* fichier;  // nullptr: refused
  const char* nomFichierPartie;
};

TEST(NormaliserNomSauvegarde, GivesTheFileTheSaveWritesOrRefusesTheName) {
  // clang-format off
  const CasNom cas[] = {
      {"game",          "game.STN",          "game"},
      {"game.stn",      "game.STN",          "game"},
      {"game.stnold",   "game.STN",          "game"},
      {"game.STN",      "game.STN",          "game"},
      {"game.STN.bak",  "game.STN",          "game"},
      {"game.Stn",      "game.Stn.STN",      "game.Stn"},
      {"/d/game.stn",   "/d/game.STN",       "/d/game"},
      {".STN",          nullptr,             nullptr},
      {".stn",          nullptr,             nullptr},
      {"",              nullptr,             nullptr},
      {".stnx.STN",     nullptr,             nullptr},
      {"/d/.STN",       nullptr,             nullptr},
  };
  // clang-format on
  for (const CasNom& c : cas) {
    SCOPED_TRACE(c.saisi);
    const auto nom = NormaliserNomSauvegarde(c.saisi);
    if (c.fichier == nullptr) {
      EXPECT_FALSE(nom.has_value());
      continue;
    }
    ASSERT_TRUE(nom.has_value());
    EXPECT_EQ(nom->fichier, c.fichier);
    EXPECT_EQ(nom->nomFichierPartie, c.nomFichierPartie);
  }
}

class DialogueSauveNom : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    NomFichierPartie = Dossier() + "/courante";
  }
  std::string Dossier() const { return dossier.path().toStdString(); }

  test::ServicesDeTest services{"00"};
  test::FauxDialogues boites;
  QTemporaryDir dossier;
  SauveNomDifferent d;
};

TEST_F(DialogueSauveNom, ARefusedNameKeepsTheDialogOpenWithItsMessage) {
  for (const char* nom : {"", ".STN", ".stn"}) {
    EXPECT_FALSE(d.Accepter(nom, Dossier()));
    EXPECT_EQ(d.nomNonAccepte, 1);
    EXPECT_EQ(boites.demandes.back().titre, "Nom invalide");
    EXPECT_EQ(boites.demandes.back().icone, Icone::Avertissement);
  }
  EXPECT_EQ(NomFichierPartie, Dossier() + "/courante");
}

TEST_F(DialogueSauveNom, ANameWithoutAFolderIsTakenInTheShownFolder) {
  ASSERT_TRUE(d.Accepter("game", Dossier()));
  EXPECT_EQ(NomFichierPartie, Dossier() + "/game");
  EXPECT_EQ(d.nomNonAccepte, 0);
  EXPECT_TRUE(boites.demandes.empty());
}

TEST_F(DialogueSauveNom, AnExistingFileIsReplacedOnlyOnYesAndTheQuestionIsAboutTheFileWritten) {
  std::ofstream(Dossier() + "/game.STN") << "TN9";
  for (Reponse r : {Reponse::Non, Reponse::Annuler}) {
    boites.Repondre({r});
    EXPECT_FALSE(d.Accepter("game.STN.bak", Dossier()));
    EXPECT_EQ(NomFichierPartie, Dossier() + "/courante");
    EXPECT_EQ(d.nomNonAccepte, 1);
  }
  ASSERT_EQ(boites.demandes.size(), 2u);
  EXPECT_EQ(boites.demandes[0].texte, "Une partie porte déjà ce nom.\nVoulez-vous la remplacer ?");
  EXPECT_EQ(boites.demandes[0].parDefaut, Reponse::Non);
  boites.Repondre({Reponse::Oui});
  ASSERT_TRUE(d.Accepter("game.STN.bak", Dossier()));
  EXPECT_EQ(NomFichierPartie, Dossier() + "/game");
}

}  // namespace
}  // namespace tn
