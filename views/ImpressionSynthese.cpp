#include "views/ImpressionSynthese.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "model/GameData.h"
#include "model/NomProduit.h"
#include "platform/Dialogues.h"
#include "services/ChampNombre.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/TextesImprimante.h"
#include "services/Toolbox.h"
#include "services/TronquerNom.h"
#include "views/Indice.h"
#include "views/Synthese.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// A text's margin inside its box, in device units whatever the resolution.
constexpr int MARGE_TEXTE = 30;
// The widest table, in x units: the tables of other information end at position 8 (70).
constexpr int LARGEUR_TABLES = 70;
// The lines a table needs below the current line before it is started on the page.
constexpr int RESERVE_PRODUIT = 12;
constexpr int RESERVE_AUTRES = 14;

// a × b / c rounded to the nearest, as the device measures a font.
int MulDiv(int a, int b, int c) {
  return static_cast<int>(std::lround(static_cast<double>(a) * b / c));
}

// The top of a text standing in the middle of a row of height `hauteur` from `haut`, clear of the
// rules above and under it.
int MilieuSynthese(Canvas& canvas, int haut, int hauteur, const std::string& texte) {
  return haut + (hauteur - canvas.HauteurTexte(texte)) / 2;
}

// The text in the cell from `gauche` to `droite` of the row from `haut`, `hauteur` high, its margin
// kept from the cell's rules: a text too wide for the cell is written smaller until it fits rather
// than across a rule.
void EcrireBoite(Canvas& canvas, int gauche, int droite, int haut, int hauteur, const std::string& texte,
                 int alignement) {
  const int taille = canvas.police.taille;
  const int a = droite - gauche;
  while (canvas.police.taille > 4 && canvas.LargeurTexte(texte) + 2 * MARGE_TEXTE > a) --canvas.police.taille;
  const int t = canvas.LargeurTexte(texte);
  int x = gauche + MARGE_TEXTE;
  // Too wide even in the smallest type: it starts at the cell's left rule.
  if (t + 2 * MARGE_TEXTE > a)
    x = gauche;
  else if (alignement == ALIGNEMENT_DROITE)
    x = droite - t - MARGE_TEXTE;
  else if (alignement == ALIGNEMENT_CENTRE)
    x = gauche + a / 2 - t / 2;
  canvas.SortieTexte(x, MilieuSynthese(canvas, haut, hauteur, texte), texte);
  canvas.police.taille = taille;
}

// A one-unit frame in black, the brush left white and clear for the texts.
void Encadrer(Canvas& canvas, const Rect& r) {
  canvas.brosse.couleur = COULEUR_NOIR;
  canvas.brosse.style = BROSSE_PLEINE;
  canvas.Cadre(r);
  canvas.brosse.couleur = COULEUR_BLANC;
  canvas.brosse.style = BROSSE_VIDE;
}

struct ColonneImprimee {
  std::string ligne1;
  std::string ligne2;
  std::vector<std::string> cellules;  // by firm
  std::string moyenne;
};

struct TableImprimee {
  std::string titre;  // empty: no title line
  std::vector<ColonneImprimee> colonnes;
};

class Impression {
 public:
  Impression(SortieImpression& sortie_, const GestionnaireMonnaie& monnaies_)
      : sortie(sortie_), canvas(sortie_.CanvasImprimante()), monnaies(monnaies_) {}

  void Dessiner();

 private:
  // The headers of a column: a header of one key stands on the first line.
  static void Entetes(ColonneImprimee& c, const ColonneSynthese& colonne) {
    const std::string l1 = *colonne.ligne1 ? Msg(colonne.ligne1) : "";
    const std::string l2 = *colonne.ligne2 ? Msg(colonne.ligne2) : MajusculeInitiale(NomSalarie);
    c.ligne1 = l1.empty() ? l2 : l1;
    c.ligne2 = l1.empty() ? "" : l2;
  }

  TableImprimee TableProduit(int p) const;
  TableImprimee TableAutres(int premiere, int derniere, bool titre) const;
  void DessinerTable(const TableImprimee& table, const std::array<int, 20>& positions);
  void EntetePage() { ligne = ImprimerEntetePage(canvas, g.uniteX, g.hauteurLigne, titre, "", 0) + 2; }
  // Every page opens under the same header, whichever table starts it.
  void SiPlusDePlace(int reserve) {
    if (ligne + reserve <= g.lignesMax) return;
    sortie.NouvellePage();
    EntetePage();
  }

