// The main window over its controller: every caption in both languages, the state it mirrors,
// the year picture that stays when the next one cannot be read.

#include "shell/ui/MenuPrinc.h"
#include "shell/ui/ProgressPanel.h"

#include <gtest/gtest.h>

#include <QAccessible>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "files/Persistence.h"
#include "model/Defaults.h"
#include "model/GameData.h"
#include "orders/FinDeSaisie.h"
#include "platform/AccessibiliteDessin.h"
#include "platform/Dossiers.h"
#include "platform/ImageJpeg.h"
#include "platform/LecteurEcran.h"
#include "platform/VerrouFichier.h"
#include "services/ChangementLangue.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/ui/AjustementEcran.h"
#include "shell/Chargement.h"
#include "shell/Demarrage.h"
#include "shell/ProgressPanel.h"
#include "shell/ui/Titre.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/CadreFenetre.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

class MainWindow : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    InitialiserParametresPartie();
    AnneeCourante = 1;
    DefinirDossierProgramme(dossier.path().toStdString());
  }
  void TearDown() override {
    RetirerAjustementEcran();  // a test that fits the windows to the screen ends that fit
    GarderFichierPartie("");   // before the folder goes
    DefinirDossierProgramme("");
    GameFixture::TearDown();
  }
  void Tour(int annee, const QColor& couleur) {
    QDir().mkpath(dossier.filePath(QStringLiteral("MediaData/tour")));
    QImage image(36, 24, QImage::Format_RGB32);
    image.fill(couleur);
    ASSERT_TRUE(
        image.save(dossier.filePath(QStringLiteral("MediaData/tour/tour-%1.jpg").arg(annee)), "JPG", 95));
  }
  static QColor Centre(const QLabel* image) {
    return image->pixmap().toImage().pixelColor(image->pixmap().width() / 2, image->pixmap().height() / 2);
  }

  test::ServicesDeTest services{"00"};
  TNMessages& catalogue = services.catalogue;
  QTemporaryDir dossier;
  test::FauxDialogues dialogues;
};

TEST_F(MainWindow, EveryCaptionComesFromTheCatalogueInBothLanguages) {
  for (const char* langue : {"00", "01"}) {
    SCOPED_TRACE(langue);
    catalogue.ChangerLangue(langue);
    TFMenuPrinc fenetre;
    fenetre.Rafraichir();
    for (QToolButton* b : fenetre.centralWidget()->findChildren<QToolButton*>()) {
      SCOPED_TRACE(b->objectName().toStdString());
      EXPECT_FALSE(b->text().isEmpty());
      EXPECT_FALSE(b->text().contains(QStringLiteral("!msg!!")));
      EXPECT_FALSE(b->statusTip().isEmpty());
    }
    for (QAction* a : fenetre.findChildren<QAction*>()) {
      if (a->isSeparator() || a->objectName().isEmpty()) continue;
      SCOPED_TRACE(a->objectName().toStdString());
      EXPECT_FALSE(a->text().trimmed().isEmpty());
      EXPECT_FALSE(a->text().contains(QStringLiteral("!msg!!")));
    }
    EXPECT_TRUE(fenetre.MenuAnimationNoticeParticipants->text().startsWith(QStringLiteral("    ")));
    EXPECT_EQ(fenetre.LabelTitrePrincipal->text().toStdString(), TitreEdition);
    EXPECT_EQ(fenetre.windowTitle().toStdString(), TitreEdition);
  }
}

