#include "model/Arithmetic.h"
#include "model/GameData.h"
#include "model/engine/Etapes.h"

namespace tn::moteur {

namespace {
namespace TN_FICHIER {

// The tables of one product in the quality and positioning stages.
struct TablesQualite {
  const TableauEntrepriseAnnee& budgetQualite;
  const TableauEntrepriseAnnee& prix;
  const TableauEntrepriseAnnee& communication;
  const TableauEntrepriseAnnee& disponible;
  const SerieAnnuelle& prixTheorique;
  const SerieAnnuelleEntier& vendeurs;
  const SerieAnnuelle& prixMoyen;
  const SerieAnnuelle& communicationMoyenne;
  TableauEntrepriseAnnee& budgetParUnite;
  float& partQualite;
  TableauEntrepriseAnnee& note;
  SerieAnnuelle& noteMoyenne;
  TableauEntrepriseAnnee& anneesPrix;
  TableauEntrepriseAnnee& anneesCommunication;
  TableauEntrepriseAnnee& anneesQualite;
  TableauEntrepriseAnnee& coherence;
  TableauEntrepriseAnnee& rigidite;
};

// The note earned by spending the share q of the theoretical price on the quality of each unit:
// steep at first, then a little less with every further tenth. Nothing spent, or a negative
// budget, earns nothing.
float NoteParPartQualite(float q) {
  const Etendu v = X(q);
  if (!(v > 0)) return 0.0f;
  if (v < 0.1) return Stocker(30.0 * v + 1.0);
  if (v < 0.2) return Stocker(60.0 * (v - 0.1) + 4.0);
  if (v < 0.4) return Stocker(30.0 * (v - 0.2) + 10.0);
  return Stocker(20.0 * (v - 0.4) + 16.0);
}

void NotesQualite(const TablesQualite (&produits)[3], int n, int a) {
  for (int i = 0; i < n; ++i) {
    for (const TablesQualite& t : produits)
      t.budgetParUnite[i][a] =
          t.disponible[i][a] <= 0 ? 0.0f : Stocker(X(t.budgetQualite[i][a]) / X(t.disponible[i][a]));
    for (const TablesQualite& t : produits)
      t.partQualite =
          t.prixTheorique[a] > 0 ? Stocker(X(t.budgetParUnite[i][a]) / X(t.prixTheorique[a])) : 0.0f;
    // A product that the firm does not sell has no quality.
    for (const TablesQualite& t : produits)
      t.note[i][a] = t.prix[i][a] == 0 ? 0.0f : NoteParPartQualite(t.partQualite);
  }

  // The mean is that of the sellers.
  for (const TablesQualite& t : produits) {
    Etendu somme = 0;
    for (int i = 0; i < n; ++i) somme += X(t.note[i][a]);
    t.noteMoyenne[a] = t.vendeurs[a] == 0 ? 0.0f : Stocker(somme / X(t.vendeurs[a]));
  }
}

// A run of years with a clear position goes on while the position holds and starts over at 0.
float Prolonger(bool tenu, float precedent) {
  return tenu ? Stocker(X(precedent) + 1.0) : 0.0f;
}

void Positionner(const TablesQualite (&produits)[3], int n, int a) {
  constexpr int limites[5] = {4, 3, 2, 1, 0};
  for (int i = 0; i < n; ++i) {
    for (const TablesQualite& t : produits) {
      // A product the firm does not sell ends its runs and its customers' fidelity.
      if (t.prix[i][a] == 0) {
        t.anneesPrix[i][a] = 0.0f;
        t.anneesCommunication[i][a] = 0.0f;
        t.anneesQualite[i][a] = 0.0f;
        t.coherence[i][a] = 0.0f;
        t.rigidite[i][a] = Stocker(X(t.rigidite[i][a]) * X(0.0f));
        continue;
      }
      t.anneesPrix[i][a] = Prolonger(t.prix[i][a] < t.prixMoyen[a], t.anneesPrix[i][a - 1]);
      t.anneesQualite[i][a] = Prolonger(t.note[i][a] > t.noteMoyenne[a], t.anneesQualite[i][a - 1]);
      t.anneesCommunication[i][a] =
          Prolonger(t.communication[i][a] > t.communicationMoyenne[a], t.anneesCommunication[i][a - 1]);

      // The longest current run sets the fidelity of the firm's customers. Read once: the tables written
      // below are floats too, which the compiler would read again.
      const float enPrix = t.anneesPrix[i][a];
      const float enCommunication = t.anneesCommunication[i][a];
      const float enQualite = t.anneesQualite[i][a];
      float coherence = Stocker(0.75);
      for (int k = 0; k < 5; ++k) {
        const bool run = enPrix > limites[k] || enCommunication > limites[k] || enQualite > limites[k];
        if (coherence < SeuilsFidelite[k] && run) coherence = SeuilsFidelite[k];
      }
      t.coherence[i][a] = coherence;
      t.rigidite[i][a] = Stocker(X(t.rigidite[i][a]) * X(coherence));
    }
  }
}

// The references are constants: the table is laid out by the compiler, not built at every call.
constexpr TablesQualite kProduitsQualite[3] = {
    {QLA, PVA, PBA, QuantiteDisponibleA, PrixMoyensTheoriquesA, NA, PVMOYA, COMOYA, BudgetQualiteParUniteA,
     PartQualiteDansLePVA, NoteQualiteA, QLMOYA, AnneesPositionnementPrixA,
     AnneesPositionnementCommunicationA, AnneesPositionnementQualiteA, CoherencePositionnementA, RigiditeA},
    {QLB, PVB, PBB, QuantiteDisponibleB, PrixMoyensTheoriquesB, NB, PVMOYB, COMOYB, BudgetQualiteParUniteB,
     PartQualiteDansLePVB, NoteQualiteB, QLMOYB, AnneesPositionnementPrixB,
     AnneesPositionnementCommunicationB, AnneesPositionnementQualiteB, CoherencePositionnementB, RigiditeB},
    {QLC, PVC, PBC, QuantiteDisponibleC, PrixMoyensTheoriquesC, NC, PVMOYC, COMOYC, BudgetQualiteParUniteC,
     PartQualiteDansLePVC, NoteQualiteC, QLMOYC, AnneesPositionnementPrixC,
     AnneesPositionnementCommunicationC, AnneesPositionnementQualiteC, CoherencePositionnementC, RigiditeC},
};

}  // namespace TN_FICHIER
}  // namespace

void QualitePositionnement() {
  const int a = AnneeCourante;
  const int n = NombreEntreprises;
  TN_FICHIER::NotesQualite(TN_FICHIER::kProduitsQualite, n, a);
  TN_FICHIER::Positionner(TN_FICHIER::kProduitsQualite, n, a);
}

}  // namespace tn::moteur
