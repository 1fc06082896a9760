// The standard report of a firm printed (one job a firm, on the recording printer and through the
// run's printer to a PDF file) and previewed (the printed pages one under the other in screen
// units, each page closed by its footer). The preview draws on the recording canvas at 96 dots an
// inch in the 8-point report font: 11 a column, 16 a line.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include "model/Engine.h"
#include "platform/Imprimante.h"
#include "reports/DocumentRapport.h"
#include "reports/ImpressionRapport.h"
#include "reports/RapportSimplifie.h"
#include "services/DossierTravail.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/Toolbox.h"
#include "tests/reports/RapportFixture.h"
#include "tests/reports/RapportImprime.h"
#include "tests/support/ImprimanteEnregistreuse.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/MotsPdf.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::Trace;

class ImpressionRapport : public test::RapportFixture {
 protected:
  void SetUp() override {
    RapportFixture::SetUp();
    test::JouerPartieVariee(7, 3);
    NombreEntreprises = 2;
    AnneeInitiale = 2025;
    NomEntreprise[0] = "Alpha";
    NomEntreprise[1] = "Beta";
    NomFichierPartie = "parties/Terminale";
    canvas.police = PoliceRapport();
  }

  // A page of the recording printer holding `lignes` report lines of 100 units, plus the two
  // the page keeps free.
  void PageDe(int lignes) { imprimante.hauteur = (lignes + 2) * 100; }
  int Apercu(int entreprise = 1) {
    canvas.traces.clear();
    return ImprimerRapportStandard(rapport, canvas, entreprise, false, imprimante);
  }
  int Pieds() const {
    int n = 0;
    for (const Trace& t : canvas.DeType(Trace::Type::Texte))
      if (t.texte.rfind("page ", 0) == 0) ++n;
    return n;
  }

  const test::ServicesDeTest services{"00"};
  test::ImprimanteEnregistreuse imprimante;
};

TEST_F(ImpressionRapport, AnA4PrinterHoldsSixtyFiveLinesOfEightPoints) {
  EXPECT_EQ(LignesParPageRapport(imprimante), 65);
}

TEST_F(ImpressionRapport, TheSynthesisStartsOnTheLineTheHeaderLeavesWithoutAGap) {
  DocumentRapportStandard document(rapport, 1);
  ASSERT_TRUE(ImprimerDocument(document, imprimante));
  const Trace* synthese = imprimante.pages[0].Texte(Msg("Rapports_SYNTHESE"));
  ASSERT_NE(synthese, nullptr);
  // The header's title (4 lines), subtitle and rule end on line 6: the first section starts
  // there, not two lines further as a section after a page break does, and its title's text
  // stands two lines into the section.
  EXPECT_EQ(synthese->points[0].y, (6 + 2) * 100);
}

TEST_F(ImpressionRapport, TheStaffSectionNeedsARowAYearPlusEightLinesOnItsPage) {
  const std::string titre = Msg("Rapports_RAPPORTRESOURCESHUMAINES");
  // The page (from 1) and the line on which the staff section's title stands.
  const auto ouRH = [&] {
    DocumentRapportStandard document(rapport, 1);
    EXPECT_TRUE(ImprimerDocument(document, imprimante));
    for (std::size_t p = 0; p < imprimante.pages.size(); ++p)
      if (const Trace* t = imprimante.pages[p].Texte(titre))
        return std::pair{static_cast<int>(p) + 1, t->points[0].y};
    return std::pair{0, 0};
  };
  struct Cas {
    int annee;
    int besoin;
  };
  for (const Cas c : {Cas{10, 18}, Cas{1, 9}}) {
    SCOPED_TRACE(c.annee);
    AnneeCourante = c.annee;
    PageDe(400);
    const auto [page, y] = ouRH();
    ASSERT_EQ(page, 1);
    const int ligne = y / 100;
    // The title stands a line under the section's first line: the section stays while its need
    // ends before the page does, and one line less sends it to the next sheet.
    PageDe(ligne + c.besoin);
    EXPECT_EQ(ouRH(), std::pair(1, y));
    PageDe(ligne + c.besoin - 1);
    EXPECT_EQ(ouRH().first, 2);
  }
}

