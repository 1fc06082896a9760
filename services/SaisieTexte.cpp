/*
 * Filters a box's text down to the characters the game keeps, then fits it to a length while
 * following the cursor. Filtering composes the text first, then sorts each code point into blank,
 * kept or refused. The cut expects a SaisieTexte that has been through the filter, because it
 * counts UTF-16 units as characters. The refused list gathered on the way is turned into readable
 * names separately.
 */
#include "services/SaisieTexte.h"

#include <algorithm>

#include "files/Cp1252.h"

namespace tn {

namespace {
namespace TN_FICHIER {

bool SautDeLigneOuTabulation(char32_t c) {
  switch (c) {
    case U'\t':
    case U'\n':
    case U'\v':
    case U'\f':
    case U'\r':
    case 0x0085:  // next line
    case 0x2028:  // line and paragraph separators
    case 0x2029:
      return true;
    default:
      return false;
  }
}

bool Gardable(char32_t c) {
  // Tabs and line breaks fall in these ranges too, so Filtrer must test for them first or they
  // would be refused instead of becoming blanks.
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;
  if (c == 0x00AD) return false;  // soft hyphen: shows only where a line is broken
  return cp1252::Contient(c);
}

// The kept text of `source`, the refused characters added to `refuses`.
QString Filtrer(const QString& source, QList<char32_t>& refuses) {
  // Composing must come before the tests: "e" followed by U+0301 becomes U+00E9, which is kept,
  // whereas the accent alone would be refused.
  const QString compose = source.normalized(QString::NormalizationForm_C);
  QString garde;
  garde.reserve(compose.size());
  // Whole code points, so an emoji is refused once and not as two surrogate halves.
  for (const char32_t c : compose.toUcs4()) {
    if (SautDeLigneOuTabulation(c))
      garde += QLatin1Char(' ');
    else if (Gardable(c))
      garde += QChar(static_cast<char16_t>(c));  // the code page lies in the basic plane
    else if (!refuses.contains(c))
      refuses.append(c);
  }
  return garde;
}

}  // namespace TN_FICHIER
}  // namespace

SaisieTexte FiltrerSaisieTexte(const QString& texte, int curseur) {
  SaisieTexte saisie;
  saisie.texte = TN_FICHIER::Filtrer(texte, saisie.refuses);
  QList<char32_t> ignores;
  const int avant = static_cast<int>(TN_FICHIER::Filtrer(texte.left(curseur), ignores).size());
  // The part before the cursor can filter longer than the whole: with the cursor between "e" and
  // U+0304, it gives 1, but the composed letter is refused and the whole gives 0.
  saisie.curseur = std::min(avant, static_cast<int>(saisie.texte.size()));
  return saisie;
}

QString CouperSaisieTexte(SaisieTexte& saisie, int longueurMax) {
  const int limite = std::max(0, longueurMax);
  const int surplus = static_cast<int>(saisie.texte.size()) - limite;
  if (surplus <= 0) return {};
  // The kept characters all lie in the basic plane: a cut never parts a surrogate pair.
  const int debut = std::max(0, saisie.curseur - surplus);
  // With "abcdef", limit 4 and the cursor at 4, "cd" goes and the cursor moves to 2. With the
  // cursor at 1, only "a" stands before it, so the last "f" goes too and "af" is returned.
  QString coupe = saisie.texte.mid(debut, saisie.curseur - debut);
  saisie.texte.remove(debut, saisie.curseur - debut);
  saisie.curseur = debut;
  if (saisie.texte.size() > limite) {
    coupe += saisie.texte.mid(limite);
    saisie.texte.truncate(limite);
  }
  return coupe;
}

QString NommerCaracteresRefuses(const QList<char32_t>& refuses) {
  QString noms;
  for (const char32_t c : refuses) {
    if (!noms.isEmpty()) noms += QLatin1String(", ");
    const QString code = QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
    const QString caractere = QString::fromUcs4(&c, 1);
    const QChar::Category genre = QChar::category(c);
    // A non-spacing mark is in this list because, written out, it would attach to the text before
    // it.
    const bool invisible = genre == QChar::Other_Control || genre == QChar::Other_Format ||
                           genre == QChar::Separator_Line || genre == QChar::Separator_Paragraph ||
                           genre == QChar::Mark_NonSpacing || genre == QChar::Mark_Enclosing ||
                           genre == QChar::Other_NotAssigned || genre == QChar::Other_Surrogate;
    if (invisible)
      noms += code;
    else
      noms += QStringLiteral("%1 (%2)").arg(caractere, code);
  }
  return noms;
}

}  // namespace tn
