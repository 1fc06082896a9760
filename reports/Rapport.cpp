#include "reports/Rapport.h"

#include <cmath>

#include "model/GameData.h"
#include "reports/FormatNombres.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/Toolbox.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// A font size in canvas units, rounded to the nearest unit as the printer's fonts are sized.
int TailleEnUnites(int taillePoints, int unitesParPouce) {
  return static_cast<int>(std::lround(std::abs(taillePoints) * static_cast<double>(unitesParPouce) / 72.0));
}

}  // namespace TN_FICHIER
}  // namespace

UnitesRapport UnitesImpression(const Canvas& canvas, int taillePoints) {
  UnitesRapport u;
  u.uniteX = static_cast<float>(TN_FICHIER::TailleEnUnites(taillePoints, canvas.PixelsParPouceX()));
  u.hauteurLigne =
      static_cast<float>(TronquerEntier(1.5L * std::abs(taillePoints) * X(canvas.PixelsParPouceY()) / 72.0L));
  return u;
}

Rapport::Rapport() : monnaie(&Monnaies()) {}

void Rapport::PreparerPagination(int hauteurPage, int hauteurLigne) {
  NumeroPage = 1;
  LignesParPage = hauteurLigne > 0 ? hauteurPage / hauteurLigne - 2 : 0;
}

float Rapport::SautDePage(int besoin, Canvas& canvas, float y, bool imprimante, float* hautCadre,
                          int hauteurLigne, int uniteX, bool continu) {
  if (continu) return y;
  // On a preview the pages stand one under the other: the line within the page that is drawn.
  const Etendu p = imprimante ? X(y) : X(y) - X((NumeroPage - 1) * LignesParPage);
  if (p + besoin < X(LignesParPage)) return y;

  // A section broken over two pages is closed at the foot of the first and opened again under the
  // next header: the lines carried over (an analysis) stand in a frame of their own, not between
  // two sides hanging from the header.
  const bool cadreOuvert = hautCadre != nullptr && *hautCadre != -1;
  const int droite = LARGEUR_CADRE * uniteX;
  if (cadreOuvert) {
    canvas.stylo.couleur = COULEUR_NOIR;
    canvas.stylo.epaisseur = 2;
    const int haut = TronquerEntier(X(*hautCadre));
    const int bas = TronquerEntier(X(hauteurLigne) * X(y));
    const int gauche = BordGaucheCadre(canvas);
    canvas.Ligne({gauche, haut}, {gauche, bas});
    canvas.Ligne({1, bas}, {droite, bas});
    canvas.Ligne({droite, haut}, {droite, bas});
    canvas.stylo.epaisseur = 1;
  }

  int entete = 0;
  if (imprimante) {
    if (sortie != nullptr) sortie->NouvellePage();
    entete = ImprimerEntetePage(canvas, uniteX, hauteurLigne, TitreEntete, SousTitreEntete, 0);
  } else {
    ImprimerPiedPage(canvas, LignesParPage * NumeroPage * hauteurLigne - 1, uniteX, NumeroPage);
    entete = ImprimerEntetePage(canvas, uniteX, hauteurLigne, TitreEntete, SousTitreEntete,
                                LignesParPage * NumeroPage);
  }
  const float suite = static_cast<float>(entete + 2);
  if (cadreOuvert) {
    // Half a line above the first line carried over, clear of the header and of that line's accents.
    *hautCadre = Stocker(X(hauteurLigne) * (X(suite) - 0.5L));
    const int haut = TronquerEntier(X(*hautCadre));
    canvas.stylo.couleur = COULEUR_NOIR;
    canvas.stylo.epaisseur = 2;
    canvas.Ligne({1, haut}, {droite, haut});
    canvas.stylo.epaisseur = 1;
  }
  ++NumeroPage;
  return suite;
}

float Rapport::VersMonnaie(float montant) const {
  return monnaie != nullptr ? monnaie->VersMonnaieCourante(montant) : montant;
}

