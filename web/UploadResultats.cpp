// The upload of every stored year's results, so that the teams read their year-end figures on
// the web service. Results are never saved: they are sent as the engine last computed them.

#include <algorithm>

#include "model/GameData.h"
#include "platform/Dialogues.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "web/NombreWeb.h"
#include "web/WebModule.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// How a row names its fields: y the year index (from 1), e the firm index (from 0).
enum class FormeResultat {
  // The literal brings its own leading hyphen, so the row with an empty literal is named by year
  // and firm alone, as in 3-0.
  Entreprise,            // y-e then the literal: 3-0-RESULTAT
  // One row of this form gives several fields. No hyphen is put between the literal and k, so in a
  // four-year game firm 0 in year 3 gets 3-0-OuvriersAnciennete0 to 3-0-OuvriersAnciennete3.
  EntrepriseAnciennete,  // y-e, the literal, then k for every seniority 0..NombreAnnees-1
  // These rows go out once per year, after the firms; the firm index handed to their getter is a
  // mere 0.
  Annee,                 // y then the literal: 3-PVMOYA
  // The year is repeated where a firm row has its firm index, so in year 3 the name starts like
  // one of firm 3. Only the literal tells them apart, and a literal used here must therefore not
  // also appear among the firm rows.
  AnneeAnnee,            // y-y then the literal: 3-3-Rdt_MAX
};

// One row of the tables below: how to name a field and how to read its value. The rows are filled
// by position, so the order of the members must match the macros and the handwritten rows. The
// getters are plain function pointers made from lambdas without captures; they read the game's
// tables when called, so the constant rows still give the figures of the moment of the upload.
struct ChampResultat {
  // A pointer to a string literal, which lives as long as the program, so the row owns nothing. It
  // is appended as it stands: any hyphen needed in the name has to be part of it.
  const char* litteral;
  // Decides the name, and also which arguments of the getter mean something: k differs from 0 only
  // for EntrepriseAnciennete.
  FormeResultat forme;
  // The value's text for firm e (unused by the year rows), year y and seniority k.
  std::string (*valeur)(int e, int y, int k);
  // The year rows sent only under a condition; null: always.
  bool (*present)(int y) = nullptr;
};

// Has the signature of a getter so that a row can point straight to it. The fields that use it are
// still sent, with a constant 0, and keep their place in the order.
std::string Zero(int, int, int) {
  return "0";
}

// The texts of the firm rows and the conjoncture of the year rows all pass through here before
// they enter the form, so one change here reaches every text field; numbers do not come this way.
std::string TexteResultat(const std::string& texte) {
  return WebModule::supprimerAccents(texte);
}

// clang-format off
// Per firm and year: a float or double table, a per-age or per-item table (its index fixed), a
// text; the encoding goes with the macro.
#define TN_NOMBRE(lit, table) {lit, FormeResultat::Entreprise, [](int e, int y, int) { return NombreWeb(table[e][y]); }}
// The k here is the macro's argument, pasted into the lambda, and not the seniority passed at run
// time, which stays unnamed and ignored. The digit at the end of the literal is written separately
// from the index, so both must be kept equal by hand: a literal ending in 3 goes with index 3.
#define TN_NOMBRE_K(lit, table, k) {lit, FormeResultat::Entreprise, [](int e, int y, int) { return NombreWeb(table[e][y][k]); }}
// The same reading as a number, but the table's cell has to be usable as a std::string.
#define TN_TEXTE(lit, table) {lit, FormeResultat::Entreprise, [](int e, int y, int) { return TexteResultat(table[e][y]); }}
// The item index comes last, after firm and year, as in the numeric macro with a fixed index.
#define TN_TEXTE_K(lit, table, k) {lit, FormeResultat::Entreprise, [](int e, int y, int) { return TexteResultat(table[e][y][k]); }}
// No lambda is needed, as the row points to the shared function and reads no table.
#define TN_ZERO(lit) {lit, FormeResultat::Entreprise, Zero}
// Market series have no firm dimension: they are indexed by the year alone, and the firm argument
// is dropped.
#define TN_MARCHE(lit, serie) {lit, FormeResultat::Annee, [](int, int y, int) { return NombreWeb(serie[y]); }}
// Differs from the previous macro by the encoder only: these series are written through EntierWeb
// instead of NombreWeb.
#define TN_MARCHE_ENTIER(lit, serie) {lit, FormeResultat::Annee, [](int, int y, int) { return EntierWeb(serie[y]); }}
// The value is read exactly as for TN_MARCHE; only the form changes, and with it the name, which
// takes the year twice.
#define TN_MARCHE_DOUBLE_AN(lit, serie) {lit, FormeResultat::AnneeAnnee, [](int, int y, int) { return NombreWeb(serie[y]); }}

