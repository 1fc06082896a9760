// A page drawn with the toolbox through the real path: the run's printer writing a PDF file.
// The page is laid out in page units, so the same page at 96 and at 600 dpi puts every word at
// the same place.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "model/GameData.h"
#include "platform/CompressionPdf.h"
#include "platform/Imprimante.h"
#include "services/Messages.h"
#include "services/Toolbox.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/MotsPdf.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::MotsDuPdf;
using Mot = test::MotPdf;

class PagePdf : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    catalogue.DefinirTexte("Synthese_NomDeLaPartie", "Partie ");
    catalogue.DefinirTexte("Synthese_du", "du");
    NomFichierPartie = "parties/Terminale";
    LogoEntete = "LOGO_ENTETE_TARNELIO";
    ASSERT_TRUE(dossier.isValid());
  }
  void TearDown() override {
    Printer().DefinirChoixFichierPdf({});
    GameFixture::TearDown();
  }

  // A report page: header, a section with a table and a value, footer; two pages.
  QString Imprimer(int dpi) {
    const QString fichier = dossier.filePath(QStringLiteral("page%1.pdf").arg(dpi));
    Printer().ForcerSortiePdf(dpi);
    Printer().SetOrientation(OrientationPage::Portrait);
    Printer().DefinirChoixFichierPdf([&](const std::string&) { return fichier.toStdString(); });
    EXPECT_TRUE(Printer().DebutDocument());
    Canvas& canvas = Printer().CanvasImprimante();
    canvas.police = Police{};
    canvas.police.taille = 10;
    const int X = Printer().LargeurPage() / 70;
    const int H = Printer().HauteurPage() / 70;
    int ligne = ImprimerEntetePage(canvas, X, H, "Compte de resultat", "Exercice 2026", 0);
    double haut = DessinerTitreSection(canvas, 0, (ligne + 1) * H, X, H, "Ventes");
    const float colonnes[] = {2.0f, 30.0f, 50.0f, 66.0f};
    DessinerTableau(canvas, ligne + 4.0f, colonnes, 0, 3, 1, 2, X, H, 2);
    EcrireTexte(canvas, 30 * X, 50 * X, (ligne + 5) * H, FormaterValeur(1234567.891, 2), ALIGNEMENT_DROITE);
    haut = FermerSection(canvas, 0, (ligne + 9) * H, X, H, haut);
    ImprimerPiedPage(canvas, Printer().HauteurPage() - H, X, 1);
    Printer().NouvellePage();
    ImprimerPiedPage(canvas, Printer().HauteurPage() - H, X, 2);
    Printer().FinDocument();
    return fichier;
  }

  test::ServicesDeTest services;
  TNMessages& catalogue = services.catalogue;
  QTemporaryDir dossier;
};

TEST_F(PagePdf, PdfHoldsThePagesTexts) {
  const std::vector<Mot> mots = MotsDuPdf(Imprimer(300));
  QStringList textes;
  for (const Mot& m : mots) textes << m.texte;
  const QString tout = textes.join(' ');
  for (const char* attendu : {"Tarnelio Melisk", "Partie Terminale du", "Compte de resultat", "Exercice 2026",
                              "Ventes", "1 234 567.89", "page 1", "page 2"}) {
    EXPECT_TRUE(tout.contains(QString::fromUtf8(attendu))) << attendu << " in " << tout.toStdString();
  }
  // Texts stand by their top-left corner: the footer's number at (31 X, bottom - 20) in page units,
  // from the printable area's corner (the 6.35 mm margins, 18 points).
  const double point = 72.0 / UNITES_PAGE_PAR_POUCE;
  const int X = Printer().LargeurPage() / 70;
  const int H = Printer().HauteurPage() / 70;
  const auto pied = std::find_if(mots.begin(), mots.end(), [](const Mot& m) { return m.texte == "page"; });
  ASSERT_NE(pied, mots.end());
  EXPECT_NEAR(pied->x, 18 + 31 * X * point, 0.5);
  EXPECT_NEAR(pied->y, 18 + (Printer().HauteurPage() - H - 20) * point, 1.0);
}

