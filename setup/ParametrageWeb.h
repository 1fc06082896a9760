#pragma once
// The web connection settings as the web settings dialog shows and changes them: the entity, the
// login and the password sent with every request, the web game's identifier and the service's
// base address. The login and the entity outlive the run in the settings store ("webLogin",
// "webClient"); the password lives in memory only, for the run, and is never written anywhere.

#include <string>

namespace tn {

class WebModule;

// The dialog's client height unfolded, and how much folding the advanced settings takes off (the
// group's height less the button's that stands in its place).
constexpr int HAUTEUR_PARAMETRAGE_WEB = 202;
constexpr int LARGEUR_PARAMETRAGE_WEB = 363;
constexpr int HAUTEUR_GROUPE_AVANCE = 75;
constexpr int HAUTEUR_BOUTON_AVANCE = 25;

class ParametrageWeb {
 public:
  // module: the run's web client, whose address and logged-in flag the dialog changes (null when
  // web games are not offered).
  explicit ParametrageWeb(WebModule* module);

  // On showing: the credentials in memory, or the login and entity kept in the settings store when
  // neither is known, the password emptied after a refused log-in; the next request logs in again
  // with what the dialog ends with.
  void Afficher();

  std::string client, login, motDePasse, site;
  // The field that takes the keyboard: the first empty one in their order on screen, so that what
  // the animator types at once goes where it is missing. None when all are filled.
  enum class Champ { Aucun, Client, Login, MotDePasse };
  Champ champFocus = Champ::Aucun;
  // A web game shows its identifier, read-only; a local game hides it.
  bool IdVisible() const;
  std::string TexteId() const;

  // OK: the texts, trimmed of blanks, become the credentials and the address of the run; the
  // login and the entity are kept in the settings store.
  void Accepter();

  // The advanced settings: folded at every showing.
  bool parametresAvancesAffiches = false;
  // Folds or unfolds them and returns the client height the dialog takes.
  int BasculerParametresAvances(int hauteur);
  // The client height of the folded dialog.
  static int HauteurRepliee() {
    return HAUTEUR_PARAMETRAGE_WEB - HAUTEUR_GROUPE_AVANCE + HAUTEUR_BOUTON_AVANCE;
  }

 private:
  WebModule* module;
};

}  // namespace tn
