// Demand split: the market demand of the year becomes the demand each firm can expect for each
// product, through substitution between products, then price, communication and quality scores.

#include <array>
#include <cmath>

#include "model/Arithmetic.h"
#include "model/GameData.h"
#include "model/engine/Etapes.h"

namespace tn::moteur {

namespace {
namespace TN_FICHIER {

// The tables of one product that the split reads and writes.
struct ProduitRepartition {
  SerieAnnuelle& DT;
  const SerieAnnuelleEntier& N;
  const SerieAnnuelle& PVMOY;
  const SerieAnnuelle& COMOY;
  const SerieAnnuelle& QLMOY;
  const SerieAnnuelle& PrixMoyensTheoriques;
  const SerieAnnuelle& PONDRIG;
  const SerieAnnuelle& PONDPX;
  const SerieAnnuelle& PONDCO;
  const SerieAnnuelle& PONDQL;
  const TableauEntrepriseAnnee& PV;
  const TableauEntrepriseAnnee& PB;
  const TableauEntrepriseAnnee& NoteQualite;
  TableauEntrepriseAnnee& Rigidite;
  SerieAnnuelle& DemandeParVendeur;
  ParEntreprise& IndicePrix;
  ParEntreprise& ScorePrix;
  ParEntreprise& NiveauPrix;
  ParEntreprise& CoefPrixTheorique;
  ParEntreprise& CommunicationEffective;
  ParEntreprise& IndiceCommunication;
  ParEntreprise& ScoreCommunication;
  ParEntreprise& NiveauCommunication;
  ParEntreprise& IndiceQualite;
  ParEntreprise& ScoreQualite;
  ParEntreprise& NiveauQualite;
  TableauEntrepriseAnnee& VE;
  SerieAnnuelle& TotalVE;
  TableauEntrepriseAnnee& PartVE;
};

// clang-format off
// The references are constants: the table is laid out by the compiler, not built at every call.
constexpr std::array<ProduitRepartition, NB_PRODUITS_MAX> kProduitsRepartition{{
      {DTA, NA, PVMOYA, COMOYA, QLMOYA, PrixMoyensTheoriquesA, PONDRIGA, PONDPXA, PONDCOA, PONDQLA, PVA, PBA,
       NoteQualiteA, RigiditeA, DemandeParVendeurA, IndicePrixA, ScorePrixA, NiveauPrixA, CoefPrixTheoriqueA,
       CommunicationEffectiveA, IndiceCommunicationA, ScoreCommunicationA, NiveauCommunicationA,
       IndiceQualiteA, ScoreQualiteA, NiveauQualiteA, VEA, TotalVEA, PartVEA},
      {DTB, NB, PVMOYB, COMOYB, QLMOYB, PrixMoyensTheoriquesB, PONDRIGB, PONDPXB, PONDCOB, PONDQLB, PVB, PBB,
       NoteQualiteB, RigiditeB, DemandeParVendeurB, IndicePrixB, ScorePrixB, NiveauPrixB, CoefPrixTheoriqueB,
       CommunicationEffectiveB, IndiceCommunicationB, ScoreCommunicationB, NiveauCommunicationB,
       IndiceQualiteB, ScoreQualiteB, NiveauQualiteB, VEB, TotalVEB, PartVEB},
      {DTC, NC, PVMOYC, COMOYC, QLMOYC, PrixMoyensTheoriquesC, PONDRIGC, PONDPXC, PONDCOC, PONDQLC, PVC, PBC,
       NoteQualiteC, RigiditeC, DemandeParVendeurC, IndicePrixC, ScorePrixC, NiveauPrixC, CoefPrixTheoriqueC,
       CommunicationEffectiveC, IndiceCommunicationC, ScoreCommunicationC, NiveauCommunicationC,
       IndiceQualiteC, ScoreQualiteC, NiveauQualiteC, VEC, TotalVEC, PartVEC},
}};
// clang-format on

struct Note {
  Etendu score;
  float niveau;
};

// The indices are compared as the floats they are stored as, promoted: an index stored as the
// float nearest 1.2 lies above the limit 1.2.

// Price: lower limits included. A price at a third of the mean or less looks suspect to the
// customers, hence level 4 rather than 5 at the top.
Note NotePrix(float indice) {
  const Etendu x = X(indice);
  if (x < 0.25) return {0.0L, 0.0f};
  if (x < 0.75) return {X(0.4) * x - X(0.1), 1.0f};
  if (x < 1.0) return {X(3.2) * x - X(2.2), 3.0f};
  if (x < 1.2) return {3.0L * x - 2.0L, 4.0f};
  if (x < 2.0) return {X(10.5) * x - X(11.0), 5.0f};
  if (x < 3.0) return {5.0L * x, 5.0f};
  return {15.0L, 4.0f};
}

// Communication: lower limits included; beyond four times the mean the returns fall off.
Note NoteCommunication(float indice) {
  const Etendu y = X(indice);
  if (y < 0.6) return {y * X(1.0 / 6.0), 0.0f};
  if (y < 0.8) return {2.0L * y - X(0.8), 1.0f};
  if (y < 1.2) return {y, 2.0f};
  if (y < 2.0) return {X(2.25) * y - X(1.5), 3.0f};
  if (y < 4.0) return {X(0.5) * y + 2.0L, 4.0f};
  return {X(0.2) * y + X(3.2), 3.0f};
}

// Quality: upper limits included.
Note NoteQualite(float indice) {
  const Etendu z = X(indice);
  if (z <= 0.6) return {z * X(1.0 / 6.0), 0.0f};
  if (z <= 0.8) return {2.0L * z - X(0.8), 1.0f};
  if (z <= 1.2) return {z, 2.0f};
  if (z <= 3.0) return {X(1.5555555555555556) * z - X(0.6666666666666666), 3.0f};
  return {X(0.2) * z + X(3.4), 4.0f};
}

// Share of the expected sales kept by a price far above the theoretical price; upper limits
// included.
Etendu CoefPrix(float rapport) {
  const Etendu t = X(rapport);
  if (t <= 1.3) return 1.0L;
  if (t <= 2.0) return X(-0.7142857142857143) * t + X(1.9285714285714286);
  if (t <= 6.0) return X(-0.125) * t + X(0.75);
  return 0.0L;
}

// The communication budget with diminishing returns: up to the theoretical share T of the
// theoretical turnover it counts in full, up to c = 4T one half, beyond c one eighth.
Etendu CommunicationAvecRendements(float budget, Etendu chiffreTheorique) {
  const Etendu PB = X(budget);
  const Etendu T = X(PARTDEPUBTHEORIQUEDANSLEPV);
  const Etendu c = 4.0L * T > 1.0L ? 1.0L : 4.0L * T;
  const Etendu p = chiffreTheorique == 0.0L ? 0.0L : PB / chiffreTheorique;
  // Without a positive ratio the bands below would divide by zero (T at 0 puts every firm in
  // the last band): the budget counts as it stands.
  if (p <= 0.0L) return PB;
  Etendu E = 0.0L;
  if (p <= T) E = PB;
  if (T < p && p < c) E = PB * (p - T) / (2.0L * p) + PB * T / p;
  if (p >= c) E = PB * (c - T) / (2.0L * p) + PB * T / p + PB * (p - c) / (8.0L * p);
  return E;
}

// Part of the demand of one product moves to the other of a pair when its mean price is low
// compared with the ratio r of their theoretical prices.
void Substituer(const ProduitRepartition& P, const ProduitRepartition& Q, std::int32_t poids, int a) {
  const float MP = P.PVMOY[a];
  const float MQ = Q.PVMOY[a];
  if (MP == 0.0f || MQ == 0.0f) return;
  const float TP = P.PrixMoyensTheoriques[a];
  const float TQ = Q.PrixMoyensTheoriques[a];
  if (TP == 0.0f && TQ == 0.0f) return;
  const float r = Stocker(TQ > TP ? std::fabs(X(TP) / X(TQ)) : std::fabs(X(TQ) / X(TP)));
  const Etendu w = X(poids) * X(0.01);

  auto deplacer = [&](SerieAnnuelle& vers, SerieAnnuelle& depuis, float Mvers, float Mdepuis) {
    if (!(X(r) * X(Mdepuis) > X(Mvers))) return;
    Etendu m = (X(r) - X(Mvers) / X(Mdepuis)) * X(depuis[a]) * w;
    if (m > X(P.DT[a])) m = X(P.DT[a]);
    if (m > X(Q.DT[a])) m = X(Q.DT[a]);
    depuis[a] = Stocker(X(depuis[a]) - m);
    vers[a] = Stocker(X(vers[a]) + m);
    if (depuis[a] < 0.0f) depuis[a] = 0.0f;
    if (vers[a] < 0.0f) vers[a] = 0.0f;
  };
  deplacer(P.DT, Q.DT, MP, MQ);
  deplacer(Q.DT, P.DT, MQ, MP);
}

// Scores, levels and expected sales of firm i for one product.
void NoterEntreprise(const ProduitRepartition& P, int i, int a) {
  const float prix = P.PV[i][a];

  P.IndicePrix[i] = prix == 0.0f ? 0.0f : Stocker(X(P.PVMOY[a]) / X(prix));
  const Note notePrix = NotePrix(P.IndicePrix[i]);
  P.ScorePrix[i] = Stocker(notePrix.score);
  P.NiveauPrix[i] = notePrix.niveau;

  const float rapportTheorique =
      P.PrixMoyensTheoriques[a] == 0.0f ? 0.0f : Stocker(X(prix) / X(P.PrixMoyensTheoriques[a]));
  P.CoefPrixTheorique[i] = Stocker(CoefPrix(rapportTheorique));

  const Etendu chiffreTheorique = X(P.DemandeParVendeur[a]) * X(P.PrixMoyensTheoriques[a]);
  P.CommunicationEffective[i] = Stocker(CommunicationAvecRendements(P.PB[i][a], chiffreTheorique));
  P.IndiceCommunication[i] =
      P.COMOY[a] == 0.0f ? 0.0f : Stocker(X(P.CommunicationEffective[i]) / X(P.COMOY[a]));
  const Note noteCommunication = NoteCommunication(P.IndiceCommunication[i]);
  P.ScoreCommunication[i] = Stocker(noteCommunication.score);
  P.NiveauCommunication[i] = noteCommunication.niveau;

  P.IndiceQualite[i] = P.QLMOY[a] == 0.0f ? 0.0f : Stocker(X(P.NoteQualite[i][a]) / X(P.QLMOY[a]));
  const Note noteQualite = NoteQualite(P.IndiceQualite[i]);
  P.ScoreQualite[i] = Stocker(noteQualite.score);
  P.NiveauQualite[i] = noteQualite.niveau;

  // A firm that does not sell the product scores nothing and keeps no customers; its levels
  // stay, since its brand image is still made of its communication and quality.
  if (prix == 0.0f) {
    P.ScorePrix[i] = 0.0f;
    P.ScoreCommunication[i] = 0.0f;
    P.ScoreQualite[i] = 0.0f;
    P.Rigidite[i][a] = 0.0f;
    // Every weight then multiplies a zero, which gives a zero or, for an infinite or NaN weight
    // or demand, NaN: the truncation makes 0 of either.
    P.VE[i][a] = 0.0f;
    return;
  }

  P.VE[i][a] =
      Tronquer((X(P.PONDRIG[a]) * X(P.Rigidite[i][a]) + X(P.PONDPX[a]) * X(P.ScorePrix[i]) +
                X(P.PONDCO[a]) * X(P.ScoreCommunication[i]) + X(P.PONDQL[a]) * X(P.ScoreQualite[i])) *
               X(P.DemandeParVendeur[a]));
}

void Totaliser(const ProduitRepartition& P, int a) {
  Etendu total = 0.0L;
  for (int i = 0; i < NombreEntreprises; ++i) total += X(P.VE[i][a]);
  P.TotalVE[a] = Stocker(total);
}

}  // namespace TN_FICHIER
}  // namespace

void RepartitionDemande() {
  const int a = AnneeCourante;
  const auto& produits = TN_FICHIER::kProduitsRepartition;
  auto& [A, B, C] = produits;

  TN_FICHIER::Substituer(A, B, PONDSUBSTITUTAB, a);
  Substituer(A, C, PONDSUBSTITUTAC, a);
  Substituer(B, C, PONDSUBSTITUTBC, a);

  for (const TN_FICHIER::ProduitRepartition& P : produits)
    P.DemandeParVendeur[a] = P.N[a] > 0 ? Stocker(X(P.DT[a]) / X(P.N[a])) : 0.0f;

  for (int i = 0; i < NombreEntreprises; ++i)
    for (const TN_FICHIER::ProduitRepartition& P : produits) NoterEntreprise(P, i, a);

  // Expected sales that fall short of the market are scaled up to it; an excess stays.
  for (const TN_FICHIER::ProduitRepartition& P : produits) {
    Totaliser(P, a);
    if (P.TotalVE[a] > 0.0f && P.TotalVE[a] < P.DT[a]) {
      const Etendu facteur = X(P.DT[a]) / X(P.TotalVE[a]);
      for (int i = 0; i < NombreEntreprises; ++i) P.VE[i][a] = Stocker(X(P.VE[i][a]) * facteur);
    }
  }

  for (int i = 0; i < NombreEntreprises; ++i)
    for (const TN_FICHIER::ProduitRepartition& P : produits) {
      P.VE[i][a] = Stocker(X(P.VE[i][a]) * X(P.CoefPrixTheorique[i]));
      if (P.PV[i][a] == 0.0f) P.VE[i][a] = 0.0f;
    }

  for (const TN_FICHIER::ProduitRepartition& P : produits) {
    Totaliser(P, a);
    for (int i = 0; i < NombreEntreprises; ++i)
      P.PartVE[i][a] = P.TotalVE[a] > 0.0f ? Stocker(X(P.VE[i][a]) / X(P.TotalVE[a])) : 0.0f;
  }
}

}  // namespace tn::moteur
