#include "orders/ui/PrintPreviewOrdre.h"

#include <QPushButton>

#include "model/GameData.h"
#include "orders/TravauxImpressionOrdre.h"
#include "platform/Controles.h"
#include "services/Messages.h"

namespace tn {

TFPrintPreviewOrdre::TFPrintPreviewOrdre(QWidget* Owner, const ReglagesImpressionOrdre& r, int entreprise,
                                         const GestionnaireMonnaie& monnaie)
    : TFPrintPreview(Owner) {
  setObjectName(QStringLiteral("FPrintPreviewOrdre"));
  resize(1045, 713);
  FormResize();
  BoutonImprimer->hide();
  // One sheet, as the job would print it, whatever the copies and the ranges chosen.
  // Before the first year there is no firm's sheet to show: the blank form.
  const FeuilleImprimee feuille =
      AnneeCourante >= 1 && entreprise >= 0 ? FeuilleImprimee{entreprise, AnneeCourante} : FeuilleImprimee{};
  document = std::make_unique<DocumentFeuillesOrdre>(
      std::vector<FeuilleImprimee>{feuille}, r.zones, TitreTravailOrdres(r, AnneeCourante), monnaie,
      r.imprimeVertical ? OrientationPage::Portrait : OrientationPage::Paysage);
  DefinirDocument(document.get());
  FormShow();
}

TFPrintPreviewOrdre::~TFPrintPreviewOrdre() = default;

void TFPrintPreviewOrdre::FormShow() {
  TFPrintPreview::FormShow();
  setWindowTitle(Qt8(Msg("PrintPreviewOrdre_Titre")));
  BoutonOK->setText(Qt8(Msg("Retour")));
}

}  // namespace tn
