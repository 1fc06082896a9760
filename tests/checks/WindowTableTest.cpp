// Every window of the program, built and shown offscreen in each language of the catalogue: no Qt
// warning, every object the design names is there, no caption left empty, no text cut by its own
// widget or its panel, running out of the window, shrunk below the program's type or under another
// widget, the program's font; in English, no French text and English typography. A new window adds
// one entry to Fenetres() below, and its states of use to Etats().

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusFrame>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/FichierTexte.h"
#include "files/Persistence.h"
#include "model/CopiePartie.h"
#include "orders/ControlesOrdre.h"
#include "orders/ui/AlerteSaisie.h"
#include "orders/ui/ChoixNombreFeuilleOrdreDlg.h"
#include "orders/ui/DuplicationOrdre.h"
#include "orders/ui/ImportConfirmDialog.h"
#include "orders/ui/ImpressionOrdre.h"
#include "orders/ui/Ordre.h"
#include "orders/ui/PCExceptionnels.h"
#include "orders/ui/ParcMachines.h"
#include "orders/ui/PrintPreviewOrdre.h"
#include "platform/CanvasQt.h"
#include "platform/Dialogues.h"
#include "platform/Dossiers.h"
#include "platform/IconesDialogues.h"
#include "platform/Imprimante.h"
#include "platform/LecteurEcran.h"
#include "reports/Rapport.h"
#include "reports/ui/Etudes.h"
#include "reports/ui/RapportExplicationClimat.h"
#include "reports/ui/RapportPrint.h"
#include "reports/ui/RapportTresorie.h"
#include "reports/ui/Rapports.h"
#include "services/DossierTravail.h"
#include "services/GestionnaireMonnaie.h"
#include "services/LigneCatalogue.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/ui/AjustementEcran.h"
#include "services/ui/BoiteNombre.h"
#include "services/ui/GestionMonnaie.h"
#include "services/ui/Langue.h"
#include "services/ui/ParametreMonnaie.h"
#include "services/ui/PrintPreview.h"
#include "setup/BoutonsCourbes.h"
#include "setup/ControlesParametre.h"
#include "setup/ui/CourbeParametre.h"
#include "setup/ui/NouvPartie.h"
#include "setup/ui/ParametrageJoueur.h"
#include "setup/ui/ParametrageWeb.h"
#include "setup/ui/Parametre.h"
#include "setup/ui/PrintPreviewParametre.h"
#include "shell/BoitesNombre.h"
#include "shell/ui/About.h"
#include "shell/ui/Charger.h"
#include "shell/ui/MenuPrinc.h"
#include "shell/ui/SauveNomDifferent.h"
#include "shell/ui/Titre.h"
#include "shell/ui/WaitDialog.h"
#include "tests/support/GameFixture.h"
#include "tests/support/OuverturesFenetres.h"
#include "tests/support/VariedGame.h"
#include "tests/support/qt/CadreFenetre.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"
#include "tests/support/qt/SondeThemeIcones.h"
#include "views/TableauCritere.h"
#include "views/ui/Classements.h"
#include "views/ui/Graphique.h"
#include "views/ui/NomProfil.h"
#include "views/ui/Nuage.h"
#include "views/ui/PrintPreviewClassements.h"
#include "views/ui/PrintPreviewGraphique.h"
#include "views/ui/Synthese.h"
#include "views/ui/TableauCritere.h"
#include "web/WebModule.h"
#include "web/ui/TestWeb.h"
#include "web/ui/WebNouvellePartieInfo.h"
#include "web/ui/WebOrdre.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// What a window may need to be built: the collaborators its constructor takes by reference.
struct Contexte {
  GestionnaireMonnaie gestionnaire;
  Rapport rapport;
  std::vector<std::unique_ptr<QWidget>> proprietaires;  // windows that own the window under test
  std::vector<std::unique_ptr<TableauCritere>> tableaux;
};

struct Fenetre {
  const char* nom;
  std::function<std::unique_ptr<QWidget>(Contexte&)> construire;
  // The design's object names: each names one child of the window.
  std::vector<const char*> objets;
  // Children whose text is a value filled at run time, not a caption ("" for the window's title).
  std::vector<const char*> sansLegende = {};
  // Opens over no game (from the title screen) and prepares one as it shows: closed without a
  // choice, it leaves no game, rather than the one it prepared.
  bool sansPartie = false;
};

void PrintTo(const Fenetre& f, std::ostream* os) {
  *os << f.nom;
}

template <typename T, typename... Arguments>
std::unique_ptr<QWidget> Creer(Arguments&&... arguments) {
  return std::make_unique<T>(nullptr, std::forward<Arguments>(arguments)...);
}

// The parameter editor's design names: its tabs and every control of its table.
std::vector<const char*> NomsParametre() {
  std::vector<const char*> noms = {"PC",
                                   "TabSheet1",
                                   "TabSheetProduction",
                                   "TabSheetConsommation",
                                   "TabSheetSocial",
                                   "TabSheetFinance",
                                   "TabSheetConjoncture",
                                   "TabSheetLogiciel",
                                   "TabSheetOptionsRapports"};
  for (const ControleParametre& c : ControlesParametre()) noms.push_back(c.nom.data());
  return noms;
}

// The order form's design names: its containers and every control of its table.
std::vector<const char*> NomsOrdre() {
  std::vector<const char*> noms = {"MainMenu",
                                   "PanelHaut",
                                   "Panel1",
                                   "PEntreprise",
                                   "PageControl",
                                   "Tab1",
                                   "TabVariablesAnimateur",
                                   "TabST",
                                   "PageControlST",
                                   "TabSTProduitA",
                                   "TabSTProduitB",
                                   "TabSTProduitC",
                                   "PanelBoutonsBas",
                                   "MenuFichier",
                                   "MenuRetourMenuPrincipal",
                                   "DupliquerOdresMenu",
                                   "ImporterTni",
                                   "MenuImpression",
                                   "MenuConfigurerImpression",
                                   "MenuImprimerOrdreCourant",
                                   "MenuImprimerTouslesOrdres"};
  for (const ControleOrdre& c : ControlesOrdre()) noms.push_back(c.nom.data());
  return noms;
}

// The rankings window's design names: its own controls and the ten rows of slots.
std::vector<const char*> NomsClassements() {
  static const std::vector<std::string> lignes = [] {
    std::vector<std::string> noms;
    for (const char* prefixe : {"LabelCritere", "EC", "BTableau", "ECO", "UpDown", "BS", "Clear"})
      for (int k = 1; k <= 10; ++k) noms.push_back(prefixe + std::to_string(k));
    return noms;
  }();
  std::vector<const char*> noms = {"MainMenu1",
                                   "menuFichier",
                                   "menuConfigurerImpression",
                                   "menuImprimer",
                                   "menuRetourMenuPrincipal",
                                   "menuProfils",
                                   "menuCharger",
                                   "menuSauve",
                                   "LabelDecembre",
                                   "Annee",
                                   "BevelMoyenne",
                                   "LabelClassementSurUneMoyenne",
                                   "LabelDe",
                                   "NombreAnnees",
                                   "LabelAnnees",
                                   "LabelProfils",
                                   "ButtonAdd",
                                   "ButtonSupprimerProfil",
                                   "BoutonCharger",
                                   "BoutonSauvegarde",
                                   "ComboBoxProfil",
                                   "Bevel",
                                   "LabelCriteres",
                                   "LabelPonderations",
                                   "ScrollBox",
                                   "LabelListeDesCriteres",
                                   "Arbre",
                                   "LabelClassement",
                                   "Classement",
                                   "G",
                                   "Preview",
                                   "BImprimer",
                                   "BRetour",
                                   "LA",
                                   "LNomFichier"};
  for (const std::string& n : lignes) noms.push_back(n.c_str());
  return noms;
}

