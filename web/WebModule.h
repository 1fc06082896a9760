#pragma once
// The client of the web service through which a web game is played: the base address of the
// service, the framing of every request (WebModule::post), the log-in (WebModule::authentification)
// and the wait panel laid over the window while a request blocks it. One instance for the run,
// ClientWeb(), made at start-up when web games are offered and never destroyed.
//
// Texts are UTF-8 here as everywhere in memory; fields, queries and replies pass the one
// Windows-1252 codec at the wire. Every request carries the credentials in its own form, since
// nothing of one exchange (connection, cookie, header) reaches the next.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "files/SuiviSiteWeb.h"
#include "model/GameTypes.h"
#include "platform/ClientHttp.h"

class QWidget;

namespace tn {

// Where the service is when no "site.web" says otherwise: a placeholder to be replaced by a
// "site.web" beside the program or in the working folder (see the README).
inline constexpr const char* ADRESSE_SERVICE_INTEGREE = "https://tarnelio.example/tn-web/";
inline constexpr const char* NOM_FICHIER_SITE = "site.web";
// "site.web" gives at most this many characters of its first line.
inline constexpr std::size_t LONGUEUR_MAX_SITE = 499;

// The log-in's page and the cookie that proves a session.
inline constexpr const char* PAGE_CONNEXION = "app-connexion.php5";
inline constexpr const char* COOKIE_SESSION = "PHPSESSID";

// Log-in results.
enum ResultatConnexion : int {
  ConnexionRefusee = 0,  // the service refused the credentials (its explanation was shown)
  Connecte = 1,          // the session cookie came back
  NonConnecte = 2,       // no session cookie, or no connection after the retries
  // The user cancelled the credentials dialog, or the caller's check once it was answered refused
  // (authentification's `apresIdentifiants`); nothing was sent.
  ConnexionAnnulee = 3,
};

struct ChampWeb {
  std::string nom;
  std::string valeur;  // UTF-8
};
// A form's fields in the order they are sent; a name may come twice.
using FormulaireWeb = std::vector<ChampWeb>;

// A page of the service and its query, each value percent-encoded when the address is built.
struct AdresseWeb {
  AdresseWeb(const char* page) : page(page) {}
  AdresseWeb(std::string page, std::vector<std::pair<std::string, std::string>> requete = {})
      : page(std::move(page)), requete(std::move(requete)) {}
  std::string page;
  std::vector<std::pair<std::string, std::string>> requete;
};

// The wait panels laid over a window while a request blocks it (the window is web/ui/AttenteWeb).
class PanneauxAttente {
 public:
  virtual ~PanneauxAttente() = default;
  // Lays a panel reading `legende` over `parent` (never null), across its lower part or, when
  // `dansDialogue`, white and flat at the top of the wait dialog; shows and paints it at once.
  virtual QWidget* Afficher(QWidget* parent, const std::string& legende, bool dansDialogue) = 0;
  // Removes the panel and repaints the window it lay on, without running pending events.
  virtual void Fermer(QWidget* panneau) = 0;
};

struct CollaborateursWeb {
  // Makes the HTTP client of the next request; empty: the Qt client.
  std::function<std::unique_ptr<ClientHttp>()> fabriqueClient;
  // The wait panels; null: no panel is shown.
  PanneauxAttente* panneaux = nullptr;
  // The pause between two log-in attempts, which blocks the thread; empty: a real sleep.
  std::function<void(int millisecondes)> pause;
};

class WebModule {
 public:
  WebModule(QWidget* proprietaire, CollaborateursWeb collaborateurs = {});
  WebModule(const WebModule&) = delete;
  WebModule& operator=(const WebModule&) = delete;

  // A fresh HTTP client for the next request: no connection or cookie survives it.
  void resetHttp();

  // The base address: the first line of "site.web" in the working folder, else beside the
  // program, else the built-in address; a first line that is no http:// or https:// address with
  // a host is passed over. Never looked up in the current folder.
  static std::string getUrlSite();

  // `urlSite` + page + "?" + the query, its values percent-encoded (Windows-1252 bytes).
  std::string url(const AdresseWeb& adresse) const;

