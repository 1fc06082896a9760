/*
 * Shows one firm's machines in a read-only table of ten rows by six columns, or a single message
 * when there are none. The constructor lays out the grid from the constants and column table
 * below, FormShow fills it from LignesParcMachines, and DefinirTextes sets and centres the
 * headers. A language change runs FormShow again, so the rows are read and translated afresh.
 * ButtonMachinesClick sets the firm before the first FormShow.
 */
#include "orders/ui/ParcMachines.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <string>
#include <vector>

#include "orders/ParcMachines.h"
#include "orders/ui/Ordre.h"
#include "platform/Controles.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// The table's rows stand one under the other, each as high as its fields, under the two lines of
// headers, all inside the group's frame and below its title.
constexpr int HAUT_ENTETES = 20;
constexpr int HAUTEUR_ENTETE = 13;
// 20 + 2 * 13 + 4 = 50: the first row starts 4 below the second header line.
constexpr int HAUT_LIGNES = HAUT_ENTETES + 2 * HAUTEUR_ENTETE + 4;
constexpr int HAUTEUR_RANGEE = 19;
constexpr int NB_LIGNES = 10;
// 50 + 10 * 19 + 8 = 248, which leaves 8 under the last row. The button and the window height are
// derived from it.
constexpr int HAUTEUR_GROUPE = HAUT_LIGNES + NB_LIGNES * HAUTEUR_RANGEE + 8;

// A field's object name is the prefix, the row from 1, then the suffix: row 3 gives "Edit3Nombre"
// in the first column and "EditType3" in the second. Positions are unscaled and relative to the
// group box.
struct Colonne {
  const char* prefixe;
  const char* suffixe;
  int x, largeur;
  bool nombre;  // figures stand right-aligned
};
constexpr Colonne kColonnes[6] = {{"Edit", "Nombre", 42, 33, true}, {"EditType", "", 90, 65, false},
                                  {"EditAge", "", 170, 33, true},   {"EditRend", "", 222, 41, true},
                                  {"EditCAP", "", 278, 41, true},   {"EditValeur", "", 338, 41, true}};
// The column each header stands over (L4 and L5 are the two lines of the yield's header), and
// the header's line.
constexpr int kColonneEntete[7] = {0, 1, 2, 3, 3, 4, 5};
// Only L5 drops to the second line, at 20 + 13 = 33, under L4 in the same column.
constexpr int kLigneEntete[7] = {0, 0, 0, 0, 1, 0, 0};

}  // namespace TN_FICHIER
}  // namespace

TFParcMachines::TFParcMachines(QWidget* proprietaire, const GestionnaireMonnaie& monnaie_)
    : QDialog(proprietaire, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                Qt::WindowCloseButtonHint),
      monnaie(monnaie_) {
  setObjectName("TFParcMachines");
  PoliceDialogue(this);
  echelle = EchelleDessin(this);
  const EchelleDessin& e = echelle;
  GroupBox = Placer<QGroupBox>(this, "GroupBox", e(12), e(8), e(421), e(TN_FICHIER::HAUTEUR_GROUPE));
  LPas = Placer<QLabel>(GroupBox, "LPas", e(20), e(88), e(383), e(19));
  BoutonOK =
      Placer<QPushButton>(this, "BoutonOK", e(176), e(8 + TN_FICHIER::HAUTEUR_GROUPE + 8), e(81), e(25));
  // Unscaled height: 8 + 248 + 8 + 25 + 8 = 297.
  setFixedSize(e(449), e(8 + TN_FICHIER::HAUTEUR_GROUPE + 8 + 25 + 8));
  for (int i = 0; i < 7; ++i) {
    const std::string nom = "L" + std::to_string(i + 1);
    // The x of 0 is provisional: DefinirTextes centres the header once its text gives it a width.
    L[i] = Placer<QLabel>(
        GroupBox, nom.c_str(), 0,
        e(TN_FICHIER::HAUT_ENTETES + TN_FICHIER::kLigneEntete[i] * TN_FICHIER::HAUTEUR_ENTETE));
  }
  QFont gras(QStringLiteral("Arial"));
  gras.setPixelSize(e(16));
  gras.setBold(true);
  LPas->setFont(gras);
  LPas->setAlignment(Qt::AlignCenter);
  LPas->hide();
  // Must list the arrays in the order of kColonnes, as index k picks both the array and its
  // geometry. DefinirTextes relies on the same order.
  std::array<QLineEdit*, 10>* const edits[6] = {&EditNombre, &EditType, &EditAge,
                                                &EditRend,   &EditCAP,  &EditValeur};
  for (int k = 0; k < 6; ++k) {
    const TN_FICHIER::Colonne& c = TN_FICHIER::kColonnes[k];
    for (int r = 0; r < TN_FICHIER::NB_LIGNES; ++r) {
      const std::string nom = c.prefixe + std::to_string(r + 1) + c.suffixe;
      // Each row ends where the next begins, whatever the rounding of a larger font.
      const int haut = e(TN_FICHIER::HAUT_LIGNES + TN_FICHIER::HAUTEUR_RANGEE * r);
      QLineEdit* champ =
          Placer<QLineEdit>(GroupBox, nom.c_str(), e(c.x), haut, e(c.largeur),
                            e(TN_FICHIER::HAUT_LIGNES + TN_FICHIER::HAUTEUR_RANGEE * (r + 1)) - haut);
      champ->setReadOnly(true);
      if (c.nombre) champ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      (*edits[k])[r] = champ;
    }
  }
  BoutonOK->setDefault(true);
  connect(BoutonOK, &QPushButton::clicked, this, &QDialog::accept);
  DefinirTextes();
}