TEST_F(MainWindow, MirrorsTheControllersState) {
  TFMenuPrinc fenetre;
  fenetre.Controleur().AttendreOrdresAnnee();
  fenetre.Rafraichir();
  EXPECT_FALSE(fenetre.PanelOrdres->isHidden());
  EXPECT_TRUE(fenetre.PanelSauvegarde->isHidden());
  EXPECT_TRUE(fenetre.PanelRougeAnneeSuivante->isHidden());
  EXPECT_FALSE(fenetre.BoutonSauvegarde->isEnabled());
  EXPECT_FALSE(fenetre.MenuSauvegarde->isEnabled());
  EXPECT_FALSE(fenetre.BoutonRapports->isEnabled());
  EXPECT_FALSE(fenetre.BoutonPrecedent->isEnabled());  // the first year
  EXPECT_TRUE(fenetre.BoutonFeuilleOrdres->isEnabled());
  EXPECT_TRUE(fenetre.MenuImpressionFeuillesOrdresVierges->isEnabled());
  EXPECT_FALSE(fenetre.MenuImpressionRapports->isEnabled());
  EXPECT_FALSE(fenetre.MenuParametrageDesMonnaies->isVisible());
  EXPECT_FALSE(fenetre.MenuCharger->isVisible());

  // The strip lies on the frame's top edge, its last row over the frame's first.
  EXPECT_EQ(fenetre.ProgressPanel->geometry(), QRect(10, 244, 782, 80));
  EXPECT_EQ(fenetre.Image->pos(), QPoint(20, 2));

  fenetre.Controleur().actions.visualisations = true;
  fenetre.Controleur().actions.cadreAnneeSuivante = true;
  fenetre.Rafraichir();
  EXPECT_TRUE(fenetre.BoutonRapports->isEnabled());
  EXPECT_TRUE(fenetre.EtudesMenu->isEnabled());
  EXPECT_FALSE(fenetre.PanelRougeAnneeSuivante->isHidden());
}

// A school laptop: the main window opens with its title bar inside the screen's work area (it was
// put above the screen, out of the mouse's reach), every command's label whole in both languages,
// and the keyboard on the command the red frame points at, never on the previous year.
TEST_F(MainWindow, OpensInsideTheWorkAreaWithWholeLabelsAndTheKeyboardOnTheFramedCommand) {
  InstallerAjustementEcran();
  for (const char* langue : {"00", "01"}) {
    SCOPED_TRACE(langue);
    catalogue.ChangerLangue(langue);
    AnneeCourante = 2;
    auto* fenetre = new TFMenuPrinc();
    fenetre->Controleur().AttendreOrdresAnnee();
    ASSERT_TRUE(fenetre->Controleur().actions.anneePrecedente);
    AfficherMenuPrinc(fenetre);
    const QRect zone = fenetre->screen()->availableGeometry();
    const QRect cadre = test::CadreFenetre(*fenetre);
    EXPECT_TRUE(zone.contains(cadre))
        << "the frame at " << cadre.x() << "," << cadre.y() << ", " << cadre.width() << "x" << cadre.height();
    EXPECT_EQ(fenetre->focusWidget(), fenetre->BoutonFeuilleOrdres);
    for (const QToolButton* bouton : fenetre->centralWidget()->findChildren<QToolButton*>()) {
      if (bouton->text().isEmpty()) continue;
      SCOPED_TRACE(bouton->objectName().toStdString());
      QStyleOptionToolButton option;
      option.initFrom(bouton);
      option.toolButtonStyle = bouton->toolButtonStyle();
      option.text = bouton->text();
      option.icon = bouton->icon();
      option.iconSize = bouton->iconSize();
      const int texte = bouton->fontMetrics().horizontalAdvance(bouton->text());
      const QSize besoin =
          bouton->style()->sizeFromContents(QStyle::CT_ToolButton, &option, QSize(texte, 0), bouton);
      EXPECT_LE(besoin.width(), bouton->width()) << "the label is cut: " << bouton->text().toStdString();
    }
    fenetre->setAttribute(Qt::WA_DeleteOnClose, false);
    delete fenetre;
  }
}

