#include "orders/FeuilleOrdre.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "files/NombreEquipe.h"
#include "files/VariablesFeuilleOrdre.h"
#include "model/Arithmetic.h"
#include "model/Bornes.h"
#include "model/GameData.h"
#include "model/PlafondsFinancement.h"
#include "services/ChampNombre.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Messages.h"
#include "services/MontantEntierAffiche.h"
#include "services/TexteCompose.h"
#include "services/Toolbox.h"
#include "services/Typographie.h"
#include "web/WebModule.h"

namespace tn {

// ---------------------------------------------------------------------------------------------
// Products and research

bool ProduitADisponible(int e) {
  const int p = AnneeCourante - 1;
  if (e < 0 || e >= NB_ENTREPRISES_MAX || p < 0 || p > NB_ANNEES_MAX) return false;
  return BUDGETRECHERCHECUMULE[e][p] >= 0.0f;
}

bool ProduitAEnJeu() {
  for (int e = 0; e < NombreEntreprises; ++e)
    if (ProduitADisponible(e)) return true;
  return false;
}

bool ProduitBEnJeu() {
  return true;
}

bool ProduitCEnJeu() {
  return true;
}

float InvestissementRDMaximumAutorise() {
  // The budget the parameter editor sets, when the game sets one.
  if (MontantRDMaxAnnuel >= 0.0) return static_cast<float>(MontantRDMaxAnnuel);
  if (NombreProduits == 3 && RECHPRODB <= RECHPRODC) return Stocker(X(0.5) * X(RECHPRODC));
  return Stocker(X(0.5) * X(RECHPRODB));
}

// ---------------------------------------------------------------------------------------------
// The visibility rules

namespace {
namespace TN_FICHIER {

bool EditionDans(std::initializer_list<int> codes) {
  for (int c : codes)
    if (EditionCode == c) return true;
  return false;
}

bool EtudeVenteOfferte() {
  return ModuleEtudes && etudes_vente;
}
bool EtudeMotivationOfferte() {
  return ModuleEtudes && ModuleEtudesMarche && etudes_motivation;
}

using Noms = std::string_view;

// clang-format off
constexpr Noms kOngletSousTraitance[] = {"TabST"};
constexpr Noms kOngletAnimateur[] = {"TabVariablesAnimateur"};
constexpr Noms kRegle3[] = {"LabelFinancement", "BevelFinancement", "LabelFinancementMax", "EditDividendeMax",
    "LabelDividendeSaisi", "EditDividendeSaisi", "EditEmpruntAnnuelMax", "LabelEmpruntAnnuel", "EditEmpruntAnnuel",
    "EditPlacementTresorerieMax", "LabelPlacementTresorerie", "EditPlacementTresorerie", "BevelEtude",
    "BoutonParcDesMachines", "DupliquerOdresMenu", "ImporterTni"};
constexpr Noms kProduitC[] = {"EditQPC", "EditPVC", "EditCTQLC", "EditBPC", "CBLiquiderC", "LabelProduitC",
    "EditRSTOCKC", "LabelRDC"};
constexpr Noms kProduitB[] = {"EditQPB", "EditPVB", "EditCTQLB", "EditBPB", "CBLiquiderB", "LabelProduitB",
    "EditRSTOCKB", "LabelRechEtDevCumules", "EditRRED", "BevelRD", "LabelRechercheEtDev", "EditRECH", "EditINVRD",
    "LabelRDB", "BRDB", "LabelRDMax", "LabelScientifique", "Unite9"};
constexpr Noms kCasesLiquider[] = {"LabelLiquiderStock", "CBLiquiderA", "CBLiquiderB"};
constexpr Noms kEtudes[] = {"BevelEtude", "LabelEtudes", "CBEtudeMotivation", "CBEtudeVente"};
constexpr Noms kEtudeVente[] = {"BevelEtude", "LabelEtudes", "CBEtudeVente"};
constexpr Noms kEtudeMotivation[] = {"BevelEtude", "LabelEtudes", "CBEtudeMotivation"};
constexpr Noms kPrime[] = {"EditPrimeAnnuelle", "LabelPrimeAnnuelle", "UpDownPrimeAnnuelle"};
constexpr Noms kParc[] = {"BoutonParcDesMachines"};
constexpr Noms kVentes[] = {"LabelVentesMachines", "EditVENTECLASSIQUE", "EditVENTEMODERNE",
    "UpDownVentesMachinesClassiques", "UpDownVentesMachinesModernes"};
constexpr Noms kModernes[] = {"EditSOP", "EditRSOP", "EditVENTEMODERNE", "UpDownAchatsMachinesModernes",
    "UpDownVentesMachinesModernes", "LabelMachinesModernes", "EditINVSOP", "LValeurModerne", "LCapaciteModerne",
    "LabelRendementMachineModerne", "LabelCapaciteMachineModerne", "LRendementModerne", "LabelValeurMachineModerne",
    "BevelSepMachine"};
constexpr Noms kRechercheMontree[] = {"EditRECH", "LabelRechercheEtDev", "LabelRDB", "EditRRED",
    "LabelRechEtDevCumules"};
constexpr Noms kRechercheLue[] = {"EditRECH"};
constexpr Noms kMenusWeb[] = {"DupliquerOdresMenu", "ImporterTni"};

const RegleVisibilite kRegles[] = {
    {1, [] { return !(ModuleSousTraitance && autoriseSousTraitance); }, kOngletSousTraitance, {}, {}},
    {2, [] { return !ModuleSaisiesAnimateur; }, kOngletAnimateur, {}, {}},
    {3, [] { return EditionDans({5, 6, 7, 8, 9}); }, kRegle3, {}, {}},
    {4, [] { return EditionDans({6, 7, 8, 9}); }, kProduitC, {}, {}, Ajustement::ProductionDeuxLignes},
    {5, [] { return EditionDans({6, 7}); }, kProduitB, {}, {}, Ajustement::ProductionUneLigne},
    {5, [] { return EditionDans({6, 7}); }, {}, {}, {}, Ajustement::SansRecherche},
    {6, [] { return EditionDans({6, 7, 8}); }, kCasesLiquider, {}, {}, Ajustement::RappelsJusquAuxPrevisions},
    {7, [] { return true; }, kEtudes, {}, {}},
    {7, [] { return EtudeVenteOfferte(); }, {}, kEtudeVente, {}},
    {7, [] { return EtudeMotivationOfferte(); }, {}, kEtudeMotivation, {}},
    {7, [] { return EtudeVenteOfferte() && !EtudeMotivationOfferte(); }, {}, {}, {},
     Ajustement::EtudeVentePremiere},
    {8, [] { return !autorisePrimeAnnuelle; }, kPrime, {}, {}},
    {9, [] { return EditionCode == 1; }, kParc, {}, {}},
    {10, [] { return !moduleVenteDeMachine; }, kVentes, {}, {}},
    {11, [] { return !moduleAchatMachinesModernes; }, kModernes, {}, {}, Ajustement::MachinesSansModernes},
    {12, [] { return EditionCode == 8; }, {}, kRechercheMontree, kRechercheLue},
    {13, [] { return FeuilleOrdre::PartieWeb(); }, kMenusWeb, {}, {}},
};
// clang-format on

// The controls the form holds beyond the table's: its tabs and menu items.
constexpr std::string_view kAutres[] = {"Tab1",
                                        "TabVariablesAnimateur",
                                        "TabST",
                                        "TabSTProduitA",
                                        "TabSTProduitB",
                                        "TabSTProduitC",
                                        "MenuFichier",
                                        "MenuRetourMenuPrincipal",
                                        "DupliquerOdresMenu",
                                        "ImporterTni",
                                        "MenuImpression",
                                        "MenuConfigurerImpression",
                                        "MenuImprimerOrdreCourant",
                                        "MenuImprimerTouslesOrdres"};

// The edits that hold "0" before any sheet is loaded.
constexpr std::string_view kZeroInitial[] = {
    "EditEMB",         "EditLIC", "EditSAL", "EditPrimeAnnuelle", "EditSIM", "EditSOP", "EditVENTECLASSIQUE",
    "EditVENTEMODERNE"};

std::string NumeroBouton(int k) {
  return "ButtonE" + std::to_string(k);
}

}  // namespace TN_FICHIER
}  // namespace

std::span<const RegleVisibilite> ReglesVisibilite() {
  return TN_FICHIER::kRegles;
}

// ---------------------------------------------------------------------------------------------
// The sheet

FeuilleOrdre::FeuilleOrdre(const GestionnaireMonnaie& monnaie_) : monnaie(monnaie_) {
  for (const ControleOrdre& c : ControlesOrdre()) {
    Etat& etat = etats[std::string(c.nom)];
    if (c.legende == Legende::Fixe) etat.texte = std::string(c.cle);
    if (c.genre == GenreControle::Lecture) etat.lectureSeule = true;
  }
  for (std::string_view nom : TN_FICHIER::kAutres) etats[std::string(nom)];
  for (std::string_view nom : TN_FICHIER::kZeroInitial) Mut(nom).texte = "0";
  // Firm buttons wait for the navigation bar; the last menu item has no command that shows it.
  for (int k = 1; k <= NB_ENTREPRISES_MAX; ++k) Mut(TN_FICHIER::NumeroBouton(k)).visible = false;
  Mut("MenuImprimerTouslesOrdres").visible = false;
  Mut("BoutonOrdi").visible = false;
  if (!ModuleWeb) Mut("BoutonWeb").visible = false;
  AppliquerReglesVisibilite();
}

const FeuilleOrdre::Etat& FeuilleOrdre::Controle(std::string_view nom) const {
  const auto it = etats.find(nom);
  if (it == etats.end()) throw std::out_of_range("order form: no control " + std::string(nom));
  return it->second;
}

FeuilleOrdre::Etat& FeuilleOrdre::Mut(std::string_view nom) {
  return const_cast<Etat&>(Controle(nom));
}

bool FeuilleOrdre::PartieWeb() {
  return ModuleWeb && webIdPartie != -1;
}

void FeuilleOrdre::AppliquerReglesVisibilite() {
  ajustements.clear();
  for (const RegleVisibilite& regle : TN_FICHIER::kRegles) {
    if (!regle.condition()) continue;
    for (std::string_view nom : regle.masquer) Mut(nom).visible = false;
    for (std::string_view nom : regle.montrer) Mut(nom).visible = true;
    for (std::string_view nom : regle.lectureSeule) Mut(nom).lectureSeule = true;
    if (regle.ajustement != Ajustement::Aucun) ajustements.push_back(regle.ajustement);
  }
}

float FeuilleOrdre::VersAffichage(float montant) const {
  return monnaie.VersMonnaieCourante(montant);
}

float FeuilleOrdre::VersReference(float montant) const {
  return monnaie.VersMonnaieReference(montant);
}

// ---- Captions

std::string FeuilleOrdre::TitreFenetre() const {
  return Msg("Ordre_Titre");
}

std::string FeuilleOrdre::TitreFenetreEntreprise() const {
  return Composer(Msg("Ordre_TitreEntreprise"),
                  {TitreFenetre(), Controle("LEntreprise").texte, NomEntreprise[entrepriseCourante],
                   Controle("LAnnee").texte});
}

std::string FeuilleOrdre::LegendeDe(const ControleOrdre& c) const {
  const std::string unite = monnaie.LibelleUniteCourante() + monnaie.SymboleCourant();
  const std::string cle(c.cle);
  switch (c.legende) {
    case Legende::Aucune:
      return {};
    case Legende::Cle:
      return Msg(cle);
    case Legende::Fixe:
      return cle;
    case Legende::CleMonnaie:
      return Msg(cle) + "(" + unite + ")";
    case Legende::CleValeurMonnaie:
      return LibelleDeuxPoints(Msg(cle) + "(" + unite + ")");
    case Legende::CleNomSalarie:
      return Msg(cle) + NomSalarie;
    case Legende::CleBlancNomSalarie:
      // The workers in the plural, as their group's heading has them.
      return Msg(cle) + " " + NomSalarie + "s";
    case Legende::Rappels:
      return Msg(cle) + " " + std::to_string(AnneeInitiale + AnneeCourante - 2);
    case Legende::NomProduitA:
      return NomProduitA;
    case Legende::NomProduitB:
      return NomProduitB;
    case Legende::NomProduitC:
      return NomProduitC;
    case Legende::Ouvriers:
      return MajusculeInitiale(NomSalarie + "s");
    case Legende::Unite:
      return unite;
    case Legende::RDMax:
      // In the display currency, as the research check and the printed sheet quote it.
      return LibelleDeuxPoints(Msg(cle)) + " " +
             FormaterMontant(VersAffichage(InvestissementRDMaximumAutorise()));
    case Legende::RDB:
      return LibelleDeuxPoints(Msg(cle) + " " + NomProduitB) + " " +
             FormaterMontant(VersAffichage(RECHPRODB));
    case Legende::RDC:
      return LibelleDeuxPoints(Msg(cle) + " " + NomProduitC) + " " +
             FormaterMontant(VersAffichage(RECHPRODC));
    case Legende::CleImprimer:
      // Editions 1 and 3 open the print options; the others print at once.
      if (EditionCode == 1 || EditionCode == 3) return Msg(cle) + std::string(POINTS_DE_SUSPENSION);
      return Msg("Ordre_Imprimer_Simple");
  }
  return {};
}

void FeuilleOrdre::DefinirLegendes() {
  for (const ControleOrdre& c : ControlesOrdre()) {
    if (c.legende == Legende::Aucune) continue;
    Mut(c.nom).texte = LegendeDe(c);
  }
  Mut("Tab1").texte = Msg("Ordre_VariablesDirigeants");
  Mut("TabVariablesAnimateur").texte = Msg("Ordre_VariablesAnimateur");
  Mut("TabST").texte = Msg("Ordre_SousTraitance");
  Mut("TabSTProduitA").texte = NomProduitA;
  Mut("TabSTProduitB").texte = NomProduitB;
  Mut("TabSTProduitC").texte = NomProduitC;
  Mut("MenuFichier").texte = Msg("Ordre_MenuFichier");
  Mut("MenuRetourMenuPrincipal").texte = Msg("Ordre_MenuRetourMenuPrincipal");
  Mut("DupliquerOdresMenu").texte = Msg("Ordre_Dupliquer_Menu");
  Mut("ImporterTni").texte = Msg("Ordre_Importer");
  Mut("MenuImpression").texte = Msg("Ordre_MenuImpression");
  Mut("MenuConfigurerImpression").texte = Msg("Ordre_MenuConfigurerImpression");
  Mut("MenuImprimerOrdreCourant").texte = Msg("Ordre_MenuImprimerOrdreCourant");
  Mut("MenuImprimerTouslesOrdres").texte = Msg("Ordre_MenuImprimerTouslesOrdres");
  Mut("BoutonLock").texte = Msg(TourWebVerrouille ? "Ordre_Deverrouiller" : "Ordre_Verrouiller");
}

// ---- Show time

void FeuilleOrdre::FormShow() {
  DefinirLegendes();
  Mut("CBSIG").visible = RapportAfficherSIG && !RapportToujoursAfficherSIG;
  Mut("TabSTProduitA").visible = ProduitAEnJeu();
  Mut("TabSTProduitB").visible = ProduitBEnJeu();
  Mut("TabSTProduitC").visible = ProduitCEnJeu();
  AppliquerEtatWeb();
  InitialiserFeuille();
}

void FeuilleOrdre::AppliquerEtatWeb() {
  const bool web = PartieWeb();
  for (std::string_view nom : {"LabelOrdreSurWeb1", "LabelOrdreSurWeb2", "BoutonLock", "BoutonWeb"})
    Mut(nom).visible = web;
  if (!web) return;
  // Before the server's turn is read, nothing may name a turn.
  const bool tourConnu = TourWebValide(TourWeb);
  Mut("BoutonLock").actif = tourConnu;
  Mut("BoutonWeb").actif = tourConnu;
  // The teams enter their own decisions on the web site.
  for (const ControleOrdre& c : ControlesOrdre())
    if (c.zone == Zone::Tab1 && (c.genre == GenreControle::Saisie || c.genre == GenreControle::Lecture))
      Mut(c.nom).lectureSeule = true;
  for (std::string_view nom : {"CBLiquiderA", "CBLiquiderB", "CBLiquiderC", "UpDownEMB", "UpDownSAL",
                               "UpDownPrimeAnnuelle", "UpDownLic", "UpDownAchatMachinesClassiques",
                               "UpDownAchatsMachinesModernes", "UpDownVentesMachinesClassiques",
                               "UpDownVentesMachinesModernes", "CBEtudeMotivation", "CBEtudeVente"})
    Mut(nom).actif = false;
  // The animator's inputs and the sub-contracting of a year other than the server's turn are
  // closed; all three products alike.
  if (AnneeCourante != TourWeb) {
    for (const ControleOrdre& c : ControlesOrdre())
      if (c.zone == Zone::Animateur || c.zone == Zone::STProduitA || c.zone == Zone::STProduitB ||
          c.zone == Zone::STProduitC)
        Mut(c.nom).actif = false;
  }
}

void FeuilleOrdre::InitialiserFeuille() {
  entrepriseCourante = 0;
  AfficherOrdres();
  Mut("BouttonPrecedent").visible = false;
  Mut("LValeurClassique").texte = TextePrixFeuille(monnaie, PRIXSIM);
  Mut("LRendementClassique").texte = FormaterGeneral(RENDSIM);
  Mut("LCapaciteClassique").texte = FormaterGeneral(QMAXSIM);
  Mut("LValeurModerne").texte = TextePrixFeuille(monnaie, PRIXSOP);
  Mut("LRendementModerne").texte = FormaterGeneral(RENDSOP);
  Mut("LCapaciteModerne").texte = FormaterGeneral(QMAXSOP);
}

// ---- Typing

void FeuilleOrdre::Changer(std::string_view nom, const std::string& texte, bool parLeChargement) {
  Etat& etat = Mut(nom);
  if (etat.texte == texte) return;
  etat.texte = texte;
  const ControleOrdre* c = ControleNomme(nom);
  if (c != nullptr && c->reaction == Reaction::Totaux && !parLeChargement) EditChange(nom);
}

void FeuilleOrdre::Saisir(std::string_view nom, const std::string& texte) {
  if (Texte(nom) != texte) SaisieNonEnregistree = true;
  Changer(nom, texte, false);
}

void FeuilleOrdre::Cocher(std::string_view nom, bool coche) {
  Mut(nom).coche = coche;
  SaisieNonEnregistree = true;
}

bool FeuilleOrdre::Pas(std::string_view upDown, int pas) {
  const ControleOrdre* c = ControleNomme(upDown);
  if (c == nullptr || c->genre != GenreControle::HautBas || pas == 0) return false;
  const std::string& texte = Texte(c->associe);
  // The number as the box shows it, its decimals kept ("11,5" steps to "12,5"); an empty box
  // counts from 0, a text that is no number has no step to take.
  const NombreLu lu = LireNombreTexte(texte, GenreNombre::Taux, RouteNombre::Saisie, LargeurNombre::Double);
  if (lu.lecture != LectureNombre::Lu && lu.lecture != LectureNombre::Vide) return false;
  const long double avant = lu.Lu() ? static_cast<long double>(lu.valeur) : 0.0L;
  const long double apres = avant + (pas > 0 ? 1 : -1);
  // One step its way within the arrows' range, or none: a number typed past it is never brought
  // back to the range's end by an arrow pointing away from it.
  if ((pas > 0 && apres > static_cast<long double>(c->maximum)) || (pas < 0 && apres < 0)) return false;
  const std::size_t separateur = texte.find_first_of(".,");
  int decimales = 0;
  if (separateur != std::string::npos) {
    const std::size_t fin = texte.find_last_of("0123456789");
    decimales = fin != std::string::npos && fin > separateur ? static_cast<int>(fin - separateur) : 0;
  }
  char tampon[64];
  const auto ecrit =
      std::to_chars(tampon, tampon + sizeof tampon, apres, std::chars_format::fixed, decimales);
  std::string nouveau(tampon, ecrit.ptr);
  for (char& ch : nouveau)
    if (ch == '.') ch = SeparateurDecimal();
  Saisir(c->associe, nouveau);
  return true;
}

namespace {
namespace TN_FICHIER {

struct GenreMachine {
  std::string_view achat, vente, rappel, cout;
  TableauEntrepriseAnnee* parc;
  MachinesParAge* ages;
  const float* prix;
};

}  // namespace TN_FICHIER
}  // namespace

void FeuilleOrdre::EditChange(std::string_view champ) {
  // A sale beyond the machines that stay in the park keeps what was typed, which the checks refuse
  // when the sheet is stored: the field never shows a number no one typed. The sound and the limit
  // tell it at once, for the key typed into the sale only: a digit typed in another box is no
  // sale's.
  if (moduleVenteDeMachine && horsLimite) {
    for (std::string_view vente : {"EditVENTECLASSIQUE", "EditVENTEMODERNE"}) {
      if (vente != champ) continue;
      const std::optional<std::int64_t> limite = Limite(vente);
      if (limite && Nombre(vente) > static_cast<long double>(*limite))
        horsLimite(vente, MessageLimite(vente, *limite));
    }
  }
  Totaux();
}

std::optional<std::int64_t> FeuilleOrdre::Limite(std::string_view nom) const {
  const std::string_view rappel = nom == "EditVENTECLASSIQUE" ? "EditRSIM"
                                  : nom == "EditVENTEMODERNE" ? "EditRSOP"
                                                              : std::string_view{};
  if (rappel.empty()) return std::nullopt;
  return std::max<std::int64_t>(0, LireEntierChamp(Texte(rappel)));
}

std::string FeuilleOrdre::MessageLimite(std::string_view nom, std::int64_t limite) {
  return Composer(Msg(nom == "EditVENTECLASSIQUE" ? "Ordre_VentesMachinesClassiquesAuPlus"
                                                  : "Ordre_VentesMachinesModernesAuPlus"),
                  {GrouperChiffres(FormaterValeur(static_cast<long double>(limite), 0))});
}

void FeuilleOrdre::Totaux() {
  const int e = entrepriseCourante;
  const int p = AnneePrecedente(AnneeCourante);
  const TN_FICHIER::GenreMachine genres[] = {{"EditSIM", "EditVENTECLASSIQUE", "EditRSIM", "EditINVSIM",
                                              &PARCMACHINECLASSIQUE, &MACHINESCLASSIQUESDAGENU, &PRIXSIM},
                                             {"EditSOP", "EditVENTEMODERNE", "EditRSOP", "EditINVSOP",
                                              &PARCMACHINEMODERNE, &MACHINESMODERNESDAGENU, &PRIXSOP}};
  for (const TN_FICHIER::GenreMachine& g : genres) {
    const Etendu achetees = TronquerEntier(Nombre(g.achat));
    Etendu m[5];
    for (int k = 0; k < 5; ++k) m[k] = TronquerEntier(X((*g.ages)[e][p][k]));
    // The machines of the oldest slot leave the park this year.
    const Etendu disponibles = achetees + TronquerEntier(X((*g.parc)[e][p])) - m[4];
    Etendu produit = 0;
    if (moduleVenteDeMachine) {
      Etendu vendues = TronquerEntier(Nombre(g.vente));
      if (vendues > disponibles) vendues = disponibles;
      if (vendues > 0) {
        // Sold oldest first; the machines bought this year and those leaving bring nothing.
        Etendu reste = vendues;
        for (int s = 3; s >= 0; --s) {
          const Etendu unitaire = X(*g.prix) * X(CoefValeurMachinesParAge[s]) * X(RATIODEREVENTE);
          if (m[s] <= reste) {
            produit += m[s] * unitaire;
            reste -= m[s];
          } else {
            produit += reste * unitaire;
            reste = 0;
          }
        }
      }
    }
    const float cout = Stocker(achetees * X(*g.prix) - produit);
    Mut(g.cout).texte = FormaterMontant(VersAffichage(cout));
  }
  // The research budget was typed in the display currency already.
  Mut("EditINVRD").texte = FormaterMontant(static_cast<float>(Nombre("EditRECH")));
  const std::int64_t total = std::int64_t{LireEntierChamp(Texte("EditINVSIM"))} +
                             LireEntierChamp(Texte("EditINVSOP")) + LireEntierChamp(Texte("EditINVRD"));
  Mut("EditINVCAPFI").texte = FormaterMontant(static_cast<float>(total));
}

// ---- Loading

void FeuilleOrdre::ChargerTexte(std::string_view nom, const std::string& texte) {
  Changer(nom, texte, true);
  Mut(nom).texteCharge = texte;
}

namespace {
namespace TN_FICHIER {

// A value held as its field shows it where it is shown as held: whole, or with the decimals that
// give it back (typed so, or read from a team's file), so that the field never shows another number.
std::string TexteTel(float valeur) {
  if (!std::isfinite(valeur) || std::fabs(valeur) >= 1e10f || valeur == std::trunc(valeur))
    return FormaterMontant(valeur);
  char tampon[64];
  const auto fin = std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::fixed);
  std::string texte(tampon, fin.ptr);
  for (char& c : texte)
    if (c == '.') c = SeparateurDecimal();
  return texte;
}

}  // namespace TN_FICHIER
}  // namespace

