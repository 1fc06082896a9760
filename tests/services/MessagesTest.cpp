#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "services/LigneCatalogue.h"
#include "services/Messages.h"
#include "services/Typographie.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

namespace fs = std::filesystem;

struct Boite {
  std::string texte;
  std::string titre;
  bool operator==(const Boite&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Boite& b) {
  return os << "[" << b.titre << "] " << b.texte;
}

// A catalogue over a folder of its own, whose message boxes are recorded instead of shown.
class CatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dossierTemp.isValid());
    dossier = dossierTemp.path().toStdString();
    catalogue.DefinirDossier(dossier);
    catalogue.DefinirAfficheurDebug([this](const std::string& t, const std::string& ti) {
      debug.push_back({t, ti});
    });
    catalogue.DefinirAfficheurFatal([this](const std::string& t, const std::string& ti) {
      fatal.push_back({t, ti});
    });
  }

  void Ecrire(const std::string& nom, const std::string& contenu) {
    std::ofstream f(dossier / nom, std::ios::binary | std::ios::trunc);
    f << contenu;
  }
  void EcrireReference(const std::string& contenu) { Ecrire("m.bin", contenu); }
  // Writes a language file as the build does: every line scrambled, each ended by a line feed.
  void EcrireLangue(const std::string& code, const std::vector<std::string>& lignes) {
    std::string contenu;
    for (std::string ligne : lignes) {
      EncoderLigne(ligne);
      contenu += ligne + "\n";
    }
    Ecrire("m" + code + ".bin", contenu);
  }

  QTemporaryDir dossierTemp;
  fs::path dossier;
  TNMessages catalogue;
  std::vector<Boite> debug;
  std::vector<Boite> fatal;
};

std::string Absent(const std::string& cle) {
  return "!msg!!" + cle + "!!!";
}

TEST_F(CatalogueTest, BeforeAnyLanguageEveryKeyGivesTheMissingForm) {
  EXPECT_EQ(catalogue.Message("Charger_Titre"), Absent("Charger_Titre"));
  EXPECT_EQ(catalogue.Message(""), Absent(""));
  EXPECT_EQ(catalogue.LangueCourante(), "");
  DefinirCatalogue(nullptr);
  EXPECT_EQ(Msg("Retour"), Absent("Retour"));
}

TEST_F(CatalogueTest, LanguageFileLines) {
  struct Cas {
    const char* nom;
    std::vector<std::string> lignes;  // before the line "v", which is the last
    std::vector<std::pair<std::string, std::string>> presentes;
    std::vector<std::string> absentes;
    std::vector<Boite> boites;
  };
  const Cas cas[] = {
      {"duplicate key keeps the first text",
       {R"("a" "premier")", R"("a" "second")"},
       {{"a", "premier"}},
       {},
       {{"a", "Debug info : Clé de message déjà existant pour langue 00"}}},
      {"characters after the text are ignored", {R"("k" "t" reste "x")"}, {{"k", "t"}}, {}, {}},
      {"comment line stores nothing", {R"(/"k" "t")"}, {}, {"k"}, {}},
      {"blank before the slash is no comment", {R"( /"k" "t")"}, {{"k", "t"}}, {}, {}},
      {"unclosed text: key stored empty, counted lines include comments",
       {"/ commentaire", R"("k" "abc)"},
       {{"k", ""}},
       {},
       {{"Debug info : Message avec guillemet non équilibré (3guillemets) ligne 2 pour la langue 00",
         R"( Cle :"k" Valeur : abc)"}}},
      {"single quote stores nothing",
       {R"("abc)"},
       {},
       {"abc"},
       {{"Debug info : Message avec guillemet non équilibré (1guillemets) ligne 1 pour la langue 00",
         R"( Cle :"" Valeur : abc)"}}},
      {"two quotes store the key with an empty text",
       {R"("k")"},
       {{"k", ""}},
       {},
       {{"Debug info : Message avec guillemet non équilibré (2guillemets) ligne 1 pour la langue 00",
         R"( Cle :"k" Valeur : )"}}},
      {"key of blanks only is not stored", {R"("   " "t")"}, {}, {"   "}, {}},
      {"leading blank belongs to the key", {R"(" k" "t")"}, {{" k", "t"}}, {"k"}, {}},
      {"accented key and text",
       {R"("Charger_décembre" "décembre")"},
       {{"Charger_décembre", "décembre"}},
       {},
       {}},
  };
  EcrireReference("\"00\" \"Français\"\n");
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TNMessages frais(dossier);
    debug.clear();
    frais.DefinirAfficheurDebug([this](const std::string& t, const std::string& ti) {
      debug.push_back({t, ti});
    });
    std::vector<std::string> lignes = c.lignes;
    lignes.push_back(R"("v" "00")");
    EcrireLangue("00", lignes);
    frais.ChargerReferenceLangues();
    frais.ChangerLangue("00");
    for (const auto& [cle, texte] : c.presentes) EXPECT_EQ(frais.Message(cle), texte) << cle;
    for (const auto& cle : c.absentes) EXPECT_EQ(frais.Message(cle), Absent(cle)) << cle;
    EXPECT_EQ(debug, c.boites);
  }
}

