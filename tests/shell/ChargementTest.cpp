// The load road as the animator takes it ("Reprendre une partie", and the load dialog's list of
// years): a file that cannot be loaded is said in one box, whose body names the file's fault (no
// right to read it, empty, too large, no file at all, cut, not a game, a row lost), never a file
// "not found" that exists, and the game in memory stays as it was.

#include "shell/Chargement.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "files/FichierPartieConnu.h"
#include "files/Persistence.h"
#include "files/ReprisePartie.h"
#include "files/SavedGameFormat.h"
#include "model/CopiePartie.h"
#include "model/GameData.h"
#include "model/NombreEcrit.h"
#include "model/ParametresJeu.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Messages.h"
#include "services/Services.h"
#include "services/TexteCompose.h"
#include "services/Typographie.h"
#include "setup/Parametre.h"
#include "tests/support/DroitsOrdinaires.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LireOctets.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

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
      {"a text file that is no game",
       [](ChargementRefuse& t) {
         t.Ecrire(t.Chemin("bonjour.STN"), "Bonjour,\r\nvoici le sujet du devoir.\r\n");
         return t.Chemin("bonjour.STN");
       },
       "n'est pas une partie enregistr\u00e9e de Tarnelio"},
      {"a game an editor gave a byte-order mark",
       [](ChargementRefuse& t) {
         t.Ecrire(t.Chemin("marque.STN"), "\xEF\xBB\xBF" + t.reference);
         return t.Chemin("marque.STN");
       },
       "marque d'ordre des octets"},
      {"a game with lone CR line ends",
       [](ChargementRefuse& t) {
         std::string octets = t.reference;
         for (std::size_t p = octets.find("\r\n"); p != std::string::npos; p = octets.find("\r\n", p + 1))
           octets.erase(p + 1, 1);
         t.Ecrire(t.Chemin("mac.STN"), octets);
         return t.Chemin("mac.STN");
       },
       "CR seul"},
      {"a symbolic link that loops",
       [](ChargementRefuse& t) {
         fs::create_symlink("boucle.STN", t.Chemin("boucle.STN"));
         return t.Chemin("boucle.STN");
       },
       Msg("Lecture_BoucleLiens")},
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
      // A number named by what it is, read by the header's reader before the list of years or by
      // the loader: once either way.
      {"a web identifier that is not a number",
       [](ChargementRefuse& t) {
         t.Ecrire(t.Chemin("webid.STN"),
                  t.Remplacer(t.reference, "[webIdPartie]\r\n42\r\n", "[webIdPartie]\r\nabc\r\n"));
         return t.Chemin("webid.STN");
       },
       "identifiant de la partie web (balise [webIdPartie] du fichier)"},
      {"cut inside its header",
       [](ChargementRefuse& t) {
         t.Ecrire(t.Chemin("entete.STN"), t.reference.substr(0, t.reference.find("[scenario]")));
         return t.Chemin("entete.STN");
       },
       "incompl\u00e8te ou illisible (en-t\u00eate)"},
      {"a saved-year mark that is not a number",
       [](ChargementRefuse& t) {
         t.Ecrire(t.Chemin("marque.STN"),
                  t.Remplacer(t.reference, "es]\r\n1\r\n1\r\n", "es]\r\noui\r\n1\r\n"));
         return t.Chemin("marque.STN");
       },
       "marque de l'ann\u00e9e 2023 (liste des ann\u00e9es sauvegard\u00e9es)"},
      {"an animator's count of sellers past the game's parts",
       [](ChargementRefuse& t) {
         t.Ecrire(t.Chemin("animateur.STN"),
                  t.Remplacer(t.reference, "[animateur]\r\nnombre de sous-traitants\r\n3\r\n",
                              "[animateur]\r\nnombre de sous-traitants\r\n12\r\n"));
         return t.Chemin("animateur.STN");
       },
       "animateur, ann\u00e9e 2023, nombre de sous-traitants 12 hors des limites"},
      {"an empty line inside a curve",
       [](ChargementRefuse& t) {
         const std::size_t demande = t.reference.find("[demande]\r\n");
         std::string octets = t.reference;
         octets.insert(octets.find("\r\n", demande + 11) + 2, "\r\n");
         t.Ecrire(t.Chemin("courbe.STN"), octets);
         return t.Chemin("courbe.STN");
       },
       "[demande], ligne 723"},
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
      EXPECT_NE(boites.demandes[0].texte.find(chemin), std::string::npos) << "the file is not named";
      EXPECT_NE(boites.demandes[0].titre, introuvable);
      EXPECT_NE(boites.demandes[0].titre, Msg("Fichier_TitreErreurVersion")) << "no game of another version";
    }
  }
}

