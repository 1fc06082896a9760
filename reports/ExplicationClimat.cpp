/*
 * Fills the rows of the climate grid from the engine's stored results, without recalculating
 * anything. Two local helpers each append one translated name with its value, so the order of the
 * calls is the order of the rows on screen. A firm's figures are read at [f][a] and the market's
 * at [a] alone; the firm index is used as it comes, so it must be that of a real firm.
 */
#include "reports/ExplicationClimat.h"

#include "model/GameData.h"
#include "reports/FormatNombres.h"
#include "services/Messages.h"
#include "services/TextesNiveaux.h"

namespace tn {

std::vector<LigneExplication> LignesExplicationClimat(int entreprise) {
  const int f = entreprise;
  const int a = AnneeCourante;
  std::vector<LigneExplication> lignes;
  // Pushed before any value so that the titles land in row 0. With the 19 calls below this makes
  // the 20 rows of NB_LIGNES_EXPLICATION_CLIMAT: a row added or removed here must change that
  // constant too.
  lignes.push_back({Msg("Explication_Climat_Variable"), Msg("Explication_Climat_Valeur")});
  // A float of the game is widened exactly: 0.9f reads 0.899999976158142, as the engine holds it.
  const auto nombre = [&](const char* cle, double valeur) {
    lignes.push_back({Msg(cle), TexteGeneral(valeur)});
  };
  // For values that are already words, which must not pass through the number format.
  const auto texte = [&](const char* cle, const std::string& valeur) {
    lignes.push_back({Msg(cle), valeur});
  };
  nombre("Explication_Climat_Effetanciennete", EffetAnciennete[f][a]);
  nombre("Explication_Climat_Effetnouveauxenjours", EffetNouveauxEnJours[f][a]);
  nombre("Explication_Climat_Effetanciensenjours", EffetAnciensEnJours[f][a]);
  nombre("Explication_Climat_Climatinduitparsalaire", ClimatInduitParSalaireMOYUtil[f][a]);
  nombre("Explication_Climat_Climatinduitparpouvoirachat", ClimatInduitParPouvoirdAchatUtil[f][a]);
  nombre("Explication_Climat_Climatinduitparbaisse_de_salaire", ClimatInduitParBaisseSalaireUtil[f][a]);
  nombre("Explication_Climat_ClimatinduitparpartageVA", ClimatInduitParPartageVAUtil[f][a]);
  nombre("Explication_Climat_Climatinduitparembauches", ClimatInduitParEmbauchesUtil[f][a]);
  nombre("Explication_Climat_ClimatinduitparAnciennete", ClimatInduitParAncienneteUtil[f][a]);
  nombre("Explication_Climat_Climatinduitparsous-activite", ClimatInduitParSousActiviteUtil[f][a]);
  nombre("Explication_Climat_Climatsocial", ClimatSocial[f][a]);
  // A market series has no firm index; it follows the firm's own climate so that the two can be
  // compared.
  nombre("Explication_Climat_Climatsocialmoyen", ClimatSocialMOY[a]);
  nombre("Explication_Climat_Effetgreve", EffetGreveUtil[f][a]);
  nombre("Explication_Climat_Nombredejoursdegreve", NombreJoursGreve[f][a]);
  nombre("Explication_Climat_Rendementdesouvriers", RendementDesOuvriers[f][a]);
  texte("Explication_Climat_Ambiance", TexteAmbiance(Ambiance[f][a]));
  texte("Explication_Climat_Ambiancemoyenne", TexteAmbiance(AmbianceMOY[a]));
  nombre("Explication_Climat_Effetclimatsocial", EffetClimatSocial[f][a]);
  nombre("Explication_Climat_Effetclimatsocialenjours", EffetClimatJours[f][a]);
  return lignes;
}

}  // namespace tn
