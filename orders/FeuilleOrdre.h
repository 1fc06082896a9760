#pragma once
// The order sheet of one firm for the current year, as the order form shows it: the text, state
// and caption of every control keyed by its name (orders/ControlesOrdre.h), the moves of a firm's
// sheet between those texts and the decision tables (load and store), the live totals, the firm
// navigation and the change flag. The window only shows this state and hands it what the animator
// does; every decision of the form is taken here, without any widget.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/Availability.h"
#include "orders/ControlesOrdre.h"

namespace tn {

class GestionnaireMonnaie;

// A field's text as one whole decimal integer: leading blanks skipped, a sign allowed. An empty
// text, a decimal separator, a blank inside or after, any other character or a value beyond the
// signed 32-bit range reads as 0.
std::int32_t LireEntierChamp(std::string_view texte);

// What a number field of the form takes: a number between its bounds with at most `decimales`
// decimals (two for a price typed in a display currency other than the reference one), or with as
// many as are typed (DECIMALES_LIBRES), as a team's file reads them.
struct PlageChamp {
  std::int64_t minimum = 0;
  std::int64_t maximum = 0;
  int decimales = 0;
};
inline constexpr int DECIMALES_LIBRES = -1;

// The range of the engine's whole numbers, the signed 32-bit one; a field that takes no minus
// takes its upper half.
PlageChamp PlageChampNombre(bool signe, int decimales = 0);

// The characters a field of that range takes at most: its bounds' digits, the sign, the decimal
// separator and the decimals.
int LongueurMaxChamp(const PlageChamp& plage);

// The number a field's text stands for when it reads as one number of the range: blanks before it
// are allowed, as LireEntierChamp allows them, "." and "," alike before the decimals. Nothing for an empty
// text, a lone sign, a blank or any other character inside, more decimals than the range takes, or a value
// out of the range: a pasted "1 500" or "12abc" is not read as another number.
std::optional<long double> LireChampBorne(std::string_view texte, const PlageChamp& plage);

// True while `texte` can still become a text the field reads, by typing more at its end: what
// a field's validator lets be typed or pasted. An empty text, blanks before the number, a sign the
// range takes, whole digits up to the range's bound, one separator and the decimals the range
// takes; not an eleventh digit, a decimal beyond those of the range or a letter.
bool SaisieChampPossible(std::string_view texte, const PlageChamp& plage);

// The refusal of a field's text that does not read as a number of its range, naming the field
// (`nomChamp`, as the interface names it) and the text.
std::string MessageChampIllisible(const std::string& nomChamp, const std::string& texte,
                                  const PlageChamp& plage);

// A price typed in a display currency, brought back to the reference currency: the reference
// amount with the fewest decimals (none, one, then two) that the display shows again as typed
// (two decimals, rounded), so that 7.20 GBP at 1.25 is 9, not 8.99999; failing that, the exact
// quotient rounded once to a float.
float PrixVersReference(long double tape, const GestionnaireMonnaie& monnaie);

// A price typed in a display currency as the game holds it: the text read within `plage`, then
// brought back to the reference currency (PrixVersReference). One rule decides which prices are
// kept: 0, and every price from the smallest to the largest that MessagePrixConvertiIllisible
// names. The smallest is the first that stores at least a decision's cent (DecisionDansBornes, which
// a team order file or the site is held to, so that where one reference cent shows as two display
// cents, 0.01 is no price); the largest is the last below which every cent stores within a
// decision's bounds and shows back as typed from what is stored, which a saved game gives back as
// it stands. Nothing for any other text.
std::optional<float> LirePrixConverti(std::string_view texte, const PlageChamp& plage,
                                      const GestionnaireMonnaie& monnaie);

// The largest price, in cents of the display currency, up to which every price typed in it from
// the smallest is stored in the reference currency and shown back to the cent; the next cent is
// not (a float holds about seven digits), and LirePrixConverti refuses every price above.
long double PlafondCentimesConverti(const GestionnaireMonnaie& monnaie);

// The refusal of a text that LirePrixConverti does not take, with the prices the display currency
// holds, digits grouped: from 0 to the largest for a text that does not read as a price; else its
// smallest above 0 and its largest, every price between them kept to the cent.
std::string MessagePrixConvertiIllisible(const std::string& nomChamp, const std::string& texte,
                                         const PlageChamp& plage, const GestionnaireMonnaie& monnaie);

// A whole amount: rounded to the nearest whole number (halves away from zero), no thousands
// separator; from 10^10 on, scientific notation with at most ten significant digits.
std::string FormaterMontant(float montant);
// A price held in the reference currency as the form and the printed sheet both show it (a
// machine's value, a price reminder): whole with a blank between thousands in the reference
// currency, two decimals in another one, with the interface's decimal separator.
std::string TextePrixFeuille(const GestionnaireMonnaie& monnaie, float prix);
// The shortest text that reads back as the same float, with the interface's decimal separator.
std::string FormaterGeneral(float valeur);

// Whether a product is open to firm e (from 0) in the current year: the research cumulated up to
// the end of the year before reaches the product's threshold.
// (Products B and C: model/Availability.h.)
bool ProduitADisponible(int e);
// Whether the product is open to at least one firm in play; B and C are always offered.
bool ProduitAEnJeu();
bool ProduitBEnJeu();
bool ProduitCEnJeu();

// The research budget a firm may spend in a year without the animator's agreement, in the
// reference currency: the yearly budget of the game's parameters when it sets one; otherwise half
// of the threshold of product B, or of the larger threshold when three products are in play.
float InvestissementRDMaximumAutorise();

// How a rule of the layout reshapes the form beyond hiding and showing controls.
enum class Ajustement {
  Aucun,
  ProductionDeuxLignes,       // product C's row gone: the production frame shrinks
  ProductionUneLigne,         // product B's row gone too
  SansRecherche,              // the research group gone: the financing capacity moves up
  RappelsJusquAuxPrevisions,  // the reminders' frame reaches down past the forecasts
  EtudeVentePremiere,         // the sales study alone takes the first place of the studies frame
  MachinesSansModernes,       // the machines frame shrinks to the classical row
};

// A visibility rule of the form, applied once when the form is built, in the order of the table.
struct RegleVisibilite {
  int numero;
  bool (*condition)();
  std::span<const std::string_view> masquer;
  std::span<const std::string_view> montrer;
  std::span<const std::string_view> lectureSeule;
  Ajustement ajustement = Ajustement::Aucun;
};

std::span<const RegleVisibilite> ReglesVisibilite();

class FeuilleOrdre {
 public:
  struct Etat {
    std::string texte;
    std::string texteCharge;  // the text the last loading wrote; an unchanged field keeps its table value
    bool coche = false;
    bool visible = true;
    bool actif = true;
    bool lectureSeule = false;
  };

