#include "tools/docgen/ValeursExemple.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <type_traits>

#include "files/VariablesFeuilleOrdre.h"
#include "model/Arithmetic.h"
#include "model/CopiePartie.h"
#include "model/Defaults.h"
#include "model/Edition.h"
#include "model/Engine.h"
#include "model/GameData.h"
#include "model/NomProduit.h"
#include "model/PlafondsFinancement.h"
#include "model/engine/BaremesClimat.h"
#include "platform/Dialogues.h"
#include "reports/EtatsFinanciers.h"
#include "reports/Rapport.h"
#include "reports/SoldesIntermediaires.h"
#include "services/Messages.h"
#include "services/TextesNiveaux.h"
#include "setup/NouvellePartie.h"
#include "tools/docgen/Typographie.h"

namespace tn::docgen {

namespace {
namespace TN_FICHIER {

// The scenario's loader reports through message boxes; a build has none, so the message becomes
// the tool's error.
class DialoguesOutil : public BoitesDialogue {
 public:
  void Message(const std::string& texte, const std::string& titre, Icone) override {
    recu += titre + ": " + texte;
  }
  Reponse Question(const std::string&, const std::string&, Boutons, Reponse parDefaut, Reponse,
                   Icone) override {
    return parDefaut;
  }
  std::string recu;
};

constexpr int ENTREPRISE = 0;
constexpr int ANNEE = 1;

double Quotient(double a, double b) {
  return b == 0 ? 0 : a / b;
}

// Where the engine's band of a climate term, read from the ratio 1 up (or down), first gives a
// climate gain (or loss): the distance from 1 of the first ratio, in steps of 1/10,000, whose term
// has the sign asked. So an advice on wages quotes the rules the engine applies.
double SeuilClimat(double (*terme)(float), int sens) {
  for (int k = 0; k <= 10'000; ++k) {
    const float x = static_cast<float>(1.0 + sens * k / 10'000.0);
    if (terme(x) * sens > 0) return k / 10'000.0;
  }
  return 0;
}

// The figures that the reports compute, under the names the documents use. Each is read from the
// report's own routine, so a document and the report a team holds can never disagree.
const std::map<std::string, std::function<double()>, std::less<>>& Calcules() {
  static const std::map<std::string, std::function<double()>, std::less<>> calcules = {
      {"SIG_CA", [] { return CalculerSoldesIntermediaires(ENTREPRISE).CA; }},
      {"SIG_VA", [] { return CalculerSoldesIntermediaires(ENTREPRISE).VA; }},
      {"SIG_EBE", [] { return CalculerSoldesIntermediaires(ENTREPRISE).EBE; }},
      {"SIG_REX", [] { return CalculerSoldesIntermediaires(ENTREPRISE).REX; }},
      {"SIG_RN", [] { return CalculerSoldesIntermediaires(ENTREPRISE).RN; }},
      {"BILAN_ACTIF", [] { return CalculerTotauxBilan(ENTREPRISE).actif; }},
      {"BILAN_CAPITAUX_PROPRES", [] { return CalculerTotauxBilan(ENTREPRISE).capitauxPropres; }},
      {"BILAN_DETTES", [] { return CalculerTotauxBilan(ENTREPRISE).dettes; }},
      {"BILAN_PASSIF", [] { return CalculerTotauxBilan(ENTREPRISE).passif; }},
      {"CR_CHARGES_EXPLOITATION",
       [] { return CalculerTotauxCompteResultat(ENTREPRISE).chargesExploitation; }},
      {"CR_PRODUITS_EXPLOITATION",
       [] { return CalculerTotauxCompteResultat(ENTREPRISE).produitsExploitation; }},
      {"CR_CHARGES_HORS_EXPLOITATION",
       [] { return CalculerTotauxCompteResultat(ENTREPRISE).chargesHorsExploitation; }},
      {"CR_PRODUITS_HORS_EXPLOITATION",
       [] { return CalculerTotauxCompteResultat(ENTREPRISE).produitsHorsExploitation; }},
      // Every charge line of the year's income statement, tax included, the result line left out.
      {"CR_CHARGES_ANNEE",
       [] {
         const TotauxCompteResultat t = CalculerTotauxCompteResultat(ENTREPRISE);
         return static_cast<double>(t.chargesExploitation) + t.chargesHorsExploitation;
       }},
      // The result as the statement writes it, on the side that balances the columns.
      {"RESULTAT_ABSOLU", [] { return std::abs(static_cast<double>(RESULTAT[ENTREPRISE][ANNEE])); }},
      {"CR_CHIFFRE_AFFAIRES", [] { return CalculerSoldesCompteResultat(ENTREPRISE).chiffreAffaires; }},
      {"CR_MARGE", [] { return CalculerSoldesCompteResultat(ENTREPRISE).marge; }},
      {"CR_RESULTAT_OPERATIONNEL",
       [] { return CalculerSoldesCompteResultat(ENTREPRISE).resultatOperationnel; }},
      {"CR_RESULTAT_FINANCIER", [] { return CalculerSoldesCompteResultat(ENTREPRISE).resultatFinancier; }},
      {"CR_RESULTAT_AVANT_IMPOT", [] { return CalculerSoldesCompteResultat(ENTREPRISE).resultatAvantImpot; }},
      {"CR_RESULTAT_APRES_IMPOT", [] { return CalculerSoldesCompteResultat(ENTREPRISE).resultatApresImpot; }},
      {"CR_COUT_PRODUCTION_VENDUE",
       [] {
         const SoldesCompteResultat s = CalculerSoldesCompteResultat(ENTREPRISE);
         return static_cast<double>(s.chiffreAffaires) - s.marge;
       }},
      {"VENTES_PRODUIT_A", [] { return VentesProduit(ENTREPRISE, 0); }},
      {"STOCK_PRODUIT_A", [] { return ValeurStockProduit(ENTREPRISE, 0); }},
      // The value added and operating result as a textbook defines them, before any interest: the
      // table's own keep the loan's interest and the placements' inside.
      {"VA_AVANT_INTERETS",
       [] {
         return static_cast<double>(CalculerSoldesIntermediaires(ENTREPRISE).VA) +
                InteretsSurEmprunt[ENTREPRISE][ANNEE] - InteretsSurPlacement[ENTREPRISE][ANNEE];
       }},
      {"REX_AVANT_INTERETS",
       [] {
         return static_cast<double>(CalculerSoldesIntermediaires(ENTREPRISE).REX) +
                InteretsSurEmprunt[ENTREPRISE][ANNEE] - InteretsSurPlacement[ENTREPRISE][ANNEE];
       }},
      // The equity the charts' return on equity divides by: that of the start of the year.
      {"CAPITAUX_PROPRES_DEBUT",
       [] { return static_cast<double>(CAPITPRO[ENTREPRISE][ANNEE]) - RESULTAT[ENTREPRISE][ANNEE]; }},
      // The course sheets' worked variants (see CalculerVariante).
      {"ANNEE_VARIANTE", [] { return static_cast<double>(ANNEE_VARIANTE); }},
      {"EMPRUNT_EXEMPLE", [] { return static_cast<double>(EMPRUNT_EXEMPLE); }},
      {"EMPRUNT_INTERETS", [] { return CalculerVariante(Variante::Emprunt).interets; }},
      {"EMPRUNT_INTERETS_PLACEMENT", [] { return CalculerVariante(Variante::Emprunt).interetsPlacement; }},
      {"EMPRUNT_SIG_VA", [] { return CalculerVariante(Variante::Emprunt).sigVA; }},
      {"EMPRUNT_SIG_REX", [] { return CalculerVariante(Variante::Emprunt).sigREX; }},
      {"EMPRUNT_VA_AVANT_INTERETS",
       [] {
         const FiguresVariante v = CalculerVariante(Variante::Emprunt);
         return v.sigVA + v.interets - v.interetsPlacement;
       }},
      {"EMPRUNT_REX_AVANT_INTERETS",
       [] {
         const FiguresVariante v = CalculerVariante(Variante::Emprunt);
         return v.sigREX + v.interets - v.interetsPlacement;
       }},
      {"EMPRUNT_VA_GRAPHIQUE", [] { return CalculerVariante(Variante::Emprunt).valeurAjoutee; }},
      {"EMPRUNT_DETTES", [] { return CalculerVariante(Variante::Emprunt).dettes; }},
      {"EMPRUNT_BANQUE", [] { return CalculerVariante(Variante::Emprunt).banque; }},
      {"EMPRUNT_CAPITAUX_PROPRES", [] { return CalculerVariante(Variante::Emprunt).capitauxPropres; }},
      {"EMPRUNT_PASSIF", [] { return CalculerVariante(Variante::Emprunt).passif; }},
      // The program's autonomy, a whole percentage as the charts show it, and the textbook's
      // equity over liabilities as a fraction.
      {"EMPRUNT_AUTONOMIE", [] { return CalculerVariante(Variante::Emprunt).autonomie; }},
      {"EMPRUNT_AUTONOMIE_MANUEL",
       [] {
         const FiguresVariante v = CalculerVariante(Variante::Emprunt);
         return Quotient(v.capitauxPropres, v.passif);
       }},
      {"MACHINES_DECOUVERT", [] { return static_cast<double>(MACHINES_DECOUVERT); }},
      {"DECOUVERT_TRESORERIE", [] { return CalculerVariante(Variante::Decouvert).tresorerie; }},
      {"DECOUVERT_DETTES", [] { return CalculerVariante(Variante::Decouvert).dettes; }},
      {"DECOUVERT_BANQUE", [] { return CalculerVariante(Variante::Decouvert).banque; }},
      {"DECOUVERT_PASSIF", [] { return CalculerVariante(Variante::Decouvert).passif; }},
      {"DECOUVERT_AUTONOMIE", [] { return CalculerVariante(Variante::Decouvert).autonomie; }},
      // What a student finds from the balance sheet's lines, and what the sheet would find from the
      // cash below 0: the gap between the first and the charts' figure is checked to be 0.
      {"DECOUVERT_AUTONOMIE_ECART",
       [] {
         const FiguresVariante v = CalculerVariante(Variante::Decouvert);
         return AutonomieDesLignesDuBilan(v.dettes, v.banque, v.passif) - v.autonomie;
       }},
      {"EMPRUNT_AUTONOMIE_ECART",
       [] {
         const FiguresVariante v = CalculerVariante(Variante::Emprunt);
         return AutonomieDesLignesDuBilan(v.dettes, v.banque, v.passif) - v.autonomie;
       }},
      // The ratios of the course sheets, as fractions: a document shows them with ":%".
      {"TAUX_MARGE",
       [] {
         return Quotient(CalculerSoldesCompteResultat(ENTREPRISE).marge,
                         CalculerSoldesCompteResultat(ENTREPRISE).chiffreAffaires);
       }},
      {"TAUX_VA",
       [] {
         return Quotient(CalculerSoldesIntermediaires(ENTREPRISE).VA,
                         CalculerSoldesIntermediaires(ENTREPRISE).CA);
       }},
      {"TAUX_EBE",
       [] {
         return Quotient(CalculerSoldesIntermediaires(ENTREPRISE).EBE,
                         CalculerSoldesIntermediaires(ENTREPRISE).CA);
       }},
      {"RENTABILITE_COMMERCIALE",
       [] {
         return Quotient(CalculerSoldesIntermediaires(ENTREPRISE).RN,
                         CalculerSoldesIntermediaires(ENTREPRISE).CA);
       }},
      {"RENTABILITE_CAPITAUX_PROPRES",
       [] {
         return Quotient(CalculerSoldesIntermediaires(ENTREPRISE).RN,
                         CalculerTotauxBilan(ENTREPRISE).capitauxPropres);
       }},
      {"AUTONOMIE_FINANCIERE",
       [] {
         return Quotient(CalculerTotauxBilan(ENTREPRISE).capitauxPropres,
                         CalculerTotauxBilan(ENTREPRISE).passif);
       }},
      // The charts' and rankings' ratios of the same names, as fractions.
      {"AUTONOMIE_PROGRAMME", [] { return static_cast<double>(AutonomieFinanciere[ENTREPRISE][ANNEE]); }},
      {"RENTABILITE_FINANCIERE",
       [] { return static_cast<double>(RentabiliteFinanciere[ENTREPRISE][ANNEE]); }},
      // The break-even of course sheet 6, by variable costing (see CalculerSeuilRentabilite).
      {"CHARGES_VARIABLES", [] { return CalculerSeuilRentabilite(ENTREPRISE).chargesVariables; }},
      {"CHARGES_FIXES", [] { return CalculerSeuilRentabilite(ENTREPRISE).chargesFixes; }},
      // The stored production at its variable cost, as the table deducts it.
      {"STOCK_COUT_VARIABLE_DEDUIT", [] { return -CalculerSeuilRentabilite(ENTREPRISE).stockCoutVariable; }},
      {"CHARGES_FIXES_EN_STOCK", [] { return CalculerSeuilRentabilite(ENTREPRISE).fixesEnStock; }},
      // A destroyed stock's write-down: its units' material, and the rest, deducted as the table
      // shows it.
      {"DEPRECIATION_COUT_VARIABLE",
       [] { return CalculerSeuilRentabilite(ENTREPRISE).depreciationCoutVariable; }},
      {"DEPRECIATION_FIXES_DEDUITE", [] { return -CalculerSeuilRentabilite(ENTREPRISE).depreciationFixes; }},
      {"FRAIS_FIXES_ADMIN_DISTRIB",
       [] {
         return static_cast<double>(COUTADMINISTRATIFGENERAL[ENTREPRISE][ANNEE]) +
                COUTFIXEDISTRIB[ENTREPRISE][ANNEE];
       }},
      {"MARGE_COUTS_VARIABLES", [] { return CalculerSeuilRentabilite(ENTREPRISE).marge; }},
      {"TAUX_MARGE_COUTS_VARIABLES", [] { return CalculerSeuilRentabilite(ENTREPRISE).taux; }},
      {"RESULTAT_COUTS_VARIABLES",
       [] { return CalculerSeuilRentabilite(ENTREPRISE).resultatCoutsVariables; }},
      {"RESULTAT_EXPLOITATION", [] { return CalculerSeuilRentabilite(ENTREPRISE).resultatExploitation; }},
      {"SEUIL_RENTABILITE", [] { return CalculerSeuilRentabilite(ENTREPRISE).seuil; }},
      {"MANQUE_SEUIL",
       [] {
         const SeuilRentabilite s = CalculerSeuilRentabilite(ENTREPRISE);
         return s.seuil - s.ventes;
       }},
      // A unit of the first product: its variable cost, the material it uses at the material's
      // price, and the part of its stock value above it, the fixed costs a stored unit carries.
      {"COUT_VARIABLE_UNITE_A",
       [] { return static_cast<double>(MATIEREPREMIERECONSOMMEEPARLOTDEA) * PRIXMATIEREPREMIERE; }},
      {"FIXES_PAR_UNITE_STOCKEE_A",
       [] {
         return static_cast<double>(VALSTOCKAGEA) -
                static_cast<double>(MATIEREPREMIERECONSOMMEEPARLOTDEA) * PRIXMATIEREPREMIERE;
       }},
      {"NB_ENTREPRISES", [] { return NombreEntreprises; }},
      // The social climate's neutral bands, as fractions: a wage this far above (below) the
      // sector's mean improves (spoils) it; a rise this far above the expected one, as a ratio of
      // the wage's growth to the expected growth, improves it.
      {"CLIMAT_SALAIRE_AU_DESSUS", [] { return SeuilClimat(&moteur::climat::TermeSalaire, 1); }},
      {"CLIMAT_SALAIRE_EN_DESSOUS", [] { return SeuilClimat(&moteur::climat::TermeSalaire, -1); }},
      {"CLIMAT_HAUSSE_AU_DELA", [] { return SeuilClimat(&moteur::climat::TermePouvoirAchat, 1); }},
      // The wage rise that improves the climate in the year after the sample's: the expected rise
      // of that year, grown by the band above.
      {"HAUSSE_AMELIORANT_CLIMAT",
       [] {
         return (1 + SeuilClimat(&moteur::climat::TermePouvoirAchat, 1)) *
                    (1 + static_cast<double>(HausseSalaireEsperee[ANNEE + 1])) -
                1;
       }},
      // -1, 0 or 1: what a sentence says of the year's result ("a loss"), checked with "=".
      {"SIGNE_RESULTAT",
       [] {
         return static_cast<double>((RESULTAT[ENTREPRISE][ANNEE] > 0) - (RESULTAT[ENTREPRISE][ANNEE] < 0));
       }},
  };
  return calcules;
}

// A firm's or the game's stored item, by its name in the game data: a firm's or a yearly series'
// of the first year, or with an index, "PrixMoyensTheoriquesA[2]", of that year; a table by
// machine age with the age as index, "RendementMachinesClassiquesParAge[0]".
std::optional<double> ElementDuJeu(std::string_view nom) {
  std::optional<int> indice;
  if (nom.ends_with(']')) {
    const std::size_t crochet = nom.find('[');
    if (crochet == std::string_view::npos) return std::nullopt;
    int k = 0;
    const std::string_view chiffres = nom.substr(crochet + 1, nom.size() - crochet - 2);
    const auto [fin, ec] = std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), k);
    if (ec != std::errc() || fin != chiffres.data() + chiffres.size() || k < 0) return std::nullopt;
    indice = k;
    nom = nom.substr(0, crochet);
  }
  const int annee = indice.value_or(ANNEE);
  std::optional<double> valeur;
  PourChaqueElement([&](Famille, std::string_view n, auto& element) {
    if (valeur || n != nom) return;
    using T = std::remove_cvref_t<decltype(element)>;
    if constexpr (std::is_same_v<T, TableauEntrepriseAnnee>) {
      if (annee < NB_ANNEES_SLOTS) valeur = element[ENTREPRISE][annee];
    } else if constexpr (std::is_same_v<T, SerieAnnuelle>) {
      if (annee < NB_ANNEES_SLOTS) valeur = element[annee];
    } else if constexpr (std::is_same_v<T, ParAgeMachine>) {
      if (indice && *indice < 5) valeur = element[*indice];
    } else if constexpr (std::is_arithmetic_v<T>) {
      if (!indice) valeur = static_cast<double>(element);
    }
  });
  return valeur;
}

std::optional<std::string> TexteNomme(std::string_view nom) {
  if (nom == "PRODUIT_A") return NomProduit(0);
  if (nom == "PRODUIT_B") return NomProduit(1);
  if (nom == "PRODUIT_C") return NomProduit(2);
  if (nom == "ENTREPRISE") return NomEntreprise[ENTREPRISE];
  // "de" and the name, elided in French before a vowel: "d'Alpha".
  if (nom == "DE_ENTREPRISE") return De(NomEntreprise[ENTREPRISE]);
  if (nom == "DE_PRODUIT_A") return De(NomProduit(0));
  // The name the game gives research, after "Research –" on the income statement.
  if (nom == "NOM_RD") return RapportNomInvestissementRD;
  // The social climate in the words of the report's human-resources section.
  if (nom == "CLIMAT") return TexteAmbiance(Ambiance[ENTREPRISE][ANNEE]);
  if (nom == "CLIMAT_SECTEUR") return TexteAmbiance(AmbianceMOY[ANNEE]);
  return std::nullopt;
}

// A window's, menu's, button's or message's own text, "{{@EcranPrincipal_BoutonRapports}}", from
// the catalogue in use: without the menus' keyboard marks and the dots of an entry that opens a
// window. Nothing for a key the catalogue does not hold.
std::optional<std::string> TexteCatalogue(std::string_view cle) {
  // A key the catalogue lacks comes back as its missing-key form, which ends with the key itself.
  const std::string brut = Catalogue().Chercher(std::string(cle));
  if (brut.starts_with("!msg!!") && brut.ends_with(std::string(cle) + "!!!")) return std::nullopt;
  std::string texte;
  for (std::size_t i = 0; i < brut.size(); ++i) {
    if (brut[i] == '&' && i + 1 < brut.size() && brut[i + 1] != '&') continue;
    texte += brut[i];
    if (brut[i] == '&') ++i;
  }
  for (const std::string_view fin : {"...", "\u2026"})
    if (texte.ends_with(fin)) texte.erase(texte.size() - fin.size());
  while (!texte.empty() && texte.back() == ' ') texte.pop_back();
  while (!texte.empty() && texte.front() == ' ') texte.erase(0, 1);
  return texte;
}

}  // namespace TN_FICHIER
}  // namespace

