/*
 * Loads the curve previews from the game's arrays and draws one of them in its box. A refresh
 * empties the previews, adds their curves, then has ConfigurerCourbe set up a throwaway editor for
 * each one and copies its scale and number format. The order of Apercu ties it all together: it
 * indexes both the previews and the table of buttons, so a new preview needs its place in each.
 */
#include "setup/ApercusParametre.h"

#include <string>

#include "model/GameData.h"
#include "model/NomProduit.h"
#include "services/Messages.h"
#include "setup/BoutonsCourbes.h"
#include "setup/EditionCourbe.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// The point count given for each array here but contrend, which has five. AjouterCourbe receives a
// bare pointer with it, so the count must not exceed the array's length.
constexpr int ONZE = NB_ANNEES_SLOTS;

// The button that opens each preview's curves in the curve editor, in the order of Apercu.
constexpr std::array<BoutonCourbe, NB_APERCUS> BOUTONS_APERCUS = {
    BoutonCourbe::Prix,
    BoutonCourbe::Demande,
    BoutonCourbe::Vieillissement,
    BoutonCourbe::ECPA,
    BoutonCourbe::ECPB,
    BoutonCourbe::ECPC,
    BoutonCourbe::ExperienceOuvrier,
    BoutonCourbe::HausseSalaireEsperee,
    BoutonCourbe::SemainesTravailAnnuel,
    BoutonCourbe::DelaiPaiementClients,
    BoutonCourbe::DelaiPaiementFournisseurs,
    BoutonCourbe::ClimatSocial,
};

// Every index 0 to 10 is drawn, whatever the game's length.
void TouteLaSerie(CourbeParametrable& c) {
  // This is the index of the last point, not the number of points: 10 goes with eleven points, as
  // 4 goes with the five machine ages.
  c.nombreAnnees = 10;
  c.anneeInitiale = 0;
  c.premiereAnnee = 0;
}

// The four pointers have the same type, so a swapped pair still compiles and puts a curve under
// the wrong name. The order is that of NOMS_PONDERATIONS in the curve editor's setup.
void Ponderations(CourbeParametrable& c, float* rigidite, float* prix, float* publicite, float* qualite) {
  c.AjouterCourbe(rigidite, ONZE, Msg("Parametre_Rigidité"));
  c.AjouterCourbe(prix, ONZE, Msg("Parametre_Prix"));
  c.AjouterCourbe(publicite, ONZE, Msg("Parametre_Publicité"));
  c.AjouterCourbe(qualite, ONZE, Msg("Parametre_Qualité"));
}

}  // namespace TN_FICHIER
}  // namespace

