#pragma once
// The change of the interface language, in one place: the settings store keeps the choice, the
// catalogue loads the language's texts, the help file and the printer's texts follow, and every
// open window sets its captions again from the catalogue.

#include <functional>
#include <string>

namespace tn {

// Keeps `code` under "Langue" in the settings store, makes it the catalogue's language, selects
// its help file, gives the printer and the message boxes their texts in that language and has
// every window that keeps a
// AbonnementTraduction set its captions again.
void AppliquerLangue(const std::string& code);

// At start-up: the language kept under "Langue" becomes the catalogue's, with its help file and the
// printer's texts; nothing is written back. Returns the code read (empty when none was kept).
std::string ChargerLangueEnregistree();

// Held by a window for its lifetime: after every change of language, `retraduire` (the window's
// method that sets every caption from the catalogue) runs. Windows retranslate in the order they
// subscribed.
class AbonnementTraduction {
 public:
  explicit AbonnementTraduction(std::function<void()> retraduire);
  ~AbonnementTraduction();
  AbonnementTraduction(const AbonnementTraduction&) = delete;
  AbonnementTraduction& operator=(const AbonnementTraduction&) = delete;

 private:
  std::function<void()> retraduire_;
  friend void RetraduireFenetres();
};

// Has every subscribed window set its captions again (part of AppliquerLangue).
void RetraduireFenetres();

}  // namespace tn
