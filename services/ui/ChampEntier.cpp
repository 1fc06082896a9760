#include "services/ui/ChampEntier.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolTip>
#include <algorithm>

#include "platform/Controles.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"

namespace tn {

namespace {

// Set on a field once it has shown its hint, so that it does not come back at every key.
constexpr const char* kAvisDonne = "tnAvisEntierDonne";
// Set on a field that takes two decimals.
constexpr const char* kDecimales = "tnChampDeuxDecimales";
// Set on a field that takes the decimals typed.
constexpr const char* kDecimalesLibres = "tnChampDecimalesLibres";

// Set on a field, by its validator, to the text it refused for a second decimal separator.
constexpr const char* kDeuxSeparateurs = "tnDeuxSeparateurs";
// Set on a field to the largest number it takes, as shown; and, by its validator, to the digits it
// refused past that number.
constexpr const char* kPlafond = "tnPlafond";
constexpr const char* kTropGrand = "tnTropGrand";
// Set on a field to its text and caret when a second separator typed was refused.
constexpr const char* kSeparateurRefuseTexte = "tnSeparateurRefuseTexte";
constexpr const char* kSeparateurRefusePosition = "tnSeparateurRefusePosition";

bool Separateur(QChar c) {
  return c == QLatin1Char('.') || c == QLatin1Char(',');
}

bool DeuxSeparateurs(const QString& texte) {
  return std::count_if(texte.begin(), texte.end(), Separateur) > 1;
}

bool QueDesChiffres(const QString& texte) {
  return !texte.isEmpty() && std::all_of(texte.begin(), texte.end(), [](QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
  });
}

void Avertir(QWidget* champ, const QString& avis) {
  QToolTip::showText(champ->mapToGlobal(QPoint(0, champ->height())), avis, champ);
}

// Takes a text while the field's own rule says it can still be completed into an accepted one.
class ValidateurSaisie : public QValidator {
 public:
  ValidateurSaisie(std::function<bool(std::string_view)> saisiePossible, QObject* parent)
      : QValidator(parent), saisiePossible_(std::move(saisiePossible)) {}

  State validate(QString& texte, int&) const override {
    const std::string utf8 = texte.toStdString();
    // Acceptable, not Intermediate: the field's end-of-entry signals must still fire; the check
    // that follows them refuses what is unfinished.
    if (saisiePossible_(utf8)) return Acceptable;
    // Said by the field's refusal, which follows.
    if (DeuxSeparateurs(texte))
      parent()->setProperty(kDeuxSeparateurs, texte);
    else if (parent()->property(kPlafond).isValid() && QueDesChiffres(texte))
      parent()->setProperty(kTropGrand, texte);
    return Invalid;
  }

 private:
  std::function<bool(std::string_view)> saisiePossible_;
};

// The keys of a number field that a validator cannot tell from a paste: a second separator typed,
// and a digit typed right after one refused.
class GardeSeparateur final : public QObject {
 public:
  explicit GardeSeparateur(QLineEdit* champ) : QObject(champ), champ(champ) {}

