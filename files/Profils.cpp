// The ranking-profile files: the whole list of profiles, written and read back.

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "files/FichierRefuse.h"
#include "files/FichierTexte.h"
#include "files/Persistence.h"
#include "files/SavedGameFormat.h"
#include "model/GameData.h"
#include "model/Profil.h"

namespace tn {

// The file has no keys to search by: ChargerProfils finds each value by its position, so a line
// added, dropped or moved here must be matched there, including in its line-number formula. The
// layout is five header lines, the last being the count, then for each profile five lines and four
// more per criterion. The number k or j in a label is for human readers, since the loader skips
// labels unchecked.
int Persistence::SauvegarderProfils() {
  const auto ecrire = [](std::ostream& flux) {
    EcrireLigne(flux, stn::PREMIERE_LIGNE);
    EcrireLigne(flux, SiteVersion.empty() ? std::string(stn::PROGRAMME)
                                          : std::string(stn::PROGRAMME) + " " + SiteVersion);
    EcrireLigne(flux, ptn::FIN_ENTETE);
    EcrireLigne(flux, ptn::LIBELLE_NOMBRE_PROFILS);
    EcrireEntier(flux, static_cast<std::int32_t>(Profils().size()));
    for (std::size_t k = 0; k < Profils().size(); ++k) {
      const Profil& profil = Profils()[k];
      EcrireLigne(flux, std::string(ptn::LIBELLE_PROFIL) + std::to_string(k));
      EcrireLigne(flux, ptn::LIBELLE_TITRE);
      EcrireLigne(flux, profil.titre);
      EcrireLigne(flux, ptn::LIBELLE_NOMBRE_ANNEES);
      EcrireEntier(flux, profil.nombreAnnees);
      for (int j = 0; j < NB_CRITERES_PROFIL; ++j) {
        EcrireLigne(flux, std::string(ptn::LIBELLE_CRITERE) + std::to_string(j));
        EcrireEntier(flux, profil.criteres[j]);
        EcrireLigne(flux, std::string(ptn::LIBELLE_PONDERATION) + std::to_string(j));
        EcrireEntier(flux, profil.ponderations[j]);
      }
    }
  };
  return EcrireEnRemplacant(CheminUtf8(FichierProfils), ecrire, &echecProfils) ? 1 : 0;
}

int Persistence::ChargerProfils(bool vider) {
  FichierLu fichier(CheminUtf8(FichierProfils));
  // Nothing is shown here, unlike the refusals of the stream overload, which go through Signaler:
  // a caller can tell the two apart by RefusSignales().
  if (!fichier) return 0;
  return ChargerProfils(fichier.Flux(), vider);
}

int Persistence::ChargerProfils(std::istream& flux, bool vider) {
  const auto illisible = [this] {
    Signaler(
        FichierRefuse(TexteFichier("Fichier_ProfilsIllisibles"), TexteFichier("Fichier_TitreErreurProfils")));
    return 0;
  };
  const std::string premiere = LireLigne(flux);
  // A file the system cannot read is no file of another version.
  if (flux.bad()) return illisible();
  // Both first lines are accepted, although SauvegarderProfils writes only the first of them.
  if (premiere != stn::PREMIERE_LIGNE && premiere != stn::PREMIERE_LIGNE_B2B) {
    Signaler(FichierRefuse(TexteFichier("Fichier_ProfilsVersionIncompatible",
                                        {std::string(stn::PREMIERE_LIGNE), Citation(premiere)}),
                           TexteFichier("Fichier_TitreErreurVersion")));
    return 0;
  }
  // Skips the program line, the end of the header and the label of the count, none of which is
  // checked.
  LireLigne(flux);
  LireLigne(flux);
  LireLigne(flux);
  const int nombre = LireEntier(flux);

  // The profiles are kept apart until the last one is read: a file that breaks off, or that
  // promises more profiles than it holds, adds none.
  std::vector<Profil> lus;
  for (int k = 0; k < nombre && !flux.fail(); ++k) {
    Profil profil;
    LireLigne(flux);
    LireLigne(flux);
    profil.titre = LireLigne(flux);
    LireLigne(flux);
    profil.nombreAnnees = LireEntier(flux);
    for (int j = 0; j < NB_CRITERES_PROFIL; ++j) {
      LireLigne(flux);
      const int critere = LireEntier(flux);
      // Only the criterion is blanked; its weight is still read and held to the bounds below.
      profil.criteres[j] = CritereConnu(critere) ? critere : CRITERE_VIDE;
      LireLigne(flux);
      profil.ponderations[j] = LireEntier(flux);
      // A weight the window cannot set would overflow the weights' sum of the ranking.
      const int w = profil.ponderations[j];
      // The stream is tested first so that a number that could not be read is reported as an
      // unreadable file after the loop, not as a weight out of range.
      if (!flux.fail() && (w < PONDERATION_MIN || w > PONDERATION_MAX)) {
        // Line of this weight in the file, from 1. For k = 0 and j = 0, five header lines, five
        // profile lines and the fourth line of the criterion give 14; j = 1 gives 18, and each
        // further profile adds 5 + 4 * NB_CRITERES_PROFIL.
        const int ligne = 14 + k * (5 + 4 * NB_CRITERES_PROFIL) + 4 * j;
        Signaler(FichierRefuse(
            TexteFichier("Fichier_ProfilsPonderationHorsPlage",
                         {std::to_string(ligne), std::to_string(w), NombreDansMessage(PONDERATION_MIN),
                          NombreDansMessage(PONDERATION_MAX)}),
            TexteFichier("Fichier_TitreErreurProfils")));
        return 0;
      }
    }
    if (!flux.fail()) lus.push_back(std::move(profil));
  }
  // A negative count runs no loop and leaves the stream good, hence its own test. A count of 0 is
  // accepted, and with `vider` it leaves the list empty.
  if (flux.fail() || nombre < 0) return illisible();

  // Emptying waits until every refusal is behind. Without `vider` nothing is compared with the
  // profiles already held, so loading the same file twice lists them twice.
  if (vider) ViderProfils();
  Profils().insert(Profils().end(), lus.begin(), lus.end());
  return 1;
}

void Persistence::ViderProfils() {
  Profils().clear();
}

}  // namespace tn
