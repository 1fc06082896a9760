// The program's questions closed without a choice, by Escape or by their close box, through the
// code each one guards: each names an answer among its buttons that changes nothing, and closed,
// nothing is computed, stored, printed, sent, removed or unlocked. The order form's, the checks',
// the main window's and the web turn's questions have their own tables beside their windows.

#include <gtest/gtest.h>

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "files/FichierPartieConnu.h"
#include "files/Persistence.h"
#include "model/GameData.h"
#include "model/Profil.h"
#include "orders/LigneSousTraitance.h"
#include "orders/PCExceptionnels.h"
#include "orders/TravauxImpressionOrdre.h"
#include "platform/Imprimante.h"
#include "platform/VerrouFichier.h"
#include "services/EcriturePartie.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Messages.h"
#include "services/PartieOuverteAilleurs.h"
#include "services/Services.h"
#include "services/ui/GestionMonnaie.h"
#include "setup/EditionCourbe.h"
#include "setup/Parametre.h"
#include "shell/SauveNomDifferent.h"
#include "tests/shell/PartieWebDeTest.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ServeurMuet.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"
#include "views/Classements.h"
#include "web/CommandesWeb.h"

namespace tn {
namespace {
namespace TN_FICHIER {

class QuestionsFermees : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    services.AjouterMonnaieDemarrage();
    NombreEntreprises = 3;
    NombreAnnees = 4;
    AnneeCourante = 2;
    dialogues.fermerLesAutres = true;
  }

