/*
 * Builds the texts that explain a refused file, from catalogue entries filled with values, and
 * throws them as FichierRefuse from Verifier, Borner and BornerValeur. Verifier acts on a stream
 * that has already failed: it goes back through the stream's buffer to find the line the reading
 * stopped in, and falls back on a general text when that line is not too long. The two others test
 * a value already read and leave the stream alone.
 */
#include "files/FichierRefuse.h"

#include <cmath>
#include <filesystem>
#include <istream>
#include <system_error>
#include <vector>

#include "files/Cp1252.h"
#include "files/LignesFichier.h"

#include "model/Defaults.h"
#include "model/NombreEcrit.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// `texte` with `valeurs` in place of its "%s" in order; a value's own "%s" stays as it is.
std::string Remplir(std::string texte, const std::vector<std::string>& valeurs) {
  std::size_t depuis = 0;
  for (const std::string& valeur : valeurs) {
    const std::size_t position = texte.find("%s", depuis);
    if (position == std::string::npos) break;
    texte.replace(position, 2, valeur);
    // The search resumes after the inserted value: "%s / %s" with "a%s" and "b" gives "a%s / b",
    // the second search starting at 3.
    depuis = position + valeur.size();
  }
  return texte;
}

}  // namespace TN_FICHIER
}  // namespace

std::string TexteFichier(const std::string& cle, std::initializer_list<std::string> valeurs) {
  return TN_FICHIER::Remplir(TexteDuCatalogue(cle), valeurs);
}

char SeparateurDansMessage() {
  return TexteDuCatalogue("Langue_SeparateurDecimal") == "," ? ',' : '.';
}

std::string NombreDansMessage(double valeur) {
  return EcrireNombre(valeur, SeparateurDansMessage());
}

std::optional<std::string> TextePasUnFichierLu(const std::string& chemin) {
  std::error_code erreur;
  const std::filesystem::file_status etat = std::filesystem::status(CheminUtf8(chemin), erreur);
  // A path with nothing at it sets the error too, so it leaves here and is not reported below as
  // some other kind of file.
  if (erreur) return std::nullopt;
  if (std::filesystem::is_directory(etat))
    return TexteFichier("Fichier_PasUnFichier", {TexteFichier("Fichier_Nature_Dossier")});
  if (std::filesystem::is_fifo(etat))
    return TexteFichier("Fichier_PasUnFichier", {TexteFichier("Fichier_Nature_Tube")});
  if (!std::filesystem::is_regular_file(etat))
    return TexteFichier("Fichier_PasUnFichier", {TexteFichier("Fichier_Nature_Autre")});
  const std::uintmax_t taille = std::filesystem::file_size(CheminUtf8(chemin), erreur);
  // A file of exactly the limit passes, as it does in FichierLu. Above it, the message gives the
  // limit twice: in bytes, then in units of 1,048,576 bytes.
  if (erreur || taille <= TAILLE_MAX_FICHIER_LU) return std::nullopt;
  return TexteFichier("Fichier_TropGrand",
                      {NombreDansMessage(static_cast<double>(taille)),
                       NombreDansMessage(static_cast<double>(TAILLE_MAX_FICHIER_LU)),
                       NombreDansMessage(static_cast<double>(TAILLE_MAX_FICHIER_LU >> 20))});
}

std::optional<LigneArret> LigneDeLArret(std::istream& flux) {
  if (flux.bad()) return std::nullopt;
  // Works on the buffer directly, since the stream's own reads and seeks do nothing once failbit
  // is set.
  std::streambuf& tampon = *flux.rdbuf();
  const std::streamoff arret = tampon.pubseekoff(0, std::ios::cur, std::ios::in);
  if (arret <= 0) return std::nullopt;
  if (tampon.pubseekpos(0, std::ios::in) != std::streampos(0)) return std::nullopt;
  LigneArret ligne;
  ligne.numero = 1;
  std::streamoff debut = 0;
  for (std::streamoff position = 0; position < arret - 1; ++position) {
    const int c = tampon.sbumpc();
    if (c == std::char_traits<char>::eof()) return std::nullopt;
    if (c == '\n') {
      ++ligne.numero;
      debut = position + 1;
    }
  }
  // The count may have ended in the middle of the line, so the line is read again from its start,
  // past the stopping point to its end.
  tampon.pubseekpos(debut, std::ios::in);
  for (;;) {
    const int c = tampon.sbumpc();
    if (c == std::char_traits<char>::eof()) {
      ligne.finDuFichier = true;
      break;
    }
    if (c == '\n') break;
    ligne.octets += static_cast<char>(c);
  }
  if (!ligne.octets.empty() && ligne.octets.back() == '\r') ligne.octets.pop_back();
  return ligne;
}

