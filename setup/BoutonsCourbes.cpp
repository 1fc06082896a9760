/*
 * Ties each curve button to the arrays it edits and to the scale, title and legend of its editor.
 * ConfigurerCourbe holds that list; ReleverCourbes runs it on a throwaway editor to copy the
 * current values out. Prices and product weights are edited through the work arrays of
 * PairesCourbes, so TerminerCourbe has to run after their edit to copy them on. The other buttons
 * give the editor the game's arrays directly and need no such step.
 */
#include "setup/BoutonsCourbes.h"

#include <cstdint>

#include "files/LectureNombre.h"
#include "files/SavedGameFormat.h"
#include "model/Curves.h"
#include "model/GameData.h"
#include "model/NomProduit.h"
#include "model/ParametresJeu.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "setup/EditionCourbe.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// Used in the demand title when the field's text gives no usable count.
constexpr int MULTIPLICATEUR_PAR_DEFAUT = 100;
constexpr int POINTS_ANNEES = NB_ANNEES_SLOTS;
constexpr int POINTS_AGES = 5;

// The positions of the four weight curves in the table of curve pairs, after the prices.
constexpr int PAIRE_PRIX = 0;
// Position k here goes with name k below, so the two tables must change together. TerminerCourbe
// walks the same positions, which keeps the curves copied the same as the curves edited.
constexpr int PAIRES_PONDERATIONS[] = {1, 2, 3, 4};
constexpr const char* NOMS_PONDERATIONS[] = {"Parametre_Rigidité", "Parametre_Prix", "Parametre_Publicité",
                                             "Parametre_Qualité"};

// Any button other than ECPB and ECPC gives product 0, so the result means something only for the
// three weight buttons; both callers pass no others.
int ProduitDuBouton(BoutonCourbe bouton) {
  return bouton == BoutonCourbe::ECPB ? 1 : bouton == BoutonCourbe::ECPC ? 2 : 0;
}

void PonderationsBouton(EditionCourbe& e, int p) {
  // As for every button, Vider comes before any setter or curve, so that one editor can be set up
  // again for another button.
  e.Vider();
  e.SetModifiable();
  for (int k = 0; k < 4; ++k)
    e.AjouterCourbe(*PairesCourbes()[PAIRES_PONDERATIONS[k]].travail[p], POINTS_ANNEES,
                    Msg(NOMS_PONDERATIONS[k]));
  e.SetTitre(NomProduit(p));
  e.SetValeurMax(1.0f);
  e.SetDeuxDecimales(true);
  e.SetLegende(Msg("Parametre_InfluenceRelativePrixPubQualitéFidélité"));
}

// A series that the game plays year by year: points 0 to NombreAnnees, the first year's point
// onwards editable, whole numbers.
void SerieEntiere(EditionCourbe& e, float* serie, const char* cleNom, const char* cleTitre,
                  const char* cleLegende, float maximum, bool echelleMax) {
  e.Vider();
  e.SetEntier(true);
  e.AjouterCourbe(serie, POINTS_ANNEES, Msg(cleNom));
  e.SetTitre(Msg(cleTitre));
  e.SetLegende(Msg(cleLegende));
  e.SetValeurMax(maximum);
  // False does not switch the setting off, it leaves it as it stands after Vider. The two payment
  // delays pass true, the weeks worked false.
  if (echelleMax) e.SetValeurMaxFixe(true);
}

}  // namespace TN_FICHIER
}  // namespace

std::string TitreDemande(const std::string& texte) {
  const ParametreJeu* parametre = TrouverParametre("MULTIPLICATEURDEMANDE");
  // The parameter's own maximum caps the title, so that it agrees with what the parameter allows;
  // 100000 serves only if the parameter is not found.
  const double borne = parametre != nullptr ? parametre->max : 100000.0;
  std::int64_t n = TN_FICHIER::MULTIPLICATEUR_PAR_DEFAUT;
  // The field's text as the parameter editor reads it: a count, whole and without a separator.
  const NombreLu lu = LireNombreTexte(texte, GenreNombre::Compte, RouteNombre::Saisie, LargeurNombre::Double);
  // The cap is tested before the cast, since converting a double too large for the integer type is
  // undefined. With a limit of 100000, "250" gives 250 and "250000" gives 100000, while a text
  // that is not a number keeps 100.
  if ((lu.Lu() && lu.valeur > borne) || lu.lecture == LectureNombre::HorsPlage)
    n = static_cast<std::int64_t>(borne);
  else if (lu.Lu() && lu.valeur >= 0.0)
    n = static_cast<std::int64_t>(lu.valeur);
  return Composer(Msg("CourbeParametre_TitreDemande"), {n, Msg("Parametre_NbreEntreprises")});
}

