// The Qt HTTP client against the in-process test service on 127.0.0.1.

#include "platform/ClientHttp.h"

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "tests/support/qt/ServeurWebTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::Corps;
using test::Mode;
using test::ReponseWeb;
using test::ServeurWebTest;
using test::Statut;

// A small reply limit; the time-outs stay generous so that a loaded machine does not fail a
// request that gets its reply, and only the stalled service gets a short one.
ReglagesHttp ReglagesCourts(int inactiviteMs = 10'000) {
  ReglagesHttp reglages;
  reglages.inactiviteMs = inactiviteMs;
  reglages.totalMs = 20'000;
  reglages.tailleMax = 1024;
  return reglages;
}

class ClientHttpFixture : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(serveur.Demarrer()); }

  ResultatHttp Poster(const std::string& page, std::vector<ChampHttp> champs = {}) {
    RequeteHttp requete;
    requete.url = serveur.Adresse() + page;
    requete.champs = std::move(champs);
    return client.PosterFormulaire(requete);
  }

  ServeurWebTest serveur;
  ClientHttpQt client{ReglagesCourts()};
};

TEST_F(ClientHttpFixture, SendsEveryFieldInOrderAndReadsStatusBodyAndCookies) {
  std::string longTexte;
  for (int i = 0; i < 40; ++i) longTexte += "ligne " + std::to_string(i) + " avec = et \xE9 \r\n";
  longTexte += "fin ";  // a blank at the very end survives
  serveur.Repondre("app-test.php5", Corps("<OK>r\xE9ponse", {"PHPSESSID=abc; path=/", "autre=1"}));

  RequeteHttp requete;
  requete.url = serveur.Adresse() + "app-test.php5?idPartie=3&tour=-1";
  requete.champs = {{"a", "a=b"}, {"accent", "\xE9"}, {"a", "deux"}, {"vide", ""}, {"long", longTexte}};
  requete.entetes = {{"Referer", "http://ici/"}, {"Connection", "Keep-Alive"}};
  const ResultatHttp resultat = client.PosterFormulaire(requete);

  ASSERT_EQ(resultat.echec, EchecHttp::Aucun) << resultat.erreur;
  EXPECT_EQ(resultat.code, 200);
  EXPECT_EQ(resultat.ligneStatut, "HTTP/1.1 200 OK");
  EXPECT_EQ(resultat.corps, "<OK>r\xE9ponse");
  ASSERT_EQ(resultat.cookies.size(), 2u);
  EXPECT_EQ(resultat.cookies[0].nom, "PHPSESSID");
  EXPECT_EQ(resultat.cookies[0].texte, "PHPSESSID=abc; path=/");
  EXPECT_EQ(resultat.cookies[1].nom, "autre");

  ASSERT_EQ(serveur.requetes.size(), 1u);
  const test::RequeteRecue& recue = serveur.requetes[0];
  EXPECT_EQ(recue.methode, "POST");
  EXPECT_EQ(recue.page, "app-test.php5");
  EXPECT_EQ(recue.requete, "idPartie=3&tour=-1");
  EXPECT_EQ(recue.Entete("Referer"), "http://ici/");
  EXPECT_EQ(recue.Entete("Connection"), "Keep-Alive");
  EXPECT_EQ(recue.transfert, "quoted-printable");
  const std::vector<std::pair<std::string, std::string>> attendus = {
      {"a", "a=b"}, {"accent", "\xE9"}, {"a", "deux"}, {"vide", ""}, {"long", longTexte}};
  EXPECT_EQ(recue.champs, attendus);
}

