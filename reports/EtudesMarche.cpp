#include "reports/EtudesMarche.h"

#include "model/GameData.h"
#include "reports/FormatNombres.h"
#include "services/Messages.h"
#include "services/Toolbox.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// What each study reads of one product, A, B and C in this order.
struct ProduitEtude {
  const std::string& nom;
  const SerieAnnuelleEntier& vendeurs;  // firms that sell it
  const SerieAnnuelle& ventesTotales;
  const SerieAnnuelle& borneBasse;  // the engine's percentages of change of the market
  const SerieAnnuelle& borneHaute;
  const SerieAnnuelle& demandeSuivante;
  const SerieAnnuelle* poids[4];  // price, communication, quality, reputation
};

const ProduitEtude& ProduitEtudie(int p) {
  static const ProduitEtude produits[NB_PRODUITS_MAX] = {
      {NomProduitA,
       NA,
       VentesTotalesReellesA,
       PrevisionVenteA1,
       PrevisionVenteA2,
       DTAPrevAnneeSuivante,
       {&PONDPXA, &PONDCOA, &PONDQLA, &PONDRIGA}},
      {NomProduitB,
       NB,
       VentesTotalesReellesB,
       PrevisionVenteB1,
       PrevisionVenteB2,
       DTBPrevAnneeSuivante,
       {&PONDPXB, &PONDCOB, &PONDQLB, &PONDRIGB}},
      {NomProduitC,
       NC,
       VentesTotalesReellesC,
       PrevisionVenteC1,
       PrevisionVenteC2,
       DTCPrevAnneeSuivante,
       {&PONDPXC, &PONDCOC, &PONDQLC, &PONDRIGC}},
  };
  return produits[p];
}

// How far a box's border stands from the lines of text it holds, in lines.
constexpr float MARGE_CADRE = 0.3f;

// The calendar year that follows the year shown: the year the studies forecast.
int AnneeEtudiee() {
  return AnneeInitiale + AnneeCourante;
}

std::string EntierEtude(float valeur) {
  return Rapport::TexteEntier(valeur);
}

// The texts of a study's heading, each the start of its line.
struct TextesEntete {
  std::string titre;
  std::string document1;  // the study was made at the end of <year shown>
  std::string document2;
  std::string document3;
  std::string facture;  // invoiced to <firm>
  std::string montant;  // for an amount of <price>
};

// The drawing of a study: columns and lines as pixels of the canvas.
struct PageEtude {
  Canvas& canvas;
  int ux;
  int hl;

  int Px(float colonne) const { return Pixel(colonne, static_cast<float>(ux)); }
  int Py(float ligne) const { return Pixel(ligne, static_cast<float>(hl)); }
  void Texte(float ligne, float c1, float c2, const std::string& texte, int alignement = ALIGNEMENT_GAUCHE) {
    Rapport::EcrireTexte(canvas, Px(c1), Px(c2), Py(ligne), texte, alignement);
  }
  // A black border from column 1 to 66, not filled: the texts inside stay visible. The texts fill
  // their lines, so a border runs a few tenths of a line away from the texts it holds.
  void Cadre(float l1, float l2) {
    DessinerRectangle(canvas, Px(1), Py(l1), Px(66), Py(l2), 2, BROSSE_VIDE, COULEUR_BLANC);
  }
  // The framed title naming the year forecast, where the study comes from and, for a firm, its
  // invoice. Returns the line under it.
  float Entete(const Rapport& rapport, float y, int entreprise, const TextesEntete& t) {
    Cadre(y - MARGE_CADRE, y + 1 + MARGE_CADRE);
    Texte(y, 1, 66, t.titre + " " + EntierEtude(static_cast<float>(AnneeEtudiee())), ALIGNEMENT_CENTRE);
    Texte(y + 2, 1, 66,
          t.document1 + " " + EntierEtude(static_cast<float>(AnneeEtudiee() - 1)) + " " + t.document2);
    Texte(y + 3, 1, 66, t.document3 + ".");
    if (entreprise == -1) return y + 4;
    const std::string prix = rapport.TextePrixGeneral(PrixEtude);
    Texte(y + 4, 1, 66, t.facture + " " + NomEntreprise[entreprise] + " " + t.montant + " " + prix);
    return y + 5;
  }
};

}  // namespace TN_FICHIER
}  // namespace

