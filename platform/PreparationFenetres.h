#pragma once
// What every window pays at its first opening in a run, paid from the program's idle time instead:
// the fonts of the design opened and their letters drawn once, the style's first controls of each
// kind drawn. Nothing a window shows depends on it; it only saves the animator's first click that
// work. It is drawn in slices of a few milliseconds, each from the event loop, and gives way to the
// animator: a click or a key waits at most for the slice under way.

#include <QFont>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace tn {

// One slice of a preparation: a little drawing (one control, one line of letters at one offset).
// Returns whether the preparation has more to draw.
using Tranche = std::function<bool()>;

// A preparation whose first slice builds what it draws (`construire`, which returns the drawings),
// and whose later slices each make one of those drawings. What the drawings share is freed with
// the preparation, whether it ran to its end or not.
Tranche EnTranches(std::function<std::vector<std::function<void()>>()> construire);

// The preparations of `suite` one after the other, each made by its function when its turn comes.
Tranche EnSuite(std::vector<std::function<Tranche()>> suite);

// The whole preparation, from its start: what the window areas add (AjouterPreparation), then one
// window of every kind of control in the design's fonts, with every letter the languages write,
// drawn off screen and discarded. Each call gives a new run.
Tranche TranchesPremieresFenetres();

// Runs every slice of TranchesPremieresFenetres at once. Safe to call more than once.
void PreparerPremieresFenetres();

// Runs the preparation once `fenetre` has been painted for the first time, after that paint has
// reached the screen, from the idle time of the event loop (PreparationAuRepos): the window's own
// first paint never waits for it, nor does any input after it.
void PreparerApresPremierAffichage(QWidget* fenetre);

// Whether the preparation has run to its end in this process.
bool PremieresFenetresPreparees();

// Adds a window area's own first drawing (its controls' sizes and colours, which this layer does
// not know), as a preparation in slices that `preparation` makes (a new run at each call).
void AjouterPreparation(std::function<Tranche()> preparation);

// Draws, off screen, the frame of `controle` if it is an edit, or its panel if it is a button, as
// it is drawn in the window once it is shown, active or not: the style keeps its copy of each, which
// the window's first paint then only copies. `controle` is never shown.
void PreparerCadreOuBouton(QWidget& controle);

// Draws the letters of each text of `textes` as a window's paint draws them, in the text's font and
// once at each quarter of a pixel, off screen: Qt keeps each glyph for every position a line of text
// may give it, and a window showing these texts paints them from that copy. For the texts of a
// window that may be opened before the idle preparation has drawn anything.
void PreparerLettres(const std::vector<std::pair<QFont, QString>>& textes);
// The same in slices, one line of letters at one quarter of a pixel a slice; `textes` is asked for
// by the first slice.
Tranche EnTranchesLettres(std::function<std::vector<std::pair<QFont, QString>>()> textes);

// Runs `tranches`, one slice at each turn of the event loop, while the animator leaves the program
// alone: any input (a key, a click, the wheel, the mouse moved) stops it at once, and it goes on
// only once `repos` has passed without input. Frees the slices once they are all drawn.
class PreparationAuRepos : public QObject {
 public:
  PreparationAuRepos(Tranche tranches, std::chrono::milliseconds repos, QObject* parent = nullptr);
  ~PreparationAuRepos() override;

  bool Finie() const { return !tranches; }
  // Whether input has put it off, until the next rest.
  bool EnAttente() const { return reprise.isActive(); }

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  void Avancer();

  Tranche tranches;
  QTimer pas;
  QTimer reprise;
};

// Called around each slice the program's idle preparation draws, true before and false after: the
// benchmarks measure each slice.
void ObserverTranches(std::function<void(bool avant)> observateur);

}  // namespace tn
