// The pie chart: each chosen firm's share of the total of all firms in play, for one year.
#include "views/Graphique.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "model/Arithmetic.h"
#include "model/GameData.h"
#include "services/Echelles.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/Toolbox.h"
#include "views/OutilsDessin.h"

namespace tn {

namespace {

std::size_t I(int i) {
  return static_cast<std::size_t>(i);
}

}  // namespace

std::vector<int> PourcentagesEntiers(const std::vector<double>& parts) {
  std::vector<int> pourcents(parts.size(), 0);
  long double total = 0;
  for (const double p : parts)
    if (p > 0 && std::isfinite(p)) total += p;
  if (!(total > 0) || !std::isfinite(static_cast<double>(total))) return pourcents;
  std::vector<std::pair<long double, std::size_t>> restes;
  int somme = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (!(parts[i] > 0) || !std::isfinite(parts[i])) continue;
    const long double exact = parts[i] * 100.0L / total;
    pourcents[i] = static_cast<int>(std::floor(exact));
    somme += pourcents[i];
    restes.push_back({exact - pourcents[i], i});
  }
  // The largest remainders take the points the cut left, the first slice first on a tie.
  std::stable_sort(restes.begin(), restes.end(),
                   [](const auto& x, const auto& y) { return x.first > y.first; });
  for (std::size_t k = 0; somme < 100 && k < restes.size(); ++k, ++somme) ++pourcents[restes[k].second];
  return pourcents;
}

void Graphique::DessineCamembert(Canvas& canvas, int gauche, int haut, int largeur, int hauteur) {
  const double r = static_cast<double>(std::max(0, std::min(largeur, hauteur) / 2));
  hautGraphe = haut;
  gaucheGraphe = gauche;
  hauteurGraphe = hauteur;
  largeurGraphe = largeur;
  if (tableCourante == nullptr) return;
  traces = TracesGraphique(MARQUES_REMPLIS);
  const int N = NombreEntreprises;
  const int y = std::clamp((anneeListe < 0 ? 0 : anneeListe) + 1, 0, NB_ANNEES_MAX);
  std::array<float, NB_ENTREPRISES_MAX + 1> cumul{};
  std::vector<double> parts;
  for (int f = 0; f < N; ++f) {
    const float v = Valeur(f, y);
    cumul[I(f + 1)] = v >= 0 ? cumul[I(f)] + v : cumul[I(f)];
    parts.push_back(v >= 0 ? static_cast<double>(v) : 0.0);
  }
  const float T = cumul[I(N)];
  canvas.brosse.style = BROSSE_VIDE;
  if (T == 0) {
    canvas.police.taille += 4;
    canvas.SortieTexte(150, 200, Msg("Graphique_Pasdecamembertaffichable"));
    canvas.police.taille -= 4;
  }
  // The shares as whole percentages that add up to 100 over every firm in play.
  const std::vector<int> pourcents = PourcentagesEntiers(parts);
  std::vector<PartCamembert> tranches;
  for (int f = 0; f < N && T != 0 && std::isfinite(T); ++f) {
    if (!entrepriseSelectionnee[I(f + 1)] || !(cumul[I(f + 1)] != cumul[I(f)])) continue;
    tranches.push_back({f, cumul[I(f)] / T, cumul[I(f + 1)] / T, pourcents[I(f)]});
  }
  for (const PartCamembert& t : tranches) DessineTranche(canvas, t, r);
  EcrireEtiquettesCamembert(canvas, tranches, r);
  listeVisible = true;
}

void Graphique::DessineTranche(Canvas& canvas, const PartCamembert& t, double r) {
  // 2π as the pie has always taken it.
  constexpr double kDeuxPi = 6.2831854;
  const double cx = 150 + r;
  const double cy = hautGraphe + r;
  // Each firm's slice in its colour apart from the others, or hatched with its own mark.
  const TraceFirme trace = Trace(t.f);
  canvas.brosse = {trace.couleur, StyleRempli(StyleEntreprise[t.f], trace.marque)};
  canvas.stylo = {trace.couleur, 1, StyleTrait::Continu};
  if (t.debut == 0 && t.fin == 1) {
    canvas.Ellipse({DX(150), DY(hautGraphe), DX(2 * r + 150), DY(hautGraphe + 2 * r)});
  } else {
    // The wedge from angle 2πa/T to 2πb/T, clockwise on the screen from 3 o'clock: y grows
    // downwards, so a growing angle turns clockwise.
    const double debut = kDeuxPi * t.debut;
    const double fin = kDeuxPi * t.fin;
    const double rayonEcran = r * std::max(facteurX, facteurY);
    const int pas = std::max(2, static_cast<int>(std::ceil((fin - debut) * rayonEcran / 3)));
    std::vector<Point> sommets;
    sommets.reserve(static_cast<std::size_t>(pas) + 2);
    sommets.push_back({DX(cx), DY(cy)});
    for (int i = 0; i <= pas; ++i) {
      const double a = debut + (fin - debut) * i / pas;
      sommets.push_back({DX(std::cos(a) * r + cx), DY(std::sin(a) * r + cy)});
    }
    canvas.Polygone(sommets);
  }
  canvas.brosse = {COULEUR_BLANC, BROSSE_VIDE};
}

