// The web orders window against the in-process test service on 127.0.0.1: the fetch and its log,
// its failures, the display it lays out offscreen, the import button and the turn lock.

#include "web/ui/WebOrdre.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <algorithm>

#include "model/GameData.h"
#include "services/ChampNombre.h"
#include "services/TexteCompose.h"
#include "tests/support/qt/GardeModale.h"
#include "tests/support/qt/ServeurWebTest.h"
#include "tests/web/WebModuleServeurFixture.h"
#include "web/NombreWeb.h"
#include "web/ui/AttenteWeb.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::Corps;
using test::FeuilleEquipeWeb;
using test::Mode;
using test::ReponseWeb;
using test::Statut;

constexpr const char* PAGE_ORDRES = "app-info-partie.php5";
constexpr const char* PAGE_LOCK = "app-tn-lock-tour.php5";

class TFWebOrdreTest : public test::WebModuleServeurFixture {
 protected:
  void SetUp() override {
    WebModuleServeurFixture::SetUp();
    serveur.Repondre("app-connexion.php5", Corps("<OK>", {"PHPSESSID=abc123; path=/"}));
    webIdPartie = 12;
    NombreAnnees = 10;
    NombreEntreprises = 2;
    AnneeCourante = 1;
    AnneeInitiale = 2019;
    autorisePrimeAnnuelle = 1;
    fenetreOrdres = std::make_unique<TFWebOrdre>(nullptr, module.get());
  }
  void TearDown() override {
    fenetreOrdres.reset();
    WebModuleFixture::TearDown();
  }

  // Firm `equipe` - 1's sheet of year `annee`, equal to the game's orders but for `ordres`.
  FeuilleEquipeWeb Feuille(int annee, int equipe,
                           std::vector<std::pair<std::string, std::string>> ordres = {}) {
    FeuilleEquipeWeb feuille;
    feuille.annee = annee;
    feuille.equipe = equipe;
    for (const VariableOrdreWeb& v : VARIABLES_ORDRE_WEB) {
      const std::string nom(v.nom);
      auto trouve = std::find_if(ordres.begin(), ordres.end(), [&](const auto& o) { return o.first == nom; });
      feuille.ordres.emplace_back(
          nom, trouve != ordres.end() ? trouve->second : NombreWeb((*v.table)[equipe - 1][annee]));
    }
    return feuille;
  }

  int Requetes(const std::string& page) const {
    return static_cast<int>(std::count_if(serveur.requetes.begin(), serveur.requetes.end(),
                                          [&](const test::RequeteRecue& r) { return r.page == page; }));
  }

  std::vector<std::string> LignesLog() const {
    std::vector<std::string> lignes;
    const QStringList texte = fenetreOrdres->REdit->toPlainText().split('\n');
    for (const QString& l : texte) lignes.push_back(l.toStdString());
    return lignes;
  }

  void AttendreRepos() const {
    EXPECT_TRUE(fenetreOrdres->BoutonConnexion->isEnabled());
    EXPECT_TRUE(fenetreOrdres->PB->isHidden());
  }

  // The cells of firm `e`'s row, left to right.
  std::vector<QLineEdit*> Cellules(int e) const {
    std::vector<QLineEdit*> cellules;
    for (QLineEdit* c : fenetreOrdres->ScrollBox->widget()->findChildren<QLineEdit*>())
      if (c->y() == WebOrdre::HAUT_PREMIERE_LIGNE + WebOrdre::HAUTEUR_LIGNE * e) cellules.push_back(c);
    std::sort(cellules.begin(), cellules.end(), [](QLineEdit* a, QLineEdit* b) { return a->x() < b->x(); });
    return cellules;
  }

  // The service keeps game 12 on turn `tour`, `verrou` as the game holds it, with the teams'
  // sheets of `tour` years.
  void ServirTour(int tour, bool verrou) {
    serveur.partieWeb.id = 12;
    serveur.partieWeb.tour = tour;
    serveur.partieWeb.verrou = verrou;
    serveur.ServirPartieWeb(tour);
    TourWeb = tour;
    TourWebVerrouille = verrou ? 1 : 0;
  }

  std::unique_ptr<TFWebOrdre> fenetreOrdres;
};

