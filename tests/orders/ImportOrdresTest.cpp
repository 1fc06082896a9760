// The order form's import of team order files: the sheet shown is stored first, every file is
// imported in turn, and the sheet counts as changed as soon as one block came in.

#include "orders/ImportOrdres.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "files/ConfirmationImport.h"
#include "files/Persistence.h"
#include "model/Defaults.h"
#include "model/GameData.h"
#include "orders/FeuilleOrdre.h"
#include "orders/LigneSousTraitance.h"
#include "services/DossierTravail.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "tests/support/GameFixture.h"
#include "tests/support/PairesOrdres.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

class Oui final : public ConfirmationImport {
 public:
  ReponseImport Confirmer(const std::string&) override { return ReponseImport::Oui; }
  void SignalerEchec(const std::string& texte) override { echecs.push_back(texte); }
  std::vector<std::string> echecs;
};

class Import : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    services.AjouterMonnaieDemarrage();
    NombreEntreprises = 3;
    NombreAnnees = 5;
    AnneeCourante = 2;
    AnneeInitiale = 2020;
    dossier = std::filesystem::temp_directory_path() / ("tn-import-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dossier);
  }
  void TearDown() override {
    std::filesystem::remove_all(dossier);
    GameFixture::TearDown();
  }

  // A team file with one block for `entreprise` (from 0), current year, that gives the quantity of A.
  std::string Fichier(const std::string& nom, int entreprise, int quantite) {
    std::vector<std::string> lignes = {"Ordres",     "[-- ordres --]",
                                       "entreprise", std::to_string(entreprise),
                                       "annee",      std::to_string(AnneeCourante)};
    const std::vector<std::string> paires =
        test::PairesOrdres({{"Quantite de produit A", std::to_string(quantite)}});
    lignes.insert(lignes.end(), paires.begin(), paires.end());
    lignes.insert(lignes.end(), {"[fin variable fo eleve]", "[fin variable fo]", "[fin fichier]"});
    const std::string chemin = (dossier / nom).string();
    std::ofstream f(chemin, std::ios::binary);
    for (const std::string& l : lignes) f << l << "\r\n";
    return chemin;
  }

  // A team file of whole blocks, one per (firm, quantity of A), current year, as the team program
  // writes them: the exceptional items and the resources empty, one contract line per party, all
  // empty.
  std::string FichierComplet(const std::string& nom, const std::vector<std::pair<int, int>>& blocs) {
    std::vector<std::string> lignes = {"Ordres"};
    for (const auto& [entreprise, quantite] : blocs) {
      lignes.insert(lignes.end(), {"[-- ordres --]", "entreprise", std::to_string(entreprise), "annee",
                                   std::to_string(AnneeCourante)});
      for (const std::string& l : test::PairesOrdres({{"Quantite de produit A", std::to_string(quantite)}}))
        lignes.push_back(l);
      lignes.push_back("[fin variable fo eleve]");
      for (int k = 1; k <= 3; ++k)
        lignes.insert(lignes.end(),
                      {"desc charge", "", "desc produit", "", "montant charge", "0", "montant produit", "0"});
      lignes.insert(lignes.end(),
                    {"commentaire", "", "nombre de sous-traitants", std::to_string(NombreEntreprises + 1)});
      for (const char* libelle : {"Achat SS Traitance ABC", "Prix SS Traitance ABC"}) {
        lignes.push_back(libelle);
        for (int j = 0; j <= NombreEntreprises; ++j)
          for (int p = 0; p < 3; ++p) lignes.push_back("0");
      }
      lignes.insert(lignes.end(), {"propre", "", "montant propre", "0", "dette", "", "montant dette", "0",
                                   "[fin variable fo]"});
    }
    lignes.push_back("[fin fichier]");
    const std::string chemin = (dossier / nom).string();
    std::ofstream f(chemin, std::ios::binary);
    for (const std::string& l : lignes) f << l << "\r\n";
    return chemin;
  }

  test::ServicesDeTest services{std::string("00")};
  std::filesystem::path dossier;
  Oui oui;
};

TEST_F(Import, AFileForAnotherFirmSetsTheFlagAndKeepsTheTypingOfTheSheetShown) {
  FeuilleOrdre feuille(services.monnaies);
  SousTraitanceOrdre lignes(services.monnaies);
  feuille.FormShow();
  feuille.OrdresModifies = false;
  feuille.Saisir("EditPVA", "77");
  const int blocs = ImporterOrdres(feuille, lignes, {Fichier("b.itn", 1, 40)}, oui);
  EXPECT_TRUE(oui.echecs.empty());
  EXPECT_EQ(blocs, 1);
  EXPECT_TRUE(feuille.OrdresModifies);
  EXPECT_EQ(QPA[1][AnneeCourante], 40.0f);
  EXPECT_EQ(feuille.Texte("EditPVA"), "77");
}