void FeuilleOrdre::ChargerChamp(std::string_view nom, float valeur, Format format, bool conversion) {
  const bool convertie = conversion && monnaie.AutreMonnaieAffichee();
  if (format == Format::Prix && convertie) {
    ChargerTexte(nom, monnaie.TextePrix(valeur, SeparateurDecimal(), false, [](long double v) {
      return FormaterMontant(static_cast<float>(v));
    }));
    return;
  }
  if (convertie && !EntierAffiche(nom)) {
    const float montre = VersAffichage(valeur);
    ChargerTexte(nom, format == Format::General ? FormaterGeneral(montre) : FormaterMontant(montre));
    return;
  }
  if (EntierAffiche(nom)) {
    // To the cent: the whole reference amount shows as no other does (35 at 0.5 is 17,50, not 18).
    ChargerTexte(nom,
                 FormaterPrixConverti(Entiers(nom).Centimes(X(valeur)) / 100, SeparateurDecimal(), false));
    return;
  }
  const float montre = conversion ? VersAffichage(valeur) : valeur;
  // A reminder or a maximum reads as a whole amount; a decision or a price as the value it holds.
  const ControleOrdre* c = ControleNomme(nom);
  const bool decision = c != nullptr && c->genre == GenreControle::Saisie;
  // The wage's reminder as the wage is shown, with the decimals it holds (9,5, not 10).
  ChargerTexte(nom, format == Format::General            ? FormaterGeneral(montre)
                    : decision || format == Format::Prix ? TN_FICHIER::TexteTel(montre)
                                                         : FormaterMontant(montre));
}

