#pragma once
// The curve buttons of the parameter editor: which curves each one opens in the curve editor,
// with which settings, title and caption, and what it writes back once the editor has closed.
// The editor itself writes the curves into the game and recomputes the years on OK or Apply.

#include <string>
#include <vector>

namespace tn {

class EditionCourbe;
class GestionnaireMonnaie;

enum class BoutonCourbe {
  ECPA,  // the four demand-split weights of product A, balanced on rigidity
  ECPB,
  ECPC,
  Demande,         // theoretical market demand of A, B and C
  Prix,            // theoretical average prices of A, B and C
  Vieillissement,  // machine yield by age 0 to 4
  ExperienceOuvrier,
  HausseSalaireEsperee,
  SemainesTravailAnnuel,
  DelaiPaiementClients,
  DelaiPaiementFournisseurs,
  ClimatSocial,  // the seven social-climate weights, balanced on the wage weight
};

inline constexpr BoutonCourbe BOUTONS_COURBES[] = {
    BoutonCourbe::ECPA,
    BoutonCourbe::ECPB,
    BoutonCourbe::ECPC,
    BoutonCourbe::Demande,
    BoutonCourbe::Prix,
    BoutonCourbe::Vieillissement,
    BoutonCourbe::ExperienceOuvrier,
    BoutonCourbe::HausseSalaireEsperee,
    BoutonCourbe::SemainesTravailAnnuel,
    BoutonCourbe::DelaiPaiementClients,
    BoutonCourbe::DelaiPaiementFournisseurs,
    BoutonCourbe::ClimatSocial,
};

// What a button reads of the parameter editor and the services when it is pressed.
struct ContexteBoutonCourbe {
  // The demand multiplier's field as typed, applied or not.
  std::string texteMultiplicateurDemande;
  // The prices are edited in the reference currency, whose unit and symbol label them.
  const GestionnaireMonnaie* monnaies = nullptr;
  // The animator has already agreed, in the parameter editor, that every year be computed again:
  // the curve editor opens unlocked and does not ask it again.
  bool recalculAccepte = false;
};

// Configures a fresh editor for the button: Vider, the settings, the curves, the title, the
// caption and the maximum.
void ConfigurerCourbe(BoutonCourbe bouton, EditionCourbe& edition, const ContexteBoutonCourbe& contexte);

// After the editor has closed, whatever its answer: the curves kept twice get their file copy
// from their working copy (the weights of the button's product, the three prices).
void TerminerCourbe(BoutonCourbe bouton);

// The values a button's curves hold in the game, and the name they go under: the curve editor's
// caption, followed by the product for the weights of one product's sales.
struct ReleveCourbes {
  BoutonCourbe bouton = BoutonCourbe::ECPA;
  std::string nom;
  std::vector<float> valeurs;
};
ReleveCourbes ReleverCourbes(BoutonCourbe bouton, const ContexteBoutonCourbe& contexte);

// The demand window's title: the curves are per firm and per unit of the multiplier. A field that
// is not a whole number counts as 100; the multiplier's upper bound caps it.
std::string TitreDemande(const std::string& texteMultiplicateur);

// The price window's title: the reference currency's unit and symbol.
std::string TitrePrix(const GestionnaireMonnaie* monnaies);

}  // namespace tn
