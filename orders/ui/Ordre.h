#pragma once
// The order form: the animator enters each firm's decisions for the current year, moving from
// firm to firm. A thin view over the sheet model (orders/FeuilleOrdre.h): it lays its controls out
// by one loop over the table of controls, hands the model every keystroke, click and move, and
// then shows the model's state again.

#include <QDialog>
#include <QFont>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "orders/FeuilleOrdre.h"
#include "orders/FinDeSaisie.h"
#include "orders/LigneSousTraitance.h"
#include "orders/TravauxImpressionOrdre.h"
#include "orders/ui/RangeeSousTraitance.h"
#include "platform/PreparationFenetres.h"
#include "services/ChangementLangue.h"

class QAction;
class QPainter;
class QFrame;
class QMenuBar;
class QScrollArea;
class QShortcut;
class QTabWidget;

namespace tn {

class GestionnaireMonnaie;

// An up-down: two arrows beside an edit that step its value.
class FlechesHautBas : public QWidget {
  Q_OBJECT

 public:
  explicit FlechesHautBas(QWidget* parent);

  // Both arrows on `peintre`, in the state the widget gives its style with `enPlus`.
  void Dessiner(QPainter& peintre, QStyle::State enPlus = QStyle::State_None) const;

 signals:
  void Pas(int pas);

 protected:
  void paintEvent(QPaintEvent* evenement) override;
  void mousePressEvent(QMouseEvent* evenement) override;
  void mouseReleaseEvent(QMouseEvent* evenement) override;
};

class TFFOrdre : public QDialog {
  Q_OBJECT

 public:
  // `imprimante` is the printer set upright on showing and printed on; the run's printer by default.
  TFFOrdre(QWidget* proprietaire, GestionnaireMonnaie& monnaie, SortieImpression& imprimante);
  TFFOrdre(QWidget* proprietaire, GestionnaireMonnaie& monnaie);
  ~TFFOrdre() override;

  FeuilleOrdre& Feuille() { return *feuille; }
  GestionnaireMonnaie& Monnaie() const { return monnaie; }
  SortieImpression& Imprimante() const { return imprimante; }
  // The settings of the last print job, the start of the next one's.
  ReglagesImpressionOrdre reglagesImpression;
  bool OrdresModifies() const { return feuille->OrdresModifies; }

  // Every caption from the catalogue (through the sheet), with the placements that follow them.
  void DefinirTextes();
  void FormShow();
  // Shows the sheet's state: texts, ticks, visible, enabled and read-only states, colours.
  void Rafraichir();
  // An up-down's step, by its arrows or its box's Up and Down: the number moves, or the box rings
  // and says why it stays.
  void Fleche(const std::string& upDown, int pas);

  // The control of the design named `nom`; nullptr when none.
  QWidget* Controle(std::string_view nom) const;

  // Handlers.
  void BouttonSuiteClick();
  void BouttonPrecedentClick();
  void ChoisirEntreprise(int e);
  void BouttonFinClick();
  void MenuConfigurerImpressionClick();
  void BoutonLockClick();
  // The close box and Escape both end here: typing on the sheet shown or on the sub-contracting
  // tab is stored or dropped only on the animator's answer.
  void reject() override;

  // What other parts of order entry plug in: the machine park, the printing, the duplication,
  // the import of order files and the web orders window. Each is called with the form; none is
  // set by default and the command then does nothing.
  std::function<void(TFFOrdre&)> ButtonMachinesClick;
  std::function<void(TFFOrdre&)> BoutonImprimerClick;
  std::function<void(TFFOrdre&)> MenuImprimerOrdreCourantClick;
  std::function<void(TFFOrdre&)> MenuImprimerTouslesOrdresClick;
  std::function<void(TFFOrdre&)> DupliquerOdresMenuClick;
  std::function<void(TFFOrdre&)> BoutonImporterClick;
  std::function<void(TFFOrdre&)> BoutonWebClick;

  // The sub-contracting tab: the add button of a product's page (0, 1, 2 for A, B, C), and the
  // year's lines built when the form is shown (after the first sheet). Their controls are made when
  // the tab is first shown, from what the lines, the parties and the lock were when they were built.
  void BoutonPlusSousTraitanceClick(int produit);
  void InitialiserSousTraitance();
  // The lines built again from the tables, after an import of order files has written contracts:
  // what was typed on the tab and not yet written is replaced, as on the sheet.
  void ReconstruireSousTraitance();
  SousTraitanceOrdre& SousTraitance() { return *sousTraitance; }
  const std::vector<RangeeSousTraitance*>& Rangees(int produit) {
    ConstruireRangees();
    return rangees[produit];
  }

  QMenuBar* MainMenu;
  QFrame* PanelHaut;
  QFrame* Panel1;
  QFrame* PEntreprise;
  QTabWidget* PageControl;
  QWidget* Tab1;
  QWidget* TabVariablesAnimateur;
  QWidget* TabST;
  QTabWidget* PageControlST;
  QWidget* TabSTProduitA;
  QWidget* TabSTProduitB;
  QWidget* TabSTProduitC;
  // Each product's page scrolls: it holds a line for every pair of parties.
  QScrollArea* ScrollST[3];
  QWidget* ContenuST[3];
  QFrame* PanelBoutonsBas;
  // The keys of the next and previous firm (File menu) and of the end of entry.
  QAction* EntrepriseSuivante = nullptr;
  QAction* EntreprisePrecedente = nullptr;
  QShortcut* FinDeSaisie = nullptr;

