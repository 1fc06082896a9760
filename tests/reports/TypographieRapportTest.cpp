// A French report as it is printed, every page of it: no line may break between a sign and its
// word, points are not written as three dots, and a French number has a decimal comma. The texts
// come from the catalogue, from the code that joins them and from the number routines alike, so
// the check reads what the pages draw.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/GameData.h"
#include "reports/ImpressionRapport.h"
#include "services/Document.h"
#include "services/TexteCompose.h"
#include "tests/reports/RapportFixture.h"
#include "tests/support/ImprimanteEnregistreuse.h"
#include "tests/support/Regex.h"
#include "tests/support/VariedGame.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::Trace;

// What French printing forbids in a drawn text; empty when it holds none of it.
std::string FauteTypographique(const std::string& texte) {
  for (std::size_t i = 0; i + 1 < texte.size(); ++i) {
    if (texte[i] != ' ') continue;
    const std::string_view apres = std::string_view(texte).substr(i + 1);
    if (apres.front() == ':' || apres.front() == ';' || apres.front() == '!' || apres.front() == '?' ||
        apres.front() == '%' || apres.starts_with("\u00bb"))
      return "a breakable space before a sign";
  }
  if (texte.find("\u00ab ") != std::string::npos) return "a breakable space after \u00ab";
  if (texte.find("...") != std::string::npos) return "\"...\"";
  static const std::regex pointDecimal("[0-9]\\.[0-9]");
  if (std::regex_search(texte, pointDecimal)) return "a decimal point";
  return {};
}

class TypographieRapport : public test::RapportFixture {
 protected:
  void SetUp() override {
    RapportFixture::SetUp();
    test::JouerPartieVariee(7, 4);
    NomFichierPartie = "parties/Terminale";
    // The interface's separator, the catalogue's: not the fixture's ".".
    DefinirSeparateurDecimal(std::nullopt);
  }
};

TEST_F(TypographieRapport, EveryPageOfAFrenchReportIsSetByTheBook) {
  const test::ServicesDeTest services{"00"};
  struct Cas {
    bool simplifie;
    bool chiffres;  // the social climate as a mark rather than in words
  };
  int textes = 0;
  int deuxPoints = 0;  // labels whose colon is bound to them: the typography reached the pages
  for (const Cas c : {Cas{false, false}, Cas{false, true}, Cas{true, false}, Cas{true, true}}) {
    SCOPED_TRACE(std::string(c.simplifie ? "simplified" : "standard") + (c.chiffres ? ", marks" : ", words"));
    // Every optional block on: the forecast scores, the detailed climate, the shareholders.
    imprimerScorePrevision = 1;
    RapportRHClimatSocialDetaille = 1;
    afficherSatisfactionDetailleeActionnaires = 1;
    afficherNoteSatisfactionActionnaires = 1;
    RapportInvestissementMaxRD = 1;
    RapportAfficherSIG = 1;
    afficherRapportVariationTresorerie = 1;
    RapportRemplacerIndicationClimatSocial = c.chiffres ? 1 : 0;
    test::ImprimanteEnregistreuse imprimante;
    ASSERT_TRUE(ImprimerDocument(*DocumentRapportEntreprise(rapport, 0, c.simplifie), imprimante));
    ASSERT_FALSE(imprimante.pages.empty());
    for (std::size_t p = 0; p < imprimante.pages.size(); ++p)
      for (const Trace& t : imprimante.pages[p].DeType(Trace::Type::Texte)) {
        // The edition's title is a name ("… 17.2"), the same in every language.
        if (t.texte.find(TitreEdition) != std::string::npos) continue;
        ++textes;
        if (t.texte.find("\u00a0:") != std::string::npos) ++deuxPoints;
        EXPECT_EQ(FauteTypographique(t.texte), "") << "page " << p + 1 << ": " << t.texte;
      }
  }
  EXPECT_GT(textes, 400);
  EXPECT_GT(deuxPoints, 20);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
