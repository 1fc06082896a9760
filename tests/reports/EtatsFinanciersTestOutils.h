#pragma once
// What the financial-statement tests share: a firm's year filled so that every optional line of the
// statements is drawn, and the amounts a drawing wrote read back with their places.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/GameData.h"
#include "tests/reports/RapportFixture.h"
#include "tests/support/CanvasEnregistreur.h"

namespace tn::test {

// Every line the balance sheet may draw, for firm e in year a, in whole amounts: three products in
// stock, receivables, both exceptional resources and every kind of debt, each a figure of its own.
// Both sides total 13 870, as the engine's totals say: no rounding difference.
inline void RemplirBilanComplet(int e, int a) {
  IMMO[e][a] = 12000;
  STA[e][a] = 10;
  STB[e][a] = 20;
  STC[e][a] = 30;
  VALSTOCKAGEA = 5;
  VALSTOCKAGEB = 4;
  VALSTOCKAGEC = 3;
  STOCKS[e][a] = 200;  // the gross 220 less a depreciation of 20
  DEPRECIATIONSTOC[e][a] = 20;
  CreanceClients[e][a] = 1000;
  BANQUE[e][a] = 670;
  CAPITAL[e][a] = 10000;
  REPORT[e][a] = -300;
  RESULTAT[e][a] = 700;
  RessourceExceptionnellePropreMontant[e][a] = 400;
  RessourceExceptionnellePropreDescription[e][a] = "Subvention";
  RessourceExceptionnelleDetteMontant[e][a] = 250;
  RessourceExceptionnelleDetteDescription[e][a] = "Avance";
  EmpruntTotal[e][a] = 2000;
  DetteFournisseurs[e][a] = 150;
  DETTEFISCALE[e][a] = 100;
  Decouvert[e][a] = 500;
  InteretsSurEmprunt[e][a] = 40;
  InteretsSurDecouvert[e][a] = 30;
  TotalActif[e][a] = 12000 + 200 + 1000 + 670;
  CAPITPRO[e][a] = 10000 - 300 + 700 + 400;
  TotalDettes[e][a] = 250 + 2000 + 150 + 100 + 500 + 40 + 30;
  TotalPassif[e][a] = 10800 + 3070;
}

// The statements of firm E drawn from line 0, products named Alpha, Beta and Gamma.
class EtatsFinanciersFixture : public RapportFixture {
 protected:
  static constexpr int E = 1;
  using Ligne = std::vector<std::string>;  // the texts of one row, left to right

  void SetUp() override {
    RapportFixture::SetUp();
    NomProduitA = "Alpha";
    NomProduitB = "Beta";
    NomProduitC = "Gamma";
    resultatExploitationAfficheDansCompteResultat = 0;
  }
};

// A number as the statements write it ("-1 234", "+2 000.5"); nothing for any other text.
inline std::optional<double> LireMontant(const std::string& texte) {
  std::string chiffres;
  for (char c : texte) {
    if (c == ' ') continue;
    if (!(c == '-' || c == '+' || c == '.' || (c >= '0' && c <= '9'))) return std::nullopt;
    chiffres += c;
  }
  if (chiffres.empty() || chiffres == "-" || chiffres == "+") return std::nullopt;
  return std::stod(chiffres);
}

// Every amount drawn, by its row and its right end (amounts are right-aligned): the same place in
// two drawings of the same year holds the same line's amount.
inline std::map<std::pair<int, int>, double> MontantsParPlace(const CanvasEnregistreur& canvas) {
  std::map<std::pair<int, int>, double> montants;
  for (const Trace& t : canvas.DeType(Trace::Type::Texte))
    if (const auto m = LireMontant(t.texte))
      montants[{t.points[0].y, t.points[0].x + canvas.largeurCaractere * static_cast<int>(t.texte.size())}] =
          *m;
  return montants;
}

}  // namespace tn::test
