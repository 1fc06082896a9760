#include "setup/PagesParametre.h"

#include <algorithm>
#include <ctime>
#include <optional>
#include <vector>

#include "model/GameData.h"
#include "model/NomProduit.h"
#include "model/Utf8.h"
#include "platform/DateCourte.h"
#include "platform/Dialogues.h"
#include "reports/FormatNombres.h"
#include "services/ChampNombre.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/TextesImprimante.h"
#include "services/Toolbox.h"
#include "setup/Parametre.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// The logical page's width and what the x unit keeps beside it on the paper.
constexpr int LARGEUR_LOGIQUE_MARGE = 740;
constexpr int PAS_LIGNE = 10;
// A page's title, clear under the header's frame, whose foot is at 60.
constexpr int HAUT_TITRE = 63;
// A chart's plot area in its own units: x units wide (less what its graduations take on the page),
// half units of y high.
constexpr int LARGEUR_COURBE = 200;
constexpr int HAUTEUR_COURBE = 200;
// How far under its year axis a chart writes the years, in its own units.
constexpr int ECART_ETIQUETTES_ANNEES = 20;
// The room left of a chart's graduations, in x units.
constexpr int ECART_GRADUATIONS = 4;

// The page being drawn: its canvas and units, and the font size it was given, which every text
// goes back to.
class PageImprimee {
 public:
  PageImprimee(Canvas& canvas_, int ux_, int uy_)
      : canvas(canvas_), ux(std::max(1, ux_)), uy(std::max(1, uy_)), taille(canvas_.police.taille) {}

  // A text with its top-left corner at the logical point, in `style` and `plus` points larger; the
  // style and size go back to plain and the entry size afterwards.
  void Texte(int x, int y, const std::string& texte, unsigned style = STYLE_AUCUN, int plus = 0) {
    TexteEnPixels(x, y * uy, texte, style, plus);
  }
  // The same at an ordinate counted in half units of y, as the charts are.
  void TexteDemiY(int x, int demiY, const std::string& texte, unsigned style) {
    TexteEnPixels(x, demiY * DemiUniteY(), texte, style, 0);
  }
  void Titre(int x, int y, const std::string& texte) { Texte(x, y, texte, STYLE_GRAS | STYLE_SOULIGNE, 4); }
  void Rubrique(int x, int y, const std::string& texte) { Texte(x, y, texte, STYLE_GRAS | STYLE_SOULIGNE); }

  // A chart's title, bold and underlined, kept within its column: the words that do not fit go to
  // the next line, 10 units lower. `yPixels` is the first line's canvas ordinate.
  // Answers the number of lines.
  int TitreColonne(int x, int yPixels, int largeur, const std::string& texte) {
    const unsigned style = STYLE_GRAS | STYLE_SOULIGNE;
    canvas.police.style = style;
    const std::vector<std::string> lignes = CouperEnLignes(canvas, texte, largeur * ux);
    for (std::size_t k = 0; k < lignes.size(); ++k)
      TexteEnPixels(x, yPixels + static_cast<int>(k) * PAS_LIGNE * uy, lignes[k], style, 0);
    return static_cast<int>(lignes.size());
  }

  // The height in canvas units of a text in `style` and `plus` points larger.
  int HauteurTexte(const std::string& texte, unsigned style, int plus = 0) {
    canvas.police.style = style;
    canvas.police.taille = taille + plus;
    const int h = canvas.HauteurTexte(texte);
    canvas.police.style = STYLE_AUCUN;
    canvas.police.taille = taille;
    return h;
  }
  // The canvas ordinate under the year labels of a chart whose origin is at T half units of y.
  int BasEtiquettesAnnees(const CourbeParametrable& courbe, int T) {
    const int haut = (T + courbe.margeHaut + HAUTEUR_COURBE + ECART_ETIQUETTES_ANNEES) * DemiUniteY();
    canvas.police.taille = TaillePetite();
    const int h = canvas.HauteurTexte("2000");
    canvas.police.taille = taille;
    return haut + h;
  }
  // The first whole half unit of y, or unit of y, at or under the canvas ordinate.
  int EnDemiY(int pixels) const { return (pixels + DemiUniteY() - 1) / DemiUniteY(); }
  int EnY(int pixels) const { return (pixels + uy - 1) / uy; }
  // The canvas ordinate under a chart's title of `lignes` lines whose first stands at yPixels.
  int BasTitreColonne(int yPixels, int lignes, const std::string& texte) {
    return yPixels + (lignes - 1) * PAS_LIGNE * uy + HauteurTexte(texte, STYLE_GRAS | STYLE_SOULIGNE);
  }
  // The origin, in half units of y, of a chart whose highest drawing (its arrow, 8 half units over
  // its plot, or a value written above its top point) stands clear under the canvas ordinate
  // `basPixels`; never above `minimum`. Paper's type is taller than the screen's for the same
  // units, so a title that leaves room on screen may need more on paper.
  int OrigineSous(int basPixels, const CourbeParametrable& courbe, int minimum) {
    canvas.police.taille = TaillePetite();
    const int valeur = EnDemiY(canvas.HauteurTexte("0"));
    canvas.police.taille = taille;
    return std::max(minimum, EnDemiY(basPixels) + 2 + std::max(8, 4 + valeur) - courbe.margeHaut);
  }

