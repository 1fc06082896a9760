#pragma once
// A printer that keeps every page it is given: one recording canvas per page, so that a test
// checks what a printout drew on each page and where its pages broke. It also records how the
// job went (begun, ended, aborted) and can decline the job as a user declining the PDF file does.

#include <string>
#include <vector>

#include "platform/CanvasRelais.h"
#include "platform/SortieImpression.h"
#include "tests/support/CanvasEnregistreur.h"

namespace tn::test {

class ImprimanteEnregistreuse : public SortieImpression {
 public:
  // A4 less the margins of a desk printer, upright, in page units.
  ImprimanteEnregistreuse();

  int largeur;  // the page size when upright; swapped when the orientation is landscape
  int hauteur;
  bool accepter = true;             // false: the job is declined at its beginning
  bool echecFin = false;            // true: the device fails to take the pages at the end
  bool refuserOrientation = false;  // true: the device keeps its orientation
  Canvas* mesure = nullptr;         // set: the pages measure their texts on it (CanvasEnregistreur)

  // The pages of the last document, each with what was drawn on it.
  std::vector<CanvasEnregistreur> pages;
  int debuts = 0;
  int fins = 0;
  int abandons = 0;

  bool SetOrientation(OrientationPage orientation) override {
    if (refuserOrientation) return false;
    this->orientation = orientation;
    return true;
  }
  OrientationPage GetOrientation() const override { return orientation; }
  void SetTitre(const std::string& titre) override { this->titre = titre; }
  std::string GetTitre() const override { return titre; }
  bool DebutDocument() override;
  void NouvellePage() override;
  bool FinDocument() override;
  void AbandonnerDocument() override;
  bool Imprime() const override { return imprime; }
  int NumeroPage() const override { return page; }
  int LargeurPage() const override;
  int HauteurPage() const override;
  Canvas& CanvasImprimante() override { return relais; }

  // The texts of a page (from 1), in drawing order.
  std::vector<std::string> Textes(int page) const;

 private:
  OrientationPage orientation = OrientationPage::Portrait;
  std::string titre;
  bool imprime = false;
  int page = 0;
  CanvasEnregistreur rebut;  // the pages of a declined job
  CanvasRelais relais;
};

}  // namespace tn::test
