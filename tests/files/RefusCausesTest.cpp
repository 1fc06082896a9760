// Why an order file or a saved game is refused, through the roads the program takes (the import of
// a chosen order file, the load of a chosen game): what stands at the path, a line no block holds,
// the product by the game's name for it, numbers and bounds as the order form writes them, and the
// text a value stood as, in French and in English. The fixture files of the tests still load.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "files/ConfirmationImport.h"
#include "files/Cp1252.h"
#include "files/FichierTexte.h"
#include "files/Persistence.h"
#include "model/CopiePartie.h"
#include "model/Defaults.h"
#include "model/NombreEcrit.h"
#include "tests/files/PersistenceFixture.h"
#include "tests/support/PairesOrdres.h"

namespace tn {
namespace {
namespace TN_FICHIER {

namespace fs = std::filesystem;
using test::JoindreCRLF;
using test::LignesCRLF;

// Records the failures; every question is answered Yes.
class ConfirmationNotee final : public ConfirmationImport {
 public:
  ReponseImport Confirmer(const std::string&) override { return ReponseImport::Oui; }
  void SignalerEchec(const std::string& texte) override { echecs.push_back(texte); }
  std::vector<std::string> echecs;
};

// An order file of one block for firm 1 (Bêta), year 2: every row at 0 but `valeurs`, then the
// exceptional items and the sub-contracting part `sousTraitance` (its lines from the count of
// sellers on) when given.
std::vector<std::string> FichierOrdres(std::initializer_list<std::pair<std::string, std::string>> valeurs,
                                       const std::vector<std::string>& sousTraitance = {}) {
  std::vector<std::string> lignes = {
      "Ordres de l'\u00e9quipe", "[-- ordres --]", "entreprise", "1", "annee", "2"};
  const std::vector<std::string> paires = test::PairesOrdres(valeurs);
  lignes.insert(lignes.end(), paires.begin(), paires.end());
  lignes.push_back("[fin variable fo eleve]");
  if (!sousTraitance.empty()) {
    for (int k = 1; k <= 3; ++k) {
      const std::string n = std::to_string(k);
      lignes.insert(
          lignes.end(),
          {"Description Charge Exceptionnelle " + n, "charge", "Description Produit Exceptionnel " + n,
           "produit", "Montant charge exceptionnelle " + n, "0", "Montant produit exceptionnel " + n, "0"});
    }
    lignes.insert(lignes.end(), {"Comentaire ponctuel", "", "nombre de sous-traitants"});
    lignes.insert(lignes.end(), sousTraitance.begin(), sousTraitance.end());
  }
  lignes.insert(lignes.end(), {"[fin variable fo]", "[fin fichier]"});
  return lignes;
}

// The number of the first line that is `ligne`, from 1.
std::string NumeroLigne(const std::vector<std::string>& lignes, const std::string& ligne) {
  for (std::size_t i = 0; i < lignes.size(); ++i)
    if (lignes[i] == ligne) return std::to_string(i + 1);
  ADD_FAILURE() << "no line " << ligne;
  return {};
}

std::size_t Ligne(const std::vector<std::string>& lignes, const std::string& ligne) {
  for (std::size_t i = 0; i < lignes.size(); ++i)
    if (lignes[i] == ligne) return i;
  ADD_FAILURE() << "no line " << ligne;
  return 0;
}

class RefusCausesTest : public test::PersistenceFixture {
 protected:
  void SetUp() override {
    PersistenceFixture::SetUp();
    dossier_ = fs::temp_directory_path() / ("tn-refus-" + std::to_string(std::random_device{}()));
    fs::create_directories(dossier_);
    reference_ = LignesCRLF(test::LireFichierTest(test::DonneesTest("partie-2-entreprises-1-annee.STN")));
    ASSERT_FALSE(reference_.empty());
  }
  void TearDown() override {
    std::error_code ignore;
    fs::remove_all(dossier_, ignore);
    PersistenceFixture::TearDown();
  }

  // The game the order files go into: three firms, five years, the products named by the game.
  static void PartiePourOrdres() {
    NombreEntreprises = 3;
    NombreAnnees = 5;
    AnneeCourante = 3;
    AnneeInitiale = 2020;
    NomEntreprise[0] = "Alpha";
    NomEntreprise[1] = "B\u00eata";
    NomEntreprise[2] = "Gamma";
    NomProduitA = "V\u00e9los";
    NomProduitB = "Trottinettes";
    NomProduitC = "Rollers";
  }

 public:
  // The files of the cases, in the test's own folder.
  std::string Ecrire(const std::string& nom, const std::vector<std::string>& lignes) const {
    const fs::path chemin = dossier_ / nom;
    std::ofstream(chemin, std::ios::binary) << JoindreCRLF(lignes);
    return chemin.string();
  }
  std::string TropGrand(const std::string& nom) const {
    const fs::path chemin = dossier_ / nom;
    { std::ofstream creer(chemin, std::ios::binary); }
    fs::resize_file(chemin, TAILLE_MAX_FICHIER_LU + 1);  // without writing its bytes: a sparse file
    return chemin.string();
  }
  std::string Dossier() const { return dossier_.string(); }
  const std::vector<std::string>& Reference() const { return reference_; }

