#include "services/ui/BoiteNombre.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolTip>
#include <QValidator>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "files/LectureNombre.h"
#include "platform/Controles.h"
#include "services/ChampNombre.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/Toolbox.h"
#include "services/Typographie.h"
#include "services/ui/Bip.h"

namespace tn {

namespace {
namespace TN_FICHIER {

bool Separateur(QChar c) {
  return c == QLatin1Char('.') || c == QLatin1Char(',');
}

bool Chiffre(QChar c) {
  return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// "0", "0,00", "-0": the program's zero, in whatever form a window shows it.
bool FormeDeZero(const QString& texte) {
  int i = texte.startsWith(QLatin1Char('-')) ? 1 : 0;
  bool chiffre = false;
  bool separateur = false;
  for (; i < texte.size(); ++i) {
    if (texte[i] == QLatin1Char('0')) {
      chiffre = true;
    } else if (Separateur(texte[i]) && !separateur && chiffre) {
      separateur = true;
    } else {
      return false;
    }
  }
  return chiffre;
}

// The decimals a number's text was typed with.
int DecimalesTapees(const QString& texte) {
  const qsizetype separateur = std::max(texte.indexOf(QLatin1Char('.')), texte.indexOf(QLatin1Char(',')));
  return separateur < 0 ? 0 : static_cast<int>(texte.size() - separateur - 1);
}

bool Entier(GenreNombre genre) {
  return genre == GenreNombre::Compte || genre == GenreNombre::MontantEntier;
}

long double Arrondi(long double valeur, int decimales) {
  const long double puissance = std::pow(10.0L, decimales);
  return std::round(valeur * puissance) / puissance;
}

// A number's text, digits and one separator ("." or ","), a minus first, read in extended precision.
std::optional<long double> ValeurEtendue(const QString& texte) {
  std::string t = texte.toStdString();
  std::replace(t.begin(), t.end(), ',', '.');
  long double valeur = 0;
  const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), valeur);
  if (erreur != std::errc() || fin != t.data() + t.size()) return std::nullopt;
  return valeur;
}

// The keys the keypad's digits give with Num Lock off.
bool PaveSansChiffres(int touche) {
  switch (touche) {
    case Qt::Key_Insert:
    case Qt::Key_End:
    case Qt::Key_Down:
    case Qt::Key_PageDown:
    case Qt::Key_Left:
    case Qt::Key_Clear:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_Up:
    case Qt::Key_PageUp:
      return true;
    default:
      return false;
  }
}

// A paste as a spreadsheet's cell or a text's line brings it: the blanks around it and one line
// end are no part of the number.
QString TexteColle(QString texte) {
  if (texte.endsWith(QLatin1String("\r\n")))
    texte.chop(2);
  else if (texte.endsWith(QLatin1Char('\n')) || texte.endsWith(QLatin1Char('\r')))
    texte.chop(1);
  const auto blanc = [](QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QChar(0xA0);
  };
  qsizetype debut = 0;
  qsizetype fin = texte.size();
  while (debut < fin && blanc(texte[debut])) ++debut;
  while (fin > debut && blanc(texte[fin - 1])) --fin;
  return texte.mid(debut, fin - debut);
}

}  // namespace TN_FICHIER
}  // namespace

bool EstCollage(const QAction* action) {
  // Named by recent Qt versions; before them, known by the shortcut its caption shows.
  return action->objectName() == QLatin1String("edit-paste") ||
         action->text().endsWith(QLatin1Char('\t') +
                                 QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText));
}

// Every change of the text, whatever its road, passes here before the box takes it.
class ValidateurBoite final : public QValidator {
 public:
  explicit ValidateurBoite(TBoiteNombre* boite) : QValidator(boite), boite(boite) {}

  State validate(QString& texte, int&) const override {
    // Acceptable, not Intermediate: the windows' end-of-entry signals must still fire; their check
    // refuses what is unfinished.
    const std::optional<std::string> refus = boite->Refus(texte);
    if (!refus) return Acceptable;
    boite->refus = *refus;
    return Invalid;
  }

 private:
  TBoiteNombre* boite;
};

TBoiteNombre::TBoiteNombre(QWidget* parent) : QLineEdit(parent) {
  setValidator(new ValidateurBoite(this));
  connect(this, &QLineEdit::inputRejected, this, &TBoiteNombre::Refuser);
  connect(this, &QLineEdit::textEdited, this, &TBoiteNombre::TexteEdite);
  changeEvent(nullptr);
}