// The fields of one firm and year, then those of the year, in the order the service reads them.
const ChampResultat CHAMPS_ENTREPRISE[] = {
    TN_NOMBRE("-VARIATIONDESTOCKDEA", VARIATIONDESTOCKDEA),
    TN_NOMBRE("-VARIATIONDESTOCKDEB", VARIATIONDESTOCKDEB),
    TN_NOMBRE("-VARIATIONDESTOCKDEC", VARIATIONDESTOCKDEC),
    TN_NOMBRE("-VentesReellesA", VentesReellesA),
    TN_NOMBRE("-VentesReellesB", VentesReellesB),
    TN_NOMBRE("-VentesReellesC", VentesReellesC),
    TN_NOMBRE("-BUDGETRECHERCHE", RD),
    TN_NOMBRE("-BUDGETRECHERCHECUMULE", BUDGETRECHERCHECUMULE),
    TN_NOMBRE("-RESULTAT", RESULTAT),
    TN_NOMBRE("-ACHATS", ACHATS),
    TN_NOMBRE("-PARCMACHINECLASSIQUE", PARCMACHINECLASSIQUE),
    TN_NOMBRE("-PARCMACHINEMODERNE", PARCMACHINEMODERNE),
    TN_NOMBRE("-NOMBREDOUVRIER", NOMBREDOUVRIER),
    TN_NOMBRE("-CAPFIRAISONNABLE", CAPFIRAISONNABLE),
    TN_NOMBRE("-STA", STA),
    TN_NOMBRE("-STB", STB),
    TN_NOMBRE("-STC", STC),
    TN_NOMBRE("-SALAIREMENSUEL", SAL),
    // The service reads the result a second time under the same name.
    TN_NOMBRE("-RESULTAT", RESULTAT),
    TN_NOMBRE("-BANQUE", BANQUE),
    TN_NOMBRE("-IMMO", IMMO),
    TN_NOMBRE("-STOCKS", STOCKS),
    TN_NOMBRE("-CAPITAL", CAPITAL),
    TN_NOMBRE("-REPORT", REPORT),
    TN_NOMBRE("-Decouvert", Decouvert),
    TN_NOMBRE("-DETTEFISCALE", DETTEFISCALE),
    TN_NOMBRE("-CreanceClients", CreanceClients),
    TN_NOMBRE("-DetteFournisseurs", DetteFournisseurs),
    TN_NOMBRE("-InteretsSurDecouvert", InteretsSurDecouvert),
    TN_NOMBRE("-IMPO", IMPO),
    TN_NOMBRE("-CHARGESSALARIALES", CHARGESSALARIALES),
    TN_NOMBRE("-COUTDESTOCKAGE", COUTDESTOCKAGE),
    TN_NOMBRE("-DEPRECIATIONSTOC", DEPRECIATIONSTOC),
    TN_NOMBRE("-DEPRECIATIONSTOCKA", DEPRECIATIONSTOCKA),
    TN_NOMBRE("-DEPRECIATIONSTOCKB", DEPRECIATIONSTOCKB),
    TN_NOMBRE("-DEPRECIATIONSTOCKC", DEPRECIATIONSTOCKC),
    TN_NOMBRE("-AMORTISSEMENT", AMORTISSEMENT),
    TN_NOMBRE("-COUTADM", COUTADM),
    TN_NOMBRE("-PUBL", PUBL),
    TN_NOMBRE("-COUTQL", COUTQL),
    TN_NOMBRE("-ChargeEtudes", ChargeEtudes),
    TN_NOMBRE("-TresorerieAu0101", TresorerieAu0101),
    TN_NOMBRE("-TresorerieAu3112", TresorerieAu3112),
    TN_NOMBRE("-DecouvertMoyen", DecouvertMoyen),
    TN_NOMBRE("-VENTES", VENTES),
    TN_NOMBRE("-ValiditeCAPrevisionnel", ValiditeCAPrevisionnel),
    TN_NOMBRE("-ValiditeResultatPrevisionnel", ValiditeResultatPrevisionnel),
    TN_NOMBRE("-RESULTATAVANTIS", RESULTATAVANTIS),
    TN_NOMBRE("-CAPFISUPERRAISONNABLE", CAPFISUPERRAISONNABLE),
    // Sent twice as well.
    TN_NOMBRE("-CAPFIRAISONNABLE", CAPFIRAISONNABLE),
    TN_NOMBRE("-CAPFIMAX", CAPFIMAX),
    TN_NOMBRE("-SatisfActionnairesBenef", SatisfActionnairesBenef),
    TN_NOMBRE("-SatisfActionnairesResMoyen", SatisfActionnairesResMoyen),
    TN_NOMBRE("-SatisfActionnairesVariationResultat", SatisfActionnairesVariationResultat),
    TN_NOMBRE("-SatisfActionnairesDividende", SatisfActionnairesDividende),
    TN_NOMBRE("-SatisfActionnairesDividEspere", SatisfActionnairesDividEspere),
    TN_NOMBRE("-SatisfActionnairesVariationDivid", SatisfActionnairesVariationDivid),
    TN_NOMBRE("-SatisfActionnaires", SatisfActionnaires),
    TN_NOMBRE("-DividendeVerse", DividendeVerse),
    TN_NOMBRE("-DividendeEspere", DividendeEspere),
    // The quality reached and the quantity produced, not the orders of the same names.
    TN_NOMBRE("-QLA", NoteQualiteA),
    TN_NOMBRE("-QLB", NoteQualiteB),
    TN_NOMBRE("-QLC", NoteQualiteC),
    TN_ZERO("-QALIA"),
    TN_ZERO("-QALIB"),
    TN_ZERO("-QALIC"),
    TN_NOMBRE("-QPA", QuantiteProduiteA),
    TN_NOMBRE("-QPB", QuantiteProduiteB),
    TN_NOMBRE("-QPC", QuantiteProduiteC),
    TN_NOMBRE("-QPMAX", QPMAX),
    TN_NOMBRE("-EffetAnciensEnJours", EffetAnciensEnJours),
    TN_NOMBRE("-EffetNouveauxEnJours", EffetNouveauxEnJours),
    TN_NOMBRE("-EffetClimatJours", EffetClimatJours),
    TN_NOMBRE("-NombreJoursGreve", NombreJoursGreve),
    TN_NOMBRE("-ClimatInduitParEmbauches", ClimatInduitParEmbauches),
    TN_NOMBRE("-ClimatInduitParBaisseSalaire", ClimatInduitParBaisseSalaire),
    TN_NOMBRE("-ClimatInduitParPouvoirdAchat", ClimatInduitParPouvoirdAchat),
    TN_NOMBRE("-ClimatInduitParSalaireMOY", ClimatInduitParSalaireMOY),
    TN_NOMBRE("-ClimatInduitParPartageVA", ClimatInduitParPartageVA),
    TN_NOMBRE("-ClimatInduitParSousActivite", ClimatInduitParSousActivite),
    TN_NOMBRE("-PartDeMarcheEnVolumeProduitA", PartDeMarcheEnVolumeProduitA),
    TN_NOMBRE("-PartDeMarcheEnVolumeProduitB", PartDeMarcheEnVolumeProduitB),
    TN_NOMBRE("-PartDeMarcheEnVolumeProduitC", PartDeMarcheEnVolumeProduitC),
    TN_NOMBRE("-PartDeMarcheEnValeurProduitA", PartDeMarcheEnValeurProduitA),
    TN_NOMBRE("-PartDeMarcheEnValeurProduitB", PartDeMarcheEnValeurProduitB),
    TN_NOMBRE("-PartDeMarcheEnValeurProduitC", PartDeMarcheEnValeurProduitC),
    TN_NOMBRE("-IMAA", IMAA),
    TN_NOMBRE("-IMAB", IMAB),
    TN_NOMBRE("-IMAC", IMAC),
    TN_NOMBRE("-VAavantRealoc", VAavantRealoc),
    TN_NOMBRE("-VBavantRealoc", VBavantRealoc),
    TN_NOMBRE("-VCavantRealoc", VCavantRealoc),
    TN_NOMBRE("-CA", CA),
    TN_NOMBRE("-MasseSalarialeOuvriers", MasseSalarialeOuvriers),
    TN_NOMBRE_K("-MACHINESCLASSIQUESDAGENU0", MACHINESCLASSIQUESDAGENU, 0),
    TN_NOMBRE_K("-MACHINESCLASSIQUESDAGENU1", MACHINESCLASSIQUESDAGENU, 1),
    TN_NOMBRE_K("-MACHINESCLASSIQUESDAGENU2", MACHINESCLASSIQUESDAGENU, 2),
    TN_NOMBRE_K("-MACHINESCLASSIQUESDAGENU3", MACHINESCLASSIQUESDAGENU, 3),
    TN_NOMBRE_K("-MACHINESCLASSIQUESDAGENU4", MACHINESCLASSIQUESDAGENU, 4),
    TN_NOMBRE_K("-MACHINESCLASSIQUESDAGENU5", MACHINESCLASSIQUESDAGENU, 5),
    TN_NOMBRE_K("-MACHINESMODERNESDAGENU0", MACHINESMODERNESDAGENU, 0),
    TN_NOMBRE_K("-MACHINESMODERNESDAGENU1", MACHINESMODERNESDAGENU, 1),
    TN_NOMBRE_K("-MACHINESMODERNESDAGENU2", MACHINESMODERNESDAGENU, 2),
    TN_NOMBRE_K("-MACHINESMODERNESDAGENU3", MACHINESMODERNESDAGENU, 3),
    TN_NOMBRE_K("-MACHINESMODERNESDAGENU4", MACHINESMODERNESDAGENU, 4),
    TN_NOMBRE_K("-MACHINESMODERNESDAGENU5", MACHINESMODERNESDAGENU, 5),
    TN_NOMBRE("-CoherencePositionnementA", CoherencePositionnementA),
    TN_NOMBRE("-CoherencePositionnementB", CoherencePositionnementB),
    TN_NOMBRE("-CoherencePositionnementC", CoherencePositionnementC),
    TN_NOMBRE("-ClimatSocial", ClimatSocial),
    TN_NOMBRE("-Ambiance", Ambiance),
    TN_NOMBRE("-ChargeSsTraitance", ChargeSsTraitance),
    TN_NOMBRE("-ProduitSsTraitance", ProduitSsTraitance),
    TN_NOMBRE("-TotalAchatSsTraitA", TotalAchatSsTraitA),
    TN_NOMBRE("-TotalVenteSsTraitA", TotalVenteSsTraitA),
    TN_NOMBRE("-TotalAchatSsTraitB", TotalAchatSsTraitB),
    TN_NOMBRE("-TotalVenteSsTraitB", TotalVenteSsTraitB),
    TN_NOMBRE("-TotalAchatSsTraitC", TotalAchatSsTraitC),
    TN_NOMBRE("-TotalVenteSsTraitC", TotalVenteSsTraitC),
    TN_NOMBRE("-VEA", VEA),
    TN_NOMBRE("-VEB", VEB),
    TN_NOMBRE("-VEC", VEC),
    TN_NOMBRE("-ClimatInduitParSalaireMOYUtil", ClimatInduitParSalaireMOYUtil),
    TN_NOMBRE("-ClimatInduitParPouvoirdAchatUtil", ClimatInduitParPouvoirdAchatUtil),
    TN_NOMBRE("-ClimatInduitParBaisseSalaireUtil", ClimatInduitParBaisseSalaireUtil),
    TN_NOMBRE("-ClimatInduitParEmbauchesUtil", ClimatInduitParEmbauchesUtil),
    TN_NOMBRE("-ClimatInduitParAncienneteUtil", ClimatInduitParAncienneteUtil),
    TN_NOMBRE("-ClimatInduitParSousActiviteUtil", ClimatInduitParSousActiviteUtil),
    TN_NOMBRE("-ClimatInduitParPartageVAUtil", ClimatInduitParPartageVAUtil),
    {"-OuvriersAnciennete", FormeResultat::EntrepriseAnciennete,
     [](int e, int y, int k) { return EntierWeb(OuvriersAnciennete[e][y][k]); }},
    // Only the exact value 1 shows the intermediate balances.
    {"-RapportAfficherSIGPourEntreprise", FormeResultat::Entreprise,
     [](int e, int y, int) { return std::string(RapportAfficherSIGPourEntreprise[e][y] == 1.0f ? "1" : "0"); }},
    TN_NOMBRE_K("-CHARGEEXCEPTIONNELLEMONTANT0", CHARGEEXCEPTIONNELLEMONTANT, 0),
    TN_NOMBRE_K("-CHARGEEXCEPTIONNELLEMONTANT1", CHARGEEXCEPTIONNELLEMONTANT, 1),
    TN_NOMBRE_K("-CHARGEEXCEPTIONNELLEMONTANT2", CHARGEEXCEPTIONNELLEMONTANT, 2),
    TN_TEXTE_K("-CHARGEEXCEPTIONNELLEDESCRIPTION0", CHARGEEXCEPTIONNELLEDESCRIPTION, 0),
    TN_TEXTE_K("-CHARGEEXCEPTIONNELLEDESCRIPTION1", CHARGEEXCEPTIONNELLEDESCRIPTION, 1),
    TN_TEXTE_K("-CHARGEEXCEPTIONNELLEDESCRIPTION2", CHARGEEXCEPTIONNELLEDESCRIPTION, 2),
    TN_NOMBRE_K("-PRODUITEXCEPTIONNELMONTANT0", PRODUITEXCEPTIONNELMONTANT, 0),
    TN_NOMBRE_K("-PRODUITEXCEPTIONNELMONTANT1", PRODUITEXCEPTIONNELMONTANT, 1),
    TN_NOMBRE_K("-PRODUITEXCEPTIONNELMONTANT2", PRODUITEXCEPTIONNELMONTANT, 2),
    TN_TEXTE_K("-PRODUITEXCEPTIONNELDESCRIPTION0", PRODUITEXCEPTIONNELDESCRIPTION, 0),
    TN_TEXTE_K("-PRODUITEXCEPTIONNELDESCRIPTION1", PRODUITEXCEPTIONNELDESCRIPTION, 1),
    TN_TEXTE_K("-PRODUITEXCEPTIONNELDESCRIPTION2", PRODUITEXCEPTIONNELDESCRIPTION, 2),
    TN_NOMBRE("-RessourceExceptionnelleDetteMontant", RessourceExceptionnelleDetteMontant),
    TN_NOMBRE("-RessourceExceptionnellePropreMontant", RessourceExceptionnellePropreMontant),
    TN_TEXTE("-RessourceExceptionnellePropreDescription", RessourceExceptionnellePropreDescription),
    TN_TEXTE("-RessourceExceptionnelleDetteDescription", RessourceExceptionnelleDetteDescription),
    TN_NOMBRE("-NombreDeJoursDeGreveSaisi", NombreDeJoursDeGreveSaisi),
    TN_TEXTE("-COMMENTAIRE_PONCTUEL", COMMENTAIRE_PONCTUEL),
    TN_NOMBRE("-InteretsSurEmprunt", InteretsSurEmprunt),
    TN_NOMBRE("-InteretsSurPlacement", InteretsSurPlacement),
    TN_NOMBRE("-TresoreriePrevisionnelle0101", TresoreriePrevisionnelle0101),
    TN_NOMBRE("-EmpruntMax", EmpruntMax),
    TN_ZERO("-ValiditeRendementPrevisionnel"),
    TN_NOMBRE("-EmpruntTotal", EmpruntTotal),
    TN_NOMBRE("-ValeurDesMachinesVendues", ValeurDesMachinesVendues),
    TN_NOMBRE("-VenteDeMachines", VenteDeMachines),
    TN_NOMBRE("-PrimeAnnuelleTotale", PrimeAnnuelleTotale),
    TN_NOMBRE("-EffetGreve", EffetGreve),
    TN_NOMBRE("-CAPITPRO", CAPITPRO),
    TN_NOMBRE("-COUTFIXEPROD", COUTFIXEPROD),
    TN_NOMBRE("-COUTFIXEDISTRIB", COUTFIXEDISTRIB),
    TN_NOMBRE("-COUTADMINISTRATIFGENERAL", COUTADMINISTRATIFGENERAL),
    TN_NOMBRE("-RemboursementEmprunt", RemboursementEmprunt),
    TN_NOMBRE("-CoutProductionVendue", CoutProductionVendue),
    TN_NOMBRE("-TotalAutresCharges", TotalAutresCharges),
    TN_NOMBRE("-TotalAutresProduits", TotalAutresProduits),
    // Closes the firm's series: named y-e alone.
    {"", FormeResultat::Entreprise, [](int, int, int) { return std::string("true"); }},
};

