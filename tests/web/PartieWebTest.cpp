// The web game's parameter form, its creation and update, and the query of its state, on a
// scripted HTTP client.

#include <algorithm>

#include "services/TexteCompose.h"
#include "tests/web/WebModuleFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::CookieSession;

// Drives the web module through the program's global game values and a queue of canned HTTP
// replies. Form tests set globals, build the form directly and look its fields up by name.
// Operation tests queue a log-in reply followed by the operation's own, run one call, then check
// the recorded requests, the globals it changed, the boxes shown and that no panel stays open. The
// state query has its own derived fixture, which wraps that sequence in one call. Globals and
// recorded boxes outlive a single call, so tests that loop reset what they compare.
class PartieWebTest : public test::WebModuleFixture {
 protected:
  // The base set-up runs first because the lines after it use the module and services it prepares.
  // All five module switches are then turned on, so the form starts from its full set of rows and
  // a test turns off just what it studies.
  void SetUp() override {
    WebModuleFixture::SetUp();
    services.catalogue.DefinirTexte("calculs_Entreprise", "Entreprise");
    module->urlSite = "https://service.test/tn-web/";
    // With this flag true no credentials dialogue opens, but an operation still sends a log-in
    // request before its own. That is why the tests find the operation at index 1 of the recorded
    // requests.
    module->connecte = true;
    webIdPartie = 12;
    TourWeb = -1;
    NombreAnnees = 10;
    NombreEntreprises = 4;
    // These are the default names, numbered from 1 while the array starts at 0: index 3 holds
    // "Entreprise 4". A name that differs from its default adds a field to the form and would
    // upset the expected counts.
    for (int i = 0; i < NB_ENTREPRISES_MAX; ++i) NomEntreprise[i] = "Entreprise " + std::to_string(i + 1);
    ModuleEtudes = ModuleEtudesMarche = ModuleSousTraitance = 1;
    moduleVenteDeMachine = moduleAchatMachinesModernes = 1;
  }
  static std::vector<std::string> Noms(const FormulaireWeb& formulaire) {
    std::vector<std::string> noms;
    for (const ChampWeb& c : formulaire) noms.push_back(c.nom);
    return noms;
  }
  // Returns the first field of that name. The marker "<absent>" keeps a missing field apart from
  // one sent with an empty value, which the form allows, for example for an empty scenario.
  static std::string Valeur(const FormulaireWeb& formulaire, const std::string& nom) {
    for (const ChampWeb& c : formulaire)
      if (c.nom == nom) return c.valeur;
    return "<absent>";
  }
  // The log-in accepted, then `reponses` for the operation's own requests.
  void Scripter(std::initializer_list<std::string> reponses) {
    // Clearing the recorded requests puts the log-in back at index 0 and the operation at index 1,
    // even in the second round of a loop.
    script.requetes.clear();
    // The session cookie is part of an accepted log-in: "<OK>" without it makes the operation fail
    // before its own request is sent.
    script.Repondre("<OK>", {CookieSession()});
    for (const std::string& r : reponses) script.Repondre(r);
  }
  // Keeps the sending order and any duplicates, so callers can check positions as well as count
  // how often a name occurs.
  std::vector<std::string> NomsEnvoyes(const RequeteHttp& requete) {
    std::vector<std::string> noms;
    for (const ChampHttp& c : requete.champs) noms.push_back(c.nom);
    return noms;
  }
};

