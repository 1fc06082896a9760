#include "views/Nuage.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "model/Arithmetic.h"
#include "model/GameData.h"
#include "model/NomProduit.h"
#include "platform/Dialogues.h"
#include "platform/LectureDessin.h"
#include "reports/FormatNombres.h"
#include "services/Echelles.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/TextesImprimante.h"
#include "services/Toolbox.h"
#include "views/CouleursDistinctes.h"
#include "views/Graphique.h"
#include "views/Indice.h"
#include "views/OutilsDessin.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// The horizontal table of each criterion, per product A, B, C, and its legend.
struct CritereNuage {
  const char* cle;
  std::array<const TableauEntrepriseAnnee*, NB_PRODUITS_MAX> tables;
  const char* legende;
};

const std::array<CritereNuage, NB_CRITERES_NUAGE>& CriteresNuage() {
  static const std::array<CritereNuage, NB_CRITERES_NUAGE> criteres = {{
      {"Nuage_Critere1", {&PVA, &PVB, &PVC}, "Nuage_LegendeXprix"},
      {"Nuage_Critere2", {&PBA, &PBB, &PBC}, "Nuage_LegendeXbgtcomm."},
      {"Nuage_Critere3", {&QLA, &QLB, &QLC}, "Nuage_LegendeXbgtqualit\xC3\xA9"},
      {"Nuage_Critere4", {&NoteQualiteA, &NoteQualiteB, &NoteQualiteC}, "Nuage_LegendeXnotequalit\xC3\xA9"},
  }};
  return criteres;
}

const std::array<const TableauEntrepriseAnnee*, NB_PRODUITS_MAX>& VentesParProduit() {
  static const std::array<const TableauEntrepriseAnnee*, NB_PRODUITS_MAX> ventes = {
      &VentesReellesA, &VentesReellesB, &VentesReellesC};
  return ventes;
}

// A graduation loop walks at most this many steps: a step is a tenth of the range's magnitude or
// more, so only a range that is not finite would go further.
constexpr int GRADUATIONS_MAX = 100;

std::string Nombre(float valeur, int decimales) {
  return TexteReel(valeur, decimales, SeparateurDecimal());
}

}  // namespace TN_FICHIER
}  // namespace

float ArrondirBornes(float& min, float& max, int& decimales) {
  decimales = 0;
  const float m = std::max(std::fabs(min), std::fabs(max));
  if (!(m >= 0.000001f) || !std::isfinite(m)) {
    min = 0.0f;
    max = 1.0f;
    decimales = 1;
    return 0.5f;
  }
  // The factor 0.1 is taken in extended precision, each product stored as a float.
  constexpr long double DIXIEME = 0.1L;
  float t = m;
  float p = 1.0f;
  float pas = 0.0f;
  if (m > 1.0f) {
    while (t > 1.0f) {
      t = static_cast<float>(t * DIXIEME);
      p = static_cast<float>(p * 10.0L);
    }
    pas = static_cast<float>(p * DIXIEME);
  } else {
    while (t <= 1.0f) {
      ++decimales;
      t = static_cast<float>(t * 10.0L);
      p = static_cast<float>(p * DIXIEME);
    }
    pas = p;
  }
  // Each bound moves away from zero to the first multiple of the step that covers it.
  const auto arrondir = [pas](float borne) {
    const float cible = std::fabs(borne);
    float s = 0.0f;
    for (int n = 0; s < cible && n <= TN_FICHIER::GRADUATIONS_MAX; ++n) s = static_cast<float>(s + pas);
    if (s < cible) s = cible;
    return borne < 0.0f ? -s : s;
  };
  max = arrondir(max);
  min = arrondir(min);
  return pas;
}

FacteursImpression CalculerFacteurs(int largeurPage, int hauteurPage, TailleVue fenetre) {
  // A quotient of 0 (a page smaller than the window) would fold the whole plot into its corner.
  return {std::max(1, largeurPage / std::max(1, fenetre.largeur)),
          std::max(1, hauteurPage / std::max(1, fenetre.hauteur))};
}

DispositionNuage DisposerNuage(TailleVue fenetre, int nombreEntreprises, double echelle) {
  // The design's lengths at the window's font, counted in the client area: the frame keeps its size.
  const auto e = [echelle](int longueur) { return static_cast<int>(std::lround(longueur * echelle)); };
  const int largeur = fenetre.largeur - CADRE_VUE_LARGEUR;
  DispositionNuage d;
  d.gauchePanel = e(30 * nombreEntreprises + 30);
  d.largeurPanel = largeur - e(30 * nombreEntreprises + 40 - CADRE_VUE_LARGEUR);
  d.panelVisible = d.largeurPanel > 0;
  d.largeurPanel2 = largeur - e(10 - CADRE_VUE_LARGEUR);
  d.hautPanelBas = fenetre.hauteur - CADRE_VUE_HAUTEUR - e(84 - CADRE_VUE_HAUTEUR);
  d.largeurPanelBas = d.largeurPanel2;
  d.gaucheRetour = d.largeurPanelBas - e(100);
  return d;
}

