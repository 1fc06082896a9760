#include "tests/support/qt/FakePlatform.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTest>
#include <QTimer>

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
  if (reponse || fermeture == Fermeture::Directe) return reponse.value_or(sansEffet);
  return FermerBoite(texte, titre, boutons, parDefaut, sansEffet, icone);
}

Reponse FauxDialogues::FermerBoite(const std::string& texte, const std::string& titre, Boutons boutons,
                                   Reponse parDefaut, Reponse sansEffet, Icone icone) {
  const auto boite = ConstruireBoite(texte, titre, boutons, parDefaut, sansEffet, icone);
  QMessageBox* b = boite.get();
  const bool echap = fermeture == Fermeture::Echap;
  QMetaObject::invokeMethod(
      b,
      [b, echap] {
        if (echap)
          QTest::keyClick(b, Qt::Key_Escape);
        else
          b->close();
      },
      Qt::QueuedConnection);
  // A box that ignores its closing would hold the test for ever: it is ended, and the test fails.
  bool restee = false;
  QTimer::singleShot(10000, b, [b, &restee] {
    restee = true;
    b->done(QMessageBox::NoButton);
  });
  const int resultat = boite->exec();
  EXPECT_FALSE(restee) << "the box stayed open: " << titre;
  return ReponseDeBoite(resultat, sansEffet);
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
