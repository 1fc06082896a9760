#include "orders/ui/ParcMachines.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "orders/ParcMachines.h"
#include "orders/ui/Ordre.h"
#include "platform/Controles.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Messages.h"

namespace tn {

TFParcMachines::TFParcMachines(QWidget* proprietaire, const GestionnaireMonnaie& monnaie_)
    : QDialog(proprietaire, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                Qt::WindowCloseButtonHint),
      GroupBox(Placer<QGroupBox>(this, "GroupBox", 12, 8, 421, 211)),
      LPas(Placer<QLabel>(GroupBox, "LPas", 20, 88, 383, 19)),
      BoutonOK(Placer<QPushButton>(this, "BoutonOK", 176, 224, 81, 25)),
      monnaie(monnaie_) {
  setObjectName("TFParcMachines");
  PoliceDialogue(this);
  setFixedSize(449, 257);
  const int xs[7] = {42, 106, 178, 218, 226, 282, 342};
  for (int i = 0; i < 7; ++i) {
    const std::string nom = "L" + std::to_string(i + 1);
    L[i] = Placer<QLabel>(GroupBox, nom.c_str(), xs[i], i == 4 ? 24 : 13);
  }
  QFont gras(QStringLiteral("Arial"));
  gras.setPixelSize(16);
  gras.setBold(true);
  LPas->setFont(gras);
  LPas->setAlignment(Qt::AlignCenter);
  LPas->hide();
  struct Colonne {
    const char* prefixe;
    const char* suffixe;
    int x, largeur;
    std::array<QLineEdit*, 10>* edits;
  };
  const Colonne colonnes[6] = {
      {"Edit", "Nombre", 42, 33, &EditNombre}, {"EditType", "", 90, 65, &EditType},
      {"EditAge", "", 170, 33, &EditAge},      {"EditRend", "", 222, 41, &EditRend},
      {"EditCAP", "", 278, 41, &EditCAP},      {"EditValeur", "", 338, 41, &EditValeur}};
  for (const Colonne& c : colonnes)
    for (int r = 0; r < 10; ++r) {
      const std::string nom = c.prefixe + std::to_string(r + 1) + c.suffixe;
      QLineEdit* e = Placer<QLineEdit>(GroupBox, nom.c_str(), c.x, 36 + 16 * r, c.largeur, 21);
      e->setReadOnly(true);
      (*c.edits)[r] = e;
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
  for (int i = 0; i < 7; ++i) {
    L[i]->setText(Qt8(Msg(cles[i])));
    L[i]->adjustSize();
  }
  BoutonOK->setText(Qt8(Msg("ParcMachine_BoutonOK")));
}

void TFParcMachines::FormShow() {
  const std::vector<LigneParc> lignes = LignesParcMachines(entreprise, monnaie);
  for (int r = 0; r < 10; ++r) {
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
  LPas->setVisible(lignes.empty());
  for (QLabel* l : L) l->setVisible(!lignes.empty());
  DefinirTextes();
}

void ButtonMachinesClick(TFFOrdre& ordre) {
  TFParcMachines fenetre(&ordre, Monnaies());
  fenetre.entreprise = ordre.Feuille().entrepriseCourante;
  fenetre.FormShow();
  fenetre.exec();
}

}  // namespace tn