// Sent once per stored year, behind the fields of all its firms. One row has a condition because
// its getter reads the slot y + 1: in a five-year game years 1 to 4 send it and year 5 does not,
// which keeps the read within the years of the game.
const ChampResultat CHAMPS_ANNEE[] = {
    TN_MARCHE("-PVMOYA", PVMOYA),
    TN_MARCHE("-PVMOYB", PVMOYB),
    TN_MARCHE("-PVMOYC", PVMOYC),
    TN_MARCHE("-COMOYA", COMOYA),
    TN_MARCHE("-COMOYB", COMOYB),
    TN_MARCHE("-COMOYC", COMOYC),
    TN_MARCHE("-QLMOYA", QLMOYA),
    TN_MARCHE("-QLMOYB", QLMOYB),
    TN_MARCHE("-QLMOYC", QLMOYC),
    TN_MARCHE("-NOMBREDOUVRIERTOTAL", NOMBREDOUVRIERTOTAL),
    TN_MARCHE("-SALMOY", SALMOY),
    TN_MARCHE("-ClimatSocialMOY", ClimatSocialMOY),
    TN_MARCHE("-AmbianceMOY", AmbianceMOY),
    TN_MARCHE("-PONDCLIMATSAL", PONDCLIMATSAL),
    TN_MARCHE("-PONDCLIMATPOUVOIRDACHAT", PONDCLIMATPOUVOIRDACHAT),
    TN_MARCHE("-PONDCLIMATBAISSESAL", PONDCLIMATBAISSESAL),
    TN_MARCHE("-PONDCLIMATEMBAUCHE", PONDCLIMATEMBAUCHE),
    TN_MARCHE("-PONDCLIMATANCIEN", PONDCLIMATANCIEN),
    TN_MARCHE("-PONDCLIMATSOUSACT", PONDCLIMATSOUSACT),
    TN_MARCHE("-PONDCLIMATPARTAGEVA", PONDCLIMATPARTAGEVA),
    TN_MARCHE("-DureeTravailAnnuel", DureeTravailAnnuel),
    TN_MARCHE("-DTA", DTA),
    TN_MARCHE("-DTB", DTB),
    TN_MARCHE("-DTC", DTC),
    TN_MARCHE("-DTAPrevAnneeSuivante", DTAPrevAnneeSuivante),
    TN_MARCHE("-DTBPrevAnneeSuivante", DTBPrevAnneeSuivante),
    TN_MARCHE("-DTCPrevAnneeSuivante", DTCPrevAnneeSuivante),
    TN_MARCHE("-PrevisionVenteA1", PrevisionVenteA1),
    TN_MARCHE("-PrevisionVenteA2", PrevisionVenteA2),
    TN_MARCHE("-PrevisionVenteB1", PrevisionVenteB1),
    TN_MARCHE("-PrevisionVenteB2", PrevisionVenteB2),
    TN_MARCHE("-PrevisionVenteC1", PrevisionVenteC1),
    TN_MARCHE("-PrevisionVenteC2", PrevisionVenteC2),
    TN_MARCHE("-HausseSalaireEsperee", HausseSalaireEsperee),
    // Named after year y, it carries the rise expected for y + 1; the last year has none.
    {"-HausseSalaireEspereeAnneeProchaine", FormeResultat::Annee,
     [](int, int y, int) { return NombreWeb(HausseSalaireEsperee[y + 1]); },
     [](int y) { return y < NombreAnnees; }},
    TN_MARCHE("-ResultatMoyen", ResultatMoyen),
    TN_MARCHE("-VentesTotalesReellesA", VentesTotalesReellesA),
    TN_MARCHE("-VentesTotalesReellesB", VentesTotalesReellesB),
    TN_MARCHE("-VentesTotalesReellesC", VentesTotalesReellesC),
    TN_MARCHE("-VENTTOTA", VENTTOTA),
    TN_MARCHE("-VENTTOTB", VENTTOTB),
    TN_MARCHE("-VENTTOTC", VENTTOTC),
    TN_MARCHE("-COTOTA", COTOTA),
    TN_MARCHE("-COTOTB", COTOTB),
    TN_MARCHE("-COTOTC", COTOTC),
    TN_MARCHE("-CA_MAX", CA_MAX),
    TN_MARCHE("-RES_ABS_MAX", RES_ABS_MAX),
    {"-conjoncture", FormeResultat::Annee, [](int, int y, int) { return TexteResultat(conjoncture[y]); }},
    TN_MARCHE_ENTIER("-NA", NA),
    TN_MARCHE_ENTIER("-NB", NB),
    TN_MARCHE_ENTIER("-NC", NC),
    TN_MARCHE("-PONDPXA", PONDPXA),
    TN_MARCHE("-PONDCOA", PONDCOA),
    TN_MARCHE("-PONDQLA", PONDQLA),
    TN_MARCHE("-PONDRIGA", PONDRIGA),
    TN_MARCHE("-PONDPXB", PONDPXB),
    TN_MARCHE("-PONDCOB", PONDCOB),
    TN_MARCHE("-PONDQLB", PONDQLB),
    TN_MARCHE("-PONDRIGB", PONDRIGB),
    TN_MARCHE("-PONDPXC", PONDPXC),
    TN_MARCHE("-PONDCOC", PONDCOC),
    TN_MARCHE("-PONDQLC", PONDQLC),
    TN_MARCHE("-PONDRIGC", PONDRIGC),
    TN_MARCHE_DOUBLE_AN("-Rdt_MAX", Rdt_MAX),
    TN_MARCHE_DOUBLE_AN("-PrimeAnnuelleMoyenne", PrimeAnnuelleMoyenne),
};