  // The chart's values in a table whose top-left corner is at x units and the canvas ordinate
  // yPixels, within `largeur` units: a row of the labels under the years, then a row per curve, its
  // name in the curve's colour followed by its values, each right-aligned under its year. The years
  // that do not fit across go to a block of the same rows under the first. The plot keeps only its
  // curves and names: a crowded chart has no room beside each point for its value, and the page
  // must give every one. Answers the canvas ordinate under the table.
  int TableauValeurs(const CourbeParametrable& courbe, int x, int yPixels, int largeur) {
    canvas.police.style = STYLE_AUCUN;
    canvas.police.taille = TaillePetite();
    canvas.brosse = Brosse{COULEUR_BLANC, BROSSE_PLEINE};
    const int ecart = canvas.LargeurTexte("  ");
    const int ligne = canvas.HauteurTexte("0") + DemiUniteY();
    const int premiere = courbe.premiereAnnee;
    const int derniere = courbe.nombreAnnees;
    int colonne = 0;
    for (int a = premiere; a <= derniere; ++a) {
      colonne = std::max(colonne, canvas.LargeurTexte(courbe.TexteAbscisse(a)));
      for (int c = 0; c < courbe.nombreCourbes; ++c)
        colonne = std::max(colonne, canvas.LargeurTexte(courbe.TextePoint(courbe.valeurs[c][a])));
    }
    colonne += ecart;
    // The names take what they need, a third of the table at most, cut with "…" beyond it.
    int noms = 0;
    for (int c = 0; c < courbe.nombreCourbes; ++c)
      noms = std::max(noms, canvas.LargeurTexte(courbe.libelles[c]));
    noms = std::min(noms, largeur * ux / 3);
    const int parBloc = std::max(1, (largeur * ux - noms) / std::max(1, colonne));
    int y = yPixels;
    for (int debut = premiere; debut <= derniere; debut += parBloc) {
      const int fin = std::min(derniere, debut + parBloc - 1);
      const auto droiteColonne = [&](int a) { return x * ux + noms + (a - debut + 1) * colonne; };
      canvas.police.couleur = COULEUR_NOIR;
      for (int a = debut; a <= fin; ++a) {
        const std::string t = courbe.TexteAbscisse(a);
        canvas.SortieTexte(droiteColonne(a) - canvas.LargeurTexte(t), y, t);
      }
      y += ligne;
      for (int c = 0; c < courbe.nombreCourbes; ++c) {
        canvas.police.couleur = CouleurTexteLisible(CourbeParametrable::CouleurCourbe(c));
        canvas.SortieTexte(x * ux, y, TronquerTexte(canvas, courbe.libelles[c], noms));
        canvas.police.couleur = COULEUR_NOIR;
        for (int a = debut; a <= fin; ++a) {
          const std::string t = courbe.TextePoint(courbe.valeurs[c][a]);
          canvas.SortieTexte(droiteColonne(a) - canvas.LargeurTexte(t), y, t);
        }
        y += ligne;
      }
      // A block of further years stands apart from the one above it.
      if (fin < derniere) y += ligne / 2;
    }
    canvas.police.couleur = COULEUR_NOIR;
    canvas.police.taille = taille;
    return y;
  }

  // The chart as Courbe draws it, its values in a table under its years (see TableauValeurs) at x
  // units within `largeur`. Answers the canvas ordinate under the table.
  int CourbeEtValeurs(CourbeParametrable& courbe, int L, int T, int x, int largeur) {
    const bool valeurs = courbe.valeursDansTrace;
    courbe.valeursDansTrace = false;
    Courbe(courbe, L, T);
    courbe.valeursDansTrace = valeurs;
    return TableauValeurs(courbe, x, BasEtiquettesAnnees(courbe, T) + 6 * DemiUniteY(), largeur);
  }

  // A one-pixel frame along the rectangle's edges, drawn with a black brush; white afterwards.
  void Cadre(int gauche, int haut, int droite, int bas) {
    canvas.brosse = Brosse{COULEUR_NOIR, BROSSE_PLEINE};
    canvas.Cadre({gauche * ux, haut * uy, droite * ux, bas * uy});
    canvas.brosse = Brosse{COULEUR_BLANC, BROSSE_PLEINE};
  }

  // The chart whose origin is at (L, T) in x units and half units of y, within a column 230 wide
  // and 200 half units of y high. On the page it carries its values, graduations and curve names,
  // in a smaller type, with room at its left for its widest graduation, at least "000.00", and a
  // little more, so that the graduations keep off the frame or the chart at the column's left.
  void Courbe(CourbeParametrable& courbe, int L, int T) {
    const bool textes = courbe.afficherTextes;
    const int marge = courbe.margeGauche;
    courbe.afficherTextes = true;
    canvas.police.style = STYLE_AUCUN;
    canvas.police.taille = TaillePetite();
    const int etiquettes = std::max(canvas.LargeurTexte("000.00"),
                                    courbe.LargeurGraduations(canvas, HAUTEUR_COURBE, LARGEUR_COURBE));
    const int graduations = (etiquettes + ux - 1) / ux + ECART_GRADUATIONS;
    courbe.margeGauche = marge + graduations;
    courbe.DessinerCourbes(canvas, ux, DemiUniteY(), L, T, LARGEUR_COURBE + 20 - graduations, HAUTEUR_COURBE);
    courbe.afficherTextes = textes;
    courbe.margeGauche = marge;
    canvas.brosse = Brosse{COULEUR_BLANC, BROSSE_PLEINE};
    canvas.police.style = STYLE_AUCUN;
    canvas.police.taille = taille;
  }

  int DemiUniteY() const { return std::max(1, uy / 2); }
  // The charts' type, smaller than the page's.
  int TaillePetite() const { return std::max(5, taille - 2); }

  Canvas& canvas;
  const int ux;
  const int uy;

 private:
  void TexteEnPixels(int x, int yPixels, const std::string& texte, unsigned style, int plus) {
    canvas.brosse = Brosse{COULEUR_BLANC, BROSSE_PLEINE};
    canvas.police.style = style;
    canvas.police.taille = taille + plus;
    canvas.SortieTexte(x * ux, yPixels, texte);
    canvas.police.style = STYLE_AUCUN;
    canvas.police.taille = taille;
  }

  const int taille;
};

// A label followed on the page by a colon and its value. The editor's own captions that end with a
// colon give it up here, so that the page never prints two of them.
std::string LibelleParametre(const char* cle) {
  return LibelleSansDeuxPoints(Msg(cle));
}

std::string LigneParametre(const char* cle, const std::string& valeur) {
  return LibelleDeuxPoints(LibelleParametre(cle)) + " " + valeur;
}

// A rate: its label, the value and the percent sign, as the language writes them.
std::string Taux(const char* cle, const std::string& valeur) {
  return Composer(Msg("Parametre_TauxPourcent"), {LibelleParametre(cle), valeur});
}

// A chart's title, followed by "(in %)" when the chart reads its values in percent, as its curve
// editor says.
std::string TitreCourbe(const char* cle, const CourbeParametrable& courbe) {
  return courbe.pourcentage ? Msg(cle) + " " + Msg("CourbeParametre_Pourcent") : Msg(cle);
}

std::string CaseCochee(bool coche) {
  return coche ? "[ X ] " : "[   ] ";
}

std::string Coche(const Parametre& p, const char* controle, const char* cle) {
  return CaseCochee(p.Coche(controle)) + Msg(cle);
}

// The field's text as a whole number, its default when it is not one.
std::string EntierParametre(const Parametre& p, const char* controle, int defaut) {
  return std::to_string(EntierOu(p.Texte(controle), defaut));
}

// The field's decimal text with at most three decimals: "0" when empty; a text that is no number
// (which the key filters never let through) is printed as it stands.
std::string Decimal(const Parametre& p, const char* controle) {
  const std::string& texte = p.Texte(controle);
  if (texte.empty()) return "0";
  const std::optional<double> valeur = LireNombre(texte);
  if (!valeur) return texte;
  return FormaterNombre("0.###", static_cast<long double>(*valeur), SeparateurDecimal());
}

int AnneeDeLHorloge() {
  const std::time_t maintenant = std::time(nullptr);
  std::tm local{};
  localtime_r(&maintenant, &local);
  return local.tm_year + 1900;
}

}  // namespace TN_FICHIER
}  // namespace

