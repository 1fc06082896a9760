// The French documents' typography: no line starts with high punctuation nor ends with an opening
// quotation mark, and "de" elides before a vowel.

#include "tools/docgen/Typographie.h"

#include <gtest/gtest.h>

namespace tn::docgen {
namespace {
namespace TN_FICHIER {

TEST(Typographie, BindsPunctuationAndQuotesToTheirWords) {
  struct Cas {
    const char* source;
    const char* attendu;
  };
  for (const Cas& c : {
           Cas{"Le prix : 14 ; la marge ? Oui !", "Le prix\u00a0: 14\u202f; la marge\u202f? Oui\u202f!"},
           Cas{"le bouton « Imprimer » ouvre", "le bouton \u00ab\u00a0Imprimer\u00a0\u00bb ouvre"},
           Cas{"de 90 % à 110 %, jamais sous −100 %.", "de 90\u202f% à 110\u202f%, jamais sous −100\u202f%."},
           // Markdown stays Markdown: a table's alignment row, a picture, a word glued to its sign.
           Cas{"|---|--:|", "|---|--:|"},
           Cas{"Voir ci-dessous ![La fenêtre](x.png)", "Voir ci-dessous ![La fenêtre](x.png)"},
           Cas{"http://exemple et 3:2", "http://exemple et 3:2"},
           Cas{"Oui ! ![La fenêtre](x.png) Non !", "Oui\u202f! ![La fenêtre](x.png) Non\u202f!"},
           // The program's own rules hold in the documents too.
           Cas{"l'entreprise n° 3 écrit...", "l'entreprise n°\u00a03 écrit\u2026"},
       }) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(TypographieFrancaise(c.source), c.attendu);
  }
}

TEST(Typographie, ElidesDeBeforeAVowel) {
  EXPECT_EQ(De("Alpha"), "d'Alpha");
  EXPECT_EQ(De("\u00c9toile"), "d'\u00c9toile");
  EXPECT_EQ(De("Cahiers"), "de Cahiers");
  EXPECT_EQ(De("Hachette"), "de Hachette");
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn::docgen
