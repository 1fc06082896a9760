#pragma once
// What the parameter editor decides: the text or state of every value control, filled from the
// game parameters by the table of setup/ControlesParametre.h; the keys each field takes; the
// corrections made when a field is left; the labels that follow the values typed; the working
// copy of the economic-situation texts; and the apply, which checks every value, writes the
// parameters, recomputes every year and marks the current year as not stored. The window
// (setup/ui/Parametre.h) shows this state and passes its events on.

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/GameTypes.h"

namespace tn {

class BoitesDialogue;
struct ControleParametre;
struct ParametreJeu;
struct ReleveCourbes;

// `valeur` by a decimal pattern: "0" is a digit always written, "#" a decimal written only when it
// is not a trailing zero, "." where the separator goes ("0" rounds to a whole number, "0.###"
// keeps at most three decimals). `separateur` stands for the decimal point.
std::string FormaterNombre(std::string_view modele, long double valeur, char separateur);

// A parameter's value as its field shows it: the shortest decimal text that reads back to the
// value as the parameter holds it (a float's own digits, not those of its widening), never an
// exponent, with `separateur`.
std::string TexteValeur(double valeur, bool simple, char separateur);

// The text read as a whole decimal number (32-bit signed, a sign allowed); `defaut` for an empty
// text and for any other text, a decimal one included.
int EntierOu(std::string_view texte, int defaut);

// The game lengths the editor accepts: from the current year (1 before any) to 10; the small
// editions fix the length, which then is the only one accepted.
struct BornesNombreAnnees {
  int min = 1;
  int max = 10;
};
BornesNombreAnnees NombreAnneesAdmis(int anneeCourante, int editionCode);
// The small editions fix the game's length: its field is shown, never typed.
bool NombreAnneesModifiable(int editionCode);

// Half the research cost of product B (1000 when the text is not a whole number), or half that of
// product C (3000 likewise) when it is greater and three products are in play; halves cut toward
// zero.
float MontantRDMaxParDefaut(std::string_view texteRechB, std::string_view texteRechC, int nombreProduits);

// A game parameter by its name in the catalogue ("Parametre_" and its item's name), as a list
// of changes names it: without a label's closing colon, with a capital initial.
std::string NomParametre(const ParametreJeu& p);

// One thing the editor changed: a parameter (its place in PARAMETRES_JEU), the economic
// situation, or the curves of a curve button (the button). It is named only when shown, so that
// the name reads in the language of that moment.
struct ChangementParametre {
  enum class Genre { Parametre, Conjoncture, Courbes };
  Genre genre = Genre::Parametre;
  int index = 0;
  bool operator==(const ChangementParametre&) const = default;
};
// A parameter by NomParametre, the economic situation by its caption, a set of curves by
// ReleverCourbes's name.
std::string NomChangement(const ChangementParametre& changement);

class Parametre {
 public:
  using CalculAnnee = std::function<void()>;

  // The controls filled from the game parameters. calculerAnnee: one year's computation; the
  // engine's unless a test gives its own.
  explicit Parametre(CalculAnnee calculerAnnee = {});

  // On showing: the working copy of the economic-situation texts and its list, the lock while a
  // year has been computed, Apply off.
  void Afficher();

  // A value control's text (a field) or state (a check box, a radio button).
  const std::string& Texte(std::string_view controle) const;
  void DefinirTexte(std::string_view controle, std::string texte);
  bool Coche(std::string_view controle) const;
  // Checks the control (a radio button also unchecks the other of its option) and enables Apply.
  void Cocher(std::string_view controle, bool coche);

  // A key typed in `controle` whose text is `texte`: the character to insert, or nothing when the
  // field refuses it. Backspace (8) always passes. An accepted key enables Apply.
  std::optional<char32_t> Touche(std::string_view controle, char32_t c, std::string_view texte);