std::optional<PageParametre> PageDeLOnglet(std::string_view onglet) {
  for (const DescriptionPageParametre& d : PAGES_PARAMETRE)
    if (d.onglet == onglet) return d.page;
  return std::nullopt;
}

std::string_view NomPage(PageParametre page) {
  for (const DescriptionPageParametre& d : PAGES_PARAMETRE)
    if (d.page == page) return d.nom;
  return {};
}

void DessinerEnteteParametres(Canvas& canvas, int ux, int uy) {
  TN_FICHIER::PageImprimee p(canvas, ux, uy);
  p.Texte(100, 15, TitreEdition, STYLE_GRAS, 3);
  // Under the edition's title, which paper's type makes taller than ten units.
  p.Texte(100, std::max(25, p.EnY(15 * p.uy + p.HauteurTexte(TitreEdition, STYLE_GRAS, 3))),
          LibelleDeuxPoints(Msg("Parametre_NomDeLaPartie")) + " " + NomPartie() + " " + Msg("Parametre_du") +
              " " + DateCourteDuJour(),
          STYLE_GRAS, 2);
  // A header without its logo is still a good header.
  canvas.DessinerImage({25 * p.ux, 12 * p.uy, 85 * p.ux, 39 * p.uy}, LogoEntete);
  p.Cadre(20, 10, 720, 60);
}

