// The import of team order files: the question asked for each block, the four answers, the end
// line, and files that break off, name a firm or year outside the game or hold a value the order
// form could not hold, which import nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include "files/ConfirmationImport.h"
#include "files/Persistence.h"
#include "model/CopiePartie.h"
#include "model/Defaults.h"
#include "tests/files/PersistenceFixture.h"
#include "tests/support/PairesOrdres.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::JoindreCRLF;

// Answers from a script and records every question; once the script runs out, Yes.
class ConfirmationScriptee final : public ConfirmationImport {
 public:
  void AutresBlocsAVenir(bool autres) override { autresBlocs = autres; }
  ReponseImport Confirmer(const std::string& question) override {
    questions.push_back(question);
    ouiPourTousOffert.push_back(autresBlocs);
    if (reponses.empty()) return ReponseImport::Oui;
    const ReponseImport r = reponses.front();
    reponses.pop_front();
    return r;
  }
  void SignalerEchec(const std::string& texte) override { echecs.push_back(texte); }

  std::deque<ReponseImport> reponses;
  std::vector<std::string> questions;
  std::vector<bool> ouiPourTousOffert;  // for each question: a later block remained
  std::vector<std::string> echecs;
  bool autresBlocs = true;
};

// One block for firm 1, year 2 that holds every row, `libelle` with `valeur`, and ends after its pairs.
std::vector<std::string> BlocValeur(const std::string& libelle, const std::string& valeur) {
  std::vector<std::string> bloc = {"[-- ordres --]", "entreprise", "1", "annee", "2"};
  const std::vector<std::string> paires = test::PairesOrdres({{libelle, valeur}});
  bloc.insert(bloc.end(), paires.begin(), paires.end());
  bloc.insert(bloc.end(), {"[fin variable fo eleve]", "[fin variable fo]"});
  return bloc;
}

// One block for `entreprise` and `annee` that gives the quantity of A (its first row) and ends
// after its pairs.
std::vector<std::string> Bloc(int entreprise, int annee, int quantite) {
  std::vector<std::string> bloc = BlocValeur("Quantite de produit A", std::to_string(quantite));
  bloc[2] = std::to_string(entreprise);
  bloc[4] = std::to_string(annee);
  return bloc;
}

std::string FichierOrdres(std::vector<std::vector<std::string>> blocs, std::string fin = "[fin fichier]") {
  std::vector<std::string> lignes = {"Ordres de l'\u00e9quipe"};
  for (const auto& bloc : blocs) lignes.insert(lignes.end(), bloc.begin(), bloc.end());
  if (!fin.empty()) lignes.push_back(fin);
  return JoindreCRLF(lignes);
}

class ImportOrdresTest : public test::PersistenceFixture {
 protected:
  void SetUp() override {
    PersistenceFixture::SetUp();
    // The texts of the catalogue that carry a value, the others as their markers.
    DefinirSourceTextes([](const std::string& cle) -> std::string {
      if (cle == "Persistence_Importer_pour_annee") return ", pour l'ann\u00e9e %s ?";
      if (cle == "Persistence_ImportEchoue") return "L'importation du fichier %s a \u00e9chou\u00e9.";
      if (cle == "Persistence_ImportBloc") return "Bloc %s: %s";
      if (cle == "Persistence_ImportNonOuvert") return "%s: %s";
      if (cle == "Persistence_ImportHorsPartie") return "hors partie %s %s (%s, %s)";
      if (cle == "Persistence_ImportNumeroIllisible") return "%s=%s";
      if (cle == "Persistence_ImportNumeroVide") return "%s vide";
      if (cle == "Fichier_DecisionHorsLimites") return "%s|%s|%s|%s|%s";
      if (cle == "Fichier_ValeurIllisible" || cle == "Fichier_ValeurNonEntiere") return cle + ":%s|%s|%s|%s";
      if (cle == "Fichier_ValeurVide") return "vide:%s|%s|%s";
      if (cle == "Fichier_LigneManquante") return "manque:%s|%s|%s|%s";
      if (cle == "Fichier_LigneInconnue") return "inconnue:%s|%s|%s";
      return "<" + cle + ">";
    });
    NombreEntreprises = 3;
    NombreAnnees = 5;
    AnneeCourante = 3;
    AnneeInitiale = 2020;
    NomEntreprise[0] = "Alpha";
    NomEntreprise[1] = "B\u00eata";
    NomEntreprise[2] = "Gamma";
    for (int e = 0; e < 3; ++e)
      for (int a = 0; a <= 5; ++a) QPA[e][a] = PVA[e][a] = -1.0f;
  }
  void TearDown() override {
    DefinirSourceTextes({});
    PersistenceFixture::TearDown();
  }

