/*
 * Builds the texts of the four synthesis pages from the game's global tables, for one year and the
 * first firms. CalculerSynthese walks the columns by their 1-based number: the column description
 * gives the format, the money flag and the year to read, while TableColonne gives the table, so
 * both lists must keep the same order. Each cell then goes through TexteFigureSynthese, which
 * converts and formats. Averages follow two paths: product pages average stored amounts and
 * convert the result, the last page sums amounts already converted. Nothing is cached, so a change
 * of year, currency or separator needs a new call.
 */
#include "views/Synthese.h"

#include "model/GameData.h"
#include "reports/FormatNombres.h"
#include "services/ChampNombre.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Toolbox.h"
#include "views/Indice.h"

namespace tn {

namespace {
namespace TN_FICHIER {

using F = FormatSynthese;

// The average rows always carry one decimal on screen.
std::string TexteMoyenne(float moyenne, char separateur) {
  // Takes the place of the column's own form, so a whole-number column can still show an average
  // such as 12.5.
  return TexteUneDecimaleSynthese(moyenne, separateur);
}

// The screen form of a column's cells.
std::string (*FormeEcran(FormatSynthese format))(float, char) {
  // Prix shares the whole form with Entier because the decimals of a converted price are decided
  // later, in TexteFigureSynthese.
  switch (format) {
    case F::General:
      return TexteGeneralSynthese;
    case F::UneDecimale:
      return TexteUneDecimaleSynthese;
    case F::Entier:
    case F::Prix:
      break;
  }
  return FormatMontantSynthese;
}

}  // namespace TN_FICHIER
}  // namespace

// clang-format off
const std::array<ColonneSynthese, NB_COLONNES_PRODUIT>& ColonnesProduit() {
  // Entry k - 1 describes column k and must match entry k - 1 of each product row in TableColonne:
  // inserting or moving a column here means doing the same there. Being static, the array is built
  // once and the returned reference stays valid.
  static const std::array<ColonneSynthese, NB_COLONNES_PRODUIT> colonnes = {{
      {"StockInitial",  "Synthese_StockInitialLigne1",  "Synthese_StockInitialLigne2",  false, TN_FICHIER::F::General,     true},
      {"Production",    "",                             "Synthese_Production",          false, TN_FICHIER::F::General,     false},
      {"Ventes",        "",                             "Synthese_Ventes",              false, TN_FICHIER::F::General,     false},
      {"StockFinal",    "Synthese_StockFinalLigne1",    "Synthese_StockFinalLigne2",    false, TN_FICHIER::F::General,     false},
      {"Prix",          "",                             "Synthese_Prix",                true,  TN_FICHIER::F::Prix,        false},
      {"Publicite",     "Synthese_PublicitéLigne1",     "Synthese_PublicitéLigne2",     true,  TN_FICHIER::F::Entier,      false},
      {"BudgetQualite", "Synthese_BudgetQualiteLigne1", "Synthese_BudgetQualiteLigne2", true,  TN_FICHIER::F::Entier,      false},
      {"NoteQualite",   "Synthese_NoteQualiteLigne1",   "Synthese_NoteQualiteLigne2",   false, TN_FICHIER::F::UneDecimale, false},
  }};
  return colonnes;
}

// Same pairing as the product columns, here with the `autres` list of TableColonne. No column of
// this page is flagged for the previous year, and CalculerSynthese reads them all at year a
// without testing the flag.
const std::array<ColonneSynthese, NB_COLONNES_AUTRES>& ColonnesAutres() {
  static const std::array<ColonneSynthese, NB_COLONNES_AUTRES> colonnes = {{
      {"Salaire",              "",                                    "Synthese_Salaire",                    true,  TN_FICHIER::F::Prix,        false},
      {"Ouvriers",             "",                                    "",                                    false, TN_FICHIER::F::General,     false},
      {"RendementReel",        "Synthese_RendementReelLigne1",        "Synthese_RendementReelLigne2",        false, TN_FICHIER::F::UneDecimale, false},
      {"NBMachinesClassiques", "Synthese_NBMachinesClassiquesLigne1", "Synthese_NBMachinesClassiquesLigne2", false, TN_FICHIER::F::General,     false},
      {"NBMachinesModernes",   "Synthese_NBMachinesModernesLigne1",   "Synthese_NBMachinesModernesLigne2",   false, TN_FICHIER::F::General,     false},
      {"RechercheCumulee",     "Synthese_RechercheCumuleeLigne1",     "Synthese_RechercheCumuleeLigne2",     true,  TN_FICHIER::F::Entier,      false},
      {"DettesBancaires",      "Synthese_DettesBancairesLigne1",      "Synthese_DettesBancairesLigne2",      true,  TN_FICHIER::F::Entier,      false},
      {"Report",               "Synthese_ReportLigne1",               "Synthese_ReportLigne2",               true,  TN_FICHIER::F::UneDecimale, false},
      {"Resultat",             "Synthese_ResultatLigne1",             "Synthese_ResultatLigne2",             true,  TN_FICHIER::F::UneDecimale, false},
      {"DividendesAVerser",    "Synthese_DividendesAVerserLigne1",    "Synthese_DividendesAVerserLigne2",    true,  TN_FICHIER::F::UneDecimale, false},
  }};
  return colonnes;
}
// clang-format on

const TableauEntrepriseAnnee& PrixProduit(int p) {
  // Any p other than 0 or 1 gives product C's prices.
  return p == 0 ? PVA : p == 1 ? PVB : PVC;
}

// A negative p selects the page of other information. k starts at 1 and is not checked, so it must
// stay within the page's column count. The local arrays hold only pointers; the reference returned
// is to a global table and outlives the call.
const TableauEntrepriseAnnee& TableColonne(int p, int k) {
  if (p < 0) {
    const TableauEntrepriseAnnee* autres[NB_COLONNES_AUTRES] = {&SAL,
                                                                &NOMBREDOUVRIER,
                                                                &RendementReel,
                                                                &PARCMACHINECLASSIQUE,
                                                                &PARCMACHINEMODERNE,
                                                                &BUDGETRECHERCHECUMULE,
                                                                &Decouvert,
                                                                &REPORT,
                                                                &RESULTAT,
                                                                &DividendeVerse};
    return *autres[k - 1];
  }
  // Columns 1 and 4 read the same stock table: the opening stock is the previous year's closing
  // stock, told apart by `anneePrecedente` in the column's description.
  const TableauEntrepriseAnnee* produits[3][NB_COLONNES_PRODUIT] = {
      {&STA, &QuantiteProduiteA, &VentesReellesA, &STA, &PVA, &PBA, &QLA, &NoteQualiteA},
      {&STB, &QuantiteProduiteB, &VentesReellesB, &STB, &PVB, &PBB, &QLB, &NoteQualiteB},
      {&STC, &QuantiteProduiteC, &VentesReellesC, &STC, &PVC, &PBC, &QLC, &NoteQualiteC},
  };
  return *produits[p][k - 1];
}

std::string TexteGeneralSynthese(float valeur, char separateur) {
  // Widening to double keeps the float's binary error, which 15 digits can reveal: 0.1f is about
  // 0.100000001490116.
  return TexteGeneralChiffres(static_cast<double>(valeur), 15, separateur);
}

std::string TexteUneDecimaleSynthese(float valeur, char separateur) {
  return TexteFixeChiffres(static_cast<double>(valeur), 1, 10, separateur);
}

std::string FormatMontantSynthese(float valeur, char separateur) {
  return TexteFixeChiffres(static_cast<double>(valeur), 0, 10, separateur);
}

std::string FormatMontantSynthese(float valeur) {
  return FormatMontantSynthese(valeur, SeparateurDecimal());
}

// `valeur` must come in unconverted, since the conversion happens here; passing an amount already
// in the display currency would convert it twice.
std::string TexteFigureSynthese(const ColonneSynthese& colonne, const GestionnaireMonnaie& monnaies,
                                float valeur, char separateur, std::string (*forme)(float, char)) {
  const float montre = colonne.monnaie ? monnaies.VersMonnaieCourante(valeur) : valeur;
  if (colonne.ecran != TN_FICHIER::F::Prix) return forme(montre, separateur);
  // TextePrix receives the stored amount, not `montre`. The callback ignores its argument and
  // formats the amount converted above, so both start from the same figure.
  return monnaies.TextePrix(valeur, separateur, false,
                            [&](long double) { return forme(montre, separateur); });
}

// The price is tested at year a even when the values come from a - 1. With prices 10, 0 and 12
// this year and opening stocks 100, 50 and 300, the second firm is skipped and the mean is (100 +
// 300) / 2 = 200.
float MoyenneProduit(const TableauEntrepriseAnnee& valeurs, const TableauEntrepriseAnnee& prix, int a,
                     int nombreEntreprises, bool anneePrecedente) {
  float somme = 0.0f;
  int n = 0;
  for (int e = 0; e < nombreEntreprises; ++e) {
    // A firm that does not sell the product this year counts in none of its averages.
    if (prix[e][a] == 0.0f) continue;
    somme += valeurs[e][anneePrecedente ? a - 1 : a];
    ++n;
  }
  // With no seller the sum has no divisor, hence the explicit 0.
  return n == 0 ? 0.0f : somme / static_cast<float>(n);
}

// Year a must be at least 1, because the opening stock column reads a - 1, and the firm count must
// fit the tables.
Synthese CalculerSynthese(const GestionnaireMonnaie& monnaies, int a, int nombreEntreprises,
                          char separateur) {
  Synthese s;
  const int n = nombreEntreprises;
  for (int p = 0; p < 3; ++p) {
    PageSynthese& page = s.pages[Indice(p)];
    const TableauEntrepriseAnnee& prix = PrixProduit(p);
    bool vendu = false;
    // One non-zero price is enough for the product to count as sold; this decides how the averages
    // below are written.
    for (int e = 0; e < n; ++e) vendu = vendu || prix[e][a] != 0.0f;
    page.lignes.assign(Indice(n), {});
    // The name goes in first so that column k lands at index k of the row. `moyennes` has no name
    // entry, so its column k sits at k - 1.
    for (int e = 0; e < n; ++e) page.lignes[Indice(e)].push_back(NomEntreprise[e]);
    for (int k = 1; k <= NB_COLONNES_PRODUIT; ++k) {
      const ColonneSynthese& c = ColonnesProduit()[Indice(k - 1)];
      const TableauEntrepriseAnnee& table = TableColonne(p, k);
      const int annee = c.anneePrecedente ? a - 1 : a;
      // Firms that do not sell the product still get their cells; they are left out of the average
      // alone.
      for (int e = 0; e < n; ++e)
        page.lignes[Indice(e)].push_back(
            TexteFigureSynthese(c, monnaies, table[e][annee], separateur, TN_FICHIER::FormeEcran(c.ecran)));
      if (!vendu) {
        // An unsold product passes a plain "0" as its form, where TexteMoyenne would write a zero
        // with one decimal.
        page.moyennes.push_back(
            TexteFigureSynthese(c, monnaies, 0.0f, separateur, [](float, char) { return std::string("0"); }));
        continue;
      }
      // The mean of the stored amounts is converted once.
      const float moyenne = MoyenneProduit(table, prix, a, n, c.anneePrecedente);
      page.moyennes.push_back(
          TexteFigureSynthese(c, monnaies, moyenne, separateur, TN_FICHIER::TexteMoyenne));
    }
  }

  PageSynthese& autres = s.pages[PAGE_AUTRES_INFORMATIONS];
  autres.lignes.assign(Indice(n), {});
  for (int e = 0; e < n; ++e) autres.lignes[Indice(e)].push_back(NomEntreprise[e]);
  for (int k = 1; k <= NB_COLONNES_AUTRES; ++k) {
    const ColonneSynthese& c = ColonnesAutres()[Indice(k - 1)];
    const TableauEntrepriseAnnee& table = TableColonne(-1, k);
    // Every firm counts here; amounts are converted before they are summed.
    float somme = 0.0f;
    for (int e = 0; e < n; ++e) {
      // `v` serves the sum alone. The cell below is given the stored amount, because
      // TexteFigureSynthese does its own conversion.
      const float v = c.monnaie ? monnaies.VersMonnaieCourante(table[e][a]) : table[e][a];
      autres.lignes[Indice(e)].push_back(
          TexteFigureSynthese(c, monnaies, table[e][a], separateur, TN_FICHIER::FormeEcran(c.ecran)));
      somme += v;
    }
    // The mean is already in the display currency, so it goes straight to TexteMoyenne;
    // TexteFigureSynthese would convert it again. With no firm, "0" avoids a division by zero.
    autres.moyennes.push_back(n > 0 ? TN_FICHIER::TexteMoyenne(somme / static_cast<float>(n), separateur)
                                    : "0");
  }
  return s;
}

}  // namespace tn