namespace {
namespace TN_FICHIER {

struct Exceptionnel {
  std::string_view description, montant;
  TableauExceptionnelTexte* descriptions;
  TableauExceptionnel* montants;
  int k;
};

// clang-format off
const Exceptionnel kExceptionnels[] = {
    {"EditCE1", "EditCEMontant1", &CHARGEEXCEPTIONNELLEDESCRIPTION, &CHARGEEXCEPTIONNELLEMONTANT, 0},
    {"EditCE2", "EditCEMontant2", &CHARGEEXCEPTIONNELLEDESCRIPTION, &CHARGEEXCEPTIONNELLEMONTANT, 1},
    {"EditCE3", "EditCEMontant3", &CHARGEEXCEPTIONNELLEDESCRIPTION, &CHARGEEXCEPTIONNELLEMONTANT, 2},
    {"EditPE1", "EditPEMontant1", &PRODUITEXCEPTIONNELDESCRIPTION, &PRODUITEXCEPTIONNELMONTANT, 0},
    {"EditPE2", "EditPEMontant2", &PRODUITEXCEPTIONNELDESCRIPTION, &PRODUITEXCEPTIONNELMONTANT, 1},
    {"EditPE3", "EditPEMontant3", &PRODUITEXCEPTIONNELDESCRIPTION, &PRODUITEXCEPTIONNELMONTANT, 2},
};
// clang-format on

struct Ressource {
  std::string_view description, montant;
  TexteEntrepriseAnnee* descriptions;
  TableauEntrepriseAnnee* montants;
};

const Ressource kRessources[] = {
    {"EditRessourcePropreExceptionnelleDescription", "EditRessourcePropreExceptionnelleMontant",
     &RessourceExceptionnellePropreDescription, &RessourceExceptionnellePropreMontant},
    {"EditDetteExceptionnellleDescription", "EditDetteExceptionnellleMontant",
     &RessourceExceptionnelleDetteDescription, &RessourceExceptionnelleDetteMontant},
};

bool EstMachineModerne(const TableauEntrepriseAnnee* t) {
  return t == &ACHAT_MOD;
}
bool EstVenteMachine(const TableauEntrepriseAnnee* t) {
  return t == &VENTE_CLA || t == &VENTE_MOD;
}

}  // namespace TN_FICHIER
}  // namespace

