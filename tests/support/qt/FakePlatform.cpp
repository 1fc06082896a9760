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
  for (const Reponse reponse : reponses) script.push_back(reponse);
}

void FauxDialogues::Fermer(int questions) {
  script.insert(script.end(), static_cast<std::size_t>(questions), std::nullopt);
}

void FauxDialogues::Message(const std::string& texte, const std::string& titre, Icone icone) {
  demandes.push_back({false, texte, titre, Boutons::Ok, Reponse::Ok, Reponse::Ok, icone, false});
}

Reponse FauxDialogues::Question(const std::string& texte, const std::string& titre, Boutons boutons,
                                Reponse parDefaut, Reponse sansEffet, Icone icone) {
  // The real box could give neither answer without its button.
  EXPECT_TRUE(BoutonPropose(boutons, parDefaut)) << "default answer without its button: " << titre;
  EXPECT_TRUE(BoutonPropose(boutons, sansEffet)) << "closing answer without its button: " << titre;
  std::optional<Reponse> reponse = parDefaut;
  if (!script.empty()) {
    reponse = script.front();
    script.pop_front();
  } else if (fermerLesAutres) {
    reponse = std::nullopt;
  }
  demandes.push_back({true, texte, titre, boutons, parDefaut, sansEffet, icone, !reponse});
  return reponse.value_or(sansEffet);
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
