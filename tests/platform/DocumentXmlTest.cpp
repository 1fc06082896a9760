// Reading the XML replies of the web service.

#include "platform/DocumentXml.h"

#include <gtest/gtest.h>

namespace tn {
namespace {
namespace TN_FICHIER {

TEST(DocumentXmlTest, ChildrenByPositionOrNameAndTheirTexts) {
  DocumentXml document;
  ASSERT_TRUE(document.Charger(
      "<?xml version=\"1.0\"?><r a=\"1\" vide=\"\"><x>un</x><!-- note --><y/><x><![CDATA[deux <b>]]></x>"
      "<z>t<e/></z><w>été</w></r>"));
  const ElementXml r = document.Racine();
  EXPECT_EQ(r.Nom(), "r");
  // Only elements count: x, y, x, z and w make five, and the comment between the first two takes
  // no position. Index 2 is therefore the second x, whose CDATA keeps its <b> as text.
  EXPECT_EQ(r.NombreEnfants(), 5);
  EXPECT_EQ(r.Enfant(0).Texte(), "un");
  EXPECT_EQ(r.Enfant(1).Nom(), "y");
  EXPECT_EQ(r.Enfant(1).Texte(), "");
  EXPECT_EQ(r.Enfant(2).Texte(), "deux <b>");
  EXPECT_EQ(r.Enfant(3).Texte(), std::nullopt);  // mixed content is no plain text
  EXPECT_FALSE(r.Enfant(5).Existe());
  EXPECT_FALSE(r.Enfant(-1).Existe());
  EXPECT_EQ(r.PremierEnfant("x").Texte(), "un");
  EXPECT_EQ(r.PremierEnfant("w").Texte(), "été");
  EXPECT_FALSE(r.PremierEnfant("absent").Existe());
  // An absent element can still be asked for its text and answers nullopt, whereas the empty y
  // above answers an empty string. Attributes keep the same distinction.
  EXPECT_EQ(r.PremierEnfant("absent").Texte(), std::nullopt);
  EXPECT_EQ(r.Attribut("a"), "1");
  EXPECT_EQ(r.Attribut("vide"), "");
  EXPECT_EQ(r.Attribut("absent"), std::nullopt);
}

TEST(DocumentXmlTest, MalformedInputIsToldWithThePlace) {
  // Empty input, bare text, crossed tags and unclosed roots must each fail with a message and
  // leave no root element behind.
  for (const char* texte : {"", "pas du XML", "<r><x></r>", "<r>", "<OK>"}) {
    SCOPED_TRACE(texte);
    DocumentXml document;
    std::string erreur;
    EXPECT_FALSE(document.Charger(texte, &erreur));
    EXPECT_FALSE(erreur.empty());
    EXPECT_FALSE(document.Racine().Existe());
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