TEST_F(ImpressionRapport, PreviewOfOnePageHasOneFooterAndIsOnePageHighPlusTwenty) {
  PageDe(2000);
  const int hauteur = Apercu();
  EXPECT_EQ(rapport.NumeroPage, 1);
  EXPECT_EQ(hauteur, 2000 * 16 + 20);
  EXPECT_EQ(Pieds(), 1);
  const Trace* pied = canvas.Texte("page 1");
  ASSERT_NE(pied, nullptr);
  EXPECT_GT(pied->points[0].y, 1990 * 16);
}

TEST_F(ImpressionRapport, PreviewOfThreePagesHasAFooterAtTheBottomOfEach) {
  int lignes = 200;
  while (lignes > 20) {
    PageDe(lignes);
    Apercu();
    if (rapport.NumeroPage >= 3) break;
    lignes -= 5;
  }
  ASSERT_EQ(rapport.NumeroPage, 3) << lignes;
  const int hauteur = Apercu();
  EXPECT_EQ(hauteur, 3 * lignes * 16 + 20);
  EXPECT_EQ(Pieds(), 3);
  for (int p = 1; p <= 3; ++p) {
    SCOPED_TRACE(p);
    const Trace* pied = canvas.Texte("page " + std::to_string(p));
    ASSERT_NE(pied, nullptr);
    EXPECT_LT(pied->points[0].y, lignes * p * 16);
    EXPECT_GT(pied->points[0].y, lignes * (p - 1) * 16);
  }
}

TEST_F(ImpressionRapport, PreviewAndPaperBreakPagesAlike) {
  PageDe(70);
  Apercu();
  const int pagesApercu = rapport.NumeroPage;
  EXPECT_EQ(ImprimerRapportStandard(rapport, imprimante.CanvasImprimante(), 1, true, imprimante), -1);
  EXPECT_EQ(static_cast<int>(imprimante.pages.size()), pagesApercu);
}

TEST_F(ImpressionRapport, EveryPrintedPageOpensWithTheHeaderAndNoneHasAFooter) {
  DocumentRapportStandard document(rapport, 1);
  ASSERT_TRUE(ImprimerDocument(document, imprimante));
  ASSERT_GE(imprimante.pages.size(), 2u);
  EXPECT_EQ(rapport.SousTitreEntete, SousTitreRapportSimplifie(rapport, 1));
  EXPECT_NE(rapport.SousTitreEntete.find("n°\u00a02/2 - Beta"), std::string::npos);
  for (std::size_t p = 1; p <= imprimante.pages.size(); ++p) {
    SCOPED_TRACE(p);
    const auto textes = imprimante.Textes(static_cast<int>(p));
    ASSERT_FALSE(textes.empty());
    EXPECT_NE(imprimante.pages[p - 1].Texte(rapport.TitreEntete), nullptr);
    EXPECT_NE(imprimante.pages[p - 1].Texte(rapport.SousTitreEntete), nullptr);
    for (const std::string& t : textes) EXPECT_NE(t.rfind("page ", 0), 0u) << t;
  }
  EXPECT_EQ(rapport.sortie, nullptr);
}

// A printed page is laid without blending, which a PostScript print queue would turn into one
// picture without its text: the sections' shaded bands are opaque greys laid first on each page,
// and everything else (the watermark written first, a section's last lines under its closing band)
// over them, never covered by a band drawn after it.
TEST_F(ImpressionRapport, TheSectionBandsLieUnderThePageInOpaqueGreys) {
  DocumentRapportStandard document(rapport, 1);
  ASSERT_TRUE(ImprimerDocument(document, imprimante));
  ASSERT_GE(imprimante.pages.size(), 2u);
  int bandes = 0;
  for (std::size_t p = 0; p < imprimante.pages.size(); ++p) {
    const test::CanvasEnregistreur& page = imprimante.pages[p];
    bool autreChose = false;
    for (const Trace& t : page.traces) {
      EXPECT_FALSE(t.stylo.assombrit) << "page " << p + 1 << ": a blended pen";
      const Couleur c = t.brosse.couleur;
      const bool bande = t.type == Trace::Type::Remplissage && t.brosse.style == BROSSE_PLEINE &&
                         RougeDe(c) == VertDe(c) && VertDe(c) == BleuDe(c) && RougeDe(c) >= 240 &&
                         t.rect.droite - t.rect.gauche > imprimante.LargeurPage() / 2;
      if (!bande) {
        autreChose = true;
        continue;
      }
      ++bandes;
      EXPECT_FALSE(autreChose) << "page " << p + 1 << ": a band at " << t.rect.haut << " laid over the page";
    }
    for (const Trace& t : page.DeType(Trace::Type::Texte))
      EXPECT_FALSE(page.Recouvert(t)) << "page " << p + 1 << ": \u00ab" << t.texte << "\u00bb covered";
  }
  EXPECT_GT(bandes, 0);
}

