#pragma once
// The one box every window takes a number in (an order's quantity or price, a parameter, a rate, a
// weight, a count of copies). Whatever road a text comes in by, typed, pasted by a key, the context
// menu or a middle click, dropped, undone or composed by an input method, the box alone decides:
// - its untouched zero, in whatever form the program showed it ("0", "0,00"), is no number yet:
//   what enters first takes its place, wherever the caret was; a zero left by the animator's own
//   editing is a number like any other;
// - a text it cannot take is refused whole, with the bell and a tooltip that names it and says
//   what the box takes, at every refusal;
// - a number the field's storage would not give back as typed (16777217 in a float) is refused,
//   naming the number that would be kept;
// - a paste loses the blanks around it and one line end, as a spreadsheet's cell brings them;
// - one decimal separator, "." or ",".
// A window keeps only its bounds and its messages; it reads the box by Edite, which carries the
// text the box shows (its untouched zero included), and shows a value by Afficher.

#include <QLineEdit>

class QAction;
class QKeyEvent;
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "files/LectureNombre.h"
#include "services/BoiteNombreDecrite.h"

namespace tn {

class GestionnaireMonnaie;

// Whether `action` is the Paste of a standard context menu of a text box.
bool EstCollage(const QAction* action);

// A keypad key that gives a caret move where a digit was meant (Num Lock off): rings and says so
// under `boite`, as every number box does; false for any other key.
bool SignalerVerrNum(QWidget& boite, const QKeyEvent& evenement);

class TBoiteNombre : public QLineEdit {
  Q_OBJECT

 public:
  explicit TBoiteNombre(QWidget* parent = nullptr);

  // The box as its row of the table of every box describes it: its kind, storage, bounds and
  // decimals; a sum of money kept in the reference currency is typed in `monnaie`'s display one,
  // to the cent, and must be given back as typed once converted and stored. A window whose bounds
  // change as it is used gives its own rule after (DefinirSaisie).
  void Decrire(const BoiteNombreDecrite& decrite, const GestionnaireMonnaie* monnaie = nullptr);
  // The row the box was described by; nullptr for a box no row describes.
  const BoiteNombreDecrite* Decrite() const { return decrite ? &*decrite : nullptr; }

  // What the box holds (the kind its text is read by, files/LectureNombre.h) and the type its field
  // keeps it in. `negatifs`: a minus sign may be typed; `centimes`: an amount in a display currency,
  // typed to the cent.
  void DefinirGenre(GenreNombre genre, bool negatifs = false, LargeurNombre largeur = LargeurNombre::Reel,
                    bool centimes = false);
  // The texts the box takes, typed or pasted: those its window's end-of-entry check can still
  // accept once completed (bounds, decimals). Nothing set: any text of digits and one separator.
  void DefinirSaisie(std::function<bool(std::string_view)> saisiePossible);
  // The largest number the box takes, as the interface shows it, named when more is refused.
  void DefinirPlafond(const std::string& plafond);
  // Where the field keeps the value in another unit than the one shown (an amount in the
  // reference currency shown in a display one, a fraction shown as a percentage): the value shown
  // back once stored, from the value typed. Without it the storage type's own round trip.
  void DefinirAllerRetour(std::function<long double(long double)> allerRetour);

  // Shows `texte` as the program's value: a zero in any form becomes the untouched zero. Nothing
  // changes when the box already shows it, so that the animator's undo history stays; `nouveau`
  // (another firm, sheet or record in the same box) always starts the box afresh, its undo
  // history forgotten.
  void Afficher(const QString& texte, bool nouveau = false);
  // The text the box shows: its untouched zero, or what it holds.
  QString TexteMontre() const;
  // The number the box shows, read as its kind is read; none while its text is not a number.
  std::optional<double> Valeur() const;
  bool ZeroIntact() const { return zeroIntact; }

  // A paste by any road: the blanks around the text and one line end dropped, then taken whole
  // where the caret is, or refused whole, named.
  void Coller(const QString& texte);

  // The text this box would refuse, and why (the tooltip's text); nothing when it takes it.
  std::optional<std::string> Refus(const QString& texte) const;

 signals:
  // The animator changed the box's text by any road: the text it now shows.
  void Edite(const QString& texte);

 protected:
  void keyPressEvent(QKeyEvent* evenement) override;
  void mouseReleaseEvent(QMouseEvent* evenement) override;
  void contextMenuEvent(QContextMenuEvent* evenement) override;
  void dropEvent(QDropEvent* evenement) override;
  void changeEvent(QEvent* evenement) override;

 private:
  friend class ValidateurBoite;
  void Refuser();
  void TexteEdite(const QString& texte);
  void SeparateurRefuse();
  bool ChiffreApresSeparateurRefuse() const;
  std::string Indication() const;

  GenreNombre genre = GenreNombre::Compte;
  bool negatifs = false;
  LargeurNombre largeur = LargeurNombre::Reel;
  bool centimes = false;
  std::function<bool(std::string_view)> saisiePossible;
  std::optional<BoiteNombreDecrite> decrite;
  // Without a window's own rule: the largest number taken, as shown, and the decimals typed at most.
  std::optional<long double> maximum;
  int decimalesMax = DECIMALES_STOCKAGE;
  std::function<long double(long double)> allerRetour;
  std::string plafond;
  // The program's zero, shown as the placeholder while the box holds no text of its own.
  QString zero;
  bool zeroIntact = false;
  // The text a paste brought, named when it is refused.
  std::optional<QString> collage;
  // Why the validator refused the last text, said by Refuser.
  mutable std::string refus;
  // The text and caret when a second separator typed was refused: the digits typed right after it
  // would join the first separator's decimals.
  std::optional<std::pair<QString, int>> separateurRefuse;
};

}  // namespace tn
