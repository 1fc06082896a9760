// The parameter editor's twelve curve previews: what each holds, how far it draws, and that a
// refresh shows the game's current values.

#include "setup/ApercusParametre.h"

#include <gtest/gtest.h>

#include "model/Defaults.h"
#include "model/GameData.h"
#include "tests/setup/JeuEnFrancais.h"

namespace tn {
namespace {
namespace TN_FICHIER {

class ApercusParametreTest : public test::JeuEnFrancais {
 protected:
  // The length of six years is set after the default parameters, so it holds whatever
  // InitialiserParametresPartie leaves in NombreAnnees.
  void SetUp() override {
    JeuEnFrancais::SetUp();
    InitialiserParametresPartie();
    NombreAnnees = 6;
  }
  const CourbeParametrable& A(Apercu a) const { return apercus[static_cast<int>(a)]; }
  ApercusParametre apercus;
};

TEST_F(ApercusParametreTest, EachPreviewHoldsItsCurvesAndDrawsNoText) {
  // With one product in play, a preview that followed NombreProduits would hold a single curve,
  // where prices and demand must still hold three.
  NombreProduits = 1;
  RafraichirCourbes(apercus, 0xC0C0C0);
  struct Cas {
    Apercu apercu;
    int courbes;
    int points;
    int dernierIndice;  // the last index drawn
  };
  // A last index of 6 is the length of the game. The other previews have a fixed extent, 4 for the
  // five ageing points and 10 for the yearly curves, so the weeks worked are previewed to index 10
  // even in a six-year game.
  for (const Cas& c :
       {Cas{Apercu::Prix, 3, 11, 6}, Cas{Apercu::Demande, 3, 11, 6}, Cas{Apercu::Vieillissement, 1, 5, 4},
        Cas{Apercu::ProduitC, 4, 11, 6}, Cas{Apercu::ExperienceOuvrier, 1, 11, 10},
        Cas{Apercu::HausseSalaireEsperee, 1, 11, 10}, Cas{Apercu::SemainesTravailAnnuel, 1, 11, 10},
        Cas{Apercu::DelaiPaiementClients, 1, 11, 10}, Cas{Apercu::DelaiPaiementFournisseurs, 1, 11, 10},
        Cas{Apercu::ClimatSocial, 7, 11, 6}}) {
    SCOPED_TRACE(static_cast<int>(c.apercu));
    const CourbeParametrable& a = A(c.apercu);
    EXPECT_EQ(a.nombreCourbes, c.courbes) << "whatever the number of products in play";
    EXPECT_EQ(a.nombrePoints[0], c.points);
    EXPECT_EQ(a.nombreAnnees, c.dernierIndice);
    EXPECT_FALSE(a.afficherTextes);
    EXPECT_EQ(a.couleurFond, 0xC0C0C0u);
  }
  EXPECT_TRUE(A(Apercu::HausseSalaireEsperee).valeurMaxFixe) << "the wage rise is read against at least 10 %";
  EXPECT_FLOAT_EQ(A(Apercu::HausseSalaireEsperee).valeurMax, 0.1f);
  EXPECT_FALSE(A(Apercu::SemainesTravailAnnuel).valeurMaxFixe);
}

// A preview holds copies, so what is written to the game arrays between the two calls shows once
// the second refresh has read them. Curve 1 of product B's preview is the price weight, PONDPXB.
TEST_F(ApercusParametreTest, ARefreshShowsTheGamesCurrentValues) {
  RafraichirCourbes(apercus, 0);
  SemainesTravailAnnuel[3] = 41;
  PONDPXB[2] = 0.4f;
  RafraichirCourbes(apercus, 0);
  EXPECT_EQ(A(Apercu::SemainesTravailAnnuel).valeurs[0][3], 41.0f);
  EXPECT_EQ(A(Apercu::ProduitB).valeurs[1][2], 0.4f);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
