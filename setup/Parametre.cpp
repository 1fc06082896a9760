/*
 * Holds the parameter editor's state between the screen and the game data: texts and check marks
 * kept under the controls' names, the yearly economic texts and the lock. The constructor fills
 * the fields through Remplir, which also remembers in textesRemplis the text it showed. Touche
 * filters typed keys and Refus judges a field's text, neither touching the game data. Appliquer
 * checks the fields, writes them, notes what changed and computes the years again. A number whose
 * text is still the remembered one is taken from the game data, not from its rounded display.
 * Afficher copies the yearly texts, so it must run before Appliquer, which writes them all back.
 */
#include "setup/Parametre.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <vector>

#include "model/Defaults.h"
#include "model/Engine.h"
#include "model/GameData.h"
#include "model/ParametresJeu.h"
#include "platform/Dialogues.h"
#include "reports/FormatNombres.h"
#include "services/ChampNombre.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/Toolbox.h"
#include "services/Typographie.h"
#include "setup/BoutonsCourbes.h"
#include "setup/ControlesParametre.h"
#include "setup/ParametrageJoueur.h"

namespace tn {

namespace {
namespace TN_FICHIER {

constexpr char32_t RETOUR_ARRIERE = 8;

// A whole number typed in a field, read as every field reads it; nothing for any other text.
std::optional<std::int32_t> LireEntierSaisi(std::string_view texte) {
  const NombreLu lu = LireNombreTexte(texte, GenreNombre::Compte, RouteNombre::Saisie, LargeurNombre::Entier);
  if (!lu.Lu()) return std::nullopt;
  return static_cast<std::int32_t>(lu.valeur);
}

struct SaisieAdmise;
SaisieAdmise SaisieAdmiseParametre(const ControleParametre& c);

// How a field's text reads: as its box's row says (a rate, a sum of money, a quantity, a count).
GenreNombre GenreSaisie(const ControleParametre& c);

// The cast matters where char is signed: the bytes of an accented UTF-8 letter would be negative
// there, compare below the space and be trimmed as blanks.
bool Blanc(char c) {
  return static_cast<unsigned char>(c) <= ' ';
}

// Leading and trailing blanks and control characters removed.
std::string RognerSaisie(std::string_view texte) {
  std::size_t debut = 0, fin = texte.size();
  while (debut < fin && Blanc(texte[debut])) ++debut;
  while (fin > debut && Blanc(texte[fin - 1])) --fin;
  return std::string(texte.substr(debut, fin - debut));
}

// A year whose text says something is marked in the list.
bool ConjonctureRenseignee(std::string_view texte) {
  const std::string t = RognerSaisie(texte);
  // A lone "0" counts as no text, so such a year gets no mark.
  return !t.empty() && t != "0";
}

// The value an empty or unreadable field stands for: the value a new game starts from; an
// empty weight counts for nothing and an empty research budget allows none.
double DefautSaisie(const ParametreJeu& p) {
  if (p.saisie == Saisie::Poids || p.forme == FormeParametre::Double) return 0.0;
  // The starting year's default moves with the calendar, so it is taken from AnneeDuJour and not
  // from the table.
  if (p.nom == "AnneeInitiale") return AnneeDuJour();
  return p.defautPartie.value_or(0.0);
}

// Two parameters count only while their module is on. Otherwise Remplir leaves their field blank,
// and the check and the write both pass over them, so the game keeps the value it had.
bool Lu(const ControleParametre& c) {
  if (c.parametre == "PrixEtude") return ModuleEtudes != 0;
  if (c.parametre == "RATIODEREVENTE") return moduleVenteDeMachine != 0;
  return true;
}

// Remplir and Appliquer dereference the control's parameter without a null test, relying on this
// filter to drop the controls that are tied to none.
bool EstValeur(const ControleParametre& c) {
  return !c.parametre.empty() && (c.genre == GenreChamp::Saisie || c.genre == GenreChamp::Lecture ||
                                  c.genre == GenreChamp::Case || c.genre == GenreChamp::Radio);
}

// Texte and TexteConjonctureAffiche return references, so their empty answer has to be an object
// that outlives the call.
const std::string kVide;

}  // namespace TN_FICHIER
}  // namespace

// The characters after the model's point give the most decimals shown, and the zeros among them
// the decimals that are kept even when they are 0. With "0.###", 12.5 is first written "12.500"
// and trimmed to "12.5", while 12 goes from "12.000" to "12." and loses its point too. A number
// too long for the buffer gives an empty text.
std::string FormaterNombre(std::string_view modele, long double valeur, char separateur) {
  const std::size_t point = modele.find('.');
  const std::string_view decimales =
      point == std::string_view::npos ? std::string_view() : modele.substr(point + 1);
  const int maximum = static_cast<int>(decimales.size());
  const int obligatoires = static_cast<int>(std::count(decimales.begin(), decimales.end(), '0'));
  char tampon[128];
  const auto fin = std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::fixed, maximum);
  if (fin.ec != std::errc()) return {};
  std::string texte(tampon, fin.ptr);
  if (maximum > 0) {
    std::size_t garder = texte.size();
    const std::size_t virgule = texte.find('.');
    while (garder > virgule + 1 + obligatoires && texte[garder - 1] == '0') --garder;
    // Only the point is left after the trimming, so it goes as well.
    if (garder == virgule + 1) garder = virgule;
    texte.resize(garder);
    if (garder > virgule) texte[virgule] = separateur;
  }
  // A tiny negative value rounds to a signed zero: -0.0001 under "0.###" gives "-0.000", then
  // "-0", and is shown as "0".
  if (texte == "-0") texte = "0";
  return texte;
}

