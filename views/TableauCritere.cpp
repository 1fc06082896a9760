#include "views/TableauCritere.h"

#include <algorithm>

#include "model/Arithmetic.h"
#include "model/GameData.h"
#include "platform/Dialogues.h"
#include "reports/FormatNombres.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/TextesImprimante.h"
#include "services/Toolbox.h"
#include "services/TronquerNom.h"
#include "views/CouleursDistinctes.h"
#include "views/Indice.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// The criteria whose tables hold the complement to 100 of what they rank: financial autonomy and
// low stocks against sales. Their value column shows the uncomplemented value.
constexpr int CRITERE_AUTONOMIE_FINANCIERE = 13;
constexpr int CRITERE_STOCKS_SUR_VENTES = 15;

}  // namespace TN_FICHIER
}  // namespace

TableauCritere RemplirTableauCritere(const Classements& c, int k, int hauteurFenetre,
                                     const GestionnaireMonnaie& monnaies) {
  TableauCritere t;
  const int N = std::clamp(NombreEntreprises, 1, NB_ENTREPRISES_MAX);
  const int A = std::clamp(AnneeCourante, 1, NB_ANNEES_MAX);
  const int n = std::clamp(c.NombreAnneesLu(), 1, A);
  const int a0 = A - (n - 1);
  const int entree = c.CritereSlot[Indice(k)];

  t.titre = c.TexteSlot(k);
  const bool montant = entree != -1 && c.catalogue.EnMonnaie(entree);
  if (montant)
    t.unite = Composer(Msg("Classements_MontantsEn"),
                       {monnaies.LibelleUniteCourante() + monnaies.SymboleCourant()});
  t.lignes = N + 1;
  t.colonnes = n + 4;
  t.largeurColonne = (LARGEUR_GRILLE_TABLEAU - 30) / t.colonnes;
  t.hauteurGrille = HAUTEUR_LIGNE_TABLEAU * (N + 1) + 20;
  t.hautGraphe = HAUT_GRILLE_TABLEAU + t.hauteurGrille + 30;
  t.hauteurGraphe = hauteurFenetre - t.hautGraphe - 80;
  t.xMax = static_cast<float>(10 * (n + 1));
  t.cellules.assign(Indice(t.lignes), std::vector<std::string>(Indice(t.colonnes)));

  t.cellules[0][0] = Msg("Classements_Année");
  for (int col = 1; col <= n; ++col)
    t.cellules[0][Indice(col)] = std::to_string(AnneeCalendaire(a0 + col - 1));
  t.cellules[0][Indice(n + 1)] = Msg("Classements_ValeurEn") + " " + std::to_string(AnneeCalendaire(A));
  t.cellules[0][Indice(n + 2)] = Msg("Classements_ScoreMoyen");
  t.cellules[0][Indice(n + 3)] = Msg("Classements_Classement");

  std::vector<Couleur> choisies;
  for (int i = 0; i < N; ++i) choisies.push_back(CouleurEntreprise[Indice(i)]);
  const std::vector<TraceFirme> traces = TracesDistinctes(choisies, COULEUR_BLANC, {}, MARQUES_CRITERE);
  for (int i = 0; i < N; ++i) {
    // Each firm by its number and its name, as the charts' legends name it.
    const std::string firme = std::to_string(i + 1) + " - " + NomEntreprise[Indice(i)];
    std::vector<std::string>& ligne = t.cellules[Indice(i + 1)];
    ligne[0] = firme;
    SerieCritere serie{firme, traces[Indice(i)].couleur, traces[Indice(i)].marque, {}};
    serie.points.push_back({0.0f, Y_POINT_CACHE, " "});
    float somme = 0.0f;
    for (int col = 1; col <= n; ++col) {
      const int a = a0 + col - 1;
      const float s = c.Scores[k][i][a];
      ligne[Indice(col)] = TexteEntier(s);
      somme += s;
      serie.points.push_back({static_cast<float>(10 * col + i), s, std::to_string(AnneeCalendaire(a))});
    }
    serie.points.push_back({t.xMax, Y_POINT_CACHE, " "});
    const float moyenne = somme / static_cast<float>(n);
    t.moyennes.push_back(moyenne);
    ligne[Indice(n + 2)] = TexteEntier(moyenne);
    t.series.push_back(std::move(serie));
  }

  const bool complement =
      entree != -1 &&
      (c.catalogue.VariableEntree[Indice(entree)] == TN_FICHIER::CRITERE_AUTONOMIE_FINANCIERE ||
       c.catalogue.VariableEntree[Indice(entree)] == TN_FICHIER::CRITERE_STOCKS_SUR_VENTES);
  for (int i = 0; i < N; ++i) {
    const int rang = 1 + static_cast<int>(std::count_if(t.moyennes.begin(), t.moyennes.end(),
                                                        [&](float m) { return m > t.moyennes[Indice(i)]; }));
    t.rangs.push_back(rang);
    float v = entree == -1 ? 0.0f : c.DonneesCritere(entree)[i][A];
    if (complement) v = Stocker(100.0L - X(v));
    if (montant) v = monnaies.VersMonnaieCourante(v);
    // An amount reads whole, as the reports write it; a ratio keeps three decimals.
    t.cellules[Indice(i + 1)][Indice(n + 1)] = " " + TexteReel(v, montant ? 0 : 3);
    t.cellules[Indice(i + 1)][Indice(n + 3)] = "  " + std::to_string(rang);
  }
  return t;
}