 private:
  fs::path dossier_;
  std::vector<std::string> reference_;
};

struct CasCause {
  const char* nom;
  bool ordres;  // an order file imported, else a saved game loaded
  // Makes the file (or finds what stands at a path) and gives its path.
  std::function<std::string(RefusCausesTest&)> chemin;
  std::vector<std::string> fr, en;  // words the refusal holds in each language
};

TEST_F(RefusCausesTest, EveryRefusalNamesItsCauseInTheSessionsLanguage) {
  const std::string longue = "\x01" + std::string(999, 'x');
  const std::vector<std::string> avecLongue = [&] {
    std::vector<std::string> l = FichierOrdres({});
    l.insert(l.begin() + static_cast<std::ptrdiff_t>(Ligne(l, "Embauches")), longue);
    return l;
  }();
  const std::vector<std::string> douzeVendeurs = FichierOrdres({}, {"12", "Achat SS Traitance ABC"});
  const std::string ligneDouze = std::to_string(Ligne(douzeVendeurs, "12") + 1);
  // A NUL inside a label and a byte-order mark before one (UTF-8 read through the code page).
  const std::vector<std::string> etiquetteNul = FichierOrdres({{std::string("Emb\0auches", 10), "1"}});
  const std::vector<std::string> etiquetteBom =
      FichierOrdres({{"\xEF\xBB\xBF"
                      "Embauches",
                      "1"}});

  // More than a float holds, in the form of both roads.
  const std::string trop = "1" + std::string(39, '0');
  const auto partie = [this](const std::string& tag, const std::string& valeur) {
    return [tag, valeur](RefusCausesTest& t) {
      std::vector<std::string> l = t.Reference();
      l[Ligne(l, tag) + 1] = valeur;
      return t.Ecrire("partie.STN", l);
    };
  };
  // The line `k` lines after the reference game's line `ligne` given as `valeur`.
  const auto apres = [](const std::string& ligne, std::size_t k, const std::string& valeur) {
    return [ligne, k, valeur](RefusCausesTest& t) {
      std::vector<std::string> l = t.Reference();
      l[Ligne(l, ligne) + k] = valeur;
      return t.Ecrire("partie.STN", l);
    };
  };
  // The animator's first part (the year before the first one played), from its tag.
  const auto animateur = [apres](std::size_t k, const std::string& valeur) {
    return apres("[animateur]", k, valeur);
  };
  const auto ordres = [](const std::vector<std::string>& lignes) {
    return [lignes](RefusCausesTest& t) { return t.Ecrire("equipe.itn", lignes); };
  };
  const auto dossier = [](RefusCausesTest& t) { return t.Dossier(); };
  // The number, from 1, as a refusal writes it, of the line `apres` lines after the reference game's line
  // `ligne`.
  const auto numero = [this](const std::string& ligne, std::size_t apres) {
    return GrouperMilliers(std::to_string(Ligne(Reference(), ligne) + 1 + apres));
  };
  // The demand curve's last point stands just before the next curve's tag.
  const std::string derniereDemande =
      GrouperMilliers(std::to_string(Ligne(Reference(), "[prix moyens theoriques]")));
  const auto peripherique = [](RefusCausesTest&) { return std::string("/dev/null"); };

  const std::vector<CasCause> cas = {
      // What stands at the path, said the same way by both roads.
      {"an order file that is a folder", true, dossier, {"c'est un dossier"}, {"it is a folder"}},
      {"an order file that is a device", true, peripherique, {"p\u00e9riph\u00e9rique"}, {"device"}},
      {"an order file above the limit",
       true,
       [](RefusCausesTest& t) { return t.TropGrand("equipe.itn"); },
       {"67 108 865 octets", "67 108 864 octets (64 Mio)"},
       {"67 108 865 bytes", "67 108 864 bytes (64 MiB)"}},
      {"a game that is a folder", false, dossier, {"c'est un dossier"}, {"it is a folder"}},
      {"a game above the limit",
       false,
       [](RefusCausesTest& t) { return t.TropGrand("partie.STN"); },
       {"67 108 865 octets", "(64 Mio)"},
       {"67 108 865 bytes", "(64 MiB)"}},
      // A line no block holds: its number, why, and its start quoted with its control character shown.
      {"a line of 1,000 characters",
       true,
       ordres(avecLongue),
       {"Bloc 1", "la ligne " + NumeroLigne(avecLongue, longue) + " fait 1 000 caract\u00e8res",
        "plus que les 999", "\\x01xxxxxxxx"},
       {"Block 1", "line " + NumeroLigne(avecLongue, longue) + " is 1 000 characters long", "than the 999",
        "\\x01xxxxxxxx"}},
      // A firm's or a year's number written with a separator is refused for it, as a count is.
      {"a firm number with a thousands separator",
       true,
       [](RefusCausesTest& t) {
         std::vector<std::string> l = FichierOrdres({});
         l[Ligne(l, "entreprise") + 1] = "1,000";
         return t.Ecrire("equipe.itn", l);
       },
       {"num\u00e9ro d'entreprise : \u00ab 1,000 \u00bb : un nombre entier s'\u00e9crit sans "
        "s\u00e9parateur"},
       {"firm number: \u201c1,000\u201d: a whole number is written without a separator"}},
      {"a year number written 0,0",
       true,
       [](RefusCausesTest& t) {
         std::vector<std::string> l = FichierOrdres({});
         l[Ligne(l, "annee") + 1] = "0,0";
         return t.Ecrire("equipe.itn", l);
       },
       {"num\u00e9ro d'ann\u00e9e : \u00ab 0,0 \u00bb : un nombre entier s'\u00e9crit sans s\u00e9parateur"},
       {"year number: \u201c0,0\u201d: a whole number is written without a separator"}},
      // Lines ended by a lone CR make one line of the whole file: the line ends are named.
      {"an order file with CR-only line ends",
       true,
       [](RefusCausesTest& t) {
         std::string octets;
         for (const std::string& ligne : FichierOrdres({})) octets += ligne + "\r";
         const fs::path chemin = fs::path(t.Dossier()) / "equipe-cr.itn";
         std::ofstream(chemin, std::ios::binary) << octets;
         return chemin.string();
       },
       {"retour chariot (CR) seul", "fins de ligne Windows (CR LF)"},
       {"lone carriage return (CR)", "Windows line ends (CR LF)"}},
      {"a count of sellers no block holds",
       true,
       ordres(douzeVendeurs),
       {"la ligne " + ligneDouze + ", \u00ab 12 \u00bb, n'est pas une ligne"},
       {"line " + ligneDouze + ", \u201c12\u201d, is no line"}},
      // The product by the game's name, the bounds as the form writes them.
      {"a price below 0",
       true,
       ordres(FichierOrdres({{"Prix de vente de A", "-5"}})),
       {"Prix de vente de V\u00e9los", "-5", "0 ou de 0,01 \u00e0 2 147 483 647"},
       {"Selling price of V\u00e9los", "-5", "0 or 0.01 to 2 147 483 647"}},
      {"a sub-contracted quantity below 0",
       true,
       ordres(FichierOrdres(
           {}, {"1", "Achat SS Traitance ABC", "5", "-3", "0", "Prix SS Traitance ABC", "1", "2", "3"})),
       {"Sous-traitance de Trottinettes aupr\u00e8s de Alpha", "-3", "0,01"},
       {"Sub-contracting of Trottinettes from Alpha", "-3", "0.01"}},
      {"a sub-contracted price that cannot be read",
       true,
       ordres(FichierOrdres(
           {}, {"1", "Achat SS Traitance ABC", "5", "6", "7", "Prix SS Traitance ABC", "1", "2", "cinq"})),
       {"Sous-traitance de Rollers aupr\u00e8s de Alpha \u2014 prix unitaire", "cinq"},
       {"Sub-contracting of Rollers from Alpha \u2014 unit price", "cinq"}},
      // A text quoted as it stood: whole, escaped, never read as another number.
      {"a label holding a NUL",
       true,
       ordres(etiquetteNul),
       {"Emb\\x00auches", "aucune d\u00e9cision"},
       {"Emb\\x00auches", "is no decision"}},
      {"a label after a byte-order mark",
       true,
       ordres(etiquetteBom),
       {"[marque d'ordre des octets]Embauches"},
       {"[byte-order mark]Embauches"}},
      // What the file is, and what is wrong in it, never a cause found further on.
      {"an empty order file",
       true,
       ordres({}),
       {"vide (0 octet)", "pas un fichier d'ordres"},
       {"empty (0 bytes)", "not an order file"}},
      {"a text file loaded as a game",
       false,
       [](RefusCausesTest& t) {
         return t.Ecrire("partie.STN", {"Bonjour,", "voici le devoir."});
       },
       {"pas une partie enregistr\u00e9e de Tarnelio", "\u00ab Bonjour, \u00bb"},
       {"not a Tarnelio saved game", "\u201cBonjour,\u201d"}},
      {"a game's empty value line",
       false,
       [](RefusCausesTest& t) {
         std::vector<std::string> l = t.Reference();
         l[Ligne(l, "Embauches") + 1] = "";
         return t.Ecrire("partie.STN", l);
       },
       {"Embauches", "la valeur est vide"},
       {"Hirings", "the value is empty"}},
      {"a lone CR inside a game's label",
       false,
       [](RefusCausesTest& t) {
         std::vector<std::string> l = t.Reference();
         const std::size_t i = Ligne(l, "Embauches");
         l[i] += "\r" + l[i + 1];
         l.erase(l.begin() + static_cast<std::ptrdiff_t>(i) + 1);
         return t.Ecrire("partie.STN", l);
       },
       {"\u00ab Embauches\\x0D0 \u00bb", "retour chariot (CR) seul"},
       {"\u201cEmbauches\\x0D0\u201d", "lone carriage return (CR)"}},
      {"a number too long to quote",
       true,
       ordres(FichierOrdres({{"Prix de vente de A", "0." + std::string(44, '0') + "1"}})),
       {"1,4013e-45"},
       {"1.4013e-45"}},
      {"an order that is not a number",
       true,
       ordres(FichierOrdres({{"Embauches", "NaN"}})),
       {"Embauches", "\u00ab NaN \u00bb"},
       {"Hirings", "\u201cNaN\u201d"}},
      {"a weekly working time with a fraction",
       false,
       partie("[DureeTravailHebdo]", "6.5"),
       {"Jours de travail par semaine", "[DureeTravailHebdo]", "\u00ab 6.5 \u00bb", "entier"},
       {"Working days per week", "[DureeTravailHebdo]", "\u201c6.5\u201d", "whole"}},
      {"a parameter that is not a number",
       false,
       partie("[CAPITAL]", "NaN"),
       {"Capital de d\u00e9part (balise [CAPITAL] du fichier)", "\u00ab NaN \u00bb"},
       {"Starting capital (tag [CAPITAL] of the file)", "\u201cNaN\u201d"}},
      {"a parameter past the bounds",
       false,
       partie("[CAPITAL]", "99999999999"),
       {"Capital de d\u00e9part (balise [CAPITAL] du fichier)", "99999999999",
        "0 ou de 0,01 \u00e0 2 147 483 647"},
       {"Starting capital (tag [CAPITAL] of the file)", "99999999999", "0 or 0.01 to 2 147 483 647"}},
      // A number beyond what the field's type holds is said so on every road, never as unreadable;
      // an empty value line is said empty, never as the next tag taken for the number.
      {"an order too large for the game",
       true,
       ordres(FichierOrdres({{"Embauches", trop}})),
       {"Embauches", "\u00ab " + trop + " \u00bb d\u00e9passe"},
       {"Hirings", "\u201c" + trop + "\u201d is beyond"}},
      {"a game's order too large for the game",
       false,
       partie("Embauches", trop),
       {"Embauches", "\u00ab " + trop + " \u00bb d\u00e9passe"},
       {"Hirings", "\u201c" + trop + "\u201d is beyond"}},
      {"a game's sub-contracted price too large for the game",
       false,
       partie("Achat SS Traitance ABC", "1e39"),
       {"\u00ab 1e39 \u00bb d\u00e9passe"},
       {"\u201c1e39\u201d is beyond"}},
      {"a parameter too large for a float",
       false,
       partie("[CAPITAL]", "1e39"),
       {"Capital de d\u00e9part (balise [CAPITAL] du fichier)", "\u00ab 1e39 \u00bb d\u00e9passe"},
       {"Starting capital (tag [CAPITAL] of the file)", "\u201c1e39\u201d is beyond"}},
      {"a whole parameter beyond 32 bits",
       false,
       partie("[PrimeDeLicenciement]", "3e9"),
       {"[PrimeDeLicenciement]", "\u00ab 3e9 \u00bb d\u00e9passe"},
       {"[PrimeDeLicenciement]", "\u201c3e9\u201d is beyond"}},
      {"a curve's point too large for a float",
       false,
       partie("[rendement machines]", "-1e39"),
       {"[rendement machines]", "\u00ab -1e39 \u00bb d\u00e9passe"},
       {"[rendement machines]", "\u201c-1e39\u201d is beyond"}},
      {"a working time beyond 32 bits",
       false,
       partie("[DureeTravailHebdo]", "99999999999"),
       {"Jours de travail par semaine", "\u00ab 99999999999 \u00bb d\u00e9passe"},
       {"Working days per week", "\u201c99999999999\u201d is beyond"}},
      {"a count of firms beyond 32 bits",
       false,
       partie("[NEN - Nombre d'entreprises]", "99999999999"),
       {"nombre d'entreprises", "\u00ab 99999999999 \u00bb d\u00e9passe"},
       {"number of firms", "\u201c99999999999\u201d is beyond"}},
      {"a count of firms that is not a number",
       false,
       partie("[NEN - Nombre d'entreprises]", "deux"),
       {"nombre d'entreprises", "\u00ab deux \u00bb n'est pas un nombre lisible"},
       {"number of firms", "\u201cdeux\u201d is not a readable number"}},
      {"a game's count of sellers beyond 32 bits",
       false,
       partie("nombre de sous-traitants", "99999999999"),
       {"nombre de sous-traitants, ligne " + numero("nombre de sous-traitants", 1) +
        " : \u00ab 99999999999 \u00bb d\u00e9passe"},
       {"number of sub-contractors, line " + numero("nombre de sous-traitants", 1) +
        ": \u201c99999999999\u201d is beyond"}},
      {"a game's count of sellers with a fraction",
       false,
       partie("nombre de sous-traitants", "2.5"),
       {"nombre de sous-traitants, ligne " + numero("nombre de sous-traitants", 1) +
        " : \u00ab 2.5 \u00bb n'est pas un nombre entier"},
       {"number of sub-contractors, line " + numero("nombre de sous-traitants", 1) +
        ": \u201c2.5\u201d is not a whole number"}},
      {"a firm's colour beyond 32 bits",
       false,
       partie("[Couleur]", "99999999999"),
       {"[Couleur], ligne " + numero("[Couleur]", 1) + " : \u00ab 99999999999 \u00bb d\u00e9passe"},
       {"[Couleur], line " + numero("[Couleur]", 1) + ": \u201c99999999999\u201d is beyond"}},
      {"a parameter's empty value line",
       false,
       partie("[CAPITAL]", ""),
       {"Capital de d\u00e9part (balise [CAPITAL] du fichier), ligne " + numero("[CAPITAL]", 1) +
        " : la valeur est vide."},
       {"Starting capital (tag [CAPITAL] of the file), line " + numero("[CAPITAL]", 1) +
        ": the value is empty."}},
      {"a curve's empty value line",
       false,
       [](RefusCausesTest& t) {
         std::vector<std::string> l = t.Reference();
         l[Ligne(l, "[prix moyens theoriques]") - 1] = "";  // the demand curve's last point
         return t.Ecrire("partie.STN", l);
       },
       {"[demande], ligne " + derniereDemande + " : la valeur est vide."},
       {"[demande], line " + derniereDemande + ": the value is empty."}},
      // An empty line inside a list of values is refused where it stands, never read as the next
      // value with every later one shifted up to the next tag.
      {"a curve's empty line in the middle",
       false,
       [](RefusCausesTest& t) {
         std::vector<std::string> l = t.Reference();
         l[Ligne(l, "[demande]") + 3] = "";
         return t.Ecrire("partie.STN", l);
       },
       {"[demande], ligne " + numero("[demande]", 3) + " : la valeur est vide."},
       {"[demande], line " + numero("[demande]", 3) + ": the value is empty."}},
      {"an empty line added inside a series",
       false,
       [](RefusCausesTest& t) {
         std::vector<std::string> l = t.Reference();
         l.insert(l.begin() + static_cast<std::ptrdiff_t>(Ligne(l, "[HausseSalaireEsperee]")) + 3, "");
         return t.Ecrire("partie.STN", l);
       },
       {"[HausseSalaireEsperee], ligne " + numero("[HausseSalaireEsperee]", 3) + " : la valeur est vide."},
       {"[HausseSalaireEsperee], line " + numero("[HausseSalaireEsperee]", 3) + ": the value is empty."}},
      {"the working time's series with an empty line",
       false,
       [](RefusCausesTest& t) {
         std::vector<std::string> l = t.Reference();
         l[Ligne(l, "[DureeTravailHebdo]") + 5] = "";
         return t.Ecrire("partie.STN", l);
       },
       {"Jours de travail par semaine", "[DureeTravailHebdo] du fichier), ligne " +
                                            numero("[DureeTravailHebdo]", 5) + " : la valeur est vide."},
       {"Working days per week", "[DureeTravailHebdo] of the file), line " +
                                     numero("[DureeTravailHebdo]", 5) + ": the value is empty."}},
      // A field no window shows is named by what it is, its text quoted, and the cause.
      {"a header's web identifier that is not a number",
       false,
       partie("[webIdPartie]", "abc"),
       {"identifiant de la partie web (balise [webIdPartie] du fichier), ligne " + numero("[webIdPartie]", 1) +
        " : \u00ab abc \u00bb n'est pas un nombre lisible."},
       {"web game identifier (tag [webIdPartie] of the file), line " + numero("[webIdPartie]", 1) +
        ": \u201cabc\u201d is not a readable number."}},
      {"a header's web identifier too large",
       false,
       partie("[webIdPartie]", "99999999999"),
       {"identifiant de la partie web", "\u00ab 99999999999 \u00bb d\u00e9passe"},
       {"web game identifier", "\u201c99999999999\u201d is beyond"}},
      {"a header's empty web identifier",
       false,
       partie("[webIdPartie]", ""),
       {"identifiant de la partie web (balise [webIdPartie] du fichier), ligne " +
        numero("[webIdPartie]", 1) + " : la valeur est vide."},
       {"web game identifier (tag [webIdPartie] of the file), line " + numero("[webIdPartie]", 1) +
        ": the value is empty."}},
      {"a web identifier after the series that is not a number",
       false,
       [](RefusCausesTest& t) {
         std::vector<std::string> l = t.Reference();
         l.insert(l.begin() + static_cast<std::ptrdiff_t>(Ligne(l, "[-fin fichier sauvegarde tn11-]")),
                  {"[webIdPartie]", "12,5"});
         return t.Ecrire("partie.STN", l);
       },
       {"identifiant de la partie web (balise [webIdPartie] du fichier), ligne " +
            numero("[-fin fichier sauvegarde tn11-]", 1) + " : \u00ab 12,5 \u00bb"},
       {"web game identifier (tag [webIdPartie] of the file), line " +
            numero("[-fin fichier sauvegarde tn11-]", 1) + ": \u201c12,5\u201d"}},
      {"a saved-year mark that is not a number",
       false,
       apres("[AnneeInitiale]", 3, "oui"),
       {"marque de l'ann\u00e9e 2023 (liste des ann\u00e9es sauvegard\u00e9es), ligne " + numero("[AnneeInitiale]", 3) +
        " : \u00ab oui \u00bb n'est pas un nombre lisible."},
       {"mark of year 2023 (list of the saved years), line " + numero("[AnneeInitiale]", 3) +
        ": \u201coui\u201d is not a readable number."}},
      {"a saved-year mark on an empty line",
       false,
       apres("[AnneeInitiale]", 3, ""),
       {"marque de l'ann\u00e9e 2023 (liste des ann\u00e9es sauvegard\u00e9es), ligne " +
        numero("[AnneeInitiale]", 3) + " : la valeur est vide."},
       {"mark of year 2023 (list of the saved years), line " + numero("[AnneeInitiale]", 3) +
        ": the value is empty."}},
      {"an animator's count of sellers that is not a number",
       false,
       animateur(2, "deux"),
       {"animateur, ann\u00e9e 2023, nombre de sous-traitants, ligne " + numero("[animateur]", 2) +
        " : \u00ab deux \u00bb n'est pas un nombre lisible."},
       {"facilitator, year 2023, number of sub-contractors, line " + numero("[animateur]", 2) +
        ": \u201cdeux\u201d is not a readable number."}},
      {"an animator's count of sellers past the game's parts",
       false,
       animateur(2, "12"),
       {"animateur, ann\u00e9e 2023, nombre de sous-traitants 12 hors des limites (0 \u00e0 11)."},
       {"facilitator, year 2023, number of sub-contractors 12 out of bounds (0 to 11)."}},
      {"an animator's count of sellers at the largest whole number",
       false,
       animateur(2, "2147483647"),
       {"nombre de sous-traitants 2 147 483 647 hors des limites (0 \u00e0 11)."},
       {"number of sub-contractors 2 147 483 647 out of bounds (0 to 11)."}},
      {"an animator's empty count of sellers",
       false,
       animateur(2, ""),
       {"animateur, ann\u00e9e 2023, nombre de sous-traitants, ligne " + numero("[animateur]", 2) +
        " : la valeur est vide."},
       {"facilitator, year 2023, number of sub-contractors, line " + numero("[animateur]", 2) +
        ": the value is empty."}},
      {"an animator's count of sellers beyond 32 bits",
       false,
       animateur(2, "99999999999"),
       {"animateur, ann\u00e9e 2023, nombre de sous-traitants, ligne " + numero("[animateur]", 2) +
        " : \u00ab 99999999999 \u00bb d\u00e9passe"},
       {"facilitator, year 2023, number of sub-contractors, line " + numero("[animateur]", 2) +
        ": \u201c99999999999\u201d is beyond"}},
      {"an animator's purchase below 0",
       false,
       animateur(4, "-3"),
       {"animateur, ann\u00e9e 2023, Sous-traitance de", "quantit\u00e9 achet\u00e9e -3 hors des limites"},
       {"facilitator, year 2023, Sub-contracting of", "quantity bought -3 out of bounds"}},
      {"an animator's purchase on an empty line",
       false,
       animateur(5, ""),
       {"animateur, ann\u00e9e 2023, Sous-traitance de",
        "quantit\u00e9 achet\u00e9e, ligne " + numero("[animateur]", 5) + " : la valeur est vide."},
       {"facilitator, year 2023, Sub-contracting of",
        "quantity bought, line " + numero("[animateur]", 5) + ": the value is empty."}},
      {"a game's sub-contracted figure on an empty line",
       false,
       [](RefusCausesTest& t) {
         std::vector<std::string> l = t.Reference();
         l[Ligne(l, "Achat SS Traitance ABC") + 2] = "";
         return t.Ecrire("partie.STN", l);
       },
       {"Entreprise 1", "\u2014 quantit\u00e9 achet\u00e9e, ligne " + numero("Achat SS Traitance ABC", 2) +
                            " : la valeur est vide."},
       {"Firm 1",
        "\u2014 quantity bought, line " + numero("Achat SS Traitance ABC", 2) + ": the value is empty."}},
  };
  for (const std::string langue : {"fr", "en"}) {
    DefinirSourceTextes(test::TextesFichiers(langue));
    for (const CasCause& c : cas) {
      SCOPED_TRACE(langue + ": " + c.nom);
      InitialiserParametresPartie();
      PartiePourOrdres();
      const std::string chemin = c.chemin(*this);
      const CopiePartie avant;
      std::string refus;
      if (c.ordres) {
        ConfirmationNotee confirmation;
        EXPECT_EQ(P().ImporterFichier(chemin, confirmation, 0), 0);
        ASSERT_EQ(confirmation.echecs.size(), 1u);
        refus = confirmation.echecs[0];
      } else {
        messages.clear();
        EXPECT_EQ(P().ChargerPartie(chemin), 0);
        ASSERT_EQ(messages.size(), 1u);
        refus = messages[0].texte;
      }
      EXPECT_TRUE(avant.Differences().empty());
      EXPECT_EQ(refus.find('\r'), std::string::npos) << "a raw CR in the box";
      for (const std::string& mot : langue == "fr" ? c.fr : c.en)
        EXPECT_NE(refus.find(mot), std::string::npos) << "\u00ab" << mot << "\u00bb in: " << refus;
    }
  }
}

// What a hand that mends a game with a text editor leaves most often: an empty line, blanks, a lone
// carriage return, a tab, put before a line or in its place, in every part of the file. A file so
// changed is refused by its line (or loads as it stood), on the load's road and on the resume
// dialog's, in both languages: the refusal names the line, its number written out.
TEST_F(RefusCausesTest, EveryRefusalOfAFillerNamesItsLineByNumber) {
  // The lines of the reference game, from 1: the header, its dimensions and saved years, the firms'
  // blocks (titles, labels, numbers, sub-contracting), the animator, parameters, curves, the
  // personalisation and the closing series.
  const int positions[] = {2,   3,   4,   5,   13,  14,  15,  16,  23,  24,  25,  28,  29,   30,  31,
                           124, 125, 126, 127, 144, 530, 531, 532, 575, 576, 577, 719, 720,  721, 722,
                           766, 767, 936, 937, 942, 943, 944, 955, 956, 959, 960, 961, 1128, 1129};
  const std::string remplissages[] = {"", "   ", "\r", "\t"};
  const std::regex numero_fr("ligne [0-9]"), numero_en("line [0-9]");
  int refus = 0;
  for (const std::string langue : {"fr", "en"}) {
    DefinirSourceTextes(test::TextesFichiers(langue));
    const std::regex& numero = langue == "fr" ? numero_fr : numero_en;
    for (const int position : positions)
      for (const std::string& remplissage : remplissages)
        for (const bool remplace : {false, true}) {
          SCOPED_TRACE(langue + ", line " + std::to_string(position) +
                       (remplace ? " replaced by " : " after ") + "\"" +
                       (remplissage == "\r"   ? "\\r"
                        : remplissage == "\t" ? "\\t"
                                              : remplissage) +
                       "\"");
          std::vector<std::string> lignes = Reference();
          const auto ici = lignes.begin() + (position - 1);
          if (remplace)
            *ici = remplissage;
          else
            lignes.insert(ici, remplissage);
          const std::string chemin = Ecrire("partie.STN", lignes);
          InitialiserParametresPartie();
          messages.clear();
          const CopiePartie avant;
          if (P().ChargerPartie(chemin) == 0) {
            EXPECT_TRUE(avant.Differences().empty());
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_TRUE(std::regex_search(messages[0].texte, numero)) << messages[0].texte;
            ++refus;
          }
          if (position > 27) continue;
          int annees = 0, courante = 0, initiale = 0, webId = -1;
          SerieAnnuelleEntier sauvegardees{};
          messages.clear();
          P().LireEntetePartie(chemin, annees, courante, initiale, sauvegardees, webId, true);
          for (const test::MessageRecu& m : messages)
            EXPECT_TRUE(std::regex_search(m.texte, numero)) << "resume dialog: " << m.texte;
        }
  }
  EXPECT_GT(refus, 300) << "most of the changed files are refused";
}

// A game an editor saved again in UTF-8: the first line the format names that it changed reads, as
// UTF-8, as the line expected. The refusal says so and what to do, quoting the line once.
TEST_F(RefusCausesTest, AGameSavedAgainInUtf8IsSaidSoWithWhatToDo) {
  std::vector<std::string> lignes = Reference();
  for (std::string& l : lignes) l = cp1252::VersUtf8(l);
  const std::string chemin = Ecrire("partie.STN", lignes);
  const std::string numero =
      std::to_string(Ligne(Reference(), cp1252::DepuisUtf8("[ANN - Nombre d'ann\u00e9es max.]")) + 1);
  const std::pair<const char*, std::string> langues[] = {
      {"fr",
       "C'est une partie enregistr\u00e9e, mais un \u00e9diteur de texte l'a r\u00e9enregistr\u00e9e en "
       "UTF-8 : "
       "sa ligne " +
           numero +
           ", \u00ab [ANN - Nombre d'ann\u00e9es max.] \u00bb, est \u00e9crite en UTF-8. "
           "Enregistrez-la de nouveau en Windows-1252."},
      {"en", "This is a saved game, but a text editor saved it again in UTF-8: its line " + numero +
                 ", \u201c[ANN - Nombre d'ann\u00e9es max.]\u201d, is written in UTF-8. Save it again in "
                 "Windows-1252."}};
  for (const auto& [langue, attendu] : langues) {
    SCOPED_TRACE(langue);
    DefinirSourceTextes(test::TextesFichiers(langue));
    InitialiserParametresPartie();
    messages.clear();
    EXPECT_EQ(P().ChargerPartie(chemin), 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].texte.find(attendu), std::string::npos) << messages[0].texte;
  }
}

// Each label is compared by its own rule, the same on both roads: a decision's row name ignores
// the blanks around it and its letter case and may stand between brackets, as teams have always
// typed them; what stands inside the name is compared whole (a blank more is another name).
TEST_F(RefusCausesTest, ADecisionsRowIsNamedByItsTrimmedNameInAnyCaseOnBothRoads) {
  struct Cas {
    const char* libelle;
    bool lu;
  };
  const std::vector<Cas> cas = {
      {"Quantite de produit A", true},     {"  quantite de produit a\t", true},
      {"[QUANTITE DE PRODUIT A]", true},   {" [Quantite de produit A] ", true},
      {"[ Quantite de produit A]", false}, {"Quantite  de produit A", false},
      {"Quantite de produit A.", false},
  };
  for (const bool ordre : {false, true})
    for (const Cas& c : cas) {
      SCOPED_TRACE(std::string(ordre ? "an order file: " : "a saved game: ") + c.libelle);
      InitialiserParametresPartie();
      PartiePourOrdres();
      messages.clear();
      std::vector<std::string> lignes = ordre ? FichierOrdres({{"Quantite de produit A", "5"}}) : Reference();
      const std::size_t i = Ligne(lignes, "Quantite de produit A");
      lignes[i] = c.libelle;
      lignes[i + 1] = "5";
      int lus = 0;
      ConfirmationNotee confirmation;
      if (ordre)
        lus = P().ImporterFichier(Ecrire("equipe.itn", lignes), confirmation, 0);
      else
        lus = P().ChargerPartie(Ecrire("partie.STN", lignes));
      EXPECT_EQ(lus, c.lu ? 1 : 0);
      if (c.lu) {
        EXPECT_EQ(QPA[ordre ? 1 : 0][ordre ? 2 : 0], 5.0f);
      }
      // A name of no row is refused, quoted, never taken for another row nor passed over.
      const std::string refus = ordre ? (confirmation.echecs.empty() ? "" : confirmation.echecs[0])
                                      : (messages.empty() ? "" : messages[0].texte);
      EXPECT_EQ(refus.find(c.libelle) != std::string::npos, !c.lu) << refus;
    }
}

// A decision given twice in one block keeps its later value, as the format has always been read,
// and the log names the row and both values; the same rule on both roads.
TEST_F(RefusCausesTest, ARowGivenTwiceKeepsTheLaterValueAndIsLoggedWithBoth) {
  std::vector<std::string> journal;
  P().services.Erreur = [&journal](const std::string& ligne) { journal.push_back(ligne); };
  std::vector<std::string> partie = Reference();
  const std::size_t i = Ligne(partie, "Embauches");
  partie[i + 1] = "2";
  partie.insert(partie.begin() + static_cast<std::ptrdiff_t>(i) + 2, {"Embauches", "7"});
  std::vector<std::string> ordres = FichierOrdres({{"Embauches", "2"}});
  const std::size_t j = Ligne(ordres, "Embauches");
  ordres.insert(ordres.begin() + static_cast<std::ptrdiff_t>(j) + 2, {"Embauches", "7"});
  for (const bool ordre : {false, true}) {
    SCOPED_TRACE(ordre ? "an order file" : "a saved game");
    journal.clear();
    InitialiserParametresPartie();
    PartiePourOrdres();
    if (ordre) {
      ConfirmationNotee confirmation;
      EXPECT_EQ(P().ImporterFichier(Ecrire("equipe.itn", ordres), confirmation, 0), 1);
      EXPECT_TRUE(confirmation.echecs.empty());
    } else {
      EXPECT_EQ(P().ChargerPartie(Ecrire("partie.STN", partie)), 1);
    }
    EXPECT_EQ(EMB[ordre ? 1 : 0][ordre ? 2 : 0], 7.0f);
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0],
              "La ligne \u00ab Embauches \u00bb est donn\u00e9e deux fois dans un m\u00eame bloc (2, puis 7) "
              ": la seconde valeur est gard\u00e9e.");
  }
}