#undef TN_NOMBRE
#undef TN_NOMBRE_K
#undef TN_TEXTE
#undef TN_TEXTE_K
#undef TN_ZERO
#undef TN_MARCHE
#undef TN_MARCHE_ENTIER
#undef TN_MARCHE_DOUBLE_AN
// clang-format on

void AjouterChamps(FormulaireWeb& formulaire, const ChampResultat& champ, int e, int y) {
  // Every form of name starts with the year, and AnneeAnnee uses this text twice.
  const std::string an = EntierWeb(y);
  // There is no default branch: a form added to the enum without a case here would append nothing,
  // and its rows would be missing from the upload without an error.
  switch (champ.forme) {
    case FormeResultat::Entreprise:
      // For y = 3, e = 0 and "-RESULTAT" the name is 3-0-RESULTAT. Fields are appended without
      // looking for an equal name, which is what lets a row listed twice go out twice. The 0
      // passed as k is ignored by the getters of this form.
      formulaire.push_back({an + "-" + EntierWeb(e) + champ.litteral, champ.valeur(e, y, 0)});
      break;
    case FormeResultat::EntrepriseAnciennete:
      // The bound is the length of the game, not the year being sent: in a five-year game year 1
      // also sends the seniorities 0 to 4. The cap keeps k below NB_ANCIENNETES in a longer game,
      // and a count of zero or less sends no field at all.
      for (int k = 0; k < std::min<int>(NombreAnnees, NB_ANCIENNETES); ++k)
        formulaire.push_back(
            {an + "-" + EntierWeb(e) + champ.litteral + EntierWeb(k), champ.valeur(e, y, k)});
      break;
    case FormeResultat::Annee:
      // The firm index is left out of the name, so calling this once per firm would repeat the
      // same field; the caller does it once per year.
      formulaire.push_back({an + champ.litteral, champ.valeur(e, y, 0)});
      break;
    case FormeResultat::AnneeAnnee:
      // For y = 3 and "-Rdt_MAX" this gives 3-3-Rdt_MAX.
      formulaire.push_back({an + "-" + an + champ.litteral, champ.valeur(e, y, 0)});
      break;
  }
}

