/*
 * Turns a fixed list of headings and criteria into a numbered table of entries, then answers
 * questions about an entry or a place in the tree. The constructor walks the list once, in tree
 * order, and closes the table with an empty label that marks its end. Two numberings live side by
 * side: an entry is a position in the displayed order, while a criterion's number indexes its data
 * table and its currency flag. The lookups go from entry to number to data, and the tree built for
 * display can be mapped back to entries by heading and position.
 */
#include "views/CatalogueCriteres.h"

#include "model/GameData.h"
#include "model/NomProduit.h"
#include "services/Messages.h"

namespace tn {

namespace {
namespace TN_FICHIER {

enum class Genre { Rubrique, Critere };

// One line of the catalogue, in the order of the tree. produit: 0 for none, else 1 to 3 for A to
// C, whose name follows the key's text.
struct LigneCatalogue {
  Genre genre;
  // -1 for a heading; for a criterion, 0 to 33 with each number used once. It doesn't follow the
  // order of the rows.
  int numero;
  // Passed to Msg for the label. Several rows may share a key, the product's name then telling
  // them apart.
  const char* cle;
  int produit;
  // Null for a heading. Otherwise it points at the game's own table, so values are read as they
  // stand at the time of the lookup.
  const TableauEntrepriseAnnee* table;
  bool monnaie;  // an amount, held in the reference currency
};

// The entry order is the tree's; the numbers are those the profile files keep.
// clang-format off
const LigneCatalogue kCatalogue[] = {
    {Genre::Rubrique, -1, "Classements_critere0", 0, nullptr, false},
    {Genre::Critere, 27, "Classements_critereCA", 0, &CA, true},
    {Genre::Critere,  0, "Classements_critere1", 0, &VENTES, true},
    {Genre::Critere,  1, "Classements_critere2", 1, &PartMarcheVolumeA, false},
    {Genre::Critere,  2, "Classements_critere3", 2, &PartMarcheVolumeB, false},
    {Genre::Critere,  3, "Classements_critere4", 3, &PartMarcheVolumeC, false},
    {Genre::Critere,  4, "Classements_critere5", 0, &PartMarcheVolumeTotale, false},
    {Genre::Critere,  5, "Classements_critere6", 1, &PartMarcheValeurA, false},
    {Genre::Critere,  6, "Classements_critere7", 2, &PartMarcheValeurB, false},
    {Genre::Critere,  7, "Classements_critere8", 3, &PartMarcheValeurC, false},
    {Genre::Critere,  8, "Classements_critere9", 0, &PartMarcheValeurTotale, false},
    {Genre::Critere, 30, "Graphique_VenteGrandPubliqueVolume", 1, &VentesReellesA, false},
    {Genre::Critere, 31, "Graphique_VenteGrandPubliqueVolume", 2, &VentesReellesB, false},
    {Genre::Critere, 32, "Graphique_VenteGrandPubliqueVolume", 3, &VentesReellesC, false},
    {Genre::Rubrique, -1, "Classements_critere12", 0, nullptr, false},
    {Genre::Critere,  9, "Classements_critere13", 0, &RESULTAT, true},
    {Genre::Critere, 10, "Classements_critere14", 0, &RentabiliteFinanciere, false},
    {Genre::Critere, 11, "Classements_critere19", 0, &ValeurAjoutee, true},
    {Genre::Critere, 12, "Classements_critereDividendesVerses", 0, &DividendeVerse, true},
    {Genre::Critere, 28, "Classements_critereTxDeMarge", 0, &TxDeMarge, false},
    {Genre::Rubrique, -1, "Classements_critere21", 0, nullptr, false},
    {Genre::Critere, 13, "Classements_critere22", 0, &AutonomieFinanciere, false},
    {Genre::Critere, 14, "Graphique_VariableENDETTEMENTRELATIF", 0, &ENDETTEMENTRELATIF, false},
    {Genre::Critere, 15, "Classements_critere23", 0, &StocksSurVentesComplement, false},
    {Genre::Rubrique, -1, "Classements_Rubrique_variablessociales", 0, nullptr, false},
    {Genre::Critere, 18, "Classements_critere27", 0, &ClimatSocial, false},
    {Genre::Critere, 17, "Classements_critere26", 0, &NOMBREDOUVRIER, false},
    {Genre::Critere, 21, "Classements_critereAncienneteMoyenne", 0, &AncienneteMoyenne, false},
    {Genre::Critere, 29, "Graphique_VariableSALAIREMENSUEL", 0, &SAL, true},
    {Genre::Critere, 33, "Graphique_VariableCHARGESSALARIALES", 0, &CHARGESSALARIALES, true},
    {Genre::Rubrique, -1, "Classements_critere24", 0, nullptr, false},
    {Genre::Critere, 22, "Classements_critereValiditeCAPrevisionnel", 0, &ValiditeCAPrevisionnel, false},
    {Genre::Critere, 23, "Classements_critereValiditeResultatPrevisionnel", 0, &ValiditeResultatPrevisionnel, false},
    {Genre::Critere, 16, "Classements_critere25", 0, &SatisfActionnaires, false},
    {Genre::Critere, 19, "Classements_critere28", 0, &RendementReel, false},
    {Genre::Critere, 20, "Classements_critereBudgetR&Dcumul\xC3\xA9", 0, &BUDGETRECHERCHECUMULE, true},
    {Genre::Critere, 24, "Classements_critereQL", 1, &NoteQualiteA, false},
    {Genre::Critere, 25, "Classements_critereQL", 2, &NoteQualiteB, false},
    {Genre::Critere, 26, "Classements_critereQL", 3, &NoteQualiteC, false},
};
// clang-format on
static_assert(std::size(kCatalogue) == 39, "five headings and thirty-four criteria");

}  // namespace TN_FICHIER
}  // namespace

CatalogueCriteres::CatalogueCriteres() {
  // Must come before the first addition: the counters are incremented before use, so starting from
  // -1 puts the first heading at entry 0.
  ViderTableCriteres();
  for (const TN_FICHIER::LigneCatalogue& l : TN_FICHIER::kCatalogue) {
    if (l.genre == TN_FICHIER::Genre::Rubrique) {
      // A heading has no data, and its number -1 must not reach the indexing below.
      AjouterRubrique(Msg(l.cle));
      continue;
    }
    DonneesVariable[static_cast<std::size_t>(l.numero)] = l.table;
    MonnaieVariable[static_cast<std::size_t>(l.numero)] = l.monnaie;
    std::string libelle = Msg(l.cle);
    // Products count from 1 in the catalogue and from 0 in NomProduit. The name is copied into the
    // label here, at construction.
    if (l.produit != 0) libelle += " " + NomProduit(l.produit - 1);
    AjouterCritere(l.numero, libelle);
  }
  // The end marker: its empty label stops NombreEntrees, and its number -1 leaves the number maps
  // alone.
  AjouterCritere(-1, std::string());
}

// Only the counters go back; labels and maps keep their contents until additions overwrite them.
void CatalogueCriteres::ViderTableCriteres() {
  DerniereEntree = -1;
  DerniereRubrique = -1;
}

// Appends any kind of line, headings and the end marker included; these pass -1. When the table is
// full the line is dropped silently.
void CatalogueCriteres::AjouterCritere(int numero, const std::string& libelle) {
  if (DerniereEntree + 1 >= NB_ENTREES_CRITERES) return;
  const int entree = ++DerniereEntree;
  // The two maps are inverses: the second row, number 27, gives VariableEntree[1] = 27 and
  // EntreeVariable[27] = 1.
  if (numero != -1) {
    VariableEntree[static_cast<std::size_t>(entree)] = numero;
    EntreeVariable[static_cast<std::size_t>(numero)] = entree;
  }
  LibelleEntree[static_cast<std::size_t>(entree)] = libelle;
}

void CatalogueCriteres::AjouterRubrique(const std::string& libelle) {
  if (DerniereRubrique + 1 >= NB_RUBRIQUES_MAX) return;
  AjouterCritere(-1, libelle);
  // Read after the label is appended, when DerniereEntree is the heading's own entry: the second
  // heading, after one heading and 13 criteria, records 14.
  EntreeRubrique[static_cast<std::size_t>(++DerniereRubrique)] = DerniereEntree;
}

// The entry must be a criterion's, since neither the indices nor the pointer are checked here.
const TableauEntrepriseAnnee& CatalogueCriteres::DonneesCritere(int entree) const {
  return *DonneesVariable[static_cast<std::size_t>(VariableEntree[static_cast<std::size_t>(entree)])];
}

bool CatalogueCriteres::EnMonnaie(int entree) const {
  if (entree < 0 || entree >= NB_ENTREES_CRITERES) return false;
  const int numero = VariableEntree[static_cast<std::size_t>(entree)];
  // The number is checked before it serves as an index; an entry whose number is out of range
  // counts as not being an amount.
  return numero >= 0 && numero < NB_ENTREES_CRITERES && MonnaieVariable[static_cast<std::size_t>(numero)];
}

// Counts headings and criteria up to the first empty label, so a message that came back empty
// would hide every entry after it.
int CatalogueCriteres::NombreEntrees() const {
  int n = 0;
  while (n <= DerniereEntree && !LibelleEntree[static_cast<std::size_t>(n)].empty()) ++n;
  return n;
}

bool CatalogueCriteres::EstRubrique(int entree) const {
  for (int r = 0; r <= DerniereRubrique; ++r)
    if (EntreeRubrique[static_cast<std::size_t>(r)] == entree) return true;
  return false;
}

// The test for a heading comes first, so that EntreeRubrique[0] is read only once it has been
// filled.
bool CatalogueCriteres::EstCritere(int entree) const {
  // Entries before the first heading have no heading to sit under in the tree.
  return DerniereRubrique >= 0 && entree > EntreeRubrique[0] && entree < NombreEntrees() &&
         !EstRubrique(entree);
}

std::vector<RubriqueArbre> CatalogueCriteres::Arbre() const {
  std::vector<RubriqueArbre> arbre;
  const int n = NombreEntrees();
  for (int e = 0; e < n; ++e) {
    const std::string& libelle = LibelleEntree[static_cast<std::size_t>(e)];
    if (EstRubrique(e)) {
      // A leading '*' is removed for display only; the stored label keeps it.
      arbre.push_back({libelle.starts_with('*') ? libelle.substr(1) : libelle, {}});
    } else if (!arbre.empty()) {
      // Goes under the latest heading, so positions here count from 0 just after it, as
      // EntreeDuNoeud expects.
      arbre.back().criteres.push_back(libelle);
    }
  }
  return arbre;
}

// The way back from Arbre's positions to an entry, or -1 when the node doesn't exist. Heading 1 at
// entry 14 with position 2 gives 14 + 2 + 1 = 17; position 5 gives 20, the next heading's entry,
// hence -1.
int CatalogueCriteres::EntreeDuNoeud(int rubrique, int position) const {
  if (rubrique < 0 || rubrique > DerniereRubrique || position < 0) return -1;
  const int entree = EntreeRubrique[static_cast<std::size_t>(rubrique)] + position + 1;
  // The criterion must lie under that heading: before the next heading and the end marker.
  const int fin =
      rubrique < DerniereRubrique ? EntreeRubrique[static_cast<std::size_t>(rubrique) + 1] : NombreEntrees();
  return entree < fin ? entree : -1;
}

}  // namespace tn
