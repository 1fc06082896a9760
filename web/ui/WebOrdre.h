#pragma once
// The web orders window: the current year's orders of every team as entered on the web site, one
// row per firm and one read-only cell per decision, a yellow cell where the site's value differs
// from the game's, and the import of the firms that differ. A thin view over web/WebOrdre.h.
//
// It serves shown (AfficherWebOrdre: it fetches once it is on screen) and hidden: a caller builds it
// without showing it, calls BoutonConnexionClick, then ImporterOrdres, and reads the two flags.

#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "services/ChangementLangue.h"
#include "web/WebOrdre.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QStatusBar;
class QTabWidget;
class QPlainTextEdit;

namespace tn {

class WebModule;

class TFWebOrdre : public QDialog {
  Q_OBJECT

 public:
  // `module` null: the run's web client, looked up at each request.
  explicit TFWebOrdre(QWidget* proprietaire, WebModule* module = nullptr);

  // Fetches, lays the orders out, then sets the captions.
  void FormShow();
  // The fetch and the display: every team's sheets of every year, then the current year's rows.
  void BoutonConnexionClick();
  // The import of year `annee` (see WebOrdre::ImporterOrdres); without `toutesEquipes` the firms
  // ticked by the display.
  bool ImporterOrdres(int annee, bool toutesEquipes, bool verifierSeulement);
  // The import button: the ticked firms, a message, a new fetch.
  void ImporterClick();
  // Lock, import of every entered sheet, a message, a new fetch; no import when the lock was not
  // sent. Bound to no control.
  void LockEtImporterClick();
  void LockClick();
  void UnlockClick();
  // Locks or unlocks the service's current turn (WebOrdre::VerrouillerTour), then fetches again.
  IssueCommandeWeb VerrouillerTour(bool lock);

  bool OrdresModifies() const { return modele.OrdresModifies; }
  bool OrdresManquants() const { return modele.OrdresManquants; }
  WebOrdre& Modele() { return modele; }

  // A centred heading on `parent` at (gauche + 3, haut), `largeur` - 6 wide.
  QLabel* CreerLabel(QWidget* parent, int gauche, int haut, int largeur, const std::string& texte);
  QGroupBox* CreerGroupBox(QWidget* parent, int gauche, int haut, int largeur, int hauteur,
                           const std::string& legende);

  QLabel* Status;
  QFrame* Panel3;
  QLabel* Label1;
  QLineEdit* EditIdentifiantPartie;
  QProgressBar* PB;
  QPushButton* BoutonConnexion;
  QFrame* PanelOrdre;
  QTabWidget* PC;
  QFrame* Panel1;
  QPlainTextEdit* REdit;
  QPushButton* BoutonImporter;
  QPushButton* BoutonRetour;
  QStatusBar* Bar;
  // The display of the last fetch, on PanelOrdre; null before the first and after a failed one.
  QScrollArea* ScrollBox = nullptr;
  // In place of the display when the last fetch failed: what went wrong and how to try again.
  QLabel* LabelEchec = nullptr;
  // Per firm and year the display's hidden tick of a firm to import; only the shown year has any.
  std::array<std::array<QCheckBox*, 20>, NB_ENTREPRISES_MAX> CBImport{};

 private:
  void DefinirTextes();
  void ConstruireAffichage();
  void AjouterLigne(const std::string& texte);
  bool Cochee(int e, int annee) const;
  WebModule* Module() const;

  WebModule* module;
  WebOrdre modele;
  AbonnementTraduction traduction{[this] {
    DefinirTextes();
    if (ScrollBox) ConstruireAffichage();
  }};
};

// Shows the window modally over `parent` and fetches under its wait panel; true when an import
// changed the game's orders.
bool AfficherWebOrdre(QWidget* parent);

// Test seam: while set, `animateur` plays the animator on every window AfficherWebOrdre shows, once
// its first fetch is done (it clicks, then closes the window); an empty function leaves the window
// to the user.
void DefinirAnimateurWebOrdre(std::function<void(TFWebOrdre&)> animateur);

}  // namespace tn