SeuilRentabilite CalculerSeuilRentabilite(int e) {
  const int a = AnneeCourante;
  const auto d = [](float v) { return static_cast<double>(v); };
  SeuilRentabilite s;
  s.ventes = d(VentesProduit(e, 0)) + VentesProduit(e, 1) + VentesProduit(e, 2) + ProduitSsTraitance[e][a];
  s.productionStockee = d(VARIATIONDESTOCKTOTALE[e][a]);
  s.stockCoutVariable = (d(VariationStockA[e][a]) * MATIEREPREMIERECONSOMMEEPARLOTDEA +
                         d(VariationStockB[e][a]) * MATIEREPREMIERECONSOMMEEPARLOTDEB +
                         d(VariationStockC[e][a]) * MATIEREPREMIERECONSOMMEEPARLOTDEC) *
                        PRIXMATIEREPREMIERE;
  // The units destroyed, from each product's write-down at its stock value.
  const auto detruites = [&](const TableauEntrepriseAnnee& depreciation, float valeur) {
    return valeur > 0 ? d(depreciation[e][a]) / valeur : 0.0;
  };
  s.depreciationCoutVariable =
      (detruites(DEPRECIATIONSTOCKA, VALSTOCKAGEA) * MATIEREPREMIERECONSOMMEEPARLOTDEA +
       detruites(DEPRECIATIONSTOCKB, VALSTOCKAGEB) * MATIEREPREMIERECONSOMMEEPARLOTDEB +
       detruites(DEPRECIATIONSTOCKC, VALSTOCKAGEC) * MATIEREPREMIERECONSOMMEEPARLOTDEC) *
      PRIXMATIEREPREMIERE;
  s.depreciationFixes = d(DEPRECIATIONSTOC[e][a]) - s.depreciationCoutVariable;
  s.chargesVariables = d(ACHATS[e][a]) + ChargeSsTraitance[e][a] + COUTDESTOCKAGE[e][a] +
                       s.depreciationCoutVariable - s.stockCoutVariable;
  // Due whatever the quantity: the lines named fixed, wages and depreciation included.
  s.chargesFixes = d(COUTFIXEPROD[e][a]) + COUTADMINISTRATIFGENERAL[e][a] + COUTFIXEDISTRIB[e][a] +
                   PUBL[e][a] + COUTQL[e][a] + ChargeEtudes[e][a] + RD[e][a] + CHARGESSALARIALES[e][a] +
                   AMORTISSEMENT[e][a];
  s.fixesEnStock = s.productionStockee - s.stockCoutVariable - s.depreciationFixes;
  s.marge = s.ventes - s.chargesVariables;
  s.taux = TN_FICHIER::Quotient(s.marge, s.ventes);
  s.resultatCoutsVariables = s.marge - s.chargesFixes;
  s.resultatExploitation = s.resultatCoutsVariables + s.fixesEnStock;
  s.seuil = TN_FICHIER::Quotient(s.chargesFixes, s.taux);
  return s;
}

