#pragma once
// The twelve curve previews of the parameter editor, each beside the button that opens its curves
// in the curve editor. They are loaded from the game's arrays when the editor is shown and after
// every curve edit, so that they always show the game's current values; they draw axes, lines and
// point circles only, without any number or name.

#include <array>
#include <string_view>

#include "platform/Canvas.h"
#include "setup/CourbeParametrable.h"

namespace tn {

enum class Apercu {
  Prix,
  Demande,
  Vieillissement,
  ProduitA,
  ProduitB,
  ProduitC,
  ExperienceOuvrier,
  HausseSalaireEsperee,
  SemainesTravailAnnuel,
  DelaiPaiementClients,
  DelaiPaiementFournisseurs,
  ClimatSocial,
};
inline constexpr int NB_APERCUS = 12;

// The paint box that shows each preview, in the order of Apercu.
inline constexpr std::array<std::string_view, NB_APERCUS> NOMS_APERCUS = {
    "AffichageCourbePrix",
    "AffichageCourbeDemande",
    "AffichageCourbeVieillissement",
    "AffichageCourbeProduitA",
    "AffichageCourbeProduitB",
    "AffichageCourbeProduitC",
    "AffichageCourbeExperienceOuvrier",
    "AffichageCourbeHausseSalaireEsperee",
    "AffichageCourbeSemainesTravailAnnuel",
    "AffichageCourbeDelaiPaiementClients",
    "AffichageCourbeDelaiPaiementFournisseurs",
    "AffichageClimatSocial",
};

using ApercusParametre = std::array<CourbeParametrable, NB_APERCUS>;

// Reloads every preview from the game's arrays; `fond` fills the point circles.
void RafraichirCourbes(ApercusParametre& apercus, Couleur fond);

// Draws a preview in a paint box of largeur × hauteur pixels.
void DessinerApercu(CourbeParametrable& apercu, Canvas& canvas, int largeur, int hauteur);

}  // namespace tn
