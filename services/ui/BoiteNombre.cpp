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
#include <limits>

#include "files/LectureNombre.h"
#include "platform/BoiteANombreLue.h"
#include "platform/Controles.h"
#include "services/ChampNombre.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Messages.h"
#include "services/MontantEntierAffiche.h"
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

// A blank a number may be written with between its digits: the ordinary one, the no-break one and
// the narrow ones that group thousands.
bool Espace(QChar c) {
  return c == QLatin1Char(' ') || c == QChar(0xA0) || c == QChar(0x202F) || c == QChar(0x2009);
}

// A number's text in the plain form a box takes: digits, `decimales` decimals after the interface's
// separator, no grouping.
QString TexteSimple(long double valeur, int decimales) {
  char tampon[96];
  const auto fin =
      std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::fixed, std::max(decimales, 0));
  QString texte = QString::fromLatin1(tampon, static_cast<qsizetype>(fin.ptr - tampon));
  texte.replace(QLatin1Char('.'), QLatin1Char(SeparateurDecimal()));
  return texte;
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
  const auto blanc = [](QChar c) { return c == QLatin1Char('\t') || Espace(c); };
  qsizetype debut = 0;
  qsizetype fin = texte.size();
  while (debut < fin && blanc(texte[debut])) ++debut;
  while (fin > debut && blanc(texte[fin - 1])) --fin;
  return texte.mid(debut, fin - debut);
}

}  // namespace TN_FICHIER
}  // namespace

bool SignalerVerrNum(QWidget& boite, const QKeyEvent& evenement) {
  if (!(evenement.modifiers() & Qt::KeypadModifier) || !evenement.text().isEmpty() ||
      !TN_FICHIER::PaveSansChiffres(evenement.key()))
    return false;
  Bip();
  QToolTip::showText(boite.mapToGlobal(QPoint(0, boite.height())), Qt8(Msg("BoiteNombre_VerrNum")), &boite);
  return true;
}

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
    boite->remplacement = boite->refusInexact ? boite->Remplacement(texte) : std::nullopt;
    return Invalid;
  }

 private:
  TBoiteNombre* boite;
};

TBoiteNombre::TBoiteNombre(QWidget* parent) : QLineEdit(parent) {
  setValidator(new ValidateurBoite(this));
  // The untouched zero, shown as the placeholder, is read as what it is rather than as the box's
  // description.
  LireIndication(*this,
                 [this] { return Qt8(Composer(Msg("BoiteNombre_ZeroIntact"), {zero.toStdString()})); });
  connect(this, &QLineEdit::inputRejected, this, &TBoiteNombre::Refuser);
  connect(this, &QLineEdit::textEdited, this, &TBoiteNombre::TexteEdite);
  changeEvent(nullptr);
}