// Without a precision, std::to_chars writes the shortest digits that read back as the same number.
// Narrowing to float first matters for values stored as floats: 0.1f shows as "0.1", where its
// double expansion would bring a tail of meaningless digits. The buffer has room for the 309
// digits of the largest double.
std::string TexteValeur(double valeur, bool simple, char separateur) {
  char tampon[400];
  const auto fin = simple ? std::to_chars(tampon, tampon + sizeof tampon, static_cast<float>(valeur),
                                          std::chars_format::fixed)
                          : std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::fixed);
  if (fin.ec != std::errc()) return {};
  std::string texte(tampon, fin.ptr);
  for (char& c : texte)
    if (c == '.') c = separateur;
  return texte;
}

int EntierOu(std::string_view texte, int defaut) {
  const auto v = TN_FICHIER::LireEntierSaisi(texte);
  // The lowest 32-bit value is treated as unreadable; the smallest number returned from a text is
  // -2147483647.
  if (!v || *v < -2147483647) return defaut;
  return static_cast<int>(*v);
}

BornesNombreAnnees NombreAnneesAdmis(int anneeCourante, int editionCode) {
  BornesNombreAnnees b;
  // Five editions have a fixed length; the others keep the default bounds of BornesNombreAnnees.
  if (editionCode == 5 || editionCode == 7 || editionCode == 8 || editionCode == 9) b = {8, 8};
  if (editionCode == 6) b = {6, 6};
  // The years already played stay in the game.
  b.min = std::max(b.min, anneeCourante);
  // Raising the minimum may carry it past the maximum, which then follows: a six-year edition
  // already in year 7 gives 7 to 7. In year 3 the same edition stays at 6 to 6.
  b.max = std::max(b.max, b.min);
  return b;
}

bool NombreAnneesModifiable(int editionCode) {
  // Asked for year 0, so that the answer depends on the edition alone and not on how far the game
  // has gone.
  const BornesNombreAnnees b = NombreAnneesAdmis(0, editionCode);
  return b.min != b.max;
}

float MontantRDMaxParDefaut(std::string_view texteRechB, std::string_view texteRechC, int nombreProduits) {
  // Half of each research budget, in whole numbers, so 1001 gives 500. With both texts empty the
  // halves are 500 and 1500: three products give 1500, any other number of products gives 500,
  // since the second budget counts only with three.
  const int b = EntierOu(texteRechB, 1000) / 2;
  const int c = EntierOu(texteRechC, 3000) / 2;
  return static_cast<float>(c > b && nombreProduits == 3 ? c : b);
}

std::string NomParametre(const ParametreJeu& p) {
  return MajusculeInitiale(LibelleSansDeuxPoints(Msg(CleLibelle(p))));
}

std::string NomChangement(const ChangementParametre& changement) {
  // The meaning of the index depends on the kind: a position in PARAMETRES_JEU for a parameter, a
  // BoutonCourbe value for curves, and nothing for the economic situation.
  switch (changement.genre) {
    case ChangementParametre::Genre::Parametre:
      return NomParametre(PARAMETRES_JEU[static_cast<std::size_t>(changement.index)]);
    case ChangementParametre::Genre::Conjoncture:
      return Msg("Rapports_RAPPORTCONJONCTURE");
    case ChangementParametre::Genre::Courbes:
      // The name is the editor's caption (and a product's name), which reads nothing of the context.
      return ReleverCourbes(static_cast<BoutonCourbe>(changement.index), {}).nom;
  }
  return {};
}

