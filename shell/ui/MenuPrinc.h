#pragma once
// The main window: the game's picture and titles, the eleven command buttons of the yearly cycle
// with the red frames of the next expected action, the year progress strip, the menu tree and
// the status line. It decides nothing itself: it mirrors the state of its controller
// (shell/MenuPrinc.h) and calls it from its handlers.
//
// Later windows plug into the handlers below (the order form into ButtonOrdreClick, the result
// views into their buttons' handlers, ...): a handler opens its window, tells the controller what
// changed and ends with Rafraichir().

#include <QMainWindow>
#include <functional>
#include <string>
#include <vector>

#include "services/ChangementLangue.h"
#include "services/ui/AjustementEcran.h"
#include "shell/MenuPrinc.h"
#include "web/CommandesWeb.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QToolButton;

namespace tn {

class TFCharger;
class TProgressPanel;

class TFMenuPrinc : public QMainWindow, public FenetreCompactable {
  Q_OBJECT

 public:
  explicit TFMenuPrinc(QWidget* parent = nullptr);
  ~TFMenuPrinc() override;

  // On a low screen the year's picture is lower, the titles beside it move up by half as much and
  // the commands under it by as much; lower still (a laptop at 150 %), the commands lie in two rows.
  void Compacter(int hauteur) override;

  // The controller whose state the window shows; commands change it, then call Rafraichir().
  MenuPrinc& Controleur() { return etat; }

  // The display refresh: every caption, hint and menu text from the catalogue, what the edition,
  // its modules and the game show, the progress strip, the game's name and the year's picture,
  // and the enabled commands and red frames. Run on show, on activation and after every command.
  void Rafraichir();

  // Opens a game through the title screen and sets the action state and the documentation menu
  // for it. False when the title screen was closed without a game: the program then ends.
  bool initialise();

  // Sets the action state and the documentation menu for the game the title screen just opened.
  void PartieOuverte();
  // The game just opened is this run's: its file is marked until another game is opened or the
  // game is closed (FermerPartie).
  void GarderPartieOuverte();
  // The game is closed, by « Nouvelle partie » or by quitting: its file's mark goes, so that another
  // copy of the program may open it while this one sits on the title screen or has ended.
  void FermerPartie();

  // After a change of language (the window subscribes to it): the caption, every text of the
  // window and the currency's name in the new language.
  void AppliquerChangementLangue();

  // Opens a window of another area from this one: `ouvrir` shows it modally and destroys it. A
  // result view or the firms' personalisation hides this window meanwhile (`cacher`); whatever
  // happens in `ouvrir`, this window comes back and refreshes, and a failure is logged and shown.
  void Lancer(const std::function<void()>& ouvrir, bool cacher = true);

  // Loads the current year's picture; a picture that cannot be read keeps the one shown.
  void ChargerImageTour();

  // Handlers of the commands, named as the design names them.
  void BoutonPrecedentClick();
  void ButtonOrdreClick();
  void ButtonSauvegardeClick();
  void ButtonRapportsClick();
  void BoutonNuageClick();
  void BoutonSyntheseClick();
  void BoutonCourbesClick();
  void ButtonClassementsClick();
  void BoutonEtudesClick();
  void ButtonSuivanteClick();
  // Every road that ends the run from this window comes here: the « Quitter » button and menu, the
  // window's close box, Alt+F4, the desktop's close and the end of the session. One question asks
  // whether to quit; while it, or any other window or question, is open over this window, a further
  // request asks nothing and changes nothing. True when the run's game was closed and the window
  // with it.
  bool QuitterClick();
  // The desktop session ends: the quit question when the session lets the program ask, the end
  // refused (false) while another window or question is open or when the animator does not answer
  // « Oui ». True: the game is closed, its lock released, and the window closes without asking.
  bool FinDeSession(bool questionPermise);
  // Puts the keyboard on the command the red frame points at (the order sheets with no frame).
  void PlacerClavier();
  void MenuNouvellepartieClick();
  void ButtonChargerClick();
  void MenuSauverSousClick();
  void ButtonParametresClick();
  void MenuPersonnalisationDesEntreprisesClick();
  void MenuParametrageDesMonnaiesClick();
  void MenuLangueClick();
  void MenuAProposClick();
  // The web game's commands; each does nothing when the run has no web client.
  void BoutonParametrageWebClick();
  void MenuWebTransfoNormaleClick();
  void MenuWebOrdresClick();
  void MenuWebEquipesClick();
  void LabelLienWebClick();
  void MenuWebRevenirSaisieWebPrecedentClick();
  void ImageLockClick();
  void ImageUnlockClick();
  // What follows a command that changed or meant to change the service's turn or lock.
  void SuivreCommandeWeb(IssueCommandeWeb issue);
  void MenuImprimerLesOrdresClick();
  void MenuImpressionFeuillesOrdresViergesClick();
  void MenuImprimerSousTraitanceClick();
  void ConvertirEnPartieWebClick();
  // The developer menu, never shown: the web orders window, the resynchronisation of every year
  // and the connection test window.
  void BoutonImportInternetClick();
  void ResynchroGlobaleClick();
  void TestConnexionWeb();
  void MenuImpressionParametrageImprimanteClick();