  // Sends the caller's fields followed by the standard ones to `adresse` and returns the reply's
  // text, or nothing when the service refused ("<KO>") or the request failed; that failure has
  // then been shown (and logged, unless a refusal). A "<LOGIN-FAIL/>" refusal logs in again and
  // sends the request once more.
  std::optional<std::string> post(QWidget* parent, const AdresseWeb& adresse,
                                  const FormulaireWeb& formData = {});

  // The server's current turn of the web game, and whether it is locked: true with `tour` set when
  // a turn in 1..NombreAnnees was read, the lock flag then taken from the reply when it gives one
  // (1 locked, any other number open, a word locked). False when nothing was read (log-in
  // refused, no reply, a reply that is no XML or without a valid turn), the flag unchanged; the
  // user was told unless the log-in was refused.
  bool lireTourCourant(QWidget* parent, int& tour);
  // The same, 1 when no turn was read.
  int getTourCourant(QWidget* parent);
  // Moves the server to turn `tour`, left unlocked unless `verrouille`. True when the service
  // answered "<OK>"; any other reply is shown by its text (ExtraitReponse). A turn outside 1..NombreAnnees
  // sends nothing (error line, false).
  bool changementTourCourant(QWidget* parent, int tour, bool verrouille = false);
  // Locks (or unlocks) the teams' orders of turn `tour`. True only when the service answered
  // "<OK>"; any other reply (a web page, a text cut short, nothing) gets an error line and the
  // message that the turn was not locked, with the reply's text; the request layer has shown its
  // own failures. A turn outside 1..NombreAnnees sends nothing (error line, false).
  bool lockTour(QWidget* parent, bool lock, int tour);
  // Tells the service that the web game was just synchronised. No log-in beforehand: an expired
  // log-in is renewed by the request layer.
  void updateDateSynchro(QWidget* parent);

  // Copies to the service the orders of the unbroken run of stored years from year 1, every firm
  // in play, then "a", the last year sent (0 for none); no year past `derniereAnnee`. True when the
  // service answered "<OK>"; another reply gives an error line, a refused log-in or a failure of the
  // request layer its message.
  bool uploadOrdres(QWidget* parent, int derniereAnnee = NB_ANNEES_MAX);

  // Publishes the results of the unbroken run of stored years from the range's first year (all
  // years for -1, else that year alone), every firm in play and each year's market figures, then
  // "a", the range's last year less one. True when the service answered "<OK>"; any other reply is
  // shown. A year outside -1 and 1..NombreAnnees sends nothing (error line, false).
  bool uploadResultats(QWidget* parent, int annee);

  // The web game's parameters as the service keeps them, in the order it reads them.
  static FormulaireWeb formulairePartie();
  // Creates the web game from the local game: true when the service gave a valid identifier,
  // then stored in webIdPartie with TourWeb 1, open; false changes nothing (the failure was shown).
  // Nothing is sent unless the log-in opened a session. A local game whose creation reached the
  // service without a readable reply may exist there already: it is not created again unless the
  // animator says so (a question whose default sends nothing). `avantEnvoi`, when given, is asked
  // once the credentials dialog is answered, before the log-in request goes out (that box may have
  // stayed open a long time), and again once the log-in is done, before the creation request: false
  // sends nothing more (the caller has told why).
  bool creationPartie(QWidget* parent, const std::function<bool()>& avantEnvoi = {});
  // Sends the parameters again for the existing web game: true when the service gave a valid
  // identifier, stored in webIdPartie; false keeps webIdPartie (the failure was shown).
  bool updatePartie(QWidget* parent);
  // The web game's state on the service, after showing the error and information texts that the
  // service attaches; -1 for an error, no usable reply or a cancelled log-in.
  int getInfoEtatPartie(QWidget* parent);
  // A quiet log-in without dialog or panel, for the connection test window: "OK" when a session
  // opened, "3" when not logged in or a credential is missing (nothing sent), else a short text.
  std::string testConnexion();
  // True while a request of this module is on the wire.
  bool requeteEnCours() const { return requetesEnCours > 0; }

