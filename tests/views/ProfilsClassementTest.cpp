// Ranking profiles in the rankings: the name proposed, a profile made of the current settings,
// applied back, deleted, and the profile files loaded (added, in place, or not at all) and saved,
// with the faults a file can bring.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "files/Persistence.h"
#include "model/GameData.h"
#include "model/Profil.h"
#include "services/EchecEcriture.h"
#include "tests/support/DisquePlein.h"
#include "tests/support/DroitsOrdinaires.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"
#include "tests/views/NumerosCriteres.h"
#include "views/Classements.h"

namespace tn {
namespace {
namespace TN_FICHIER {

namespace fs = std::filesystem;

using test::kCA;
using test::kResultat;
constexpr int kRecherche = 20;  // criterion number of the catalogue

// The fixture owns the list of profiles and lends it to the ranking code, so a test can fill or
// change `profils` directly and a Classements sees it at once. In that list a profile is chosen by
// an item counted from 1: item 1 is profils[0], and item 0 is the empty line.
class ProfilsClassementTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // The code under test keeps this address, so tests change the contents of `profils` and never
    // need to lend it again.
    DefinirProfils(&profils);
    NombreEntreprises = 3;
    AnneeCourante = 4;
    // The random suffix keeps two test processes running at the same time out of each other's
    // folder.
    dossier = fs::temp_directory_path() / ("tn-profils-classement-" + std::to_string(std::random_device{}()));
    fs::create_directories(dossier);
  }
  void TearDown() override {
    // The list dies with the fixture, so its address is withdrawn here and no pointer to a
    // destroyed vector outlives the test.
    DefinirProfils(nullptr);
    std::error_code ignore;
    // The overloads taking an error code do not throw, so a folder that cannot be cleaned up does
    // not stop the base TearDown from running.
    fs::permissions(dossier, fs::perms::owner_all, ignore);
    fs::remove_all(dossier, ignore);
    GameFixture::TearDown();
  }

  // A slot holds the catalogue's entry for a criterion, not its number, hence the lookup. A
  // profile stores the number itself, which is why the tests compare `criteres` with kCA but
  // `CritereSlot` with EntreeVariable[kCA].
  void Placer(Classements& c, int k, int numero, int w) {
    c.CritereSlot[k] = c.catalogue.EntreeVariable[numero];
    c.ponderations[k] = w;
  }

  // A profile file holding `liste`, written by the file code.
  std::string Fichier(const std::string& nom, const std::vector<Profil>& liste) {
    // Saving writes the shared list, so `liste` takes its place for the time of the save and the
    // test's own list is put back after. Passing `profils` itself as `liste` works too: assigning
    // a vector to itself changes nothing.
    const std::vector<Profil> garde = profils;
    profils = liste;
    const std::string chemin = (dossier / nom).string();
    Classements c;
    // The confirmation of this save goes to a separate recorder, so it does not add to the
    // requests a test counts in `dialogues`.
    test::FauxDialogues muet;
    EXPECT_TRUE(c.SauvegarderProfils(chemin, Persistence::Instance(), muet));
    profils = garde;
    return chemin;
  }

  // Every slot is empty, every weight is 1 and the period is one year, so two profiles made with
  // the same title are equal in every setting. The loading cases rely on this to get a duplicate.
  static Profil Nomme(const std::string& titre) {
    Profil p;
    p.titre = titre;
    p.nombreAnnees = 1;
    p.criteres.fill(CRITERE_VIDE);
    p.ponderations.fill(1);
    return p;
  }

  std::vector<std::string> Titres() const {
    std::vector<std::string> titres;
    for (const Profil& p : profils) titres.push_back(p.titre);
    return titres;
  }

