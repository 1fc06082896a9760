#include "platform/ClientHttp.h"

#include <QEventLoop>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cstring>

namespace tn {

namespace {
namespace TN_FICHIER {

// Set while a request runs its event loop: a timer's handler that posts meanwhile is refused,
// since the outer request would otherwise wait behind it.
bool requeteEnCours = false;

// What the network layer may read ahead of this thread.
constexpr std::size_t blocLecture = 64u * 1024u;

class GardeRequete {
 public:
  GardeRequete() { requeteEnCours = true; }
  ~GardeRequete() { requeteEnCours = false; }
  GardeRequete(const GardeRequete&) = delete;
  GardeRequete& operator=(const GardeRequete&) = delete;
};

ResultatHttp Echec(EchecHttp echec, std::string erreur) {
  ResultatHttp resultat;
  resultat.echec = echec;
  resultat.erreur = std::move(erreur);
  return resultat;
}

QByteArray Octets(const std::string& texte) {
  return QByteArray(texte.data(), qsizetype(texte.size()));
}
std::string Texte(const QByteArray& octets) {
  return std::string(octets.constData(), std::size_t(octets.size()));
}

// Form-data names travel inside a quoted header parameter.
QByteArray NomEchappe(const std::string& nom) {
  QByteArray sortie;
  for (char c : nom) {
    if (c == '"' || c == '\\') sortie += '\\';
    if (c == '\r' || c == '\n') continue;
    sortie += c;
  }
  return sortie;
}

// A multipart form-data body: one part per field, in order, each value quoted-printable.
QByteArray Formulaire(const std::vector<ChampHttp>& champs, const QByteArray& frontiere) {
  QByteArray corps;
  for (const ChampHttp& champ : champs) {
    corps += "--" + frontiere + "\r\n";
    corps += "Content-Disposition: form-data; name=\"" + NomEchappe(champ.nom) + "\"\r\n";
    corps += "Content-Type: text/plain; charset=windows-1252\r\n";
    corps += "Content-Transfer-Encoding: quoted-printable\r\n\r\n";
    corps += Octets(EncoderQuotedPrintable(champ.valeur)) + "\r\n";
  }
  return corps + "--" + frontiere + "--\r\n";
}

// A boundary no field's text holds but by chance: 24 random letters and digits.
QByteArray Frontiere() {
  static constexpr char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  QByteArray frontiere = "----tn-form-";
  for (int i = 0; i < 24; ++i) frontiere += alphabet[QRandomGenerator::global()->bounded(62)];
  return frontiere;
}

// The body of a request, readable once. Qt's HTTP layer sends a request again on its own when the
// connection closes before any reply, as long as it can read the body a second time: a creation
// the service did before the connection dropped would then be done twice. A body that cannot be
// read again makes Qt fail the request instead, and only the callers that mean to try again (the
// log-in) do so, knowingly.
class CorpsLuUneFois final : public QIODevice {
 public:
  explicit CorpsLuUneFois(QByteArray octets) : octets(std::move(octets)) { open(QIODevice::ReadOnly); }
  bool isSequential() const override { return true; }
  bool seek(qint64) override { return false; }
  bool reset() override { return false; }
  qint64 bytesAvailable() const override { return octets.size() - lus + QIODevice::bytesAvailable(); }