// What the window shows by colour is also told to the accessibility layer: the red frame as the
// description of the command it frames, the strip's years with their states; and "Quitter" is
// reached by Tab like every other command.
TEST_F(MainWindow, TheFramedCommandAndTheYearsAreToldInWords) {
  AnneeCourante = 2;
  AnneeSauvegardee[1] = 1;
  TFMenuPrinc fenetre;
  fenetre.Controleur().AttendreOrdresAnnee();
  fenetre.Rafraichir();
  const auto description = [](QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description).toStdString();
  };
  EXPECT_EQ(description(fenetre.BoutonFeuilleOrdres), Msg("EcranPrincipal_EtapeSuivante"));
  EXPECT_EQ(description(fenetre.BoutonSauvegarde), "");
  EXPECT_EQ(description(fenetre.BoutonAnneeSuivante), "");
  fenetre.Controleur().actions.cadreOrdres = false;
  fenetre.Controleur().actions.cadreAnneeSuivante = true;
  fenetre.Rafraichir();
  EXPECT_EQ(description(fenetre.BoutonFeuilleOrdres), "");
  EXPECT_EQ(description(fenetre.BoutonAnneeSuivante), Msg("EcranPrincipal_EtapeSuivante"));

  QAccessibleInterface* bande = QAccessible::queryAccessibleInterface(fenetre.ProgressPanel);
  EXPECT_EQ(bande->text(QAccessible::Name).toStdString(), Msg("EcranPrincipal_Progression"));
  EXPECT_EQ(bande->text(QAccessible::Description).toStdString(),
            DescriptionProgression({NombreAnnees, AnneeCourante, AnneeInitiale}));
  EXPECT_NE(bande->text(QAccessible::Description)
                .toStdString()
                .find(Composer(Msg("EcranPrincipal_AnneeCourante"), {AnneeInitiale + 1})),
            std::string::npos);

  EXPECT_TRUE(fenetre.BoutonQuitter->focusPolicy() & Qt::TabFocus);
}

// Enter and Return press the command that has the keyboard, as Space does. The news of the command
// carried out is then the one text of the status line: the hint the pointer left there goes.
TEST_F(MainWindow, EnterPressesTheFramedCommandAndItsNewsIsTheStatusLinesOneText) {
  // The keypad's Enter comes with the keypad's flag, as a keyboard sends it.
  const std::pair<Qt::Key, Qt::KeyboardModifiers> touches[] = {{Qt::Key_Return, Qt::NoModifier},
                                                               {Qt::Key_Enter, Qt::KeypadModifier}};
  for (const auto& [touche, modificateurs] : touches) {
    SCOPED_TRACE(touche);
    AnneeCourante = 2;
    auto* fenetre = new TFMenuPrinc();
    fenetre->setAttribute(Qt::WA_DeleteOnClose, false);
    int saisies = 0;
    fenetre->Controleur().services.SaisirOrdres = [&saisies] {
      ++saisies;
      IssueSaisie issue;
      issue.finDeSaisie = issue.ordresModifies = true;
      return issue;
    };
    fenetre->Controleur().services.CalculerAnnee = [] {};
    fenetre->Controleur().AttendreOrdresAnnee();
    AfficherMenuPrinc(fenetre);
    fenetre->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre));
    ASSERT_EQ(fenetre->focusWidget(), fenetre->BoutonFeuilleOrdres);
    fenetre->statusBar()->showMessage(QStringLiteral("Quitter Tarnelio"));

    QTest::keyClick(fenetre->BoutonFeuilleOrdres, touche, modificateurs);
    EXPECT_EQ(saisies, 1);
    const auto* annonce = fenetre->findChild<QLabel*>(QStringLiteral("LabelAnnonce"));
    ASSERT_NE(annonce, nullptr);
    EXPECT_FALSE(annonce->text().isEmpty());
    EXPECT_TRUE(fenetre->statusBar()->currentMessage().isEmpty()) << "two texts in the status line";
    EXPECT_TRUE(annonce->isVisible());
    // The pointer on another command: its hint alone, the news back once it leaves.
    fenetre->statusBar()->showMessage(QStringLiteral("Quitter Tarnelio"));
    EXPECT_FALSE(annonce->isVisible());
    fenetre->statusBar()->clearMessage();
    EXPECT_TRUE(annonce->isVisible());
    delete fenetre;
  }
}

