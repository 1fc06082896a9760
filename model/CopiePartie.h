#pragma once
// A copy of the game data, taken item by item from the one list of items, so that a reader can
// work on the game in memory and put it back exactly as it was when the file turns out bad.

#include <functional>
#include <memory>
#include <vector>

#include "model/GameData.h"

namespace tn {

class CopiePartie {
 public:
  // Copies every item of the families that `familles` accepts (every item when it is empty).
  explicit CopiePartie(std::function<bool(Famille)> familles = {});
  ~CopiePartie();
  CopiePartie(const CopiePartie&) = delete;
  CopiePartie& operator=(const CopiePartie&) = delete;

  // Puts every copied item back.
  void Restaurer() const;

  // True when every copied item still holds its copy; floats are compared bit for bit, so that
  // a NaN equals itself and a change of sign of a zero shows.
  bool Identique() const;

  // The names of the copied items that differ from their copy, in the order of the list.
  std::vector<std::string_view> Differences() const;

  struct Element;

 private:
  std::vector<std::unique_ptr<Element>> elements_;
};

}  // namespace tn