void TBoiteNombre::Decrire(const BoiteNombreDecrite& d, const GestionnaireMonnaie* monnaie_) {
  decrite = d;
  monnaie = d.monnaie ? monnaie_ : nullptr;
  const bool affichee = monnaie != nullptr && monnaie->AutreMonnaieAffichee();
  const std::optional<MontantsEntiersAffiches> entiers = EntiersAffiches();
  DefinirGenre(d.genre, d.Negatifs(), d.stockage, affichee && (d.genre == GenreNombre::Monnaie || entiers));
  saisiePossible = nullptr;
  plusGrand = nullptr;
  decimalesMax = centimes ? 2 : d.decimales;
  maximum = entiers    ? entiers->CentimesMaximum() / 100
            : affichee ? static_cast<long double>(monnaie->VersMonnaieCourante(static_cast<float>(d.max)))
                       : static_cast<long double>(d.max);
  plafond = centimes ? GrouperChiffres(FormaterPrixConverti(*maximum, SeparateurDecimal(), true))
                     : GrouperChiffres(FormaterValeur(*maximum, 3, false, SeparateurDecimal()));
  allerRetour = nullptr;
  if (entiers) {
    // Kept as the whole reference amount it shows, shown back from there to the cent.
    allerRetour = [this](long double tape) {
      const std::optional<MontantsEntiersAffiches> e = EntiersAffiches();
      const std::optional<float> garde = e ? e->Entier(std::round(tape * 100)) : std::nullopt;
      return garde ? e->Centimes(*garde) / 100 : tape;
    };
  } else if (affichee) {
    // Kept in the reference currency, as a float: shown back from there.
    allerRetour = [monnaie = monnaie](long double tape) {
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

void TBoiteNombre::DefinirPlusGrand(std::function<long double()> plusGrand_) {
  plusGrand = std::move(plusGrand_);
}

void TBoiteNombre::DefinirPas(std::function<void(int)> pas_) {
  pas = std::move(pas_);
}

std::optional<MontantsEntiersAffiches> TBoiteNombre::EntiersAffiches() const {
  if (!decrite || monnaie == nullptr || !monnaie->AutreMonnaieAffichee() ||
      decrite->genre != GenreNombre::MontantEntier)
    return std::nullopt;
  return MontantsEntiersAffiches(*monnaie, static_cast<long double>(decrite->min),
                                 static_cast<long double>(decrite->max));
}

long double TBoiteNombre::PlusGrand() const {
  if (plusGrand) return plusGrand();
  return maximum.value_or(std::numeric_limits<long double>::infinity());
}

std::string TBoiteNombre::TextePlafond() const {
  if (!plusGrand) return plafond;
  return centimes ? GrouperChiffres(FormaterPrixConverti(PlusGrand(), SeparateurDecimal(), true))
                  : GrouperChiffres(FormaterValeur(PlusGrand(), 3, false, SeparateurDecimal()));
}

void TBoiteNombre::DefinirAllerRetour(std::function<long double(long double)> allerRetour_) {
  allerRetour = std::move(allerRetour_);
}

void TBoiteNombre::OublierGarde() {
  if (!gardeDit) return;
  gardeDit = false;
  setToolTip(QString());
  setAccessibleDescription(QString());
}

void TBoiteNombre::Afficher(const QString& texte, bool nouveau) {
  if (nouveau) OublierGarde();
  if (!nouveau && texte == TexteMontre()) return;
  OublierGarde();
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
  const std::string texte = TexteMontre().toStdString();
  if (EntiersAffiches()) {
    const std::optional<long double> centimes = MontantsEntiersAffiches::CentimesTexte(texte);
    if (!centimes) return std::nullopt;
    return static_cast<double>(*centimes / 100);
  }
  NombreLu lu = LireNombreTexte(texte, genre, RouteNombre::Saisie, LargeurNombre::Double);
  // A fraction a whole box shows (loaded from a team's file, kept as such) is the number it shows.
  if (lu.lecture == LectureNombre::NonEntier)
    lu = LireNombreTexte(texte, GenreNombre::Taux, RouteNombre::Saisie, LargeurNombre::Double);
  if (!lu.Lu()) return std::nullopt;
  return lu.valeur;
}

void TBoiteNombre::TexteEdite(const QString& texte) {
  OublierGarde();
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
  refusInexact = false;
  if (texte.isEmpty()) return std::nullopt;
  const std::string nomme = collage ? collage->toStdString() : texte.toStdString();
  // Named as it would stand: the paste alone may hold one separator.
  if (std::count_if(texte.begin(), texte.end(), TN_FICHIER::Separateur) > 1)
    return Composer(Msg("ChampEntier_DeuxSeparateurs"), {texte.toStdString()});
  // "1 000" as a page prints it: the blank is the fault, not the digits.
  if (std::any_of(texte.begin(), texte.end(), TN_FICHIER::Espace) &&
      std::any_of(texte.begin(), texte.end(), TN_FICHIER::Chiffre))
    return Composer(Msg("BoiteNombre_Espace"), {nomme});
  // Digits and zeros only, where the box takes from 1 or more: no digit typed after can make more of
  // it than a leading zero, so the bound is said now.
  if (decrite && decrite->min >= 1 && std::any_of(texte.begin(), texte.end(), TN_FICHIER::Chiffre) &&
      std::all_of(texte.begin(), texte.end(),
                  [](QChar c) { return c == QLatin1Char('0') || TN_FICHIER::Separateur(c); }))
    return Composer(Msg("BoiteNombre_TropPetit"),
                    {nomme, GrouperChiffres(FormaterValeur(decrite->min, 3, false, SeparateurDecimal()))});
  const auto chiffres = [&texte] { return std::all_of(texte.begin(), texte.end(), TN_FICHIER::Chiffre); };
  if (const std::optional<MontantsEntiersAffiches> entiers = EntiersAffiches();
      entiers && entiers->Possible(texte.toStdString()) &&
      (!saisiePossible || saisiePossible(texte.toStdString()))) {
    // A whole amount typed in a display currency is taken as typed: the box shows the amount kept
    // once it is left (focusOutEvent).
    return std::nullopt;
  } else if (entiers) {
    const std::optional<long double> centimes = MontantsEntiersAffiches::CentimesTexte(texte.toStdString());
    if (centimes && *centimes > entiers->CentimesMaximum())
      return Composer(Msg("ChampEntier_TropGrand"), {nomme, TextePlafond()});
    if (collage) return Composer(Msg("BoiteNombre_CollageRefuse"), {nomme, Indication()});
    return Indication();
  }
  bool possible = false;
  if (saisiePossible) {
    possible = saisiePossible(texte.toStdString());
  } else {
    // Digits, one separator where the box takes decimals, a minus first where it takes one.
    int separateur = -1;
    const int decimalesPermises = centimes ? 2 : decimalesMax;
    const bool separateurPermis = (!TN_FICHIER::Entier(genre) || EntiersAffiches()) && decimalesPermises != 0;
    possible = true;
    for (qsizetype i = 0; i < texte.size() && possible; ++i) {
      const QChar c = texte[i];
      if (TN_FICHIER::Chiffre(c)) {
        if (separateur >= 0 && decimalesPermises >= 0 && i - separateur > decimalesPermises) possible = false;
      } else if (TN_FICHIER::Separateur(c) && separateurPermis) {
        separateur = static_cast<int>(i);
      } else {
        possible = c == QLatin1Char('-') && i == 0 && negatifs;
      }
    }
    // Up to the box's largest number: more could not be completed into one it takes.
    if (possible) {
      const NombreLu lu =
          LireNombreTexte(texte.toStdString(), GenreNombre::Taux, RouteNombre::Saisie, LargeurNombre::Double);
      if (lu.Lu() && lu.valeur > PlusGrand()) possible = false;
    }
  }
  if (!possible) {
    // Past the largest number only when it is past it: a digit a window's rule refuses below it ("0"
    // for a weight from 1) is told what the box takes.
    const auto au_dela = [this, &texte] {
      const NombreLu lu =
          LireNombreTexte(texte.toStdString(), GenreNombre::Taux, RouteNombre::Saisie, LargeurNombre::Double);
      return !lu.Lu() || lu.valeur > PlusGrand();
    };
    const bool nombre = chiffres() || (centimes && LireNombreTexte(texte.toStdString(), GenreNombre::Taux,
                                                                   RouteNombre::Saisie, LargeurNombre::Double)
                                                       .Lu());
    if (!TextePlafond().empty() && nombre && au_dela())
      return Composer(Msg("ChampEntier_TropGrand"), {nomme, TextePlafond()});
    if (collage) return Composer(Msg("BoiteNombre_CollageRefuse"), {nomme, Indication()});
    return Indication();
  }
  // Shown back as typed once stored, or refused, the box showing what would be kept.
  const std::optional<QString> garde = Remplacement(texte);
  if (!garde) return std::nullopt;
  refusInexact = true;
  const std::optional<long double> valeur = TN_FICHIER::ValeurEtendue(*garde);
  const std::string montre =
      valeur ? GrouperChiffres(
                   FormaterValeur(*valeur, TN_FICHIER::DecimalesTapees(*garde), false, SeparateurDecimal()))
             : garde->toStdString();
  return Composer(Msg("BoiteNombre_Inexact"), {nomme, montre});
}

std::optional<std::pair<long double, long double>> TBoiteNombre::Garde(const QString& texte) const {
  if (largeur == LargeurNombre::Entier && !allerRetour) return std::nullopt;
  // The text as the one reading of numbers reads it; a text it refuses (a separator in a whole box,
  // an ambiguous "1,500") is refused by name at confirmation.
  const NombreLu lu = LireNombreTexte(texte.toStdString(), genre, RouteNombre::Saisie, LargeurNombre::Double);
  if (!lu.Lu()) return std::nullopt;
  // Its digits to more than a double holds, so that a double's own rounding is seen as well.
  const long double valeur = TN_FICHIER::ValeurEtendue(texte).value_or(lu.valeur);
  const long double garde =
      allerRetour                        ? allerRetour(valeur)
      : largeur == LargeurNombre::Reel   ? static_cast<long double>(static_cast<float>(valeur))
      : largeur == LargeurNombre::Double ? static_cast<long double>(static_cast<double>(valeur))
                                         : valeur;
  return std::pair{valeur, garde};
}

std::optional<QString> TBoiteNombre::Remplacement(const QString& texte) const {
  const std::optional<std::pair<long double, long double>> garde = Garde(texte);
  if (!garde) return std::nullopt;
  // A sum of money is shown to the cent wherever it is written: kept, it must read alike there too.
  const int decimales = std::max(TN_FICHIER::DecimalesTapees(texte), genre == GenreNombre::Monnaie ? 2 : 0);
  if (TN_FICHIER::Arrondi(garde->second, decimales) == TN_FICHIER::Arrondi(garde->first, decimales))
    return std::nullopt;
  // As few decimals as the number kept needs, but a sum of money's cents.
  QString montre = TN_FICHIER::TexteSimple(TN_FICHIER::Arrondi(garde->second, decimales), decimales);
  const int minimum = genre == GenreNombre::Monnaie ? 2 : 0;
  for (int d = decimales; d > minimum && montre.endsWith(QLatin1Char('0')); --d) montre.chop(1);
  if (!montre.isEmpty() && TN_FICHIER::Separateur(montre.back())) montre.chop(1);
  return montre;
}

void TBoiteNombre::Refuser() {
  Bip();
  refuseDansTouche = true;
  // The number the box would keep stands in place of the one refused, as the tooltip says.
  if (remplacement) {
    const QString garde = *remplacement;
    remplacement.reset();
    const std::string dit = refus;
    selectAll();
    insert(garde);
    refus = dit;
  }
  QToolTip::showText(mapToGlobal(QPoint(0, height())), Qt8(refus), this);
}

void TBoiteNombre::SeparateurRefuse(const std::string& pourquoi) {
  Bip();
  separateurRefuse = SeparateurRefuseLa{text(), cursorPosition(), pourquoi};
  QToolTip::showText(mapToGlobal(QPoint(0, height())), Qt8(pourquoi), this);
}

bool TBoiteNombre::ChiffreApresSeparateurRefuse() const {
  return separateurRefuse && separateurRefuse->texte == text() && !hasSelectedText() &&
         separateurRefuse->curseur == cursorPosition();
}

void TBoiteNombre::Coller(const QString& texte) {
  if (isReadOnly()) return;
  collage = texte;
  insert(TN_FICHIER::TexteColle(texte));
  collage.reset();
}

void TBoiteNombre::keyPressEvent(QKeyEvent* evenement) {
  const bool modifiee = evenement->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  const bool fleche = (evenement->key() == Qt::Key_Up || evenement->key() == Qt::Key_Down) &&
                      !(evenement->modifiers() & Qt::KeypadModifier) && !modifiee && pas;
  if (isReadOnly() && !modifiee &&
      ((!evenement->text().isEmpty() && evenement->text().front().isPrint()) || fleche)) {
    // Locked: a digit or a step never vanishes in silence.
    evenement->accept();
    Bip();
    QToolTip::showText(mapToGlobal(QPoint(0, height())), Qt8(Msg("BoiteNombre_Verrouillee")), this);
    return;
  }
  if (!isReadOnly() && fleche) {
    evenement->accept();
    pas(evenement->key() == Qt::Key_Up ? 1 : -1);
    return;
  }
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
    (void)SignalerVerrNum(*this, *evenement);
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
          SeparateurRefuse(Msg("ChampEntier_SecondSeparateur"));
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
        SeparateurRefuse(separateurRefuse->pourquoi);
        return;
      }
      if (TN_FICHIER::Separateur(c) || TN_FICHIER::Chiffre(c)) {
        // A separator or a decimal the box refuses (a whole box's separator, a decimal no amount
        // kept can follow): the digits typed right after it would make another number of what is
        // left ("12,5" kept as 125, "7,25" as 7,5), and are refused too, for the same reason.
        const QString avant = text();
        refuseDansTouche = false;
        QLineEdit::keyPressEvent(evenement);
        // A refused digit of the whole part leaves the next one its own chance ("7" past a sum of
        // weights, "5" within it).
        const bool decimale =
            TN_FICHIER::Chiffre(c) &&
            std::any_of(avant.begin(), avant.begin() + cursorPosition(), TN_FICHIER::Separateur);
        if (refuseDansTouche && text() == avant && (TN_FICHIER::Separateur(c) || decimale))
          separateurRefuse = SeparateurRefuseLa{text(), cursorPosition(), refus};
        return;
      }
    }
  }
  QLineEdit::keyPressEvent(evenement);
}