FiguresVariante CalculerVariante(Variante variante) {
  const CopiePartie copie;
  const int courante = AnneeCourante;
  constexpr int a = ANNEE_VARIANTE;
  ReprendreDecisionsPremiereAnnee();
  // The order form's own ceiling: a loan it would refuse is no example.
  if (variante == Variante::Emprunt)
    EmpruntAnnuel[TN_FICHIER::ENTREPRISE][a] =
        PlafonnerFinancement(EmpruntAnnuel, TN_FICHIER::ENTREPRISE, a, EMPRUNT_EXEMPLE).valeur;
  else
    ACHAT_CLA[TN_FICHIER::ENTREPRISE][a] = MACHINES_DECOUVERT;
  AnneeCourante = a;
  CalculerAnnee();
  FiguresVariante v;
  v.interets = InteretsSurEmprunt[TN_FICHIER::ENTREPRISE][a];
  v.interetsPlacement = InteretsSurPlacement[TN_FICHIER::ENTREPRISE][a];
  v.interetsDecouvert = InteretsSurDecouvert[TN_FICHIER::ENTREPRISE][a];
  const SoldesIntermediaires sig = CalculerSoldesIntermediaires(TN_FICHIER::ENTREPRISE);
  v.sigVA = sig.VA;
  v.sigREX = sig.REX;
  const TotauxCompteResultat cr = CalculerTotauxCompteResultat(TN_FICHIER::ENTREPRISE);
  v.exploitation = static_cast<double>(cr.produitsExploitation) - cr.chargesExploitation;
  v.valeurAjoutee = ValeurAjoutee[TN_FICHIER::ENTREPRISE][a];
  v.autonomie = AutonomieFinanciere[TN_FICHIER::ENTREPRISE][a];
  const TotauxBilan bilan = CalculerTotauxBilan(TN_FICHIER::ENTREPRISE);
  v.dettes = bilan.dettes;
  v.capitauxPropres = bilan.capitauxPropres;
  v.passif = bilan.passif;
  v.banque = BANQUE[TN_FICHIER::ENTREPRISE][a];
  v.tresorerie = TresorerieAu3112[TN_FICHIER::ENTREPRISE][a];
  copie.Restaurer();
  AnneeCourante = courante;
  return v;
}