// clang-format off
const std::vector<Fenetre>& Fenetres() {
  static const std::vector<Fenetre> table = {
    {"TFParametreMonnaie", [](Contexte& c) { return Creer<TFParametreMonnaie>(c.gestionnaire); }, {"Bevel1", "LabelMonnaieDeReference", "CBMonnaieReference", "LabelMonnaieDeReference2", "LabelMonnaieCourante", "CBMonnaieCourante", "LabelMonnaieCourante2", "LabelTauxDeChange", "EditTaux", "BtnGestion", "BoutonOK"}},
    {"TFGestionMonnaie", [](Contexte& c) { return Creer<TFGestionMonnaie>(c.gestionnaire); }, {"Bevel11", "LabelGroup", "Bevel10", "ListeBox", "Bevel9", "BoutonCreer", "BoutonSupprimer", "Bevel12", "LabelNom", "EditNomMonnaie", "LabelSymbole", "EditSymbole", "Unite", "BoutonOK", "BoutonAnnuler"}},
    {"TFLangue", [](Contexte&) { return Creer<TFLangue>(); }, {"Texte", "Bevel1", "Liste", "BitBtn2", "BitBtn1"}},
    {"TFLangueEnCours", [](Contexte&) { auto f = std::make_unique<TFLangue>(nullptr); f->TextesLangueEnCours(); return std::unique_ptr<QWidget>(std::move(f)); }, {"Texte", "Bevel1", "Liste", "BitBtn2", "BitBtn1"}},
    {"TFPrintPreview", [](Contexte&) { return Creer<TFPrintPreview>(); }, {"BoutonOK", "ScrollBox", "Preview", "BoutonImprimer"}},
    {"TFMenuPrinc", [](Contexte&) { return std::make_unique<TFMenuPrinc>(); }, {"Image", "LabelTitrePrincipal", "LabelTitrePrincipal2", "LabelTitre", "LNomFichier", "CadreBoutons", "PanelOrdres", "PanelSauvegarde", "PanelRougeAnneeSuivante", "BoutonPrecedent", "BoutonFeuilleOrdres", "BoutonSauvegarde", "BoutonRapports", "BoutonNuage", "BoutonSynthese", "BoutonCourbes", "BoutonClassements", "BoutonEtudes", "BoutonAnneeSuivante", "BoutonQuitter", "ImageWeb", "ImageAnneeWeb", "ImageLock", "ImageUnlock", "ProgressPanel", "Bar", "MainMenu", "MenuFichier", "MenuNouvellepartie", "MenuCharger", "MenuSauver", "MenuSauverSous", "MenuQuitter", "MenuAction", "MenuAnneePrecedente", "MenuFeuilledOrdre", "MenuNuage", "EtudesMenu", "MenuSynthese", "MenuRapports", "MenuCourbes", "MenuClassements", "MenuSauvegarde", "MenuAnneeSuivante", "MenuImpressions", "MenuImprimerLesOrdres", "MenuImpressionRapports", "MenuImpressionSynthese", "MenuImpressionFeuillesOrdresVierges", "MenuImprimerSousTraitance", "MenuImpressionParametrageImprimante", "MenuParametrages", "MenuParametresDeLaPartie", "MenuPersonnalisationDesEntreprises", "MenuParametrageDesMonnaies", "Partieweb", "ParamtrageWeb", "TransfoWebEnNormal", "ConvertirEnPartieWeb", "MenuLangue", "MenuAnimation", "MenuAnimationParticipants", "MenuAnimationNoticeParticipants", "MenuAnimationAideALaDecision", "MenuAnimationAideALaDecisionSimplifie", "MenuAnimationAideALaDecisionStandard", "MenuAnimationAideALaDecisionDeveloppe", "MenuAnimationAnimateur", "AideMemoireAnimateur", "MenuAnimationManuelUtilisation", "Descriptifduscenario", "MenuAnimationFichesDeCours", "MenuAnimationQCM", "MenuAnimationCorrige", "MenuAnimationDiaporama", "MenuSiteWeb", "MenuWebOrdres", "MenuWebEquipes", "MenuWebRevenirSaisieWebPrecedent", "MenuAPropos", "Dev", "ImportWeb1", "ResynchroGlobale", "estconnexionweb1"}, {"LabelTitrePrincipal2", "qt_menubar_ext_button"}},
    {"TFAbout", [](Contexte&) { return Creer<TFAbout>(); }, {"LabelVersion", "Bevel1", "Image1", "Bevel4", "LabelPourInformation", "LabelConceptionProgrammation", "Label1", "LabelPageWeb", "BoutonOK"}},
    {"TFSauveDifferentNom", [](Contexte&) { return Creer<TFSauveDifferentNom>(); }, {"CadreAvertissement", "Label1", "Label2", "Label3", "Label4", "LabelChoisissez", "LabelNom", "Edit", "boutonParcourir", "boutonSauver", "boutonAnnuler"}},
    {"TFWaitDialog", [](Contexte&) { return Creer<TFWaitDialog>(); }, {"ProgressBar"}},
    {"TFParametrageJoueur", [](Contexte&) { NombreEntreprises = 4; return Creer<TFParametrageJoueur>(); }, {"PC", "BOK", "BoutonAnnuler", "BoutonImpression", "TabSheetEntreprise", "PanelConteneur", "LabelNomEntreprise", "EditNom", "LabelCouleur", "PanelCouleur0", "PanelCouleur15", "BevelCouleur", "LabelStyle", "PanelStyle0", "PanelStyle6", "BevelStyle", "LabelInformations", "Memo1"}, {"ScrollLeftButton", "ScrollRightButton"}},
    {"TFCourbeParametre", [](Contexte& c) { auto f = std::make_unique<TFCourbeParametre>(nullptr, [] {}); ConfigurerCourbe(BoutonCourbe::Demande, f->Edition(), {"100", &c.gestionnaire}); return std::unique_ptr<QWidget>(std::move(f)); }, {"MainMenu1", "MenuFichier", "MenuRetourauxParamtrages", "ZoneCourbe", "LTitre", "BOK", "BoutonImprimer", "BAnnuler", "BoutonAppliquer", "BoutonModifier"}, {"qt_menubar_ext_button"}},
    {"TFFOrdre", [](Contexte& c) { NombreEntreprises = 4; NombreAnnees = 5; AnneeCourante = 1; auto f = std::make_unique<TFFOrdre>(nullptr, c.gestionnaire); f->show(); f->BoutonPlusSousTraitanceClick(0); f->hide(); return std::unique_ptr<QWidget>(std::move(f)); }, NomsOrdre(), {"CBLiquiderA", "CBLiquiderB", "CBLiquiderC", "LEntreprise", "LAnnee", "LValeurClassique", "LRendementClassique", "LCapaciteClassique", "LValeurModerne", "LRendementModerne", "LCapaciteModerne", "LabelProduitA", "LabelProduitB", "LabelProduitC", "Unite9", "ScrollLeftButton", "ScrollRightButton", "qt_menubar_ext_button"}},
    {"TFFOrdreWeb", [](Contexte& c) { NombreEntreprises = 4; NombreAnnees = 5; AnneeCourante = 1; ModuleWeb = 1; webIdPartie = 5; TourWeb = 1; return Creer<TFFOrdre>(c.gestionnaire); }, NomsOrdre(), {"CBLiquiderA", "CBLiquiderB", "CBLiquiderC", "LEntreprise", "LAnnee", "LValeurClassique", "LRendementClassique", "LCapaciteClassique", "LValeurModerne", "LRendementModerne", "LCapaciteModerne", "LabelProduitA", "LabelProduitB", "LabelProduitC", "Unite9", "ScrollLeftButton", "ScrollRightButton", "qt_menubar_ext_button"}},
    {"TFNouvPartie", [](Contexte&) { NombreEntreprises = 0; return Creer<TFNouvPartie>(); }, {"LabelNomDeLaPartie", "EditNomFichier", "LabelNombreEntreprise", "BoxNbEntreprise", "LabelWeb", "ComboBoxWeb", "LabelAttentionWeb", "LabelScenario", "CBScenario", "CBScenarioFileName", "description", "PanelCharger", "DriveComboBox", "DirectoryListBox", "FileListBox", "LabelNombreAnneeHistorique", "BoxNbAnneesHisto", "BoutonAnnuler", "BoutonOK", "Image"}, {}, true},
    {"TFDuplicationOrdre", [](Contexte&) { NombreEntreprises = 4; auto f = std::make_unique<TFDuplicationOrdre>(nullptr); f->SetEntrepriseCourante(1); f->FormShow(); return std::unique_ptr<QWidget>(std::move(f)); }, {"PanelEntreprise", "BoutonAnnuler", "BoutonDupliquer", "LabelCom1", "LabelCom2", "CaseEntreprise1", "CaseEntreprise3", "CaseEntreprise4"}},
    {"TFParcMachines", [](Contexte& c) { AnneeCourante = 1; MACHINESCLASSIQUESDAGENU[0][0][0] = 2.0f; auto f = std::make_unique<TFParcMachines>(nullptr, c.gestionnaire); f->FormShow(); return std::unique_ptr<QWidget>(std::move(f)); }, {"GroupBox", "L1", "L2", "L3", "L4", "L5", "L6", "L7", "LPas", "BoutonOK", "Edit1Nombre", "EditType1", "EditAge1", "EditRend1", "EditCAP1", "EditValeur1"}, {"Edit1Nombre", "EditType1", "EditAge1", "EditRend1", "EditCAP1", "EditValeur1"}},
    {"TFPCExceptionnels", [](Contexte& c) { auto f = std::make_unique<TFPCExceptionnels>(nullptr, c.gestionnaire); f->FormShow(); return std::unique_ptr<QWidget>(std::move(f)); }, {"Bevel1", "Bevel2", "Bevel3", "Label1", "Label2", "Label3", "Label4", "Label5", "EditCE", "EditPE", "BoutonOK", "BoutonAnnuler"}, {"EditCE", "EditPE"}},
    {"TFAlerteSaisie", [](Contexte&) { auto f = std::make_unique<TFAlerteSaisie>(nullptr); f->SetMessage(Msg("Ordre_ValideJoursDeGreve")); f->SetTitre(Msg("Ordre_ValideJoursDeGreve_Title")); return std::unique_ptr<QWidget>(std::move(f)); }, {"BitBtn1", "BoutonNon", "CBPlusQuestion", "LabelMessage"}},
    {"TFRapportPrint", [](Contexte&) { NombreEntreprises = 4; for (int i = 0; i < 4; ++i) NomEntreprise[i] = "Entreprise " + std::to_string(i + 1); auto f = std::make_unique<TFRapportPrint>(nullptr); f->DefinirEntrepriseCourante(0); return std::unique_ptr<QWidget>(std::move(f)); }, {"GBTypeRapport", "RBTypeStandard", "RBTypeSimplifie", "RGImpressionDe", "RadioBoutonToutesLesEntreprises", "RadioBoutonEntrepriseCourante", "RadioBoutonCertainesEntreprises", "PanelEntreprise", "CBEntreprise1", "CBEntreprise4", "CBImprimerOrdre", "CBParcMachines", "CBPrevisionsChiffrees", "CBExporterDistinct", "CBExporterParametres", "LabelCaractereSeparation", "EditCaractereSeparation", "BoutonConfigurer", "BoutonExporter", "BoutonOK", "BoutonAnnuler"}},
    {"TFRapportPrintExport", [](Contexte&) { NombreEntreprises = 4; AnneeCourante = 1; NombreAnnees = 5; EditionCode = 3; for (int i = 0; i < 4; ++i) NomEntreprise[i] = "Entreprise " + std::to_string(i + 1); auto f = std::make_unique<TFRapportPrint>(nullptr, true); f->DefinirEntrepriseCourante(0); return std::unique_ptr<QWidget>(std::move(f)); }, {"GBTypeRapport", "RBTypeStandard", "RBTypeSimplifie", "RGImpressionDe", "RadioBoutonToutesLesEntreprises", "RadioBoutonEntrepriseCourante", "RadioBoutonCertainesEntreprises", "PanelEntreprise", "CBEntreprise1", "CBEntreprise4", "CBImprimerOrdre", "CBParcMachines", "CBPrevisionsChiffrees", "CBExporterDistinct", "CBExporterParametres", "LabelCaractereSeparation", "EditCaractereSeparation", "BoutonConfigurer", "BoutonExporter", "BoutonOK", "BoutonAnnuler"}},
    {"TFRapports", [](Contexte&) { NombreEntreprises = 4; return Creer<TFRapports>(); }, {"MainMenu", "MenuFichier", "MenuRetourAuMenuPrincipal", "MenuImpression", "MenuImprimer", "MenuConfigurerImpression", "MenuImprimerCopiesEcran", "PanelChoixEntreprise", "ButtonE1", "ButtonE10", "PEntreprise", "LabelEntreprise", "LabelDecembre", "LAnnee", "LabelUnite", "Unite", "Page", "TabSheetSynthese", "TabSheetComptable", "TabSheetFinancier", "TabSheetRH", "TabSheetTechnique", "TabSheetCommercial", "TabSheetPrevisions", "TabSheetSimplifie", "SBSynthese", "SBComptable", "ScrollBox1", "ScrollBox3", "SBTechnique", "SBCommercial", "ScrollBox6", "SBSimplifie", "PBSynthese", "PBComptable", "PBFinancier", "PBRH", "PBTechnique", "PBCommercial", "PBPrevisions", "PBSimplifie", "BoutonExplicationClimatSocial", "BoutonTresorerie", "PanelBas", "BoutonPreview", "BoutonImprimer", "BoutonPrecedent", "BoutonSuivant", "BoutonRetour"}, {"LabelEntreprise", "LAnnee", "Unite", "ScrollLeftButton", "ScrollRightButton", "qt_menubar_ext_button"}},
    {"TFEtudes", [](Contexte&) { return Creer<TFEtudes>(); }, {"PageC", "TS1", "ScrollBox1", "PBVente", "TS2", "ScrollBox", "PBMotivation", "BoutonRetour"}, {"ScrollLeftButton", "ScrollRightButton"}},
    {"TFRapportExplicationClimat", [](Contexte&) { return Creer<TFRapportExplicationClimat>(); }, {"GrilleVariables", "BitBtn1"}, {"CoinGrille"}},
    {"TFRapportTresorie", [](Contexte& c) { return Creer<TFRapportTresorie>(c.rapport); }, {"BitBtn1", "GroupBoxTresorie", "Label1", "Label2", "Label6", "Label3", "Label4", "Label5", "EditTreso11", "EditTreso3112", "EditDecouvertMoyen", "EditInteretsBancaires", "GroupBoxPrevisions", "LabelPrevu", "LabelRealise", "LabelScore", "LabelCA", "LabelResultat", "EditCAPrevu", "EditCARealise", "EditCAScore", "EditResultatPrevu", "EditResultatRealise", "EditResultatScore"}},
    {"TFParametre", [](Contexte&) { NombreProduits = 3; return Creer<TFParametre>(); }, NomsParametre(), {"CBcalculInteretsSimplifies", "GroupBox2", "LabelTauxInteretDecouvertsBancaires", "LabelTauxInteretPlacementsTresorerie", "UniteCalcul", "ScrollLeftButton", "ScrollRightButton"}},
    {"TFPrintPreviewParametre", [](Contexte&) { return Creer<TFPrintPreviewParametre>(); }, {"BoutonOK", "ScrollBox", "Preview", "BoutonImprimer"}},
    {"TFWebNouvellePartieInfo", [](Contexte&) { static WebModule module(nullptr); return Creer<TFWebNouvellePartieInfo>(module); }, {"LabelSubTitle", "LabelEtapesTitre", "LabelHistoOrdre", "LabelPrepaEquipe", "BitBtn1", "Bevel1"}},
    {"TFParametrageWeb", [](Contexte&) { webIdPartie = 5; return Creer<TFParametrageWeb>(nullptr); }, {"ImageWeb", "Bevel2", "LabelClient", "EditClient", "LabelLogin", "EditLogin", "LabelPassword", "EditPassword", "GBParam", "labelId", "EditId", "LabelUrl", "EditSite", "BoutonParametresAvances", "BoutonOK", "BoutonAnnuler"}, {"ImageWeb"}},
    {"TFTitre", [](Contexte&) { return Creer<TFTitre>(); }, {"LabelTitrePrincipal", "LabelTitrePrincipal2", "LabelTitre", "Image", "ButtonNPartie", "ButtonRPartie", "ButtonNotice", "LabelWeb", "LabelWeb2"}, {"LabelTitrePrincipal2", "Image"}},
    {"TFCharger", [](Contexte&) { return Creer<TFCharger>(); }, {"Image2", "LabelQuelleAnneeReprendre1", "LabelQuelleAnneeReprendre2", "LabelQuelleAnneeReprendre3", "ListeAnnee", "LabelPartieSelectionnee", "EditNomFichier", "LabelRemarque1", "LabelRemarque2", "LabelRemarque3", "BoutonOK", "BoutonAnnuler"}},
    {"TFImportConfirmDialog", [](Contexte&) { auto f = std::make_unique<TFImportConfirmDialog>(nullptr); f->DefinirMessage(Msg("Persistence_Importer_donnees_entrprise") + " Entreprise 1 ?\n\n" + Msg("Persistence_attention_pas_annee_precisee") + "\n\n" + Msg("Persistence_attention_pas_entreprise_precisee")); return std::unique_ptr<QWidget>(std::move(f)); }, {"Msg", "BoutonYes", "BoutonSkip", "boutonCancel", "BoutonYesAll"}, {"Msg"}},
    {"TFWebOrdre", [](Contexte&) { return Creer<TFWebOrdre>(); }, {"Status", "Panel3", "Label1", "EditIdentifiantPartie", "PB", "BoutonConnexion", "PanelOrdre", "PC", "TabSheet1", "TabSheet15", "Panel1", "REdit", "BoutonImporter", "BoutonRetour", "Bar"}, {"Status", "Label1", "qt_tabwidget_tabbar", "ScrollLeftButton", "ScrollRightButton"}},
    {"TFImpressionOrdre", [](Contexte& c) { NombreEntreprises = 4; NombreAnnees = 5; AnneeCourante = 2; return Creer<TFImpressionOrdre>(1, 0, 0, c.gestionnaire); }, {"GroupBox", "BoutonVierge", "BoutonAvecOrdre", "BoutonViergeAvecAnnee", "BoutonViergeAnneeRappels", "LabelB42", "BoutonPersonnalise", "LabelB52", "GroupBox2", "RHorizontale", "RVerticale", "LabelNbImpression", "imprimeNombre", "UpDown1", "LabelEntreprise", "LabelDe1", "imprimeEntrepriseDebut", "UpDownEntrepriseDebut", "LabelA1", "imprimeEntrepriseFin", "UpDownEntrepriseFin", "LabelAnnee", "LabelDe2", "imprimeAnneeDebut", "UpDownAnneeDebut", "LabelA2", "imprimeAnneeFin", "UpDownAnneeFin", "BoutonOK", "BoutonAnnuler", "ImageOrdre", "imprimeNom", "imprimeNumero", "imprimeNEN", "imprimeAnneeCourante", "imprimeSaisie", "imprimeRappel", "imprimeParcMachine", "imprimePrevisionsChiffrees", "LabelNomEntreprise", "LabelNumeroDeLEntreprise", "LabelNbTotalEntreprise", "LabelAnneeCourante", "LabelDonnees", "LabelSaisies", "LabelDonneesRap", "LabelDeRappel", "LabelParcDesMachines", "LabelZonePrevisions", "BoutonPreview"}, {"imprimeNom", "imprimeNumero", "imprimeNEN", "imprimeAnneeCourante", "imprimeSaisie", "imprimeRappel", "imprimeParcMachine", "imprimePrevisionsChiffrees"}},
    {"TFChoixNombreFeuilleOrdreDlg", [](Contexte&) { return Creer<TFChoixNombreFeuilleOrdreDlg>(); }, {"GroupBox", "EditNombreFeuilleVierge", "BoutonOK", "BoutonAnnuler"}},
    {"TFPrintPreviewOrdre", [](Contexte& c) { NombreEntreprises = 4; NombreAnnees = 5; AnneeCourante = 0; ReglagesImpressionOrdre r; r.zones.imprimePrevisionsChiffrees = true; return Creer<TFPrintPreviewOrdre>(r, 0, c.gestionnaire); }, {"BoutonOK", "ScrollBox", "Preview", "BoutonImprimer"}},
    {"TFGraphique", [](Contexte&) { NombreEntreprises = 4; AnneeCourante = 3; return Creer<TFGraphique>(); }, {"MainMenu1", "menuFichier", "menuQuitter", "menuImpression", "menuConfigurationImpression", "menuImprimerGraphiqueCourant", "MenuLegende", "menuAffichageMoyenneSeule", "LegendeBas", "LegendeDroite", "LegendeSerie", "BoutonUp", "BoutonDown", "ButtonE1", "ButtonE2", "ButtonE3", "ButtonE4", "ButtonE5", "ButtonE6", "ButtonE7", "ButtonE8", "ButtonE9", "ButtonE10", "Panel", "Panel2", "Label1", "BoxCritere", "Label2", "BoxSelection", "ButtonGraph", "ButtonBar", "ButtonCamembert", "BouttonSomme", "BouttonMoyenne", "LabelDepuis", "CBDepuis", "Lannee", "Liste", "PanelBas", "BImprimer", "BoutonPreview", "BoutonRetour"}, {"ButtonGraph", "ButtonBar", "ButtonCamembert", "BouttonSomme", "BouttonMoyenne", "qt_menubar_ext_button"}},
    {"TFPrintPreviewGraphique", [](Contexte&) { return Creer<TFPrintPreviewGraphique>(); }, {"ScrollBox", "Preview", "BoutonOK", "BoutonImprimer"}},
    {"TFClassements", [](Contexte&) { NombreEntreprises = 4; AnneeCourante = 2; auto f = std::make_unique<TFClassements>(nullptr); f->show(); f->Arbre->setCurrentItem(f->Arbre->topLevelItem(0)->child(0)); f->BSClick(0); f->hide(); return std::unique_ptr<QWidget>(std::move(f)); }, NomsClassements(), {"BTableau1", "BTableau2", "BTableau3", "BTableau4", "BTableau5", "BTableau6", "BTableau7", "BTableau8", "BTableau9", "BTableau10", "BoutonCharger", "BoutonSauvegarde", "LA", "LNomFichier", "qt_menubar_ext_button"}},
    {"TFNuage", [](Contexte&) { NombreEntreprises = 3; AnneeCourante = 4; return Creer<TFNuage>(); }, {"MainMenu1", "menuFichier", "menuQuitter", "menuImpression", "menuConfigurationImpression", "menuImprimerGraphiqueCourant", "Zone", "ButtonE1", "ButtonE2", "ButtonE3", "ButtonE4", "ButtonE5", "ButtonE6", "ButtonE7", "ButtonE8", "ButtonE9", "ButtonE10", "Panel", "A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10", "Panel2", "LabelVariable", "BoxSelection", "SpeedButtonA", "SpeedButtonB", "SpeedButtonC", "LPasEntreprise", "PanelBas", "BImprimer", "BoutonRetour"}, {"A5", "A6", "A7", "A8", "A9", "A10", "qt_menubar_ext_button"}},
    {"TFNomProfil", [](Contexte&) { return Creer<TFNomProfil>(); }, {"Bevel1", "LabelNomProfil", "EditNomProfil", "BoutonOK", "BitBtn2"}},
    {"TFTableauCritere", [](Contexte& c) { NombreEntreprises = 4; AnneeCourante = 3; Classements classements; classements.CritereSlot[0] = classements.catalogue.EntreeVariable[0]; classements.nombreAnnees = 2; classements.AfficherClassement(); c.tableaux.push_back(std::make_unique<TableauCritere>(RemplirTableauCritere(classements, 0, 571))); return Creer<TFTableauCritere>(*c.tableaux.back()); }, {"MainMenu1", "Fichier", "Imprimer", "Configurationimpression1", "Titre", "Grille", "Graphe", "BImprimer", "BRetour"}, {"qt_menubar_ext_button"}},
    {"TFPrintPreviewClassements", [](Contexte& c) { NombreEntreprises = 4; AnneeCourante = 2; auto* source = new TFClassements(nullptr); c.proprietaires.emplace_back(source); return std::unique_ptr<QWidget>(std::make_unique<TFPrintPreviewClassements>(source)); }, {"BoutonOK", "ScrollBox", "Preview", "BoutonImprimer"}},
    {"TFTestWeb", [](Contexte&) { return std::unique_ptr<QWidget>(std::make_unique<TFTestWeb>(nullptr, nullptr)); }, {"Button1", "Memo"}},
    {"TFSynthese", [](Contexte&) { NombreEntreprises = 3; AnneeCourante = 1; return Creer<TFSynthese>(); }, {"MainMenu5", "MenuFichier", "MenuRetour", "MenuImpression", "MenuImprimer", "MenuImprimerTousLesRapports", "MenuConfigurerImpression", "ImprimerCopieEcran", "Page", "T1", "T2", "T3", "T4", "P1", "P2", "P3", "P4", "B1", "B8", "B21", "B28", "B31", "B38", "B41", "B50", "LabelProduitA", "LabelProduitB", "LabelProduitC", "LabelAutresInformations", "LabelEntreprisesA", "LabelEntreprisesAutres", "LabelStockInitial1A", "LabelNoteQualite2C", "LabelOuvriers", "LabelDividendesAVerser2", "BoutonOK", "BoutonImprimer"}, {"LabelProduitA", "LabelProduitB", "LabelProduitC", "LabelOuvriers", "qt_menubar_ext_button", "ScrollLeftButton", "ScrollRightButton"}},
  };
  return table;
}
// clang-format on

