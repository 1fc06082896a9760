// The firm-year block reader: the order pairs in any order, the block's early ends, and blocks that
// break off without storing anything.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "files/FichierRefuse.h"
#include "files/Persistence.h"
#include "model/CopiePartie.h"
#include "tests/files/PersistenceFixture.h"
#include "tests/support/PairesOrdres.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::JoindreCRLF;

// The block after its order pairs, as the writer puts it, for two firms (three sellers).
std::vector<std::string> SuiteDuBloc(bool avecRessources = true) {
  std::vector<std::string> l;
  for (int k = 1; k <= 3; ++k) {
    const std::string n = std::to_string(k);
    l.insert(l.end(),
             {"Description Charge Exceptionnelle " + n, "charge " + n,
              "Description Produit Exceptionnel " + n, "produit " + n, "Montant charge exceptionnelle " + n,
              std::to_string(100 * k), "Montant produit exceptionnel " + n, std::to_string(10 * k)});
  }
  l.insert(l.end(), {"Comentaire ponctuel", " un commentaire ", "nombre de sous-traitants", "3",
                     "Achat SS Traitance ABC"});
  for (int i = 0; i < 9; ++i) l.push_back(std::to_string(i + 1));
  l.push_back("Prix SS Traitance ABC");
  for (int i = 0; i < 9; ++i) l.push_back(std::to_string(i + 11));
  if (avecRessources)
    l.insert(l.end(),
             {"Ressource Exceptionnelle Propre Description", "apport",
              "Ressource Exceptionnelle Propre Montant", "500", "Ressource Exceptionnelle Dette Description",
              "pret", "Ressource Exceptionnelle Dette Montant", "700", "[fin variable fo]"});
  return l;
}

// A block of exactly the pairs `paires`.
std::string BlocAvecPaires(std::vector<std::string> paires, std::vector<std::string> suite = SuiteDuBloc()) {
  paires.push_back("[fin variable fo eleve]");
  paires.insert(paires.end(), suite.begin(), suite.end());
  paires.push_back("ligne suivante");
  return JoindreCRLF(paires);
}

// A block holding every row, then `paires` (a label given again keeps its later value).
std::string Bloc(const std::vector<std::string>& paires, std::vector<std::string> suite = SuiteDuBloc()) {
  std::vector<std::string> lignes = test::PairesOrdres();
  lignes.insert(lignes.end(), paires.begin(), paires.end());
  return BlocAvecPaires(std::move(lignes), std::move(suite));
}

class BlocEntrepriseAnneeTest : public test::PersistenceFixture {
 protected:
  void SetUp() override {
    PersistenceFixture::SetUp();
    NombreEntreprises = 2;
    NombreAnnees = 5;
    for (int a = 0; a < NB_ANNEES_SLOTS; ++a) {
      QPA[1][a] = QPB[1][a] = PVA[1][a] = -1.0f;
      COMMENTAIRE_PONCTUEL[1][a] = RessourceExceptionnelleDetteDescription[1][a] = "avant";
      CHARGEEXCEPTIONNELLEDESCRIPTION[1][a][2] = "avant";
      AchatSsTraitC[1][2][a] = -1.0f;
    }
  }

  // Reads one block for firm 1, year `a`; the stream must then stand on the line after it.
  bool Lire(const std::string& texte, int a = 3, bool partiel = false) {
    std::istringstream flux(texte);
    const bool lu = P().LireDonneesEntrepriseAnnee(flux, 1, a, partiel);
    if (lu) {
      EXPECT_EQ(LireLigne(flux), "ligne suivante");
    }
    return lu;
  }
};

TEST_F(BlocEntrepriseAnneeTest, PairsInAnyOrderTheLaterValueWins) {
  std::vector<std::string> paires =
      test::PairesOrdres({{"Quantite de produit B", "7"}, {"Prix de vente de A", "12"}});
  std::reverse(paires.begin(), paires.end());  // every value before its label...
  for (std::size_t i = 0; i + 1 < paires.size(); i += 2) std::swap(paires[i], paires[i + 1]);  // ...and back
  paires.insert(paires.end(), {"  [prix de vente de a]\t", "15"});
  ASSERT_TRUE(Lire(BlocAvecPaires(paires)));
  EXPECT_EQ(PVA[1][3], 15.0f);
  EXPECT_EQ(QPB[1][3], 7.0f);
  EXPECT_EQ(QPA[1][3], 0.0f);
  EXPECT_EQ(QPA[1][2], -1.0f);
  EXPECT_EQ(CHARGEEXCEPTIONNELLEDESCRIPTION[1][3][2], "charge 3");
  EXPECT_EQ(PRODUITEXCEPTIONNELMONTANT[1][3][1], 20.0f);
  EXPECT_EQ(COMMENTAIRE_PONCTUEL[1][3], " un commentaire ");
  EXPECT_EQ(AchatSsTraitC[1][2][3], 9.0f);
  EXPECT_EQ(PrixSsTraitA[1][0][3], 11.0f);
  EXPECT_EQ(RessourceExceptionnelleDetteDescription[1][3], "pret");
  EXPECT_EQ(RessourceExceptionnelleDetteMontant[1][3], 700.0f);
}

