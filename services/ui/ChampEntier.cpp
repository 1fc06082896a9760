#include "services/ui/ChampEntier.h"

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolTip>

#include "platform/Controles.h"
#include "services/Messages.h"

namespace tn {

namespace {

// Takes a text while the field's own rule says it can still be completed into an accepted one.
class ValidateurSaisie : public QValidator {
 public:
  ValidateurSaisie(std::function<bool(std::string_view)> saisiePossible, QObject* parent)
      : QValidator(parent), saisiePossible_(std::move(saisiePossible)) {}

  State validate(QString& texte, int&) const override {
    const std::string utf8 = texte.toStdString();
    // Acceptable, not Intermediate: the field's end-of-entry signals must still fire; the check
    // that follows them refuses what is unfinished.
    return saisiePossible_(utf8) ? Acceptable : Invalid;
  }

 private:
  std::function<bool(std::string_view)> saisiePossible_;
};

// Set on a field once it has shown its hint, so that it does not come back at every key.
constexpr const char* kAvisDonne = "tnAvisEntierDonne";
// Set on a field that takes two decimals.
constexpr const char* kDecimales = "tnChampDeuxDecimales";
// Set on a field that takes the decimals typed.
constexpr const char* kDecimalesLibres = "tnChampDecimalesLibres";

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

void SignalerRefusChampEntier(QLineEdit* champ) {
  QObject::connect(champ, &QLineEdit::inputRejected, champ, [champ] { RefuserToucheChampEntier(champ); });
}

void LimiterChampNombre(QLineEdit* champ, int longueur) {
  // The validator, not the maximum length: QLineEdit cuts a paste to its maximum length silently.
  champ->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[^\\n]{0,%1}").arg(longueur)), champ));
  SignalerRefusChampEntier(champ);
}

void LimiterChampNombre(QLineEdit* champ, std::function<bool(std::string_view)> saisiePossible) {
  champ->setValidator(new ValidateurSaisie(std::move(saisiePossible), champ));
  SignalerRefusChampEntier(champ);
}

}  // namespace tn
