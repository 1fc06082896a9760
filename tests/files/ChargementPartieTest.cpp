// The game loader: every accepted form of the file, the round trip through the writer, the
// results of a reloaded game, and files that must be refused without touching the game.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "files/Cp1252.h"
#include "files/Persistence.h"
#include "files/SavedGameFormat.h"
#include "model/CopiePartie.h"
#include "model/Curves.h"
#include "model/Engine.h"
#include "model/NombreEcrit.h"
#include "tests/files/PersistenceFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::DonneesTest;
using test::JoindreCRLF;
using test::LignesCRLF;
using test::LireFichierTest;

const char* const kReference = "partie-2-entreprises-1-annee.STN";

class ChargementPartieTest : public test::PersistenceFixture {};

TEST_F(ChargementPartieTest, ReferenceGameLoadsAndWritesBackTheSameBytes) {
  const std::string reference = LireFichierTest(DonneesTest(kReference));
  ASSERT_FALSE(reference.empty());
  // The file has no reference currency (-1), an index the manager's list does not hold: it is
  // ignored, and a manager without a reference currency writes the same -1 back.
  monnaieReference = -1;
  ASSERT_EQ(P().ChargerPartie(DonneesTest(kReference).string()), 1)
      << (messages.empty() ? "" : messages[0].texte);
  EXPECT_TRUE(messages.empty());

  EXPECT_EQ(NombreEntreprises, 2);
  EXPECT_EQ(NombreAnnees, 1);
  EXPECT_EQ(AnneeCourante, 1);
  EXPECT_EQ(AnneeInitiale, 2024);
  EXPECT_EQ(OrdresEnregistres[0], 1);
  EXPECT_EQ(OrdresEnregistres[1], 1);
  EXPECT_EQ(webIdPartie, 42);
  EXPECT_EQ(scenario, "Scooters");
  EXPECT_EQ(P().description[0], "Partie d'essai");
  EXPECT_EQ(P().description[2], "\u00c9t\u00e9 2024");
  EXPECT_TRUE(P().scenarioAvecToutesLesEntreprises);
  EXPECT_FALSE(P().FichierB2B);
  EXPECT_EQ(NomEntreprise[1], "Z\u00e9phyr \u20ac");
  EXPECT_EQ(QPA[0][1], 1500000.0f);
  EXPECT_EQ(SAL[0][1], 1234570.0f);  // six significant digits in the file
  EXPECT_EQ(RESPREV[0][1], 5000.0f);
  EXPECT_EQ(CAPREV[0][1], 200000.0f);
  EXPECT_EQ(CHARGEEXCEPTIONNELLEDESCRIPTION[0][1][1], "Incendie");
  EXPECT_EQ(PRODUITEXCEPTIONNELMONTANT[1][1][2], 7500.5f);
  EXPECT_EQ(COMMENTAIRE_PONCTUEL[0][1], "Bonne ann\u00e9e  \u00e0 tous");
  EXPECT_EQ(RessourceExceptionnellePropreMontant[1][1], 50000.0f);
  EXPECT_EQ(PrixSsTraitA[0][1][1], 12.5f);
  EXPECT_EQ(AchatSsTraitC[2][0][1], 40.0f);  // the animator's line
  EXPECT_EQ(TAUXDINTERET, 0.05f);
  EXPECT_EQ(CAPITAL_INITIAL, 1000000.0f);
  EXPECT_EQ(PondSatisfActionnairesBenef, 2.0f);
  EXPECT_EQ(NomProduitA, "V\u00e9lo");
  EXPECT_EQ(NomSalarie, "ouvriers");
  EXPECT_EQ(PONDSUBSTITUTAB, 50);
  EXPECT_EQ(MontantRDMaxAnnuel, -1.0);
  EXPECT_EQ(Demande[3][10], 7.0f);
  EXPECT_EQ(contrend[4], 0.8f);
  EXPECT_EQ(PONDPXB[1], 1.0f);  // the working copy follows the file copy
  EXPECT_EQ(PONDRIGC[5], 0.5f);
  EXPECT_EQ(InfoEntreprise[0], "Fabricant de v\u00e9los");
  EXPECT_EQ(CouleurEntreprise[1], 0xFFFFFFFFu);
  EXPECT_EQ(StyleEntreprise[1], 2);
  EXPECT_EQ(monnaieCourante, 2);
  EXPECT_EQ(monnaieReference, -1);
  EXPECT_EQ(DureeTravailHebdo, 4.0f);
  EXPECT_EQ(conjoncture[2], "Crise ? fin");
  EXPECT_EQ(PONDCLIMATSAL[1], 1.0f);

  EXPECT_EQ(Ecrire(), reference);
}

// A value the file's form leaves as it was before the load.
constexpr float kAvant = 77.0f;
const std::string kTexteAvant = "avant";

struct CasForme {
  const char* fichier;
  std::function<void()> verifier;
};

