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
#include "services/ui/Bip.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// QLineEdit's own maximum length, which cuts nothing the rule has not seen.
constexpr int kLongueurQt = 32767;
// Of a long cut, the tooltip quotes the beginning.
constexpr int kCoupeCitee = 40;

// Said only to the user's own input: a text a window puts in the box (a name read from a saved
// game), which starts the box's undo history afresh, is shown by the same rule without a word.
void SignalerRefus(QWidget* champ, const QList<char32_t>& refuses, const QString& coupe, int longueurMax,
                   bool saisie, const QList<char32_t>& interdits = {}) {
  if ((refuses.isEmpty() && interdits.isEmpty() && coupe.isEmpty()) || !saisie) return;
  Bip();
  QString avis;
  const auto ligne = [&avis](const std::string& texte) {
    if (!avis.isEmpty()) avis += QLatin1Char('\n');
    avis += Qt8(texte);
  };
  if (!refuses.isEmpty())
    ligne(Composer(Msg("SaisieTexte_CaractereRefuse"), {NommerCaracteresRefuses(refuses).toStdString()}));
  if (!interdits.isEmpty())
    ligne(Composer(Msg("SaisieTexte_CaractereInterdit"), {NommerCaracteresRefuses(interdits).toStdString()}));
  if (!coupe.isEmpty()) {
    QString cite = coupe;
    if (cite.size() > kCoupeCitee) cite = cite.left(kCoupeCitee) + QChar(0x2026);
    ligne(longueurMax == 1 ? Composer(Msg("SaisieTexte_TexteCoupeUn"), {cite.toStdString()})
                           : Composer(Msg("SaisieTexte_TexteCoupe"), {longueurMax, cite.toStdString()}));
  }
  QToolTip::showText(champ->mapToGlobal(QPoint(0, champ->height())), avis, champ);
}

// Leaves out of `saisie` the characters of `interdits`, the cursor kept after what stands before it,
// and gives them back, each once.
QList<char32_t> RetirerInterdits(SaisieTexte& saisie, const QString& interdits) {
  QList<char32_t> retires;
  if (interdits.isEmpty()) return retires;
  QString garde;
  int curseur = saisie.curseur;
  for (int i = 0; i < saisie.texte.size(); ++i) {
    const QChar c = saisie.texte.at(i);
    if (!interdits.contains(c)) {
      garde += c;
      continue;
    }
    if (i < saisie.curseur) --curseur;
    if (!retires.contains(c.unicode())) retires.append(c.unicode());
  }
  saisie.texte = garde;
  saisie.curseur = curseur;
  return retires;
}

class ValidateurTexteJeu final : public QValidator {
 public:
  ValidateurTexteJeu(QLineEdit* champ, int longueurMax, const QString& interdits)
      : QValidator(champ), champ(champ), longueurMax(longueurMax), interdits(interdits) {}

  State validate(QString& texte, int& curseur) const override {
    SaisieTexte saisie = FiltrerSaisieTexte(texte, curseur);
    const QList<char32_t> retires = RetirerInterdits(saisie, interdits);
    // A maximum length set on the widget behind the rule's back still holds.
    const int limite = std::min(longueurMax, champ->maxLength());
    const QString coupe = CouperSaisieTexte(saisie, limite);
    if (saisie.texte != texte) {
      texte = saisie.texte;
      curseur = saisie.curseur;
    }
    SignalerRefus(champ, saisie.refuses, coupe, limite, champ->isUndoAvailable(), retires);
    return Acceptable;
  }

  void DefinirLongueurMax(int longueur) { longueurMax = longueur; }

 private:
  QLineEdit* champ;
  int longueurMax;
  QString interdits;
};

// The memo's document is rewritten where a change brought what the rule changes, the character
// before it included so that an accent typed after its letter composes with it; what the rest of
// the document leaves no room for is cut from the end of the change.
void FiltrerChangement(QPlainTextEdit* memo, int position, int ajoutes, int longueurMax, bool& enCours) {
  if (enCours || ajoutes <= 0) return;
  QTextDocument* document = memo->document();
  const int longueur = document->characterCount() - 1;
  const int debut = std::max(0, position - 1);
  const int fin = std::min(position + ajoutes, longueur);
  if (fin <= debut) return;
  QTextCursor curseur(document);
  curseur.setPosition(debut);
  curseur.setPosition(fin, QTextCursor::KeepAnchor);
  const QString avant = curseur.selectedText();
  SaisieTexte saisie = FiltrerSaisieTexte(avant, static_cast<int>(avant.size()));
  QString coupe;
  if (longueurMax >= 0) {
    const int reste = longueur - static_cast<int>(avant.size());
    coupe = CouperSaisieTexte(saisie, std::max(longueurMax - reste, position - debut));
  }
  if (saisie.texte != avant) {
    enCours = true;
    curseur.joinPreviousEditBlock();
    curseur.insertText(saisie.texte);
    curseur.endEditBlock();
    enCours = false;
  }
  SignalerRefus(memo, saisie.refuses, coupe, longueurMax, document->isUndoRedoEnabled());
}

}  // namespace TN_FICHIER
}  // namespace

void ChampTexteJeu(QLineEdit* champ, const QString& interdits) {
  const int longueurMax = champ->maxLength();
  champ->setValidator(new TN_FICHIER::ValidateurTexteJeu(champ, longueurMax, interdits));
  champ->setMaxLength(TN_FICHIER::kLongueurQt);
}

void LongueurMaxTexteJeu(QLineEdit* champ, int longueur) {
  auto* validateur =
      dynamic_cast<TN_FICHIER::ValidateurTexteJeu*>(const_cast<QValidator*>(champ->validator()));
  if (validateur == nullptr) {
    champ->setMaxLength(longueur);
    return;
  }
  validateur->DefinirLongueurMax(longueur);
  // As a shorter maximum length would: the text is cut without a word.
  if (champ->text().size() > longueur) champ->setText(champ->text());
}

void ChampTexteJeu(QPlainTextEdit* memo, int longueurMax) {
  auto enCours = std::make_shared<bool>(false);
  QObject::connect(memo->document(), &QTextDocument::contentsChange, memo,
                   [memo, longueurMax, enCours](int position, int, int ajoutes) {
                     TN_FICHIER::FiltrerChangement(memo, position, ajoutes, longueurMax, *enCours);
                   });
  // A text the window puts in before the connection is shown by the rule too.
  const QString texte = memo->toPlainText();
  if (!texte.isEmpty()) {
    SaisieTexte saisie = FiltrerSaisieTexte(texte, 0);
    if (longueurMax >= 0) CouperSaisieTexte(saisie, longueurMax);
    if (saisie.texte != texte) memo->setPlainText(saisie.texte);
  }
}

}  // namespace tn