  SortieImpression& sortie;
  Canvas& canvas;
  const GestionnaireMonnaie& monnaies;
  GeometrieSynthese g;
  std::string titre;
  int ligne = 0;
  int n = 0;
  int a = 0;
  char separateur = '.';
};

TableImprimee Impression::TableProduit(int p) const {
  TableImprimee t;
  t.titre = NomProduit(p);
  const TableauEntrepriseAnnee& prix = PrixProduit(p);
  bool vendu = false;
  for (int e = 0; e < n; ++e) vendu = vendu || prix[e][a] != 0.0f;
  for (int k = 1; k <= NB_COLONNES_PRODUIT; ++k) {
    const ColonneSynthese& colonne = ColonnesProduit()[Indice(k - 1)];
    const TableauEntrepriseAnnee& table = TableColonne(p, k);
    const int annee = colonne.anneePrecedente ? a - 1 : a;
    // On paper every figure is whole but the quality level and a converted price.
    const bool decimale = colonne.ecran == FormatSynthese::UneDecimale;
    using Forme = std::string (*)(float, char);
    const Forme forme = decimale ? Forme{TexteUneDecimaleSynthese} : Forme{FormatMontantSynthese};
    const auto texte = [&](float v) { return TexteFigureSynthese(colonne, monnaies, v, separateur, forme); };
    ColonneImprimee c;
    Entetes(c, colonne);
    for (int e = 0; e < n; ++e) c.cellules.push_back(texte(table[e][annee]));
    // The average as the window shows it: one decimal, a converted price with two, and "0" for a
    // product no firm sells.
    const float moyenne = MoyenneProduit(table, prix, a, n, colonne.anneePrecedente);
    c.moyenne = vendu ? TexteFigureSynthese(colonne, monnaies, moyenne, separateur, TexteUneDecimaleSynthese)
                      : TexteFigureSynthese(colonne, monnaies, 0.0f, separateur,
                                            [](float, char) { return std::string("0"); });
    t.colonnes.push_back(std::move(c));
  }
  return t;
}

TableImprimee Impression::TableAutres(int premiere, int derniere, bool avecTitre) const {
  TableImprimee t;
  if (avecTitre) t.titre = Msg("Synthese_AutresInformations");
  for (int k = premiere; k <= derniere; ++k) {
    const ColonneSynthese& colonne = ColonnesAutres()[Indice(k - 1)];
    const TableauEntrepriseAnnee& table = TableColonne(-1, k);
    // A firm's figure with one decimal where the window shows one (the output per worker, the
    // report, the result, the dividends), else whole.
    const bool decimale = colonne.ecran == FormatSynthese::UneDecimale;
    ColonneImprimee c;
    Entetes(c, colonne);
    float somme = 0.0f;
    for (int e = 0; e < n; ++e) {
      const float v = colonne.monnaie ? monnaies.VersMonnaieCourante(table[e][a]) : table[e][a];
      // The wage, in another display currency, with its cents, as the window shows it.
      c.cellules.push_back(
          colonne.ecran == FormatSynthese::Prix
              ? TexteFigureSynthese(colonne, monnaies, table[e][a], separateur, FormatMontantSynthese)
          : decimale ? TexteUneDecimaleSynthese(v, separateur)
                     : FormatMontantSynthese(v, separateur));
      somme += v;
    }
    c.moyenne = TexteUneDecimaleSynthese(n > 0 ? somme / static_cast<float>(n) : 0.0f, separateur);
    t.colonnes.push_back(std::move(c));
  }
  return t;
}

