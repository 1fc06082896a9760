#pragma once
// A firm's report printed: its sections one after the other from under the first page header,
// broken into pages by the report's own page break (Rapport::SautDePage), in the report font of
// 8 points. The standard and the partial printouts list their sections; the paging state and
// the header texts are those of the Rapport given.

#include <string>
#include <vector>

#include "reports/Rapport.h"
#include "services/Document.h"

namespace tn {

// The report font: Arial (Liberation Sans), plain, black.
Police PoliceRapport(int taillePoints = TAILLE_POLICE_IMPRESSION);

class DocumentRapport : public Document {
 public:
  DocumentRapport(Rapport& rapport, int entreprise, std::vector<ConstructeurSection> sections,
                  std::string titre);

  std::string Titre() const override { return titre; }
  void DessinerPages(SortieImpression& sortie) override;

  // The line the last section reached on its page.
  float LigneAtteinte() const { return ligne; }

 private:
  Rapport& rapport;
  int entreprise;
  std::vector<ConstructeurSection> sections;
  std::string titre;
  float ligne = 0;
};

}  // namespace tn