TEST_F(ClientHttpFixture, EveryTransportFailureIsNamed) {
  struct Cas {
    const char* nom;
    ReponseWeb reponse;
    const char* erreur;  // a part of the failure's text; empty: any
  };
  const Cas cas[] = {
      {"500", Statut(500, "Internal Server Error"), "HTTP/1.1 500 Internal Server Error"},
      {"404", Statut(404, "Not Found"), "HTTP/1.1 404 Not Found"},
      {"redirect", Statut(302, "Found", {{"Location", "http://127.0.0.1:1/ailleurs"}}), "HTTP/1.1 302 Found"},
      {"stall", Mode(ReponseWeb::Mode::Bloquer), "time-out"},
      {"oversized", Corps(std::string(4096, 'x')), "larger than 1024"},
      {"cut", Mode(ReponseWeb::Mode::Couper), ""},
      {"closed", Mode(ReponseWeb::Mode::Fermer), ""},
      {"malformed", Mode(ReponseWeb::Mode::Malformee), ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    serveur.requetes.clear();
    serveur.Repondre(c.nom, c.reponse);
    RequeteHttp requete;
    requete.url = serveur.Adresse() + c.nom;
    requete.champs = {{"x", "1"}};
    const bool bloque = c.reponse.mode == ReponseWeb::Mode::Bloquer;
    const ResultatHttp resultat =
        ClientHttpQt(ReglagesCourts(bloque ? 200 : 10'000)).PosterFormulaire(requete);
    EXPECT_EQ(resultat.echec, EchecHttp::Transport);
    EXPECT_FALSE(resultat.erreur.empty());
    EXPECT_NE(resultat.erreur.find(c.erreur), std::string::npos) << resultat.erreur;
    // A redirect is not followed: the form goes nowhere else. A connection closed before any
    // reply is not sent again: the service may have done the work.
    EXPECT_EQ(serveur.requetes.size(), 1u);
  }
}

// A service in a thread of its own that answers one request with `entetes` and then up to `taille`
// bytes of body, written as a real server writes: in blocks, each waiting for the system to take
// it, through a small send buffer. It counts what the system took before the client closed the
// connection, so a client that keeps reading lets it write everything.
class ServeurEnFlot {
 public:
  ServeurEnFlot(std::string entetes, std::size_t taille) : arret(arretPromis.get_future()) {
    std::promise<int> portPromis;
    std::future<int> portAttendu = portPromis.get_future();
    fil = std::thread([this, entetes = std::move(entetes), taille, &portPromis] {
      QTcpServer ecoute;
      std::unique_ptr<QTcpSocket> socket;
      if (ecoute.listen(QHostAddress::LocalHost, 0)) {
        portPromis.set_value(ecoute.serverPort());
        if (ecoute.waitForNewConnection(attenteMs)) socket.reset(ecoute.nextPendingConnection());
      } else {
        portPromis.set_value(0);
      }
      if (socket) Servir(*socket, entetes, taille);
      SignalerArret();
    });
    port = portAttendu.get();
  }
  ~ServeurEnFlot() { Attendre(); }
  ServeurEnFlot(const ServeurEnFlot&) = delete;
  ServeurEnFlot& operator=(const ServeurEnFlot&) = delete;

  std::string Adresse() const {
    return "http://127.0.0.1:" + std::to_string(port) + "/tn-web/app-info-partie.php5";
  }
  // Until the service has written the whole body or the system takes no more of it.
  void AttendreArret() { arret.wait_for(std::chrono::milliseconds(attenteMs)); }
  void Attendre() {
    if (fil.joinable()) fil.join();
  }

  int port = 0;
  std::atomic<bool> requeteRecue = false;
  std::size_t ecrits = 0;         // read once Attendre() returned
  bool fermeParLeClient = false;  // likewise

 private:
  static constexpr int attenteMs = 30'000;  // only bounds a broken test: the client ends first
  static constexpr int calmeMs = 300;       // a write that long without progress: the client stopped

  void Servir(QTcpSocket& socket, const std::string& entetes, std::size_t taille) {
    socket.setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 16 * 1024);
    QByteArray requete;
    while (!requete.contains("\r\n\r\n") && socket.waitForReadyRead(attenteMs)) requete += socket.readAll();
    requeteRecue = true;
    socket.write(entetes.data(), qsizetype(entetes.size()));
    socket.waitForBytesWritten(attenteMs);
    const QByteArray bloc(64 * 1024, 'x');
    std::size_t confies = 0;  // handed to the socket, taken by the system or not
    while (confies < taille && socket.state() == QAbstractSocket::ConnectedState) {
      if (socket.bytesToWrite() < bloc.size()) {
        socket.write(bloc);
        confies += std::size_t(bloc.size());
      }
      if (socket.waitForBytesWritten(calmeMs)) continue;
      if (socket.error() != QAbstractSocket::SocketTimeoutError) break;
      SignalerArret();
      if (!socket.waitForBytesWritten(attenteMs)) break;
    }
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(attenteMs)) {
    }
    ecrits = confies - std::size_t(socket.bytesToWrite());
    SignalerArret();
    // Whatever was sent, the client is the one that ends the exchange.
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(attenteMs))
      socket.readAll();
    fermeParLeClient = socket.state() != QAbstractSocket::ConnectedState;
  }
  void SignalerArret() {
    if (arretSignale) return;
    arretSignale = true;
    arretPromis.set_value();
  }

  std::promise<void> arretPromis;
  std::future<void> arret;
  bool arretSignale = false;  // the service's thread only
  std::thread fil;
};

