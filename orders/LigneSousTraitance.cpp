/*
 * Edits the current year's sub-contracts as lines of text between two passes over the global
 * tables. Construire makes a line for each stored contract and marks its pair in montree; each
 * line remembers the stored numbers and the texts shown for them. TablesEcrites works out in a
 * flat copy what the lines would store, which NonEcrites compares with the tables and Ecrire
 * writes to them. LignesCompletes and ChampsLisibles must pass before Ecrire, and Vider must come
 * before building again. The year and the number of firms must stay the same from Construire to
 * Ecrire, as both index the tables by them.
 */
#include "orders/LigneSousTraitance.h"

#include <cstring>

#include "model/GameData.h"
#include "model/NomProduit.h"
#include "orders/ControlesOrdre.h"
#include "orders/FeuilleOrdre.h"
#include "services/ChampNombre.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/Toolbox.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// Indexed by product, 0 to 2; each table is then read as [buyer][seller][year].
MatriceSousTraitance* const kAchatsSousTraitance[3] = {&AchatSsTraitA, &AchatSsTraitB, &AchatSsTraitC};
MatriceSousTraitance* const kPrixSousTraitance[3] = {&PrixSsTraitA, &PrixSsTraitB, &PrixSsTraitC};

bool EnJeu(int produit) {
  switch (produit) {
    case 0:
      return ProduitAEnJeu();
    case 1:
      return ProduitBEnJeu();
    default:
      return ProduitCEnJeu();
  }
}

std::string SansZero(const std::string& texte) {
  return texte == "0" ? std::string() : texte;
}

}  // namespace TN_FICHIER
}  // namespace

std::vector<std::string> PartiesSousTraitance() {
  std::vector<std::string> parties;
  for (int p = 0; p < NombreEntreprises; ++p)
    parties.push_back(std::to_string(p + 1) + " - " + NomEntreprise[p]);
  // The animator takes index NombreEntreprises, which is why loops over the parties run up to and
  // including that number.
  parties.push_back(Msg("SousTraitrance_Animateur"));
  return parties;
}

// ---------------------------------------------------------------------------------------------

LigneSousTraitance::LigneSousTraitance(int rang_, int produit_, int acheteur, int vendeur,
                                       const std::string& quantite_, const std::string& prix_)
    : rang(rang_),
      produit(produit_),
      indiceAcheteur(acheteur),
      indiceVendeur(vendeur),
      quantite(TN_FICHIER::SansZero(quantite_)),
      prix(TN_FICHIER::SansZero(prix_)) {}

int LigneSousTraitance::getQuantite() const {
  return LireEntierChamp(quantite);
}

int LigneSousTraitance::getPrix() const {
  return LireEntierChamp(prix);
}

int LigneSousTraitance::CBAcheteurChange(int index) {
  // A party cannot contract with itself: the choice is ignored, and the index returned lets the
  // list be set back to the previous party.
  if (index != indiceVendeur) indiceAcheteur = index;
  return indiceAcheteur;
}

int LigneSousTraitance::CBVendeurChange(int index) {
  if (index != indiceAcheteur) indiceVendeur = index;
  return indiceVendeur;
}

bool LigneSousTraitance::BoutonSupprimerClick(BoitesDialogue& dialogues) {
  const Reponse reponse =
      dialogues.Question(Msg("Ordre_ConfirmeSuppressionLigneSousTraitance"),
                         Msg("Ordre_ConfirmeSuppressionLigneSousTraitance_Title"), Boutons::OuiNon,
                         Reponse::Non, Reponse::Non, Icone::Avertissement);
  if (reponse != Reponse::Oui) return false;
  // Blanking all four parts makes the line Vide, so the checks pass over it. If it came from a
  // stored contract, its pair stays marked in montree and the next Ecrire sets that contract to
  // zero.
  quantite.clear();
  prix.clear();
  indiceAcheteur = -1;
  indiceVendeur = -1;
  return true;
}

std::vector<ChampLigne> LigneSousTraitance::Manquants() const {
  std::vector<ChampLigne> manquants;
  if (Vide()) return manquants;
  if (indiceAcheteur < 0) manquants.push_back(ChampLigne::Acheteur);
  if (indiceVendeur < 0) manquants.push_back(ChampLigne::Vendeur);
  // An emptied quantity is refused even on a loaded line, so a contract is removed by clearing its
  // line or typing a quantity of 0.
  if (quantite.empty()) manquants.push_back(ChampLigne::Quantite);
  // A stored price of 0 is shown as an empty field; PrixTape tells it from a price that was never
  // typed.
  if (prix.empty() && PrixTape()) manquants.push_back(ChampLigne::Prix);
  return manquants;
}

