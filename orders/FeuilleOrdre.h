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
#include "model/PlafondsFinancement.h"
#include "orders/ControlesOrdre.h"
#include "orders/FormatsOrdre.h"
#include "orders/PlageChamp.h"
#include "orders/PrixConverti.h"
#include "services/MontantEntierAffiche.h"

namespace tn {

class GestionnaireMonnaie;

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
  // The title with the firm and the year on the sheet: a screen reader says whose sheet it is as
  // the keyboard goes from firm to firm.
  std::string TitreFenetreEntreprise() const;
  // A web game: the firms' own decisions are entered on the web site.
  static bool PartieWeb();

  // A selling price while the display currency is not the reference one: it shows two decimals,
  // as on the printed sheet, and is typed with up to two.
  bool PrixConverti(std::string_view nom) const;
  // What a number field takes: whole digits up to its bound and, but for a converted price, the
  // decimals typed, which it reads as a team's order file and the web sheet read them.
  PlageChamp Plage(std::string_view nom) const;
  // Whether a field may hold `texte` while it is typed: what can still become a number it keeps
  // (SaisieChampPossible over its range; a whole field takes no separator, a whole amount shown
  // in a display currency only what may become one of its amounts, a converted price nothing above
  // the largest it shows back).
  bool SaisiePossible(std::string_view nom, std::string_view texte) const;
  // The largest number the field takes, as it shows it.
  long double PlusGrandMontre(std::string_view nom) const;
  // A whole amount kept in the reference currency while another is shown: it is shown and typed
  // to the cent, and takes the amounts that show a whole reference amount (MontantsEntiersAffiches).
  bool EntierAffiche(std::string_view nom) const;
  // The number the field shows back once `tape` is stored in its table, in the reference currency
  // where it is typed in another: what its box compares with the number typed.
  long double MontreApresStockage(std::string_view nom, long double tape) const;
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
  // A whole amount of the reference currency as a field shows it: whole there; to the cent in a
  // display currency (35 at 0.5 is 17,50), which the field takes back as that amount.
  std::string TexteMontantEntier(float montant) const;
  // What the animator is told of financing decisions brought to their limits (PlafonnerFeuille):
  // one line each after a heading; empty when none was.
  std::string TextePlafonds(const std::vector<PlafondApplique>& plafonds) const;
  // Told when the sheet shown held a financing decision past its limit, which the tables now hold
  // at it: whatever brought it there, the animator hears it as for a value typed.
  std::function<void(const std::string& message)> plafondApplique;
  // The most a loan or an investment field takes, as the sheet shows it beside the field; nothing
  // for any other field.
  std::optional<std::int64_t> PlafondFinancement(std::string_view nom) const;
  // The first number field that storing the sheet would read (shown, enabled, editable, its text
  // changed since it was loaded) whose text does not read as a number of its range, or, for a
  // converted price, stores a price out of a decision's bounds (LirePrixConverti); empty when
  // every one reads.
  std::string_view ChampIllisible() const;
  // The refusal of that field's text, naming the field.
  std::string MessageIllisible(std::string_view champ) const;
  // Whether a number field holds a whole number (every one but a price): it reads digits only and
  // refuses by name a fraction, or a number it would not show back as typed once stored.
  static bool ValeurEntiere(std::string_view nom);
  // A number field as a message names it, in the interface's language.
  static std::string NomChamp(std::string_view nom);
  // Whether the field is typed in the display currency and held in the reference one.
  static bool Converti(std::string_view nom);

  // --- What the animator does ---
  // Text typed (or pasted) into a field; runs the field's change reaction.
  void Saisir(std::string_view nom, const std::string& texte);
  // A check box clicked.
  void Cocher(std::string_view nom, bool coche);
  // An up-down clicked (or its box's Up or Down key): the number its edit shows moves one unit
  // the way of `pas`, its decimals kept, within 0 and the up-down's maximum. False, nothing
  // changed, where that step would leave the range or the edit holds no number: the caller rings.
  bool Pas(std::string_view upDown, int pas);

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

  // The change reaction of the fields that feed the totals, after a change of `champ`.
  void EditChange(std::string_view champ = {});

  // The checks, then the sheet shown is stored; false when the checks refused it (nothing is
  // stored). What a move, the end of entry and a print do before they leave the sheet. A sheet
  // nothing was typed on since it was loaded is neither checked nor stored.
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
  // A whole box's text read as digits within its range, no separator.
  std::optional<long double> EntierTape(std::string_view nom) const;
  // The whole number a box shows for a stored value, as loading writes it.
  long double EntierMontre(float valeur, bool conversion) const;
  void ChargerChamp(std::string_view nom, float valeur, Format format, bool monnaie);
  void ChargerTexte(std::string_view nom, const std::string& texte);
  // A field whose typed text was just stored as `garde` shows what is kept.
  void MontrerGarde(std::string_view nom, float garde);
  bool Deplacer(int cible);

  MontantsEntiersAffiches Entiers(std::string_view nom) const;
  // The refusal of a whole amount shown in a display currency: its bounds, or the amounts nearest
  // to it that are kept.
  std::string MessageEntierAffiche(std::string_view champ) const;

  const GestionnaireMonnaie& monnaie;
  std::map<std::string, Etat, std::less<>> etats;
  std::vector<Ajustement> ajustements;
  bool chargement = false;
};

}  // namespace tn