TEST_F(TFWebOrdreTest, TheFetchLogsEachStepAndFillsTheTables) {
  QPA[0][1] = 1000;
  serveur.feuillesEquipes = {Feuille(1, 1, {{"QPA", "1200"}})};
  serveur.ServirOrdresEquipes(1);
  fenetreOrdres->BoutonConnexionClick();

  const std::string xml = test::XmlOrdresEquipes(serveur.feuillesEquipes, 1);
  const std::string separation = LIGNE_SEPARATION_WEB_ORDRE;
  const std::string attendu = separation + "\ncall get app-info-partie.php5?idPartie=12\nreturn from get\n" +
                              LIGNE_STATUT_HTTP + "\nHTTP/1.1 200 OK\n" + LIGNE_TEXTE_REPONSE + "\n" + xml +
                              "\nnb années: 1\n" + separation;
  EXPECT_EQ(fenetreOrdres->REdit->toPlainText().toStdString(), attendu);
  EXPECT_EQ(fenetreOrdres->Modele().ReponseWeb, xml);
  EXPECT_EQ(fenetreOrdres->Modele().webQPA[0][1], 1200.0f);
  EXPECT_EQ(fenetreOrdres->Modele().webFeuilleSaisie[0][1], 1.0f);
  ASSERT_EQ(Requetes(PAGE_ORDRES), 1);
  EXPECT_EQ(serveur.requetes.back().requete, "idPartie=12");
  EXPECT_NE(fenetreOrdres->ScrollBox, nullptr);
  EXPECT_TRUE(fenetreOrdres->LabelEchec->isHidden());
  EXPECT_TRUE(Boites().empty());
  // The fetch itself runs under the window's wait panel, after the log-in's.
  ASSERT_EQ(panneaux.affiches.size(), 2u);
  EXPECT_EQ(panneaux.affiches[1].parent, fenetreOrdres.get());
  EXPECT_EQ(panneaux.affiches[1].legende, Msg("WebModule_echanges") + ", " + Msg("WebModule_wait"));
  EXPECT_TRUE(panneaux.ouverts.empty());
  AttendreRepos();
}

TEST_F(TFWebOrdreTest, ARefusedLogInAsksNothingAndShowsTheFailure) {
  serveur.feuillesEquipes = {Feuille(1, 1)};
  serveur.ServirOrdresEquipes(1);
  fenetreOrdres->BoutonConnexionClick();
  ASSERT_NE(fenetreOrdres->ScrollBox, nullptr);

  serveur.ExigerIdentifiants("animateur", "S3cr3t-pw", "lycee", "<KO>Identifiants refusés</KO>");
  WebPassword = "autre";
  fenetreOrdres->BoutonConnexionClick();
  EXPECT_EQ(Requetes(PAGE_ORDRES), 1);
  EXPECT_EQ(fenetreOrdres->ScrollBox, nullptr);
  EXPECT_EQ(fenetreOrdres->CBImport[0][1], nullptr);
  EXPECT_FALSE(fenetreOrdres->LabelEchec->isHidden());
  EXPECT_EQ(Boites().size(), 1u);  // the log-in's own
  const std::vector<std::string> lignes = {LIGNE_SEPARATION_WEB_ORDRE, LIGNE_SEPARATION_WEB_ORDRE};
  EXPECT_EQ(LignesLog(), lignes);
  AttendreRepos();
}

