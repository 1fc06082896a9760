/*
 * Keeps the currencies and their exchange rates, converts amounts between the reference and the
 * display currency, and writes or reads the whole as text. The list and the rate table use the
 * same positions, so an insertion or a deletion is made in both. Changes that can alter a
 * conversion end in MiseAJourTaux, which caches two rates and two unit scales, the only values the
 * conversions read. Until both selections have first been made, amounts convert to 0. Reading
 * collects everything aside and replaces the manager's content only once all of it is accepted.
 */
#include "services/GestionnaireMonnaie.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "files/FichierTexte.h"
#include "files/LectureNombre.h"
#include "files/LignesFichier.h"
#include "services/DossierTravail.h"
#include "services/Messages.h"
#include "services/Toolbox.h"

namespace tn {

namespace {
namespace TN_FICHIER {
// Not owned: the manager installed must outlive its use here, or be replaced through
// DefinirMonnaies before it is destroyed.
GestionnaireMonnaie* gestionnaireInstalle = nullptr;
}  // namespace TN_FICHIER
}  // namespace

GestionnaireMonnaie& Monnaies() {
  if (TN_FICHIER::gestionnaireInstalle != nullptr) return *TN_FICHIER::gestionnaireInstalle;
  // One nameless currency in units: every amount is shown as it is held, with no label.
  static GestionnaireMonnaie neutre = [] {
    GestionnaireMonnaie g;
    g.AjouteMonnaie("", "", 0);
    // This call leaves the cache alone, the other selection being still -1. The next one fills it
    // with rate 1 and both scales 1, so that amounts come back unchanged.
    g.SetMonnaieReference(0);
    g.SetMonnaieCourante(0);
    return g;
  }();
  return neutre;
}

void DefinirMonnaies(GestionnaireMonnaie* gestionnaire) {
  TN_FICHIER::gestionnaireInstalle = gestionnaire;
}

namespace {
namespace TN_FICHIER {

constexpr const char* FIN_LIGNE = "\r\n";
constexpr const char* ENTETE_FICHIER = "Gestionnaire Monnaie tnprov01";
constexpr const char* TITRE_SELECTION = "[infos selection courante]";
constexpr const char* TITRE_TABLEAU = "[tableau des valeurs]";

// More currencies than any dialog would make: a file that says more is not one of ours.
constexpr int NOMBRE_MONNAIES_MAX = 1000;

// Below this a rate has no usable reciprocal.
constexpr double TAUX_MINIMAL = 0.00001;

// A rate as the file keeps it: one the animator typed as he typed it, as a game keeps what enters
// it; a rate worked out from another in six digits, all a reader needs of it.
void EcrireTaux(std::ostream& flux, float taux, bool saisi) {
  if (saisi)
    EcrireReelExact(flux, taux);
  else
    EcrireReel(flux, taux);
}

// A line of the currency file as Sauvegarde wrote it, in the bytes held in memory (UTF-8).
std::string LigneTelleQuelle(std::istream& flux) {
  std::string ligne;
  std::getline(flux, ligne);
  // Lines end in CR LF and getline removes only the LF. A CR left in place would become part of
  // the name, and ChercheMonnaie would no longer find it.
  if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
  return ligne;
}

}  // namespace TN_FICHIER
}  // namespace

// ---------------------------------------------------------------------------------------- Monnaie

Monnaie::Monnaie(std::string nom_, std::string symbole_, std::int8_t unite_)
    : nom(std::move(nom_)), symbole(std::move(symbole_)), unite(unite_) {}

void Monnaie::Ecrire(std::ostream& flux) const {
  // The cast makes the stream write a number: an int8_t would go out as a character.
  flux << nom << TN_FICHIER::FIN_LIGNE << symbole << TN_FICHIER::FIN_LIGNE << static_cast<int>(unite)
       << TN_FICHIER::FIN_LIGNE;
}

// ------------------------------------------------------------------------------------ TableauTaux

void TableauTaux::Fixer(int i, int j, float v) {
  if (i < 0 || j < 0) return;
  const int m = std::max(i, j) + 1;
  if (m > taille) {
    std::vector<float> agrandi(static_cast<std::size_t>(m) * m, 0.0f);
    std::vector<bool> agrandiSaisis(static_cast<std::size_t>(m) * m, false);
    // The stride changes with the size, so each rate is copied to a new index: growing from 2 to
    // 3, rate (0, 1) goes from index 2 to index 3. Positions newly covered hold 0, even on the
    // diagonal, until they are set.
    for (int c = 0; c < taille; ++c)
      for (int l = 0; l < taille; ++l) {
        agrandi[c * m + l] = valeurs[c * taille + l];
        agrandiSaisis[c * m + l] = saisis[c * taille + l];
      }
    valeurs = std::move(agrandi);
    saisis = std::move(agrandiSaisis);
    taille = m;
  }
  // The diagonal is 1 whatever v is, and is not marked as set.
  if (i == j) {
    valeurs[i * taille + i] = 1.0f;
    return;
  }
  valeurs[j * taille + i] = v;
  // Setting one direction takes the mark from the other, so at most one rate of a pair counts as
  // typed. Fixer(0, 1, 4) makes (1, 0) a worked-out 0.25. A NaN fails the comparison and gives a
  // reciprocal of 0.
  valeurs[i * taille + j] = static_cast<double>(v) > TN_FICHIER::TAUX_MINIMAL ? 1.0f / v : 0.0f;
  saisis[j * taille + i] = true;
  saisis[i * taille + j] = false;
}

float TableauTaux::Valeur(int i, int j) const {
  if (taille == 0) return -1.0f;
  if (i < 0 || j < 0 || i >= taille || j >= taille) return 0.0f;
  return valeurs[j * taille + i];
}

bool TableauTaux::Saisi(int i, int j) const {
  if (i < 0 || j < 0 || i >= taille || j >= taille) return false;
  return saisis[j * taille + i];
}

void TableauTaux::Ecrire(std::ostream& flux) const {
  flux << taille << TN_FICHIER::FIN_LIGNE;
  // This is the flat order of valeurs, which lets Relire fill its vector straight through.
  for (int j = 0; j < taille; ++j)
    for (int i = 0; i < taille; ++i)
      TN_FICHIER::EcrireTaux(flux, valeurs[j * taille + i], saisis[j * taille + i]);
}

void TableauTaux::Inserer(int k) {
  if (k < 0 || k >= taille) return;  // at the end, Fixer grows the table
  const int m = taille + 1;
  std::vector<float> agrandi(static_cast<std::size_t>(m) * m, 0.0f);
  std::vector<bool> agrandiSaisis(static_cast<std::size_t>(m) * m, false);
  for (int j = 0; j < taille; ++j)
    for (int i = 0; i < taille; ++i) {
      // Positions from k on shift by one. Inserting at 1 in a table of 2 sends rate (1, 0), at
      // index 1, to (2, 0), at index 2.
      const std::size_t nouvelle = (j < k ? j : j + 1) * m + (i < k ? i : i + 1);
      agrandi[nouvelle] = valeurs[j * taille + i];
      agrandiSaisis[nouvelle] = saisis[j * taille + i];
    }
  agrandi[k * m + k] = 1.0f;
  valeurs = std::move(agrandi);
  saisis = std::move(agrandiSaisis);
  taille = m;
}

// rates must hold exactly n x n values, which Relire ensures: nothing here checks it.
void TableauTaux::Restaurer(int n, std::vector<float> rates, int reference) {
  valeurs = std::move(rates);
  taille = n;
  saisis.assign(valeurs.size(), false);
  // Of a pair, the rate set was written whole and its reciprocal in six digits. The rate set is
  // the one six digits do not hold, else the one whose reciprocal in six digits is the other, else
  // (both fit) the rate of the reference currency to the other, as the settings dialog sets it.
  // The reciprocal is then worked out again, whole, as Fixer did.
  const auto reciproque = [](float v) {
    // This must stay the rule Fixer applies, or saving and reading back would alter the
    // reciprocals.
    return static_cast<double>(v) > TN_FICHIER::TAUX_MINIMAL ? 1.0f / v : 0.0f;
  };
  // Passes a rate through its six-digit text and back: a result that differs from the rate shows
  // that six digits do not hold it.
  const auto sixChiffres = [](float v) {
    return static_cast<float>(
        LireNombreTexte(FormaterReel(v), GenreNombre::Taux, RouteNombre::FichierMonnaie).valeur);
  };
  // With i above j each pair is visited once, and the diagonal keeps what the file gave.
  for (int j = 0; j < n; ++j)
    for (int i = j + 1; i < n; ++i) {
      float& v = valeurs[j * n + i];         // Valeur(i, j)
      float& w = valeurs[i * n + j];         // Valeur(j, i)
      if (v == 0.0f && w == 0.0f) continue;  // a pair never set
      const bool vEntier = sixChiffres(v) != v, wEntier = sixChiffres(w) != w;
      // With v = 7 and w = 0.142857 both fit in six digits. The reciprocal of 7 gives 0.142857,
      // but that of 0.142857 gives 7.00001, so only donneW holds and 7 is taken as the rate set.
      const bool donneW = sixChiffres(reciproque(v)) == w, donneV = sixChiffres(reciproque(w)) == v;
      // This default stands when the tests below do not decide: either i is the reference, and v
      // is its rate, or neither is, and the choice is a mere convention.
      bool vSaisi = true;
      if (vEntier != wEntier)
        vSaisi = vEntier;
      else if (donneW != donneV)
        vSaisi = donneW;
      else if (j == reference)
        vSaisi = false;  // Valeur(j, i) is the reference's rate
      if (vSaisi) {
        saisis[j * n + i] = true;
        w = reciproque(v);
      } else {
        saisis[i * n + j] = true;
        v = reciproque(w);
      }
    }
}

void TableauTaux::Retirer(int k) {
  if (k < 0 || k >= taille) return;
  const int m = taille - 1;
  std::vector<float> reduit(static_cast<std::size_t>(m) * m);
  std::vector<bool> reduitSaisis(static_cast<std::size_t>(m) * m);
  for (int j = 0; j < taille; ++j)
    for (int i = 0; i < taille; ++i)
      if (i != k && j != k) {
        // Positions behind k move down by one. Removing 0 from a table of 3 sends rate (2, 1), at
        // index 5, to (1, 0), at index 1.
        const std::size_t nouvelle = (j < k ? j : j - 1) * m + (i < k ? i : i - 1);
        reduit[nouvelle] = valeurs[j * taille + i];
        reduitSaisis[nouvelle] = saisis[j * taille + i];
      }
  valeurs = std::move(reduit);
  saisis = std::move(reduitSaisis);
  taille = m;
}

// ---------------------------------------------------------------------------------------- Unités

int EchelleUnite(int unite) {
  switch (unite) {
    case 2:
      return 100;
    case 3:
      return 1000;
    case 4:
      return 1000000;
    case 5:
      return 1000000000;
    // Never 0, which the conversions take to mean that no currency has been selected.
    default:
      return 1;
  }
}

std::string LibelleUniteTraduit(int unite) {
  switch (unite) {
    case 2:
      return Msg("GestionnaireMonnaie_Centaine");
    case 3:
      return Msg("GestionnaireMonnaie_Millier");
    case 4:
      return Msg("GestionnaireMonnaie_Million");
    case 5:
      return Msg("GestionnaireMonnaie_Milliard");
    default:
      return {};
  }
}

// ---------------------------------------------------------------------------- GestionnaireMonnaie

bool GestionnaireMonnaie::AjouteMonnaie(const std::string& nom, const std::string& symbole, int position) {
  if (ChercheMonnaie(nom) != -1) return false;
  // An out-of-range position goes to the nearer end: with 3 currencies, 10 appends at 3 and -1
  // inserts at 0.
  const int k = std::clamp(position, 0, NombreMonnaies());
  listeMonnaies.insert(listeMonnaies.begin() + k, Monnaie(nom, symbole, UNITE_MIN));
  // Inserer does nothing when k is at the end of the table; Fixer then grows it. For a position
  // inside, Inserer makes the room and Fixer merely sets the 1 again.
  tableauTaux.Inserer(k);
  tableauTaux.Fixer(k, k, 1.0f);
  // Indices name currencies, not positions.
  if (monnaieCourante >= k) ++monnaieCourante;
  // A selection not yet made is -1, below any k, and so stays unmade.
  if (monnaieReference >= k) ++monnaieReference;
  MiseAJourTaux();
  return true;
}

void GestionnaireMonnaie::SetTaux(const std::string& a, const std::string& b, float v) {
  const int i = ChercheMonnaie(a);
  const int j = ChercheMonnaie(b);
  if (i == -1 || j == -1) return;
  tableauTaux.Fixer(i, j, v);
  MiseAJourTaux();
}

float GestionnaireMonnaie::GetTaux(const std::string& a, const std::string& b) const {
  const int i = ChercheMonnaie(a);
  const int j = ChercheMonnaie(b);
  if (i == -1 || j == -1) return 0.0f;
  return tableauTaux.Valeur(i, j);
}

void GestionnaireMonnaie::SetNom(const std::string& ancien, const std::string& nouveau) {
  const int k = ChercheMonnaie(ancien);
  if (k == -1) return;
  // The position does not change, so the rates and selections stay with the renamed currency.
  listeMonnaies[k].nom = nouveau;
  MiseAJourTaux();
}

void GestionnaireMonnaie::SetSymbole(const std::string& nom, const std::string& symbole) {
  const int k = ChercheMonnaie(nom);
  if (k == -1) return;
  listeMonnaies[k].symbole = symbole;
}

void GestionnaireMonnaie::SetUnite(const std::string& nom, int unite) {
  const int k = ChercheMonnaie(nom);
  if (k == -1) return;
  listeMonnaies[k].unite = static_cast<std::int8_t>(unite);
  // The unit's scale enters the conversions, so a new unit changes the amounts shown while those
  // held stay as they are.
  MiseAJourTaux();
}

void GestionnaireMonnaie::SupprimeMonnaie(const std::string& nom) {
  const int k = ChercheMonnaie(nom);
  if (k == -1) return;
  listeMonnaies.erase(listeMonnaies.begin() + k);
  tableauTaux.Retirer(k);

  // Takes an index of the old list to the new one: with k = 1, 2 becomes 1 and 0 stays. The index
  // k itself is dealt with before each call.
  const auto suivre = [k](int index) { return index > k ? index - 1 : index; };
  if (listeMonnaies.empty()) {
    monnaieReference = -1;
    monnaieCourante = -1;
  } else if (monnaieReference == k) {
    monnaieReference = 0;
    monnaieCourante = monnaieCourante == k ? 0 : suivre(monnaieCourante);
  } else {
    // Moved first, because the next line falls back on the new value. Deleting display currency 2
    // while the reference is 3 leaves both at 2.
    monnaieReference = suivre(monnaieReference);
    monnaieCourante = monnaieCourante == k ? monnaieReference : suivre(monnaieCourante);
  }
  MiseAJourTaux();
}

int GestionnaireMonnaie::ChercheMonnaie(const std::string& nom) const {
  // The comparison is exact, case included, and the first match wins when SetNom has left two
  // currencies with one name.
  for (int k = 0; k < NombreMonnaies(); ++k)
    if (listeMonnaies[k].nom == nom) return k;
  return -1;
}

std::string GestionnaireMonnaie::GetNom(int index) const {
  if (index < 0 || index >= NombreMonnaies()) return {};
  return listeMonnaies[index].nom;
}

std::string GestionnaireMonnaie::GetSymbole(int index) const {
  if (index < 0 || index >= NombreMonnaies()) return {};
  return listeMonnaies[index].symbole;
}

int GestionnaireMonnaie::GetUnite(int index) const {
  if (index < 0 || index >= NombreMonnaies()) return UNITE_MIN;
  return listeMonnaies[index].unite;
}

void GestionnaireMonnaie::SetMonnaieCourante(int index) {
  monnaieCourante = index;
  MiseAJourTaux();
}

void GestionnaireMonnaie::SetMonnaieReference(int index) {
  monnaieReference = index;
  MiseAJourTaux();
}

void GestionnaireMonnaie::MiseAJourTaux() {
  if (monnaieReference == -1 || monnaieCourante == -1) return;
  // By position, not by name: a name typed in the dialog may for a moment be another's.
  const auto taux = [this](int i, int j) {
    // The table's own bounds are not enough: Relire accepts a table larger than the list, whose
    // extra positions name no currency.
    const bool dansLaListe = i >= 0 && j >= 0 && i < NombreMonnaies() && j < NombreMonnaies();
    return dansLaListe ? tableauTaux.Valeur(i, j) : 0.0f;
  };
  // Rate (i, j) is the number of units of i that one unit of j is worth, so (display, reference)
  // multiplies a reference amount to give a display amount.
  tauxVersCourante = taux(monnaieCourante, monnaieReference);
  tauxVersReference = taux(monnaieReference, monnaieCourante);
  echelleCourante = EchelleUnite(GetUnite(monnaieCourante));
  echelleReference = EchelleUnite(GetUnite(monnaieReference));
}

float GestionnaireMonnaie::VersMonnaieCourante(float montant) const {
  if (echelleCourante == 0) return 0.0f;  // no currency selected yet
  // The division is made in double, since an integer one would give 0 here: with the reference in
  // thousands, the display in millions and a rate of 2, 5000 becomes 5000 x 2 x 1000 / 1000000 =
  // 10.
  const double rapport = static_cast<double>(echelleReference) / echelleCourante;
  return static_cast<float>(static_cast<double>(montant) * tauxVersCourante * rapport);
}

float GestionnaireMonnaie::VersMonnaieReference(float montant) const {
  if (echelleReference == 0) return 0.0f;
  // The opposite way: with the same units and the reciprocal 0.5, 10 becomes 10 x 0.5 x 1000000 /
  // 1000 = 5000. A reciprocal of 0 makes every typed amount 0.
  const double rapport = static_cast<double>(echelleCourante) / echelleReference;
  return static_cast<float>(static_cast<double>(montant) * tauxVersReference * rapport);
}

std::string GestionnaireMonnaie::TextePrix(
    float prix, char separateur, bool milliers,
    const std::function<std::string(long double)>& formeReference) const {
  // In the reference currency the two scales cancel out, and formeReference receives the price
  // times that currency's rate to itself.
  const float montre = VersMonnaieCourante(prix);
  if (AutreMonnaieAffichee()) return FormaterPrixConverti(montre, separateur, milliers);
  return formeReference(montre);
}

std::string GestionnaireMonnaie::LibelleUnite(int index) const {
  return LibelleUniteTraduit(GetUnite(index));
}

void GestionnaireMonnaie::Sauvegarde(std::ostream& flux) const {
  flux << TN_FICHIER::ENTETE_FICHIER << TN_FICHIER::FIN_LIGNE << NombreMonnaies() << TN_FICHIER::FIN_LIGNE;
  for (const Monnaie& monnaie : listeMonnaies) monnaie.Ecrire(flux);
  flux << TN_FICHIER::TITRE_SELECTION << TN_FICHIER::FIN_LIGNE << monnaieReference << TN_FICHIER::FIN_LIGNE
       << monnaieCourante << TN_FICHIER::FIN_LIGNE;
  // The cached factors follow the table's rule for digits. Relire skips these two lines and the
  // two scales by count, so their number and place must not change alone.
  TN_FICHIER::EcrireTaux(flux, tauxVersCourante, tableauTaux.Saisi(monnaieCourante, monnaieReference));
  TN_FICHIER::EcrireTaux(flux, tauxVersReference, tableauTaux.Saisi(monnaieReference, monnaieCourante));
  flux << echelleCourante << TN_FICHIER::FIN_LIGNE << echelleReference << TN_FICHIER::FIN_LIGNE
       << TN_FICHIER::TITRE_TABLEAU << TN_FICHIER::FIN_LIGNE;
  tableauTaux.Ecrire(flux);
}

bool GestionnaireMonnaie::Relire(std::istream& flux) {
  if (LireLigne(flux) != TN_FICHIER::ENTETE_FICHIER) return false;
  const std::int32_t nombre = LireEntier(flux);
  // Checked before the loop, so that a garbled count cannot drive it.
  if (!flux || nombre < 1 || nombre > TN_FICHIER::NOMBRE_MONNAIES_MAX) return false;
  std::vector<Monnaie> lues;
  for (int k = 0; k < nombre; ++k) {
    std::string nom = TN_FICHIER::LigneTelleQuelle(flux);
    std::string symbole = TN_FICHIER::LigneTelleQuelle(flux);
    const std::int32_t unite = LireEntier(flux);
    if (!flux) return false;
    lues.emplace_back(std::move(nom), std::move(symbole), static_cast<std::int8_t>(unite));
  }
  if (LireLigne(flux) != TN_FICHIER::TITRE_SELECTION) return false;
  const std::int32_t reference = LireEntier(flux);
  const std::int32_t courante = LireEntier(flux);
  // The cached factors are worked out again from the rates.
  LireReel(flux);
  LireReel(flux);
  LireEntier(flux);
  LireEntier(flux);
  if (!flux || LireLigne(flux) != TN_FICHIER::TITRE_TABLEAU) return false;
  const std::int32_t taille = LireEntier(flux);
  // Every currency needs its row and column, so a smaller table is refused. The upper limit also
  // bounds the allocation below to a million rates.
  if (!flux || taille < nombre || taille > TN_FICHIER::NOMBRE_MONNAIES_MAX) return false;
  std::vector<float> taux(static_cast<std::size_t>(taille) * taille);
  for (float& t : taux) t = LireReel(flux);
  // One test after the loop covers all the rates, since a stream that has failed stays so until
  // cleared. Both selections must name a currency just read: the -1 that Sauvegarde writes for a
  // selection not made is refused.
  if (!flux || reference < 0 || reference >= nombre || courante < 0 || courante >= nombre) return false;
  listeMonnaies = std::move(lues);
  // The reference goes along because Restaurer needs it for pairs whose digits do not tell which
  // rate was set.
  tableauTaux.Restaurer(taille, std::move(taux), reference);
  monnaieReference = reference;
  monnaieCourante = courante;
  // Comes last because it reads the list, the table and both selections.
  MiseAJourTaux();
  return true;
}

bool RelireGestionnaireMonnaie(GestionnaireMonnaie& gestionnaire) {
  if (DossierTravailInutilisable()) return false;
  FichierLu fichier(CheminUtf8(DossierDocuments() + NOM_FICHIER_MONNAIES));
  // The file is tested first, so a missing one gives false before its stream is asked for.
  return fichier && gestionnaire.Relire(fichier.Flux());
}

bool SauvegarderGestionnaireMonnaie(const GestionnaireMonnaie& gestionnaire) {
  // The start-up said the working folder keeps no settings.
  if (DossierTravailInutilisable()) return false;
  // Sauvegarde writes to the stream it is handed and does not report failures itself: the result
  // comes from EcrireEnRemplacant.
  return EcrireEnRemplacant(CheminUtf8(DossierDocuments() + NOM_FICHIER_MONNAIES),
                            [&gestionnaire](std::ostream& flux) { gestionnaire.Sauvegarde(flux); });
}

}  // namespace tn