void TFParcMachines::DefinirTextes() {
  setWindowTitle(Qt8(Msg("ParcMachine_Titre")));
  GroupBox->setTitle(Qt8(Msg("ParcMachine_UnitésDeProduction")));
  LPas->setText(Qt8(Msg("ParcMachine_LPasUniteProduction")));
  const char* cles[7] = {"ParcMachine_nombre",    "ParcMachine_type",  "ParcMachine_age",
                         "ParcMachine_rendement", "ParcMachine_prévu", "ParcMachine_capacité",
                         "ParcMachine_valeur"};
  std::array<std::string, 6> entetes;
  for (int i = 0; i < 7; ++i) {
    // The value header depends on the display currency, so it comes from TitreValeurParc instead
    // of the key table.
    const std::string texte = i == 6 ? TitreValeurParc(monnaie) : Msg(cles[i]);
    L[i]->setText(Qt8(texte));
    L[i]->adjustSize();
    const TN_FICHIER::Colonne& c = TN_FICHIER::kColonnes[TN_FICHIER::kColonneEntete[i]];
    // At scale 1, a label 21 wide over the first column goes to 42 + (33 - 21) / 2 = 48. One wider
    // than its column gives a negative difference and overhangs both sides equally.
    L[i]->move(echelle(c.x) + (echelle(c.largeur) - L[i]->width()) / 2, L[i]->y());
    std::string& entete = entetes[static_cast<std::size_t>(TN_FICHIER::kColonneEntete[i])];
    // Joins headers sharing a column with a space, so the yield's two lines are read as one name.
    entete += (entete.empty() ? "" : " ") + texte;
  }
  // Each figure is read by its column's header and its row, not by the group's title.
  const std::array<QLineEdit*, 10>* const colonnes[6] = {&EditNombre, &EditType, &EditAge,
                                                         &EditRend,   &EditCAP,  &EditValeur};
  for (std::size_t k = 0; k < entetes.size(); ++k)
    for (int r = 0; r < TN_FICHIER::NB_LIGNES; ++r)
      (*colonnes[k])[static_cast<std::size_t>(r)]->setAccessibleName(
          Qt8(Composer(Msg("ParcMachine_NomLu"), {entetes[k], r + 1})));
  BoutonOK->setText(Qt8(Msg("ParcMachine_BoutonOK")));
}

// Reads `entreprise`, which must be set beforehand. It can run repeatedly on the same dialog,
// since it sets the visibility of every row both ways.
void TFParcMachines::FormShow() {
  const std::vector<LigneParc> lignes = LignesParcMachines(entreprise, monnaie);
  for (int r = 0; r < 10; ++r) {
    // With three machine lines, rows 0 to 2 are shown and filled, while rows 3 to 9 are hidden and
    // keep their former text.
    const bool rempli = r < static_cast<int>(lignes.size());
    for (auto* colonne : {&EditNombre, &EditType, &EditAge, &EditRend, &EditCAP, &EditValeur})
      (*colonne)[r]->setVisible(rempli);
    if (!rempli) continue;
    const LigneParc& l = lignes[r];
    EditNombre[r]->setText(Qt8(l.nombre));
    EditType[r]->setText(Qt8(Msg(l.moderne ? "ParcMachine_Moderne" : "ParcMachine_Classique")));
    EditAge[r]->setText(QString::number(l.age));
    EditRend[r]->setText(Qt8(l.rendement));
    EditCAP[r]->setText(Qt8(l.capacite));
    EditValeur[r]->setText(Qt8(l.valeur));
  }
  // The message lies over the rows' area, from 88 to 107, so it shows just when the headers and
  // rows are hidden.
  LPas->setVisible(lignes.empty());
  for (QLabel* l : L) l->setVisible(!lignes.empty());
  DefinirTextes();
}

// The firm is read from the order sheet at the click, and the dialog lives on the stack until exec
// returns.
void ButtonMachinesClick(TFFOrdre& ordre) {
  TFParcMachines fenetre(&ordre, Monnaies());
  fenetre.entreprise = ordre.Feuille().entrepriseCourante;
  fenetre.FormShow();
  fenetre.exec();
}

}  // namespace tn