// The captions Alt and a letter must reach, by window: the buttons pressed most and the labels
// of the fields they name.
const std::map<std::string, std::vector<const char*>>& AvecLettre() {
  static const std::map<std::string, std::vector<const char*>> table = {
      {"TFParametreMonnaie", {"BtnGestion", "BoutonOK"}},
      {"TFGestionMonnaie", {"BoutonCreer", "BoutonSupprimer", "LabelNom", "LabelSymbole", "BoutonOK"}},
      {"TFLangue", {"BitBtn1", "BitBtn2"}},
      {"TFLangueEnCours", {"BitBtn1", "BitBtn2"}},
      {"TFParametrageJoueur",
       {"LabelNomEntreprise", "LabelInformations", "BoutonImpression", "BoutonAnnuler", "BOK"}},
      {"TFRapports",
       {"BoutonPreview", "BoutonImprimer", "BoutonPrecedent", "BoutonSuivant", "BoutonRetour",
        "BoutonExplicationClimatSocial", "BoutonTresorerie"}},
      {"TFGraphique", {"BImprimer", "BoutonPreview", "BoutonRetour", "BoutonUp", "BoutonDown"}},
      {"TFFOrdre",
       {"BoutonImprimer", "BoutonFin", "BoutonPlusSousTraitanceA", "BoutonPlusSousTraitanceB",
        "BoutonPlusSousTraitanceC", "BoutonSupprimerA1", "BoutonSupprimerA2"}},
      {"TFFOrdreWeb", {"BoutonWeb", "BoutonLock"}},
      {"TFParametre", {"BoutonModifier", "BoutonPrintPreview", "BOK", "BoutonAnnuler"}},
      {"TFNuage", {"BImprimer", "BoutonRetour"}},
      {"TFClassements",
       {"Preview", "BImprimer", "BRetour", "ButtonAdd", "ButtonSupprimerProfil", "BS2", "Clear1"}},
      {"TFTableauCritere", {"BImprimer", "BRetour"}},
  };
  return table;
}

// A game of ten firms played over three years, the firms named at length as some animators name
// them: a window that lists the firms shows all of them, with figures of every size.
void PartieDeDixLongsNoms() {
  test::JouerPartieVariee(3, 3);
  const std::string noms[] = {"Compagnie generale des papeteries et imprimeries reunies du Sud-Ouest ",
                              "Consolidated Paper Merchants and Stationers of Greater London Ltd "};
  for (int e = 0; e < test::kFirmesPartieVariee; ++e) NomEntreprise[e] = noms[e % 2] + std::to_string(e + 1);
  NomProduitA = "Alpha";
  NomProduitB = "Beta";
  NomProduitC = "Gamma";
}

// The new game's window as it shows once its file is named, over no scenario: another game is
// the one start it offers. On the web, where the web service may create games.
std::unique_ptr<QWidget> NouvellePartiePreparee(bool web) {
  NombreEntreprises = 0;
  ModuleWeb = web ? 1 : 0;
  DefinirDemandeFichierNouvellePartie(
      [](const std::string&, const std::string&) { return DossierParties() + "Nouvelle.STN"; });
  ServicesCreation services;
  services.creationWeb = [] { return true; };
  auto f = std::make_unique<TFNouvPartie>(nullptr, services);
  const NouvellePartie::Preparation preparation = f->Executer({2026, 3, 5});
  DefinirDemandeFichierNouvellePartie({});
  EXPECT_EQ(preparation, NouvellePartie::Preparation::Prete);
  f->show();
  if (web) {
    f->ComboBoxWeb->setCurrentIndex(1);
    f->ComboBoxWebChange();
  }
  return f;
}

// A window put in a state of its use, beside the one it opens in.
struct Etat {
  const char* nom;
  std::function<std::unique_ptr<QWidget>(Contexte&)> construire;
};

// The states a window's texts are looked at in once more, by window: where a use of the window
// brings texts it does not show as it opens, or moves them.
// clang-format off
const std::map<std::string, std::vector<Etat>>& Etats() {
  static const std::map<std::string, std::vector<Etat>> table = {
    {"TFClassements", {{"a ranking of ten firms over two criteria", [](Contexte&) { PartieDeDixLongsNoms(); auto f = std::make_unique<TFClassements>(nullptr); f->show(); for (int k = 0; k < 2; ++k) { f->Arbre->setCurrentItem(f->Arbre->topLevelItem(0)->child(k)); f->BSClick(k); } return std::unique_ptr<QWidget>(std::move(f)); }}}},
    {"TFGraphique", {{"the curves of every firm", [](Contexte&) { PartieDeDixLongsNoms(); auto f = std::make_unique<TFGraphique>(nullptr); f->show(); f->BoutonUpClick(); return std::unique_ptr<QWidget>(std::move(f)); }},
                     {"a pie of every firm", [](Contexte&) { PartieDeDixLongsNoms(); auto f = std::make_unique<TFGraphique>(nullptr); f->show(); f->BoutonUpClick(); f->ButtonCamembert->click(); return std::unique_ptr<QWidget>(std::move(f)); }}}},
    {"TFNuage", {{"the cloud of ten firms", [](Contexte&) { PartieDeDixLongsNoms(); return Creer<TFNuage>(); }}}},
    {"TFSynthese", {{"ten firms with long names", [](Contexte&) { PartieDeDixLongsNoms(); return Creer<TFSynthese>(); }}}},
    {"TFNouvPartie", {{"a game on the web", [](Contexte&) { return NouvellePartiePreparee(true); }},
                      {"another game to start from", [](Contexte&) { return NouvellePartiePreparee(false); }}}},
    {"TFRapportPrint", {{"ten firms with long names, some chosen", [](Contexte&) { PartieDeDixLongsNoms(); auto f = std::make_unique<TFRapportPrint>(nullptr); f->DefinirEntrepriseCourante(0); f->show(); f->RadioBoutonCertainesEntreprises->click(); return std::unique_ptr<QWidget>(std::move(f)); }}}},
  };
  return table;
}
// clang-format on

// The windows that lay themselves out for a low screen rather than scroll: every command of the
// main window stays in view on a laptop at the desktop's scaling.
bool TientSansDefiler(const std::string& nom) {
  return nom == "TFMenuPrinc";
}

// Fails the running test on any Qt warning while it is installed.
class AlerteQt {
 public:
  AlerteQt() { precedent_ = qInstallMessageHandler(&AlerteQt::Recevoir); }
  ~AlerteQt() { qInstallMessageHandler(precedent_); }
  AlerteQt(const AlerteQt&) = delete;
  AlerteQt& operator=(const AlerteQt&) = delete;

 private:
  static void Recevoir(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) ADD_FAILURE() << "Qt: " << message.toStdString();
  }
  QtMessageHandler precedent_ = nullptr;
};

// The caption a widget shows, for the kinds that carry one.
std::optional<QString> Legende(const QWidget* w) {
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  if (const auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
  if (const auto* l = qobject_cast<const QLabel*>(w)) {
    if (l->pixmap().isNull()) return l->text();
  }
  return std::nullopt;
}

bool SansLegende(const Fenetre& f, const QString& nom) {
  for (const char* n : f.sansLegende)
    if (nom == QLatin1String(n)) return true;
  return false;
}

// A label the window shows, on whichever of its tabs: none of its own or its parents' is hidden but
// the pages that a tab bar hides. Labels in a scrolled area may run past the window.
bool LabelMontre(const QWidget* label, const QWidget* fenetre) {
  for (const QWidget* w = label; w != fenetre && w != nullptr; w = w->parentWidget()) {
    if (w->isHidden() && qobject_cast<const QStackedWidget*>(w->parentWidget()) == nullptr) return false;
    if (w != label && qobject_cast<const QAbstractScrollArea*>(w) != nullptr) return false;
  }
  return true;
}

// The labels whose text runs out of the window, with the room their text needs.
std::vector<std::string> LabelsQuiDebordent(const QWidget* fenetre) {
  std::vector<std::string> debordements;
  for (const QLabel* label : fenetre->findChildren<QLabel*>()) {
    if (!label->pixmap().isNull() || label->text().trimmed().isEmpty() || !LabelMontre(label, fenetre))
      continue;
    const QPoint coin = label->mapTo(fenetre, QPoint(0, 0));
    const QSize besoin =
        label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width())) : label->sizeHint();
    if (coin.x() + besoin.width() > fenetre->width() || coin.y() + besoin.height() > fenetre->height())
      debordements.push_back(label->objectName().toStdString() + " needs " + std::to_string(besoin.width()) +
                             "x" + std::to_string(besoin.height()) + " at " + std::to_string(coin.x()) + "," +
                             std::to_string(coin.y()) + " in " + std::to_string(fenetre->width()) + "x" +
                             std::to_string(fenetre->height()));
  }
  return debordements;
}

// The tabs of a shown tab bar that lie, whole or in part, outside the bar (reached only by its
// arrows, a reader of the screen does not see that they are there), or whose caption runs past
// the tab's foot.
std::vector<std::string> OngletsHorsDeVue(const QWidget* fenetre) {
  std::vector<std::string> dehors;
  for (const QTabBar* barre : fenetre->findChildren<QTabBar*>()) {
    if (!LabelMontre(barre, fenetre)) continue;
    for (int i = 0; i < barre->count(); ++i) {
      if (!barre->isTabVisible(i)) continue;
      const QRect onglet = barre->tabRect(i);
      if (onglet.left() < 0 || onglet.right() >= barre->width())
        dehors.push_back(barre->tabText(i).toStdString() + " at " + std::to_string(onglet.left()) + ".." +
                         std::to_string(onglet.right()) + " in " + std::to_string(barre->width()));
      // Its caption's lines within its height, a frame's pixels above and below.
      const int hauteur = barre->fontMetrics().size(Qt::TextShowMnemonic, barre->tabText(i)).height();
      if (hauteur + 4 > onglet.height())
        dehors.push_back(barre->tabText(i).toStdString() + " needs " + std::to_string(hauteur) +
                         " pixels high in " + std::to_string(onglet.height()));
    }
  }
  return dehors;
}

// A caption as it reads, without the "&" that marks a keyboard shortcut.
QString SansRaccourci(QString texte) {
  texte.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  texte.remove(QLatin1Char('&'));
  texte.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return texte;
}

// Where a widget shows: the page it stands on in every stack of pages above it. Two widgets on
// different pages of one stack never show together, so their letters may be the same.
std::map<const QObject*, int> Pages(const QWidget* w, const QWidget* fenetre) {
  std::map<const QObject*, int> pages;
  for (const QWidget* p = w; p != fenetre && p != nullptr; p = p->parentWidget())
    if (const auto* pile = qobject_cast<const QStackedWidget*>(p->parentWidget()))
      pages[pile] = pile->indexOf(const_cast<QWidget*>(p));
  return pages;
}

bool EnsembleALEcran(const std::map<const QObject*, int>& a, const std::map<const QObject*, int>& b) {
  for (const auto& [pile, page] : a) {
    const auto it = b.find(pile);
    if (it != b.end() && it->second != page) return false;
  }
  return true;
}

bool Cache(const QWidget* w, const QWidget* fenetre) {
  for (const QWidget* p = w; p != fenetre && p != nullptr; p = p->parentWidget())
    if (p->isHidden() && qobject_cast<const QStackedWidget*>(p->parentWidget()) == nullptr) return true;
  return false;
}

// A widget the window shows, on whichever page of its tabs; not on the page of a tab it hides.
bool Montre(const QWidget* w, const QWidget* fenetre) {
  if (Cache(w, fenetre)) return false;
  for (const QWidget* p = w; p != fenetre && p != nullptr; p = p->parentWidget())
    if (const auto* pile = qobject_cast<const QStackedWidget*>(p->parentWidget()))
      if (const auto* onglets = qobject_cast<const QTabWidget*>(pile->parentWidget());
          onglets != nullptr && !onglets->isTabVisible(onglets->indexOf(const_cast<QWidget*>(p))))
        return false;
  return true;
}

// The least size, in pixels, a caption may be written in: the program's ordinary type, one point
// smaller. A caption below it reads as cut down and stays small when the desktop's text grows.
int PixelsMoindres() {
  return QFontInfo(QFont(FamillePolice("MS Sans Serif"), 8 - 1)).pixelSize();
}

