#pragma once
// A widget that draws its texts itself (a report page, a table drawn on a canvas) has no child a
// screen reader could read. Such a widget derives from DessinLisible as well and keeps the lines it
// drew; the accessibility layer then shows it as a document whose children are those lines, each
// with its text and its place on screen, in reading order.

#include <QWidget>
#include <functional>
#include <vector>

#include "platform/LectureDessin.h"

class QAccessibleEvent;

namespace tn {

class DessinLisible {
 public:
  DessinLisible();
  virtual ~DessinLisible() = default;

  // The lines drawn, in the widget's coordinates, in reading order.
  const std::vector<LigneLue>& LignesLues() const { return lignes; }
  // Counts the changes of the lines: the accessibility layer builds its children again after one.
  int VersionLignes() const { return version; }

 protected:
  // The lines drawn now, told to the accessibility layer when they differ from the last ones.
  void DefinirLignesLues(QWidget& soi, std::vector<LigneLue> nouvelles);

 private:
  std::vector<LigneLue> lignes;
  int version = 0;
};

// Hands `evenement` to a screen reader through the platform's bridge, and first to the test seam's
// witness.
void EnvoyerAuLecteur(QAccessibleEvent& evenement);

// Test seam: `temoin` sees each notice sent by EnvoyerAuLecteur (a drawing's about its lines, a
// news line's about its news), as it goes (Qt hands them to no one while no bridge of the platform
// reads); an empty function removes it.
void DefinirTemoinLignesLues(std::function<void(QAccessibleEvent&)> temoin);

}  // namespace tn