  // Labels and fields that follow the values typed.
  std::string LibelleDecouverts() const;  // overdraft rate: twice the debt rate
  std::string LibellePlacements() const;  // placement rate: half the debt rate
  std::string LibelleBudgetRD() const;
  std::string LibelleUnite() const;  // the reference currency's unit and symbol
  // The sixth satisfaction weight, ten minus the five others, recomputed into its field.
  void CalculerSixiemePoids();
  bool ErreurSommePonderation() const;
  float MontantRDMaxParDefaut() const;

  // The economic situation: the ten years listed, the year shown, its text.
  std::vector<std::string> AnneesConjoncture() const;
  int IndexConjoncture() const { return indexConjonctureAffichee; }
  const std::string& TexteConjonctureAffiche() const;
  // The list was clicked on `ligne` while the memo held `memo`: the memo's text is kept for the
  // year shown and `ligne`'s is shown.
  void ChoisirAnneeConjoncture(int ligne, std::string_view memo);
  const std::string& CopieConjoncture(int a) const { return copieConjoncture[a]; }

  // Apply: every value checked then written, years 1 to 10 recomputed; when a value changed, the
  // current year marked as not stored and a web game flagged for its next update. False, with
  // nothing changed, when a value is refused (the animator was told why, the field, its text and
  // what it takes named). `memo`: the economic situation being typed.
  bool Appliquer(BoitesDialogue& dialogues, std::string_view memo);
  // The field the last apply refused; empty when it refused none.
  const std::string& ChampRefuse() const { return champRefuse; }

  // The message refusing a number field's text at the apply; nothing when the text is taken (an
  // empty text or the text the editor filled in included). Every number field follows one rule:
  // its text reads as a number ("." and "," alike, never joined), whole where the parameter
  // is, with no more decimals than the field shows, within the parameter's bounds.
  std::optional<std::string> Refus(std::string_view controle) const;

  // Lock: while a year has been computed the values are read-only until the animator confirms.
  bool Verrouille() const { return verrouille; }
  bool ModifierVisible() const { return modifierVisible; }
  bool ModifierActif() const { return modifierActif; }
  // Unlock after the animator confirms; true when unlocked.
  bool Deverrouiller(BoitesDialogue& dialogues);
  // After an Apply while the Modify button is shown: locked again until the next confirmation.
  void Reverrouiller();
  bool AppliquerActif() const { return appliquerActif; }
  void ActiverAppliquer() { appliquerActif = true; }

  // What the applies and the curve editor changed since the editor was made, each once, in the
  // order it first changed. An apply that rewrote every value as it was changes nothing.
  const std::vector<ChangementParametre>& Modifies() const { return modifies; }
  // The same, named now (NomChangement).
  std::vector<std::string> NomsModifies() const;
  // A button's curves as the game held them before the curve editor opened and after it closed:
  // named when they differ.
  void CourbesEditees(const ReleveCourbes& avant, const ReleveCourbes& apres);

  // The parameters of a web game were applied: its next save updates the game on the service.
  bool ImpactWeb() const { return impactWeb; }

  // The largest demand multiplier accepted.
  static constexpr int multiplicateurDemandeMax = 100000;

 private:
  void Remplir(const ControleParametre& c);
  double ValeurNombre(const ControleParametre& c, double defaut) const;
  bool Inchange(std::string_view controle) const;
  int Entier(std::string_view controle, int defaut) const;
  void NoterModifie(ChangementParametre changement);

  CalculAnnee calculerAnnee;
  std::map<std::string, std::string, std::less<>> textes;
  // Texts as the editor filled them from the parameters: a field still holding its text keeps
  // its parameter's value whatever its display rounded.
  std::map<std::string, std::string, std::less<>> textesRemplis;
  std::map<std::string, bool, std::less<>> coches;
  std::array<std::string, NB_ANNEES_SLOTS> copieConjoncture;
  int indexConjonctureAffichee = -1;
  bool verrouille = false;
  bool modifierVisible = false;
  bool modifierActif = false;
  bool appliquerActif = false;
  bool impactWeb = false;
  std::vector<ChangementParametre> modifies;
  std::string champRefuse;
};

}  // namespace tn
