#include "views/PageClassements.h"

#include <algorithm>
#include <array>
#include <limits>

#include "model/Arithmetic.h"
#include "model/GameData.h"
#include "platform/Dialogues.h"
#include "services/Echelles.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/TextesImprimante.h"
#include "services/Toolbox.h"
#include "services/TronquerNom.h"
#include "views/CouleursDistinctes.h"
#include "views/Indice.h"
#include "views/OutilsDessin.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// A logical coordinate computed in floating point, multiplied, then cut toward zero.
int Device(float v, int m) {
  return TronquerEntier(X(v) * X(m));
}

// Restores the ranking's printing mark on every way out of a printed page.
class MarqueImpression {
 public:
  explicit MarqueImpression(Classements& c) : classements(c) { classements.ImpressionEnCours = true; }
  ~MarqueImpression() { classements.ImpressionEnCours = false; }
  MarqueImpression(const MarqueImpression&) = delete;
  MarqueImpression& operator=(const MarqueImpression&) = delete;

 private:
  Classements& classements;
};

}  // namespace TN_FICHIER
}  // namespace

void DessinerAxeVertical(Canvas& canvas, int mx, int my, int dx, int dy, int gauche, int haut, int,
                         int hauteur) {
  canvas.stylo.couleur = COULEUR_NOIR;
  const int x = gauche + dx;
  canvas.Ligne({x * mx, (haut + hauteur - dy) * my}, {x * mx, (haut - 8) * my});
  canvas.DeplacerVers((x - 3) * mx, (haut - 4) * my);
  canvas.LigneVers(x * mx, (haut - 8) * my);
  canvas.LigneVers((x + 3) * mx, (haut - 3) * my);
}

void DessinerAxeHorizontal(Canvas& canvas, int mx, int my, int dx, int dy, int gauche, int haut, int largeur,
                           int hauteur) {
  canvas.stylo.couleur = COULEUR_NOIR;
  const int y = haut + hauteur - dy;
  canvas.Ligne({(gauche + dx) * mx, y * my}, {(gauche + largeur) * mx, y * my});
  canvas.DeplacerVers((gauche + largeur - 4) * mx, (y - 3) * my);
  canvas.LigneVers((gauche + largeur) * mx, y * my);
  canvas.LigneVers((gauche + largeur - 5) * mx, (y + 3) * my);
}

std::vector<std::string> LectureGraphique(const Classements& classements) {
  std::vector<std::string> lignes;
  if (!classements.ImpressionEnCours && !classements.SlotRempli()) return lignes;
  const int N = std::clamp(NombreEntreprises, 1, NB_ENTREPRISES_MAX);
  const int A = std::clamp(AnneeCourante, 0, NB_ANNEES_MAX);
  const int n = classements.NombreAnneesLu();
  TableScores travail{};
  std::array<std::vector<std::string>, NB_ENTREPRISES_MAX> rangs;
  for (int y = 1; y <= A; ++y) {
    ScoresFinaux scores{};
    OrdreEntreprises ordre{};
    classements.CalculerScores(std::max(y - (n - 1), 1), y, travail, scores);
    Classements::TrierEntreprises(ordre, scores);
    const std::string annee = Msg("Classements_dec") + " " + std::to_string(AnneeCalendaire(y));
    for (int p = 0; p < N; ++p) {
      const int i = ordre[Indice(p)];
      int rang = p + 1;
      while (rang > 1 && scores[Indice(ordre[Indice(rang - 2)])] == scores[Indice(i)]) --rang;
      rangs[Indice(i)].push_back(Composer(Msg("Classements_LectureRang"), {annee, rang}));
    }
  }
  for (int i = 0; i < N; ++i) {
    std::string annees;
    for (const std::string& r : rangs[Indice(i)]) annees += (annees.empty() ? "" : ", ") + r;
    lignes.push_back(Composer(
        Msg("Classements_LectureSerie"),
        {Composer(Msg("Classements_EtiquetteEntreprise"), {i + 1, NomEntreprise[Indice(i)]}), annees}));
  }
  return lignes;
}