void DessinerTableauCritere(Canvas& canvas, const TableauCritere& t, int largeurPage, int hauteurPage,
                            int largeurFenetre, int hauteurFenetre, const DessinGraphe& dessinerGraphe) {
  // The window's layout scaled to the page; a page small for the window keeps the window's size.
  const int sx = std::max(largeurPage / std::max(largeurFenetre, 1), 1);
  const int sy = std::max(hauteurPage / std::max(hauteurFenetre, 1), 1);
  canvas.brosse.style = BROSSE_VIDE;
  // The header every printout has, the detail's title in it, over sixty columns of the page; the
  // table starts under it.
  const int uy = canvas.HauteurTexte("0") * 3 / 2;
  const int entete = ImprimerEntetePage(canvas, std::max(largeurPage / 64, 1), uy, t.TitreAffiche(), "", 0);
  const int haut = std::max(0, (entete + 1) * uy - 80 * sy);
  const int largeurColonne = LARGEUR_GRILLE_TABLEAU / std::max(t.colonnes, 1);
  // A heading wider than its column goes on as many lines as it needs; the rows under the headings
  // and the chart move down by what the headings take beyond their row.
  const int hauteurTexte = canvas.HauteurTexte("0");
  int sousEntetes = 0;
  for (int col = 0; col < t.colonnes; ++col) {
    const std::vector<std::string> lignes =
        CouperEnLignes(canvas, t.Cellule(col, 0), (largeurColonne - 4) * sx);
    for (std::size_t k = 0; k < lignes.size(); ++k)
      canvas.SortieTexte((20 + col * largeurColonne) * sx,
                         80 * sy + haut + static_cast<int>(k) * hauteurTexte, lignes[k]);
    sousEntetes = std::max(sousEntetes, static_cast<int>(lignes.size()) * hauteurTexte);
  }
  const int decalage = haut + std::max(0, sousEntetes + hauteurTexte / 2 - 20 * sy);
  // A firm's name longer than its column is cut with a sign that it is.
  for (int col = 0; col < t.colonnes; ++col)
    for (int r = 1; r < t.lignes; ++r)
      canvas.SortieTexte(
          (20 + col * largeurColonne) * sx, (80 + 20 * r) * sy + decalage,
          col == 0 ? TronquerNom(canvas, t.Cellule(col, r), (largeurColonne - 4) * sx) : t.Cellule(col, r));
  // The chart keeps within the page the margin it has at the left.
  if (dessinerGraphe)
    dessinerGraphe(canvas, {30 * sx, (100 + 20 * t.lignes) * sy + decalage,
                            std::max(31 * sx, std::min(780 * sx, largeurPage - 30 * sx)),
                            (330 + 20 * t.lignes) * sy + decalage});
}

std::string DocumentTableauCritere::Titre() const {
  return NomPartie() + " - " + Msg("TableauCritere_Titre") + " - " + tableau.titre + " - " +
         std::to_string(AnneeCalendaire(AnneeCourante));
}

std::string DocumentTableauCritere::NomFichier() const {
  return Composer(Msg("TableauCritere_NomFichier"), {AnneeCalendaire(AnneeCourante)});
}

void DocumentTableauCritere::DessinerPages(SortieImpression& sortie) {
  Canvas& canvas = sortie.CanvasImprimante();
  // The printer's canvas keeps the font of the last job: the page takes the window's.
  canvas.police = Police{};
  canvas.police.nom = "MS Sans Serif";
  canvas.stylo = Stylo{};
  canvas.brosse = Brosse{};
  DessinerTableauCritere(canvas, tableau, sortie.LargeurPage(), sortie.HauteurPage(), largeurFenetre,
                         hauteurFenetre, dessinerGraphe);
}

bool ImprimerTableauCritere(const TableauCritere& tableau, int largeurFenetre, int hauteurFenetre,
                            const DessinGraphe& dessinerGraphe, SortieImpression& sortie,
                            BoitesDialogue& dialogues) {
  DocumentTableauCritere document(tableau, largeurFenetre, hauteurFenetre, dessinerGraphe);
  if (!ImprimerDocument(document, sortie)) {
    SignalerEchecImpression(sortie, "Tableau du critère non imprimé : " + tableau.titre,
                            "TableauCritere_EchecImpression", "TableauCritere_EchecImpression_Title",
                            dialogues);
    return false;
  }
  AnnoncerImpression(sortie, "TableauCritere_Imprimer", "TableauCritere_Imprimer_Title", dialogues);
  return true;
}

}  // namespace tn