Nuage::Nuage() {
  Afficher();
}

void Nuage::Afficher() {
  produit = 0;
  critere = 0;
  anneeTracee.fill(false);
  for (int a = 1; a <= AnneeCourante && a < NB_ANNEES_SLOTS; ++a) anneeTracee[Indice(a)] = true;
  entrepriseSelectionnee.fill(false);
  for (int e = 0; e < NombreEntreprises && e < NB_ENTREPRISES_MAX; ++e)
    entrepriseSelectionnee[Indice(e)] = true;
  facteurX = facteurY = 1;
  tableX = tableY = nullptr;
  ChoisirSeries();
}

std::vector<std::string> Nuage::Criteres() {
  std::vector<std::string> textes;
  for (const TN_FICHIER::CritereNuage& c : TN_FICHIER::CriteresNuage()) {
    std::string texte = Msg(c.cle);
    if (texte.empty()) break;
    textes.push_back(std::move(texte));
  }
  return textes;
}

std::string Nuage::LegendeX() const {
  if (critere < 0 || critere >= NB_CRITERES_NUAGE) return {};
  return Msg(TN_FICHIER::CriteresNuage()[Indice(critere)].legende);
}

bool Nuage::EnMonnaie() const {
  // The price and the two budgets; the quality rating is a mark.
  return tableX != nullptr && critere >= 0 && critere <= 2;
}

std::string Nuage::UniteX() const {
  if (!EnMonnaie()) return {};
  return Composer(Msg("Nuage_UniteMontant"), {monnaies->LibelleUniteCourante() + monnaies->SymboleCourant()});
}

float Nuage::ValeurX(int e, int a) const {
  const float v = (*tableX)[e][a];
  return EnMonnaie() ? monnaies->VersMonnaieCourante(v) : v;
}

std::string Nuage::LegendeY() {
  return Msg("Nuage_LegendeYventes");
}

std::string Nuage::LigneCritere() const {
  const std::string texte = critere < 0 || critere >= NB_CRITERES_NUAGE
                                ? ""
                                : Msg(TN_FICHIER::CriteresNuage()[Indice(critere)].cle);
  return Composer(Msg("Nuage_LigneVariable"), {Msg("Nuage_Variable"), texte});
}

std::string Nuage::TitreImpression() {
  return Msg("Nuage_NuageDePointPourDecembre") + " " + std::to_string(AnneeCalendaire(AnneeCourante));
}

void Nuage::ChoisirSeries() {
  if (critere < 0 || critere >= NB_CRITERES_NUAGE) {
    tableX = tableY = nullptr;
    return;
  }
  tableX = TN_FICHIER::CriteresNuage()[Indice(critere)].tables[Indice(produit)];
  tableY = TN_FICHIER::VentesParProduit()[Indice(produit)];
}

void Nuage::ChoisirCritere(int index) {
  critere = index >= 0 && index < NB_CRITERES_NUAGE ? index : -1;
  ChoisirSeries();
}

void Nuage::ChoisirProduit(int p) {
  if (p >= 0 && p < NB_PRODUITS_MAX) produit = p;
  ChoisirSeries();
}

void Nuage::ChoisirAnnee(int a, bool tracee) {
  if (a >= 1 && a < NB_ANNEES_SLOTS) anneeTracee[Indice(a)] = tracee;
  ChoisirSeries();
}

void Nuage::BasculerEntreprise(int n) {
  if (n < 1 || n > NB_ENTREPRISES_MAX) return;
  entrepriseSelectionnee[Indice(n - 1)] = !entrepriseSelectionnee[Indice(n - 1)];
  ChoisirSeries();
}

bool Nuage::AucuneEntrepriseAffichee() const {
  for (int e = 0; e < NombreEntreprises && e < NB_ENTREPRISES_MAX; ++e)
    if (entrepriseSelectionnee[Indice(e)]) return false;
  return true;
}

int Nuage::DX(double c) const {
  return TronquerEntier(static_cast<Etendu>(c) * facteurX);
}

int Nuage::DY(double c) const {
  return TronquerEntier(static_cast<Etendu>(c) * facteurY);
}

