#include "model/Defaults.h"

#include <cmath>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <utility>

#include "model/Curves.h"
#include "model/Edition.h"
#include "model/GameData.h"
#include "model/ParametresJeu.h"
#include "model/Presets.h"
#include "model/Utf8.h"

namespace tn {

namespace {
namespace TN_FICHIER {

int AnneeHorlogeSysteme() {
  const std::time_t maintenant = std::time(nullptr);
  const std::tm* local = std::localtime(&maintenant);
  return local != nullptr ? local->tm_year + 1900 : 1970;
}

std::string CleCommeTexte(const std::string& cle) {
  return cle;
}

SourceAnnee& SourceAnneeCourante() {
  static SourceAnnee source = AnneeHorlogeSysteme;
  return source;
}

SourceTextes& SourceTextesCourante() {
  static SourceTextes source = CleCommeTexte;
  return source;
}

// A translated text followed by a suffix of ours, in a field of fixed capacity: the translated part
// is shortened first, so that the suffix that tells the items apart (" A", " 10") always stays.
void AffecterAvecSuffixe(std::string& cible, const std::string& texte, const std::string& suffixe,
                         std::size_t capacite) {
  const std::size_t placeSuffixe = utf8::NombreCaracteres(suffixe);
  if (placeSuffixe >= capacite) {
    AffecterTexte(cible, suffixe, capacite);
    return;
  }
  AffecterTexte(cible, texte, capacite - placeSuffixe);
  cible += suffixe;
}

// The tables name every parameter they set; PresetsTest checks each name is the table's.
void EcrireParametre(std::string_view nom, double valeur) {
  if (const ParametreJeu* p = TrouverParametre(nom)) EcrireValeur(*p, valeur);
}

void AppliquerNomsProduits(const NomsProduits& noms) {
  AffecterTexte(NomProduitA, noms.A, CAPACITE_NOM_PRODUIT);
  AffecterTexte(NomProduitB, noms.B, CAPACITE_NOM_PRODUIT);
  AffecterTexte(NomProduitC, noms.C, CAPACITE_NOM_PRODUIT);
}

// Years 0 and 10 have no text of their own and keep theirs.
void AppliquerConjoncture(Conjoncture jeu) {
  const auto& textes = TextesConjoncture(jeu);
  for (int a = PREMIERE_ANNEE_CONJONCTURE; a <= DERNIERE_ANNEE_CONJONCTURE; ++a)
    conjoncture[a] = textes[a - PREMIERE_ANNEE_CONJONCTURE];
}

// Every decision, animator input, sub-contracting order and result of every firm slot and year.
// Results are cleared entirely, those the engine overwrites anyway included, so that a game's
// results depend only on its own inputs and never on the game computed before it.
void ViderEntreprises() {
  RemettreAZero(Famille::Decision);
  RemettreAZero(Famille::Animateur);
  RemettreAZero(Famille::SousTraitance);
  RemettreAZero(Famille::ResultatReinit);
  RemettreAZero(Famille::ResultatConserve);

  for (int i = 0; i < NB_ENTREPRISES_MAX; ++i) {
    for (int a = 0; a < NB_ANNEES_SLOTS; ++a) {
      for (int k = 0; k < NB_EXCEPTIONNELS; ++k) {
        const std::string numero = " " + std::to_string(k + 1);
        CHARGEEXCEPTIONNELLEDESCRIPTION[i][a][k] = "charge exceptionnelle" + numero;
        PRODUITEXCEPTIONNELDESCRIPTION[i][a][k] = "produit exceptionnel" + numero;
      }
      RessourceExceptionnellePropreDescription[i][a] = "Ressource exceptionnelle propre";
      RessourceExceptionnelleDetteDescription[i][a] = "Ressource exceptionnelle dette";

      // Customers start half rigid and every firm's positioning three-quarters coherent.
      RigiditeA[i][a] = RigiditeB[i][a] = RigiditeC[i][a] = 0.5f;
      CoherencePositionnementA[i][a] = CoherencePositionnementB[i][a] = CoherencePositionnementC[i][a] =
          0.75f;
    }
    NomEntreprise[i].clear();
    // The capital of the game held before the defaults below: the engine sets year 0 again from
    // the game's own CAPITAL_INITIAL when it computes year 1.
    CAPITAL[i][0] = CAPITAL_INITIAL;
  }
}

void CopierCourbe(CourbeProduits& cible, const CourbeParProduit& source) {
  for (int p = 0; p < NB_PRODUITS_MAX; ++p)
    for (int a = 0; a < NB_ANNEES_SLOTS; ++a) cible[p][a] = source[p][a];
}

// The theoretical prices and weights of the start-up: the built-in prices and the standard
// preset's weights, which an edition without a curve preset keeps until a game gives its own.
void EcrireCourbesIntegrees() {
  const PresetPrixEtPonderations& standard = PrixEtPonderationsDuPreset(PresetCourbes::Standard);
  CopierCourbe(PrixMoyensTheoriques, PrixTheoriquesIntegres());
  CopierCourbe(PonderationRigidite, standard.rigidite);
  CopierCourbe(PonderationPrix, standard.prix);
  CopierCourbe(PonderationCommunication, standard.communication);
  CopierCourbe(PonderationQl, standard.qualite);
}

void EcrireCourbes(const ChoixPresets& choix) {
  for (int a = 0; a < NB_ANNEES_SLOTS; ++a) {
    const int source = AnneeDuPreset(choix, a);
    if (choix.prixEtPonderations) {
      const PresetPrixEtPonderations& preset = PrixEtPonderationsDuPreset(*choix.prixEtPonderations);
      for (int p = 0; p < NB_PRODUITS_MAX; ++p) {
        PrixMoyensTheoriques[p][a] = preset.prixTheoriques[p][source];
        PonderationRigidite[p][a] = preset.rigidite[p][source];
        PonderationPrix[p][a] = preset.prix[p][source];
        PonderationCommunication[p][a] = preset.communication[p][source];
        PonderationQl[p][a] = preset.qualite[p][source];
      }
    }
    for (int p = 0; p < NB_PRODUITS_MAX; ++p) Demande[p][a] = (*choix.demande)[p][source];
    Demande[NB_PRODUITS_MAX][a] = 0.f;
  }
  CopierCourbesFichierVersTravail();
}

// After the parameters: the annual working time follows the weekly one.
void EcrireSeries(const ChoixPresets& choix) {
  for (int a = 0; a < NB_ANNEES_SLOTS; ++a) {
    OrdresEnregistres[a] = 0;
    AnneeSauvegardee[a] = 0;
    experienceOuvrier[a] = choix.experienceOuvrier[a];
    HausseSalaireEsperee[a] = choix.hausseSalaireEsperee;
    SemainesTravailAnnuel[a] = 50.f;
    DureeTravailAnnuel[a] = SemainesTravailAnnuel[a] * DureeTravailHebdo;
    DelaiPaiementClients[a] = 0.f;
    DelaiPaiementFournisseurs[a] = 0.f;
    // The seven weights of the social climate add up to 1.
    PONDCLIMATSAL[a] = 0.2f;
    PONDCLIMATPOUVOIRDACHAT[a] = 0.18f;
    PONDCLIMATBAISSESAL[a] = 0.15f;
    PONDCLIMATEMBAUCHE[a] = 0.14f;
    PONDCLIMATANCIEN[a] = 0.12f;
    PONDCLIMATSOUSACT[a] = 0.11f;
    PONDCLIMATPARTAGEVA[a] = 0.1f;
  }
}

void EcrireCouleursEtStyles() {
  constexpr Couleur kCouleurs[NB_ENTREPRISES_MAX] = {
      RVB(255, 0, 0),   RVB(0, 128, 0),     RVB(0, 0, 255),   RVB(128, 0, 0),   RVB(128, 128, 0),
      RVB(128, 0, 128), RVB(128, 160, 255), RVB(0, 128, 128), RVB(255, 0, 255), RVB(0, 255, 0)};
  // Brush styles: 0 solid, 2 horizontal, 3 vertical, 4 and 5 diagonal, 6 cross, 7 diagonal cross.
  constexpr std::uint8_t kStyles[NB_ENTREPRISES_MAX] = {0, 7, 2, 3, 4, 5, 6, 7, 0, 5};
  for (int i = 0; i < NB_ENTREPRISES_MAX; ++i) {
    CouleurEntreprise[i] = kCouleurs[i];
    StyleEntreprise[i] = kStyles[i];
  }
}

// The value every new game starts from, for each parameter that has one.
void EcrireParametresCommuns(const ChoixPresets& choix) {
  for (const ParametreJeu& p : PARAMETRES_JEU)
    if (p.defautPartie) EcrireValeur(p, *p.defautPartie);
  AlerteSaisieIncompleteActive = 1;
  AlerteChargeProduitExceptionnelActive = 1;
  for (int k = 0; k < 5; ++k) contrend[k] = choix.contrend[k];
}

void EcrireEcartsEdition(int edition, int variante) {
  for (const EcartsEdition& ecarts : EcartsDesEditions()) {
    if (!Concerne(ecarts, edition, variante)) continue;
    if (ecarts.economie) {
      const auto colonne = static_cast<std::size_t>(*ecarts.economie);
      for (const LigneEconomie& ligne : LignesEconomie())
        if (!std::isnan(ligne.valeurs[colonne])) EcrireParametre(ligne.parametre, ligne.valeurs[colonne]);
    }
    for (const Ecart& ecart : ecarts.ecarts) EcrireParametre(ecart.parametre, ecart.valeur);
    if (ecarts.noms) AppliquerNomsProduits(*ecarts.noms);
    if (ecarts.conjoncture) AppliquerConjoncture(*ecarts.conjoncture);
  }
}

}  // namespace TN_FICHIER
}  // namespace

void DefinirSourceAnnee(SourceAnnee source) {
  TN_FICHIER::SourceAnneeCourante() =
      source ? std::move(source) : SourceAnnee(TN_FICHIER::AnneeHorlogeSysteme);
}

void DefinirSourceTextes(SourceTextes source) {
  TN_FICHIER::SourceTextesCourante() = source ? std::move(source) : SourceTextes(TN_FICHIER::CleCommeTexte);
}

int AnneeDuJour() {
  return TN_FICHIER::SourceAnneeCourante()();
}

std::string TexteDuCatalogue(const std::string& cle) {
  return TN_FICHIER::SourceTextesCourante()(cle);
}

void InitialiserDemarrage() {
  InitialiserGlobales();
  EcrireEditionDemarrage();
  PrimeDeLicenciement = 3;
  MontantRDMaxAnnuel = -1.0;  // no cap
  TN_FICHIER::EcrireCourbesIntegrees();
}

void InitialiserParametresPartie() {
  const int edition = EditionCode;
  const int variante = VarianteScenario;
  const ChoixPresets choix = ChoisirPresets(edition, variante);

  webIdPartie = -1;
  TN_FICHIER::ViderEntreprises();
  LogoEntete = "LOGO_ENTETE_TARNELIO";

  const std::string produit = TexteDuCatalogue("calculs_Produit");
  TN_FICHIER::AffecterAvecSuffixe(NomProduitA, produit, " A", CAPACITE_NOM_PRODUIT);
  TN_FICHIER::AffecterAvecSuffixe(NomProduitB, produit, " B", CAPACITE_NOM_PRODUIT);
  TN_FICHIER::AffecterAvecSuffixe(NomProduitC, produit, " C", CAPACITE_NOM_PRODUIT);

  TN_FICHIER::EcrireParametresCommuns(choix);

  TN_FICHIER::EcrireCourbes(choix);
  TN_FICHIER::EcrireSeries(choix);
  TN_FICHIER::EcrireCouleursEtStyles();

  // The animator's descriptions of exceptional items are shown on the order form and printed in
  // the reports: a new game gives them in the interface language, as it does the names.
  const std::string charge = TexteDuCatalogue("calculs_ChargeExceptionnelle");
  const std::string produitExceptionnel = TexteDuCatalogue("calculs_ProduitExceptionnel");
  const std::string ressourcePropre = TexteDuCatalogue("calculs_RessourceExceptionnellePropre");
  const std::string ressourceDette = TexteDuCatalogue("calculs_RessourceExceptionnelleDette");
  for (int i = 0; i < NB_ENTREPRISES_MAX; ++i) {
    for (int a = 0; a < NB_ANNEES_SLOTS; ++a) {
      for (int k = 0; k < NB_EXCEPTIONNELS; ++k) {
        const std::string numero = " " + std::to_string(k + 1);
        CHARGEEXCEPTIONNELLEDESCRIPTION[i][a][k] = charge + numero;
        PRODUITEXCEPTIONNELDESCRIPTION[i][a][k] = produitExceptionnel + numero;
      }
      RessourceExceptionnellePropreDescription[i][a] = ressourcePropre;
      RessourceExceptionnelleDetteDescription[i][a] = ressourceDette;
    }
  }

  // Every slot gets its name, firms beyond those in play included.
  const std::string entreprise = TexteDuCatalogue("calculs_Entreprise");
  for (int i = 0; i < NB_ENTREPRISES_MAX; ++i)
    TN_FICHIER::AffecterAvecSuffixe(NomEntreprise[i], entreprise, " " + std::to_string(i + 1),
                                    CAPACITE_NOM_ENTREPRISE);

  AnneeInitiale = AnneeDuJour();

  AffecterTexte(RapportNomInvestissementRD, TexteDuCatalogue("Rapports_RapportNomInvestissementRD"),
                CAPACITE_LIBELLE_RAPPORT);
  AffecterTexte(RapportNomDesChercheurs, TexteDuCatalogue("Rapports_VosChercheurs"),
                CAPACITE_LIBELLE_RAPPORT);
  AffecterTexte(NomSalarie, TexteDuCatalogue(std::string(CLE_NOM_SALARIE_DEFAUT)), CAPACITE_LIBELLE_RAPPORT);

  TN_FICHIER::EcrireEcartsEdition(edition, variante);

  webIdPartie = -1;
  TourWebVerrouille = 1;
  TourResultatsWeb = -1;
  ParametresWebModifies = 0;
  scenario.clear();
}

}  // namespace tn
