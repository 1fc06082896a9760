#include "setup/DocumentCourbeParametre.h"

#include <algorithm>

#include "model/GameData.h"
#include "platform/Dialogues.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/TextesImprimante.h"
#include "services/Toolbox.h"
#include "setup/EditionCourbe.h"

namespace tn {

namespace {
namespace TN_FICHIER {

constexpr int TAILLE_POLICE = 8;

}  // namespace TN_FICHIER
}  // namespace

DocumentCourbeParametre::DocumentCourbeParametre(EditionCourbe& edition_, int largeurFenetre_,
                                                 int hauteurFenetre_)
    : edition(edition_), largeurFenetre(largeurFenetre_), hauteurFenetre(hauteurFenetre_) {}

std::string DocumentCourbeParametre::Titre() const {
  return NomPartie() + " - " + edition.legende;
}

std::string DocumentCourbeParametre::NomFichier() const {
  return Composer(Msg("CourbeParametre_NomFichier"), {edition.legende});
}

void DocumentCourbeParametre::DessinerPages(SortieImpression& sortie) {
  // Whole page units per window pixel, so that the page shows the window as it is laid out.
  const int ux = std::max(1, sortie.LargeurPage() / std::max(1, largeurFenetre));
  const int uy = std::max(1, sortie.HauteurPage() / std::max(1, hauteurFenetre));
  Canvas& canvas = sortie.CanvasImprimante();
  const Police base{"Arial", TN_FICHIER::TAILLE_POLICE, STYLE_AUCUN, COULEUR_NOIR, 0};
  canvas.brosse = Brosse{COULEUR_BLANC, BROSSE_PLEINE};

  // The header every printout has, in sixty columns of a 64th of the page and in lines of ten
  // window pixels, the curve's name as its title.
  canvas.police = base;
  ImprimerEntetePage(canvas, std::max(1, sortie.LargeurPage() / 64), 10 * uy, edition.legende, "", 0);
  canvas.police = base;
  canvas.brosse = Brosse{COULEUR_BLANC, BROSSE_PLEINE};
  const std::string titre = edition.TitreAffiche();
  canvas.SortieTexte(60 * ux, 70 * uy, titre);

  // The title line takes, on paper, the room that the window keeps over the chart for a value
  // written above a point at its top: the values keep under it.
  edition.DessinerCourbe(canvas, ux, uy, largeurFenetre, hauteurFenetre,
                         70 * uy + canvas.HauteurTexte(titre));
}

bool ImprimerCourbe(EditionCourbe& edition, int largeurFenetre, int hauteurFenetre, SortieImpression& sortie,
                    BoitesDialogue& dialogues) {
  const OrientationPage avant = sortie.GetOrientation();
  DocumentCourbeParametre document(edition, largeurFenetre, hauteurFenetre);
  if (ImprimerDocument(document, sortie)) {
    AnnoncerImpression(sortie, "CourbeParametre_EnvoyeImprimante", "CourbeParametre_EnvoyeImprimante_Title",
                       dialogues);
    return true;
  }
  sortie.SetOrientation(avant);
  SignalerEchecImpression(sortie, "Courbe « " + edition.legende + " » non imprimée",
                          "CourbeParametre_EchecImpression", "CourbeParametre_EchecImpression_Title",
                          dialogues);
  return false;
}

}  // namespace tn