TEST_F(CatalogueTest, ReferenceFile) {
  struct Cas {
    const char* nom;
    std::string contenu;
    int nombreEntrees;
    bool plusieursLangues;
    std::vector<std::pair<std::string, std::string>> entrees;  // code and name of entrees 0, 1, ...
    std::vector<Boite> boites;
  };
  const Cas cas[] = {
      {"three lines ending with a line feed",
       "\"00\" \"Français\"\n\"01\" \"English\"\n\"02\" \"Deutsch\"\n",
       4,
       true,
       {{"00", "Français"}, {"01", "English"}, {"02", "Deutsch"}, {"", ""}},
       {}},
      {"three lines without the final line feed",
       "\"00\" \"Français\"\n\"01\" \"English\"\n\"02\" \"Deutsch\"",
       3,
       true,
       {{"00", "Français"}, {"01", "English"}, {"02", "Deutsch"}},
       {}},
      {"code 0 leaves its slot empty",
       "\"00\" \"Français\"\n\"0\" \"Aucune\"\n\"01\" \"English\"",
       3,
       true,
       {{"00", "Français"}, {"", ""}, {"01", "English"}},
       {}},
      {"only the first line holds a language",
       "\"00\" \"Français\"\n\"  \" \"Vide\"\n",
       3,
       false,
       {{"00", "Français"}, {"", ""}, {"", ""}},
       {}},
      {"carriage returns and blanks",
       "\"00\" \" Français\"\r\n\"01\" \"English\"\r\n",
       3,
       true,
       {{"00", " Français"}, {"01", "English"}},
       {}},
      {"unbalanced line is stored after its box",
       "\"00\" \"Fran",
       1,
       false,
       {{"00", ""}},
       {{R"( Cle :"00" Valeur : Fran)", "Debug info : Fichier avec guillemet non équilibré (3guillemets)"}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TNMessages frais(dossier);
    debug.clear();
    frais.DefinirAfficheurDebug([this](const std::string& t, const std::string& ti) {
      debug.push_back({t, ti});
    });
    EcrireReference(c.contenu);
    frais.ChargerReferenceLangues();
    EXPECT_EQ(frais.nombreEntrees, c.nombreEntrees);
    EXPECT_EQ(frais.plusieursLangues, c.plusieursLangues);
    for (std::size_t k = 0; k < c.entrees.size(); ++k) {
      EXPECT_EQ(frais.codesLangues[k], c.entrees[k].first) << k;
      EXPECT_EQ(frais.nomsLangues[k], c.entrees[k].second) << k;
    }
    EXPECT_EQ(debug, c.boites);
    EXPECT_FALSE(frais.LangueConnue(""));
  }
}

TEST_F(CatalogueTest, ReferenceFileHoldsAtMost99Languages) {
  std::string contenu;
  for (int k = 0; k < 120; ++k) contenu += "\"L" + std::to_string(k) + "\" \"Langue\"\n";
  EcrireReference(contenu);
  catalogue.ChargerReferenceLangues();
  EXPECT_EQ(catalogue.nombreEntrees, 99);
  EXPECT_TRUE(catalogue.LangueConnue("L98"));
  EXPECT_FALSE(catalogue.LangueConnue("L99"));
}

TEST_F(CatalogueTest, ChangingTheLanguage) {
  EcrireReference("\"00\" \"Français\"\n\"01\" \"English\"\n");
  EcrireLangue("00", {R"("v" "00")", R"("Retour" "Retour")", R"("Seul00" "seulement en français")"});
  EcrireLangue("01", {R"("v" "01")", R"("Retour" "Back")"});
  EcrireLangue("02", {R"("v" "02")", R"("Retour" "Zurück")"});  // a file that "m.bin" does not name
  catalogue.ChargerReferenceLangues();

  catalogue.ChangerLangue("00");
  EXPECT_EQ(catalogue.LangueCourante(), "00");
  EXPECT_EQ(catalogue.Message("Retour"), "Retour");

  // The current code does not read its file again.
  EcrireLangue("00", {R"("v" "00")", R"("Retour" "changé sur le disque")"});
  catalogue.ChangerLangue("00");
  EXPECT_EQ(catalogue.Message("Retour"), "Retour");

  // A code absent from the list names no file, even when the file exists; nor does a path.
  for (const std::string code : {"02", "../00", "0"}) {
    SCOPED_TRACE(code);
    catalogue.ChangerLangue(code);
    EXPECT_EQ(catalogue.LangueCourante(), "00");
    EXPECT_EQ(catalogue.Message("Retour"), "Retour");
  }

  // The empty code forgets the current code and keeps every text.
  catalogue.ChangerLangue("");
  EXPECT_EQ(catalogue.LangueCourante(), "");
  EXPECT_EQ(catalogue.Message("Retour"), "Retour");

  // A change replaces the whole map.
  catalogue.ChangerLangue("01");
  EXPECT_EQ(catalogue.LangueCourante(), "01");
  EXPECT_EQ(catalogue.Message("Retour"), "Back");
  EXPECT_EQ(catalogue.Message("Seul00"), Absent("Seul00"));
  EXPECT_TRUE(debug.empty());
  EXPECT_TRUE(fatal.empty());
}

// The shipped language file of `code`, read whole at once: every line decoded, its fields read,
// the first text of each key kept, French texts set in French printing. What a look-up must give.
std::map<std::string, std::string> TextesLusEnEntier(const std::string& code) {
  std::ifstream f(fs::path(TN_PROGRAM_DIR) / ("m" + code + ".bin"), std::ios::binary);
  std::map<std::string, std::string> textes;
  std::string ligne;
  while (std::getline(f, ligne)) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    DecoderLigne(ligne);
    const LigneAnalysee l = AnalyserLigne(ligne, true);
    if (!ToutBlanc(l.cle)) textes.try_emplace(l.cle, l.texte);
  }
  if (const auto qt = textes.find("Langue_CodeQt"); qt != textes.end() && qt->second == "fr")
    for (auto& [cle, texte] : textes) texte = TypographieFrancaise(texte);
  return textes;
}

// Counts the keys the catalogue holds, which no look-up can.
class CatalogueCompte : public TNMessages {
 public:
  using TNMessages::TNMessages;
  std::size_t NombreDeCles() const { return textes.size(); }
};

// Each text is decoded at its first look-up: it must be the very text a reading of the whole file
// gives, the first look-up and the next, in both shipped languages, with no key more nor less.
TEST(CatalogueLivre, EveryTextLookedUpIsTheTextOfTheWholeFile) {
  for (const std::string code : {"00", "01"}) {
    SCOPED_TRACE(code);
    const std::map<std::string, std::string> attendus = TextesLusEnEntier(code);
    ASSERT_GT(attendus.size(), 1000u);
    CatalogueCompte catalogue(TN_PROGRAM_DIR);
    catalogue.ChargerReferenceLangues();
    catalogue.ChangerLangue(code);
    ASSERT_EQ(catalogue.LangueCourante(), code);
    EXPECT_EQ(catalogue.NombreDeCles(), attendus.size());
    for (int fois = 0; fois < 2; ++fois)
      for (const auto& [cle, texte] : attendus) EXPECT_EQ(catalogue.Message(cle), texte) << cle;

    // A key the file does not hold gives its missing form, and so does a key in the scrambled
    // form the file stores it in: the keys are looked up decoded.
    EXPECT_EQ(catalogue.Message("Cle_Inconnue"), Absent("Cle_Inconnue"));
    EXPECT_EQ(catalogue.Message(""), Absent(""));
    std::string brouillee = "Langue_CodeQt";
    EncoderLigne(brouillee);
    EXPECT_EQ(catalogue.Message(brouillee), Absent(brouillee));
  }
}

TEST_F(CatalogueTest, FatalFailuresShowTheirMessageAndStop) {
  struct Cas {
    const char* nom;
    bool reference;                   // write "m.bin"
    std::vector<std::string> lignes;  // the file m00.bin; none when empty
    Boite boite;
  };
  const Cas cas[] = {
      {"missing reference file",
       false,
       {},
       {"Le fichier de référence des langues est introuvable", "Fatal Error"}},
      {"missing language file", true, {}, {"Le fichier de langue m00.bin est introuvable", "Fatal Error"}},
      {"language file without v", true, {R"("Retour" "Retour")"}, {"Invalid file !!!", "Quit"}},
      {"language file of another code", true, {R"("v" "01")"}, {"Invalid file !!!", "Quit"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    fs::remove(dossier / "m.bin");
    fs::remove(dossier / "m00.bin");
    if (c.reference) EcrireReference("\"00\" \"Français\"\n");
    if (!c.lignes.empty()) EcrireLangue("00", c.lignes);
    TNMessages frais(dossier);
    fatal.clear();
    frais.DefinirAfficheurFatal([this](const std::string& t, const std::string& ti) {
      fatal.push_back({t, ti});
    });
    EXPECT_THROW(
        {
          frais.ChargerReferenceLangues();
          frais.ChangerLangue("00");
        },
        ArretCatalogue);
    EXPECT_EQ(fatal, std::vector<Boite>{c.boite});
    EXPECT_EQ(frais.LangueCourante(), "");
  }
}

TEST_F(CatalogueTest, FatalFailureEndsTheProgramWithAFailureStatus) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  test::FauxDialogues dialogues;
  TNMessages parDefaut(dossier);  // no handler bound: the default one
  // The child process ends without running destructors: it removes its own folder first, which
  // leaves the reference file as missing as the empty folder did.
  EXPECT_EXIT(
      {
        dossierTemp.remove();
        parDefaut.ChargerReferenceLangues();
      },
      ::testing::ExitedWithCode(1), "");
}

// Unbound, the catalogue shows its boxes as the program's message boxes: OK button, no icon.
TEST_F(CatalogueTest, DefaultBoxesAreTheProgramsMessageBoxes) {
  test::FauxDialogues dialogues;
  test::SortieInterceptee sortie;
  EcrireReference("\"00\" \"Fran\n\"01\" \"English\"\n");
  TNMessages parDefaut(dossier);
  parDefaut.ChargerReferenceLangues();
  try {
    parDefaut.ChangerLangue("01");
    FAIL() << "a missing language file must end the program";
  } catch (const test::SortieDemandee& demande) {
    EXPECT_EQ(demande.statut, 1);
  }
  ASSERT_EQ(dialogues.demandes.size(), 2u);
  EXPECT_EQ(dialogues.demandes[0].texte, R"( Cle :"00" Valeur : Fran)");
  EXPECT_EQ(dialogues.demandes[0].titre, "Debug info : Fichier avec guillemet non équilibré (3guillemets)");
  EXPECT_EQ(dialogues.demandes[1].texte, "Le fichier de langue m01.bin est introuvable");
  EXPECT_EQ(dialogues.demandes[1].titre, "Fatal Error");
  for (const auto& d : dialogues.demandes) {
    EXPECT_FALSE(d.question);
    EXPECT_EQ(d.icone, Icone::Aucune);
  }
}

// A folder in a file's place cannot be read as the file: the same fatal message as a missing one.
TEST_F(CatalogueTest, FolderInPlaceOfAFileIsAMissingFile) {
  fs::create_directory(dossier / "m.bin");
  EXPECT_THROW(catalogue.ChargerReferenceLangues(), ArretCatalogue);
  fs::remove(dossier / "m.bin");
  EcrireReference("\"00\" \"Français\"\n");
  fs::create_directory(dossier / "m00.bin");
  catalogue.ChargerReferenceLangues();
  EXPECT_THROW(catalogue.ChangerLangue("00"), ArretCatalogue);
  EXPECT_EQ(fatal, (std::vector<Boite>{{"Le fichier de référence des langues est introuvable", "Fatal Error"},
                                       {"Le fichier de langue m00.bin est introuvable", "Fatal Error"}}));
}

// A label whose text ends with a blank (some French labels keep one for other uses) takes the
// language's colon with one blank before it, never two; English puts none.
TEST(LibelleDeuxPoints, JoinsTheColonWithoutDoublingAKeptBlank) {
  test::ServicesDeTest services;
  const struct {
    const char* deuxPoints;
    const char* libelle;
    const char* attendu;
  } cas[] = {{" : ", "Immobilisations ", "Immobilisations :"},
             {" : ", "Stocks", "Stocks :"},
             {": ", "Stocks ", "Stocks:"},
             {": ", "Fixed assets", "Fixed assets:"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.libelle);
    services.catalogue.DefinirTexte("Langue_DeuxPoints", c.deuxPoints);
    EXPECT_EQ(LibelleDeuxPoints(c.libelle), c.attendu);
  }
}

// A caption that carries its own colon gives it up, with the blanks around it, whether French
// printing bound it with a no-break space or not: no colon and no lone no-break space is left.
TEST(LibelleSansDeuxPoints, DropsTheCaptionsOwnColonAndItsBlanks) {
  const struct {
    const char* libelle;
    const char* attendu;
  } cas[] = {{"Montants exprimés en\u00a0:", "Montants exprimés en"},
             {"Montants exprimés en :", "Montants exprimés en"},
             {"Partie n°\u00a0:\u00a0", "Partie n°"},
             {"Taux\u202f: ", "Taux"},
             {"Amounts in:", "Amounts in"},
             {"Unité\u00a0", "Unité"},
             {"Capital de départ", "Capital de départ"},
             {"Jours de travail (de 1\u00a0à 5)", "Jours de travail (de 1\u00a0à 5)"},
             {" :\u00a0", ""},
             {"", ""}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.libelle);
    EXPECT_EQ(LibelleSansDeuxPoints(c.libelle), c.attendu);
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