  // Logs in: shows the credentials dialog when a credential is missing or the module is not
  // logged in, then posts the standard fields to the log-in page, retrying a connection that
  // fails three times, a second apart. Returns a ResultatConnexion. `apresIdentifiants`, when given,
  // is asked once the credentials dialog was answered with OK, before the log-in request: false
  // sends nothing and gives ConnexionAnnulee (the caller has told why).
  int authentification(QWidget* parent, const std::function<bool()>& apresIdentifiants = {});

  // The wait panel over `parent` reading "exchanging data (detail), please wait"; "0" is no
  // detail. Null when `parent` is null. Close it with fermerAttente (null is accepted).
  QWidget* afficherAttente(QWidget* parent, const std::string& detail);
  void fermerAttente(QWidget* panneau);

  // Accented letters of the table to their plain small letter, the typographic apostrophe and the
  // guillemets to their ASCII forms; every other character stays. Works on characters.
  static std::string supprimerAccents(std::string texte);

  // The fields every request ends with: credentials, mode, edition, build, version.
  static FormulaireWeb champsStandard();

  std::string urlSite;
  bool connecte = false;
  // What the last log-in gave (a ResultatConnexion): a step that failed on a refused log-in may be
  // done again once the animator has logged in anew.
  int derniereConnexion = Connecte;
  std::string derniereReponse;      // the text of the last reply post received
  std::string derniereLigneStatut;  // its status line
  // The last request of post reached the service and its reply was lost on the way back.
  bool derniereReponsePerdue = false;
  // The local game (its file's name) whose creation reached the service without a readable reply:
  // the service may hold it, and a second creation would make a second game there. The record
  // beside the game file keeps it for the next runs; this copy covers a record that could not be
  // written.
  std::optional<std::string> creationSansReponse;
  bool attenteDansDialogue = false;
  // Set for the length of one operation (RAII, see ConsequencesEchec): what a refused log-in
  // leaves undone, told in the one box of the service's refusal, and the catalogue key of what a
  // request whose reply was lost may have done on the service.
  std::string suiteRefus;
  std::string cleReponsePerdue = "WebModule_ReponsePerdue";
  // Shows the web settings dialog over `parent`: true when closed with OK (credentials set),
  // false when cancelled. Empty until that dialog exists: a log-in that needs it is cancelled.
  std::function<bool(QWidget* parent)> demanderIdentifiants;

 private:
  std::optional<std::string> poster(QWidget* parent, const AdresseWeb& adresse, const FormulaireWeb& champs,
                                    bool repeterApresConnexion);
  int connecter(QWidget* parent, const std::function<bool()>& apresIdentifiants);
  RequeteHttp requete(const AdresseWeb& adresse, const FormulaireWeb& champs) const;
  void signalerEchec(const ResultatHttp& resultat, const std::string& page);
  ResultatHttp envoyer(const RequeteHttp& demande);

  QWidget* proprietaire;
  CollaborateursWeb collaborateurs;
  // Shared with the request that runs on it, so that a request started meanwhile (from a
  // timer's handler) and its reset cannot destroy the client under the running one.
  std::shared_ptr<ClientHttp> IdHTTP;
  int requetesEnCours = 0;
};

// What the failures of one operation mean for it, told in the failure's own box; the module's
// former texts come back when the operation ends.
class ConsequencesEchec {
 public:
  ConsequencesEchec(WebModule& module, std::string suiteRefus, std::string cleReponsePerdue)
      : module(module),
        suiteAvant(std::exchange(module.suiteRefus, std::move(suiteRefus))),
        cleAvant(std::exchange(module.cleReponsePerdue, std::move(cleReponsePerdue))) {}
  ~ConsequencesEchec() {
    module.suiteRefus = std::move(suiteAvant);
    module.cleReponsePerdue = std::move(cleAvant);
  }
  ConsequencesEchec(const ConsequencesEchec&) = delete;
  ConsequencesEchec& operator=(const ConsequencesEchec&) = delete;