void ReprendreDecisionsPremiereAnnee() {
  for (int e = 0; e < NombreEntreprises; ++e) {
    for (const VariableFeuilleOrdre& v : TOUTES_VARIABLES_FEUILLE_ORDRE)
      (*v.table)[e][ANNEE_VARIANTE] = (*v.table)[e][TN_FICHIER::ANNEE];
    EMB[e][ANNEE_VARIANTE] = 0;
    ACHAT_CLA[e][ANNEE_VARIANTE] = 0;
    ACHAT_MOD[e][ANNEE_VARIANTE] = 0;
  }
}

double AutonomieDesLignesDuBilan(double dettes, double banque, double passif) {
  if (passif == 0) return 0;
  if (dettes <= banque) return 100;
  // In the engine's arithmetic, so that a quotient that falls on a whole number is cut to it.
  return Tronquer(Stocker(100 - (X(dettes) - X(banque)) / X(passif) * 100));
}

double ValeurAjouteeDuTableau(int e) {
  const int a = AnneeCourante;
  return static_cast<double>(CalculerSoldesIntermediaires(e).VA) - InteretsSurDecouvert[e][a] -
         Rapport::SommeChargesExceptionnelles(e, a) + Rapport::SommeProduitsExceptionnels(e, a) +
         VenteDeMachines[e][a] - ValeurDesMachinesVendues[e][a];
}

