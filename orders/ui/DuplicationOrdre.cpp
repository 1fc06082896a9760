/*
 * Carries out two commands of the order form: copying the current sheet to other firms, and
 * importing order files. Each one gets the user's choice, from a dialog or from a function
 * installed in its place, stops if it was cancelled, hands the work to the orders code and then
 * refreshes the form. The duplication dialog must be told the current firm before FormShow, which
 * builds the tick boxes and fits the window to them; Coches then gives the ticks back.
 */
#include "orders/ui/DuplicationOrdre.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <string>

#include "model/GameData.h"
#include "orders/DuplicationOrdre.h"
#include "orders/ImportOrdres.h"
#include "orders/ui/ImportConfirmDialog.h"
#include "orders/ui/Ordre.h"
#include "platform/Controles.h"
#include "platform/Dialogues.h"
#include "services/Messages.h"
#include "services/ui/DialogueFichierBrut.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// Leaves room for the two comment lines above the panel, which end at 25 + 17 = 42.
constexpr int HAUT_PANNEAU = 48;

std::function<std::vector<bool>(TFDuplicationOrdre&)>& ChoixDuplication() {
  static std::function<std::vector<bool>(TFDuplicationOrdre&)> choix;
  return choix;
}

std::function<std::vector<std::string>()>& ChoixFichiers() {
  static std::function<std::vector<std::string>()> choix;
  return choix;
}

}  // namespace TN_FICHIER
}  // namespace

void DefinirChoixDuplication(std::function<std::vector<bool>(TFDuplicationOrdre&)> choix) {
  TN_FICHIER::ChoixDuplication() = std::move(choix);
}

void DefinirChoixFichiersImport(std::function<std::vector<std::string>()> choix) {
  TN_FICHIER::ChoixFichiers() = std::move(choix);
}

TFDuplicationOrdre::TFDuplicationOrdre(QWidget* proprietaire)
    : QDialog(proprietaire, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                Qt::WindowCloseButtonHint) {
  setObjectName("TFDuplicationOrdre");
  PoliceDialogue(this);
  echelle = EchelleDessin(this);
  const EchelleDessin& e = echelle;
  PanelEntreprise = Cadre(this, "PanelEntreprise", e(8), e(TN_FICHIER::HAUT_PANNEAU), e(601), e(174));
  BoutonAnnuler = Placer<QPushButton>(this, "BoutonAnnuler", e(332), e(228), e(75), e(27));
  BoutonDupliquer = Placer<QPushButton>(this, "BoutonDupliquer", e(222), e(228), e(94), e(27));
  LabelCom1 = Placer<QLabel>(this, "LabelCom1", e(16), e(8), e(580), e(17));
  LabelCom2 = Placer<QLabel>(this, "LabelCom2", e(16), e(25), e(580), e(17));
  setFixedSize(e(617), e(262));
  // The panel stays disabled until FormShow has filled it; the sizes set here are provisional too.
  PanelEntreprise->setEnabled(false);
  BoutonDupliquer->setDefault(true);
  connect(BoutonDupliquer, &QPushButton::clicked, this, &QDialog::accept);
  connect(BoutonAnnuler, &QPushButton::clicked, this, &QDialog::reject);
  DefinirTextes();
}

void TFDuplicationOrdre::DefinirTextes() {
  setWindowTitle(Qt8(Msg("Ordre_duplication_titre")));
  LabelCom1->setText(Qt8(Msg("Ordre_duplication_commentaire1")));
  LabelCom2->setText(Qt8(Msg("Ordre_duplication_commentaire2")));
  BoutonDupliquer->setText(Qt8(Msg("Ordre_duplication_dupliquer")));
  BoutonAnnuler->setText(Qt8(Msg("Ordre_duplication_annuler")));
}