// Compares the whole list at once, so a field added, dropped or moved fails the test. No firm name
// appears in it because the four firms in play still have their default names, and "idPartie" is
// missing because it belongs to the update request, not to the form.
TEST_F(PartieWebTest, TheFormsFieldsInTheServicesOrderWithEveryModuleOn) {
  const std::vector<std::string> attendus = {"nombre_annees",
                                             "nombre_entreprises",
                                             "annee_initiale",
                                             "scenario",
                                             "RECHPRODB",
                                             "RECHPRODC",
                                             "salaireMin",
                                             "moduleVenteDeMachine",
                                             "moduleAchatMachinesModernes",
                                             "PRIXSIM",
                                             "PRIXSOP",
                                             "RENDSIM",
                                             "RENDSOP",
                                             "QMAXSIM",
                                             "QMAXSOP",
                                             "NomProduitA",
                                             "NomProduitB",
                                             "NomProduitC",
                                             "NomSalarie",
                                             "RapportNomDesChercheurs",
                                             "RapportNomInvestissementRD",
                                             "PondSatisfActionnairesBenef",
                                             "PondSatisfActionnairesResMoyen",
                                             "PondSatisfActionnairesVariationResultat",
                                             "PondSatisfActionnairesDividende",
                                             "PondSatisfActionnairesDividEspere",
                                             "PondSatisfActionnairesVariationDivid",
                                             "CAPITAL_INITIAL",
                                             "CFixeProdA",
                                             "CFixeDistribA",
                                             "CFixeProdB",
                                             "CFixeDistribB",
                                             "CFixeProdC",
                                             "CFixeDistribC",
                                             "CFixeAdministration",
                                             "RATIODEREVENTE",
                                             "RATIODIVIDENDES",
                                             "VALSTOCKAGEA",
                                             "VALSTOCKAGEB",
                                             "VALSTOCKAGEC",
                                             "MATIEREPREMIERECONSOMMEEPARLOTDEA",
                                             "MATIEREPREMIERECONSOMMEEPARLOTDEB",
                                             "MATIEREPREMIERECONSOMMEEPARLOTDEC",
                                             "DureeTravailHebdo",
                                             "TAUXDIMPOT",
                                             "COEFCOUTDESTOCKAGE",
                                             "PrixEtude",
                                             "contrend0",
                                             "contrend1",
                                             "contrend2",
                                             "contrend3",
                                             "contrend4",
                                             "contval0",
                                             "contval1",
                                             "contval2",
                                             "contval3",
                                             "contval4",
                                             "TAUXDINTERET",
                                             "PrimeDeLicenciement",
                                             "MULTIPLICATEURDEMANDE",
                                             "PARTDEPUBTHEORIQUEDANSLEPV",
                                             "RapportInvestissementMaxRD",
                                             "RapportSupprimerReclamationsOuvriers",
                                             "RapportRHClimatSocialDetaille",
                                             "imprimerScorePrevision",
                                             "afficherSatisfactionDetailleeActionnaires",
                                             "afficherNoteSatisfactionActionnaires",
                                             "determinationDividendesParDirigeants",
                                             "resultatExploitationAfficheDansCompteResultat",
                                             "RapportAfficherDecouvertAutorise",
                                             "RapportAfficherSIG",
                                             "RapportToujoursAfficherSIG",
                                             "RapportAfficherScientifique",
                                             "RapportPartsMarche",
                                             "RapportRemplacerIndicationClimatSocial",
                                             "calculInteretsSimplifies",
                                             "RapportPopulariteParMot",
                                             "MontantRDMaxAnnuel",
                                             "etudes",
                                             "etudes_motivation",
                                             "etudes_vente",
                                             "nom",
                                             "PONDSUBSTITUTAB",
                                             "PONDSUBSTITUTBC",
                                             "PONDSUBSTITUTAC",
                                             "autorisePlacementTresorerie",
                                             "autoriseEmpruntAnnuel",
                                             "autorisePrimeAnnuelle",
                                             "autoriseSousTraitance",
                                             "etatsFinanciersEnLigne",
                                             "afficherRapportVariationTresorerie"};
  const FormulaireWeb formulaire = WebModule::formulairePartie();
  EXPECT_EQ(Noms(formulaire), attendus);
  // Guards the table above against an accidental edit, and gives the base for the next test's
  // count: 91 rows less the three left out make 88.
  EXPECT_EQ(attendus.size(), 91u);
  EXPECT_EQ(Valeur(formulaire, "moduleVenteDeMachine"), "true");
  EXPECT_EQ(Valeur(formulaire, "etudes"), "true");
}

