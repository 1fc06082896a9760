#pragma once
// The one box every window takes a number in (an order's quantity or price, a parameter, a rate, a
// weight, a count of copies). Whatever road a text comes in by, typed, pasted by a key, the context
// menu or a middle click, dropped, undone or composed by an input method, the box alone decides:
// - its untouched zero, in whatever form the program showed it ("0", "0,00"), is no number yet:
//   what enters first takes its place, wherever the caret was; a zero left by the animator's own
//   editing is a number like any other;
// - a text it cannot take is refused whole, with the bell and a tooltip that names it and says
//   what the box takes, at every refusal;
// - a number the field's storage would not give back as typed (16777217 in a float, 999999,9 kept
//   as 999999,875 where money is shown to the cent) is refused, and the box shows in its place the
//   number that would be kept, named: what a box shows is always what it keeps;
// - a bound is checked as the number is typed: past the largest number, or a number that can only
//   stay below the smallest ("0" where it takes from 1), is refused at once;
// - a whole sum of money kept in the reference currency and shown in another is shown and typed
//   to the cent, and taken as typed; once the box is left it shows the amount kept, the nearest
//   whole reference amount, and its tooltip and description say typed and kept
//   (services/MontantEntierAffiche.h);
// - blanks between digits ("1 000", a no-break or a narrow one) are refused, named as such;
// - a key typed into a locked box rings and says so;
// - Up and Down step the number where the window gives the box a step (DefinirPas);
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
#include "services/MontantEntierAffiche.h"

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
  // The largest number the box takes, as shown, asked at each refusal where the window's bounds
  // follow the display currency (a converted price's); named when more is refused.
  void DefinirPlusGrand(std::function<long double()> plusGrand);
  // What Up and Down do (+1, -1): the window steps the number, or rings and says why.
  void DefinirPas(std::function<void(int)> pas);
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
  // The number the box shows, read as its kind is read (a fraction loaded into a whole box as the
  // fraction it shows); none while its text is not a number.
  std::optional<double> Valeur() const;
  bool ZeroIntact() const { return zeroIntact; }

  // A paste by any road: the blanks around the text and one line end dropped, then taken whole
  // where the caret is, or refused whole, named.
  void Coller(const QString& texte);

  // The text this box would refuse, and why (the tooltip's text); nothing when it takes it.
  std::optional<std::string> Refus(const QString& texte) const;
  // The text the box shows in place of a refused `texte` that its storage would round: the number
  // it would keep. Nothing for any other text.
  std::optional<QString> Remplacement(const QString& texte) const;

 signals:
  // The animator changed the box's text by any road: the text it now shows.
  void Edite(const QString& texte);

 protected:
  void keyPressEvent(QKeyEvent* evenement) override;
  void mouseReleaseEvent(QMouseEvent* evenement) override;
  void contextMenuEvent(QContextMenuEvent* evenement) override;
  void dropEvent(QDropEvent* evenement) override;
  void changeEvent(QEvent* evenement) override;
  void focusOutEvent(QFocusEvent* evenement) override;

 private:
  friend class ValidateurBoite;
  void Refuser();
  // A whole amount typed in a display currency, the box left: the amount kept in its place, said.
  void MontrerGarde();
  void OublierGarde();
  void TexteEdite(const QString& texte);
  void SeparateurRefuse(const std::string& pourquoi);
  bool ChiffreApresSeparateurRefuse() const;
  std::string Indication() const;
  // The number a text stands for and the number its storage keeps of it, as shown.
  std::optional<std::pair<long double, long double>> Garde(const QString& texte) const;
  long double PlusGrand() const;
  std::string TextePlafond() const;
  // The whole amounts shown in the display currency, for a box of them; nothing otherwise.
  std::optional<MontantsEntiersAffiches> EntiersAffiches() const;

  GenreNombre genre = GenreNombre::Compte;
  bool negatifs = false;
  LargeurNombre largeur = LargeurNombre::Reel;
  bool centimes = false;
  std::function<bool(std::string_view)> saisiePossible;
  std::optional<BoiteNombreDecrite> decrite;
  const GestionnaireMonnaie* monnaie = nullptr;
  std::function<long double()> plusGrand;
  std::function<void(int)> pas;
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
  // What the box shows in place of the text refused last, when it is the number it would keep.
  mutable std::optional<QString> remplacement;
  // The last text Refus refused is one the storage would round, not one past a bound or unread.
  mutable bool refusInexact = false;
  // The text and caret when a separator typed was refused, and why: the digits typed right after it
  // would join the first separator's decimals, or the whole part.
  struct SeparateurRefuseLa {
    QString texte;
    int curseur = 0;
    std::string pourquoi;
  };
  std::optional<SeparateurRefuseLa> separateurRefuse;
  // Set by a refusal, for the key being handled to know it was refused.
  bool refuseDansTouche = false;
  // The tooltip and description say the amount typed and the amount kept.
  bool gardeDit = false;
};

}  // namespace tn
