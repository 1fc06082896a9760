// A team's number reads alike on every road into the game: a team order file imported from the
// order form, the team's sheet fetched from the web service and imported, the order form on which
// the animator types the paper sheet, and a number box of the field's kind. Each text of the table
// goes every way through the program's own code; all must give the same outcome, the one the table
// expects, and name the field and the text when they refuse it. A saved game, written by this
// program in its own form ("." only, exponents), reads the same text by that form: the table gives
// its outcome beside.

#include "files/NombreEquipe.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "files/ConfirmationImport.h"
#include "files/FichierRefuse.h"
#include "files/Persistence.h"
#include "files/VariablesFeuilleOrdre.h"
#include "model/Defaults.h"
#include "model/GameData.h"
#include "orders/FeuilleOrdre.h"
#include "orders/ImportOrdres.h"
#include "orders/LigneSousTraitance.h"
#include "services/ChampNombre.h"
#include "services/Messages.h"
#include "tests/support/GameFixture.h"
#include "tests/support/OrdresFeuilleWeb.h"
#include "tests/support/PairesOrdres.h"
#include "tests/support/qt/ServicesDeTest.h"
#include "web/WebOrdre.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// What became of a number: kept as `valeur`, refused as unreadable in one of three ways, or read
// and refused by the order form's bounds.
struct Issue {
  enum Genre { Lu, Vide, Illisible, NonEntier, Separateur, Ambigu, HorsPlage, HorsBornes } genre = Lu;
  float valeur = 0.0f;
  bool operator==(const Issue&) const = default;
};

std::ostream& operator<<(std::ostream& flux, const Issue& issue) {
  const char* noms[] = {"Lu",         "Vide",   "Illisible", "NonEntier",
                        "Separateur", "Ambigu", "HorsPlage", "HorsBornes"};
  flux << noms[issue.genre];
  if (issue.genre == Issue::Lu) flux << " " << issue.valeur;
  return flux;
}

class Refuse final : public ConfirmationImport {
 public:
  ReponseImport Confirmer(const std::string&) override { return ReponseImport::Oui; }
  void SignalerEchec(const std::string& texte) override { echecs.push_back(texte); }
  std::vector<std::string> echecs;
};

// A catalogue text up to its first value that the caller did not give.
std::string Debut(const std::string& texte) {
  return texte.substr(0, texte.find("%s"));
}

