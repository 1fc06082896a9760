#pragma once
// The printed pages of the parameter editor: one page per tab, a snapshot of the tab's controls as
// they stand (applied or not) under a common header with the edition, the game's name and the
// date. The same routines draw the printed page and its preview.
//
// A page is laid out in logical units: the logical point (x, y) is drawn at the canvas point
// (x × ux, y × uy), integer products. The logical page is 720 units wide (the header's frame runs
// from x = 20 to 720); the header holds y = 10 to 60 and the content starts at y = 60. A chart is
// drawn at half the y unit, so that its 200 half units of height take 100 units of the page.
//
// The page routines write nothing but the canvas and never throw on what the controls hold.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Canvas.h"
#include "services/Document.h"
#include "setup/ApercusParametre.h"

namespace tn {

class BoitesDialogue;
class Parametre;

enum class PageParametre {
  Parametres,
  CourbesProduction,
  CourbesConsommation,
  CourbesSocial,
  Conjoncture,
  Logiciel,
  Rapports,
  Finance,
};

// A page: the editor's tab that prints it, the name the preview knows it by and the key of the
// tab's caption, which names the page's file.
struct DescriptionPageParametre {
  PageParametre page;
  std::string_view onglet;
  std::string_view nom;
  const char* legende;
};

inline constexpr std::array<DescriptionPageParametre, 8> PAGES_PARAMETRE = {{
    {PageParametre::Parametres, "TabSheet1", "paramètres", "Parametre_Tab1Titre"},
    {PageParametre::CourbesProduction, "TabSheetProduction", "courbesProduction", "Parametre_Tab2Titre"},
    {PageParametre::CourbesConsommation, "TabSheetConsommation", "courbesConsommation",
     "Parametre_Tab3Titre"},
    {PageParametre::CourbesSocial, "TabSheetSocial", "courbesSocial", "Parametre_Tab4Titre"},
    {PageParametre::Conjoncture, "TabSheetConjoncture", "conjoncture", "Rapports_RAPPORTCONJONCTURE"},
    {PageParametre::Logiciel, "TabSheetLogiciel", "logiciel", "Parametre_TabLogicielTitre"},
    {PageParametre::Rapports, "TabSheetOptionsRapports", "rapports", "Parametre_TabSheetOptionsRapports"},
    {PageParametre::Finance, "TabSheetFinance", "finance", "Parametre_TabFinanceTitre"},
}};

// The page of the editor's tab of that design name; nothing for a tab without a page.
std::optional<PageParametre> PageDeLOnglet(std::string_view onglet);
std::string_view NomPage(PageParametre page);
// The name proposed for the page's PDF file: the page's tab and the game's name without its folder
// and extension, so that the pages of several games or tabs never propose the same file.
std::string NomFichierParametres(PageParametre page);

// The common header: the edition's title, the game's name and today's date, the logo and a frame
// from (20, 10) to (720, 60). Leaves the font's size as on entry, a plain style and a white brush.
void DessinerEnteteParametres(Canvas& canvas, int ux, int uy);

// The pages, each under the common header. They read the editor's controls through `controles`
// and draw its curve previews (`courbes`) as they are loaded.
void DessinerPageParametres(Canvas& canvas, int ux, int uy, const Parametre& controles);
void DessinerPageCourbesProduction(Canvas& canvas, int ux, int uy, const Parametre& controles,
                                   ApercusParametre& courbes);
void DessinerPageCourbesConsommation(Canvas& canvas, int ux, int uy, const Parametre& controles,
                                     ApercusParametre& courbes);
void DessinerPageCourbesSocial(Canvas& canvas, int ux, int uy, const Parametre& controles,
                               ApercusParametre& courbes);
// The economic situation on one page, or, given `saut` (which starts a new sheet) and the sheet's
// foot `basPage` in logical units, over as many sheets as its years need.
void DessinerPageConjoncture(Canvas& canvas, int ux, int uy, const Parametre& controles,
                             const std::function<void()>& saut = {}, int basPage = 0);
// The foot of the economic situation's frame when it is drawn on one page, in logical units.
int BasPageConjoncture(const Parametre& controles);
void DessinerPageLogiciel(Canvas& canvas, int ux, int uy, const Parametre& controles);
void DessinerPageRapports(Canvas& canvas, int ux, int uy, const Parametre& controles);
void DessinerPageFinance(Canvas& canvas, int ux, int uy, const Parametre& controles,
                         ApercusParametre& courbes);

void DessinerPage(PageParametre page, Canvas& canvas, int ux, int uy, const Parametre& controles,
                  ApercusParametre& courbes);

// The printout of one page: portrait, the page's units taken from the output's page size. The
// economic situation goes on to further sheets when its years need them.
class DocumentParametres : public Document {
 public:
  // hauteurFenetre: the editor window's outer height, from which the y unit is taken.
  DocumentParametres(PageParametre page, const Parametre& controles, ApercusParametre& courbes,
                     int hauteurFenetre);

  std::string Titre() const override;
  std::string NomFichier() const override;
  void DessinerPages(SortieImpression& sortie) override;

  // The x unit keeps the 720 units of the page and a margin on the page's width; the y unit
  // gives the editor window's height to the page's, even so that a chart's half unit is exact;
  // the x unit at least 1, the y unit at least 2 so that a chart's half unit is never 0.
  static int UniteX(int largeurPage);
  static int UniteY(int hauteurPage, int hauteurFenetre);

 private:
  PageParametre page;
  const Parametre& controles;
  ApercusParametre& courbes;
  int hauteurFenetre;
};

// Prints the page on `sortie` in portrait and tells the animator it was sent, or that it could not
// be printed. A failed job is never left open and the printer gets its orientation back; the
// failure is logged. True when the page was printed.
bool ImprimerPageParametres(PageParametre page, const Parametre& controles, ApercusParametre& courbes,
                            int hauteurFenetre, SortieImpression& sortie, BoitesDialogue& dialogues);

}  // namespace tn