void DessinerGraphique(Canvas& canvas, const Classements& classements, int mx, int my, int L, int T, int W,
                       int H, std::vector<EtiquetteGraphique>* etiquettes) {
  if (!classements.ImpressionEnCours && !classements.SlotRempli()) return;
  const int N = std::clamp(NombreEntreprises, 1, NB_ENTREPRISES_MAX);
  const int A = std::clamp(AnneeCourante, 0, NB_ANNEES_MAX);
  const int n = classements.NombreAnneesLu();

  // The chart ranks every year in a work area of its own: the window's scores keep the ranking of
  // the year shown, which the detail table reads.
  TableScores travail{};
  std::array<OrdreEntreprises, NB_ANNEES_SLOTS> ordre{};
  std::array<ScoresFinaux, NB_ANNEES_SLOTS> scores{};
  std::array<std::array<int, NB_ANNEES_SLOTS>, NB_ENTREPRISES_MAX> position{};
  for (int y = 1; y <= A; ++y) {
    classements.CalculerScores(std::max(y - (n - 1), 1), y, travail, scores[Indice(y)]);
    Classements::TrierEntreprises(ordre[Indice(y)], scores[Indice(y)]);
    for (int p = 0; p < N; ++p) position[Indice(ordre[Indice(y)][Indice(p)])][Indice(y)] = p;
  }

  float ex = 0.0f;
  float sy = 0.0f;
  int dx = 0;
  int dy = 0;
  CalculerEchelle(0.0f, static_cast<float>(N), H, W, &ex, &sy, &dx, &dy);
  // The firms' labels follow the last year within the room the frame keeps right of the plot: a
  // long name brings the years closer rather than running out of the frame.
  int largeurEtiquettes = 0;
  for (int i = 0; i < N; ++i)
    largeurEtiquettes =
        std::max(largeurEtiquettes, canvas.LargeurTexte(Composer(Msg("Classements_EtiquetteEntreprise"),
                                                                 {i + 1, NomEntreprise[Indice(i)]})));
  // The years keep at least half the plot: longer names are cut to the room left.
  largeurEtiquettes = std::min(largeurEtiquettes, W / 2 * mx);
  const int largeurAnnees =
      std::min(W, W + (RETRAIT_LARGEUR_GRAPHIQUE - MARGE_GRAPHIQUE) - 8 - (largeurEtiquettes + mx - 1) / mx);
  const float sx = A > 0 ? static_cast<float>(std::max(largeurAnnees, A) / A) : 1.0f;

  canvas.stylo.epaisseur = 1;
  canvas.stylo.style = StyleTrait::Continu;
  DessinerAxeVertical(canvas, mx, my, dx, dy, L, T, W, H);
  // Rank 1 at the top of the plot; each rank's number stands left of its tick, centred on it and
  // clear of it and of the axis, within the canvas.
  for (int k = N; k >= 1; --k) {
    const int Y = TN_FICHIER::Device(static_cast<float>(T + H) - static_cast<float>(k) * sy, my);
    const std::string rang = std::to_string(N - k + 1);
    canvas.SortieTexte(std::max(0, (L - 4) * mx - canvas.LargeurTexte(rang)),
                       Y - canvas.HauteurTexte(rang) / 2, rang);
    canvas.Ligne({(L - 2) * mx, Y}, {(L + 3) * mx, Y});
  }
  DessinerAxeHorizontal(canvas, mx, my, dx, dy, L, T, W, H);
  // Many years on a narrow frame: a label that would run into the next year's, or come nearer to
  // it than a space, is left out, the last year's always shown.
  const int espace = canvas.LargeurTexte(" ");
  int gaucheEtiquette = std::numeric_limits<int>::max();
  for (int y = A; y >= 1; --y) {
    const float x = static_cast<float>(L) + static_cast<float>(y) * sx;
    canvas.Ligne({TN_FICHIER::Device(x, mx), (T + H - 4) * my},
                 {TN_FICHIER::Device(x, mx), (T + H + 5) * my});
    const std::string etiquette = Msg("Classements_dec") + " " + std::to_string(AnneeCalendaire(y));
    const int gauche = TN_FICHIER::Device(x - 15.0f, mx);
    if (gauche + canvas.LargeurTexte(etiquette) + espace > gaucheEtiquette) continue;
    canvas.SortieTexte(gauche, (T + H + 15) * my, etiquette);
    gaucheEtiquette = gauche;
  }

  std::vector<Couleur> choisies;
  for (int i = 0; i < N; ++i) choisies.push_back(CouleurEntreprise[Indice(i)]);
  const std::vector<TraceFirme> traces = TracesDistinctes(choisies, COULEUR_BLANC, {}, MARQUES_POINTS);
  for (int i = 0; i < N; ++i) {
    // Each firm's line is raised by its index, so that firms sharing a height run side by side on
    // the screen, its circles with it, so that it passes through them.
    const int leve = LeveeEntreprise(canvas, i);
    canvas.DeplacerVers(L * mx, (T + H) * my - leve);
    for (int y = 1; y <= A; ++y) {
      const int p = position[Indice(i)][Indice(y)];
      // Firms with equal scores share the height of the best position of their group.
      int t = 0;
      for (int q = p - 1;
           q >= 0 && scores[Indice(y)][Indice(ordre[Indice(y)][Indice(q)])] == scores[Indice(y)][Indice(i)];
           --q)
        ++t;
      const int h = N - p + t;
      const float x = static_cast<float>(L) + static_cast<float>(y) * sx;
      const float yc = static_cast<float>(T + H) - static_cast<float>(h) * sy;
      const Point point{TN_FICHIER::Device(x, mx), TN_FICHIER::Device(yc, my) - leve};
      // Deep enough to be seen on the page whatever colour the firm was given, and apart from the
      // other firms' colours, or with a mark of its own.
      canvas.stylo.couleur = traces[Indice(i)].couleur;
      canvas.stylo.epaisseur = 2;
      canvas.LigneVers(point.x, point.y);
      canvas.stylo.epaisseur = 1;
      DessinerMarque(canvas, point, 4, traces[Indice(i)].marque);
      if (y == A) {
        // A name longer than the room is cut with a sign that it is; the window shows it whole
        // under the pointer.
        const std::string nom =
            Composer(Msg("Classements_EtiquetteEntreprise"), {i + 1, NomEntreprise[Indice(i)]});
        const std::string ecrit = TronquerNom(canvas, nom, largeurEtiquettes);
        const int gauche = TN_FICHIER::Device(x + 4.0f, mx);
        // Tied firms share a point: their labels stand one under the other beside it, in the rows
        // their ranks leave free under it, rather than on one line.
        const int haut = TN_FICHIER::Device(yc - 8.0f, my) + t * canvas.HauteurTexte(ecrit);
        canvas.SortieTexte(gauche, haut, ecrit);
        if (etiquettes != nullptr)
          etiquettes->push_back(
              {{gauche, haut, gauche + canvas.LargeurTexte(ecrit), haut + canvas.HauteurTexte(ecrit)},
               nom,
               ecrit != nom});
      }
      canvas.DeplacerVers(point.x, point.y);
    }
  }
  canvas.stylo.epaisseur = 1;
  canvas.stylo.couleur = COULEUR_NOIR;
}