Parametre::Parametre(CalculAnnee calculerAnnee_) : calculerAnnee(std::move(calculerAnnee_)) {
  // The yearly computation can be supplied by the caller; an empty function falls back on the
  // engine's own.
  if (!calculerAnnee) calculerAnnee = [] { CalculerAnnee(); };
  // The fields are filled in the table's order. The research budget offered when no cap is set
  // reads EditRechB and EditRechC, so those two must come before it, or the defaults 1000 and 3000
  // would be used in their place.
  for (const ControleParametre& c : ControlesParametre())
    if (TN_FICHIER::EstValeur(c)) Remplir(c);
}

// Turns one parameter into what its control shows. Rounding for display loses nothing in the game,
// because the text is also kept in textesRemplis: a rate of 0.126 shown as "13" stays 0.126 as
// long as the field still reads "13".
void Parametre::Remplir(const ControleParametre& c) {
  const ParametreJeu* p = ParametreDe(c);
  const char sep = SeparateurDecimal();
  const std::string nom(c.nom);
  switch (AffichageDe(c)) {
    case AffichageChamp::Coche: {
      // The subcontracting box shows unchecked while its module is off, whatever the saved value
      // says.
      const bool lie = c.parametre != "autoriseSousTraitance" || ModuleSousTraitance != 0;
      const bool actif = lie && LireValeur(*p) != 0.0;
      // A parameter shown as two radio buttons has one of them marked `inverse`, which is checked
      // when the value is 0.
      coches[nom] = c.inverse ? !actif : actif;
      return;
    }
    case AffichageChamp::Texte:
      textes[nom] = *p->texte;
      break;
    case AffichageChamp::Entier:
      textes[nom] = std::to_string(static_cast<long long>(LireValeur(*p)));
      break;
    case AffichageChamp::Pourcent:
      textes[nom] = FormaterNombre("0", static_cast<long double>(LireValeur(*p)) * 100.0L, sep);
      break;
    case AffichageChamp::PourcentDecimal:
      textes[nom] = FormaterNombre("0.###", static_cast<long double>(LireValeur(*p)) * 100.0L, sep);
      break;
    case AffichageChamp::General:
      if (c.parametre == "MontantRDMaxAnnuel" && MontantRDMaxAnnuel < 0) {
        // No cap set: the editor offers the default budget, which only an edit of the field sets;
        // left as offered, the game keeps no cap.
        textes[nom] = TexteValeur(MontantRDMaxParDefaut(), true, sep);
        if (TN_FICHIER::Lu(c)) textesRemplis[nom] = textes[nom];
        return;
      }
      // Parameters of every form but Double are written with float precision, which keeps stray
      // digits out of the field.
      textes[nom] = TexteValeur(LireValeur(*p), p->forme != FormeParametre::Double, sep);
      break;
    case AffichageChamp::Aucun:
      return;
  }
  // Clearing the text without remembering it leaves no reference for Inchange, so the control
  // never passes for unchanged.
  if (!TN_FICHIER::Lu(c)) {
    textes[nom].clear();
    return;
  }
  textesRemplis[nom] = textes[nom];
}

// Resets the lock and the working copy of the yearly texts; the fields keep what they hold. The
// parameters are open while AnneeCourante is 0 and locked from then on, and the button that
// unlocks them is offered only to a locked game with both modules on.
void Parametre::Afficher() {
  for (int a = 1; a <= NB_ANNEES_MAX; ++a) copieConjoncture[a] = conjoncture[a];
  indexConjonctureAffichee = 0;
  verrouille = AnneeCourante != 0;
  modifierVisible = verrouille && ModuleParametrage != 0 && ModuleScenario != 0;
  modifierActif = modifierVisible;
  appliquerActif = false;
}

const std::string& Parametre::Texte(std::string_view controle) const {
  const auto it = textes.find(controle);
  return it == textes.end() ? TN_FICHIER::kVide : it->second;
}

// Stores the text unchecked and leaves appliquerActif alone, unlike Touche and Cocher.
void Parametre::DefinirTexte(std::string_view controle, std::string texte) {
  textes[std::string(controle)] = std::move(texte);
}

bool Parametre::Coche(std::string_view controle) const {
  const auto it = coches.find(controle);
  return it != coches.end() && it->second;
}

void Parametre::Cocher(std::string_view controle, bool coche) {
  coches[std::string(controle)] = coche;
  const ControleParametre* c = ControleParametreNomme(controle);
  // The other radio buttons of the same parameter take the opposite state. This leaves exactly one
  // checked only if a parameter has two buttons: with three, unchecking one would check both
  // others.
  if (c != nullptr && c->genre == GenreChamp::Radio) {
    for (const ControleParametre& autre : ControlesParametre())
      if (autre.genre == GenreChamp::Radio && autre.parametre == c->parametre && autre.nom != c->nom)
        coches[std::string(autre.nom)] = !coche;
  }
  appliquerActif = true;
}