bool PreparerPartieExemple(const std::string& scenario, std::string& erreur) {
  InitialiserDemarrage();
  AppliquerEdition(EDITION_CODE_CONSTRUITE, VARIANTE_SCENARIO_CONSTRUITE);
  // The calendar years are not quoted: a fixed year keeps the game the same on every day.
  DefinirSourceAnnee([] { return 2026; });
  TN_FICHIER::DialoguesOutil dialogues;
  NombreEntreprises = ENTREPRISES_EXEMPLE;
  AnneeCourante = 0;
  const bool charge = ChargerScenario(scenario, ENTREPRISES_EXEMPLE, dialogues);
  DefinirSourceAnnee({});
  if (!charge) {
    erreur = dialogues.recu.empty() ? scenario : dialogues.recu;
    return false;
  }
  CalculerAnneesNouvellePartie();
  AnneeCourante = TN_FICHIER::ANNEE;
  return true;
}

std::optional<double> NombreNomme(std::string_view nom) {
  const auto calcule = TN_FICHIER::Calcules().find(nom);
  if (calcule != TN_FICHIER::Calcules().end()) return calcule->second();
  return TN_FICHIER::ElementDuJeu(nom);
}

std::optional<std::string> ValeurNommee(std::string_view nom, LangueDocument langue) {
  if (nom.starts_with('@')) return TN_FICHIER::TexteCatalogue(nom.substr(1));
  // "name=value": a rule the sentence around it states, checked against the game; it prints nothing.
  if (const std::size_t egal = nom.find('='); egal != std::string_view::npos) {
    const std::optional<double> nombre = NombreNomme(nom.substr(0, egal));
    const std::string_view attendu = nom.substr(egal + 1);
    double valeur = 0;
    const auto [fin, ec] = std::from_chars(attendu.data(), attendu.data() + attendu.size(), valeur);
    if (!nombre || ec != std::errc() || fin != attendu.data() + attendu.size() ||
        std::abs(*nombre - valeur) > 1e-6 * std::max(1.0, std::abs(valeur)))
      return std::nullopt;
    return std::string();
  }
  int decimales = 0;
  bool pourcent = false;
  const std::size_t deuxPoints = nom.find(':');
  if (deuxPoints != std::string_view::npos) {
    std::string_view chiffres = nom.substr(deuxPoints + 1);
    if (chiffres.starts_with('%')) {
      pourcent = true;
      chiffres.remove_prefix(1);
    }
    if (chiffres.empty()) chiffres = "0";
    const auto [fin, ec] = std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), decimales);
    if (ec != std::errc() || fin != chiffres.data() + chiffres.size() || decimales < 0 || decimales > 4)
      return std::nullopt;
    nom = nom.substr(0, deuxPoints);
  }
  if (std::optional<std::string> texte = TN_FICHIER::TexteNomme(nom)) return texte;
  if (std::optional<double> nombre = NombreNomme(nom)) {
    // A whole amount reads as the reports and the other sheets write it: "14", not "14,00".
    if (!pourcent &&
        TexteNombre(*nombre, decimales, langue) == TexteNombre(std::round(*nombre), decimales, langue))
      decimales = 0;
    if (!pourcent) return TexteNombre(*nombre, decimales, langue);
    return TexteNombre(100 * *nombre, decimales, langue) +
           (langue == LangueDocument::Francais ? "\u202f%" : "%");
  }
  return std::nullopt;
}