 protected:
  qint64 readData(char* donnees, qint64 taille) override {
    const qint64 n = std::min<qint64>(taille, octets.size() - lus);
    if (n <= 0) return -1;
    std::memcpy(donnees, octets.constData() + lus, std::size_t(n));
    lus += n;
    return n;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  QByteArray octets;
  qint64 lus = 0;
};

}  // namespace TN_FICHIER
}  // namespace

std::string EncoderQuotedPrintable(const std::string& octets) {
  static constexpr char hexa[] = "0123456789ABCDEF";
  constexpr std::size_t longueurMax = 75;  // plus the "=" of a soft break: 76
  std::string sortie;
  std::size_t ligne = 0;
  for (std::size_t i = 0; i < octets.size(); ++i) {
    const auto c = static_cast<unsigned char>(octets[i]);
    const bool blanc = c == ' ' || c == '\t';
    const bool dernier = i + 1 == octets.size();
    std::string jeton;
    if ((c >= 33 && c <= 126 && c != '=') || (blanc && !dernier)) {
      jeton = static_cast<char>(c);
    } else {
      jeton = {'=', hexa[c >> 4], hexa[c & 0x0F]};
    }
    if (ligne + jeton.size() > longueurMax) {
      sortie += "=\r\n";
      ligne = 0;
    }
    sortie += jeton;
    ligne += jeton.size();
  }
  return sortie;
}

bool AdresseHttpValide(const std::string& adresse) {
  const QUrl url(QString::fromUtf8(adresse.data(), qsizetype(adresse.size())), QUrl::StrictMode);
  const QString schema = url.scheme().toLower();
  return url.isValid() && (schema == "http" || schema == "https") && !url.host().isEmpty();
}

ClientHttpQt::ClientHttpQt(ReglagesHttp reglages) : reglages(reglages) {}

ResultatHttp ClientHttpQt::PosterFormulaire(const RequeteHttp& requete) {
  if (TN_FICHIER::requeteEnCours)
    return TN_FICHIER::Echec(EchecHttp::Autre, "a web request is already running");

  if (!AdresseHttpValide(requete.url)) return TN_FICHIER::Echec(EchecHttp::HoteRequis, "host required");
  const QUrl url(QString::fromUtf8(requete.url.data(), qsizetype(requete.url.size())), QUrl::StrictMode);

  TN_FICHIER::GardeRequete garde;
  QNetworkAccessManager gestionnaire;
  gestionnaire.setCookieJar(new QNetworkCookieJar(&gestionnaire));
  gestionnaire.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);

  QNetworkRequest demande(url);
  demande.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
  demande.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  for (const auto& [nom, valeur] : requete.entetes)
    demande.setRawHeader(TN_FICHIER::Octets(nom), TN_FICHIER::Octets(valeur));

  // Streamed from a body read once, so that no request is ever sent twice (see CorpsLuUneFois);
  // a streamed body must announce its length.
  const QByteArray frontiere = TN_FICHIER::Frontiere();
  auto* corpsRequete = new TN_FICHIER::CorpsLuUneFois(TN_FICHIER::Formulaire(requete.champs, frontiere));
  demande.setHeader(QNetworkRequest::ContentTypeHeader,
                    "multipart/form-data; boundary=\"" + frontiere + "\"");
  demande.setHeader(QNetworkRequest::ContentLengthHeader, corpsRequete->bytesAvailable());
  demande.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
  QNetworkReply* reponse = gestionnaire.post(demande, corpsRequete);
  corpsRequete->setParent(reponse);
  // The network layer reads in a thread of its own: unbounded, it would take in a whole oversized
  // reply while this thread is busy elsewhere (a repaint) before the size is ever checked here.
  // Bounded, it waits for each block to be taken, so no more than the limit and one block is read.
  // The bound only reaches that thread once the request has started, which Qt does from the event
  // loop: set it now and again right after.
  reponse->setReadBufferSize(qint64(TN_FICHIER::blocLecture));
  QMetaObject::invokeMethod(
      reponse, [reponse] { reponse->setReadBufferSize(qint64(TN_FICHIER::blocLecture)); },
      Qt::QueuedConnection);

  QByteArray corps;
  std::string arret;  // why the request was cut short, if it was
  CoupureHttp coupure = CoupureHttp::Aucune;
  long long limite = 0;
  QEventLoop boucle;
  QTimer inactivite;
  inactivite.setSingleShot(true);
  QTimer total;
  total.setSingleShot(true);