// Returns the character to insert, or nothing when the key is to be dropped. A control without a
// description accepts everything.
std::optional<char32_t> Parametre::Touche(std::string_view controle, char32_t c, std::string_view texte) {
  const ControleParametre* champ = ControleParametreNomme(controle);
  const FiltreChamp filtre = champ == nullptr ? FiltreChamp::Tout : FiltreDe(*champ);
  std::optional<char32_t> resultat;
  // Backspace is let through before the filters, as the digit ranges below would refuse it. A memo
  // needs no such exception, since its own filter stops only line breaks.
  if (c == TN_FICHIER::RETOUR_ARRIERE && filtre != FiltreChamp::Memo) {
    resultat = c;
  } else {
    switch (filtre) {
      case FiltreChamp::Decimal:
        if (const auto admis = FiltrerSaisieNombre(c, texte, SeparateurDecimal()))
          resultat = char32_t(*admis);
        break;
      case FiltreChamp::Poids:
        if (c >= U'1' && c <= U'5') resultat = c;
        break;
      case FiltreChamp::Heures:
        if (c >= U'1' && c <= U'6') resultat = c;
        break;
      case FiltreChamp::Memo:
        // The text is one line of the game file.
        if (c != U'\r' && c != U'\n') resultat = c;
        break;
      case FiltreChamp::Tout:
      case FiltreChamp::Aucun:
        resultat = c;
        break;
    }
  }
  // An accepted key makes Apply available even if the text ends up as it was.
  if (resultat) appliquerActif = true;
  return resultat;
}

// The overdraft rate is twice the debt rate and the rate on investments, in the next method, half
// of it, so "5" in the field gives 10 and 2.5. Both follow the text as it stands, applied or not,
// and an unreadable one counts as 0.
std::string Parametre::LibelleDecouverts() const {
  const double t = LireNombre(Texte("EditTauxDette")).value_or(0.0);
  return Composer(Msg("Parametre_TauxPourcent"), {Msg("Parametre_TauxInteretDecouvertsBancaires"),
                                                  TexteGeneral(2.0 * t, SeparateurDecimal())});
}

std::string Parametre::LibellePlacements() const {
  const double t = LireNombre(Texte("EditTauxDette")).value_or(0.0);
  return Composer(Msg("Parametre_TauxPourcent"), {Msg("Parametre_TauxInteretPlacementsTresorerie"),
                                                  TexteGeneral(0.5 * t, SeparateurDecimal())});
}

std::string Parametre::LibelleBudgetRD() const {
  return LibelleDeuxPoints(Msg("Parametre_BudgetAnnuelMaximum"));
}

std::string Parametre::LibelleUnite() const {
  const GestionnaireMonnaie& monnaies = Monnaies();
  const int reference = monnaies.GetMonnaieReference();
  return monnaies.LibelleUnite(reference) + monnaies.GetSymbole(reference);
}

namespace {
namespace TN_FICHIER {
constexpr std::string_view kPoids[] = {
    "EditPondSatisfActionnairesBenef",          "EditPondSatisfActionnairesVariationResultat",
    "EditPondSatisfActionnairesDividende",      "EditPondSatisfActionnairesDividEspere",
    "EditPondSatisfActionnairesVariationDivid",
};
constexpr std::string_view kSixiemePoids = "EditPondSatisfActionnairesResMoyen";
}  // namespace TN_FICHIER
}  // namespace

// The sixth weight is what the five others leave of ten: 2, 2, 1, 1 and 1 give 3. An empty weight
// counts as 0. The result may be negative, as with five weights of 3, which give -5.
void Parametre::CalculerSixiemePoids() {
  int s = 0;
  for (std::string_view nom : TN_FICHIER::kPoids) s += EntierOu(Texte(nom), 0);
  textes[std::string(TN_FICHIER::kSixiemePoids)] = std::to_string(10 - s);
}

bool Parametre::ErreurSommePonderation() const {
  int s = 0;
  for (std::string_view nom : TN_FICHIER::kPoids) s += EntierOu(Texte(nom), 0);
  const int r = EntierOu(Texte(TN_FICHIER::kSixiemePoids), 0);
  // A negative sixth weight is left out on purpose of the sum. Five weights of 3 and a sixth of -5
  // would otherwise add up to 10 and hide the error.
  if (r >= 0) s += r;
  return s != 10;
}

