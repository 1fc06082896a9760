#include "services/ui/ChampTexte.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolTip>
#include <QValidator>
#include <algorithm>
#include <memory>

#include "platform/Controles.h"
#include "services/Messages.h"
#include "services/SaisieTexte.h"
#include "services/TexteCompose.h"
#include "services/ui/ChampEntier.h"

namespace tn {

namespace {

// Said only to the user's own input: a text a window puts in the box (a name read from a saved
// game), which starts the box's undo history afresh, is shown by the same rule without a word.
void SignalerRefus(QWidget* champ, const QList<char32_t>& refuses, bool saisie) {
  if (refuses.isEmpty() || !saisie) return;
  Bip();
  const std::string noms = NommerCaracteresRefuses(refuses).toStdString();
  QToolTip::showText(champ->mapToGlobal(QPoint(0, champ->height())),
                     Qt8(Composer(Msg("SaisieTexte_CaractereRefuse"), {noms})), champ);
}

class ValidateurTexteJeu final : public QValidator {
 public:
  explicit ValidateurTexteJeu(QLineEdit* champ) : QValidator(champ), champ(champ) {}

  State validate(QString& texte, int& curseur) const override {
    const SaisieTexte saisie = FiltrerSaisieTexte(texte, curseur);
    if (saisie.texte != texte) {
      texte = saisie.texte;
      curseur = saisie.curseur;
    }
    SignalerRefus(champ, saisie.refuses, champ->isUndoAvailable());
    return Acceptable;
  }

 private:
  QLineEdit* champ;
};

// The memo's document is rewritten where a change brought what the rule changes, the character
// before it included so that an accent typed after its letter composes with it.
void FiltrerChangement(QPlainTextEdit* memo, int position, int ajoutes, bool& enCours) {
  if (enCours || ajoutes <= 0) return;
  QTextDocument* document = memo->document();
  const int debut = std::max(0, position - 1);
  const int fin = std::min(position + ajoutes, document->characterCount() - 1);
  if (fin <= debut) return;
  QTextCursor curseur(document);
  curseur.setPosition(debut);
  curseur.setPosition(fin, QTextCursor::KeepAnchor);
  const QString avant = curseur.selectedText();
  const SaisieTexte saisie = FiltrerSaisieTexte(avant, static_cast<int>(avant.size()));
  if (saisie.texte != avant) {
    enCours = true;
    curseur.joinPreviousEditBlock();
    curseur.insertText(saisie.texte);
    curseur.endEditBlock();
    enCours = false;
  }
  SignalerRefus(memo, saisie.refuses, document->isUndoRedoEnabled());
}

}  // namespace

void ChampTexteJeu(QLineEdit* champ) {
  champ->setValidator(new ValidateurTexteJeu(champ));
}

void ChampTexteJeu(QPlainTextEdit* memo) {
  auto enCours = std::make_shared<bool>(false);
  QObject::connect(memo->document(), &QTextDocument::contentsChange, memo,
                   [memo, enCours](int position, int, int ajoutes) {
                     FiltrerChangement(memo, position, ajoutes, *enCours);
                   });
  // A text the window puts in before the connection is shown by the rule too.
  const QString texte = memo->toPlainText();
  if (!texte.isEmpty()) {
    const SaisieTexte saisie = FiltrerSaisieTexte(texte, 0);
    if (saisie.texte != texte) memo->setPlainText(saisie.texte);
  }
}

}  // namespace tn
