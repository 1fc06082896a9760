// The load road as the animator takes it ("Reprendre une partie", and the load dialog's list of
// years): a file that cannot be loaded is said in one box, whose body names the file's fault (no
// right to read it, empty, too large, no file at all, cut, not a game, a row lost), never a file
// "not found" that exists, and the game in memory stays as it was.

#include "shell/Chargement.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "files/FichierPartieConnu.h"
#include "files/Persistence.h"
#include "model/GameData.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Messages.h"
#include "services/Services.h"
#include "tests/support/DroitsOrdinaires.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LireOctets.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {

namespace fs = std::filesystem;

class ChargementRefuse : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    ASSERT_TRUE(dossier.isValid());
    // As the program wires the game-file object: its refusals go to the message boxes, in the
    // session's language.
    DefinirSourceTextes([](const std::string& cle) { return Msg(cle); });
    Persistence::Instance().services = ServicesDuProgramme();
    // The program starts with its one currency, which a game saved in it takes back.
    if (Monnaies().NombreMonnaies() == 0) AjouterMonnaieDemarrage(Monnaies());
    reference = test::LireOctets(fs::path(TN_TEST_DATA) / "partie-2-entreprises-1-annee.STN");
    ASSERT_FALSE(reference.empty());
  }
  void TearDown() override {
    Persistence::Liberer();
    DefinirSourceTextes({});
    OublierFichierPartie();
    GameFixture::TearDown();
  }

 public:
  std::string Chemin(const std::string& nom) const { return dossier.path().toStdString() + "/" + nom; }
  void Ecrire(const std::string& chemin, const std::string& octets) const {
    std::ofstream(chemin, std::ios::binary) << octets;
  }
  std::string Remplacer(std::string octets, const std::string& avant, const std::string& apres) const {
    const std::size_t position = octets.find(avant);
    EXPECT_NE(position, std::string::npos) << avant;
    if (position != std::string::npos) octets.replace(position, avant.size(), apres);
    return octets;
  }

  QTemporaryDir dossier;
  test::ServicesDeTest services{"00"};
  test::FauxDialogues boites;
  std::string reference;
};

// A chooser that answers `chemin`, as the file dialog does.
Chargement::ChoixFichier ChoisirChemin(const std::string& chemin) {
  return [chemin](const std::string&) { return std::optional<std::string>(chemin); };
}

TEST_F(ChargementRefuse, EachRefusedFileIsSaidInOneBoxNamingItsFault) {
  struct Cas {
    const char* nom;
    std::function<std::string(ChargementRefuse&)> preparer;  // the path the animator chooses
    std::string cause;                                       // what the box's body says
  };
  const Cas cas[] = {
      {"missing", [](ChargementRefuse& t) { return t.Chemin("absente.STN"); }, Msg("Lecture_Absent")},
      {"no right to read it",
       [](ChargementRefuse& t) {
         const std::string c = t.Chemin("protegee.STN");
         t.Ecrire(c, t.reference);
         fs::permissions(c, fs::perms::none);
         return c;
       },
       Msg("Lecture_Interdite")},
      {"empty",
       [](ChargementRefuse& t) {
         t.Ecrire(t.Chemin("vide.STN"), "");
         return t.Chemin("vide.STN");
       },
       "(0 octet)"},
      {"too large",
       [](ChargementRefuse& t) {
         t.Ecrire(t.Chemin("grande.STN"), t.reference);
         fs::resize_file(t.Chemin("grande.STN"), TAILLE_MAX_FICHIER_LU + 1);
         return t.Chemin("grande.STN");
       },
       "67 108 865 octets"},  // written as the order form writes a number
      {"a named pipe",
       [](ChargementRefuse& t) {
         EXPECT_EQ(::mkfifo(t.Chemin("tube.STN").c_str(), 0600), 0);
         return t.Chemin("tube.STN");
       },
       "tube nomm\u00e9"},
      {"a folder",
       [](ChargementRefuse& t) {
         fs::create_directory(t.Chemin("dossier.STN"));
         return t.Chemin("dossier.STN");
       },
       "c'est un dossier"},
      {"cut",
       [](ChargementRefuse& t) {
         t.Ecrire(t.Chemin("coupee.STN"), t.reference.substr(0, t.reference.size() / 2));
         return t.Chemin("coupee.STN");
       },
       "incompl\u00e8te ou illisible"},
      {"not a game",
       [](ChargementRefuse& t) {
         t.Ecrire(t.Chemin("autre.STN"), "Liste de courses\r\n" + t.reference);
         return t.Chemin("autre.STN");
       },
       "Liste de courses"},
      {"a row misspelt",
       [](ChargementRefuse& t) {
         t.Ecrire(t.Chemin("libelle.STN"),
                  t.Remplacer(t.reference, "Prix de vente de A\r\n", "Prix de vente de  A\r\n"));
         return t.Chemin("libelle.STN");
       },
       "Prix de vente de  A"},
      {"a number not read whole",
       [](ChargementRefuse& t) {
         t.Ecrire(t.Chemin("nombre.STN"),
                  t.Remplacer(t.reference, "Embauches\r\n0\r\n", "Embauches\r\n0.5\r\n"));
         return t.Chemin("nombre.STN");
       },
       "0.5"},
  };
  const std::string introuvable = Msg("Charger_ErreurFichierNonTrouv\u00e9");
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::string chemin = c.preparer(*this);
    NomFichierPartie = Chemin("la-mienne");
    // Resuming the game (the last year offered), and the load dialog's first line.
    for (const bool dialogue : {false, true}) {
      SCOPED_TRACE(dialogue ? "dialog" : "resume");
      boites.demandes.clear();
      bool charge = false;
      {
        const test::DroitsOrdinaires droits;
        Chargement chargement({ChoisirChemin(chemin), nullptr, {}});
        chargement.OuvrirPartie();
        if (chargement.annulee == 0)
          charge = chargement.ChargerAnnee(dialogue ? 1 : chargement.derniereAnneeProposee);
      }
      EXPECT_FALSE(charge);
      EXPECT_EQ(NomFichierPartie, Chemin("la-mienne"));
      ASSERT_EQ(boites.demandes.size(), 1u);
      EXPECT_NE(boites.demandes[0].texte.find(c.cause), std::string::npos) << boites.demandes[0].texte;
      EXPECT_NE(boites.demandes[0].titre, introuvable);
    }
  }
}

// A name typed without its extension names the game's file, as creating and saving a game read it.
TEST_F(ChargementRefuse, ANameTypedWithoutItsExtensionOpensTheGamesFile) {
  Ecrire(Chemin("Classe-BTS1.STN"), reference);
  Chargement chargement({ChoisirChemin(Chemin("Classe-BTS1")), nullptr, {}});
  chargement.OuvrirPartie();
  ASSERT_EQ(chargement.annulee, 0);
  EXPECT_TRUE(chargement.ChargerAnnee(chargement.derniereAnneeProposee));
  EXPECT_EQ(NomFichierPartie, Chemin("Classe-BTS1"));
  // The fixture was saved showing a display currency this machine's currency file does not hold:
  // its one box is the notice of the unit now in use, never a refusal.
  for (const auto& demande : boites.demandes)
    EXPECT_EQ(demande.texte.rfind(Msg("Monnaie_PartieAutreMonnaie").substr(0, 20), 0), 0u) << demande.texte;
}

}  // namespace
}  // namespace tn