TEST_F(ChargementPartieTest, EveryAcceptedFormLoadsAndRoundTripsThroughTheWriter) {
  const CasForme cas[] = {
      {"partie-tnb2b.STN",
       [] {
         EXPECT_TRUE(Persistence::Instance().FichierB2B);
         EXPECT_EQ(QPB[1][1], 1500.0f);
         EXPECT_EQ(AchatSsTraitA[0][1][1], 100.0f);
         EXPECT_EQ(RessourceExceptionnellePropreDescription[1][1], kTexteAvant);
         EXPECT_EQ(RessourceExceptionnellePropreMontant[1][1], kAvant);
       }},
      {"partie-ancienne-sans-entete.STN",
       [] {
         EXPECT_EQ(Persistence::Instance().description[0], kTexteAvant);
         EXPECT_EQ(scenario, kTexteAvant);
         EXPECT_EQ(webIdPartie, 7);
         EXPECT_FALSE(Persistence::Instance().scenarioAvecToutesLesEntreprises);
         EXPECT_EQ(NomEntreprise[0], "H\u00e9lios");
       }},
      {"partie-blocs-courts.STN",
       [] {
         // Firm 1, year 2023: the order pairs only.
         EXPECT_EQ(QPA[0][0], 0.0f);
         EXPECT_EQ(CHARGEEXCEPTIONNELLEDESCRIPTION[0][0][0], kTexteAvant);
         EXPECT_EQ(AchatSsTraitA[0][0][0], kAvant);
         // Firm 1, year 2024: one exceptional group.
         EXPECT_EQ(QPA[0][1], 1500000.0f);
         EXPECT_EQ(CHARGEEXCEPTIONNELLEDESCRIPTION[0][1][0], "");
         EXPECT_EQ(CHARGEEXCEPTIONNELLEDESCRIPTION[0][1][1], kTexteAvant);
         EXPECT_EQ(COMMENTAIRE_PONCTUEL[0][1], kTexteAvant);
         EXPECT_EQ(AchatSsTraitA[0][1][1], kAvant);
         // Firm 2, year 2023: up to its sub-contracting part.
         EXPECT_EQ(AchatSsTraitA[1][0][0], 0.0f);
         EXPECT_EQ(RessourceExceptionnelleDetteDescription[1][0], kTexteAvant);
         // Firm 2, year 2024: two exceptional groups.
         EXPECT_EQ(PRODUITEXCEPTIONNELDESCRIPTION[1][1][1], "");
         EXPECT_EQ(PRODUITEXCEPTIONNELDESCRIPTION[1][1][2], kTexteAvant);
         EXPECT_EQ(RessourceExceptionnellePropreMontant[1][1], kAvant);
         EXPECT_EQ(DividendeSaisi[1][1], 2500.0f);
       }},
      {"partie-sans-animateur.STN",
       [] {
         EXPECT_EQ(AchatSsTraitC[2][0][1], kAvant);
         EXPECT_EQ(QMAXSIM, 1000.0f);
       }},
      {"partie-sans-parametres.STN",
       [] {
         EXPECT_EQ(TAUXDIMPOT, 0.33f);
         EXPECT_EQ(QMAXSIM, 1500.0f);  // given twice: the later value
         EXPECT_EQ(NomProduitA, "V\u00e9lo");
         // Every parameter the file lacks takes the loader's own default.
         EXPECT_EQ(QMAXSOP, 0.0f);
         EXPECT_EQ(CFixeProdA, 100.0f);
         EXPECT_EQ(CFixeDistribC, 150.0f);
         EXPECT_EQ(CFixeAdministration, 200.0f);
         EXPECT_EQ(MATIEREPREMIERECONSOMMEEPARLOTDEC, 2.0f);
         EXPECT_EQ(COEFCOUTDESTOCKAGE, 0.1f);
         EXPECT_EQ(MULTIPLICATEURDEMANDE, 100.0f);
         EXPECT_EQ(PARTDEPUBTHEORIQUEDANSLEPV, 0.05f);
         EXPECT_EQ(NomProduitB, "");
         EXPECT_EQ(RapportNomDesChercheurs, "");
         EXPECT_EQ(RapportRHClimatSocialDetaille, 1);
         EXPECT_EQ(afficherSatisfactionDetailleeActionnaires, 1);
         EXPECT_EQ(imprimerScorePrevision, 1);
         EXPECT_EQ(etudes_vente, 1);
         EXPECT_EQ(etudes_motivation, 0);
         EXPECT_EQ(RapportPartsMarche, 0);
         EXPECT_EQ(PondSatisfActionnairesResMoyen, 3.0f);
         EXPECT_EQ(PondSatisfActionnairesDividEspere, 2.0f);
         EXPECT_EQ(PrimeDeLicenciement, 3);
         EXPECT_EQ(MontantRDMaxAnnuel, -1.0);
         // The translated default, cut to the field (the tests' catalogue gives the key).
         EXPECT_EQ(NomSalarie, std::string(stn::CLE_NOM_SALARIE_DEFAUT).substr(0, CAPACITE_LIBELLE_RAPPORT));
         EXPECT_EQ(Demande[3][10], 7.0f);  // the section ended on the demand's tag
       }},
      {"partie-fin-tn2000.STN",
       [] {
         EXPECT_EQ(experienceOuvrier[1], kAvant);
         EXPECT_EQ(DelaiPaiementClients[1], kAvant);
         EXPECT_EQ(CouleurEntreprise[0], 0x0000FFu);
       }},
      {"partie-fin-tn3.STN",
       [] {
         EXPECT_EQ(experienceOuvrier[1], 1.05f);
         EXPECT_EQ(DureeTravailHebdo, 4.0f);
         EXPECT_EQ(DelaiPaiementClients[1], kAvant);
         EXPECT_EQ(conjoncture[1], kTexteAvant);
       }},
      {"partie-web-resultats-envoyes.STN",
       [] {
         EXPECT_EQ(webIdPartie, 42);
         EXPECT_EQ(TourResultatsWeb, 1);
       }},
      {"partie-webid-en-fin.STN",
       [] {
         EXPECT_EQ(webIdPartie, 15);
         EXPECT_EQ(TourResultatsWeb, -1);  // a web game's file that does not say its results went out
         EXPECT_EQ(DelaiPaiementClients[1], 60.0f);
         EXPECT_EQ(DelaiPaiementFournisseurs[1], 90.0f);
         EXPECT_EQ(conjoncture[1], "Reprise lente");
       }},
  };
  for (const CasForme& c : cas) {
    SCOPED_TRACE(c.fichier);
    InitialiserParametresPartie();
    P().description[0] = kTexteAvant;
    scenario = kTexteAvant;
    webIdPartie = 7;
    TourResultatsWeb = 3;
    for (int e = 0; e < 2; ++e)
      for (int a = 0; a < 2; ++a) {
        for (int k = 0; k < NB_EXCEPTIONNELS; ++k)
          CHARGEEXCEPTIONNELLEDESCRIPTION[e][a][k] = PRODUITEXCEPTIONNELDESCRIPTION[e][a][k] = kTexteAvant;
        COMMENTAIRE_PONCTUEL[e][a] = RessourceExceptionnellePropreDescription[e][a] =
            RessourceExceptionnelleDetteDescription[e][a] = kTexteAvant;
        RessourceExceptionnellePropreMontant[e][a] = kAvant;
        for (int j = 0; j < 3; ++j) AchatSsTraitA[e][j][a] = kAvant;
      }
    AchatSsTraitC[2][0][1] = kAvant;
    experienceOuvrier[1] = DelaiPaiementClients[1] = kAvant;
    conjoncture[1] = kTexteAvant;

    ASSERT_EQ(P().ChargerPartie(DonneesTest(c.fichier).string()), 1);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(NombreEntreprises, 2);
    EXPECT_EQ(QPB[1][1], 1500.0f);
    c.verifier();

    const std::string premiere = Ecrire();
    ASSERT_EQ(ChargerTexte(premiere), 1);
    EXPECT_EQ(Ecrire(), premiere);
  }
}