void TBoiteNombre::Decrire(const BoiteNombreDecrite& d, const GestionnaireMonnaie* monnaie) {
  decrite = d;
  const bool affichee = d.monnaie && monnaie != nullptr && monnaie->AutreMonnaieAffichee();
  DefinirGenre(d.genre, d.Negatifs(), d.stockage, affichee && d.genre == GenreNombre::Monnaie);
  saisiePossible = nullptr;
  decimalesMax = centimes ? 2 : d.decimales;
  maximum = affichee ? static_cast<long double>(monnaie->VersMonnaieCourante(static_cast<float>(d.max)))
                     : static_cast<long double>(d.max);
  plafond = GrouperChiffres(FormaterValeur(*maximum, 3, false, SeparateurDecimal()));
  allerRetour = nullptr;
  if (affichee) {
    // Kept in the reference currency, as a float: shown back from there.
    allerRetour = [monnaie](long double tape) {
      return static_cast<long double>(
          monnaie->VersMonnaieCourante(monnaie->VersMonnaieReference(static_cast<float>(tape))));
    };
  }
}

void TBoiteNombre::DefinirGenre(GenreNombre genre_, bool negatifs_, LargeurNombre largeur_, bool centimes_) {
  genre = genre_;
  negatifs = negatifs_;
  largeur = largeur_;
  centimes = centimes_;
}

void TBoiteNombre::DefinirSaisie(std::function<bool(std::string_view)> saisiePossible_) {
  saisiePossible = std::move(saisiePossible_);
}

void TBoiteNombre::DefinirPlafond(const std::string& plafond_) {
  plafond = plafond_;
}

void TBoiteNombre::DefinirAllerRetour(std::function<long double(long double)> allerRetour_) {
  allerRetour = std::move(allerRetour_);
}

void TBoiteNombre::Afficher(const QString& texte, bool nouveau) {
  if (!nouveau && texte == TexteMontre()) return;
  separateurRefuse.reset();
  // setText forgets the undo history: an undo never brings back what another value's box held.
  if (TN_FICHIER::FormeDeZero(texte)) {
    zero = texte;
    zeroIntact = true;
    setPlaceholderText(zero);
    setText(QString());
  } else {
    zero.clear();
    zeroIntact = false;
    setPlaceholderText(QString());
    setText(texte);
  }
}

QString TBoiteNombre::TexteMontre() const {
  return zeroIntact && text().isEmpty() ? zero : text();
}

std::optional<double> TBoiteNombre::Valeur() const {
  const NombreLu lu =
      LireNombreTexte(TexteMontre().toStdString(), genre, RouteNombre::Saisie, LargeurNombre::Double);
  if (!lu.Lu()) return std::nullopt;
  return lu.valeur;
}

void TBoiteNombre::TexteEdite(const QString& texte) {
  if (texte.isEmpty()) {
    // Undone back to where the program left it, the box shows its zero again; emptied by the
    // animator, it shows nothing, and its window refuses it by name when confirmed.
    zeroIntact = !zero.isEmpty() && !isUndoAvailable();
    setPlaceholderText(zeroIntact ? zero : QString());
  } else {
    zeroIntact = false;
    setPlaceholderText(QString());
  }
  emit Edite(TexteMontre());
}

std::string TBoiteNombre::Indication() const {
  if (centimes) return Msg("ChampEntier_DeuxDecimales");
  if (TN_FICHIER::Entier(genre))
    return Msg(negatifs ? "ChampEntier_EntiersSeulement" : "ChampEntier_EntiersPositifs");
  return Msg(negatifs ? "ChampEntier_Nombres" : "ChampEntier_NombresPositifs");
}