// The news of a command carried out reaches a screen reader once the command and its refresh are
// over, wherever the keyboard is: as a notification shown, the one kind of news the bridge passes on
// that readers say at once. The status line hiding it under a command's hint and showing it again
// is no news.
TEST_F(MainWindow, TheNewsOfACommandReachesAReaderAsANotification) {
  AnneeCourante = 2;
  TFMenuPrinc fenetre;
  fenetre.Controleur().services.SaisirOrdres = [] {
    IssueSaisie issue;
    issue.finDeSaisie = issue.ordresModifies = true;
    return issue;
  };
  fenetre.Controleur().services.CalculerAnnee = [] {};
  fenetre.Controleur().AttendreOrdresAnnee();
  AfficherMenuPrinc(&fenetre);
  // What the accessibility layer hands the desktop's bridge of the notifications.
  std::vector<std::pair<QAccessible::Event, std::string>> recues;
  struct Lecteur {
    Lecteur() {
      // Asked first, it follows the reader's start from then on.
      (void)LecteurEcranActif();
      QAccessible::setActive(true);
    }
    ~Lecteur() {
      DefinirTemoinLignesLues({});
      QAccessible::setActive(false);
    }
  } lecteur;
  DefinirTemoinLignesLues([&recues](QAccessibleEvent& e) {
    QAccessibleInterface* iface = e.accessibleInterface();
    if (iface != nullptr && iface->role() == QAccessible::Notification)
      recues.emplace_back(e.type(), iface->text(QAccessible::Name).toStdString());
  });

  fenetre.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
  fenetre.ButtonOrdreClick();
  const auto* annonce = fenetre.findChild<QLabel*>(QStringLiteral("LabelAnnonce"));
  ASSERT_NE(annonce, nullptr);
  ASSERT_FALSE(annonce->text().isEmpty());
  EXPECT_TRUE(recues.empty()) << "not amid the command's refresh";
  QApplication::processEvents();
  const std::vector<std::pair<QAccessible::Event, std::string>> attendu{
      {QAccessible::ObjectShow, annonce->text().toStdString()}};
  EXPECT_EQ(recues, attendu);
  fenetre.statusBar()->showMessage(QStringLiteral("Quitter Tarnelio"));
  fenetre.statusBar()->clearMessage();
  fenetre.Rafraichir();
  QApplication::processEvents();
  EXPECT_EQ(recues, attendu) << "the same news, told once";
}

// Large text: every command's label stays whole in the font the window is given, on two lines, or
// without its picture, where one line is too narrow for it.
TEST_F(MainWindow, EveryCommandsLabelIsWholeInALargeFont) {
  for (const char* langue : {"00", "01"}) {
    SCOPED_TRACE(langue);
    catalogue.ChangerLangue(langue);
    TFMenuPrinc fenetre;
    // The face's style sheet keeps its buttons' fonts from following the window's: each is given
    // the 8-point font as 144 dots per inch draw it, as the desktop's larger text gives it to every one.
    for (QToolButton* bouton : fenetre.centralWidget()->findChildren<QToolButton*>())
      bouton->setFont(QFont(bouton->font().family(), 12));
    fenetre.Rafraichir();
    for (const QToolButton* bouton : fenetre.centralWidget()->findChildren<QToolButton*>()) {
      if (bouton->text().isEmpty()) continue;
      SCOPED_TRACE(bouton->objectName().toStdString());
      const QStringList lignes = bouton->text().split(QLatin1Char('\n'));
      for (const QString& ligne : lignes) {
        QStyleOptionToolButton option;
        option.initFrom(bouton);
        option.toolButtonStyle = bouton->toolButtonStyle();
        const QSize besoin = bouton->style()->sizeFromContents(
            QStyle::CT_ToolButton, &option, QSize(bouton->fontMetrics().horizontalAdvance(ligne), 0), bouton);
        EXPECT_LE(besoin.width(), bouton->width()) << "the label is cut: " << ligne.toStdString();
      }
      const int image =
          bouton->toolButtonStyle() == Qt::ToolButtonTextUnderIcon ? bouton->iconSize().height() : 0;
      EXPECT_LE(image + static_cast<int>(lignes.size()) * bouton->fontMetrics().height(), bouton->height())
          << bouton->text().toStdString();
    }
    // The label as the catalogue gives it, broken at its blank where it must be ("Rapports annuels").
    EXPECT_EQ(fenetre.BoutonRapports->text().replace(QLatin1Char('\n'), QLatin1Char(' ')).toStdString(),
              Msg("EcranPrincipal_BoutonRapports"));
    if (langue == std::string("00")) {
      EXPECT_TRUE(fenetre.BoutonRapports->text().contains(QLatin1Char('\n'))) << "one line is too narrow";
    }
  }
}

TEST_F(MainWindow, RefreshLeavesTheUnsavedWorkFlagAlone) {
  TFMenuPrinc fenetre;
  fenetre.Controleur().cycle.ordresNonSauves = true;
  fenetre.show();
  fenetre.Rafraichir();
  EXPECT_TRUE(fenetre.Controleur().cycle.ordresNonSauves);
}