TEST_F(ChargementPartieTest, LoadedGameRecomputesTheResultsOfTheGamePlayed) {
  // The defaults carry the previous game's capital into the year 0 of the firm slots out of play:
  // the game is played from the defaults as a load starts from them.
  InitialiserParametresPartie();
  NombreEntreprises = 3;
  NombreAnnees = 4;
  AnneeInitiale = 2030;
  for (int e = 0; e < NombreEntreprises; ++e) {
    NomEntreprise[e] = "Firme " + std::to_string(e + 1);
    for (int a = 1; a <= 3; ++a) {
      QPA[e][a] = 4000.0f + 500.0f * e;
      PVA[e][a] = 60.0f + 2.5f * e + a;
      PBA[e][a] = 20000.0f;
      QLA[e][a] = 5000.0f + 1000.0f * a;
      EMB[e][a] = a == 1 ? 20.0f + e : 0.0f;
      SAL[e][a] = 1600.0f + 50.0f * a;
      RD[e][a] = 10000.0f * e;
      ACHAT_CLA[e][a] = a == 1 ? 4.0f : a == 3 ? 1.0f : 0.0f;
      EmpruntAnnuel[e][a] = e == 1 ? 30000.0f : 0.0f;
    }
  }
  for (int a = 1; a <= 3; ++a) Demande[0][a] = 35.0f + 5.0f * a;
  for (int a = 1; a <= 3; ++a) {
    AnneeCourante = a;
    CalculerAnnee();
    OrdresEnregistres[a] = 1;
  }
  OrdresEnregistres[0] = 1;
  ASSERT_GT(VentesReellesA[1][1], 0.0f);
  ASSERT_NE(RESULTAT[2][3], 0.0f);
  const auto resultats = [](Famille f) {
    return f == Famille::ResultatReinit || f == Famille::ResultatConserve;
  };
  const CopiePartie joue(resultats);
  const std::string fichier = Ecrire();

  InitialiserParametresPartie();
  ASSERT_EQ(ChargerTexte(fichier), 1);
  for (int a = 1; a <= NombreAnnees; ++a) {
    AnneeCourante = a;
    if (a <= 3) CalculerAnnee();
  }
  const std::vector<std::string_view> differences = joue.Differences();
  EXPECT_TRUE(differences.empty()) << differences.size() << " tables differ, the first "
                                   << differences.front();
}

// Values typed with seven to nine significant digits into every kind of number the file keeps
// (decisions, exceptional amounts and resources, sub-contracting, parameters, curves, series): the
// reopened game holds the very floats typed and computes the very results of the game played.
// Written with six digits, a loan of 1 234 567 came back as 1 234 570 and a price of 154.3125 as
// 154.312, and the years computed again gave other figures.
TEST_F(ChargementPartieTest, TypedValuesComeBackAsTheSameFloatsAndTheSameResults) {
  ASSERT_NE(ModuleSaisiesAnimateur, 0);
  ASSERT_NE(ModuleSousTraitance, 0);
  ASSERT_NE(ModuleParametrage, 0);
  // The defaults carry the capital held before them into year 0 of the firm slots out of play:
  // the game is played from the defaults as the load starts from them.
  CAPITAL_INITIAL = 1234567.0f;
  InitialiserParametresPartie();
  NombreEntreprises = 3;
  NombreAnnees = 4;
  AnneeInitiale = 2030;
  struct Saisie {
    const char* nom;
    float* valeur;
    float tapee;
  };
  std::vector<Saisie> saisies = {
      {"a loan", &EmpruntAnnuel[1][1], 1234567.0f},
      {"a price of 123.45 pounds at 1.25 euros", &PVA[0][2], 154.3125f},
      {"a price", &PVB[2][3], 12.34567f},
      {"a quantity", &QPA[0][1], 4567.891f},
      {"a wage", &SAL[1][2], 1712.345f},
      {"a communication budget", &PBA[2][1], 21234.57f},
      {"an exceptional charge", &CHARGEEXCEPTIONNELLEMONTANT[0][2][1], 9999999.0f},
      {"an exceptional product", &PRODUITEXCEPTIONNELMONTANT[1][3][0], 1234.567f},
      {"an own resource", &RessourceExceptionnellePropreMontant[2][2], 2345678.0f},
      {"a debt resource", &RessourceExceptionnelleDetteMontant[0][3], 345678.9f},
      {"a quantity bought from a firm", &AchatSsTraitA[0][1][2], 1234.567f},
      {"a price agreed with the animator", &PrixSsTraitA[1][3][2], 12.345678f},
      {"the capital", &CAPITAL_INITIAL, 1234567.0f},
      {"the tax rate", &TAUXDIMPOT, 0.3333333f},
      {"a fixed cost", &CFixeProdA, 100.0001f},
      {"a demand point", &Demande[0][2], 40.12345f},
      {"a theoretical price", &PrixMoyensTheoriques[0][3], 61.23457f},
      {"a machine yield", &contrend[1], 0.9876543f},
      {"an expected wage rise", &HausseSalaireEsperee[2], 0.0212345f},
      {"a payment delay", &DelaiPaiementClients[3], 1.234567f},
  };
  for (int e = 0; e < NombreEntreprises; ++e) {
    NomEntreprise[e] = "Firme " + std::to_string(e + 1);
    for (int a = 1; a <= 3; ++a) {
      QPA[e][a] = 4000.0f + 500.0f * e;
      PVA[e][a] = 60.0f + 2.5f * e + a;
      PVB[e][a] = 90.0f;
      PBA[e][a] = 20000.0f;
      QLA[e][a] = 5000.0f + 1000.0f * a;
      EMB[e][a] = a == 1 ? 20.0f + e : 0.0f;
      SAL[e][a] = 1600.0f + 50.0f * a;
      ACHAT_CLA[e][a] = a == 1 ? 4.0f : a == 3 ? 1.0f : 0.0f;
    }
  }
  for (int a = 1; a <= 3; ++a) Demande[0][a] = 35.0f + 5.0f * a;
  MontantRDMaxAnnuel = 1234567.891;
  for (const Saisie& s : saisies) *s.valeur = s.tapee;
  CopierCourbesFichierVersTravail();
  for (int a = 1; a <= 3; ++a) {
    AnneeCourante = a;
    CalculerAnnee();
    OrdresEnregistres[a] = 1;
  }
  OrdresEnregistres[0] = 1;
  const CopiePartie joue;
  const std::string fichier = Ecrire();

  InitialiserParametresPartie();
  ASSERT_EQ(ChargerTexte(fichier), 1) << (messages.empty() ? std::string() : messages[0].texte);
  for (const Saisie& s : saisies) EXPECT_EQ(*s.valeur, s.tapee) << s.nom;
  EXPECT_EQ(MontantRDMaxAnnuel, 1234567.891);
  for (int a = 1; a <= 3; ++a) {
    AnneeCourante = a;
    CalculerAnnee();
  }
  const std::vector<std::string_view> differences = joue.Differences();
  EXPECT_TRUE(differences.empty()) << differences.size() << " tables differ, the first "
                                   << differences.front();
  EXPECT_EQ(Ecrire(), fichier);
}