// Can be called again: boxes already made are reused, relabelled and unticked.
void TFDuplicationOrdre::FormShow() {
  DefinirTextes();
  const int n = NombreEntreprises;
  const PlacementDuplication placement = PlacerCasesDuplication(n, entrepriseCourante);
  const EchelleDessin& e = echelle;
  // Bounded by the array as well as by the number of firms, since both CasesEntreprise and the
  // placement are indexed by firm.
  for (int i = 0; i < n && i < NB_ENTREPRISES_MAX; ++i) {
    QCheckBox* c = CasesEntreprise[i];
    if (!c) {
      c = new QCheckBox(PanelEntreprise);
      c->setObjectName(QStringLiteral("CaseEntreprise%1").arg(i + 1));
      CasesEntreprise[i] = c;
    }
    // Firms are numbered from 1 on screen and from 0 in the arrays, so index 0 reads "1 - " and
    // its name.
    c->setText(Qt8Litteral(std::to_string(i + 1) + " - " + NomEntreprise[i]));
    c->setChecked(false);
    // A negative height in the placement means that the firm gets no visible box. The box still
    // exists, unticked, so Coches reports false for it.
    c->setVisible(placement.hautCase[i] >= 0);
    c->setGeometry(e(20), e(placement.hautCase[i] >= 0 ? placement.hautCase[i] : 0), e(560), e(17));
  }
  PanelEntreprise->resize(PanelEntreprise->width(), e(placement.hauteurPanneau));
  PanelEntreprise->setEnabled(true);
  // With a panel 174 high the sum is 48 + 174 + 120 = 342: the window is 307 high and the buttons
  // stand at 272, 50 under the panel. Widths are taken from the widgets, already scaled, and must
  // not go through `e` again.
  const int hauteur = TN_FICHIER::HAUT_PANNEAU + placement.hauteurPanneau + 120;
  setFixedSize(width(), e(hauteur - 35));  // the designed height counts the title bar
  BoutonAnnuler->move(BoutonAnnuler->x(), e(hauteur - 70));
  BoutonDupliquer->move(BoutonDupliquer->x(), e(hauteur - 70));
}

// The result has NB_ENTREPRISES_MAX entries whatever the number of firms; a box never created
// counts as unticked.
std::vector<bool> TFDuplicationOrdre::Coches() const {
  std::vector<bool> coches(NB_ENTREPRISES_MAX, false);
  for (int i = 0; i < NB_ENTREPRISES_MAX; ++i)
    coches[i] = CasesEntreprise[i] && CasesEntreprise[i]->isChecked();
  return coches;
}

void DupliquerOdresMenuClick(TFFOrdre& ordre) {
  TFDuplicationOrdre dialogue(&ordre);
  dialogue.SetEntrepriseCourante(ordre.Feuille().entrepriseCourante);
  dialogue.FormShow();
  std::vector<bool> coches;
  // The dialog is filled before this test, so the installed function receives real boxes that it
  // can inspect or tick.
  if (TN_FICHIER::ChoixDuplication()) {
    coches = TN_FICHIER::ChoixDuplication()(dialogue);
    // Empty stands for Cancel. Accepting with nothing ticked is different: it gives a full vector
    // of false, which goes on to DupliquerOrdres.
    if (coches.empty()) return;
  } else {
    if (dialogue.exec() != QDialog::Accepted) return;
    coches = dialogue.Coches();
  }
  DupliquerOrdres(ordre.Feuille(), coches, Dialogues());
  ordre.Rafraichir();
}

void BoutonImporterClick(TFFOrdre& ordre) {
  std::vector<std::string> fichiers;
  if (TN_FICHIER::ChoixFichiers()) {
    fichiers = TN_FICHIER::ChoixFichiers()();
  } else {
    DialogueFichierBrut dialogue(&ordre, Qt8(Msg("Ordre_Import_Titre")));
    dialogue.setFileMode(QFileDialog::ExistingFiles);
    // Both spellings are listed because name matching may be case-sensitive, depending on the
    // platform.
    dialogue.setNameFilter(Qt8(Msg("Ordre_Import_Filtre")) + QStringLiteral(" (*.itn *.ITN)"));
    dialogue.setDefaultSuffix(QStringLiteral("itn"));
    if (dialogue.exec() != QDialog::Accepted) return;
    fichiers = dialogue.CheminsChoisis();
  }
  // Serves both ways of choosing: an installed function signals Cancel with an empty list.
  if (fichiers.empty()) return;
  ConfirmationImportFenetre confirmation(&ordre);
  // An import that brought nothing in leaves the lines as typed, still to be written.
  if (ImporterOrdres(ordre.Feuille(), ordre.SousTraitance(), fichiers, confirmation) > 0)
    ordre.ReconstruireSousTraitance();
  // Done whatever the import returned, whereas the sub-contracting lines are rebuilt only for a
  // count above zero.
  ordre.Rafraichir();
}

}  // namespace tn