void DessinerPageParametres(Canvas& canvas, int ux, int uy, const Parametre& c) {
  DessinerEnteteParametres(canvas, ux, uy);
  TN_FICHIER::PageImprimee p(canvas, ux, uy);
  p.Titre(200, TN_FICHIER::HAUT_TITRE, Msg("Parametre_ParametragesDeLaPartie"));

  int y = 80;
  p.Rubrique(40, y, LibelleDeuxPoints(Msg("Parametre_Ouvriers")));
  y += TN_FICHIER::PAS_LIGNE;
  p.Texte(40, y,
          TN_FICHIER::LigneParametre("Parametre_SalaireMinimum",
                                     TN_FICHIER::EntierParametre(c, "EditSalaireMin", 7)));
  y += TN_FICHIER::PAS_LIGNE;
  p.Texte(40, y,
          TN_FICHIER::LigneParametre("Parametre_PrimeDeLicenciement1", c.Texte("EditPrimeLicenciement")) +
              " " + Msg("Parametre_PrimeDeLicenciement2"));
  y += 2 * TN_FICHIER::PAS_LIGNE;

  // The products' table: three rows of column headings, then one row per product in play.
  p.Rubrique(40, y, Msg("Parametre_Produits"));
  y += 15 + TN_FICHIER::PAS_LIGNE;
  p.Texte(145, y - 20, Msg("Parametre_ProduitsNom"));
  const char* const colonnes[][3] = {
      {"Parametre_ProduitsCoûtsFixesProd1Affichage", "Parametre_ProduitsCoûtsFixesProd2Affichage",
       "Parametre_ProduitsCoûtsFixesProd3Affichage"},
      {"Parametre_ProduitsCoûtsFixesDistrib1Affichage", "Parametre_ProduitsCoûtsFixesDistrib2Affichage",
       "Parametre_ProduitsCoûtsFixesDistrib3Affichage"},
      {"Parametre_MatièreQuibelConsomméeParUnitéProduite1Print",
       "Parametre_MatièreQuibelConsomméeParUnitéProduite2Print", nullptr},
      {"Parametre_ValeurDUnProduitEnStock1Print", "Parametre_ValeurDUnProduitEnStock2Print", nullptr},
  };
  const int xColonnes[] = {245, 340, 440, 590};
  for (int k = 0; k < 4; ++k)
    for (int ligne = 0; ligne < 3; ++ligne)
      if (colonnes[k][ligne] != nullptr) p.Texte(xColonnes[k], y - 20 + 10 * ligne, Msg(colonnes[k][ligne]));
  y += TN_FICHIER::PAS_LIGNE;

  struct Produit {
    const char* lettre;
    const std::string& nom;
    const char* cfProd;
    const char* cfDistrib;
    const char* matiere;
    const char* stockage;
    int defauts[4];
  };
  const Produit produits[] = {
      {"A",
       NomProduitA,
       "EditCFProdA",
       "EditCFDistribA",
       "EditMATCONSOA",
       "EditVALSTOCKAGEA",
       {100, 100, 1, 4}},
      {"B",
       NomProduitB,
       "EditCFProdB",
       "EditCFDistribB",
       "EditMATCONSOB",
       "EditVALSTOCKAGEB",
       {150, 150, 1, 5}},
      {"C",
       NomProduitC,
       "EditCFProdC",
       "EditCFDistribC",
       "EditMATCONSOC",
       "EditVALSTOCKAGEC",
       {150, 150, 2, 6}},
  };
  const int n = std::clamp(NombreProduits, 1, NB_PRODUITS_MAX);
  for (int k = 0; k < n; ++k) {
    const Produit& pr = produits[k];
    p.Texte(40, y, LibelleDeuxPoints(Msg("Parametre_Produit") + " " + pr.lettre));
    p.Texte(130, y, pr.nom);
    p.Texte(250, y, TN_FICHIER::EntierParametre(c, pr.cfProd, pr.defauts[0]));
    p.Texte(350, y, TN_FICHIER::EntierParametre(c, pr.cfDistrib, pr.defauts[1]));
    p.Texte(500, y, TN_FICHIER::EntierParametre(c, pr.matiere, pr.defauts[2]));
    p.Texte(600, y, TN_FICHIER::EntierParametre(c, pr.stockage, pr.defauts[3]));
    y += TN_FICHIER::PAS_LIGNE;
  }
  p.Cadre(30, y - TN_FICHIER::PAS_LIGNE * n, 700, y);
  p.Cadre(120, y - TN_FICHIER::PAS_LIGNE * (n + 3), 700, y);

  y += TN_FICHIER::PAS_LIGNE / 2;
  p.Texte(40, y,
          TN_FICHIER::LigneParametre("Parametre_ProduitsCAdminGeneralAffichage",
                                     TN_FICHIER::Decimal(c, "EditCAdmin")));
  y += TN_FICHIER::PAS_LIGNE;
  if (ModuleEtudes != 0) {
    p.Texte(40, y,
            TN_FICHIER::LigneParametre("Parametre_PrixEtude", TN_FICHIER::Decimal(c, "EditPrixEtude")));
    y += TN_FICHIER::PAS_LIGNE;
  }
  p.Texte(40, y,
          TN_FICHIER::LigneParametre("Parametre_CoutAnnuelEntretientStock",
                                     TN_FICHIER::Decimal(c, "EditCOUTSTOCKAGE")));
  y += TN_FICHIER::PAS_LIGNE;
  p.Texte(40, y,
          TN_FICHIER::LigneParametre("Parametre_PartBudgetPub",
                                     TN_FICHIER::Decimal(c, "EditPARTDEPUBTHEORIQUEDANSLEPV")));
  y += 2 * TN_FICHIER::PAS_LIGNE;

  // The machines' table: one row of column headings, the classical machines and the modern ones.
  p.Rubrique(40, y, LibelleDeuxPoints(Msg("Parametre_UnitésDeProduction")));
  y += TN_FICHIER::PAS_LIGNE;
  p.Texte(130, y, Msg("Parametre_Prix"));
  p.Texte(180, y, Msg("Parametre_RendementPrint"));
  p.Texte(280, y, Msg("Parametre_CapacitéDeProduction"));
  y += TN_FICHIER::PAS_LIGNE;
  int machines = 1;
  p.Texte(40, y, LibelleDeuxPoints(Msg("Parametre_ClassiquesPrint")));
  p.Texte(130, y, TN_FICHIER::EntierParametre(c, "EditPrixClassique", 1000));
  p.Texte(200, y, TN_FICHIER::EntierParametre(c, "EditRendClassique", 30));
  p.Texte(300, y, TN_FICHIER::EntierParametre(c, "EditCapClassique", 300));
  y += TN_FICHIER::PAS_LIGNE;
  if (moduleAchatMachinesModernes != 0) {
    machines = 2;
    p.Texte(40, y, LibelleDeuxPoints(Msg("Parametre_ModernesPrint")));
    p.Texte(130, y, TN_FICHIER::EntierParametre(c, "EditPrixModerne", 3000));
    p.Texte(200, y, TN_FICHIER::EntierParametre(c, "EditRendModerne", 50));
    p.Texte(300, y, TN_FICHIER::EntierParametre(c, "EditCapModerne", 1000));
    y += TN_FICHIER::PAS_LIGNE;
  }
  p.Cadre(30, y - TN_FICHIER::PAS_LIGNE * machines, 400, y);
  p.Cadre(120, y - TN_FICHIER::PAS_LIGNE * (machines + 1), 400, y);
  if (moduleVenteDeMachine != 0) {
    y += TN_FICHIER::PAS_LIGNE / 2;
    p.Texte(40, y,
            LibelleDeuxPoints(Msg("Parametre_ValeurDeReventeDesMachines1") + " (" +
                              TN_FICHIER::LibelleParametre("Parametre_ValeurDeReventeDesMachines2") + ")") +
                " " + TN_FICHIER::EntierParametre(c, "EditRatioRevente", 75));
    y += TN_FICHIER::PAS_LIGNE;
  }
  y += TN_FICHIER::PAS_LIGNE;

  if (ModuleRecherche != 0) {
    p.Rubrique(40, y, Msg("Parametre_RechercheDéveloppement"));
    y += TN_FICHIER::PAS_LIGNE;
    p.Texte(40, y,
            TN_FICHIER::LigneParametre("Parametre_CoûtDeRechercheDuProduitB",
                                       TN_FICHIER::EntierParametre(c, "EditRechB", 1000)));
    y += TN_FICHIER::PAS_LIGNE;
    if (n == 3) {
      p.Texte(40, y,
              TN_FICHIER::LigneParametre("Parametre_CoûtDeRechercheDuProduitC",
                                         TN_FICHIER::EntierParametre(c, "EditRechC", 3000)));
      y += TN_FICHIER::PAS_LIGNE;
    }
    p.Texte(40, y,
            TN_FICHIER::LigneParametre("Parametre_BudgetAnnuelMaximum",
                                       TN_FICHIER::EntierParametre(c, "EditMontantRDMaxAnnuel", 0)));
    y += TN_FICHIER::PAS_LIGNE;
  }
  y += TN_FICHIER::PAS_LIGNE;

  // The financial variables, two columns. The overdraft and placement rates follow the debt rate
  // typed, read as 0 when it is not a whole number.
  p.Rubrique(40, y, Msg("Parametre_VariablesFinancières"));
  y += TN_FICHIER::PAS_LIGNE;
  // The debt rate is the game's rule as applied: the editor hides it by the same option.
  if (autoriseEmpruntAnnuel != 0)
    p.Texte(40, y,
            TN_FICHIER::Taux("Parametre_TauxIntérêtDeLaDette",
                             TN_FICHIER::EntierParametre(c, "EditTauxDette", 10)));
  p.Texte(
      300, y,
      TN_FICHIER::LigneParametre("Parametre_Capital", TN_FICHIER::EntierParametre(c, "EditCapital", 1000)));
  y += TN_FICHIER::PAS_LIGNE;
  const int taux = EntierOu(c.Texte("EditTauxDette"), 0);
  p.Texte(40, y,
          TN_FICHIER::Taux("Parametre_TauxInteretDecouvertsBancaires",
                           TexteGeneral(2.0 * taux, SeparateurDecimal())));
  p.Texte(300, y, TN_FICHIER::Taux("Parametre_TauxImpotSurLesSociétés", TN_FICHIER::Decimal(c, "EditIS")));
  y += TN_FICHIER::PAS_LIGNE;
  if (c.Coche("CBAutoriserPlacementsTreso"))
    p.Texte(40, y,
            TN_FICHIER::Taux("Parametre_TauxInteretPlacementsTresorerie",
                             TexteGeneral(0.5 * taux, SeparateurDecimal())));
  p.Texte(300, y,
          TN_FICHIER::LigneParametre("Parametre_RatioVersementDesDividendes",
                                     TN_FICHIER::EntierParametre(c, "EditRatioDividendes", 50)));
  p.Cadre(20, 60, 720, y + 20);
}