std::string PhraseEtudeVentes(int p) {
  const int a = AnneeCourante;
  if (a == NombreAnnees) return Msg("Rapport_EtudeMarche_derniere_annee");
  const TN_FICHIER::ProduitEtude& produit = TN_FICHIER::ProduitEtudie(p);
  const std::string debut = Msg("Rapport_EtudeMarche_la_demande_de") + " " + produit.nom + " ";
  const float vendues = produit.ventesTotales[a];
  if (static_cast<float>(produit.vendeurs[a]) < 0.1f || vendues < 0.1f)
    return debut + Msg("Rapport_EtudeMarche_difficile_estimer") + ".";
  const float demande = produit.demandeSuivante[a];
  if (demande < 0.1f) return debut + Msg("Rapport_EtudeMarche_devrait_etre_nulle");

  const std::string periode = Msg("Rapport_EtudeMarche_entre") + " " +
                              TN_FICHIER::EntierEtude(static_cast<float>(TN_FICHIER::AnneeEtudiee() - 1)) +
                              " " + Msg("Rapport_EtudeMarche_et") + " " +
                              TN_FICHIER::EntierEtude(static_cast<float>(TN_FICHIER::AnneeEtudiee())) + ".";
  // Within 3 % either way the demand is said to hold.
  const Etendu r = X(demande) / X(vendues);
  const std::string bornes = " " + Pourcentage(TN_FICHIER::EntierEtude(produit.borneBasse[a])) + " " +
                             Msg("Rapport_EtudeMarche_a") + " " +
                             Pourcentage(TN_FICHIER::EntierEtude(produit.borneHaute[a]));
  if (r > 1.03L) return debut + Msg("Rapport_EtudeMarche_devrait_augmenter_de") + bornes + " " + periode;
  if (r < 0.97L) return debut + Msg("Rapport_EtudeMarche_devrait_diminuer_de") + bornes + " " + periode;
  return debut + Msg("Rapport_EtudeMarche_ne_devrait_pas_beaucoup_evoluer_entre") + " " +
         TN_FICHIER::EntierEtude(static_cast<float>(TN_FICHIER::AnneeEtudiee() - 1)) + " " +
         Msg("Rapport_EtudeMarche_et") + " " +
         TN_FICHIER::EntierEtude(static_cast<float>(TN_FICHIER::AnneeEtudiee())) + ".";
}

float DessinerEtudeVentes(Rapport& rapport, Canvas& canvas, float y, int uniteX, int hauteurLigne,
                          int entreprise, bool /*imprimante*/, int /*drapeau*/) {
  TN_FICHIER::PageEtude page{canvas, uniteX, hauteurLigne};

  float l = page.Entete(
      rapport, y, entreprise,
      {Msg("Rapport_EtudeMarche_prevision_ventes_pour"), Msg("Rapport_EtudeMarche_doc_resultat_etude_1"),
       Msg("Rapport_EtudeMarche_doc_resultat_etude_2"), Msg("Rapport_EtudeMarche_doc_resultat_etude_3"),
       Msg("Rapport_EtudeMarche_etude_facture_entreprise"),
       Msg("Rapport_EtudeMarche_etude_pour_un_montant_de")});

  // Every product gets its block, in play or not: one nobody sells is hard to estimate. The first
  // box keeps its distance from the heading's last line as the others do from each other.
  l += 0.4f;
  for (int p = 0; p < NB_PRODUITS_MAX; ++p) {
    page.Cadre(l - TN_FICHIER::MARGE_CADRE, l + 3 + TN_FICHIER::MARGE_CADRE);
    page.Texte(l, 1, 40,
               Msg("Rapport_EtudeMarche_prefision_demande_de") +
                   LibelleDeuxPoints(" " + TN_FICHIER::ProduitEtudie(p).nom));
    page.Texte(l + 2, 1, 66, PhraseEtudeVentes(p));
    l += 5;
  }

  page.Texte(l, 1, 66, Msg("Rapport_EtudeMarche_resutats_estimes_constants"));
  page.Texte(l + 2, 1, 66, Msg("Etude_MiseEnGarde1"));
  page.Texte(l + 3, 1, 66, Msg("Etude_MiseEnGarde2"));
  page.Texte(l + 4, 1, 66, Msg("Etude_MiseEnGarde3"));
  return l + 5;
}