// The ink of a text's lines laid in `boite` as `alignement` lays them: where its letters are, not
// the line's room above and below them (a caption whose line reaches into the box under it, its
// letters above the box, reads whole).
QRect Encre(const QFontMetrics& mesure, const QString& texte, const QRect& boite, Qt::Alignment alignement,
            Qt::LayoutDirection sens) {
  const QStringList lignes = SansRaccourci(texte).split(QLatin1Char('\n'));
  const QRect bloc = QStyle::alignedRect(
      sens, alignement, QSize(boite.width(), static_cast<int>(lignes.size()) * mesure.lineSpacing()), boite);
  QRect encre;
  for (qsizetype i = 0; i < lignes.size(); ++i) {
    const QRect ligne =
        QStyle::alignedRect(sens, alignement & Qt::AlignHorizontal_Mask,
                            QSize(mesure.horizontalAdvance(lignes[i]), mesure.height()),
                            QRect(bloc.left(), bloc.top() + static_cast<int>(i) * mesure.lineSpacing(),
                                  bloc.width(), mesure.height()));
    encre |= mesure.tightBoundingRect(lignes[i]).translated(ligne.left(), ligne.top() + mesure.ascent());
  }
  return encre;
}

// Where a widget writes its text, in its own pixels: a label's letters as it lays them, a box's
// mark and caption, a group's title, each tab's caption; a button, a field, a list or a header
// whole within its frame, which may meet its neighbour's (buttons of one group share an edge). None
// for a widget that writes no text.
std::optional<QRect> PlaceTexte(const QWidget* w) {
  if (const auto* l = qobject_cast<const QLabel*>(w)) {
    if (!l->pixmap().isNull() || l->text().trimmed().isEmpty()) return std::nullopt;
    const int m = std::max(0, l->margin());
    const QRect place = l->contentsRect().adjusted(m, m, -m, -m);
    if (l->wordWrap())
      return QRect(place.topLeft(), QSize(place.width(), l->heightForWidth(l->width()) - 2 * m));
    if (l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text()))
      return QStyle::alignedRect(l->layoutDirection(), l->alignment(),
                                 l->sizeHint() - (l->size() - place.size()), place);
    // A label that gives no letter to a field shows its "&".
    const QString texte = l->buddy() != nullptr
                              ? l->text()
                              : QString(l->text()).replace(QLatin1Char('&'), QStringLiteral("&&"));
    return Encre(l->fontMetrics(), texte, place, l->alignment(), l->layoutDirection());
  }
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
    if (b->text().trimmed().isEmpty()) return std::nullopt;
    const bool radio = qobject_cast<const QRadioButton*>(b) != nullptr;
    if (radio || qobject_cast<const QCheckBox*>(b) != nullptr) {
      QStyleOptionButton option;
      option.initFrom(b);
      option.text = b->text();
      const QStyle* s = b->style();
      const QRect marque = s->subElementRect(
          radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, b);
      const QRect texte =
          s->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, b);
      return marque | Encre(b->fontMetrics(), b->text(), texte, Qt::AlignLeft | Qt::AlignVCenter,
                            b->layoutDirection());
    }
  }
  if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
    if (g->title().trimmed().isEmpty()) return std::nullopt;
    QStyleOptionGroupBox option;
    option.initFrom(g);
    option.text = g->title();
    option.textAlignment = g->alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (g->isFlat()) option.features |= QStyleOptionFrame::Flat;
    QRect titre = g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, g);
    if (g->isCheckable())
      titre |= g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, g);
    return titre;
  }
  if (const auto* barre = qobject_cast<const QTabBar*>(w)) {
    QRect onglets;
    for (int i = 0; i < barre->count(); ++i)
      if (barre->isTabVisible(i))
        onglets |= Encre(barre->fontMetrics(), barre->tabText(i), barre->tabRect(i), Qt::AlignCenter,
                         barre->layoutDirection());
    return onglets.isEmpty() ? std::nullopt : std::optional<QRect>(onglets);
  }
  if (qobject_cast<const QAbstractButton*>(w) != nullptr || qobject_cast<const QLineEdit*>(w) != nullptr ||
      qobject_cast<const QComboBox*>(w) != nullptr || qobject_cast<const QAbstractSpinBox*>(w) != nullptr ||
      qobject_cast<const QAbstractItemView*>(w) != nullptr ||
      qobject_cast<const QPlainTextEdit*>(w) != nullptr || qobject_cast<const QTextEdit*>(w) != nullptr) {
    const int cadre = w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
    return w->rect().adjusted(cadre, cadre, -cadre, -cadre);
  }
  return std::nullopt;
}

// The part of a widget's text that shows, in the window's pixels: what each of its parents up to
// the window holds of it. With `atteint`, a scrolled area holds in whole what its scroll bars
// bring into view.
QRect TexteVisible(const QWidget* w, const QRect& place, const QWidget* fenetre, bool atteint = false) {
  QRect visible = place.translated(w->mapTo(fenetre, QPoint(0, 0)));
  for (const QWidget* p = w->parentWidget(); p != nullptr && p != fenetre->parentWidget();
       p = p->parentWidget()) {
    QRect tient(p->mapTo(fenetre, QPoint(0, 0)), p->size());
    const auto* zone = qobject_cast<const QAbstractScrollArea*>(p);
    if (const auto* vue = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
        vue != nullptr && vue->viewport() == p)
      zone = vue;
    if (atteint && zone != nullptr) {
      if (zone->horizontalScrollBar()->isVisibleTo(zone)) {
        tient.setLeft(visible.left());
        tient.setRight(visible.right());
      }
      if (zone->verticalScrollBar()->isVisibleTo(zone)) {
        tient.setTop(visible.top());
        tient.setBottom(visible.bottom());
      }
    }
    visible &= tient;
  }
  return visible;
}

// The shown labels, buttons, group titles, tabs and headers whose text is wider (or higher) than
// its room: cut off at its widget's edge, or at its panel's, or shortened by a sign. A word-wrapped
// label may not need more lines than its height holds. And every text shown in a smaller type than
// the program's ordinary one less one point.
std::vector<std::string> TextesCoupes(const QWidget* fenetre) {
  std::vector<std::string> coupes;
  const auto signaler = [&coupes](const QWidget* w, int besoin, int place) {
    coupes.push_back(w->objectName().toStdString() + " needs " + std::to_string(besoin) + " where it has " +
                     std::to_string(place));
  };
  for (const QLabel* label : fenetre->findChildren<QLabel*>()) {
    if (!label->pixmap().isNull() || label->text().trimmed().isEmpty() || !Montre(label, fenetre)) continue;
    if (label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text())) continue;
    const int place = label->contentsRect().width() - 2 * std::max(0, label->margin());
    if (label->wordWrap()) {
      const int besoin = label->heightForWidth(label->width());
      if (besoin > label->height()) signaler(label, besoin, label->height());
      continue;
    }
    // A label that gives its letter to a field shows its text without the "&".
    const QString texte = label->buddy() != nullptr ? SansRaccourci(label->text()) : label->text();
    int besoin = 0;
    for (const QString& ligne : texte.split(QLatin1Char('\n')))
      besoin = std::max(besoin, label->fontMetrics().horizontalAdvance(ligne));
    if (besoin > place) signaler(label, besoin, place);
    // Nor lower than its lines: the foot of the letters, or an underline, cut off.
    const int hauteur = static_cast<int>(texte.count(QLatin1Char('\n')) + 1) * label->fontMetrics().height();
    if (hauteur > label->contentsRect().height()) signaler(label, hauteur, label->contentsRect().height());
  }
  for (const QAbstractButton* bouton : fenetre->findChildren<QAbstractButton*>()) {
    if (bouton->text().trimmed().isEmpty() || !Montre(bouton, fenetre)) continue;
    if (qobject_cast<const QCheckBox*>(bouton) != nullptr ||
        qobject_cast<const QRadioButton*>(bouton) != nullptr) {
      if (bouton->sizeHint().width() > bouton->width())
        signaler(bouton, bouton->sizeHint().width(), bouton->width());
      // Nor lower than its line: the foot of the letters cut off, or the next box's over them.
      const int hauteur = bouton->fontMetrics().height();
      if (hauteur > bouton->height()) signaler(bouton, hauteur, bouton->height());
      continue;
    }
    // A tool button shows its caption unless it shows its icon alone.
    const auto* outil = qobject_cast<const QToolButton*>(bouton);
    if (outil != nullptr && outil->toolButtonStyle() == Qt::ToolButtonIconOnly && !outil->icon().isNull())
      continue;
    if (qobject_cast<const QPushButton*>(bouton) == nullptr && outil == nullptr) continue;
    const bool aCote = outil == nullptr || outil->toolButtonStyle() == Qt::ToolButtonTextBesideIcon;
    const int icone = bouton->icon().isNull() || !aCote ? 0 : bouton->iconSize().width() + 4;
    int besoin = 0;
    for (const QString& ligne : SansRaccourci(bouton->text()).split(QLatin1Char('\n')))
      besoin = std::max(besoin, bouton->fontMetrics().horizontalAdvance(ligne) + icone + 4);
    if (besoin > bouton->width()) signaler(bouton, besoin, bouton->width());
  }
  for (const QGroupBox* groupe : fenetre->findChildren<QGroupBox*>()) {
    if (!Montre(groupe, fenetre)) continue;
    if (const std::optional<QRect> titre = PlaceTexte(groupe); titre && !groupe->rect().contains(*titre))
      signaler(groupe, titre->right() + 1, groupe->width());
  }
  // A tab holds its caption and the style's room either side, or its bar shortens the caption.
  for (const QTabBar* barre : fenetre->findChildren<QTabBar*>()) {
    if (!Montre(barre, fenetre)) continue;
    const int marges = barre->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, barre);
    for (int i = 0; i < barre->count(); ++i) {
      if (!barre->isTabVisible(i)) continue;
      const int icone = barre->tabIcon(i).isNull() ? 0 : barre->iconSize().width() + 4;
      const int besoin =
          barre->fontMetrics().size(Qt::TextShowMnemonic, barre->tabText(i)).width() + marges + icone;
      if (besoin > barre->tabRect(i).width())
        coupes.push_back("the tab " + SansRaccourci(barre->tabText(i)).toStdString() + " needs " +
                         std::to_string(besoin) + " where it has " +
                         std::to_string(barre->tabRect(i).width()));
    }
  }
  // A header's section holds its title and the style's margins, or the header shortens it.
  for (const QHeaderView* entete : fenetre->findChildren<QHeaderView*>()) {
    if (!Montre(entete, fenetre) || entete->model() == nullptr) continue;
    const int marges = 2 * entete->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, entete);
    const bool horizontal = entete->orientation() == Qt::Horizontal;
    for (int i = 0; i < entete->count(); ++i) {
      if (entete->isSectionHidden(i) || entete->sectionSize(i) == 0) continue;
      const QString titre = entete->model()->headerData(i, entete->orientation()).toString();
      if (titre.trimmed().isEmpty()) continue;
      const QVariant police = entete->model()->headerData(i, entete->orientation(), Qt::FontRole);
      const QFontMetrics mesure(police.isValid() ? police.value<QFont>() : entete->font());
      const QSize besoin = mesure.size(0, titre) + QSize(marges, 0);
      const QSize place(horizontal ? entete->sectionSize(i) : entete->width(),
                        horizontal ? entete->height() : entete->sectionSize(i));
      if (besoin.width() > place.width() || besoin.height() > place.height())
        coupes.push_back("the header " + titre.toStdString() + " of " +
                         entete->parentWidget()->objectName().toStdString() + " needs " +
                         std::to_string(besoin.width()) + "x" + std::to_string(besoin.height()) +
                         " where it has " + std::to_string(place.width()) + "x" +
                         std::to_string(place.height()));
    }
  }
  const int moindres = PixelsMoindres();
  for (const QWidget* w : fenetre->findChildren<QWidget*>()) {
    if (!Montre(w, fenetre)) continue;
    if (const std::optional<QRect> place = PlaceTexte(w)) {
      // In a smaller type than the program's ordinary one (a text shrunk to fit), it does not grow
      // with the desktop's large text as every other does.
      if (w->fontInfo().pixelSize() < moindres)
        coupes.push_back(w->objectName().toStdString() + " (" + w->metaObject()->className() +
                         ") writes at " + std::to_string(w->fontInfo().pixelSize()) + " pixels, less than " +
                         std::to_string(moindres));
      // Cut off by a panel it stands on, or by a scrolled area where no scroll bar brings it into view.
      const QRect visible = TexteVisible(w, place->intersected(w->rect()), fenetre, true);
      const QRect entier = place->intersected(w->rect()).translated(w->mapTo(fenetre, QPoint(0, 0)));
      if (visible != entier)
        coupes.push_back(w->objectName().toStdString() + " shows " + std::to_string(visible.width()) + "x" +
                         std::to_string(visible.height()) + " of its text's " +
                         std::to_string(entier.width()) + "x" + std::to_string(entier.height()) +
                         " within its parents");
    }
  }
  return coupes;
}

// The shown texts that another covers, whole or in part: two widgets' texts over each other (a
// label under its neighbour's box, a caption over a group's title), or a text under a sibling
// stacked over it that paints its own ground. Widgets on different pages of a stack never show
// together; a widget and one it holds are one, but for a group's title.
std::vector<std::string> TextesCouverts(const QWidget* fenetre) {
  struct Texte {
    const QWidget* w;
    QRect visible;
    std::map<const QObject*, int> pages;
  };
  std::vector<Texte> textes;
  for (const QWidget* w : fenetre->findChildren<QWidget*>()) {
    if (w->isWindow() || !Montre(w, fenetre)) continue;
    if (const std::optional<QRect> place = PlaceTexte(w)) {
      const QRect visible = TexteVisible(w, place->intersected(w->rect()), fenetre);
      if (!visible.isEmpty()) textes.push_back({w, visible, Pages(w, fenetre)});
    }
  }
  const auto nom = [](const QWidget* w) {
    return w->objectName().toStdString() + " (" + w->metaObject()->className() + ")";
  };
  std::vector<std::string> couverts;
  for (std::size_t i = 0; i < textes.size(); ++i)
    for (std::size_t j = i + 1; j < textes.size(); ++j) {
      const Texte& a = textes[i];
      const Texte& b = textes[j];
      const bool aTientB = a.w->isAncestorOf(b.w);
      const bool bTientA = b.w->isAncestorOf(a.w);
      if ((aTientB && qobject_cast<const QGroupBox*>(a.w) == nullptr) ||
          (bTientA && qobject_cast<const QGroupBox*>(b.w) == nullptr) || !EnsembleALEcran(a.pages, b.pages))
        continue;
      const QRect commun = a.visible & b.visible;
      if (!commun.isEmpty())
        couverts.push_back(nom(a.w) + " and " + nom(b.w) + " over " + std::to_string(commun.width()) + "x" +
                           std::to_string(commun.height()) + " at " + std::to_string(commun.x()) + "," +
                           std::to_string(commun.y()));
    }
  for (const Texte& t : textes) {
    const QObjectList& freres = t.w->parentWidget()->children();
    for (qsizetype k = freres.indexOf(const_cast<QWidget*>(t.w)) + 1; k < freres.size(); ++k) {
      const auto* dessus = qobject_cast<const QWidget*>(freres[k]);
      if (dessus == nullptr || dessus->isWindow() || dessus->isHidden() || !dessus->autoFillBackground() ||
          PlaceTexte(dessus).has_value())
        continue;
      const QRect commun = t.visible & QRect(dessus->mapTo(fenetre, QPoint(0, 0)), dessus->size());
      if (!commun.isEmpty())
        couverts.push_back(nom(t.w) + " under " + nom(dessus) + " over " + std::to_string(commun.width()) +
                           "x" + std::to_string(commun.height()));
    }
  }
  return couverts;
}