void Nuage::Ligne(Canvas& canvas, double x1, double y1, double x2, double y2) const {
  canvas.Ligne({DX(x1), DY(y1)}, {DX(x2), DY(y2)});
}

void Nuage::Texte(Canvas& canvas, double x, double y, const std::string& texte) const {
  canvas.SortieTexte(DX(x), DY(y), texte);
}

double Nuage::PositionX(float valeur) const {
  return gaucheGraphe + decalageX + static_cast<double>(valeur) * echelleX;
}

double Nuage::PositionY(float valeur) const {
  return hautGraphe + hauteurGraphe - (decalageY + static_cast<double>(valeur) * echelleY);
}

Nuage::Bornes Nuage::CalculerBornes() const {
  // Each axis covers the shown firms' values from year index 0 to the latest year plotted; the
  // first minimum found stands, and a maximum never goes below 0.
  Bornes b;
  bool premierX = true, premierY = true;
  const auto etendre = [](float mini, float maxi, float& axeMin, float& axeMax, bool& premier) {
    if (premier || mini < axeMin) axeMin = mini;
    premier = false;
    if (maxi > axeMax) axeMax = maxi;
  };
  for (int a = 1; a <= AnneeCourante && a < NB_ANNEES_SLOTS; ++a) {
    if (!anneeTracee[Indice(a)]) continue;
    for (int e = 0; e < NombreEntreprises && e < NB_ENTREPRISES_MAX; ++e) {
      if (!entrepriseSelectionnee[Indice(e)]) continue;
      float mini = 0.0f, maxi = 0.0f;
      std::array<float, NB_ANNEES_SLOTS> ligneX{};
      for (int c = 0; c <= a; ++c) ligneX[Indice(c)] = ValeurX(e, c);
      MinMaxSerie(ligneX.data(), 0, a, hauteurGraphe, 0, &mini, &maxi);
      etendre(mini, maxi, b.xMin, b.xMax, premierX);
      MinMaxSerie((*tableY)[e], 0, a, hauteurGraphe, 0, &mini, &maxi);
      etendre(mini, maxi, b.yMin, b.yMax, premierY);
    }
  }
  b.pasY = ArrondirBornes(b.yMin, b.yMax, b.decimalesY);
  b.pasX = ArrondirBornes(b.xMin, b.xMax, b.decimalesX);
  return b;
}

void Nuage::DessinerGraduations(Canvas& canvas, const Bornes& b) {
  const Stylo trait;
  const Stylo grille{COULEUR_GRILLE_NUAGE, 1, StyleTrait::TiretPointPoint};
  canvas.stylo = trait;
  const int bas = hautGraphe + hauteurGraphe;
  // The vertical legend stands over the labels' column: a label that would run into it, with a large
  // font, is left out as one that would run into the label above.
  int basEcrite = DY(hautGraphe - Marge(HAUT_LEGENDE_Y_NUAGE)) + canvas.HauteurTexte(LegendeY());
  float v = b.yMax;
  for (int n = 0; v >= b.yMin && n < TN_FICHIER::GRADUATIONS_MAX; ++n) {
    const double yv = PositionY(v);
    canvas.stylo = grille;
    Ligne(canvas, gaucheGraphe + 5, yv, gaucheGraphe + largeurGraphe, yv);
    canvas.stylo = trait;
    const std::string etiquette = TN_FICHIER::Nombre(v, b.decimalesY);
    // Clear of the arrow head, whose barbs reach 3 pixels left of the axis.
    int xl = gaucheGraphe - ECART_ETIQUETTE_Y_NUAGE - canvas.LargeurTexte(etiquette) / facteurX;
    if (xl <= 0) xl = 1;
    // Centred on its tick at any scale: the text's height is the canvas's own, not a window's.
    const int h = canvas.HauteurTexte(etiquette);
    const int haut = DY(yv) - h / 2;
    if (EtiquetteLibre(haut, h, basEcrite)) canvas.SortieTexte(DX(xl), haut, etiquette);
    Ligne(canvas, gaucheGraphe - 2, yv, gaucheGraphe + 3, yv);
    v = static_cast<float>(v - b.pasY);
  }
  v = b.xMax;
  for (int n = 0; v >= b.xMin && n < TN_FICHIER::GRADUATIONS_MAX; ++n) {
    const double xv = PositionX(v);
    canvas.stylo = grille;
    Ligne(canvas, xv, hautGraphe, xv, bas);
    canvas.stylo = trait;
    // Below the tick and the arrow head's lower barb, so the last value does not run into it.
    Texte(canvas, xv, bas + ECART_ETIQUETTE_X_NUAGE, TN_FICHIER::Nombre(v, b.decimalesX));
    Ligne(canvas, xv, bas - 2, xv, bas + 2);
    v = static_cast<float>(v - b.pasX);
  }
}

