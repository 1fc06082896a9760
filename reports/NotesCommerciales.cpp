#include "reports/NotesCommerciales.h"

#include <cmath>

#include "model/Arithmetic.h"
#include "model/GameData.h"
#include "services/Messages.h"
#include "services/Toolbox.h"

namespace tn {

namespace {
namespace TN_FICHIER {

struct MarcheProduit {
  const std::string& nom;
  const TableauEntrepriseAnnee& ventes;
  const TableauEntrepriseAnnee& demandeAvantRealloc;
  const TableauEntrepriseAnnee& demande;
  const TableauEntrepriseAnnee& stock;
  const SerieAnnuelle& demandeTotale;
  const SerieAnnuelle& ventesTotales;
  const SerieAnnuelle& valeurVentes;
  const SerieAnnuelle& communication;
  const SerieAnnuelle& prixMoyen;
};

const MarcheProduit& MarcheDuProduit(int p) {
  static const MarcheProduit kProduits[] = {
      {NomProduitA, VentesReellesA, VAavantRealoc, VEA, STA, DTA, VentesTotalesReellesA, VENTTOTA, COTOTA,
       PVMOYA},
      {NomProduitB, VentesReellesB, VBavantRealoc, VEB, STB, DTB, VentesTotalesReellesB, VENTTOTB, COTOTB,
       PVMOYB},
      {NomProduitC, VentesReellesC, VCavantRealoc, VEC, STC, DTC, VentesTotalesReellesC, VENTTOTC, COTOTC,
       PVMOYC},
  };
  return kProduits[p];
}

}  // namespace TN_FICHIER
}  // namespace

int MoisRupture(float ventes, float demande, float stock) {
  if (demande == 0 || ventes == 0 || !(X(ventes) / X(demande) < 1) || stock != 0) return 0;
  // The fraction of the year is held in a float before its ceiling, so that sales of k twelfths
  // of the demand give month k exactly.
  const float douziemes = Stocker(X(ventes) / X(demande) * 12);
  return static_cast<int>(std::ceil(douziemes));
}

std::vector<NoteAnalyse> NotesAnalyseCommerciale(int f) {
  const int a = AnneeCourante;
  const int produitsEnJeu = std::max(0, std::min<int>(NombreProduits, NB_PRODUITS_MAX));
  std::vector<NoteAnalyse> notes;

  // Sales beyond the demand the firm won: customers that other firms could not serve.
  for (int p = 0; p < produitsEnJeu; ++p) {
    const TN_FICHIER::MarcheProduit& m = TN_FICHIER::MarcheDuProduit(p);
    if (!(m.demandeAvantRealloc[f][a] < m.ventes[f][a])) continue;
    const std::string n = FormaterValeur(X(m.ventes[f][a]) - X(m.demandeAvantRealloc[f][a]), 0);
    notes.push_back({3,
                     {"- " + n + " " + Msg("Rapports_de_vos_produits") + " " + m.nom + " " +
                          Msg("Rapports_ont_ete_vendus_a_des_clients") + " ",
                      "  " + Msg("Rapports_le_produit_de_la_marque")}});
  }

  for (int p = 0; p < produitsEnJeu; ++p) {
    const TN_FICHIER::MarcheProduit& m = TN_FICHIER::MarcheDuProduit(p);
    const int mois = MoisRupture(m.ventes[f][a], m.demande[f][a], m.stock[f][a]);
    if (mois == 0) continue;
    notes.push_back(
        {3,
         {"- " + Msg("Rapport_rupture_stock_produit") + " " + m.nom + " " + Msg("Rapport_au_cours_du_mois") +
          " " + Msg("Rapport_Mois_de_" + std::to_string(mois))}});
  }

  // Consumers left waiting. The engine computes the demand of every product, made or not: only the
  // products in play are looked at.
  for (int p = 0; p < produitsEnJeu; ++p) {
    const TN_FICHIER::MarcheProduit& m = TN_FICHIER::MarcheDuProduit(p);
    const Etendu dt = X(m.demandeTotale[a]);
    if (dt == 0 || !(dt >= 0.5L * X(MULTIPLICATEURDEMANDE))) continue;
    const Etendu v = X(m.ventesTotales[a]);
    const std::string debut =
        "- " + Msg("Rapport_conc_Au31Decembre") + " " + std::to_string(AnneeCalendaire(a));
    std::string ligne;
    if (v < 0.5L * dt)
      ligne = debut + Msg("Rapport_conc_nombre_tres_important_consommateurs_en_attente_produit") + m.nom;
    else if (v <= 0.8L * dt)
      ligne = debut + Msg("Rapport_conc_nombre_significatif_consommateurs_en_attente_produit") + " " + m.nom;
    else
      continue;
    notes.push_back({3,
                     {ligne + " " + Msg("Rapport_conc_plus_dispo_sur_marche"),
                      "  " + Msg("Rapport_conc_ou_non_attractif")}});
  }

  // Advertising of the whole market below four fifths of its theoretical share of the sales.
  for (int p = 0; p < NB_PRODUITS_MAX; ++p) {
    const TN_FICHIER::MarcheProduit& m = TN_FICHIER::MarcheDuProduit(p);
    if (m.valeurVentes[a] == 0) continue;
    if (!(X(m.communication[a]) / X(m.valeurVentes[a]) <= 0.8L * X(PARTDEPUBTHEORIQUEDANSLEPV))) continue;
    notes.push_back({1,
                     {"- " + Msg("Rapport_Pression_Pub_faible_1") + " " + m.nom + " " +
                      Msg("Rapport_Pression_Pub_faible_2")}});
  }

  // Substitutes: a product whose mean price is well above its substitute's loses customers to it.
  struct Paire {
    int p, q;
    std::int32_t poids;
  };
  const Paire paires[] = {{0, 1, PONDSUBSTITUTAB}, {0, 2, PONDSUBSTITUTAC}, {1, 2, PONDSUBSTITUTBC}};
  const auto notePrix = [&](int cher, int moinsCher) {
    notes.push_back(
        {1,
         {"- " + Msg("Rapport_Prix_trop_eleve_produit") + " " + TN_FICHIER::MarcheDuProduit(cher).nom + " " +
          Msg("Rapport_decourage_certains_consommateurs") + " " +
          TN_FICHIER::MarcheDuProduit(moinsCher).nom}});
  };
  for (const Paire& paire : paires) {
    const Etendu pp = X(TN_FICHIER::MarcheDuProduit(paire.p).prixMoyen[a]);
    const Etendu pq = X(TN_FICHIER::MarcheDuProduit(paire.q).prixMoyen[a]);
    if (pp == 0 || pq == 0 || paire.poids == 0) continue;
    // A–B and A–C test the first product first; B–C tests C first.
    if (paire.p == 0) {
      if (pp < 0.75L * pq) notePrix(paire.q, paire.p);
      if (pq < 0.75L * pp) notePrix(paire.p, paire.q);
    } else {
      if (pq < 0.75L * pp) notePrix(paire.p, paire.q);
      if (pp < 0.75L * pq) notePrix(paire.q, paire.p);
    }
  }

  const Etendu capitauxPropres = X(CAPITAL[f][a]) + X(REPORT[f][a]) + X(RESULTAT[f][a]);
  if (X(Decouvert[f][a]) > 3 * capitauxPropres) {
    notes.push_back({2,
                     {"- " + Msg("Rapport_Element_Analyse_RedressementJudiciaire1"),
                      "  " + Msg("Rapport_Element_Analyse_RedressementJudiciaire2") + " " +
                          Pourcentage(TexteEntier(Stocker(X(PARTDEPUBTHEORIQUEDANSLEPV) * 100)))}});
  }
  return notes;
}

}  // namespace tn
