#include "services/Toolbox.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string_view>
#include <vector>

#include "model/Arithmetic.h"
#include "model/GameData.h"
#include "model/NombreEcrit.h"
#include "platform/DateCourte.h"
#include "platform/TexteUneLigne.h"
#include "services/Messages.h"
#include "services/TronquerNom.h"

namespace tn {

std::string NomPartie() {
  const std::size_t separateur = NomFichierPartie.find_last_of("\\/");
  return separateur == std::string::npos ? NomFichierPartie : NomFichierPartie.substr(separateur + 1);
}

namespace {
namespace TN_FICHIER {

constexpr Couleur GRIS_PIED = RVB(192, 192, 192);
constexpr Couleur GRIS_FILIGRANE = RVB(220, 220, 220);
constexpr int GRIS_DEGRADE = 247;

// Texts are UTF-8: the routines that count or cut characters work on code points.
std::size_t LongueurCodePoint(unsigned char octet) {
  if (octet < 0x80) return 1;
  if ((octet & 0xE0) == 0xC0) return 2;
  if ((octet & 0xF0) == 0xE0) return 3;
  if ((octet & 0xF8) == 0xF0) return 4;
  return 1;  // a stray byte counts as one character
}

std::vector<std::string> Caracteres(const std::string& texte) {
  std::vector<std::string> caracteres;
  for (std::size_t i = 0; i < texte.size();) {
    const std::size_t n = std::min(LongueurCodePoint(static_cast<unsigned char>(texte[i])), texte.size() - i);
    caracteres.push_back(texte.substr(i, n));
    i += n;
  }
  return caracteres;
}

std::size_t NombreCaracteres(const std::string& texte) {
  return Caracteres(texte).size();
}

int T(Etendu v) {
  return TronquerEntier(v);
}

void Trait(Canvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.Ligne({x1, y1}, {x2, y2});
}

// Digits of |valeur| rounded to `decimales` decimals, halves away from zero, from the exact
// binary value (a long double has a finite decimal expansion, written out in full here).
void ArrondirDecimal(long double valeur, int decimales, std::string& entiers, std::string& fraction) {
  const long double absolue = std::fabs(valeur);
  // A whole number has no decimal to round: its digits are those of an integer.
  if (absolue < 1e18L && absolue == std::floor(absolue)) {
    entiers = std::to_string(static_cast<unsigned long long>(absolue));
    fraction.assign(static_cast<std::size_t>(std::max(0, decimales)), '0');
    return;
  }
  int exposant = 0;
  std::frexp(valeur, &exposant);
  const int exactes = std::max(0, std::numeric_limits<long double>::digits - exposant);
  const int precision = std::max(exactes, decimales + 1);
  // Room for the integer digits of the largest long double and the decimals, kept from one call
  // to the next.
  static thread_local std::vector<char> tampon;
  tampon.resize(std::max(tampon.size(), static_cast<std::size_t>(precision) + 5000));
  const auto r = std::to_chars(tampon.data(), tampon.data() + tampon.size(), absolue,
                               std::chars_format::fixed, precision);
  const std::string_view texte(tampon.data(), static_cast<std::size_t>(r.ptr - tampon.data()));
  const std::size_t point = texte.find('.');
  entiers.assign(texte.substr(0, point));
  const std::string_view chiffres =
      point == std::string_view::npos ? std::string_view() : texte.substr(point + 1);
  fraction.assign(chiffres.substr(0, static_cast<std::size_t>(std::max(0, decimales))));
  const bool versLeHaut = decimales >= 0 && chiffres.size() > static_cast<std::size_t>(decimales) &&
                          chiffres[static_cast<std::size_t>(decimales)] >= '5';
  if (!versLeHaut) return;
  std::string nombre = entiers + fraction;
  int i = static_cast<int>(nombre.size()) - 1;
  for (; i >= 0; --i) {
    if (nombre[static_cast<std::size_t>(i)] == '9') {
      nombre[static_cast<std::size_t>(i)] = '0';
    } else {
      ++nombre[static_cast<std::size_t>(i)];
      break;
    }
  }
  if (i < 0) nombre.insert(nombre.begin(), '1');
  entiers = nombre.substr(0, nombre.size() - fraction.size());
  fraction = nombre.substr(nombre.size() - fraction.size());
}

// Upper case of the letters of the Western European character set.
char32_t Majuscule(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  if (c == 0xFF) return 0x178;
  if (c == 0x153 || c == 0x161 || c == 0x17E) return c - 1;
  return c;
}

char32_t DecoderUtf8(const std::string& c) {
  const auto o = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(c[i])); };
  switch (c.size()) {
    case 2:
      return ((o(0) & 0x1F) << 6) | (o(1) & 0x3F);
    case 3:
      return ((o(0) & 0x0F) << 12) | ((o(1) & 0x3F) << 6) | (o(2) & 0x3F);
    case 4:
      return ((o(0) & 0x07) << 18) | ((o(1) & 0x3F) << 12) | ((o(2) & 0x3F) << 6) | (o(3) & 0x3F);
    default:
      return o(0);
  }
}

// A mark that a letter before it carries (an accent typed apart from its letter).
bool MarqueCombinante(char32_t c) {
  return (c >= 0x300 && c <= 0x36F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
         (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

std::string EncoderUtf8(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

}  // namespace TN_FICHIER
}  // namespace

int ImprimerEntetePage(Canvas& canvas, int uniteX, int hauteurLigne, const std::string& titre,
                       const std::string& sousTitre, int premiereLigne) {
  const int X = uniteX;
  const int H = hauteurLigne;
  const int y0 = premiereLigne;
  // A header without its logo is still a header.
  canvas.DessinerImage({0, y0 * H, TN_FICHIER::T(6.5L * X), (y0 + 4) * H}, LogoEntete);

  canvas.police.style = STYLE_AUCUN;
  canvas.police.taille += 3;
  canvas.SortieTexte(7 * X, y0 * H, TitreEdition);
  canvas.police.taille -= 3;

  canvas.police.style = STYLE_GRAS;
  canvas.SortieTexte(
      7 * X, (y0 + 3) * H,
      Msg("Synthese_NomDeLaPartie") + NomPartie() + " " + Msg("Synthese_du") + " " + DateCourteDuJour());

  canvas.police.taille += 3;
  canvas.police.style = STYLE_GRAS | STYLE_SOULIGNE;
  int suivante = y0 + 4;
  // A title wider than the page (a firm's name of 99 characters in the subtitle) is set smaller
  // until it fits, on its line's base line, rather than run off the paper.
  if (!titre.empty()) {
    EcrireTexteAjuste(canvas, X, 60 * X, (y0 + 5) * H, titre, ALIGNEMENT_CENTRE);
    ++suivante;
  }
  // The subtitle keeps its own line even without a title.
  if (!sousTitre.empty()) {
    EcrireTexteAjuste(canvas, X, 60 * X, (y0 + 6) * H, sousTitre, ALIGNEMENT_CENTRE);
    ++suivante;
  }
  canvas.police.style = STYLE_AUCUN;
  canvas.police.taille -= 3;
  const Police copie = canvas.police;

  // The edition's title across the page, 20 points, running down to the right at 45 degrees.
  Police filigrane;
  filigrane.nom = "Arial";
  filigrane.taille = 20;
  filigrane.style = STYLE_AUCUN;
  filigrane.couleur = TN_FICHIER::GRIS_FILIGRANE;
  filigrane.orientation = -450;
  canvas.police = filigrane;
  canvas.brosse.style = BROSSE_VIDE;
  canvas.SortieTexte(25 * X, (y0 + 10) * H, TitreEdition);

  canvas.police = copie;
  return suivante;
}

void ImprimerPiedPage(Canvas& canvas, int basY, int uniteX, int numeroPage) {
  const Couleur couleur = canvas.stylo.couleur;
  const StyleTrait style = canvas.stylo.style;
  if (numeroPage > 0) canvas.SortieTexte(31 * uniteX, basY - 20, "page " + std::to_string(numeroPage));
  canvas.stylo.couleur = TN_FICHIER::GRIS_PIED;
  canvas.stylo.style = StyleTrait::Pointille;
  TN_FICHIER::Trait(canvas, 0, basY, 66 * uniteX, basY);
  canvas.stylo.couleur = couleur;
  canvas.stylo.style = style;
}

namespace {
namespace TN_FICHIER {

// A figure: digits with their blanks, signs, separators and percent sign, nothing else. Read byte by
// byte, as every cell of every page asks: the no-break spaces are the only characters of more than
// one byte a figure holds.
bool EstChiffre(std::string_view texte) {
  bool chiffre = false;
  for (std::size_t i = 0; i < texte.size();) {
    const char c = texte[i];
    if (c >= '0' && c <= '9') {
      chiffre = true;
      ++i;
    } else if (c == ' ' || c == '.' || c == ',' || c == '-' || c == '+' || c == '%') {
      ++i;
    } else if (texte.substr(i, 2) == "\u00a0") {
      i += 2;
    } else if (texte.substr(i, 3) == "\u202f") {
      i += 3;
    } else {
      return false;
    }
  }
  return chiffre;
}

// The smallest size a figure is set in to stay in its cell.
constexpr int TAILLE_CHIFFRE_MINIMALE = 2;

// A text's width and a margin's ("_") in the canvas's font.
struct Largeurs {
  int texte;
  int marge;
};

Largeurs Mesurer(Canvas& canvas, const std::string& texte) {
  return {canvas.LargeurTexte(texte), canvas.LargeurTexte("_")};
}

// Sets the canvas's font smaller, down to the smallest size, until the text and `marges` margins fit
// the width; the size as it was when even the smallest does not. Gives the widths in the size set.
Largeurs Ajuster(Canvas& canvas, const std::string& texte, int largeur, int marges) {
  const auto deborde = [&](const Largeurs& l) { return l.texte + marges * l.marge > largeur; };
  const Largeurs pleine = Mesurer(canvas, texte);
  if (!deborde(pleine)) return pleine;
  const int taille = canvas.police.taille;
  Largeurs l = pleine;
  while (std::abs(canvas.police.taille) > TAILLE_CHIFFRE_MINIMALE && deborde(l)) {
    canvas.police.taille += canvas.police.taille > 0 ? -1 : 1;
    l = Mesurer(canvas, texte);
  }
  if (!deborde(l)) return l;
  canvas.police.taille = taille;
  return pleine;
}

// How much lower a text set smaller than `taille` is drawn, so that it stands on the base line of
// the row's texts in that size, not under the top of their cells.
int DescenteVersLigneDeBase(Canvas& canvas, int taille) {
  if (canvas.police.taille == taille) return 0;
  const int reduite = canvas.police.taille;
  const int ascendanteReduite = canvas.AscendanteTexte();
  canvas.police.taille = taille;
  const int ascendante = canvas.AscendanteTexte();
  canvas.police.taille = reduite;
  return ascendante - ascendanteReduite;
}

void Ecrire(Canvas& canvas, int x1, int x2, int y, const std::string& texte, int alignement, bool ajuster) {
  const int taille = canvas.police.taille;
  Largeurs l;
  if (ajuster) {
    // A margin at either side: a figure as wide as its cell less one margin would stand against the
    // rule it is not aligned on, and read (and copy) as one number with the next cell's.
    l = Ajuster(canvas, texte, x2 - x1, 2);
    y += DescenteVersLigneDeBase(canvas, taille);
  } else {
    l = Mesurer(canvas, texte);
  }
  const int largeur = l.texte;
  const int marge = l.marge;
  int x = x1;
  if (x2 - x1 >= largeur) {
    switch (alignement) {
      case ALIGNEMENT_DROITE:
        x = x2 - largeur - marge;
        break;
      case ALIGNEMENT_CENTRE:
        x = x1 + (x2 - x1) / 2 - largeur / 2;
        break;
      default:
        x = x1 + marge;
        break;
    }
  }
  canvas.SortieTexte(x, y, texte);
  canvas.police.taille = taille;
}

}  // namespace TN_FICHIER
}  // namespace

void EcrireTexte(Canvas& canvas, int x1, int x2, int y, const std::string& texte, int alignement) {
  // A figure wider than its cell is set smaller until it fits inside, a margin from its edge,
  // rather than run into the next cell: a cell's figure is read whole at any value.
  TN_FICHIER::Ecrire(canvas, x1, x2, y, texte, alignement, TN_FICHIER::EstChiffre(texte));
}

void EcrireTexteAjuste(Canvas& canvas, int x1, int x2, int y, const std::string& texte, int alignement) {
  TN_FICHIER::Ecrire(canvas, x1, x2, y, texte, alignement, true);
}

void SortieTexteAjuste(Canvas& canvas, int x, int y, const std::string& texte, int largeur) {
  const int taille = canvas.police.taille;
  TN_FICHIER::Ajuster(canvas, texte, largeur, 1);
  canvas.SortieTexte(x, y + TN_FICHIER::DescenteVersLigneDeBase(canvas, taille), texte);
  canvas.police.taille = taille;
}

namespace {
namespace TN_FICHIER {

using LargeurTexteFn = std::function<int(const std::string&)>;

std::string TronquerTexte(const LargeurTexteFn& mesure, const std::string& texteBrut, int largeur) {
  // Cut as it is shown: a tab is a blank that the cut may drop, a letter and its accent go together.
  const std::string texte = TexteUneLigne(texteBrut);
  std::vector<std::string> caracteres = Caracteres(texte);
  if (caracteres.size() <= 1 || mesure(texte) <= largeur) return texte;
  // A cut name must say it was cut, or the reader takes "Foxtrot & So" for the whole name.
  static const std::string points = "\u2026";
  std::string resultat = texte;
  while (caracteres.size() > 1 && mesure(resultat + points) > largeur) {
    // A combining mark left alone would fall on the "…": it goes with the letter it marks.
    bool marque = false;
    do {
      marque = MarqueCombinante(DecoderUtf8(caracteres.back()));
      resultat.resize(resultat.size() - caracteres.back().size());
      caracteres.pop_back();
    } while (marque && caracteres.size() > 1);
  }
  // "Foxtrot …" reads as a word that ended: the sign goes against the last letter kept.
  while (resultat.size() > 1 && resultat.back() == ' ') resultat.pop_back();
  return resultat + points;
}

}  // namespace TN_FICHIER
}  // namespace

std::string TronquerTexte(Canvas& canvas, const std::string& texte, int largeur) {
  return TN_FICHIER::TronquerTexte([&canvas](const std::string& t) { return canvas.LargeurTexte(t); }, texte,
                                   largeur);
}

std::string TronquerNom(const TN_FICHIER::LargeurTexteFn& mesure, const std::string& texteBrut, int largeur) {
  const std::string texte = TexteUneLigne(texteBrut);
  if (mesure(texte) <= largeur) return texte;
  // The end takes a third of the room at most, whole letters with their marks; the start, cut as
  // any text is, the rest.
  std::vector<std::string> caracteres = TN_FICHIER::Caracteres(texte);
  std::string fin;
  while (caracteres.size() > 2 && mesure(caracteres.back() + fin) <= largeur / 3) {
    fin = caracteres.back() + fin;
    caracteres.pop_back();
  }
  while (!fin.empty() && caracteres.size() > 2 &&
         TN_FICHIER::MarqueCombinante(TN_FICHIER::DecoderUtf8(TN_FICHIER::Caracteres(fin).front()))) {
    fin = caracteres.back() + fin;
    caracteres.pop_back();
  }
  while (!fin.empty() && fin.front() == ' ') fin.erase(0, 1);
  std::string debut;
  for (const std::string& c : caracteres) debut += c;
  return TN_FICHIER::TronquerTexte(mesure, debut, largeur - mesure(fin)) + fin;
}

std::string TronquerNom(Canvas& canvas, const std::string& texte, int largeur) {
  return TronquerNom([&canvas](const std::string& t) { return canvas.LargeurTexte(t); }, texte, largeur);
}

std::vector<std::string> CouperEnLignes(Canvas& canvas, const std::string& texteBrut, int largeur) {
  // A tab or a line break between two words is a blank between them, where a line may break.
  const std::string texte = TexteUneLigne(texteBrut);
  std::vector<std::string> lignes(1);
  std::size_t debut = 0;
  while (debut <= texte.size()) {
    std::size_t fin = texte.find(' ', debut);
    if (fin == std::string::npos) fin = texte.size();
    const std::string mot = texte.substr(debut, fin - debut);
    debut = fin + 1;
    if (mot.empty()) continue;
    const std::string essai = lignes.back().empty() ? mot : lignes.back() + " " + mot;
    if (!lignes.back().empty() && canvas.LargeurTexte(essai) > largeur)
      lignes.push_back(mot);
    else
      lignes.back() = essai;
  }
  return lignes;
}

int EcrireTexteMultiligne(Canvas& canvas, int uniteColonne, int uniteLigne, int colonne, float ligne, int pas,
                          int caracteresParLigne, const std::string& texte) {
  const std::size_t n = static_cast<std::size_t>(std::max(caracteresParLigne, 1));
  const std::vector<std::string> caracteres = TN_FICHIER::Caracteres(texte);
  std::size_t debut = 0;
  do {
    std::string morceau;
    for (std::size_t i = debut; i < std::min(debut + n, caracteres.size()); ++i) morceau += caracteres[i];
    canvas.SortieTexte(uniteColonne * colonne, TN_FICHIER::T(X(uniteLigne) * X(ligne)), morceau);
    ligne = Stocker(X(ligne) + X(pas));
    debut += n;
  } while (debut < caracteres.size());
  return TN_FICHIER::T(X(ligne));
}

int CompterLignes(Canvas&, int caracteresParLigne, const std::string& texte) {
  const std::size_t n = static_cast<std::size_t>(std::max(caracteresParLigne, 1));
  const std::size_t longueur = TN_FICHIER::NombreCaracteres(texte);
  return std::max<int>(1, static_cast<int>((longueur + n - 1) / n));
}

double DessinerTitreSection(Canvas& canvas, int x0, int y0, int uniteX, int uniteY,
                            const std::string& titre) {
  const Etendu X0 = x0;
  const Etendu Y = y0;
  const Etendu u = uniteX;
  const Etendu v = uniteY;
  // The band's factors are double constants; only the products run in extended precision, so a
  // factor such as 1.9, a little under its decimal value, can put an edge one pixel lower.
  const int t = TN_FICHIER::T(Y + 1.3 * v);
  const int W = std::max(canvas.LargeurTexte(titre) + 4 * uniteX, 15 * uniteX);

  DegradeVertical(canvas, x0, TN_FICHIER::T(Y + 1.3 * v + 1), 68 * uniteX, 10 * uniteY);

  canvas.brosse = {COULEUR_BLANC, BROSSE_VIDE};
  canvas.stylo.couleur = COULEUR_NOIR;
  canvas.stylo.epaisseur = 2;
  TN_FICHIER::Trait(canvas, x0, t, TN_FICHIER::T(X0 + 1.8 * u), t);
  // The band's right end is 68 units from the page's left edge, wherever the section starts.
  TN_FICHIER::Trait(canvas, TN_FICHIER::T(X0 + 2 * u + W), t, 68 * uniteX, t);
  TN_FICHIER::Trait(canvas, 68 * uniteX, t, 68 * uniteX, TN_FICHIER::T(Y + 3 * v));

  const int coinX = TN_FICHIER::T(0.8 * u);
  const int coinY = TN_FICHIER::T(0.8 * v);
  canvas.brosse = {COULEUR_BLANC, BROSSE_PLEINE};
  canvas.stylo.epaisseur = 2;
  canvas.RectangleArrondi({TN_FICHIER::T(X0 + 1.8 * u), TN_FICHIER::T(Y + 0.2 * v),
                           TN_FICHIER::T(X0 + 2.5 * u + W), TN_FICHIER::T(Y + 1.8 * v)},
                          coinX, coinY);
  canvas.stylo.epaisseur = 1;
  canvas.RectangleArrondi({TN_FICHIER::T(X0 + 1.9 * u), TN_FICHIER::T(Y + 0.3 * v),
                           TN_FICHIER::T(X0 + 2.4 * u + W), TN_FICHIER::T(Y + 1.7 * v)},
                          coinX, coinY);

  canvas.brosse.style = BROSSE_VIDE;
  canvas.police.style = STYLE_GRAS;
  canvas.SortieTexte(TN_FICHIER::T(X0 + 2.4 * u), TN_FICHIER::T(Y + 0.5 * v), titre);
  canvas.police.style = STYLE_AUCUN;
  return static_cast<double>(Y + 1.3 * v);
}

double FermerSection(Canvas& canvas, int x0, int basY, int uniteX, int uniteY, double hautCadre) {
  DegradeVertical(canvas, 0, basY, 68 * uniteX, -uniteY);
  canvas.brosse = {COULEUR_BLANC, BROSSE_VIDE};
  canvas.stylo.couleur = COULEUR_NOIR;
  canvas.stylo.epaisseur = 2;
  const int droite = x0 + 68 * uniteX;
  if (hautCadre >= 0) {
    const int haut = TN_FICHIER::T(X(hautCadre));
    const int gauche = std::max(x0, BordGaucheCadre(canvas));
    TN_FICHIER::Trait(canvas, gauche, haut, gauche, basY);
    TN_FICHIER::Trait(canvas, x0, basY, droite, basY);
    TN_FICHIER::Trait(canvas, droite, basY, droite, haut);
  } else {
    // No band open: no left edge; the right edge rises to where a band at the page's top would open.
    TN_FICHIER::Trait(canvas, x0, basY, droite, basY);
    TN_FICHIER::Trait(canvas, droite, basY, droite, 3 * uniteY);
  }
  canvas.brosse.style = BROSSE_VIDE;
  canvas.stylo.epaisseur = 1;
  return -1;
}

int BordGaucheCadre(const Canvas& canvas) {
  // Half of 2 dots at the canvas's resolution: its resolution over POINTS_ECRAN_PAR_POUCE.
  return (canvas.PixelsParPouceX() + POINTS_ECRAN_PAR_POUCE - 1) / POINTS_ECRAN_PAR_POUCE;
}

void DegradeVertical(Canvas& canvas, int x, int y, int largeur, int hauteur) {
  const long long k = std::llabs(static_cast<long long>(hauteur));
  const int sens = hauteur >= 0 ? 1 : -1;
  if (k == 0) return;
  // The stripes darken the ground rather than paint it: the page's watermark, drawn first, stays
  // seen through the band instead of being cut off at every section.
  std::vector<Couleur> rangees;
  rangees.reserve(static_cast<std::size_t>(k));
  for (long long i = 0; i < k; ++i) {
    const int gris = static_cast<int>(i * 255 / k + (k - i) * TN_FICHIER::GRIS_DEGRADE / k);
    rangees.push_back(ComposerCouleur(gris, gris, gris));
  }
  canvas.BandeAssombrissante(x, y, largeur, sens, rangees);
  canvas.stylo.couleur = rangees.back();
}

void DessinerCadre(Canvas& canvas, int gauche, int haut, int droite, int bas) {
  canvas.brosse = {COULEUR_NOIR, BROSSE_PLEINE};
  canvas.Cadre({gauche, haut, droite, bas});
  canvas.brosse = {COULEUR_BLANC, BROSSE_VIDE};
}

void DessinerRectangle(Canvas& canvas, int x1, int y1, int x2, int y2, int epaisseurStylo,
                       std::uint8_t styleBrosse, Couleur couleurBrosse) {
  canvas.stylo.couleur = COULEUR_NOIR;
  canvas.stylo.epaisseur = epaisseurStylo;
  canvas.brosse = {COULEUR_BLANC, BROSSE_VIDE};
  if (styleBrosse != BROSSE_VIDE) canvas.brosse.couleur = couleurBrosse;
  canvas.brosse.style = styleBrosse;
  canvas.Polygone({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}});
  canvas.stylo.epaisseur = 1;
  canvas.brosse.style = BROSSE_VIDE;
}

void DessinerSeparateursColonnes(Canvas& canvas, int y1, int y2, std::span<const float> positions,
                                 int premier, int dernier, int echelleX) {
  canvas.brosse = {COULEUR_NOIR, BROSSE_PLEINE};
  for (int i = std::max(premier, 0); i <= dernier && i < static_cast<int>(positions.size()); ++i) {
    const int x = TN_FICHIER::T(X(echelleX) * X(positions[static_cast<std::size_t>(i)]));
    TN_FICHIER::Trait(canvas, x, y1, x, y2);
  }
  canvas.brosse = {COULEUR_BLANC, BROSSE_VIDE};
}

namespace {
namespace TN_FICHIER {

// A column position in pixels; a column outside the table's array stands at 0.
int Colonne(std::span<const float> positions, int i, int echelleX) {
  if (i < 0 || i >= static_cast<int>(positions.size())) return 0;
  return T(X(echelleX) * X(positions[static_cast<std::size_t>(i)]));
}

}  // namespace TN_FICHIER
}  // namespace

void DessinerTableau(Canvas& canvas, float haut, std::span<const float> positions, int premier, int dernier,
                     int lignesEntete, int lignes, int echelleX, int echelleY, int epaisseurStylo) {
  const int L = TN_FICHIER::Colonne(positions, premier, echelleX);
  const int R = TN_FICHIER::Colonne(positions, dernier, echelleX);
  const Etendu ys = echelleY;
  const Etendu top = X(haut);
  const int yHaut = TN_FICHIER::T(ys * top);
  const int yBas = TN_FICHIER::T(ys * (top + lignesEntete + lignes));
  DessinerRectangle(canvas, L, yHaut, R, TN_FICHIER::T(ys * (top + lignesEntete)), epaisseurStylo,
                    BROSSE_VIDE, COULEUR_BLANC);
  DessinerSeparateursColonnes(canvas, yHaut, yBas, positions, premier + 1, dernier - 1, echelleX);
  // Each body row framed, its top edge on the bottom edge of the row above.
  for (int r = 0; r < lignes; ++r)
    DessinerCadre(canvas, L, TN_FICHIER::T(ys * (top + lignesEntete + r) - 1), R,
                  TN_FICHIER::T(ys * (top + lignesEntete + r + 1)));
  DessinerRectangle(canvas, L, yHaut, R, yBas, epaisseurStylo, BROSSE_VIDE, COULEUR_BLANC);
}

void DessinerCadreColonnes(Canvas& canvas, float haut, std::span<const float> positions, int premier,
                           int dernier, int lignes, int echelleX, int echelleY, int epaisseurStylo) {
  const Etendu ys = echelleY;
  const Etendu top = X(haut);
  DessinerSeparateursColonnes(canvas, TN_FICHIER::T(ys * top), TN_FICHIER::T(ys * (top + lignes)), positions,
                              premier + 1, dernier - 1, echelleX);
  DessinerRectangle(canvas, TN_FICHIER::Colonne(positions, premier, echelleX), TN_FICHIER::T(ys * top - 1),
                    TN_FICHIER::Colonne(positions, dernier, echelleX), TN_FICHIER::T(ys * (top + lignes)),
                    epaisseurStylo, BROSSE_VIDE, COULEUR_BLANC);
}

std::string FormaterValeur(long double valeur, int decimales, bool avecSigne, char separateur) {
  if (std::isnan(valeur)) return "NAN";
  if (std::isinf(valeur)) return valeur > 0 ? (avecSigne ? "+INF" : "INF") : "-INF";
  const int d = std::max(decimales, 0);
  std::string entiers;
  std::string fraction;
  TN_FICHIER::ArrondirDecimal(valeur, d, entiers, fraction);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  const bool nul = fraction.empty() && entiers.find_first_not_of('0') == std::string::npos;
  std::string texte;
  if (nul) {
    // A value that rounds to zero prints as zero, without a sign of its own.
    texte = "0";
  } else {
    const std::size_t premierChiffre = std::min(entiers.find_first_not_of('0'), entiers.size() - 1);
    texte = GrouperMilliers(entiers.substr(premierChiffre));
    if (!fraction.empty()) texte += separateur + fraction;
    if (valeur < 0) texte = "-" + texte;
  }
  if (avecSigne && valeur > 0) texte = "+" + texte;
  return texte;
}

std::string FormaterPrixConverti(long double valeur, char separateur, bool milliers) {
  if (!std::isfinite(valeur)) return FormaterValeur(valeur, 2);
  std::string entiers;
  std::string fraction;
  TN_FICHIER::ArrondirDecimal(valeur, 2, entiers, fraction);
  fraction.resize(2, '0');
  const std::size_t premierChiffre = std::min(entiers.find_first_not_of('0'), entiers.size() - 1);
  const bool nul = fraction == "00" && entiers.find_first_not_of('0') == std::string::npos;
  // A price that rounds to zero has no sign of its own.
  const std::string signe = valeur < 0 && !nul ? "-" : "";
  const std::string unites = entiers.substr(premierChiffre);
  return signe + (milliers ? GrouperMilliers(unites) : unites) + separateur + fraction;
}

std::string TexteEntier(float valeur) {
  if (std::isnan(valeur)) return "NAN";
  if (std::isinf(valeur)) return valeur > 0 ? "INF" : "-INF";
  const Etendu arrondi = std::round(X(valeur));
  if (std::fabs(arrondi) < 1e10L) {
    const long long entier = static_cast<long long>(arrondi);
    return std::to_string(entier);
  }
  // Ten significant digits: a whole part of more than ten digits is written with an exponent.
  // to_chars, not printf: the user's locale would put its own decimal separator in the mantissa.
  char tampon[64];
  const auto r = std::to_chars(tampon, tampon + sizeof tampon, arrondi, std::chars_format::scientific, 9);
  std::string texte(tampon, r.ptr);
  const std::size_t e = texte.find('e');
  texte[e] = 'E';
  std::string mantisse = texte.substr(0, e);
  while (mantisse.back() == '0') mantisse.pop_back();
  if (mantisse.back() == '.') mantisse.pop_back();
  return mantisse + texte.substr(e);
}

std::string MajusculeInitiale(const std::string& texte) {
  if (texte.empty()) return texte;
  const std::size_t n =
      std::min(TN_FICHIER::LongueurCodePoint(static_cast<unsigned char>(texte[0])), texte.size());
  const std::string premier = texte.substr(0, n);
  const char32_t c = TN_FICHIER::DecoderUtf8(premier);
  const char32_t m = TN_FICHIER::Majuscule(c);
  if (m == c) return texte;
  return TN_FICHIER::EncoderUtf8(m) + texte.substr(n);
}

std::string Majuscules(const std::string& texte) {
  std::string resultat;
  for (const std::string& caractere : TN_FICHIER::Caracteres(texte)) {
    const char32_t c = TN_FICHIER::DecoderUtf8(caractere);
    const char32_t m = TN_FICHIER::Majuscule(c);
    resultat += m == c ? caractere : TN_FICHIER::EncoderUtf8(m);
  }
  return resultat;
}

bool EgaliteReels(float a, float b) {
  constexpr Etendu epsilon = 0.000001;
  return X(a) - epsilon <= X(b) && X(b) <= X(a) + epsilon;
}

void DecomposerCouleur(Couleur couleur, int& rouge, int& vert, int& bleu) {
  // Our colours are plain RGB values; the high byte carries nothing.
  rouge = RougeDe(couleur);
  vert = VertDe(couleur);
  bleu = BleuDe(couleur);
}

Couleur ComposerCouleur(int rouge, int vert, int bleu) {
  const auto borne = [](int c) { return std::clamp(c, 0, 255); };
  return static_cast<Couleur>(borne(rouge) + 256 * borne(vert) + 65536 * borne(bleu));
}

}  // namespace tn