int LignesEtudeMotivation(bool avecFacture) {
  int lignes = avecFacture ? 5 : 4;
  for (int p = 0; p < NB_PRODUITS_MAX; ++p)
    if (static_cast<float>(TN_FICHIER::ProduitEtudie(p).vendeurs[AnneeCourante]) > 0.1f) lignes += 9;
  return lignes;
}

float DessinerEtudeMotivation(Rapport& rapport, Canvas& canvas, float y, int uniteX, int hauteurLigne,
                              int entreprise, bool /*imprimante*/, int /*drapeau*/) {
  const std::string criteres[4] = {
      Msg("Rapport_EtudeMarche_motivation_le_prix_attractif"),
      Msg("Rapport_EtudeMarche_motivation_les_informations_qui_circulent"),
      Msg("Rapport_EtudeMarche_motivation_la_qualite_produit_services"),
      Msg("Rapport_EtudeMarche_motivation_reputation_marque"),
  };
  const int a = AnneeCourante;
  TN_FICHIER::PageEtude page{canvas, uniteX, hauteurLigne};

  float l = page.Entete(rapport, y, entreprise,
                        {Msg("Rapport_EtudeMarche_motivation_conso"),
                         Msg("Rapport_EtudeMarche_motivation_document_presente_resultat"),
                         Msg("Rapport_EtudeMarche_motivation_par_institut specialise"),
                         Msg("Rapport_EtudeMarche_motivation_enqueteurs_interroges"),
                         Msg("Rapport_EtudeMarche_motivation_etude_facture"),
                         Msg("Rapport_EtudeMarche_motivation_pour_un_montant_de")});

  // The weights of the year shown; a product nobody sells has no buyers to ask.
  for (int p = 0; p < NB_PRODUITS_MAX; ++p) {
    const TN_FICHIER::ProduitEtude& produit = TN_FICHIER::ProduitEtudie(p);
    if (!(static_cast<float>(produit.vendeurs[a]) > 0.1f)) continue;
    page.Texte(l, 1, 42, Msg("Rapport_EtudeMarche_motivation_acheteurs_de") + " " + produit.nom);
    // The question, the answers and their total inside the box, under the product's line.
    page.Cadre(l + 1.6f - TN_FICHIER::MARGE_CADRE, l + 8 + TN_FICHIER::MARGE_CADRE);
    page.Texte(l + 1.6f, 1, 66, Msg("Rapport_EtudeMarche_motivation_question_criteres"));
    for (int k = 0; k < 4; ++k) {
      const float reponses = 1000.0f * (*produit.poids[k])[a];
      page.Texte(l + 3 + k, 1, 30, LibelleDeuxPoints(criteres[k]));
      page.Texte(l + 3 + k, 30, 40,
                 FormaterValeur(reponses, 0) + " " + Msg("Rapport_EtudeMarche_motivation_reponses"));
    }
    page.Texte(l + 7, 1, 66, Msg("Rapport_EtudeMarche_motivation_total_des_reponses_superieur_500") + ".");
    l += 9;
  }
  return l;
}

}  // namespace tn