  test::ServicesDeTest services{"00"};
  // Answers are queued with Repondre before the call that asks, and each dialog shown is read back
  // from `demandes` in order.
  test::FauxDialogues dialogues;
  std::vector<Profil> profils;
  fs::path dossier;
};

TEST_F(ProfilsClassementTest, ProposedNameFollowsTheNumberOfProfiles) {
  Classements c;
  EXPECT_EQ(c.NomProfilPropose(), "profil 1");
  c.AjouterProfil(c.NomProfilPropose());
  // The number is the size of the list plus one: 0 profiles give 1, 1 gives 2, and the five loaded
  // below give 6 although none of them is titled "profil".
  EXPECT_EQ(c.NomProfilPropose(), "profil 2");

  profils.clear();
  for (int k = 1; k <= 5; ++k) profils.push_back(Nomme("p" + std::to_string(k)));
  const std::string cinq = Fichier("cinq.PTN", profils);
  // Loading into a list that holds something asks whether to add or replace; emptying it first
  // takes the path without a question.
  profils.clear();
  ASSERT_EQ(c.ChargerProfils(cinq, Persistence::Instance(), dialogues), ChargementProfils::Charge);
  EXPECT_TRUE(dialogues.demandes.empty()) << "an empty list asks nothing";
  EXPECT_EQ(c.NomProfilPropose(), "profil 6");
}

TEST_F(ProfilsClassementTest, NameCheckIsExactToTheCharacter) {
  EXPECT_TRUE(Classements::NomProfilLibre("")) << "an empty list takes any name, the empty one too";
  profils = {Nomme("Profil A"), Nomme("")};
  EXPECT_FALSE(Classements::NomProfilLibre("Profil A"));
  EXPECT_FALSE(Classements::NomProfilLibre(""));
  EXPECT_TRUE(Classements::NomProfilLibre("profil a"));
  // Neither case nor a trailing space is folded away, so both variants count as new names.
  EXPECT_TRUE(Classements::NomProfilLibre("Profil A "));
}

TEST_F(ProfilsClassementTest, ProfileKeepsTheSettingsAndRestoresExactlyThem) {
  Classements c;
  Placer(c, 0, kCA, 3);
  Placer(c, 3, kResultat, 5);
  Placer(c, 6, kRecherche, 2);
  c.ponderations[9] = 4;  // an empty slot's weight is kept too
  c.nombreAnnees = 2;
  c.AjouterProfil("trois critères");
  ASSERT_EQ(profils.size(), 1u);
  const Profil& p = profils[0];
  EXPECT_EQ(p.nombreAnnees, 2);
  EXPECT_EQ(p.criteres[0], kCA);
  EXPECT_EQ(p.criteres[3], kResultat);
  EXPECT_EQ(p.criteres[6], kRecherche);
  EXPECT_EQ(p.criteres[1], CRITERE_VIDE);
  EXPECT_EQ(p.ponderations[9], 4);
  EXPECT_EQ(c.profilSelectionne, 1) << "the new profile is selected";

  // Other settings in every slot, then the profile applied.
  Classements d;
  // Every slot is filled beforehand, so one that the profile leaves empty must really be cleared:
  // a leftover kRecherche would show in the comparison.
  for (int k = 0; k < NB_SLOTS_CLASSEMENT; ++k) Placer(d, k, kRecherche, 1);
  d.nombreAnnees = 4;
  ASSERT_TRUE(d.AppliquerProfil(1));
  for (int k = 0; k < NB_SLOTS_CLASSEMENT; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(d.CritereSlot[k], c.CritereSlot[k]);
    EXPECT_EQ(d.ponderations[k], c.ponderations[k]);
    // The right side is true for the slots that must have no text, that is all but 0, 3 and 6.
    EXPECT_EQ(d.TexteSlot(k).empty(), k != 0 && k != 3 && k != 6);
  }
  EXPECT_EQ(d.nombreAnnees, 2);
  EXPECT_EQ(d.profilSelectionne, 1);
  // `c` has the same settings and computes its grid by an explicit call; `d` had only
  // AppliquerProfil to compute its own.
  c.AfficherClassement();
  EXPECT_EQ(d.grille, c.grille) << "the ranking is computed again";
}

TEST_F(ProfilsClassementTest, AppliedYearsStayWithinThePlayedYears) {
  // With three years played the period must lie between 1 and 3: the profile's 5 comes down to 3
  // and its 0 goes up to 1.
  AnneeCourante = 3;
  Profil cinq = Nomme("cinq ans");
  cinq.nombreAnnees = 5;
  Profil zero = Nomme("zéro an");
  zero.nombreAnnees = 0;
  profils = {cinq, zero};
  Classements c;
  ASSERT_TRUE(c.AppliquerProfil(1));
  EXPECT_EQ(c.nombreAnnees, 3);
  ASSERT_TRUE(c.AppliquerProfil(2));
  EXPECT_EQ(c.nombreAnnees, 1);
}

TEST_F(ProfilsClassementTest, EmptyItemOrNoItemAppliesNothing) {
  profils = {Nomme("un")};
  Classements c;
  Placer(c, 2, kCA, 3);
  // With one profile the only valid item is 1: 0 is the empty line, -1 no selection, and 2 is past
  // the end.
  for (const int item : {0, -1, 2}) {
    SCOPED_TRACE(item);
    EXPECT_FALSE(c.AppliquerProfil(item));
    EXPECT_EQ(c.CritereSlot[2], c.catalogue.EntreeVariable[kCA]);
  }
}

TEST_F(ProfilsClassementTest, UnknownCriterionLeavesItsSlotEmpty) {
  Profil p = Nomme("inconnu");
  p.criteres[0] = kCA;
  p.criteres[1] = 57;
  p.criteres[2] = -7;
  profils = {p};
  Classements c;
  // Slot 1 starts filled, so the -1 expected below shows that an unknown criterion clears the slot
  // instead of leaving the old one.
  Placer(c, 1, kRecherche, 1);
  ASSERT_TRUE(c.AppliquerProfil(1));
  EXPECT_EQ(c.CritereSlot[0], c.catalogue.EntreeVariable[kCA]);
  EXPECT_EQ(c.CritereSlot[1], -1);
  EXPECT_EQ(c.CritereSlot[2], -1);

  // In a file, the loader empties such a slot already.
  const std::string chemin = Fichier("inconnu.PTN", {p});
  profils.clear();
  ASSERT_EQ(c.ChargerProfils(chemin, Persistence::Instance(), dialogues), ChargementProfils::Charge);
  ASSERT_EQ(profils.size(), 1u);
  // Read before any profile is applied, so the change from 57 can only come from the file's round
  // trip.
  EXPECT_EQ(profils[0].criteres[1], CRITERE_VIDE);
}

TEST_F(ProfilsClassementTest, DeletingTakesTheSelectedProfileOnly) {
  profils = {Nomme("un"), Nomme("deux"), Nomme("trois"), Nomme("quatre")};
  Classements c;
  Placer(c, 0, kCA, 2);
  // Item 3 is profils[2], "trois". An index counted from 0 would take "quatre" instead.
  c.profilSelectionne = 3;
  ASSERT_TRUE(c.SupprimerProfil());
  EXPECT_EQ(Titres(), (std::vector<std::string>{"un", "deux", "quatre"}));
  EXPECT_EQ(c.profilSelectionne, -1) << "nothing is selected after the list is refilled";
  EXPECT_EQ(c.CritereSlot[0], c.catalogue.EntreeVariable[kCA]) << "the slots keep their settings";
  // Three profiles remain, so 4, valid before the deletion, is now one past the last item.
  for (const int item : {-1, 0, 4}) {
    c.profilSelectionne = item;
    EXPECT_FALSE(c.SupprimerProfil());
  }
  EXPECT_EQ(profils.size(), 3u);
}

// One answer to the loading question, with the list and result expected. `nom` ends the test's
// name, so it may hold only letters, digits and underscores.
struct CasChargement {
  const char* nom;
  Reponse reponse;
  std::vector<std::string> titres;
  ChargementProfils resultat;
};

class ChargementCas : public ProfilsClassementTest, public ::testing::WithParamInterface<CasChargement> {};

TEST_P(ChargementCas, AnswerDecidesAddReplaceOrNothing) {
  const CasChargement& cas = GetParam();
  const std::string chemin = Fichier("deux.PTN", {Nomme("a"), Nomme("b")});
  // "a" is in both lists and "x" only in this one, so each answer leaves a different list: a, x, b
  // when adding, a, b when replacing, a, x when cancelling.
  profils = {Nomme("a"), Nomme("x")};
  Classements c;
  c.profilSelectionne = 2;
  dialogues.Repondre({cas.reponse});
  EXPECT_EQ(c.ChargerProfils(chemin, Persistence::Instance(), dialogues), cas.resultat);
  // The question is the only dialog: a load that succeeds shows no confirmation, unlike a save.
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_TRUE(dialogues.demandes[0].question);
  EXPECT_EQ(dialogues.demandes[0].boutons, Boutons::OuiNonAnnuler);
  EXPECT_EQ(Titres(), cas.titres);
  EXPECT_EQ(FichierProfils, chemin) << "the name chosen is kept whatever the answer";
  // Adding and replacing both refill the list, which drops the selection; cancelling leaves item 2
  // selected.
  EXPECT_EQ(c.profilSelectionne, cas.reponse == Reponse::Annuler ? 2 : -1);
}

INSTANTIATE_TEST_SUITE_P(Reponses, ChargementCas,
                         ::testing::Values(
                             // The file's "a" is the list's, the same in every setting: it comes in once.
                             CasChargement{"Oui", Reponse::Oui, {"a", "x", "b"}, ChargementProfils::Charge},
                             CasChargement{"Non", Reponse::Non, {"a", "b"}, ChargementProfils::Charge},
                             CasChargement{
                                 "Annuler", Reponse::Annuler, {"a", "x"}, ChargementProfils::Annule}),
                         [](const auto& info) { return std::string(info.param.nom); });

// The profiles saved, then the file loaded again and added: each comes in once. Titles alone are
// not compared: a profile of the same title and other settings comes in beside it. A profile
// applied shows, slot by slot, the button that clears a criterion where it put one and the one
// that chooses a criterion elsewhere.
TEST_F(ProfilsClassementTest, AProfileSavedAndLoadedAgainComesInOnceAndShowsItsSlotsButtons) {
  Classements c;
  Placer(c, 0, kCA, 3);
  Placer(c, 2, kResultat, 5);
  c.AjouterProfil("deux critères");
  c.AjouterProfil("encore");
  const std::string chemin = (dossier / "profils.PTN").string();
  ASSERT_TRUE(c.SauvegarderProfils(chemin, Persistence::Instance(), dialogues));
  // Changed after the save, so the file's "encore" no longer equals the list's. "deux critères"
  // still matches and is skipped: 2 profiles plus 1 added make 3.
  profils[1].nombreAnnees = 3;  // same title, other settings
  dialogues.Repondre({Reponse::Oui});
  ASSERT_EQ(c.ChargerProfils(chemin, Persistence::Instance(), dialogues), ChargementProfils::Charge);
  EXPECT_EQ(Titres(), (std::vector<std::string>{"deux critères", "encore", "encore"}));

  Classements d;
  for (int k = 0; k < NB_SLOTS_CLASSEMENT; ++k) Placer(d, k, kRecherche, 1);
  // All the buttons start visible, so those of the empty slots must be hidden by AppliquerProfil
  // and not merely be off by default.
  d.effacerVisible.fill(true);
  ASSERT_TRUE(d.AppliquerProfil(1));
  for (int k = 0; k < NB_SLOTS_CLASSEMENT; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(d.effacerVisible[k], k == 0 || k == 2);
  }
}

TEST_F(ProfilsClassementTest, UnreadableFileIsReportedAndChangesNothing) {
  profils = {Nomme("garde")};
  Classements c;
  // Non, the answer that replaces the list, is the one that could lose "garde" if the list were
  // emptied before the file was read.
  dialogues.Repondre({Reponse::Non});
  EXPECT_EQ(c.ChargerProfils((dossier / "absent.PTN").string(), Persistence::Instance(), dialogues),
            ChargementProfils::Echec);
  EXPECT_EQ(Titres(), std::vector<std::string>{"garde"}) << "replacing empties nothing when the file fails";
  // The question comes first, as the list is not empty, then the error.
  ASSERT_EQ(dialogues.demandes.size(), 2u);
  EXPECT_EQ(dialogues.demandes[1].icone, Icone::Erreur);
  EXPECT_NE(dialogues.demandes[1].texte.find("absent.PTN"), std::string::npos);
  EXPECT_EQ(dialogues.demandes[1].titre, Msg("Classements_ErreurLectureProfils_Title"));
}

TEST_F(ProfilsClassementTest, SavingIsConfirmedOnlyWhenTheFileIsWritten) {
  profils = {Nomme("un"), Nomme("deux")};
  Classements c;
  const fs::path chemin = dossier / "profils_de_classement.PTN";
  ASSERT_TRUE(c.SauvegarderProfils(chemin.string(), Persistence::Instance(), dialogues));
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].texte, Msg("Classements_ProfilsSauve"));
  EXPECT_TRUE(fs::exists(chemin));

  // A file not written is named with the cause the system gave, as a save or an export says it.
  const fs::path absent = dossier / "absent" / "profils.PTN";
  const fs::path plein = dossier / "plein.PTN";
  // Each case pairs a path that cannot be written with its cause: a missing parent folder, and a
  // write that fails with EFBIG, turned into a cause by CauseDeLErreur.
  const struct {
    fs::path fichier;
    CauseEchecEcriture cause;
  } echecs[] = {{absent, CauseEchecEcriture::DossierAbsent},
                {plein, CauseDeLErreur(std::error_code(EFBIG, std::generic_category()))}};
  for (const auto& echec : echecs) {
    SCOPED_TRACE(echec.fichier.string());
    dialogues.demandes.clear();
    {
      // The failure is set up for `plein` only and ends with this block, before the checks run and
      // the next case starts.
      std::optional<test::DisquePlein> disque;
      if (echec.fichier == plein) disque.emplace();
      EXPECT_FALSE(c.SauvegarderProfils(echec.fichier.string(), Persistence::Instance(), dialogues));
    }
    ASSERT_EQ(dialogues.demandes.size(), 1u) << "an error only, no confirmation";
    EXPECT_EQ(dialogues.demandes[0].icone, Icone::Erreur);
    EXPECT_EQ(dialogues.demandes[0].titre, Msg("Classements_ErreurSauvegardeProfils_Title"));
    EXPECT_EQ(dialogues.demandes[0].texte, MessageEchecEcriture(echec.fichier, echec.cause));
  }
}

