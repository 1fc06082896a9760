#include "tools/docgen/ValeursExemple.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <type_traits>

#include "model/Defaults.h"
#include "model/Edition.h"
#include "model/GameData.h"
#include "platform/Dialogues.h"
#include "reports/EtatsFinanciers.h"
#include "reports/SoldesIntermediaires.h"
#include "setup/NouvellePartie.h"

namespace tn::docgen {

namespace {

// The scenario's loader reports through message boxes; a build has none, so the message becomes
// the tool's error.
class DialoguesOutil : public BoitesDialogue {
 public:
  void Message(const std::string& texte, const std::string& titre, Icone) override {
    recu += titre + ": " + texte;
  }
  Reponse Question(const std::string&, const std::string&, Boutons, Reponse parDefaut, Icone) override {
    return parDefaut;
  }
  std::string recu;
};

constexpr int ENTREPRISE = 0;
constexpr int ANNEE = 1;

double Quotient(double a, double b) {
  return b == 0 ? 0 : a / b;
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
      // Break-even, taking the cost of the production sold as the variable cost and every other
      // operating charge as fixed: the charges between the margin and the operating result.
      {"CHARGES_FIXES",
       [] {
         const SoldesCompteResultat s = CalculerSoldesCompteResultat(ENTREPRISE);
         return static_cast<double>(s.marge) - s.resultatOperationnel;
       }},
      {"SEUIL_RENTABILITE",
       [] {
         const SoldesCompteResultat s = CalculerSoldesCompteResultat(ENTREPRISE);
         return Quotient(static_cast<double>(s.marge) - s.resultatOperationnel,
                         Quotient(s.marge, s.chiffreAffaires));
       }},
      {"NB_ENTREPRISES", [] { return NombreEntreprises; }},
  };
  return calcules;
}

// A firm's or the game's stored item of the first year, by its name in the game data.
std::optional<double> ElementDuJeu(std::string_view nom) {
  std::optional<double> valeur;
  PourChaqueElement([&](Famille, std::string_view n, auto& element) {
    if (valeur || n != nom) return;
    using T = std::remove_cvref_t<decltype(element)>;
    if constexpr (std::is_same_v<T, TableauEntrepriseAnnee>)
      valeur = element[ENTREPRISE][ANNEE];
    else if constexpr (std::is_same_v<T, SerieAnnuelle>)
      valeur = element[ANNEE];
    else if constexpr (std::is_arithmetic_v<T>)
      valeur = static_cast<double>(element);
  });
  return valeur;
}

std::optional<std::string> TexteNomme(std::string_view nom) {
  if (nom == "PRODUIT_A") return NomProduit(0);
  if (nom == "PRODUIT_B") return NomProduit(1);
  if (nom == "PRODUIT_C") return NomProduit(2);
  if (nom == "ENTREPRISE") return NomEntreprise[ENTREPRISE];
  return std::nullopt;
}

}  // namespace

bool PreparerPartieExemple(const std::string& scenario, std::string& erreur) {
  InitialiserDemarrage();
  AppliquerEdition(EDITION_CODE_CONSTRUITE, VARIANTE_SCENARIO_CONSTRUITE);
  // The calendar years are not quoted: a fixed year keeps the game the same on every day.
  DefinirSourceAnnee([] { return 2026; });
  DialoguesOutil dialogues;
  NombreEntreprises = ENTREPRISES_EXEMPLE;
  AnneeCourante = 0;
  const bool charge = ChargerScenario(scenario, ENTREPRISES_EXEMPLE, dialogues);
  DefinirSourceAnnee({});
  if (!charge) {
    erreur = dialogues.recu.empty() ? scenario : dialogues.recu;
    return false;
  }
  CalculerAnneesNouvellePartie();
  AnneeCourante = ANNEE;
  return true;
}

std::optional<double> NombreNomme(std::string_view nom) {
  const auto calcule = Calcules().find(nom);
  if (calcule != Calcules().end()) return calcule->second();
  return ElementDuJeu(nom);
}

std::optional<std::string> ValeurNommee(std::string_view nom, LangueDocument langue) {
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
  if (std::optional<std::string> texte = TexteNomme(nom)) return texte;
  if (std::optional<double> nombre = NombreNomme(nom)) {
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
    const std::size_t fin = debut == std::string_view::npos ? debut : source.find("}}", debut + 2);
    if (fin == std::string_view::npos) break;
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
  const std::string separateurMilliers = langue == LangueDocument::Francais ? "\u202f" : ",";
  for (int i = static_cast<int>(entier.size()) - 3; i > 0; i -= 3)
    entier.insert(static_cast<std::size_t>(i), separateurMilliers);
  std::string texte = (negatif ? "\u2212" : "") + entier;
  if (point != std::string::npos)
    texte += (langue == LangueDocument::Francais ? "," : ".") + chiffres.substr(point + 1);
  return texte;
}

}  // namespace tn::docgen