void RafraichirCourbes(ApercusParametre& apercus, Couleur fond) {
  // The same objects are loaded again after every curve edit, so they are emptied before any curve
  // is added.
  for (CourbeParametrable& c : apercus) c.Vider();
  auto& a = apercus;

  a[int(Apercu::Prix)].AjouterCourbe(PrixMoyensTheoriquesA, TN_FICHIER::ONZE, NomProduitA);
  a[int(Apercu::Prix)].AjouterCourbe(PrixMoyensTheoriquesB, TN_FICHIER::ONZE, NomProduitB);
  a[int(Apercu::Prix)].AjouterCourbe(PrixMoyensTheoriquesC, TN_FICHIER::ONZE, NomProduitC);
  for (int p = 0; p < NB_PRODUITS_MAX; ++p)
    a[int(Apercu::Demande)].AjouterCourbe(Demande[p], TN_FICHIER::ONZE, NomProduit(p));

  CourbeParametrable& vieillissement = a[int(Apercu::Vieillissement)];
  vieillissement.nombreAnnees = 4;
  vieillissement.anneeInitiale = 0;
  vieillissement.premiereAnnee = 0;
  vieillissement.AjouterCourbe(contrend, 5, Msg("Parametre_rendement"));

  TN_FICHIER::Ponderations(a[int(Apercu::ProduitA)], PONDRIGA, PONDPXA, PONDCOA, PONDQLA);
  TN_FICHIER::Ponderations(a[int(Apercu::ProduitB)], PONDRIGB, PONDPXB, PONDCOB, PONDQLB);
  TN_FICHIER::Ponderations(a[int(Apercu::ProduitC)], PONDRIGC, PONDPXC, PONDCOC, PONDQLC);

  struct Serie {
    Apercu apercu;
    float* cible;
    const char* cle;
  };
  // The names are not shown, since afficherTextes is turned off below; the two payment delays can
  // therefore share a key.
  for (const Serie& s :
       {Serie{Apercu::ExperienceOuvrier, experienceOuvrier, "Parametre_experienceOuvrier"},
        Serie{Apercu::HausseSalaireEsperee, HausseSalaireEsperee, "Parametre_HausseSalaireEsperee"},
        Serie{Apercu::SemainesTravailAnnuel, SemainesTravailAnnuel, "Parametre_SemainesTravailAnnuel"},
        Serie{Apercu::DelaiPaiementClients, DelaiPaiementClients, "Parametre_DelaiPaiements"},
        Serie{Apercu::DelaiPaiementFournisseurs, DelaiPaiementFournisseurs, "Parametre_DelaiPaiements"}}) {
    CourbeParametrable& c = a[int(s.apercu)];
    TN_FICHIER::TouteLaSerie(c);
    c.AjouterCourbe(s.cible, TN_FICHIER::ONZE, Msg(s.cle));
  }

  CourbeParametrable& climat = a[int(Apercu::ClimatSocial)];
  climat.AjouterCourbe(PONDCLIMATSAL, TN_FICHIER::ONZE, Msg("Parametre_PONDCLIMATSAL"));
  climat.AjouterCourbe(PONDCLIMATPOUVOIRDACHAT, TN_FICHIER::ONZE, Msg("Parametre_PONDCLIMATPOUVOIRDACHAT"));
  climat.AjouterCourbe(PONDCLIMATBAISSESAL, TN_FICHIER::ONZE, Msg("Parametre_PONDCLIMATBAISSESAL"));
  climat.AjouterCourbe(PONDCLIMATEMBAUCHE, TN_FICHIER::ONZE, Msg("Parametre_PONDCLIMATEMBAUCHE"));
  climat.AjouterCourbe(PONDCLIMATANCIEN, TN_FICHIER::ONZE, Msg("Parametre_PONDCLIMATANCIEN"));
  climat.AjouterCourbe(PONDCLIMATSOUSACT, TN_FICHIER::ONZE, Msg("Parametre_PONDCLIMATSOUSACT"));
  climat.AjouterCourbe(PONDCLIMATPARTAGEVA, TN_FICHIER::ONZE, Msg("Parametre_PONDCLIMATPARTAGEVA"));

  // A preview reads its values as the curve editor of its button does: in percent, whole or with
  // two decimals, against the same least top of the axis.
  for (int k = 0; k < NB_APERCUS; ++k) {
    EditionCourbe edition;
    // A default context is enough: it feeds only the titles of the price and demand editors, and
    // titles are not copied. Nor is the year range, so the expected wage rise keeps indexes 0 to
    // 10 here while its editor starts at AnneeInitiale - 1.
    ConfigurerCourbe(TN_FICHIER::BOUTONS_APERCUS[k], edition, ContexteBoutonCourbe{});
    CourbeParametrable& c = apercus[k];
    c.pourcentage = edition.courbe.pourcentage;
    c.entier = edition.courbe.entier;
    c.deuxDecimales = edition.courbe.deuxDecimales;
    c.valeurMaxFixe = edition.courbe.valeurMaxFixe;
    c.SetValeurMax(edition.courbe.valeurMax);
    c.couleurFond = fond;
    c.afficherTextes = false;
  }
}

void DessinerApercu(CourbeParametrable& apercu, Canvas& canvas, int largeur, int hauteur) {
  // A box of 200 × 120 passes 1, 1, 180 and 100. Both sides must exceed 20 pixels for the last two
  // to stay positive.
  apercu.Dessiner(canvas, 1, 1, largeur - 20, hauteur - 20);
}

}  // namespace tn