// Every fault of the extent of a window's texts, as it shows now.
std::vector<std::string> FautesDesTextes(const QWidget* fenetre) {
  std::vector<std::string> fautes;
  for (const std::string& d : LabelsQuiDebordent(fenetre))
    fautes.push_back("a label runs out of the window: " + d);
  for (const std::string& c : TextesCoupes(fenetre)) fautes.push_back("a text is cut: " + c);
  for (const std::string& o : OngletsHorsDeVue(fenetre)) fautes.push_back("a tab is out of view: " + o);
  for (const std::string& c : TextesCouverts(fenetre)) fautes.push_back("a text is covered: " + c);
  return fautes;
}

// The texts of the language sources of one language, by key.
std::map<std::string, std::string> TextesSources(const char* suffixe) {
  std::map<std::string, std::string> textes;
  const std::filesystem::path dossier = std::filesystem::path(TN_SOURCE_DIR) / "data" / "lang";
  for (const auto& entree : std::filesystem::directory_iterator(dossier)) {
    const std::string nom = entree.path().filename().string();
    if (!nom.ends_with(std::string(".") + suffixe + ".txt")) continue;
    std::ifstream fichier(entree.path(), std::ios::binary);
    std::string ligne;
    while (std::getline(fichier, ligne)) {
      const LigneAnalysee l = AnalyserLigne(ligne, true);
      if (!l.commentaire && l.guillemets == 4) textes[l.cle] = l.texte;
    }
  }
  return textes;
}

// The French texts that English writes otherwise: none of them may show in an English window.
const std::set<QString>& TextesFrancaisSeulement() {
  static const std::set<QString> textes = [] {
    const auto francais = TextesSources("fr");
    const auto anglais = TextesSources("en");
    std::set<QString> anglaisTous;
    for (const auto& [cle, texte] : anglais) anglaisTous.insert(QString::fromStdString(Rogner(texte)));
    std::set<QString> seulement;
    for (const auto& [cle, texte] : francais) {
      const QString t = QString::fromStdString(Rogner(texte));
      if (t.size() >= 3 && !anglaisTous.contains(t)) seulement.insert(t);
    }
    return seulement;
  }();
  return textes;
}

// Every text a window shows: its title, captions, tabs, menu entries, list, table and tree items
// and headers.
std::vector<QString> TextesMontres(const QWidget* fenetre) {
  std::vector<QString> textes = {fenetre->windowTitle()};
  for (const QWidget* w : fenetre->findChildren<QWidget*>()) {
    if (const std::optional<QString> legende = Legende(w)) textes.push_back(*legende);
    for (const QAction* action : w->actions()) textes.push_back(action->text());
    if (const auto* onglets = qobject_cast<const QTabWidget*>(w))
      for (int i = 0; i < onglets->count(); ++i) textes.push_back(onglets->tabText(i));
    if (const auto* liste = qobject_cast<const QComboBox*>(w))
      for (int i = 0; i < liste->count(); ++i) textes.push_back(liste->itemText(i));
    if (const auto* liste = qobject_cast<const QListWidget*>(w))
      for (int i = 0; i < liste->count(); ++i) textes.push_back(liste->item(i)->text());
    if (const auto* grille = qobject_cast<const QTableWidget*>(w)) {
      for (int c = 0; c < grille->columnCount(); ++c)
        if (const QTableWidgetItem* e = grille->horizontalHeaderItem(c)) textes.push_back(e->text());
      for (int r = 0; r < grille->rowCount(); ++r)
        for (int c = 0; c < grille->columnCount(); ++c)
          if (const QTableWidgetItem* e = grille->item(r, c)) textes.push_back(e->text());
    }
    if (const auto* arbre = qobject_cast<const QTreeWidget*>(w)) {
      for (int c = 0; c < arbre->columnCount(); ++c) textes.push_back(arbre->headerItem()->text(c));
      for (int i = 0; i < arbre->topLevelItemCount(); ++i)
        for (int c = 0; c < arbre->columnCount(); ++c) textes.push_back(arbre->topLevelItem(i)->text(c));
    }
  }
  return textes;
}

// What an English text must not hold: a French text, a blank before a colon or after a number
// before "%", the French "N°".
std::optional<std::string> FauteAnglaise(const QString& texte) {
  static const QRegularExpression blancDeuxPoints(QStringLiteral("\\s:"));
  static const QRegularExpression blancPourcent(QStringLiteral("\\d\\s%"));
  const QString t = texte.trimmed();
  if (TextesFrancaisSeulement().contains(t)) return "a French text";
  if (blancDeuxPoints.match(t).hasMatch()) return "a blank before a colon";
  if (blancPourcent.match(t).hasMatch()) return "a blank before a percent sign";
  if (t.contains(QStringLiteral("N\u00B0"), Qt::CaseInsensitive)) return "the French number sign";
  return std::nullopt;
}

// The letter Alt presses for a caption ("&Fichier" gives f), none when it has no mark.
std::optional<QChar> Mnemonique(const QString& texte) {
  for (qsizetype i = 0; i + 1 < texte.size(); ++i) {
    if (texte[i] != QLatin1Char('&')) continue;
    if (texte[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return texte[i + 1].toLower();
  }
  return std::nullopt;
}

// Two captions of one window, or of one menu, that Alt and the same letter both press; and a menu
// entry with no letter, which the keyboard cannot reach by Alt.
std::vector<std::string> FautesDeMnemoniques(const QWidget* fenetre) {
  std::vector<std::string> fautes;
  struct Porteur {
    QString texte;
    std::map<const QObject*, int> pages;
  };
  std::map<QChar, std::vector<Porteur>> fenetreEntiere;
  const auto ajouter = [&](const QString& texte, const std::map<const QObject*, int>& pages) {
    const std::optional<QChar> lettre = Mnemonique(texte);
    if (!lettre) return;
    for (const Porteur& autre : fenetreEntiere[*lettre])
      if (EnsembleALEcran(autre.pages, pages))
        fautes.push_back("Alt+" + QString(*lettre).toStdString() + " is both \"" + autre.texte.toStdString() +
                         "\" and \"" + texte.toStdString() + "\"");
    fenetreEntiere[*lettre].push_back({texte, pages});
  };
  for (const QMenuBar* barre : fenetre->findChildren<QMenuBar*>()) {
    if (Cache(barre, fenetre)) continue;
    for (const QAction* action : barre->actions()) {
      if (!action->isVisible() || action->isSeparator()) continue;
      if (!Mnemonique(action->text()))
        fautes.push_back("the menu \"" + action->text().toStdString() + "\" has no letter");
      ajouter(action->text(), {});
    }
  }
  for (const QWidget* w : fenetre->findChildren<QWidget*>()) {
    if (Cache(w, fenetre) || qobject_cast<const QMenu*>(w) != nullptr) continue;
    // A button that shows a letter it does not hold itself: the letter is a shortcut of the controls
    // beside it (a list's line cleared from any of its fields), counted below.
    if (const auto* bouton = qobject_cast<const QAbstractButton*>(w);
        bouton != nullptr && !(Mnemonique(bouton->text()).has_value() && bouton->shortcut().isEmpty()))
      ajouter(bouton->text(), Pages(w, fenetre));
    if (const auto* label = qobject_cast<const QLabel*>(w); label != nullptr && label->buddy() != nullptr)
      ajouter(label->text(), Pages(w, fenetre));
    if (const auto* groupe = qobject_cast<const QGroupBox*>(w)) ajouter(groupe->title(), Pages(w, fenetre));
    if (const auto* onglets = qobject_cast<const QTabWidget*>(w))
      for (int i = 0; i < onglets->count(); ++i)
        if (onglets->isTabVisible(i)) ajouter(onglets->tabText(i), Pages(w, fenetre));
  }
  // Alt and a letter as a shortcut of its own: one that answers only while its control has the
  // keyboard must not take a letter of the window's captions; any other is one more caption.
  for (const QShortcut* raccourci : fenetre->findChildren<QShortcut*>()) {
    const auto* parent = qobject_cast<const QWidget*>(raccourci->parent());
    const QKeySequence touches = raccourci->key();
    if (!raccourci->isEnabled() || parent == nullptr || Cache(parent, fenetre) || touches.count() != 1 ||
        touches[0].keyboardModifiers() != Qt::AltModifier)
      continue;
    const QString texte = QStringLiteral("&") + QChar(touches[0].key()).toLower();
    if (raccourci->context() != Qt::WidgetShortcut) {
      ajouter(texte, Pages(parent, fenetre));
      continue;
    }
    for (const Porteur& autre : fenetreEntiere[texte[1]])
      if (EnsembleALEcran(autre.pages, Pages(parent, fenetre)))
        fautes.push_back("Alt+" + texte.mid(1).toStdString() + " is both \"" + autre.texte.toStdString() +
                         "\" and a shortcut of " + parent->objectName().toStdString());
  }
  for (const QMenu* menu : fenetre->findChildren<QMenu*>()) {
    // The menu bar's overflow menu repeats the bar's own entries.
    if (!menu->menuAction()->isVisible() || menu->title().isEmpty()) continue;
    std::map<QChar, QString> lettres;
    for (const QAction* action : menu->actions()) {
      if (!action->isVisible() || action->isSeparator() || action->text().isEmpty()) continue;
      const std::optional<QChar> lettre = Mnemonique(action->text());
      if (!lettre) {
        fautes.push_back("the entry \"" + action->text().toStdString() + "\" of \"" +
                         menu->title().toStdString() + "\" has no letter");
        continue;
      }
      if (const auto it = lettres.find(*lettre); it != lettres.end())
        fautes.push_back("in \"" + menu->title().toStdString() + "\", Alt+" + QString(*lettre).toStdString() +
                         " is both \"" + it->second.toStdString() + "\" and \"" +
                         action->text().toStdString() + "\"");
      else
        lettres[*lettre] = action->text();
    }
  }
  return fautes;
}

// The number boxes of a window that no row of the table of every box describes as they are; the
// rows met are added to `trouvees`.
std::vector<std::string> BoitesNonDecrites(const QWidget& fenetre, std::set<std::string>& trouvees) {
  std::string classe = fenetre.metaObject()->className();
  if (classe.starts_with("tn::")) classe.erase(0, 4);
  const auto ligne = [&classe](const QWidget* w) -> const BoiteNombreDecrite* {
    for (const BoiteNombreDecrite& b : BoitesNombre())
      if (b.Nomme(classe, w->objectName().toStdString())) return &b;
    return nullptr;
  };
  std::vector<std::string> fautes;
  for (const QLineEdit* edit : fenetre.findChildren<QLineEdit*>()) {
    const auto* boite = qobject_cast<const TBoiteNombre*>(edit);
    const bool touches = dynamic_cast<const BoitePonderation*>(edit) != nullptr;
    if (boite == nullptr && !touches) continue;
    const std::string nom = classe + "." + edit->objectName().toStdString();
    const BoiteNombreDecrite* b = ligne(edit);
    if (b == nullptr || (b->entree == EntreeBoite::Touches) != touches) {
      fautes.push_back(nom + " is a number box that no row of the table of boxes describes");
      continue;
    }
    trouvees.insert(b->fenetre + "." + b->champ);
    if (boite == nullptr) continue;
    const BoiteNombreDecrite* d = boite->Decrite();
    if (d == nullptr || d->genre != b->genre || d->stockage != b->stockage || d->min != b->min ||
        d->max != b->max || d->decimales != b->decimales || d->monnaie != b->monnaie)
      fautes.push_back(nom + " is not described by its row of the table of boxes");
  }
  return fautes;
}

class EveryWindow : public test::GameFixture, public ::testing::WithParamInterface<Fenetre> {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    CreerDossierTravail();
    contexte.gestionnaire.AjouteMonnaie("Euro", "\xE2\x82\xAC", 1);
    contexte.gestionnaire.AjouteMonnaie("Dollar", "$", 2);
    // Named products, as in every game: a caption that quotes one reads as it will.
    NomProduitA = "Alpha";
    NomProduitB = "Beta";
    NomProduitC = "Gamma";
  }
  void TearDown() override { GameFixture::TearDown(); }

  test::ServicesDeTest services{""};
  TNMessages& catalogue = services.catalogue;
  test::DocumentsTemporaires documents;
  test::FauxDialogues dialogues;
  Contexte contexte;
};

TEST_P(EveryWindow, BuildsWithItsObjectsAndACaptionForEachInEveryLanguage) {
  const Fenetre& f = GetParam();
  for (const char* langue : {"00", "01"}) {
    SCOPED_TRACE(std::string("language ") + langue);
    catalogue.ChangerLangue(langue);
    ASSERT_EQ(catalogue.LangueCourante(), langue);
    std::unique_ptr<QWidget> fenetre;
    {
      AlerteQt alerte;
      fenetre = f.construire(contexte);
      fenetre->show();
    }
    for (const char* nom : f.objets) {
      EXPECT_NE(fenetre->findChild<QObject*>(QString::fromLatin1(nom)), nullptr) << "no object " << nom;
    }
    if (!SansLegende(f, QString())) {
      EXPECT_FALSE(fenetre->windowTitle().isEmpty()) << "the window's title";
    }
    for (const QWidget* enfant : fenetre->findChildren<QWidget*>()) {
      const std::optional<QString> legende = Legende(enfant);
      if (!legende || SansLegende(f, enfant->objectName())) continue;
      EXPECT_FALSE(legende->trimmed().isEmpty()) << "empty caption: " << enfant->objectName().toStdString();
    }
    // Each tab once, as the animator opens it: a window may size a tab's captions when it first
    // shows that tab. Every label of every tab is then checked.
    for (QTabWidget* onglets : fenetre->findChildren<QTabWidget*>()) {
      const int courant = onglets->currentIndex();
      for (int i = 0; i < onglets->count(); ++i) onglets->setCurrentIndex(i);
      onglets->setCurrentIndex(courant);
    }
    for (const std::string& faute : FautesDesTextes(fenetre.get())) ADD_FAILURE() << faute;
    EXPECT_EQ(fenetre->font().family().toStdString() + " " + std::to_string(fenetre->font().pointSize()),
              FamillePolice("MS Sans Serif").toStdString() + " 8")
        << "the window's font is not the program's";
    // The language window of the first start is shown before any language is chosen: its fixed
    // texts, French beside a bilingual title, are those of no catalogue language.
    if (std::string(langue) == "01" && std::string(f.nom) != "TFLangue") {
      for (const QString& texte : TextesMontres(fenetre.get()))
        if (const std::optional<std::string> faute = FauteAnglaise(texte))
          ADD_FAILURE() << *faute << " in English: \"" << texte.toStdString() << "\"";
    }
    fenetre->hide();
  }
}

// Every state a window lists, in every language: no text wider than its room, cut or shortened,
// none in a type smaller than the program's, none under another (see BuildsWith... for the window
// as it opens). This test runs again at 144 dots per inch.
TEST_P(EveryWindow, EveryTextHasItsRoomAndItsSizeInEveryStateOfItsUse) {
  const Fenetre& f = GetParam();
  const auto etats = Etats().find(f.nom);
  if (etats == Etats().end()) return;
  services.AjouterMonnaieDemarrage();  // the game's figures in its currency, as the program starts
  for (const char* langue : {"00", "01"})
    for (const Etat& etat : etats->second) {
      SCOPED_TRACE(std::string("language ") + langue + ", " + etat.nom);
      catalogue.ChangerLangue(langue);
      std::unique_ptr<QWidget> fenetre = etat.construire(contexte);
      fenetre->show();
      for (QTabWidget* onglets : fenetre->findChildren<QTabWidget*>()) {
        const int courant = onglets->currentIndex();
        for (int i = 0; i < onglets->count(); ++i) onglets->setCurrentIndex(i);
        onglets->setCurrentIndex(courant);
      }
      QApplication::processEvents();
      for (const std::string& faute : FautesDesTextes(fenetre.get())) ADD_FAILURE() << faute;
      fenetre->hide();
    }
}

// A saved game's firm names can hold a tab, a NUL, a DEL, a line break or run to 99 characters:
// every widget shows them by the one rule of a line of text, as the pages and charts draw them,
// never as boxes, jumps or a second line.
TEST_P(EveryWindow, HostileFirmNamesShowByTheOneLineRule) {
  const Fenetre& f = GetParam();
  catalogue.ChangerLangue("00");
  const std::string hostiles[] = {"Alpha\tBeta",
                                  std::string("Bravo\0Zero", 10),
                                  "Charlie\x7f"
                                  "Del",
                                  "Delta\rEcho",
                                  std::string(99, 'W'),
                                  "Foxtrot\nGolf",
                                  "Hotel & Co"};
  for (int e = 0; e < NB_ENTREPRISES_MAX; ++e) NomEntreprise[e] = hostiles[e % std::size(hostiles)];
  std::unique_ptr<QWidget> fenetre = f.construire(contexte);
  fenetre->show();
  std::vector<QString> textes = TextesMontres(fenetre.get());
  for (const QWidget* w : fenetre->findChildren<QWidget*>()) textes.push_back(w->toolTip());
  // A message of several lines breaks them itself; a name never brings its own.
  for (const QString& texte : textes) {
    for (const QChar c : texte)
      if ((c.unicode() < 0x20 && c != QLatin1Char('\n')) || c.unicode() == 0x7f)
        ADD_FAILURE() << "a control character " << static_cast<int>(c.unicode()) << " in \""
                      << texte.toStdString() << "\"";
    EXPECT_FALSE(texte.contains(QStringLiteral("Foxtrot\nGolf"))) << texte.toStdString();
  }
  fenetre->hide();
}

// No window looks anything up in the desktop's icon theme as it opens: on a machine with many
// themes or a stale icon cache, that alone cost a first opening more than a frame.
TEST_P(EveryWindow, OpensWithoutLookingUpTheDesktopsIconTheme) {
  test::SondeThemeIcones sonde;
  ASSERT_TRUE(sonde.Active());
  const Fenetre& f = GetParam();
  for (const char* langue : {"00", "01"}) {
    SCOPED_TRACE(std::string("language ") + langue);
    catalogue.ChangerLangue(langue);
    std::unique_ptr<QWidget> fenetre = f.construire(contexte);
    fenetre->show();
    QApplication::processEvents();
    EXPECT_EQ(sonde.Lectures(), 0);
    fenetre->hide();
  }
}

// Alt and a letter press one caption of a window, or one entry of an open menu: two on one letter
// left the second out of reach (Alt+P of the main window opened the About box every second time),
// and a menu entry without a letter could not be reached by it at all, nor the captions listed in
// AvecLettre.
TEST_P(EveryWindow, NoTwoCaptionsShareTheirAltLetterInEveryLanguage) {
  const Fenetre& f = GetParam();
  for (const char* langue : {"00", "01"}) {
    SCOPED_TRACE(std::string("language ") + langue);
    catalogue.ChangerLangue(langue);
    std::unique_ptr<QWidget> fenetre = f.construire(contexte);
    fenetre->show();
    for (const std::string& faute : FautesDeMnemoniques(fenetre.get())) ADD_FAILURE() << faute;
    if (const auto it = AvecLettre().find(f.nom); it != AvecLettre().end()) {
      for (const char* nom : it->second) {
        const auto* w = fenetre->findChild<QWidget*>(QString::fromLatin1(nom));
        ASSERT_NE(w, nullptr) << nom;
        const std::optional<QString> legende = Legende(w);
        ASSERT_TRUE(legende.has_value()) << nom;
        EXPECT_TRUE(Mnemonique(*legende).has_value())
            << nom << " \"" << legende->toStdString() << "\" has no letter";
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
          EXPECT_NE(label->buddy(), nullptr) << nom << " gives its letter to no field";
        }
      }
    }
    fenetre->hide();
  }
}