void Nuage::DessinerNuage(Canvas& canvas, TailleVue fenetre) {
  if (tableX == nullptr || tableY == nullptr) return;
  const std::string legendeY = LegendeY();
  const std::string legendeX = LegendeX();
  hautGraphe = Marge(HAUT_GRAPHE_NUAGE);
  hauteurGraphe = fenetre.hauteur - Marge(MARGE_VERTICALE_NUAGE);
  canvas.brosse = Brosse{COULEUR_BLANC, BROSSE_PLEINE};
  Bornes b = CalculerBornes();
  // The vertical labels stand their height apart at least, as the charts' do.
  const double etiquette =
      static_cast<double>(canvas.HauteurTexte(TN_FICHIER::Nombre(b.yMax, b.decimalesY))) / facteurY;
  const Graduation y = EspacerGraduation({b.yMin, b.yMax, b.pasY, b.decimalesY}, hauteurGraphe, etiquette);
  b.yMin = y.bas;
  b.yMax = y.haut;
  b.pasY = y.pas;
  b.decimalesY = y.decimales;

  // The left margin holds the wider of the extreme vertical labels.
  const int largeurMax = canvas.LargeurTexte(TN_FICHIER::Nombre(b.yMax, b.decimalesY)) / facteurX;
  const int largeurMin = canvas.LargeurTexte(TN_FICHIER::Nombre(b.yMin, b.decimalesY)) / facteurX;
  gaucheGraphe = std::max(largeurMax, largeurMin) + 10;
  largeurGraphe = fenetre.largeur - gaucheGraphe - Marge(MARGE_DROITE_NUAGE);
  CalculerEchelles(b.xMin, b.xMax, b.yMin, b.yMax, hauteurGraphe, largeurGraphe, &echelleX, &echelleY,
                   &decalageX, &decalageY);
  DessinerGraduations(canvas, b);
  DessinerAxeY(canvas);
  DessinerAxeX(canvas);

  // The legends, written last so that no point's label hides them. An amount's unit takes the line
  // the horizontal legend has above the axis, the legend going up a line.
  const int bas = hautGraphe + hauteurGraphe;
  const int hautLegendeX = bas - decalageY - Marge(HAUT_LEGENDE_X_NUAGE);
  const std::string unite = UniteX();
  const int ligne = (canvas.HauteurTexte(legendeX) + facteurY - 1) / facteurY;
  std::vector<TextePlace> legendes{
      {2, static_cast<double>(hautGraphe - Marge(HAUT_LEGENDE_Y_NUAGE)), legendeY},
      {static_cast<double>(gaucheGraphe + largeurGraphe + 5),
       static_cast<double>(unite.empty() ? hautLegendeX : hautLegendeX - ligne), legendeX}};
  if (!unite.empty())
    legendes.push_back(
        {static_cast<double>(gaucheGraphe + largeurGraphe + 5), static_cast<double>(hautLegendeX), unite});
  DessinerPoints(canvas, fenetre, legendes);
  canvas.stylo = Stylo{};
  for (const TextePlace& t : legendes) Texte(canvas, t.x, t.y, t.texte);
}

namespace {
namespace TN_FICHIER {

// The line tying a moved year to its point: it ends in the middle of the year's near side, or on
// its top or foot over or under the point.
Encombrement::Segment LienAnnee(const Boite& b, double px, double py) {
  const double x = std::clamp(px, b.gauche, b.droite);
  const double y = x == px ? std::clamp(py, b.haut, b.bas) : (b.haut + b.bas) / 2;
  return {px, py, x, y};
}

// Two years of the same size whose lines cross, or one of whose lines runs through the other
// year, change places where that mends them: the lines end up side by side, each clear of the
// other years.
void DemelerLiens(std::vector<PlaceurEtiquettes::PlaceReliee>& boites,
                  const std::vector<std::pair<double, double>>& points) {
  const auto lien = [&](std::size_t i) {
    return LienAnnee(boites[i].boite, points[i].first, points[i].second);
  };
  const auto memeTaille = [&](const Boite& a, const Boite& b) {
    return a.droite - a.gauche == b.droite - b.gauche && a.bas - a.haut == b.bas - b.haut;
  };
  const auto fautes = [&](std::size_t i, std::size_t j) {
    const Encombrement::Segment a = lien(i);
    const Encombrement::Segment b = lien(j);
    const Boite& bi = boites[i].boite;
    const Boite& bj = boites[j].boite;
    return (Croisent(a, b) ? 1 : 0) + (Traverse(a.x1, a.y1, a.x2, a.y2, bj) ? 1 : 0) +
           (Traverse(b.x1, b.y1, b.x2, b.y2, bi) ? 1 : 0);
  };
  // Each exchange mends a pair; a bound on the rounds keeps a cycle of exchanges from running on.
  for (std::size_t tour = 0, n = boites.size(); tour < 4 * n; ++tour) {
    bool echange = false;
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = 0; j < i; ++j) {
        if (!memeTaille(boites[i].boite, boites[j].boite)) continue;
        const int avant = fautes(i, j);
        if (avant == 0) continue;
        std::swap(boites[i].boite, boites[j].boite);
        if (fautes(i, j) < avant)
          echange = true;
        else
          std::swap(boites[i].boite, boites[j].boite);
      }
    if (!echange) break;
  }
}

}  // namespace TN_FICHIER
}  // namespace

