#include "model/Defaults.h"

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <utility>

#include "model/Curves.h"
#include "model/Edition.h"
#include "model/GameData.h"
#include "model/Presets.h"
#include "model/Utf8.h"

namespace tn {

namespace {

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

void AppliquerEconomie(const Economie& e) {
  salaireMin = e.salaireMin;
  MULTIPLICATEURDEMANDE = e.MULTIPLICATEURDEMANDE;
  CFixeAdministration = e.CFixeAdministration;
  if (e.PrixEtude) PrixEtude = *e.PrixEtude;
  QMAXSIM = e.QMAXSIM;
  QMAXSOP = e.QMAXSOP;
  RENDSIM = e.RENDSIM;
  RENDSOP = e.RENDSOP;
  PRIXSIM = e.PRIXSIM;
  PRIXSOP = e.PRIXSOP;
  RECHPRODB = e.RECHPRODB;
  RECHPRODC = e.RECHPRODC;
  CAPITAL_INITIAL = e.CAPITAL_INITIAL;
  RATIODEREVENTE = e.RATIODEREVENTE;
  RATIODIVIDENDES = 0.5f;
  VALSTOCKAGEA = e.VALSTOCKAGEA;
  VALSTOCKAGEB = e.VALSTOCKAGEB;
  VALSTOCKAGEC = e.VALSTOCKAGEC;
  MATIEREPREMIERECONSOMMEEPARLOTDEA = e.MATIEREPREMIERECONSOMMEEPARLOTDEA;
  MATIEREPREMIERECONSOMMEEPARLOTDEB = e.MATIEREPREMIERECONSOMMEEPARLOTDEB;
  MATIEREPREMIERECONSOMMEEPARLOTDEC = e.MATIEREPREMIERECONSOMMEEPARLOTDEC;
  PARTDEPUBTHEORIQUEDANSLEPV = e.PARTDEPUBTHEORIQUEDANSLEPV;
  COEFCOUTDESTOCKAGE = e.COEFCOUTDESTOCKAGE;
  TAUXDINTERET = e.TAUXDINTERET;
  TAUXDIMPOT = 0.33334f;
  PRIXMATIEREPREMIERE = 1.f;
  CFixeProdA = e.CFixeProdA;
  CFixeDistribA = e.CFixeDistribA;
  CFixeProdB = e.CFixeProdB;
  CFixeDistribB = e.CFixeDistribB;
  CFixeProdC = e.CFixeProdC;
  CFixeDistribC = e.CFixeDistribC;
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

// Six whole weights adding up to 10.
void AppliquerPoidsSatisfaction(float benef, float resMoyen, float variationResultat, float dividende,
                                float dividEspere, float variationDivid) {
  PondSatisfActionnairesBenef = benef;
  PondSatisfActionnairesResMoyen = resMoyen;
  PondSatisfActionnairesVariationResultat = variationResultat;
  PondSatisfActionnairesDividende = dividende;
  PondSatisfActionnairesDividEspere = dividEspere;
  PondSatisfActionnairesVariationDivid = variationDivid;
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

void EcrireSeries(const ChoixPresets& choix) {
  DureeTravailHebdo = 5.f;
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
      CouleurRGB(255, 0, 0),   CouleurRGB(0, 128, 0),   CouleurRGB(0, 0, 255),     CouleurRGB(128, 0, 0),
      CouleurRGB(128, 128, 0), CouleurRGB(128, 0, 128), CouleurRGB(128, 160, 255), CouleurRGB(0, 128, 128),
      CouleurRGB(255, 0, 255), CouleurRGB(0, 255, 0)};
  // Brush styles: 0 solid, 2 horizontal, 3 vertical, 4 and 5 diagonal, 6 cross, 7 diagonal cross.
  constexpr std::uint8_t kStyles[NB_ENTREPRISES_MAX] = {0, 7, 2, 3, 4, 5, 6, 7, 0, 5};
  for (int i = 0; i < NB_ENTREPRISES_MAX; ++i) {
    CouleurEntreprise[i] = kCouleurs[i];
    StyleEntreprise[i] = kStyles[i];
  }
}

void EcrireParametresDeBase(const ChoixPresets& choix, int edition) {
  PrimeDeLicenciement = 6;
  RapportPopulariteParMot = 1;
  RapportRemplacerIndicationClimatSocial = 0;
  RapportAfficherScientifique = 1;
  calculInteretsSimplifies = 0;
  afficherNoteSatisfactionActionnaires = 0;
  imprimerScorePrevision = 1;
  AlerteSaisieIncompleteActive = 1;
  AlerteChargeProduitExceptionnelActive = 1;
  determinationDividendesParDirigeants = 0;
  resultatExploitationAfficheDansCompteResultat = 0;
  CFixeAdministration = 200.f;
  PrixEtude = CFixeAdministration;
  QMAXSIM = 300.f;
  QMAXSOP = 1000.f;
  RENDSIM = 30.f;
  RENDSOP = 50.f;
  PRIXSIM = 1000.f;
  PRIXSOP = 3000.f;
  RECHPRODB = 1000.f;
  RECHPRODC = 3000.f;
  CAPITAL_INITIAL = 1000.f;
  RATIODEREVENTE = 0.75f;
  RATIODIVIDENDES = 0.5f;
  VALSTOCKAGEA = 4.f;
  VALSTOCKAGEB = 5.f;
  VALSTOCKAGEC = 6.f;
  MATIEREPREMIERECONSOMMEEPARLOTDEA = 1.f;
  MATIEREPREMIERECONSOMMEEPARLOTDEB = 1.f;
  MATIEREPREMIERECONSOMMEEPARLOTDEC = 2.f;
  MULTIPLICATEURDEMANDE = 100.f;
  PARTDEPUBTHEORIQUEDANSLEPV = 0.05f;
  COEFCOUTDESTOCKAGE = 0.1f;
  TAUXDINTERET = edition == 6 ? 0.05f : 0.1f;
  TAUXDIMPOT = 0.33334f;
  PRIXMATIEREPREMIERE = 1.f;
  PONDSUBSTITUTAB = 0;
  PONDSUBSTITUTBC = 0;
  PONDSUBSTITUTAC = 0;
  etatsFinanciersEnLigne = 0;
  afficherRapportVariationTresorerie = 0;
  AppliquerPoidsSatisfaction(2, 3, 1, 1, 2, 1);
  autoriseSousTraitance = 0;
  const Drapeau tresorerieLibre = (edition == 1 || edition == 3) ? 1 : 0;
  autorisePlacementTresorerie = tresorerieLibre;
  autoriseEmpruntAnnuel = tresorerieLibre;
  autorisePrimeAnnuelle = 0;
  for (int k = 0; k < 5; ++k) contrend[k] = choix.contrend[k];
  CFixeProdA = 100.f;
  CFixeDistribA = 100.f;
  CFixeProdB = 200.f;
  CFixeDistribB = 100.f;
  CFixeProdC = 200.f;
  CFixeDistribC = 100.f;
}

void EcrireGroupeEdition(int edition, int variante) {
  if (edition >= 5 && edition <= 9) {
    RapportRHClimatSocialDetaille = 0;
    RapportSupprimerReclamationsOuvriers = 1;
    afficherSatisfactionDetailleeActionnaires = 0;
    RapportAfficherDecouvertAutorise = 0;
    RapportInvestissementMaxRD = 0;
    calculInteretsSimplifies = 1;
    RapportPartsMarche = 0;
    RapportAfficherSIG = 0;
    RapportAfficherScientifique = edition == 6 ? 0 : 1;
    RapportToujoursAfficherSIG = 0;
    RapportPopulariteParMot = 1;
    RapportRemplacerIndicationClimatSocial = 0;
    etudes_vente = 1;
    etudes_motivation = 0;
    if (variante == 1) {
      AppliquerEconomie(EconomieDe(ColonneEconomie::Variante1));
      AppliquerNomsProduits(NomsProduitsDe(ColonneEconomie::Variante1));
    } else if (variante == 2) {
      AppliquerEconomie(EconomieDe(ColonneEconomie::Variante2));
      AppliquerNomsProduits(NomsProduitsDe(ColonneEconomie::Variante2));
    } else {
      PrimeDeLicenciement = 3;
      RapportInvestissementMaxRD = 1;
      RapportAfficherDecouvertAutorise = 1;
      etudes_vente = 1;
      AppliquerConjoncture(Conjoncture::Standard);
    }
  } else if (edition == 1) {
    RapportRHClimatSocialDetaille = 0;
    RapportSupprimerReclamationsOuvriers = 0;
    afficherSatisfactionDetailleeActionnaires = 1;
    determinationDividendesParDirigeants = 1;
    afficherNoteSatisfactionActionnaires = 0;
    resultatExploitationAfficheDansCompteResultat = 0;
    calculInteretsSimplifies = 0;
    RapportAfficherScientifique = 1;
    RapportInvestissementMaxRD = 1;
    RapportAfficherDecouvertAutorise = 1;
    RapportAfficherSIG = 0;
    RapportToujoursAfficherSIG = 0;
    RapportPartsMarche = 0;
    RapportPopulariteParMot = 1;
    RapportRemplacerIndicationClimatSocial = 0;
  } else if (edition == 3) {
    RapportRHClimatSocialDetaille = 0;
    RapportSupprimerReclamationsOuvriers = 0;
    afficherSatisfactionDetailleeActionnaires = 1;
    RapportPartsMarche = 0;
    RapportAfficherSIG = 1;
    RapportToujoursAfficherSIG = 0;
    RapportInvestissementMaxRD = 1;
    RapportAfficherDecouvertAutorise = 1;
    RapportAfficherScientifique = 1;
    determinationDividendesParDirigeants = 1;
    etudes_vente = 1;
    etudes_motivation = 1;
  }

  if (edition == 8) {
    AppliquerEconomie(EconomieDe(ColonneEconomie::Edition8));
    AppliquerNomsProduits(NomsProduitsDe(ColonneEconomie::Edition8));
    PrimeDeLicenciement = 4;
    RapportInvestissementMaxRD = 1;
    RapportAfficherDecouvertAutorise = 1;
    etudes_vente = 0;
    AppliquerPoidsSatisfaction(2, 2, 2, 1, 2, 1);
    AppliquerConjoncture(Conjoncture::Edition8);
  } else if (edition == 9) {
    AppliquerEconomie(EconomieDe(ColonneEconomie::Edition9));
    AppliquerNomsProduits(NomsProduitsDe(ColonneEconomie::Edition9));
    PrimeDeLicenciement = 4;
    MontantRDMaxAnnuel = 50000.0;
    RapportSupprimerReclamationsOuvriers = 0;
    RapportInvestissementMaxRD = 1;
    RapportAfficherDecouvertAutorise = 1;
    etudes_vente = 0;
    afficherNoteSatisfactionActionnaires = 0;
    afficherSatisfactionDetailleeActionnaires = 1;
    AppliquerPoidsSatisfaction(2, 2, 2, 1, 2, 1);
    AppliquerConjoncture(Conjoncture::Edition9);
  }
}

int NombreAnneesParDefaut(int edition, int variante) {
  switch (edition) {
    case 5:
      return variante == 2 ? 10 : 8;
    case 6:
      return 6;
    case 7:
    case 8:
    case 9:
      return 8;
    default:
      return 10;
  }
}

}  // namespace

void DefinirSourceAnnee(SourceAnnee source) {
  SourceAnneeCourante() = source ? std::move(source) : SourceAnnee(AnneeHorlogeSysteme);
}

void DefinirSourceTextes(SourceTextes source) {
  SourceTextesCourante() = source ? std::move(source) : SourceTextes(CleCommeTexte);
}

int AnneeDuJour() {
  return SourceAnneeCourante()();
}

std::string TexteDuCatalogue(const std::string& cle) {
  return SourceTextesCourante()(cle);
}

void InitialiserDemarrage() {
  InitialiserGlobales();
  EcrireEditionDemarrage();
  PrimeDeLicenciement = 3;
  MontantRDMaxAnnuel = -1.0;  // no cap
  EcrireCourbesIntegrees();
}

void InitialiserParametresPartie() {
  const int edition = EditionCode;
  const int variante = VarianteScenario;
  const ChoixPresets choix = ChoisirPresets(edition, variante);

  webIdPartie = -1;
  ViderEntreprises();
  LogoEntete = "LOGO_ENTETE_TARNELIO";

  const std::string produit = TexteDuCatalogue("calculs_Produit");
  AffecterAvecSuffixe(NomProduitA, produit, " A", CAPACITE_NOM_PRODUIT);
  AffecterAvecSuffixe(NomProduitB, produit, " B", CAPACITE_NOM_PRODUIT);
  AffecterAvecSuffixe(NomProduitC, produit, " C", CAPACITE_NOM_PRODUIT);

  MULTIPLICATEURDEMANDE = 100.f;
  NombreAnnees = NombreAnneesParDefaut(edition, variante);
  salaireMin = 8.f;

  EcrireCourbes(choix);
  EcrireSeries(choix);
  EcrireCouleursEtStyles();

  // Every slot gets its name, firms beyond those in play included.
  const std::string entreprise = TexteDuCatalogue("calculs_Entreprise");
  for (int i = 0; i < NB_ENTREPRISES_MAX; ++i)
    AffecterAvecSuffixe(NomEntreprise[i], entreprise, " " + std::to_string(i + 1), CAPACITE_NOM_ENTREPRISE);

  AnneeInitiale = AnneeDuJour();

  AffecterTexte(RapportNomInvestissementRD, TexteDuCatalogue("Rapports_RapportNomInvestissementRD"),
                CAPACITE_LIBELLE_RAPPORT);
  AffecterTexte(RapportNomDesChercheurs, TexteDuCatalogue("Rapports_VosChercheurs"),
                CAPACITE_LIBELLE_RAPPORT);
  AffecterTexte(NomSalarie, TexteDuCatalogue("Parametre_nom_salarie_defaut"), CAPACITE_LIBELLE_RAPPORT);

  EcrireParametresDeBase(choix, edition);
  EcrireGroupeEdition(edition, variante);

  webIdPartie = -1;
  TourWebVerrouille = 1;
  ResultatsWebEnvoyes = 0;
  ParametresWebModifies = 0;
  scenario.clear();
}

}  // namespace tn