std::string RemplirValeurs(std::string_view source, LangueDocument langue,
                           std::vector<std::string>& inconnus) {
  std::string resultat;
  std::size_t position = 0;
  while (true) {
    const std::size_t debut = source.find("{{", position);
    if (debut == std::string_view::npos) break;
    const std::size_t fin = source.find("}}", debut + 2);
    const std::size_t finLigne = source.find('\n', debut);
    if (fin == std::string_view::npos || fin > finLigne) {
      // A name left open would print its braces and swallow the text after it.
      inconnus.push_back(
          std::string(source.substr(debut, std::min<std::size_t>(finLigne, debut + 40) - debut)));
      resultat.append(source.substr(position, debut + 2 - position));
      position = debut + 2;
      continue;
    }
    resultat.append(source.substr(position, debut - position));
    const std::string_view nom = source.substr(debut + 2, fin - debut - 2);
    if (std::optional<std::string> valeur = ValeurNommee(nom, langue)) {
      resultat += *valeur;
    } else {
      inconnus.emplace_back(nom);
      resultat.append(source.substr(debut, fin + 2 - debut));
    }
    position = fin + 2;
  }
  resultat.append(source.substr(position));
  return resultat;
}

std::string InclureParties(std::string_view source, const std::string& parties,
                           std::vector<std::string>& manquantes) {
  std::string resultat;
  std::size_t position = 0;
  while (position < source.size()) {
    std::size_t fin = source.find('\n', position);
    if (fin == std::string_view::npos) fin = source.size();
    const std::string_view ligne = source.substr(position, fin - position);
    if (ligne.starts_with("{{>") && ligne.ends_with("}}")) {
      const std::string nom(ligne.substr(3, ligne.size() - 5));
      std::ifstream fichier(std::filesystem::u8path(parties + "/" + nom), std::ios::binary);
      if (fichier)
        resultat.append(std::istreambuf_iterator<char>(fichier), {});
      else
        manquantes.push_back(nom);
    } else {
      resultat.append(ligne);
    }
    resultat += '\n';
    position = fin + 1;
  }
  return resultat;
}