void Graphique::EcrireEtiquettesCamembert(Canvas& canvas, const std::vector<PartCamembert>& tranches,
                                          double r) {
  constexpr double kDeuxPi = 6.2831854;
  // The pie stands from 150 to 150 + 2r: a slice on the right is named right of it, one on the left
  // left of it, each label at its slice's height or as near it as the labels before it leave, tied
  // to its slice by a line, its name cut with a sign where the room is short.
  constexpr double kEcart = 20;
  const double cx = 150 + r;
  const double cy = hautGraphe + r;
  const double droiteGauche = 150 - kEcart - 4;
  const double gaucheDroite = 150 + 2 * r + kEcart + 4;
  const double hauteurTexte = static_cast<double>(canvas.HauteurTexte("0")) / facteurY;
  const Boite cadre{0, hautGraphe - 2 * hauteurTexte, static_cast<double>(largeurFenetre),
                    hautGraphe + 2 * r + 2 * hauteurTexte};
  PlaceurEtiquettes placeur(cadre, 1, facteurX, facteurY);
  placeur.Obstacles().Zone({150, static_cast<double>(hautGraphe), 150 + 2 * r, hautGraphe + 2 * r});
  for (const PartCamembert& t : tranches) {
    const double m = kDeuxPi * (t.debut + (t.fin - t.debut) * 0.5);
    const bool aDroite = std::cos(m) > 0;
    const double xBord = cx + r * std::cos(m);
    const double yBord = cy + r * std::sin(m);
    // The colour and the percentage always written; the name cut where the room is short.
    const std::string pourcent = LibelleDeuxPoints("") + " " + Pourcentage(std::to_string(t.pourcent));
    const double room = (aDroite ? largeurFenetre - 4 - gaucheDroite : droiteGauche - 4) * facteurX -
                        canvas.LargeurTexte(pourcent);
    const std::string nom =
        TronquerTexte(canvas, std::to_string(t.f + 1) + " - " + NomEntreprise[t.f], TronquerEntier(room));
    const std::string texte = nom + pourcent;
    const double l = static_cast<double>(canvas.LargeurTexte(texte)) / facteurX;
    const double x = aDroite ? gaucheDroite : droiteGauche - l;
    std::vector<Boite> candidats;
    for (int ecart = 0; ecart <= 2 * r; ++ecart)
      for (const int sens : {1, -1}) {
        if (ecart == 0 && sens == -1) continue;
        const double haut = yBord - hauteurTexte / 2 + sens * ecart;
        candidats.push_back({x, haut, x + l, haut + hauteurTexte});
      }
    const std::optional<Boite> b = placeur.Placer(candidats, -1);
    if (!b) continue;
    const double milieu = (b->haut + b->bas) / 2;
    const double xFin = aDroite ? gaucheDroite - 4 : droiteGauche + 4;
    canvas.stylo = {Trace(t.f).couleur, 1, StyleTrait::Continu};
    canvas.Ligne({DX(xBord), DY(yBord)}, {DX(aDroite ? xFin - kEcart / 2 : xFin + kEcart / 2), DY(milieu)});
    canvas.Ligne({DX(aDroite ? xFin - kEcart / 2 : xFin + kEcart / 2), DY(milieu)}, {DX(xFin), DY(milieu)});
    canvas.brosse.style = BROSSE_VIDE;
    canvas.SortieTexte(DX(b->gauche), DY(b->haut), texte);
  }
  canvas.stylo = {COULEUR_NOIR, 1, StyleTrait::Continu};
}

}  // namespace tn
