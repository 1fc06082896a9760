#include "tools/docgen/Captures.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <iostream>

#include "model/Engine.h"
#include "model/GameData.h"
#include "orders/ui/Ordre.h"
#include "platform/CanvasQt.h"
#include "platform/Dialogues.h"
#include "platform/Dossiers.h"
#include "platform/SortieImpression.h"
#include "platform/TraductionQt.h"
#include "reports/FenetreRapports.h"
#include "reports/ui/Rapports.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Messages.h"
#include "services/Services.h"
#include "setup/NouvellePartie.h"
#include "setup/ui/NouvPartie.h"
#include "setup/ui/Parametre.h"
#include "setup/ui/PrintPreviewParametre.h"
#include "shell/ui/MenuPrinc.h"
#include "shell/ui/Titre.h"
#include "tools/docgen/DatePdf.h"
#include "tools/docgen/SiteEnMemoire.h"
#include "views/ui/Classements.h"
#include "views/ui/Graphique.h"
#include "web/NombreWeb.h"
#include "web/VariablesOrdreWeb.h"
#include "web/WebModule.h"
#include "web/ui/WebOrdre.h"

namespace tn::docgen {

namespace {
namespace TN_FICHIER {

// A window drawn offscreen may ask or warn; nobody is there to answer, so every box takes its
// default answer.
class DialoguesSansEcran : public BoitesDialogue {
 public:
  void Message(const std::string&, const std::string&, Icone) override {}
  Reponse Question(const std::string&, const std::string&, Boutons, Reponse parDefaut, Reponse,
                   Icone) override {
    return parDefaut;
  }
};

// The print output of the windows drawn for the pictures. The run's printer asks the print system
// for its printers, which may mean a print server on the network that never answers: a build step
// must neither reach the network nor wait. This one declines every document and measures texts on
// a picture in memory, at the page resolution.
class SortieSansImpression : public SortieImpression {
 public:
  SortieSansImpression()
      : image(1, 1, QImage::Format_RGB32), peintre(&image), canvas(peintre, UNITES_PAGE_PAR_POUCE) {}

  bool SetOrientation(OrientationPage o) override {
    orientation = o;
    return true;
  }
  OrientationPage GetOrientation() const override { return orientation; }
  void SetTitre(const std::string& t) override { titre = t; }
  std::string GetTitre() const override { return titre; }
  bool DebutDocument() override { return false; }
  void NouvellePage() override {}
  bool FinDocument() override { return false; }
  void AbandonnerDocument() override {}
  bool Imprime() const override { return false; }
  int NumeroPage() const override { return 0; }
  // An A4 page less a desk printer's margins, upright or lying.
  int LargeurPage() const override {
    return orientation == OrientationPage::Portrait ? kPetitCote : kGrandCote;
  }
  int HauteurPage() const override {
    return orientation == OrientationPage::Portrait ? kGrandCote : kPetitCote;
  }
  Canvas& CanvasImprimante() override { return canvas; }