void DessinerPageLogiciel(Canvas& canvas, int ux, int uy, const Parametre& c) {
  DessinerEnteteParametres(canvas, ux, uy);
  TN_FICHIER::PageImprimee p(canvas, ux, uy);
  p.Titre(200, TN_FICHIER::HAUT_TITRE, Msg("Parametre_TabLogicielTitre"));

  int y = 80;
  p.Texte(40, y,
          TN_FICHIER::LigneParametre("Parametre_NombreDAnnéesDeJeu",
                                     TN_FICHIER::EntierParametre(c, "EditNA", 10)));
  p.Texte(300, y,
          TN_FICHIER::LigneParametre(
              "Parametre_AnnéeInitiale",
              TN_FICHIER::EntierParametre(c, "EditAnneeInitiale", TN_FICHIER::AnneeDeLHorloge())));
  // The amounts' unit: empty when the manager has no reference currency.
  p.Texte(500, y, TN_FICHIER::LigneParametre("Parametre_UnitéDeCalcul", c.LibelleUnite()), STYLE_GRAS);
  y += 2 * TN_FICHIER::PAS_LIGNE;
  p.Rubrique(40, y, Msg("Parametre_Dividendes"));
  y += TN_FICHIER::PAS_LIGNE;
  p.Texte(40, y,
          TN_FICHIER::Coche(c, "CBdeterminationDividendesParDirigeants", "Parametre_DividendesLigne1"));
  y += TN_FICHIER::PAS_LIGNE;
  p.Texte(60, y, Msg("Parametre_DividendesLigne2"));
  y += TN_FICHIER::PAS_LIGNE;
  if (ModuleSousTraitance != 0) {
    y += TN_FICHIER::PAS_LIGNE / 2;
    p.Rubrique(40, y, Msg("Parametre_SousTraitance"));
    y += TN_FICHIER::PAS_LIGNE;
    p.Texte(40, y, TN_FICHIER::Coche(c, "CBAutoriseSousTraitance", "Parametre_AutoriserLaSousTraitance"));
    y += TN_FICHIER::PAS_LIGNE;
  }
  y += TN_FICHIER::PAS_LIGNE;
  p.Rubrique(40, y, Msg("Parametre_SatisfactionActionnaires"));
  y += TN_FICHIER::PAS_LIGNE / 2;
  p.Rubrique(310, y, Msg("Parametre_Ponderation"));
  struct Poids {
    const char* cle;
    const char* controle;
  };
  for (const Poids& poids :
       {Poids{"Rapports_satisfaction_Benefices_compares_concurrents", "EditPondSatisfActionnairesResMoyen"},
        Poids{"Rapports_satisfaction_CapaciteGenererBenefices", "EditPondSatisfActionnairesBenef"},
        Poids{"Rapports_satisfaction_Progression_des_resultats",
              "EditPondSatisfActionnairesVariationResultat"},
        Poids{"Rapports_satisfaction_CapaciteVerserDesDividendes", "EditPondSatisfActionnairesDividende"},
        Poids{"Rapports_satisfaction_DividendesComparesPlacementSansRisque",
              "EditPondSatisfActionnairesDividEspere"},
        Poids{"Rapports_satisfaction_ProgressionDividendesVerses",
              "EditPondSatisfActionnairesVariationDivid"}}) {
    y += TN_FICHIER::PAS_LIGNE;
    p.Texte(40, y, LibelleDeuxPoints(TN_FICHIER::LibelleParametre(poids.cle)) + " ");
    p.Texte(340, y, c.Texte(poids.controle));
  }
  if (ModuleEtudes != 0) {
    y += TN_FICHIER::PAS_LIGNE;
    p.Rubrique(40, y, Msg("Parametre_EtudesDeMarche"));
    y += TN_FICHIER::PAS_LIGNE;
    p.Texte(40, y, TN_FICHIER::Coche(c, "CBPrevisionsVentes", "Parametre_PrevisionsVentes"));
    y += TN_FICHIER::PAS_LIGNE;
    if (ModuleEtudesMarche != 0)
      p.Texte(40, y,
              TN_FICHIER::Coche(c, "CBComportementConsommateurs", "Parametre_ComportementConsommateurs"));
  }
  y += TN_FICHIER::PAS_LIGNE;
  p.Rubrique(40, y, Msg("Parametre_Remuneration"));
  y += TN_FICHIER::PAS_LIGNE;
  p.Texte(40, y, TN_FICHIER::Coche(c, "CBAutorisePrimeAnnuelle", "Parametre_autorisePrimeAnnuelle"));
}

void DessinerPageRapports(Canvas& canvas, int ux, int uy, const Parametre& c) {
  DessinerEnteteParametres(canvas, ux, uy);
  TN_FICHIER::PageImprimee p(canvas, ux, uy);
  p.Titre(200, TN_FICHIER::HAUT_TITRE, Msg("Parametre_TabSheetOptionsRapports"));

  // One group per report: its heading, then one option a line, with an empty row before the next.
  struct Option {
    const char* controle;  // null: a line in bold that introduces the options under it
    const char* cle;
    int x = 40;
  };
  struct Groupe {
    const char* titre;
    std::vector<Option> options;
  };
  const Groupe groupes[] = {
      {"Parametre_RapportRH",
       {{"CBremplacerIndicationClimatSocial", "Parametre_RemplacerIndicationClimatSocial"},
        {"CBsupprimerReclamationsOuvriers", "Parametre_supprimerReclamationsOuvriers"},
        {"CBRapportRHClimatSocialDetaille", "Parametre_RapportRHClimatSocialDetaille"}}},
      {"Parametre_RapportSurConcurrence",
       {{"CBpopularite", "Parametre_AfficherPopulariteParMot"},
        {"CBPartsMarche", "Parametre_AfficherPartsMarche"}}},
      {"Parametre_RapportTresorerie",
       {{"CBRapportInvestissementMaxRD", "Parametre_RapportInvestissementMaxRD"},
        {"CBRapportAfficherDecouvertAutorise", "Parametre_RapportAfficherDecouvertAutorise"}}},
      {"Parametre_RapportFinancier",
       {{"CBresultatExploitationAfficheDansCompteResultat", "Parametre_faireApparaitreLeResExploitation"},
        {"CBafficherSatisfactionDetailleeActionnaires",
         "Parametre_afficherSatisfactionDetailleeActionnaires"},
        {"CBafficherNoteSatisfactionActionnaires", "Parametre_afficherNoteSatisfactionActionnaires"},
        {"CBAfficherVariationTresorerie", "Parametre_AfficherVariationTresorerie"},
        {nullptr, "Parametre_RapportEtatsFinanciers"},
        {"RBEnColonne", "Parametre_RapportFinancierEnColonne"},
        {"RBEnLigne", "Parametre_RapportFinancierEnLigne"}}},
      {"Parametre_RapportSIG",
       {{"CBAfficherSIG", "Parametre_AfficherSIG"},
        {"RBToujoursAfficherSIG", "Parametre_ToujoursAfficherSIG", 60},
        {"RBAfficherSIGDemande", "Parametre_AfficherSIGDemande", 60}}},
      {"Parametre_RapportPrevision", {{"CBimprimerScorePrevision", "Parametre_ImprimerScorePrevision"}}},
      {"Parametre_RapportScientifique",
       {{"CBRapportAfficherRapportScientifique", "Parametre_AfficherRapportScientifique"}}},
  };
  int y = 80;
  bool premier = true;
  for (const Groupe& g : groupes) {
    if (!premier) y += 2 * TN_FICHIER::PAS_LIGNE;
    premier = false;
    p.Rubrique(40, y, Msg(g.titre));
    for (const Option& o : g.options) {
      y += TN_FICHIER::PAS_LIGNE;
      if (o.controle == nullptr)
        p.Texte(o.x, y, Msg(o.cle), STYLE_GRAS);
      else
        p.Texte(o.x, y, TN_FICHIER::Coche(c, o.controle, o.cle));
    }
  }
}

