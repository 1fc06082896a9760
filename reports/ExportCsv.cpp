#include "reports/ExportCsv.h"

#include <cmath>
#include <optional>
#include <ostream>
#include <string_view>

#include "files/Cp1252.h"
#include "files/FichierTexte.h"
#include "model/Arithmetic.h"
#include "model/GameData.h"
#include "reports/EtatsFinanciers.h"
#include "reports/FormatNombres.h"
#include "reports/Rapport.h"
#include "services/ChampNombre.h"
#include "services/EchecEcriture.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/Toolbox.h"
#include "services/Typographie.h"

namespace tn {

namespace {
namespace TN_FICHIER {

constexpr std::string_view FIN_LIGNE = "\r\n";
constexpr std::string_view MARQUEUR_VARIABLES = "#variables internes#";

// The calendar year of the year index `annee`, as the labels show it.
std::string TexteAnnee(int annee) {
  return Rapport::TexteEntier(static_cast<float>(AnneeInitiale + annee - 1));
}

// The arrays of one product, so that the three product blocks share one description.
struct ProduitCsv {
  const std::string& nom;
  TableauEntrepriseAnnee& pv;
  TableauEntrepriseAnnee& pb;
  TableauEntrepriseAnnee& ql;
  TableauEntrepriseAnnee& noteQualite;
  TableauEntrepriseAnnee& st;
  TableauEntrepriseAnnee& quantiteProduite;
  TableauEntrepriseAnnee& ventes;
  TableauEntrepriseAnnee& image;
  TableauEntrepriseAnnee& variationStock;
  const float& valeurStockage;
};

ProduitCsv ProduitNumero(int p) {
  if (p == 0)
    return {NomProduitA,
            PVA,
            PBA,
            QLA,
            NoteQualiteA,
            STA,
            QuantiteProduiteA,
            VentesReellesA,
            IMAA,
            VARIATIONDESTOCKDEA,
            VALSTOCKAGEA};
  if (p == 1)
    return {NomProduitB,
            PVB,
            PBB,
            QLB,
            NoteQualiteB,
            STB,
            QuantiteProduiteB,
            VentesReellesB,
            IMAB,
            VARIATIONDESTOCKDEB,
            VALSTOCKAGEB};
  return {
      NomProduitC,         PVC,         PBC, QLC, NoteQualiteC, STC, QuantiteProduiteC, VentesReellesC, IMAC,
      VARIATIONDESTOCKDEC, VALSTOCKAGEC};
}

// The result on the side of the income statement that balances it: RC for a profit, RP (positive)
// for a loss.
Etendu ResultatCharges(int e, int a) {
  return RESULTAT[e][a] >= 0 ? X(RESULTAT[e][a]) : 0;
}
Etendu ResultatProduits(int e, int a) {
  return RESULTAT[e][a] < 0 ? -X(RESULTAT[e][a]) : 0;
}

// A text inside its quotes: a quote doubled and a line break as a blank, so that the field ends
// where the reader expects.
std::string TexteDeChamp(const std::string& texte) {
  std::string sortie;
  sortie.reserve(texte.size());
  for (char c : texte) {
    if (c == '"')
      sortie += "\"\"";
    else if (c == '\r' || c == '\n')
      sortie += ' ';
    else
      sortie += c;
  }
  return cp1252::DepuisUtf8(sortie);
}

// A heading made of several texts, with one blank between words and none at its ends: a text of
// the catalogue that ends with a blank ("Stocks ") would leave two between it and the next, and a
// name the animator left empty (the research's) one at the end, where a spreadsheet formula that
// names the column would not find it.
std::string LibelleColonne(const std::string& libelle) {
  std::string sortie;
  sortie.reserve(libelle.size());
  for (char ch : libelle)
    if (ch != ' ' || (!sortie.empty() && sortie.back() != ' ')) sortie += ch;
  if (!sortie.empty() && sortie.back() == ' ') sortie.pop_back();
  return sortie;
}

}  // namespace TN_FICHIER
}  // namespace

std::vector<ColonneExport> ColonnesExport(int a) {
  using G = GenreTexte;
  std::vector<ColonneExport> c;
  c.reserve(NB_COLONNES_EXPORT);
  // The headers are a file format that spreadsheets and their formulas read by name: they keep the
  // plain blanks and points of the language files, not the no-break spaces of the screen.
  auto nombre = [&c](const std::string& libelle, G genre, bool conversion,
                     std::function<double(int)> valeur) {
    c.push_back(
        {TN_FICHIER::LibelleColonne(SansTypographie(libelle)), genre, conversion, std::move(valeur), {}});
  };
  auto texte = [&c](const std::string& libelle, std::function<std::string(int)> valeur) {
    c.push_back(
        {TN_FICHIER::LibelleColonne(SansTypographie(libelle)), G::Texte, false, {}, std::move(valeur)});
  };
  auto montant = [&](std::string libelle, TableauEntrepriseAnnee& tableau) {
    nombre(std::move(libelle), G::Entier, true, [&tableau, a](int e) { return tableau[e][a]; });
  };
  const std::string Y = TN_FICHIER::TexteAnnee(a);

  nombre("entreprise numero", G::Numero, false, [](int e) { return e + 1; });
  texte("nom entreprise", [](int e) { return NomEntreprise[e]; });

  for (int p = 0; p < 3; ++p) {
    const TN_FICHIER::ProduitCsv pr = TN_FICHIER::ProduitNumero(p);
    const std::string N = pr.nom;
    auto deux = [](const char* cle1, const char* cle2) { return Msg(cle1) + " " + Msg(cle2); };
    nombre(deux("Rapports_CommercialPrixDeVente1", "Rapports_CommercialPrixDeVente2") + " " + N, G::Prix,
           true, [&t = pr.pv, a](int e) { return t[e][a]; });
    montant(
        deux("Rapports_CommercialBudgetPublicitaire1", "Rapports_CommercialBudgetPublicitaire2") + " " + N,
        pr.pb);
    montant(deux("Rapports_CommercialBudgetQualite1", "Rapports_CommercialBudgetQualite2") + " " + N, pr.ql);
    nombre(deux("Rapports_CommercialNoteQualite1", "Rapports_CommercialNoteQualite2") + " " + N,
           G::UneDecimale, false, [&t = pr.noteQualite, a](int e) { return t[e][a]; });
    nombre(Msg("Rapports_StockJanvier") + " " + Y + " " + N, G::Entier, false,
           [&t = pr.st, a](int e) { return t[e][AnneePrecedente(a)]; });
    nombre(Msg("Rapports_QuantiteProduite") + " " + N, G::Entier, false,
           [&t = pr.quantiteProduite, a](int e) { return t[e][a]; });
    nombre(Msg("Rapports_Sorties") + " " + N, G::Entier, false,
           [&t = pr.ventes, a](int e) { return t[e][a]; });
    nombre(Msg("Rapports_StockDecembre") + " " + Y + " " + N, G::Entier, false,
           [&t = pr.st, a](int e) { return t[e][a]; });
    nombre(Msg("Rapports_VOTREIMAGE") + " " + N, G::General, false,
           [&t = pr.image, a](int e) { return t[e][a]; });
  }

  for (int type = 0; type < 2; ++type) {
    const bool classique = type == 0;
    const std::string T = Msg(classique ? "Rapports_Classique" : "Rapports_Moderne");
    MachinesParAge& machines = classique ? MACHINESCLASSIQUESDAGENU : MACHINESMODERNESDAGENU;
    const ParAgeMachine& rendement =
        classique ? RendementMachinesClassiquesParAge : RendementMachinesModernesParAge;
    const float& capacite = classique ? QMAXSIM : QMAXSOP;
    const float& prix = classique ? PRIXSIM : PRIXSOP;
    for (int k = 0; k < 5; ++k) {
      const std::string debut =
          LibelleDeuxPoints(T + " " + Msg("Rapports_Age") + " " + std::to_string(k + 1)) + " ";
      nombre(debut + Msg("Rapports_NbreMachines"), G::Entier, false,
             [&machines, a, k](int e) { return machines[e][a][k]; });
      nombre(debut + Msg("Rapports_RendementTheorique"), G::DeuxDecimales, false,
             [&rendement, k](int) { return rendement[k]; });
      nombre(debut + Msg("Rapports_CapaciteDeProduction"), G::Entier, false,
             [&capacite](int) { return capacite; });
      nombre(debut + Msg("Rapports_Valeur"), G::Entier, true,
             [&prix, k](int) { return Stocker(X(CoefValeurMachinesParAge[k]) * X(prix)); });
    }
  }

  nombre(Msg("Rapports_SocialSalaries"), G::Entier, false, [a](int e) { return NOMBREDOUVRIER[e][a]; });
  nombre(Msg("Rapports_SocialSalaire"), G::Salaire, true, [a](int e) { return SAL[e][a]; });
  nombre(Msg("Rapports_SocialClimatSocial"), G::DeuxDecimales, false,
         [a](int e) { return ClimatSocial[e][a]; });
  nombre(Msg("Rapports_SocialEffortCumuleDeRetD"), G::General, true,
         [a](int e) { return BUDGETRECHERCHECUMULE[e][a]; });
  nombre("avancement " + NomProduitB + " (en %)", G::Entier, false,
         [](int e) { return Tronquer(X(AvancementRechercheB[e])); });
  nombre("avancement " + NomProduitC + " (en %)", G::Entier, false,
         [](int e) { return Tronquer(X(AvancementRechercheC[e])); });

  // Balance sheet. The two totals are those of the report's balance sheet (receivables, loans,
  // supplier debts and the exceptional resources included), so that the file and the printed
  // report agree.
  montant(Msg("Rapports_Machines"), IMMO);
  for (int p = 0; p < 3; ++p) {
    const TN_FICHIER::ProduitCsv pr = TN_FICHIER::ProduitNumero(p);
    nombre(Msg("Rapports_STOCKS") + " " + pr.nom, G::Entier, true,
           [&t = pr.st, &v = pr.valeurStockage, a](int e) { return Stocker(X(t[e][a]) * X(v)); });
  }
  montant(Msg("Rapports_FinancierBanque"), BANQUE);
  nombre(Msg("Rapports_FinancierTotalActif") + " " + Msg("Rapports_ACTIF"), G::Entier, true,
         [](int e) { return CalculerTotauxBilan(e).actif; });
  montant(Msg("Rapports_FinancierCapital"), CAPITAL);
  montant(Msg("Rapports_FinancierReport"), REPORT);
  montant(Msg("Rapports_FinancierResultatApresIS"), RESULTAT);
  montant(Msg("Rapports_FinancierDetteFiscal"), DETTEFISCALE);
  montant(Msg("Rapports_FinancierDettesBancaires"), Decouvert);
  nombre(Msg("Rapports_FinancierTotalPassif") + " " + Msg("Rapports_ACTIF"), G::Entier, true,
         [](int e) { return CalculerTotauxBilan(e).passif; });

  // Income statement, charges.
  montant(Msg("Rapports_FinancierAchatMatieres"), ACHATS);
  montant(Msg("Rapports_FinancierFraisAdmDistribution"), COUTADM);
  montant(Msg("Rapports_FinancierBudgetCom"), PUBL);
  montant(Msg("Rapports_FinancierBudgetQualite"), COUTQL);
  montant(Msg("Rapports_FinancierBudgetRechercheDeveloppement") + " " + RapportNomInvestissementRD, RD);
  montant(Msg("Rapports_FinancierCoutDeStockage"), COUTDESTOCKAGE);
  montant(Msg("Rapports_FinancierDepreciationStock"), DEPRECIATIONSTOC);
  montant(Msg("Rapports_FinancierChargesSalariales"), CHARGESSALARIALES);
  montant(Msg("Rapports_Amortissements"), AMORTISSEMENT);
  montant(Msg("Rapports_FinancierFF"), InteretsSurDecouvert);
  nombre(Msg("Rapports_FinancierMoinsValueSurCessionImmobilisation"), G::Entier, true,
         [a](int e) { return Stocker(X(ValeurDesMachinesVendues[e][a]) - X(VenteDeMachines[e][a])); });
  for (int i = 0; i < 3; ++i) {
    texte("description charge exceptionnelle " + std::to_string(i + 1),
          [a, i](int e) { return CHARGEEXCEPTIONNELLEDESCRIPTION[e][a][i]; });
    nombre("charge exceptionnelle " + std::to_string(i + 1), G::Entier, true,
           [a, i](int e) { return CHARGEEXCEPTIONNELLEMONTANT[e][a][i]; });
  }
  montant(Msg("Rapports_FinancierImpots"), IMPO);
  nombre(Msg("Rapports_RC"), G::Entier, true,
         [a](int e) { return Stocker(TN_FICHIER::ResultatCharges(e, a)); });
  // The two totals of the income statement are the report's, sub-contracting and market studies
  // included, so that charges and products balance as they do on the printed statement.
  nombre(Msg("Rapports_FinancierTotalCharges"), G::Entier, true,
         [](int e) { return CalculerTotauxCompteResultat(e).charges; });

  // Income statement, products.
  for (int p = 0; p < 3; ++p) {
    const TN_FICHIER::ProduitCsv pr = TN_FICHIER::ProduitNumero(p);
    nombre(Msg("Rapports_VENTES") + " " + pr.nom, G::Entier, true,
           [&q = pr.ventes, &pv = pr.pv, a](int e) { return Stocker(X(q[e][a]) * X(pv[e][a])); });
  }
  for (int p = 0; p < 3; ++p) {
    const TN_FICHIER::ProduitCsv pr = TN_FICHIER::ProduitNumero(p);
    nombre(Msg("Rapports_ProductionStockeeDeProduit") + " " + pr.nom, G::Entier, true,
           [&t = pr.variationStock, a](int e) { return t[e][a]; });
  }
  nombre(Msg("Rapports_RP"), G::Entier, true,
         [a](int e) { return Stocker(TN_FICHIER::ResultatProduits(e, a)); });
  for (int i = 0; i < 3; ++i) {
    texte("description produit exceptionnel " + std::to_string(i + 1),
          [a, i](int e) { return PRODUITEXCEPTIONNELDESCRIPTION[e][a][i]; });
    nombre("produit exceptionnel " + std::to_string(i + 1), G::Entier, true,
           [a, i](int e) { return PRODUITEXCEPTIONNELMONTANT[e][a][i]; });
  }
  nombre(Msg("Rapports_FinancierTotalProduits"), G::Entier, true,
         [](int e) { return CalculerTotauxCompteResultat(e).produits; });
  return c;
}

ExportCsv::ExportCsv() : monnaie(&Monnaies()) {}

void ExportCsv::ExporterChamp(std::ostream& flux, int entreprise, const std::string& libelle,
                              const std::string& valeur) const {
  flux << '"' << TN_FICHIER::TexteDeChamp(entreprise == ENTETE_EXPORT ? libelle : valeur) << '"';
}

void ExportCsv::ExporterSeparateur(std::ostream& flux) const {
  flux << cp1252::DepuisUtf8(separateur);
}

namespace {
namespace TN_FICHIER {

// The decimals each numeric form writes.
int Decimales(GenreTexte genre) {
  return genre == GenreTexte::UneDecimale ? 1 : genre == GenreTexte::DeuxDecimales ? 2 : 0;
}

// A value of ten whole digits and more with every digit, in fixed notation (a float that large is a
// whole number): the forms of the pages would write it with an exponent, whose mantissa a
// spreadsheet reads to ten digits, tens of units off. Nothing for a smaller value.
std::optional<std::string> ChiffresComplets(float valeur, GenreTexte genre) {
  if (!std::isfinite(valeur) || std::fabs(valeur) < 1e10f) return std::nullopt;
  // 40 significant digits hold every digit of a float's whole part.
  return TexteFixeChiffres(static_cast<double>(valeur), Decimales(genre), 40, SeparateurDecimalRegional());
}

}  // namespace TN_FICHIER
}  // namespace

std::string ExportCsv::TexteValeur(const ColonneExport& colonne, int entreprise) const {
  if (colonne.genre == GenreTexte::Texte) return colonne.texte(entreprise);
  const double brut = colonne.nombre(entreprise);
  if (colonne.genre == GenreTexte::Numero) return std::to_string(static_cast<long long>(brut));
  const float stocke = static_cast<float>(brut);
  const auto general = [](long double v) {
    return TexteGeneral(static_cast<double>(static_cast<float>(v)), SeparateurDecimalRegional());
  };
  // A price, or an amount the general form would write with every digit of its float, converted
  // into another display currency reads as a converted price: two decimals, as the pages round it.
  if (colonne.conversion && monnaie != nullptr &&
      (colonne.genre == GenreTexte::Prix || colonne.genre == GenreTexte::General))
    return monnaie->TextePrix(stocke, SeparateurDecimalRegional(), false, general);
  // A wage is written as the firm decided it, to the cent: a whole number would be a wage nobody
  // decided. In the reference currency it reads as typed (10.5, 13.3, 13); another display currency
  // writes its converted prices' two decimals.
  if (colonne.genre == GenreTexte::Salaire && colonne.conversion) {
    const auto auCentime = [](long double v) {
      std::string texte = TexteReel(static_cast<float>(v), 2, SeparateurDecimalRegional());
      if (texte.find(SeparateurDecimalRegional()) == std::string::npos) return texte;
      while (texte.back() == '0') texte.pop_back();
      if (texte.back() == SeparateurDecimalRegional()) texte.pop_back();
      return texte;
    };
    return monnaie != nullptr ? monnaie->TextePrix(stocke, SeparateurDecimalRegional(), false, auCentime)
                              : auCentime(stocke);
  }
  const float valeur =
      colonne.conversion && monnaie != nullptr ? monnaie->VersMonnaieCourante(stocke) : stocke;
  if (const std::optional<std::string> complet = TN_FICHIER::ChiffresComplets(valeur, colonne.genre))
    return *complet;
  switch (colonne.genre) {
    case GenreTexte::UneDecimale:
      return TexteReel(valeur, 1, SeparateurDecimalRegional());
    case GenreTexte::DeuxDecimales:
      return TexteReel(valeur, 2, SeparateurDecimalRegional());
    case GenreTexte::General:
    case GenreTexte::Prix:
      return general(valeur);
    default:
      return Rapport::TexteEntier(valeur);
  }
}

void ExportCsv::ExporterEntreprise(std::ostream& flux, int entreprise, int annee) const {
  for (const ColonneExport& colonne : ColonnesExport(annee)) {
    // The header reads no game array at a firm index.
    const std::string valeur = entreprise == ENTETE_EXPORT ? std::string() : TexteValeur(colonne, entreprise);
    ExporterChamp(flux, entreprise, colonne.libelle, valeur);
    ExporterSeparateur(flux);
  }
  flux << TN_FICHIER::FIN_LIGNE;
  flux.flush();
}

void ExportCsv::ExporterEntete(std::ostream& flux, int annee) const {
  ExporterEntreprise(flux, ENTETE_EXPORT, annee);
}

void ExportCsv::ExporterVariablesInternes(std::ostream& flux, int a) const {
  flux << TN_FICHIER::MARQUEUR_VARIABLES << TN_FICHIER::FIN_LIGNE;
  const std::string Y = TN_FICHIER::TexteAnnee(a);
  const std::string suivante = Rapport::TexteEntier(static_cast<float>(AnneeInitiale + a));
  struct Poids {
    SerieAnnuelle& prix;
    SerieAnnuelle& communication;
    SerieAnnuelle& qualite;
    SerieAnnuelle& fidelite;
    SerieAnnuelle& demande;
  };
  const Poids poids[3] = {{PONDPXA, PONDCOA, PONDQLA, PONDRIGA, DTAPrevAnneeSuivante},
                          {PONDPXB, PONDCOB, PONDQLB, PONDRIGB, DTBPrevAnneeSuivante},
                          {PONDPXC, PONDCOC, PONDQLC, PONDRIGC, DTCPrevAnneeSuivante}};
  for (int passe : {ENTETE_EXPORT, 0}) {
    for (int p = 0; p < 3; ++p) {
      const std::string& N = TN_FICHIER::ProduitNumero(p).nom;
      const Poids& w = poids[p];
      const std::pair<std::string, float> champs[5] = {
          {"Pondération prix " + N + " année " + Y, w.prix[a]},
          // Two blanks before the year: the label as teachers' spreadsheets already know it.
          {"Pondération communication " + N + " année  " + Y, w.communication[a]},
          {"Pondération qualité " + N + " année " + Y, w.qualite[a]},
          {"Pondération fidélité " + N + " année " + Y, w.fidelite[a]},
          {"Demande totale prévisionnelle en " + N + " pour l\u2019année suivante : " + suivante,
           w.demande[a]},
      };
      for (const auto& [libelle, valeur] : champs) {
        ExporterChamp(flux, passe, libelle,
                      TN_FICHIER::ChiffresComplets(valeur, GenreTexte::General)
                          .value_or(TexteGeneral(static_cast<double>(valeur), SeparateurDecimalRegional())));
        ExporterSeparateur(flux);
      }
    }
    flux << TN_FICHIER::FIN_LIGNE;
  }
  flux.flush();
}

bool ExportCsv::ExporterFichierUnique(const std::filesystem::path& chemin, int annee,
                                      bool variablesInternes) const {
  return EcrireEnRemplacant(chemin, [&](std::ostream& flux) {
    ExporterEntete(flux, annee);
    for (int e = 0; e < NombreEntreprises; ++e) ExporterEntreprise(flux, e, annee);
    if (variablesInternes) ExporterVariablesInternes(flux, annee);
  });
}

std::string NomExportPropose() {
  return "ExportRapports_annee_" + std::to_string(AnneeInitiale + AnneeCourante) + ".csv";
}

std::string AvecExtensionCsv(const std::string& cheminUtf8) {
  if (CheminUtf8(cheminUtf8).has_extension()) return cheminUtf8;
  return cheminUtf8 + ".csv";
}

ResultatExport ExporterResultats(const std::string& cheminUtf8, const OptionsExport& options,
                                 const GestionnaireMonnaie* monnaie) {
  ExportCsv export_;
  export_.separateur = options.separateur;
  export_.monnaie = monnaie;
  const int a = AnneeCourante;
  const std::string P = AvecExtensionCsv(cheminUtf8);
  ResultatExport resultat;
  auto ecrire = [&](const std::string& chemin, const std::function<void(std::ostream&)>& contenu) {
    ++resultat.fichiers;
    CauseEchecEcriture cause = CauseEchecEcriture::Aucune;
    if (EcrireEnRemplacant(CheminUtf8(chemin), contenu, &cause)) {
      resultat.ecrits.push_back(chemin);
      return;
    }
    if (cause == CauseEchecEcriture::Aucune) cause = CauseEchecEcriture::Autre;
    const std::string message = MessageEchecEcriture(CheminUtf8(chemin), cause);
    LogErreur("CSV export: " + message);
    resultat.echecs.push_back({chemin, cause});
  };

  // The firms exported, in firm order. With all firms the boxes are not consulted.
  std::vector<int> entreprises;
  for (int e = 0; e < NombreEntreprises; ++e) {
    const bool retenue = options.choix == ChoixEntreprises::Toutes ||
                         (options.choix == ChoixEntreprises::Courante && e == options.entrepriseCourante) ||
                         (options.choix == ChoixEntreprises::Certaines && e < 10 && options.cochees[e]);
    if (retenue) entreprises.push_back(e);
  }

  if (options.fichierParEntreprise && options.choix != ChoixEntreprises::Courante) {
    for (int e : entreprises)
      ecrire(P + std::to_string(e + 1), [&](std::ostream& flux) {
        export_.ExporterEntete(flux, a);
        export_.ExporterEntreprise(flux, e, a);
      });
    if (options.variablesInternes)
      ecrire(P + "_var_internes", [&](std::ostream& flux) { export_.ExporterVariablesInternes(flux, a); });
  } else {
    ecrire(P, [&](std::ostream& flux) {
      export_.ExporterEntete(flux, a);
      for (int e : entreprises) export_.ExporterEntreprise(flux, e, a);
      if (options.variablesInternes) export_.ExporterVariablesInternes(flux, a);
    });
  }
  return resultat;
}

MessageFinExport MessageExportTermine(const ResultatExport& resultat) {
  const std::vector<EchecExport>& echecs = resultat.echecs;
  // The box names the files written, for the animator to find them.
  std::string ecrits;
  for (const std::string& chemin : resultat.ecrits) ecrits += (ecrits.empty() ? "" : ", ") + chemin;
  if (echecs.empty())
    return {Composer(Msg("Rapports_ExportTermine"), {ecrits}), Msg("Rapports_ExportTermine_Title")};
  // Each file with the cause the system gave when it was written, not one it would give now: a
  // full disk may well take an empty file.
  std::string texte;
  if (echecs.size() == 1) {
    texte = MessageEchecEcriture(CheminUtf8(echecs[0].chemin), echecs[0].cause);
  } else {
    std::string liste;
    for (const EchecExport& echec : echecs)
      liste += (liste.empty() ? "" : ", ") + echec.chemin + " (" +
               TexteCauseEcriture(echec.cause, CheminUtf8(echec.chemin)) + ")";
    texte = Composer(Msg("Rapports_ExportEchec"), {liste});
  }
  if (resultat.fichiers > static_cast<int>(echecs.size()))
    texte += " " + Msg("Rapports_ExportAutresFichiers");
  return {texte, Msg("Rapports_ExportEchec_Title")};
}

}  // namespace tn