// Switches act in two ways. The two machine modules and subcontracting remove their rows when off,
// whereas the study fields stay in the form with the value "false". A new switch has to be placed
// in one group or the other, since the service sees a different form.
TEST_F(PartieWebTest, SwitchesOffLeaveTheirRowsOutOrFalse) {
  moduleVenteDeMachine = moduleAchatMachinesModernes = ModuleSousTraitance = 0;
  // Both detail switches are on, so the "false" expected for them can come only from ModuleEtudes
  // being off.
  etudes_motivation = etudes_vente = 1;
  ModuleEtudes = 0;
  const FormulaireWeb formulaire = WebModule::formulairePartie();
  EXPECT_EQ(formulaire.size(), 88u);
  for (const char* absent : {"moduleVenteDeMachine", "moduleAchatMachinesModernes", "autoriseSousTraitance"})
    EXPECT_EQ(Valeur(formulaire, absent), "<absent>") << absent;
  for (const char* faux : {"etudes", "etudes_motivation", "etudes_vente"})
    EXPECT_EQ(Valeur(formulaire, faux), "false") << faux;

  // With the main study switch back on, ModuleEtudesMarche alone governs the difference: off, it
  // forces "etudes_motivation" to "false" although its own switch is still 1, and leaves
  // "etudes_vente" at "true".
  ModuleEtudes = 1;
  ModuleEtudesMarche = 0;
  const FormulaireWeb etudes = WebModule::formulairePartie();
  EXPECT_EQ(Valeur(etudes, "etudes_motivation"), "false");
  EXPECT_EQ(Valeur(etudes, "etudes_vente"), "true");
}

// Numeric fields go out with up to fifteen significant digits and a dot, so 0.25f stays "0.25"
// because it is exact in binary, while 0.05f shows its float error. Switch fields held as 1 or 0
// go out as "true" or "false" instead.
TEST_F(PartieWebTest, ValuesTravelInTheWebNumberFormat) {
  PrimeDeLicenciement = 8;
  PRIXSIM = 1500;
  TAUXDIMPOT = 0.25f;
  TAUXDINTERET = 0.05f;
  MontantRDMaxAnnuel = -1;
  RapportAfficherSIG = 1;
  RapportPartsMarche = 0;
  const FormulaireWeb formulaire = WebModule::formulairePartie();
  EXPECT_EQ(Valeur(formulaire, "PrimeDeLicenciement"), "8");
  EXPECT_EQ(Valeur(formulaire, "PRIXSIM"), "1500");
  EXPECT_EQ(Valeur(formulaire, "TAUXDIMPOT"), "0.25");
  EXPECT_EQ(Valeur(formulaire, "TAUXDINTERET"), "0.0500000007450581");
  EXPECT_EQ(Valeur(formulaire, "MontantRDMaxAnnuel"), "-1");
  EXPECT_EQ(Valeur(formulaire, "RapportAfficherSIG"), "true");
  EXPECT_EQ(Valeur(formulaire, "RapportPartsMarche"), "false");
  // Floats 0.8, 0.6, 0.4, 0.2 and 0 once widened to double, which is why 0.8 reads
  // 0.800000011920929. The test assigns none of them and relies on the values in place after
  // set-up, so changing those defaults changes this table.
  const char* contval[] = {"0.800000011920929", "0.600000023841858", "0.400000005960464", "0.200000002980232",
                           "0"};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(Valeur(formulaire, "contval" + std::to_string(k)), contval[k]);
}