void FeuilleOrdre::AfficherOrdres() {
  const int e = entrepriseCourante;
  const int a = AnneeCourante;
  const int p = AnneePrecedente(a);
  // A financing decision past its limit, whatever brought it (a file of an older version, the year
  // before computed again), is brought to it as the form would bring a value typed, and said: the
  // box shows what the game keeps.
  const std::vector<PlafondApplique> plafonds = PlafonnerFeuille(e, a);
  if (!plafonds.empty()) {
    OrdresModifies = true;
    if (plafondApplique) plafondApplique(TextePlafonds(plafonds));
  }
  chargement = true;

  // Availability: only the quantity of a product the firm cannot make yet is closed.
  Mut("EditQPA").actif = ProduitADisponible(e);
  Mut("EditQPB").actif = ProduitBDisponible(e);
  Mut("EditQPC").actif = ProduitCDisponible(e);
  for (std::string_view nom : {"EditPVB", "EditCTQLB", "EditBPB"}) Mut(nom).actif = ProduitBEnJeu();
  for (std::string_view nom : {"EditPVC", "EditCTQLC", "EditBPC"}) Mut(nom).actif = ProduitCEnJeu();

  // Navigation bar.
  for (int k = 1; k <= NB_ENTREPRISES_MAX; ++k)
    Mut(TN_FICHIER::NumeroBouton(k)).visible = k <= NombreEntreprises;
  Mut("BouttonSuite").visible = e < NombreEntreprises - 1;
  Mut("BouttonPrecedent").visible = e != 0;

  // Reminders of the end of the year before.
  ChargerTexte("EditRSTOCKA", FormaterMontant(STA[e][p]));
  ChargerTexte("EditRSTOCKB", FormaterMontant(STB[e][p]));
  ChargerTexte("EditRSTOCKC", FormaterMontant(STC[e][p]));
  ChargerTexte("EditRNSAL", FormaterGeneral(NOMBREDOUVRIER[e][p]));
  ChargerChamp("EditRSAL", SAL[e][p], Format::Prix, true);
  ChargerTexte("EditRSIM", FormaterGeneral(Stocker(X(PARCMACHINECLASSIQUE[e][p]) -
                                                   X(MACHINESCLASSIQUESDAGENU[e][p][4]))));
  ChargerTexte("EditRSOP",
               FormaterGeneral(Stocker(X(PARCMACHINEMODERNE[e][p]) - X(MACHINESMODERNESDAGENU[e][p][4]))));
  ChargerChamp("EditRRED", BUDGETRECHERCHECUMULE[e][p], Format::Montant, true);
  ChargerChamp("EditRCAPFI", CAPFIRAISONNABLE[e][p], Format::Montant, true);

  // The decisions, in the order of the order-sheet variables.
  for (const VariableFeuilleOrdre& v : TOUTES_VARIABLES_FEUILLE_ORDRE) {
    const ControleOrdre* c = ControleDeTable(v.table);
    const float valeur = (*v.table)[e][a];
    if (c->genre == GenreControle::Case) {
      bool coche = valeur != 0.0f;
      if (v.table == &LIQUIDER_A || v.table == &LIQUIDER_B || v.table == &LIQUIDER_C) coche = valeur == 1.0f;
      if (v.table == &ETUDE_MOTIVATION) coche = etudes_motivation && valeur != 0.0f;
      if (v.table == &ETUDE_VENTE) coche = etudes_vente && valeur != 0.0f;
      Mut(c->nom).coche = coche;
      continue;
    }
    if (TN_FICHIER::EstMachineModerne(v.table) && !moduleAchatMachinesModernes) continue;
    if (TN_FICHIER::EstVenteMachine(v.table) && !moduleVenteDeMachine) continue;
    ChargerChamp(c->nom, valeur, c->format, c->monnaie);
  }

  // Header.
  Mut("LAnnee").texte = std::to_string(AnneeCalendaire(a));
  Mut("LEntreprise").texte = std::to_string(e + 1);
  ChargerTexte("ENomEntreprise", NomEntreprise[e]);

  // The animator's inputs.
  for (const TN_FICHIER::Exceptionnel& x : TN_FICHIER::kExceptionnels) {
    ChargerTexte(x.description, (*x.descriptions)[e][a][x.k]);
    ChargerChamp(x.montant, (*x.montants)[e][a][x.k], Format::Montant, true);
  }
  for (const TN_FICHIER::Ressource& r : TN_FICHIER::kRessources) {
    ChargerTexte(r.description, (*r.descriptions)[e][a]);
    ChargerChamp(r.montant, (*r.montants)[e][a], Format::Montant, true);
  }
  ChargerTexte("Memo", COMMENTAIRE_PONCTUEL[e][a]);

  // Financing: the group follows the game's options whatever the edition hid.
  const bool dividende = determinationDividendesParDirigeants;
  const bool emprunt = autoriseEmpruntAnnuel;
  const bool placement = autorisePlacementTresorerie;
  for (std::string_view nom : {"BevelFinancement", "LabelFinancement", "LabelFinancementMax"})
    Mut(nom).visible = dividende || emprunt || placement;
  for (std::string_view nom : {"EditDividendeSaisi", "LabelDividendeSaisi", "EditDividendeMax"})
    Mut(nom).visible = dividende;
  for (std::string_view nom : {"EditEmpruntAnnuel", "LabelEmpruntAnnuel", "EditEmpruntAnnuelMax"})
    Mut(nom).visible = emprunt;
  for (std::string_view nom :
       {"EditPlacementTresorerie", "LabelPlacementTresorerie", "EditPlacementTresorerieMax"})
    Mut(nom).visible = placement;
  // A ratio of 0 would make the maximum infinite: none is shown.
  const std::optional<float> dividendeMax = DividendeMaximum(e, a);
  // Each maximum as its box takes it and as the checks name it: the largest whole amount of the
  // reference currency within the limit, shown to the cent in a display currency.
  ChargerTexte("EditDividendeMax", TexteMontantEntier(dividendeMax ? CoupeEntiere(X(*dividendeMax)) : 0.0f));
  ChargerTexte("EditEmpruntAnnuelMax", TexteMontantEntier(CoupeEntiere(X(EmpruntMaximum(e, a)))));
  // The same rule brings a sheet entered on the web site to these limits (model/PlafondsFinancement).
  const bool empruntPossible = !EmpruntFerme(e, a);
  Mut("EditEmpruntAnnuel").actif = empruntPossible;
  if (!empruntPossible) Changer("EditEmpruntAnnuel", "0", true);
  const bool tresorerie = !PlacementFerme(e, a);
  ChargerTexte("EditPlacementTresorerieMax",
               TexteMontantEntier(tresorerie ? CoupeEntiere(X(PlacementMaximum(e, a))) : 0.0f));
  Mut("EditPlacementTresorerie").actif = tresorerie;
  if (!tresorerie) Changer("EditPlacementTresorerie", "0", true);

  chargement = false;
  SaisieNonEnregistree = false;
  Totaux();
}

