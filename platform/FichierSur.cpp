/*
 * Saves a byte string through QSaveFile, which replaces the target only at commit.
 */
#include "platform/FichierSur.h"

#include <QSaveFile>

namespace tn {

bool EcrireFichierSur(const std::string& chemin, const std::string& contenu) {
  QSaveFile fichier(QString::fromStdString(chemin));
  if (!fichier.open(QIODevice::WriteOnly)) return false;
  const auto taille = static_cast<qint64>(contenu.size());
  if (fichier.write(contenu.data(), taille) != taille) {
    fichier.cancelWriting();
    return false;
  }
  // The final flush or rename can still fail, so its result decides.
  return fichier.commit();
}

}  // namespace tn