// A menu opened by Alt and its letter, then closed by Escape, gives the keyboard back to the control
// that had it: a menu bar never keeps it with nothing highlighted (the digits typed next were lost).
TEST_P(EveryWindow, AMenuClosedByEscapeGivesTheKeyboardBack) {
  const Fenetre& f = GetParam();
  for (const char* langue : {"00", "01"}) {
    SCOPED_TRACE(std::string("language ") + langue);
    catalogue.ChangerLangue(langue);
    std::unique_ptr<QWidget> fenetre = f.construire(contexte);
    fenetre->show();
    const QMenuBar* barre = nullptr;
    for (const QMenuBar* b : fenetre->findChildren<QMenuBar*>())
      if (!Cache(b, fenetre.get())) barre = b;
    if (barre == nullptr) return;  // nothing to hold the keyboard
    std::optional<QChar> lettre;
    for (const QAction* action : barre->actions())
      if (action->isVisible() && action->menu() != nullptr && !lettre) lettre = Mnemonique(action->text());
    ASSERT_TRUE(lettre.has_value());
    QWidget* champ = nullptr;
    for (QWidget* w : fenetre->findChildren<QWidget*>())
      if (champ == nullptr && qobject_cast<QMenuBar*>(w) == nullptr && (w->focusPolicy() & Qt::TabFocus) &&
          w->isEnabled() && w->isVisible())
        champ = w;
    ASSERT_NE(champ, nullptr);
    fenetre->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    // A tab page passes the focus on to its tab bar.
    champ->setFocus();
    champ = QApplication::focusWidget();
    ASSERT_NE(champ, nullptr);
    QTest::keyClick(champ, static_cast<Qt::Key>(lettre->toUpper().unicode()), Qt::AltModifier);
    QCoreApplication::processEvents();
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr) << "Alt+" << QString(*lettre).toStdString() << " opens no menu";
    QTest::keyClick(menu, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    const QWidget* clavier = QApplication::focusWidget();
    EXPECT_EQ(clavier, champ) << "the keyboard is on "
                              << (clavier != nullptr ? clavier->objectName().toStdString()
                                                     : std::string("nothing"));
    fenetre->hide();
  }
}

// F10 opens the first menu of the window's bar, its first entry highlighted, as Alt and its letter
// do; Left and Right then walk every title, those without a menu included, and wrap round; Escape
// gives the keyboard back to the control that had it.
TEST_P(EveryWindow, F10OpensTheFirstMenuAndTheArrowsWalkEveryTitle) {
  const Fenetre& f = GetParam();
  std::unique_ptr<QWidget> fenetre = f.construire(contexte);
  fenetre->show();
  QMenuBar* barre = nullptr;
  for (QMenuBar* b : fenetre->findChildren<QMenuBar*>())
    if (!Cache(b, fenetre.get())) barre = b;
  if (barre == nullptr) return;  // no menu to open
  std::vector<QAction*> titres;
  for (QAction* action : barre->actions())
    if (action->isVisible() && action->isEnabled() && !action->isSeparator()) titres.push_back(action);
  const auto premier =
      std::find_if(titres.begin(), titres.end(), [](QAction* a) { return a->menu() != nullptr; });
  ASSERT_NE(premier, titres.end());
  QWidget* champ = nullptr;
  for (QWidget* w : fenetre->findChildren<QWidget*>())
    if (champ == nullptr && qobject_cast<QMenuBar*>(w) == nullptr && (w->focusPolicy() & Qt::TabFocus) &&
        w->isEnabled() && w->isVisible())
      champ = w;
  ASSERT_NE(champ, nullptr);
  fenetre->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
  champ->setFocus();
  champ = QApplication::focusWidget();  // a tab page passes the focus on to its tab bar
  ASSERT_NE(champ, nullptr);
  const auto cle = [](Qt::Key touche) {
    QWidget* menu = QApplication::activePopupWidget();
    QTest::keyClick(menu != nullptr ? menu : QApplication::focusWidget(), touche);
    QCoreApplication::processEvents();
  };
  cle(Qt::Key_F10);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr) << "F10 opens no menu";
  EXPECT_EQ(menu, (*premier)->menu());
  EXPECT_NE(menu->activeAction(), nullptr) << "its first entry is highlighted";
  const int n = static_cast<int>(titres.size());
  const int debut = static_cast<int>(premier - titres.begin());
  for (const auto& [touche, sens] : {std::pair{Qt::Key_Right, 1}, std::pair{Qt::Key_Left, -1}})
    for (int k = 1; k <= n; ++k) {
      cle(touche);
      QAction* attendu = titres[static_cast<std::size_t>(((debut + sens * k) % n + n) % n)];
      SCOPED_TRACE(attendu->text().toStdString());
      EXPECT_EQ(barre->activeAction(), attendu);
      if (attendu->menu() != nullptr) {
        EXPECT_EQ(QApplication::activePopupWidget(), attendu->menu());
      } else {
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), barre) << "the highlighted title has the keyboard";
      }
    }
  cle(Qt::Key_Escape);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), champ);
  EXPECT_EQ(barre->activeAction(), nullptr);
  fenetre->hide();
}

// The shown buttons of a window that some of its parents, or the window, do not hold whole: the
// part outside is cut off, or lies under the status line.
std::vector<std::string> BoutonsHorsDeVue(const QWidget* fenetre) {
  std::vector<std::string> dehors;
  for (const QAbstractButton* bouton : fenetre->findChildren<QAbstractButton*>()) {
    if (Cache(bouton, fenetre)) continue;
    QRect place = bouton->rect();
    for (const QWidget* w = bouton; w != fenetre; w = w->parentWidget()) {
      place.translate(w->pos());
      if (!w->parentWidget()->rect().contains(place)) {
        dehors.push_back(bouton->objectName().toStdString() + " at " + std::to_string(place.x()) + "," +
                         std::to_string(place.y()) + ", " + std::to_string(place.width()) + "x" +
                         std::to_string(place.height()) + " in " +
                         w->parentWidget()->objectName().toStdString());
        break;
      }
    }
  }
  return dehors;
}

// A school laptop or a projector at 1280 x 720 with a 40-pixel taskbar, and a 1366 x 768 laptop at
// the desktop's scaling (the run at 150 % leaves windows 911 x 485): every window, with its title
// bar, fits the work area left (its face scrolls where it cannot be smaller) and opens inside it. On
// a larger screen a window that fitted keeps its size and face. The main window never scrolls: it
// shows every command whole, there and in the least room the start-up check passes at a scaling
// without a word (its taskbar of 40 pixels at 150 %).
TEST_P(EveryWindow, FitsA1280x720WorkAreaWithATaskbarAndChangesNothingOnALargerOne) {
  const Fenetre& f = GetParam();
  const qreal echelle = QGuiApplication::primaryScreen()->devicePixelRatio();
  const QRect grande(0, 0, 1920, 1080 - 40);
  std::vector<QRect> zones = {QRect(0, 0, 1280, 720 - 40),
                              QRect(0, 0, qRound(1366 / echelle), qRound((768 - 40) / echelle))};
  if (TientSansDefiler(f.nom))
    zones.emplace_back(0, 0, LARGEUR_PLACE_RANGEES, HAUTEUR_PLACE_RANGEES - qRound(40 / 1.5));
  for (const char* langue : {"00", "01"}) {
    SCOPED_TRACE(std::string("language ") + langue);
    catalogue.ChangerLangue(langue);
    // Put past the zone's bottom right, and above its top left as a centring on a smaller screen
    // puts a tall window.
    for (const QRect& petite : zones)
      for (const QPoint ou : {QPoint(900, 500), QPoint(-50, -40)}) {
        SCOPED_TRACE(std::to_string(petite.width()) + "x" + std::to_string(petite.height()));
        std::unique_ptr<QWidget> fenetre = f.construire(contexte);
        fenetre->show();
        fenetre->move(ou);
        AjusterALaZone(fenetre.get(), petite);
        const QSize place = PlaceDansZone(petite);
        EXPECT_LE(fenetre->width(), place.width());
        EXPECT_LE(fenetre->height(), place.height());
        const QRect cadre = test::CadreFenetre(*fenetre);
        EXPECT_TRUE(petite.contains(cadre)) << "the frame at " << cadre.x() << "," << cadre.y() << ", "
                                            << cadre.width() << "x" << cadre.height();
        for (const char* nom : f.objets)
          EXPECT_NE(fenetre->findChild<QObject*>(QString::fromLatin1(nom)), nullptr) << "no object " << nom;
        if (TientSansDefiler(f.nom)) {
          QApplication::processEvents();  // the window's layout placed as it shows
          EXPECT_EQ(fenetre->findChild<QWidget*>(QStringLiteral("DefilementEcran")), nullptr)
              << "the face scrolls";
          for (const std::string& bouton : BoutonsHorsDeVue(fenetre.get()))
            ADD_FAILURE() << "a button is not whole in view: " << bouton;
          for (const std::string& coupe : TextesCoupes(fenetre.get()))
            ADD_FAILURE() << "a text is cut: " << coupe;
        }
        fenetre->hide();
      }
    std::unique_ptr<QWidget> fenetre = f.construire(contexte);
    fenetre->show();
    const QSize avant = fenetre->size();
    AjusterALaZone(fenetre.get(), grande);
    if (avant.width() <= PlaceDansZone(grande).width() && avant.height() <= PlaceDansZone(grande).height()) {
      EXPECT_EQ(fenetre->size(), avant);
      EXPECT_EQ(fenetre->findChild<QWidget*>(QStringLiteral("DefilementEcran")), nullptr);
    }
    fenetre->hide();
  }
}

// The name a screen reader reads for a control: its own, or the label that labels it (a reader says
// the label with the control). A list box read only by the item it shows is not named.
std::string NomLu(QWidget* w) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
  if (iface == nullptr) return {};
  for (const auto& [libelle, relation] : iface->relations(QAccessible::Label))
    if (libelle != nullptr && !libelle->text(QAccessible::Name).trimmed().isEmpty())
      return libelle->text(QAccessible::Name).trimmed().toStdString();
  const QString nom = iface->text(QAccessible::Name).trimmed();
  if (const auto* liste = qobject_cast<const QComboBox*>(w);
      liste != nullptr && w->accessibleName().isEmpty() && nom == liste->currentText().trimmed())
    return {};
  return nom.toStdString();
}