void Nuage::DessinerPoints(Canvas& canvas, TailleVue fenetre, const std::vector<TextePlace>& legendes) {
  // A year stands right of its point, or else left of it, over it or under it, clear of every circle,
  // the axes, the legends and the other years, and nearer its own point than any other; where ten
  // firms of close values leave it no such place it is placed once every other is, and tied to its
  // point.
  const int bas = hautGraphe + hauteurGraphe;
  const auto boite = [&](double x, double y, const std::string& texte) {
    return Boite{x, y, x + static_cast<double>(canvas.LargeurTexte(texte)) / facteurX,
                 y + static_cast<double>(canvas.HauteurTexte(texte)) / facteurY};
  };
  struct PointNuage {
    int e;
    int a;
    double x;
    double y;
    int marque;
  };
  const Boite cadre{static_cast<double>(gaucheGraphe + 1),
                    static_cast<double>(hautGraphe - Marge(HAUT_LEGENDE_Y_NUAGE)),
                    static_cast<double>(fenetre.largeur), static_cast<double>(bas)};
  PlaceurEtiquettes placeur(cadre, 0, facteurX, facteurY);
  Encombrement& encombrement = placeur.Obstacles();
  std::vector<PointNuage> points;
  const double rayonX =
      std::max<double>(RAYON_POINT_NUAGE, static_cast<double>(canvas.Points(RAYON_POINT_NUAGE)) / facteurX);
  const double rayonY =
      std::max<double>(RAYON_POINT_NUAGE, static_cast<double>(canvas.Points(RAYON_POINT_NUAGE)) / facteurY);
  for (int e = 0; e < NombreEntreprises && e < NB_ENTREPRISES_MAX; ++e) {
    if (!entrepriseSelectionnee[Indice(e)]) continue;
    for (int a = 1; a <= AnneeCourante && a < NB_ANNEES_SLOTS; ++a) {
      if (!anneeTracee[Indice(a)]) continue;
      const double px = PositionX(ValeurX(e, a));
      const double py = PositionY((*tableY)[e][a]);
      points.push_back({e, a, px, py, placeur.Marque({{px, py, px, py}})});
      encombrement.Zone({px - rayonX, py - rayonY, px + rayonX, py + rayonY});
    }
  }
  for (const TextePlace& t : legendes) encombrement.Zone(boite(t.x, t.y, t.texte));
  const double y0 = hautGraphe + hauteurGraphe - decalageY;
  encombrement.Trait(gaucheGraphe, hautGraphe - 8, gaucheGraphe, bas);
  encombrement.Trait(gaucheGraphe, y0, gaucheGraphe + largeurGraphe + 10, y0);

  // Firms in increasing number and years in increasing order.
  const Couleur noir = canvas.police.couleur;
  const std::vector<TraceFirme> traces = Traces();
  std::vector<PlaceurEtiquettes::Reliee> reliees;
  std::vector<const PointNuage*> pointsRelies;
  for (const PointNuage& p : points) {
    // The point in the firm's colour, deep enough to be seen on the white plot and apart from the
    // other firms' (or with a mark of its own); the year in it, deep enough to read.
    const TraceFirme& trace = traces[Indice(p.e)];
    canvas.stylo.couleur = trace.couleur;
    canvas.police.couleur = CouleurTexteLisible(trace.couleur);
    const std::string annee = std::to_string(AnneeCalendaire(p.a));
    const double l = static_cast<double>(canvas.LargeurTexte(annee)) / facteurX;
    const double h = static_cast<double>(canvas.HauteurTexte(annee)) / facteurY;
    // Its white cell starts on the circle's right edge, at the height it has always had.
    std::vector<Boite> candidats;
    for (const auto& [x, y] :
         {std::pair{p.x + rayonX, p.y - 6}, std::pair{p.x - rayonX - l, p.y - 6},
          std::pair{p.x - l / 2, p.y - rayonY - h}, std::pair{p.x - l / 2, p.y + rayonY}})
      candidats.push_back(boite(x, y, annee));
    if (const std::optional<Boite> b = placeur.Placer(candidats, p.marque)) {
      Texte(canvas, b->gauche, b->haut, annee);
    } else {
      reliees.push_back({candidats.front(), p.x, p.y});
      pointsRelies.push_back(&p);
    }
    DessinerMarque(canvas, {DX(p.x), DY(p.y)}, RAYON_POINT_NUAGE, trace.marque);
    canvas.police.couleur = noir;
  }

  // A year with no room beside its point goes in the column right of it, at the free height
  // nearest, and is tied to the point by a line in the firm's colour from the circle's edge, drawn
  // under the years; so every point keeps its year.
  std::vector<PlaceurEtiquettes::PlaceReliee> boites = placeur.PlacerRelies(reliees);
  std::vector<std::pair<double, double>> centres;
  centres.reserve(pointsRelies.size());
  for (const PointNuage* p : pointsRelies) centres.push_back({p->x, p->y});
  TN_FICHIER::DemelerLiens(boites, centres);
  const auto lien = [&](std::size_t i) {
    return TN_FICHIER::LienAnnee(boites[i].boite, pointsRelies[i]->x, pointsRelies[i]->y);
  };
  for (std::size_t i = 0; i < boites.size(); ++i) {
    const PointNuage& p = *pointsRelies[i];
    const Boite& b = boites[i].boite;
    if (!placeur.Eloignee(b, p.x, p.y, std::max(rayonX, rayonY) + 6) && placeur.PlusPres(b, p.marque) &&
        boites[i].libre)
      continue;
    const Encombrement::Segment l = lien(i);
    const double bx = l.x2;
    const double by = l.y2;
    const double dx = (bx - p.x) * facteurX;
    const double dy = (by - p.y) * facteurY;
    const double d = std::hypot(dx, dy);
    const double r = canvas.Points(RAYON_POINT_NUAGE);
    if (d <= r) continue;
    canvas.stylo.couleur = traces[Indice(p.e)].couleur;
    canvas.Ligne({static_cast<int>(std::lround(p.x * facteurX + dx * r / d)),
                  static_cast<int>(std::lround(p.y * facteurY + dy * r / d))},
                 {DX(bx), DY(by)});
  }
  for (std::size_t i = 0; i < boites.size(); ++i) {
    const PointNuage& p = *pointsRelies[i];
    canvas.police.couleur = CouleurTexteLisible(traces[Indice(p.e)].couleur);
    Texte(canvas, boites[i].boite.gauche, boites[i].boite.haut, std::to_string(AnneeCalendaire(p.a)));
  }
  canvas.police.couleur = noir;
}