float Parametre::MontantRDMaxParDefaut() const {
  // The qualifier reaches the free function, which this member's name hides.
  return tn::MontantRDMaxParDefaut(Texte("EditRechB"), Texte("EditRechC"), NombreProduits);
}

std::vector<std::string> Parametre::AnneesConjoncture() const {
  std::vector<std::string> annees;
  for (int a = 1; a <= NB_ANNEES_MAX; ++a) {
    // Game year 1 falls on AnneeInitiale itself, hence the minus one. The year comes from the game
    // data, so a new starting year typed in its field shows only once it is applied.
    std::string texte = std::to_string(AnneeInitiale + a - 1);
    if (TN_FICHIER::ConjonctureRenseignee(copieConjoncture[a])) texte += " *";
    annees.push_back(std::move(texte));
  }
  return annees;
}

const std::string& Parametre::TexteConjonctureAffiche() const {
  if (indexConjonctureAffichee < 0) return TN_FICHIER::kVide;
  // List lines count from 0 and the yearly texts from 1.
  return copieConjoncture[indexConjonctureAffichee + 1];
}

// The memo is saved under the line being left before the selection moves, otherwise it would land
// on the newly chosen year. A line out of range saves the memo and keeps the selection; Appliquer
// passes the current line just to save it.
void Parametre::ChoisirAnneeConjoncture(int ligne, std::string_view memo) {
  if (indexConjonctureAffichee >= 0)
    copieConjoncture[indexConjonctureAffichee + 1] =
        NettoyerTexteEntreprise(TN_FICHIER::RognerSaisie(memo), CAPACITE_TEXTE_LIBRE);
  if (ligne >= 0 && ligne < NB_ANNEES_MAX) indexConjonctureAffichee = ligne;
}

bool Parametre::Inchange(std::string_view controle) const {
  // A control that was never filled has no remembered text and counts as changed.
  const auto it = textesRemplis.find(controle);
  return it != textesRemplis.end() && it->second == Texte(controle);
}

double Parametre::ValeurNombre(const ControleParametre& c, double defaut) const {
  const ParametreJeu* p = ParametreDe(c);
  // An untouched field gives back the exact stored value, which its rounded text could not.
  if (Inchange(c.nom)) return LireValeur(*p);
  const auto lu = LireNombre(Texte(c.nom), TN_FICHIER::GenreSaisie(c));
  // The default is returned as it is, so it must be in the parameter's own unit: 0.05 and not 5
  // for a rate shown as a percentage.
  if (!lu) return defaut;
  const AffichageChamp affichage = AffichageDe(c);
  return affichage == AffichageChamp::Pourcent || affichage == AffichageChamp::PourcentDecimal ? *lu * 0.01
                                                                                               : *lu;
}

// Reads a field as a whole number, cutting any decimals towards zero; an untouched field is read
// from the game data, like in ValeurNombre.
int Parametre::Entier(std::string_view controle, int defaut) const {
  const ControleParametre* c = ControleParametreNomme(controle);
  if (c != nullptr && Inchange(controle)) return static_cast<int>(LireValeur(*ParametreDe(*c)));
  const auto lu = LireNombre(Texte(controle), c != nullptr ? TN_FICHIER::GenreSaisie(*c) : GenreNombre::Taux);
  return lu ? static_cast<int>(std::trunc(*lu)) : defaut;
}