TEST_F(TFWebOrdreTest, WithoutAReplyTheFailureTakesThePlaceOfTheTeams) {
  struct Cas {
    const char* nom;
    ReponseWeb reponse;
    bool arreter = false;
  };
  const std::vector<Cas> cas = {{"HTTP 500", Statut(500, "Internal Server Error")},
                                {"refusal", Corps("<KO>partie inconnue</KO>")},
                                {"time-out", Mode(ReponseWeb::Mode::Bloquer)},
                                {"refused connection", Corps(""), true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    fenetreOrdres = std::make_unique<TFWebOrdre>(nullptr, module.get());
    fenetreOrdres->Modele().webFeuilleSaisie[0][1] = 1;
    fenetreOrdres->Modele().webQPA[0][1] = 77;
    serveur.Repondre(PAGE_ORDRES, c.reponse);
    if (c.arreter) serveur.Arreter();
    Boites().clear();
    fenetreOrdres->BoutonConnexionClick();

    std::vector<std::string> lignes = LignesLog();
    ASSERT_GE(lignes.size(), 7u);
    EXPECT_EQ(lignes[1], "call get app-info-partie.php5?idPartie=12");
    EXPECT_EQ(lignes[5], LIGNE_TEXTE_REPONSE);
    EXPECT_EQ(lignes[6], LIGNE_SEPARATION_WEB_ORDRE);
    EXPECT_EQ(lignes.size(), 7u);
    EXPECT_TRUE(fenetreOrdres->Modele().ReponseWeb.empty());
    EXPECT_EQ(fenetreOrdres->Modele().webQPA[0][1], 77.0f);
    // No row pretends that a team entered nothing: the window says the fetch failed, and only it.
    EXPECT_EQ(fenetreOrdres->ScrollBox, nullptr);
    EXPECT_FALSE(fenetreOrdres->LabelEchec->isHidden());
    EXPECT_EQ(fenetreOrdres->LabelEchec->text().toStdString(), Msg("WebOrdre_EchecLecture"));
    EXPECT_FALSE(fenetreOrdres->BoutonImporter->isEnabled());
    EXPECT_TRUE(Boites().empty());
    EXPECT_FALSE(LignesErreur().empty());
    AttendreRepos();
  }
}

// A page that is not the orders document (a maintenance page, an empty body, a document cut short
// before its count of years) tells nothing about the teams, even with status 200: the window shows
// its failure in place of the teams, keeps Import off, and logs what came.
TEST_F(TFWebOrdreTest, AReplyThatIsNotTheOrdersDocumentIsAFailure) {
  const char* const corpsRecus[] = {"<html><body>Maintenance en cours</body></html>", "",
                                    "<partie><nbAnnees>1</nbAnnees>", "<partie><annee/></partie>"};
  // The service answers them in turn, one a fetch.
  for (const char* corps : corpsRecus) serveur.Repondre(PAGE_ORDRES, Corps(corps));
  for (const char* corps : corpsRecus) {
    SCOPED_TRACE(corps);
    fenetreOrdres = std::make_unique<TFWebOrdre>(nullptr, module.get());
    fenetreOrdres->Modele().webFeuilleSaisie[0][1] = 1;
    fenetreOrdres->BoutonConnexionClick();
    const std::vector<std::string> lignes = LignesLog();
    ASSERT_GE(lignes.size(), 7u);
    EXPECT_EQ(lignes[6], corps);
    EXPECT_EQ(fenetreOrdres->Modele().ReponseWeb, corps);
    EXPECT_EQ(fenetreOrdres->ScrollBox, nullptr);
    EXPECT_FALSE(fenetreOrdres->LabelEchec->isHidden());
    EXPECT_FALSE(fenetreOrdres->BoutonImporter->isEnabled());
    EXPECT_EQ(LignesErreur().back(), std::string("Ordres du site illisibles : ") + corps);
    AttendreRepos();
  }
}

// The window shown from the order form fetches once it is on screen: its wait panel is visible
// while the request waits, not laid over a window still hidden.
TEST_F(TFWebOrdreTest, TheShownWindowFetchesUnderAVisibleWaitPanel) {
  AttenteWeb attente;
  CollaborateursWeb collaborateurs = Collaborateurs();
  collaborateurs.panneaux = &attente;
  collaborateurs.fabriqueClient = [this] {
    return std::make_unique<test::ClientDuServeurDeTest>(serveur, reglages, delaiBloqueMs);
  };
  module = std::make_unique<WebModule>(&fenetre, collaborateurs);
  module->urlSite = serveur.Adresse();
  module->connecte = true;
  DefinirClientWeb(module.get());
  serveur.feuillesEquipes = {Feuille(1, 1)};
  serveur.ServirOrdresEquipes(1);

  bool demandee = false;
  bool panneauVisible = false;
  serveur.surRequete = [&](const test::RequeteRecue& requete) {
    if (requete.page != PAGE_ORDRES) return;
    demandee = true;
    auto* fenetreWeb = fenetre.findChild<TFWebOrdre*>();
    if (fenetreWeb == nullptr) return;
    if (auto* panneau = fenetreWeb->findChild<QWidget*>(QStringLiteral("PanneauAttente")))
      panneauVisible = panneau->isVisible();
    QMetaObject::invokeMethod(fenetreWeb, &QDialog::accept, Qt::QueuedConnection);
  };
  // Shown before the fetch, the window is closed by the request above; shown after it, here.
  test::GardeModale garde;
  garde.Attendre([&](QWidget* fenetreWeb) {
    if (demandee) fenetreWeb->close();
  });
  fenetre.show();
  AfficherWebOrdre(&fenetre);
  DefinirClientWeb(nullptr);
  EXPECT_TRUE(demandee);
  EXPECT_TRUE(panneauVisible);
}

TEST_F(TFWebOrdreTest, TheDisplayShowsEachFirmsRowAndTicksTheFirmThatDiffers) {
  QPA[0][1] = 1000;
  FeuilleEquipeWeb verrouillee = Feuille(1, 2);
  verrouillee.saisie = "no";
  verrouillee.verrou = "1";
  serveur.feuillesEquipes = {Feuille(1, 1, {{"QPA", "1200"}}), verrouillee};
  serveur.ServirOrdresEquipes(1);
  fenetreOrdres->BoutonConnexionClick();

  const std::vector<QLineEdit*> cellules = Cellules(0);
  ASSERT_EQ(cellules.size(), 31u);
  EXPECT_EQ(cellules[0]->x(), 150);
  EXPECT_EQ(cellules[0]->text(), "1200");
  EXPECT_EQ(cellules[0]->toolTip().toStdString(),
            LibelleDeuxPoints(Msg("WebOrdre_ValeurActuelle")) + " 1000");
  EXPECT_EQ(cellules[0]->palette().color(QPalette::Base), QColor(255, 255, 0));
  EXPECT_TRUE(cellules[0]->isReadOnly());
  EXPECT_EQ(cellules[19]->x(), 1480);
  for (std::size_t k = 1; k < cellules.size(); ++k) EXPECT_TRUE(cellules[k]->toolTip().isEmpty()) << k;
  ASSERT_NE(fenetreOrdres->CBImport[0][1], nullptr);
  EXPECT_TRUE(fenetreOrdres->CBImport[0][1]->isChecked());
  EXPECT_TRUE(fenetreOrdres->CBImport[0][1]->isHidden());
  ASSERT_NE(fenetreOrdres->CBImport[1][1], nullptr);
  EXPECT_FALSE(fenetreOrdres->CBImport[1][1]->isChecked());

  // The second firm: no cells, the bold no-data label and the lock marker, which does nothing.
  EXPECT_TRUE(Cellules(1).empty());
  QPushButton* verrou = fenetreOrdres->ScrollBox->widget()->findChild<QPushButton*>("Verrou2");
  ASSERT_NE(verrou, nullptr);
  EXPECT_EQ(verrou->geometry(), QRect(116, 70, 20, 25));
  EXPECT_EQ(fenetreOrdres->ScrollBox->widget()->findChild<QPushButton*>("Verrou1"), nullptr);
  verrou->click();
  EXPECT_EQ(fenetreOrdres->result(), 0);
  bool aucuneDonnee = false;
  for (QLabel* l : fenetreOrdres->ScrollBox->widget()->findChildren<QLabel*>())
    if (l->text().toStdString() == Msg("WebOrdre_AucuneDonneeSaisie") && l->y() == 70 && l->font().bold())
      aucuneDonnee = true;
  EXPECT_TRUE(aucuneDonnee);

  // Without the bonus, one column fewer; a second fetch replaces the first display and its ticks.
  autorisePrimeAnnuelle = 0;
  QPointer<QCheckBox> ancienne = fenetreOrdres->CBImport[0][1];
  fenetreOrdres->BoutonConnexionClick();
  EXPECT_TRUE(ancienne.isNull());
  ASSERT_EQ(Cellules(0).size(), 30u);
  EXPECT_EQ(Cellules(0)[18]->x(), 1410);
  EXPECT_TRUE(fenetreOrdres->CBImport[0][1]->isChecked());
  EXPECT_EQ(fenetreOrdres->ScrollBox->widget()->width(), 2260);
}

TEST_F(TFWebOrdreTest, TheImportButtonImportsTheTickedFirmsThenFetchesAgain) {
  QPA[0][1] = 1000;
  QPA[1][1] = 1000;
  serveur.feuillesEquipes = {Feuille(1, 1, {{"QPA", "1200"}}), Feuille(1, 2)};
  serveur.ServirOrdresEquipes(1);
  fenetreOrdres->BoutonConnexionClick();
  // The second firm's sheet changes on the site after the display: it is not ticked.
  fenetreOrdres->Modele().webQPA[1][1] = 5;

  fenetreOrdres->BoutonImporter->click();
  EXPECT_EQ(QPA[0][1], 1200.0f);
  EXPECT_EQ(QPA[1][1], 1000.0f);
  EXPECT_TRUE(fenetreOrdres->OrdresModifies());
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0].texte, Msg("WebOrdre_ImportOrdresRealisePourAnnee") + " 2019");
  EXPECT_EQ(Boites()[0].titre, Msg("WebOrdre_ImportOrdres_Titre"));
  EXPECT_EQ(Boites()[0].icone, Icone::Avertissement);
  EXPECT_EQ(Requetes(PAGE_ORDRES), 2);
  EXPECT_FALSE(fenetreOrdres->CBImport[0][1]->isChecked());  // the new display: nothing differs
  EXPECT_EQ(fenetreOrdres->result(), QDialog::Accepted);
}

