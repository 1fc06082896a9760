#include "platform/TexteUneLigne.h"

#include <QString>
#include <utility>

namespace tn {

namespace {
namespace TN_FICHIER {

enum class SortLigne { Garde, Blanc, Omis };

SortLigne SortCaractereLigne(char32_t c) {
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029) return SortLigne::Blanc;
  switch (c) {
    case 0x00AD:  // soft hyphen
    case 0x061C:  // Arabic letter mark
    case 0x200E:  // left-to-right and right-to-left marks
    case 0x200F:
    case 0xFEFF:  // byte-order mark
      return SortLigne::Omis;
    default:
      break;
  }
  if ((c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069)) return SortLigne::Omis;
  return SortLigne::Garde;
}

// A character that composition may join to the one before it or replace: combining marks and
// every other character from U+0300 on, except the punctuation, spaces and signs the pages write
// themselves (none of which composition changes), so that their texts skip the composition.
bool PeutComposer(char32_t c) {
  if (c < 0x300) return false;
  if (c >= 0x2000 && c <= 0x206F) return false;  // spaces, dashes, quotes, "…"
  return c != 0x20AC;                            // €
}

// The character at `i` and the bytes it takes; a malformed byte, one byte long, reads as the
// replacement sign that the surfaces show for it.
std::size_t DecoderCaractereLigne(const std::string& texte, std::size_t i, char32_t& c) {
  const auto octet = static_cast<unsigned char>(texte[i]);
  std::size_t n = 1;
  if (octet >= 0xC2 && octet <= 0xDF)
    n = 2;
  else if (octet >= 0xE0 && octet <= 0xEF)
    n = 3;
  else if (octet >= 0xF0 && octet <= 0xF4)
    n = 4;
  c = octet < 0x80 ? octet : 0xFFFD;
  if (n == 1 || i + n > texte.size()) return 1;
  c = octet & (0x7F >> n);
  for (std::size_t k = 1; k < n; ++k) {
    const auto suite = static_cast<unsigned char>(texte[i + k]);
    if ((suite & 0xC0) != 0x80) {
      c = 0xFFFD;
      return 1;
    }
    c = (c << 6) | (suite & 0x3F);
  }
  return n;
}

}  // namespace TN_FICHIER
}  // namespace

const std::string& TexteUneLigne(const std::string& texte, std::string& tampon) {
  bool change = false;
  bool composer = false;
  for (std::size_t i = 0; i < texte.size();) {
    const auto octet = static_cast<unsigned char>(texte[i]);
    if (octet >= 0x20 && octet < 0x7F) {
      ++i;
      continue;
    }
    char32_t c = 0;
    const std::size_t n = TN_FICHIER::DecoderCaractereLigne(texte, i, c);
    if (TN_FICHIER::SortCaractereLigne(c) != TN_FICHIER::SortLigne::Garde) change = true;
    if (TN_FICHIER::PeutComposer(c)) composer = true;
    i += n;
  }
  if (!change && !composer) return texte;
  // Every character the rule touches lies in the basic plane: one unit of a QString each. A
  // malformed byte becomes the replacement sign, as every surface shows it.
  const QString source = QString::fromStdString(texte);
  QString ligne;
  ligne.reserve(source.size());
  for (const QChar q : source) {
    switch (TN_FICHIER::SortCaractereLigne(q.unicode())) {
      case TN_FICHIER::SortLigne::Blanc:
        ligne += QLatin1Char(' ');
        break;
      case TN_FICHIER::SortLigne::Omis:
        break;
      case TN_FICHIER::SortLigne::Garde:
        ligne += q;
        break;
    }
  }
  if (composer) ligne = ligne.normalized(QString::NormalizationForm_C);
  std::string sortie = ligne.toStdString();
  if (sortie == texte) return texte;
  tampon = std::move(sortie);
  return tampon;
}

std::string TexteUneLigne(const std::string& texte) {
  std::string tampon;
  return TexteUneLigne(texte, tampon);
}

}  // namespace tn
