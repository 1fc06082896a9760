#pragma once
// The preview of the order sheet from the print options: the sheet of the firm shown for the
// current year, with the zones and the orientation chosen, drawn as the printer draws it. It only
// looks: the print options print.

#include <memory>

#include "orders/DocumentFeuillesOrdre.h"
#include "orders/TravauxImpressionOrdre.h"
#include "services/ChangementLangue.h"
#include "services/ui/PrintPreview.h"

namespace tn {

class GestionnaireMonnaie;

class TFPrintPreviewOrdre : public TFPrintPreview {
  Q_OBJECT

 public:
  // The sheet of firm `entreprise` (from 0) for AnneeCourante, as `reglages` would print it.
  TFPrintPreviewOrdre(QWidget* Owner, const ReglagesImpressionOrdre& reglages, int entreprise,
                      const GestionnaireMonnaie& monnaie);
  ~TFPrintPreviewOrdre() override;

  void FormShow() override;

 private:
  std::unique_ptr<DocumentFeuillesOrdre> document;
  AbonnementTraduction traduction{[this] { FormShow(); }};
};

}  // namespace tn