// A copy of the whole state the loader may touch, to prove that a refused file touched nothing.
class EtatAvant {
 public:
  explicit EtatAvant(const int& changements)
      : changements_(changements),
        avant_(changements),
        entete_(Persistence::Instance().EnteteCourante()),
        b2b_(Persistence::Instance().FichierB2B) {}
  void VerifierInchange() const {
    const std::vector<std::string_view> differences = copie_.Differences();
    EXPECT_TRUE(differences.empty()) << "changed: " << (differences.empty() ? "" : differences.front());
    EXPECT_EQ(Persistence::Instance().description, entete_.description);
    EXPECT_EQ(Persistence::Instance().scenarioAvecToutesLesEntreprises,
              entete_.scenarioAvecToutesLesEntreprises);
    EXPECT_EQ(Persistence::Instance().FichierB2B, b2b_);
    EXPECT_EQ(changements_, avant_) << "a currency was set";
  }

 private:
  const int& changements_;
  int avant_;
  CopiePartie copie_;
  Persistence::Entete entete_;
  bool b2b_;
};

TEST_F(ChargementPartieTest, EveryCutOfAValidFileFailsCleanlyUntilTheLastLine) {
  for (const char* nom : {kReference, "partie-tnb2b.STN"}) {
    SCOPED_TRACE(nom);
    const std::vector<std::string> lignes = LignesCRLF(LireFichierTest(DonneesTest(nom)));
    ASSERT_GT(lignes.size(), 900u);
    // A game in memory that differs from the file everywhere it can.
    InitialiserParametresPartie();
    NombreEntreprises = 4;
    NombreAnnees = 6;
    AnneeCourante = 3;
    webIdPartie = 99;
    P().description[4] = "partie en cours";
    P().FichierB2B = std::string(nom) != kReference;
    P().scenarioAvecToutesLesEntreprises = false;
    const EtatAvant avant(changementsMonnaie);

    for (std::size_t n = 0; n < lignes.size(); ++n) {
      SCOPED_TRACE(::testing::Message() << "cut after " << n << " lines");
      messages.clear();
      const std::vector<std::string> debut(lignes.begin(), lignes.begin() + static_cast<std::ptrdiff_t>(n));
      ASSERT_EQ(ChargerTexte(JoindreCRLF(debut)), 0);
      ASSERT_EQ(messages.size(), 1u);
      avant.VerifierInchange();
      if (::testing::Test::HasFailure()) return;
    }
    // The whole file, even without the line end of its last line.
    std::string entier = JoindreCRLF(lignes);
    entier.resize(entier.size() - 2);
    EXPECT_EQ(ChargerTexte(entier), 1);
  }
}

// Every game of the test data with an empty line where the format puts a tag or a label, or right
// after a text's tag (the text reads empty and the real one stands where the next tag belongs): the
// file is refused naming that line, and nothing of it is loaded. Read as the game it was, it would
// load another game without a word (a parameter at its default, a product without its name, the
// animator's contracts at 0), which the next save would keep.
TEST_F(ChargementPartieTest, AnEmptyLineOutOfPlaceIsRefusedNamingItsLine) {
  // The lines that hold a tag or a label of the format, as the file holds them; each is followed by
  // its value where it has one.
  const auto etiquette = [](const std::string& ligne) {
    if (ligne == "!" || (ligne.size() > 1 && ligne.front() == '[')) return true;
    const TableVariablesFeuilleOrdre& ordres = P().VariablesFeuilleOrdre;
    for (int i = 0; i < ordres.Nombre(); ++i)
      if (ligne == ordres[i].libelle) return true;
    for (const std::string_view libelle :
         {stn::LIBELLE_COMMENTAIRE, stn::LIBELLE_NOMBRE_SOUS_TRAITANTS, stn::LIBELLE_ACHAT_SOUS_TRAITANCE,
          stn::LIBELLE_PRIX_SOUS_TRAITANCE, stn::LIBELLE_RESSOURCE_PROPRE_DESCRIPTION,
          stn::LIBELLE_RESSOURCE_PROPRE_MONTANT, stn::LIBELLE_RESSOURCE_DETTE_DESCRIPTION,
          stn::LIBELLE_RESSOURCE_DETTE_MONTANT})
      if (ligne == libelle) return true;
    for (const std::string_view debut : {stn::LIBELLE_DESCRIPTION_CHARGE, stn::LIBELLE_DESCRIPTION_PRODUIT,
                                         stn::LIBELLE_MONTANT_CHARGE, stn::LIBELLE_MONTANT_PRODUIT})
      if (ligne.size() == debut.size() + 1 && ligne.compare(0, debut.size(), debut) == 0) return true;
    return false;
  };
  // The tags and labels followed by one text, and how many (the economic situation has eleven).
  const auto textes = [](const std::string& ligne) {
    if (ligne == "[conjoncture]") return 11;
    for (const std::string_view tag :
         {"[scenario]", "[Nom Produit A]", "[Nom Produit B]", "[Nom Produit C]",
          "[RapportNomInvestissementRD]", "[RapportNomDesChercheurs]", "[NomSalarie]", "[Info]",
          "Comentaire ponctuel", "Ressource Exceptionnelle Propre Description",
          "Ressource Exceptionnelle Dette Description"})
      if (ligne == tag) return 1;
    for (const std::string_view debut :
         {"[description", "Description Charge Exceptionnelle ", "Description Produit Exceptionnel "})
      if (ligne.compare(0, debut.size(), debut) == 0) return 1;
    return 0;
  };
  const auto numero = [](std::size_t indice) {
    return "ligne " + GrouperMilliers(std::to_string(indice + 1));
  };

  for (const char* nom :
       {kReference, "partie-ancienne-sans-entete.STN", "partie-blocs-courts.STN", "partie-fin-tn2000.STN",
        "partie-fin-tn3.STN", "partie-sans-animateur.STN", "partie-sans-parametres.STN", "partie-tnb2b.STN",
        "partie-web-etat.STN", "partie-web-resultats-envoyes.STN", "partie-webid-en-fin.STN"}) {
    SCOPED_TRACE(nom);
    const std::vector<std::string> lignes = LignesCRLF(LireFichierTest(DonneesTest(nom)));
    ASSERT_GT(lignes.size(), 900u);
    InitialiserParametresPartie();
    P().FichierB2B = std::string(nom) != "partie-tnb2b.STN";
    const EtatAvant avant(changementsMonnaie);
    // The file's text and where each line starts in it: each case is the text with one line
    // emptied or one empty line put in.
    const std::string texte = JoindreCRLF(lignes);
    std::vector<std::size_t> debut(1, 0);
    for (const std::string& ligne : lignes) debut.push_back(debut.back() + ligne.size() + 2);
    const auto avecLigneVide = [&](std::size_t indice) {
      return texte.substr(0, debut[indice]) + "\r\n" + texte.substr(debut[indice]);
    };
    const auto refuse = [&](const std::string& fichier, std::size_t indice, const char* cas) {
      SCOPED_TRACE(::testing::Message() << cas << " at line " << indice + 1);
      messages.clear();
      ASSERT_EQ(ChargerTexte(fichier), 0);
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_NE(messages[0].texte.find(numero(indice)), std::string::npos) << messages[0].texte;
    };
    std::size_t cas = 0;
    // Header lines 1 to 3 are no tags: the first says the version, the second is free and the
    // third gives the edition.
    for (std::size_t i = 3; i < lignes.size() && !HasFailure(); ++i) {
      if (!etiquette(lignes[i])) continue;
      refuse(texte.substr(0, debut[i]) + texte.substr(debut[i + 1] - 2), i, "the tag emptied");
      refuse(avecLigneVide(i), i, "an empty line before the tag");
      if (const int n = textes(lignes[i])) {
        // The last text read stands where the next tag belongs.
        refuse(avecLigneVide(i + 1), i + 1 + static_cast<std::size_t>(n), "an empty line after a text's tag");
      } else if (i + 1 < lignes.size() && !etiquette(lignes[i + 1]) && lignes[i] != "[tag inconnu]") {
        // A number's line: an empty line before it is never passed over. (The value of a tag of
        // no parameter is passed over whatever it holds: the shifted line after it is refused.)
        refuse(avecLigneVide(i + 1), i + 1, "an empty line before a number");
      }
      ++cas;
    }
    EXPECT_GT(cas, 200u);
    // Anything a refused load left behind would stay until here: nothing else sets the game.
    avant.VerifierInchange();
  }
}