namespace {
namespace TN_FICHIER {

// What a number field takes, in the unit it shows (a percentage for a rate).
struct SaisieAdmise {
  double min = 0.0;
  double max = 0.0;
  double plusPetite = 0.0;  // the smallest size other than 0; 0: none
  bool entier = false;
  int decimales = -1;  // the most decimals it shows; -1: any
};

SaisieAdmise SaisieAdmiseParametre(const ControleParametre& c) {
  const ParametreJeu& p = *ParametreDe(c);
  const AffichageChamp affichage = AffichageDe(c);
  const bool pourcent = affichage == AffichageChamp::Pourcent || affichage == AffichageChamp::PourcentDecimal;
  // The table's bounds are in the parameter's unit and the field may show a percentage, so a
  // maximum of 0.25 becomes 25 here.
  const double echelle = pourcent ? 100.0 : 1.0;
  SaisieAdmise s;
  // Below 0 only the research budget goes, where -1 stands for no cap: it is never typed.
  s.min = std::max(p.min, 0.0) * echelle;
  s.max = p.max * echelle;
  s.plusPetite = p.plusPetite * echelle;
  s.entier = affichage == AffichageChamp::Entier || affichage == AffichageChamp::Pourcent ||
             p.forme == FormeParametre::Entier || p.forme == FormeParametre::ReelEntier;
  if (affichage == AffichageChamp::PourcentDecimal) s.decimales = 3;
  // The game's length takes its bounds from the edition and the years already played, not from the
  // table.
  if (p.nom == "NombreAnnees") {
    const BornesNombreAnnees annees = NombreAnneesAdmis(AnneeCourante, EditionCode);
    s.min = annees.min;
    s.max = annees.max;
  }
  return s;
}

GenreNombre GenreSaisie(const ControleParametre& c) {
  const BoiteNombreDecrite* boite = BoiteNombreParametre(c.nom);
  // A control without a described number box is read as a rate.
  return boite != nullptr ? boite->genre : GenreNombre::Taux;
}

// The decimals a number's text carries, its trailing zeros left out.
int DecimalesTapees(std::string_view texte) {
  // Either separator is recognised. In "12,50" it stands at 2 and the trailing zero brings the end
  // from 5 to 4, which makes one decimal; "12," has none.
  const std::size_t separateur = texte.find_first_of(".,");
  if (separateur == std::string_view::npos) return 0;
  std::size_t fin = texte.size();
  while (fin > separateur + 1 && texte[fin - 1] == '0') --fin;
  return static_cast<int>(fin - separateur - 1);
}

// Read-only fields are left out, so the sixth weight, which nobody types, is not refused here;
// Appliquer tests it apart.
bool ChampNombreParametre(const ControleParametre& c) {
  if (c.genre != GenreChamp::Saisie || !EstValeur(c) || !Lu(c)) return false;
  const AffichageChamp affichage = AffichageDe(c);
  return affichage == AffichageChamp::General || affichage == AffichageChamp::Entier ||
         affichage == AffichageChamp::Pourcent || affichage == AffichageChamp::PourcentDecimal;
}

}  // namespace TN_FICHIER
}  // namespace

// Gives the message that explains why the field cannot be applied, or nothing when it can. An
// untouched field always passes, even if the game was loaded with a value outside the bounds. The
// tests go from the form of the text to its value, so that the message names the first thing to
// correct.
std::optional<std::string> Parametre::Refus(std::string_view controle) const {
  const ControleParametre* c = ControleParametreNomme(controle);
  if (c == nullptr || !TN_FICHIER::ChampNombreParametre(*c) || Inchange(controle)) return std::nullopt;
  const std::string texte = TN_FICHIER::RognerSaisie(Texte(controle));
  const TN_FICHIER::SaisieAdmise admise = TN_FICHIER::SaisieAdmiseParametre(*c);
  const char sep = SeparateurDecimal();
  const std::string nom = NomParametre(*ParametreDe(*c));
  // Grouped as every number the interface shows: "2 147 483 647", not ten digits in a row.
  const auto montre = [sep](double v) { return GrouperChiffres(FormaterValeur(v, 3, false, sep)); };
  const std::string min = montre(admise.min);
  const std::string max = montre(admise.max);
  if (texte.empty()) {
    // An emptied field is no number: the game's length alone says, beside its field, what an empty
    // one stands for.
    if (ParametreDe(*c)->nom == "NombreAnnees") return std::nullopt;
    return Composer(Msg("Parametre_ValeurVide"), {nom, min, max});
  }
  // The number is read at full double width, so that one too large for its parameter can still be
  // reported against the bounds.
  const NombreLu nombre =
      LireNombreTexte(texte, TN_FICHIER::GenreSaisie(*c), RouteNombre::Saisie, LargeurNombre::Double);
  // A separator in a whole field is a slip for a thousands one or a decimal one: a whole number is asked.
  if (nombre.lecture == LectureNombre::NonEntier || nombre.lecture == LectureNombre::Separateur)
    return Composer(Msg("Parametre_ValeurNonEntiere"), {nom, texte, min, max});
  if (nombre.lecture == LectureNombre::Ambigu)
    return Composer(Msg("Parametre_ValeurAmbigue"), {nom, texte, min, max});
  if (!nombre.Lu()) return Composer(Msg("Parametre_ValeurIllisible"), {nom, texte, min, max});
  const double lu = nombre.valeur;
  // A number may read well and still have a fraction where the parameter takes none.
  if (admise.entier && lu != std::trunc(lu))
    return Composer(Msg("Parametre_ValeurNonEntiere"), {nom, texte, min, max});
  if (admise.decimales >= 0 && TN_FICHIER::DecimalesTapees(texte) > admise.decimales)
    return Composer(Msg("Parametre_ValeurTropDeDecimales"),
                    {nom, texte, admise.decimales, min, max, admise.decimales});
  if (lu < admise.min || lu > admise.max)
    return Composer(Msg("Parametre_ValeurHorsBornes"), {nom, texte, min, max});
  // A bound counted in another unit than the one typed is met to within its last digit.
  if (lu != 0.0 && lu < admise.plusPetite * (1.0 - 1e-9))
    return Composer(Msg("Parametre_ValeurTropPetite"), {nom, texte, montre(admise.plusPetite), max});
  return std::nullopt;
}