TEST_F(Import, TwoFilesAreImportedInTheirOrder) {
  FeuilleOrdre feuille(services.monnaies);
  SousTraitanceOrdre lignes(services.monnaies);
  feuille.FormShow();
  const int blocs =
      ImporterOrdres(feuille, lignes, {Fichier("un.itn", 0, 10), Fichier("deux.itn", 0, 20)}, oui);
  EXPECT_EQ(blocs, 2);
  EXPECT_EQ(QPA[0][AnneeCourante], 20.0f);
  EXPECT_EQ(feuille.Texte("EditQPA"), "20");
}

TEST_F(Import, AFileThatCannotBeReadChangesNothingAndLeavesTheFlag) {
  FeuilleOrdre feuille(services.monnaies);
  SousTraitanceOrdre lignes(services.monnaies);
  feuille.FormShow();
  feuille.OrdresModifies = false;
  EXPECT_EQ(ImporterOrdres(feuille, lignes, {(dossier / "absent.itn").string()}, oui), 0);
  EXPECT_FALSE(feuille.OrdresModifies);
}

// A file the system will not open is named to the animator with the system's cause, once, in the
// import's message and in the log, and the next file of the same choice is imported all the same.
// A link loop refuses every user; a file without read rights only a user other than root, for whom
// its row is checked.
TEST_F(Import, AFileTheSystemWillNotOpenIsNamedWithItsCause) {
  test::DocumentsTemporaires documents;
  CreerDossierTravail();
  services.OuvrirJournal();
  DefinirSourceTextes([](const std::string& cle) { return Msg(cle); });
  Persistence::Instance().services.Erreur = [](const std::string& texte) { LogErreur(texte); };
  namespace fs = std::filesystem;
  fs::create_symlink("boucle-b.itn", dossier / "boucle-a.itn");
  fs::create_symlink("boucle-a.itn", dossier / "boucle-b.itn");
  const std::string protege = Fichier("protege.itn", 1, 30);
  fs::permissions(protege, fs::perms::none);
  const bool protegeRefuse = ::access(protege.c_str(), R_OK) != 0;
  struct Cas {
    std::string fichier;
    const char* cause;
    bool verifie;
  };
  const Cas cas[] = {{(dossier / "absent.itn").string(), "Lecture_Absent", true},
                     {(dossier / "boucle-a.itn").string(), "Lecture_BoucleLiens", true},
                     {protege, "Lecture_Interdite", protegeRefuse}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.fichier);
    if (!c.verifie) continue;
    FeuilleOrdre feuille(services.monnaies);
    SousTraitanceOrdre lignes(services.monnaies);
    feuille.FormShow();
    feuille.OrdresModifies = false;
    oui.echecs.clear();
    QPA[2][AnneeCourante] = 0.0f;
    EXPECT_EQ(ImporterOrdres(feuille, lignes, {c.fichier, Fichier("suivant.itn", 2, 55)}, oui), 1);
    EXPECT_EQ(QPA[2][AnneeCourante], 55.0f) << "the next file is imported";
    const std::string message = Composer(Msg("Persistence_ImportNonOuvert"), {c.fichier, Msg(c.cause)});
    EXPECT_EQ(oui.echecs, std::vector<std::string>{message});
    EXPECT_NE(message.find(c.fichier), std::string::npos);
    EXPECT_EQ(test::ServicesDeTest::LignesDuJournal(c.fichier), 1);
    services.OuvrirJournal();  // the next case counts its own line
  }
  fs::permissions(protege, fs::perms::owner_all);
  Persistence::Instance().services.Erreur = {};
  DefinirSourceTextes({});
}

// The animator's answers: each question is kept with whether it came as a replacement, whose
// default (Passer) the animator takes; any other question gets `reponse`.
class Repondeur final : public ConfirmationImport {
 public:
  ReponseImport Confirmer(const std::string& question) override {
    questions.push_back({question, false});
    return reponse;
  }
  ReponseImport ConfirmerRemplacement(const std::string& question) override {
    questions.push_back({question, true});
    return ReponseImport::Passer;
  }
  void SignalerEchec(const std::string& texte) override { echecs.push_back(texte); }
  void SignalerBilan(const std::string& texte) override { bilans.push_back(texte); }
  ReponseImport reponse = ReponseImport::Oui;
  std::vector<std::pair<std::string, bool>> questions;
  std::vector<std::string> echecs, bilans;
};