// Call this while the fields still hold the texts made from these values: the copies kept here are
// what later tells a typed field from an untouched one.
void LigneSousTraitance::DefinirValeursChargees(float quantiteTable_, float prixTable_) {
  quantiteTable = quantiteTable_;
  prixTable = prixTable_;
  quantiteChargee = quantite;
  prixCharge = prix;
  chargee = true;
}

float LigneSousTraitance::QuantiteAEcrire() const {
  // The test is on the text, so typing the same text again counts as untouched. A stored 12.5 goes
  // back as 12.5 instead of passing through the whole number of getQuantite.
  if (chargee && quantite == quantiteChargee) return quantiteTable;
  return static_cast<float>(getQuantite());
}

float LigneSousTraitance::PrixAEcrire(const GestionnaireMonnaie& monnaie) const {
  if (chargee && prix == prixCharge) return prixTable;
  // An unreadable price becomes 0 here, which is why ChampsLisibles has to refuse it before
  // anything is written.
  if (monnaie.AutreMonnaieAffichee())
    return LirePrixConverti(prix, PlageChampNombre(false, 2), monnaie).value_or(0.0f);
  return monnaie.VersMonnaieReference(static_cast<float>(getPrix()));
}

// ---------------------------------------------------------------------------------------------

int SousTraitanceOrdre::LignesMax() {
  // With 5 firms there are 6 parties, hence 36 lines.
  return (NombreEntreprises + 1) * (NombreEntreprises + 1);
}

int SousTraitanceOrdre::HautBouton(int n) {
  return ControleNomme("BevelProduitA")->y + HAUTEUR_LIGNE * n + 30;
}

int SousTraitanceOrdre::HauteurCadre(int n) {
  return HAUTEUR_LIGNE * n + 65;
}

// Appends the line and numbers it from 1. The pointer returned stays valid while the list grows,
// because the list holds unique_ptr, and until Vider destroys the lines.
LigneSousTraitance* SousTraitanceOrdre::Ajouter(int produit, int acheteur, int vendeur,
                                                const std::string& quantite, const std::string& prix) {
  if (produit < 0 || produit > 2) return nullptr;
  // Set even when the list turns out to be full; the later passes skip a product without this
  // flag.
  existe[produit] = true;
  auto& liste = lignes[produit];
  if (static_cast<int>(liste.size()) >= LignesMax()) return nullptr;
  const int rang = static_cast<int>(liste.size()) + 1;
  liste.push_back(std::make_unique<LigneSousTraitance>(rang, produit, acheteur, vendeur, quantite, prix));
  return liste.back().get();
}

LigneSousTraitance* SousTraitanceOrdre::BoutonPlusSousTraitanceClick(int produit) {
  return Ajouter(produit, -1, -1, {}, {});
}

// Appends to the lists without emptying them, so a second call with no Vider in between would show
// each contract twice.
void SousTraitanceOrdre::Construire() {
  const int a = AnneeCourante;
  for (int b = 0; b <= NombreEntreprises; ++b)
    for (int s = 0; s <= NombreEntreprises; ++s)
      for (int produit = 0; produit < 3; ++produit) {
        if (!TN_FICHIER::EnJeu(produit)) continue;
        const float quantite = (*TN_FICHIER::kAchatsSousTraitance[produit])[b][s][a];
        // Written as a negation so that a NaN quantity is skipped as well.
        if (!(quantite > 0.0f)) continue;
        const float prix = (*TN_FICHIER::kPrixSousTraitance[produit])[b][s][a];
        LigneSousTraitance* ligne =
            Ajouter(produit, b, s, FormaterGeneral(quantite),
                    monnaie.TextePrix(prix, SeparateurDecimal(), false,
                                      [](long double v) { return FormaterMontant(static_cast<float>(v)); }));
        if (ligne == nullptr) continue;
        ligne->DefinirValeursChargees(quantite, prix);
        // Marked only once the line exists: a marked pair is zeroed on writing, so marking one
        // without a line would erase its contract.
        montree[produit][b][s] = true;
      }
  for (int produit = 0; produit < 3; ++produit)
    if (TN_FICHIER::EnJeu(produit)) Ajouter(produit, -1, -1, {}, {});
}