  int Importer(const std::string& octets, int entrepriseCourante = 0) {
    std::istringstream flux(octets);
    return P().ImporterFichier(flux, "equipe.itn", confirmation, entrepriseCourante);
  }

  ConfirmationScriptee confirmation;
};

TEST_F(ImportOrdresTest, EndLineEndsTheFileOnlyInItsOwnCase) {
  EXPECT_EQ(Importer(FichierOrdres({})), 0);
  EXPECT_EQ(Importer(FichierOrdres({}, " \t[fin fichier]  ")), 0);
  EXPECT_TRUE(confirmation.questions.empty());
  EXPECT_TRUE(confirmation.echecs.empty());

  // In capitals it is a block's first line, and what follows is no block: nothing is imported.
  EXPECT_EQ(Importer(FichierOrdres({Bloc(0, 1, 10)}, "[FIN FICHIER]")), 0);
  ASSERT_EQ(confirmation.echecs.size(), 1u);
  EXPECT_EQ(
      confirmation.echecs[0],
      "L'importation du fichier equipe.itn a \u00e9chou\u00e9.\n\nBloc 2: <Persistence_ImportBlocIncomplet>");
  EXPECT_TRUE(confirmation.questions.empty());
  EXPECT_EQ(QPA[0][1], -1.0f);
}

TEST_F(ImportOrdresTest, BlockWithoutFirmOrYearGoesToTheFirmShownInTheCurrentYear) {
  std::vector<std::string> bloc = Bloc(-1, -1, 40);
  EXPECT_EQ(Importer(FichierOrdres({bloc}), 2), 1);
  ASSERT_EQ(confirmation.questions.size(), 1u);
  // The question names the file; the fixture's -1 stands in the sheet as typed values, which the
  // block replaces: the question says so last.
  EXPECT_EQ(
      confirmation.questions[0],
      "<Persistence_Importer_donnees_entrprise> Gamma, pour l'ann\u00e9e 2022 ?\n"
      "<Persistence_ImportFichierQuestion>\n\n"
      "<Persistence_attention_pas_annee_precisee>\n\n<Persistence_attention_pas_entreprise_precisee>\n\n"
      "<Persistence_ImportRemplace>");
  EXPECT_EQ(QPA[2][3], 40.0f);
  EXPECT_EQ(PVA[2][3], 0.0f);  // as the block gives it

  EXPECT_EQ(Importer(FichierOrdres({Bloc(1, 0, 5)}), 2), 1);
  EXPECT_EQ(confirmation.questions[1],
            "<Persistence_Importer_donnees_entrprise> B\u00eata, pour l'ann\u00e9e 2019 ?\n"
            "<Persistence_ImportFichierQuestion>\n\n<Persistence_ImportRemplace>");
  EXPECT_EQ(QPA[1][0], 5.0f);
}