  // Builds the sheet's state and applies the visibility rules. Nothing is loaded yet.
  explicit FeuilleOrdre(const GestionnaireMonnaie& monnaie);

  // Called by the checks before the sheet shown is stored: true accepts it. Accepts by default.
  std::function<bool()> validerSaisie;
  // A sale typed beyond the machines the firm may sell: the field keeps what was typed, and the
  // window sounds and shows `message`, which names the limit, by the field.
  std::function<void(std::string_view champ, const std::string& message)> horsLimite;

  // --- The state the window shows ---
  const Etat& Controle(std::string_view nom) const;
  const std::string& Texte(std::string_view nom) const { return Controle(nom).texte; }
  bool Coche(std::string_view nom) const { return Controle(nom).coche; }
  bool Visible(std::string_view nom) const { return Controle(nom).visible; }
  bool Actif(std::string_view nom) const { return Controle(nom).actif; }
  bool LectureSeule(std::string_view nom) const { return Controle(nom).lectureSeule; }
  // The layout adjustments of the rules that held, in their order.
  const std::vector<Ajustement>& Ajustements() const { return ajustements; }
  // The window's title.
  std::string TitreFenetre() const;
  // A web game: the firms' own decisions are entered on the web site.
  static bool PartieWeb();

  // A selling price while the display currency is not the reference one: it shows two decimals,
  // as on the printed sheet, and is typed with up to two.
  bool PrixConverti(std::string_view nom) const;
  // What a number field takes: whole digits up to its bound and, but for a converted price, the
  // decimals typed, which it reads as a team's order file and the web sheet read them.
  PlageChamp Plage(std::string_view nom) const;
  // Whether a field may hold `texte` while it is typed (SaisieChampPossible over its range).
  bool SaisiePossible(std::string_view nom, std::string_view texte) const;
  // The value the field's text stores, in the reference currency: the text read by the teams' rule
  // (files/NombreEquipe.h: "." or "," before the decimals, a count whole), held to a decision's
  // bounds (DecisionDansBornes); a converted price by LirePrixConverti. Nothing for a text that
  // does not read so.
  std::optional<float> ValeurTapee(std::string_view nom) const;
  // The number the field's text stands for as shown, 0 for a text that does not read: what the
  // checks compare with their limits.
  long double Nombre(std::string_view nom) const;
  // The most a machine-sale field takes: the machines in service at the start of the year.
  std::optional<std::int64_t> Limite(std::string_view nom) const;
  // What a sale over that limit is told, naming the limit.
  static std::string MessageLimite(std::string_view nom, std::int64_t limite);
  // The first number field that storing the sheet would read (shown, enabled, editable, its text
  // changed since it was loaded) whose text does not read as a number of its range, or, for a
  // converted price, stores a price out of a decision's bounds (LirePrixConverti); empty when
  // every one reads.
  std::string_view ChampIllisible() const;
  // The refusal of that field's text, naming the field.
  std::string MessageIllisible(std::string_view champ) const;
  // A number field as a message names it, in the interface's language.
  static std::string NomChamp(std::string_view nom);

