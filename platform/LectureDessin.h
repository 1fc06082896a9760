#pragma once
// What a drawing says in words: the texts a routine draws on a canvas, gathered into the lines a
// reader reads, top to bottom and, on a line, left to right (a line of a statement: its label and
// its figures). A drawn window gives them to the accessibility layer, so that a screen reader reads
// what the eye reads.

#include <string>
#include <vector>

#include "platform/CanvasRelais.h"

namespace tn {

// A text as it was drawn: its cell and its characters.
struct TexteDessine {
  Rect cellule;
  std::string texte;
};

// A line of reading: its texts from left to right, joined by a blank, or by SEPARATEUR_CELLULES where
// they stand apart as cells, and the rectangle that holds them.
struct LigneLue {
  std::string texte;
  Rect zone;
};

// What a line puts between two cells of a table, which a screen reader pauses on.
inline constexpr const char* SEPARATEUR_CELLULES = "; ";

// The texts gathered into lines: two texts are on one line when their cells overlap over more than
// half the height of the lower one. Lines come from top to bottom, texts on a line from left to
// right; a text drawn twice at one place (a shadow, a bold by overprint) is read once, and a text of
// blanks not at all.
std::vector<LigneLue> LignesDeLecture(std::vector<TexteDessine> textes);

// Lines told in words rather than drawn as texts (a chart's series, a plot's points), one under the
// other in `zone`, each in a band of its own from the top: a reader's review, which reads by place
// on screen, reads them in order, each as a line of its own.
std::vector<LigneLue> LignesEnBandes(std::vector<std::string> textes, const Rect& zone);

// A canvas that hands everything to its target, as CanvasRelais does, and keeps every text drawn
// through it with its cell, even while it draws nothing.
class CanvasLecteur : public CanvasRelais {
 public:
  using CanvasRelais::CanvasRelais;

  const std::vector<TexteDessine>& Textes() const { return textes; }
  std::vector<LigneLue> Lignes() const { return LignesDeLecture(textes); }

 protected:
  void DessinerTexte(int x, int y, const std::string& texte) override;

 private:
  std::vector<TexteDessine> textes;
};

}  // namespace tn
