#include "files/FichierPartieConnu.h"

#include <bit>
#include <cstring>
#include <system_error>

#include "files/FichierTexte.h"

namespace tn {

namespace {
namespace TN_FICHIER {

std::optional<FichierPartieConnu>& Note() {
  static std::optional<FichierPartieConnu> note;
  return note;
}

std::filesystem::path Normalise(const std::filesystem::path& chemin) {
  std::error_code erreur;
  std::filesystem::path resolu = std::filesystem::weakly_canonical(chemin, erreur);
  if (erreur) resolu = std::filesystem::absolute(chemin, erreur).lexically_normal();
  return erreur ? chemin.lexically_normal() : resolu;
}

}  // namespace TN_FICHIER
}  // namespace

EmpreinteFichier EmpreinteDe(std::string_view octets) {
  // Eight bytes a step: every save reads the file back and sums it, and sums what it writes. Each
  // step is one-to-one in the sum for a given word and in the word for a given sum, so that two
  // versions of the same length that differ in one word never give the same sum.
  std::uint64_t somme = 0x9E3779B97F4A7C15ULL;
  std::size_t k = 0;
  const auto ajouter = [&somme](std::uint64_t mot) {
    somme = std::rotl(somme ^ (mot * 0xFF51AFD7ED558CCDULL), 31) * 0xC4CEB9FE1A85EC53ULL;
  };
  for (; k + 8 <= octets.size(); k += 8) {
    std::uint64_t mot = 0;
    std::memcpy(&mot, octets.data() + k, 8);
    ajouter(mot);
  }
  std::uint64_t reste = 0;
  if (k < octets.size()) std::memcpy(&reste, octets.data() + k, octets.size() - k);
  ajouter(reste);
  return {static_cast<std::uint64_t>(octets.size()), somme};
}

FichierSurDisque LireFichierSurDisque(const std::filesystem::path& chemin) {
  FichierSurDisque lu;
  std::error_code erreur;
  const bool existe = std::filesystem::exists(chemin, erreur);
  if (erreur) {
    lu.etat = FichierSurDisque::Etat::Illisible;
    return lu;
  }
  if (!existe) return lu;
  lu.etat = FichierSurDisque::Etat::Illisible;
  FichierLu fichier(chemin);
  if (!fichier || fichier.Flux().bad()) return lu;
  lu.etat = FichierSurDisque::Etat::Lu;
  lu.empreinte = EmpreinteDe(fichier.Contenu());
  return lu;
}

void NoterFichierPartie(const std::filesystem::path& chemin, const EmpreinteFichier& empreinte) {
  TN_FICHIER::Note() = FichierPartieConnu{TN_FICHIER::Normalise(chemin), empreinte};
}

void OublierFichierPartie() {
  TN_FICHIER::Note().reset();
}

const std::optional<FichierPartieConnu>& FichierPartieNote() {
  return TN_FICHIER::Note();
}

bool MemeFichier(const std::filesystem::path& a, const std::filesystem::path& b) {
  return TN_FICHIER::Normalise(a) == TN_FICHIER::Normalise(b);
}

EcartFichierPartie EcartAvecFichierNote(const std::filesystem::path& cible) {
  const std::optional<FichierPartieConnu>& note = TN_FICHIER::Note();
  if (!note || TN_FICHIER::Normalise(cible) != note->chemin) return EcartFichierPartie::Aucun;
  const FichierSurDisque present = LireFichierSurDisque(cible);
  switch (present.etat) {
    case FichierSurDisque::Etat::Absent:
      // Nobody's work is in a file that is not there: writing it again loses nothing.
      return EcartFichierPartie::Aucun;
    case FichierSurDisque::Etat::Illisible:
      return EcartFichierPartie::Modifie;
    case FichierSurDisque::Etat::Lu:
      break;
  }
  return present.empreinte == note->empreinte ? EcartFichierPartie::Aucun : EcartFichierPartie::Modifie;
}

}  // namespace tn
