#include "files/LignesFichier.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <istream>
#include <limits>
#include <ostream>
#include <streambuf>
#include <string>
#include <system_error>
#include <type_traits>

#include "files/Cp1252.h"
#include "files/LectureNombre.h"

namespace tn {

namespace {
namespace TN_FICHIER {

constexpr std::string_view FIN_DE_LIGNE = "\r\n";

// Blanks that may follow a number on its line before the stream fails: a line is no longer.
constexpr int RESTE_APRES_NOMBRE_MAX = static_cast<int>(LONGUEUR_LIGNE_MAX);

constexpr int FIN = std::char_traits<char>::eof();

void Ecrire(std::ostream& flux, std::string_view octets) {
  flux.write(octets.data(), static_cast<std::streamsize>(octets.size()));
  flux.write(FIN_DE_LIGNE.data(), static_cast<std::streamsize>(FIN_DE_LIGNE.size()));
}

// The precision of every number the files have always held.
constexpr int CHIFFRES_SIGNIFICATIFS = 6;

template <class T>
std::string Formater(T valeur, int chiffres = CHIFFRES_SIGNIFICATIFS) {
  char tampon[40];
  const auto [fin, erreur] =
      std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::general, chiffres);
  if (erreur != std::errc{}) return "0";
  return std::string(tampon, fin);
}

// The text of fewest digits, from six on, that a reader of type T takes back as `valeur`: written
// from the value widened to a double, as the six-digit text always was, so that every value of six
// significant digits or fewer keeps its text.
template <class T>
std::string FormaterExact(T valeur) {
  if (!std::isfinite(valeur)) return "0";
  constexpr int maximum = std::numeric_limits<T>::max_digits10;
  for (int chiffres = CHIFFRES_SIGNIFICATIFS;; ++chiffres) {
    std::string texte = Formater(static_cast<double>(valeur), chiffres);
    T relu = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), relu);
    if (chiffres >= maximum ||
        (erreur == std::errc{} && fin == texte.data() + texte.size() && relu == valeur))
      return texte;
  }
}

// The float's text of FormaterExact, from its shortest text that reads back whole (one conversion,
// where the search above would convert and read back from six digits up): the six-digit text of a
// normal float is the one of its shortest text's digits when it needs six or fewer, as no other
// decimal of six digits reads back as it (its neighbours are closer than a unit of the sixth
// digit); and it needs more exactly when its shortest text has more. Both then
// come out in the notation of six digits or more: fixed from 1e-4 up to the precision's power of
// ten, scientific with an exponent of two digits at least otherwise.
std::string FormaterExactFloat(float valeur) {
  if (!std::isfinite(valeur)) return "0";
  // Below the normal range a float's neighbours are too far apart for that: several decimals of six
  // digits may read back as it.
  if (std::fpclassify(valeur) == FP_SUBNORMAL) return FormaterExact(valeur);
  char court[32];
  const auto [finCourt, erreur] =
      std::to_chars(court, court + sizeof court, valeur, std::chars_format::scientific);
  if (erreur != std::errc{}) return Formater(static_cast<double>(valeur));
  // "-d.ddde-XX": the sign, the digits, the exponent.
  const char* c = court;
  char sortie[40];
  char* p = sortie;
  if (*c == '-') *p++ = *c++;
  char chiffres[16];
  int n = 0;
  for (; *c != 'e'; ++c)
    if (*c != '.') chiffres[n++] = *c;
  const bool exposantNegatif = c[1] == '-';
  int exposant = 0;
  for (c += 2; c != finCourt; ++c) exposant = exposant * 10 + (*c - '0');
  if (exposantNegatif) exposant = -exposant;
  const int precision = std::max(n, CHIFFRES_SIGNIFICATIFS);
  if (exposant >= -4 && exposant < precision) {
    if (exposant >= 0) {
      for (int k = 0; k <= exposant; ++k) *p++ = k < n ? chiffres[k] : '0';
      if (n > exposant + 1) {
        *p++ = '.';
        for (int k = exposant + 1; k < n; ++k) *p++ = chiffres[k];
      }
    } else {
      *p++ = '0';
      *p++ = '.';
      for (int k = exposant + 1; k < 0; ++k) *p++ = '0';
      for (int k = 0; k < n; ++k) *p++ = chiffres[k];
    }
  } else {
    *p++ = chiffres[0];
    if (n > 1) {
      *p++ = '.';
      for (int k = 1; k < n; ++k) *p++ = chiffres[k];
    }
    *p++ = 'e';
    *p++ = exposantNegatif ? '-' : '+';
    const int absolu = exposantNegatif ? -exposant : exposant;
    if (absolu >= 10)
      *p++ = static_cast<char>('0' + absolu / 10);
    else
      *p++ = '0';
    *p++ = static_cast<char>('0' + absolu % 10);
  }
  return std::string(sortie, p);
}

