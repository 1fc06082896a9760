#pragma once
// A stand-in for the web service, in the test's own process: it listens on 127.0.0.1 on a free
// port (plain HTTP, or TLS with the self-signed certificate of tests/data/web), records every
// request with its multipart form decoded into ordered fields, and answers each page from a
// script. It runs on the test's thread: the client's own event loop serves it while a request
// waits, so no thread and no real network are involved.

#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace tn::test {

struct RequeteRecue {
  std::string methode;
  std::string cible;    // path and query as sent
  std::string page;     // what follows the service's folder, without the query
  std::string requete;  // the query, without "?", as sent (percent-encoded)
  std::vector<std::pair<std::string, std::string>> entetes;  // names in lower case
  std::vector<std::pair<std::string, std::string>> champs;   // decoded, in order, duplicates kept
  std::string transfert;                                     // the last part's transfer encoding

  // The first header or field of that name; an empty text when there is none.
  std::string Entete(const std::string& nom) const;
  bool ALEntete(const std::string& nom) const;
  std::string Champ(const std::string& nom) const;
  std::vector<std::string> NomsChamps() const;
};

struct ReponseWeb {
  enum class Mode {
    Normale,    // status, headers, cookies and body
    Fermer,     // the connection is closed without a reply
    Bloquer,    // the request is never answered
    Couper,     // the headers announce more than the body sent, then the connection closes
    Malformee,  // a reply that is no HTTP
  };
  Mode mode = Mode::Normale;
  int code = 200;
  std::string raison = "OK";
  std::string corps;                 // Windows-1252 bytes
  std::vector<std::string> cookies;  // Set-Cookie values, in order
  std::vector<std::pair<std::string, std::string>> entetes;
};

// Shorthands for scripted replies.
ReponseWeb Corps(std::string corps, std::vector<std::string> cookies = {});
ReponseWeb Statut(int code, std::string raison,
                  std::vector<std::pair<std::string, std::string>> entetes = {});
ReponseWeb Mode(ReponseWeb::Mode mode);

// A team's order sheet of one year as the service holds it once the team entered it on the site.
struct FeuilleEquipeWeb {
  int annee = 1;                                            // year index, from 1
  int equipe = 1;                                           // team number, from 1
  std::string saisie = "yes";                               // the sheet is entered ("set")
  std::string verrou = "0";                                 // the sheet is locked ("lock"): "1"
  std::vector<std::pair<std::string, std::string>> ordres;  // name and value, as the site sends them
};

// The service's reply to "app-info-partie.php5": the count of years, then one element per year
// (1 to `annees`) holding its teams' sheets in the order given; element names of its own, since
// the program reads the reply by position only.
std::string XmlOrdresEquipes(const std::vector<FeuilleEquipeWeb>& feuilles, int annees);

// The web game as the service keeps it between requests: its turn and lock, the parameters it
// was created or updated with, and every field of the results and orders uploaded, the standard
// fields of each request left out.
struct PartieServeurWeb {
  int idPartie = 0;          // the id given by the last creation (0: none yet)
  int tour = 1;              // the current turn
  bool verrou = false;       // the current turn is locked
  int synchronisations = 0;  // the date synchronisations received
  std::vector<std::pair<std::string, std::string>> parametres;  // as last created or updated
  std::map<std::string, std::string> resultats;                 // by field name
  std::map<std::string, std::string> ordres;                    // by field name
  std::vector<std::vector<std::pair<std::string, std::string>>> envoisResultats;  // each upload whole
  std::string etat = "<partie><etat>0</etat></partie>";  // the reply of the state query
};

// A small web game as the service keeps it (see ServeurWebTest::ServirPartieWeb): its identifier,
// turn and lock, the state the state query reports, and what it received from the program.
struct PartieWebServie {
  int idAttribue = 12;  // the identifier the creation gives
  int id = -1;          // -1 until the game is created
  int tour = 0;
  bool verrou = false;
  int etat = 1;                   // what "app-info-etat-partie.php5" reports
  bool refuserConnexion = false;  // the log-in page answers "<KO>"
  int creations = 0, miseAJour = 0, synchronisations = 0, changementsTour = 0;
  // The "a" field of the last upload of orders and of results (the last year sent less one);
  // -1 while none came.
  int ordresRecus = -1, resultatsRecus = -1;
  int uploadsOrdres = 0, uploadsResultats = 0;
  // The lock of every turn the service has left, as it was when it left it or as a lock of that
  // turn set it since; the current turn's is `verrou`.
  std::map<int, bool> verrousTours;

