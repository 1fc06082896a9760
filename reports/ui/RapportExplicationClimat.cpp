/*
 * Shows one firm's climate explanation as a read-only two-column grid in a modal dialog. The
 * constructor lays out the grid and sets the captions but leaves the rows empty; they are read
 * when the window is shown, so the firm must be set before exec. A change of language renews the
 * captions and, if the window is open, the rows too.
 */
#include "reports/ui/RapportExplicationClimat.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>

#include "platform/Controles.h"
#include "reports/ExplicationClimat.h"
#include "services/Messages.h"

namespace tn {

TFRapportExplicationClimat::TFRapportExplicationClimat(QWidget* proprietaire)
    : QDialog(proprietaire), traduction([this] { DefinirTextes(); }) {
  setObjectName(QStringLiteral("FRapportExplicationClimat"));
  PoliceDialogue(this);
  setFixedSize(587, 486);

  GrilleVariables = Placer<QTableWidget>(this, "GrilleVariables", 16, 24, 555, 401);
  // The arrows walk the cells; Tab goes on to the button, as in every window.
  GrilleVariables->setTabKeyNavigation(false);
  GrilleVariables->setColumnCount(2);
  GrilleVariables->setEditTriggers(QAbstractItemView::NoEditTriggers);
  GrilleVariables->setSelectionMode(QAbstractItemView::NoSelection);
  GrilleVariables->verticalHeader()->hide();
  // Rows of the text's height, so that the nineteen rows fit the grid without scrolling.
  GrilleVariables->verticalHeader()->setDefaultSectionSize(GrilleVariables->fontMetrics().height() + 6);
  GrilleVariables->horizontalHeader()->setHighlightSections(false);
  GrilleVariables->setColumnWidth(0, 300);
  GrilleVariables->horizontalHeader()->setStretchLastSection(true);
  GrilleVariables->setWordWrap(false);
  GrilleVariables->setCornerButtonEnabled(false);
  // The table has no accessor for its corner button, so it is looked up among the table's
  // children, and named only if found.
  if (auto* coin = GrilleVariables->findChild<QAbstractButton*>())
    coin->setObjectName(QStringLiteral("CoinGrille"));

  BitBtn1 = Placer<QPushButton>(this, "BitBtn1", 249, 448, 89, 25);
  BitBtn1->setDefault(true);
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

  DefinirTextes();
}

void TFRapportExplicationClimat::FixerEntreprise(int e) {
  // Only stores the index: a grid already on screen keeps the former firm's rows until FormShow
  // runs again.
  entreprise = e;
}

void TFRapportExplicationClimat::DefinirTextes() {
  setWindowTitle(Qt8(Msg("RapportExplicationClimat_Titre")));
  GrilleVariables->setAccessibleName(windowTitle());
  BitBtn1->setText(Qt8(Msg("RapportExplicationClimat_OK")));
  // The constructor's own call stops here, the dialog being still hidden, so nothing is read
  // before the firm is known.
  if (isVisible()) FormShow();
}

void TFRapportExplicationClimat::showEvent(QShowEvent* evenement) {
  QDialog::showEvent(evenement);
  // Spontaneous show events come from the window system, for instance on restoring a minimised
  // window, and need no refill.
  if (!evenement->spontaneous()) FormShow();
}

void TFRapportExplicationClimat::FormShow() {
  const std::vector<LigneExplication> lignes = LignesExplicationClimat(entreprise);
  // The first row titles the columns; the others are the grid's rows.
  GrilleVariables->setHorizontalHeaderLabels({Qt8(lignes[0].nom), Qt8(lignes[0].valeur)});
  GrilleVariables->setRowCount(static_cast<int>(lignes.size()) - 1);
  for (int r = 1; r < static_cast<int>(lignes.size()); ++r) {
    // Line r goes to grid row r - 1: 20 lines give 19 rows, 0 to 18. The table owns its items and
    // deletes those a refill replaces.
    GrilleVariables->setItem(r - 1, 0, new QTableWidgetItem(Qt8(lignes[r].nom)));
    auto* valeur = new QTableWidgetItem(Qt8(lignes[r].valeur));
    GrilleVariables->setItem(r - 1, 1, valeur);
  }
}

void AfficherRapportExplicationClimat(QWidget* parent, int entreprise) {
  TFRapportExplicationClimat dialogue(parent);
  dialogue.FixerEntreprise(entreprise);
  dialogue.exec();
}

}  // namespace tn
