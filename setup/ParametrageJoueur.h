#pragma once
// The firms' personalisation: each firm in play gets a name, a free information text, a colour and
// a brush style. The animator edits a working copy; the game data change only when it is accepted.
//
// Colours tell the firms apart in charts and legends, so two firms in play never take one colour
// here: a swatch held by a firm in play cannot be chosen, and a slot not in play that held the
// chosen colour receives the firm's old one, which keeps the ten slots distinct when they were.
// Styles are shared freely.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/GameTypes.h"

namespace tn {

constexpr int NB_COULEURS_PALETTE = 16;  // shown as 4 rows of 4, row by row
constexpr int COLONNES_PALETTE = 4;
constexpr int NB_STYLES_PALETTE = 8;
constexpr int NB_STYLES_AFFICHES = 7;  // the last entry repeats the diagonal cross and is never shown

// The colours offered; entries 0 to 9 are also the firms' colours in a new game.
extern const std::array<Couleur, NB_COULEURS_PALETTE> PaletteCouleurs;
// The brush styles offered, as saved in the game file; the clear brush (1) is never offered.
extern const std::array<std::uint8_t, NB_STYLES_PALETTE> PaletteStyles;

// Characters a typed name may have; a longer name read from a game file is kept.
constexpr std::size_t LONGUEUR_SAISIE_NOM = 28;

// The text as it may reach the game file: every control character (line breaks and tabs that a
// paste brings, which the file cannot escape) becomes a blank, and the text is cut at `capacite`
// characters.
std::string NettoyerTexteEntreprise(std::string_view texte, std::size_t capacite);

class ParametrageJoueur {
 public:
  // The working copy, taken from the game data; the first firm is shown.
  ParametrageJoueur();

  int NombreEntreprises() const { return nombreEntreprises; }
  int EntrepriseAffichee() const { return entrepriseAffichee; }
  void AfficherEntreprise(int e);

  const std::string& Nom(int e) const { return copieNom[e]; }
  const std::string& Info(int e) const { return copieInfo[e]; }
  Couleur CouleurSlot(int i) const { return copieCouleur[i]; }
  std::uint8_t Style(int e) const { return copieStyle[e]; }

  // The shown firm's name and information text, cleaned as they would be written.
  void ModifierNom(std::string_view texte);
  void ModifierInfo(std::string_view texte);

  // Swatch k (0 to 15): the number, from 1, of the firm in play whose colour it is (the highest
  // when several share it), 0 when no firm in play holds it.
  int TagCouleur(int k) const;
  // Swatch k holds the shown firm's colour.
  bool CouleurAffichee(int k) const;
  // Gives the shown firm swatch k's colour; false, changing nothing, when a firm in play holds it.
  bool ChoisirCouleur(int k);
  // Why swatch k cannot be chosen for the shown firm: the message naming the other firm that holds
  // it; empty when it can, or when the shown firm holds it already.
  std::string RefusCouleur(int k) const;

  // The shown style panel (0 to 6) whose style is the shown firm's, -1 when none is.
  int StyleSelectionne() const;
  // Gives the shown firm the style of panel k (0 to 6).
  void ChoisirStyle(int k);

  // Writes the working copy into the game data; true when something there changed.
  bool Valider() const;

 private:
  int nombreEntreprises = 0;
  int entrepriseAffichee = 0;
  std::array<Couleur, NB_ENTREPRISES_MAX> copieCouleur{};
  std::array<std::uint8_t, NB_ENTREPRISES_MAX> copieStyle{};
  std::array<std::string, NB_ENTREPRISES_MAX> copieNom;
  std::array<std::string, NB_ENTREPRISES_MAX> copieInfo;
};

}  // namespace tn