TEST_F(MainWindow, GameNameAndScenarioTitle) {
  NomFichierPartie = "C:\\Jeux\\STN\\Lundi matin";
  TitreScenario.clear();
  TFMenuPrinc fenetre;
  fenetre.Rafraichir();
  EXPECT_EQ(fenetre.LNomFichier->text().toStdString(), Msg("EcranPrincipal_Partie") + "Lundi matin");
  EXPECT_TRUE(fenetre.LabelTitrePrincipal2->isHidden());
  EXPECT_EQ(fenetre.LabelTitre->y(), 110);
}

TEST_F(MainWindow, WithoutAYearPictureTheProgramsOwnShows) {
  AnneeCourante = 3;  // no picture for any year
  TFMenuPrinc fenetre;
  fenetre.show();
  ASSERT_FALSE(fenetre.Image->pixmap().isNull());
  EXPECT_EQ(fenetre.Image->pixmap().size(), ImageJpegProgramme("MenuPrinc_Image").size());
}

TEST_F(MainWindow, AYearPictureThatCannotBeReadKeepsThePreviousOne) {
  Tour(1, QColor(220, 40, 40));
  TFMenuPrinc fenetre;
  fenetre.Rafraichir();
  EXPECT_GT(Centre(fenetre.Image).red(), 180);

  AnneeCourante = 4;  // no picture for year 4
  fenetre.Rafraichir();
  EXPECT_GT(Centre(fenetre.Image).red(), 180);

  QFile abime(dossier.filePath(QStringLiteral("MediaData/tour/tour-5.jpg")));
  ASSERT_TRUE(abime.open(QIODevice::WriteOnly));
  abime.write("not a picture");
  abime.close();
  AnneeCourante = 5;
  fenetre.Rafraichir();
  EXPECT_GT(Centre(fenetre.Image).red(), 180);

  Tour(10, QColor(30, 40, 220));
  AnneeCourante = 10;
  fenetre.Rafraichir();
  EXPECT_GT(Centre(fenetre.Image).blue(), 180);
}

TEST_F(MainWindow, ALanguageChangeRefreshesEveryCaptionAndTheCurrency) {
  test::DocumentsTemporaires documents;  // the choice is kept in the settings store
  InitialiserGestionnaireMonnaie();
  TFMenuPrinc fenetre;
  fenetre.Rafraichir();
  const QString avant = fenetre.BoutonQuitter->text();
  AppliquerLangue("01");  // as the language dialog does when the animator accepts a language
  EXPECT_NE(fenetre.BoutonQuitter->text(), avant);
  EXPECT_EQ(fenetre.BoutonQuitter->text().toStdString(), Msg("EcranPrincipal_BoutonQuitter"));
  EXPECT_EQ(fenetre.MenuFichier->title().toStdString(), Msg("EcranPrincipal_MenuFichier"));
  EXPECT_EQ(fenetre.BoutonRapports->statusTip().toStdString(), Msg("EcranPrincipal_BoutonRapportsHint"));
  EXPECT_EQ(Monnaies().NombreMonnaies(), 1);
  EXPECT_EQ(Monnaies().GetNom(0), Msg("GestionnaireMonnaie_UnitéMonnetaire"));
  DefinirMonnaies(nullptr);
}

TEST_F(MainWindow, OpensNoGameWhenTheTitleScreenIsClosed) {
  DefinirAnimateurTitre([](TFTitre& titre) { titre.reject(); });
  TFMenuPrinc fenetre;
  EXPECT_FALSE(fenetre.initialise());
  EXPECT_EQ(NombreEntreprises, 0);
  EXPECT_TRUE(dialogues.demandes.empty());
  DefinirAnimateurTitre({});
}