  // The documentation menu: the fixed entries, each the edition's file of the "doc" folder (nothing
  // in an edition without it), and the items added when a game opens.
  void MenuAnimationNoticeParticipantsClick();
  void MenuAnimationAideALaDecisionClick();
  void MenuAnimationAideALaDecisionSimplifieClick();
  void MenuAnimationAideALaDecisionStandardClick();
  void MenuAnimationAideALaDecisionDeveloppeClick();
  void AideMemoireAnimateurClick();
  void MenuAnimationManuelUtilisationClick();
  void DescriptifduscenarioClick();
  void MenuAnimationFichesDeCoursClick();
  void MenuAnimationQCMClick();
  void MenuAnimationCorrigeClick();
  void MenuAnimationDiaporamaClick();
  // Opens a file of the "doc" folder, with its line in the log.
  void OuvrirDocument(const std::string& fichier);
  // An added item: its hint names the file, in the "doc" folder or in the game's scenario folder.
  void openDocClick(QAction* element);
  void ScenarioDocClick(QAction* element);
  // Adds one document item; participants' items go at the end of their group, the others at the
  // end of the menu.
  void AjouterMenuDocument(const DocumentMenu& document);
  // The items added for the game in memory, in the menu's order.
  const std::vector<QAction*>& DocumentsAjoutes() const { return documentsAjoutes; }

  // The load dialog of the load command, made at its first use and kept for the window's whole life.
  TFCharger* Charger = nullptr;

  // Face.
  QLabel* Image;
  QLabel* LabelTitrePrincipal;
  QLabel* LabelTitrePrincipal2;
  QLabel* LabelTitre;
  QLabel* LNomFichier;
  QFrame* CadreBoutons;
  QFrame* PanelOrdres;
  QFrame* PanelSauvegarde;
  QFrame* PanelRougeAnneeSuivante;
  QToolButton* BoutonPrecedent;
  QToolButton* BoutonFeuilleOrdres;
  QToolButton* BoutonSauvegarde;
  QToolButton* BoutonRapports;
  QToolButton* BoutonNuage;
  QToolButton* BoutonSynthese;
  QToolButton* BoutonCourbes;
  QToolButton* BoutonClassements;
  QToolButton* BoutonEtudes;
  QToolButton* BoutonAnneeSuivante;
  QToolButton* BoutonQuitter;
  QLabel* ImageWeb;
  QLabel* ImageAnneeWeb;
  QLabel* ImageLock;
  QLabel* ImageUnlock;
  TProgressPanel* ProgressPanel = nullptr;
  // The status line's news of the last command (the year computed), made at the first one.
  QLabel* LabelAnnonce = nullptr;