// Builds the whole form for one year, or for the game when annee is -1. The year is used as an
// index without a check here, so the caller must have validated it first, as uploadResultats does.
// When the first year asked for is not stored, the form holds nothing but the closing field "a".
FormulaireWeb FormulaireResultats(int annee) {
  FormulaireWeb formulaire;
  // A single year becomes a range of one, so the same loop serves both cases: annee = 3 gives 3 to
  // 3, and -1 in a five-year game gives 1 to 5.
  const int premiere = annee == -1 ? 1 : annee;
  const int derniere = annee == -1 ? static_cast<int>(NombreAnnees) : annee;
  // Keeps the firm index below NB_ENTREPRISES_MAX whatever the game's count says. With a count of
  // zero or less no firm field is sent, but the fields of the year still are.
  const int entreprises = std::clamp<int>(NombreEntreprises, 0, NB_ENTREPRISES_MAX);
  // The run of stored years ends at the first one not stored, even when later ones are.
  for (int y = premiere; y <= derniere && OrdresEnregistres[y] == 1; ++y) {
    // All fields of one firm go out before the next firm starts, so the "true" row, last in its
    // table, really closes that firm's series.
    for (int e = 0; e < entreprises; ++e)
      for (const ChampResultat& champ : CHAMPS_ENTREPRISE) AjouterChamps(formulaire, champ, e, y);
    // The condition is tested before the getter is called, because the getter of a conditional row
    // may read a slot that is valid only when the condition holds.
    for (const ChampResultat& champ : CHAMPS_ANNEE)
      if (champ.present == nullptr || champ.present(y)) AjouterChamps(formulaire, champ, 0, y);
  }
  // The range's last year less one, whatever years went out.
  formulaire.push_back({"a", EntierWeb(derniere - 1)});
  // Two worked cases: with -1, five years in the game and only years 1 and 2 stored, the form has
  // the fields of years 1 and 2 and "a" = 4; with annee = 3 stored, it has those of year 3 and "a"
  // = 2.
  return formulaire;
}

}  // namespace TN_FICHIER
}  // namespace