TEST_F(MainWindow, OpensTheGameResumedOnTheTitleScreenWithItsYearComputed) {
  // A copy: the opening marks the file it opens, and other test programs read the same data.
  const QString copie = dossier.path() + QStringLiteral("/partie.STN");
  ASSERT_TRUE(QFile::copy(QStringLiteral(TN_TEST_DATA "/partie-2-entreprises-1-annee.STN"), copie));
  DefinirChoixFichierChargement(
      [copie](const std::string&) { return std::optional<std::string>(copie.toStdString()); });
  DefinirAnimateurTitre([](TFTitre& titre) { titre.BoutonReprisePartieClick(); });
  TFMenuPrinc fenetre;
  ASSERT_TRUE(fenetre.initialise());
  EXPECT_EQ(NombreEntreprises, 2);
  EXPECT_EQ(AnneeCourante, 1);
  EXPECT_TRUE(fenetre.Controleur().actions.cadreAnneeSuivante || NombreAnnees == 1);
  // The file is a web game's: with no web client its server turn is not read, and nothing is
  // saved onto a turn nobody knows.
  EXPECT_EQ(fenetre.Controleur().actions.sauvegarde, !fenetre.Controleur().PartieWeb());
  EXPECT_TRUE(fenetre.Controleur().actions.visualisations);
  EXPECT_FALSE(fenetre.Controleur().cycle.ordresNonSauves);
  DefinirChoixFichierChargement({});
  DefinirAnimateurTitre({});
}

TEST_F(MainWindow, AScenarioGamesDocumentsJoinTheAnimationMenuOnceWhateverTheOpenings) {
  // A two-firm game of scenario "Essai", whose folder holds one participants' and one animator's
  // document.
  NombreEntreprises = 2;
  NombreAnnees = 1;
  scenario = "Essai";
  NomFichierPartie = dossier.filePath(QStringLiteral("Essai")).toStdString();
  ASSERT_EQ(Persistence::Instance().SauvegarderPartie(), 1);
  const QString documents = dossier.filePath(QStringLiteral("scenario/Essai"));
  ASSERT_TRUE(QDir().mkpath(documents));
  for (const char* nom : {"Notice[P]#Fiche_eleve.pdf", "Guide[A]#Corrige_du_test.pdf"}) {
    QFile f(QDir(documents).filePath(QString::fromUtf8(nom)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  const std::string chemin = NomFichierPartie + ".STN";
  DefinirChoixFichierChargement([chemin](const std::string&) { return std::optional<std::string>(chemin); });
  DefinirAnimateurTitre([](TFTitre& titre) { titre.BoutonReprisePartieClick(); });

  TFMenuPrinc fenetre;
  for (int ouverture = 1; ouverture <= 2; ++ouverture) {
    SCOPED_TRACE(ouverture);
    ASSERT_TRUE(fenetre.initialise());
    ASSERT_EQ(fenetre.DocumentsAjoutes().size(), 2u);
    const QList<QAction*> actions = fenetre.MenuAnimation->actions();
    const auto element = [&](const char* legende) {
      for (QAction* x : fenetre.DocumentsAjoutes())
        if (x->text() == QString::fromUtf8(legende)) return x;
      return static_cast<QAction*>(nullptr);
    };
    // The participants' document right under its heading, the animator's at the end of the menu.
    ASSERT_NE(element("    Fiche eleve"), nullptr);
    ASSERT_NE(element("    Corrige du test"), nullptr);
    EXPECT_EQ(actions.indexOf(element("    Fiche eleve")),
              actions.indexOf(fenetre.MenuAnimationParticipants) + 1);
    EXPECT_EQ(actions.last(), element("    Corrige du test"));
    EXPECT_EQ(std::count_if(actions.begin(), actions.end(),
                            [](QAction* a) { return a->property("tag").toInt() == 1; }),
              2);
  }
  DefinirChoixFichierChargement({});
  DefinirAnimateurTitre({});
}

TEST_F(MainWindow, QuittingAsksAndNoKeepsTheWindow) {
  TFMenuPrinc fenetre;
  fenetre.show();
  dialogues.Repondre({Reponse::Non});
  fenetre.QuitterClick();
  EXPECT_TRUE(fenetre.isVisible());
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].titre, Msg("EcranPrincipal_Confirme_Quitter_Title"));
  EXPECT_EQ(dialogues.demandes[0].parDefaut, Reponse::Non);

  AnneeSauvegardee[AnneeCourante] = 0;
  fenetre.Controleur().cycle.ordresNonSauves = true;
  dialogues.Repondre({Reponse::Oui});
  fenetre.QuitterClick();
  EXPECT_FALSE(fenetre.isVisible());
  EXPECT_EQ(dialogues.demandes[1].texte,
            Msg("EcranPrincipal_NonSauve_Ordres") + "\n\n" + Msg("EcranPrincipal_QuitterSansSauver"));
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
