#include "services/Document.h"

#include <algorithm>
#include <exception>

#include "platform/CanvasRelais.h"
#include "services/Logger.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// Thrown by the preview's output when a page begins under the band in sight: nothing after it is
// drawn, so nothing after it needs laying out.
struct BandeEnVueDessinee {};

// The pages of a document stacked on one canvas: each new page shifts the drawing down by a page
// and the gap between two pages.
class SortieApercu : public SortieImpression {
 public:
  SortieApercu(Canvas& cible, int largeur_, int hauteur_, int intervalle_, OrientationPage orientation_,
               int hautVisible_, int basVisible_, bool arreterSousLaBande_)
      : relais(&cible),
        largeur(largeur_),
        hauteur(hauteur_),
        intervalle(intervalle_),
        orientation(orientation_),
        hautVisible(hautVisible_),
        basVisible(basVisible_),
        arreterSousLaBande(arreterSousLaBande_) {
    relais.police = cible.police;
    relais.stylo = cible.stylo;
    relais.brosse = cible.brosse;
    // A screen shows only the band: there the texts of a page in view that lie off it are left
    // undrawn too.
    if (arreterSousLaBande) {
      relais.hautVisible = hautVisible;
      relais.basVisible = basVisible;
    }
    Montrer();
  }

  bool SetOrientation(OrientationPage o) override {
    orientation = o;
    return true;
  }
  OrientationPage GetOrientation() const override { return orientation; }
  void SetTitre(const std::string& t) override { titre = t; }
  std::string GetTitre() const override { return titre; }
  bool DebutDocument() override { return true; }
  void NouvellePage() override {
    ++page;
    relais.decalageY = (page - 1) * (hauteur + intervalle);
    if (arreterSousLaBande && relais.decalageY > basVisible) throw BandeEnVueDessinee{};
    Montrer();
  }
  bool FinDocument() override { return true; }
  void AbandonnerDocument() override {}
  bool Imprime() const override { return true; }
  int NumeroPage() const override { return page; }
  int LargeurPage() const override { return largeur; }
  int HauteurPage() const override { return hauteur; }
  Canvas& CanvasImprimante() override { return relais; }

 private:
  CanvasRelais relais;
  int largeur;
  int hauteur;
  int intervalle;
  OrientationPage orientation;
  std::string titre;
  int page = 1;
  int hautVisible;
  int basVisible;
  bool arreterSousLaBande;

  // A page out of sight is still laid out, on the target's text measures, as it would be drawn.
  void Montrer() {
    const long long haut = relais.decalageY;
    relais.dessiner = haut <= basVisible && haut + hauteur >= hautVisible;
  }
};

}  // namespace TN_FICHIER
}  // namespace

bool OrienterImprimante(SortieImpression& sortie, OrientationPage orientation) {
  if (sortie.SetOrientation(orientation)) return true;
  LogErreur("Impossible d'initialiser l'imprimante");
  return false;
}

bool ImprimerDocument(Document& document, SortieImpression& sortie) {
  sortie.SetTitre(document.Titre());
  sortie.ProposerNomFichier(document.NomFichier());
  // The command that prints has set the printer up and logged a refusal; a refusal here matters
  // only when it leaves the pages the other way round.
  const OrientationPage orientation = document.Orientation();
  if (!sortie.SetOrientation(orientation) && sortie.GetOrientation() != orientation)
    LogErreur("Impossible d'initialiser l'imprimante");
  if (!sortie.DebutDocument()) {
    sortie.AbandonnerDocument();
    return false;
  }
  std::string echec;
  try {
    document.DessinerPages(sortie);
    return sortie.FinDocument();
  } catch (const std::exception& e) {
    echec = e.what();
  } catch (...) {
    echec = "?";
  }
  sortie.AbandonnerDocument();
  LogErreur("Impression de « " + document.Titre() + " » abandonnée : " + echec);
  return false;
}

Paginateur::Paginateur(SortieImpression& sortie_, int haut_, int bas_, Entete entete_, Pied pied_)
    : sortie(sortie_), haut(haut_), bas(bas_), entete(std::move(entete_)), pied(std::move(pied_)) {
  DebutPage();
}

void Paginateur::DebutPage() {
  y = entete ? std::max(haut, entete(sortie.CanvasImprimante(), page)) : haut;
  debutBlocs = y;
}

int Paginateur::Placer(int hauteur) {
  // A page that holds no block yet takes the block whatever its height: breaking would only
  // give an empty page before it.
  if (y > debutBlocs && y + hauteur > bas) SautPage();
  const int debut = y;
  y += std::max(0, hauteur);
  return debut;
}

int Paginateur::Mesurer(const Bloc& bloc) {
  Canvas& canvas = sortie.CanvasImprimante();
  const Police police = canvas.police;
  const Stylo stylo = canvas.stylo;
  const Brosse brosse = canvas.brosse;
  CanvasRelais mesure(&canvas);
  mesure.dessiner = false;
  mesure.police = police;
  mesure.stylo = stylo;
  mesure.brosse = brosse;
  const int hauteur = bloc(mesure, y);
  canvas.police = police;
  canvas.stylo = stylo;
  canvas.brosse = brosse;
  return hauteur;
}

int Paginateur::Dessiner(const Bloc& bloc) {
  const int debut = Placer(Mesurer(bloc));
  return bloc(sortie.CanvasImprimante(), debut);
}

void Paginateur::SautPage() {
  if (pied) pied(sortie.CanvasImprimante(), page);
  sortie.NouvellePage();
  ++page;
  DebutPage();
}

void Paginateur::Terminer() {
  if (pied) pied(sortie.CanvasImprimante(), page);
  pied = {};
}

namespace {
namespace TN_FICHIER {

int Apercu(Document& document, Canvas& canvas, int largeurPage, int hauteurPage, int intervalle,
           int hautVisible, int basVisible, bool arreterSousLaBande) {
  SortieApercu sortie(canvas, largeurPage, hauteurPage, intervalle, document.Orientation(), hautVisible,
                      basVisible, arreterSousLaBande);
  sortie.SetTitre(document.Titre());
  try {
    document.DessinerPages(sortie);
  } catch (const BandeEnVueDessinee&) {
  }
  const int pages = sortie.NumeroPage();
  // The gaps show where one page ends and the next begins.
  const Brosse brosse = canvas.brosse;
  canvas.brosse = Brosse{RVB(128, 128, 128), BROSSE_PLEINE};
  for (int p = 1; p < pages; ++p) {
    const int haut = p * hauteurPage + (p - 1) * intervalle;
    canvas.RemplirRectangle({0, haut, largeurPage, haut + intervalle});
  }
  canvas.brosse = brosse;
  return pages;
}

}  // namespace TN_FICHIER
}  // namespace

int DessinerApercuDocument(Document& document, Canvas& canvas, int largeurPage, int hauteurPage,
                           int intervalle, int hautVisible, int basVisible) {
  return TN_FICHIER::Apercu(document, canvas, largeurPage, hauteurPage, intervalle, hautVisible, basVisible,
                            false);
}

void DessinerApercuEnVue(Document& document, Canvas& canvas, int largeurPage, int hauteurPage, int intervalle,
                         int hautVisible, int basVisible) {
  TN_FICHIER::Apercu(document, canvas, largeurPage, hauteurPage, intervalle, hautVisible, basVisible, true);
}

}  // namespace tn
