#pragma once
// The HTTP client of the web exchange: one synchronous POST of a multipart form, with the cookies
// that the reply sets. Nothing carries over from one request to the next: each request gets its
// own connection manager and cookie store, so a cookie or a header of one exchange never reaches
// another. Field values, the reply body and the error texts are bytes as they travel (the web
// service speaks Windows-1252); the caller converts them at its edge.

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tn {

struct ChampHttp {
  std::string nom;
  std::string valeur;  // Windows-1252 bytes
};

struct CookieHttp {
  std::string nom;
  std::string texte;  // as the server set it: name=value followed by its attributes
};

struct RequeteHttp {
  std::string url;                                           // absolute http(s) address
  std::vector<ChampHttp> champs;                             // in the order they are sent
  std::vector<std::pair<std::string, std::string>> entetes;  // extra request headers
};

// Why a request gave no reply.
enum class EchecHttp {
  Aucun,
  HoteRequis,  // the address is not http(s) with a host: nothing was sent
  Transport,   // connection, TLS, time-out, oversized reply, or a status that is no success
  Autre,       // anything else (a request started while another one runs)
};

// What cut a request short that the client can name itself, for the interface to say it in its
// own language; the failure's text (ResultatHttp::erreur) keeps the words of the network layer
// for the log.
enum class CoupureHttp {
  Aucune,       // none of these: the failure's text says it
  TropGrande,   // the reply passed `limite` bytes
  SansDonnees,  // nothing came for `limite` ms
  Incomplete,   // the reply was not whole after `limite` ms
  SansReponse,  // the connection closed before any reply
};

struct ResultatHttp {
  EchecHttp echec = EchecHttp::Aucun;
  std::string erreur;               // the failure's text, UTF-8 (the network layer's, maybe translated)
  int code = 0;                     // the status code
  std::string ligneStatut;          // "HTTP/1.1 200 OK"
  std::string corps;                // the body's bytes
  std::vector<CookieHttp> cookies;  // those the reply set, in their order
  // The whole request reached the service, whose reply then never came whole (the connection
  // closed, a time-out): the service may have acted on it.
  bool reponsePerdue = false;
  CoupureHttp coupure = CoupureHttp::Aucune;
  long long limite = 0;  // the size or the time of the limit passed (see CoupureHttp)
};

class ClientHttp {
 public:
  virtual ~ClientHttp() = default;
  virtual ResultatHttp PosterFormulaire(const RequeteHttp& requete) = 0;
};

// Limits of one request. A server that sends nothing for `inactiviteMs`, or has not finished
// after `totalMs`, or sends more than `tailleMax` bytes, fails the request in the transport.
struct ReglagesHttp {
  int inactiviteMs = 30'000;
  int totalMs = 120'000;
  std::size_t tailleMax = 8u * 1024u * 1024u;
};

// The client over Qt Network. While a request runs, a local event loop keeps the windows painted
// and timers running but takes no user input; a request started from inside that loop (a timer's
// handler) is refused with EchecHttp::Autre. Redirects are not followed, since they would carry
// the form elsewhere: a 3xx reply is a transport failure named by its status line, like any
// status from 400 on. Certificate errors are never ignored.
class ClientHttpQt final : public ClientHttp {
 public:
  explicit ClientHttpQt(ReglagesHttp reglages = {});
  ResultatHttp PosterFormulaire(const RequeteHttp& requete) override;

 private:
  ReglagesHttp reglages;
};

// True when `adresse` (UTF-8) is one the client sends to: a valid http:// or https:// address
// with a host. Any other fails a request with EchecHttp::HoteRequis before anything is sent.
bool AdresseHttpValide(const std::string& adresse);

// A value in the quoted-printable transfer encoding of MIME: printable ASCII stays (but "="),
// blanks stay unless they end a line, every other byte is "=XX", and lines are cut by soft breaks
// so that none exceeds 76 characters.
std::string EncoderQuotedPrintable(const std::string& octets);

}  // namespace tn