void DessinerImpression(Canvas& canvas, Classements& c, int ux, int uy, TailleCadre cadre, int largeurPage,
                        int hauteurPage) {
  const std::string n = std::to_string(c.NombreAnneesLu());
  const std::string entete = Msg("Classements_ClassementSurUneMoyenne") + " " + Msg("Classements_De") + " " +
                             n + " " + Msg("Classements_Annees") + " " + Msg("Classements_pourDecembre") +
                             " " + std::to_string(AnneeCalendaire(AnneeCourante));
  int ligne = ImprimerEntetePage(canvas, ux, c.ImpressionEnCours ? uy + 14 : uy + 3, entete, "", 0) + 3;

  if (c.profilSelectionne > 0) {
    canvas.SortieTexte(5 * ux, ligne * uy,
                       LibelleDeuxPoints(Msg("NomProfil_Caption")) + " " + c.TitreProfilSelectionne());
    ++ligne;
  }
  canvas.SortieTexte(20 * ux, ligne * uy, Msg("Classements_Critere"));
  canvas.SortieTexte(52 * ux, ligne * uy, Msg("Classements_Ponderations"));
  ligne += 2;

  // Empty slots take no row: the rows follow one another whatever slots are used.
  int k = 0;
  for (int i = 1; i <= NB_SLOTS_CLASSEMENT; ++i) {
    const std::string libelle = c.TexteSlot(i - 1);
    if (libelle.empty()) continue;
    const int y = TronquerEntier((X(ligne) + 1.5L * X(k)) * X(uy));
    canvas.SortieTexte(5 * ux, y, Composer(Msg("Classements_CritereNumero"), {i}));
    canvas.SortieTexte(17 * ux, y, libelle);
    canvas.SortieTexte(55 * ux, y, std::to_string(c.ponderations[Indice(i - 1)]));
    ++k;
  }
  canvas.brosse = Brosse{COULEUR_NOIR, BROSSE_PLEINE};
  canvas.Cadre({2 * ux, (ligne - 1) * uy, 60 * ux, TronquerEntier((X(ligne) + 1.5L * X(k)) * X(uy))});
  canvas.brosse.couleur = COULEUR_BLANC;
  canvas.brosse.style = BROSSE_VIDE;
  ligne = TronquerEntier(X(ligne) + 1.5L * X(k) + 2.0L);

  canvas.police.taille += 2;
  canvas.SortieTexte(20 * ux, ligne * uy, Msg("Classements_Classement"));
  canvas.police.taille -= 2;
  ligne += 2;
  const int t = ligne * uy;
  const int N = c.NombreLignesGrille() - 1;
  // A long firm name is cut, with a sign that it is, a blank short of the next column: it must not
  // run into the score nor past the frame.
  const int place = 15 * ux - canvas.LargeurTexte(" ");
  for (int r = 0; r <= N; ++r)
    for (int col = 0; col < COLONNES_CLASSEMENT; ++col) {
      const std::string& cellule = c.grille[Indice(r)][Indice(col)];
      canvas.SortieTexte((10 + 15 * col) * ux, TronquerEntier(X(t) + 1.5L * X(r) * X(uy)),
                         col + 1 < COLONNES_CLASSEMENT ? TronquerNom(canvas, cellule, place) : cellule);
    }
  canvas.brosse = Brosse{COULEUR_NOIR, BROSSE_PLEINE};
  canvas.Cadre({3 * ux, t - 2, 60 * ux, TronquerEntier(X(t) + (1.5L * X(N) + 2.0L) * X(uy))});
  canvas.brosse.couleur = COULEUR_BLANC;
  canvas.brosse.style = BROSSE_VIDE;
  ligne = TronquerEntier(X(ligne) + 1.5L * X(N) + 4.0L);

  canvas.SortieTexte(20 * ux, ligne * uy,
                     Msg("Classements_Classementdesentreprisesparann\xC3\xA9"
                         "e"));
  ligne += 3;

  if (!c.ImpressionEnCours) {
    DessinerGraphique(canvas, c, 1, 1, 3 * ux, ligne * uy, 54 * ux, 30 * uy);
    return;
  }
  // On paper the chart is scaled from the window's frame to the rest of the page. A page small
  // for the frame would give a multiplier of 0: the chart is then drawn at least at its own size.
  const int P = hauteurPage;
  const int Q = largeurPage;
  const int PL = P / std::max(uy, 1) - 2;
  // The chart, the firms' names after its last year included, keeps within the page the margin it
  // keeps at the left, however small the window's frame.
  const int etendue = 3 + 270 + (RETRAIT_LARGEUR_GRAPHIQUE - MARGE_GRAPHIQUE) + 3;
  c.EchelleImpressionX = std::max(std::min(Q / std::max(cadre.largeur, 1), Q / etendue), 1);
  const int parCadre = P / std::max(cadre.hauteur, 1);
  c.EchelleImpressionY = std::max(PL > 0 ? TronquerEntier(X(parCadre) * X(ligne) / X(PL)) : 0, 1);
  // The ranks' numbers keep their size on paper while the chart is multiplied: the plot starts far
  // enough right for the widest of them to stand left of the axis, and ends where it did.
  const int mx = c.EchelleImpressionX;
  const int gauche =
      std::max(3, 4 + (canvas.LargeurTexte(std::to_string(std::max(NombreEntreprises, 1))) + mx) / mx);
  DessinerGraphique(canvas, c, mx, c.EchelleImpressionY, gauche, ligne * uy / c.EchelleImpressionY,
                    270 - (gauche - 3), 5 * (PL - ligne) - 25);
}