std::optional<std::string> TBoiteNombre::Refus(const QString& texte) const {
  if (texte.isEmpty()) return std::nullopt;
  const std::string nomme = collage ? collage->toStdString() : texte.toStdString();
  // Named as it would stand: the paste alone may hold one separator.
  if (std::count_if(texte.begin(), texte.end(), TN_FICHIER::Separateur) > 1)
    return Composer(Msg("ChampEntier_DeuxSeparateurs"), {texte.toStdString()});
  bool possible = false;
  if (saisiePossible) {
    possible = saisiePossible(texte.toStdString());
  } else {
    // Digits, one separator where the box takes decimals, a minus first where it takes one.
    int separateur = -1;
    const int decimalesPermises = centimes ? 2 : decimalesMax;
    possible = true;
    for (qsizetype i = 0; i < texte.size() && possible; ++i) {
      const QChar c = texte[i];
      if (TN_FICHIER::Chiffre(c)) {
        if (separateur >= 0 && decimalesPermises >= 0 && i - separateur > decimalesPermises) possible = false;
      } else if (TN_FICHIER::Separateur(c) && !TN_FICHIER::Entier(genre) && decimalesPermises != 0) {
        separateur = static_cast<int>(i);
      } else {
        possible = c == QLatin1Char('-') && i == 0 && negatifs;
      }
    }
    // Up to the box's largest number: more could not be completed into one it takes.
    if (possible && maximum) {
      const NombreLu lu =
          LireNombreTexte(texte.toStdString(), GenreNombre::Taux, RouteNombre::Saisie, LargeurNombre::Double);
      if (lu.Lu() && lu.valeur > *maximum) possible = false;
    }
  }
  if (!possible) {
    const bool chiffres = std::all_of(texte.begin(), texte.end(), TN_FICHIER::Chiffre);
    // Past the largest number only when it is past it: a digit a window's rule refuses below it ("0"
    // for a weight from 1) is told what the box takes.
    const auto au_dela = [this, &texte] {
      if (!maximum) return true;
      const NombreLu lu =
          LireNombreTexte(texte.toStdString(), GenreNombre::Taux, RouteNombre::Saisie, LargeurNombre::Double);
      return !lu.Lu() || lu.valeur > *maximum;
    };
    if (!plafond.empty() && chiffres && au_dela())
      return Composer(Msg("ChampEntier_TropGrand"), {nomme, plafond});
    if (collage) return Composer(Msg("BoiteNombre_CollageRefuse"), {nomme, Indication()});
    return Indication();
  }
  // Shown back as typed once stored, or refused naming what would be kept.
  if (largeur == LargeurNombre::Entier && !allerRetour) return std::nullopt;
  // The text as the one reading of numbers reads it; a text it refuses (a separator in a whole box,
  // an ambiguous "1,500") is refused by name at confirmation.
  const NombreLu lu = LireNombreTexte(texte.toStdString(), genre, RouteNombre::Saisie, LargeurNombre::Double);
  if (!lu.Lu()) return std::nullopt;
  // Its digits to more than a double holds, so that a double's own rounding is seen as well.
  const long double valeur = TN_FICHIER::ValeurEtendue(texte).value_or(lu.valeur);
  const int decimales = TN_FICHIER::DecimalesTapees(texte);
  const long double garde =
      allerRetour                        ? allerRetour(valeur)
      : largeur == LargeurNombre::Reel   ? static_cast<long double>(static_cast<float>(valeur))
      : largeur == LargeurNombre::Double ? static_cast<long double>(static_cast<double>(valeur))
                                         : valeur;
  if (TN_FICHIER::Arrondi(garde, decimales) == TN_FICHIER::Arrondi(valeur, decimales)) return std::nullopt;
  return Composer(Msg("BoiteNombre_Inexact"),
                  {nomme, GrouperChiffres(FormaterValeur(garde, decimales, false, SeparateurDecimal()))});
}

void TBoiteNombre::Refuser() {
  Bip();
  QToolTip::showText(mapToGlobal(QPoint(0, height())), Qt8(refus), this);
}

void TBoiteNombre::SeparateurRefuse() {
  Bip();
  separateurRefuse = std::pair{text(), cursorPosition()};
  QToolTip::showText(mapToGlobal(QPoint(0, height())), Qt8(Msg("ChampEntier_SecondSeparateur")), this);
}

bool TBoiteNombre::ChiffreApresSeparateurRefuse() const {
  return separateurRefuse && separateurRefuse->first == text() && !hasSelectedText() &&
         separateurRefuse->second == cursorPosition();
}

void TBoiteNombre::Coller(const QString& texte) {
  if (isReadOnly()) return;
  collage = texte;
  insert(TN_FICHIER::TexteColle(texte));
  collage.reset();
}