  // --- What the animator does ---
  // Text typed (or pasted) into a field; runs the field's change reaction.
  void Saisir(std::string_view nom, const std::string& texte);
  // A check box clicked.
  void Cocher(std::string_view nom, bool coche);
  // An up-down clicked: its edit's integer steps by `pas`, between 0 and the up-down's maximum.
  void Pas(std::string_view upDown, int pas);

  // --- The life of the form ---
  // Show time: every caption from the catalogue, the states that depend on the game options and
  // on a web game, then the first firm's sheet (`InitialiserFeuille`).
  void FormShow();
  void DefinirLegendes();
  void InitialiserFeuille();

  // Store the shown sheet into the decision tables of `entrepriseCourante`, `AnneeCourante`.
  void EnregistrerOrdres();
  // Fill the sheet from those tables, with the reminders of the year before and the header.
  void AfficherOrdres();

  // Navigation: the checks, then store, move, load. False when the checks refused the sheet
  // (nothing is stored and the sheet stays as it is).
  bool BouttonSuiteClick();
  bool BouttonPrecedentClick();
  bool ChoisirEntreprise(int e);

  // The change reaction of the fields that feed the totals.
  void EditChange();

  // The checks, then the sheet shown is stored; false when the checks refused it (nothing is
  // stored). What a move, the end of entry and a print do before they leave the sheet.
  bool EnregistrerFeuilleControlee();
  // End of entry: the checks, then the sheet shown is stored. True when the form may close.
  bool FinDeSaisie();

  // The lock of the server's turn: `verrouillerTour` asks the web service for the opposite state
  // and keeps TourWebVerrouille as the service holds it; the button then offers the opposite of
  // that state.
  void BoutonLockClick();
  std::function<void(bool verrouiller, int tour)> verrouillerTour;

  // The web window has imported orders (`importe`): the flag keeps earlier edits; the imported
  // values are shown.
  void ApresImportWeb(bool importe);

  int entrepriseCourante = 0;
  // A stored value of the year changed (the sheets, the contracts): the year must be computed
  // again. Typing alone changes nothing until it is stored.
  bool OrdresModifies = false;
  // A firm's name was stored changed: the save writes names, so the game changed, though no order.
  bool NomsModifies = false;
  // Something was typed or ticked on the sheet shown since it was loaded or last stored.
  bool SaisieNonEnregistree = false;

 private:
  Etat& Mut(std::string_view nom);
  // The live totals of the investment, from the fields as they stand.
  void Totaux();
  void Changer(std::string_view nom, const std::string& texte, bool parLeChargement);
  void AppliquerReglesVisibilite();
  void AppliquerEtatWeb();
  std::string LegendeDe(const ControleOrdre& c) const;
  float VersAffichage(float montant) const;
  float VersReference(float montant) const;
  // The value a numeric field stores: the table's own when its text is unchanged since loading or
  // does not read as a number of its range.
  float ValeurStockee(std::string_view nom, float actuelle, bool monnaie) const;
  std::optional<float> ValeurTapee(std::string_view nom, bool conversion) const;
  void ChargerChamp(std::string_view nom, float valeur, Format format, bool monnaie);
  void ChargerTexte(std::string_view nom, const std::string& texte);
  bool Deplacer(int cible);

  const GestionnaireMonnaie& monnaie;
  std::map<std::string, Etat, std::less<>> etats;
  std::vector<Ajustement> ajustements;
  bool chargement = false;
};

}  // namespace tn