  bool eventFilter(QObject* objet, QEvent* evenement) override {
    if (objet != champ || evenement->type() != QEvent::KeyPress || champ->isReadOnly()) return false;
    const auto* touche = static_cast<QKeyEvent*>(evenement);
    if (touche->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    if (touche->text().size() != 1) return false;
    const QChar c = touche->text().front();
    if (Separateur(c)) {
      QString reste = champ->text();
      if (champ->hasSelectedText()) reste.remove(champ->selectionStart(), champ->selectedText().size());
      if (std::none_of(reste.begin(), reste.end(), Separateur)) return false;
    } else if (c < QLatin1Char('0') || c > QLatin1Char('9') || !ChiffreApresSeparateurRefuse(champ)) {
      return false;
    }
    RefuserSecondSeparateur(champ);
    return true;
  }

 private:
  QLineEdit* champ;
};

std::function<void()>& SonBip() {
  static std::function<void()> son;
  return son;
}

}  // namespace

void Bip() {
  if (SonBip())
    SonBip()();
  else
    QApplication::beep();
}

void DefinirBip(std::function<void()> son) {
  SonBip() = std::move(son);
}

void RefuserToucheChampEntier(QWidget* champ, bool negatifsAdmis) {
  Bip();
  if (champ == nullptr || champ->property(kAvisDonne).toBool()) return;
  champ->setProperty(kAvisDonne, true);
  const bool libres = champ->property(kDecimalesLibres).toBool();
  const char* cle = champ->property(kDecimales).toBool() ? "ChampEntier_DeuxDecimales"
                    : libres && negatifsAdmis            ? "ChampEntier_Nombres"
                    : libres                             ? "ChampEntier_NombresPositifs"
                    : negatifsAdmis                      ? "ChampEntier_EntiersSeulement"
                                                         : "ChampEntier_EntiersPositifs";
  QToolTip::showText(champ->mapToGlobal(QPoint(0, champ->height())), Qt8(Msg(cle)), champ);
}

void ChampAvecDecimales(QWidget* champ, bool decimales) {
  if (champ != nullptr) champ->setProperty(kDecimales, decimales);
}

void ChampAvecDecimalesLibres(QWidget* champ, bool libres) {
  if (champ != nullptr) champ->setProperty(kDecimalesLibres, libres);
}

void ChampAvecPlafond(QWidget* champ, const std::string& plafond) {
  if (champ != nullptr) champ->setProperty(kPlafond, Qt8(plafond));
}

void SignalerRefusChampEntier(QLineEdit* champ) {
  QObject::connect(champ, &QLineEdit::inputRejected, champ, [champ] {
    if (const QVariant tropGrand = champ->property(kTropGrand); tropGrand.isValid()) {
      // Said at every refusal, naming what was refused: the field stays as it was.
      champ->setProperty(kTropGrand, QVariant());
      Bip();
      Avertir(champ, Qt8(Composer(Msg("ChampEntier_TropGrand"),
                                  {tropGrand.toString().toStdString(),
                                   champ->property(kPlafond).toString().toStdString()})));
      return;
    }
    const QVariant refuse = champ->property(kDeuxSeparateurs);
    if (!refuse.isValid()) {
      RefuserToucheChampEntier(champ);
      return;
    }
    // Said at every refusal, naming what was refused: the field stays as it was.
    champ->setProperty(kDeuxSeparateurs, QVariant());
    Bip();
    Avertir(champ, Qt8(Composer(Msg("ChampEntier_DeuxSeparateurs"), {refuse.toString().toStdString()})));
  });
}

void RefuserSecondSeparateur(QLineEdit* champ) {
  Bip();
  champ->setProperty(kSeparateurRefuseTexte, champ->text());
  champ->setProperty(kSeparateurRefusePosition, champ->cursorPosition());
  Avertir(champ, Qt8(Msg("ChampEntier_SecondSeparateur")));
}

bool ChiffreApresSeparateurRefuse(const QLineEdit* champ) {
  const QVariant texte = champ->property(kSeparateurRefuseTexte);
  return texte.isValid() && texte.toString() == champ->text() && !champ->hasSelectedText() &&
         champ->property(kSeparateurRefusePosition).toInt() == champ->cursorPosition();
}

void LimiterChampNombre(QLineEdit* champ, int longueur) {
  // The validator, not the maximum length: QLineEdit cuts a paste to its maximum length silently.
  champ->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[^\\n]{0,%1}").arg(longueur)), champ));
  SignalerRefusChampEntier(champ);
}

void LimiterChampNombre(QLineEdit* champ, std::function<bool(std::string_view)> saisiePossible) {
  champ->setValidator(new ValidateurSaisie(std::move(saisiePossible), champ));
  champ->installEventFilter(new GardeSeparateur(champ));
  SignalerRefusChampEntier(champ);
}

}  // namespace tn