// On short pages the sections break; every piece of a section's frame on a page is closed: its
// left side meets a rule at its top and one at its bottom, so no line carried over hangs outside a frame.
TEST_F(ImpressionRapport, EveryPieceOfABrokenSectionIsFramedOnItsPage) {
  PageDe(45);
  DocumentRapportStandard document(rapport, 1);
  ASSERT_TRUE(ImprimerDocument(document, imprimante));
  ASSERT_GE(imprimante.pages.size(), 4u);
  int cotes = 0;
  for (std::size_t p = 0; p < imprimante.pages.size(); ++p) {
    const auto lignes = imprimante.pages[p].DeType(Trace::Type::Ligne);
    const auto regle = [&](int y) {
      return std::any_of(lignes.begin(), lignes.end(), [&](const Trace& t) {
        return t.stylo.epaisseur == 2 && t.points[0].y == t.points[1].y && std::abs(t.points[0].y - y) <= 1 &&
               std::min(t.points[0].x, t.points[1].x) <= 1;
      });
    };
    for (const Trace& t : lignes) {
      // A frame's left side: half its line's width in from the page's edge, 7 units at 600 dpi.
      if (t.stylo.epaisseur != 2 || t.points[0].x != t.points[1].x || t.points[0].x > 7) continue;
      ++cotes;
      const int haut = std::min(t.points[0].y, t.points[1].y);
      const int bas = std::max(t.points[0].y, t.points[1].y);
      EXPECT_TRUE(regle(haut)) << "page " << p + 1 << ": side from " << haut << " open at its top";
      EXPECT_TRUE(regle(bas)) << "page " << p + 1 << ": side down to " << bas << " open at its foot";
    }
  }
  EXPECT_GT(cotes, 0);
}

TEST_F(ImpressionRapport, TheJobIsNamedAfterTheGameWhateverItsFolderSeparator) {
  for (const char* chemin : {"parties/Terminale", "C:\\parties\\Terminale", "Terminale"}) {
    SCOPED_TRACE(chemin);
    NomFichierPartie = chemin;
    const std::string titre = TitreDocumentStandard(1);
    EXPECT_EQ(titre, "Terminale - " + Msg("Rapports_Titre") + " - " + Msg("Rapports_entreprise") +
                         " 2 - Beta - " + Msg("Rapports_Rapport_dec") + " 2027");
  }
}

TEST_F(ImpressionRapport, EveryFirmIsAJobOfItsOwnThenTheMessage) {
  test::FauxDialogues dialogues;
  std::vector<std::string> titres;
  struct Compteur : test::ImprimanteEnregistreuse {
    std::vector<std::string>* titres;
    bool DebutDocument() override {
      titres->push_back(GetTitre());
      return ImprimanteEnregistreuse::DebutDocument();
    }
  } compteur;
  compteur.titres = &titres;
  EXPECT_TRUE(ImprimerToutesEntreprises(rapport, false, compteur));
  EXPECT_EQ(titres, (std::vector<std::string>{TitreDocumentStandard(0), TitreDocumentStandard(1)}));
  EXPECT_EQ(compteur.fins, 2);
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].texte, Msg("Rapports_EnvoyeImprimante"));
  EXPECT_EQ(dialogues.demandes[0].titre, Msg("Rapports_EnvoyeImprimante_Title"));
}