struct CasRefus {
  const char* nom;
  std::function<void(std::vector<std::string>&)> modifier;
  const char* titre;
  std::string texte;  // a part of the message
};

std::string Repeter(const std::string& texte, int fois) {
  std::string resultat;
  for (int k = 0; k < fois; ++k) resultat += texte;
  return resultat;
}

std::size_t Ligne(const std::vector<std::string>& lignes, const std::string& texte, std::size_t depuis = 0) {
  for (std::size_t i = depuis; i < lignes.size(); ++i)
    if (lignes[i] == texte) return i;
  ADD_FAILURE() << "no line " << texte;
  return 0;
}

// An English session reads a refusal in English, with its title and the place it names: the file
// code takes its texts from the catalogue through the model's text source.
TEST_F(ChargementPartieTest, ARefusalReadsInTheSessionsLanguage) {
  DefinirSourceTextes(test::TextesFichiers("en"));
  const std::vector<std::string> reference = LignesCRLF(LireFichierTest(DonneesTest(kReference)));
  const CasRefus cas[] = {
      {"another program's file", [](auto& l) { l[0] = "PK"; }, "Saved game error",
       "This is not a Tarnelio saved game: its first line is \u201cPK\u201d."},
      {"one firm", [](auto& l) { l[15] = "1"; }, "Saved game error",
       "Invalid file: number of firms 1 out of bounds (2 to 10)."},
      {"twelve sellers", [](auto& l) { l[Ligne(l, "nombre de sous-traitants") + 1] = "12"; },
       "Saved game error", "Firm 1 (H\u00e9lios), number of sub-contractors: 12 is out of bounds (0 to 11)."},
  };
  for (const CasRefus& c : cas) {
    SCOPED_TRACE(c.nom);
    std::vector<std::string> lignes = reference;
    c.modifier(lignes);
    messages.clear();
    EXPECT_EQ(ChargerTexte(JoindreCRLF(lignes)), 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].titre, c.titre);
    EXPECT_EQ(messages[0].texte, c.texte);
  }
}