// A team's file over what the animator typed for its firm and year (contracts typed on the tab, a
// sheet already filled) asks a question of its own, naming the file, the firm, the year and what it
// replaces; its default keeps what was typed (an import that brings nothing in stores nothing: the
// contract stays on the tab). Over nothing typed, the plain question, naming the
// file; even after « Oui à tout », a block that replaces asks.
TEST_F(Import, ABlockOverWhatWasTypedAsksNamingItAndItsDefaultKeepsIt) {
  ModuleSousTraitance = 1;
  Persistence::Liberer();
  DefinirSourceTextes([](const std::string& cle) { return Msg(cle); });
  NomEntreprise[0] = "Lumière";
  NomEntreprise[1] = "Océan";
  struct Cas {
    const char* nom;
    bool contrat;    // a contract typed on the tab: Lumière buys 50 A from Océan at 13
    float quantite;  // Lumière's quantity of A already stored
    ReponseImport reponse;
    bool remplace;
    const char* nomme;  // what the question names of what it replaces
  };
  const Cas cas[] = {
      {"contrat", true, 0.0f, ReponseImport::Oui, true, "Océan"},
      {"feuille", false, 30.0f, ReponseImport::Oui, true, "Persistence_ImportRemplaceFeuille"},
      {"tout", true, 30.0f, ReponseImport::OuiPourTous, true, "Persistence_ImportRemplaceEt"},
      {"rien", false, 0.0f, ReponseImport::Oui, false, nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    for (int j = 0; j <= NombreEntreprises; ++j)
      AchatSsTraitA[0][j][AnneeCourante] = PrixSsTraitA[0][j][AnneeCourante] = 0;
    QPA[0][AnneeCourante] = c.quantite;
    FeuilleOrdre feuille(services.monnaies);
    SousTraitanceOrdre lignes(services.monnaies);
    feuille.FormShow();
    lignes.Construire();
    if (c.contrat) lignes.Ajouter(0, 0, 1, "50", "13");
    Repondeur repondeur;
    repondeur.reponse = c.reponse;
    // With « Oui à tout » the first block of the file is Océan's, which replaces nothing.
    std::vector<std::pair<int, int>> blocs = {{0, 40}};
    if (c.reponse == ReponseImport::OuiPourTous) blocs.insert(blocs.begin(), {1, 5});
    const std::vector<std::string> fichiers = {FichierComplet(std::string(c.nom) + ".itn", blocs)};
    ImporterOrdres(feuille, lignes, fichiers, repondeur);
    ASSERT_FALSE(repondeur.questions.empty());
    ASSERT_EQ(repondeur.questions.size(), blocs.size());
    const auto& [question, remplacement] = repondeur.questions.back();
    EXPECT_EQ(remplacement, c.remplace);
    EXPECT_NE(question.find(fichiers[0]), std::string::npos) << question;
    if (c.remplace) {
      EXPECT_NE(question.find("Lumière"), std::string::npos) << question;
      EXPECT_NE(question.find("2021"), std::string::npos) << question;
      const std::string nomme = std::string(c.nomme).rfind("Persistence_", 0) == 0 ? Msg(c.nomme) : c.nomme;
      EXPECT_NE(question.find(nomme), std::string::npos) << question;
      // The contract stays: in the tables when the import brought a block in, else on the tab, still
      // to be written, the import having stored nothing.
      if (c.reponse != ReponseImport::OuiPourTous) {
        EXPECT_EQ(AchatSsTraitA[0][1][AnneeCourante], 0.0f) << "an import that brings nothing stores nothing";
        EXPECT_EQ(lignes.NonEcrites(), c.contrat);
        lignes.Ecrire();
      }
      EXPECT_EQ(AchatSsTraitA[0][1][AnneeCourante], c.contrat ? 50.0f : 0.0f) << "the contract stays";
      EXPECT_EQ(QPA[0][AnneeCourante], c.quantite) << "the sheet stays";
    } else {
      EXPECT_EQ(QPA[0][AnneeCourante], 40.0f);
    }
  }
  DefinirSourceTextes({});
  Persistence::Liberer();
}

// An import of several files ends with what each brought in, naming it.
TEST_F(Import, SeveralFilesEndWithWhatEachBroughtIn) {
  NomEntreprise[0] = "Lumière";
  NomEntreprise[1] = "Océan";
  FeuilleOrdre feuille(services.monnaies);
  SousTraitanceOrdre lignes(services.monnaies);
  feuille.FormShow();
  Repondeur repondeur;
  const std::string un = Fichier("un.itn", 0, 10), deux = Fichier("deux.itn", 1, 20);
  const std::string absent = (dossier / "absent.itn").string();
  EXPECT_EQ(ImporterOrdres(feuille, lignes, {un, deux, absent}, repondeur), 2);
  ASSERT_EQ(repondeur.bilans.size(), 1u);
  const std::string& bilan = repondeur.bilans[0];
  for (const std::string& attendu :
       {Composer(Msg("Ordre_Import_BilanFichier"), {un, "Lumière (2021)"}),
        Composer(Msg("Ordre_Import_BilanFichier"), {deux, "Océan (2021)"}),
        Composer(Msg("Ordre_Import_BilanFichier"), {absent, Msg("Ordre_Import_BilanRien")})})
    EXPECT_NE(bilan.find(attendu), std::string::npos) << bilan;
  // One file: its question said what came in.
  repondeur.bilans.clear();
  ImporterOrdres(feuille, lignes, {un}, repondeur);
  EXPECT_TRUE(repondeur.bilans.empty());
}

// A team's loan past what its sheet allows is brought to the maximum, as a loan typed is, and said
// once the files are read: with no borrowing capacity (the box greyed at 0) and with one.
TEST_F(Import, ALoanPastItsMaximumIsBroughtToItAndSaid) {
  NomEntreprise[1] = "Epsilon";
  struct Cas {
    float maximum;  // the borrowing capacity at the end of the year before
    const char* pret;
    float garde;
  };
  for (const Cas& c :
       {Cas{0.0f, "400", 0.0f}, Cas{1466.7f, "5000", 1466.0f}, Cas{1466.7f, "1000", 1000.0f}}) {
    SCOPED_TRACE(c.pret);
    EmpruntMax[1][AnneeCourante - 1] = c.maximum;
    EmpruntAnnuel[1][AnneeCourante] = 0.0f;  // the sheet empty: no question of replacing it
    FeuilleOrdre feuille(services.monnaies);
    SousTraitanceOrdre lignes(services.monnaies);
    feuille.FormShow();
    std::vector<std::string> contenu = {"Ordres", "[-- ordres --]", "entreprise",
                                        "1",      "annee",          std::to_string(AnneeCourante)};
    const std::vector<std::string> paires = test::PairesOrdres({{"EmpruntAnnuel", c.pret}});
    contenu.insert(contenu.end(), paires.begin(), paires.end());
    contenu.insert(contenu.end(), {"[fin variable fo eleve]", "[fin variable fo]", "[fin fichier]"});
    const std::string chemin = (dossier / "pret.itn").string();
    {
      std::ofstream f(chemin, std::ios::binary);
      for (const std::string& l : contenu) f << l << "\r\n";
    }
    Repondeur repondeur;
    ASSERT_EQ(ImporterOrdres(feuille, lignes, {chemin}, repondeur), 1)
        << (repondeur.echecs.empty() ? std::string() : repondeur.echecs[0]);
    EXPECT_EQ(EmpruntAnnuel[1][AnneeCourante], c.garde);
    if (c.garde == std::stof(c.pret)) {
      EXPECT_TRUE(repondeur.bilans.empty());
      continue;
    }
    ASSERT_EQ(repondeur.bilans.size(), 1u);
    const std::string& dit = repondeur.bilans[0];
    EXPECT_NE(dit.find(Msg("Ordre_ValeursPlafonnees")), std::string::npos) << dit;
    EXPECT_NE(dit.find("Epsilon"), std::string::npos) << dit;
    EXPECT_NE(dit.find(FeuilleOrdre::NomChamp("EditEmpruntAnnuel")), std::string::npos) << dit;
    EXPECT_NE(dit.find(Msg(c.maximum == 0 ? "WebOrdre_Plafond_SansCapaciteEmprunt"
                                          : "WebOrdre_Plafond_EmpruntMaximum")),
              std::string::npos)
        << dit;
    // The firm's sheet, shown, holds what the game keeps.
    feuille.ChoisirEntreprise(1);
    EXPECT_EQ(feuille.Texte("EditEmpruntAnnuel"), c.maximum == 0 ? "0" : "1466");
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