// A sheet holding a negative value is never ticked: its firm's label and the value are marked, and
// the import's box names it. A loan the order sheet would bring to 0 shows what the game keeps.
TEST_F(TFWebOrdreTest, ARefusedSheetIsMarkedUntickedAndNamedByTheImportsBox) {
  QPA[0][1] = QPA[1][1] = 1000;
  EmpruntMax[0][0] = 0.0f;
  serveur.feuillesEquipes = {Feuille(1, 1, {{"QPA", "1200"}, {"EmpruntAnnuel", "1900"}}),
                             Feuille(1, 2, {{"QPA", "-50"}, {"PVA", "14.9"}})};
  serveur.ServirOrdresEquipes(1);
  fenetreOrdres->BoutonConnexionClick();

  ASSERT_NE(fenetreOrdres->CBImport[1][1], nullptr);
  EXPECT_FALSE(fenetreOrdres->CBImport[1][1]->isChecked());
  EXPECT_TRUE(fenetreOrdres->CBImport[0][1]->isChecked());
  const RefusOrdreWeb refus{1, IndexVariableOrdreWeb("QPA"), -50.0f};
  QLabel* libelle = fenetreOrdres->ScrollBox->widget()->findChild<QLabel*>("Refus2");
  ASSERT_NE(libelle, nullptr);
  EXPECT_TRUE(libelle->font().bold());
  EXPECT_EQ(libelle->toolTip().toStdString(), WebOrdre::TexteRefus(refus));
  EXPECT_EQ(fenetreOrdres->ScrollBox->widget()->findChild<QLabel*>("Refus1"), nullptr);
  const std::vector<QLineEdit*> refusee = Cellules(1);
  ASSERT_EQ(refusee.size(), 31u);
  EXPECT_EQ(refusee[0]->text(), "-50");
  EXPECT_EQ(refusee[0]->toolTip().toStdString(), WebOrdre::TexteRefus(refus));
  EXPECT_EQ(refusee[2]->text().toStdString(), std::string("14") + SeparateurDecimal() + "9")
      << "as the site holds it";
  const std::vector<QLineEdit*> plafonnee = Cellules(0);
  const PlafondOrdreWeb plafond{0, IndexVariableOrdreWeb("EmpruntAnnuel"), 1900.0f, 0.0f,
                                MotifPlafond::SansCapaciteEmprunt};
  EXPECT_EQ(plafonnee[25]->text(), "1900");
  EXPECT_EQ(plafonnee[25]->toolTip().toStdString(), WebOrdre::TextePlafond(plafond));
  EXPECT_NE(plafonnee[25]->palette().color(QPalette::Base), plafonnee[24]->palette().color(QPalette::Base));

  fenetreOrdres->BoutonImporter->click();
  EXPECT_EQ(QPA[0][1], 1200.0f);
  EXPECT_EQ(EmpruntAnnuel[0][1], 0.0f);
  EXPECT_EQ(QPA[1][1], 1000.0f);
  // The refused sheet was not ticked, so not taken, and the box names it as the opening does.
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0].texte, Msg("WebOrdre_ImportOrdresRealisePourAnnee") + " 2019\n\n" +
                                   Msg("WebOrdre_FeuillesRefusees") + "\n" + WebOrdre::TexteRefus(refus) +
                                   "\n\n" + Msg("WebOrdre_ValeursPlafonnees") + "\n" +
                                   WebOrdre::TextePlafond(plafond));
  // The lock's import of every sheet names it too.
  Boites().clear();
  fenetreOrdres->Modele().ImporterToutes();
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_NE(Boites()[0].texte.find(WebOrdre::TexteRefus(refus)), std::string::npos);
  EXPECT_EQ(QPA[1][1], 1000.0f);
}