TEST_F(ImpressionRapport, ThePrintMenuSetsThePrinterUpPrintsEveryFirmAndSaysItInItsOwnWords) {
  test::DocumentsTemporaires documents;
  CreerDossierTravail();
  test::ServicesDeTest journal{"00"};
  journal.OuvrirJournal();
  const std::string refus = " -ERR- Impossible d'initialiser l'imprimante";
  // A landscape printer that takes the orientation; an upright one that refuses it, logged once
  // (its pages are upright all the same), every report printed in both cases.
  for (const bool refuse : {false, true}) {
    SCOPED_TRACE(refuse);
    test::FauxDialogues dialogues;
    test::ImprimanteEnregistreuse sortie;
    if (!refuse) sortie.SetOrientation(OrientationPage::Paysage);
    sortie.refuserOrientation = refuse;
    const int avant = test::ServicesDeTest::LignesDuJournal(refus);
    EXPECT_TRUE(ImprimerToutesEntreprises(rapport, false, sortie, "EcranPrincipal_EnvoiImprimante"));
    EXPECT_EQ(sortie.GetOrientation(), OrientationPage::Portrait);
    EXPECT_EQ(test::ServicesDeTest::LignesDuJournal(refus) - avant, refuse ? 1 : 0);
    EXPECT_EQ(sortie.fins, 2);
    ASSERT_EQ(dialogues.demandes.size(), 1u);
    EXPECT_EQ(dialogues.demandes[0].texte, Msg("EcranPrincipal_EnvoiImprimante"));
    EXPECT_EQ(dialogues.demandes[0].titre, Msg("EcranPrincipal_EnvoiImprimante_Title"));
    EXPECT_EQ(dialogues.demandes[0].icone, Icone::Information);
  }
}

// Every firm's reports at one click to a printer: the message says how many pages went, and to
// which printer.
TEST_F(ImpressionRapport, ThePrintMenuSaysHowManyPagesWentToWhichPrinter) {
  struct Imprimante : test::ImprimanteEnregistreuse {
    int total = 0;
    void DebutCommande(const std::string&, const std::string&) override { total = 0; }
    bool FinDocument() override {
      const bool fini = ImprimanteEnregistreuse::FinDocument();
      total += static_cast<int>(pages.size());
      return fini;
    }
    int PagesEnvoyees() const override { return total; }
    std::string ImprimanteEnvoi() const override { return "Salle 12"; }
  } sortie;
  test::FauxDialogues dialogues;
  EXPECT_TRUE(ImprimerToutesEntreprises(rapport, false, sortie, "EcranPrincipal_EnvoiImprimante"));
  EXPECT_GT(sortie.total, 1);
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].texte,
            Msg("EcranPrincipal_EnvoiImprimante") + "\n" +
                Composer(Msg("Imprimante_PagesEnvoyees"), {std::to_string(sortie.total), "Salle 12"}));
  EXPECT_NE(dialogues.demandes[0].texte.find("Salle 12"), std::string::npos);
}

TEST_F(ImpressionRapport, ARefusedJobStopsBeforeTheNextFirmAndSaysNotSent) {
  test::FauxDialogues dialogues;
  imprimante.accepter = false;
  EXPECT_FALSE(ImprimerToutesEntreprises(rapport, false, imprimante));
  EXPECT_EQ(imprimante.debuts, 1);
  for (const auto& d : dialogues.demandes) EXPECT_NE(d.texte, Msg("Rapports_EnvoyeImprimante"));
}

TEST_F(ImpressionRapport, TheSimplifiedFlagAndItsEditionsPrintTheSimplifiedReport) {
  for (int edition : {1, 3, 5, 9}) EXPECT_FALSE(RapportSimplifieImpose(edition, false)) << edition;
  for (int edition : {6, 7, 8}) EXPECT_TRUE(RapportSimplifieImpose(edition, false)) << edition;
  EXPECT_TRUE(RapportSimplifieImpose(3, true));
}

TEST_F(ImpressionRapport, PrintedToPdfTheHeaderComesBackOnEveryPage) {
  DocumentRapportStandard enregistre(rapport, 0);
  ASSERT_TRUE(ImprimerDocument(enregistre, imprimante));
  const auto pages = static_cast<qsizetype>(imprimante.pages.size());

  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const QString fichier = dossier.filePath(QStringLiteral("rapport.pdf"));
  Printer().ForcerSortiePdf(300);
  Printer().DefinirChoixFichierPdf([&](const std::string&) { return fichier.toStdString(); });
  const bool imprime = ImprimerRapport(rapport, 0, false, Printer());
  Printer().DefinirChoixFichierPdf({});
  ASSERT_TRUE(imprime);
  const QString tout = test::TexteDuPdf(fichier);
  EXPECT_EQ(tout.count(QStringLiteral("1/2 - Alpha")), pages) << tout.toStdString();
}

