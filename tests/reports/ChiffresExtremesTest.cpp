// The reports of a game played at the order form's largest numbers (hires, prices and wages at
// 2 147 483 647): printed with the real font's metrics, no figure runs into another text nor
// across a table's rule, on any page of the standard or the simplified report, and a balance
// sheet whose sides part by more than rounding does not call the gap a rounding.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/Engine.h"
#include "model/GameData.h"
#include "platform/CanvasQt.h"
#include "platform/SortieImpression.h"
#include "reports/DocumentRapport.h"
#include "reports/EtatsFinanciers.h"
#include "reports/ImpressionRapport.h"
#include "services/Document.h"
#include "services/Messages.h"
#include "tests/reports/RapportFixture.h"
#include "tests/support/ImprimanteEnregistreuse.h"
#include "tests/support/VariedGame.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::Trace;

constexpr float kPlusGrand = static_cast<float>(std::numeric_limits<int>::max());

class ChiffresExtremes : public test::RapportFixture {
 protected:
  void SetUp() override {
    RapportFixture::SetUp();
    test::PoserParametresPartieVariee();
    for (int a = 1; a <= 3; ++a) {
      test::PoserDecisionsPartieVariee(11, a);
      for (int e = 0; e < NombreEntreprises; ++e) {
        EMB[e][a] = kPlusGrand;
        SAL[e][a] = kPlusGrand;
        PVA[e][a] = PVB[e][a] = PVC[e][a] = kPlusGrand;
      }
      AnneeCourante = a;
      CalculerAnnee();
    }
    image = QImage(8, 8, QImage::Format_RGB32);
    peintre.emplace(&image);
    page = std::make_unique<CanvasQt>(*peintre, UNITES_PAGE_PAR_POUCE);
    imprimante.mesure = page.get();
    DefinirSeparateurDecimal(std::nullopt);
  }
  void TearDown() override {
    imprimante.mesure = nullptr;
    page.reset();
    peintre.reset();
    RapportFixture::TearDown();
  }

  QImage image;
  std::optional<QPainter> peintre;
  std::unique_ptr<CanvasQt> page;
  test::ImprimanteEnregistreuse imprimante;
};

TEST_F(ChiffresExtremes, NoFigureRunsIntoAnotherTextNorOutOfItsTable) {
  for (const char* langue : {"00", "01"}) {
    const test::ServicesDeTest services{langue};
    for (const bool simplifie : {false, true}) {
      for (const int e : {0, 3}) {
        SCOPED_TRACE(::testing::Message()
                     << langue << (simplifie ? " simplified" : " standard") << " firm " << e + 1);
        imprimante.pages.clear();
        ASSERT_TRUE(ImprimerDocument(*DocumentRapportEntreprise(rapport, e, simplifie), imprimante));
        for (std::size_t p = 0; p < imprimante.pages.size(); ++p)
          EXPECT_EQ(imprimante.pages[p].TextesSurTraits(), std::vector<std::string>{}) << "page " << p + 1;
      }
    }
  }
}

// A figure set smaller to stay in its cell (the staff table's and the competition's, at about 5
// points) stands on the base line of its row's texts, not under the top of their cells.
TEST_F(ChiffresExtremes, AShrunkFigureStandsOnItsRowsBaseLine) {
  const test::ServicesDeTest services{"00"};
  for (const bool simplifie : {false, true}) {
    SCOPED_TRACE(simplifie ? "simplified" : "standard");
    imprimante.pages.clear();
    ASSERT_TRUE(ImprimerDocument(*DocumentRapportEntreprise(rapport, 0, simplifie), imprimante));
    const auto ligneDeBase = [&](const Trace& t) {
      page->police = t.police;
      return t.points[0].y + page->AscendanteTexte();
    };
    int reduits = 0;
    for (const test::CanvasEnregistreur& p : imprimante.pages) {
      const std::vector<Trace> textes = p.DeType(Trace::Type::Texte);
      for (const Trace& chiffre : textes) {
        if (chiffre.police.taille >= PoliceRapport().taille || chiffre.police.orientation != 0) continue;
        // The texts of its row in the page's size: their cells hold its top.
        for (const Trace& voisin : textes) {
          if (voisin.police.taille != PoliceRapport().taille || voisin.police.orientation != 0 ||
              chiffre.points[0].y < voisin.rect.haut || chiffre.points[0].y >= voisin.rect.bas)
            continue;
          ++reduits;
          EXPECT_NEAR(ligneDeBase(chiffre), ligneDeBase(voisin), 1)
              << chiffre.texte << " beside " << voisin.texte;
        }
      }
    }
    EXPECT_GT(reduits, 0) << "the game sets figures smaller";
  }
}

// The gap of a balance sheet is called a rounding only when rounding can make it.
TEST_F(ChiffresExtremes, AGapBeyondRoundingIsNotCalledARounding) {
  const test::ServicesDeTest services{"00"};
  const BilanAffiche arrondi = EquilibrerBilan(rapport, 13873, 10000, 3870);
  EXPECT_EQ(arrondi.ecart, 3);
  EXPECT_EQ(arrondi.LibelleEcart(), Msg("Rapports_EcartArrondi"));
  // An overdraft held at the 32-bit bound under losses of 1 570 881 695 668.
  const BilanAffiche hors = EquilibrerBilan(rapport, 0, -1570881695668.0f, kPlusGrand);
  EXPECT_NE(hors.ecart, 0);
  EXPECT_EQ(hors.LibelleEcart(), Msg("Rapports_EcartHorsCapacite"));
  EXPECT_NE(Msg("Rapports_EcartHorsCapacite"), Msg("Rapports_EcartArrondi"));
  // Amounts large enough that their floats' steps make a true rounding of thousands.
  const BilanAffiche grands = EquilibrerBilan(rapport, 4.0e11f, 3.0e11f, 1.0e11f + 32768.0f);
  EXPECT_TRUE(grands.arrondi) << grands.ecart;
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