TEST_F(PagePdf, SamePageAtTwoResolutionsPutsEveryWordAtTheSamePlace) {
  const std::vector<Mot> bas = MotsDuPdf(Imprimer(96));
  const std::vector<Mot> haut = MotsDuPdf(Imprimer(600));
  ASSERT_GT(bas.size(), 10u);
  ASSERT_EQ(bas.size(), haut.size());
  for (std::size_t i = 0; i < bas.size(); ++i) {
    SCOPED_TRACE(bas[i].texte.toStdString());
    EXPECT_EQ(bas[i].texte, haut[i].texte);
    // Within a device pixel at 96 dpi (0.75 point).
    EXPECT_NEAR(bas[i].x, haut[i].x, 0.75);
    EXPECT_NEAR(bas[i].y, haut[i].y, 0.75);
  }
}

// Each word of a text stands where the canvas's widths put it: the second word where the first and
// its space end. The same text drawn again elsewhere keeps its words' spacing, in every style a
// page uses; a text with a tab in it is still written whole.
TEST_F(PagePdf, EveryWordStandsWhereTheCanvasMeasuresIt) {
  const QString fichier = dossier.filePath(QStringLiteral("mots.pdf"));
  Printer().ForcerSortiePdf(600);
  Printer().SetOrientation(OrientationPage::Portrait);
  Printer().DefinirChoixFichierPdf([&](const std::string&) { return fichier.toStdString(); });
  ASSERT_TRUE(Printer().DebutDocument());
  Canvas& canvas = Printer().CanvasImprimante();
  canvas.police = Police{};
  canvas.police.taille = 10;
  canvas.brosse.style = BROSSE_VIDE;
  const struct {
    unsigned style;
    const char* premier;
    const char* second;
  } cas[] = {
      {STYLE_AUCUN, "Chiffre", "d'affaires"},
      {STYLE_GRAS, "Résultat", "net"},
      {STYLE_AUCUN, "Trésorerie", "1234"},
      {STYLE_GRAS | STYLE_SOULIGNE, "Rapports", "annuels"},
  };
  struct Trace {
    std::string premier;
    std::string second;
    int x;
    int y;
    int ecart;  // the first word and its space
  };
  std::vector<Trace> traces;
  int y = 100;
  for (const auto& c : cas)
    for (const int x : {100, 2000}) {
      canvas.police.style = c.style;
      const std::string premier = c.premier;
      canvas.SortieTexte(x, y, premier + " " + c.second);
      traces.push_back({premier, c.second, x, y, canvas.LargeurTexte(premier + " ")});
      y += 150;
    }
  canvas.police.style = STYLE_AUCUN;
  canvas.SortieTexte(100, y, "Ventes\t4321");
  Printer().FinDocument();

  const std::vector<Mot> mots = MotsDuPdf(fichier);
  const double point = 72.0 / UNITES_PAGE_PAR_POUCE;
  for (const Trace& t : traces) {
    SCOPED_TRACE(t.premier + " at " + std::to_string(t.x) + ", " + std::to_string(t.y));
    const auto premier = std::find_if(mots.begin(), mots.end(), [&](const Mot& m) {
      return m.texte == QString::fromStdString(t.premier) && std::abs(m.x - (18 + t.x * point)) < 0.5 &&
             std::abs(m.y - (18 + t.y * point)) < 1.0;
    });
    ASSERT_NE(premier, mots.end());
    ASSERT_NE(premier + 1, mots.end());
    EXPECT_EQ((premier + 1)->texte, QString::fromStdString(t.second));
    EXPECT_NEAR((premier + 1)->x - premier->x, t.ecart * point, 1.5 * point);
    EXPECT_NEAR((premier + 1)->y, premier->y, 0.01);
    // Underlined or not, a word starts on a whole unit of the page, as its glyphs do.
    for (const auto mot : {premier, premier + 1}) {
      const double unites = (mot->x - 18) / point;
      EXPECT_NEAR(unites, std::round(unites), 0.01) << mot->texte.toStdString();
    }
  }
  EXPECT_TRUE(test::TexteDuPdf(fichier).contains(QStringLiteral("Ventes 4321")));
}