// A named pipe is never opened, which would wait for a writer: both roads say what it is.
TEST_F(RefusCausesTest, ANamedPipeIsNamedWithoutBeingOpened) {
  const test::TubeNomme tube("x.itn");
  for (const std::string langue : {"fr", "en"}) {
    SCOPED_TRACE(langue);
    DefinirSourceTextes(test::TextesFichiers(langue));
    const std::string mot = langue == "fr" ? "tube nomm\u00e9 (FIFO)" : "named pipe (FIFO)";
    ConfirmationNotee confirmation;
    EXPECT_EQ(P().ImporterFichier(tube.Chemin(), confirmation, 0), 0);
    ASSERT_EQ(confirmation.echecs.size(), 1u);
    EXPECT_NE(confirmation.echecs[0].find(mot), std::string::npos) << confirmation.echecs[0];
    messages.clear();
    EXPECT_EQ(P().ChargerPartie(tube.Chemin()), 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].texte.find(mot), std::string::npos) << messages[0].texte;
  }
}

// The saved games the tests keep load as they always did, and an order file the game writes for a
// firm imports, through the same roads.
TEST_F(RefusCausesTest, TheFixtureFilesStillLoadAndImport) {
  for (const auto& entree : fs::directory_iterator(TN_TEST_DATA)) {
    if (entree.path().extension() != ".STN") continue;
    SCOPED_TRACE(entree.path().filename().string());
    messages.clear();
    InitialiserParametresPartie();
    EXPECT_EQ(P().ChargerPartie(entree.path().string()), 1);
    EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].texte);
  }
  InitialiserParametresPartie();
  PartiePourOrdres();
  ConfirmationNotee confirmation;
  EXPECT_EQ(P().ImporterFichier(Ecrire("equipe.itn", FichierOrdres({{"Prix de vente de A", "12.5"}})),
                                confirmation, 0),
            1);
  EXPECT_TRUE(confirmation.echecs.empty());
  EXPECT_EQ(PVA[1][2], 12.5f);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