bool EstBlanc(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool EstChiffre(int c) {
  return c >= '0' && c <= '9';
}

// The line end LF, or CR LF, taken as one; a lone CR is a character of the line.
constexpr int FIN_LIGNE = -2;
static_assert(FIN != FIN_LIGNE);

// The next character of the line, FIN_LIGNE once the line end is taken, FIN at the end of the file.
int Suivant(std::streambuf& tampon) {
  const int c = tampon.sbumpc();
  if (c == '\n') return FIN_LIGNE;
  if (c == '\r' && tampon.sgetc() == '\n') {
    tampon.sbumpc();
    return FIN_LIGNE;
  }
  return c;
}

// Reads the longest prefix that forms a number into `texte`; for a float, a point with its
// digits and an exponent with its digits. `brut` receives the characters of the number as they
// stand in the file, for a message to quote. Returns false when the stream cannot be read. The
// characters consumed past the number (an "e" with no digit after it) are counted in `surplus`.
bool LirePrefixeNombre(std::istream& flux, bool reel, std::string& texte, std::string& brut, int& surplus,
                       bool surSaLigne = false) {
  texte.clear();
  brut.clear();
  surplus = 0;
  if (!flux.good()) {
    flux.setstate(std::ios::failbit);
    return false;
  }
  std::streambuf& tampon = *flux.rdbuf();
  int c = tampon.sgetc();
  while (c != FIN && EstBlanc(c)) {
    if (surSaLigne && (c == '\n' || c == '\r')) {
      flux.setstate(std::ios::failbit);
      return false;
    }
    c = tampon.snextc();
  }
  const auto prendre = [&] {
    brut += static_cast<char>(c);
    c = tampon.snextc();
  };
  if (c == '+' || c == '-') {
    if (c == '-') texte += '-';
    prendre();
  }
  bool chiffres = false;
  while (EstChiffre(c)) {
    texte += static_cast<char>(c), chiffres = true;
    prendre();
  }
  if (reel && c == '.') {
    texte += '.';
    prendre();
    while (EstChiffre(c)) {
      texte += static_cast<char>(c), chiffres = true;
      prendre();
    }
  }
  if (reel && chiffres && (c == 'e' || c == 'E')) {
    std::string exposant = "e";
    const std::size_t avantExposant = brut.size();
    prendre();
    if (c == '+' || c == '-') {
      exposant += static_cast<char>(c);
      prendre();
    }
    bool chiffresExposant = false;
    while (EstChiffre(c)) {
      exposant += static_cast<char>(c), chiffresExposant = true;
      prendre();
    }
    if (chiffresExposant) {
      texte += exposant;
    } else {
      surplus = static_cast<int>(exposant.size());
      brut.resize(avantExposant);
    }
  }
  if (!chiffres) {
    flux.setstate(std::ios::failbit);
    return false;
  }
  return true;
}

// Takes the rest of the line after a number, line end included: only blanks and control
// characters may stand there. Anything else ("12abc", "0,05", "0x10") fails the stream, as does a
// character the reader took past the number (`dejaLus`, an "e" without its digits): a number is
// read whole or not at all, never as the number at the start of its line.
void SauterResteDeLigne(std::istream& flux, int dejaLus) {
  if (dejaLus > 0) {
    flux.setstate(std::ios::failbit);
    return;
  }
  std::streambuf& tampon = *flux.rdbuf();
  for (int reste = 0;;) {
    const int c = Suivant(tampon);
    if (c == FIN_LIGNE) return;
    if (c == FIN) {
      flux.setstate(std::ios::eofbit);
      return;
    }
    if (static_cast<unsigned char>(c) > 32 || ++reste > RESTE_APRES_NOMBRE_MAX) {
      flux.setstate(std::ios::failbit);
      return;
    }
  }
}

// The number read whole from its text by the one reading of numbers, in the form this program
// writes its files in, then the rest of its line skipped; a text that is not a whole number of type
// T fails the stream and gives 0.
template <class T>
T ConvertirNombre(std::istream& flux, const std::string& texte, int surplus) {
  constexpr LargeurNombre largeur = std::is_integral_v<T>      ? LargeurNombre::Entier
                                    : std::is_same_v<T, float> ? LargeurNombre::Reel
                                                               : LargeurNombre::Double;
  // Whether the value is a count is the caller's to tell; here only its type's range counts.
  const NombreLu lu = LireNombreTexte(texte, std::is_integral_v<T> ? GenreNombre::Compte : GenreNombre::Taux,
                                      RouteNombre::PartieSauvegardee, largeur);
  if (!lu.Lu()) {
    flux.setstate(std::ios::failbit);
    return 0;
  }
  SauterResteDeLigne(flux, surplus);
  return static_cast<T>(lu.valeur);
}

template <class T>
T LireFlottant(std::istream& flux, std::string& brut, bool surSaLigne = false) {
  std::string texte;
  int surplus = 0;
  if (!LirePrefixeNombre(flux, true, texte, brut, surplus, surSaLigne)) return 0;
  // "5." and ".5" are numbers of the file; give the parser their plain form.
  if (texte.back() == '.') texte.pop_back();
  const std::size_t signe = texte.front() == '-' ? 1 : 0;
  if (texte[signe] == '.') texte.insert(signe, "0");
  return ConvertirNombre<T>(flux, texte, surplus);
}

}  // namespace TN_FICHIER
}  // namespace