std::optional<std::string> TexteLigneTropLongue(std::istream& flux, const std::string& cle,
                                                std::initializer_list<std::string> valeurs) {
  const std::optional<LigneArret> ligne = LigneDeLArret(flux);
  // The length leaves out the line end, and a line of exactly LONGUEUR_LIGNE_MAX bytes is not
  // called too long.
  if (!ligne || ligne->octets.size() <= LONGUEUR_LIGNE_MAX) return std::nullopt;
  std::vector<std::string> tous = {NombreDansMessage(static_cast<double>(ligne->numero)),
                                   NombreDansMessage(static_cast<double>(ligne->octets.size())),
                                   NombreDansMessage(static_cast<double>(LONGUEUR_LIGNE_MAX)),
                                   Citation(cp1252::VersUtf8(ligne->octets))};
  tous.insert(tous.end(), valeurs.begin(), valeurs.end());
  // Calls Remplir and not TexteFichier, because a list put together at run time cannot be passed
  // as an initializer_list.
  return TN_FICHIER::Remplir(TexteDuCatalogue(cle), tous);
}

void Verifier(std::istream& flux, const std::string& ou) {
  if (!flux.fail()) return;
  // A line longer than the readers take stops the reading wherever it stands, a tag's line or a
  // value's: it is named for the one who edited the file to find it.
  if (const std::optional<std::string> longue = TexteLigneTropLongue(flux, "Fichier_LigneTropLongue", {ou}))
    throw FichierRefuse(*longue);
  throw FichierRefuse(TexteFichier("Fichier_Illisible", {ou}));
}

std::string TexteBornes(const Bornes& bornes) {
  const auto texte = [](double b) { return NombreDansMessage(b); };
  if (bornes.plusPetite > 0.0 && bornes.min == 0.0)
    return TexteFichier("Fichier_LimitesDecision", {texte(bornes.plusPetite), texte(bornes.max)});
  // Bounds of -5 and 5 with a smallest size of 0.01 give the four numbers -5, -0.01, 0.01 and 5;
  // zero is left to the catalogue's wording.
  if (bornes.plusPetite > 0.0 && bornes.min < 0.0 && bornes.max > 0.0)
    return TexteFichier("Fichier_LimitesDecisionSignee", {texte(bornes.min), texte(-bornes.plusPetite),
                                                          texte(bornes.plusPetite), texte(bornes.max)});
  return TexteFichier("Fichier_Bornes", {texte(bornes.min), texte(bornes.max)});
}

void BornerValeur(double valeur, const Bornes& bornes, const std::string& champ, std::string_view texte) {
  if (!DansBornes(valeur, bornes))
    throw FichierRefuse(
        TexteFichier("Fichier_HorsBornes", {champ, CitationValeur(valeur, texte), TexteBornes(bornes)}));
}

void Borner(int valeur, int min, int max, const std::string& quoi, bool annee) {
  const auto texte = [annee](int n) { return annee ? std::to_string(n) : NombreDansMessage(n); };
  if (valeur < min || valeur > max)
    throw FichierRefuse(TexteFichier("Fichier_HorsLimites", {quoi, texte(valeur), texte(min), texte(max)}));
}

std::string TexteCauseLecture(CauseEchecLecture cause) {
  switch (cause) {
    case CauseEchecLecture::Absent:
      return TexteFichier("Lecture_Absent");
    case CauseEchecLecture::Interdit:
      return TexteFichier("Lecture_Interdite");
    case CauseEchecLecture::BoucleLiens:
      return TexteFichier("Lecture_BoucleLiens");
    // Aucune has no reason of its own to tell, so it reads as the general text, like Autre.
    case CauseEchecLecture::Aucune:
    case CauseEchecLecture::Autre:
      break;
  }
  return TexteFichier("Lecture_Autre");
}

}  // namespace tn
