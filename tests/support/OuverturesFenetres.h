#pragma once
// How the running program opens each of its windows: the commands the animator clicks, from the
// title screen or from the main window on a game, given as the object names of the menu entries and
// buttons in turn (each but the last opens a window in which the next one is clicked). The budget
// stage counts each window's first opening by this table (bench/qt/CommandesBench.cpp,
// tools/instructions-budgets.sh), and the check of every window (tests/checks/WindowTableTest.cpp)
// fails when a window of its table is neither here nor among the windows no command opens alone,
// or when a name here is no window of its table: a window added there is counted once it has its
// line here.

#include <string_view>
#include <vector>

namespace tn::test {

enum class Depart {
  Titre,      // the title screen, before any game
  Principal,  // the main window, on the lesson's game of ten firms over ten years
};

struct OuvertureFenetre {
  std::string_view nom;      // the count's name: ouverture.<nom>.<state>.<language>.<dpi>
  std::string_view fenetre;  // the window, as the table of windows names it; "" for one of Qt's own
  Depart depart;
  // The object names clicked in turn: a menu entry (QAction) or a button of the window the
  // previous click opened (of the starting window for the first).
  std::vector<std::string_view> clics;
};

// clang-format off
inline const std::vector<OuvertureFenetre>& OuverturesFenetres() {
  static const std::vector<OuvertureFenetre> table = {
    {"ordres", "TFFOrdre", Depart::Principal, {"BoutonFeuilleOrdres"}},
    {"rapports", "TFRapports", Depart::Principal, {"BoutonRapports"}},
    {"synthese", "TFSynthese", Depart::Principal, {"BoutonSynthese"}},
    {"courbes", "TFGraphique", Depart::Principal, {"BoutonCourbes"}},
    {"nuage", "TFNuage", Depart::Principal, {"BoutonNuage"}},
    {"classements", "TFClassements", Depart::Principal, {"BoutonClassements"}},
    {"etudes", "TFEtudes", Depart::Principal, {"BoutonEtudes"}},
    {"parametres", "TFParametre", Depart::Principal, {"MenuParametresDeLaPartie"}},
    {"entreprises", "TFParametrageJoueur", Depart::Principal, {"MenuPersonnalisationDesEntreprises"}},
    {"monnaies", "TFParametreMonnaie", Depart::Principal, {"MenuParametrageDesMonnaies"}},
    {"gestion-monnaies", "TFGestionMonnaie", Depart::Principal, {"MenuParametrageDesMonnaies", "BtnGestion"}},
    {"langue", "TFLangueEnCours", Depart::Principal, {"MenuLangue"}},
    {"a-propos", "TFAbout", Depart::Principal, {"MenuAPropos"}},
    {"impression-ordres", "TFImpressionOrdre", Depart::Principal, {"MenuImprimerLesOrdres"}},
    {"feuilles-vierges", "TFChoixNombreFeuilleOrdreDlg", Depart::Principal, {"MenuImpressionFeuillesOrdresVierges"}},
    {"impression-synthese", "", Depart::Principal, {"MenuImpressionSynthese"}},
    {"tresorerie", "TFRapportTresorie", Depart::Principal, {"BoutonRapports", "BoutonTresorerie"}},
    {"apercu-rapport", "TFPrintPreview", Depart::Principal, {"BoutonRapports", "BoutonPreview"}},
    {"impression-rapport", "TFRapportPrint", Depart::Principal, {"BoutonRapports", "BoutonImprimer"}},
    {"apercu-courbes", "TFPrintPreviewGraphique", Depart::Principal, {"BoutonCourbes", "BoutonPreview"}},
    {"apercu-parametres", "TFPrintPreviewParametre", Depart::Principal, {"MenuParametresDeLaPartie", "BoutonPrintPreview"}},
    {"nom-profil", "TFNomProfil", Depart::Principal, {"BoutonClassements", "ButtonAdd"}},
    {"apercu-ordre", "TFPrintPreviewOrdre", Depart::Principal, {"MenuImprimerLesOrdres", "BoutonPreview"}},
    {"nouvelle-partie", "", Depart::Titre, {"ButtonNPartie"}},
    {"reprise", "", Depart::Titre, {"ButtonRPartie"}},
  };
  return table;
}
// clang-format on

// The windows of the table that no command opens from the title screen or from the main window on
// a game played in the ordinary way, each with what it needs.
struct FenetreNonComptee {
  std::string_view fenetre;
  std::string_view pourquoi;
};

// clang-format off
inline const std::vector<FenetreNonComptee>& FenetresNonComptees() {
  static const std::vector<FenetreNonComptee> table = {
    {"TFMenuPrinc", "the main window itself: its start is counted by the title's count and the openings"},
    {"TFTitre", "the title screen itself: counted by titre-repos"},
    {"TFLangue", "asked once, at the very first start, before the title screen"},
    {"TFWaitDialog", "shown while a long task runs, never by a click"},
    {"TFTestWeb", "a developer's window of the web module"},
    {"TFNouvPartie", "opens once a new game's file is named in the file dialog counted as nouvelle-partie"},
    {"TFCharger", "opens once a saved game is chosen in the file dialog counted as reprise"},
    {"TFSauveDifferentNom", "opens on a save under a name already taken"},
    {"TFFOrdreWeb", "the order form of a game on the web service"},
    {"TFParametrageWeb", "the web service's settings: a game on the web service"},
    {"TFWebNouvellePartieInfo", "a new game on the web service"},
    {"TFWebOrdre", "the orders read from the web service"},
    {"TFImportConfirmDialog", "opens on an order file imported into the order form"},
    {"TFAlerteSaisie", "opens on an order the order form refuses"},
    {"TFDuplicationOrdre", "the order form's duplication, on orders typed"},
    {"TFParcMachines", "the order form's machine park, from a field of the form"},
    {"TFPCExceptionnels", "the order form's exceptional items, from a field of the form"},
    {"TFRapportPrintExport", "the report print window's export, on a game with an export chosen"},
    {"TFRapportExplicationClimat", "the report window's social climate, with the detailed climate option"},
    {"TFCourbeParametre", "a parameter's curve, from a curve parameter chosen in the editor"},
    {"TFTableauCritere", "a ranking's table, once a criterion is ranked"},
    {"TFPrintPreviewClassements", "the rankings' preview, once a criterion is ranked"},
  };
  return table;
}
// clang-format on

}  // namespace tn::test