  // Whether turn `t` is locked on the service (a turn it never held is open).
  bool TourVerrouille(int t) const {
    if (t == tour) return verrou;
    const auto trouve = verrousTours.find(t);
    return trouve != verrousTours.end() && trouve->second;
  }
};

class ServeurWebTest : public QObject {
 public:
  enum class Securite { Http, Tls };
  static constexpr const char* DOSSIER_SERVICE = "/tn-web/";

  explicit ServeurWebTest(Securite securite = Securite::Http);
  ~ServeurWebTest() override;
  ServeurWebTest(const ServeurWebTest&) = delete;
  ServeurWebTest& operator=(const ServeurWebTest&) = delete;

  // Listens on 127.0.0.1 on a port the system picks. False when it cannot (TLS without backend).
  bool Demarrer();
  // Stops listening and closes every connection: the port then refuses connections.
  void Arreter();
  int Port() const { return port; }
  // "http://127.0.0.1:<port>/tn-web/" (https with TLS), the base address of the service.
  std::string Adresse() const;

  // Queues a reply for `page` (without query). The last reply queued for a page answers every
  // further request to it; a page without a script answers 404.
  void Repondre(const std::string& page, ReponseWeb reponse);
  // True when the next request to `page` is scripted never to be answered (ReponseWeb::Mode::Bloquer).
  bool Bloque(const std::string& page) const;
  // Forgets the replies queued for `page`, which is then answered as it was before them.
  void Retablir(const std::string& page);

  // From now on every page compares the fields "identifiant", "password" and "client" with these
  // and answers `refus` on a mismatch, as the service does when a log-in expired.
  void ExigerIdentifiants(std::string identifiant, std::string password, std::string client,
                          std::string refus = "<KO><LOGIN-FAIL/>Identifiants refuses</KO>");

  // From now on, unless a script is queued for the page, "app-info-partie.php5" answers with the
  // sheets of `feuillesEquipes` for years 1 to `annees`, and "app-tn-lock-tour.php5" answers "<OK>"
  // and marks the sheets of the turn it names locked ("lock") or unlocked ("unlock").
  void ServirOrdresEquipes(int annees);
  std::vector<FeuilleEquipeWeb> feuillesEquipes;

  // From now on, unless a script is queued for the page, the service keeps `partie` and answers
  // the log-in (a session cookie), the turn, turn change, lock, synchronisation, results and
  // orders uploads, the game's creation and update (its id) and the state query (`partie.etat`).
  void ServirPartie();
  PartieServeurWeb partie;

  // From now on, unless a script is queued for the page, the service keeps `partieWeb`: the log-in,
  // the creation and update of the game, its turn (read, moved, locked), the uploads, the date of
  // synchronisation and the state query, with the teams' sheets of `annees` years as above.
  void ServirPartieWeb(int annees);
  PartieWebServie partieWeb;

  std::vector<RequeteRecue> requetes;
  // Called with each request before it is answered (from inside the client's event loop).
  std::function<void(const RequeteRecue&)> surRequete;

 private:
  void Accepter();
  void Lire(QTcpSocket* socket);
  void Traiter(QTcpSocket* socket, RequeteRecue requete);
  ReponseWeb ReponsePour(const RequeteRecue& requete);
  std::optional<ReponseWeb> ReponseOrdresEquipes(const RequeteRecue& requete);
  std::optional<ReponseWeb> ReponsePartie(const RequeteRecue& requete);
  std::optional<ReponseWeb> ReponsePartieWeb(const RequeteRecue& requete);
  bool partieServie = false;

  Securite securite;
  std::unique_ptr<QTcpServer> serveur;
  int port = 0;
  std::map<std::string, std::vector<ReponseWeb>> scripts;
  std::map<QTcpSocket*, std::string> tampons;
  std::vector<QPointer<QTcpSocket>> connexions;
  bool exigerIdentifiants = false;
  std::string identifiant, password, client, refus;
  int anneesEquipes = -1;  // -1: the teams' sheets are not served
  bool servirPartie = false;
};

// Quoted-printable text back to its bytes (soft line breaks removed).
std::string DecoderQuotedPrintable(const std::string& texte);

}  // namespace tn::test