bool Parametre::Appliquer(BoitesDialogue& dialogues, std::string_view memo) {
  // Every number is checked, an emptied one named, before anything is written, so that a field refused leaves
  // the game as it was.
  champRefuse.clear();
  // The check stops at the first refused field in the table's order, and champRefuse keeps its
  // name for the caller.
  for (const ControleParametre& c : ControlesParametre()) {
    if (const auto refus = Refus(c.nom)) {
      champRefuse = std::string(c.nom);
      dialogues.Message(*refus, Msg("Parametre_ValeurRefusee_Title"), Icone::Avertissement);
      return false;
    }
  }
  // The satisfaction weights: the sixth, ten minus the five others, must stay within its bounds.
  const ParametreJeu* sixieme = TrouverParametre("PondSatisfActionnairesResMoyen");
  // The sixth weight is worked out from the five others and not read from its own text. Weights
  // adding up to 12 would leave -2, which is held against that parameter's minimum and maximum.
  int somme = 0;
  for (std::string_view nom : TN_FICHIER::kPoids) somme += Entier(nom, 0);
  if (10 - somme < sixieme->min || 10 - somme > sixieme->max) {
    dialogues.Message(Msg("Parametre_PonderationSatisfactionMaximum"),
                      Msg("Parametre_PonderationSatisfactionMaximum_Title"), Icone::Avertissement);
    return false;
  }

  // What every parameter held before, to name those the apply changes.
  struct Avant {
    const ParametreJeu* p;
    double valeur;
    std::string texte;
  };
  // The pointers lead into PARAMETRES_JEU itself, which lets the index of a changed parameter be
  // found further down by subtraction.
  std::vector<Avant> avant;
  for (const ParametreJeu& p : PARAMETRES_JEU)
    if (p.saisie != Saisie::Aucune) avant.push_back({&p, LireValeur(p), p.texte != nullptr ? *p.texte : ""});
  const std::vector<std::string> conjonctureAvant(std::begin(conjoncture), std::end(conjoncture));

  const char sep = SeparateurDecimal();
  for (const ControleParametre& c : ControlesParametre()) {
    if (!TN_FICHIER::EstValeur(c) || !TN_FICHIER::Lu(c)) continue;
    const ParametreJeu& p = *ParametreDe(c);
    const std::string nom(c.nom);
    switch (AffichageDe(c)) {
      case AffichageChamp::Coche: {
        if (c.inverse) break;  // its option is written by the other radio button
        bool actif = Coche(c.nom);
        // With the module off the option is written as 0, whatever the box says.
        if (p.nom == "autoriseSousTraitance" && ModuleSousTraitance == 0) actif = false;
        EcrireValeur(p, actif ? 1.0 : 0.0);
        break;
      }
      case AffichageChamp::Texte:
        *p.texte = NettoyerTexteEntreprise(Texte(c.nom), p.capacite);
        // The cleaned text goes back to the field, so that the editor shows what the game now
        // holds.
        textes[nom] = *p.texte;
        break;
      case AffichageChamp::PourcentDecimal: {
        // An untouched rate must not be written from its text: 0.123456 shows as 12.346 and would
        // come back as 0.12346.
        if (Inchange(c.nom)) break;
        const auto lu = LireNombre(Texte(c.nom));
        if (!lu) {
          EcrireValeur(p, 0.0);
          break;
        }
        // Shown as the editor shows every percentage; the check left it no more decimals.
        textes[nom] = FormaterNombre("0.###", *lu, sep);
        EcrireValeur(p, *lu * 0.01);
        break;
      }
      case AffichageChamp::Entier:
      case AffichageChamp::Pourcent:
      case AffichageChamp::General: {
        if (c.genre == GenreChamp::Lecture) break;  // the sixth weight follows from the others
        // The default serves a text that gives no number, such as the game's length left empty,
        // which Refus lets through.
        double v = ValeurNombre(c, TN_FICHIER::DefautSaisie(p));
        if (p.nom == "NombreAnnees") {
          // An empty field: the longest game this one may be.
          if (TN_FICHIER::RognerSaisie(Texte(c.nom)).empty())
            v = NombreAnneesAdmis(AnneeCourante, EditionCode).max;
          // The length is shown again as a number, so an emptied field displays the value that was
          // chosen for it.
          textes[nom] = std::to_string(static_cast<int>(v));
        }
        EcrireValeur(p, v);
        break;
      }
      case AffichageChamp::Aucun:
        break;
    }
  }
  // The loop skipped the sixth weight's read-only control, so its value and its text are both set
  // here from the sum checked above.
  EcrireValeur(*sixieme, 10 - somme);
  textes[std::string(TN_FICHIER::kSixiemePoids)] = std::to_string(10 - somme);
  // The applied texts become the new reference. With the old one kept, typing a field's former
  // text again would pass for unchanged, and the value just applied would stay in place of it.
  textesRemplis.clear();
  for (const ControleParametre& c : ControlesParametre())
    if (TN_FICHIER::EstValeur(c) && AffichageDe(c) != AffichageChamp::Coche && TN_FICHIER::Lu(c))
      textesRemplis[std::string(c.nom)] = Texte(c.nom);

  // The memo still on screen belongs to the shown year and must join the working copy before that
  // copy is written to the game.
  ChoisirAnneeConjoncture(indexConjonctureAffichee, memo);
  for (int a = 1; a <= NB_ANNEES_MAX; ++a) conjoncture[a] = copieConjoncture[a];
  bool change = false;
  // Values are compared after the write, so a field retyped with the same number is not noted as a
  // change.
  for (const Avant& a : avant)
    if (LireValeur(*a.p) != a.valeur || (a.p->texte != nullptr && *a.p->texte != a.texte)) {
      NoterModifie({ChangementParametre::Genre::Parametre, static_cast<int>(a.p - PARAMETRES_JEU.data())});
      change = true;
    }
  if (!std::equal(conjonctureAvant.begin(), conjonctureAvant.end(), std::begin(conjoncture))) {
    NoterModifie({ChangementParametre::Genre::Conjoncture, 0});
    change = true;
  }

  // Every year slot is computed again with the new parameters, whatever the game's length.
  const int anneeCourante = AnneeCourante;
  for (int a = 1; a <= NB_ANNEES_MAX; ++a) {
    AnneeCourante = a;
    calculerAnnee();
  }
  AnneeCourante = anneeCourante;
  // Values written as they were change neither the saved game nor the web game's.
  if (!change) return true;
  // AnneeCourante is the index here, so this has to follow its restoration.
  OrdresEnregistres[AnneeCourante] = 0;

  // Only a web game, one whose identifier is not -1, is flagged and announced to the animator.
  if (ModuleWeb != 0 && webIdPartie != -1) {
    impactWeb = true;
    ParametresWebModifies = 1;
    dialogues.Message(Msg("Parametre_impactWeb"), Msg("Parametre_impactWeb_Titre"), Icone::Information);
  }
  return true;
}