TEST(ClientHttp, AnOversizedReplyIsRefusedWithoutReadingItWhole) {
  constexpr std::size_t trenteDeuxMio = 32u * 1024u * 1024u;
  struct Cas {
    const char* nom;
    std::string entetes;
    std::size_t taille;
  };
  const Cas cas[] = {
      {"no length, a body without end", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", trenteDeuxMio},
      {"a length above the limit, body withheld",
       "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(trenteDeuxMio) + "\r\n\r\n", 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ServeurEnFlot serveur(c.entetes, c.taille);
    ASSERT_NE(serveur.port, 0);
    // The window thread is busy (a slow repaint, say) from the moment the request arrives until
    // the service can write no more: the network layer must not read on meanwhile.
    QTimer occupe;
    QObject::connect(&occupe, &QTimer::timeout, [&] {
      if (!serveur.requeteRecue) return;
      occupe.stop();
      serveur.AttendreArret();
    });
    occupe.start(1);
    RequeteHttp requete;
    requete.url = serveur.Adresse();
    requete.champs = {{"x", "1"}};
    const ResultatHttp resultat = ClientHttpQt(ReglagesCourts()).PosterFormulaire(requete);
    serveur.Attendre();
    EXPECT_EQ(resultat.echec, EchecHttp::Transport);
    EXPECT_EQ(resultat.erreur, "reply larger than 1024 bytes");
    EXPECT_TRUE(serveur.fermeParLeClient);
    // The system's buffers on both ends take some megabytes; a client that read on would let the
    // whole body through.
    EXPECT_LT(serveur.ecrits, trenteDeuxMio / 4) << serveur.ecrits;
  }
}

TEST(ClientHttp, ClosedPortFailsInTheTransport) {
  QTcpServer reserve;
  ASSERT_TRUE(reserve.listen(QHostAddress::LocalHost, 0));
  const int port = reserve.serverPort();
  reserve.close();

  ClientHttpQt client(ReglagesCourts());
  RequeteHttp requete;
  requete.url = "http://127.0.0.1:" + std::to_string(port) + "/tn-web/app-connexion.php5";
  const ResultatHttp resultat = client.PosterFormulaire(requete);
  EXPECT_EQ(resultat.echec, EchecHttp::Transport);
  EXPECT_NE(resultat.erreur.find("refused"), std::string::npos) << resultat.erreur;
}

TEST(ClientHttp, AnAddressWithoutHttpHostIsRefusedBeforeAnythingIsSent) {
  ClientHttpQt client(ReglagesCourts());
  for (const char* url : {"", "app-connexion.php5", "ftp://h/app.php5", "file:///tmp/app.php5",
                          "http:///app.php5", "https://", " http://h/"}) {
    SCOPED_TRACE(url);
    RequeteHttp requete;
    requete.url = url;
    const ResultatHttp resultat = client.PosterFormulaire(requete);
    EXPECT_EQ(resultat.echec, EchecHttp::HoteRequis);
    EXPECT_EQ(resultat.erreur, "host required");
  }
}

TEST(ClientHttp, ASelfSignedCertificateFailsTheRequest) {
  ServeurWebTest serveur(ServeurWebTest::Securite::Tls);
  if (!serveur.Demarrer()) GTEST_SKIP() << "no TLS backend";
  serveur.Repondre("app-connexion.php5", Corps("<OK>", {"PHPSESSID=abc"}));

  ClientHttpQt client(ReglagesCourts());
  RequeteHttp requete;
  requete.url = serveur.Adresse() + "app-connexion.php5";
  requete.champs = {{"password", "secret"}};
  const ResultatHttp resultat = client.PosterFormulaire(requete);
  EXPECT_EQ(resultat.echec, EchecHttp::Transport);
  EXPECT_NE(resultat.erreur.find("certificate"), std::string::npos) << resultat.erreur;
  EXPECT_TRUE(serveur.requetes.empty());
}

TEST_F(ClientHttpFixture, ARequestStartedWhileAnotherRunsIsRefused) {
  ResultatHttp imbriquee;
  serveur.surRequete = [&](const test::RequeteRecue&) {
    ClientHttpQt autre(ReglagesCourts());
    RequeteHttp requete;
    requete.url = serveur.Adresse() + "app-info-tour.php5";
    imbriquee = autre.PosterFormulaire(requete);
  };
  serveur.Repondre("app-connexion.php5", Corps("<OK>"));
  const ResultatHttp resultat = Poster("app-connexion.php5");

  EXPECT_EQ(resultat.echec, EchecHttp::Aucun) << resultat.erreur;
  EXPECT_EQ(imbriquee.echec, EchecHttp::Autre);
  EXPECT_EQ(serveur.requetes.size(), 1u);
  // Once the first request is over, the next one runs.
  serveur.surRequete = nullptr;
  EXPECT_EQ(Poster("app-connexion.php5").echec, EchecHttp::Aucun);
}

TEST(QuotedPrintable, EveryByteSurvivesAndNoLineExceeds76Characters) {
  std::string octets;
  for (int i = 0; i < 256; ++i) octets += static_cast<char>(i);
  octets += std::string(200, 'a') + " \t \r\n  ";
  const std::string encode = EncoderQuotedPrintable(octets);
  EXPECT_EQ(test::DecoderQuotedPrintable(encode), octets);
  std::size_t debut = 0;
  for (std::size_t fin; (fin = encode.find("\r\n", debut)) != std::string::npos; debut = fin + 2) {
    EXPECT_LE(fin - debut, 76u);
    EXPECT_EQ(encode[fin - 1], '=');  // only soft breaks: a line end of the value is encoded
  }
  EXPECT_LE(encode.size() - debut, 76u);
  EXPECT_EQ(EncoderQuotedPrintable("a=b"), "a=3Db");
  EXPECT_EQ(EncoderQuotedPrintable("fin "), "fin=20");
  EXPECT_EQ(EncoderQuotedPrintable(""), "");
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