// ---- Storing

float FeuilleOrdre::ValeurStockee(std::string_view nom, float actuelle, bool conversion) const {
  const Etat& etat = Controle(nom);
  if (etat.texte == etat.texteCharge) return actuelle;
  // A text that does not read is refused by the checks; stored without them (before an import),
  // it leaves the table's value rather than a number no one typed.
  return ValeurTapee(nom, conversion).value_or(actuelle);
}

namespace {
namespace TN_FICHIER {

// A field's text without the blanks before its number, which the form's reading skips.
std::string_view SansBlancsAvant(std::string_view texte) {
  while (!texte.empty() && texte.front() == ' ') texte.remove_prefix(1);
  return texte;
}

// What a field holds, as a team's file and sheet read it: a count, or a sum of money.
GenreNombre GenreChamp(const ControleOrdre* c) {
  if (c == nullptr || c->table == nullptr) return GenreNombre::Monnaie;
  for (const VariableFeuilleOrdre& v : TOUTES_VARIABLES_FEUILLE_ORDRE)
    if (v.table == c->table) return v.genre;
  return GenreNombre::Monnaie;
}

}  // namespace TN_FICHIER
}  // namespace

bool FeuilleOrdre::ValeurEntiere(std::string_view nom) {
  const ControleOrdre* c = ControleNomme(nom);
  if (c == nullptr || c->genre != GenreControle::Saisie) return false;
  if (c->filtre != Filtre::EntierPositif && c->filtre != Filtre::Entier) return false;
  // Only a price is typed with its cents; a count, a budget, an amount or a loan is whole.
  return c->format != Format::Prix;
}