// A saved game mended by hand, through the load road in each language: a line longer than the
// readers take is named by its number, its length, its start and the place it stands in, never only
// "incomplete or unreadable"; a parameter the editor could not give is named as the parameters window
// names it, its tag after it, with the value as the file holds it and the bounds. One box, nothing
// loaded, the game in memory as it was.
TEST_F(ChargementRefuse, AFileMendedByHandNamesTheLongLineOrTheParameter) {
  struct Cas {
    const char* nom;
    std::string repere;               // the line the change is made from (Windows-1252 bytes)
    int decalage;                     // the line changed: 0 the line itself, 1 the next one
    std::string valeur;               // what it holds now
    std::vector<std::string> fr, en;  // what the box's body holds, beyond a long line's number and length
  };
  const std::string longue = std::string(1200, 'x');
  const Cas cas[] = {
      // Lines too long, wherever they stand: each stops its own reader.
      {"a header's description", "[description1]", 1, longue, {"([description1])"}, {"([description1])"}},
      {"a firm's name",
       "H\xE9lios",
       0,
       "H\xE9lios " + std::string(1100, '\xE9'),
       {"\u00ab H\u00e9lios \u00e9\u00e9\u00e9", "(noms des entreprises)"},
       {"\u201cH\u00e9lios", "(firm names)"}},
      {"a decision's label",
       "Embauches",
       0,
       "Embauches" + std::string(1000, ' '),
       {"(ordres de l'entreprise 1, ann\u00e9e 2023)"},
       {"(orders of firm 1, year 2023)"}},
      {"a decision's value",
       "Prix de vente de A",
       1,
       std::string(1000, '9'),
       {"(ordres de l'entreprise 1, ann\u00e9e 2023)"},
       {"(orders of firm 1, year 2023)"}},
      {"a parameter's tag",
       "[CFixeProdA]",
       0,
       "[CFixeProdA]" + std::string(990, ' '),
       {"(param\u00e8tres de la partie)"},
       {"(game parameters)"}},
      {"a parameter's value",
       "[CFixeProdA]",
       1,
       "100" + std::string(1000, ' '),
       {"([CFixeProdA])"},
       {"([CFixeProdA])"}},
      {"a curve's value", "[demande]", 1, longue, {"([demande])"}, {"([demande])"}},
      {"a firm's description", "[Info]", 1, longue, {"(personnalisation)"}, {"(personalisation)"}},
      // Parameters the editor could not give: its name, the tag after it, the value, the bounds.
      {"a fixed cost below 0",
       "[CFixeProdA]",
       1,
       "-5",
       {"Co\u00fbts fixes de production du produit A (balise [CFixeProdA] du fichier) : "
        "la valeur -5 est hors des limites (0 ou de 0,01 \u00e0 2 147 483 647)."},
       {"Fixed production costs of product A (tag [CFixeProdA] of the file): the value -5 is out of bounds "
        "(0 or 0.01 to 2 147 483 647)."}},
      {"a rate that is no number",
       "[TAUXDINTERET]",
       1,
       "dix %",
       {"Taux d'int\u00e9r\u00eat de la dette (balise [TAUXDINTERET] du fichier), ligne 593 : "
        "\u00ab dix % \u00bb n'est pas un nombre lisible."},
       {"Interest rate of debt (tag [TAUXDINTERET] of the file), line 593: \u201cdix %\u201d is not a "
        "readable number."}},
      {"a share typed as a percentage",
       "[RATIODIVIDENDES]",
       1,
       "50",
       {"Part du r\u00e9sultat vers\u00e9e en dividendes (balise [RATIODIVIDENDES] du fichier) : "
        "la valeur 50 est hors des limites (0 ou de 0,01 \u00e0 1)."},
       {"Share of the result paid as dividends (tag [RATIODIVIDENDES] of the file): the value 50 is out of "
        "bounds (0 or 0.01 to 1)."}},
      {"a lay-off bonus past its months",
       "[PrimeDeLicenciement]",
       1,
       "13",
       {"Prime de licenciement (balise [PrimeDeLicenciement] du fichier) : la valeur 13 est hors des limites "
        "(0 \u00e0 12)."},
       {"Lay-off bonus (tag [PrimeDeLicenciement] of the file): the value 13 is out of bounds (0 to 12)."}},
      {"an option that is no number",
       "[RapportAfficherSIG]",
       1,
       "oui",
       {"Soldes interm\u00e9diaires de gestion (balise [RapportAfficherSIG] du fichier), ligne 653 : "
        "\u00ab oui \u00bb"},
       {"Intermediate management balances (tag [RapportAfficherSIG] of the file), line 653: "
        "\u201coui\u201d"}},
      // The weekly working time stands with the closing series, a parameter all the same.
      {"a working week of six days",
       "[DureeTravailHebdo]",
       1,
       "6",
       {"Jours de travail par semaine (de 1 \u00e0 5) (balise [DureeTravailHebdo] du fichier) : "
        "la valeur 6 est hors des limites (1 \u00e0 5)."},
       {"Working days per week (1 to 5) (tag [DureeTravailHebdo] of the file): the value 6 is out of bounds "
        "(1 to 5)."}},
  };
  // The file's lines without their CR LF, and back.
  std::vector<std::string> reference;
  for (std::size_t debut = 0, fin; (fin = this->reference.find("\r\n", debut)) != std::string::npos;
       debut = fin + 2)
    reference.push_back(this->reference.substr(debut, fin - debut));
  const auto joindre = [](const std::vector<std::string>& lignes) {
    std::string octets;
    for (const std::string& ligne : lignes) octets += ligne + "\r\n";
    return octets;
  };
  for (const auto& [langue, francais] : {std::pair{"00", true}, std::pair{"01", false}}) {
    services.catalogue.ChangerLangue(langue);
    for (const Cas& c : cas) {
      SCOPED_TRACE(std::string(langue) + ": " + c.nom);
      std::vector<std::string> lignes = reference;
      const auto repere = std::find(lignes.begin(), lignes.end(), c.repere);
      ASSERT_NE(repere, lignes.end()) << c.repere;
      const std::size_t index = static_cast<std::size_t>(repere - lignes.begin()) + c.decalage;
      lignes[index] = c.valeur;
      const std::string chemin = Chemin("a-la-main.STN");
      Ecrire(chemin, joindre(lignes));
      std::vector<std::string> attendus = francais ? c.fr : c.en;
      if (c.valeur.size() > 999) {
        const std::string numero = GrouperMilliers(std::to_string(index + 1));
        const std::string longueur = GrouperMilliers(std::to_string(c.valeur.size()));
        attendus.push_back(francais
                               ? "Fichier invalide : la ligne " + numero + " fait " + longueur +
                                     " caract\u00e8res, plus que les 999 qu'une ligne d'une sauvegarde "
                                     "peut avoir"
                               : "Invalid file: line " + numero + " is " + longueur +
                                     " characters long, more than the 999 a line of a saved game may hold");
      }
      NomFichierPartie = Chemin("la-mienne");
      // Resuming the game (the last year offered), and the load dialog's first line.
      for (const bool dialogue : {false, true}) {
        SCOPED_TRACE(dialogue ? "dialog" : "resume");
        boites.demandes.clear();
        const CopiePartie avant;
        Chargement chargement({ChoisirChemin(chemin), nullptr, {}});
        chargement.OuvrirPartie();
        const bool charge = chargement.annulee == 0 &&
                            chargement.ChargerAnnee(dialogue ? 1 : chargement.derniereAnneeProposee);
        if (chargement.annulee == 0 && !charge) chargement.Abandonner();
        EXPECT_FALSE(charge);
        EXPECT_TRUE(avant.Differences().empty());
        EXPECT_EQ(NomFichierPartie, Chemin("la-mienne"));
        ASSERT_EQ(boites.demandes.size(), 1u);
        EXPECT_EQ(boites.demandes[0].titre, Msg("Fichier_TitreErreur"));
        // The catalogue sets French typography's no-break spaces, which the cases write as plain blanks.
        const std::string texte = SansTypographie(boites.demandes[0].texte);
        for (const std::string& attendu : attendus)
          EXPECT_NE(texte.find(attendu), std::string::npos) << "\u00ab" << attendu << "\u00bb in: " << texte;
        EXPECT_EQ(texte.find(SansTypographie(Msg("Fichier_Illisible")).substr(0, 30)), std::string::npos)
            << texte;
      }
    }
  }
  services.catalogue.ChangerLangue("00");
}