namespace {
namespace TN_FICHIER {

constexpr int CARACTERES_PAR_LIGNE_CONJONCTURE = 120;
constexpr int HAUT_CONJONCTURE = 95;
constexpr int ECART_CONJONCTURE = 15;

// The height of a year's block: its title, its text's lines and the gap under it.
int HauteurAnneeConjoncture(const std::string& texte) {
  const int n = static_cast<int>(utf8::NombreCaracteres(texte));
  const int lignes =
      std::max(1, (n + CARACTERES_PAR_LIGNE_CONJONCTURE - 1) / CARACTERES_PAR_LIGNE_CONJONCTURE);
  return PAS_LIGNE + PAS_LIGNE * lignes + ECART_CONJONCTURE;
}

}  // namespace TN_FICHIER
}  // namespace

int BasPageConjoncture(const Parametre& c) {
  int y = TN_FICHIER::HAUT_CONJONCTURE;
  for (int a = 1; a < NB_ANNEES_SLOTS; ++a)
    if (!c.CopieConjoncture(a).empty()) y += TN_FICHIER::HauteurAnneeConjoncture(c.CopieConjoncture(a));
  return y + 20;
}

void DessinerPageConjoncture(Canvas& canvas, int ux, int uy, const Parametre& c,
                             const std::function<void()>& saut, int basPage) {
  TN_FICHIER::PageImprimee p(canvas, ux, uy);
  auto debutPage = [&] {
    DessinerEnteteParametres(canvas, ux, uy);
    p.Titre(200, TN_FICHIER::HAUT_TITRE, Msg("Parametre_ParametragesDeLaPartie"));
    p.Rubrique(40, 80, Msg("Parametre_Conjoncture"));
  };
  debutPage();
  int y = TN_FICHIER::HAUT_CONJONCTURE;
  bool note = false;
  bool notePage = false;
  for (int a = 1; a < NB_ANNEES_SLOTS; ++a) {
    const std::string& texte = c.CopieConjoncture(a);
    if (texte.empty()) continue;
    // On paper a year that would run past the sheet's foot goes to the next sheet, whole, so that
    // no text is lost; a year taller than a sheet still starts at the top of one.
    if (saut && basPage > 0 && notePage && y + TN_FICHIER::HauteurAnneeConjoncture(texte) + 20 > basPage) {
      p.Cadre(20, 60, 720, y + 20);
      saut();
      debutPage();
      y = TN_FICHIER::HAUT_CONJONCTURE;
      notePage = false;
    }
    note = true;
    notePage = true;
    p.Texte(40, y,
            LibelleDeuxPoints(Msg("Parametre_Conjoncture_tour") + " " + std::to_string(a) + " (" +
                              std::to_string(AnneeInitiale + a - 1) + ")") +
                " ",
            STYLE_GRAS);
    y += TN_FICHIER::PAS_LIGNE;
    canvas.brosse = Brosse{COULEUR_BLANC, BROSSE_PLEINE};
    y = EcrireTexteMultiligne(canvas, p.ux, p.uy, 40, static_cast<float>(y), TN_FICHIER::PAS_LIGNE,
                              TN_FICHIER::CARACTERES_PAR_LIGNE_CONJONCTURE, texte);
    y += TN_FICHIER::ECART_CONJONCTURE;
  }
  if (!note) p.Texte(40, TN_FICHIER::HAUT_CONJONCTURE, Msg("Parametre_Conjoncture_Pas_De_Note"));
  p.Cadre(20, 60, 720, y + 20);
}

void DessinerPageCourbesProduction(Canvas& canvas, int ux, int uy, const Parametre& c,
                                   ApercusParametre& courbes) {
  DessinerEnteteParametres(canvas, ux, uy);
  TN_FICHIER::PageImprimee p(canvas, ux, uy);
  p.Titre(250, TN_FICHIER::HAUT_TITRE, Msg("Parametre_Tab2Titre"));
  p.Texte(40, 80,
          TN_FICHIER::LigneParametre("Parametre_nomInvestissementRD_print", c.Texte("EditRechercheEtDev")));
  p.Texte(40, 100,
          TN_FICHIER::LigneParametre("Parametre_LabelNomChercheurs", c.Texte("EditNomDesChercheurs")));
  p.Texte(40, 120, TN_FICHIER::LigneParametre("Parametre_LabelNomSalarie", c.Texte("EditNomSalarie")));
  CourbeParametrable& vieillissement = courbes[int(Apercu::Vieillissement)];
  const std::string titre = TN_FICHIER::TitreCourbe("Parametre_VieillissementDesMachines", vieillissement);
  const int lignes = p.TitreColonne(250, 140 * p.uy, 465, titre);
  p.CourbeEtValeurs(vieillissement, 250,
                    p.OrigineSous(p.BasTitreColonne(140 * p.uy, lignes, titre), vieillissement, 320), 250,
                    465);
}

