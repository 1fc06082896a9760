/*
 * Checks the two layers that read a catalogue line: the byte scrambling, and the search for the
 * quoted key and text. The scrambling is a one-to-one map that leaves zero and line ends alone, so
 * a scrambled file still splits into lines. Because of that map, fields can be located on the
 * scrambled bytes and decoded afterwards, which one test compares with the ordinary parse. The
 * rest covers trimming and the blank test that stands in for it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "services/LigneCatalogue.h"

namespace tn {
namespace {
namespace TN_FICHIER {

TEST(Brouillage, EveryByteComesBackAndLineBreaksNeverAppear) {
  std::set<int> images;
  for (int octet = 0; octet < 256; ++octet) {
    SCOPED_TRACE(octet);
    const unsigned char c = static_cast<unsigned char>(octet);
    const unsigned char code = EncoderOctet(c);
    EXPECT_EQ(DecoderOctet(code), c);
    images.insert(code);
    // These three bytes map to themselves, and the branch below checks that no other byte turns
    // into one of them. If one did, a line would be split or cut in the middle.
    const bool reserve = c == 0 || c == '\n' || c == '\r';
    if (reserve) {
      EXPECT_EQ(code, c);
    } else {
      EXPECT_NE(code, 0);
      EXPECT_NE(code, '\n');
      EXPECT_NE(code, '\r');
    }
  }
  EXPECT_EQ(images.size(), 256u);  // a permutation: no two bytes share a code
}

TEST(Brouillage, LineRoundTripHidesTheTextAndStopsAtZeroByte) {
  const std::string clair = "\"GestionnaireMonnaie_UnitéMonnetaire\" \"Unité monétaire\"";
  std::string ligne = clair;
  EncoderLigne(ligne);
  EXPECT_EQ(ligne.size(), clair.size());
  // The length stays the same while the readable word disappears, so the map works byte by byte.
  EXPECT_EQ(ligne.find("Monnaie"), std::string::npos);
  DecoderLigne(ligne);
  EXPECT_EQ(ligne, clair);

  std::string coupee = "\"a\"";
  EncoderLigne(coupee);
  // The zero byte is added after scrambling, and decoding drops it with all that follows.
  coupee += std::string(1, '\0') + "reste";
  DecoderLigne(coupee);
  EXPECT_EQ(coupee, "\"a\"");
}

TEST(AnalyseLigne, FieldsQuotesAndComments) {
  struct Cas {
    const char* ligne;
    bool avecCommentaires;
    bool commentaire;
    int guillemets;
    const char* cle;
    const char* texte;
    const char* champOuvert;
  };
  // Parsing stops at the fourth quote, so the third field "x" is ignored and the count stays 4. A
  // slash marks a comment just in the first column and when comments are allowed; after a blank it
  // is ordinary text. With an odd quote, as in "abc alone, the unfinished part goes to champOuvert
  // and not to the key or text.
  const Cas cas[] = {
      {R"("k" "t")", true, false, 4, "k", "t", ""},
      {R"(avant "k" entre "t" apres "x")", true, false, 4, "k", "t", ""},
      {R"(/"k" "t")", true, true, 0, "", "", ""},
      {R"(/"k" "t")", false, false, 4, "k", "t", ""},  // the language list has no comments
      {R"( /"k" "t")", true, false, 4, "k", "t", ""},
      {R"("k" "abc)", true, false, 3, "k", "", "abc"},
      {R"("k")", true, false, 2, "k", "", ""},
      {R"("abc)", true, false, 1, "", "", "abc"},
      {R"(" k " " t ")", true, false, 4, " k ", " t ", ""},
      {"", true, false, 0, "", "", ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.ligne);
    const LigneAnalysee l = AnalyserLigne(c.ligne, c.avecCommentaires);
    EXPECT_EQ(l.commentaire, c.commentaire);
    EXPECT_EQ(l.guillemets, c.guillemets);
    EXPECT_EQ(l.cle, c.cle);
    EXPECT_EQ(l.texte, c.texte);
    EXPECT_EQ(l.champOuvert, c.champOuvert);
  }
}

// The scrambling maps bytes one to one: the fields of a scrambled line, found at its scrambled
// quotes and slash, are the scrambled fields of the line.
TEST(AnalyseLigne, ScrambledLineHasItsFieldsAtTheSamePlaces) {
  // The search compares scrambled bytes, so the two characters it looks for must be scrambled as
  // well.
  const char guillemet = static_cast<char>(EncoderOctet('"'));
  const char barre = static_cast<char>(EncoderOctet('/'));
  // Decodes a copy over its full length, leaving the scrambled line intact for the other fields.
  const auto clair = [](std::string_view brouille) {
    std::string texte(brouille);
    DecoderOctets(texte.data(), texte.size());
    return texte;
  };
  // Besides the shapes above, clé/ puts a slash and non-ASCII bytes inside fields, where neither
  // may disturb the search.
  for (const char* ligne : {R"("k" "t")", R"(avant "k" entre "t" apres "x")", R"(/"k" "t")", R"( /"k" "t")",
                            R"("k" "abc)", R"("k")", R"("abc)", R"("clé/" "/é")", ""}) {
    SCOPED_TRACE(ligne);
    const LigneAnalysee attendue = AnalyserLigne(ligne, true);
    std::string brouillee = ligne;
    EncoderLigne(brouillee);
    const ChampsLigne champs = ReperesChamps(brouillee, true, guillemet, barre);
    EXPECT_EQ(champs.commentaire, attendue.commentaire);
    EXPECT_EQ(champs.guillemets, attendue.guillemets);
    EXPECT_EQ(clair(champs.cle), attendue.cle);
    EXPECT_EQ(clair(champs.texte), attendue.texte);
    EXPECT_EQ(clair(champs.champOuvert), attendue.champOuvert);
  }
}

TEST(AnalyseLigne, TrimDropsBlanksAndControlCharactersOnly) {
  // The bytes of é are negative where char is signed, so a plain comparison with the space would
  // trim them as control characters. The inner blank stays.
  EXPECT_EQ(Rogner(" \t\x01 é t \x7f"), "é t");
  EXPECT_EQ(Rogner("   "), "");
}

// A key is kept when trimming leaves something of it: the test the loader makes without trimming.
TEST(AnalyseLigne, AllBlankExactlyWhenTrimmingLeavesNothing) {
  for (const char* texte : {"", " ", "\t\x01\x7f ", "a", " a ", "\x7f\x80", "é", " \x1f"}) {
    SCOPED_TRACE(texte);
    EXPECT_EQ(ToutBlanc(texte), Rogner(texte).empty());
  }
  // The length is given because a view built from the literal alone would end at the zero byte,
  // which counts as blank too.
  EXPECT_TRUE(ToutBlanc(std::string_view("\0 \x7f", 3)));
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
