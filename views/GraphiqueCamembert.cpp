// The pie chart: each chosen firm's share of the total of all firms in play, for one year.
#include "views/Graphique.h"

#include <algorithm>
#include <cmath>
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
namespace TN_FICHIER {

// 2π as the pie has always taken it.
constexpr double kDeuxPiCamembert = 6.2831854;
// Between the pie and its labels: the leader line's bend and the room past its end.
constexpr double kEcartCamembert = 20;
constexpr double kBordCamembert = 4;

// Whether a slice's label stands right of the pie: its slice's middle on the right half.
bool EtiquetteADroite(double debut, double fin) {
  return std::cos(kDeuxPiCamembert * (debut + (fin - debut) * 0.5)) > 0;
}

}  // namespace TN_FICHIER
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
    const double debut = TN_FICHIER::kDeuxPiCamembert * t.debut;
    const double fin = TN_FICHIER::kDeuxPiCamembert * t.fin;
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
  // On the screen the list stands at the window's right, wherever the window's width puts it.
  const int bord = largeurPage > 0 ? largeurPage : largeurFenetre - RETRAIT_LISTE_ANNEES;
  return bord - TN_FICHIER::kBordCamembert;
}

Graphique::DisqueCamembert Graphique::PlacerCamembert(Canvas& canvas,
                                                      const std::vector<PartCamembert>& tranches,
                                                      double rayon) const {
  // The pie stands 150 from the left, as large as its room allows; labels whose firms' names need
  // more room beside it move it left or right and, where the room is still short, make it smaller,
  // down to half its size. Past that the labels are wrapped between their words: the two sides
  // share the room left, the side with the shorter labels giving the other what it does not need,
  // and each side keeps at least the room of its longest word, so that no word is broken.
  const double bord = TN_FICHIER::kEcartCamembert + TN_FICHIER::kBordCamembert;
  const double droite = DroiteCamembert();
  double gauche = 0;
  double aDroite = 0;
  double motGauche = 0;
  double motDroite = 0;
  for (const PartCamembert& t : tranches) {
    const std::string nom = NomTranche(t);
    const std::string pourcent = PourcentTranche(t);
    const bool cote = TN_FICHIER::EtiquetteADroite(t.debut, t.fin);
    double& ligne = cote ? aDroite : gauche;
    double& mot = cote ? motDroite : motGauche;
    ligne = std::max(ligne, static_cast<double>(canvas.LargeurTexte(nom + pourcent)) / facteurX);
    for (const std::string& m : CouperEnLignes(canvas, nom, 0))
      mot = std::max(mot, static_cast<double>(canvas.LargeurTexte(m)) / facteurX);
    // The percentage may go down to a line of its own, without the blank that joins it.
    const std::size_t chiffres = std::min(pourcent.find_first_not_of(' '), pourcent.size());
    mot = std::max(mot, static_cast<double>(canvas.LargeurTexte(pourcent.substr(chiffres))) / facteurX);
  }
  const double rayonMinimal = rayon / 2;
  const double place = droite - 2 * TN_FICHIER::kBordCamembert - 2 * bord - 2 * rayonMinimal;
  if (gauche + aDroite > place) {
    const double moitie = place / 2;
    if (gauche <= moitie)
      aDroite = place - gauche;
    else if (aDroite <= moitie)
      gauche = place - aDroite;
    else
      gauche = aDroite = moitie;
    gauche = std::max(gauche, std::min(motGauche, place - motDroite));
    aDroite = std::max(aDroite, std::min(motDroite, place - gauche));
  }
  DisqueCamembert d{std::max(150.0, TN_FICHIER::kBordCamembert + gauche + bord),
                    static_cast<double>(hautGraphe), rayon};
  if (droite - aDroite - bord - d.gauche < 2 * rayon) d.gauche = TN_FICHIER::kBordCamembert + gauche + bord;
  const double reste = droite - aDroite - bord - d.gauche;
  if (reste < 2 * rayon) {
    d.rayon = std::max(rayonMinimal, reste / 2);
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

namespace {
namespace TN_FICHIER {

// A slice's label, its lines as they are wrapped, and where it is placed.
struct EtiquetteCamembert {
  int f = 0;
  bool aDroite = false;
  double xBord = 0;  // the middle of its slice's rim
  double yBord = 0;
  std::vector<std::string> lignes;
  std::string pourcent;  // after the name on its last line
  int place = 0;         // the room of a line, in canvas units
  double largeur = 0;
  double hauteur = 0;
  double haut = 0;
};

// The label cut to its first `lignes` lines, the last one the rest of the name cut with "…" to
// leave the percentage its room after it.
void CouperEtiquetteCamembert(Canvas& canvas, EtiquetteCamembert& e, std::size_t lignes) {
  std::string reste;
  for (std::size_t i = lignes - 1; i < e.lignes.size(); ++i)
    reste += (reste.empty() ? "" : " ") + e.lignes[i];
  // The percentage ends the last line, or stands alone on it without the blank that joins it.
  const std::string seul = e.pourcent.substr(std::min(e.pourcent.find_first_not_of(' '), e.pourcent.size()));
  if (reste.size() >= seul.size() && reste.compare(reste.size() - seul.size(), seul.size(), seul) == 0)
    reste.resize(reste.size() - seul.size());
  while (!reste.empty() && reste.back() == ' ') reste.pop_back();
  e.lignes.resize(lignes);
  e.lignes.back() =
      TronquerTexte(canvas, reste, std::max(1, e.place - canvas.LargeurTexte(e.pourcent))) + e.pourcent;
}

// Stacks one side's labels, in the order of their slices' heights, each at its slice's height or
// as near it as the labels above leave it, from `haut` down, and moves them up together where
// they would pass `bas`. False when they do not all stand between the two: they then run on from
// `haut` down, each under the one before.
bool EmpilerEtiquettesCamembert(std::vector<EtiquetteCamembert*>& cote, double haut, double bas,
                                double ecart) {
  std::stable_sort(cote.begin(), cote.end(), [](const EtiquetteCamembert* a, const EtiquetteCamembert* b) {
    return a->yBord < b->yBord;
  });
  double suivant = haut;
  for (EtiquetteCamembert* e : cote) {
    e->haut = std::max(e->yBord - e->hauteur / 2, suivant);
    suivant = e->haut + e->hauteur + ecart;
  }
  double limite = bas;
  for (auto it = cote.rbegin(); it != cote.rend(); ++it) {
    (*it)->haut = std::min((*it)->haut, limite - (*it)->hauteur);
    limite = (*it)->haut - ecart;
  }
  if (cote.empty() || cote.front()->haut >= haut) return true;
  suivant = haut;
  for (EtiquetteCamembert* e : cote) {
    e->haut = suivant;
    suivant = e->haut + e->hauteur + ecart;
  }
  return false;
}

}  // namespace TN_FICHIER
}  // namespace

void Graphique::EcrireEtiquettesCamembert(Canvas& canvas, const std::vector<PartCamembert>& tranches,
                                          const DisqueCamembert& disque) {
  // A slice on the right is named right of the pie, one on the left left of it, each label at its
  // slice's height or as near it as the labels of its side leave, tied to its slice by a line: its
  // firm's name whole and its percentage, wrapped between words in the room beside the pie. Labels
  // too many for the height of their side are set smaller, down to a size still read.
  const double r = disque.rayon;
  const double cx = disque.gauche + r;
  const double cy = disque.haut + r;
  const double droiteGauche = disque.gauche - TN_FICHIER::kEcartCamembert - TN_FICHIER::kBordCamembert;
  const double gaucheDroite =
      disque.gauche + 2 * r + TN_FICHIER::kEcartCamembert + TN_FICHIER::kBordCamembert;
  const double droite = DroiteCamembert();
  const Police police = canvas.police;
  std::vector<TN_FICHIER::EtiquetteCamembert> etiquettes;
  std::vector<TN_FICHIER::EtiquetteCamembert*> gauches;
  std::vector<TN_FICHIER::EtiquetteCamembert*> droites;
  double hauteurTexte = 0;
  double haut = 0;
  double bas = 0;
  bool tiennent = false;
  // Half a line between two labels tells a label of several lines from the next; a quarter where
  // the side's height is short, before the labels are set smaller.
  const auto empiler = [&] {
    for (const double ecart : {hauteurTexte / 2, hauteurTexte / 4}) {
      const bool aGauche = TN_FICHIER::EmpilerEtiquettesCamembert(gauches, haut, bas, ecart);
      if (TN_FICHIER::EmpilerEtiquettesCamembert(droites, haut, bas, ecart) && aGauche) return true;
    }
    return false;
  };
  for (int taille = police.taille;; taille += taille > 0 ? -1 : 1) {
    canvas.police.taille = taille;
    hauteurTexte = static_cast<double>(canvas.HauteurTexte("0")) / facteurY;
    // Labels of several lines may stand lower under the pie than one line would, down to the
    // page's room on paper, where above the pie the page's lines keep theirs; on the screen they
    // take the room between the window's panels, under the lists and over the bottom buttons.
    haut = hauteurPage > 0 ? hautGraphe - 2 * hauteurTexte : HautLegendeMin();
    bas = std::max(disque.haut + 2 * r + 2 * hauteurTexte,
                   hauteurPage > 0 ? hauteurPage - 2 * hauteurTexte
                                   : std::max<double>(hautGraphe + hauteurGraphe, BasLegendeMax()));
    etiquettes.clear();
    for (const PartCamembert& t : tranches) {
      TN_FICHIER::EtiquetteCamembert e;
      e.f = t.f;
      const double m = TN_FICHIER::kDeuxPiCamembert * (t.debut + (t.fin - t.debut) * 0.5);
      e.aDroite = TN_FICHIER::EtiquetteADroite(t.debut, t.fin);
      e.xBord = cx + r * std::cos(m);
      e.yBord = cy + r * std::sin(m);
      const double room =
          (e.aDroite ? droite - gaucheDroite : droiteGauche - TN_FICHIER::kBordCamembert) * facteurX;
      e.pourcent = PourcentTranche(t);
      e.place = TronquerEntier(room);
      e.lignes = LignesEtiquetteCamembert(canvas, NomTranche(t), e.pourcent, e.place);
      for (const std::string& ligne : e.lignes)
        e.largeur = std::max(e.largeur, static_cast<double>(canvas.LargeurTexte(ligne)) / facteurX);
      e.hauteur = hauteurTexte * static_cast<double>(e.lignes.size());
      etiquettes.push_back(std::move(e));
    }
    gauches.clear();
    droites.clear();
    for (TN_FICHIER::EtiquetteCamembert& e : etiquettes) (e.aDroite ? droites : gauches).push_back(&e);
    tiennent = empiler();
    if (tiennent || std::abs(taille) <= TAILLE_TEXTE_MIN_GRAPHIQUE) break;
  }
  // Names too long for their side's height even in the smallest size, as ten names of 99
  // characters beside a pie in a small window: the labels of the most lines lose their last ones,
  // a line at a time, the name cut with "…" before its percentage, until each side holds its
  // labels rather than running under what stands below the chart.
  std::size_t lignesMax = 0;
  for (const TN_FICHIER::EtiquetteCamembert& e : etiquettes) lignesMax = std::max(lignesMax, e.lignes.size());
  while (!tiennent && lignesMax > 1) {
    --lignesMax;
    for (TN_FICHIER::EtiquetteCamembert& e : etiquettes) {
      if (e.lignes.size() <= lignesMax) continue;
      TN_FICHIER::CouperEtiquetteCamembert(canvas, e, lignesMax);
      e.largeur = 0;
      for (const std::string& ligne : e.lignes)
        e.largeur = std::max(e.largeur, static_cast<double>(canvas.LargeurTexte(ligne)) / facteurX);
      e.hauteur = hauteurTexte * static_cast<double>(e.lignes.size());
    }
    tiennent = empiler();
  }
  for (const TN_FICHIER::EtiquetteCamembert& e : etiquettes) {
    const double milieu = e.haut + e.hauteur / 2;
    const double xFin = e.aDroite ? gaucheDroite - 4 : droiteGauche + 4;
    canvas.stylo = {Trace(e.f).couleur, 1, StyleTrait::Continu};
    const double xCoude =
        e.aDroite ? xFin - TN_FICHIER::kEcartCamembert / 2 : xFin + TN_FICHIER::kEcartCamembert / 2;
    canvas.Ligne({DX(e.xBord), DY(e.yBord)}, {DX(xCoude), DY(milieu)});
    canvas.Ligne({DX(xCoude), DY(milieu)}, {DX(xFin), DY(milieu)});
    canvas.brosse.style = BROSSE_VIDE;
    // Left of the pie the lines end against it, right of it they start from it.
    for (std::size_t i = 0; i < e.lignes.size(); ++i) {
      const double li = static_cast<double>(canvas.LargeurTexte(e.lignes[i])) / facteurX;
      const double xi = e.aDroite ? gaucheDroite : droiteGauche - li;
      canvas.SortieTexte(DX(xi), DY(e.haut + hauteurTexte * static_cast<double>(i)), e.lignes[i]);
    }
  }
  canvas.police = police;
  canvas.stylo = {COULEUR_NOIR, 1, StyleTrait::Continu};
}

}  // namespace tn