 protected:
  void showEvent(QShowEvent* evenement) override;
  bool eventFilter(QObject* objet, QEvent* evenement) override;
  void keyPressEvent(QKeyEvent* evenement) override;

 private:
  void Construire();
  void ConstruireMenu();
  void AppliquerAjustements();
  void Connecter(const ControleOrdre& c, QWidget* w);
  void ApresDeplacement(bool deplace);
  void PremierChampProduit();
  // The first box of the sheet on `page` (a tab of the form) takes the keyboard.
  void PremiereCaseOnglet(QWidget* page);
  void SelectionnerChampActif();
  // After a button's action or question, the keyboard back in the box it left, the caret after its
  // text: the rest of a number typed goes on where it stopped.
  void RevenirAuChamp();
  // The last box of the form that had the keyboard.
  QPointer<QLineEdit> dernierChamp;
  // The first box of the walk when the keyboard is on its last and goes forward, the last when on
  // the first and going back; nullptr elsewhere.
  QWidget* BoutDuParcours(bool avant) const;
  void GarderEnteteVisible(QWidget* champ);
  // Whether `champ` shows whole where the form scrolls on a low screen; true where it does not scroll.
  bool ChampEnVue(const QWidget* champ) const;
  // A check has just sent the keyboard to a field to correct, its text selected.
  bool champACorriger = false;
  // Where a check sends the animator: the tab, then the field to correct.
  void MontrerChamp(std::string_view onglet, std::string_view champ);
  QWidget* Parent(Zone zone) const;
  // A length of the design, in pixels for the font the form is given.
  int Echelle(int longueur) const;

  void ConstruireRangees();
  void AjouterRangee(LigneSousTraitance* ligne, const std::vector<std::string>& parties, bool decimalesPrix,
                     bool actif);
  void PlacerBoutonST(int produit);

  GestionnaireMonnaie& monnaie;
  SortieImpression& imprimante;
  // The design's lengths are for the 8-point font at 96 dots per inch; a larger font lays the form
  // out larger by the same ratio (platform/Controles.h).
  EchelleDessin echelle;
  std::unique_ptr<FeuilleOrdre> feuille;
  std::unique_ptr<SousTraitanceOrdre> sousTraitance;
  std::vector<RangeeSousTraitance*> rangees[3];
  // What the lines' controls, made when the tab is first shown, are made from.
  struct RangeesAFaire {
    bool enAttente = false;
    std::vector<std::string> parties;
    bool decimalesPrix = false;
    bool actif[3] = {};
  } rangeesAFaire;
  std::map<std::string, QWidget*, std::less<>> controles;
  std::map<std::string, QAction*, std::less<>> actions;
  // What the captions were made from when last set: every text and switch DefinirTextes reads.
  std::vector<std::string> TextesADefinir() const;
  void AjusterCadreRecherche();
  std::vector<std::string> textesDefinis;
  // The fields' accessibility names read the labels' texts as they were at the last refresh.
  bool nomsChampsAJour = false;
  // The labels that name fields whose texts a refresh has changed, their fields named again at its end.
  std::vector<std::string_view> labelsChanges;
  // The boxes closed for the sheet shown, as their property says, read at each refresh.
  std::set<const QWidget*> casesFermees;
  // The firm whose number the bar shows in its colour; -1 before the first refresh.
  int entrepriseColoree = -1;
  // The firm whose sheet the boxes show.
  int entrepriseAffichee = -1;
  bool rafraichissement = false;
  AbonnementTraduction traduction{[this] {
    DefinirTextes();
    Rafraichir();
  }};
};

// Draws off screen, once the program is idle, what the form's first paint would draw first of its
// kind: the frames of its edits and the panels of its buttons and arrows at their sizes and in its
// colours, a control a slice. Reads no game table.
Tranche PreparerFeuilleOrdre();

// The letters the form's first paint draws: its captions and the values its boxes show, in `police`
// (the design's font of the window that opens the form), and its bold captions in its bold.
std::vector<std::pair<QFont, QString>> LettresFeuilleOrdre(const QFont& police);
// Draws them ahead, off screen (PreparerLettres), once a run: a first opening of the form clicked
// before the program's idle preparation has run finds them drawn. Nothing when the title screen
// has drawn them already.
void PreparerLettresFeuilleOrdre(const QFont& police);
// The same from the title screen's idle time, a slice at a time, in the language chosen and the
// design's font, before any game is open (its names and unit may add a few letters).
Tranche PreparerLettresFeuilleOrdreAuRepos();
// Whether they have been drawn in this run.
bool LettresFeuilleOrdrePretes();

// Opens the order form of the current year on `parent`, modally, and destroys it. Says how the
// animator left it: the caller computes the year from orders changed or accepted.
IssueSaisie AfficherOrdre(QWidget* parent, GestionnaireMonnaie& monnaie);
// The same on the currency manager in use.
IssueSaisie AfficherOrdre(QWidget* parent);

}  // namespace tn