 private:
  static constexpr int kPetitCote = UNITES_PAGE_PAR_POUCE * 770 / 100;
  static constexpr int kGrandCote = UNITES_PAGE_PAR_POUCE * 1110 / 100;
  QImage image;
  QPainter peintre;
  CanvasQt canvas;
  OrientationPage orientation = OrientationPage::Portrait;
  std::string titre;
};

struct Capture {
  const char* fichier;
  int annee;  // the year the window shows
  std::function<std::unique_ptr<QWidget>(GestionnaireMonnaie&, SortieImpression&)> creer;
  // What the animator does first once the window is open, when the window shows nothing before;
  // false when the window does not show what the picture is for.
  std::function<bool(QWidget&)> apres = {};
};

// The decisions of firm `e` for the year after the sample's first one, in the pictures that show
// teams deciding apart: the first year's decisions again, with a few changes that differ from
// team to team (quantity and price of the first product, communication, hiring, machines).
double DecisionSuivante(int e, const VariableOrdreWeb& v) {
  const int a = AnneeCourante;
  const double avant = (*v.table)[e][a - 1];
  const std::string_view nom = v.nom;
  if (nom == "QPA") return avant * (1.0 + 0.1 * (e % 4));
  if (nom == "PVA") return avant + 0.5 * (e % 3);
  if (nom == "PBA" && e == 2) return avant * 1.5;
  if (nom == "EMB" && e % 2 == 1) return 0;
  if (nom == "ACHAT_CLA" && e == 2) return 2;
  return avant;
}

// The teams' sheets of the year shown as the game's site holds them during a session: each team
// entered its decisions but the fourth, which has not yet, and nothing is imported so far, so
// that the window shows every case it can (values that differ from the program's sheet, values
// that do not, a team still missing).
std::string DocumentSite() {
  std::vector<FeuilleSite> feuilles;
  for (int e = 0; e < NombreEntreprises; ++e) {
    FeuilleSite feuille;
    feuille.annee = AnneeCourante;
    feuille.equipe = e + 1;
    feuille.saisie = e != 3;
    for (const VariableOrdreWeb& v : VARIABLES_ORDRE_WEB)
      feuille.ordres.emplace_back(std::string(v.nom), NombreWeb(DecisionSuivante(e, v)));
    feuilles.push_back(std::move(feuille));
  }
  return DocumentOrdres(feuilles, AnneeCourante);
}

// The sample game with its second year played on those decisions, by every team: firms that
// decided apart, so that a ranking has something to rank.
void JouerAnneeSuivante() {
  const int a = AnneeCourante;
  for (int e = 0; e < NombreEntreprises; ++e)
    for (const VariableOrdreWeb& v : VARIABLES_ORDRE_WEB)
      (*v.table)[e][a] = static_cast<float>(DecisionSuivante(e, v));
  CalculerAnnee();
}

}  // namespace TN_FICHIER
}  // namespace

std::unique_ptr<TNMessages> ChargerCatalogue(const std::string& programme, const std::string& codeLangue,
                                             std::string& erreur) {
  auto catalogue = std::make_unique<TNMessages>(programme);
  const auto signaler = [](const std::string& texte, const std::string& titre) {
    std::cerr << titre << ": " << texte << "\n";
  };
  catalogue->DefinirAfficheurDebug(signaler);
  catalogue->DefinirAfficheurFatal(signaler);
  try {
    catalogue->ChargerReferenceLangues();
    catalogue->ChangerLangue(codeLangue);
  } catch (const ArretCatalogue&) {
    erreur = programme + "/m.bin: the language files cannot be read";
    return nullptr;
  }
  return catalogue;
}

namespace {
namespace TN_FICHIER {

// What every window drawn for the pictures shares: the currencies, the boxes that answer
// themselves, the print output that prints nothing, and the site the web orders window reads.
class Atelier {
 public:
  Atelier() {
    // As the program's start wires it: the parameter editor offers its printed pages, and Qt's own
    // texts (the names of keys on the buttons) speak the catalogue's language.
    InstallerPagesParametres();
    const std::string codeQt = Catalogue().Chercher("Langue_CodeQt");
    InstallerTraductionQt(codeQt.size() == 2 ? codeQt : std::string());
    AjouterMonnaieDemarrage(monnaies);
    DefinirMonnaies(&monnaies);
    DefinirDialogues(&dialogues);
    // The web orders window reads the game's site from memory: a build reaches no network and
    // waits on nothing, and the picture shows the window as the animator sees it once the site is
    // read. The document is made when the window asks, on the game then in memory.
    CollaborateursWeb collaborateurs;
    collaborateurs.fabriqueClient = [] { return std::make_unique<SiteEnMemoire>(DocumentSite()); };
    collaborateurs.pause = [](int) {};
    module = std::make_unique<WebModule>(nullptr, collaborateurs);
    module->urlSite = "http://tarnelio.invalid/";
  }
  ~Atelier() {
    InstallerTraductionQt({});
    module.reset();
    DefinirDialogues(nullptr);
    DefinirMonnaies(nullptr);
  }
  Atelier(const Atelier&) = delete;
  Atelier& operator=(const Atelier&) = delete;