void DessinerPageCourbesConsommation(Canvas& canvas, int ux, int uy, const Parametre& c,
                                     ApercusParametre& courbes) {
  DessinerEnteteParametres(canvas, ux, uy);
  TN_FICHIER::PageImprimee p(canvas, ux, uy);
  const int n = std::clamp(NombreProduits, 1, NB_PRODUITS_MAX);
  p.Titre(250, TN_FICHIER::HAUT_TITRE, Msg("Parametre_Tab3Titre"));
  CourbeParametrable& demande = courbes[int(Apercu::Demande)];
  CourbeParametrable& prix = courbes[int(Apercu::Prix)];
  const std::string titreDemande = Msg("Parametre_DemandeDuMarchéEnProduits");
  const std::string titrePrix = Msg("Parametre_PrixMoyensThéoriques");
  const int lignesDemande = p.TitreColonne(30, 90 * p.uy, 440, titreDemande);
  const std::string multiplicateur =
      TN_FICHIER::LigneParametre("Parametre_CoefficientMultiplicateur",
                                 TN_FICHIER::EntierParametre(c, "EditMULTIPLICATEURDEMANDE", 100));
  const int yMultiplicateur = std::max(100, p.EnY(p.BasTitreColonne(90 * p.uy, lignesDemande, titreDemande)));
  p.Texte(30, yMultiplicateur, multiplicateur);
  const int lignesPrix = p.TitreColonne(480, 90 * p.uy, 235, titrePrix);
  const int basHaut = std::max({yMultiplicateur * p.uy + p.HauteurTexte(multiplicateur, STYLE_AUCUN),
                                p.BasTitreColonne(90 * p.uy, lignesPrix, titrePrix)});
  const int origineHaut = std::max(p.OrigineSous(basHaut, demande, 240), p.OrigineSous(basHaut, prix, 240));
  const int basHautValeurs = std::max(p.CourbeEtValeurs(demande, 20, origineHaut, 30, 440),
                                      p.CourbeEtValeurs(prix, 480, origineHaut, 480, 235));

  const std::string titrePonderations = Msg("Parametre_PonderationDesVentes");
  const int yPonderations = std::max(280 * p.uy, basHautValeurs + TN_FICHIER::PAS_LIGNE * p.uy);
  const int lignesTitre = p.TitreColonne(30, yPonderations, 685, titrePonderations);
  // Each weights chart names its product, as its curve editor's title does.
  const int yProduits =
      p.EnY(p.BasTitreColonne(yPonderations, lignesTitre, titrePonderations)) + TN_FICHIER::PAS_LIGNE / 2;
  const Apercu ponderations[] = {Apercu::ProduitA, Apercu::ProduitB, Apercu::ProduitC};
  const int origineBas = p.OrigineSous(yProduits * p.uy + p.HauteurTexte(NomProduitA, STYLE_GRAS),
                                       courbes[int(Apercu::ProduitA)], 640);
  int basValeurs = 0;
  for (int k = 0; k < n; ++k) {
    const int x = 20 + 230 * k;
    p.Texte(x + 10, yProduits, NomProduit(k), STYLE_GRAS);
    basValeurs =
        std::max(basValeurs, p.CourbeEtValeurs(courbes[int(ponderations[k])], x, origineBas, x + 10, 220));
  }
  int bas = p.EnY(basValeurs);
  if (n >= 2) {
    const int y = std::max(450, bas + 5);
    bas = y + TN_FICHIER::PAS_LIGNE + p.EnY(p.HauteurTexte(NomProduitA, STYLE_AUCUN));
    p.Rubrique(25, y, Msg("Parametre_Titre_substitutable"));
    p.Texte(45, y + TN_FICHIER::PAS_LIGNE,
            TN_FICHIER::LigneParametre("Parametre_LibelleSubstitutionAB",
                                       TN_FICHIER::EntierParametre(c, "EditPONDSUBSTITUTAB", 50)));
    if (n == 3) {
      p.Texte(175, y + TN_FICHIER::PAS_LIGNE,
              TN_FICHIER::LigneParametre("Parametre_LibelleSubstitutionBC",
                                         TN_FICHIER::EntierParametre(c, "EditPONDSUBSTITUTBC", 50)));
      p.Texte(305, y + TN_FICHIER::PAS_LIGNE,
              TN_FICHIER::LigneParametre("Parametre_LibelleSubstitutionAC",
                                         TN_FICHIER::EntierParametre(c, "EditPONDSUBSTITUTAC", 50)));
    }
  }
  p.Cadre(20, 60, 720, std::max(540, bas + 10));
}

void DessinerPageCourbesSocial(Canvas& canvas, int ux, int uy, const Parametre& c,
                               ApercusParametre& courbes) {
  DessinerEnteteParametres(canvas, ux, uy);
  TN_FICHIER::PageImprimee p(canvas, ux, uy);
  p.Titre(250, TN_FICHIER::HAUT_TITRE, Msg("Parametre_Tab4Titre"));
  // Each title keeps to its chart's column, on a second line when it needs one.
  struct Colonne {
    int x;
    int xCourbe;
    int largeur;
    const char* cle;
    Apercu apercu;
  };
  const Colonne colonnes[] = {
      {25, 20, 220, "Parametre_CourbeSemainesTravailAnnuel", Apercu::SemainesTravailAnnuel},
      {250, 250, 225, "Parametre_CourbeHausseSalaireEsperee", Apercu::HausseSalaireEsperee},
      {480, 480, 235, "Parametre_CourbeExperienceOuvrier", Apercu::ExperienceOuvrier}};
  int origineHaut = 240;
  for (const Colonne& k : colonnes) {
    const std::string titre = TN_FICHIER::TitreCourbe(k.cle, courbes[int(k.apercu)]);
    const int lignes = p.TitreColonne(k.x, 100 * p.uy, k.largeur, titre);
    origineHaut =
        p.OrigineSous(p.BasTitreColonne(100 * p.uy, lignes, titre), courbes[int(k.apercu)], origineHaut);
  }
  int basValeurs = 0;
  for (const Colonne& k : colonnes)
    basValeurs = std::max(basValeurs,
                          p.CourbeEtValeurs(courbes[int(k.apercu)], k.xCourbe, origineHaut, k.x, k.largeur));
  // Under the first row of charts the lines stand in half units of y, as the charts do, each clear
  // of what stands above it in the page's type, which paper makes taller than the screen does.
  CourbeParametrable& climat = courbes[int(Apercu::ClimatSocial)];
  const std::string titreClimat = TN_FICHIER::TitreCourbe("Parametre_PonderationClimatSocial", climat);
  const unsigned styleTitre = STYLE_GRAS | STYLE_SOULIGNE;
  const int demiY = p.DemiUniteY();
  // A line under a row of charts keeps a gap under their years that reads as one on paper too.
  const int ecartAnnees = 8 * demiY;
  const int yTitre = std::max(480, p.EnDemiY(basValeurs + ecartAnnees));
  p.TexteDemiY(25, yTitre, titreClimat, styleTitre);
  // The chart's arrow, or a value written over its top point, stands 4 half units under the title.
  const int yClimat =
      p.OrigineSous(yTitre * demiY + p.HauteurTexte(titreClimat, styleTitre) + 2 * demiY, climat, 500);
  // The chart takes the left column only: its table has the page's width.
  const int basClimat = p.CourbeEtValeurs(climat, 20, yClimat, 25, 690);
  const std::string duree = MajusculeInitiale(TN_FICHIER::LigneParametre(
      "Parametre_DureeTravailHebdo", TN_FICHIER::EntierParametre(c, "EditDureeTravailHebdo", 5)));
  const int yDuree = std::max(750, p.EnDemiY(basClimat + ecartAnnees));
  p.TexteDemiY(25, yDuree, duree, STYLE_GRAS);
  p.Cadre(20, 60, 720, std::max(540, p.EnY(yDuree * demiY + p.HauteurTexte(duree, STYLE_GRAS)) + 10));
}