class NombreEquipeDeuxVoies : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    services.AjouterMonnaieDemarrage();
    DefinirSourceTextes([](const std::string& cle) { return Msg(cle); });
    NombreEntreprises = 2;
    NombreAnnees = 5;
    AnneeCourante = 1;
    AnneeInitiale = 2020;
    NomEntreprise[1] = "Beta";
    dossier = std::filesystem::temp_directory_path() / ("tn-nombre-equipe-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dossier);
  }
  void TearDown() override {
    std::filesystem::remove_all(dossier);
    DefinirSourceTextes({});
    GameFixture::TearDown();
  }

  // The second firm's block of the current year in a team order file, imported from the order form.
  Issue ParFichier(const std::string& libelle, TableauEntrepriseAnnee& table, const std::string& texte) {
    const std::string chemin = (dossier / "equipe.itn").string();
    {
      std::ofstream f(chemin, std::ios::binary);
      std::vector<std::string> lignes = {"Ordres", "[-- ordres --]", "entreprise", "1", "annee", "1"};
      const std::vector<std::string> paires = test::PairesOrdres({{libelle, texte}});
      lignes.insert(lignes.end(), paires.begin(), paires.end());
      lignes.insert(lignes.end(), {"[fin variable fo eleve]", "[fin variable fo]", "[fin fichier]"});
      for (const std::string& l : lignes) f << l << "\r\n";
    }
    table[1][1] = 777.0f;
    FeuilleOrdre feuille(services.monnaies);
    SousTraitanceOrdre lignes(services.monnaies);
    feuille.FormShow();
    Refuse refus;
    if (ImporterOrdres(feuille, lignes, {chemin}, refus) == 1) {
      EXPECT_TRUE(refus.echecs.empty());
      return {Issue::Lu, table[1][1]};
    }
    EXPECT_EQ(table[1][1], 777.0f);
    if (refus.echecs.size() != 1) {
      ADD_FAILURE() << "one failure message";
      return {Issue::Lu, 777.0f};
    }
    const std::string& echec = refus.echecs[0];
    const auto nomme = [&](const char* cle, std::initializer_list<std::string> valeurs) {
      return echec.find(Debut(TexteFichier(cle, valeurs))) != std::string::npos;
    };
    // The field as the order form names it, as the site's refusal names it.
    const std::string nom = NomDecision(&table);
    if (nomme("Fichier_ValeurVide", {"2", "Beta", nom})) return {Issue::Vide};
    if (nomme("Fichier_ValeurNonEntiere", {"2", "Beta", nom, texte})) return {Issue::NonEntier};
    if (nomme("Fichier_ValeurIllisible", {"2", "Beta", nom, texte})) return {Issue::Illisible};
    if (nomme("Fichier_ValeurSeparateur", {"2", "Beta", nom, texte})) return {Issue::Separateur};
    if (nomme("Fichier_ValeurAmbigue", {"2", "Beta", nom, texte})) return {Issue::Ambigu};
    if (nomme("Fichier_ValeurHorsPlage", {"2", "Beta", nom, texte})) return {Issue::HorsPlage};
    if (nomme("Fichier_DecisionHorsLimites", {"2", "Beta", nom})) return {Issue::HorsBornes};
    ADD_FAILURE() << echec;
    return {Issue::Lu, 777.0f};
  }

  // The second team's sheet of the current year on the site, fetched and imported.
  Issue ParSite(const std::string& nom, TableauEntrepriseAnnee& table, const std::string& texte) {
    table[1][1] = 777.0f;
    WebOrdre modele;
    std::string items;
    for (const auto& [n, v] : test::OrdresFeuilleWeb({{nom, texte}}))
      items += "<i name=\"" + n + "\" value=\"" + v + "\"/>";
    EXPECT_TRUE(
        modele.LireReponse("<r><n>1</n><y><t equipe=\"2\" set=\"yes\" lock=\"0\">" + items + "</t></y></r>"));
    modele.ImporterOrdres(1, true, false);
    if (modele.Refus.empty()) return {Issue::Lu, table[1][1]};
    EXPECT_EQ(table[1][1], 777.0f);
    const RefusOrdreWeb& refus = modele.Refus[0];
    EXPECT_EQ(refus.entreprise, 1);
    EXPECT_EQ(refus.variable, IndexVariableOrdreWeb(nom));
    const std::string message = WebOrdre::TexteRefus(refus);
    switch (refus.lecture) {
      case LectureNombre::Vide:
        return {Issue::Vide};
      case LectureNombre::NonEntier:
        EXPECT_NE(message.find(texte), std::string::npos) << message;
        return {Issue::NonEntier};
      case LectureNombre::Illisible:
        EXPECT_NE(message.find(texte), std::string::npos) << message;
        return {Issue::Illisible};
      case LectureNombre::Separateur:
        EXPECT_NE(message.find(texte), std::string::npos) << message;
        return {Issue::Separateur};
      case LectureNombre::Ambigu:
        EXPECT_NE(message.find(texte), std::string::npos) << message;
        return {Issue::Ambigu};
      case LectureNombre::HorsPlage:
        EXPECT_NE(message.find(texte), std::string::npos) << message;
        return {Issue::HorsPlage};
      case LectureNombre::Lu:
        break;
    }
    return {Issue::HorsBornes};
  }

  // The same text typed into the second firm's sheet on the order form and stored; a refusal names
  // the field and the text, and stores nothing.
  Issue ParFormulaire(const char* champ, TableauEntrepriseAnnee& table, const std::string& texte,
                      const Issue& attendue) {
    table[1][1] = 777.0f;
    // A game played without the site: the animator types the teams' sheets.
    const int partie = webIdPartie;
    webIdPartie = -1;
    FeuilleOrdre feuille(services.monnaies);
    feuille.FormShow();
    webIdPartie = partie;
    EXPECT_TRUE(feuille.ChoisirEntreprise(1));
    feuille.Saisir(champ, texte);
    const std::string_view illisible = feuille.ChampIllisible();
    feuille.EnregistrerOrdres();
    if (illisible.empty()) return {Issue::Lu, table[1][1]};
    EXPECT_EQ(illisible, champ);
    EXPECT_EQ(table[1][1], 777.0f);
    const std::string message = feuille.MessageIllisible(champ);
    EXPECT_NE(message.find(FeuilleOrdre::NomChamp(champ)), std::string::npos) << message;
    if (texte.find_first_not_of(' ') != std::string::npos) {
      EXPECT_NE(message.find(texte), std::string::npos) << message;
    }
    // The form names the field and the text in one message, whatever the reason.
    return attendue.genre == Issue::Lu ? Issue{Issue::Illisible} : attendue;
  }

  // The second firm's block of a saved game holding the text, read as a game's load reads it; the
  // bounds are checked after the block is read.
  static Issue ParPartie(const std::string& libelle, const std::string& texte) {
    std::string octets;
    for (const std::string& l : test::PairesOrdres({{libelle, texte}})) octets += l + "\r\n";
    octets += "[fin variable fo eleve]\r\n[fin variable fo]\r\n";
    std::istringstream flux(octets);
    BlocEntrepriseAnnee bloc;
    if (Persistence::Instance().LireBloc(flux, bloc)) {
      for (std::size_t k = 0; k < TOUTES_VARIABLES_FEUILLE_ORDRE.size(); ++k)
        if (TOUTES_VARIABLES_FEUILLE_ORDRE[k].libelle == libelle) return {Issue::Lu, bloc.ordres[k]};
      return {Issue::Lu, 777.0f};
    }
    switch (bloc.lectureIllisible) {
      case LectureNombre::NonEntier:
        return {Issue::NonEntier};
      case LectureNombre::Vide:
        return {Issue::Vide};
      default:
        return {Issue::Illisible};
    }
  }

  // The text in a number box of the field's kind: read, or refused. A box reads into a double: its
  // bounds, the window's, refuse a number out of the decision's range or beyond a float.
  static Issue ParCase(const TableauEntrepriseAnnee& table, const std::string& texte, const Issue& attendue) {
    GenreNombre genre = GenreNombre::Monnaie;
    for (const VariableFeuilleOrdre& v : TOUTES_VARIABLES_FEUILLE_ORDRE)
      if (v.table == &table) genre = v.genre;
    const std::optional<double> lu = LireNombre(texte, genre);
    const bool bornes = attendue.genre == Issue::HorsBornes || attendue.genre == Issue::HorsPlage;
    if (!lu) return attendue.genre == Issue::Lu || bornes ? Issue{Issue::Illisible} : attendue;
    if (bornes) return attendue;
    return {Issue::Lu, static_cast<float>(*lu)};
  }

  test::ServicesDeTest services{std::string("00")};
  std::filesystem::path dossier;
};