// The report's PDF file holds no blended paint (no fill or stroke opacity under 1, no soft mask):
// a PostScript print queue prints its pages as they stand, text included, never as pictures.
TEST_F(ImpressionRapport, ThePrintedPdfHoldsNoTransparency) {
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const QString fichier = dossier.filePath(QStringLiteral("rapport.pdf"));
  Printer().ForcerSortiePdf(300);
  Printer().DefinirChoixFichierPdf([&](const std::string&) { return fichier.toStdString(); });
  const bool imprime = ImprimerRapport(rapport, 1, false, Printer());
  Printer().DefinirChoixFichierPdf({});
  ASSERT_TRUE(imprime);
  QFile pdf(fichier);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QString octets = QString::fromLatin1(pdf.readAll());
  // A graphics state may say it has none ("/SMask /None").
  EXPECT_FALSE(octets.contains(QRegularExpression(QStringLiteral("/SMask(?!\\s*/None)"))));
  const QRegularExpression opacite(QStringLiteral("/(ca|CA)\\s+([0-9.]+)"));
  for (auto it = opacite.globalMatch(octets); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    EXPECT_EQ(m.captured(2).toDouble(), 1.0) << m.captured(0).toStdString();
  }
  EXPECT_TRUE(test::TexteDuPdf(fichier).contains(QStringLiteral("Beta")));
}

// The pages' texts of a PDF file, one text a page.
QStringList PagesDuPdf(const QString& fichier) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fichier, QStringLiteral("-")});
  pdftotext.waitForFinished();
  QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QChar('\f'));
  if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

TEST_F(ImpressionRapport, WithoutAPrinterEveryFirmGoesIntoOneFileAskedOnce) {
  NombreEntreprises = 3;
  NomEntreprise[2] = "Gamma";
  std::vector<int> pagesParEntreprise;
  for (int e = 0; e < NombreEntreprises; ++e) {
    test::ImprimanteEnregistreuse compte;
    DocumentRapportStandard document(rapport, e);
    ASSERT_TRUE(ImprimerDocument(document, compte));
    pagesParEntreprise.push_back(static_cast<int>(compte.pages.size()));
  }

  test::FauxDialogues dialogues;
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const QString fichier = dossier.filePath(QStringLiteral("rapports.pdf"));
  std::vector<std::string> propositions;
  Printer().ForcerSortiePdf(300);
  Printer().DefinirChoixFichierPdf([&](const std::string& proposition) {
    propositions.push_back(proposition);
    return fichier.toStdString();
  });
  const bool imprime = ImprimerToutesEntreprises(rapport, false, Printer());
  Printer().DefinirChoixFichierPdf({});
  ASSERT_TRUE(imprime);

  ASSERT_EQ(propositions.size(), 1u) << "one command, one question";
  const std::string nom = Composer(Msg("Rapports_NomFichier"), {2027}) + ".pdf";
  EXPECT_EQ(propositions[0].substr(propositions[0].size() - std::min(propositions[0].size(), nom.size())),
            nom);
  EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList{QStringLiteral("rapports.pdf")});
  // Every firm's pages, firm after firm, each page under its firm's header.
  const QStringList pages = PagesDuPdf(fichier);
  std::vector<int> lues;
  for (const QString& page : pages) {
    int entreprise = 0;
    for (int e = 1; e <= NombreEntreprises; ++e)
      if (page.contains(QStringLiteral("%1/%2 - ").arg(e).arg(NombreEntreprises))) entreprise = e;
    lues.push_back(entreprise);
  }
  std::vector<int> attendues;
  for (int e = 0; e < NombreEntreprises; ++e)
    attendues.insert(attendues.end(), static_cast<std::size_t>(pagesParEntreprise[e]), e + 1);
  EXPECT_EQ(lues, attendues);
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].texte,
            Composer(Msg("Imprimante_EnregistreeDansFichier"), {fichier.toStdString()}));
}

// The jobs begun, in order: their titles and orientations; and the print commands still open.
struct Journal : test::ImprimanteEnregistreuse {
  std::vector<std::pair<std::string, OrientationPage>> jobs;
  int commandes = 0;
  std::vector<std::string> titresCommande;
  bool DebutDocument() override {
    jobs.push_back({GetTitre(), GetOrientation()});
    return ImprimanteEnregistreuse::DebutDocument();
  }
  void DebutCommande(const std::string&, const std::string& titre) override {
    ++commandes;
    titresCommande.push_back(titre);
  }
  bool FinCommande() override {
    --commandes;
    return true;
  }
};