void DessinerPageFinance(Canvas& canvas, int ux, int uy, const Parametre& c, ApercusParametre& courbes) {
  DessinerEnteteParametres(canvas, ux, uy);
  TN_FICHIER::PageImprimee p(canvas, ux, uy);
  p.Titre(250, TN_FICHIER::HAUT_TITRE, Msg("Parametre_TabFinanceTitre"));
  // The charts' titles stand under the page's title, which is taller than a line, and on paper
  // may be taller than the room kept for it.
  const int yTitres =
      std::max(150,
               p.EnDemiY(TN_FICHIER::HAUT_TITRE * p.uy +
                         p.HauteurTexte(Msg("Parametre_TabFinanceTitre"), STYLE_GRAS | STYLE_SOULIGNE, 4)) +
                   2) *
      p.DemiUniteY();
  CourbeParametrable& clients = courbes[int(Apercu::DelaiPaiementClients)];
  CourbeParametrable& fournisseurs = courbes[int(Apercu::DelaiPaiementFournisseurs)];
  const std::string titreClients = Msg("Parametre_CourbeDelaiPaiementClients");
  const std::string titreFournisseurs = Msg("Parametre_CourbeDelaiPaiementFournisseurs");
  const int basTitres = std::max(
      p.BasTitreColonne(yTitres, p.TitreColonne(120, yTitres, 210, titreClients), titreClients),
      p.BasTitreColonne(yTitres, p.TitreColonne(340, yTitres, 375, titreFournisseurs), titreFournisseurs));
  const int origine =
      std::max(p.OrigineSous(basTitres, clients, 160), p.OrigineSous(basTitres, fournisseurs, 160));
  const int basValeurs = std::max(p.CourbeEtValeurs(clients, 100, origine, 120, 210),
                                  p.CourbeEtValeurs(fournisseurs, 320, origine, 340, 375));
  // The options follow under the charts' tables of values.
  const int y = std::max(260, p.EnY(basValeurs) + TN_FICHIER::PAS_LIGNE);
  p.Rubrique(40, y, Msg("Parametre_EmpruntsEtPlacements"));
  p.Texte(40, y + 10,
          TN_FICHIER::Coche(c, "CBAutoriserPlacementsTreso", "Parametre_AutoriserPlacementsTreso"));
  p.Texte(40, y + 20, TN_FICHIER::Coche(c, "CBAutoriserEmpruntAnnuel", "Parametre_AutoriserEmprunt"));
  p.Rubrique(40, y + 40, Msg("Parametre_ModeCalculInterets"));
  p.Texte(40, y + 50, TN_FICHIER::Coche(c, "CBcalculInteretsSimplifies", "Parametre_ModeCalculInteretsMemo"));
  p.Texte(60, y + 60, Msg("Parametre_ModeCalculInteretsMemo2"));
  p.Texte(60, y + 70, Msg("Parametre_ModeCalculInteretsMemo3"));
  p.Texte(60, y + 80, Msg("Parametre_ModeCalculInteretsMemo4"));
}

void DessinerPage(PageParametre page, Canvas& canvas, int ux, int uy, const Parametre& controles,
                  ApercusParametre& courbes) {
  switch (page) {
    case PageParametre::Parametres:
      return DessinerPageParametres(canvas, ux, uy, controles);
    case PageParametre::CourbesProduction:
      return DessinerPageCourbesProduction(canvas, ux, uy, controles, courbes);
    case PageParametre::CourbesConsommation:
      return DessinerPageCourbesConsommation(canvas, ux, uy, controles, courbes);
    case PageParametre::CourbesSocial:
      return DessinerPageCourbesSocial(canvas, ux, uy, controles, courbes);
    case PageParametre::Conjoncture:
      return DessinerPageConjoncture(canvas, ux, uy, controles);
    case PageParametre::Logiciel:
      return DessinerPageLogiciel(canvas, ux, uy, controles);
    case PageParametre::Rapports:
      return DessinerPageRapports(canvas, ux, uy, controles);
    case PageParametre::Finance:
      return DessinerPageFinance(canvas, ux, uy, controles, courbes);
  }
}

DocumentParametres::DocumentParametres(PageParametre page_, const Parametre& controles_,
                                       ApercusParametre& courbes_, int hauteurFenetre_)
    : page(page_), controles(controles_), courbes(courbes_), hauteurFenetre(hauteurFenetre_) {}

std::string DocumentParametres::Titre() const {
  // The game, then which of its parameter pages.
  const char* legende = PAGES_PARAMETRE[0].legende;
  for (const DescriptionPageParametre& d : PAGES_PARAMETRE)
    if (d.page == page) legende = d.legende;
  const std::string titre = Msg("Parametre_titre_impression") + " - " + Msg(legende);
  return NomPartie().empty() ? TitreEdition + " - " + titre : NomPartie() + " - " + titre;
}

std::string NomFichierParametres(PageParametre page) {
  const char* legende = PAGES_PARAMETRE[0].legende;
  for (const DescriptionPageParametre& d : PAGES_PARAMETRE)
    if (d.page == page) legende = d.legende;
  std::string partie = NomPartie();
  if (const std::size_t point = partie.find_last_of('.'); point != std::string::npos) partie.erase(point);
  if (partie.empty()) return Composer(Msg("Parametre_NomFichier"), {Msg(legende)});
  return Composer(Msg("Parametre_NomFichierPartie"), {Msg(legende), partie});
}

std::string DocumentParametres::NomFichier() const {
  return NomFichierParametres(page);
}

int DocumentParametres::UniteX(int largeurPage) {
  return std::max(1, largeurPage / TN_FICHIER::LARGEUR_LOGIQUE_MARGE);
}

int DocumentParametres::UniteY(int hauteurPage, int hauteurFenetre) {
  // Even, so that a chart's half unit is exactly half of it and the charts stand where the page's
  // texts expect them.
  const int uy = std::max(2, hauteurPage / std::max(1, hauteurFenetre));
  return uy - uy % 2;
}

void DocumentParametres::DessinerPages(SortieImpression& sortie) {
  Canvas& canvas = sortie.CanvasImprimante();
  canvas.police = Police{};
  canvas.stylo = Stylo{};
  canvas.brosse = Brosse{COULEUR_BLANC, BROSSE_PLEINE};
  const int ux = UniteX(sortie.LargeurPage());
  const int uy = UniteY(sortie.HauteurPage(), hauteurFenetre);
  if (page == PageParametre::Conjoncture)
    DessinerPageConjoncture(
        canvas, ux, uy, controles, [&sortie] { sortie.NouvellePage(); }, sortie.HauteurPage() / uy);
  else
    DessinerPage(page, canvas, ux, uy, controles, courbes);
}

bool ImprimerPageParametres(PageParametre page, const Parametre& controles, ApercusParametre& courbes,
                            int hauteurFenetre, SortieImpression& sortie, BoitesDialogue& dialogues) {
  const OrientationPage avant = sortie.GetOrientation();
  OrienterImprimante(sortie, OrientationPage::Portrait);
  DocumentParametres document(page, controles, courbes, hauteurFenetre);
  if (ImprimerDocument(document, sortie)) {
    AnnoncerImpression(sortie, "Parametre_EnvoieImpression", "Parametre_EnvoieImpression_Title", dialogues);
    return true;
  }
  sortie.SetOrientation(avant);
  SignalerEchecImpression(sortie, "Page des paramètres « " + std::string(NomPage(page)) + " » non imprimée",
                          "Parametre_EchecImpression", "Parametre_EchecImpression_Title", dialogues);
  return false;
}

}  // namespace tn