// With four firms in play, four cases meet here. Index 1 has a new name and is sent without
// accents; index 2 is empty, which differs from the default, so it is sent empty; index 3 equals
// its default and is left out; index 5 is beyond the fourth firm and is left out despite its new
// name.
TEST_F(PartieWebTest, FirmNamesOnlyWhenChangedAndTextsStripped) {
  NomEntreprise[1] = "Société Générale";
  NomEntreprise[2] = "";
  NomEntreprise[3] = "Entreprise 4";  // set back to its default
  NomEntreprise[5] = "Hors jeu";      // firm not in play
  NomProduitA = "Crème brûlée";
  scenario = "";
  const FormulaireWeb formulaire = WebModule::formulairePartie();
  std::vector<std::pair<std::string, std::string>> noms;
  for (const ChampWeb& c : formulaire)
    if (c.nom.rfind("NomEntreprise-", 0) == 0) noms.emplace_back(c.nom, c.valeur);
  const std::vector<std::pair<std::string, std::string>> attendus = {{"NomEntreprise-1", "Societe Generale"},
                                                                     {"NomEntreprise-2", ""}};
  EXPECT_EQ(noms, attendus);
  // Changed firm names are inserted straight after "nom", at positions 82 and 83 here, and push
  // "PONDSUBSTITUTAB" and the fields after it back by as many places.
  EXPECT_EQ(Noms(formulaire)[82], "NomEntreprise-1");
  EXPECT_EQ(Noms(formulaire)[81], "nom");
  EXPECT_EQ(Valeur(formulaire, "NomProduitA"), "Creme brulee");
  EXPECT_EQ(Valeur(formulaire, "scenario"), "");
}

// Slash and backslash both separate, and the last of either one decides: "/home/prof/jeux\a/Été"
// is cut after the final slash, and the remaining "Été" becomes "ete" once its accents are
// removed. A path without separator is taken whole, and one that ends in a separator gives an
// empty name.
TEST_F(PartieWebTest, TheGamesNameIsTheLastPartOfItsPath) {
  struct Cas {
    const char* chemin;
    const char* nom;
  };
  for (const Cas& c :
       {Cas{"x\\Partie", "Partie"}, Cas{"x/Partie", "Partie"}, Cas{"/home/prof/jeux\\a/Été", "ete"},
        Cas{"Partie", "Partie"}, Cas{"", ""}, Cas{"dossier/", ""}}) {
    SCOPED_TRACE(c.chemin);
    NomFichierPartie = c.chemin;
    EXPECT_EQ(Valeur(WebModule::formulairePartie(), "nom"), c.nom);
  }
}

// White space around the number is accepted, so "57", "57" with a line feed and " 57" with a
// carriage return and line feed all store 57. A successful creation also moves the turn from -1 to
// 1.
TEST_F(PartieWebTest, CreationStoresTheIdentifierAndStartsTheTurn) {
  for (const char* reponse : {"57", "57\n", " 57\r\n"}) {
    SCOPED_TRACE(reponse);
    // Reset for each reply, otherwise the 57 stored by the previous round would satisfy the check
    // by itself.
    webIdPartie = -1;
    TourWeb = -1;
    Scripter({reponse});
    EXPECT_TRUE(module->creationPartie(&fenetre));
    EXPECT_EQ(webIdPartie, 57);
    EXPECT_EQ(TourWeb, 1);
    ASSERT_EQ(script.requetes.size(), 2u);
    const RequeteHttp& requete = script.requetes[1];
    EXPECT_EQ(requete.url, "https://service.test/tn-web/app-create-update-partie-action.php5");
    const std::vector<std::string> noms = NomsEnvoyes(requete);
    // Creation and update go to the same page, and a creation is told apart by having no
    // "idPartie" field.
    EXPECT_EQ(std::count(noms.begin(), noms.end(), "idPartie"), 0);
    // The request holds the form's fields plus the standard ones and nothing else, so an extra or
    // lost field shows in the total even if its name is unknown here.
    EXPECT_EQ(noms.size(), WebModule::formulairePartie().size() + WebModule::champsStandard().size());
  }
  EXPECT_TRUE(Boites().empty());
  EXPECT_TRUE(panneaux.ouverts.empty());
}

