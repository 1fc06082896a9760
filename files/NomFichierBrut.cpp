/*
 * Finds the files of a folder whose names are not well-formed UTF-8 and pairs each name's bytes
 * with a readable text. One function measures the sequence at the front of the bytes, and 0 from
 * it makes the validity test fail but makes the conversion read a single byte as Windows-1252 and
 * go on. The listing keeps the names that fail the test and converts only those.
 */
#include "files/NomFichierBrut.h"

#include <algorithm>
#include <system_error>

#include "files/Cp1252.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// The length of the well-formed UTF-8 sequence at the start of `octets`, 0 when there is none.
std::size_t LongueurSequence(std::string_view octets) {
  const auto o = [&](std::size_t i) { return static_cast<unsigned char>(octets[i]); };
  // Needs at least one byte: both callers loop only while some are left.
  const unsigned char premier = o(0);
  if (premier < 0x80) return 1;
  std::size_t longueur = 0;
  unsigned char bas = 0x80;
  unsigned char haut = 0xBF;
  // C0 and C1 could only begin overlong forms of ASCII, so two-byte sequences start at C2.
  if (premier >= 0xC2 && premier <= 0xDF) {
    longueur = 2;
  } else if (premier >= 0xE0 && premier <= 0xEF) {
    longueur = 3;
    if (premier == 0xE0) bas = 0xA0;   // overlong
    if (premier == 0xED) haut = 0x9F;  // surrogates
  } else if (premier >= 0xF0 && premier <= 0xF4) {
    longueur = 4;
    if (premier == 0xF0) bas = 0x90;   // overlong
    if (premier == 0xF4) haut = 0x8F;  // past U+10FFFF
  } else {
    return 0;
  }
  if (octets.size() < longueur) return 0;
  // Only the second byte has a narrowed range; later ones take any continuation byte.
  if (o(1) < bas || o(1) > haut) return 0;
  for (std::size_t i = 2; i < longueur; ++i)
    if (o(i) < 0x80 || o(i) > 0xBF) return 0;
  return longueur;
}

}  // namespace TN_FICHIER
}  // namespace

bool Utf8Valide(std::string_view octets) {
  while (!octets.empty()) {
    const std::size_t longueur = TN_FICHIER::LongueurSequence(octets);
    if (longueur == 0) return false;
    octets.remove_prefix(longueur);
  }
  return true;
}

std::string NomLisible(std::string_view octets) {
  std::string texte;
  texte.reserve(octets.size() * 2);
  while (!octets.empty()) {
    std::size_t longueur = TN_FICHIER::LongueurSequence(octets);
    if (longueur > 0) {
      texte.append(octets.substr(0, longueur));
    } else {
      // One byte only, so that what follows is examined afresh: in E9 74, E9 becomes "é" and 74
      // stays "t".
      longueur = 1;
      texte += cp1252::VersUtf8(octets.substr(0, 1));
    }
    octets.remove_prefix(longueur);
  }
  return texte;
}

std::vector<FichierNomBrut> FichiersNomsNonUtf8(const std::filesystem::path& dossier, bool caches) {
  namespace fs = std::filesystem;
  std::vector<FichierNomBrut> fichiers;
  std::error_code erreur;
  for (fs::directory_iterator i(dossier, erreur), fin; !erreur && i != fin; i.increment(erreur)) {
    std::string nom = i->path().filename().native();
    // An empty name counts as valid, so front() always has a byte to read.
    if (Utf8Valide(nom) || (!caches && nom.front() == '.')) continue;
    std::error_code e;
    if (!i->is_regular_file(e)) continue;  // a link is followed to what it names
    FichierNomBrut fichier;
    fichier.taille = i->file_size(e);
    // A failed file_size returns the largest uintmax_t, which would show as an enormous file.
    if (e) fichier.taille = 0;
    fichier.date = i->last_write_time(e);
    fichier.nomLisible = NomLisible(nom);
    fichier.nom = std::move(nom);
    fichiers.push_back(std::move(fichier));
  }
  std::sort(fichiers.begin(), fichiers.end(), [](const FichierNomBrut& a, const FichierNomBrut& b) {
    // Different bytes may read alike (E9 and C3 A9 are both "é"): the raw name then settles the
    // order.
    return a.nomLisible != b.nomLisible ? a.nomLisible < b.nomLisible : a.nom < b.nom;
  });
  return fichiers;
}

}  // namespace tn