void Impression::DessinerTable(const TableImprimee& table, const std::array<int, 20>& p) {
  const int w = g.uniteX;
  const int L = g.hauteurLigne;
  const int c = static_cast<int>(table.colonnes.size());
  if (!table.titre.empty()) {
    canvas.police.style = STYLE_GRAS;
    canvas.SortieTexte(30 * w, ligne * L, table.titre);
    canvas.police.style = STYLE_AUCUN;
    ++ligne;
  }
  canvas.SortieTexte(p[0] * w, MilieuSynthese(canvas, ligne * L, L, Msg("Synthese_Entreprises")),
                     Msg("Synthese_Entreprises"));
  for (int k = 1; k <= c; ++k) {
    const ColonneImprimee& colonne = table.colonnes[Indice(k - 1)];
    EcrireBoite(canvas, p[Indice(k)] * w, p[Indice(k + 1)] * w, ligne * L, L, colonne.ligne1,
                ALIGNEMENT_CENTRE);
    if (!colonne.ligne2.empty())
      EcrireBoite(canvas, p[Indice(k)] * w, p[Indice(k + 1)] * w, (ligne + 1) * L, L, colonne.ligne2,
                  ALIGNEMENT_CENTRE);
  }
  const int gauche = (p[0] - 1) * w;
  const int droite = p[Indice(c + 1)] * w;
  Encadrer(canvas, {gauche, ligne * L, droite, (ligne + 2) * L});
  ++ligne;

  const int largeurNom = (p[1] - p[0] - 1) * w;
  for (int i = 1; i <= n + 1; ++i) {
    const int y = (ligne + i) * L;
    const bool moyenne = i == n + 1;
    const std::string nom =
        moyenne ? Msg("Synthese_Moyenne") : TronquerNom(canvas, NomEntreprise[i - 1], largeurNom);
    canvas.SortieTexte(p[0] * w, MilieuSynthese(canvas, y, L, nom), nom);
    for (int k = 1; k <= c; ++k) {
      const ColonneImprimee& colonne = table.colonnes[Indice(k - 1)];
      EcrireBoite(canvas, p[Indice(k)] * w, p[Indice(k + 1)] * w, y, L,
                  moyenne ? colonne.moyenne : colonne.cellules[Indice(i - 1)], ALIGNEMENT_DROITE);
    }
    Encadrer(canvas, {gauche, y, droite, y + L});
  }

  canvas.brosse.couleur = COULEUR_NOIR;
  for (int k = 1; k <= c; ++k) {
    canvas.DeplacerVers(p[Indice(k)] * w, (ligne - 1) * L);
    canvas.LigneVers(p[Indice(k)] * w, (ligne + n + 2) * L);
  }
  canvas.brosse.couleur = COULEUR_BLANC;
  canvas.brosse.style = BROSSE_VIDE;
  ligne += n + 3;
}

void Impression::Dessiner() {
  // The run's printer keeps the pen of the last job: the rules are black whatever drew before.
  canvas.stylo = Stylo{};
  n = NombreEntreprises;
  a = AnneeCourante;
  separateur = SeparateurDecimal();
  g = MesurerSynthese(sortie);
  canvas.police.taille = g.taille;
  canvas.police.style = STYLE_AUCUN;
  titre = TitrePageSynthese(monnaies);

  EntetePage();
  std::array<int, 20> positions{};
  positions[0] = 6;
  for (int k = 1; k < 20; ++k) positions[Indice(k)] = 6 * k + 14;
  canvas.brosse.style = BROSSE_VIDE;
  DessinerTable(TableProduit(0), positions);
  // With a large font even the second product table may not fit under the first.
  SiPlusDePlace(RESERVE_PRODUIT);
  DessinerTable(TableProduit(1), positions);
  SiPlusDePlace(RESERVE_PRODUIT);
  DessinerTable(TableProduit(2), positions);

  SiPlusDePlace(RESERVE_AUTRES);
  for (int k = 1; k < 20; ++k) positions[Indice(k)] = 7 * k + 14;
  DessinerTable(TableAutres(1, 7, true), positions);
  SiPlusDePlace(RESERVE_AUTRES);
  DessinerTable(TableAutres(8, 10, false), positions);
  canvas.police.taille = g.taille;
  canvas.police.style = STYLE_AUCUN;
}

}  // namespace TN_FICHIER
}  // namespace

