// The animator's descriptions of exceptional items on every statement page that prints them (the
// simplified report's balance sheet, the statements in two columns and as lists): a description of
// any length keeps to its label's cell, cut with "…", and its amount is drawn whole where nothing
// else is; a description left empty prints the item's default name.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/CanvasQt.h"
#include "platform/Imprimante.h"
#include "reports/DocumentRapport.h"
#include "reports/ImpressionRapport.h"

#include "reports/EtatsFinanciers.h"
#include "reports/EtatsFinanciersEnColonne.h"
#include "reports/EtatsFinanciersEnLigne.h"
#include "reports/RapportSimplifie.h"
#include "services/Messages.h"
#include "services/Toolbox.h"
#include "tests/reports/EtatsFinanciersTestOutils.h"
#include "tests/support/ImprimanteEnregistreuse.h"
#include "tests/support/qt/MotsPdf.h"

namespace tn {
namespace {
namespace TN_FICHIER {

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

// A description and a firm's name as a saved game or a pasted text brings them: a tab, a soft
// hyphen, a letter and its accent typed apart.
const std::string kCollee =
    "Subven\u00ADtion\texceptionnelle re\u0301gion Auvergne pour la reconversion du site de production";
const std::string kNomColle = "Foxtrot\tIndu\u00ADstries Ame\u0301ricaines";

// The page with the report's header over it, on any canvas, in the printed report's units.
void DessinerAvecEntete(Rapport& rapport, Canvas& c, const std::string& page, SortieImpression& sortie) {
  c.police = PoliceRapport();
  c.stylo = Stylo{};
  c.brosse = {COULEUR_BLANC, BROSSE_VIDE};
  if (page == "simplified") {
    DessinerRapportSimplifie(rapport, c, 1, false, true, sortie);
    return;
  }
  const UnitesRapport u = UnitesImpression(c);
  const float y = static_cast<float>(
      ImprimerEntetePage(c, static_cast<int>(u.uniteX), static_cast<int>(u.hauteurLigne),
                         TitreRapportSimplifie(), SousTitreRapportSimplifie(rapport, 1), 0));
  float haut = -1;
  if (page == "columns")
    DessinerComptableEnColonne(rapport, c, u.uniteX, u.hauteurLigne, y, false, 1, &haut, true);
  else
    DessinerComptableEnLigne(rapport, c, u.uniteX, u.hauteurLigne, y, false, 1, &haut, true);
}

// The preview measures and draws a page as the PDF file does: the same characters, the same cut,
// the label ending before its amount on both; the name in the header reads as one name.
TEST_F(LibellesExceptionnels, PastedCharactersAreCutAlikeInThePreviewAndThePdf) {
  ASSERT_EQ(E, 1);
  Decrire(kCollee);
  NomEntreprise[E] = kNomColle;
  QImage image(1, 1, QImage::Format_RGB32);
  QPainter peintre(&image);
  CanvasQt mesure(peintre, UNITES_PAGE_PAR_POUCE);
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  for (const char* page : {"simplified", "columns", "lists"}) {
    SCOPED_TRACE(page);
    canvas.traces.clear();
    canvas.mesure = &mesure;
    canvas.resolution = UNITES_PAGE_PAR_POUCE;
    DessinerAvecEntete(rapport, canvas, page, imprimante);
    for (const Trace& t : canvas.DeType(Trace::Type::Texte)) {
      EXPECT_EQ(t.texte.find('\t'), std::string::npos) << t.texte;
      EXPECT_EQ(t.texte.find("\u00AD"), std::string::npos) << t.texte;
      EXPECT_EQ(t.texte.find("\u0301"), std::string::npos) << t.texte;
    }

    const QString fichier = dossier.filePath(QString::fromUtf8(page) + QStringLiteral(".pdf"));
    Printer().ForcerSortiePdf(300);
    Printer().DefinirChoixFichierPdf([&](const std::string&) { return fichier.toStdString(); });
    ASSERT_TRUE(Printer().DebutDocument());
    DessinerAvecEntete(rapport, Printer().CanvasImprimante(), page, imprimante);
    Printer().FinDocument();
    Printer().DefinirChoixFichierPdf({});
    const std::vector<test::MotPdf> mots = test::MotsDuPdf(fichier);
    ASSERT_FALSE(mots.empty());

    // The name in the header: its words one blank apart, each whole.
    const Trace* entete = nullptr;
    for (const Trace& t : canvas.DeType(Trace::Type::Texte))
      if (t.texte.find("Foxtrot Industries Am\u00e9ricaines") != std::string::npos) entete = &t;
    ASSERT_NE(entete, nullptr);
    bool nomLu = false;
    for (std::size_t i = 0; i + 2 < mots.size(); ++i)
      if (mots[i].texte == QStringLiteral("Foxtrot")) {
        EXPECT_EQ(mots[i + 1].texte, QStringLiteral("Industries"));
        EXPECT_EQ(mots[i + 2].texte, QString::fromUtf8("Am\u00e9ricaines"));
        EXPECT_LT(mots[i + 1].x - mots[i].droite, 5.0) << "a blank, not a tab stop";
        nomLu = true;
      }
    EXPECT_TRUE(nomLu);

    std::vector<double> montants = {370};
    if (std::string(page) != "simplified") montants = {370, 371, 380, 381, 382, 390, 391, 392};
    const std::vector<Trace> textes = canvas.DeType(Trace::Type::Texte);
    for (const double montant : montants) {
      SCOPED_TRACE(montant);
      const Trace* chiffre = nullptr;
      for (const Trace& t : textes)
        if (const auto m = test::LireMontant(t.texte); m && (*m == montant || *m == -montant)) chiffre = &t;
      ASSERT_NE(chiffre, nullptr);
      const Trace* libelle = nullptr;
      for (const Trace& t : textes)
        if (t.points[0].y == chiffre->points[0].y && t.texte.starts_with("Subvention exceptionnelle") &&
            t.rect.gauche < chiffre->rect.gauche)
          libelle = &t;
      ASSERT_NE(libelle, nullptr);
      EXPECT_TRUE(libelle->texte.ends_with("\u2026")) << libelle->texte;
      EXPECT_LT(libelle->rect.droite, chiffre->rect.gauche) << libelle->texte;

      // In the file: a row that starts with the description and reaches that amount after it, the
      // words before the amount reading as the preview's label and ending before it.
      bool trouve = false;
      for (const test::MotPdf& debut : mots) {
        if (!debut.texte.startsWith(QStringLiteral("Subvention"))) continue;
        std::vector<const test::MotPdf*> rangee;
        for (const test::MotPdf& m : mots)
          if (std::abs(m.y - debut.y) < 2 && m.x >= debut.x) rangee.push_back(&m);
        std::sort(rangee.begin(), rangee.end(), [](const auto* a, const auto* b) { return a->x < b->x; });
        QStringList libelleLu;
        std::size_t k = 0;
        for (; k < rangee.size() && !test::LireMontant(rangee[k]->texte.toStdString()); ++k)
          libelleLu << rangee[k]->texte;
        if (k == 0 || k == rangee.size() ||
            rangee[k]->texte.toStdString() != chiffre->texte.substr(chiffre->texte.find_first_not_of(' ')))
          continue;
        trouve = true;
        EXPECT_EQ(libelleLu.join(u' ').toStdString(), libelle->texte);
        EXPECT_LT(rangee[k - 1]->droite, rangee[k]->x);
      }
      EXPECT_TRUE(trouve);
    }
  }
  canvas.mesure = nullptr;
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
