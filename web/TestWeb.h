#pragma once
// The connection test of the developer's window: once a second a quiet log-in and a query of the
// web game's state, one line per attempt; a click stops or restarts the attempts and tells
// whether a request is on the wire.

#include <optional>
#include <string>

class QWidget;

namespace tn {

class WebModule;

class TestWeb {
 public:
  // `module` null: web games are not offered and no attempt is made.
  TestWeb(WebModule* module, QWidget* fenetre) : module(module), fenetre(fenetre) {}

  // One attempt; the line to append, or nothing when the attempt was skipped because a request
  // (or a message box of an earlier attempt) is still running.
  std::optional<std::string> Tick();
  // Stops or restarts the attempts; the line to append.
  std::string Clic();

  bool testActif = false;       // the button's view: false at first although the attempts run
  int compteurTests = 0;        // attempts since the window opened or the last click
  bool minuterieActive = true;  // the attempts run from the start

 private:
  WebModule* module;
  QWidget* fenetre;
  bool enCours = false;
};

}  // namespace tn
