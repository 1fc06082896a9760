/*
 * Keeps the state of the charts window and derives from it the lists, series, spoken readings,
 * drawings and printed page. FormCreate unrolls a constant catalogue into parallel arrays;
 * RemplitListeVariables then sets where a criterion starts and ChoisirVariable counts from there,
 * so the two are called in that order. Figures pass through Valeur, which converts amounts to the
 * display currency, before they are summed, averaged or read out. Peindre and DessineType pick the
 * drawing by chart type. Printing borrows the same window object: it raises the scale factors for
 * the page and puts them back to 1 afterwards.
 */
#include "views/Graphique.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "model/Arithmetic.h"
#include "model/GameData.h"
#include "model/NomProduit.h"
#include "platform/Dialogues.h"
#include "platform/LectureDessin.h"
#include "services/ChampNombre.h"
#include "services/Echelles.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/TextesImprimante.h"
#include "services/Toolbox.h"
#include "views/Indice.h"
#include "views/OutilsDessin.h"

namespace tn {

int PositionLegende = LEGENDE_BAS;

namespace {
namespace TN_FICHIER {

// How a catalogue entry makes its label: a criterion's heading, the key's text alone, the text
// followed by the product's name, the text, a blank and the name, or the workers' wage bill.
enum class FormeLibelle { Critere, Cle, CleNom, CleEspaceNom, MasseSalariale };

// A criterion's row has no table and opens a group that runs to the next criterion's row, so the
// order of the rows is the order of the lists. `produit` counts from 1 and is -1 where the
// variable is not tied to one product; SerieMoyenne relies on it to choose its divisor.
struct EntreeCatalogue {
  FormeLibelle forme;
  const char* cle;
  const TableauEntrepriseAnnee* table;
  int produit;
  bool monnaie;  // an amount, held in the reference currency and charted in the display currency
};

// clang-format off
const EntreeCatalogue kCatalogueGraphique[] = {
    {FormeLibelle::Critere,      "Graphique_Critere1",                              nullptr, -1, false},
    {FormeLibelle::Cle,          "Graphique_Variable1",                             &CA, -1, true},
    {FormeLibelle::Cle,          "Graphique_VariableVentes",                        &VENTES, -1, true},
    {FormeLibelle::CleEspaceNom, "Graphique_critereChiffredaffairepourleproduit",   &ChiffreDaffaireProduitA, 1, true},
    {FormeLibelle::CleEspaceNom, "Graphique_critereChiffredaffairepourleproduit",   &ChiffreDaffaireProduitB, 2, true},
    {FormeLibelle::CleEspaceNom, "Graphique_critereChiffredaffairepourleproduit",   &ChiffreDaffaireProduitC, 3, true},
    {FormeLibelle::CleNom,       "Graphique_Variable2",                             &PartMarcheVolumeA, 1, false},
    {FormeLibelle::CleNom,       "Graphique_Variable3",                             &PartMarcheVolumeB, 2, false},
    {FormeLibelle::CleNom,       "Graphique_Variable4",                             &PartMarcheVolumeC, 3, false},
    {FormeLibelle::Cle,          "Graphique_Variable5",                             &PartMarcheVolumeTotale, -1, false},
    {FormeLibelle::CleNom,       "Graphique_Variable6",                             &PartMarcheValeurA, 1, false},
    {FormeLibelle::CleNom,       "Graphique_Variable7",                             &PartMarcheValeurB, 2, false},
    {FormeLibelle::CleNom,       "Graphique_Variable8",                             &PartMarcheValeurC, 3, false},
    {FormeLibelle::Cle,          "Graphique_Variable9",                             &PartMarcheValeurTotale, -1, false},
    {FormeLibelle::Cle,          "Graphique_Variable10",                            &CACumule, -1, true},
    {FormeLibelle::CleNom,       "Graphique_Variable12",                            &PubParUniteVendueA, 1, true},
    {FormeLibelle::CleNom,       "Graphique_Variable13",                            &PubParUniteVendueB, 2, true},
    {FormeLibelle::CleNom,       "Graphique_Variable14",                            &PubParUniteVendueC, 3, true},
    {FormeLibelle::CleEspaceNom, "Graphique_VenteGrandPubliqueVolume",              &VentesReellesA, 1, false},
    {FormeLibelle::CleEspaceNom, "Graphique_VenteGrandPubliqueVolume",              &VentesReellesB, 2, false},
    {FormeLibelle::CleEspaceNom, "Graphique_VenteGrandPubliqueVolume",              &VentesReellesC, 3, false},

    {FormeLibelle::Critere,      "Graphique_Critere2",                              nullptr, -1, false},
    {FormeLibelle::Cle,          "Graphique_Variable21",                            &RESULTATAVANTIS, -1, true},
    {FormeLibelle::Cle,          "Graphique_Variable22",                            &RESULTAT, -1, true},
    {FormeLibelle::Cle,          "Graphique_Variable25",                            &RentabiliteFinanciere, -1, false},
    {FormeLibelle::Cle,          "Graphique_Variable29",                            &RentabiliteEconomique, -1, false},
    {FormeLibelle::Cle,          "Graphique_Variable32",                            &ValeurAjoutee, -1, true},
    {FormeLibelle::Cle,          "Graphique_critereDividendesVerses",               &DividendeVerse, -1, true},
    {FormeLibelle::Cle,          "Graphique_VariableTxDeMarge",                     &TxDeMarge, -1, false},

    {FormeLibelle::Critere,      "Graphique_Critere3",                              nullptr, -1, false},
    {FormeLibelle::Cle,          "Graphique_Variable34",                            &TotalDettes, -1, true},
    {FormeLibelle::Cle,          "Graphique_Variable35",                            &AutonomieFinanciere, -1, false},
    {FormeLibelle::Cle,          "Graphique_VariableENDETTEMENTRELATIF",            &ENDETTEMENTRELATIF, -1, false},
    {FormeLibelle::Cle,          "Graphique_Variable36",                            &STOCKS, -1, true},
    {FormeLibelle::Cle,          "Graphique_Variable37",                            &StocksSurVentes, -1, false},
    {FormeLibelle::Cle,          "Graphique_Variable38",                            &CAPITPRO, -1, true},
    {FormeLibelle::Cle,          "Graphique_Variable39",                            &TotalActif, -1, true},
    {FormeLibelle::Cle,          "Graphique_VariableBFR",                           &BFR, -1, true},
    {FormeLibelle::Cle,          "Graphique_TresorerieAu3112",                      &TresorerieAu3112, -1, true},

    {FormeLibelle::Critere,      "Graphique_Rubrique_variablessociales",            nullptr, -1, false},
    {FormeLibelle::Cle,          "Graphique_Variable46",                            &ClimatSocial, -1, false},
    {FormeLibelle::Cle,          "Graphique_Variable45",                            &NOMBREDOUVRIER, -1, false},
    {FormeLibelle::Cle,          "Graphique_VariableAncienneteMoyenne",             &AncienneteMoyenne, -1, false},
    {FormeLibelle::Cle,          "Graphique_VariableSALAIREMENSUEL",                &SAL, -1, true},
    {FormeLibelle::Cle,          "Graphique_VariableCHARGESSALARIALES",             &CHARGESSALARIALES, -1, true},
    {FormeLibelle::MasseSalariale, "Graphique_MasseSalarialeOuvriers",              &MasseSalarialeOuvriers, -1, true},

    {FormeLibelle::Critere,      "Graphique_Critere4",                              nullptr, -1, false},
    {FormeLibelle::Cle,          "Graphique_VariableValiditeCAPrevisionnel",        &ValiditeCAPrevisionnel, -1, false},
    {FormeLibelle::Cle,          "Graphique_VariableValiditeResultatPrevisionnel",  &ValiditeResultatPrevisionnel, -1, false},
    {FormeLibelle::Cle,          "Graphique_Variable40",                            &SatisfActionnaires, -1, false},
    {FormeLibelle::Cle,          "Graphique_Variable41",                            &QPMAXUP, -1, false},
    {FormeLibelle::CleNom,       "Graphique_Variable42",                            &QuantiteProduiteA, 1, false},
    {FormeLibelle::CleNom,       "Graphique_Variable43",                            &QuantiteProduiteB, 2, false},
    {FormeLibelle::CleNom,       "Graphique_Variable44",                            &QuantiteProduiteC, 3, false},
    {FormeLibelle::Cle,          "Graphique_Variable47",                            &RendementReel, -1, false},
    {FormeLibelle::Cle,          "Graphique_Variable48",                            &BUDGETRECHERCHECUMULE, -1, true},
    {FormeLibelle::Cle,          "Graphique_VariableCAPrevisionnel",                &CAPREV, -1, true},
    {FormeLibelle::Cle,          "Graphique_VariableResultatPrevisionnel",          &RESPREV, -1, true},
    {FormeLibelle::CleNom,       "Graphique_Variable15",                            &NoteQualiteA, 1, false},
    {FormeLibelle::CleNom,       "Graphique_Variable16",                            &NoteQualiteB, 2, false},
    {FormeLibelle::CleNom,       "Graphique_Variable17",                            &NoteQualiteC, 3, false},
};
// clang-format on

std::string LibelleCatalogue(const EntreeCatalogue& e) {
  // NomProduit counts the products from 0 and the catalogue from 1, hence the - 1: a row of
  // product 1 asks for name 0. The two forms with a name therefore need a row with a real product,
  // never -1.
  switch (e.forme) {
    case FormeLibelle::CleNom:
      return Msg(e.cle) + NomProduit(e.produit - 1);
    case FormeLibelle::CleEspaceNom:
      return Msg(e.cle) + " " + NomProduit(e.produit - 1);
    case FormeLibelle::MasseSalariale:
      // The workers in the plural, as the order form's headings have them.
      return Msg("Graphique_MasseSalarialeOuvriers") + " " + NomSalarie + "s " +
             Msg("Graphique_MasseSalarialeOuvriers2");
    case FormeLibelle::Critere:
    case FormeLibelle::Cle:
      break;
  }
  return Msg(e.cle);
}

}  // namespace TN_FICHIER
}  // namespace

// Worked out afresh at each call, so a firm colour changed in the game shows at the next one.
std::vector<TraceFirme> TracesGraphique(int marques) {
  return TracesEntreprises(COULEUR_FOND_GRAPHIQUE, COULEUR_MOYENNE, marques);
}

// An index past the computed looks falls back on the firm's chosen colour made readable on the
// ground, which is not held apart from the other firms' colours.
Couleur CouleurTraitEntreprise(int f) {
  const std::vector<TraceFirme> traces = TracesGraphique(MARQUES_POINTS);
  return f >= 0 && f < static_cast<int>(traces.size())
             ? traces[Indice(f)].couleur
             : CouleurTraitLisible(CouleurEntreprise[f], COULEUR_FOND_GRAPHIQUE);
}

// Reads the looks stored in the window instead of computing them again as CouleurTraitEntreprise
// does. A firm without a stored look gets its readable colour and mark 0.
TraceFirme Graphique::Trace(int f) const {
  if (f >= 0 && f < static_cast<int>(traces.size())) return traces[Indice(f)];
  return {CouleurTraitLisible(CouleurEntreprise[f], COULEUR_FOND_GRAPHIQUE), 0};
}

// Rounds before formatting, so that the text does not depend on how the formatter treats halves:
// 0.125 to two decimals becomes 12.5, then 13, and reads as 0.13, and -0.125 as -0.13. Infinities
// and NaN have nothing to round and go straight to the formatter.
std::string TexteDecimal(double v, int decimales) {
  if (!std::isfinite(v)) return TexteNombre(v, decimales, SeparateurDecimal());
  long double puissance = 1;
  for (int i = 0; i < decimales; ++i) puissance *= 10;
  // std::round takes halves away from zero; + 0.0 turns a rounded -0 into 0.
  const long double arrondi = std::round(static_cast<long double>(v) * puissance) / puissance + 0.0L;
  return TexteNombre(static_cast<double>(arrondi), decimales, SeparateurDecimal());
}

std::string TexteValeurGraphique(float v) {
  // A nought reads "0": among the whole amounts of a money chart "0.00" would look like a ratio.
  if (v == 0.0f) return "0";
  // Both bounds are strict: 9.5 takes two decimals, 10 and -10 take none. Only an exact nought was
  // caught above; 0.004 still comes here and is rounded to two decimals.
  return TexteDecimal(v, v > -10 && v < 10 ? 2 : 0);
}

// --- The catalogue ---

void Graphique::InitTables() {
  // Both counters hold the last index used and are raised before each write, so -1 makes the first
  // entry land in slot 0.
  derniereVariable = -1;
  dernierCritere = -1;
}

// The criterion starts at the slot the next variable will take, so it must be added before its own
// variables. The first starts at 0 and has 20 variables (0 to 19), which makes the second start at
// 20.
void Graphique::AjouteCritere(const std::string& libelle) {
  ++dernierCritere;
  debutCritere[Indice(dernierCritere)] = derniereVariable + 1;
  libelleCritere[Indice(dernierCritere)] = libelle;
}

// One index ties the four arrays together: table, product, currency flag and label of a variable
// must be written in the same step. A longer catalogue needs arrays long enough for it and for the
// closing entry FormCreate adds.
void Graphique::AjouteVariable(const TableauEntrepriseAnnee* table, const std::string& libelle, int produit,
                               bool monnaie) {
  ++derniereVariable;
  tableVariable[Indice(derniereVariable)] = table;
  produitVariable[Indice(derniereVariable)] = produit;
  monnaieVariable[Indice(derniereVariable)] = monnaie;
  libelleVariable[Indice(derniereVariable)] = libelle;
}

// The labels are composed here once, with the product names as they stand at that moment; a later
// change of name shows only after another call, which starts again from empty counters.
void Graphique::FormCreate() {
  InitTables();
  for (const TN_FICHIER::EntreeCatalogue& e : TN_FICHIER::kCatalogueGraphique) {
    if (e.forme == TN_FICHIER::FormeLibelle::Critere)
      AjouteCritere(Msg(e.cle));
    else
      AjouteVariable(e.table, LibelleCatalogue(e), e.produit, e.monnaie);
  }
  // A closing criterion with an empty label. Its start marks the end of the last real criterion,
  // its label stops LibellesCriteres, and its index is the dernierCritere that
  // RemplitListeVariables refuses. With five real criteria at 0 to 4 it sits at 5.
  AjouteCritere("");
  AjouteVariable(nullptr, "", -1);
}

// Stops at the first empty label, that of the closing criterion; a real criterion whose text came
// out empty would cut the list short there too.
std::vector<std::string> Graphique::LibellesCriteres() const {
  std::vector<std::string> libelles;
  for (int k = 0; k < NB_CRITERES_GRAPHIQUE_MAX && !libelleCritere[Indice(k)].empty(); ++k)
    libelles.push_back(libelleCritere[Indice(k)]);
  return libelles;
}

// Besides returning the labels, it records where criterion `k` starts, which ChoisirVariable adds
// to the position picked in the list. The two must therefore speak of the same criterion.
std::vector<std::string> Graphique::RemplitListeVariables(int k) {
  premiereVariableCritere = 0;
  std::vector<std::string> libelles;
  // An unknown criterion gives an empty list and leaves the start at 0. The closing criterion is
  // refused as well, so reading entry k + 1 below stays within the filled part of the array.
  if (k < 0 || k >= dernierCritere) return libelles;
  premiereVariableCritere = debutCritere[Indice(k)];
  for (int i = debutCritere[Indice(k)]; i < debutCritere[Indice(k + 1)]; ++i)
    libelles.push_back(libelleVariable[Indice(i)]);
  return libelles;
}

// Turns a position in the list into a catalogue index: the second item (i = 1) of the criterion
// starting at 20 is variable 21, RESULTAT. A negative position clears the table only; the old
// index stays, so a null table is the sign that nothing is chosen.
void Graphique::ChoisirVariable(int i) {
  if (i < 0) {
    tableCourante = nullptr;
    return;
  }
  indiceVariableCourante = premiereVariableCritere + i;
  tableCourante = tableVariable[Indice(indiceVariableCourante)];
}

// --- The window's state ---

void Graphique::FormShow() {
  // Each showing starts with no variable, no firm ticked and the line chart. The factors of 1 are
  // the screen's; only printing raises them.
  tableCourante = nullptr;
  facteurX = 1;
  facteurY = 1;
  listeVisible = false;
  entrepriseSelectionnee.fill(false);
  typeGraphique = GRAPHIQUE_COURBES;
  // The same value AnneesDepuis gives as its selection: the first item once AnneeCourante passes
  // 1, none before.
  depuis = AnneeCourante > 1 ? 0 : -1;
}

// Offers the years from 1 up to the one before AnneeCourante: with AnneeCourante at 4, years 1, 2
// and 3. `selection` is an output, the index to preselect or -1.
std::vector<std::string> Graphique::AnneesDepuis(int& selection) const {
  std::vector<std::string> annees;
  for (int i = 1; i <= AnneeCourante - 1; ++i) annees.push_back(std::to_string(AnneeCalendaire(i)));
  // At the first year the list is still empty when its first item is chosen: its one year
  // stays unselected.
  selection = annees.empty() ? -1 : 0;
  if (annees.empty()) annees.push_back(std::to_string(AnneeInitiale));
  return annees;
}

// Unlike AnneesDepuis it begins at year 0, so an item's index is the game year itself: with
// AnneeCourante at 3, the items are years 0, 1 and 2.
std::vector<std::string> Graphique::AnneesListe() const {
  std::vector<std::string> annees;
  for (int i = 0; i <= AnneeCourante - 1; ++i) annees.push_back(std::to_string(AnneeInitiale + i));
  return annees;
}

// Ticks are numbered from 1 while the firms' tables count from 0, which is why other methods test
// slot f + 1 for firm f. A number outside 1 to NB_ENTREPRISES_MAX is ignored. The bound is the
// array's, not the number of firms in play, but NombreChoisies counts only the latter.
void Graphique::BasculerEntreprise(int k) {
  if (k < 1 || k > NB_ENTREPRISES_MAX) return;
  entrepriseSelectionnee[Indice(k)] = !entrepriseSelectionnee[Indice(k)];
}

void Graphique::SelectionnerToutes(bool choisies) {
  for (int k = 1; k <= NombreEntreprises; ++k) entrepriseSelectionnee[Indice(k)] = choisies;
}

// Overwrites the ticks without keeping them: switching the option off again does not bring the
// former choice back.
void Graphique::AppliquerMoyenneSeule() {
  if (!moyenneSeule) return;
  SelectionnerToutes(false);
  moyenne = true;
}

int Graphique::NombreChoisies() const {
  int n = 0;
  for (int k = 1; k <= NombreEntreprises; ++k) n += entrepriseSelectionnee[Indice(k)] ? 1 : 0;
  return n;
}

// The table is tested first because ChoisirVariable leaves the index in place when it clears the
// choice; the bounds then keep the lookup inside the array.
bool Graphique::EnMonnaie() const {
  return tableCourante != nullptr && indiceVariableCourante >= 0 &&
         indiceVariableCourante < NB_VARIABLES_GRAPHIQUE_MAX &&
         monnaieVariable[Indice(indiceVariableCourante)];
}

// An empty text means the variable is not an amount; Lecture tests for it so as not to add a blank
// line.
std::string Graphique::Unite() const {
  if (!EnMonnaie()) return {};
  return Composer(Msg("Graphique_MontantsEn"),
                  {monnaies->LibelleUniteCourante() + monnaies->SymboleCourant()});
}

// Needs a chosen variable, since the table is dereferenced without a test: callers return before
// this when it is null. The tables keep the reference currency and only the returned copy is
// converted, so a change of display currency leaves the game's figures untouched.
float Graphique::Valeur(int f, int a) const {
  const float v = (*tableCourante)[f][a];
  return EnMonnaie() ? monnaies->VersMonnaieCourante(v) : v;
}

// Fills every year slot, those outside the charted period included; the caller keeps to the years
// it shows. Without a variable the series is all noughts.
std::array<float, NB_ANNEES_SLOTS> Graphique::SerieEntreprise(int f) const {
  std::array<float, NB_ANNEES_SLOTS> s{};
  if (tableCourante == nullptr) return s;
  for (int a = 0; a < NB_ANNEES_SLOTS; ++a) s[Indice(a)] = Valeur(f, a);
  return s;
}

// The firm's number is shown from 1, its index counts from 0.
std::string Graphique::EtiquetteSerie(int f) const {
  return Composer(Msg("Graphique_EtiquetteEntreprise"), {f + 1, NomEntreprise[f]});
}

// Adds up all the firms in play, ticked or not, so the total does not move when a firm is hidden.
// Amounts are converted one by one before the addition. Years outside the charted period stay at
// 0.
std::array<float, NB_ANNEES_SLOTS> Graphique::SerieSomme() const {
  std::array<float, NB_ANNEES_SLOTS> s{};
  if (tableCourante == nullptr) return s;
  for (int a = Depuis() + 1; a <= std::min(AnneeCourante, NB_ANNEES_MAX); ++a) {
    float total = 0;
    for (int f = 0; f < NombreEntreprises; ++f) total = total + Valeur(f, a);
    s[Indice(a)] = total;
  }
  return s;
}

// Divides SerieSomme year by year, so it too covers firms that are not ticked. For a variable of
// product 2 with a sum of 600 and NB[a] at 3, the average is 200, even with five firms in play; a
// variable with product -1 divides by NombreEntreprises.
std::array<float, NB_ANNEES_SLOTS> Graphique::SerieMoyenne() const {
  std::array<float, NB_ANNEES_SLOTS> m = SerieSomme();
  const int produit = produitVariable[Indice(indiceVariableCourante)];
  for (int a = Depuis() + 1; a <= std::min(AnneeCourante, NB_ANNEES_MAX); ++a) {
    // A product's average is over the firms that sell it that year.
    const int n = produit == 1 ? NA[a] : produit == 2 ? NB[a] : produit == 3 ? NC[a] : NombreEntreprises;
    // A year in which no firm sells the product gives 0 instead of a division by zero.
    m[Indice(a)] = n > 0 ? m[Indice(a)] / static_cast<float>(n) : 0.0f;
  }
  return m;
}

// Goes from a point of the window back to a year and a value, using the frame, offsets and scales
// the window holds. A pie has no axes, so it gives an empty text.
std::string Graphique::LectureSouris(int x, int y) const {
  if (typeGraphique == GRAPHIQUE_CAMEMBERT) return {};
  // A scale of 0 or one that is not finite would make the divisions below meaningless and the
  // conversion to a whole year undefined.
  if (echelleX == 0 || echelleY == 0 || !std::isfinite(echelleX) || !std::isfinite(echelleY)) return {};
  // The fraction of a year is dropped: 130 dots past the origin at 60 dots a year is 2.17, read as
  // 2 years on.
  const float quotient = static_cast<float>(x - gaucheGraphe - decalageX) / echelleX;
  const int annee = AnneeInitiale + Depuis() + TronquerEntier(quotient);
  const float valeur = static_cast<float>(hautGraphe + hauteurGraphe - decalageY - y) / echelleY;
  return std::to_string(annee) + ", " + TexteDecimal(valeur, 1);
}

// Puts the chart into lines of text: a heading, the unit if there is one, then a line for each
// series. Its two guards come in the same order as in Peindre, so without a series the message
// wins over the lack of a variable.
std::vector<std::string> Graphique::Lecture() const {
  if (AucuneSerie()) return {Msg("Graphique_PasEntreprise")};
  if (tableCourante == nullptr) return {};
  std::vector<std::string> lignes;
  const std::string& variable = libelleVariable[Indice(indiceVariableCourante)];
  const auto valeur = [](int annee, float v) {
    return Composer(Msg("Graphique_LectureValeur"), {std::to_string(annee), TexteValeurGraphique(v)});
  };
  if (typeGraphique == GRAPHIQUE_CAMEMBERT) {
    const int a = AnneeMontree();
    lignes.push_back(Composer(Msg("Graphique_LectureCamembert"), {variable, AnneeCalendaire(a)}));
    if (const std::string unite = Unite(); !unite.empty()) lignes.push_back(unite);
    // A slice is heard with the percentage drawn beside it, as the pie computes it.
    std::vector<double> parts;
    // The parts cover all the firms, ticked or not, so a slice's percentage does not change when
    // others are hidden. A negative value has no slice: 30, 50 and -20 make parts of 30, 50 and 0.
    for (int f = 0; f < NombreEntreprises; ++f)
      parts.push_back(std::max(0.0, static_cast<double>(Valeur(f, a))));
    const std::vector<int> pourcents = PourcentagesEntiers(parts);
    for (int f = 0; f < NombreEntreprises; ++f)
      if (entrepriseSelectionnee[Indice(f + 1)]) {
        std::string valeur = TexteValeurGraphique(Valeur(f, a));
        // A firm whose part is 0 is read with its true value, negative if need be, but with no
        // percentage.
        if (parts[Indice(f)] > 0) valeur += " (" + Pourcentage(std::to_string(pourcents[Indice(f)])) + ")";
        lignes.push_back(Composer(Msg("Graphique_LectureSerie"), {EtiquetteSerie(f), valeur}));
      }
    return lignes;
  }
  // The current year is included, though AnneesDepuis does not offer it as a start; the bound
  // keeps the index within the year slots.
  const int fin = std::min(AnneeCourante, NB_ANNEES_MAX);
  lignes.push_back(Composer(Msg("Graphique_LectureAxes"),
                            {variable, AnneeCalendaire(Depuis() + 1), AnneeCalendaire(fin)}));
  if (const std::string unite = Unite(); !unite.empty()) lignes.push_back(unite);
  // Joins one series into a single line, with the separator before each year but the first, and
  // appends it to `lignes`, which it captures by reference.
  const auto serie = [&](const std::string& nom, const std::array<float, NB_ANNEES_SLOTS>& valeurs) {
    std::string annees;
    for (int a = Depuis() + 1; a <= fin; ++a)
      annees += (annees.empty() ? "" : SEPARATEUR_CELLULES) + valeur(AnneeCalendaire(a), valeurs[Indice(a)]);
    lignes.push_back(Composer(Msg("Graphique_LectureSerie"), {nom, annees}));
  };
  for (int f = 0; f < NombreEntreprises; ++f)
    if (entrepriseSelectionnee[Indice(f + 1)]) serie(EtiquetteSerie(f), SerieEntreprise(f));
  if (somme) serie(Msg("Graphique_Somme"), SerieSomme());
  if (moyenne) serie(Msg("Graphique_Moyenne"), SerieMoyenne());
  return lignes;
}

// --- Drawings ---
void Graphique::Peindre(Canvas& canvas) {
  // The brush has to be set before RemplitDegrade, which paints the ground over the whole window;
  // the drawings then go on top.
  canvas.brosse = {COULEUR_FOND_GRAPHIQUE, BROSSE_PLEINE};
  RemplitDegrade(canvas, 0, 0, largeurFenetre, hauteurFenetre, 0);
  const int W = largeurFenetre;
  const int H = hauteurFenetre;
  // How far the panels reach below their height on one row, where a narrow window wraps them.
  const int b = std::max(0, basPanneaux - HAUTEUR_PANNEAUX_GRAPHIQUE);
  if (AucuneSerie()) {
    listeVisible = false;
    // The font is saved because the canvas keeps its settings: without putting it back, later text
    // would be bold and 5 larger.
    const Police police = canvas.police;
    canvas.police.taille += 5;
    canvas.police.style = STYLE_GRAS;
    canvas.brosse.style = BROSSE_VIDE;
    // Broken between its words where the window is too narrow for it at a large font.
    int y = (120 + b) * facteurY;
    // The text starts at 80 and may be W - 100 wide, which leaves a margin of 20 on the right.
    for (const std::string& ligne :
         CouperEnLignes(canvas, Msg("Graphique_PasEntreprise"), (W - 100) * facteurX)) {
      canvas.SortieTexte(80 * facteurX, y, ligne);
      y += canvas.HauteurTexte(ligne);
    }
    canvas.police = police;
    return;
  }
  // Firms are ticked but no variable is chosen: the ground alone is shown.
  if (tableCourante == nullptr) return;
  if (typeGraphique == GRAPHIQUE_COURBES) {
    // The value axis's arrow and the unit beside it stand under the panels, whatever the font's size.
    const int dessus = std::max(0, basPanneaux + HauteurAuDessus(canvas) - (HAUT_COURBES_GRAPHIQUE + b));
    // What the top moves down by is taken off the height, so the foot stays at
    // HAUT_COURBES_GRAPHIQUE + H - HORS_COURBES_GRAPHIQUE however the panels wrap. The pie and the
    // bars do the same with `b`.
    DessineCourbes(canvas, 50, HAUT_COURBES_GRAPHIQUE + b + dessus, W - LARGEUR_HORS_COURBES_GRAPHIQUE,
                   H - HORS_COURBES_GRAPHIQUE - b - dessus);
  } else if (typeGraphique == GRAPHIQUE_CAMEMBERT)
    DessineCamembert(canvas, 60, 110 + b, W - 270, H - 260 - b);
  else
    DessineBarres(canvas, 50, 95 + b, W - 110, H - 200 - b);
}

// Chooses the drawing as Peindre does, but in a frame given by the caller and without the ground
// or the message for no firm. Printing goes through here.
void Graphique::DessineType(Canvas& canvas, int gauche, int haut, int largeur, int hauteur) {
  if (tableCourante == nullptr) return;
  if (typeGraphique == GRAPHIQUE_COURBES)
    DessineCourbes(canvas, gauche, haut, largeur, hauteur);
  else if (typeGraphique == GRAPHIQUE_CAMEMBERT)
    DessineCamembert(canvas, gauche, haut, largeur, hauteur);
  else
    DessineBarres(canvas, gauche, haut, largeur, hauteur);
}

// --- Printing ---

int FacteurImpression(int page, int fenetre) {
  // A whole ratio, rounded down so that the enlarged window does not pass the page's edge: 4960
  // dots for a window of 1000 give 4, thus 4000 dots used. A page smaller than the window gives 1,
  // as does a window without a size, which would divide by zero.
  if (fenetre <= 0) return 1;
  return std::max(1, page / fenetre);
}

// Only a reference to the window is kept, so the window must outlive the document; the two labels
// are the document's own.
DocumentGraphique::DocumentGraphique(Graphique& graphique_, std::string critere_, std::string variable_)
    : graphique(graphique_), critere(std::move(critere_)), variable(std::move(variable_)) {}

std::string DocumentGraphique::Titre() const {
  return NomPartie() + " - " + Msg("Graphique_Impression_Title") + " - " + variable + " - " +
         std::to_string(AnneeCalendaire(graphique.AnneeMontree()));
}

std::string DocumentGraphique::NomFichier() const {
  return Composer(Msg("Graphique_NomFichier"), {AnneeCalendaire(graphique.AnneeMontree())});
}

void DocumentGraphique::DessinerPages(SortieImpression& sortie) {
  Graphique& g = graphique;
  // The factors go back to the screen's whatever happens on the page.
  struct RetourEcran {
    Graphique& g;
    ~RetourEcran() {
      g.facteurX = 1;
      g.facteurY = 1;
      g.largeurPage = 0;
      g.hauteurPage = 0;
    }
  } retour{g};
  const int W = g.largeurFenetre;
  const int H = g.hauteurFenetre;
  // Each direction has its own factor, so a line or bar chart may be stretched to the page's
  // shape.
  g.facteurX = FacteurImpression(sortie.LargeurPage(), W);
  g.facteurY = FacteurImpression(sortie.HauteurPage(), H);
  Canvas& canvas = sortie.CanvasImprimante();
  // The page starts from a default font and pen and an empty brush, whatever the canvas held
  // before.
  canvas.police = Police{};
  canvas.stylo = Stylo{};
  canvas.brosse = {COULEUR_BLANC, BROSSE_VIDE};
  // The heading names the year of the figures drawn: a pie of an earlier year names that year.
  const int l0 = ImprimerEntetePage(
      canvas, 80, 80,
      Msg("Graphique_GraphiquePourDecembre") + " " + std::to_string(AnneeCalendaire(g.AnneeMontree())), "",
      0);
  // Across, positions are window dots times the factor; down, they are page dots, 80 to a line of
  // text, counted from the line the heading returned.
  canvas.SortieTexte(70 * g.facteurX, 80 * (l0 + 2),
                     LibelleDeuxPoints(Msg("Graphique_NatureDeLaVariable")) + " " + critere);
  canvas.SortieTexte(400 * g.facteurX, 80 * (l0 + 2),
                     LibelleDeuxPoints(Msg("Graphique_Variable")) + " " + variable);
  const int l = l0 + 6;
  // In window dots, to be multiplied by facteurY: at a factor of 8, 10 * l falls exactly on text
  // line l.
  int haut = 10 * l;
  if (g.typeGraphique == GRAPHIQUE_CAMEMBERT) {
    // One factor for both directions, so that the circle stays round; the smaller factor would
    // bring the circle's top up into the line above, which it starts under.
    g.facteurX = g.facteurY = std::min(g.facteurX, g.facteurY);
    // Text line l0 + 4 turned into window dots and rounded up, so the circle never starts above
    // it. With l0 at 4 and a factor of 5, (640 + 4) / 5 gives 128, that is 640 page dots, where 10
    // * l would give only 500.
    haut = std::max(haut, (80 * (l0 + 4) + g.facteurY - 1) / g.facteurY);
  }
  // Taken after the pie has settled its factor, since the page's size in window dots depends on
  // the factors really used.
  g.largeurPage = sortie.LargeurPage() / g.facteurX;
  g.hauteurPage = sortie.HauteurPage() / g.facteurY;
  g.DessineType(canvas, 50, haut, W - 60, H - haut - 30);
}

// Returns whether the page was printed. Success and failure are both announced here, so the caller
// has no message of its own to show.
bool ImprimerGraphique(Graphique& graphique, const std::string& critere, const std::string& variable,
                       SortieImpression& sortie) {
  DocumentGraphique document(graphique, critere, variable);
  const bool imprime = ImprimerDocument(document, sortie);
  // Put back before either message appears, so any repaint of the window from then on uses the
  // screen's factors.
  graphique.facteurX = 1;
  graphique.facteurY = 1;
  if (imprime) {
    AnnoncerImpression(sortie, "Graphique_EnvoieImprimante", "Graphique_EnvoieImprimante_Title");
    return true;
  }
  SignalerEchecImpression(sortie, "Graphique « " + variable + " » non imprimé", "Graphique_EchecImpression",
                          "Graphique_EchecImpression_Title");
  return false;
}

}  // namespace tn
