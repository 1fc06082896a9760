/*
 * Draws one framed block per product sold in the current year, under a title and a two-line
 * header. Each product's figures are compared with the market's means to list its strengths, while
 * its coherence coefficient alone picks both the mark and the positioning sentence. The local
 * lambdas share the running line y, so the order of the drawing calls sets the layout.
 */
#include "reports/SectionFidelite.h"

#include "model/GameData.h"
#include "services/Messages.h"
#include "services/Toolbox.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// Product name | what customers appreciate | fidelity mark.
constexpr float kColonnes[] = {1, 14, 59, 66};

// The margin of the comparisons with the market's means, in single precision as the figures are.
constexpr float kMarge = 1e-6f;

// Rows are filled by position from the global tables, so the order of these members must match the
// initialisers in DessinerFidelite; several share a type, and a swap would compile silently.
struct ProduitFidelite {
  const std::string& nom;
  const TableauEntrepriseAnnee& ventes;
  const TableauEntrepriseAnnee& coherence;
  const TableauEntrepriseAnnee& prix;
  const SerieAnnuelle& prixMoyen;
  const TableauEntrepriseAnnee& qualite;
  const SerieAnnuelle& qualiteMoyenne;
  const TableauEntrepriseAnnee& communication;
  const SerieAnnuelle& communicationMoyenne;
};

const char* ClePositionnement(float coefficient) {
  // The bounds are double constants: a coefficient of 0.91 held in a float lies just above them.
  const double c = coefficient;
  // A coefficient of 0.9f falls between the two bounds and gives the to-be-confirmed text; 1.1
  // gives the recognised one and 0.75 the last.
  if (c >= 0.91) return "Rapports_FideliteCoherencePositionnement";
  if (c > 0.89) return "Rapports_FideliteCoherencePositionnementAConfirmer";
  return "Rapports_FideliteCoherencePositionnementPasReconnu";
}

}  // namespace TN_FICHIER
}  // namespace

std::string SymboleFidelite(float coefficient) {
  struct Marque {
    float coefficient;
    const char* symbole;
  };
  static const Marque kMarques[] = {
      {0.75f, "="}, {0.9f, "+"}, {1.1f, "++"}, {1.3f, "+++"}, {1.5f, "++++"}, {1.7f, "+++++"},
  };
  for (const Marque& m : kMarques)
    if (EgaliteReels(coefficient, m.coefficient)) return m.symbole;
  return " ";
}

float DessinerFidelite(Rapport& rapport, Canvas& canvas, float uniteX, float hauteurLigne, float y,
                       bool imprimante, int e, float* hautCadre, bool continu) {
  const int a = AnneeCourante;
  const int ux = TronquerEntier(X(uniteX));
  const int hl = TronquerEntier(X(hauteurLigne));
  const auto px = [&](float colonne) { return Pixel(colonne, uniteX); };
  const auto py = [&](float ligne) { return Pixel(ligne, hauteurLigne); };
  // de and a_ are indexes of column edges, not of columns: 1 and 2 span from 14 to 59.
  const auto cellule = [&](int de, int a_, float ligne, const std::string& texte, int alignement) {
    Rapport::EcrireTexte(canvas, px(TN_FICHIER::kColonnes[de]), px(TN_FICHIER::kColonnes[a_]), py(ligne),
                         texte, alignement);
  };
  const auto cadre = [&](float haut, float bas) {
    DessinerRectangle(canvas, px(TN_FICHIER::kColonnes[0]), py(haut), px(TN_FICHIER::kColonnes[3]), py(bas),
                      2, BROSSE_VIDE, COULEUR_BLANC);
    DessinerSeparateursColonnes(canvas, py(haut), py(bas), TN_FICHIER::kColonnes, 1, 2, ux);
  };

  const TN_FICHIER::ProduitFidelite produits[] = {
      {NomProduitA, VentesReellesA, CoherencePositionnementA, PVA, PVMOYA, NoteQualiteA, QLMOYA, PBA, COMOYA},
      {NomProduitB, VentesReellesB, CoherencePositionnementB, PVB, PVMOYB, NoteQualiteB, QLMOYB, PBB, COMOYB},
      {NomProduitC, VentesReellesC, CoherencePositionnementC, PVC, PVMOYC, NoteQualiteC, QLMOYC, PBC, COMOYC},
  };
  bool aVendu = false;
  for (const TN_FICHIER::ProduitFidelite& p : produits) aVendu = aVendu || p.ventes[e][a] != 0;
  if (!aVendu && !continu) return y;

  // Title and header take three lines and a product block at most four, so these eight also cover
  // product A, which asks for no break of its own below.
  y = rapport.SautDePage(8, canvas, y, imprimante, hautCadre, hl, ux, continu);
  canvas.police.style |= STYLE_GRAS;
  cellule(0, 3, y, Msg("Rapports_Fidelitedesclients"), ALIGNEMENT_CENTRE);
  canvas.police.style = STYLE_AUCUN;
  y += 1;

  cellule(1, 2, y, Msg("Rapports_FideliteClientsApprecient"), ALIGNEMENT_CENTRE);
  cellule(2, 3, y, Msg("Rapports_FideliteCoherence1"), ALIGNEMENT_CENTRE);
  cellule(2, 3, y + 1, Msg("Rapports_FideliteCoherence2"), ALIGNEMENT_CENTRE);
  cadre(y, y + 2);
  y += 2;

  // Every product the firm sold has its block, whether or not it is in play.
  for (int i = 0; i < NB_PRODUITS_MAX; ++i) {
    const TN_FICHIER::ProduitFidelite& p = produits[i];
    if (p.ventes[e][a] == 0) continue;
    if (i > 0) y = rapport.SautDePage(5, canvas, y, imprimante, hautCadre, hl, ux, continu);
    // Taken after the break, since that call can return another y and the frame must start where
    // the name is written.
    const float debut = y;
    const float coefficient = p.coherence[e][a];
    cellule(0, 1, y, p.nom, ALIGNEMENT_GAUCHE);
    cellule(2, 3, y, SymboleFidelite(coefficient), ALIGNEMENT_CENTRE);

    // The first strength shares its line with the product name, since only a strength that is
    // present moves y. With none, the positioning sentence takes that line and the block is one
    // line high; with three it is four.
    const auto atout = [&](bool present, const char* cle) {
      if (!present) return;
      cellule(1, 2, y, "- " + Msg(cle), ALIGNEMENT_GAUCHE);
      y += 1;
    };
    // A tie is no strength: the price must be under the mean by more than the margin, and quality
    // and communication over theirs by more than it.
    atout(X(p.prix[e][a]) + X(TN_FICHIER::kMarge) < X(p.prixMoyen[a]), "Rapports_FidelitePrixCompetitifs");
    atout(X(p.qualite[e][a]) - X(TN_FICHIER::kMarge) > X(p.qualiteMoyenne[a]),
          "Rapports_FideliteQualiteProduit");
    atout(X(p.communication[e][a]) - X(TN_FICHIER::kMarge) > X(p.communicationMoyenne[a]),
          "Rapports_FideliteImageProduit");

    canvas.police.style |= STYLE_GRAS;
    cellule(1, 2, y, Msg(TN_FICHIER::ClePositionnement(coefficient)), ALIGNEMENT_GAUCHE);
    y += 1;
    canvas.police.style = STYLE_AUCUN;
    cadre(debut, y);
  }
  return y;
}

}  // namespace tn