TEST_F(ChargementPartieTest, MalformedFilesAreRefusedAndLeaveTheGameAsItWas) {
  const std::vector<std::string> reference = LignesCRLF(LireFichierTest(DonneesTest(kReference)));
  const char* const fichier = "Erreur fichier de sauvegarde";
  const CasRefus cas[] = {
      {"first line with a trailing blank", [](auto& l) { l[0] = "TN9 "; }, "Erreur de version",
       "Cette sauvegarde n'est pas compatible avec cette version de Tarnelio  ! (version = TN9  )"},
      {"another program's file", [](auto& l) { l[0] = "PK"; }, fichier,
       "Ce n'est pas une partie enregistr\u00e9e de Tarnelio : sa premi\u00e8re ligne est \u00ab PK \u00bb."},
      // A long first line is quoted short, cut between two characters ("\xE9" is one in the file).
      {"a long first line", [](auto& l) { l[0] = std::string(999, '\xE9'); }, fichier,
       "\u00ab " + Repeter("\u00e9", 40) + "\u2026 \u00bb"},
      {"a first line just short enough", [](auto& l) { l[0] = std::string(40, 'x'); }, fichier,
       "\u00ab " + std::string(40, 'x') + " \u00bb"},
      {"header tag in another case", [](auto& l) { l[3] = "[WebIdPartie]"; }, fichier,
       "Champs \u00ab [WebIdPartie] \u00bb inconnu (ligne 4)"},
      // A NUL (a UTF-16 file) is shown by its code, and the message goes on past it.
      {"a header line with a NUL", [](auto& l) { l[3] = std::string("[web\0Id]", 8); }, fichier,
       "Champs \u00ab [web\\x00Id] \u00bb inconnu (ligne 4)"},
      {"one firm", [](auto& l) { l[15] = "1"; }, fichier, "nombre d'entreprises 1"},
      {"eleven firms", [](auto& l) { l[15] = "11"; }, fichier, "nombre d'entreprises 11"},
      {"eleven years", [](auto& l) { l[17] = "11"; }, fichier, "nombre d'ann\u00e9es 11"},
      {"negative years", [](auto& l) { l[17] = "-1"; }, fichier, "nombre d'ann\u00e9es -1"},
      {"current year beyond the tables", [](auto& l) { l[19] = "11"; }, fichier, "ann\u00e9e courante 11"},
      {"calendar year that overflows", [](auto& l) { l[21] = "2147483647"; }, fichier, "ann\u00e9e initiale"},
      {"saved-year flag", [](auto& l) { l[24] = "2"; }, fichier,
       "marque de l'ann\u00e9e 2024 (liste des ann\u00e9es sauvegard\u00e9es) 2 hors des limites (0 \u00e0 "
       "1)"},
      {"twelve sellers", [](auto& l) { l[Ligne(l, "nombre de sous-traitants") + 1] = "12"; }, fichier,
       "), nombre de sous-traitants : 12 est hors des limites (0 \u00e0 11)."},
      {"a value that is no number", [](auto& l) { l[Ligne(l, "Prix de vente de A") + 1] = "douze"; }, fichier,
       "), Prix de vente de " + NomProduitA +
           ", ligne 37 : \u00ab douze \u00bb n'est pas un nombre lisible."},
      {"an exceptional charge no float holds",
       [](auto& l) { l[Ligne(l, "Montant charge exceptionnelle 2") + 1] = "1e39"; }, fichier,
       "), Charge exceptionnelle 2 \u2014 montant, ligne 110 : \u00ab 1e39 \u00bb d\u00e9passe les nombres "
       "que le jeu "
       "peut "
       "tenir."},
      {"an exceptional charge beyond the form's bounds",
       [](auto& l) { l[Ligne(l, "Montant charge exceptionnelle 1") + 1] = "3.4e38"; }, fichier,
       "), Charge exceptionnelle 1 \u2014 montant : la valeur 3.4e38 est hors des limites du bon de "
       "commande"},
      {"a debt resource beyond the form's bounds",
       [](auto& l) { l[Ligne(l, "Ressource Exceptionnelle Dette Montant") + 1] = "-3e9"; }, fichier,
       "), Dette exceptionnelle \u2014 montant : la valeur -3e9 est hors des limites"},
      {"a line too long for the readers", [](auto& l) { l[Ligne(l, "[Info]") + 1] = std::string(1200, 'x'); },
       fichier, "personnalisation"},
      {"unknown closing tag", [](auto& l) { l[Ligne(l, "[PONDCLIMATSAL]")] = "[pondclimatsal]"; }, fichier,
       "Fichier invalide : impossible de reconnaitre la variable [[pondclimatsal]]"},
      {"a whole number beyond 32 bits", [](auto& l) { l[Ligne(l, "[PONDSUBSTITUTAB]") + 1] = "99999999999"; },
       fichier,
       "Substituabilit\u00e9 des produits A et B (balise [PONDSUBSTITUTAB] du fichier), ligne 703 : "
       "\u00ab 99999999999 \u00bb d\u00e9passe les nombres que le jeu peut tenir."},
      {"no parameter end", [](auto& l) { l.resize(Ligne(l, "[fin variables]")); }, fichier,
       "param\u00e8tres de la partie"},
      // Decisions of a size the order form could not hold: the firm, the field and the value are named.
      {"a price beyond the form's bounds", [](auto& l) { l[Ligne(l, "Prix de vente de A") + 1] = "3.4e38"; },
       fichier,
       "), Prix de vente de " + NomProduitA + " : la valeur 3.4e38 est hors des limites du bon de commande"},
      {"hires too small to be typed", [](auto& l) { l[Ligne(l, "Embauches") + 1] = "1e-45"; }, fichier,
       "), Embauches : \u00ab 1e-45 \u00bb n'est pas un nombre entier."},
      {"a forecast beyond the form's bounds", [](auto& l) { l[Ligne(l, "CA Previsionnel") + 1] = "-3e9"; },
       fichier,
       "R\u00e9sultat pr\u00e9vu (ligne \u00ab CA Previsionnel \u00bb du fichier) : la valeur -3e9 est hors "
       "des "
       "limites du bon de commande"},
      // A parameter or a curve the editors could not give; a parameter by the editor's name for it.
      {"a rate beyond the editor's bounds", [](auto& l) { l[Ligne(l, "[TAUXDINTERET]") + 1] = "2"; }, fichier,
       "Fichier invalide : Taux d'int\u00e9r\u00eat de la dette (balise [TAUXDINTERET] du fichier) : "
       "la valeur 2 est hors des limites (0 \u00e0 1)."},
      {"a weight beyond the editor's bounds", [](auto& l) { l[Ligne(l, "[PONDSUBSTITUTAB]") + 1] = "101"; },
       fichier,
       "Fichier invalide : Substituabilit\u00e9 des produits A et B (balise [PONDSUBSTITUTAB] du fichier) : "
       "la valeur 101 est hors des limites (0 \u00e0 100)."},
      {"a curve below 0", [](auto& l) { l[Ligne(l, "[demande]") + 1] = "-5"; }, fichier,
       "Fichier invalide : [demande] -5 hors des limites"},
      {"a capital no window holds", [](auto& l) { l[Ligne(l, "[CAPITAL]") + 1] = "3.4e38"; }, fichier,
       "Fichier invalide : Capital de d\u00e9part (balise [CAPITAL] du fichier) : "
       "la valeur 3.4e38 est hors des limites (0 ou de 0,01 \u00e0 2 147 483 647)."},
      {"a ratio shown as a percentage beyond 100 %",
       [](auto& l) { l[Ligne(l, "[RATIODEREVENTE]") + 1] = "1.5"; }, fichier,
       "Fichier invalide : Revente des machines (balise [RATIODEREVENTE] du fichier) : "
       "la valeur 1.5 est hors des limites (0 ou de 0,01 \u00e0 1)."},
      {"a subnormal theoretical price",
       [](auto& l) { l[Ligne(l, "[prix moyens theoriques]") + 2] = "1e-45"; }, fichier,
       "Fichier invalide : [prix moyens theoriques] 1e-45 hors des limites"},
      {"a closing series beyond its bounds", [](auto& l) { l[Ligne(l, "[PONDCLIMATSAL]") + 2] = "3.4e38"; },
       fichier, "Fichier invalide : [PONDCLIMATSAL] 3.4e38 hors des limites (0 \u00e0 1)."},
  };
  for (const CasRefus& c : cas) {
    SCOPED_TRACE(c.nom);
    std::vector<std::string> lignes = reference;
    c.modifier(lignes);
    messages.clear();
    const EtatAvant avant(changementsMonnaie);
    EXPECT_EQ(ChargerTexte(JoindreCRLF(lignes)), 0);
    avant.VerifierInchange();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].titre, c.titre);
    EXPECT_NE(messages[0].texte.find(c.texte), std::string::npos) << messages[0].texte;
  }
  messages.clear();
  EXPECT_EQ(P().ChargerPartie("/dossier/absent/partie.STN"), 0);
  EXPECT_TRUE(messages.empty());  // a file that does not open shows nothing

  // A path that is no file (a named pipe is never opened, since that waits for a writer): the
  // message says what stands there, nothing changed.
  const test::TubeNomme tube("x.STN");
  const std::pair<std::string, std::string> pasDesFichiers[] = {
      {DonneesTest("").string(), "c'est un dossier"}, {tube.Chemin(), "tube nomm\u00e9"}};
  for (const auto& [chemin, nature] : pasDesFichiers) {
    SCOPED_TRACE(chemin);
    messages.clear();
    const EtatAvant avant(changementsMonnaie);
    EXPECT_EQ(P().ChargerPartie(chemin), 0);
    avant.VerifierInchange();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].titre, fichier);
    EXPECT_NE(messages[0].texte.find(nature), std::string::npos) << messages[0].texte;
    EXPECT_NE(messages[0].texte.find("pas un fichier"), std::string::npos) << messages[0].texte;
  }
}