std::string TitrePrix(const GestionnaireMonnaie* monnaies) {
  std::string unite;
  std::string symbole;
  // Without a manager or a reference currency both texts stay empty, and the title is still
  // composed with its two values.
  if (monnaies != nullptr && monnaies->GetMonnaieReference() >= 0) {
    unite = monnaies->LibelleUnite(monnaies->GetMonnaieReference());
    symbole = monnaies->GetSymbole(monnaies->GetMonnaieReference());
  }
  return Composer(Msg("CourbeParametre_TitrePrix"), {unite, symbole});
}

// The context serves only the titles of the demand and price editors; arrays and scales do not
// depend on it. Each case returns by itself, and a new button needs its own case here, as there is
// no default.
void ConfigurerCourbe(BoutonCourbe bouton, EditionCourbe& e, const ContexteBoutonCourbe& contexte) {
  switch (bouton) {
    case BoutonCourbe::ECPA:
    case BoutonCourbe::ECPB:
    case BoutonCourbe::ECPC:
      TN_FICHIER::PonderationsBouton(e, TN_FICHIER::ProduitDuBouton(bouton));
      return;
    case BoutonCourbe::Demande:
      e.Vider();
      // The three products always, whatever the number in play.
      for (int p = 0; p < NB_PRODUITS_MAX; ++p)
        e.AjouterCourbe(Demande[p], TN_FICHIER::POINTS_ANNEES, NomProduit(p));
      e.SetTitre(TitreDemande(contexte.texteMultiplicateurDemande));
      e.SetLegende(Msg("Parametre_DemandeThéoriqueMarchéEnProduit"));
      e.SetValeurMax(1000.0f);
      return;
    case BoutonCourbe::Prix: {
      e.Vider();
      // Work arrays, as for the weights: TerminerCourbe must follow an edit of the prices.
      const PaireCourbe& prix = PairesCourbes()[TN_FICHIER::PAIRE_PRIX];
      for (int p = 0; p < NB_PRODUITS_MAX; ++p)
        e.AjouterCourbe(*prix.travail[p], TN_FICHIER::POINTS_ANNEES, NomProduit(p));
      e.SetEntier(true);
      e.SetTitre(TitrePrix(contexte.monnaies));
      e.SetLegende(Msg("Parametre_PrixMoyensThéoriquesDesProduits"));
      e.SetValeurMax(1000.0f);
      return;
    }
    case BoutonCourbe::Vieillissement:
      e.Vider();
      e.AjouterCourbe(contrend, TN_FICHIER::POINTS_AGES, Msg("Parametre_rendement"));
      // Machine ages 0 to 4, each one editable.
      e.SetAnneeInitiale(0);
      // The count is of steps after the first point, so five ages make 4.
      e.SetNombreAnnees(TN_FICHIER::POINTS_AGES - 1);
      e.SetPremiereAnnee(0);
      e.SetPourcentage(true);
      e.SetTitre(Msg("CourbeParametre_Pourcent"));
      e.SetLegende(Msg("Parametre_CourbeDeVieillisementDesMachines"));
      e.SetValeurMax(2.0f);
      return;
    case BoutonCourbe::ExperienceOuvrier:
      // Seniority 0 to 10, whatever the game's length.
      e.Vider();
      e.SetAnneeInitiale(0);
      e.SetNombreAnnees(NB_ANNEES_MAX);
      e.SetPremiereAnnee(0);
      e.SetPourcentage(true);
      e.AjouterCourbe(experienceOuvrier, TN_FICHIER::POINTS_ANNEES, Msg("Parametre_ExperienceOuvrier"));
      e.SetTitre(Msg("CourbeParametre_Pourcent"));
      e.SetLegende(Msg("Parametre_CourbeExperienceOuvrier"));
      // The top of the axis is worked out from the series at each setup, unlike the constant 1000
      // of the prices.
      e.SetValeurMax(stn::MaximumEditeurSerie(experienceOuvrier));
      return;
    case BoutonCourbe::HausseSalaireEsperee:
      // Eleven points whatever the game's length; the point before the first year reads "0".
      e.Vider();
      // Point 0 stands one year before the game: with AnneeInitiale at 2020 it falls on 2019 and
      // is labelled "0", point 1 is 2020 and point 10 is 2029.
      e.SetAnneeInitiale(AnneeInitiale - 1);
      e.SetNombreAnnees(NB_ANNEES_MAX);
      e.SetPremiereAnnee(0);
      e.SetPourcentage(true);
      e.SetLibellePremiereAnnee("0");
      e.AjouterCourbe(HausseSalaireEsperee, TN_FICHIER::POINTS_ANNEES, Msg("Parametre_HausseSalaireEsperee"));
      e.SetTitre(Msg("CourbeParametre_Pourcent"));
      e.SetLegende(Msg("Parametre_CourbeHausseSalaireEsperee"));
      e.SetValeurMax(stn::MaximumEditeurSerie(HausseSalaireEsperee));
      e.SetValeurMaxFixe(true);
      return;
    case BoutonCourbe::SemainesTravailAnnuel:
      TN_FICHIER::SerieEntiere(e, SemainesTravailAnnuel, "Parametre_SemainesTravailAnnuel",
                               "Parametre_SemainesTravailAnnuel_titreY",
                               "Parametre_CourbeSemainesTravailAnnuel",
                               stn::MaximumEditeurSerie(SemainesTravailAnnuel), false);
      return;
    case BoutonCourbe::DelaiPaiementClients:
      TN_FICHIER::SerieEntiere(
          e, DelaiPaiementClients, "Parametre_DelaiPaiementClients", "Parametre_DelaiPaiementClients_titreY",
          "Parametre_CourbeDelaiPaiementClients", stn::MaximumEditeurSerie(DelaiPaiementClients), true);
      return;
    case BoutonCourbe::DelaiPaiementFournisseurs:
      TN_FICHIER::SerieEntiere(e, DelaiPaiementFournisseurs, "Parametre_DelaiPaiementFournisseurs",
                               "Parametre_DelaiPaiementFournisseurs_titreY",
                               "Parametre_CourbeDelaiPaiementFournisseurs",
                               stn::MaximumEditeurSerie(DelaiPaiementFournisseurs), true);
      return;
    case BoutonCourbe::ClimatSocial: {
      e.Vider();
      // Called for the two kinds of weights only, the products' and these.
      e.SetModifiable();
      struct Poids {
        float* serie;
        const char* cle;
      };
      // The wage weight first: it takes up every change of the others.
      const Poids poids[] = {
          {PONDCLIMATSAL, "Parametre_PONDCLIMATSAL"},
          {PONDCLIMATPOUVOIRDACHAT, "Parametre_PONDCLIMATPOUVOIRDACHAT"},
          {PONDCLIMATBAISSESAL, "Parametre_PONDCLIMATBAISSESAL"},
          {PONDCLIMATEMBAUCHE, "Parametre_PONDCLIMATEMBAUCHE"},
          {PONDCLIMATANCIEN, "Parametre_PONDCLIMATANCIEN"},
          {PONDCLIMATSOUSACT, "Parametre_PONDCLIMATSOUSACT"},
          {PONDCLIMATPARTAGEVA, "Parametre_PONDCLIMATPARTAGEVA"},
      };
      // The order of the table becomes the order of the curves, and the preview of the social
      // climate adds its curves in the same one.
      for (const Poids& p : poids) e.AjouterCourbe(p.serie, TN_FICHIER::POINTS_ANNEES, Msg(p.cle));
      e.SetTitre(Msg("Parametre_TitreGrapheClimatSocial"));
      e.SetValeurMax(1.0f);
      e.SetPourcentage(true);
      e.SetLegende(Msg("Parametre_ClimatSocial"));
      return;
    }
  }
}