// A value the site sent that is no number ("12 000" for a price) is never imported as 0: the sheet
// is refused as one holding a value outside the bounds, its cell shows the text as it came, and
// the window and the import's box name the team, the field and the text.
TEST_F(TFWebOrdreTest, AnUnreadableValueRefusesTheSheetNamingTheTeamTheFieldAndTheText) {
  QPA[0][1] = QPA[1][1] = 1000;
  PVA[1][1] = 30;
  serveur.feuillesEquipes = {Feuille(1, 1, {{"QPA", "1200"}}),
                             Feuille(1, 2, {{"QPA", "1300"}, {"PVA", "12 000"}})};
  serveur.ServirOrdresEquipes(1);
  fenetreOrdres->BoutonConnexionClick();

  const int pva = IndexVariableOrdreWeb("PVA");
  const RefusOrdreWeb refus{1, pva, 0.0f, "12 000", LectureNombre::Illisible};
  const std::string texte = WebOrdre::TexteRefus(refus);
  EXPECT_EQ(texte,
            Composer(Msg("WebOrdre_FeuilleRefuseeIllisible"), {2, WebOrdre::NomVariable(pva), "12 000"}));
  ASSERT_NE(fenetreOrdres->CBImport[1][1], nullptr);
  EXPECT_FALSE(fenetreOrdres->CBImport[1][1]->isChecked());
  QLabel* libelle = fenetreOrdres->ScrollBox->widget()->findChild<QLabel*>("Refus2");
  ASSERT_NE(libelle, nullptr);
  EXPECT_EQ(libelle->toolTip().toStdString(), texte);
  const std::vector<QLineEdit*> cellules = Cellules(1);
  ASSERT_EQ(cellules.size(), 31u);
  EXPECT_EQ(cellules[2]->text(), "12 000");
  EXPECT_EQ(cellules[2]->toolTip().toStdString(), texte);

  fenetreOrdres->BoutonImporter->click();
  EXPECT_EQ(QPA[0][1], 1200.0f);
  EXPECT_EQ(QPA[1][1], 1000.0f) << "nothing of the refused sheet is imported";
  EXPECT_EQ(PVA[1][1], 30.0f);
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0].texte, Msg("WebOrdre_ImportOrdresRealisePourAnnee") + " 2019\n\n" +
                                   Msg("WebOrdre_FeuillesRefusees") + "\n" + texte);
  // The lock's import of every sheet refuses it too.
  Boites().clear();
  fenetreOrdres->Modele().ImporterToutes();
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_NE(Boites()[0].texte.find(texte), std::string::npos);
  EXPECT_EQ(QPA[1][1], 1000.0f);
  EXPECT_EQ(PVA[1][1], 30.0f);
}