GeometrieSynthese MesurerSynthese(SortieImpression& sortie) {
  Canvas& canvas = sortie.CanvasImprimante();
  GeometrieSynthese g;
  const auto mesurer = [&] {
    g.uniteX = std::abs(TN_FICHIER::MulDiv(g.taille, canvas.PixelsParPouceX(), 72));
    const int h = std::abs(TN_FICHIER::MulDiv(g.taille, canvas.PixelsParPouceY(), 72));
    g.hauteurLigne = static_cast<int>(h * 1.6);
  };
  mesurer();
  // The columns must stay on the page: a smaller font rather than figures cut off.
  while (g.taille > 1 && TN_FICHIER::LARGEUR_TABLES * g.uniteX > sortie.LargeurPage()) {
    --g.taille;
    mesurer();
  }
  g.lignesMax = g.hauteurLigne > 0 ? sortie.HauteurPage() / g.hauteurLigne - 2 : 0;
  return g;
}

std::string TitreImpressionSynthese() {
  return Msg("Synthese_ImpressionTitre") +
         FormatMontantSynthese(static_cast<float>(AnneeCalendaire(AnneeCourante)));
}

std::string TitrePageSynthese(const GestionnaireMonnaie& monnaies) {
  return Composer(Msg("Synthese_FormTitreUnite"),
                  {TitreImpressionSynthese(), monnaies.LibelleUniteCourante() + monnaies.SymboleCourant()});
}

std::string DocumentSynthese::Titre() const {
  return NomPartie() + " - " + TitreImpressionSynthese();
}

void DocumentSynthese::DessinerPages(SortieImpression& sortie) {
  TN_FICHIER::Impression(sortie, monnaies).Dessiner();
}

namespace {
namespace TN_FICHIER {

// After a job that did not go out: a declined PDF file is the user's choice; anything else is
// shown.
void SignalerEchec(SortieImpression& sortie) {
  SignalerEchecImpression(sortie, "Synthèse non imprimée", "Synthese_EchecImpression",
                          "Synthese_EchecImpression_Title");
}

void MessageEnvoye(SortieImpression& sortie) {
  AnnoncerImpression(sortie, "Synthese_Imprimer", "Synthese_Imprimer_Title");
}

}  // namespace TN_FICHIER
}  // namespace

bool ImprimerSynthese(const GestionnaireMonnaie& monnaies, SortieImpression& sortie) {
  DocumentSynthese document(monnaies);
  if (!ImprimerDocument(document, sortie)) {
    TN_FICHIER::SignalerEchec(sortie);
    return false;
  }
  TN_FICHIER::MessageEnvoye(sortie);
  return true;
}

std::string NomFichierSynthese() {
  return Composer(Msg("Synthese_NomFichier"), {AnneeCalendaire(AnneeCourante)});
}

std::string DocumentSynthese::NomFichier() const {
  return NomFichierSynthese();
}

std::string DocumentCopieEcran::NomFichier() const {
  return NomFichierSynthese();
}

std::string DocumentCopieEcran::Titre() const {
  return NomPartie() + " - " + TitreImpressionSynthese();
}

void DocumentCopieEcran::DessinerPages(SortieImpression& sortie) {
  if (copie.largeur <= 0 || copie.hauteur <= 0) return;
  const long long largeurPage = sortie.LargeurPage();
  const long long hauteurPage = sortie.HauteurPage();
  // The whole window on the page, its proportions kept.
  long long largeur = largeurPage;
  long long hauteur = largeur * copie.hauteur / copie.largeur;
  if (hauteur > hauteurPage) {
    hauteur = hauteurPage;
    largeur = hauteur * copie.largeur / copie.hauteur;
  }
  sortie.CanvasImprimante().DessinerImage({0, 0, static_cast<int>(largeur), static_cast<int>(hauteur)},
                                          copie.image);
}

bool ImprimerCopiesEcran(int nombrePages, const std::function<CopieEcran(int page)>& montrer,
                         SortieImpression& sortie) {
  CommandeImpression commande(sortie, NomFichierSynthese());
  for (int page = 0; page < nombrePages; ++page) {
    DocumentCopieEcran document(montrer(page));
    if (!ImprimerDocument(document, sortie)) {
      TN_FICHIER::SignalerEchec(sortie);
      return false;
    }
  }
  if (!commande.Terminer()) {
    TN_FICHIER::SignalerEchec(sortie);
    return false;
  }
  TN_FICHIER::MessageEnvoye(sortie);
  return true;
}

}  // namespace tn