// A screen reader reads a name for every control the Tab key reaches, in either language, on every
// page of the window's tabs.
TEST_P(EveryWindow, EveryControlTheKeyboardReachesIsNamedForAScreenReaderInEveryLanguage) {
  const Fenetre& f = GetParam();
  // Told of the reader's start from the first: the windows name their fields only for a reader.
  (void)LecteurEcranActif();
  QAccessible::setActive(true);
  for (const char* langue : {"00", "01"}) {
    SCOPED_TRACE(std::string("language ") + langue);
    catalogue.ChangerLangue(langue);
    std::unique_ptr<QWidget> fenetre = f.construire(contexte);
    fenetre->show();
    QApplication::processEvents();
    std::set<std::string> sansNom;
    static const QRegularExpression lettreProduit(QStringLiteral("\\b(produit|product) [ABC]\\b"),
                                                  QRegularExpression::CaseInsensitiveOption);
    QString montres;
    for (const QString& texte : TextesMontres(fenetre.get())) montres += texte.toLower() + QLatin1Char('\n');
    const auto relever = [&] {
      for (QWidget* w : fenetre->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) ||
            w->focusProxy() != nullptr || qobject_cast<QMenuBar*>(w) != nullptr)
          continue;
        if (NomLu(w).empty())
          sansNom.insert(w->objectName().toStdString() + " (" + w->metaObject()->className() + ")");
        // A product is named as the screen names it: by its letter only where the window itself
        // shows the letter's label ("Produit A :" before the name's box); elsewhere by the name the
        // game gave it.
        const QRegularExpressionMatch lettre = lettreProduit.match(QString::fromStdString(NomLu(w)));
        if (lettre.hasMatch() && !montres.contains(lettre.captured(0).toLower()))
          ADD_FAILURE() << "the name of " << w->objectName().toStdString() << " says \""
                        << lettre.captured(0).toStdString() << "\" where the window shows the product's name";
      }
    };
    relever();
    for (QTabWidget* onglets : fenetre->findChildren<QTabWidget*>()) {
      const int courant = onglets->currentIndex();
      for (int i = 0; i < onglets->count(); ++i) {
        onglets->setCurrentIndex(i);
        QApplication::processEvents();
        relever();
      }
      onglets->setCurrentIndex(courant);
    }
    for (const std::string& nom : sansNom) ADD_FAILURE() << "no name for a screen reader: " << nom;
    fenetre->hide();
  }
  QAccessible::setActive(false);
}

// The first stop of a window's Tab walk, or none when fewer than two controls take the keyboard;
// `arrets` is given how many do.
QWidget* PremierArretDuParcours(QWidget& fenetre, int& arrets) {
  QWidget* debut = nullptr;
  arrets = 0;
  for (QWidget* w : fenetre.findChildren<QWidget*>())
    if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible() && w->focusProxy() == nullptr) {
      if (debut == nullptr) debut = w;
      ++arrets;
    }
  return arrets < 2 ? nullptr : debut;
}

// Tab walks every window with no trap: no control keeps the keyboard for itself (a text box that
// takes Tab as a character holds a reader there), and the walk comes back to where it began.
TEST_P(EveryWindow, TabLeavesEveryControlAndComesBackToTheFirst) {
  const Fenetre& f = GetParam();
  std::unique_ptr<QWidget> fenetre = f.construire(contexte);
  fenetre->show();
  fenetre->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
  int arrets = 0;
  QWidget* debut = PremierArretDuParcours(*fenetre, arrets);
  if (debut == nullptr) return;  // nothing to walk
  debut->setFocus(Qt::TabFocusReason);
  debut = QApplication::focusWidget();
  ASSERT_NE(debut, nullptr);
  bool revenu = false;
  for (int k = 0; k < 2 * arrets + 2 && !revenu; ++k) {
    QWidget* avant = QApplication::focusWidget();
    ASSERT_NE(avant, nullptr);
    QTest::keyClick(avant, Qt::Key_Tab);
    QCoreApplication::processEvents();
    QWidget* apres = QApplication::focusWidget();
    ASSERT_NE(apres, avant) << "Tab stays on " << avant->objectName().toStdString() << " ("
                            << avant->metaObject()->className() << ")";
    if (QApplication::activePopupWidget() != nullptr) return;  // a list opened by the walk
    revenu = apres == debut;
  }
  EXPECT_TRUE(revenu) << "Tab never comes back to " << debut->objectName().toStdString();
  fenetre->hide();
}

// The widgets of the window's accessibility tree that say they have the keyboard, each as
// "objectName (class)". The items of a list or of a tab bar, which have no widget of their own, are
// Qt's: it marks its current one as having the keyboard, with its view's or without.
void RelevesFocus(QAccessibleInterface* iface, std::vector<std::string>& focus, int profondeur = 0) {
  if (iface == nullptr || !iface->isValid() || profondeur > 40) return;
  const QObject* objet = iface->object();
  if (objet != nullptr && objet->isWidgetType() && iface->state().focused)
    focus.push_back(objet->objectName().toStdString() + " (" + objet->metaObject()->className() + ")");
  for (int i = 0; i < iface->childCount(); ++i) RelevesFocus(iface->child(i), focus, profondeur + 1);
}

// The objects that say at once they have the keyboard, at each step of a walk of the shown and
// active window by Tab, or by Shift+Tab.
std::set<std::string> DetenteursEnDouble(QWidget& fenetre, Qt::Key touche) {
  int arrets = 0;
  QWidget* debut = PremierArretDuParcours(fenetre, arrets);
  if (debut != nullptr) debut->setFocus(Qt::TabFocusReason);
  std::set<std::string> doubles;
  for (int k = 0; k < 2 * arrets + 2; ++k) {
    QCoreApplication::processEvents();
    std::vector<std::string> focus;
    RelevesFocus(QAccessible::queryAccessibleInterface(&fenetre), focus);
    if (focus.size() > 1) {
      std::string liste;
      for (const std::string& nom : focus) liste += (liste.empty() ? "" : ", ") + nom;
      doubles.insert(liste);
    }
    QWidget* w = QApplication::focusWidget();
    if (w == nullptr || debut == nullptr || QApplication::activePopupWidget() != nullptr) break;
    QTest::keyClick(w, touche, touche == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
  }
  return doubles;
}

// At each step of the Tab walk one object of the window tells a screen reader it has the keyboard:
// two at once (a box and what it holds, a control and its proxy) and the reader says both.
TEST_P(EveryWindow, OneObjectAtATimeHasTheKeyboardForAScreenReader) {
  const Fenetre& f = GetParam();
  (void)LecteurEcranActif();
  QAccessible::setActive(true);
  std::unique_ptr<QWidget> fenetre = f.construire(contexte);
  fenetre->show();
  fenetre->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
  for (const std::string& liste : DetenteursEnDouble(*fenetre, Qt::Key_Tab))
    ADD_FAILURE() << "the keyboard told at once on " << liste;
  fenetre->hide();
  QAccessible::setActive(false);
}

// The widget the Tab walk gave the keyboard to, the first to be told it has it since Vider(): Qt
// tells a screen reader that it has the keyboard after it has handled that news, so that a widget
// that hands the keyboard on (to a line edit it makes) is the last object the reader is told of,
// and the one it reads.
class PremierFocus : public QObject {
 public:
  PremierFocus() { qApp->installEventFilter(this); }
  ~PremierFocus() override { qApp->removeEventFilter(this); }
  void Vider() { premier = nullptr; }
  QWidget* Premier() const { return premier; }

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override {
    if (evenement->type() == QEvent::FocusIn && premier == nullptr && objet->isWidgetType())
      premier = static_cast<QWidget*>(objet);
    return false;
  }

 private:
  QPointer<QWidget> premier;
};

// After each Tab, the object a screen reader lands on (the last Qt told it has the keyboard) reads
// what the screen shows where the keyboard is: a box's figure is heard with its name (a cell of the
// synthesis handed the keyboard to its line edit and was told last, with no figure).
TEST_P(EveryWindow, AfterEachTabTheObjectAReaderLandsOnReadsWhatTheScreenShowsThere) {
  const Fenetre& f = GetParam();
  (void)LecteurEcranActif();
  QAccessible::setActive(true);
  std::unique_ptr<QWidget> fenetre = f.construire(contexte);
  fenetre->show();
  fenetre->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
  int arrets = 0;
  QWidget* debut = PremierArretDuParcours(*fenetre, arrets);
  if (debut != nullptr) {
    PremierFocus tabulation;
    debut->setFocus(Qt::TabFocusReason);
    std::set<std::string> muets;
    for (int k = 0; k < 2 * arrets + 2; ++k) {
      QWidget* w = QApplication::focusWidget();
      if (w == nullptr || QApplication::activePopupWidget() != nullptr) break;
      tabulation.Vider();
      QTest::keyClick(w, Qt::Key_Tab);
      QCoreApplication::processEvents();
      const auto* ligne = qobject_cast<const QLineEdit*>(QApplication::focusWidget());
      if (ligne == nullptr || ligne->echoMode() != QLineEdit::Normal || ligne->text().trimmed().isEmpty() ||
          tabulation.Premier() == nullptr)
        continue;
      QAccessibleInterface* lu = QAccessible::queryAccessibleInterface(tabulation.Premier());
      ASSERT_NE(lu, nullptr) << "no reader told of " << ligne->objectName().toStdString();
      // The desktop's bridge gives a reader an object's text through its text interface, a number
      // through its value's: a text the interface holds in no other way is never heard.
      QAccessibleTextInterface* texte = lu->textInterface();
      QAccessibleValueInterface* valeur = lu->valueInterface();
      const QString entendu = texte != nullptr    ? texte->text(0, texte->characterCount())
                              : valeur != nullptr ? valeur->currentValue().toString()
                                                  : QString();
      // A name cut at the field's edge is heard whole, as its tooltip shows it.
      if (!entendu.contains(ligne->text()) && (ligne->toolTip().isEmpty() || entendu != ligne->toolTip()))
        muets.insert(ligne->objectName().toStdString() + " shows \"" + ligne->text().toStdString() +
                     "\", the reader hears \"" + entendu.toStdString() + "\"");
    }
    for (const std::string& muet : muets) ADD_FAILURE() << muet;
  }
  fenetre->hide();
  QAccessible::setActive(false);
}

// And so in every question box the program asks, whatever its buttons, the one Enter presses and its
// icon, walked by Tab and by Shift+Tab: the row of buttons never says it has the keyboard with the
// button it hands it to.
TEST_F(EveryWindow, OneObjectAtATimeHasTheKeyboardInEveryQuestionBox) {
  (void)LecteurEcranActif();
  QAccessible::setActive(true);
  const Reponse reponses[] = {Reponse::Ok, Reponse::Annuler, Reponse::Oui, Reponse::Non,
                              Reponse::EnregistrerSous};
  for (const Boutons boutons : {Boutons::Ok, Boutons::OkAnnuler, Boutons::OuiNon, Boutons::OuiNonAnnuler,
                                Boutons::EnregistrerSousAnnuler})
    for (const Reponse parDefaut : reponses)
      for (const Icone icone : {Icone::Aucune, Icone::Question, Icone::Erreur}) {
        if (!BoutonPropose(boutons, parDefaut)) continue;
        const Reponse sansEffet = BoutonPropose(boutons, Reponse::Annuler)
                                      ? Reponse::Annuler
                                      : (BoutonPropose(boutons, Reponse::Non) ? Reponse::Non : Reponse::Ok);
        SCOPED_TRACE(std::to_string(static_cast<int>(boutons)) + " " +
                     std::to_string(static_cast<int>(parDefaut)) + " " +
                     std::to_string(static_cast<int>(icone)));
        const std::unique_ptr<QMessageBox> boite = ConstruireBoite(
            "Enregistrer la partie ?", "Enregistrement", boutons, parDefaut, sansEffet, icone);
        boite->show();
        boite->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(boite.get()));
        for (const Qt::Key touche : {Qt::Key_Tab, Qt::Key_Backtab})
          for (const std::string& liste : DetenteursEnDouble(*boite, touche))
            ADD_FAILURE() << "the keyboard told at once on " << liste;
        boite->hide();
      }
  QAccessible::setActive(false);
}

// Every stop of the Tab walk shows that it has the keyboard, drawn by the program's style: the
// control looks otherwise while it has it than once Tab has moved on (a dialog's default button
// kept the same outline either way, and a user walking the window lost the keyboard on it).
TEST_P(EveryWindow, EveryStopOfTheTabWalkShowsThatItHasTheKeyboard) {
  InstallerIconesDialogues();
  const Fenetre& f = GetParam();
  std::unique_ptr<QWidget> fenetre = f.construire(contexte);
  fenetre->show();
  fenetre->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
  int arrets = 0;
  QWidget* debut = PremierArretDuParcours(*fenetre, arrets);
  if (debut == nullptr) return;  // no walk: nothing moves the keyboard away
  debut->setFocus(Qt::TabFocusReason);
  // A first Tab, as a user's: the window then shows where the keyboard goes.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCoreApplication::processEvents();
  std::set<QWidget*> vus;
  std::set<std::string> sansMarque;
  for (int k = 0; k < 2 * arrets + 2; ++k) {
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr);
    if (!vus.insert(w).second) break;  // the walk is round
    const QImage avec = w->grab().toImage();
    // A view with no edge of its own is framed from outside.
    bool cadreAutour = false;
    if (w->parentWidget() != nullptr)
      for (const QFocusFrame* cadre :
           w->parentWidget()->findChildren<QFocusFrame*>(Qt::FindDirectChildrenOnly))
        cadreAutour = cadreAutour || (cadre->widget() == w && cadre->isVisible());
    QTest::keyClick(w, Qt::Key_Tab);
    QCoreApplication::processEvents();
    if (QApplication::activePopupWidget() != nullptr) break;  // a list opened by the walk
    if (QApplication::focusWidget() == w) break;              // a trap, the walk's own test
    if (!cadreAutour && w->grab().toImage() == avec)
      sansMarque.insert(w->objectName().toStdString() + " (" + w->metaObject()->className() + ")");
  }
  for (const std::string& nom : sansMarque)
    ADD_FAILURE() << "looks the same with the keyboard and without: " << nom;
  fenetre->hide();
}

// No two buttons of a window touch, with whatever font: a button grown for its caption (large text)
// keeps a gap to its neighbour, so that each reads as a button of its own. The chart's up and down
// arrows are one control of two halves. A window the user may shrink is looked at as it opens and
// at the least size it lets itself be given: the buttons it keeps at its right edge then come
// closest to those at its left.
TEST_P(EveryWindow, NoTwoButtonsTouch) {
  const std::set<std::pair<QString, QString>> moities = {
      {QStringLiteral("BoutonUp"), QStringLiteral("BoutonDown")}};
  const Fenetre& f = GetParam();
  for (const char* langue : {"00", "01"}) {
    SCOPED_TRACE(std::string("language ") + langue);
    catalogue.ChangerLangue(langue);
    std::unique_ptr<QWidget> fenetre = f.construire(contexte);
    fenetre->show();
    std::vector<QSize> tailles = {fenetre->size()};
    if (fenetre->minimumSize() != fenetre->maximumSize() && !fenetre->minimumSize().isEmpty())
      tailles.push_back(fenetre->minimumSize());
    for (const QSize& taille : tailles) {
      SCOPED_TRACE("at " + std::to_string(taille.width()) + " x " + std::to_string(taille.height()));
      fenetre->resize(taille);
      QCoreApplication::processEvents();
      std::vector<const QPushButton*> boutons;
      for (const QPushButton* b : fenetre->findChildren<QPushButton*>())
        if (!Cache(b, fenetre.get()) && LabelMontre(b, fenetre.get())) boutons.push_back(b);
      for (std::size_t i = 0; i < boutons.size(); ++i)
        for (std::size_t j = i + 1; j < boutons.size(); ++j) {
          if (boutons[i]->parentWidget() != boutons[j]->parentWidget() ||
              moities.contains({boutons[i]->objectName(), boutons[j]->objectName()}) ||
              moities.contains({boutons[j]->objectName(), boutons[i]->objectName()}))
            continue;
          const QRect a = boutons[i]->geometry().adjusted(-1, -1, 1, 1);
          if (a.intersects(boutons[j]->geometry()))
            ADD_FAILURE() << boutons[i]->objectName().toStdString() << " touches "
                          << boutons[j]->objectName().toStdString();
        }
    }
    fenetre->hide();
  }
}