  // Menus.
  QMenu* MenuFichier;
  QAction* MenuNouvellepartie;
  QAction* MenuCharger;
  QAction* MenuSauver;
  QAction* MenuSauverSous;
  QAction* MenuQuitter;
  QMenu* MenuAction;
  QAction* MenuAnneePrecedente;
  QAction* MenuFeuilledOrdre;
  QAction* MenuNuage;
  QAction* EtudesMenu;
  QAction* MenuSynthese;
  QAction* MenuRapports;
  QAction* MenuCourbes;
  QAction* MenuClassements;
  QAction* MenuSauvegarde;
  QAction* MenuAnneeSuivante;
  QMenu* MenuImpressions;
  QAction* MenuImprimerLesOrdres;
  QAction* MenuImpressionRapports;
  QAction* MenuImpressionSynthese;
  QAction* MenuImpressionFeuillesOrdresVierges;
  QAction* MenuImprimerSousTraitance;
  QAction* MenuImpressionParametrageImprimante;
  QMenu* MenuParametrages;
  QAction* MenuParametresDeLaPartie;
  QAction* MenuPersonnalisationDesEntreprises;
  QAction* MenuParametrageDesMonnaies;
  QMenu* Partieweb;
  QAction* ParamtrageWeb;
  QAction* TransfoWebEnNormal;
  QAction* ConvertirEnPartieWeb;
  QAction* MenuLangue;
  QMenu* MenuAnimation;
  QAction* MenuAnimationParticipants;
  QAction* MenuAnimationNoticeParticipants;
  QAction* MenuAnimationAideALaDecision;
  QAction* MenuAnimationAideALaDecisionSimplifie;
  QAction* MenuAnimationAideALaDecisionStandard;
  QAction* MenuAnimationAideALaDecisionDeveloppe;
  QAction* MenuAnimationAnimateur;
  QAction* AideMemoireAnimateur;
  QAction* MenuAnimationManuelUtilisation;
  QAction* Descriptifduscenario;
  QAction* MenuAnimationFichesDeCours;
  QAction* MenuAnimationQCM;
  QAction* MenuAnimationCorrige;
  QAction* MenuAnimationDiaporama;
  QMenu* MenuSiteWeb;
  QAction* MenuWebOrdres;
  QAction* MenuWebEquipes;
  QAction* MenuWebRevenirSaisieWebPrecedent;
  QAction* MenuAPropos;
  QMenu* Dev;
  QAction* ImportWeb1;
  QAction* ResynchroGlobale;
  QAction* estconnexionweb1;

 protected:
  void showEvent(QShowEvent* evenement) override;
  void changeEvent(QEvent* evenement) override;
  void closeEvent(QCloseEvent* evenement) override;
  void keyPressEvent(QKeyEvent* evenement) override;
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  struct Libelle {
    QObject* cible;
    const char* cle;
    const char* cleBulle;  // null: no hint
    bool indente;          // documentation entries are shown indented
  };

  void ConstruireFace();
  // The face `hauteurFace` pixels high, or as near as the titles beside the picture allow: the
  // picture above the progress strip and the commands in two rows under it.
  void DisposerEnRangees(int hauteurFace);
  void ConstruireMenus();
  void AppliquerTextes();
  void AppliquerEtat();
  void PlacerMarquesWeb();
  QAction* Action(QMenu* menu, const char* nom, const char* cle, bool indente = false);
  void OuvrirDocumentFixe(DocumentFixe document);
  // The added items of the previous game go; those of the game in memory come.
  void ConstruireDocuments();

  // The year picture's file as it was when last read.
  struct ImageLue {
    std::string chemin;
    long long modification = -1;
    long long taille = -1;
    bool operator==(const ImageLue&) const = default;
  };

  MenuPrinc etat;
  ImageLue imageTour;
  std::vector<QAction*> documentsAjoutes;
  int scenarioParticipants = 0;  // scenario items already in the participants' group
  bool fermetureSansQuestion = false;
  bool questionQuitterOuverte = false;
  // The window or question open over this one, brought to the front when a request to end the run
  // meets it: it is answered first.
  void MontrerFenetreOuverte();
  // The command the keyboard was last put on: when the frame leaves it, the keyboard follows.
  CommandeAttendue commandeAuClavier = CommandeAttendue::FeuilleOrdres;
  // The news shown in the status line, and the command the frame pointed at when it came.
  QString annonce;
  CommandeAttendue commandeAnnoncee = CommandeAttendue::FeuilleOrdres;
  void AfficherAnnonce();
  AbonnementTraduction traduction;
  std::vector<Libelle> libelles;
  QWidget* face = nullptr;
};

// Opens a game through the title screen over `proprietaire` (none at start-up, where the main
// window is built only once a game is open); the run's currencies and the game's counters start
// afresh. False when the title screen was closed without a game.
bool OuvrirPartieParTitre(QWidget* proprietaire);

// Shows the main window, centred on the screen; it is destroyed when it closes.
void AfficherMenuPrinc(TFMenuPrinc* fenetre);

}  // namespace tn