// A block is read whole: a row it lacks, a label that is no row, or a number that is not the
// whole line would each give the firm a decision it never took.
TEST_F(BlocEntrepriseAnneeTest, ABlockWithoutARowOrWithALineOfNoRowOrANumberNotReadWholeIsRefusedNamingIt) {
  const auto sans = [](const std::string& libelle) {
    std::vector<std::string> p = test::PairesOrdres();
    const auto l = std::find(p.begin(), p.end(), libelle);
    p.erase(l, l + 2);
    return p;
  };
  const auto avec = [](const std::string& libelle, const std::string& remplace) {
    std::vector<std::string> p = test::PairesOrdres();
    *std::find(p.begin(), p.end(), libelle) = remplace;
    return p;
  };
  const auto valeur = [](const std::string& libelle, const std::string& texte) {
    return test::PairesOrdres({{libelle, texte}});
  };
  struct Cas {
    std::vector<std::string> paires;
    std::string nomme;  // what the refusal must say
  };
  const Cas cas[] = {
      {sans("Prix de vente de A"), "« Prix de vente de A » (Prix de vente"},
      {sans("PrimeAnnuelle"), "« PrimeAnnuelle »"},
      {avec("Prix de vente de A", "Prix de vente de  A"), "« Prix de vente de  A » n'est celle d'aucune"},
      {avec("Salaire mensuel", "Salaire mensuel:"), "« Salaire mensuel: »"},
      {avec("Salaire mensuel", std::string("Salaire\0mensuel", 15)), "« Salaire\\x00mensuel »"},
      {valeur("Prix de vente de A", "12,50"), "« 12,50 » n'est pas un nombre lisible"},
      {valeur("Prix de vente de A", "12abc"), "« 12abc »"},
      {valeur("Prix de vente de A", "0x10"), "« 0x10 »"},
      {valeur("Embauches", "12.5"), "« 12.5 » n'est pas un nombre entier"},
      {valeur("Embauches", "0.5"), "« 0.5 » n'est pas un nombre entier"},
  };
  const CopiePartie avant;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nomme);
    std::istringstream flux(BlocAvecPaires(c.paires));
    try {
      P().LireDonneesEntrepriseAnnee(flux, 1, 3, false);
      ADD_FAILURE() << "accepté";
    } catch (const FichierRefuse& refus) {
      EXPECT_NE(refus.Texte().find(c.nomme), std::string::npos) << refus.Texte();
      EXPECT_NE(refus.Texte().find("Entreprise 2"), std::string::npos) << refus.Texte();
    }
  }
  EXPECT_TRUE(avant.Identique());

  // What every edition writes stays readable: the files' own forms of a number, a row that only
  // another edition's sheet has, and "-0", which is the decision 0.
  ModuleEtudes = 0;
  Persistence::Liberer();
  ASSERT_EQ(P().IndexVariable("EtudeVentes"), -1);
  ASSERT_TRUE(Lire(Bloc({"Embauches", "3.", "Licenciement", "2.000", "Prix de vente de A", " 1.5e+01 \t",
                         "Salaire mensuel", "-0", "EtudeVentes", "1"})));
  EXPECT_EQ(EMB[1][3], 3.0f);
  EXPECT_EQ(LIC[1][3], 2.0f);
  EXPECT_EQ(PVA[1][3], 15.0f);
  EXPECT_FALSE(std::signbit(SAL[1][3]));
}