// Every value a box shows reads at the contrast of small text, a box read only or closed included:
// the desktop's disabled grey (1.5:1) marks a control out of use, not a value a user reads.
TEST_P(EveryWindow, EveryValueABoxShowsReadsAtTheContrastOfSmallText) {
  const Fenetre& f = GetParam();
  std::unique_ptr<QWidget> fenetre = f.construire(contexte);
  fenetre->show();
  const auto couleur = [](const QColor& c) { return RVB(c.red(), c.green(), c.blue()); };
  for (const QWidget* w : fenetre->findChildren<QWidget*>()) {
    if ((qobject_cast<const QLineEdit*>(w) == nullptr && qobject_cast<const QPlainTextEdit*>(w) == nullptr) ||
        !w->isEnabled() || Cache(w, fenetre.get()))
      continue;
    const QColor texte = w->palette().color(QPalette::Active, QPalette::Text);
    const QColor fond = w->palette().color(QPalette::Active, QPalette::Base);
    if (fond.alpha() < 255) continue;  // drawn over its parent's ground
    EXPECT_GE(Contraste(couleur(texte), couleur(fond)), CONTRASTE_TEXTE)
        << w->objectName().toStdString() << ": " << texte.name().toStdString() << " on "
        << fond.name().toStdString();
  }
  fenetre->hide();
}

// What a window changes nothing of unless it is accepted, beside the game: the printer's settings,
// the settings store and every file of the documents folder, the log aside, which tells what happened.
std::string HorsPartie() {
  std::ostringstream etat;
  etat << "orientation " << static_cast<int>(Printer().GetOrientation()) << '\n';
  if (const QPrinter* systeme = Printer().ImprimanteSysteme(); systeme != nullptr)
    etat << "printer " << systeme->printerName().toStdString() << ' ' << systeme->outputFormat() << ' '
         << systeme->outputFileName().toStdString() << ' ' << systeme->pageLayout().orientation() << ' '
         << systeme->pageLayout().pageSize().key().toStdString() << ' ' << systeme->copyCount() << '\n';
  const std::filesystem::path documents = CheminUtf8(DossierDocumentsUtilisateur());
  std::error_code erreur;
  std::set<std::string> fichiers;
  for (auto it = std::filesystem::recursive_directory_iterator(documents, erreur);
       !erreur && it != std::filesystem::recursive_directory_iterator(); it.increment(erreur))
    if (it->is_regular_file() && it->path().filename() != NOM_FICHIER_LOG)
      fichiers.insert(it->path().string());
  for (const std::string& chemin : fichiers) {
    std::ifstream flux(chemin, std::ios::binary);
    etat << chemin << '\n' << flux.rdbuf() << '\n';
  }
  return etat.str();
}

// The tables a sheet of orders is stored in, beside the saved game's text: the decisions, the
// animator's inputs, the contracts and the firms' names; a copy tells which of them changed.
CopiePartie FeuillesStockees() {
  return CopiePartie([](Famille f) {
    return f == Famille::Decision || f == Famille::Animateur || f == Famille::SousTraitance ||
           f == Famille::Personnalisation;
  });
}

std::string Noms(const std::vector<std::string_view>& noms) {
  std::string texte;
  for (const std::string_view nom : noms) texte += std::string(texte.empty() ? "" : ", ") + std::string(nom);
  return texte;
}

// The window's own button that cancels it, when it has one: "Annuler" in French.
QAbstractButton* BoutonAnnuler(QWidget& fenetre) {
  for (QAbstractButton* bouton : fenetre.findChildren<QAbstractButton*>()) {
    if (!bouton->isVisible() || !bouton->isEnabled() || bouton->window() != &fenetre) continue;
    if (bouton->text()
            .remove(QLatin1Char('&'))
            .trimmed()
            .compare(QStringLiteral("Annuler"), Qt::CaseInsensitive) == 0)
      return bouton;
  }
  return nullptr;
}

// Escape, the close box and the window's Annuler button are harmless on every window: the game in
// memory is the same after each as before (nothing stored, dropped or computed), and so are the
// printer's settings, the settings store and the files, and no order sheet is stored; a question asked on the
// way, closed in its turn, leaves no box behind. A window that opens over no game leaves none.
TEST_P(EveryWindow, EscapeTheCloseBoxAndAnnulerLeaveTheGameAndTheRestAsTheyWere) {
  const Fenetre& f = GetParam();
  dialogues.fermerLesAutres = true;
  catalogue.ChangerLangue("00");
  enum class Sortie { Echap, Fermeture, Annuler };
  for (const Sortie sortie : {Sortie::Echap, Sortie::Fermeture, Sortie::Annuler}) {
    SCOPED_TRACE(sortie == Sortie::Echap       ? "Escape"
                 : sortie == Sortie::Fermeture ? "the close box"
                                               : "Annuler");
    std::unique_ptr<QWidget> fenetre = f.construire(contexte);
    fenetre->show();
    fenetre->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    QAbstractButton* annuler = sortie == Sortie::Annuler ? BoutonAnnuler(*fenetre) : nullptr;
    if (sortie == Sortie::Annuler && annuler == nullptr) {
      fenetre->hide();
      continue;
    }
    // A window that deletes itself as it closes is no longer the test's to delete.
    const QPointer<QWidget> garde(fenetre.get());
    if (fenetre->testAttribute(Qt::WA_DeleteOnClose)) (void)fenetre.release();
    std::ostringstream avant;
    Persistence::Instance().EcrirePartie(avant);
    const std::string resteAvant = HorsPartie();
    const CopiePartie feuilles = FeuillesStockees();
    if (sortie == Sortie::Echap) {
      QWidget* clavier = QApplication::focusWidget();
      QTest::keyClick(clavier != nullptr ? clavier : garde.data(), Qt::Key_Escape);
    } else if (sortie == Sortie::Fermeture) {
      garde->close();
    } else {
      annuler->click();
    }
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (f.sansPartie) {
      EXPECT_EQ(NombreEntreprises, 0) << "a game was left";
    } else {
      std::ostringstream apres;
      Persistence::Instance().EcrirePartie(apres);
      EXPECT_TRUE(avant.str() == apres.str()) << "the game changed";
    }
    EXPECT_EQ(Noms(feuilles.Differences()), "") << "an order sheet was stored";
    EXPECT_EQ(HorsPartie(), resteAvant) << "the printer, the settings or a file changed";
    const QWidget* modale = QApplication::activeModalWidget();
    EXPECT_TRUE(modale == nullptr || modale == garde.data())
        << "a box is left open: " << modale->metaObject()->className();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    if (garde != nullptr) garde->hide();
  }
}

// Every number box of every window is described by its row of the table of boxes, which drives
// the box and the tests of every box (tests/shell/ui/BoitesNombreTest.cpp): a new box without its row
// fails here.
TEST_P(EveryWindow, EveryNumberBoxIsDescribedByItsRowOfTheTableOfBoxes) {
  catalogue.ChangerLangue("00");
  std::unique_ptr<QWidget> fenetre = GetParam().construire(contexte);
  std::set<std::string> trouvees;
  for (const std::string& faute : BoitesNonDecrites(*fenetre, trouvees)) ADD_FAILURE() << faute;
}

// And every row of that table is a box of its window: a box taken away takes its row with it.
class TableDesBoites : public EveryWindow {};
TEST_F(TableDesBoites, EveryRowIsABoxOfItsWindow) {
  catalogue.ChangerLangue("00");
  std::set<std::string> trouvees;
  for (const Fenetre& f : Fenetres()) {
    std::unique_ptr<QWidget> fenetre = f.construire(contexte);
    BoitesNonDecrites(*fenetre, trouvees);
  }
  for (const BoiteNombreDecrite& b : BoitesNombre())
    EXPECT_TRUE(trouvees.contains(b.fenetre + "." + b.champ))
        << b.fenetre << "." << b.champ << " is no box of its window";
}

// The checks of the texts' extent see each fault they look for, in a window of one widget or two
// that shows it, and nothing in a window without one.
TEST(WindowTable, TheTextChecksSeeEachFaultTheyLookFor) {
  test::ServicesDeTest services{"00"};
  const QString long_ = QStringLiteral("Chiffre d'affaires de l'exercice");
  const auto label = [&](QWidget* parent, int x, int largeur) {
    auto* l = new QLabel(long_, parent);
    l->setObjectName(QStringLiteral("Texte"));
    l->setGeometry(x, 10, largeur, 3 * l->fontMetrics().height());
    return l;
  };
  const struct {
    const char* faute;
    std::function<void(QWidget&)> poser;
    const char* vue;  // what the checks say of it; "" for none
  } cas[] = {
      {"none", [&](QWidget& f) { label(&f, 10, 600); }, ""},
      {"a label narrower than its text", [&](QWidget& f) { label(&f, 10, 40); },
       "a text is cut: Texte needs"},
      {"a label in a shrunk type",
       [&](QWidget& f) { label(&f, 10, 600)->setFont(QFont(FamillePolice("MS Sans Serif"), 6)); },
       "Texte (QLabel) writes at"},
      {"a label cut by its panel",
       [&](QWidget& f) {
         auto* panneau = new QWidget(&f);
         panneau->setGeometry(0, 0, 60, 100);
         label(panneau, 10, 600);
       },
       "Texte shows"},
      {"a label under its neighbour's box",
       [&](QWidget& f) {
         label(&f, 10, 600);
         (new QLineEdit(&f))->setGeometry(40, 0, 100, 60);
       },
       "a text is covered: Texte (QLabel) and"},
      {"a label under a panel that paints its ground",
       [&](QWidget& f) {
         label(&f, 10, 600);
         auto* panneau = new QFrame(&f);
         panneau->setAutoFillBackground(true);
         panneau->setGeometry(40, 0, 100, 60);
       },
       "a text is covered: Texte (QLabel) under"},
      {"a group's title wider than the group",
       [&](QWidget& f) {
         auto* groupe = new QGroupBox(long_, &f);
         groupe->setObjectName(QStringLiteral("Groupe"));
         groupe->setGeometry(10, 10, 60, 80);
       },
       "a text is cut: Groupe needs"},
      {"a tab shortened by its bar",
       [&](QWidget& f) {
         auto* onglets = new QTabWidget(&f);
         onglets->tabBar()->setUsesScrollButtons(false);
         onglets->setElideMode(Qt::ElideRight);
         onglets->addTab(new QWidget, long_);
         onglets->addTab(new QWidget, long_);
         onglets->setGeometry(10, 10, 200, 100);
       },
       "a text is cut: the tab Chiffre"},
      {"a header's title wider than its column",
       [&](QWidget& f) {
         auto* grille = new QTableWidget(2, 2, &f);
         grille->setObjectName(QStringLiteral("Grille"));
         grille->setHorizontalHeaderLabels({long_, long_});
         grille->horizontalHeader()->resizeSection(0, 30);
         grille->setGeometry(10, 10, 400, 200);
       },
       "a text is cut: the header Chiffre d'affaires de l'exercice of Grille"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.faute);
    QWidget fenetre;
    fenetre.setFont(QFont(FamillePolice("MS Sans Serif"), 8));
    fenetre.resize(800, 300);
    c.poser(fenetre);
    fenetre.show();
    QApplication::processEvents();
    std::string vues;
    for (const std::string& faute : FautesDesTextes(&fenetre)) vues += faute + "\n";
    if (std::string(c.vue).empty()) {
      EXPECT_EQ(vues, "");
    } else {
      EXPECT_NE(vues.find(c.vue), std::string::npos) << vues;
    }
  }
}

// Every window class of the sources has its line in the table: the checks over the table hold for
// all of them only so.
TEST(WindowTable, ListsEveryWindowClassOfTheSources) {
  static const QRegularExpression classe(
      QStringLiteral("^class\\s+(\\w+)\\s+(?:final\\s+)?:\\s*public\\s+(?:QDialog|QMainWindow|TF\\w+)\\b"),
      QRegularExpression::MultilineOption);
  std::set<std::string> listees;
  for (const Fenetre& f : Fenetres()) listees.insert(f.nom);
  std::set<std::string> trouvees;
  for (const char* zone : {"shell", "setup", "orders", "reports", "views", "web", "services", "platform"}) {
    const std::filesystem::path dossier = std::filesystem::path(TN_SOURCE_DIR) / zone;
    if (!std::filesystem::exists(dossier)) continue;
    for (const auto& entree : std::filesystem::recursive_directory_iterator(dossier)) {
      if (entree.path().extension() != ".h") continue;
      std::ifstream fichier(entree.path(), std::ios::binary);
      std::stringstream contenu;
      contenu << fichier.rdbuf();
      auto it = classe.globalMatch(QString::fromStdString(contenu.str()));
      while (it.hasNext()) trouvees.insert(it.next().captured(1).toStdString());
    }
  }
  ASSERT_TRUE(trouvees.contains("TFMenuPrinc")) << "the sources were not read";
  for (const std::string& nom : trouvees)
    EXPECT_TRUE(listees.contains(nom)) << nom << " is a window the table does not list";
}

// The budget stage counts each window's first opening by the table of openings: every window of
// this table is there, opened by its clicks or said to open by none alone, and each name there is a
// window of this table, once.
TEST(WindowTable, EveryWindowIsInTheTableOfOpeningsAndNoOther) {
  std::set<std::string> listees;
  for (const Fenetre& f : Fenetres()) listees.insert(f.nom);
  std::multiset<std::string> ouvertes;
  for (const test::OuvertureFenetre& o : test::OuverturesFenetres()) {
    EXPECT_FALSE(o.clics.empty()) << o.nom << " has no click";
    if (o.fenetre.empty()) continue;  // one of Qt's own dialogs
    ouvertes.insert(std::string(o.fenetre));
    EXPECT_TRUE(listees.contains(std::string(o.fenetre)))
        << o.nom << " opens " << o.fenetre << ", no window of the table";
  }
  std::set<std::string> noms;
  for (const test::OuvertureFenetre& o : test::OuverturesFenetres())
    EXPECT_TRUE(noms.insert(std::string(o.nom)).second) << "two openings named " << o.nom;
  std::set<std::string> nonComptees;
  for (const test::FenetreNonComptee& f : test::FenetresNonComptees()) {
    const std::string nom(f.fenetre);
    EXPECT_TRUE(listees.contains(nom))
        << nom << " is said to open by no command, and is no window of the table";
    EXPECT_FALSE(ouvertes.contains(nom)) << nom << " is both opened and said to open by no command";
    EXPECT_TRUE(nonComptees.insert(nom).second) << nom << " is said twice to open by no command";
  }
  for (const std::string& nom : listees)
    EXPECT_TRUE(ouvertes.contains(nom) || nonComptees.contains(nom))
        << nom
        << " is in the table of windows and not in the table of openings "
           "(tests/support/OuverturesFenetres.h)";
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryWindow, ::testing::ValuesIn(Fenetres()),
                         [](const auto& info) { return std::string(info.param.nom); });

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
