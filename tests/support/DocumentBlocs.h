#pragma once
// A report-like printout for tests: a header with the title on every page, blocks of numbered
// lines placed by the pagination rule, and a page number at the foot of every page. Laid out in
// lines of a seventieth of the page height, as the reports are, so that it breaks at the same
// lines whatever the device's text metrics. Each line is one word, "<bloc>-<line>", easy to find
// in a PDF's text.

#include <string>
#include <vector>

#include "services/Document.h"

namespace tn::test {

class DocumentBlocs : public Document {
 public:
  DocumentBlocs(std::string titre, std::vector<int> lignesParBloc,
                OrientationPage orientation = OrientationPage::Portrait);

  std::string Titre() const override { return titre; }
  OrientationPage Orientation() const override { return orientation; }
  void DessinerPages(SortieImpression& sortie) override;

  static std::string Ligne(int bloc, int ligne);  // "B<bloc>-L<ligne>", both from 1
  static std::string Pied(int page);              // "P<page>"

  bool echouer = false;  // throws after the first block, as a failing page routine would
  int dessins = 0;

 private:
  std::string titre;
  std::vector<int> lignesParBloc;
  OrientationPage orientation;
};

}  // namespace tn::test
