#include "tools/docgen/Captures.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTabWidget>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <iostream>

#include "model/GameData.h"
#include "orders/ui/Ordre.h"
#include "platform/CanvasQt.h"
#include "platform/Dialogues.h"
#include "platform/SortieImpression.h"
#include "reports/ui/Rapports.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Messages.h"
#include "services/Services.h"
#include "setup/ui/NouvPartie.h"
#include "setup/ui/Parametre.h"
#include "shell/ui/MenuPrinc.h"
#include "shell/ui/Titre.h"
#include "views/ui/Classements.h"
#include "views/ui/Graphique.h"
#include "web/ui/WebOrdre.h"

namespace tn::docgen {

namespace {

// A window drawn offscreen may ask or warn; nobody is there to answer, so every box takes its
// default answer.
class DialoguesSansEcran : public BoitesDialogue {
 public:
  void Message(const std::string&, const std::string&, Icone) override {}
  Reponse Question(const std::string&, const std::string&, Boutons, Reponse parDefaut, Icone) override {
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
  // What the animator does first once the window is open, when the window shows nothing before.
  std::function<void(QWidget&)> apres = {};
};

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

std::vector<std::string> CapturerFenetres(const std::string& dossier, const std::function<bool()>& preparer) {
  GestionnaireMonnaie monnaies;
  AjouterMonnaieDemarrage(monnaies);
  DefinirMonnaies(&monnaies);
  DialoguesSansEcran dialogues;
  DefinirDialogues(&dialogues);
  SortieSansImpression sortie;

  if (!preparer()) return {dossier};
  const int anneeExemple = AnneeCourante;
  // The reports are those of the year played; the order sheet is the next year's, the one the
  // teams fill in first.
  const Capture captures[] = {
      {"ecran-titre.png", anneeExemple,
       [](GestionnaireMonnaie&, SortieImpression&) { return std::make_unique<TFTitre>(nullptr); }},
      {"ecran-principal.png", anneeExemple + 1,
       [](GestionnaireMonnaie&, SortieImpression&) {
         // As the title screen leaves it: the game opened on the year whose orders are expected.
         auto f = std::make_unique<TFMenuPrinc>();
         f->Controleur().EtatPartieInitialisee();
         f->Rafraichir();
         return f;
       }},
      {"nouvelle-partie.png", anneeExemple + 1,
       [](GestionnaireMonnaie&, SortieImpression&) { return std::make_unique<TFNouvPartie>(nullptr); }},
      {"parametres.png", anneeExemple + 1,
       [](GestionnaireMonnaie&, SortieImpression&) { return std::make_unique<TFParametre>(nullptr); }},
      {"courbes.png", anneeExemple + 1,
       [](GestionnaireMonnaie&, SortieImpression&) { return std::make_unique<TFParametre>(nullptr); },
       [](QWidget& w) {
         // The curves by year of the consumption tab: demand and theoretical prices.
         auto* onglets = w.findChild<QTabWidget*>();
         QWidget* page = w.findChild<QWidget*>(QStringLiteral("TabSheetConsommation"));
         if (onglets != nullptr && page != nullptr) onglets->setCurrentWidget(page);
       }},
      {"feuille-ordres.png", anneeExemple + 1,
       [](GestionnaireMonnaie& m, SortieImpression& s) { return std::make_unique<TFFOrdre>(nullptr, m, s); }},
      {"rapport-annuel.png", anneeExemple,
       [](GestionnaireMonnaie&, SortieImpression& s) { return std::make_unique<TFRapports>(nullptr, s); }},
      {"classements.png", anneeExemple,
       [](GestionnaireMonnaie&, SortieImpression& s) { return std::make_unique<TFClassements>(nullptr, s); }},
      {"graphiques.png", anneeExemple,
       [](GestionnaireMonnaie&, SortieImpression&) { return std::make_unique<TFGraphique>(nullptr); },
       [](QWidget& w) {
         // Every firm, as bars: the sample's one year computed would draw a line as a point.
         auto& graphique = static_cast<TFGraphique&>(w);
         for (int k = 1; k <= NombreEntreprises; ++k) graphique.BasculerEntreprise(k);
         graphique.ButtonBarClick();
       }},
      {"ordres-web.png", anneeExemple + 1,
       [](GestionnaireMonnaie&, SortieImpression&) { return std::make_unique<TFWebOrdre>(nullptr); }},
  };
  std::vector<std::string> echecs;
  // A picture left by an earlier run must never stand in for one this run could not draw.
  std::error_code erreur;
  std::filesystem::remove_all(std::filesystem::u8path(dossier), erreur);
  std::filesystem::create_directories(std::filesystem::u8path(dossier), erreur);
  for (const Capture& c : captures) {
    if (!preparer()) {
      echecs.push_back(dossier + "/" + c.fichier);
      continue;
    }
    AnneeCourante = c.annee;
    std::unique_ptr<QWidget> fenetre = c.creer(monnaies, sortie);
    fenetre->show();
    QApplication::processEvents();
    if (c.apres) {
      c.apres(*fenetre);
      QApplication::processEvents();
    }
    const std::string chemin = dossier + "/" + c.fichier;
    if (!fenetre->grab().save(QString::fromStdString(chemin), "PNG")) echecs.push_back(chemin);
    fenetre->close();
    fenetre.reset();
    QApplication::processEvents();
  }
  DefinirDialogues(nullptr);
  DefinirMonnaies(nullptr);
  return echecs;
}

}  // namespace tn::docgen