// The characters the file's text maps give its glyphs (the spaces' included), as copying a text out
// of the file or searching it finds them: each map's ranges, their glyph codes left out.
std::vector<QString> CaracteresDesTables(const QString& fichier) {
  QFile pdf(fichier);
  if (!pdf.open(QIODevice::ReadOnly)) return {};
  const QByteArray tout = pdf.readAll();
  static const QRegularExpression section(QStringLiteral("beginbfrange\n(.*?)endbfrange"),
                                          QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression code(QStringLiteral("<([0-9A-Fa-f]{4})>"));
  std::vector<QString> caracteres;
  for (auto s = section.globalMatch(QString::fromLatin1(tout)); s.hasNext();) {
    for (const QString& ligne : s.next().captured(1).split('\n')) {
      int jeton = 0;
      for (auto c = code.globalMatch(ligne); c.hasNext(); ++jeton) {
        const auto m = c.next();
        if (jeton >= 2) caracteres.push_back(QChar(m.captured(1).toUShort(nullptr, 16)));
      }
    }
  }
  return caracteres;
}

// Texts taken from the file keep their blanks: the spaces are written with the words, and the text
// maps read them as spaces, not as the tabs the writer takes them for; a figure and its unit, a
// number and a dash stay apart as the page shows them, in the faces a report uses.
TEST_F(PagePdf, TextTakenFromTheFileKeepsItsBlanks) {
  const QString fichier = dossier.filePath(QStringLiteral("blancs.pdf"));
  Printer().ForcerSortiePdf(600);
  Printer().SetOrientation(OrientationPage::Portrait);
  Printer().DefinirChoixFichierPdf([&](const std::string&) { return fichier.toStdString(); });
  ASSERT_TRUE(Printer().DebutDocument());
  Canvas& canvas = Printer().CanvasImprimante();
  canvas.police = Police{};
  canvas.police.taille = 10;
  canvas.brosse.style = BROSSE_VIDE;
  const struct {
    unsigned style;
    const char* texte;
  } cas[] = {
      {STYLE_AUCUN, "Marge 4 - 5"}, {STYLE_AUCUN, "Part de marché 0 %"}, {STYLE_GRAS, "Résultat 12 - 3"},
      {STYLE_GRAS, "Taux 0 %"},     {STYLE_AUCUN, "Unité : UM"},
  };
  int y = 100;
  for (const auto& c : cas) {
    canvas.police.style = c.style;
    canvas.SortieTexte(100, y, c.texte);
    y += 150;
  }
  Printer().FinDocument();

  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), fichier, QStringLiteral("-")});
  ASSERT_TRUE(pdftotext.waitForFinished());
  const QStringList lignes = QString::fromUtf8(pdftotext.readAllStandardOutput()).split('\n');
  for (const auto& c : cas)
    EXPECT_TRUE(lignes.contains(QString::fromUtf8(c.texte)))
        << c.texte << " in " << lignes.join('|').toStdString();
  const std::vector<QString> caracteres = CaracteresDesTables(fichier);
  EXPECT_NE(std::find(caracteres.begin(), caracteres.end(), QStringLiteral(" ")), caracteres.end());
  EXPECT_EQ(std::find(caracteres.begin(), caracteres.end(), QStringLiteral("\t")), caracteres.end());
}