void TBoiteNombre::keyPressEvent(QKeyEvent* evenement) {
  if (!isReadOnly()) {
    if (evenement == QKeySequence::Paste) {
      evenement->accept();
      Coller(QApplication::clipboard()->text());
      return;
    }
    // Redo by the key every other program gives it, as well as by Qt's own.
    if (evenement->key() == Qt::Key_Y && evenement->modifiers() == Qt::ControlModifier) {
      evenement->accept();
      if (isRedoAvailable()) {
        redo();
        TexteEdite(text());
      } else {
        Bip();
      }
      return;
    }
    // With Num Lock off, a keypad key gives a caret move where a digit was meant: it still moves the
    // caret, and says why no digit came.
    if ((evenement->modifiers() & Qt::KeypadModifier) && evenement->text().isEmpty() &&
        TN_FICHIER::PaveSansChiffres(evenement->key())) {
      Bip();
      QToolTip::showText(mapToGlobal(QPoint(0, height())), Qt8(Msg("BoiteNombre_VerrNum")), this);
    }
    const QString texte = evenement->text();
    // Alt and Meta combinations belong to the menus and buttons: one that none takes types nothing.
    if ((evenement->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) && !texte.isEmpty() &&
        texte.front().isPrint()) {
      evenement->ignore();
      return;
    }
    const bool simple =
        !(evenement->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (simple && texte.size() == 1) {
      const QChar c = texte.front();
      if (TN_FICHIER::Separateur(c)) {
        QString reste = text();
        if (hasSelectedText()) reste.remove(selectionStart(), selectedText().size());
        // A second separator, which would join the digits typed after it to the first one's
        // decimals ("1.500,5" kept as 1.5005), is refused, and so are those digits.
        if (std::any_of(reste.begin(), reste.end(), TN_FICHIER::Separateur)) {
          evenement->accept();
          SeparateurRefuse();
          return;
        }
        // A separator typed into the untouched zero goes after it: ",5" is 0,5.
        if (zeroIntact && text().isEmpty()) {
          evenement->accept();
          insert(QStringLiteral("0") + c);
          return;
        }
      } else if (TN_FICHIER::Chiffre(c) && ChiffreApresSeparateurRefuse()) {
        evenement->accept();
        SeparateurRefuse();
        return;
      }
    }
  }
  QLineEdit::keyPressEvent(evenement);
}

void TBoiteNombre::mouseReleaseEvent(QMouseEvent* evenement) {
  // The middle button's paste is a paste like the others.
  if (evenement->button() == Qt::MiddleButton && !isReadOnly() &&
      QApplication::clipboard()->supportsSelection() && rect().contains(evenement->position().toPoint())) {
    evenement->accept();
    deselect();
    Coller(QApplication::clipboard()->text(QClipboard::Selection));
    return;
  }
  QLineEdit::mouseReleaseEvent(evenement);
}

void TBoiteNombre::contextMenuEvent(QContextMenuEvent* evenement) {
  QMenu* menu = createStandardContextMenu();
  for (QAction* action : menu->actions()) {
    if (EstCollage(action)) {
      disconnect(action, &QAction::triggered, nullptr, nullptr);
      connect(action, &QAction::triggered, this, [this] { Coller(QApplication::clipboard()->text()); });
    }
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(evenement->globalPos());
}

void TBoiteNombre::dropEvent(QDropEvent* evenement) {
  // A number dropped from elsewhere is a paste where it falls; one moved within the box is Qt's.
  if (isReadOnly() || evenement->source() == this || !evenement->mimeData()->hasText()) {
    QLineEdit::dropEvent(evenement);
    return;
  }
  evenement->acceptProposedAction();
  setCursorPosition(cursorPositionAt(evenement->position().toPoint()));
  Coller(evenement->mimeData()->text());
  setFocus(Qt::MouseFocusReason);
}

void TBoiteNombre::changeEvent(QEvent* evenement) {
  if (evenement != nullptr) QLineEdit::changeEvent(evenement);
  if (evenement != nullptr && evenement->type() != QEvent::PaletteChange) return;
  // The untouched zero reads as the number it stands for, not as a grey hint.
  QPalette palette = this->palette();
  bool change = false;
  for (const QPalette::ColorGroup groupe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    if (palette.color(groupe, QPalette::PlaceholderText) == palette.color(groupe, QPalette::Text)) continue;
    palette.setColor(groupe, QPalette::PlaceholderText, palette.color(groupe, QPalette::Text));
    change = true;
  }
  if (change) setPalette(palette);
}

}  // namespace tn