void Nuage::DessinerAxeY(Canvas& canvas) {
  const int x = gaucheGraphe;
  canvas.stylo.couleur = COULEUR_NOIR;
  Ligne(canvas, x, hautGraphe + hauteurGraphe, x, hautGraphe - 8);
  Ligne(canvas, x - 3, hautGraphe - 4, x, hautGraphe - 8);
  Ligne(canvas, x, hautGraphe - 8, x + 3, hautGraphe - 3);
}

void Nuage::DessinerAxeX(Canvas& canvas) {
  const int y0 = hautGraphe + hauteurGraphe - decalageY;
  const int xe = gaucheGraphe + largeurGraphe + 10;
  canvas.stylo.couleur = COULEUR_NOIR;
  Ligne(canvas, gaucheGraphe, y0, xe, y0);
  Ligne(canvas, xe - 4, y0 - 3, xe, y0);
  Ligne(canvas, xe, y0, xe - 5, y0 + 3);
}

std::vector<TraceFirme> Nuage::Traces() {
  std::vector<Couleur> choisies;
  for (int e = 0; e < NombreEntreprises && e < NB_ENTREPRISES_MAX; ++e)
    choisies.push_back(CouleurEntreprise[e]);
  return TracesDistinctes(choisies, COULEUR_BLANC, {}, MARQUES_POINTS);
}

