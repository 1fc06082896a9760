#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>

#include "platform/Dialogues.h"
#include "tests/support/qt/FakePlatform.h"

namespace tn {
namespace {

TEST(Dialogs, RealBoxHasTheAskedButtonsDefaultWayOutAndIcon) {
  struct Cas {
    Boutons boutons;
    Reponse parDefaut;
    Icone icone;
    QMessageBox::StandardButtons attendus;
    QMessageBox::StandardButton defaut;
    QMessageBox::StandardButton sortie;  // what Escape or the close box gives
    QMessageBox::Icon iconeQt;
  };
  const Cas cas[] = {
      {Boutons::Ok, Reponse::Ok, Icone::Aucune, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok,
       QMessageBox::NoIcon},
      {Boutons::OkAnnuler, Reponse::Annuler, Icone::Avertissement, QMessageBox::Ok | QMessageBox::Cancel,
       QMessageBox::Cancel, QMessageBox::Cancel, QMessageBox::Warning},
      {Boutons::OuiNon, Reponse::Non, Icone::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
       QMessageBox::No, QMessageBox::Question},
      {Boutons::OuiNonAnnuler, Reponse::Oui, Icone::Erreur,
       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::Cancel,
       QMessageBox::Critical},
      {Boutons::EnregistrerSousAnnuler, Reponse::EnregistrerSous, Icone::Avertissement,
       QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Save, QMessageBox::Cancel, QMessageBox::Warning},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.boutons));
    const auto boite = ConstruireBoite("Texte <b>é</b>", "Titre", c.boutons, c.parDefaut, c.icone);
    EXPECT_EQ(boite->standardButtons(), c.attendus);
    EXPECT_EQ(boite->defaultButton(), boite->button(c.defaut));
    EXPECT_EQ(boite->escapeButton(), boite->button(c.sortie));
    EXPECT_EQ(boite->icon(), c.iconeQt);
    EXPECT_EQ(boite->text(), QString::fromUtf8("Texte <b>é</b>"));
    EXPECT_EQ(boite->textFormat(), Qt::PlainText);
    EXPECT_EQ(boite->windowTitle(), QStringLiteral("Titre"));
  }
}

TEST(Dialogs, ButtonsTakeTheInterfaceLanguagesCaptionsAndKeepTheirAnswers) {
  DefinirTextesBoutons({"D'accord", "Annuler", "&Oui", "", "&Enregistrer sous"});
  EXPECT_EQ(
      ConstruireBoite("q", "t", Boutons::EnregistrerSousAnnuler, Reponse::EnregistrerSous, Icone::Question)
          ->button(QMessageBox::Save)
          ->text(),
      QStringLiteral("&Enregistrer sous"));
  const auto boite = ConstruireBoite("q", "t", Boutons::OuiNonAnnuler, Reponse::Non, Icone::Question);
  EXPECT_EQ(boite->button(QMessageBox::Yes)->text(), QStringLiteral("&Oui"));
  EXPECT_EQ(boite->button(QMessageBox::Cancel)->text(), QStringLiteral("Annuler"));
  EXPECT_FALSE(boite->button(QMessageBox::No)->text().isEmpty());  // an empty text keeps the platform's
  EXPECT_EQ(boite->defaultButton(), boite->button(QMessageBox::No));
  EXPECT_EQ(
      ConstruireBoite("m", "t", Boutons::Ok, Reponse::Ok, Icone::Aucune)->button(QMessageBox::Ok)->text(),
      QStringLiteral("D'accord"));
  DefinirTextesBoutons({});
}

TEST(Dialogs, FakeRecordsAndAnswersFromItsScriptThenWithTheDefault) {
  test::FauxDialogues faux;
  Avertissement("attention", "titre");
  faux.Repondre({Reponse::Non});
  EXPECT_EQ(Dialogues().Question("q1", "t", Boutons::OuiNonAnnuler, Reponse::Oui, Icone::Question),
            Reponse::Non);
  EXPECT_EQ(Dialogues().Question("q2", "t", Boutons::OkAnnuler, Reponse::Annuler, Icone::Aucune),
            Reponse::Annuler);

  ASSERT_EQ(faux.demandes.size(), 3u);
  EXPECT_FALSE(faux.demandes[0].question);
  EXPECT_EQ(faux.demandes[0].icone, Icone::Avertissement);
  EXPECT_EQ(faux.demandes[1].texte, "q1");
  EXPECT_EQ(faux.demandes[1].boutons, Boutons::OuiNonAnnuler);
  EXPECT_EQ(faux.demandes[2].parDefaut, Reponse::Annuler);
}

TEST(Dialogs, FatalEndShowsItsMessageThenEndsWithAFailureStatus) {
  test::FauxDialogues faux;
  test::SortieInterceptee sortie;
  try {
    FinFatale("Le fichier est introuvable", "Fatal Error");
    FAIL() << "the fatal end came back";
  } catch (const test::SortieDemandee& demande) {
    EXPECT_NE(demande.statut, 0);
  }
  ASSERT_EQ(faux.demandes.size(), 1u);
  EXPECT_EQ(faux.demandes[0].texte, "Le fichier est introuvable");
  EXPECT_EQ(faux.demandes[0].titre, "Fatal Error");
  EXPECT_EQ(faux.demandes[0].icone, Icone::Aucune);
}

}  // namespace
}  // namespace tn