void TBoiteNombre::focusOutEvent(QFocusEvent* evenement) {
  // A context menu opened in the box leaves the typing where it is.
  if (evenement->reason() != Qt::PopupFocusReason) MontrerGarde();
  QLineEdit::focusOutEvent(evenement);
}

void TBoiteNombre::MontrerGarde() {
  const std::optional<MontantsEntiersAffiches> entiers = EntiersAffiches();
  if (!entiers || isReadOnly()) return;
  const QString tape = text().trimmed();
  const std::optional<long double> centimes = MontantsEntiersAffiches::CentimesTexte(tape.toStdString());
  if (!centimes) return;
  const std::optional<float> garde = entiers->Entier(*centimes);
  if (!garde) return;
  const QString montre =
      Qt8(FormaterPrixConverti(entiers->Centimes(*garde) / 100, SeparateurDecimal(), false));
  if (montre == tape) return;
  // Typed, then kept: the box shows the amount the game keeps, and says both where the mouse and
  // a screen reader find them, until the next edit.
  const QString dit = Qt8(Composer(Msg("BoiteNombre_MontantGarde"),
                                   {tape.toStdString(), GrouperChiffres(FormaterValeur(*garde, 0)),
                                    monnaie->LibelleUnite(monnaie->GetMonnaieReference()) +
                                        monnaie->GetSymbole(monnaie->GetMonnaieReference()),
                                    GrouperChiffres(montre.toStdString())}));
  selectAll();
  insert(montre);
  setToolTip(dit);
  setAccessibleDescription(dit);
  gardeDit = true;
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