void Nuage::DessinerCle(Canvas& canvas, TailleVue fenetre) const {
  // Under the plot and its graduations, in as many columns as the shown firms need to fit in the
  // room left above the page's foot, a name cut with a sign where a column is short.
  const std::vector<TraceFirme> traces = Traces();
  std::vector<int> firmes;
  for (int e = 0; e < NombreEntreprises && e < NB_ENTREPRISES_MAX; ++e)
    if (entrepriseSelectionnee[Indice(e)]) firmes.push_back(e);
  if (firmes.empty()) return;
  const int hautCle = hautGraphe + hauteurGraphe + ECART_ETIQUETTE_X_NUAGE +
                      (canvas.HauteurTexte("0") + facteurY - 1) / facteurY + 8;
  const int ligne = std::max(14, (canvas.HauteurTexte("0") + facteurY - 1) / facteurY + 2);
  const int lignes = std::max(1, (fenetre.hauteur - 4 - hautCle) / ligne);
  const int colonnes = (static_cast<int>(firmes.size()) + lignes - 1) / lignes;
  const int largeur = std::max(1, (fenetre.largeur - gaucheGraphe - 10) / colonnes);
  const Stylo avant = canvas.stylo;
  const Brosse brosse = canvas.brosse;
  canvas.brosse = Brosse{COULEUR_BLANC, BROSSE_VIDE};
  for (std::size_t k = 0; k < firmes.size(); ++k) {
    const int e = firmes[k];
    const int x = gaucheGraphe + static_cast<int>(k) / lignes * largeur;
    const int y = hautCle + static_cast<int>(k) % lignes * ligne;
    canvas.stylo = Stylo{traces[Indice(e)].couleur, 1, StyleTrait::Continu};
    DessinerMarque(canvas, {DX(x + 6), DY(y + ligne / 2.0)}, RAYON_POINT_NUAGE, traces[Indice(e)].marque);
    const std::string nom = TronquerTexte(canvas, NomBoutonEntreprise(e), (largeur - 20) * facteurX);
    canvas.SortieTexte(DX(x + 14), DY(y + ligne / 2.0) - canvas.HauteurTexte(nom) / 2, nom);
  }
  canvas.stylo = avant;
  canvas.brosse = brosse;
}

void Nuage::DessinerCadresEntreprises(Canvas& canvas) const {
  const Stylo avant = canvas.stylo;
  const std::vector<TraceFirme> traces = Traces();
  for (int f = 0; f < NombreEntreprises && f < NB_ENTREPRISES_MAX; ++f) {
    if (!entrepriseSelectionnee[Indice(f)]) continue;
    // In the colour its points are drawn in, the key to them on the screen.
    canvas.stylo = Stylo{traces[Indice(f)].couleur, 1, StyleTrait::Continu};
    // Around the firm's button, placed at the design's lengths grown with the screen's font.
    const int gauche = Marge(30 * f + 15) - 2;
    const int droite = Marge(30 * f + 40) + 1;
    const int haut = Marge(5) - 2;
    const int bas = Marge(30) + 1;
    canvas.DeplacerVers(gauche, haut);
    canvas.LigneVers(droite, haut);
    canvas.LigneVers(droite, bas);
    canvas.LigneVers(gauche, bas);
    canvas.LigneVers(gauche, haut);
  }
  canvas.stylo = avant;
}

std::optional<std::string> Nuage::Lecture(int x, int y) const {
  if (AucuneEntrepriseAffichee() || tableX == nullptr) return std::nullopt;
  // Before the first drawing, or after one whose range gave no usable scale, a position stands
  // for no value.
  if (echelleX == 0.0f || echelleY == 0.0f || !std::isfinite(echelleX) || !std::isfinite(echelleY))
    return std::nullopt;
  const float vx = static_cast<float>(x - gaucheGraphe - decalageX) / echelleX;
  const float vy = static_cast<float>(hautGraphe + hauteurGraphe - decalageY - y) / echelleY;
  if (!std::isfinite(vx) || !std::isfinite(vy)) return std::nullopt;
  return Composer(Msg("Nuage_Lecture"), {TN_FICHIER::Nombre(vx, 1), TN_FICHIER::Nombre(vy, 1)});
}