TEST_F(ImportOrdresTest, AnswersSkipCancelAndYesToAll) {
  const std::string deuxBlocs = FichierOrdres({Bloc(0, 1, 10), Bloc(1, 2, 20), Bloc(1, 2, 30)});
  // Sheets left empty, which the blocks replace without a question of their own.
  for (int e = 0; e < 3; ++e)
    for (int a = 0; a <= 5; ++a) QPA[e][a] = PVA[e][a] = 0.0f;

  confirmation.reponses = {ReponseImport::Passer, ReponseImport::Oui, ReponseImport::Oui};
  EXPECT_EQ(Importer(deuxBlocs), 2);
  EXPECT_EQ(QPA[0][1], 0.0f);
  EXPECT_EQ(QPA[1][2], 30.0f);  // the same firm and year twice: the later block stands
  EXPECT_EQ(confirmation.questions.size(), 3u);
  // « Oui à tout » only while a later block remains: never for the last one, nor for a file of one.
  EXPECT_EQ(confirmation.ouiPourTousOffert, (std::vector<bool>{true, true, false}));
  confirmation.questions.clear();
  confirmation.ouiPourTousOffert.clear();
  QPA[0][1] = 0.0f;
  EXPECT_EQ(Importer(FichierOrdres({Bloc(0, 1, 10)})), 1);
  EXPECT_EQ(confirmation.ouiPourTousOffert, (std::vector<bool>{false}));

  confirmation.questions.clear();
  confirmation.reponses = {ReponseImport::Oui, ReponseImport::Annuler};
  QPA[0][1] = QPA[1][2] = 0.0f;
  EXPECT_EQ(Importer(deuxBlocs), 1);
  EXPECT_EQ(QPA[0][1], 10.0f);
  EXPECT_EQ(QPA[1][2], 0.0f);
  EXPECT_EQ(confirmation.questions.size(), 2u);
  EXPECT_TRUE(confirmation.echecs.empty());

  // Yes to all holds for the rest of its file; the next file asks again, each of its blocks, the
  // one that would replace what the first file brought (30 by 20) as a replacement.
  confirmation.questions.clear();
  confirmation.reponses = {ReponseImport::OuiPourTous};
  QPA[0][1] = 0.0f;
  EXPECT_EQ(Importer(deuxBlocs), 3);
  EXPECT_EQ(confirmation.questions.size(), 1u);
  EXPECT_EQ(QPA[0][1], 10.0f);
  EXPECT_EQ(Importer(deuxBlocs), 3);
  EXPECT_EQ(confirmation.questions.size(), 4u);
  EXPECT_NE(confirmation.questions[2].find("<Persistence_ImportRemplace>"), std::string::npos);

  // After yes to all, a block that would replace a sheet already filled still asks.
  confirmation.questions.clear();
  confirmation.reponses = {ReponseImport::OuiPourTous};
  QPA[0][1] = 0.0f;
  QPA[1][2] = 7.0f;
  EXPECT_EQ(Importer(deuxBlocs), 3);
  ASSERT_EQ(confirmation.questions.size(), 2u);
  EXPECT_NE(confirmation.questions[1].find("<Persistence_ImportRemplace>"), std::string::npos);
}

