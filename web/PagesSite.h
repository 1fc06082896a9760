#pragma once
// The pages of the web game's site that the animator opens in the browser: the orders the teams
// entered and the teams of the game. The address names the game and the animator's account but
// never carries the password, which would stay in the browser's history and in the site's logs;
// the site asks for it itself.

#include <string>

class QWidget;

namespace tn {

class WebModule;

enum class PageSite { Ordres, Equipes };

// The page's address on `module`'s site for the game in memory: idPartie, identifiant, client and
// source=tn, each value percent-encoded from its Windows-1252 bytes.
std::string AdressePageSite(const WebModule& module, PageSite page);

// Logs in first (the credentials dialog may show over `parent`), then opens the page in the
// browser whatever the log-in gave: the site asks again when it must. The address is not logged.
void OuvrirPageSite(WebModule& module, QWidget* parent, PageSite page);

}  // namespace tn
