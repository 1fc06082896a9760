#include "reports/SectionPrevisions.h"

#include "model/GameData.h"
#include "reports/EtudesMarche.h"
#include "services/Messages.h"
#include "services/Toolbox.h"

namespace tn {

namespace {
namespace TN_FICHIER {

constexpr float kColonnesPrevisions[] = {1, 15, 26, 36, 46, 56, 66};

// Comments and situation texts are cut at this many characters a line.
constexpr int kCaracteresParLigne = 120;

}  // namespace TN_FICHIER
}  // namespace

float DessinerPrevisions(Rapport& rapport, Canvas& canvas, float uniteX, float hauteurLigne, float y,
                         bool imprimante, int e, float* hautCadre, bool continu) {
  const int a = AnneeCourante;
  const int ux = TronquerEntier(X(uniteX));
  const int hl = TronquerEntier(X(hauteurLigne));
  const auto px = [&](float colonne) { return Pixel(colonne, uniteX); };
  const auto py = [&](float ligne) { return Pixel(ligne, hauteurLigne); };
  const auto saut = [&](int besoin) {
    y = rapport.SautDePage(besoin, canvas, y, imprimante, hautCadre, hl, ux, continu);
  };
  const auto titre = [&](const char* cle) {
    *hautCadre = static_cast<float>(DessinerTitreSection(canvas, 1, py(y), ux, hl, Msg(cle)));
    y += 2;
  };
  const auto fermer = [&] {
    *hautCadre = static_cast<float>(FermerSection(canvas, 0, py(y), ux, hl, *hautCadre));
  };
  const auto rectangle = [&](int x1, int y1, int x2, int y2) {
    DessinerRectangle(canvas, x1, y1, x2, y2, 2, BROSSE_VIDE, COULEUR_BLANC);
  };

  // Forecasts against the real figures.
  saut(5);
  titre("Rapports_Previsions");
  const bool scores = imprimerScorePrevision != 0;
  const int colonneDroite = scores ? 6 : 4;
  // The header's texts fill their line: their frame gives them a few tenths of a line of room, so
  // that no accent (the "É" of "Écart") sits on its rule.
  constexpr float kHautEntete = 0.15f;
  constexpr float kHauteurEntete = 1.4f;
  const auto cellule = [&](int colonne, const std::string& texte, int alignement, float decalage = 0) {
    Rapport::EcrireTexte(canvas, px(TN_FICHIER::kColonnesPrevisions[colonne]),
                         px(TN_FICHIER::kColonnesPrevisions[colonne + 1]), py(y + decalage), texte,
                         alignement);
  };
  const float haut = y;
  {
    int colonne = 1;
    cellule(colonne++, Msg("Rapports_Previsions_Prevu"), ALIGNEMENT_DROITE, kHautEntete);
    cellule(colonne++, Msg("Rapports_Previsions_Réalisé"), ALIGNEMENT_DROITE, kHautEntete);
    if (scores) cellule(colonne++, Msg("Rapports_Previsions_Max"), ALIGNEMENT_DROITE, kHautEntete);
    cellule(colonne++, Msg("Rapports_Previsions_Ecart"), ALIGNEMENT_DROITE, kHautEntete);
    if (scores)
      cellule(colonne++, Msg("Rapports_Previsions_ScoreDePrevision"), ALIGNEMENT_DROITE, kHautEntete);
  }
  DessinerCadre(canvas, px(TN_FICHIER::kColonnesPrevisions[0]), py(y) - 2,
                px(TN_FICHIER::kColonnesPrevisions[colonneDroite]), py(y + kHauteurEntete - 0.1f));
  y += kHauteurEntete;

  const auto rangee = [&](const char* cle, float prevu, float realise, float maximum, float score) {
    const auto montant = [&](Etendu valeur) {
      return FormaterValeur(rapport.VersMonnaie(Stocker(valeur)), 0);
    };
    int colonne = 0;
    cellule(colonne++, Msg(cle), ALIGNEMENT_GAUCHE);
    cellule(colonne++, montant(X(prevu)), ALIGNEMENT_DROITE);
    cellule(colonne++, montant(X(realise)), ALIGNEMENT_DROITE);
    if (scores) cellule(colonne++, montant(X(maximum)), ALIGNEMENT_DROITE);
    cellule(colonne++, montant(X(realise) - X(prevu)), ALIGNEMENT_DROITE);
    if (scores) cellule(colonne++, Pourcentage(FormaterValeur(score, 0)), ALIGNEMENT_DROITE);
    y += 1;
  };
  rangee("Rapports_Previsions_CA", CAPREV[e][a], CA[e][a], CA_MAX[a], ValiditeCAPrevisionnel[e][a]);
  rangee("Rapports_Previsions_Resultat", RESPREV[e][a], RESULTAT[e][a], RES_ABS_MAX[a],
         ValiditeResultatPrevisionnel[e][a]);
  // The rows left y on the line under the result row; the box closes a tenth of a line lower, the
  // section 2.5 lines under that row.
  rectangle(px(TN_FICHIER::kColonnesPrevisions[0]), py(haut) - 2,
            px(TN_FICHIER::kColonnesPrevisions[colonneDroite]), py(y + 0.1f));
  y += 1.5f;
  fermer();

  // The animator's comment and the year's economic situation.
  const std::string& commentaire = COMMENTAIRE_PONCTUEL[e][a];
  const std::string& situation = conjoncture[a];
  if (!commentaire.empty() || !situation.empty()) {
    saut(5);
    titre("Rapports_RAPPORTCOMMENTAIRES");
    // A heading, a free line, then the text in its box, the box's border kept a few tenths of a
    // line from the heading and from the text, which fills its lines.
    const auto bloc = [&](const char* cle, const std::string& texte, int marge) {
      saut(CompterLignes(canvas, TN_FICHIER::kCaracteresParLigne, texte) + marge + 1);
      canvas.police.style |= STYLE_GRAS;
      canvas.SortieTexte(px(28), py(y), Msg(cle));
      canvas.police.style = STYLE_AUCUN;
      y += 2;
      const float debut = y;
      EcrireTexteMultiligne(canvas, ux, hl, 4, y, 1, TN_FICHIER::kCaracteresParLigne, texte);
      y = debut + static_cast<float>(CompterLignes(canvas, TN_FICHIER::kCaracteresParLigne, texte));
      rectangle(px(1), py(debut - 0.4f), px(66), py(y + 0.4f));
      y += 1;
    };
    if (!commentaire.empty()) bloc("Rapports_Observations", commentaire, 3);
    if (!situation.empty()) {
      y += 1;
      bloc("Rapports_RAPPORTCONJONCTURE", situation, 5);
      y += 1;
    }
    y += 1;
    fermer();
    y += 2;
  }

  // The market studies bought for the year; an order other than exactly 1 buys nothing.
  const bool etudeVentes = ETUDE_VENTE[e][a] == 1;
  const bool etudeMotivation = ETUDE_MOTIVATION[e][a] == 1;
  int besoinMotivation = 5;
  for (const SerieAnnuelleEntier* vendeurs : {&NA, &NB, &NC})
    if ((*vendeurs)[a] > 0.1) besoinMotivation += 10;
  if (etudeVentes)
    saut(28);
  else if (etudeMotivation)
    saut(besoinMotivation);
  if (etudeVentes || etudeMotivation) {
    titre("Rapports_Etudes");
    if (etudeVentes) {
      y += 1;
      saut(26);
      y = DessinerEtudeVentes(rapport, canvas, y, ux, hl, e, imprimante, 0);
    }
    if (etudeMotivation) {
      y += 1;
      saut(besoinMotivation);
      y = DessinerEtudeMotivation(rapport, canvas, y, ux, hl, e, imprimante, 0);
    }
    y += 1;
    fermer();
  }
  return y;
}

}  // namespace tn