TEST_F(TFWebOrdreTest, TheLockLogsItsRequestWithTheCalendarYear) {
  AnneeCourante = 3;
  ServirTour(3, false);
  WebOrdre modele;
  std::vector<std::string> lignes;
  modele.ligne = [&](const std::string& texte) { lignes.push_back(texte); };
  EXPECT_EQ(modele.VerrouillerTour(*module, &fenetre, true), IssueCommandeWeb::Faite);
  const std::vector<std::string> attendues = {"-----lock - tour : 2021",
                                              "call get app-tn-lock-tour.php5?action=lock&idPartie=12&tour=3",
                                              "return from get",
                                              LIGNE_STATUT_HTTP,
                                              "HTTP/1.1 200 OK",
                                              LIGNE_TEXTE_REPONSE,
                                              "<OK>"};
  EXPECT_EQ(lignes, attendues);
  EXPECT_EQ(modele.ReponseWeb, "<OK>");
}

TEST_F(TFWebOrdreTest, TheLockReadsTheTurnSendsItTellsTheCalendarYearAndFetchesAgain) {
  AnneeCourante = 3;
  ServirTour(3, false);
  serveur.feuillesEquipes = {Feuille(3, 1)};
  for (bool lock : {true, false}) {
    SCOPED_TRACE(lock);
    Boites().clear();
    const std::size_t avant = serveur.requetes.size();
    const int fetches = Requetes(PAGE_ORDRES);
    lock ? fenetreOrdres->LockClick() : fenetreOrdres->UnlockClick();
    const std::string action = lock ? "lock" : "unlock";
    std::vector<std::string> pages;
    for (std::size_t i = avant; i < serveur.requetes.size(); ++i)
      if (serveur.requetes[i].page != "app-connexion.php5") pages.push_back(serveur.requetes[i].page);
    EXPECT_EQ(pages, (std::vector<std::string>{"app-info-tour.php5", PAGE_LOCK, PAGE_ORDRES}));
    const auto requete = std::find_if(serveur.requetes.rbegin(), serveur.requetes.rend(),
                                      [](const test::RequeteRecue& r) { return r.page == PAGE_LOCK; });
    ASSERT_NE(requete, serveur.requetes.rend());
    EXPECT_EQ(requete->requete, "action=" + action + "&idPartie=12&tour=3");
    ASSERT_EQ(Boites().size(), 1u);
    EXPECT_EQ(Boites()[0].texte,
              Msg(lock ? "WebOrdre_OrdresVerrouillesPourAnnee" : "WebOrdre_OrdresDeverrouillesPourAnnee") +
                  " 2021");
    EXPECT_EQ(Boites()[0].titre, Msg("WebOrdre_ImportOrdres_Titre"));
    EXPECT_EQ(Requetes(PAGE_ORDRES), fetches + 1);
    EXPECT_EQ(fenetreOrdres->Modele().webFeuilleVerrouillee[0][3], lock ? 1.0f : 0.0f);
    // The game's padlock shows what the service took.
    EXPECT_EQ(serveur.partieWeb.verrou, lock);
    EXPECT_EQ(TourWebVerrouille, lock ? 1 : 0);
    AttendreRepos();
  }
}