std::string TitreImpressionClassements(const Classements& c) {
  std::string titre = NomPartie() + " - " + Msg("Classement_Impression_Title");
  if (c.profilSelectionne > 0) titre += " " + c.TitreProfilSelectionne();
  return titre + " - " + std::to_string(c.NombreAnneesLu()) + " " + Msg("Classements_Annees") + " - " +
         std::to_string(AnneeCalendaire(AnneeCourante));
}

int UniteImpressionClassements(int pixelsParPouce) {
  // Multiply, then divide rounded to the nearest.
  return (TAILLE_POLICE_CLASSEMENTS * pixelsParPouce + 36) / 72;
}

std::string DocumentClassements::NomFichier() const {
  return Composer(Msg("Classements_NomFichier"), {AnneeCalendaire(AnneeCourante)});
}

void DocumentClassements::DessinerPages(SortieImpression& sortie) {
  Canvas& canvas = sortie.CanvasImprimante();
  // The printer's canvas keeps the font of the last job: the page takes the window's.
  canvas.police = Police{};
  canvas.police.nom = "MS Sans Serif";
  canvas.police.taille = TAILLE_POLICE_CLASSEMENTS;
  canvas.stylo = Stylo{};
  canvas.brosse = Brosse{};
  const int ux = UniteImpressionClassements(canvas.PixelsParPouceX());
  const int uy = UniteImpressionClassements(canvas.PixelsParPouceY());
  const TN_FICHIER::MarqueImpression marque(classements);
  DessinerImpression(canvas, classements, ux, uy, cadre, sortie.LargeurPage(), sortie.HauteurPage());
}

bool ImprimerClassements(Classements& classements, TailleCadre cadre, SortieImpression& sortie,
                         BoitesDialogue& dialogues) {
  DocumentClassements document(classements, cadre);
  if (!ImprimerDocument(document, sortie)) {
    classements.ImpressionEnCours = false;
    SignalerEchecImpression(sortie, "Classements non imprimés : " + document.Titre(),
                            "Classements_EchecImpression", "Classements_EchecImpression_Title", dialogues);
    return false;
  }
  AnnoncerImpression(sortie, "Classements_EnvoyeImprimante", "Classements_EnvoyeImprimante_Title", dialogues);
  return true;
}

}  // namespace tn