void SousTraitanceOrdre::Vider() {
  for (int produit = 0; produit < 3; ++produit) {
    lignes[produit].clear();
    existe[produit] = false;
  }
  // The marks must go with the lines. If they stayed, TablesEcrites would zero those pairs with no
  // line left to write them back, erasing the contracts.
  std::memset(montree, 0, sizeof montree);
}

namespace {
namespace TN_FICHIER {

// Quantities sit at the product's index and prices at 3 plus that index; TablesEcrites relies on
// this layout.
MatriceSousTraitance* const kTables[6] = {kAchatsSousTraitance[0], kAchatsSousTraitance[1],
                                          kAchatsSousTraitance[2], kPrixSousTraitance[0],
                                          kPrixSousTraitance[1],   kPrixSousTraitance[2]};

// The cell of table t (0 to 5) for the pair (b, s) in a list of the six tables, pair by pair.
std::size_t Cellule(int t, int b, int s) {
  // Must match the order in which Tables fills its list. With 5 firms, n is 6, and table 3, buyer
  // 1, seller 2 is cell (3 * 6 + 1) * 6 + 2 = 116.
  const int n = NombreEntreprises + 1;
  return (static_cast<std::size_t>(t) * n + b) * n + s;
}

bool Differentes(const std::vector<float>& a, const std::vector<float>& b) {
  // Bitwise, so that a cell that held a NaN and holds it again counts as unchanged.
  return a.size() != b.size() || std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) != 0;
}

}  // namespace TN_FICHIER
}  // namespace

std::vector<float> SousTraitanceOrdre::Tables() {
  const int a = AnneeCourante;
  const int n = NombreEntreprises;
  std::vector<float> cellules;
  for (MatriceSousTraitance* t : TN_FICHIER::kTables)
    for (int b = 0; b <= n; ++b)
      for (int s = 0; s <= n; ++s) cellules.push_back((*t)[b][s][a]);
  return cellules;
}

// Works on a copy and changes no table, so NonEcrites can call it at any time just to compare.
std::vector<float> SousTraitanceOrdre::TablesEcrites() const {
  const int n = NombreEntreprises;
  // Only the cells the lines showed or name are the form's: a price stored without a quantity,
  // or the contracts of a product not in play, stay as they are.
  std::vector<float> cellules = Tables();
  // Zeroing comes before the lines are laid over the copy. A contract moved from pair (0, 1) to
  // (0, 2) is thus cleared at its old pair and written at the new one, and a cleared line leaves
  // its zeros.
  for (int produit = 0; produit < 3; ++produit)
    for (int b = 0; b <= n; ++b)
      for (int s = 0; s <= n; ++s)
        if (montree[produit][b][s])
          cellules[TN_FICHIER::Cellule(produit, b, s)] = cellules[TN_FICHIER::Cellule(3 + produit, b, s)] =
              0.0f;
  for (int produit = 0; produit < 3; ++produit) {
    if (!existe[produit]) continue;
    for (const auto& ligne : lignes[produit]) {
      const int b = ligne->getAcheteur();
      const int s = ligne->getVendeur();
      // Lines without both parties are passed over, and so are parties beyond the current number
      // of firms, which would land in the cell of another pair.
      if (b < 0 || s < 0 || b > n || s > n) continue;
      cellules[TN_FICHIER::Cellule(produit, b, s)] = ligne->QuantiteAEcrire();
      cellules[TN_FICHIER::Cellule(3 + produit, b, s)] = ligne->PrixAEcrire(monnaie);
    }
  }
  return cellules;
}

PlageChamp SousTraitanceOrdre::PlageQuantite() {
  return PlageChampNombre(false);
}

PlageChamp SousTraitanceOrdre::PlagePrix() const {
  return PlageChampNombre(false, monnaie.AutreMonnaieAffichee() ? 2 : 0);
}

bool SousTraitanceOrdre::PrixLisible(const std::string& texte) const {
  if (monnaie.AutreMonnaieAffichee()) return LirePrixConverti(texte, PlagePrix(), monnaie).has_value();
  return LireChampBorne(texte, PlagePrix()).has_value();
}

namespace {
namespace TN_FICHIER {

// What a line lacks, as its message lists it: "the buyer, the seller and the unit price".
std::string TexteManquants(const std::vector<ChampLigne>& manquants) {
  // Indexed by the value of ChampLigne, so both must keep the same order.
  static constexpr const char* kCles[] = {"Ordre_ST_ManqueAcheteur", "Ordre_ST_ManqueVendeur",
                                          "Ordre_ST_ManqueQuantite", "Ordre_ST_ManquePrix"};
  std::string texte;
  for (std::size_t k = 0; k < manquants.size(); ++k) {
    // The word for "and" goes before the last item and a comma before the others: three items read
    // "a, b and c".
    if (k > 0) texte += Msg(k + 1 == manquants.size() ? "Ordre_ST_ManqueEt" : "Ordre_ST_ManqueVirgule");
    texte += Msg(kCles[static_cast<int>(manquants[k])]);
  }
  return texte;
}

}  // namespace TN_FICHIER
}  // namespace