std::optional<long double> FeuilleOrdre::EntierTape(std::string_view nom) const {
  // Signed whatever the field: a minus is refused as such by the checks, not as an unreadable text.
  return LireChampBorne(Texte(nom), PlageChampNombre(true, 0));
}

std::optional<float> FeuilleOrdre::ValeurTapee(std::string_view nom) const {
  return ValeurTapee(nom, Converti(nom));
}

bool FeuilleOrdre::Converti(std::string_view nom) {
  const ControleOrdre* c = ControleNomme(nom);
  // The animator's amounts are typed in the display currency as the decisions' amounts are.
  return c != nullptr && (c->monnaie || (c->zone == Zone::Animateur && c->table == nullptr));
}

std::optional<float> FeuilleOrdre::ValeurTapee(std::string_view nom, bool conversion) const {
  const std::string& texte = Texte(nom);
  if (conversion && PrixConverti(nom)) return LirePrixConverti(texte, Plage(nom), monnaie);
  if (conversion && EntierAffiche(nom)) {
    // The nearest whole reference amount to the cents typed, which the box then shows.
    const std::optional<long double> centimes =
        MontantsEntiersAffiches::CentimesTexte(TN_FICHIER::SansBlancsAvant(texte));
    if (!centimes) return std::nullopt;
    const std::optional<float> valeur = Entiers(nom).Entier(*centimes);
    if (!valeur || !DecisionDansBornes(*valeur, Plage(nom).minimum < 0)) return std::nullopt;
    return valeur;
  }
  if (ValeurEntiere(nom)) {
    // Digits only: "1.500" is neither 1.5 nor 1500 but a text refused by name. A number is kept
    // only where the box shows it back as typed once stored, which a float's 24 bits may not.
    const std::optional<long double> tape = EntierTape(nom);
    if (!tape) return std::nullopt;
    const float valeur = conversion ? VersReference(static_cast<float>(*tape)) : static_cast<float>(*tape);
    if (!DecisionDansBornes(valeur, Plage(nom).minimum < 0)) return std::nullopt;
    if (EntierMontre(valeur, conversion) != *tape) return std::nullopt;
    return valeur;
  }
  // One rule for the form, a team's order file and the web sheet: "12,5" is 12.5 on all three.
  const NombreEquipe lu = LireNombreEquipe(texte, TN_FICHIER::GenreChamp(ControleNomme(nom)));
  if (lu.lecture != LectureNombre::Lu) return std::nullopt;
  const float valeur = conversion ? VersReference(lu.valeur) : lu.valeur;
  if (!DecisionDansBornes(valeur, Plage(nom).minimum < 0)) return std::nullopt;
  return valeur;
}

long double FeuilleOrdre::EntierMontre(float valeur, bool conversion) const {
  return std::round(conversion ? X(VersAffichage(valeur)) : X(valeur));
}

long double FeuilleOrdre::Nombre(std::string_view nom) const {
  const Etat& etat = Controle(nom);
  const std::string& texte = etat.texte;
  if (PrixConverti(nom)) return LireChampBorne(texte, Plage(nom)).value_or(0.0L);
  // A whole amount typed in a display currency is compared as it is kept and shown back.
  if (EntierAffiche(nom)) {
    const std::optional<long double> centimes =
        MontantsEntiersAffiches::CentimesTexte(TN_FICHIER::SansBlancsAvant(texte));
    if (!centimes) return 0.0L;
    const MontantsEntiersAffiches entiers = Entiers(nom);
    const std::optional<float> garde = entiers.Entier(*centimes);
    return garde ? entiers.Centimes(*garde) / 100 : *centimes / 100;
  }
  // A whole box typed reads its digits alone; a text as loaded (a fraction from a team's file) reads
  // as the table holds it.
  if (ValeurEntiere(nom) && texte != etat.texteCharge) return EntierTape(nom).value_or(0.0L);
  // The form's own text of a stored value groups no digits: its separator is a decimal one.
  const NombreEquipe lu = LireNombreEquipe(
      texte, texte == etat.texteCharge ? GenreNombre::Taux : TN_FICHIER::GenreChamp(ControleNomme(nom)));
  return lu.lecture == LectureNombre::Lu ? X(lu.valeur) : 0.0L;
}

bool FeuilleOrdre::SaisiePossible(std::string_view nom, std::string_view texte) const {
  // Each box takes while it is typed only what it may keep once complete: a whole box no separator,
  // a whole amount shown in a display currency its amounts to the cent, a converted price up to the
  // largest it shows back.
  if (EntierAffiche(nom)) return Entiers(nom).Possible(TN_FICHIER::SansBlancsAvant(texte));
  PlageChamp plage = Plage(nom);
  if (ValeurEntiere(nom)) plage.decimales = 0;
  if (!SaisieChampPossible(texte, plage)) return false;
  if (!PrixConverti(nom)) return true;
  const std::optional<long double> prix = LireChampBorne(texte, plage);
  return !prix || std::round(*prix * 100) <= PlafondCentimesConverti(monnaie);
}