// The messages shown, each with its icon and the print commands of `journal` still open when it
// came: a message that names a file must wait until the file is closed.
struct MessagesDuJournal final : BoitesDialogue {
  explicit MessagesDuJournal(const Journal& journal_) : journal(journal_) { DefinirDialogues(this); }
  ~MessagesDuJournal() override { DefinirDialogues(nullptr); }
  MessagesDuJournal(const MessagesDuJournal&) = delete;
  MessagesDuJournal& operator=(const MessagesDuJournal&) = delete;
  void Message(const std::string& texte, const std::string&, Icone icone) override {
    textes.push_back(texte);
    icones.push_back(icone);
    ouvertes.push_back(journal.commandes);
  }
  Reponse Question(const std::string&, const std::string&, Boutons, Reponse parDefaut, Reponse,
                   Icone) override {
    return parDefaut;
  }
  const Journal& journal;
  std::vector<std::string> textes;
  std::vector<Icone> icones;
  std::vector<int> ouvertes;
};

TEST_F(ImpressionRapport, EachChoiceOfFirmsPrintsItsReportsSheetsAndMessageInOrder) {
  NombreAnnees = 5;
  const std::string feuilles = "Terminale - " + Msg("RapportPrint_FeuillesOrdre") + " 2028";
  struct Cas {
    ChoixEntreprises choix;
    std::array<bool, 10> cochees;
    std::vector<std::pair<std::string, OrientationPage>> jobs;
    std::vector<std::string> messages;
  };
  const auto P = OrientationPage::Portrait;
  const std::vector<Cas> cas = {
      {ChoixEntreprises::Toutes,
       {},
       {{TitreDocumentStandard(0), P}, {TitreDocumentStandard(1), P}, {feuilles, P}},
       {Msg("Rapports_EnvoyeImprimante")}},
      {ChoixEntreprises::Courante,
       {},
       {{TitreDocumentStandard(1), P}, {feuilles, P}},
       {Msg("Rapports_RapportEnvoyeImprimante")}},
      {ChoixEntreprises::Certaines,
       {true, true},
       {{TitreDocumentStandard(0), P}, {feuilles, P}, {TitreDocumentStandard(1), P}, {feuilles, P}},
       {Msg("Rapports_EnvoyeImprimante")}},
      {ChoixEntreprises::Certaines, {}, {}, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.choix));
    Journal journal;
    MessagesDuJournal messages(journal);
    ChoixImpressionRapports choix;
    choix.entreprises = c.choix;
    choix.cochees = c.cochees;
    choix.feuillesOrdre = true;
    ImprimerRapportsChoisis(choix, rapport, 1, journal);
    EXPECT_EQ(journal.jobs, c.jobs);
    // The file of one firm's report bears that firm's title; the file of several firms' reports
    // names them all by the reports and the year, not by the first firm it holds.
    if (!c.jobs.empty()) {
      ASSERT_FALSE(journal.titresCommande.empty());
      EXPECT_EQ(journal.titresCommande.front(), c.choix == ChoixEntreprises::Courante
                                                    ? TitreDocumentStandard(1)
                                                    : "Terminale - " + Msg("Rapports_Titre") + " - " +
                                                          Msg("Rapports_Rapport_dec") + " " +
                                                          std::to_string(AnneeCalendaire(3)));
    }
    EXPECT_EQ(messages.textes, c.messages);
    EXPECT_EQ(messages.ouvertes, std::vector<int>(c.messages.size(), 0))
        << "the message came with the file open";
    EXPECT_EQ(messages.icones, std::vector<Icone>(c.messages.size(), Icone::Information));
    EXPECT_EQ(journal.commandes, 0);
    EXPECT_EQ(AnneeCourante, 3);
  }
}

TEST_F(ImpressionRapport, TheLastYearPrintsNoSheetAndARefusedJobStopsTheChoice) {
  NombreAnnees = 3;
  test::FauxDialogues dialogues;
  Journal journal;
  ChoixImpressionRapports choix;
  choix.entreprises = ChoixEntreprises::Courante;
  choix.feuillesOrdre = true;
  ImprimerRapportsChoisis(choix, rapport, 0, journal);
  EXPECT_EQ(journal.jobs.size(), 1u);

  Journal refus;
  refus.accepter = false;
  dialogues.demandes.clear();
  choix.entreprises = ChoixEntreprises::Certaines;
  choix.cochees = {true, true};
  ImprimerRapportsChoisis(choix, rapport, 0, refus);
  EXPECT_EQ(refus.jobs.size(), 1u);
  for (const auto& d : dialogues.demandes) EXPECT_NE(d.texte, Msg("Rapports_EnvoyeImprimante"));
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