  test::ServicesDeTest services{std::string("00")};
  test::FauxDialogues dialogues;
};

TEST_F(QuestionsFermees, NoQuestionClosedWithoutAChoiceChangesAnything) {
  struct Question {
    const char* nom;
    // Runs the road to the question; false when the question's road did something.
    std::function<bool()> demander;
  };
  const Question questions[] = {
      {"clearing a sub-contracting line",
       [this] {
         LigneSousTraitance ligne(1, 0, 1, 2, "10", "5");
         return !ligne.BoutonSupprimerClick(dialogues) && ligne.TexteQuantite() == "10" &&
                ligne.getAcheteur() == 1 && ligne.getVendeur() == 2;
       }},
      {"an exceptional charge",
       [this] {
         return !EnregistrerExceptionnels(0, "300", "", services.monnaies, dialogues) &&
                ChargeExceptionnelleAnimateur[0][2] == 0.0f;
       }},
      {"an exceptional income",
       [this] {
         return !EnregistrerExceptionnels(0, "", "300", services.monnaies, dialogues) &&
                ProduitExceptionnelAnimateur[0][2] == 0.0f;
       }},
      {"unlocking the parameters of a game with computed years",
       [this] {
         Parametre parametres;
         parametres.Afficher();
         return parametres.Verrouille() && !parametres.Deverrouiller(dialogues) && parametres.Verrouille();
       }},
      {"unlocking a curve of a game with computed years",
       [this] {
         EditionCourbe courbe;
         courbe.Afficher();
         return courbe.lectureSeule && !courbe.Deverrouiller(dialogues) && courbe.lectureSeule;
       }},
      {"opening a game another computer holds",
       [this] {
         const DetenteurVerrou detenteur{true, "poste-12", 0};
         return !OuvrirMalgreAutreOrdinateur("/nulle/part/partie.STN", detenteur, dialogues);
       }},
      {"turning a web game into a local one",
       [] {
         webIdPartie = 12;
         int ecritures = 0;
         const bool transformee = TransformerEnPartieLocale([&ecritures] { return ++ecritures; });
         return !transformee && webIdPartie == 12 && ecritures == 0;
       }},
  };
  for (const Question& q : questions) {
    SCOPED_TRACE(q.nom);
    dialogues.demandes.clear();
    EXPECT_TRUE(q.demander());
    ASSERT_EQ(dialogues.demandes.size(), 1u);
    const auto& question = dialogues.demandes[0];
    EXPECT_TRUE(question.question);
    EXPECT_TRUE(question.fermee);
    EXPECT_TRUE(BoutonPropose(question.boutons, question.sansEffet));
  }
}

QByteArray Contenu(const std::string& chemin) {
  QFile f(QString::fromStdString(chemin));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool EcrireOctets(const std::string& chemin, const QByteArray& octets) {
  QFile f(QString::fromStdString(chemin));
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(octets) == octets.size();
}

// A played game saved in its file and ready to be served as a web game, the main window's
// controller over it, every write of the file asking first as in the program, and the texts in
// French.
class QuestionsFermeesRoutes : public test::PartieWebDeTest {
 protected:
  void SetUp() override {
    PartieWebDeTest::SetUp();
    services.catalogue.DefinirDossier(TN_PROGRAM_DIR);
    services.catalogue.ChargerReferenceLangues();
    services.catalogue.ChangerLangue("00");
    OublierFichierPartie();
    Persistence::Instance().services.AutoriserEcriturePartie = [] { return AutoriserEcriturePartie(); };
    DefinirChoixAutreNom([this] {
      ++autresNoms;
      return false;
    });
    menu.services.ChoisirNom = [this](bool) { return choisirNom && choisirNom(); };
    nomPartie = NomFichierPartie;
    fichier = NomFichierPartie + ".STN";
    ASSERT_EQ(Persistence::Instance().SauvegarderPartie(), 1);
    menu.OuvrirPartie();
    dialogues.fermerLesAutres = true;
  }
  void TearDown() override {
    DefinirChoixAutreNom({});
    Persistence::Instance().services.AutoriserEcriturePartie = {};
    OublierFichierPartie();
    PartieWebDeTest::TearDown();
  }

  std::string Chemin(const std::string& nom) const { return dossier.path().toStdString() + "/" + nom; }

  std::string nomPartie;
  std::string fichier;
  std::function<bool()> choisirNom;
  int autresNoms = 0;  // times the save under another name was offered after the save's question
};

// The print system answers nothing: a print command asks whether to write a PDF file instead.
bool ImprimerSansImprimanteQuiRepond(const std::string& pdf) {
  std::optional<test::ServeurMuet> serveur(std::in_place);
  if (serveur->Port() == 0) return false;
  qputenv("CUPS_SERVER", QByteArray::fromStdString(serveur->Adresse()));
  int fichiersProposes = 0;
  bool imprime = false;
  {
    Imprimante imprimante;
    imprimante.DefinirDelaiReponse(std::chrono::milliseconds(100));
    imprimante.DefinirTextesSansReponse(Msg("Imprimante_SansReponse"), Msg("Imprimante_SansReponseReglage"),
                                        Msg("Imprimante_SansReponse_Title"));
    imprimante.DefinirChoixFichierPdf([&](const std::string&) {
      ++fichiersProposes;
      return pdf;
    });
    // The main window's print menu: one blank contract sheet.
    imprimante.DefinirAttente([](bool) {});
    imprime = ImprimerSousTraitanceVierges([](const std::string&) { return std::string("1"); }, imprimante);
    imprimante.FinDocument();
  }
  // Once the silent server is gone, the question it held ends; the print system's address goes
  // back to the machine's.
  serveur.reset();
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (InterrogationsImpressionEnCours() > 0 && std::chrono::steady_clock::now() < limite)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(InterrogationsImpressionEnCours(), 0);
  qunsetenv("CUPS_SERVER");
  return !imprime && fichiersProposes == 0 && !std::filesystem::exists(pdf);
}

Profil ProfilNomme(const std::string& titre) {
  Profil p;
  p.titre = titre;
  p.nombreAnnees = 1;
  p.criteres.fill(CRITERE_VIDE);
  p.ponderations.fill(1);
  return p;
}

// The questions that guard a print, a save, a currency, the ranking profiles and a web game's turn,
// each reached through its own road and closed by Escape, then by its close box, on the box the
// program shows: the answer that box gives changes nothing.
TEST_F(QuestionsFermeesRoutes, EachQuestionClosedByEscapeOrItsCloseBoxLeavesEverythingAsItWas) {
  struct Question {
    const char* nom;
    std::string titre;
    // Runs the road to the question; false when the road did something.
    std::function<bool()> demander;
  };
  const Question questions[] = {
      {"a print command that no printer answers", Msg("Imprimante_SansReponse_Title"),
       [this] { return ImprimerSansImprimanteQuiRepond(Chemin("feuilles.pdf")); }},
      {"a save over a file saved elsewhere since", Msg("Partie_Modifiee_Title"),
       [this] {
         const QByteArray ici = Contenu(fichier);
         QByteArray ailleurs = ici;
         ailleurs.append("saved elsewhere");
         if (!EcrireOctets(fichier, ailleurs)) return false;
         const bool sauvee = menu.ButtonSauvegardeClick();
         const bool intact = Contenu(fichier) == ailleurs && NomFichierPartie == nomPartie &&
                             autresNoms == 0 && EcritureDeclinee();
         // This run's own version again, for the roads after.
         EcrireOctets(fichier, ici);
         return !sauvee && intact;
       }},
      {"a save under the name of an existing game", Msg("SauveNonDifferent_NomPartieExistante_Title"),
       [this] {
         const std::string autre = Chemin("autre.STN");
         if (!EcrireOctets(autre, "TN9\nune autre partie")) return false;
         choisirNom = [this] { return SauveNomDifferent().Accepter("autre", dossier.path().toStdString()); };
         const bool sauvee = menu.MenuSauverSousClick();
         choisirNom = {};
         return !sauvee && Contenu(autre) == "TN9\nune autre partie" && NomFichierPartie == nomPartie;
       }},
      {"deleting a currency", Msg("GestionMonnaie_SupprimeDevise_Title"),
       [] {
         GestionnaireMonnaie monnaies;
         AjouterMonnaieDemarrage(monnaies);
         monnaies.AjouteMonnaie("Euro", "€", 3);
         monnaies.AjouteMonnaie("Dollar", "$", 3);
         TFGestionMonnaie dialogue(nullptr, monnaies);
         dialogue.FormShow();
         dialogue.ListeBox->setCurrentRow(2);
         dialogue.BoutonSupprimer->click();
         return monnaies.NombreMonnaies() == 3 && monnaies.GetNom(2) == "Dollar" &&
                dialogue.ListeBox->count() == 3;
       }},
      {"loading ranking profiles over those there are", Msg("Classements_AjoutOuRemplaceProfiles_Title"),
       [this] {
         std::vector<Profil>& profils = Profils();
         const std::vector<Profil> programme = profils;
         profils = {ProfilNomme("lu")};
         Classements ecriture;
         if (!ecriture.SauvegarderProfils(Chemin("profils.PTN"), Persistence::Instance(), dialogues))
           return false;
         dialogues.demandes.clear();  // "saved"
         const std::vector<Profil> avant = {ProfilNomme("a"), ProfilNomme("b")};
         profils = avant;
         Classements c;
         c.profilSelectionne = 2;
         const ChargementProfils issue =
             c.ChargerProfils(Chemin("profils.PTN"), Persistence::Instance(), dialogues);
         const bool intacts =
             issue == ChargementProfils::Annule && profils == avant && c.profilSelectionne == 2;
         profils = programme;
         return intacts;
       }},
      {"sending a web game back to its previous turn",
       Msg("EcranPrincipal_WebRetourTourPrecedentAlerte_Titre"),
       [this] {
         DevenirPartieWeb(3);
         serveur.requetes.clear();
         const IssueCommandeWeb issue = RevenirTourWebPrecedent(*module, &fenetre);
         const bool intact = issue == IssueCommandeWeb::Abandonnee && TourWeb == 3 &&
                             TourWebVerrouille == 0 && serveur.partieWeb.tour == 3 &&
                             !serveur.partieWeb.verrou && Pages().empty();
         webIdPartie = -1;
         TourWeb = -1;
         return intact;
       }},
  };
  const std::pair<const char*, test::FauxDialogues::Fermeture> fermetures[] = {
      {"Escape", test::FauxDialogues::Fermeture::Echap},
      {"the close box", test::FauxDialogues::Fermeture::CaseFermeture},
  };
  for (const auto& [fermeture, comment] : fermetures) {
    dialogues.fermeture = comment;
    for (const Question& q : questions) {
      SCOPED_TRACE(std::string(q.nom) + ", closed by " + fermeture);
      dialogues.demandes.clear();
      EXPECT_TRUE(q.demander());
      std::vector<test::FauxDialogues::Demande> posees;
      for (const auto& d : dialogues.demandes)
        if (d.question) posees.push_back(d);
      ASSERT_EQ(posees.size(), 1u);
      EXPECT_EQ(posees[0].titre, q.titre);
      EXPECT_TRUE(posees[0].fermee);
      // Declined, nothing was tried: no failure, no "printed" or "saved" message.
      EXPECT_EQ(dialogues.demandes.size(), 1u) << dialogues.demandes.back().titre;
    }
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
