#include "tools/docgen/Captures.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <iostream>
#include <memory>

#include "model/GameData.h"
#include "orders/ui/Ordre.h"
#include "platform/Dialogues.h"
#include "reports/ui/Rapports.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Messages.h"
#include "services/Services.h"
#include "shell/ui/MenuPrinc.h"
#include "shell/ui/Titre.h"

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

struct Capture {
  const char* fichier;
  int annee;  // the year the window shows
  std::function<std::unique_ptr<QWidget>(GestionnaireMonnaie&)> creer;
};

}  // namespace

std::vector<std::string> CapturerFenetres(const std::string& programme, const std::string& codeLangue,
                                          const std::string& dossier) {
  // A build has nobody to read a message box: the catalogue's complaints go to the error stream,
  // and one it cannot go on from gives up the pictures.
  TNMessages catalogue(programme);
  const auto signaler = [](const std::string& texte, const std::string& titre) {
    std::cerr << titre << ": " << texte << "\n";
  };
  catalogue.DefinirAfficheurDebug(signaler);
  catalogue.DefinirAfficheurFatal(signaler);
  try {
    catalogue.ChargerReferenceLangues();
    catalogue.ChangerLangue(codeLangue);
  } catch (const ArretCatalogue&) {
    return {programme + "/m.bin"};
  }
  DefinirCatalogue(&catalogue);
  GestionnaireMonnaie monnaies;
  AjouterMonnaieDemarrage(monnaies);
  DefinirMonnaies(&monnaies);
  DialoguesSansEcran dialogues;
  DefinirDialogues(&dialogues);

  const int anneeExemple = AnneeCourante;
  // The reports are those of the year played; the order sheet is the next year's, the one the
  // teams fill in first.
  const Capture captures[] = {
      {"ecran-titre.png", anneeExemple,
       [](GestionnaireMonnaie&) { return std::make_unique<TFTitre>(nullptr); }},
      {"ecran-principal.png", anneeExemple + 1,
       [](GestionnaireMonnaie&) {
         // As the title screen leaves it: the game opened on the year whose orders are expected.
         auto f = std::make_unique<TFMenuPrinc>();
         f->Controleur().EtatPartieInitialisee();
         f->Rafraichir();
         return f;
       }},
      {"feuille-ordres.png", anneeExemple + 1,
       [](GestionnaireMonnaie& m) { return std::make_unique<TFFOrdre>(nullptr, m); }},
      {"rapport-annuel.png", anneeExemple,
       [](GestionnaireMonnaie&) { return std::make_unique<TFRapports>(nullptr); }},
  };
  std::vector<std::string> echecs;
  QDir().mkpath(QString::fromStdString(dossier));
  for (const Capture& c : captures) {
    AnneeCourante = c.annee;
    std::unique_ptr<QWidget> fenetre = c.creer(monnaies);
    fenetre->show();
    QApplication::processEvents();
    const std::string chemin = dossier + "/" + c.fichier;
    if (!fenetre->grab().save(QString::fromStdString(chemin), "PNG")) echecs.push_back(chemin);
    fenetre->close();
    fenetre.reset();
    QApplication::processEvents();
  }
  AnneeCourante = anneeExemple;

  DefinirDialogues(nullptr);
  DefinirMonnaies(nullptr);
  DefinirCatalogue(nullptr);
  return echecs;
}

}  // namespace tn::docgen
