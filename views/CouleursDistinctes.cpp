#include "views/CouleursDistinctes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/GameData.h"

namespace tn {

namespace {
namespace TN_FICHIER {

constexpr double kPi = 3.14159265358979323846;

// The D65 white of sRGB.
constexpr double kXn = 0.95047;
constexpr double kYn = 1.0;
constexpr double kZn = 1.08883;

// The linear light of a coded sRGB level 0 .. 255 (fractions allowed).
double Lineaire(double canal) {
  const double v = canal / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

int Canal(double lineaire) {
  const double v = lineaire <= 0.0031308 ? 12.92 * lineaire : 1.055 * std::pow(lineaire, 1 / 2.4) - 0.055;
  return std::clamp(static_cast<int>(std::lround(v * 255)), 0, 255);
}

double FonctionCie(double t) {
  constexpr double d = 6.0 / 29.0;
  return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29.0;
}

double FInverse(double t) {
  constexpr double d = 6.0 / 29.0;
  return t > d ? t * t * t : 3 * d * d * (t - 4.0 / 29.0);
}

double Degres(double radians) {
  return radians * 180 / kPi;
}

double Radians(double degres) {
  return degres * kPi / 180;
}

// The hue angle of (b, a) in degrees, 0 .. 360.
double Teinte(double b, double a) {
  if (a == 0 && b == 0) return 0;
  const double h = Degres(std::atan2(b, a));
  return h < 0 ? h + 360 : h;
}

// The steps of lightness tried for a firm too near another, nearest first: first within a few
// steps, which keep the colour the teacher chose recognisable, in every mark; then as far as the
// lightness goes.
constexpr double kPasClarte = 2;
constexpr int kPasProches = 8;
constexpr int kPasMaxCouleurs = 50;

// Whether a firm of colour `c` drawn in the form `forme` is told apart from the firms before it
// and from the reserved looks.
bool Distincte(Couleur c, int forme, const std::vector<int>& formesAvant,
               const std::vector<TraceFirme>& avant, const std::vector<LookReserve>& reservees) {
  for (std::size_t j = 0; j < avant.size(); ++j)
    if (formesAvant[j] == forme && !SeDistinguent(c, avant[j].couleur)) return false;
  for (const LookReserve& r : reservees)
    if ((r.forme == FORME_TOUTES || r.forme == forme) && !SeDistinguent(c, r.couleur)) return false;
  return true;
}

}  // namespace TN_FICHIER
}  // namespace

CouleurLab VersLab(Couleur c) {
  const double r = TN_FICHIER::Lineaire(RougeDe(c));
  const double v = TN_FICHIER::Lineaire(VertDe(c));
  const double b = TN_FICHIER::Lineaire(BleuDe(c));
  const double x = 0.4124564 * r + 0.3575761 * v + 0.1804375 * b;
  const double y = 0.2126729 * r + 0.7151522 * v + 0.0721750 * b;
  const double z = 0.0193339 * r + 0.1191920 * v + 0.9503041 * b;
  const double fx = TN_FICHIER::FonctionCie(x / TN_FICHIER::kXn);
  const double fy = TN_FICHIER::FonctionCie(y / TN_FICHIER::kYn);
  const double fz = TN_FICHIER::FonctionCie(z / TN_FICHIER::kZn);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

Couleur DepuisLab(const CouleurLab& lab) {
  const double fy = (lab.L + 16) / 116;
  const double x = TN_FICHIER::kXn * TN_FICHIER::FInverse(fy + lab.a / 500);
  const double y = TN_FICHIER::kYn * TN_FICHIER::FInverse(fy);
  const double z = TN_FICHIER::kZn * TN_FICHIER::FInverse(fy - lab.b / 200);
  const double r = 3.2404542 * x - 1.5371385 * y - 0.4985314 * z;
  const double v = -0.9692660 * x + 1.8760108 * y + 0.0415560 * z;
  const double b = 0.0556434 * x - 0.2040259 * y + 1.0572252 * z;
  return RVB(TN_FICHIER::Canal(std::max(0.0, r)), TN_FICHIER::Canal(std::max(0.0, v)),
             TN_FICHIER::Canal(std::max(0.0, b)));
}

double DistanceCIEDE2000(const CouleurLab& x, const CouleurLab& y) {
  const double c1 = std::hypot(x.a, x.b);
  const double c2 = std::hypot(y.a, y.b);
  const double cMoy = (c1 + c2) / 2;
  const double c7 = std::pow(cMoy, 7);
  const double g = 0.5 * (1 - std::sqrt(c7 / (c7 + std::pow(25.0, 7))));
  const double a1 = (1 + g) * x.a;
  const double a2 = (1 + g) * y.a;
  const double cp1 = std::hypot(a1, x.b);
  const double cp2 = std::hypot(a2, y.b);
  const double hp1 = TN_FICHIER::Teinte(x.b, a1);
  const double hp2 = TN_FICHIER::Teinte(y.b, a2);

  const double dL = y.L - x.L;
  const double dC = cp2 - cp1;
  double dh = 0;
  if (cp1 * cp2 != 0) {
    dh = hp2 - hp1;
    if (dh > 180)
      dh -= 360;
    else if (dh < -180)
      dh += 360;
  }
  const double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(TN_FICHIER::Radians(dh / 2));

  const double lMoy = (x.L + y.L) / 2;
  const double cpMoy = (cp1 + cp2) / 2;
  double hMoy = hp1 + hp2;
  if (cp1 * cp2 != 0) {
    if (std::abs(hp1 - hp2) <= 180)
      hMoy /= 2;
    else
      hMoy = hMoy < 360 ? (hMoy + 360) / 2 : (hMoy - 360) / 2;
  }
  const double t = 1 - 0.17 * std::cos(TN_FICHIER::Radians(hMoy - 30)) +
                   0.24 * std::cos(TN_FICHIER::Radians(2 * hMoy)) +
                   0.32 * std::cos(TN_FICHIER::Radians(3 * hMoy + 6)) -
                   0.20 * std::cos(TN_FICHIER::Radians(4 * hMoy - 63));
  const double dTheta = 30 * std::exp(-std::pow((hMoy - 275) / 25, 2));
  const double cp7 = std::pow(cpMoy, 7);
  const double rc = 2 * std::sqrt(cp7 / (cp7 + std::pow(25.0, 7)));
  const double l50 = (lMoy - 50) * (lMoy - 50);
  const double sl = 1 + 0.015 * l50 / std::sqrt(20 + l50);
  const double sc = 1 + 0.045 * cpMoy;
  const double sh = 1 + 0.015 * cpMoy * t;
  const double rt = -std::sin(TN_FICHIER::Radians(2 * dTheta)) * rc;
  const double ql = dL / sl;
  const double qc = dC / sc;
  const double qh = dH / sh;
  return std::sqrt(ql * ql + qc * qc + qh * qh + rt * qc * qh);
}

double DistanceCouleurs(Couleur x, Couleur y) {
  return DistanceCIEDE2000(VersLab(x), VersLab(y));
}

double ClarteGrise(Couleur c, ConversionGris conversion) {
  if (conversion == ConversionGris::Luminance) return VersLab(c).L;
  const double gris = 0.299 * RougeDe(c) + 0.587 * VertDe(c) + 0.114 * BleuDe(c);
  return 116 * TN_FICHIER::FonctionCie(TN_FICHIER::Lineaire(gris)) - 16;
}

double EcartClarteImprimee(Couleur x, Couleur y) {
  return std::min(
      std::abs(ClarteGrise(x, ConversionGris::Luminance) - ClarteGrise(y, ConversionGris::Luminance)),
      std::abs(ClarteGrise(x, ConversionGris::Canaux) - ClarteGrise(y, ConversionGris::Canaux)));
}

bool SeDistinguent(Couleur x, Couleur y) {
  return DistanceCouleurs(x, y) >= DISTANCE_COULEURS_MIN && EcartClarteImprimee(x, y) >= ECART_CLARTE_MIN;
}

std::vector<TraceFirme> TracesDistinctes(const std::vector<Couleur>& choisies, Couleur fond,
                                         const std::vector<LookReserve>& reservees, int marques,
                                         double contraste, const std::vector<std::uint8_t>& brosses) {
  // A firm's form with a mark: the mark itself, or on a chart of areas the brush it fills with.
  const auto forme = [&](std::size_t i, int m) {
    return i < brosses.size() ? static_cast<int>(StyleRempli(brosses[i], m)) : m;
  };
  std::vector<TraceFirme> traces;
  std::vector<int> formes;
  traces.reserve(choisies.size());
  formes.reserve(choisies.size());
  for (std::size_t i = 0; i < choisies.size(); ++i) {
    const Couleur lisible = CouleurAssombrie(choisies[i], fond, contraste);
    const CouleurLab lab = VersLab(lisible);
    TraceFirme trace{lisible, 0};
    bool trouve = false;
    for (const int pasMax : {TN_FICHIER::kPasProches, TN_FICHIER::kPasMaxCouleurs})
      for (int m = 0; m < std::max(1, marques) && !trouve; ++m) {
        const int f = forme(i, m);
        // A mark whose brush is the firm's own chosen one is no new look.
        if (m > 0 && f == forme(i, 0)) continue;
        // Its own lightness first, then lighter or darker by growing steps, as long as it reads.
        for (int pas = 0; pas <= pasMax && !trouve; ++pas) {
          for (const int sens : {-1, 1}) {
            if (pas == 0 && sens == 1) continue;
            const double L = lab.L + sens * pas * TN_FICHIER::kPasClarte;
            if (L < 0 || L > 100) continue;
            const Couleur c = pas == 0 ? lisible : DepuisLab({L, lab.a, lab.b});
            if (Contraste(c, fond) < contraste) continue;
            if (!TN_FICHIER::Distincte(c, f, formes, traces, reservees)) continue;
            trace = {c, m};
            trouve = true;
            break;
          }
        }
      }
    traces.push_back(trace);
    formes.push_back(forme(i, trace.marque));
  }
  return traces;
}

std::vector<TraceFirme> TracesEntreprises(Couleur fond, Couleur moyenne, int marques) {
  std::vector<Couleur> choisies;
  std::vector<std::uint8_t> brosses;
  for (int e = 0; e < NombreEntreprises && e < NB_ENTREPRISES_MAX; ++e) {
    choisies.push_back(CouleurEntreprise[e]);
    brosses.push_back(StyleEntreprise[e]);
  }
  // Bars and slices: the sum's is a black hatch, and no average is drawn. Lines: the sum's black
  // circles on its dashes, and the average's grey kept from every firm.
  if (marques == MARQUES_REMPLIS)
    return TracesDistinctes(choisies, fond, {{COULEUR_NOIR, BROSSE_SOMME}}, marques, CONTRASTE_TRAIT,
                            brosses);
  return TracesDistinctes(choisies, fond, {{COULEUR_NOIR, 0}, {moyenne, FORME_TOUTES}}, marques);
}

void DessinerMarque(Canvas& canvas, Point centre, int rayon, int marque) {
  const int r = canvas.Points(rayon);
  const int s = r - std::max(1, r / 4);
  const int forme = marque % 5;
  const Brosse brosse = canvas.brosse;
  if (marque >= 5) canvas.brosse = {canvas.stylo.couleur, BROSSE_PLEINE};
  const int x = centre.x;
  const int y = centre.y;
  switch (forme) {
    case 0:
      canvas.Ellipse({x - r, y - r, x + r, y + r});
      break;
    case 1:
      canvas.Polygone({{x - s, y - s}, {x + s, y - s}, {x + s, y + s}, {x - s, y + s}});
      break;
    // Every other shape stands inside the circle's box, centred on the point, a quarter of the
    // radius in from its sides: what a chart keeps clear of a circle (a label beside it, whose
    // cell starts on the circle's edge) is clear of the shape's straight edges and corners.
    case 2:
      canvas.Polygone({{x, y - s}, {x + s, y + s}, {x - s, y + s}});
      break;
    case 3:
      canvas.Polygone({{x, y - r}, {x + r, y}, {x, y + r}, {x - r, y}});
      break;
    default:
      canvas.Polygone({{x - s, y - s}, {x + s, y - s}, {x, y + s}});
      break;
  }
  canvas.brosse = brosse;
}

std::uint8_t StyleRempli(std::uint8_t choisi, int marque) {
  // Every hatch but the sum's, the firms' own marks.
  static constexpr std::array<std::uint8_t, 5> kHachures = {
      BROSSE_CROIX_DIAGONALE, BROSSE_DIAGONALE_MONTANTE, BROSSE_CROIX, BROSSE_HORIZONTALE, BROSSE_VERTICALE};
  if (marque <= 0) return choisi;
  return kHachures[static_cast<std::size_t>(marque - 1) % kHachures.size()];
}

}  // namespace tn