// The reply has to be one positive whole number that fits an int. Zero, a minus or plus sign, a
// decimal point, a second number, empty text and 99999999999, which exceeds a 32-bit int, are all
// refused. Creation and update apply the same rule, and both leave the game's number and turn as
// they were.
TEST_F(PartieWebTest, AnIdentifierThatDoesNotReadFailsAndStoresNothing) {
  for (const char* reponse : {"-1", "0", "<OK>", "", "57 58", "+57", "5.7", "99999999999"}) {
    SCOPED_TRACE(reponse);
    for (bool creation : {true, false}) {
      // Neither 12 nor 3 can be read from the replies in the list, so any value stored by mistake
      // would be visible.
      webIdPartie = 12;
      TourWeb = 3;
      Boites().clear();
      Scripter({reponse});
      EXPECT_FALSE(creation ? module->creationPartie(&fenetre) : module->updatePartie(&fenetre));
      EXPECT_EQ(webIdPartie, 12);
      EXPECT_EQ(TourWeb, 3);
      ASSERT_EQ(Boites().size(), 1u);
      EXPECT_EQ(Boites()[0].texte, Composer(Msg("WebModule_PartieIllisible"), {std::string(reponse)}));
    }
  }
  EXPECT_TRUE(panneaux.ouverts.empty());
}

TEST_F(PartieWebTest, AWebPageAnsweredToTheCreationIsToldByItsTextCutShort) {
  // In a language, so that the box's text holds the quote.
  services.catalogue.DefinirDossier(TN_PROGRAM_DIR);
  services.catalogue.ChargerReferenceLangues();
  services.catalogue.ChangerLangue("00");
  // A proxy's page: long, with markup, in place of the game's number.
  std::string page =
      "<!DOCTYPE html><html><head><title>Maintenance</title></head><body><h1>Service "
      "indisponible</h1><p>";
  // Numbered words let the checks tell the start of the page, "mot0 mot1", from its end, "mot299".
  // Together they make nearly 2000 characters, far more than the box may quote.
  for (int i = 0; i < 300; ++i) page += "mot" + std::to_string(i) + " ";
  page += "</p></body></html>";
  Scripter({page});
  EXPECT_FALSE(module->creationPartie(&fenetre));
  ASSERT_EQ(Boites().size(), 1u);
  const std::string& texte = Boites()[0].texte;
  EXPECT_EQ(texte.find('<'), std::string::npos) << texte;
  EXPECT_NE(texte.find("Maintenance Service indisponible mot0 mot1"), std::string::npos) << texte;
  EXPECT_EQ(texte.find("mot299"), std::string::npos) << "cut short";
  EXPECT_NE(texte.find("\u2026"), std::string::npos);
  // Sizes are in bytes, so the margin of 250 over the bare message has to cover the quoted extract
  // and the ellipsis, which takes three bytes in UTF-8.
  EXPECT_LT(texte.size(), Msg("WebModule_PartieIllisible").size() + 250);
}

// The reply's number replaces the stored one, here 12 by 57, but unlike a creation an update
// leaves the turn alone, still -1 afterwards.
TEST_F(PartieWebTest, UpdateNamesTheGameAfterItsParameters) {
  Scripter({" 57\r\n"});
  EXPECT_TRUE(module->updatePartie(&fenetre));
  EXPECT_EQ(webIdPartie, 57);
  EXPECT_EQ(TourWeb, -1);
  const std::vector<std::string> noms = NomsEnvoyes(script.requetes.at(1));
  const std::size_t parametres = WebModule::formulairePartie().size();
  // Stops the test here if the request is too short, since the next lines index it directly. The
  // expected order is the form, then "idPartie", then the standard fields, which begin with
  // "identifiant".
  ASSERT_GT(noms.size(), parametres + 1);
  EXPECT_EQ(noms[parametres], "idPartie");
  EXPECT_EQ(noms[parametres + 1], "identifiant");
  // The request carries 12, the number known before the reply came.
  EXPECT_EQ(script.requetes[1].champs[parametres].valeur, "12");
}