// The turn sent is the service's current one, whatever year the window shows: after "previous
// year on the site" the game shows year 3 while the teams enter year 2.
TEST_F(TFWebOrdreTest, TheLockSendsTheServicesTurnNotTheYearShown) {
  AnneeCourante = 3;
  ServirTour(2, false);
  fenetreOrdres->LockClick();
  const auto requete = std::find_if(serveur.requetes.rbegin(), serveur.requetes.rend(),
                                    [](const test::RequeteRecue& r) { return r.page == PAGE_LOCK; });
  ASSERT_NE(requete, serveur.requetes.rend());
  EXPECT_EQ(requete->requete, "action=lock&idPartie=12&tour=2");
  EXPECT_TRUE(serveur.partieWeb.verrou);
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0].texte, Msg("WebOrdre_OrdresVerrouillesPourAnnee") + " 2020");
}

TEST_F(TFWebOrdreTest, LockAndImportTakesEveryEnteredSheetWhateverTheTicks) {
  ServirTour(1, false);
  serveur.feuillesEquipes = {Feuille(1, 1, {{"PVA", "45.5"}}), Feuille(1, 2, {{"SAL", "1800"}})};
  fenetreOrdres->LockEtImporterClick();
  EXPECT_EQ(PVA[0][1], 45.5f);
  EXPECT_EQ(SAL[1][1], 1800.0f);
  ASSERT_EQ(Boites().size(), 2u);
  EXPECT_EQ(Boites()[0].texte, Msg("WebOrdre_OrdresVerrouillesPourAnnee") + " 2019");
  EXPECT_EQ(Boites()[1].texte, Msg("WebOrdre_ImportOrdresRealisePourAnnee") + " 2019");
  EXPECT_EQ(Requetes(PAGE_ORDRES), 2);
  EXPECT_EQ(Requetes(PAGE_LOCK), 1);
  AttendreRepos();
}

