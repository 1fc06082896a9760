#include "reports/SectionCommerciale.h"

#include <algorithm>
#include <array>
#include <vector>

#include "model/GameData.h"
#include "model/Utf8.h"
#include "reports/FormatNombres.h"
#include "reports/NotesCommerciales.h"
#include "reports/SectionFidelite.h"
#include "services/ChampNombre.h"
#include "services/Messages.h"
#include "services/TextesNiveaux.h"
#include "services/Toolbox.h"

namespace tn {

namespace {
namespace TN_FICHIER {

struct TablesProduit {
  const std::string& nom;
  const TableauEntrepriseAnnee& prix;
  const TableauEntrepriseAnnee& publicite;
  const TableauEntrepriseAnnee& budgetQualite;
  const TableauEntrepriseAnnee& noteQualite;
  const TableauEntrepriseAnnee& ventes;
  const TableauEntrepriseAnnee& image;
  const TableauEntrepriseAnnee& partVolume;
  const TableauEntrepriseAnnee& partValeur;
  const SerieAnnuelle& prixMoyen;
  const SerieAnnuelle& publiciteMoyenne;
  const SerieAnnuelle& qualiteMoyenne;
  const MatriceSousTraitance& achats;
  const MatriceSousTraitance& prixSousTraitance;
};

const TablesProduit& TablesDuProduit(int p) {
  static const TablesProduit kProduits[] = {
      {NomProduitA, PVA, PBA, QLA, NoteQualiteA, VentesReellesA, IMAA, PartDeMarcheEnVolumeProduitA,
       PartDeMarcheEnValeurProduitA, PVMOYA, COMOYA, QLMOYA, AchatSsTraitACalcule, PrixSsTraitA},
      {NomProduitB, PVB, PBB, QLB, NoteQualiteB, VentesReellesB, IMAB, PartDeMarcheEnVolumeProduitB,
       PartDeMarcheEnValeurProduitB, PVMOYB, COMOYB, QLMOYB, AchatSsTraitBCalcule, PrixSsTraitB},
      {NomProduitC, PVC, PBC, QLC, NoteQualiteC, VentesReellesC, IMAC, PartDeMarcheEnVolumeProduitC,
       PartDeMarcheEnValeurProduitC, PVMOYC, COMOYC, QLMOYC, AchatSsTraitCCalcule, PrixSsTraitC},
  };
  return kProduits[p];
}

// The market table: the product, then eight columns 6.5 wide.
constexpr std::array<float, 10> GrilleMarche() {
  std::array<float, 10> g{1};
  for (int i = 1; i < 10; ++i) g[i] = 6.5f * static_cast<float>(i - 1) + 14;
  return g;
}
// The sub-contracting table: the partner, the product, then four columns 8.2 wide.
constexpr std::array<float, 7> GrilleSousTraitance() {
  std::array<float, 7> g{1, 15};
  for (int i = 2; i < 7; ++i) g[i] = 8.2f * static_cast<float>(i - 1) + 25;
  return g;
}
constexpr std::array<float, 10> kMarche = GrilleMarche();
constexpr std::array<float, 7> kSousTraitance = GrilleSousTraitance();

// Left edge of the three product columns of the competition table.
constexpr float kColonneProduit[] = {16, 32, 48};

// Where a product's price may run to in the competition table: the next product's column, or
// the result's for the last.
float FinPrix(int produit) {
  return produit + 1 < 3 ? kColonneProduit[produit + 1] : 59;
}

// A flow of sub-contracting between the firm and one partner for one product.
struct Echange {
  int partenaire;
  int produit;
  float achat;  // bought by the firm from the partner
  float vente;  // bought by the partner from the firm
};

std::vector<Echange> Echanges(int e, int a) {
  std::vector<Echange> echanges;
  // Every party, the firm itself included, and the animator last; every product, in play or not.
  for (int j = 0; j <= NombreEntreprises; ++j)
    for (int p = 0; p < NB_PRODUITS_MAX; ++p) {
      const MatriceSousTraitance& achats = TablesDuProduit(p).achats;
      const Echange echange{j, p, achats[e][j][a], achats[j][e][a]};
      if (echange.achat != 0 || echange.vente != 0) echanges.push_back(echange);
    }
  return echanges;
}

}  // namespace TN_FICHIER
}  // namespace

float DessinerCommercial(Rapport& rapport, Canvas& canvas, float uniteX, float hauteurLigne, float y,
                         bool imprimante, int e, float* hautCadre, bool continu) {
  const int a = AnneeCourante;
  const int ux = TronquerEntier(X(uniteX));
  const int hl = TronquerEntier(X(hauteurLigne));
  const int produits = std::max(0, std::min<int>(NombreProduits, NB_PRODUITS_MAX));
  const bool sousTraitance = ModuleSousTraitance != 0 && autoriseSousTraitance != 0;
  const auto px = [&](float colonne) { return Pixel(colonne, uniteX); };
  const auto py = [&](float ligne) { return Pixel(ligne, hauteurLigne); };
  const auto texte = [&](float colonne, int pixelY, const std::string& t) {
    canvas.SortieTexte(px(colonne), pixelY, t);
  };
  // A figure from its column, set smaller where it would run into the column `fin`.
  const auto chiffre = [&](float colonne, float fin, int pixelY, const std::string& t) {
    SortieTexteAjuste(canvas, px(colonne), pixelY, t, px(fin) - px(colonne));
  };
  const auto intitule = [&](const char* cle, int releve) {
    canvas.police.style |= STYLE_GRAS;
    texte(28, py(y) - releve, Msg(cle));
    canvas.police.style = STYLE_AUCUN;
    y += 1;
  };
  const auto saut = [&](int besoin) {
    y = rapport.SautDePage(besoin, canvas, y, imprimante, hautCadre, hl, ux, continu);
  };
  const auto montant = [&](float valeur, int decimales) {
    return FormaterValeur(rapport.VersMonnaie(valeur), decimales, false, SeparateurDecimal());
  };
  const auto rectangle = [&](float x1, float y1, float x2, float y2, int epaisseur) {
    DessinerRectangle(canvas, px(x1), py(y1), px(x2), py(y2), epaisseur, BROSSE_VIDE, COULEUR_BLANC);
  };

  *hautCadre =
      static_cast<float>(DessinerTitreSection(canvas, 1, py(y), ux, hl, Msg("Rapports_RAPPORTCOMMERCIAL")));
  y += 2;

  // The firm's market against the market's means.
  if (sousTraitance) intitule("Rapports_Commercial_Marche_Grand_Public", 2);
  {
    static const char* const kEntetes[][2] = {
        {"Rapports_CommercialPrixDeVente1", "Rapports_CommercialPrixDeVente2"},
        {"Rapports_CommercialPrixMoyenDuMarche1", "Rapports_CommercialPrixMoyenDuMarche2"},
        {"Rapports_CommercialBudgetPublicitaire1", "Rapports_CommercialBudgetPublicitaire2"},
        {"Rapports_CommercialBudgetPubMoyDuMarche1", "Rapports_CommercialBudgetPubMoyDuMarche2"},
        {"Rapports_CommercialBudgetQualite1", "Rapports_CommercialBudgetQualite2"},
        {"Rapports_CommercialNoteQualite1", "Rapports_CommercialNoteQualite2"},
        {"Rapports_CommercialNoteQualiteMoy1", "Rapports_CommercialNoteQualiteMoy2"},
        {"Rapports_CommercialVolumeVentes1", "Rapports_CommercialVolumeVentes2"},
    };
    // A number keeps its margin from the ink of the rule at its right, which the table's frame
    // draws two dots thick.
    const auto cellule = [&](int colonne, float ligne, const std::string& t, int alignement) {
      const int droite = px(TN_FICHIER::kMarche[colonne + 1]) -
                         (alignement == ALIGNEMENT_DROITE ? (canvas.Points(2) + 1) / 2 : 0);
      Rapport::EcrireTexte(canvas, px(TN_FICHIER::kMarche[colonne]), droite, py(ligne), t, alignement);
    };
    cellule(0, y, Msg("Rapports_Produit"), ALIGNEMENT_GAUCHE);
    for (int k = 0; k < 8; ++k) {
      cellule(k + 1, y, Msg(kEntetes[k][0]), ALIGNEMENT_CENTRE);
      cellule(k + 1, y + 1, Msg(kEntetes[k][1]), ALIGNEMENT_CENTRE);
    }
    for (int p = 0; p < produits; ++p) {
      const TN_FICHIER::TablesProduit& t = TN_FICHIER::TablesDuProduit(p);
      const float ligne = y + 2 + static_cast<float>(p);
      const std::string valeurs[] = {
          rapport.TextePrix(t.prix[e][a], 0),
          rapport.TextePrix(t.prixMoyen[a], 1),
          montant(t.publicite[e][a], 0),
          montant(t.publiciteMoyenne[a], 1),
          montant(t.budgetQualite[e][a], 0),
          FormaterValeur(t.noteQualite[e][a], 1, false, SeparateurDecimal()),
          FormaterValeur(t.qualiteMoyenne[a], 1, false, SeparateurDecimal()),
          FormaterValeur(t.ventes[e][a], 0),
      };
      cellule(0, ligne, t.nom, ALIGNEMENT_GAUCHE);
      for (int k = 0; k < 8; ++k) cellule(k + 1, ligne, valeurs[k], ALIGNEMENT_DROITE);
      // Rows after the first share their top edge with the row above.
      DessinerCadre(canvas, px(TN_FICHIER::kMarche[0]), py(ligne) - (p > 0 ? 1 : 0),
                    px(TN_FICHIER::kMarche[9]), py(ligne + 1));
    }
    const float bas = y + 2 + static_cast<float>(produits);
    rectangle(TN_FICHIER::kMarche[0], y, TN_FICHIER::kMarche[9], bas, 2);
    DessinerSeparateursColonnes(canvas, py(y), py(bas), TN_FICHIER::kMarche, 1, 8, ux);
    canvas.brosse = {COULEUR_BLANC, BROSSE_VIDE};
    y += 6;
  }

  // A firm without a contract this year has nothing to show under the heading: no empty table.
  const std::vector<TN_FICHIER::Echange> echanges =
      sousTraitance ? TN_FICHIER::Echanges(e, a) : std::vector<TN_FICHIER::Echange>{};
  if (!echanges.empty()) {
    saut(static_cast<int>(echanges.size()) + 3);
    intitule("Rapports_SousTraitance", 2);
    const float haut = y;
    const auto cellule = [&](int colonne, const std::string& t, int alignement) {
      Rapport::EcrireTexte(canvas, px(TN_FICHIER::kSousTraitance[colonne]),
                           px(TN_FICHIER::kSousTraitance[colonne + 1]), py(y), t, alignement);
    };
    cellule(0, Msg("Rapports_SousTraitance_avec_entreprise"), ALIGNEMENT_GAUCHE);
    cellule(1, Msg("Rapports_SousTraitance_Produit"), ALIGNEMENT_CENTRE);
    cellule(2, Msg("Rapports_SousTraitance_Achat"), ALIGNEMENT_CENTRE);
    cellule(3, Msg("Rapports_SousTraitance_PrixAchat"), ALIGNEMENT_CENTRE);
    cellule(4, Msg("Rapports_SousTraitance_Vente"), ALIGNEMENT_CENTRE);
    cellule(5, Msg("Rapports_SousTraitance_PrixVente"), ALIGNEMENT_CENTRE);
    y += 1;
    for (const TN_FICHIER::Echange& echange : echanges) {
      const TN_FICHIER::TablesProduit& t = TN_FICHIER::TablesDuProduit(echange.produit);
      // The animator is named the same in every language: the players know the word.
      const std::string partenaire = echange.partenaire == IndiceAnimateur()
                                         ? std::string("animateur")
                                         : NomEntreprise[echange.partenaire];
      cellule(0, Rapport::TronquerTexte(canvas, partenaire, px(12)), ALIGNEMENT_GAUCHE);
      cellule(1, t.nom, ALIGNEMENT_GAUCHE);
      // The prices are stored in the reference currency, as the sheet converted them; the
      // headers name the display unit, so they go back into it. Quantities are counts.
      if (echange.achat != 0) {
        cellule(2, TexteGeneral(echange.achat), ALIGNEMENT_CENTRE);
        cellule(3, rapport.TextePrixGeneral(t.prixSousTraitance[e][echange.partenaire][a]),
                ALIGNEMENT_CENTRE);
      }
      if (echange.vente != 0) {
        cellule(4, TexteGeneral(echange.vente), ALIGNEMENT_CENTRE);
        cellule(5, rapport.TextePrixGeneral(t.prixSousTraitance[echange.partenaire][e][a]),
                ALIGNEMENT_CENTRE);
      }
      DessinerCadre(canvas, px(TN_FICHIER::kSousTraitance[0]), py(y), px(TN_FICHIER::kSousTraitance[6]),
                    py(y + 1));
      y += 1;
    }
    rectangle(TN_FICHIER::kSousTraitance[0], haut, TN_FICHIER::kSousTraitance[6], haut + 1, 1);
    rectangle(TN_FICHIER::kSousTraitance[0], haut, TN_FICHIER::kSousTraitance[6], y, 2);
    DessinerSeparateursColonnes(canvas, py(haut), py(y), TN_FICHIER::kSousTraitance, 1, 6, ux);
    y += 2;
  }

  // Every firm's sales, prices and result side by side.
  {
    saut(NombreEntreprises + 9);
    intitule("Rapports_RAPPORTDELACONCURRENCE", 0);
    // The table starts under its heading, as the sub-contracting table does: the product names
    // stand on its first line, clear of the heading.
    const float haut = y;
    const auto cadreRangee = [&](int releveHaut, int releveBas) {
      DessinerCadre(canvas, px(1), py(y) - releveHaut, px(66), py(y + 1) - releveBas);
    };
    for (int p = 0; p < produits; ++p)
      texte(TN_FICHIER::kColonneProduit[p] + 1, py(y), TN_FICHIER::TablesDuProduit(p).nom);
    y += 1;
    const std::string entete =
        Msg("Rapports_Concurrence_VENTES") + "     " + Msg("Rapports_Concurrence_PRIX");
    for (int p = 0; p < produits; ++p) texte(TN_FICHIER::kColonneProduit[p], py(y), entete);
    // The result's heading keeps inside the table's right border: when it is wider than its column
    // its first words go up onto the product names' line, which is free there.
    {
      const std::vector<std::string> lignes =
          CouperEnLignes(canvas, Msg("Rapports_ResAnnuel"), px(66) - px(59) - canvas.LargeurTexte("_"));
      for (std::size_t k = 0; k < lignes.size(); ++k)
        texte(59, py(y - static_cast<float>(lignes.size() - 1 - k)), lignes[k]);
    }
    y += 1;

    std::int32_t totaux[NB_PRODUITS_MAX] = {0, 0, 0};
    for (int i = 0; i < NombreEntreprises; ++i) {
      texte(2, py(y), Rapport::TronquerTexte(canvas, NomEntreprise[i], px(12)));
      for (int p = 0; p < produits; ++p) {
        const TN_FICHIER::TablesProduit& t = TN_FICHIER::TablesDuProduit(p);
        const float ventes = t.ventes[i][a];
        if (p == 0)
          Rapport::EcrireTexte(canvas, px(16), px(21), py(y), FormaterValeur(ventes, 0), ALIGNEMENT_GAUCHE);
        else
          chiffre(TN_FICHIER::kColonneProduit[p], TN_FICHIER::kColonneProduit[p] + 5, py(y),
                  FormaterValeur(ventes, 0));
        chiffre(TN_FICHIER::kColonneProduit[p] + 5, TN_FICHIER::FinPrix(p), py(y),
                rapport.TextePrix(t.prix[i][a], 0));
        // The total stays a whole number after each firm.
        totaux[p] = TronquerEntier(X(totaux[p]) + X(ventes));
      }
      chiffre(60, 66, py(y), montant(RESULTAT[i][a], 0));
      cadreRangee(2, 1);
      y += 1;
    }

    texte(2, py(y), Msg("Rapports_ConcurrenceTotal"));
    for (int p = 0; p < produits; ++p) {
      chiffre(TN_FICHIER::kColonneProduit[p], TN_FICHIER::kColonneProduit[p] + 5, py(y),
              FormaterValeur(totaux[p], 0));
      chiffre(TN_FICHIER::kColonneProduit[p] + 5, TN_FICHIER::FinPrix(p), py(y),
              rapport.TextePrix(TN_FICHIER::TablesDuProduit(p).prixMoyen[a], 1));
    }
    cadreRangee(2, 2);
    y += 1;

    if (RapportPartsMarche) {
      const auto rangeeParts = [&](const char* cle, bool volume) {
        texte(2, py(y), Msg(cle));
        for (int p = 0; p < produits; ++p) {
          const TN_FICHIER::TablesProduit& t = TN_FICHIER::TablesDuProduit(p);
          const float part = volume ? t.partVolume[e][a] : t.partValeur[e][a];
          texte(TN_FICHIER::kColonneProduit[p] + 2, py(y),
                Pourcentage(FormaterValeur(part, 1, false, SeparateurDecimal())));
        }
      };
      rangeeParts("Rapports_PartDeMarcheEnVolume", true);
      {
        // Inside the table's right border: a label wider than the result's column goes up onto
        // the total's line, free there.
        const std::vector<std::string> lignes = CouperEnLignes(
            canvas, Msg("Rapport_ConcurrenceResultatMoyen"), px(66) - px(60) - canvas.LargeurTexte("_"));
        for (std::size_t k = 0; k < lignes.size(); ++k)
          texte(60, py(y - static_cast<float>(lignes.size() - 1 - k)), lignes[k]);
      }
      cadreRangee(2, 0);
      y += 1;
      rangeeParts("Rapports_PartDeMarcheEnValeur", false);
      chiffre(60, 66, py(y), montant(ResultatMoyen[a], 1));
      cadreRangee(2, 0);
      y += 1;
    } else {
      texte(50, py(y), LibelleDeuxPoints(Msg("Rapport_ConcurrenceResultatMoyen")));
      chiffre(60, 66, py(y), montant(ResultatMoyen[a], 1));
      y += 1;
    }

    if (RapportPopulariteParMot) {
      texte(2, py(y), Msg("Rapports_VOTREIMAGE"));
      for (int p = 0; p < produits; ++p) {
        const std::string niveau = TexteImage(TronquerEntier(X(TN_FICHIER::TablesDuProduit(p).image[e][a])));
        texte(TN_FICHIER::kColonneProduit[p], py(y), std::string(utf8::Couper(niveau, 30)));
      }
      cadreRangee(2, 0);
      y += 1;
    }
    rectangle(1, haut, 66, y, 2);
    y += 1;
  }

  y = DessinerFidelite(rapport, canvas, uniteX, hauteurLigne, y, imprimante, e, hautCadre, continu) + 1;

  // The analysis notes close the section.
  saut(5);
  intitule("Rapports_Element_analyse", 0);
  for (const NoteAnalyse& note : NotesAnalyseCommerciale(e)) {
    // A note that long product names make wider than the section flows as one paragraph, its
    // lines after the first indented as the note's own second lines are, rather than across the
    // section's right rule or leaving a few words alone on a line before the note's next line.
    std::vector<std::string> lignes = note.lignes;
    const bool deborde = std::any_of(lignes.begin(), lignes.end(), [&](const std::string& ligne) {
      return canvas.LargeurTexte(ligne) > px(65) - px(1);
    });
    if (deborde) {
      std::string paragraphe;
      for (const std::string& ligne : note.lignes) {
        const std::size_t debut = ligne.find_first_not_of(' ');
        if (debut == std::string::npos) continue;
        if (!paragraphe.empty() && paragraphe.back() != ' ') paragraphe += ' ';
        paragraphe += ligne.substr(debut);
      }
      const std::vector<std::string> coupees = CouperEnLignes(canvas, paragraphe, px(65) - px(2));
      lignes.clear();
      for (std::size_t k = 0; k < coupees.size(); ++k)
        lignes.push_back(k == 0 ? coupees[k] : "  " + coupees[k]);
    }
    saut(std::max(note.besoin, static_cast<int>(lignes.size())));
    for (const std::string& ligne : lignes) {
      texte(1, py(y), ligne);
      y += 1;
    }
  }
  y += 1;
  *hautCadre = static_cast<float>(FermerSection(canvas, 0, py(y), ux, hl, *hautCadre));
  return y;
}

}  // namespace tn
