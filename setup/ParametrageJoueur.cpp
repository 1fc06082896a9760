/*
 * Edits the firms' names, information texts, colours and styles on arrays that the constructor
 * copies from the game data. The modifying calls act on the firm last accepted by
 * AfficherEntreprise, the first one until then, and touch nothing but the copies. Valider compares
 * the copies with the game data, writes the differences back and tells whether there were any.
 * With no firm in play the modifying calls do nothing.
 */
#include "setup/ParametrageJoueur.h"

#include "model/GameData.h"
#include "model/Utf8.h"
#include "platform/Canvas.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"

namespace tn {

// clang-format off
const std::array<Couleur, NB_COULEURS_PALETTE> PaletteCouleurs = {
    RVB(255, 0, 0),   RVB(0, 128, 0),     RVB(0, 0, 255),     RVB(128, 0, 0),
    RVB(128, 128, 0), RVB(128, 0, 128),   RVB(128, 160, 255), RVB(0, 128, 128),
    RVB(255, 0, 255), RVB(0, 255, 0),     RVB(0, 255, 255),   RVB(128, 128, 128),
    RVB(255, 128, 128), RVB(255, 255, 0), RVB(255, 128, 0),   RVB(255, 0, 144)};

const std::array<std::uint8_t, NB_STYLES_PALETTE> PaletteStyles = {
    BROSSE_PLEINE, BROSSE_CROIX_DIAGONALE, BROSSE_HORIZONTALE, BROSSE_VERTICALE,
    BROSSE_DIAGONALE_DESCENDANTE, BROSSE_DIAGONALE_MONTANTE, BROSSE_CROIX, BROSSE_CROIX_DIAGONALE};
// clang-format on

namespace {
namespace TN_FICHIER {

bool CaractereDeControle(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

}  // namespace TN_FICHIER
}  // namespace

std::string NettoyerTexteEntreprise(std::string_view texte, std::size_t capacite) {
  std::string propre;
  propre.reserve(texte.size());
  for (std::size_t pos = 0; pos < texte.size();) {
    char32_t c = 0;
    const std::size_t longueur = utf8::Decoder(texte, pos, c);
    if (longueur == 0) {
      // Malformed bytes are left to the writer, which writes what the file cannot hold as "?".
      propre += texte[pos++];
      continue;
    }
    if (TN_FICHIER::CaractereDeControle(c))
      propre += ' ';
    else
      propre.append(texte.substr(pos, longueur));
    pos += longueur;
  }
  // The cut comes last, on the cleaned text, and at the byte length of its first characters, since
  // a plain cut at `capacite` bytes could split a multi-byte character.
  propre.resize(utf8::OctetsDesPremiers(propre, capacite));
  return propre;
}

ParametrageJoueur::ParametrageJoueur() {
  nombreEntreprises = tn::NombreEntreprises;
  // The count is held between 0 and NB_ENTREPRISES_MAX because it bounds the loops and indexes
  // over the copies.
  if (nombreEntreprises < 0) nombreEntreprises = 0;
  if (nombreEntreprises > NB_ENTREPRISES_MAX) nombreEntreprises = NB_ENTREPRISES_MAX;
  for (int i = 0; i < NB_ENTREPRISES_MAX; ++i) {
    // The slots not in play take part in the exchange of colours.
    copieCouleur[i] = CouleurEntreprise[i];
    if (i >= nombreEntreprises) continue;
    copieStyle[i] = StyleEntreprise[i];
    copieNom[i] = NomEntreprise[i];
    copieInfo[i] = InfoEntreprise[i];
  }
}

void ParametrageJoueur::AfficherEntreprise(int e) {
  if (e >= 0 && e < nombreEntreprises) entrepriseAffichee = e;
}

void ParametrageJoueur::ModifierNom(std::string_view texte) {
  if (nombreEntreprises == 0) return;
  copieNom[entrepriseAffichee] = NettoyerTexteEntreprise(texte, CAPACITE_NOM_ENTREPRISE);
}

void ParametrageJoueur::ModifierInfo(std::string_view texte) {
  if (nombreEntreprises == 0) return;
  copieInfo[entrepriseAffichee] = NettoyerTexteEntreprise(texte, CAPACITE_INFO_ENTREPRISE);
}

int ParametrageJoueur::TagCouleur(int k) const {
  int tag = 0;
  // The loop runs to the end, so the last match wins: a colour shared by firms 2 and 5 gives 5. k
  // is not checked here and must be a valid swatch index.
  for (int j = 0; j < nombreEntreprises; ++j)
    if (copieCouleur[j] == PaletteCouleurs[k]) tag = j + 1;
  return tag;
}

bool ParametrageJoueur::CouleurAffichee(int k) const {
  return nombreEntreprises > 0 && copieCouleur[entrepriseAffichee] == PaletteCouleurs[k];
}

std::string ParametrageJoueur::RefusCouleur(int k) const {
  if (k < 0 || k >= NB_COULEURS_PALETTE) return {};
  const int tag = TagCouleur(k);
  if (tag == 0 || CouleurAffichee(k)) return {};
  return Composer(Msg("ParametrageJoueur_CouleurPrise"), {copieNom[tag - 1]});
}

bool ParametrageJoueur::ChoisirCouleur(int k) {
  if (k < 0 || k >= NB_COULEURS_PALETTE || nombreEntreprises == 0 || TagCouleur(k) != 0) return false;
  const Couleur choisie = PaletteCouleurs[k];
  // This exchange must come before the shown firm's colour is overwritten, as it hands that old
  // colour over. With three firms in play, a red first firm choosing the colour of slot 6 leaves
  // slot 6 red.
  for (int i = nombreEntreprises; i < NB_ENTREPRISES_MAX; ++i)
    if (copieCouleur[i] == choisie) copieCouleur[i] = copieCouleur[entrepriseAffichee];
  copieCouleur[entrepriseAffichee] = choisie;
  return true;
}

int ParametrageJoueur::StyleSelectionne() const {
  if (nombreEntreprises == 0) return -1;
  // The search stops before the last palette entry, which repeats entry 1, so a diagonal cross is
  // found as panel 1.
  for (int k = 0; k < NB_STYLES_AFFICHES; ++k)
    if (PaletteStyles[k] == copieStyle[entrepriseAffichee]) return k;
  return -1;
}

void ParametrageJoueur::ChoisirStyle(int k) {
  if (k < 0 || k >= NB_STYLES_AFFICHES || nombreEntreprises == 0) return;
  copieStyle[entrepriseAffichee] = PaletteStyles[k];
}

bool ParametrageJoueur::Valider() const {
  bool change = false;
  const auto ecrire = [&change](auto& cible, const auto& valeur) {
    if (cible != valeur) {
      cible = valeur;
      change = true;
    }
  };
  for (int i = 0; i < NB_ENTREPRISES_MAX; ++i) {
    // Colours are written for all the slots because ChoisirCouleur may have recoloured one that is
    // not in play; the other fields belong to firms in play only.
    ecrire(CouleurEntreprise[i], copieCouleur[i]);
    if (i >= nombreEntreprises) continue;
    // The texts copied by the constructor were not cleaned, so a control character already in the
    // game data becomes a blank here and counts as a change, even when nobody edited the name.
    ecrire(NomEntreprise[i], NettoyerTexteEntreprise(copieNom[i], CAPACITE_NOM_ENTREPRISE));
    ecrire(InfoEntreprise[i], NettoyerTexteEntreprise(copieInfo[i], CAPACITE_INFO_ENTREPRISE));
    ecrire(StyleEntreprise[i], copieStyle[i]);
  }
  return change;
}

}  // namespace tn
