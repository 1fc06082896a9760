/*
 * Checks message boxes on two levels: the real QMessageBox that ConstruireBoite builds from a set
 * of buttons, a default answer, an answer that changes nothing and an icon, and the scripted fake
 * that records questions instead of showing them. Some tests only read the built box's properties,
 * another runs it with exec() and closes it from inside its own event loop. Button captions are
 * shared by later boxes, so the test that sets them clears them at its end. The fatal end is
 * followed through the fake and an intercepted exit.
 */
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "platform/Dialogues.h"
#include "tests/support/qt/FakePlatform.h"

namespace tn {
namespace {
namespace TN_FICHIER {

TEST(Dialogs, RealBoxHasTheAskedButtonsDefaultWayOutAndIcon) {
  struct Cas {
    Boutons boutons;
    Reponse parDefaut;
    Reponse sansEffet;
    Icone icone;
    QMessageBox::StandardButtons attendus;
    QMessageBox::StandardButton defaut;
    QMessageBox::StandardButton sortie;  // what Escape or the close box gives
    QMessageBox::Icon iconeQt;
  };
  // The two Oui/Non rows swap their answers, so the default must follow the argument and not the
  // set of buttons. The Oui/Non/Annuler row separates the two roles: Enter gives Yes while Escape
  // gives Cancel.
  const Cas cas[] = {
      {Boutons::Ok, Reponse::Ok, Reponse::Ok, Icone::Aucune, QMessageBox::Ok, QMessageBox::Ok,
       QMessageBox::Ok, QMessageBox::NoIcon},
      {Boutons::OkAnnuler, Reponse::Annuler, Reponse::Annuler, Icone::Avertissement,
       QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel, QMessageBox::Cancel, QMessageBox::Warning},
      {Boutons::OuiNon, Reponse::Non, Reponse::Non, Icone::Question, QMessageBox::Yes | QMessageBox::No,
       QMessageBox::No, QMessageBox::No, QMessageBox::Question},
      {Boutons::OuiNon, Reponse::Oui, Reponse::Oui, Icone::Question, QMessageBox::Yes | QMessageBox::No,
       QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Question},
      {Boutons::OuiNonAnnuler, Reponse::Oui, Reponse::Annuler, Icone::Erreur,
       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::Cancel,
       QMessageBox::Critical},
      {Boutons::EnregistrerSousAnnuler, Reponse::EnregistrerSous, Reponse::Annuler, Icone::Avertissement,
       QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Save, QMessageBox::Cancel, QMessageBox::Warning},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.boutons));
    const auto boite =
        ConstruireBoite("Texte <b>é</b>", "Titre", c.boutons, c.parDefaut, c.sansEffet, c.icone);
    EXPECT_EQ(boite->standardButtons(), c.attendus);
    // Both sides are pointers, and two nulls would match; the check above on the standard buttons
    // shows that the expected button is really there.
    EXPECT_EQ(boite->defaultButton(), boite->button(c.defaut));
    EXPECT_EQ(boite->escapeButton(), boite->button(c.sortie));
    EXPECT_EQ(boite->icon(), c.iconeQt);
    EXPECT_EQ(boite->text(), QString::fromUtf8("Texte <b>é</b>"));
    // Under Qt's automatic detection the <b> tags would make this text rich and vanish from view;
    // plain text shows them as typed.
    EXPECT_EQ(boite->textFormat(), Qt::PlainText);
    EXPECT_EQ(boite->windowTitle(), QStringLiteral("Titre"));
  }
}

TEST(Dialogs, ButtonsTakeTheInterfaceLanguagesCaptionsAndKeepTheirAnswers) {
  // The captions go in the order OK, Cancel, Yes, No, Save; the fourth is left empty on purpose.
  // The ampersand marks the shortcut letter and stays in what text() returns.
  DefinirTextesBoutons({"D'accord", "Annuler", "&Oui", "", "&Enregistrer sous"});
  EXPECT_EQ(ConstruireBoite("q", "t", Boutons::EnregistrerSousAnnuler, Reponse::EnregistrerSous,
                            Reponse::Annuler, Icone::Question)
                ->button(QMessageBox::Save)
                ->text(),
            QStringLiteral("&Enregistrer sous"));
  const auto boite =
      ConstruireBoite("q", "t", Boutons::OuiNonAnnuler, Reponse::Non, Reponse::Annuler, Icone::Question);
  EXPECT_EQ(boite->button(QMessageBox::Yes)->text(), QStringLiteral("&Oui"));
  EXPECT_EQ(boite->button(QMessageBox::Cancel)->text(), QStringLiteral("Annuler"));
  EXPECT_FALSE(boite->button(QMessageBox::No)->text().isEmpty());  // an empty text keeps the platform's
  EXPECT_EQ(boite->defaultButton(), boite->button(QMessageBox::No));
  EXPECT_EQ(ConstruireBoite("m", "t", Boutons::Ok, Reponse::Ok, Reponse::Ok, Icone::Aucune)
                ->button(QMessageBox::Ok)
                ->text(),
            QStringLiteral("D'accord"));
  // The captions outlive the boxes built here, so they are emptied before another test builds its
  // own.
  DefinirTextesBoutons({});
}

TEST(Dialogs, FakeRecordsAndAnswersFromItsScriptThenWithTheDefault) {
  test::FauxDialogues faux;
  Avertissement("attention", "titre");
  // The script holds two steps, used in order: q1 takes Non, then q2 is closed and gives its
  // no-change answer Oui although its default is Non. With the script used up, q3 gets its default
  // Ok.
  faux.Repondre({Reponse::Non});
  faux.Fermer();
  EXPECT_EQ(Dialogues().Question("q1", "t", Boutons::OuiNonAnnuler, Reponse::Oui, Reponse::Annuler,
                                 Icone::Question),
            Reponse::Non);
  EXPECT_EQ(Dialogues().Question("q2", "t", Boutons::OuiNon, Reponse::Non, Reponse::Oui, Icone::Aucune),
            Reponse::Oui);
  EXPECT_EQ(Dialogues().Question("q3", "t", Boutons::OkAnnuler, Reponse::Ok, Reponse::Annuler, Icone::Aucune),
            Reponse::Ok);
  // From here a question beyond the script is closed instead of taking its default, so q4 gives
  // Annuler where q3, asked with the same answers, gave Ok.
  faux.fermerLesAutres = true;
  EXPECT_EQ(Dialogues().Question("q4", "t", Boutons::OkAnnuler, Reponse::Ok, Reponse::Annuler, Icone::Aucune),
            Reponse::Annuler);

  // One warning and four questions make five records, the warning at index 0 and q1 to q4 at 1 to
  // 4. The assertion stops the test before a shorter list is indexed past its end.
  ASSERT_EQ(faux.demandes.size(), 5u);
  EXPECT_FALSE(faux.demandes[1].fermee);
  EXPECT_TRUE(faux.demandes[2].fermee);
  EXPECT_EQ(faux.demandes[2].sansEffet, Reponse::Oui);
  EXPECT_FALSE(faux.demandes[3].fermee);
  EXPECT_TRUE(faux.demandes[4].fermee);
  EXPECT_FALSE(faux.demandes[0].question);
  EXPECT_EQ(faux.demandes[0].icone, Icone::Avertissement);
  EXPECT_EQ(faux.demandes[1].texte, "q1");
  EXPECT_EQ(faux.demandes[1].boutons, Boutons::OuiNonAnnuler);
  EXPECT_EQ(faux.demandes[3].parDefaut, Reponse::Ok);
}

// The real box closed without a choice, by Escape or by its close box, answers what the question
// named as changing nothing, whichever button Enter would press; a choice answers itself.
TEST(Dialogs, RealBoxClosedByEscapeOrItsCloseBoxGivesTheAnswerThatChangesNothing) {
  struct Cas {
    Boutons boutons;
    Reponse parDefaut, sansEffet;
  };
  // In the fourth row Enter gives Cancel and closing gives No: left to itself, Qt would take
  // Cancel for Escape, so the no-change answer has to be set on the box explicitly.
  const Cas cas[] = {
      {Boutons::OuiNon, Reponse::Oui, Reponse::Non},
      {Boutons::OuiNon, Reponse::Non, Reponse::Oui},
      {Boutons::OuiNonAnnuler, Reponse::Oui, Reponse::Annuler},
      {Boutons::OuiNonAnnuler, Reponse::Annuler, Reponse::Non},
      {Boutons::OkAnnuler, Reponse::Ok, Reponse::Annuler},
      {Boutons::EnregistrerSousAnnuler, Reponse::EnregistrerSous, Reponse::Annuler},
      {Boutons::Ok, Reponse::Ok, Reponse::Ok},
  };
  struct Fermeture {
    const char* nom;
    void (*fermer)(QMessageBox&);
  };
  // The lambdas capture nothing, which lets them convert to the plain function pointer of the
  // structure.
  const Fermeture fermetures[] = {
      {"Escape", [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Escape); }},
      {"the close box", [](QMessageBox& b) { b.close(); }},
      {"Enter", [](QMessageBox& b) { QTest::keyClick(b.defaultButton(), Qt::Key_Return); }},
  };
  for (const Cas& c : cas)
    for (const Fermeture& f : fermetures) {
      SCOPED_TRACE(std::to_string(static_cast<int>(c.boutons)) + ", " + f.nom);
      const auto boite = ConstruireBoite("q", "t", c.boutons, c.parDefaut, c.sansEffet, Icone::Question);
      QMessageBox* b = boite.get();
      // exec() blocks until the box closes, so the closing is queued first and runs once the box's
      // own event loop turns. Called directly, it would act before exec() and leave nothing to end
      // the wait. Capturing f by reference holds because exec() returns within the same pass of
      // the loop.
      QMetaObject::invokeMethod(
          b, [b, &f] { f.fermer(*b); }, Qt::QueuedConnection);
      // exec() returns a QMessageBox button value, which is turned into a Reponse. For Oui/Non
      // with default Oui and no-change answer Non, Enter gives Oui and the two other ways give
      // Non.
      const Reponse reponse = ReponseDeBoite(boite->exec(), c.sansEffet);
      EXPECT_EQ(reponse, std::string(f.nom) == "Enter" ? c.parDefaut : c.sansEffet);
      EXPECT_TRUE(BoutonPropose(c.boutons, reponse));
    }
}

TEST(Dialogs, FatalEndShowsItsMessageThenEndsWithAFailureStatus) {
  test::FauxDialogues faux;
  // Must be in place before FinFatale is called: it makes the requested exit arrive as a
  // SortieDemandee exception, which the test can catch and read.
  test::SortieInterceptee sortie;
  try {
    FinFatale("Le fichier est introuvable", "Fatal Error");
    FAIL() << "the fatal end came back";
  } catch (const test::SortieDemandee& demande) {
    EXPECT_NE(demande.statut, 0);
  }
  // A single record shows that the message was asked for once, before the exit was requested.
  ASSERT_EQ(faux.demandes.size(), 1u);
  EXPECT_EQ(faux.demandes[0].texte, "Le fichier est introuvable");
  EXPECT_EQ(faux.demandes[0].titre, "Fatal Error");
  EXPECT_EQ(faux.demandes[0].icone, Icone::Aucune);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