TEST_F(BlocEntrepriseAnneeTest, EndLinesInAnyCaseWithBlanksEndThePairsOrTheBlock) {
  // The order pairs' end in lower case with blanks, then the block's end in capitals.
  std::vector<std::string> courts = test::PairesOrdres({{"Quantite de produit A", "5"}});
  courts.insert(courts.end(), {" [FIN variable fo ELEVE]  ", "\t[FIN VARIABLE FO] ", "ligne suivante"});
  ASSERT_TRUE(Lire(JoindreCRLF(courts)));
  EXPECT_EQ(QPA[1][3], 5.0f);
  EXPECT_EQ(COMMENTAIRE_PONCTUEL[1][3], "avant");
  EXPECT_EQ(AchatSsTraitC[1][2][3], -1.0f);

  // Up to the sub-contracting part, then the end line in place of the extra resources.
  ASSERT_TRUE(Lire(Bloc({},
                        [] {
                          auto suite = SuiteDuBloc(false);
                          suite.push_back("[fin variable fo]");
                          return suite;
                        }()),
                   4));
  EXPECT_EQ(AchatSsTraitC[1][2][4], 9.0f);
  EXPECT_EQ(RessourceExceptionnelleDetteDescription[1][4], "avant");

  // A TNB2B block ends with its unit prices: the next line is the next block's.
  P().FichierB2B = true;
  ASSERT_TRUE(Lire(Bloc({}, SuiteDuBloc(false)), 5));
  EXPECT_EQ(PrixSsTraitC[1][2][5], 19.0f);
  EXPECT_EQ(RessourceExceptionnelleDetteDescription[1][5], "avant");
}

TEST_F(BlocEntrepriseAnneeTest, LimitsOfWhatIsStored) {
  // Another game's history stops at year 2: later order values stay, the rest is stored.
  P().AnneeMaxChargee = 2;
  ASSERT_TRUE(Lire(Bloc({"Quantite de produit A", "5"})));
  EXPECT_EQ(QPA[1][3], -1.0f);
  EXPECT_EQ(COMMENTAIRE_PONCTUEL[1][3], " un commentaire ");
  ASSERT_TRUE(Lire(Bloc({"Quantite de produit A", "5"}), 2));
  EXPECT_EQ(QPA[1][2], 5.0f);
  P().AnneeMaxChargee = -1;

  // Without sub-contracting or the animator's inputs in the edition, those parts are dropped.
  ModuleSousTraitance = 0;
  ModuleSaisiesAnimateur = 0;
  ASSERT_TRUE(Lire(Bloc({"Quantite de produit A", "6"}), 4));
  EXPECT_EQ(QPA[1][4], 6.0f);
  EXPECT_EQ(AchatSsTraitC[1][2][4], -1.0f);
  EXPECT_EQ(COMMENTAIRE_PONCTUEL[1][4], "avant");
  ModuleSousTraitance = ModuleSaisiesAnimateur = 1;

  // A block read over keeps nothing.
  const CopiePartie avant;
  ASSERT_TRUE(Lire(Bloc({"Quantite de produit A", "8"}), 5, true));
  EXPECT_TRUE(avant.Identique());

  // A sub-contracting part of no seller.
  std::istringstream vide(JoindreCRLF({"nombre de sous-traitants", "0", "Achat SS Traitance ABC",
                                       "Prix SS Traitance ABC", "ligne suivante"}));
  ASSERT_TRUE(P().LireSousTraitance(vide, 2, 1, false));
  EXPECT_EQ(LireLigne(vide), "ligne suivante");
}

TEST_F(BlocEntrepriseAnneeTest, BlockThatBreaksOffOrIsMalformedStoresNothing) {
  const std::vector<std::string> entier = test::LignesCRLF(Bloc({"Quantite de produit A", "5"}));
  const CopiePartie avant;
  // Every cut of the block but the whole one (whose last line is the one after it).
  for (std::size_t n = 0; n + 1 < entier.size(); ++n) {
    SCOPED_TRACE(n);
    std::istringstream flux(JoindreCRLF(
        std::vector<std::string>(entier.begin(), entier.begin() + static_cast<std::ptrdiff_t>(n))));
    EXPECT_FALSE(P().LireDonneesEntrepriseAnnee(flux, 1, 3, false));
    EXPECT_TRUE(flux.fail());
  }
  EXPECT_TRUE(avant.Identique());

  // Twelve sellers would go past the tables: refused, naming the count; a line too long for the
  // readers stops the pairs.
  std::vector<std::string> douze = entier;
  *(std::find(douze.begin(), douze.end(), "nombre de sous-traitants") + 1) = "12";
  std::istringstream fluxDouze(JoindreCRLF(douze));
  EXPECT_THROW(P().LireDonneesEntrepriseAnnee(fluxDouze, 1, 3, false), FichierRefuse);
  std::istringstream fluxLong(Bloc({std::string(1000, 'Q'), "5"}));
  EXPECT_FALSE(P().LireDonneesEntrepriseAnnee(fluxLong, 1, 3, false));
  EXPECT_TRUE(avant.Identique());
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
