// The animator's descriptions of exceptional items on every statement page that prints them (the
// simplified report's balance sheet, the statements in two columns and as lists): a description of
// any length keeps to its label's cell, cut with "…", and its amount is drawn whole where nothing
// else is; a description left empty prints the item's default name.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "reports/EtatsFinanciers.h"
#include "reports/EtatsFinanciersEnColonne.h"
#include "reports/EtatsFinanciersEnLigne.h"
#include "reports/RapportSimplifie.h"
#include "services/Messages.h"
#include "tests/reports/EtatsFinanciersTestOutils.h"
#include "tests/support/ImprimanteEnregistreuse.h"

namespace tn {
namespace {

using test::Trace;

const std::string kLongue =
    "Subvention exceptionnelle de la région pour la reconversion du site de production de Lyon";

struct Page {
  const char* nom;
  std::function<void(test::EtatsFinanciersFixture&)> dessiner;
};

class LibellesExceptionnels : public test::EtatsFinanciersFixture {
 protected:
  void SetUp() override {
    EtatsFinanciersFixture::SetUp();
    NombreProduits = 3;
    NombreAnnees = 10;
    const int a = AnneeCourante;
    // Totals apart from every item's amount.
    CAPITAL[E][a] = 10000;
    DETTEFISCALE[E][a] = 100;
    RessourceExceptionnellePropreMontant[E][a] = 370;
    RessourceExceptionnelleDetteMontant[E][a] = 371;
    for (int k = 0; k < NB_EXCEPTIONNELS; ++k) {
      CHARGEEXCEPTIONNELLEMONTANT[E][a][k] = static_cast<float>(380 + k);
      PRODUITEXCEPTIONNELMONTANT[E][a][k] = static_cast<float>(390 + k);
    }
  }

  void Dessiner(const std::string& page) {
    canvas.traces.clear();
    if (page == "simplified") {
      DessinerRapportSimplifie(rapport, canvas, E, false, true, imprimante);
    } else if (page == "columns") {
      DessinerComptableEnColonne(rapport, canvas, UX, HL, 0, false, E, &haut, true);
    } else {
      DessinerComptableEnLigne(rapport, canvas, UX, HL, 0, false, E, &haut, true);
    }
  }

  void Decrire(const std::string& description) {
    const int a = AnneeCourante;
    RessourceExceptionnellePropreDescription[E][a] = description;
    RessourceExceptionnelleDetteDescription[E][a] = description;
    for (int k = 0; k < NB_EXCEPTIONNELS; ++k) {
      CHARGEEXCEPTIONNELLEDESCRIPTION[E][a][k] = description;
      PRODUITEXCEPTIONNELDESCRIPTION[E][a][k] = description;
    }
  }

  // The label that starts with `debut` on the row of the amount `montant` (its sign aside), and
  // that amount: the label ends before the amount starts, and nothing else is drawn over either.
  void VerifierLigne(const std::string& debut, double montant, const std::string& libelleAttendu) {
    SCOPED_TRACE(::testing::Message() << "amount " << montant);
    const std::vector<Trace> textes = canvas.DeType(Trace::Type::Texte);
    const Trace* chiffre = nullptr;
    for (const Trace& t : textes) {
      const auto m = test::LireMontant(t.texte);
      if (m && (*m == montant || *m == -montant)) chiffre = &t;
    }
    ASSERT_NE(chiffre, nullptr);
    const Trace* libelle = nullptr;
    for (const Trace& t : textes)
      if (t.points[0].y == chiffre->points[0].y && t.texte.starts_with(debut.substr(0, 8)) &&
          t.rect.gauche < chiffre->rect.gauche)
        libelle = &t;
    ASSERT_NE(libelle, nullptr);
    // Whole, or cut with the sign that says so where the cell is too short for it.
    if (libelle->texte != libelleAttendu) {
      EXPECT_TRUE(libelle->texte.ends_with("\u2026")) << libelle->texte;
      EXPECT_TRUE(libelleAttendu.starts_with(libelle->texte.substr(0, libelle->texte.size() - 3)));
    }
    EXPECT_LT(libelle->rect.droite, chiffre->rect.gauche);
    for (const Trace& t : textes) {
      if (&t == libelle || &t == chiffre || t.police.orientation != 0) continue;
      const bool croise = t.rect.gauche < chiffre->rect.droite && chiffre->rect.gauche < t.rect.droite &&
                          t.rect.haut < chiffre->rect.bas && chiffre->rect.haut < t.rect.bas;
      EXPECT_FALSE(croise) << "'" << t.texte << "' over " << chiffre->texte;
    }
  }

  test::ImprimanteEnregistreuse imprimante;
};

TEST_F(LibellesExceptionnels, ALongDescriptionIsCutBeforeItsAmountOnEveryPage) {
  Decrire(kLongue);
  for (const char* page : {"simplified", "columns", "lists"}) {
    SCOPED_TRACE(page);
    Dessiner(page);
    std::vector<double> montants = {370};
    if (std::string(page) != "simplified") montants = {370, 371, 380, 381, 382, 390, 391, 392};
    const std::vector<Trace> textes = canvas.DeType(Trace::Type::Texte);
    for (double montant : montants) {
      const Trace* chiffre = nullptr;
      for (const Trace& t : textes)
        if (const auto m = test::LireMontant(t.texte); m && (*m == montant || *m == -montant)) chiffre = &t;
      ASSERT_NE(chiffre, nullptr) << montant;
      // The cut label: the start of the description and the sign that says it was cut.
      const Trace* libelle = nullptr;
      for (const Trace& t : textes)
        if (t.points[0].y == chiffre->points[0].y && t.texte.starts_with("Subvention") &&
            t.rect.gauche < chiffre->rect.gauche)
          libelle = &t;
      ASSERT_NE(libelle, nullptr) << montant;
      EXPECT_TRUE(libelle->texte.ends_with("\u2026")) << libelle->texte;
      EXPECT_GT(libelle->texte.size(), std::string("Subvention").size());
      VerifierLigne("Subvention", montant, libelle->texte);
    }
    EXPECT_FALSE(ADessine(kLongue));
  }
}

TEST_F(LibellesExceptionnels, AnEmptyDescriptionPrintsTheItemsDefaultName) {
  for (const char* vide : {"", "   "}) {
    Decrire(vide);
    for (const char* page : {"simplified", "columns", "lists"}) {
      SCOPED_TRACE(::testing::Message() << page << " '" << vide << "'");
      Dessiner(page);
      const std::string propre = Msg("calculs_RessourceExceptionnellePropre");
      VerifierLigne(propre, 370, propre);
      if (std::string(page) == "simplified") continue;
      const std::string dette = Msg("calculs_RessourceExceptionnelleDette");
      VerifierLigne(dette, 371, dette);
      for (int k = 0; k < NB_EXCEPTIONNELS; ++k) {
        const std::string charge = Msg("calculs_ChargeExceptionnelle") + " " + std::to_string(k + 1);
        const std::string produit = Msg("calculs_ProduitExceptionnel") + " " + std::to_string(k + 1);
        VerifierLigne(charge, 380 + k, charge);
        VerifierLigne(produit, 390 + k, produit);
      }
    }
  }
}

TEST_F(LibellesExceptionnels, ADescriptionThatFitsStandsWhole) {
  Decrire("Prime");
  for (const char* page : {"simplified", "columns", "lists"}) {
    SCOPED_TRACE(page);
    Dessiner(page);
    VerifierLigne("Prime", 370, "Prime");
  }
}

}  // namespace
}  // namespace tn