// Stops at the first incomplete line and points at its first missing part, though the message
// lists them all. The result is false even when no refuserChamp is set.
bool SousTraitanceOrdre::LignesCompletes() const {
  for (int produit = 0; produit < 3; ++produit) {
    if (!existe[produit]) continue;
    for (const auto& ligne : lignes[produit]) {
      const std::vector<ChampLigne> manquants = ligne->Manquants();
      if (manquants.empty()) continue;
      if (refuserChamp)
        refuserChamp(*ligne, manquants.front(),
                     Composer(Msg("Ordre_ST_LigneIncomplete"),
                              {NomProduit(produit), ligne->Rang(), TN_FICHIER::TexteManquants(manquants)}),
                     Msg("Ordre_ST_LigneIncomplete_Title"));
      return false;
    }
  }
  return true;
}

bool SousTraitanceOrdre::ChampsLisibles() const {
  for (int produit = 0; produit < 3; ++produit) {
    if (!existe[produit]) continue;
    for (const auto& ligne : lignes[produit]) {
      // Half-filled lines are left to LignesCompletes; here only lines that would be written are
      // read.
      if (!ligne->Complete()) continue;
      for (const bool prix : {false, true}) {
        // An untouched field is written from its stored number, not its text, so a fraction from
        // the tables must not be refused for failing to read as a whole number.
        if (!(prix ? ligne->PrixTape() : ligne->QuantiteTapee())) continue;
        const std::string& texte = prix ? ligne->TextePrix() : ligne->TexteQuantite();
        const PlageChamp plage = prix ? PlagePrix() : PlageQuantite();
        // A price has its own test because in another display currency the converted price must be
        // acceptable too, not just the typed text.
        if (prix ? PrixLisible(texte) : LireChampBorne(texte, plage).has_value()) continue;
        const std::string nom = Composer(Msg(prix ? "Ordre_NomChamp_STPrix" : "Ordre_NomChamp_STQuantite"),
                                         {NomProduit(produit), ligne->Rang()});
        if (refuserChamp)
          refuserChamp(*ligne, prix ? ChampLigne::Prix : ChampLigne::Quantite,
                       prix && monnaie.AutreMonnaieAffichee()
                           ? MessagePrixConvertiIllisible(nom, texte, plage, monnaie)
                           : MessageChampIllisible(nom, texte, plage),
                       Msg("Ordre_SaisieInvalide_Title"));
        return false;
      }
    }
  }
  return true;
}

bool SousTraitanceOrdre::NonEcrites() const {
  // A typed text that does not read as a number would be written as 0 and then seen as nothing new,
  // and a line half filled in would not be written at all: either still differs from what the
  // tables hold, and Escape must not drop it in silence.
  for (int produit = 0; produit < 3; ++produit) {
    if (!existe[produit]) continue;
    for (const auto& ligne : lignes[produit]) {
      if (!ligne->Manquants().empty()) return true;
      if (!ligne->Complete()) continue;
      // Only typed fields are tested, for the same reason as in ChampsLisibles: an untouched text
      // is never read back.
      if (ligne->QuantiteTapee() && !LireChampBorne(ligne->TexteQuantite(), PlageQuantite())) return true;
      if (ligne->PrixTape() && !PrixLisible(ligne->TextePrix())) return true;
    }
  }
  return TN_FICHIER::Differentes(TablesEcrites(), Tables());
}

// Makes no check of its own: an incomplete line is skipped and an unreadable text is stored as 0.
bool SousTraitanceOrdre::Ecrire() const {
  const int a = AnneeCourante;
  const int n = NombreEntreprises;
  const std::vector<float> ecrites = TablesEcrites();
  // Compared before the loop, since afterwards the tables equal the new values and no change would
  // show.
  const bool change = TN_FICHIER::Differentes(ecrites, Tables());
  for (int t = 0; t < 6; ++t)
    for (int b = 0; b <= n; ++b)
      for (int s = 0; s <= n; ++s) (*TN_FICHIER::kTables[t])[b][s][a] = ecrites[TN_FICHIER::Cellule(t, b, s)];
  return change;
}

}  // namespace tn