ReleveCourbes ReleverCourbes(BoutonCourbe bouton, const ContexteBoutonCourbe& contexte) {
  // The editor the button configures names the arrays it writes: reading them through it keeps
  // one list of what each button edits.
  EditionCourbe edition([] {});
  // The context still matters here although the values do not depend on it, because the title it
  // shapes is kept in the editor.
  ConfigurerCourbe(bouton, edition, contexte);
  ReleveCourbes releve;
  releve.bouton = bouton;
  const bool produit =
      bouton == BoutonCourbe::ECPA || bouton == BoutonCourbe::ECPB || bouton == BoutonCourbe::ECPC;
  // The three weight buttons share one legend, so the product's name, held in the title, is joined
  // to it to tell them apart.
  releve.nom = produit ? Composer(Msg("Parametre_CourbeDuProduit"), {edition.legende, edition.titre})
                       : edition.legende;
  const CourbeParametrable& c = edition.courbe;
  // The values are copied end to end, curve after curve, with no mark between them: seven climate
  // curves of eleven points give 77 values. Two readings therefore compare value by value only
  // when they come from the same button. Being copies, they do not follow later edits.
  for (int k = 0; k < c.nombreCourbes; ++k)
    releve.valeurs.insert(releve.valeurs.end(), c.cibles[k], c.cibles[k] + c.nombrePoints[k]);
  return releve;
}

// Runs once the edit is over. A weight button copies its four curves for its own product only, so
// ECPB touches product 1 and leaves 0 and 2 alone.
void TerminerCourbe(BoutonCourbe bouton) {
  switch (bouton) {
    case BoutonCourbe::ECPA:
    case BoutonCourbe::ECPB:
    case BoutonCourbe::ECPC:
      for (int k : TN_FICHIER::PAIRES_PONDERATIONS)
        CopierCourbeTravailVersFichier(PairesCourbes()[k], TN_FICHIER::ProduitDuBouton(bouton));
      return;
    case BoutonCourbe::Prix:
      CopierCourbeTravailVersFichier(PairesCourbes()[TN_FICHIER::PAIRE_PRIX]);
      return;
    // The editor of these buttons was given the game's arrays themselves, so there is no work copy
    // to carry over.
    default:
      return;
  }
}

}  // namespace tn