// Each change is kept once, in the order of its first occurrence, however often the editor
// applies.
void Parametre::NoterModifie(ChangementParametre changement) {
  if (std::find(modifies.begin(), modifies.end(), changement) == modifies.end())
    modifies.push_back(changement);
}

std::vector<std::string> Parametre::NomsModifies() const {
  std::vector<std::string> noms;
  for (const ChangementParametre& c : modifies) noms.push_back(NomChangement(c));
  return noms;
}

void Parametre::CourbesEditees(const ReleveCourbes& avant, const ReleveCourbes& apres) {
  // Only the curves' values are compared, and the change is recorded under the button, the index
  // from which NomChangement finds the name again.
  if (avant.valeurs != apres.valeurs)
    NoterModifie({ChangementParametre::Genre::Courbes, static_cast<int>(apres.bouton)});
}

void Parametre::Reverrouiller() {
  appliquerActif = false;
  // When the unlock button is not offered, the lock stays as it is: a game that has not begun
  // remains open.
  if (!modifierVisible) return;
  verrouille = true;
  modifierActif = true;
}

// Asks the animator before opening a locked game's parameters. Any answer but yes returns false
// and leaves the lock and the button as they were; the fields are untouched either way.
bool Parametre::Deverrouiller(BoitesDialogue& dialogues) {
  const std::string texte =
      Msg("Parametre_AvertissementEdition1") + "\n\n" + Msg("Parametre_AvertissementEdition2");
  // Two answers: "No" and "Cancel" would both leave the parameters locked.
  if (dialogues.Question(texte, Msg("Parametre_AvertissementEdition_Title"), Boutons::OuiNon, Reponse::Non,
                         Reponse::Non, Icone::Avertissement) != Reponse::Oui)
    return false;
  verrouille = false;
  modifierActif = false;
  return true;
}

}  // namespace tn