TEST_F(PartieWebTest, RefusalsAndARefusedLogIn) {
  for (bool creation : {true, false}) {
    SCOPED_TRACE(creation);
    // The first round ends on a refused log-in, so the flag is set again to let the second one
    // start without a credentials dialogue.
    module->connecte = true;
    Boites().clear();
    Scripter({"<KO>Partie refusee</KO>"});
    EXPECT_FALSE(creation ? module->creationPartie(&fenetre) : module->updatePartie(&fenetre));
    EXPECT_EQ(Boites().size(), 1u);  // the request layer's only
    EXPECT_EQ(webIdPartie, 12);

    Boites().clear();
    script.requetes.clear();
    // Queued by hand instead of through Scripter, which would accept the log-in. No second reply
    // is needed because a refused log-in stops the operation before its own request.
    script.Repondre("<KO>Compte inconnu</KO>");
    // Panels shown accumulate over the test, so the count is taken just before the call and the
    // check looks at the increase of one.
    const std::size_t panneauxAvant = panneaux.affiches.size();
    EXPECT_FALSE(creation ? module->creationPartie(&fenetre) : module->updatePartie(&fenetre));
    EXPECT_EQ(script.requetes.size(), 1u);  // the log-in only
    // One box: the service's refusal, then what it leaves undone.
    ASSERT_EQ(Boites().size(), 1u);
    EXPECT_EQ(Boites()[0].texte.rfind(Composer(Msg("WebModule_ConnexionRefusee"), {"Compte inconnu"}), 0), 0u)
        << Boites()[0].texte;
    EXPECT_TRUE(Boites()[0].texte.ends_with("\n\n" + Msg("EchecAuthentification"))) << Boites()[0].texte;
    EXPECT_TRUE(module->suiteRefus.empty()) << "the next operation's refusal says only its own";
    EXPECT_EQ(panneaux.affiches.size(), panneauxAvant + 1);  // the log-in's own panel
    EXPECT_TRUE(panneaux.ouverts.empty());
  }
}

// The state query.
class EtatPartieTest : public PartieWebTest {
 protected:
  // Runs one complete query from a clean list of boxes and returns the state, or -1 on failure.
  // What it cleared stays filled afterwards with this query's boxes and requests for the caller to
  // examine.
  int Interroger(const std::string& reponse) {
    Boites().clear();
    Scripter({reponse});
    return module->getInfoEtatPartie(&fenetre);
  }
  // Joins title and text so that a single comparison covers the number of boxes, their order and
  // both strings.
  std::vector<std::string> Textes() {
    std::vector<std::string> textes;
    for (const auto& b : Boites()) textes.push_back(b.titre + "|" + b.texte);
    return textes;
  }
};