 private:
  WebModule& module;
  std::string suiteAvant;
  std::string cleAvant;
};

// Keeps a wait panel over a window for the length of an operation, whatever way it ends.
class AttenteWebEnCours {
 public:
  AttenteWebEnCours(WebModule& module, QWidget* parent, const std::string& detail)
      : module(module), panneau(module.afficherAttente(parent, detail)) {}
  ~AttenteWebEnCours() { module.fermerAttente(panneau); }
  AttenteWebEnCours(const AttenteWebEnCours&) = delete;
  AttenteWebEnCours& operator=(const AttenteWebEnCours&) = delete;

 private:
  WebModule& module;
  QWidget* panneau;
};

// A step of a web exchange that the animator sees as one (the opening of a game, the upload of
// its results, the fetch of the teams' orders, the lock of a turn). While one runs, the failures
// that the requests would show go to the log only; the step shows one message of its own, naming
// itself and what the animator can do, at its first failure. Steps nest: only the outermost
// shows a message, once.
class EtapeWeb {
 public:
  // The catalogue keys of the step's message and of its title.
  explicit EtapeWeb(std::string cleMessage, std::string cleTitre = "WebModuleEchecAcces_Title");
  ~EtapeWeb();
  EtapeWeb(const EtapeWeb&) = delete;
  EtapeWeb& operator=(const EtapeWeb&) = delete;

  // The step failed: its message, unless one was shown already for the outermost step.
  void Echouer();
  // The same with a message of its own in place of the step's, under the step's title.
  void Echouer(const std::string& texte);

 private:
  std::string cleMessage;
  std::string cleTitre;
};

// A failure of the web service: during a step, a log line; otherwise a message box.
void SignalerEchecWeb(const std::string& texte, const std::string& titre);

// The record beside the current game's file of what the site may hold that the file cannot say
// (files/SuiviSiteWeb.h), read from the disk at every call so that it outlives the run; empty
// for a game without a file name. Noter writes it at once, a failure going to the log.
SuiviSiteWeb SuiviSitePartie();
void NoterSuiviSitePartie(const SuiviSiteWeb& suivi);
// The game was the file of `ancienNom` and has just been written under NomFichierPartie, named anew
// before the write (the save under another name): its record follows it (DeplacerSuiviSite), a
// failure going to the log.
void SuiviSiteSuitPartie(const std::string& ancienNom);
// Before that write: the record of `ancienNom` goes beside NomFichierPartie too (CopierSuiviSite),
// so that a stop between the write and SuiviSiteSuitPartie leaves it with the game. What stood there
// is given back for RetablirSuiviSite when the write does not happen.
std::optional<SuiviSiteRemplace> SuiviSiteAccompagnePartie(const std::string& ancienNom);

// A turn that a web command may carry: one of the game's years.
bool TourWebValide(int tour);

// The part of a text of the service from character `position` (from 1) of `longueur` characters:
// empty when the length is below 1 or the position lies past the end, stopping at the end. Every
// cut of a reply goes through it. Characters, not bytes.
std::string Milieu(const std::string& texte, int position, int longueur);
int NombreCaracteres(const std::string& texte);

// A reply of the service quoted to the animator: its text without markup (tags as blanks, runs of
// blanks as one; the reply as it came when markup is all it holds), cut to LONGUEUR_EXTRAIT_REPONSE
// characters, the last one then "…".
inline constexpr int LONGUEUR_EXTRAIT_REPONSE = 200;
std::string ExtraitReponse(const std::string& reponse);
// The same for a reply that did not say "<OK>" to a request with an effect; an empty reply is
// named as such, so that the box never quotes nothing.
std::string CitationReponse(const std::string& reponse);

// The game's name on the service: what follows the last slash or backslash of the
// game file's path, or the whole path when it has none.
std::string NomPartieWeb(const std::string& chemin);

// The run's web client: the one made at start-up (web/ui/CreationWebModule) or installed by a
// test; null when web games are not offered.
WebModule* ClientWeb();

// Installs `module` (not owned) as the run's web client; nullptr leaves the run without one.
void DefinirClientWeb(WebModule* module);

}  // namespace tn