std::vector<std::string> Nuage::LectureNuage() const {
  if (AucuneEntrepriseAffichee()) return {Msg("Nuage_PasEntreprise")};
  if (tableX == nullptr) return {};
  const std::string legendeX = LegendeX();
  const std::string unite = UniteX();
  std::vector<std::string> lignes = {
      Composer(Msg("Nuage_LigneVariableProduit"), {LigneCritere(), NomProduit(produit)}),
      Composer(Msg("Nuage_LectureAxes"),
               {unite.empty() ? legendeX : legendeX + " (" + unite + ")", LegendeY()})};
  for (int e = 0; e < NombreEntreprises && e < NB_ENTREPRISES_MAX; ++e) {
    if (!entrepriseSelectionnee[Indice(e)]) continue;
    std::string points;
    for (int a = 1; a <= AnneeCourante && a < NB_ANNEES_SLOTS; ++a)
      if (anneeTracee[Indice(a)])
        points += (points.empty() ? "" : SEPARATEUR_CELLULES) +
                  Composer(Msg("Nuage_LecturePoint"),
                           {AnneeCalendaire(a), legendeX, TexteValeurGraphique(ValeurX(e, a)), LegendeY(),
                            TexteValeurGraphique((*tableY)[e][a])});
    lignes.push_back(Composer(Msg("Graphique_LectureSerie"), {NomBoutonEntreprise(e), points}));
  }
  return lignes;
}

std::string Nuage::NomBoutonEntreprise(int e) {
  // As the printed plot's key names it.
  return std::to_string(e + 1) + " - " + NomEntreprise[Indice(e)];
}

void Nuage::DessinerLecture(Canvas& canvas, int x, int y, const std::string& texte) {
  canvas.stylo = Stylo{};
  canvas.brosse = Brosse{COULEUR_FOND_LECTURE, BROSSE_PLEINE};
  canvas.Rectangle({x, y - 10, x + canvas.LargeurTexte(texte) + 10, y + 8});
  canvas.SortieTexte(x + 2, y - 8, texte);
  canvas.brosse = Brosse{COULEUR_BLANC, BROSSE_PLEINE};
}

DocumentNuage::DocumentNuage(Nuage& nuage_, TailleVue fenetre_, OrientationPage orientation_)
    : nuage(nuage_), fenetre(fenetre_), orientation(orientation_) {}

std::string DocumentNuage::Titre() const {
  return NomPartie() + " - " + Nuage::TitreImpression();
}

std::string DocumentNuage::NomFichier() const {
  return Composer(Msg("Nuage_NomFichier"), {AnneeCalendaire(AnneeCourante)});
}

void DocumentNuage::DessinerPages(SortieImpression& sortie) {
  // The factors hold for this page only: a drawing that throws must not leave the window
  // drawing at page scale.
  struct RetourEcran {
    Nuage& nuage;
    double echelle;
    ~RetourEcran() {
      nuage.facteurX = nuage.facteurY = 1;
      nuage.echelle = echelle;
    }
  } retour{nuage, nuage.echelle};
  nuage.echelle = 1.0;
  const FacteursImpression f = CalculerFacteurs(sortie.LargeurPage(), sortie.HauteurPage(), fenetre);
  nuage.facteurX = f.x;
  nuage.facteurY = f.y;

  Canvas& canvas = sortie.CanvasImprimante();
  canvas.police = Police{"Arial", 8, STYLE_AUCUN, COULEUR_NOIR, 0};
  canvas.stylo = Stylo{};
  canvas.brosse = Brosse{COULEUR_BLANC, BROSSE_PLEINE};
  ImprimerEntetePage(canvas, 80, 80, Nuage::TitreImpression(), "", 0);
  canvas.brosse = Brosse{COULEUR_BLANC, BROSSE_PLEINE};
  // The window shows the product on its buttons; the page says it in words.
  canvas.SortieTexte(
      200 * nuage.facteurX, 560,
      Composer(Msg("Nuage_LigneVariableProduit"), {nuage.LigneCritere(), NomProduit(nuage.Produit())}));
  if (!nuage.SerieChoisie()) return;
  nuage.DessinerNuage(canvas, fenetre);
  // On paper no firm button frames the firms' colours: a key under the plot names them.
  nuage.DessinerCle(canvas, fenetre);
}

bool ImprimerNuage(Nuage& nuage, TailleVue fenetre, SortieImpression& sortie, BoitesDialogue& dialogues) {
  DocumentNuage document(nuage, fenetre, sortie.GetOrientation());
  const bool imprime = ImprimerDocument(document, sortie);
  nuage.facteurX = nuage.facteurY = 1;
  if (imprime) {
    AnnoncerImpression(sortie, "Nuage_EnvoieImprimante", "Nuage_EnvoieImprimante_Title", dialogues);
    return true;
  }
  SignalerEchecImpression(sortie, "Nuage de points non imprimé", "Nuage_EchecImpression",
                          "Nuage_EchecImpression_Title", dialogues);
  return false;
}

}  // namespace tn