std::string FormaterReel(double valeur) {
  return std::isfinite(valeur) ? TN_FICHIER::Formater(valeur) : "0";
}

void EcrireLigne(std::ostream& flux, std::string_view texte, std::size_t capacite) {
  // In the code page one byte is one character: the cut falls between two characters.
  std::string octets = cp1252::DepuisUtf8(texte);
  octets.resize(std::min({octets.size(), capacite, LONGUEUR_LIGNE_MAX}));
  for (char& o : octets)
    if (o == '\r' || o == '\n') o = ' ';
  TN_FICHIER::Ecrire(flux, octets);
}

std::string FormaterReelExact(float valeur) {
  return TN_FICHIER::FormaterExactFloat(valeur);
}

std::string FormaterDoubleExact(double valeur) {
  return TN_FICHIER::FormaterExact(valeur);
}

bool EcrireReel(std::ostream& flux, float valeur) {
  return EcrireDouble(flux, static_cast<double>(valeur));
}

bool EcrireReelExact(std::ostream& flux, float valeur) {
  TN_FICHIER::Ecrire(flux, FormaterReelExact(valeur));
  return std::isfinite(valeur);
}

bool EcrireDoubleExact(std::ostream& flux, double valeur) {
  TN_FICHIER::Ecrire(flux, FormaterDoubleExact(valeur));
  return std::isfinite(valeur);
}

bool EcrireDouble(std::ostream& flux, double valeur) {
  TN_FICHIER::Ecrire(flux, FormaterReel(valeur));
  return std::isfinite(valeur);
}

void EcrireEntier(std::ostream& flux, std::int32_t valeur) {
  char tampon[16];
  const auto fin = std::to_chars(tampon, tampon + sizeof tampon, valeur).ptr;
  TN_FICHIER::Ecrire(flux, std::string_view(tampon, static_cast<std::size_t>(fin - tampon)));
}

