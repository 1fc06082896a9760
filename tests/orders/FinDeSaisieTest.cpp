// The roads that store the sheet shown, without a window: each stores it only through its checks,
// and one that asks a question first (the sheets never filled in, the print options, an import's
// blocks, the sheets a duplication would replace) keeps what it stored only when it is carried out. A number
// typed half before such a question and half after it is stored whole or not at all.

#include "orders/FinDeSaisie.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "files/ConfirmationImport.h"
#include "files/Persistence.h"
#include "model/GameData.h"
#include "orders/DuplicationOrdre.h"
#include "orders/FeuilleOrdre.h"
#include "orders/ImportOrdres.h"
#include "orders/LigneSousTraitance.h"
#include "orders/ValiderSaisie.h"
#include "platform/Dialogues.h"
#include "services/Messages.h"
#include "tests/support/GameFixture.h"
#include "tests/support/PairesOrdres.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// The import's questions, answered `bloc` for a plain block and `remplacement` for one that would
// replace what was typed.
class Reponses final : public ConfirmationImport {
 public:
  ReponseImport Confirmer(const std::string&) override {
    ++questions;
    return bloc;
  }
  ReponseImport ConfirmerRemplacement(const std::string&) override {
    ++questions;
    return remplacement;
  }
  void SignalerEchec(const std::string&) override {}
  ReponseImport bloc = ReponseImport::Oui;
  ReponseImport remplacement = ReponseImport::Passer;
  int questions = 0;
};

// The duplication's questions, one a firm whose sheet it would replace: answered from `script`, then
// closed without a choice.
class QuestionsDuplication final : public BoitesDialogue {
 public:
  explicit QuestionsDuplication(std::vector<Reponse> reponses) : script(std::move(reponses)) {}
  void Message(const std::string&, const std::string&, Icone) override {}
  Reponse Question(const std::string&, const std::string&, Boutons, Reponse, Reponse sansEffet,
                   Icone) override {
    const std::size_t n = questions++;
    return n < script.size() ? script[n] : sansEffet;
  }
  std::vector<Reponse> script;
  std::size_t questions = 0;
};