std::vector<AccoladeOuverte> AccoladesOuvertes(std::string_view texte) {
  std::vector<AccoladeOuverte> ouvertes;
  int numero = 1;
  for (std::size_t position = 0; position < texte.size(); ++numero) {
    const std::size_t fin = std::min(texte.find('\n', position), texte.size());
    const std::string_view ligne = texte.substr(position, fin - position);
    for (std::size_t debut = ligne.find("{{"); debut != std::string_view::npos;) {
      const std::size_t ferme = ligne.find("}}", debut + 2);
      if (ferme == std::string_view::npos) {
        ouvertes.push_back({numero, std::string(ligne.substr(debut, 40))});
        break;
      }
      debut = ligne.find("{{", ferme + 2);
    }
    position = fin + 1;
  }
  return ouvertes;
}

std::string TexteNombre(double valeur, int decimales, LangueDocument langue) {
  const double echelle = std::pow(10.0, decimales);
  double arrondi = std::round(std::abs(valeur) * echelle) / echelle;
  const bool negatif = valeur < 0 && arrondi != 0;
  char tampon[64];
  const auto [fin, ec] =
      std::to_chars(tampon, tampon + sizeof tampon, arrondi, std::chars_format::fixed, decimales);
  std::string chiffres(tampon, ec == std::errc() ? fin : tampon);
  const std::size_t point = chiffres.find('.');
  std::string entier = chiffres.substr(0, point);
  // Thousands apart as the program's pages set them in both languages, the blank one that never
  // parts a number at the end of a line.
  for (int i = static_cast<int>(entier.size()) - 3; i > 0; i -= 3)
    entier.insert(static_cast<std::size_t>(i), "\u202f");
  std::string texte = (negatif ? "\u2212" : "") + entier;
  if (point != std::string::npos)
    texte += (langue == LangueDocument::Francais ? "," : ".") + chiffres.substr(point + 1);
  return texte;
}

}  // namespace tn::docgen