// An error with text wins over any state and gives -1; an error with no text is ignored, even with
// a code, so the state 4 beside it is returned. Without a state element the result is 0, and of
// two the first counts. Information is shown without changing the result, after the error's box
// even when it comes first in the reply.
TEST_F(EtatPartieTest, StateErrorAndInformation) {
  // The field etat is the value the query returns, and boites lists the expected "title|text"
  // strings in display order; an empty list means no box at all.
  struct Cas {
    const char* nom;
    std::string reponse;
    int etat;
    std::vector<std::string> boites;
  };
  // In the interface's language, the service's words quoted: its text without the markup.
  const std::string titre = Msg("WebModule_Etat_Title") + "|";
  const auto illisible = [&](const std::string& cite) {
    return titre + Composer(Msg("WebModule_EtatIllisible"), {cite});
  };
  // The code is passed as text because a missing code and a code of 0 are both shown as "-1".
  const auto erreur = [&](const std::string& texte, const std::string& code) {
    return titre + Composer(Msg("WebModule_EtatErreur"), {texte, code});
  };
  const auto info = [&](const std::string& texte) {
    return titre + Composer(Msg("WebModule_EtatInfo"), {texte});
  };
  // In the row for a page of the site, "Maintenance " takes 12 characters and the ellipsis one, so
  // LONGUEUR_EXTRAIT_REPONSE - 13 letters z fill the quote exactly to its limit. That page is not
  // well-formed XML because of its unclosed br, and is still reduced to its text. The "htmlx" row
  // keeps the test for a page exact: a root that merely begins with "html" is read as a state.
  const Cas cas[] = {
      {"etat alone", "<r><etat>3</etat></r>", 3, {}},
      {"no child", "<r/>", 0, {}},
      {"error with code",
       "<r><etat>2</etat><error code=\"12\">Partie inconnue</error></r>",
       -1,
       {erreur("Partie inconnue", "12")}},
      {"code 0", "<r><error code=\"0\">Oups</error></r>", -1, {erreur("Oups", "-1")}},
      {"no code", "<r><error>Oups</error></r>", -1, {erreur("Oups", "-1")}},
      {"empty error", "<r><error code=\"5\"></error><etat>4</etat></r>", 4, {}},
      {"info alone", "<r><info>Bonjour</info></r>", 0, {info("Bonjour")}},
      {"both",
       "<r><info>Tiens</info><error code=\"7\">Non</error></r>",
       -1,
       {erreur("Non", "7"), info("Tiens")}},
      {"two etat", "<r><etat>5</etat><etat>6</etat></r>", 5, {}},
      {"a state whose root is not a page", "<htmlx><etat>2</etat></htmlx>", 2, {}},
      {"CDATA", "<r><info><![CDATA[a < b]]></info></r>", 0, {info("a < b")}},
      {"not XML", "<OK>", -1, {illisible("<OK>")}},
      {"etat not a number", "<r><etat>x</etat></r>", -1, {illisible("x")}},
      {"info not a text", "<r><info><b>x</b></info></r>", -1, {illisible("x")}},
      {"a page of the site",
       "<html>\n<body><h1>Maintenance</h1><br>\n<p>" + std::string(400, 'z') + "</p></body></html>",
       -1,
       {illisible("Maintenance " + std::string(LONGUEUR_EXTRAIT_REPONSE - 13, 'z') + "\u2026")}},
      // Well-formed pages: their root, whatever its case or prefix, says they are no state.
      {"an XHTML page",
       "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body><p>En travaux</p></body></html>",
       -1,
       {illisible("En travaux")}},
      {"an HTML page in capitals", "<HTML><BODY>Ferm\u00e9</BODY></HTML>", -1, {illisible("Ferm\u00e9")}},
      {"a prefixed XHTML page",
       "<h:html xmlns:h=\"http://www.w3.org/1999/xhtml\"><h:p>Pause</h:p></h:html>",
       -1,
       {illisible("Pause")}},
      // Pieces of a page, without their html root, are no state either.
      {"a body alone",
       "<body><h1>Maintenance</h1><p>Revenez plus tard</p></body>",
       -1,
       {illisible("Maintenance Revenez plus tard")}},
      {"a paragraph alone", "<P>Erreur interne</P>", -1, {illisible("Erreur interne")}},
      {"a division alone",
       "<div class=\"erreur\">Quota d\u00e9pass\u00e9</div>",
       -1,
       {illisible("Quota d\u00e9pass\u00e9")}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(Interroger(c.reponse), c.etat);
    EXPECT_EQ(Textes(), c.boites);
    EXPECT_EQ(script.requetes.at(1).url, "https://service.test/tn-web/app-info-etat-partie.php5?idPartie=12");
    EXPECT_TRUE(panneaux.ouverts.empty());
  }
  // Each query clears the boxes, so this looks at the last row's single box, the unreadable reply.
  EXPECT_EQ(Boites().at(0).icone, Icone::Erreur);
}

// The log receives the reply as it came, with its markup, whereas other tests show the box quoting
// a page by its text.
TEST_F(EtatPartieTest, AnUnreadableReplyIsLogged) {
  EXPECT_EQ(Interroger("<OK>"), -1);
  ASSERT_FALSE(LignesErreur().empty());
  EXPECT_EQ(LignesErreur().back(), "<OK>");
}

// An empty reply and a refusal both end in -1 and in the same single box, which names the step
// that failed. The words of the refusal must therefore be found in the log.
TEST_F(EtatPartieTest, NoReplyOrAnEmptyOne) {
  // One message for the opening each time; the refusal's own text goes to the log.
  const std::vector<std::string> ouverture{Msg("WebModuleEchecAcces_Title") + "|" +
                                           Msg("EtapeWeb_Ouverture")};
  EXPECT_EQ(Interroger(""), -1);
  EXPECT_EQ(Textes(), ouverture);
  EXPECT_EQ(Interroger("<KO>Refus</KO>"), -1);
  EXPECT_EQ(Textes(), ouverture);
  const std::vector<std::string> lignes = LignesErreur();
  // Searches all the lines for the word, since the log may wrap it in other text or write further
  // lines after it.
  EXPECT_NE(std::find_if(lignes.begin(), lignes.end(),
                         [](const std::string& l) { return l.find("Refus") != std::string::npos; }),
            lignes.end());
  EXPECT_TRUE(panneaux.ouverts.empty());
}

// Three situations in turn: the animator cancels the dialogue, the log-in succeeds without a
// cookie, and the credentials are refused. Another attempt is made in the last one alone, because
// new credentials can change that outcome.
TEST_F(EtatPartieTest, OnlyRefusedCredentialsAreAskedAgain) {
  module->connecte = false;
  DialogueIdentifiants(false);
  script.requetes.clear();
  EXPECT_EQ(module->getInfoEtatPartie(&fenetre), -1);
  EXPECT_TRUE(script.requetes.empty());
  EXPECT_EQ(dialoguesIdentifiants, 1);
  EXPECT_TRUE(Boites().empty());  // the animator cancelled: nothing to tell

  // A log-in without session cookie would fail the same way again: tried once, told once.
  module->connecte = true;
  webIdPartie = -1;
  script.requetes.clear();
  script.Repondre("<OK>");
  // The dialogue would now be confirmed if it opened, so a wrongful retry would show up as a
  // second request.
  DialogueIdentifiants(true);
  EXPECT_EQ(module->getInfoEtatPartie(&fenetre), -1);
  EXPECT_EQ(script.requetes.size(), 1u);
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0].texte, Msg("EtapeWeb_Ouverture"));

  // Refused credentials are asked again, three times at most.
  Boites().clear();
  script.requetes.clear();
  // The counter still holds the cancelled dialogue from the first part.
  dialoguesIdentifiants = 0;
  // Five refusals are queued for three attempts, so the limit seen below comes from the module and
  // not from the script running out. The sequence is dialogue then log-in, three times over, with
  // no dialogue after the last refusal.
  for (int i = 0; i < 5; ++i) script.Repondre("<KO>Identifiants inconnus</KO>");
  EXPECT_EQ(module->getInfoEtatPartie(&fenetre), -1);
  EXPECT_EQ(script.requetes.size(), 3u);
  EXPECT_EQ(dialoguesIdentifiants, 3);  // the module was no longer logged in, then after each refusal
  EXPECT_TRUE(panneaux.ouverts.empty());
}

// A local game does not block the query: its -1 goes into the address as it is, and the state in
// the reply is returned as for any other game.
TEST_F(EtatPartieTest, ALocalGameIsAskedAsMinusOne) {
  webIdPartie = -1;
  EXPECT_EQ(Interroger("<r><etat>1</etat></r>"), 1);
  EXPECT_EQ(script.requetes.at(1).url, "https://service.test/tn-web/app-info-etat-partie.php5?idPartie=-1");
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
