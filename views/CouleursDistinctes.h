#pragma once
// The colours a chart draws its firms in, told apart from one another on the screen and on a
// greyscale printer. A firm's chosen colour is deepened until it reads on the chart's ground, and
// two chosen colours can then become one (a near-white and a light grey both turn the same grey, a
// pale and a plain yellow two olives); two colours told apart by their hue alone (a red and a
// magenta) print as one grey. Every chart therefore draws each firm in a colour that stands apart
// from every other firm's and from the sum's and the average's (SeDistinguent: at least
// DISTANCE_COULEURS_MIN apart by the CIEDE2000 colour difference, and ECART_CLARTE_MIN apart in the
// lightness of the greys they print as): a firm too near another is moved in lightness, keeping its
// hue, and where no lightness both reads on the ground and stands apart, it keeps its colour and
// takes a mark of its own (a marker shape on a line or a point, a hatch on a bar or a slice). The
// teachers' chosen colours stay as chosen in the game and on the firm swatches: only what a chart
// draws moves.

#include <cstdint>
#include <vector>

#include "platform/Canvas.h"

namespace tn {

// A colour in the CIE L*a*b* space (D65 white).
struct CouleurLab {
  double L = 0;
  double a = 0;
  double b = 0;
};
CouleurLab VersLab(Couleur c);
// The nearest sRGB colour, each channel clamped to 0 .. 255.
Couleur DepuisLab(const CouleurLab& lab);

// The CIEDE2000 colour difference (kL = kC = kH = 1): about 1 for two colours a trained eye just
// tells apart side by side, 10 and more for two thin lines told apart at a glance.
double DistanceCIEDE2000(const CouleurLab& x, const CouleurLab& y);
double DistanceCouleurs(Couleur x, Couleur y);

// The least CIEDE2000 difference between two colours one chart draws.
constexpr double DISTANCE_COULEURS_MIN = 12.0;

// How a printer turns a colour into a grey: by its luminance (the CIE lightness, as a
// colour-managed driver does), or by the weighted sum of its coded channels (0.299 red, 0.587
// green, 0.114 blue, as most office printers and PDF rasterisers do). The two part widely on
// saturated colours: a pure red prints as a grey of lightness 53 by the first, 32 by the second.
enum class ConversionGris { Luminance, Canaux };

// The CIE lightness L* (0 black .. 100 white) of the grey `c` prints as by `conversion`.
double ClarteGrise(Couleur c, ConversionGris conversion);

// The difference in lightness of the greys two colours print as, the smaller of the two
// conversions': the step a reader must see on greyscale paper, whichever printer made it.
double EcartClarteImprimee(Couleur x, Couleur y);

// The least difference in printed lightness between two colours one chart draws: a step of grey a
// reader tells apart at a glance.
constexpr double ECART_CLARTE_MIN = 10.0;

// Whether two colours drawn in the same form are told apart both on the screen and on greyscale
// paper.
bool SeDistinguent(Couleur x, Couleur y);

// How one firm is drawn: its colour and, where colour alone cannot tell it apart, its own mark
// (0: none, the common circle or the firm's chosen brush; 1, 2, ...: each firm's own, different
// from every other's).
struct TraceFirme {
  Couleur couleur = COULEUR_NOIR;
  int marque = 0;
  bool operator==(const TraceFirme&) const = default;
};

// A look a chart keeps for a series of its own (the sum, the average): its colour and the form it
// is drawn in, or FORME_TOUTES for a colour kept apart from every firm whatever its form.
constexpr int FORME_TOUTES = -1;
struct LookReserve {
  Couleur couleur = COULEUR_NOIR;
  int forme = FORME_TOUTES;
};

// The firms' drawn looks for chosen colours `choisies` on the ground `fond`, each colour with at
// least the contrast `contraste` against it. A firm's form is its mark on a chart of lines or
// points; on a chart of areas, given the firms' chosen brushes `brosses`, the brush it is filled
// with (StyleRempli), so that a firm's extra hatch is never another firm's chosen one. Two firms of
// the same form, or a firm and a reserved look of its form, have colours that SeDistinguent. The
// firms are taken in order: the later of two near colours moves. Depends only on the colours and
// brushes given, so that a firm keeps its look whichever firms a chart shows. Two looks are told
// apart when their forms differ or their colours SeDistinguent.
// `marques` is how many looks the chart has besides colour (a line chart's marker shapes, a bar
// chart's hatches, 1 for none): a firm takes the first mark, mark 0 first, in which a lightness a
// few steps from its own sets it apart, so that its colour stays recognisable; failing that, the
// first mark in which any lightness that reads does.
std::vector<TraceFirme> TracesDistinctes(const std::vector<Couleur>& choisies, Couleur fond,
                                         const std::vector<LookReserve>& reservees, int marques,
                                         double contraste = CONTRASTE_TRAIT,
                                         const std::vector<std::uint8_t>& brosses = {});

// The marks a chart of lines or points can give (marker shapes) and a chart of areas (hatches).
constexpr int MARQUES_POINTS = 10;
constexpr int MARQUES_REMPLIS = 6;

// The drawn look of the firms of the game in play, from their chosen colours, on `fond`: on a
// chart of lines (marques MARQUES_POINTS) apart from the sum's black circles and in colour from
// `moyenne`, the average's; on a chart of areas (MARQUES_REMPLIS) by their chosen brushes, apart
// from the sum's black hatch.
std::vector<TraceFirme> TracesEntreprises(Couleur fond, Couleur moyenne, int marques);

// The sum's bar and slice brush, which no firm's own mark takes.
constexpr std::uint8_t BROSSE_SOMME = BROSSE_DIAGONALE_DESCENDANTE;

// A firm's mark drawn at `centre`, within the box of a circle of `rayon` screen dots centred on it,
// outlined with the pen and filled with the brush: a circle for mark 0, then a square, a triangle,
// a diamond and a triangle pointing down, and those again filled with the pen's colour.
void DessinerMarque(Canvas& canvas, Point centre, int rayon, int marque);

// The brush style of a firm's bar or slice: its chosen one, or for a firm with its own mark a hatch
// of its own, never the sum's.
std::uint8_t StyleRempli(std::uint8_t choisi, int marque);

}  // namespace tn