// A value one step past its bound is quoted as the file holds it, never rounded into the bound it
// passes (0.009999999 once read "0.01", 1.000001 "1", 2147483904 "2.14748e+09"); so is a text that
// holds a NUL or UTF-8 bytes, which the message shows whole and readable.
TEST_F(ChargementPartieTest, ARefusalQuotesTheValueAsTheFileHoldsIt) {
  const std::vector<std::string> reference = LignesCRLF(LireFichierTest(DonneesTest(kReference)));
  struct Cas {
    std::string ligne;  // the label or tag the value follows
    std::string valeur;
    std::string cite;  // what the message holds of it
  };
  const Cas cas[] = {
      {"Prix de vente de A", "0.009999999", "la valeur 0.009999999 est"},
      {"Quantite de produit A", "2147483904", "la valeur 2147483904 est"},
      {"Budget communication de C", "-2147480064", "la valeur -2147480064 est"},
      {"CA Previsionnel", "-0.0099999", "la valeur -0.0099999 est"},
      {"Montant charge exceptionnelle 1", "+2.1474839E+09", "la valeur +2.1474839E+09 est"},
      {"[TAUXDINTERET]", "1.000001", "[TAUXDINTERET] du fichier) : la valeur 1.000001 est"},
      {"[CAPITAL]", "0.009999999", "[CAPITAL] du fichier) : la valeur 0.009999999 est"},
      {"[demande]", "-1e-06", "[demande] -1e-06 hors"},
      // A number is read whole: what follows it on its line is quoted with it.
      {"Embauches", "-1 x", "\u00ab -1 x \u00bb n'est pas un nombre lisible"},
      {"Prix de vente de A", "12,50", "\u00ab 12,50 \u00bb n'est pas un nombre lisible"},
      {"Embauches", " -1 \t", "la valeur -1 est"},
      // A parameter is named with its text, whole, as a decision is.
      {"[TAUXDINTERET]", "0,05",
       "Taux d'int\u00e9r\u00eat de la dette (balise [TAUXDINTERET] du fichier), ligne 593 : "
       "\u00ab 0,05 \u00bb n'est pas un nombre lisible"},
      {"[DureeTravailHebdo]", "6.5",
       "Jours de travail par semaine (de 1 \u00e0 5) (balise [DureeTravailHebdo] du fichier), ligne 997 : "
       "\u00ab 6.5 \u00bb n'est pas un nombre entier"},
      {"[CAPITAL]", "nan", "[CAPITAL] du fichier), ligne 595 : \u00ab nan \u00bb"},
      // A byte-order mark is named: never a quotation that reads as a plain number.
      {"Salaire mensuel",
       "\xEF\xBB\xBF"
       "12",
       "\u00ab [marque d'ordre des octets]12 \u00bb"},
      // Unreadable texts: a NUL (a UTF-16 file) and UTF-8 bytes, quoted whole.
      {"Embauches",
       std::string("\0"
                   "1\0"
                   "2",
                   4),
       "\u00ab \\x001\\x002 \u00bb"},
      {"Salaire mensuel",
       "\xE2\x82\xAC"
       "12",
       "\u00ab \u20ac12 \u00bb"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.ligne + " " + c.valeur);
    std::vector<std::string> lignes = reference;
    // The file's bytes: the value goes in as its own bytes, not through the code page.
    lignes[Ligne(lignes, c.ligne) + 1] = c.valeur;
    messages.clear();
    const EtatAvant avant(changementsMonnaie);
    EXPECT_EQ(ChargerTexte(JoindreCRLF(lignes)), 0);
    avant.VerifierInchange();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].texte.find(c.cite), std::string::npos) << messages[0].texte;
  }
}

TEST_F(ChargementPartieTest, HeaderPairsAndTheWebIdentifier) {
  const std::vector<std::string> reference = LignesCRLF(LireFichierTest(DonneesTest(kReference)));
  const auto charger = [&](std::vector<std::string> entete, std::vector<std::string> fin) {
    std::vector<std::string> lignes = {reference[0], reference[1], reference[2]};
    lignes.insert(lignes.end(), entete.begin(), entete.end());
    lignes.insert(lignes.end(), reference.begin() + 13, reference.end());
    const std::size_t serie = Ligne(lignes, "[PONDCLIMATSAL]");
    lignes.insert(lignes.begin() + static_cast<std::ptrdiff_t>(serie), fin.begin(), fin.end());
    webIdPartie = 3;
    return ChargerTexte(JoindreCRLF(lignes));
  };

  ASSERT_EQ(charger({"[description]", "premier", "[description1]", "second"}, {}), 1);
  EXPECT_EQ(P().description[0], "second");
  ASSERT_EQ(charger({"[description1]", "second", "[description]", "premier"}, {}), 1);
  EXPECT_EQ(P().description[0], "premier");

  struct Cas {
    std::vector<std::string> entete, fin;
    int attendu;
  };
  const Cas cas[] = {
      {{"[webIdPartie]", "12"}, {"[webIdPartie]", "15"}, 12},
      {{"[webIdPartie]", "-1"}, {"[webIdPartie]", "15"}, 15},
      {{}, {"[webIdPartie]", "15"}, 15},
      {{}, {}, 3},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.attendu);
    ASSERT_EQ(charger(c.entete, c.fin), 1);
    EXPECT_EQ(webIdPartie, c.attendu);
  }
  ASSERT_EQ(charger({"[scenarioAvecToutesLesEntreprises]", "2"}, {}), 1);
  EXPECT_TRUE(P().scenarioAvecToutesLesEntreprises);
  ASSERT_EQ(charger({}, {}), 1);
  EXPECT_FALSE(P().scenarioAvecToutesLesEntreprises);
  EXPECT_TRUE(messages.empty());
}