// Every parameter a saved game holds is named in a refusal as the parameter editor names it, in
// each language: its caption, then its tag.
TEST_F(ChargementRefuse, ARefusedParameterIsNamedAsTheEditorNamesIt) {
  std::vector<std::string> reference;
  for (std::size_t debut = 0, fin; (fin = this->reference.find("\r\n", debut)) != std::string::npos;
       debut = fin + 2)
    reference.push_back(this->reference.substr(debut, fin - debut));
  int nommes = 0;
  for (const char* langue : {"00", "01"}) {
    services.catalogue.ChangerLangue(langue);
    for (const stn::ParametreFichier& p : stn::PARAMETRES_FICHIER) {
      if (p.forme == stn::Forme::Texte) continue;
      SCOPED_TRACE(std::string(langue) + ": " + std::string(p.tag));
      std::vector<std::string> lignes = reference;
      const auto tag = std::find(lignes.begin(), lignes.end(), std::string(p.tag));
      if (tag == lignes.end()) continue;  // a parameter the fixture leaves to its default
      *(tag + 1) = "?";
      std::string octets;
      for (const std::string& ligne : lignes) octets += ligne + "\r\n";
      boites.demandes.clear();
      NomFichierPartie = Chemin("la-mienne");
      Ecrire(Chemin("parametre.STN"), octets);
      EXPECT_FALSE(ChargerEtRecalculer(Chemin("parametre.STN"), Chemin("parametre"), 1));
      ASSERT_EQ(boites.demandes.size(), 1u);
      const std::string nom =
          Composer(Msg("Fichier_ParametreEtBalise"), {NomParametre(p), std::string(p.tag)});
      EXPECT_NE(boites.demandes[0].texte.find(nom), std::string::npos) << boites.demandes[0].texte;
      ++nommes;
    }
  }
  // The fixture holds every parameter its edition writes.
  EXPECT_EQ(nommes, 2 * 66);
  services.catalogue.ChangerLangue("00");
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

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