// The whole file is checked before the first question: a block that stops it, wherever it stands,
// leaves every firm's orders as they were, and the message names the block and why.
TEST_F(ImportOrdresTest, AFileWithOneBadBlockImportsNothingAndNamesIt) {
  struct Cas {
    const char* nom;
    std::string fichier;
    std::string raison;  // after the failure's first line
  };
  std::vector<std::string> coupe = Bloc(2, 2, 99);
  coupe.resize(coupe.size() - 2);
  std::vector<std::string> vide = Bloc(1, 1, 0);
  vide[6] = "";
  std::vector<std::string> fraction = Bloc(1, 1, 0);
  fraction[5] = "Embauches";
  fraction[6] = "1.5";
  std::vector<std::string> moitie = Bloc(1, 1, 0);
  moitie[6] = "12 000";
  // A row the team's file lost or misspelt would import as 0.
  std::vector<std::string> sansPrix = Bloc(1, 1, 0);
  const auto prix = std::find(sansPrix.begin(), sansPrix.end(), "Prix de vente de A");
  sansPrix.erase(prix, prix + 2);
  std::vector<std::string> deuxBlancs = Bloc(1, 1, 0);
  *std::find(deuxBlancs.begin(), deuxBlancs.end(), "Prix de vente de A") = "Prix de vente de  A";
  std::vector<std::string> deuxPoints = Bloc(1, 1, 0);
  *std::find(deuxPoints.begin(), deuxPoints.end(), "Salaire mensuel") = "Salaire mensuel:";
  const Cas cas[] = {
      {"firm outside the game", FichierOrdres({Bloc(0, 1, 10), Bloc(3, 1, 20)}),
       "Bloc 2: hors partie 3 1 (2, 5)"},
      {"year outside the game", FichierOrdres({Bloc(0, 1, 10), Bloc(1, 6, 20)}),
       "Bloc 2: hors partie 1 6 (2, 5)"},
      {"a firm number that is no number", FichierOrdres({Bloc(0, 1, 10), {"A", "B", "deux", "C", "1"}}),
       "Bloc 2: <Persistence_ImportEntreprise>=deux"},
      {"a year number read in part", FichierOrdres({Bloc(0, 1, 10), {"A", "B", "1", "C", "2abc"}}),
       "Bloc 2: <Persistence_ImportAnnee>=2abc"},
      {"an empty firm number", FichierOrdres({Bloc(0, 1, 10), {"A", "B", " ", "C", "1"}}),
       "Bloc 2: <Persistence_ImportEntreprise> vide"},
      {"no end line", FichierOrdres({Bloc(0, 1, 10)}, ""), "<Persistence_ImportSansFin>"},
      {"a block that breaks off", FichierOrdres({Bloc(0, 1, 10), coupe}, ""),
       "Bloc 2: <Persistence_ImportBlocIncomplet>"},
      {"a negative quantity", FichierOrdres({Bloc(0, 1, 10), Bloc(1, 1, -5)}),
       "Bloc 2: 2|B\u00eata|<Ordre_NomChamp_EditQPA>|-5|"},
      // Not the next line's label: the value itself is named empty.
      {"an empty value", FichierOrdres({Bloc(0, 1, 10), vide}),
       "Bloc 2: vide:2|B\u00eata|<Ordre_NomChamp_EditQPA>"},
      {"a count with a fraction", FichierOrdres({Bloc(0, 1, 10), fraction}),
       "Bloc 2: Fichier_ValeurNonEntiere:2|B\u00eata|<Ordre_NomChamp_EditEMB>|1.5"},
      {"a number read in part", FichierOrdres({Bloc(0, 1, 10), moitie}),
       "Bloc 2: Fichier_ValeurIllisible:2|B\u00eata|<Ordre_NomChamp_EditQPA>|12 000"},
      {"a row missing", FichierOrdres({Bloc(0, 1, 10), sansPrix}),
       "Bloc 2: manque:2|B\u00eata|Prix de vente de A|<Ordre_NomChamp_EditPVA>"},
      {"a label with two blanks", FichierOrdres({Bloc(0, 1, 10), deuxBlancs}),
       "Bloc 2: inconnue:2|B\u00eata|Prix de vente de  A"},
      {"a label with a colon", FichierOrdres({Bloc(0, 1, 10), deuxPoints}),
       "Bloc 2: inconnue:2|B\u00eata|Salaire mensuel:"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    confirmation = {};
    QPA[0][1] = PVA[0][1] = -1.0f;
    const CopiePartie avant;
    EXPECT_EQ(Importer(c.fichier), 0);
    EXPECT_TRUE(avant.Differences().empty());
    EXPECT_TRUE(confirmation.questions.empty());
    ASSERT_EQ(confirmation.echecs.size(), 1u);
    EXPECT_EQ(confirmation.echecs[0].rfind(
                  "L'importation du fichier equipe.itn a \u00e9chou\u00e9.\n\n" + c.raison, 0),
              0u)
        << confirmation.echecs[0];
  }

  // A file that does not open: nothing imported, and the message names it with the system's cause.
  confirmation = {};
  EXPECT_EQ(P().ImporterFichier("/dossier/absent/equipe.itn", confirmation, 0), 0);
  EXPECT_EQ(confirmation.echecs, std::vector<std::string>{"/dossier/absent/equipe.itn: <Lecture_Absent>"});

  // A folder, or a named pipe (never opened, since that waits for a writer): the failure message
  // naming what stands there, nothing imported.
  const test::TubeNomme tube("x.itn");
  for (const std::string& chemin : {std::string(TN_TEST_DATA), tube.Chemin()}) {
    SCOPED_TRACE(chemin);
    confirmation = {};
    const CopiePartie avant;
    EXPECT_EQ(P().ImporterFichier(chemin, confirmation, 0), 0);
    EXPECT_TRUE(avant.Differences().empty());
    EXPECT_TRUE(confirmation.questions.empty());
    ASSERT_EQ(confirmation.echecs.size(), 1u);
    EXPECT_EQ(confirmation.echecs[0],
              "L'importation du fichier " + chemin + " a \u00e9chou\u00e9.\n\n<Fichier_PasUnFichier>");
  }
}

TEST_F(ImportOrdresTest, BlocksFollowTheFormOfTheGameLoadedLast) {
  P().FichierB2B = true;
  std::vector<std::string> bloc = {"A", "B", "0", "C", "1"};
  const std::vector<std::string> paires = test::PairesOrdres({{"Quantite de produit A", "12"}});
  bloc.insert(bloc.end(), paires.begin(), paires.end());
  bloc.push_back("[fin variable fo eleve]");
  for (int k = 1; k <= 3; ++k) bloc.insert(bloc.end(), {"dc", "", "dp", "", "mc", "0", "mp", "0"});
  bloc.insert(bloc.end(), {"Comentaire ponctuel", "bien", "nombre de sous-traitants", "0",
                           "Achat SS Traitance ABC", "Prix SS Traitance ABC"});
  EXPECT_EQ(Importer(FichierOrdres({bloc})), 1);
  EXPECT_EQ(QPA[0][1], 12.0f);
  EXPECT_EQ(COMMENTAIRE_PONCTUEL[0][1], "bien");
  EXPECT_TRUE(confirmation.echecs.empty());
}

TEST_F(ImportOrdresTest, ANegativeOrderIsRefusedWithTheImportsMessageButAForecast) {
  for (const VariableFeuilleOrdre& v : P().VariablesFeuilleOrdre) {
    SCOPED_TRACE(v.libelle);
    confirmation = {};
    const CopiePartie avant;
    const std::string fichier = FichierOrdres({BlocValeur(std::string(v.libelle), "-1")});
    if (v.negatifPermis) {
      EXPECT_EQ(Importer(fichier), 1);
      EXPECT_EQ((*v.table)[1][2], -1.0f);
      continue;
    }
    EXPECT_EQ(Importer(fichier), 0);
    EXPECT_TRUE(avant.Differences().empty());
    EXPECT_TRUE(confirmation.questions.empty());
    ASSERT_EQ(confirmation.echecs.size(), 1u);
    EXPECT_NE(confirmation.echecs[0].find("equipe.itn"), std::string::npos);
  }
}

// What the order form cannot hold is refused whatever the field, naming the team, the field and
// the value; the form's extremes are imported as they stand.
TEST_F(ImportOrdresTest, AValueBeyondTheOrderFormsBoundsIsRefusedWithTeamFieldAndValue) {
  DefinirSourceTextes([](const std::string& cle) -> std::string {
    if (cle == "Persistence_ImportEchoue") return "L'importation du fichier %s a \u00e9chou\u00e9.";
    if (cle == "Persistence_ImportBloc") return "Bloc %s: %s";
    if (cle == "Fichier_DecisionHorsLimites") return "%s|%s|%s|%s|%s";
    if (cle == "Fichier_LimitesDecision") return "%s..%s";
    return "<" + cle + ">";
  });
  for (const VariableFeuilleOrdre& v : P().VariablesFeuilleOrdre) {
    struct Cas {
      std::string texte;
      bool accepte;
      std::string lu;  // as the message quotes it: as the file holds it
    };
    const std::string grand = "34" + std::string(37, '0');
    std::vector<Cas> cas = {{grand, false, grand}, {"-" + grand, false, "-" + grand}, {"0", true, ""}};
    cas.push_back({"2147483647", true, ""});
    // One step past the largest: never shown as the bound it passes.
    cas.push_back({"2147483904", false, "2147483904"});
    // A count takes no fraction at all (a test of its own).
    if (v.genre != GenreNombre::Compte) {
      // Too long to be quoted whole: quoted as its value, never cut into "0.000…".
      cas.push_back({"0." + std::string(44, '0') + "1", false, "1.4013e-45"});
      cas.push_back({"0.01", true, ""});
      cas.push_back({"0.009999999", false, "0.009999999"});
      cas.push_back({"0,009", false, "0,009"});
    }
    if (v.negatifPermis) cas.push_back({"-2147483648", true, ""});
    for (const Cas& c : cas) {
      SCOPED_TRACE(std::string(v.libelle) + " " + c.texte);
      confirmation = {};
      const CopiePartie avant;
      const std::string fichier = FichierOrdres({BlocValeur(std::string(v.libelle), c.texte)});
      if (c.accepte) {
        EXPECT_EQ(Importer(fichier), 1);
        EXPECT_TRUE(confirmation.echecs.empty());
        continue;
      }
      EXPECT_EQ(Importer(fichier), 0);
      EXPECT_TRUE(avant.Differences().empty());
      EXPECT_TRUE(confirmation.questions.empty());
      ASSERT_EQ(confirmation.echecs.size(), 1u);
      const std::string bornes = v.negatifPermis ? "<Fichier_LimitesDecisionSignee>" : "0.01..2 147 483 647";
      EXPECT_NE(
          confirmation.echecs[0].find("2|B\u00eata|" + NomDecisionDansFichier(v) + "|" + c.lu + "|" + bornes),
          std::string::npos)
          << confirmation.echecs[0];
    }
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn

namespace tn {
namespace {
namespace TN_FICHIER {

// A number that cannot be read is refused as one out of bounds, never read as 0 nor taken for a
// broken file: the message names the team, the field and the text, and nothing of the block is
// imported.
TEST_F(ImportOrdresTest, AnUnreadableNumberIsRefusedWithTeamFieldAndText) {
  DefinirSourceTextes([](const std::string& cle) -> std::string {
    if (cle == "Persistence_ImportEchoue") return "L'importation du fichier %s a \u00e9chou\u00e9.";
    if (cle == "Persistence_ImportBloc") return "Bloc %s: %s";
    if (cle == "Fichier_ValeurIllisible") return "%s|%s|%s|%s";
    return "<" + cle + ">";
  });
  struct Cas {
    std::string champ, texte;
    std::string nom;     // as the order form names the field
    std::string cite{};  // as the message quotes the text, when not as it stands
  };
  const Cas cas[] = {
      {"Embauches", "nan", "<Ordre_NomChamp_EditEMB>"},
      {"Embauches", "inf", "<Ordre_NomChamp_EditEMB>"},
      {"Embauches", "1e39", "<Ordre_NomChamp_EditEMB>"},
      {"Embauches", "abc", "<Ordre_NomChamp_EditEMB>"},
      {"Prix de vente de A", "douze euros", "<Ordre_NomChamp_EditPVA>"},
      {"Montant charge exceptionnelle 1", "1e39", "<Ordre_NomChamp_EditCEMontant1>"},
      {"Ressource Exceptionnelle Dette Montant", "x", "<Ordre_NomChamp_EditDetteExceptionnellleMontant>"},
      {"Achat SS Traitance ABC", "cinq", "<Fichier_SousTraitanceAchat>"},
      // A file of another encoding: a NUL of UTF-16 never cuts the message, UTF-8 bytes read as the
      // Windows code page show as the text they were.
      {"Embauches", std::string("12\0x", 4), "<Ordre_NomChamp_EditEMB>", "12\\x00x"},
      {"Embauches",
       "12\xE2\x80\xAF"
       "000",
       "<Ordre_NomChamp_EditEMB>", "12\u202f000"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.champ + " " + c.texte);
    confirmation = {};
    std::vector<std::string> bloc = {"[-- ordres --]", "entreprise", "1", "annee", "2"};
    const bool decision = P().VariablesFeuilleOrdre.Index(c.champ) >= 0;
    const std::vector<std::string> paires =
        decision ? test::PairesOrdres({{c.champ, c.texte}}) : test::PairesOrdres();
    bloc.insert(bloc.end(), paires.begin(), paires.end());
    bloc.push_back("[fin variable fo eleve]");
    if (!decision) {
      const bool ressource = c.champ.rfind("Ressource", 0) == 0;
      const bool sousTraitance = c.champ.rfind("Achat SS", 0) == 0;
      for (int k = 1; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        const bool ici = !ressource && !sousTraitance && k == 1;
        bloc.insert(bloc.end(),
                    {"Description Charge Exceptionnelle " + n, "charge",
                     "Description Produit Exceptionnel " + n, "produit", "Montant charge exceptionnelle " + n,
                     ici ? c.texte : "0", "Montant produit exceptionnel " + n, "0"});
      }
      if (sousTraitance)
        bloc.insert(bloc.end(),
                    {"Comentaire ponctuel", "", "nombre de sous-traitants", "1", "Achat SS Traitance ABC",
                     "5", c.texte, "0", "Prix SS Traitance ABC", "1", "2", "3"});
      else
        bloc.insert(bloc.end(), {"Comentaire ponctuel", "", "nombre de sous-traitants", "0",
                                 "Achat SS Traitance ABC", "Prix SS Traitance ABC"});
      if (ressource)
        bloc.insert(bloc.end(), {"Ressource Exceptionnelle Propre Description", "apport",
                                 "Ressource Exceptionnelle Propre Montant", "0",
                                 "Ressource Exceptionnelle Dette Description", "dette",
                                 "Ressource Exceptionnelle Dette Montant", c.texte, "[fin]"});
    }
    bloc.push_back("[fin variable fo]");
    const CopiePartie avant;
    EXPECT_EQ(Importer(FichierOrdres({bloc})), 0);
    EXPECT_TRUE(avant.Differences().empty());
    EXPECT_TRUE(confirmation.questions.empty());
    ASSERT_EQ(confirmation.echecs.size(), 1u);
    EXPECT_NE(confirmation.echecs[0].find("2|B\u00eata|" + c.nom + "|" + (c.cite.empty() ? c.texte : c.cite)),
              std::string::npos)
        << confirmation.echecs[0];
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