TEST_F(ChargementPartieTest, ParameterValuesAreReadInTheLoadersForms) {
  const std::vector<std::string> reference = LignesCRLF(LireFichierTest(DonneesTest(kReference)));
  const auto charger = [&](std::vector<std::string> section) {
    std::vector<std::string> lignes = reference;
    const std::size_t debut = Ligne(lignes, "[variables du jeu]") + 1;
    const std::size_t fin = Ligne(lignes, "[fin variables]");
    lignes.erase(lignes.begin() + static_cast<std::ptrdiff_t>(debut),
                 lignes.begin() + static_cast<std::ptrdiff_t>(fin));
    lignes.insert(lignes.begin() + static_cast<std::ptrdiff_t>(debut), section.begin(), section.end());
    return ChargerTexte(JoindreCRLF(lignes));
  };

  ASSERT_EQ(charger({"[afficheEtudeVentes]",
                     "0.5",
                     "[afficheEtudeMotivation]",
                     "0",
                     "[autoriseSousTraitance]",
                     "2",
                     "[PrimeDeLicenciement]",
                     "3.9",
                     "[PONDSUBSTITUTAB]",
                     "2.7",  // within the editor's 0 to 100, cut toward zero
                     "[PondSatisfActionnairesResMoyen]",
                     "4",
                     "[tauxdimpot]",
                     "0.9",
                     "[TAUXDIMPOT] ",
                     "0.8",
                     "[Nom Produit A]",
                     "Un nom de produit bien trop long",
                     "[MontantRDMaxAnnuel]",
                     "123456789.5",
                     "[NomSalarie]",
                     cp1252::DepuisUtf8("compagnon de l'atelier n°1"),  // 26 characters: one too many
                     "[RapportNomDesChercheurs]",
                     cp1252::DepuisUtf8("ingénieurs du laboratoire")}),  // exactly the field's 25
            1);
  // A wording that fills its field comes back whole, so a save and a load never shorten it.
  EXPECT_EQ(NomSalarie, "compagnon de l'atelier n°");
  EXPECT_EQ(RapportNomDesChercheurs, "ingénieurs du laboratoire");
  EXPECT_EQ(etudes_vente, 1);
  EXPECT_EQ(etudes_motivation, 0);
  EXPECT_EQ(autoriseSousTraitance, 1);
  EXPECT_EQ(PrimeDeLicenciement, 3);
  EXPECT_EQ(PONDSUBSTITUTAB, 2);
  EXPECT_EQ(PondSatisfActionnairesResMoyen, 4.0f);
  EXPECT_EQ(TAUXDIMPOT, 0.1f);  // the tag in lower case, or with a blank, is unknown
  EXPECT_EQ(NomProduitA, "Un nom de produit b");
  EXPECT_EQ(MontantRDMaxAnnuel, 123456789.5);

  // With parameters off in this edition, the file's parameters and curves are read and dropped,
  // and the working copies are refreshed from the curves held.
  InitialiserParametresPartie();
  ModuleParametrage = 0;
  TAUXDIMPOT = 0.42f;
  PonderationPrix[1][1] = 0.75f;
  PONDPXB[1] = 0.0f;
  const float experience = experienceOuvrier[1];
  ASSERT_EQ(charger({"[TAUXDIMPOT]", "0.33"}), 1);
  EXPECT_EQ(TAUXDIMPOT, 0.42f);
  EXPECT_EQ(PONDPXB[1], 0.75f);
  EXPECT_EQ(experienceOuvrier[1], experience);
  EXPECT_EQ(webIdPartie, 42);
  EXPECT_EQ(QPA[0][1], 1500000.0f);
}

// Every text the writer puts in a game file, with the capacity its field and the reader give it.
struct TexteDuFichier {
  const char* nom;
  std::string* texte;
  std::size_t capacite;
};

std::vector<TexteDuFichier> TextesDuFichier() {
  Persistence& p = Persistence::Instance();
  std::vector<TexteDuFichier> textes = {
      {"scenario", &scenario, CAPACITE_TEXTE_LIBRE},
      {"firm name", &NomEntreprise[1], CAPACITE_NOM_ENTREPRISE},
      {"firm information", &InfoEntreprise[0], CAPACITE_INFO_ENTREPRISE},
      {"exceptional charge", &CHARGEEXCEPTIONNELLEDESCRIPTION[1][1][2], CAPACITE_TEXTE_LIBRE},
      {"exceptional income", &PRODUITEXCEPTIONNELDESCRIPTION[0][0][0], CAPACITE_TEXTE_LIBRE},
      {"comment", &COMMENTAIRE_PONCTUEL[0][1], CAPACITE_TEXTE_LIBRE},
      {"own resource", &RessourceExceptionnellePropreDescription[1][0], CAPACITE_TEXTE_LIBRE},
      {"debt resource", &RessourceExceptionnelleDetteDescription[0][1], CAPACITE_TEXTE_LIBRE},
      {"economic outlook", &conjoncture[10], CAPACITE_TEXTE_LIBRE},
  };
  for (std::size_t k = 0; k < p.description.size(); ++k)
    textes.push_back({"description", &p.description[k], CAPACITE_TEXTE_LIBRE});
  for (const stn::ParametreFichier& parametre : stn::PARAMETRES_FICHIER)
    if (parametre.forme == stn::Forme::Texte)
      textes.push_back({parametre.tag.data(), parametre.texte, parametre.capacite});
  return textes;
}

// A save must never write a file the loader refuses: a text longer than its field is cut when
// written, on a character boundary, and the file it gives reads back to the same bytes.
TEST_F(ChargementPartieTest, EveryTextAtAndBeyondItsCapacityLoadsAndWritesBackTheSameBytes) {
  ASSERT_EQ(P().ChargerPartie(DonneesTest(kReference).string()), 1);
  const auto repete = [](std::size_t n) {
    std::string texte;
    for (std::size_t i = 0; i < n; ++i) texte += i % 2 == 0 ? "\u00e9" : "\u20ac";  // two and three bytes
    return texte;
  };
  for (const TexteDuFichier& t : TextesDuFichier()) {
    ASSERT_LE(t.capacite, CAPACITE_TEXTE_LIBRE) << t.nom;
    for (const std::size_t longueur : {t.capacite - 1, t.capacite, t.capacite + 1, std::size_t{1500}}) {
      SCOPED_TRACE(::testing::Message() << t.nom << ", " << longueur << " characters");
      *t.texte = repete(longueur);
      const std::string premier = Ecrire();
      messages.clear();
      ASSERT_EQ(ChargerTexte(premier), 1) << (messages.empty() ? "" : messages[0].texte);
      EXPECT_EQ(*t.texte, repete(std::min(longueur, t.capacite)));
      EXPECT_EQ(Ecrire(), premier);
    }
    *t.texte = "";
  }
}

TEST_F(ChargementPartieTest, CurrenciesOfTheFileWithinTheManagersList) {
  const std::vector<std::string> reference = LignesCRLF(LireFichierTest(DonneesTest(kReference)));
  const std::size_t affichage = Ligne(reference, "[-- Monnaie d'affichage]") + 1;
  const std::size_t referenceMonnaie = Ligne(reference, cp1252::DepuisUtf8(stn::TAG_MONNAIE_REFERENCE)) + 1;
  struct Cas {
    const char* indice;
    bool partiel, importerMonnaies;
    int attendue;
  };
  // An index outside the manager's list (-1 included: the game would be left without a display
  // currency) is ignored and the currency in use stays.
  const Cas cas[] = {
      {"2", false, false, 2},  {"3", false, false, 1},  // the index equal to the number of currencies
      {"-1", false, false, 1}, {"-2", false, false, 1}, {"0", true, false, 1}, {"0", true, true, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.indice);
    for (const std::size_t ligne : {affichage, referenceMonnaie}) {
      monnaieCourante = 1;
      monnaieReference = 1;
      P().ImporterMonnaies = c.importerMonnaies;
      std::vector<std::string> lignes = reference;
      lignes[ligne] = c.indice;
      ASSERT_EQ(ChargerTexte(JoindreCRLF(lignes), c.partiel), 1);
      EXPECT_EQ(ligne == affichage ? monnaieCourante : monnaieReference, c.attendue);
    }
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