// A name in a script that no face of the system draws stays within the width the canvas measures
// for it, on the file's page as in the preview: its characters' boxes stop where the blanks after it
// begin, and those blanks stay blank up to the text that follows them.
TEST_F(PagePdf, TextWithoutAFaceStaysWithinItsMeasure) {
  const QString fichier = dossier.filePath(QStringLiteral("sansface.pdf"));
  Printer().ForcerSortiePdf(600);
  Printer().SetOrientation(OrientationPage::Portrait);
  Printer().DefinirChoixFichierPdf([&](const std::string&) { return fichier.toStdString(); });
  ASSERT_TRUE(Printer().DebutDocument());
  Canvas& canvas = Printer().CanvasImprimante();
  canvas.police = Police{};
  canvas.police.taille = 13;
  canvas.police.style = STYLE_GRAS;
  canvas.brosse.style = BROSSE_VIDE;
  const std::string nom = "1/10 - \u0928\u092E\u0938\u094D\u0924\u0947 \u0926\u0941\u0928\u093F\u092F\u093E";
  const std::string blancs = "     ";
  const int x = 200;
  const int y = 400;
  canvas.SortieTexte(x, y, nom + blancs + "Unit\u00E9 : UM");
  const int finNom = x + canvas.LargeurTexte(nom);
  const int suite = x + canvas.LargeurTexte(nom + blancs);
  const int hauteur = canvas.HauteurTexte(nom);
  Printer().FinDocument();

  QProcess pdftoppm;
  const QString racine = dossier.filePath(QStringLiteral("sansface"));
  pdftoppm.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-gray"),
                  QStringLiteral("-singlefile"), fichier, racine});
  ASSERT_TRUE(pdftoppm.waitForFinished());
  const QImage page(racine + QStringLiteral(".pgm"));
  ASSERT_FALSE(page.isNull());
  // A page unit is a quarter of a pixel at 150 dpi, from the 18 points of the printable area's margin.
  const auto pixel = [](int unites) { return static_cast<int>(std::lround(37.5 + unites / 4.0)); };
  const auto encre = [&](int colonne) {
    for (int ligne = pixel(y); ligne < pixel(y + hauteur); ++ligne)
      if (qGray(page.pixel(colonne, ligne)) < 128) return true;
    return false;
  };
  int encreNom = 0;
  for (int c = pixel(x); c < pixel(finNom) - 1; ++c) encreNom += encre(c) ? 1 : 0;
  EXPECT_GT(encreNom, 0) << "the name's characters leave no mark";
  for (int c = pixel(finNom) + 1; c < pixel(suite) - 1; ++c) EXPECT_FALSE(encre(c)) << "ink at column " << c;
}

// The pages and the fonts are deflated at the PDF files' level, which zlib writes into each stream's
// header (the pictures, which the writer deflates through another call, keep zlib's default); the
// rest of the program still deflates at zlib's default level, also while a file is being written.
TEST_F(PagePdf, PagesAreDeflatedAtThePdfLevelAndNothingElse) {
  // The second byte of a zlib header: 0x5E for levels 2 to 5, 0x9C for the default one.
  const auto niveauZlib = [](const QByteArray& flux) {
    return flux.size() > 1 ? static_cast<unsigned char>(flux[1]) : 0;
  };
  EXPECT_EQ(niveauZlib(qCompress(QByteArray(1000, 'a')).mid(4)), 0x9C);
  const QByteArray pdf = [&] {
    QFile f(Imprimer(600));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  int flux = 0;
  for (qsizetype i = pdf.indexOf("stream\n"); i >= 0; i = pdf.indexOf("stream\n", i + 1)) {
    if (i > 0 && pdf[i - 1] == 'd') continue;  // endstream
    const QByteArray debut = pdf.mid(i + 7, 2);
    if (static_cast<unsigned char>(debut[0]) != 0x78) continue;  // not deflated
    if (pdf.mid(pdf.lastIndexOf(" obj", i), i - pdf.lastIndexOf(" obj", i)).contains("/Image")) continue;
    ++flux;
    EXPECT_EQ(niveauZlib(debut), 0x5E) << "stream at " << i;
  }
  EXPECT_GE(flux, 2);  // the pages at least
  EXPECT_EQ(niveauZlib(qCompress(QByteArray(1000, 'a')).mid(4)), 0x9C);
  {
    const CompressionPdfRapide compression;
    EXPECT_EQ(niveauZlib(qCompress(QByteArray(1000, 'a')).mid(4)), 0x5E);
  }
  EXPECT_EQ(niveauZlib(qCompress(QByteArray(1000, 'a')).mid(4)), 0x9C);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