long double FeuilleOrdre::PlusGrandMontre(std::string_view nom) const {
  if (EntierAffiche(nom)) return Entiers(nom).CentimesMaximum() / 100;
  const long double maximum = static_cast<long double>(Plage(nom).maximum);
  if (PrixConverti(nom)) return std::min(maximum, std::floor(PlafondCentimesConverti(monnaie)) / 100);
  return maximum;
}

bool FeuilleOrdre::EntierAffiche(std::string_view nom) const {
  return ValeurEntiere(nom) && Converti(nom) && monnaie.AutreMonnaieAffichee();
}

MontantsEntiersAffiches FeuilleOrdre::Entiers(std::string_view nom) const {
  const PlageChamp plage = Plage(nom);
  return MontantsEntiersAffiches(monnaie, static_cast<long double>(plage.minimum),
                                 static_cast<long double>(plage.maximum));
}

long double FeuilleOrdre::MontreApresStockage(std::string_view nom, long double tape) const {
  if (PrixConverti(nom)) return X(VersAffichage(PrixVersReference(tape, monnaie)));
  if (EntierAffiche(nom)) {
    const MontantsEntiersAffiches entiers = Entiers(nom);
    const std::optional<float> garde = entiers.Entier(std::round(tape * 100));
    return garde ? entiers.Centimes(*garde) / 100 : tape;
  }
  if (Converti(nom)) return X(VersAffichage(VersReference(static_cast<float>(tape))));
  return X(static_cast<float>(tape));
}

bool FeuilleOrdre::PrixConverti(std::string_view nom) const {
  const ControleOrdre* c = ControleNomme(nom);
  return c != nullptr && c->format == Format::Prix && c->monnaie && monnaie.AutreMonnaieAffichee();
}

PlageChamp FeuilleOrdre::Plage(std::string_view nom) const {
  const ControleOrdre* c = ControleNomme(nom);
  return PlageChampNombre(c != nullptr && c->filtre == Filtre::Entier,
                          PrixConverti(nom) ? 2 : DECIMALES_LIBRES);
}

std::string_view FeuilleOrdre::ChampIllisible() const {
  for (const ControleOrdre& c : ControlesOrdre()) {
    if (c.genre != GenreControle::Saisie) continue;
    if (c.filtre != Filtre::EntierPositif && c.filtre != Filtre::Entier) continue;
    const Etat& etat = Controle(c.nom);
    if (!etat.visible || !etat.actif || etat.lectureSeule) continue;
    // An unchanged field keeps its table's value, whatever its text (a fraction from an order file).
    if (etat.texte == etat.texteCharge) continue;
    if (!ValeurTapee(c.nom)) return c.nom;
  }
  return {};
}

std::optional<std::int64_t> FeuilleOrdre::PlafondFinancement(std::string_view nom) const {
  const int e = entrepriseCourante;
  const int a = AnneeCourante;
  // As the sheet shows the limit beside the field, and the checks bring the amount to it.
  if (nom == "EditEmpruntAnnuel")
    return EmpruntFerme(e, a)
               ? 0
               : static_cast<std::int64_t>(CoupeEntiere(X(VersAffichage(EmpruntMaximum(e, a)))));
  if (nom == "EditPlacementTresorerie")
    return PlacementFerme(e, a)
               ? 0
               : static_cast<std::int64_t>(CoupeEntiere(X(VersAffichage(PlacementMaximum(e, a)))));
  return std::nullopt;
}

std::string FeuilleOrdre::MessageEntierAffiche(std::string_view champ) const {
  const std::string& texte = Controle(champ).texte;
  const MontantsEntiersAffiches entiers = Entiers(champ);
  const auto montrer = [](long double centimes) {
    return GrouperChiffres(FormaterPrixConverti(centimes / 100, SeparateurDecimal(), true));
  };
  const std::string_view lu = TN_FICHIER::SansBlancsAvant(texte);
  const std::string minimum = montrer(entiers.CentimesMinimum());
  const std::string maximum = montrer(entiers.CentimesMaximum());
  if (lu.empty()) return Composer(Msg("Ordre_ChampMontantAfficheVide"), {NomChamp(champ), minimum, maximum});
  return Composer(Msg("Ordre_ChampMontantAfficheIllisible"), {NomChamp(champ), texte, minimum, maximum});
}

std::string FeuilleOrdre::MessageIllisible(std::string_view champ) const {
  const std::string& texte = Controle(champ).texte;
  if (PrixConverti(champ)) return MessagePrixConvertiIllisible(NomChamp(champ), texte, Plage(champ), monnaie);
  const PlageChamp plage = Plage(champ);
  if (EntierAffiche(champ)) return MessageEntierAffiche(champ);
  // A whole box names the number it would keep where the float cannot hold the one typed.
  if (ValeurEntiere(champ)) {
    const std::optional<long double> tape = EntierTape(champ);
    if (tape && *tape >= static_cast<long double>(plage.minimum) &&
        *tape <= static_cast<long double>(plage.maximum)) {
      const bool conversion = Converti(champ);
      const float valeur = conversion ? VersReference(static_cast<float>(*tape)) : static_cast<float>(*tape);
      const long double montre = EntierMontre(valeur, conversion);
      if (montre != *tape)
        return Composer(Msg("Ordre_ChampNombreInexact"),
                        {NomChamp(champ), texte, GrouperChiffres(FormaterValeur(montre, 0))});
    }
    // A loan or an investment has a limit of its own, shown beside it: the refusal names it.
    return MessageChampIllisible(NomChamp(champ), texte,
                                 {plage.minimum, PlafondFinancement(champ).value_or(plage.maximum), 0});
  }
  const auto borne = [](std::int64_t v) {
    return GrouperChiffres(FormaterValeur(static_cast<long double>(v), 0));
  };
  const std::string plusPetite = FormaterValeur(DECISION_PLUS_PETITE, 2, false, SeparateurDecimal());
  std::string_view vide = texte;
  while (!vide.empty() && vide.front() == ' ') vide.remove_prefix(1);
  if (vide.empty())
    return Composer(Msg("Ordre_ChampDecimalVide"),
                    {NomChamp(champ), borne(plage.minimum), borne(plage.maximum), plusPetite});
  return Composer(Msg("Ordre_ChampDecimalIllisible"),
                  {NomChamp(champ), texte, borne(plage.minimum), borne(plage.maximum), plusPetite});
}

namespace {
namespace TN_FICHIER {

// The fields of the products' rows, whose names in messages take the product's.
// clang-format off
const TableauEntrepriseAnnee* const kLignesProduits[3][4] = {
    {&QPA, &PVA, &QLA, &PBA},
    {&QPB, &PVB, &QLB, &PBB},
    {&QPC, &PVC, &QLC, &PBC},
};
// clang-format on

}  // namespace TN_FICHIER
}  // namespace

std::string FeuilleOrdre::NomChamp(std::string_view nom) {
  const std::string texte = Msg("Ordre_NomChamp_" + std::string(nom));
  const ControleOrdre* c = ControleNomme(nom);
  const std::string* produits[3] = {&NomProduitA, &NomProduitB, &NomProduitC};
  for (int p = 0; p < 3 && c != nullptr; ++p)
    for (const TableauEntrepriseAnnee* t : TN_FICHIER::kLignesProduits[p])
      if (c->table == t) return Composer(texte, {*produits[p]});
  return texte;
}

