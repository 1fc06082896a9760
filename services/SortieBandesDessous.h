#pragma once
// An output whose pages lay their shaded bands under everything else, in opaque greys.
//
// A band darkens what lies under it (Canvas::BandeAssombrissante): on a screen or in a PDF file it
// is blended, which a PostScript print queue cannot do; the queue then turns the whole page into a
// picture, its text lost. Here a page's drawing is kept until the page ends; its bands are then laid
// first on the white paper, each row in its own grey, which is the darkened white it stood for, and
// everything else over them in the order it was drawn. What the page drew before a band (the
// watermark under a section's band, a section's last lines under its closing band) is then laid over
// the band, not darkened by it: black stays black, and the light bands (247 to white) would have
// darkened the watermark by a few greys at most, which the eye does not tell.
//
// Everything else goes to the output given: page sizes, beginnings and ends, the measures of texts.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/SortieImpression.h"

namespace tn {

class SortieBandesDessous final : public SortieImpression {
 public:
  explicit SortieBandesDessous(SortieImpression& cible);

  // Lays the page being drawn on the output. A drawing calls it once its last page is drawn; a
  // page break lays the page it ends by itself.
  void PoserPage() { canvas.Poser(); }

  bool SetOrientation(OrientationPage orientation) override { return cible.SetOrientation(orientation); }
  OrientationPage GetOrientation() const override { return cible.GetOrientation(); }
  void SetTitre(const std::string& titre) override { cible.SetTitre(titre); }
  std::string GetTitre() const override { return cible.GetTitre(); }
  void ProposerNomFichier(const std::string& nom) override { cible.ProposerNomFichier(nom); }
  bool DebutDocument() override { return cible.DebutDocument(); }
  void NouvellePage() override {
    canvas.Poser();
    cible.NouvellePage();
  }
  bool FinDocument() override {
    canvas.Poser();
    return cible.FinDocument();
  }
  void AbandonnerDocument() override {
    canvas.Oublier();
    cible.AbandonnerDocument();
  }
  bool Imprime() const override { return cible.Imprime(); }
  int NumeroPage() const override { return cible.NumeroPage(); }
  int LargeurPage() const override { return cible.LargeurPage(); }
  int HauteurPage() const override { return cible.HauteurPage(); }
  bool FichierDecline() const override { return cible.FichierDecline(); }
  std::string FichierSortie() const override { return cible.FichierSortie(); }
  std::error_code ErreurFichier() const override { return cible.ErreurFichier(); }
  void DebutCommande(const std::string& nomFichier, const std::string& titre) override {
    cible.DebutCommande(nomFichier, titre);
  }
  bool FinCommande() override { return cible.FinCommande(); }
  Canvas& CanvasImprimante() override { return canvas; }

 private:
  // Keeps what is drawn on it until Poser; measures texts on the output's canvas at once.
  class CanvasDiffere final : public Canvas {
   public:
    explicit CanvasDiffere(SortieImpression& sortie_) : sortie(sortie_) {}

    void Poser();
    void Oublier();

    int AscendanteTexte() override { return Cible().AscendanteTexte(); }
    void Ligne(Point de, Point a) override { Garder(Genre::Ligne, {de.x, de.y, a.x, a.y}); }
    void Cadre(const Rect& r) override { Garder(Genre::Cadre, r); }
    void Rectangle(const Rect& r) override { Garder(Genre::Rectangle, r); }
    void RectangleArrondi(const Rect& r, int largeurCoin, int hauteurCoin) override {
      Garder(Genre::RectangleArrondi, r, largeurCoin, hauteurCoin);
    }
    void Ellipse(const Rect& r) override { Garder(Genre::Ellipse, r); }
    void Polygone(const std::vector<Point>& sommets) override;
    void RemplirRectangle(const Rect& r) override { Garder(Genre::Remplir, r); }
    void BandeAssombrissante(int x, int y, int largeur, int sens, const std::vector<Couleur>& gris) override;
    // The picture is laid with its page: the answer says it was taken, whether the output finds it
    // is the output's to say then (a page is drawn whole without its pictures all the same).
    bool DessinerImage(const Rect& r, const std::string& nom) override;
    int PixelsParPouceX() const override { return sortie.CanvasImprimante().PixelsParPouceX(); }
    int PixelsParPouceY() const override { return sortie.CanvasImprimante().PixelsParPouceY(); }

   protected:
    void DessinerTexte(int x, int y, const std::string& texte) override;
    int MesurerLargeur(const std::string& texte) override { return Cible().LargeurTexteUneLigne(texte); }
    int MesurerHauteur(const std::string& texte) override { return Cible().HauteurTexteUneLigne(texte); }

   private:
    // A rectangle of one grey: a run of a band's rows.
    struct Aplat {
      Rect rectangle;
      Couleur gris;
    };
    enum class Genre : unsigned char {
      Ligne,
      Cadre,
      Rectangle,
      RectangleArrondi,
      Ellipse,
      Polygone,
      Remplir,
      Texte,
      Image
    };
    // The font, pen and brush a drawing was made with.
    struct Etat {
      Police police;
      Stylo stylo;
      Brosse brosse;
    };
    // One drawing of the page: a line's ends (left, top: from; right, bottom: to), a shape's
    // rectangle or a text's position (left, top), with the state it was drawn in; a text, a
    // picture's name or a polygon's corners stand in their own lists, at `indice`.
    struct Dessin {
      Genre genre;
      Rect r;
      int a = 0;
      int b = 0;
      std::size_t etat = 0;
      std::size_t indice = 0;
    };

    SortieImpression& sortie;
    std::vector<Aplat> aplats;  // the page's bands
    // The rest, in the order drawn: each state a drawing came with is kept once, when it changes.
    std::vector<Dessin> dessins;
    std::vector<Etat> etats;
    std::vector<std::string> textes;
    std::vector<std::vector<Point>> polygones;

    // The output's canvas in this canvas's state, for a measure.
    Canvas& Cible();
    void Garder(Genre genre, const Rect& r, int a = 0, int b = 0, std::size_t indice = 0);
  };

  SortieImpression& cible;
  CanvasDiffere canvas;
};

}  // namespace tn
