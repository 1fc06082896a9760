/*
 * Keeps the state and choices behind the year-end report window free of any window code. A fixed
 * table describes the tabs, the edition code sets their order and some captions, and the firm
 * index changes only through Choisir. Peindre joins them: it takes the tab's row, restarts the
 * page count where the row asks, and runs its builder for the current firm. The line it returns is
 * what HauteurBoite turns into a pixel height.
 */
#include "reports/FenetreRapports.h"

#include <algorithm>
#include <cmath>

#include "model/Arithmetic.h"
#include "model/GameData.h"
#include "platform/SortieImpression.h"
#include "reports/SectionComptable.h"
#include "reports/SectionFinanciere.h"
#include "reports/SectionSynthese.h"
#include "reports/SectionsOperationnelles.h"
#include "services/Document.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Messages.h"

namespace tn {

// Rows must stay in IndexOnglet order, because Peindre uses the tab number directly as an index.
// The table is built once, on the first call, so references to its rows stay valid.
const std::vector<OngletRapport>& OngletsRapport() {
  // clang-format off
  static const std::vector<OngletRapport> onglets = {
    {"TabSheetSynthese",   "SBSynthese",   "PBSynthese",   "Rapports_Synthese",                  DessinerSynthese,   false},
    {"TabSheetComptable",  "SBComptable",  "PBComptable",  "Rapports_Comptable",                 DessinerComptable,  false},
    {"TabSheetFinancier",  "ScrollBox1",   "PBFinancier",  "Rapports_Financier",                 DessinerFinancier,  false},
    {"TabSheetRH",         "ScrollBox3",   "PBRH",         "Rapports_RH",                        DessinerRH,         false},
    {"TabSheetTechnique",  "SBTechnique",  "PBTechnique",  "Rapports_Technique_et_scientifique", DessinerTechnique,  true},
    {"TabSheetCommercial", "SBCommercial", "PBCommercial", "Rapports_Commercial",                DessinerCommercial, true},
    {"TabSheetPrevisions", "ScrollBox6",   "PBPrevisions", "Rapports_Financier_Previsions",      DessinerPrevisions, true},
    {"TabSheetSimplifie",  "SBSimplifie",  "PBSimplifie",  "Rapports_Simplifie",                 nullptr,            true},
  };
  // clang-format on
  return onglets;
}

DispositionOnglets Disposition(int edition) {
  DispositionOnglets d;
  for (int k = 0; k < NB_ONGLETS_RAPPORT; ++k) d.ordre.push_back(k);
  d.actif = ONGLET_SYNTHESE;
  // The edition of simplified reports opens on them.
  if (edition == 6) {
    // Works by position because ordre still holds 0 to 7 in sequence here. The result is 7, 0, 1,
    // 2, 3, 4, 5, 6; actif stays a table index, not a place in that order.
    d.ordre.erase(d.ordre.begin() + ONGLET_SIMPLIFIE);
    d.ordre.insert(d.ordre.begin(), ONGLET_SIMPLIFIE);
    d.actif = ONGLET_SIMPLIFIE;
  }
  return d;
}

const char* CleBoutonImprimer(int edition) {
  return edition >= 5 && edition <= 9 ? "Rapports_Imprimer" : "Rapports_Imprimer_export";
}

// Refused for edition 1 and editions 5 to 8; every other code gets it.
bool ExplicationClimatOfferte(int edition) {
  return edition != 1 && (edition < 5 || edition > 8);
}

UnitesRapport UnitesOnglet(int hauteurPolicePixels) {
  UnitesRapport u;
  u.uniteX = static_cast<float>(hauteurPolicePixels);
  // A 13-pixel font gives 19.5, so a line of 19 pixels.
  u.hauteurLigne = static_cast<float>(TronquerEntier(1.5L * hauteurPolicePixels));
  return u;
}

int HauteurPolicePixels(int taillePoints, int pixelsParPouce) {
  // The sign of the size is dropped, and dividing as double keeps the fraction for the rounding:
  // 10 points at 96 pixels per inch is 13.33, so 13.
  return static_cast<int>(std::lround(std::abs(taillePoints) * static_cast<double>(pixelsParPouce) / 72.0));
}

int HauteurBoite(float ligneAtteinte) {
  return TronquerEntier(X(ligneAtteinte)) * FenetreRapports::PIXELS_PAR_LIGNE;
}

bool FenetreRapports::Precedent() {
  // No bounds test here: from firm 0 this asks for -1, which Choisir refuses.
  return Choisir(numEntreprise - 1);
}

bool FenetreRapports::Suivant() {
  return Choisir(numEntreprise + 1);
}

bool FenetreRapports::Choisir(int entreprise) {
  // The firm already shown is refused too, so true always means that the index changed.
  if (entreprise < 0 || entreprise >= NombreEntreprises || entreprise == numEntreprise) return false;
  numEntreprise = entreprise;
  return true;
}

BoutonEntreprise FenetreRapports::Bouton(int k) const {
  BoutonEntreprise b;
  // A firm past the tenth has no button but can still be reached through Suivant.
  b.visible = k >= 0 && k < NombreEntreprises && k < NB_BOUTONS;
  if (b.visible && k == numEntreprise) {
    b.gras = true;
    b.couleur = CouleurEntreprise[k];
  }
  return b;
}

bool FenetreRapports::PrecedentVisible() const {
  return numEntreprise != 0;
}

bool FenetreRapports::SuivantVisible() const {
  return numEntreprise < NombreEntreprises - 1;
}

Couleur FenetreRapports::CouleurBandeau() const {
  return CouleurEntreprise[numEntreprise];
}

Couleur FenetreRapports::CouleurTexteBandeau() const {
  return CouleurTexteSur(CouleurBandeau());
}

std::string FenetreRapports::TexteEntreprise() const {
  return LibelleDeuxPoints(Msg("Rapports_Entreprise_maj") + " " + std::to_string(numEntreprise + 1)) + " " +
         NomEntreprise[numEntreprise];
}

std::string FenetreRapports::TexteAnnee() {
  return std::to_string(AnneeCalendaire(AnneeCourante));
}

std::string FenetreRapports::TexteUnite() const {
  if (rapport.monnaie == nullptr) return "";
  return rapport.monnaie->LibelleUniteCourante() + rapport.monnaie->SymboleCourant();
}

float FenetreRapports::Peindre(int onglet, Canvas& canvas, const UnitesRapport& unites) {
  if (onglet < 0 || onglet >= NB_ONGLETS_RAPPORT) return 0;
  const OngletRapport& o = OngletsRapport()[onglet];
  // The report object outlives each painting, so without this the count would go on from the
  // previous one.
  if (o.remetPage) rapport.NumeroPage = 1;
  // Must come before the builder call below, since this tab's builder is null. The units passed in
  // are not used here.
  if (onglet == ONGLET_SIMPLIFIE)
    return static_cast<float>(
        sortie != nullptr ? DessinerRapportSimplifie(rapport, canvas, numEntreprise, false, true, *sortie)
                          : DessinerRapportSimplifie(rapport, canvas, numEntreprise, false, true));
  float hautCadre = -1;
  return o.constructeur(rapport, canvas, unites.uniteX, unites.hauteurLigne, 1, false, numEntreprise,
                        &hautCadre, true);
}

void FenetreRapports::PreparerImprimante(SortieImpression& imprimante) {
  OrienterImprimante(imprimante, OrientationPage::Portrait);
}

}  // namespace tn