  const std::string tropGrande = "reply larger than " + std::to_string(reglages.tailleMax) + " bytes";
  auto couper = [&](std::string raison, CoupureHttp cause, long long valeur) {
    if (!arret.empty()) return;
    arret = std::move(raison);
    coupure = cause;
    limite = valeur;
    reponse->abort();
    boucle.quit();
  };
  // A length announced above the limit is refused before any of the body is read.
  QObject::connect(reponse, &QNetworkReply::metaDataChanged, &boucle, [&] {
    bool connue = false;
    const qlonglong annoncee = reponse->header(QNetworkRequest::ContentLengthHeader).toLongLong(&connue);
    if (connue && annoncee > 0 && static_cast<unsigned long long>(annoncee) > reglages.tailleMax)
      couper(tropGrande, CoupureHttp::TropGrande, static_cast<long long>(reglages.tailleMax));
  });
  QObject::connect(reponse, &QNetworkReply::readyRead, &boucle, [&] {
    if (!arret.empty()) return;
    corps += reponse->readAll();
    inactivite.start(reglages.inactiviteMs);
    if (std::size_t(corps.size()) > reglages.tailleMax)
      couper(tropGrande, CoupureHttp::TropGrande, static_cast<long long>(reglages.tailleMax));
  });
  bool envoyee = false;  // every byte of the request went out
  QObject::connect(reponse, &QNetworkReply::uploadProgress, &boucle, [&](qint64 envoyes, qint64 total) {
    if (total > 0 && envoyes == total) envoyee = true;
    inactivite.start(reglages.inactiviteMs);
  });
  QObject::connect(&inactivite, &QTimer::timeout, &boucle, [&] {
    couper("time-out: no data for " + std::to_string(reglages.inactiviteMs) + " ms", CoupureHttp::SansDonnees,
           reglages.inactiviteMs);
  });
  QObject::connect(&total, &QTimer::timeout, &boucle, [&] {
    couper("time-out: no complete reply within " + std::to_string(reglages.totalMs) + " ms",
           CoupureHttp::Incomplete, reglages.totalMs);
  });
  QObject::connect(reponse, &QNetworkReply::finished, &boucle, &QEventLoop::quit);

  inactivite.start(reglages.inactiviteMs);
  total.start(reglages.totalMs);
  if (!reponse->isFinished()) boucle.exec(QEventLoop::ExcludeUserInputEvents);
  inactivite.stop();
  total.stop();

  std::unique_ptr<QNetworkReply> proprietaire(reponse);
  const auto perdue = [&](std::string erreur) {
    ResultatHttp resultat = TN_FICHIER::Echec(EchecHttp::Transport, std::move(erreur));
    resultat.reponsePerdue = envoyee;
    resultat.coupure = coupure;
    resultat.limite = limite;
    return resultat;
  };
  if (!arret.empty()) return perdue(arret);
  corps += reponse->readAll();
  if (std::size_t(corps.size()) > reglages.tailleMax) {
    ResultatHttp resultat = TN_FICHIER::Echec(EchecHttp::Transport, tropGrande);
    resultat.coupure = CoupureHttp::TropGrande;
    resultat.limite = static_cast<long long>(reglages.tailleMax);
    return resultat;
  }

  const QVariant statut = reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  const int code = statut.isValid() ? statut.toInt() : 0;
  const std::string ligne =
      "HTTP/1.1 " + std::to_string(code) + " " +
      reponse->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().toStdString();
  if (code >= 300) {
    // The service was reached and answered with an error: the status tells the caller so.
    ResultatHttp resultat = TN_FICHIER::Echec(EchecHttp::Transport, ligne);
    resultat.code = code;
    return resultat;
  }
  if (reponse->error() != QNetworkReply::NoError || code == 0) {
    const std::string texte = reponse->errorString().toStdString();
    // Sent whole and closed before a byte of reply, the connection leaves the network layer
    // little to say ("Unknown error").
    if (envoyee && code == 0 && corps.isEmpty()) coupure = CoupureHttp::SansReponse;
    return perdue(texte.empty() ? "no reply" : texte);
  }

  ResultatHttp resultat;
  resultat.code = code;
  resultat.ligneStatut = ligne;
  resultat.corps = TN_FICHIER::Texte(corps);
  const auto cookies = reponse->header(QNetworkRequest::SetCookieHeader).value<QList<QNetworkCookie>>();
  for (const QNetworkCookie& cookie : cookies)
    resultat.cookies.push_back(
        {TN_FICHIER::Texte(cookie.name()), TN_FICHIER::Texte(cookie.toRawForm(QNetworkCookie::Full))});
  return resultat;
}

}  // namespace tn
