#include "tests/support/qt/FakePlatform.h"

#include <gtest/gtest.h>

#include "platform/Dossiers.h"

namespace tn::test {

FauxDialogues::FauxDialogues() {
  DefinirDialogues(this);
}
FauxDialogues::~FauxDialogues() {
  DefinirDialogues(nullptr);
}

void FauxDialogues::Repondre(std::initializer_list<Reponse> reponses) {
  script.insert(script.end(), reponses.begin(), reponses.end());
}

void FauxDialogues::Message(const std::string& texte, const std::string& titre, Icone icone) {
  demandes.push_back({false, texte, titre, Boutons::Ok, Reponse::Ok, icone});
}

Reponse FauxDialogues::Question(const std::string& texte, const std::string& titre, Boutons boutons,
                                Reponse parDefaut, Icone icone) {
  demandes.push_back({true, texte, titre, boutons, parDefaut, icone});
  if (script.empty()) return parDefaut;
  const Reponse reponse = script.front();
  script.pop_front();
  return reponse;
}

SortieInterceptee::SortieInterceptee() {
  DefinirSortie([](int statut) { throw SortieDemandee{statut}; });
}
SortieInterceptee::~SortieInterceptee() {
  DefinirSortie({});
}

DocumentsTemporaires::DocumentsTemporaires() {
  EXPECT_TRUE(dossier.isValid());
  DefinirDossierDocumentsUtilisateur(Chemin());
}
DocumentsTemporaires::~DocumentsTemporaires() {
  DefinirDossierDocumentsUtilisateur(std::nullopt);
}

std::string DocumentsTemporaires::Chemin() const {
  return dossier.path().toStdString();
}

}  // namespace tn::test