// Without a reply, the lock is read back: the service did not take it, and one message says so
// with what it holds; no confirmation, and the window still fetches.
TEST_F(TFWebOrdreTest, ALockWithoutReplyConfirmsNothingButStillFetches) {
  ServirTour(1, false);
  serveur.Repondre(PAGE_LOCK, Statut(500, "Internal Server Error"));
  fenetreOrdres->LockClick();
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0].titre, Msg("WebModuleEchecAcces_Title"));
  EXPECT_EQ(Boites()[0].texte,
            Composer(Msg("TourWeb_VerrouillageEchec"), {"2019", Msg("TourWeb_EtatOuvert")}));
  EXPECT_EQ(TourWebVerrouille, 0);
  EXPECT_EQ(Requetes(PAGE_ORDRES), 1);
}

// A turn that cannot be read sends nothing, and the lock-and-import imports nothing.
TEST_F(TFWebOrdreTest, ATurnThatCannotBeReadSendsNothingAndImportsNothing) {
  ServirTour(1, false);
  serveur.Repondre("app-info-tour.php5", Statut(500, "Internal Server Error"));
  serveur.feuillesEquipes = {Feuille(1, 1, {{"PVA", "45.5"}})};
  const float pva = PVA[0][1];
  fenetreOrdres->LockEtImporterClick();
  EXPECT_EQ(Requetes(PAGE_LOCK), 0);
  EXPECT_EQ(PVA[0][1], pva);
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0].texte, Msg("TourWeb_LectureEchec"));
  EXPECT_EQ(Requetes(PAGE_ORDRES), 1);
}

TEST_F(TFWebOrdreTest, ShowingFetchesOnceWithTheLogAndTheTabsHidden) {
  NombreProduits = 1;
  NomProduitA = "Scooter";
  NomProduitC = "Trottinette";
  serveur.feuillesEquipes = {Feuille(1, 1)};
  serveur.ServirOrdresEquipes(1);
  fenetreOrdres->FormShow();
  EXPECT_EQ(Requetes(PAGE_ORDRES), 1);
  EXPECT_TRUE(fenetreOrdres->REdit->isHidden());
  EXPECT_TRUE(fenetreOrdres->PC->isHidden());
  EXPECT_EQ(fenetreOrdres->windowTitle().toStdString(), Msg("WebOrdre_Titre"));
  EXPECT_EQ(fenetreOrdres->BoutonConnexion->text().toStdString(), Msg("WebOrdre_Lecture"));
  AttendreRepos();
  // The three product groups stand whatever the number of products in play.
  std::vector<std::string> legendes;
  for (QGroupBox* g : fenetreOrdres->ScrollBox->widget()->findChildren<QGroupBox*>())
    legendes.push_back(g->title().toStdString());
  ASSERT_GE(legendes.size(), 3u);
  EXPECT_EQ(legendes[0], "Scooter");
  EXPECT_EQ(legendes[2], "Trottinette");
}

TEST_F(TFWebOrdreTest, TheHiddenUseChecksTheCurrentYearWithoutCopying) {
  QPA[0][1] = 1000;
  FeuilleEquipeWeb manquante = Feuille(1, 2);
  manquante.saisie = "no";
  serveur.feuillesEquipes = {Feuille(1, 1, {{"QPA", "1200"}}), manquante};
  serveur.ServirOrdresEquipes(1);
  fenetreOrdres->BoutonConnexionClick();
  EXPECT_TRUE(fenetreOrdres->ImporterOrdres(AnneeCourante, true, true));
  EXPECT_TRUE(fenetreOrdres->OrdresManquants());
  EXPECT_EQ(QPA[0][1], 1000.0f);
  EXPECT_FALSE(fenetreOrdres->isVisible());
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