void FeuilleOrdre::EnregistrerOrdres() {
  const int e = entrepriseCourante;
  const int a = AnneeCourante;
  // Only a value that differs once stored makes the year's orders changed: retyping what the
  // tables hold, or typing and then putting the text back, leaves a computed year alone.
  const auto stocker = [this](float& cellule, float valeur) {
    // Bitwise, so that a cell that held a NaN and holds it again counts as unchanged.
    if (std::memcmp(&cellule, &valeur, sizeof valeur) != 0) OrdresModifies = true;
    cellule = valeur;
  };
  for (const VariableFeuilleOrdre& v : TOUTES_VARIABLES_FEUILLE_ORDRE) {
    const ControleOrdre* c = ControleDeTable(v.table);
    float& cellule = (*v.table)[e][a];
    if (v.table == &PrimeAnnuelleSaisie && !autorisePrimeAnnuelle) {
      stocker(cellule, 0.0f);
    } else if (TN_FICHIER::EstMachineModerne(v.table) && !moduleAchatMachinesModernes) {
      // The switch is off: the table keeps what it holds.
    } else if (TN_FICHIER::EstVenteMachine(v.table) && !moduleVenteDeMachine) {
    } else if (v.table == &ETUDE_MOTIVATION) {
      stocker(cellule, TN_FICHIER::EtudeMotivationOfferte() && Coche(c->nom) ? 1.0f : 0.0f);
    } else if (v.table == &ETUDE_VENTE) {
      // Without the option the box is not offered: an order imported from a file keeps its study.
      if (!ModuleEtudes)
        stocker(cellule, 0.0f);
      else if (etudes_vente)
        stocker(cellule, Coche(c->nom) ? 1.0f : 0.0f);
    } else if (c->genre == GenreControle::Case) {
      stocker(cellule, Coche(c->nom) ? 1.0f : 0.0f);
    } else {
      stocker(cellule, ValeurStockee(c->nom, cellule, c->monnaie));
      MontrerGarde(c->nom, cellule);
    }
  }

  const auto texte = [&](std::string_view nom, std::string& cible, std::size_t capacite) {
    const Etat& etat = Controle(nom);
    if (etat.texte != etat.texteCharge) AffecterTexte(cible, etat.texte, capacite);
  };
  const std::string nomAvant = NomEntreprise[e];
  texte("ENomEntreprise", NomEntreprise[e], CAPACITE_NOM_ENTREPRISE);
  if (NomEntreprise[e] != nomAvant) NomsModifies = true;
  const auto libelle = [&](std::string_view nom, std::string& cible) {
    const std::string avant = cible;
    texte(nom, cible, CAPACITE_TEXTE_LIBRE);
    if (cible != avant) OrdresModifies = true;
  };
  for (const TN_FICHIER::Exceptionnel& x : TN_FICHIER::kExceptionnels) {
    libelle(x.description, (*x.descriptions)[e][a][x.k]);
    float& montant = (*x.montants)[e][a][x.k];
    stocker(montant, ValeurStockee(x.montant, montant, true));
    MontrerGarde(x.montant, montant);
  }
  for (const TN_FICHIER::Ressource& r : TN_FICHIER::kRessources) {
    libelle(r.description, (*r.descriptions)[e][a]);
    float& montant = (*r.montants)[e][a];
    stocker(montant, ValeurStockee(r.montant, montant, true));
    MontrerGarde(r.montant, montant);
  }
  libelle("Memo", COMMENTAIRE_PONCTUEL[e][a]);
  SaisieNonEnregistree = false;
}

void FeuilleOrdre::MontrerGarde(std::string_view nom, float garde) {
  // A whole amount typed in a display currency shows, once stored, the amount kept ("10" becomes
  // 10,06 at 6,55957 units a euro), whatever road left the sheet: a print, an import's question.
  const Etat& etat = Controle(nom);
  if (!EntierAffiche(nom) || etat.texte == etat.texteCharge || !ValeurTapee(nom)) return;
  ChargerTexte(nom, TexteMontantEntier(garde));
}

std::string FeuilleOrdre::TexteMontantEntier(float montant) const {
  if (!monnaie.AutreMonnaieAffichee()) return FormaterMontant(montant);
  const MontantsEntiersAffiches entiers(monnaie, -PLUS_GRAND_NOMBRE - 1, PLUS_GRAND_NOMBRE);
  return FormaterPrixConverti(entiers.Centimes(X(montant)) / 100, SeparateurDecimal(), false);
}

std::string FeuilleOrdre::TextePlafonds(const std::vector<PlafondApplique>& plafonds) const {
  if (plafonds.empty()) return {};
  std::string texte = Msg("Ordre_ValeursPlafonnees");
  const std::string unite = monnaie.LibelleUniteCourante() + monnaie.SymboleCourant();
  for (const PlafondApplique& p : plafonds) {
    const std::string motif(CleMotifPlafond(p.retenue.motif));
    const ControleOrdre* c = ControleDeTable(p.table);
    texte += "\n" + Composer(Msg("Ordre_ValeurPlafonnee"),
                             {NomEntreprise[p.e], AnneeCalendaire(p.a), c != nullptr ? NomChamp(c->nom) : "",
                              GrouperChiffres(TexteMontantEntier(p.avant)),
                              GrouperChiffres(TexteMontantEntier(p.retenue.valeur)), unite,
                              motif.empty() ? std::string() : Msg(motif)});
  }
  return texte;
}

// ---- Navigation

bool FeuilleOrdre::EnregistrerFeuilleControlee() {
  // A sheet nobody typed is left as the tables hold it: nothing to check, nothing to store.
  if (!SaisieNonEnregistree) return true;
  if (validerSaisie && !validerSaisie()) return false;
  EnregistrerOrdres();
  return true;
}

bool FeuilleOrdre::Deplacer(int cible) {
  if (!EnregistrerFeuilleControlee()) return false;
  entrepriseCourante = cible;
  AfficherOrdres();
  return true;
}

bool FeuilleOrdre::BouttonSuiteClick() {
  if (entrepriseCourante >= NombreEntreprises - 1) return false;
  return Deplacer(entrepriseCourante + 1);
}

bool FeuilleOrdre::BouttonPrecedentClick() {
  if (entrepriseCourante <= 0) return false;
  return Deplacer(entrepriseCourante - 1);
}

bool FeuilleOrdre::ChoisirEntreprise(int e) {
  if (e < 0 || e >= NombreEntreprises) return false;
  return Deplacer(e);
}

bool FeuilleOrdre::FinDeSaisie() {
  return EnregistrerFeuilleControlee();
}

void FeuilleOrdre::BoutonLockClick() {
  // The lock follows the service: the web layer changes it only when the service took the
  // request, and reads it back otherwise, so the button never offers a state the teams don't see.
  if (verrouillerTour) verrouillerTour(!TourWebVerrouille, TourWeb);
  Mut("BoutonLock").texte = Msg(TourWebVerrouille ? "Ordre_Deverrouiller" : "Ordre_Verrouiller");
}

void FeuilleOrdre::ApresImportWeb(bool importe) {
  OrdresModifies = OrdresModifies || importe;
  if (importe) AfficherOrdres();
}

}  // namespace tn