  // The pictures, for the sample game whose played year is `anneeExemple`.
  std::vector<Capture> Captures(int anneeExemple) {
    // The reports are those of the year played; the order sheet is the next year's, the one the
    // teams fill in first, and so are the orders the site holds; the rankings come after that
    // next year, played.
    return {
        {"ecran-titre.png", anneeExemple,
         [](GestionnaireMonnaie&, SortieImpression&) { return std::make_unique<TFTitre>(nullptr); }},
        {"ecran-principal.png", anneeExemple + 1,
         [](GestionnaireMonnaie&, SortieImpression&) {
           // As the title screen leaves it: the game opened on the year whose orders are expected.
           auto f = std::make_unique<TFMenuPrinc>();
           f->Controleur().OuvrirPartie();
           f->Rafraichir();
           return f;
         }},
        {"nouvelle-partie.png", anneeExemple + 1,
         [](GestionnaireMonnaie&, SortieImpression&) {
           // As the program opens it, with a web service to create web games on: the window
           // offers the choice of a web game. Nothing is created here.
           ServicesCreation services;
           services.creationWeb = [] { return false; };
           return std::make_unique<TFNouvPartie>(nullptr, services);
         },
         [](QWidget& w) {
           // As the animator sees it once the game's file is named: the name the program
           // proposes, and the scenarios to start from, the first chosen with its description.
           // The folder as a teacher's computer names it, not the tool's own.
           DefinirDemandeFichierNouvellePartie([](const std::string& dossier, const std::string& propose) {
             const std::string documents = DossierDocumentsUtilisateur();
             std::string relatif =
                 dossier.starts_with(documents) ? dossier.substr(documents.size()) : dossier;
             if (!relatif.starts_with('/')) relatif.insert(0, 1, '/');
             return "/home/animateur/Documents" + relatif + propose;
           });
           const QDate jour = DateDesDocuments().date();
           auto& fenetre = static_cast<TFNouvPartie&>(w);
           const auto preparation = fenetre.Executer(DateJour{jour.year(), jour.month(), jour.day()});
           DefinirDemandeFichierNouvellePartie({});
           // A program folder without its scenarios would show the folders of the machine that
           // draws the picture in their place.
           return preparation == NouvellePartie::Preparation::Prete &&
                  !fenetre.Controleur().AutrePartieChoisie();
         }},
        {"parametres.png", anneeExemple + 1,
         [](GestionnaireMonnaie&, SortieImpression&) { return std::make_unique<TFParametre>(nullptr); }},
        {"courbes.png", anneeExemple + 1,
         [](GestionnaireMonnaie&, SortieImpression&) { return std::make_unique<TFParametre>(nullptr); },
         [](QWidget& w) {
           // The curves by year of the consumption tab: demand and theoretical prices.
           auto* onglets = w.findChild<QTabWidget*>();
           QWidget* page = w.findChild<QWidget*>(QStringLiteral("TabSheetConsommation"));
           if (onglets == nullptr || page == nullptr) return false;
           onglets->setCurrentWidget(page);
           return true;
         }},
        {"feuille-ordres.png", anneeExemple + 1,
         [](GestionnaireMonnaie& m, SortieImpression& s) {
           return std::make_unique<TFFOrdre>(nullptr, m, s);
         }},
        {"rapport-annuel.png", anneeExemple,
         [](GestionnaireMonnaie&, SortieImpression& s) { return std::make_unique<TFRapports>(nullptr, s); },
         [](QWidget& w) {
           // The accounts tab, whose statements fill the window; the synthesis it opens on holds
           // a few lines only.
           auto& fenetre = static_cast<TFRapports&>(w);
           QWidget* comptable = fenetre.TabSheets[ONGLET_COMPTABLE];
           if (comptable == nullptr) return false;
           fenetre.Page->setCurrentWidget(comptable);
           return fenetre.Page->currentWidget() == comptable;
         }},
        {"classements.png", anneeExemple + 1,
         [](GestionnaireMonnaie&, SortieImpression& s) {
           JouerAnneeSuivante();
           return std::make_unique<TFClassements>(nullptr, s);
         },
         [](QWidget& w) {
           // Four criteria from four of the tree's headings, each taken with its slot's "<<"
           // button, the results weighing most: the grid ranks the firms and the chart appears.
           auto& fenetre = static_cast<TFClassements&>(w);
           const std::pair<const char*, int> criteres[] = {{"Classements_critereCA", 3},
                                                           {"Classements_critere13", 2},
                                                           {"Classements_critere27", 1},
                                                           {"Classements_critere25", 1}};
           int k = 0;
           for (const auto& [cle, poids] : criteres) {
             const QList<QTreeWidgetItem*> noeuds = fenetre.Arbre->findItems(
                 QString::fromStdString(Msg(cle)), Qt::MatchExactly | Qt::MatchRecursive);
             if (noeuds.isEmpty()) return false;
             fenetre.Arbre->setCurrentItem(noeuds.front());
             if (!fenetre.SelectionEstUnCritere()) return false;
             fenetre.BSClick(k);
             for (int p = 1; p < poids; ++p) fenetre.UpDownClick(k, true);
             ++k;
           }
           return fenetre.G->Trace();
         }},
        {"graphiques.png", anneeExemple,
         [](GestionnaireMonnaie&, SortieImpression&) { return std::make_unique<TFGraphique>(nullptr); },
         [](QWidget& w) {
           // Every firm, as bars: the sample's one year computed would draw a line as a point.
           // Clicked as a user would, so that the bars' button shows pressed in the picture.
           auto& graphique = static_cast<TFGraphique&>(w);
           for (int k = 1; k <= NombreEntreprises; ++k) graphique.BasculerEntreprise(k);
           graphique.ButtonBar->click();
           return true;
         }},
        {"ordres-web.png", anneeExemple + 1,
         [this](GestionnaireMonnaie&, SortieImpression&) {
           WebIdentifiant = "animateur";
           WebPassword = "tarnelio";
           WebClient = "lycee";
           webIdPartie = 1;
           module->connecte = true;
           return std::make_unique<TFWebOrdre>(nullptr, module.get());
         },
         [](QWidget& w) {
           // As the order sheet's button opens it: the window reads the site once it is shown.
           auto& fenetre = static_cast<TFWebOrdre&>(w);
           fenetre.FormShow();
           return fenetre.ScrollBox != nullptr && !fenetre.LabelEchec->isVisible();
         }},
    };
  }