// The roads below take the fixture as a parameter: its members are open to them.
class RoutesSaisie : public test::GameFixture {
 public:
  void SetUp() override {
    GameFixture::SetUp();
    services.AjouterMonnaieDemarrage();
    Persistence::Liberer();
    NombreEntreprises = 3;
    NombreAnnees = 5;
    AnneeCourante = 2;
    AnneeInitiale = 2020;
    webIdPartie = -1;
    salaireMin = 9.0f;
    NOMBREDOUVRIER[0][1] = 10.0f;  // workers at the start of the year: a wage is due
    for (int e = 0; e < NombreEntreprises; ++e) {
      NomEntreprise[e] = "Firme" + std::to_string(e + 1);
      SAL[e][2] = 1000.0f;  // every sheet filled in
    }
    QPA[0][2] = 250.0f;
    AlerteSaisieIncompleteActive = 1;
    dossier = std::filesystem::temp_directory_path() / ("tn-routes-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dossier);
    Ouvrir();
  }
  void TearDown() override {
    std::filesystem::remove_all(dossier);
    Persistence::Liberer();
    GameFixture::TearDown();
  }

  // The form shown anew on firm 1's sheet, through the real checks.
  void Ouvrir() {
    feuille = std::make_unique<FeuilleOrdre>(services.monnaies);
    feuille->FormShow();
    feuille->validerSaisie = [this] {
      return ValiderSaisie(*feuille, services.monnaies, {dialogues, alerte, [](auto, auto) {}});
    };
    lignes = std::make_unique<SousTraitanceOrdre>(services.monnaies);
    lignes->Construire();
    dialogues.demandes.clear();
    dialogues.fermerLesAutres = true;  // a question of the checks is closed without a choice
    alertes = 0;
  }

  // A team file with one block of the current year for `entreprise` (from 0), with its quantity
  // of A.
  std::string Fichier(int entreprise, int quantite) {
    std::vector<std::string> contenu = {"Ordres",     "[-- ordres --]",
                                        "entreprise", std::to_string(entreprise),
                                        "annee",      std::to_string(AnneeCourante)};
    for (const std::string& l : test::PairesOrdres({{"Quantite de produit A", std::to_string(quantite)}}))
      contenu.push_back(l);
    contenu.insert(contenu.end(), {"[fin variable fo eleve]", "[fin variable fo]", "[fin fichier]"});
    const std::string chemin = (dossier / ("f" + std::to_string(++fichiers) + ".itn")).string();
    std::ofstream f(chemin, std::ios::binary);
    for (const std::string& l : contenu) f << l << "\r\n";
    return chemin;
  }

  // The close box: its question answered `reponse`, the never-filled one Oui.
  bool CaseDeFermeture(Reponse reponse) {
    dialogues.Repondre({reponse});
    reponseAlerte = Reponse::Oui;
    return FermerSaisie(*feuille, *lignes, dialogues, alerte);
  }

  test::ServicesDeTest services{std::string("00")};
  test::FauxDialogues dialogues;
  std::unique_ptr<FeuilleOrdre> feuille;
  std::unique_ptr<SousTraitanceOrdre> lignes;
  Reponse reponseAlerte = Reponse::Oui;
  int alertes = 0;
  const DemandeAlerte alerte = [this](const std::string&, const std::string&) {
    ++alertes;
    return ReponseAlerte{reponseAlerte, false};
  };
  std::filesystem::path dossier;
  int fichiers = 0;
};

// « 1 » typed over the 250 of the quantity, a command that asks first and whose question is
// dismissed, « 75 » typed after it (the box shows 175), then the close box: Oui stores 175, Non
// leaves the 250 there was before the number was begun, never its first digit.
TEST_F(RoutesSaisie, ANumberTypedAroundADismissedQuestionIsStoredWholeOrNotAtAll) {
  struct Route {
    const char* nom;
    std::function<bool(RoutesSaisie&)> prendre;  // true when the form closes or the command is done
  };
  const Route routes[] = {
      {"Fin de saisie, another firm's empty sheet: No",
       [](RoutesSaisie& t) {
         SAL[1][2] = 0.0f;
         t.reponseAlerte = Reponse::Non;
         return BouttonFinClick(*t.feuille, *t.lignes, t.alerte);
       }},
      {"the close box: Oui, then another firm's empty sheet: No",
       [](RoutesSaisie& t) {
         SAL[1][2] = 0.0f;
         t.dialogues.Repondre({Reponse::Oui});
         t.reponseAlerte = Reponse::Non;
         return FermerSaisie(*t.feuille, *t.lignes, t.dialogues, t.alerte);
       }},
      {"print, its options cancelled",
       [](RoutesSaisie& t) {
         return EnregistrerPourCommande(*t.feuille, *t.lignes, [] {
           EXPECT_EQ(QPA[0][2], 1.0f) << "the options and their preview read the sheet typed";
           return false;
         });
       }},
      {"import, its first question cancelled",
       [](RoutesSaisie& t) {
         Reponses reponses;
         reponses.bloc = ReponseImport::Annuler;
         return ImporterOrdres(*t.feuille, *t.lignes, {t.Fichier(1, 40)}, reponses) > 0;
       }},
  };
  for (const Route& route : routes)
    for (const Reponse fermeture : {Reponse::Oui, Reponse::Non}) {
      SCOPED_TRACE(std::string(route.nom) +
                   ", then the close box: " + (fermeture == Reponse::Oui ? "Oui" : "Non"));
      QPA[0][2] = 250.0f;
      QPA[1][2] = 0.0f;
      for (int e = 0; e < NombreEntreprises; ++e) SAL[e][2] = 1000.0f;
      Ouvrir();
      feuille->Saisir("EditQPA", "1");
      ASSERT_FALSE(route.prendre(*this));
      EXPECT_EQ(QPA[0][2], 250.0f) << "a command not carried out stores nothing";
      EXPECT_EQ(QPA[1][2], 0.0f);
      EXPECT_FALSE(feuille->OrdresModifies) << "nothing to compute";
      EXPECT_EQ(feuille->Texte("EditQPA"), "1") << "the typing stays";
      EXPECT_FALSE(FermetureSansEffet(*feuille, *lignes)) << "still to be stored";

      for (int e = 0; e < NombreEntreprises; ++e) SAL[e][2] = 1000.0f;
      feuille->Saisir("EditQPA", "175");
      dialogues.demandes.clear();
      EXPECT_TRUE(CaseDeFermeture(fermeture));
      ASSERT_EQ(dialogues.demandes.size(), 1u);
      EXPECT_EQ(dialogues.demandes[0].titre, Msg("Ordre_FermerSaisieNonEnregistree_Title"));
      EXPECT_EQ(QPA[0][2], fermeture == Reponse::Oui ? 175.0f : 250.0f);
      EXPECT_EQ(feuille->OrdresModifies, fermeture == Reponse::Oui) << "the year is computed only with 175";
    }
}

// A wage of 1 (the minimum is 9) goes through no road that stores the sheet: the check refuses it
// (closed without a choice, which goes back to the wage) and the road stores nothing, an import
// bringing nothing in either. A wage the checks accept is stored by the roads carried out, and by
// none that is cancelled at its question: a duplication cancelled at its second firm takes back
// the copy made to the first.
TEST_F(RoutesSaisie, ASheetIsStoredOnlyThroughItsChecksAndACancelledRoadStoresNothing) {
  struct Route {
    const char* nom;
    bool faite;                                  // carried out with a sheet the checks accept
    std::function<bool(RoutesSaisie&)> prendre;  // true when carried out
    int blocImporte = -1;                        // the firm whose block it brings in, if any
  };
  const auto importer = [](int entreprise, ReponseImport bloc, ReponseImport remplacement) {
    return [=](RoutesSaisie& t) {
      Reponses reponses;
      reponses.bloc = bloc;
      reponses.remplacement = remplacement;
      const int blocs = ImporterOrdres(*t.feuille, *t.lignes, {t.Fichier(entreprise, 40)}, reponses);
      EXPECT_EQ(reponses.questions > 0, t.dialogues.demandes.empty())
          << "a sheet refused never reaches the import's questions";
      return blocs > 0;
    };
  };
  // Firms 2 and 3 ticked, both sheets filled: a question each.
  const auto dupliquer = [](std::vector<Reponse> reponses) {
    return [=](RoutesSaisie& t) {
      SAL[1][2] = SAL[2][2] = 1000.0f;  // what a road before may have left
      QuestionsDuplication questions(reponses);
      const bool faite = DupliquerOrdres(*t.feuille, {false, true, true}, questions);
      EXPECT_EQ(questions.questions > 0, t.dialogues.demandes.empty())
          << "a sheet refused never reaches the duplication's questions";
      return faite;
    };
  };
  const Route routes[] = {
      {"a change of firm", true, [](RoutesSaisie& t) { return t.feuille->ChoisirEntreprise(1); }},
      {"import, its question cancelled", false, importer(1, ReponseImport::Annuler, ReponseImport::Passer)},
      {"import, its block passed over", false, importer(1, ReponseImport::Passer, ReponseImport::Passer)},
      {"import over the sheet typed, kept by its default", false,
       importer(0, ReponseImport::Oui, ReponseImport::Passer)},
      {"import of another firm's block", true, importer(1, ReponseImport::Oui, ReponseImport::Oui), 1},
      {"print, its options cancelled", false,
       [](RoutesSaisie& t) { return EnregistrerPourCommande(*t.feuille, *t.lignes, [] { return false; }); }},
      {"print", true,
       [](RoutesSaisie& t) { return EnregistrerPourCommande(*t.feuille, *t.lignes, [] { return true; }); }},
      {"duplication, firm 2 copied then Annuler at firm 3", false,
       dupliquer({Reponse::Oui, Reponse::Annuler})},
      {"duplication, its question closed", false, dupliquer({})},
      {"duplication, firm 2 kept, firm 3 copied", true, dupliquer({Reponse::Non, Reponse::Oui})},
      {"Fin de saisie", true,
       [](RoutesSaisie& t) { return BouttonFinClick(*t.feuille, *t.lignes, t.alerte); }},
      {"the close box: Oui", true, [](RoutesSaisie& t) { return t.CaseDeFermeture(Reponse::Oui); }},
  };
  for (const Route& route : routes)
    for (const bool accepte : {false, true}) {
      SCOPED_TRACE(std::string(route.nom) + (accepte ? ", a wage accepted" : ", a wage refused"));
      SAL[0][2] = 1000.0f;
      QPA[0][2] = 250.0f;
      QPA[1][2] = 0.0f;
      Ouvrir();
      feuille->Saisir("EditSAL", accepte ? "1200" : "1");
      const bool faite = route.prendre(*this);
      EXPECT_EQ(faite, accepte && route.faite);
      const bool stockee = accepte && route.faite;
      EXPECT_EQ(SAL[0][2], stockee ? 1200.0f : 1000.0f);
      EXPECT_EQ(QPA[1][2], stockee && route.blocImporte == 1 ? 40.0f : 0.0f);
      EXPECT_EQ(QPA[0][2], 250.0f) << "the firm's own block is never imported over its sheet here";
      EXPECT_EQ(feuille->OrdresModifies, stockee);
      const bool refusee = std::any_of(
          dialogues.demandes.begin(), dialogues.demandes.end(),
          [](const auto& d) { return d.titre.find(Msg("Ordre_SalaireInacceptable")) != std::string::npos; });
      EXPECT_EQ(refusee, !accepte) << "the check said why";
      if (!stockee) {
        EXPECT_EQ(feuille->entrepriseCourante, 0);
        EXPECT_EQ(feuille->Texte("EditSAL"), accepte ? "1200" : "1") << "the typing stays";
        EXPECT_TRUE(feuille->SaisieNonEnregistree) << "still to be stored";
      }
    }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