std::string Rapport::TextePrix(float prix, int decimales) const {
  const char separateur = SeparateurDecimal();
  const auto forme = [&](long double v) { return FormaterValeur(v, decimales, false, separateur); };
  return monnaie != nullptr ? monnaie->TextePrix(prix, separateur, true, forme) : forme(prix);
}

std::string Rapport::TextePrixGeneral(float prix) const {
  // The price as typed, at most two decimals: the float's widening gives no digits of its own.
  const auto forme = [&](long double v) {
    return TextePrixSaisi(static_cast<double>(static_cast<float>(v)), SeparateurDecimal());
  };
  return monnaie != nullptr ? monnaie->TextePrix(prix, SeparateurDecimal(), false, forme) : forme(prix);
}

std::string Rapport::UniteMontants() const {
  const std::string unite =
      monnaie != nullptr ? monnaie->LibelleUniteCourante() + monnaie->SymboleCourant() : "";
  return Composer(Msg("Rapports_MontantsEn"), {unite});
}

void Rapport::EcrireTexte(Canvas& canvas, int x1, int x2, int y, const std::string& texte, int alignement) {
  tn::EcrireTexte(canvas, x1, x2, y, texte, alignement);
}

std::string Rapport::TronquerTexte(Canvas& canvas, const std::string& texte, int largeur) {
  return tn::TronquerTexte(canvas, texte, largeur);
}

std::string Rapport::TexteEntier(float valeur) {
  return tn::TexteEntier(valeur);
}

std::string Rapport::TexteReel(float valeur, int decimales) {
  return tn::TexteReel(valeur, decimales);
}

float Rapport::SommeChargesExceptionnelles(int entreprise, int annee) {
  float somme = 0;
  for (float montant : CHARGEEXCEPTIONNELLEMONTANT[entreprise][annee]) somme += montant;
  return somme;
}

float Rapport::SommeProduitsExceptionnels(int entreprise, int annee) {
  float somme = 0;
  for (float montant : PRODUITEXCEPTIONNELMONTANT[entreprise][annee]) somme += montant;
  return somme;
}

const char* Rapport::CleSatisfaction(float score) {
  // Fixed bands whatever the weights; each key names the bound its band stays under.
  if (score == 0) return "Rapports_satisfaction_0";
  if (score < 3) return "Rapports_satisfaction_moins_3";
  if (score < 4) return "Rapports_satisfaction_moins_4";
  if (score < 5) return "Rapports_satisfaction_moins_5";
  if (score < 6) return "Rapports_satisfaction_moins_6";
  if (score < 7) return "Rapports_satisfaction_moins_7";
  if (score < 8) return "Rapports_satisfaction_moins_8";
  return "Rapports_satisfaction_plus_8";
}

std::string Rapport::TexteSatisfactionActionnaires(int entreprise) const {
  return Msg("Rapports_satisfaction_lesactionnairessont") + " " +
         Msg(CleSatisfaction(SatisfActionnaires[entreprise][AnneeCourante]));
}

std::optional<std::string> Rapport::TexteDividendesReels(int entreprise) const {
  // The expected dividend is the payout ratio applied to the distributable result: dividing it back
  // needs a ratio above 0.
  if (!(RATIODIVIDENDES > 0)) return std::nullopt;
  const float distribuable =
      Stocker(std::floor(X(DividendeEspere[entreprise][AnneeCourante]) / X(RATIODIVIDENDES)));
  if (!std::isfinite(distribuable)) return std::nullopt;
  return LibelleDeuxPoints(Msg("Rapports_Comptable_DividendesReels1") + " " +
                           Msg("Rapports_Comptable_DividendesReels2")) +
         " " + FormaterValeur(VersMonnaie(distribuable), 0);
}

std::string Rapport::TexteInvestissementMaximum(int entreprise) const {
  const float capacite = VersMonnaie(CAPFIRAISONNABLE[entreprise][AnneeCourante]);
  return Msg("Rapports_Uninvestissementenmachinese enrecherchesuperieura") + " " +
         FormaterValeur(capacite, 0) + " " + Msg("Rapports_nestpossiblequaveclautorisationdubanquier");
}

}  // namespace tn
