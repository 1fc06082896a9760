#pragma once
// The detail of one ranking criterion: every firm's score on it in each year the ranking averages,
// its value in the year shown, the mean score and the rank by that mean, as a grid and as one
// point series per firm; and the page that prints them. Built once from the ranking's last
// scores: a snapshot that does not follow later changes.

#include <functional>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "services/Document.h"
#include "services/GestionnaireMonnaie.h"
#include "views/Classements.h"

namespace tn {

class BoitesDialogue;

// The detail window's design: its client area, its grid and its chart, in window pixels.
constexpr int LARGEUR_CLIENT_TABLEAU = 770;
constexpr int HAUTEUR_CLIENT_TABLEAU = 521;
constexpr int GAUCHE_GRILLE_TABLEAU = 16;
constexpr int HAUT_GRILLE_TABLEAU = 24;
constexpr int LARGEUR_GRILLE_TABLEAU = 737;
constexpr int HAUTEUR_LIGNE_TABLEAU = 24;  // the string grid's standard row
// Far below the axis: the first and last points of every series, never seen, that stretch the
// horizontal axis over the groups of years.
constexpr float Y_POINT_CACHE = -100.0f;
constexpr int TAILLE_POINT_TABLEAU = 16;
// What the score axis reaches beyond 0 and 100, for the circles at either end.
constexpr float MARGE_SCORES_TABLEAU = 10.0f;

struct PointCritere {
  float x = 0.0f;
  float y = 0.0f;
  std::string etiquette;
};

// A firm's yearly scores: its title, its colour and its points in drawing order.
// The marker shapes the criterion's chart can give a firm.
constexpr int MARQUES_CRITERE = 6;

struct SerieCritere {
  std::string titre;
  Couleur couleur = 0;  // as drawn: apart from the other firms' (views/CouleursDistinctes.h)
  int marque = 0;       // the firm's own marker where its colour cannot tell it apart
  std::vector<PointCritere> points;
};

struct TableauCritere {
  std::string titre;  // the criterion's label
  std::string unite;  // what the value column counts in, for an amount ("montants en milliers CR")
  int lignes = 0;     // a title row and one per firm
  int colonnes = 0;   // the firm, one per year, the value, the mean and the rank
  std::vector<std::vector<std::string>> cellules;  // [row][column]
  std::vector<SerieCritere> series;
  std::vector<float> moyennes;  // by firm
  std::vector<int> rangs;       // by firm, from 1; equal means share the better rank
  // The window's layout for this table.
  int largeurColonne = 0;
  int hauteurGrille = 0;
  int hautGraphe = 0;
  int hauteurGraphe = 0;
  // The horizontal axis: 0 to 10 × (years + 1).
  float xMax = 0.0f;

  // The title as the window and the page show it: the label, and the unit of an amount.
  std::string TitreAffiche() const { return unite.empty() ? titre : titre + " (" + unite + ")"; }

  const std::string& Cellule(int colonne, int ligne) const {
    return cellules[static_cast<std::size_t>(ligne)][static_cast<std::size_t>(colonne)];
  }
};

// The detail of slot k from the ranking's last scores; `hauteurFenetre` is the detail window's
// outer height, from which the chart's height is taken. An amount's value is shown in the display
// currency of `monnaies`, as the reports show it.
TableauCritere RemplirTableauCritere(const Classements& classements, int k, int hauteurFenetre,
                                     const GestionnaireMonnaie& monnaies = Monnaies());

// Draws the detail on a page of largeurPage × hauteurPage, scaled from the window's outer size
// largeurFenetre × hauteurFenetre; the chart is drawn by `dessinerGraphe` into its rectangle.
using DessinGraphe = std::function<void(Canvas& canvas, const Rect& cible)>;
void DessinerTableauCritere(Canvas& canvas, const TableauCritere& tableau, int largeurPage, int hauteurPage,
                            int largeurFenetre, int hauteurFenetre, const DessinGraphe& dessinerGraphe);

class DocumentTableauCritere : public Document {
 public:
  DocumentTableauCritere(const TableauCritere& tableau, int largeurFenetre, int hauteurFenetre,
                         DessinGraphe dessinerGraphe)
      : tableau(tableau),
        largeurFenetre(largeurFenetre),
        hauteurFenetre(hauteurFenetre),
        dessinerGraphe(std::move(dessinerGraphe)) {}

  std::string Titre() const override;
  std::string NomFichier() const override;
  void DessinerPages(SortieImpression& sortie) override;

 private:
  const TableauCritere& tableau;
  int largeurFenetre;
  int hauteurFenetre;
  DessinGraphe dessinerGraphe;
};

// Prints the detail and tells that it was sent; a failed job is abandoned, logged and reported.
bool ImprimerTableauCritere(const TableauCritere& tableau, int largeurFenetre, int hauteurFenetre,
                            const DessinGraphe& dessinerGraphe, SortieImpression& sortie,
                            BoitesDialogue& dialogues);

}  // namespace tn