// Sends one year's results, or those of the whole game when annee is -1, and returns true only
// when the service's reply starts with "<OK>". The steps depend on their order: the range checks
// protect the table reads of FormulaireResultats, and the log-in has to come before the request. A
// bad range is only logged, whereas a refused log-in or an unexpected reply is also reported
// through SignalerEchecWeb.
bool WebModule::uploadResultats(QWidget* parent, int annee) {
  LogDebug("uploadResultats : START");
  // The year indexes the bookkeeping table: one outside the game would read past it.
  if (annee != -1 && (annee < 1 || annee > NombreAnnees || annee >= NB_ANNEES_SLOTS)) {
    // Leaves before the wait and the log-in, so a wrong year costs no exchange with the service.
    LogErreur("uploadResultats : année " + EntierWeb(annee) + " hors de la partie, rien n'est envoyé");
    return false;
  }
  // For the whole game the last index read is NombreAnnees itself, so it must stay strictly below
  // NB_ANNEES_SLOTS. The test above lets -1 through and cannot cover this case.
  if (annee == -1 && (NombreAnnees < 1 || NombreAnnees >= NB_ANNEES_SLOTS)) {
    LogErreur("uploadResultats : nombre d'années " + EntierWeb(NombreAnnees) +
              " invalide, rien n'est envoyé");
    return false;
  }
  // A local object whose lifetime is the span of the wait: created once the arguments are
  // accepted, it lasts through the log-in, the request and any failure message, and ends on every
  // return path below.
  AttenteWebEnCours attente(*this, parent, Msg("WebModule_uploadresultats"));
  // Only ConnexionRefusee stops the upload; any other result goes on to the request. The refusal
  // is reported here, while uploadOrdres returns without a message of its own in the same case.
  if (authentification(parent) == ConnexionRefusee) {
    SignalerEchecWeb(Msg("WebModuleEchecSynchro"), Msg("WebModuleEchecAcces_Title"));
    return false;
  }
  // "tour" carries annee unchanged, so a whole-game upload sends -1 there. The form is built as an
  // argument of this call, after the log-in, and thus holds the figures as they are at that
  // moment. An empty optional means that no reply was obtained.
  const std::optional<std::string> reponse =
      post(parent,
           AdresseWeb("app-update-resultats.php5",
                      {{"idPartie", EntierWeb(webIdPartie)}, {"tour", EntierWeb(annee)}}),
           TN_FICHIER::FormulaireResultats(annee));
  if (!reponse) return false;  // already shown by the request layer
  // Searching backwards from position 0 can match only at the very start, which makes this a
  // prefix test: "<OK> 12" passes, while a reply with a space or any other text before "<OK>" does
  // not.
  if (reponse->rfind("<OK>", 0) == 0) {
    LogDebug("uploadResultats : END");
    return true;
  }
  // The log gets the whole reply, as the message to the user quotes it only through
  // CitationReponse.
  LogErreur("uploadResultats : réponse inattendue du service web : " + *reponse);
  // A page answered in the service's place is no text for a box: its words, cut short.
  SignalerEchecWeb(Composer(Msg("WebModule_ResultatsNonConfirmes"), {CitationReponse(*reponse)}),
                   Msg("WebModuleEchecAcces_Title"));
  // The caller gets the same false as for a request without a reply, so it cannot tell from the
  // result whether the service answered.
  return false;
}

}  // namespace tn