namespace {
namespace TN_FICHIER {

// A file buffer throws when the system cannot read (a folder, a disk error): the reading then
// fails the stream for good, like a file that breaks off, so that every reader refuses the file
// through its usual path and none lets the exception end the program.
template <class Lire>
auto SansErreurLecture(std::istream& flux, Lire lire) -> decltype(lire()) {
  try {
    return lire();
  } catch (const std::exception&) {
    flux.setstate(std::ios::badbit | std::ios::failbit);
    return {};
  }
}

std::string LireLigneSansGarde(std::istream& flux) {
  if (!flux.good()) {
    flux.setstate(std::ios::failbit);
    return {};
  }
  // The line up to its LF, taken from the stream's buffer at once; at the end of the file, what
  // is left (nothing: the stream fails).
  std::string octets;
  std::getline(flux, octets);
  if (flux.fail()) return {};
  // CR LF ends the line as LF does; a CR that ends the file without LF is a character of the line.
  if (!flux.eof() && !octets.empty() && octets.back() == '\r') octets.pop_back();
  if (octets.size() > LONGUEUR_LIGNE_MAX) {
    octets.resize(LONGUEUR_LIGNE_MAX);
    flux.setstate(std::ios::failbit);
  }
  // ASCII is the same bytes in UTF-8: most lines of a game file need no conversion.
  if (std::all_of(octets.begin(), octets.end(), [](char o) { return static_cast<unsigned char>(o) < 0x80; }))
    return octets;
  return cp1252::VersUtf8(octets);
}

std::int32_t LireEntierSansGarde(std::istream& flux, std::string& brut, bool surSaLigne = false) {
  std::string texte;
  int surplus = 0;
  if (!LirePrefixeNombre(flux, false, texte, brut, surplus, surSaLigne)) return 0;
  // A whole number written as a float by an older program ("3.", "3.00000") is the same whole
  // number; a fraction ("2.5") is another number, which the line does not hold whole.
  std::streambuf& tampon = *flux.rdbuf();
  if (tampon.sgetc() == '.') {
    brut += '.';
    for (int c = tampon.snextc(); c == '0'; c = tampon.snextc()) brut += '0';
  }
  return ConvertirNombre<std::int32_t>(flux, texte, surplus);
}

}  // namespace TN_FICHIER
}  // namespace

std::string LireLigne(std::istream& flux) {
  return TN_FICHIER::SansErreurLecture(flux, [&] { return TN_FICHIER::LireLigneSansGarde(flux); });
}
std::int32_t LireEntier(std::istream& flux) {
  std::string brut;
  return LireEntier(flux, brut);
}
float LireReel(std::istream& flux) {
  std::string brut;
  return LireReel(flux, brut);
}
double LireDouble(std::istream& flux) {
  std::string brut;
  return LireDouble(flux, brut);
}
std::int32_t LireEntier(std::istream& flux, std::string& texte) {
  return TN_FICHIER::SansErreurLecture(flux, [&] { return TN_FICHIER::LireEntierSansGarde(flux, texte); });
}
float LireReel(std::istream& flux, std::string& texte) {
  return TN_FICHIER::SansErreurLecture(flux, [&] { return TN_FICHIER::LireFlottant<float>(flux, texte); });
}
double LireDouble(std::istream& flux, std::string& texte) {
  return TN_FICHIER::SansErreurLecture(flux, [&] { return TN_FICHIER::LireFlottant<double>(flux, texte); });
}
std::int32_t LireEntierSurSaLigne(std::istream& flux, std::string& texte) {
  return TN_FICHIER::SansErreurLecture(flux,
                                       [&] { return TN_FICHIER::LireEntierSansGarde(flux, texte, true); });
}
float LireReelSurSaLigne(std::istream& flux, std::string& texte) {
  return TN_FICHIER::SansErreurLecture(flux,
                                       [&] { return TN_FICHIER::LireFlottant<float>(flux, texte, true); });
}
double LireDoubleSurSaLigne(std::istream& flux, std::string& texte) {
  return TN_FICHIER::SansErreurLecture(flux,
                                       [&] { return TN_FICHIER::LireFlottant<double>(flux, texte, true); });
}

}  // namespace tn
