#pragma once
// A web module on a scripted HTTP client, with the user, the wait panels, the pauses and the log
// recorded: the game state reset, the documents and program folders temporary, a fresh log.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QWidget>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "files/FichierTexte.h"
#include "model/GameData.h"
#include "platform/Dossiers.h"
#include "services/DossierTravail.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "tests/support/FauxClientHttp.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LireOctets.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"
#include "web/WebModule.h"

namespace tn::test {

// Wait panels that only record what was shown, in order.
class PanneauxEnregistres final : public PanneauxAttente {
 public:
  struct Panneau {
    QWidget* parent;
    std::string legende;
    bool dansDialogue;
  };

  QWidget* Afficher(QWidget* parent, const std::string& legende, bool dansDialogue) override {
    auto* panneau = new QWidget(parent);
    ouverts.push_back(panneau);
    affiches.push_back({parent, legende, dansDialogue});
    return panneau;
  }
  void Fermer(QWidget* panneau) override {
    std::erase(ouverts, panneau);
    delete panneau;
    ++fermes;
  }

  std::vector<Panneau> affiches;
  std::vector<QWidget*> ouverts;
  int fermes = 0;
};

class WebModuleFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    ASSERT_TRUE(programme.isValid());
    DefinirDossierProgramme(programme.path().toStdString());
    CreerDossierTravail();
    services.OuvrirJournal();
    WebIdentifiant = "animateur";
    WebPassword = "S3cr3t-pw";
    WebClient = "lycee";
    module = std::make_unique<WebModule>(&fenetre, Collaborateurs());
  }
  void TearDown() override {
    module.reset();
    services.FermerJournal();
    DefinirDossierProgramme("");
    GameFixture::TearDown();
  }

  CollaborateursWeb Collaborateurs() {
    CollaborateursWeb collaborateurs;
    collaborateurs.fabriqueClient = script.Fabrique();
    collaborateurs.panneaux = &panneaux;
    collaborateurs.pause = [this](int ms) { pauses.push_back(ms); };
    return collaborateurs;
  }

  // The credentials dialog answers OK (after `avant`) or Cancel; counts its showings.
  void DialogueIdentifiants(bool ok, std::function<void()> avant = {}) {
    module->demanderIdentifiants = [this, ok, avant](QWidget*) {
      ++dialoguesIdentifiants;
      if (avant) avant();
      return ok;
    };
  }

  std::string TexteLog() const { return test::LireOctets(CheminUtf8(DossierDocuments() + NOM_FICHIER_LOG)); }

  // The messages of the error lines of the log, in order.
  std::vector<std::string> LignesErreur() const {
    std::vector<std::string> lignes;
    const std::string texte = TexteLog();
    const std::string marque = " -ERR- ";
    for (std::size_t position = 0; (position = texte.find(marque, position)) != std::string::npos;) {
      position += marque.size();
      lignes.push_back(texte.substr(position, texte.find("\r\n", position) - position));
    }
    return lignes;
  }

  std::vector<FauxDialogues::Demande>& Boites() { return dialogues.demandes; }

  DocumentsTemporaires documents;
  QTemporaryDir programme;
  FauxDialogues dialogues;
  ServicesDeTest services;
  ScriptHttp script;
  PanneauxEnregistres panneaux;
  std::vector<int> pauses;
  int dialoguesIdentifiants = 0;
  QWidget fenetre;
  std::unique_ptr<WebModule> module;
};

}  // namespace tn::test
