// The pie chart: each chosen firm's share of the total of all firms in play, for one year.
#include "views/Graphique.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/Arithmetic.h"
#include "model/GameData.h"
#include "model/Utf8.h"
#include "services/Echelles.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/Toolbox.h"
#include "views/Indice.h"
#include "views/OutilsDessin.h"

namespace tn {

namespace {

// 2π as the pie has always taken it.
constexpr double kDeuxPiCamembert = 6.2831854;
// Between the pie and its labels: the leader line's bend and the room past its end.
constexpr double kEcartCamembert = 20;
constexpr double kBordCamembert = 4;

// Whether a slice's label stands right of the pie: its slice's middle on the right half.
bool EtiquetteADroite(double debut, double fin) {
  return std::cos(kDeuxPiCamembert * (debut + (fin - debut) * 0.5)) > 0;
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

int Graphique::AnneeMontree() const {
  if (typeGraphique != GRAPHIQUE_CAMEMBERT) return std::min(AnneeCourante, NB_ANNEES_MAX);
  return std::clamp((anneeListe < 0 ? 0 : anneeListe) + 1, 0, NB_ANNEES_MAX);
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
  const int y = AnneeMontree();
  std::array<float, NB_ENTREPRISES_MAX + 1> cumul{};
  std::vector<double> parts;
  for (int f = 0; f < N; ++f) {
    const float v = Valeur(f, y);
    cumul[Indice(f + 1)] = v >= 0 ? cumul[Indice(f)] + v : cumul[Indice(f)];
    parts.push_back(v >= 0 ? static_cast<double>(v) : 0.0);
  }
  const float T = cumul[Indice(N)];
  canvas.brosse.style = BROSSE_VIDE;
  if (T == 0) {
    // In the pie's room, scaled as the pie would be: on paper under the page's header and the
    // variable's line, where the screen's place unscaled would fall on them.
    canvas.police.taille += 4;
    canvas.SortieTexte(DX(150), DY(std::max(200, haut)), Msg("Graphique_Pasdecamembertaffichable"));
    canvas.police.taille -= 4;
  }
  // The shares as whole percentages that add up to 100 over every firm in play.
  const std::vector<int> pourcents = PourcentagesEntiers(parts);
  std::vector<PartCamembert> tranches;
  for (int f = 0; f < N && T != 0 && std::isfinite(T); ++f) {
    if (!entrepriseSelectionnee[Indice(f + 1)] || !(cumul[Indice(f + 1)] != cumul[Indice(f)])) continue;
    tranches.push_back({f, cumul[Indice(f)] / T, cumul[Indice(f + 1)] / T, pourcents[Indice(f)]});
  }
  const DisqueCamembert disque = PlacerCamembert(canvas, tranches, r);
  for (const PartCamembert& t : tranches) DessineTranche(canvas, t, disque);
  EcrireEtiquettesCamembert(canvas, tranches, disque);
  listeVisible = true;
}

void Graphique::DessineTranche(Canvas& canvas, const PartCamembert& t, const DisqueCamembert& disque) {
  const double r = disque.rayon;
  const double cx = disque.gauche + r;
  const double cy = disque.haut + r;
  // Each firm's slice in its colour apart from the others, or hatched with its own mark.
  const TraceFirme trace = Trace(t.f);
  canvas.brosse = {trace.couleur, StyleRempli(StyleEntreprise[t.f], trace.marque)};
  canvas.stylo = {trace.couleur, 1, StyleTrait::Continu};
  if (t.debut == 0 && t.fin == 1) {
    canvas.Ellipse({DX(disque.gauche), DY(disque.haut), DX(disque.gauche + 2 * r), DY(disque.haut + 2 * r)});
  } else {
    // The wedge from angle 2πa/T to 2πb/T, clockwise on the screen from 3 o'clock: y grows
    // downwards, so a growing angle turns clockwise.
    const double debut = kDeuxPiCamembert * t.debut;
    const double fin = kDeuxPiCamembert * t.fin;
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

std::string Graphique::NomTranche(const PartCamembert& t) const {
  return std::to_string(t.f + 1) + " - " + NomEntreprise[t.f];
}

std::string Graphique::PourcentTranche(const PartCamembert& t) {
  return LibelleDeuxPoints("") + " " + Pourcentage(std::to_string(t.pourcent));
}

double Graphique::DroiteCamembert() const {
  const int bord = largeurPage > 0 ? largeurPage : std::min(largeurFenetre, GAUCHE_LISTE_ANNEES);
  return bord - kBordCamembert;
}

Graphique::DisqueCamembert Graphique::PlacerCamembert(Canvas& canvas,
                                                      const std::vector<PartCamembert>& tranches,
                                                      double rayon) const {
  // The pie stands 150 from the left, as large as its room allows; labels whose firms' names need
  // more room beside it move it right and, where the room is still short, make it smaller, down to
  // half its size, so that a label names its firm whole. The names still too long are cut.
  const double bord = kEcartCamembert + kBordCamembert;
  const double droite = DroiteCamembert();
  double gauche = 0;
  double aDroite = 0;
  for (const PartCamembert& t : tranches) {
    const double l = static_cast<double>(canvas.LargeurTexte(NomTranche(t) + PourcentTranche(t))) / facteurX;
    double& cote = EtiquetteADroite(t.debut, t.fin) ? aDroite : gauche;
    cote = std::max(cote, l);
  }
  DisqueCamembert d{std::max(150.0, kBordCamembert + gauche + bord), static_cast<double>(hautGraphe), rayon};
  const double place = droite - aDroite - bord - d.gauche;
  if (place < 2 * rayon) {
    d.rayon = std::max(rayon / 2, place / 2);
    // Centred on the same height as a pie of full size.
    d.haut = hautGraphe + rayon - d.rayon;
  }
  return d;
}

std::vector<std::string> LignesEtiquetteCamembert(Canvas& canvas, const std::string& nom,
                                                  const std::string& pourcent, int largeur) {
  if (canvas.LargeurTexte(nom + pourcent) <= largeur) return {nom + pourcent};
  // Between words; a word wider than the room alone is broken between its characters.
  std::vector<std::string> lignes;
  for (const std::string& morceau : CouperEnLignes(canvas, nom, largeur)) {
    if (canvas.LargeurTexte(morceau) <= largeur) {
      lignes.push_back(morceau);
      continue;
    }
    std::string ligne;
    for (std::size_t i = 0; i < morceau.size();) {
      const std::size_t n =
          std::min(utf8::LongueurSequence(static_cast<unsigned char>(morceau[i])), morceau.size() - i);
      const std::string caractere = morceau.substr(i, n);
      if (!ligne.empty() && canvas.LargeurTexte(ligne + caractere) > largeur) {
        lignes.push_back(ligne);
        ligne.clear();
      }
      ligne += caractere;
      i += n;
    }
    if (!ligne.empty()) lignes.push_back(ligne);
  }
  const auto tient = [&](const std::string& texte) { return canvas.LargeurTexte(texte) <= largeur; };
  if (tient(lignes.back() + pourcent)) {
    lignes.back() += pourcent;
    return lignes;
  }
  // The last word goes down with the percentage where they fit together: a percentage alone on
  // its line would read as a label of its own.
  const std::size_t blanc = lignes.back().rfind(' ');
  if (blanc != std::string::npos && blanc > 0 && tient(lignes.back().substr(blanc + 1) + pourcent)) {
    std::string mot = lignes.back().substr(blanc + 1);
    lignes.back().resize(blanc);
    lignes.push_back(mot + pourcent);
  } else {
    // The percentage on a line of its own, without the blank that joined it to the name.
    const std::size_t debut = pourcent.find_first_not_of(' ');
    lignes.push_back(debut == std::string::npos ? pourcent : pourcent.substr(debut));
  }
  return lignes;
}

void Graphique::EcrireEtiquettesCamembert(Canvas& canvas, const std::vector<PartCamembert>& tranches,
                                          const DisqueCamembert& disque) {
  // A slice on the right is named right of the pie, one on the left left of it, each label at its
  // slice's height or as near it as the labels before it leave, tied to its slice by a line, its
  // name cut with a sign where the room is short.
  const double r = disque.rayon;
  const double cx = disque.gauche + r;
  const double cy = disque.haut + r;
  const double droiteGauche = disque.gauche - kEcartCamembert - kBordCamembert;
  const double gaucheDroite = disque.gauche + 2 * r + kEcartCamembert + kBordCamembert;
  const double droite = DroiteCamembert();
  const double hauteurTexte = static_cast<double>(canvas.HauteurTexte("0")) / facteurY;
  // Labels of several lines may stand lower under the pie than one line would, down to the chart's
  // room, or the page's on paper; above it, the page's lines keep their room.
  const double bas = std::max(
      disque.haut + 2 * r + 2 * hauteurTexte,
      hauteurPage > 0 ? hauteurPage - 2 * hauteurTexte : static_cast<double>(hautGraphe + hauteurGraphe));
  const Boite cadre{0, disque.haut - 2 * hauteurTexte, droite + kBordCamembert, bas};
  PlaceurEtiquettes placeur(cadre, 1, facteurX, facteurY);
  placeur.Obstacles().Zone({disque.gauche, disque.haut, disque.gauche + 2 * r, disque.haut + 2 * r});
  for (const PartCamembert& t : tranches) {
    const double m = kDeuxPiCamembert * (t.debut + (t.fin - t.debut) * 0.5);
    const bool aDroite = EtiquetteADroite(t.debut, t.fin);
    const double xBord = cx + r * std::cos(m);
    const double yBord = cy + r * std::sin(m);
    // The name whole and its percentage, on as many lines as the room beside the pie asks.
    const double room = (aDroite ? droite - gaucheDroite : droiteGauche - kBordCamembert) * facteurX;
    const std::vector<std::string> lignes =
        LignesEtiquetteCamembert(canvas, NomTranche(t), PourcentTranche(t), TronquerEntier(room));
    double l = 0;
    for (const std::string& ligne : lignes)
      l = std::max(l, static_cast<double>(canvas.LargeurTexte(ligne)) / facteurX);
    const double hauteur = hauteurTexte * static_cast<double>(lignes.size());
    const double x = aDroite ? gaucheDroite : droiteGauche - l;
    std::vector<Boite> candidats;
    for (int ecart = 0; ecart <= 2 * r + hauteur; ++ecart)
      for (const int sens : {1, -1}) {
        if (ecart == 0 && sens == -1) continue;
        const double haut = yBord - hauteur / 2 + sens * ecart;
        candidats.push_back({x, haut, x + l, haut + hauteur});
      }
    const std::optional<Boite> b = placeur.Placer(candidats, -1);
    if (!b) continue;
    const double milieu = (b->haut + b->bas) / 2;
    const double xFin = aDroite ? gaucheDroite - 4 : droiteGauche + 4;
    canvas.stylo = {Trace(t.f).couleur, 1, StyleTrait::Continu};
    const double xCoude = aDroite ? xFin - kEcartCamembert / 2 : xFin + kEcartCamembert / 2;
    canvas.Ligne({DX(xBord), DY(yBord)}, {DX(xCoude), DY(milieu)});
    canvas.Ligne({DX(xCoude), DY(milieu)}, {DX(xFin), DY(milieu)});
    canvas.brosse.style = BROSSE_VIDE;
    // Left of the pie the lines end against it, right of it they start from it.
    for (std::size_t i = 0; i < lignes.size(); ++i) {
      const double li = static_cast<double>(canvas.LargeurTexte(lignes[i])) / facteurX;
      const double xi = aDroite ? b->gauche : b->droite - li;
      canvas.SortieTexte(DX(xi), DY(b->haut + hauteurTexte * static_cast<double>(i)), lignes[i]);
    }
  }
  canvas.stylo = {COULEUR_NOIR, 1, StyleTrait::Continu};
}

}  // namespace tn