TEST_F(ProfilsClassementTest, SavingIntoAReadOnlyFolderShowsTheErrorOnly) {
  const fs::path lecture = dossier / "lecture";
  fs::create_directories(lecture);
  // The owner keeps read and search rights but not write, so the folder can be reached while no
  // file can be created in it.
  fs::permissions(lecture, fs::perms::owner_read | fs::perms::owner_exec);
  profils = {Nomme("un")};
  Classements c;
  {
    const test::DroitsOrdinaires droits;  // root too meets the folder's rights
    EXPECT_FALSE(c.SauvegarderProfils((lecture / "p.PTN").string(), Persistence::Instance(), dialogues));
  }
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].icone, Icone::Erreur);
}

TEST_F(ProfilsClassementTest, FilesNeverMoveTheWorkingDirectory) {
  // The working directory belongs to the whole process, so a change made by a save or a load would
  // alter every relative path used afterwards.
  const fs::path avant = fs::current_path();
  profils = {Nomme("un")};
  Classements c;
  const std::string chemin = (dossier / "p.PTN").string();
  c.SauvegarderProfils(chemin, Persistence::Instance(), dialogues);
  // The list still holds "un", so the load asks its question and needs an answer ready.
  dialogues.Repondre({Reponse::Oui});
  c.ChargerProfils(chemin, Persistence::Instance(), dialogues);
  EXPECT_EQ(fs::current_path(), avant);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