TEST_F(NombreEquipeDeuxVoies, EachTextHasTheSameOutcomeFromAFileAndFromTheSite) {
  struct Champ {
    const char* libelle;  // in the file
    const char* nom;      // on the site
    const char* champ;    // on the order form
    TableauEntrepriseAnnee* table;
  };
  const Champ prix{"Prix de vente de A", "PVA", "EditPVA", &PVA};
  const Champ embauches{"Embauches", "EMB", "EditEMB", &EMB};
  const Champ emprunt{"EmpruntAnnuel", "EmpruntAnnuel", "EditEmpruntAnnuel", &EmpruntAnnuel};
  const Champ publicite{"Budget communication de A", "PBA", "EditBPA", &PBA};
  const Champ quantite{"Quantite de produit A", "QPA", "EditQPA", &QPA};
  autoriseEmpruntAnnuel = 1;
  EmpruntMax[1][0] = 1e6f;
  struct Cas {
    Champ champ;
    std::string texte;
    Issue attendue;
    Issue sauvegarde;  // in a saved game
  };
  const Issue I{Issue::Illisible};
  // An empty value line is refused, whatever cause the reader of the block names.
  const Issue refusee{Issue::Vide};
  const Cas cas[] = {
      {prix, "12,5", {Issue::Lu, 12.5f}, I},
      {prix, "12.5", {Issue::Lu, 12.5f}, {Issue::Lu, 12.5f}},
      {prix, "987,65", {Issue::Lu, 987.65f}, I},
      {emprunt, "987,65", {Issue::Lu, 987.65f}, I},
      {prix, "  12 ", {Issue::Lu, 12.0f}, {Issue::Lu, 12.0f}},
      {prix, "+7", {Issue::Lu, 7.0f}, {Issue::Lu, 7.0f}},
      {prix, ".5", {Issue::Lu, 0.5f}, {Issue::Lu, 0.5f}},
      {prix, "5,", {Issue::Lu, 5.0f}, I},
      {prix, "14.9", {Issue::Lu, 14.9f}, {Issue::Lu, 14.9f}},
      {prix, "12 000", {Issue::Illisible}, I},
      {prix, "1,2,3", {Issue::Illisible}, I},
      {prix, "1.234,5", {Issue::Illisible}, I},
      {prix, "0x10", {Issue::Illisible}, I},
      {prix, "1.5abc", {Issue::Illisible}, I},
      {prix, "1e5", {Issue::Illisible}, {Issue::Lu, 1e5f}},
      {prix, "nan", {Issue::Illisible}, I},
      {prix, "-", {Issue::Illisible}, I},
      {prix, "+-5", {Issue::Illisible}, I},
      {prix, "", {Issue::Vide}, refusee},
      {prix, "   ", {Issue::Vide}, refusee},
      {prix, "-3", {Issue::HorsBornes}, {Issue::Lu, -3.0f}},
      {prix, "0,001", {Issue::HorsBornes}, I},
      {prix, "2147483904", {Issue::HorsBornes}, {Issue::Lu, 2147483904.0f}},
      {prix, "340282366920938463463374607431768211456", {Issue::HorsPlage}, I},
      {prix, "1,500", {Issue::Ambigu}, I},
      {prix, "0,500", {Issue::Lu, 0.5f}, I},
      {prix, "1234,500", {Issue::Lu, 1234.5f}, I},
      {publicite, "1,500", {Issue::Ambigu}, I},
      {publicite, "1.500", {Issue::Ambigu}, {Issue::Lu, 1.5f}},
      {publicite, "1,5", {Issue::Lu, 1.5f}, I},
      {publicite, "1500", {Issue::Lu, 1500.0f}, {Issue::Lu, 1500.0f}},
      {embauches, "12", {Issue::Lu, 12.0f}, {Issue::Lu, 12.0f}},
      {embauches, "12,0", {Issue::Separateur}, I},
      {embauches, "1,000", {Issue::Separateur}, I},
      {embauches, "1.000", {Issue::Separateur}, {Issue::Lu, 1.0f}},
      {embauches, "1,500", {Issue::Separateur}, I},
      {embauches, "1.5", {Issue::NonEntier}, {Issue::NonEntier}},
      {embauches, "1,5", {Issue::NonEntier}, I},
      {embauches, "1.5abc", {Issue::Illisible}, I},
      {embauches, "12 000", {Issue::Illisible}, I},
      {embauches, "", {Issue::Vide}, refusee},
      {embauches, "-2", {Issue::HorsBornes}, {Issue::Lu, -2.0f}},
      {quantite, "1200", {Issue::Lu, 1200.0f}, {Issue::Lu, 1200.0f}},
      {quantite, "1,000", {Issue::Separateur}, I},
      {quantite, "1.000", {Issue::Separateur}, {Issue::Lu, 1.0f}},
      {quantite, "1,5", {Issue::NonEntier}, I},
      // A game saved with a team's fraction of a unit, from before units were typed whole, loads.
      {quantite, "12.5", {Issue::NonEntier}, {Issue::Lu, 12.5f}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.champ.nom) + " \"" + c.texte + "\"");
    const Issue fichier = ParFichier(c.champ.libelle, *c.champ.table, c.texte);
    const Issue site = ParSite(c.champ.nom, *c.champ.table, c.texte);
    const Issue formulaire = ParFormulaire(c.champ.champ, *c.champ.table, c.texte, c.attendue);
    EXPECT_EQ(fichier, c.attendue);
    EXPECT_EQ(site, c.attendue);
    EXPECT_EQ(ParCase(*c.champ.table, c.texte, c.attendue), c.attendue);
    const Issue partie = ParPartie(c.champ.libelle, c.texte);
    if (c.sauvegarde.genre == Issue::Vide) {
      EXPECT_NE(partie.genre, Issue::Lu);
    } else {
      EXPECT_EQ(partie, c.sauvegarde);
    }
    // Typed on the form, a box that holds a whole number takes digits alone: a separator there is
    // a slip ("1.000" meant a thousand), refused by name rather than read as 1.
    const bool separateur = c.texte.find_first_of(".,") != std::string::npos;
    if (FeuilleOrdre::ValeurEntiere(c.champ.champ) && separateur && c.attendue.genre == Issue::Lu) {
      EXPECT_EQ(formulaire, Issue{Issue::Illisible});
    } else {
      EXPECT_EQ(formulaire, c.attendue);
    }
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