  // Draws the window of `c` on the game `preparer` puts in memory and hands it, on screen, to
  // `suite`; false when the game cannot be prepared or the window does not show what its
  // picture is for.
  bool Dessiner(const Capture& c, const std::function<bool()>& preparer,
                const std::function<bool(QWidget&)>& suite) {
    if (!preparer()) return false;
    AnneeCourante = c.annee;
    std::unique_ptr<QWidget> fenetre = c.creer(monnaies, sortie);
    fenetre->show();
    QApplication::processEvents();
    const bool montre = !c.apres || c.apres(*fenetre);
    QApplication::processEvents();
    const bool fait = montre && suite(*fenetre);
    fenetre->close();
    fenetre.reset();
    QApplication::processEvents();
    return fait;
  }

 private:
  GestionnaireMonnaie monnaies;
  DialoguesSansEcran dialogues;
  SortieSansImpression sortie;
  std::unique_ptr<WebModule> module;
};

}  // namespace TN_FICHIER
}  // namespace

std::vector<std::string> CapturerFenetres(const std::string& dossier, const std::function<bool()>& preparer) {
  TN_FICHIER::Atelier atelier;
  if (!preparer()) return {dossier};
  std::vector<std::string> echecs;
  // A picture left by an earlier run must never stand in for one this run could not draw.
  std::error_code erreur;
  std::filesystem::remove_all(std::filesystem::u8path(dossier), erreur);
  std::filesystem::create_directories(std::filesystem::u8path(dossier), erreur);
  for (const TN_FICHIER::Capture& c : atelier.Captures(AnneeCourante)) {
    const std::string chemin = dossier + "/" + c.fichier;
    const bool ecrite = atelier.Dessiner(c, preparer, [&](QWidget& fenetre) {
      return fenetre.grab().save(QString::fromStdString(chemin), "PNG");
    });
    if (!ecrite) echecs.push_back(chemin);
  }
  return echecs;
}

bool DessinerFenetre(const std::string& fichier, const std::function<bool()>& preparer,
                     const std::function<void(QWidget&)>& voir) {
  TN_FICHIER::Atelier atelier;
  if (!preparer()) return false;
  for (const TN_FICHIER::Capture& c : atelier.Captures(AnneeCourante))
    if (fichier == c.fichier)
      return atelier.Dessiner(c, preparer, [&](QWidget& fenetre) {
        voir(fenetre);
        return true;
      });
  return false;
}

}  // namespace tn::docgen
