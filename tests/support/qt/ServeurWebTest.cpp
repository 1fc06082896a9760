#include "tests/support/qt/ServeurWebTest.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace tn::test {

namespace {
namespace TN_FICHIER {

std::string Minuscules(std::string texte) {
  std::transform(texte.begin(), texte.end(), texte.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return texte;
}

std::string SansBlancs(const std::string& texte) {
  const auto debut = texte.find_first_not_of(" \t");
  if (debut == std::string::npos) return {};
  return texte.substr(debut, texte.find_last_not_of(" \t") - debut + 1);
}

// Header lines "Name: value" up to the empty line, names in lower case.
std::vector<std::pair<std::string, std::string>> LireEntetes(const std::string& bloc) {
  std::vector<std::pair<std::string, std::string>> entetes;
  std::size_t debut = 0;
  while (debut < bloc.size()) {
    std::size_t fin = bloc.find("\r\n", debut);
    if (fin == std::string::npos) fin = bloc.size();
    const std::string ligne = bloc.substr(debut, fin - debut);
    debut = fin + 2;
    const auto deuxPoints = ligne.find(':');
    if (deuxPoints == std::string::npos) continue;
    entetes.emplace_back(Minuscules(SansBlancs(ligne.substr(0, deuxPoints))),
                         SansBlancs(ligne.substr(deuxPoints + 1)));
  }
  return entetes;
}

std::string Valeur(const std::vector<std::pair<std::string, std::string>>& entetes, const std::string& nom) {
  for (const auto& [n, v] : entetes)
    if (n == nom) return v;
  return {};
}

// A parameter of a header value ("boundary", "name"), its quotes removed.
std::string Parametre(const std::string& valeur, const std::string& nom) {
  const std::string cherche = nom + "=";
  std::size_t position = 0;
  while ((position = valeur.find(cherche, position)) != std::string::npos) {
    if (position == 0 || valeur[position - 1] == ' ' || valeur[position - 1] == ';') break;
    position += cherche.size();
  }
  if (position == std::string::npos) return {};
  position += cherche.size();
  if (position < valeur.size() && valeur[position] == '"') {
    std::string sortie;
    for (++position; position < valeur.size() && valeur[position] != '"'; ++position) {
      if (valeur[position] == '\\' && position + 1 < valeur.size()) ++position;
      sortie += valeur[position];
    }
    return sortie;
  }
  const auto fin = valeur.find(';', position);
  return SansBlancs(valeur.substr(position, fin == std::string::npos ? std::string::npos : fin - position));
}

void DecoderFormulaire(const std::string& typeContenu, const std::string& corps, RequeteRecue& requete) {
  const std::string frontiere = Parametre(typeContenu, "boundary");
  if (frontiere.empty()) return;
  const std::string marque = "--" + frontiere;
  std::size_t position = corps.find(marque);
  while (position != std::string::npos) {
    position += marque.size();
    if (corps.compare(position, 2, "--") == 0) break;
    position = corps.find("\r\n", position);
    if (position == std::string::npos) break;
    position += 2;
    const std::size_t finEntetes = corps.find("\r\n\r\n", position);
    if (finEntetes == std::string::npos) break;
    const auto entetes = LireEntetes(corps.substr(position, finEntetes - position + 2));
    const std::size_t debutValeur = finEntetes + 4;
    const std::size_t suivante = corps.find("\r\n" + marque, debutValeur);
    if (suivante == std::string::npos) break;
    std::string valeur = corps.substr(debutValeur, suivante - debutValeur);
    requete.transfert = Minuscules(Valeur(entetes, "content-transfer-encoding"));
    if (requete.transfert == "quoted-printable") valeur = DecoderQuotedPrintable(valeur);
    requete.champs.emplace_back(Parametre(Valeur(entetes, "content-disposition"), "name"), valeur);
    position = suivante + 2;
  }
}

// The query's parameters by name, as sent.
std::map<std::string, std::string> ParametresRequete(const std::string& requete) {
  std::map<std::string, std::string> parametres;
  std::size_t debut = 0;
  while (debut <= requete.size()) {
    std::size_t fin = requete.find('&', debut);
    if (fin == std::string::npos) fin = requete.size();
    const std::string paire = requete.substr(debut, fin - debut);
    const auto egal = paire.find('=');
    if (egal != std::string::npos) parametres[paire.substr(0, egal)] = paire.substr(egal + 1);
    debut = fin + 1;
  }
  return parametres;
}

int Hexa(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

QByteArray Octets(const std::string& texte) {
  return QByteArray(texte.data(), qsizetype(texte.size()));
}

}  // namespace TN_FICHIER
}  // namespace

std::string DecoderQuotedPrintable(const std::string& texte) {
  std::string sortie;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    if (texte[i] != '=') {
      sortie += texte[i];
    } else if (texte.compare(i + 1, 2, "\r\n") == 0) {
      i += 2;
    } else if (i + 1 < texte.size() && texte[i + 1] == '\n') {
      i += 1;
    } else if (i + 2 < texte.size() && TN_FICHIER::Hexa(texte[i + 1]) >= 0 &&
               TN_FICHIER::Hexa(texte[i + 2]) >= 0) {
      sortie += static_cast<char>(TN_FICHIER::Hexa(texte[i + 1]) * 16 + TN_FICHIER::Hexa(texte[i + 2]));
      i += 2;
    } else {
      sortie += texte[i];
    }
  }
  return sortie;
}

std::string RequeteRecue::Entete(const std::string& nom) const {
  return TN_FICHIER::Valeur(entetes, TN_FICHIER::Minuscules(nom));
}

bool RequeteRecue::ALEntete(const std::string& nom) const {
  return std::any_of(entetes.begin(), entetes.end(),
                     [&](const auto& e) { return e.first == TN_FICHIER::Minuscules(nom); });
}

std::string RequeteRecue::Champ(const std::string& nom) const {
  return TN_FICHIER::Valeur(champs, nom);
}

std::vector<std::string> RequeteRecue::NomsChamps() const {
  std::vector<std::string> noms;
  for (const auto& champ : champs) noms.push_back(champ.first);
  return noms;
}

ReponseWeb Corps(std::string corps, std::vector<std::string> cookies) {
  ReponseWeb reponse;
  reponse.corps = std::move(corps);
  reponse.cookies = std::move(cookies);
  return reponse;
}

ReponseWeb Statut(int code, std::string raison, std::vector<std::pair<std::string, std::string>> entetes) {
  ReponseWeb reponse;
  reponse.code = code;
  reponse.raison = std::move(raison);
  reponse.entetes = std::move(entetes);
  return reponse;
}

ReponseWeb Mode(ReponseWeb::Mode mode) {
  ReponseWeb reponse;
  reponse.mode = mode;
  return reponse;
}

ServeurWebTest::ServeurWebTest(Securite securite) : securite(securite) {}

ServeurWebTest::~ServeurWebTest() {
  Arreter();
}

bool ServeurWebTest::Demarrer() {
  if (securite == Securite::Tls) {
    if (!QSslSocket::supportsSsl()) return false;
    QFile fichierCertificat(TN_TEST_DATA "/web/serveur-test.crt");
    QFile fichierCle(TN_TEST_DATA "/web/serveur-test.key");
    if (!fichierCertificat.open(QIODevice::ReadOnly) || !fichierCle.open(QIODevice::ReadOnly)) return false;
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(fichierCertificat.readAll()));
    configuration.setPrivateKey(QSslKey(fichierCle.readAll(), QSsl::Rsa));
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    auto tls = std::make_unique<QSslServer>();
    tls->setSslConfiguration(configuration);
    serveur = std::move(tls);
  } else {
    serveur = std::make_unique<QTcpServer>();
  }
  connect(serveur.get(), &QTcpServer::pendingConnectionAvailable, this, &ServeurWebTest::Accepter);
  if (!serveur->listen(QHostAddress::LocalHost, 0)) return false;
  port = serveur->serverPort();
  return true;
}

void ServeurWebTest::Arreter() {
  if (serveur) serveur->close();
  for (const QPointer<QTcpSocket>& socket : connexions)
    if (socket) socket->abort();
  connexions.clear();
  tampons.clear();
}

std::string ServeurWebTest::Adresse() const {
  return std::string(securite == Securite::Tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(port) +
         DOSSIER_SERVICE;
}

void ServeurWebTest::Repondre(const std::string& page, ReponseWeb reponse) {
  scripts[page].push_back(std::move(reponse));
}

bool ServeurWebTest::Bloque(const std::string& page) const {
  const auto trouve = scripts.find(page);
  return trouve != scripts.end() && !trouve->second.empty() &&
         trouve->second.front().mode == ReponseWeb::Mode::Bloquer;
}

void ServeurWebTest::Retablir(const std::string& page) {
  scripts.erase(page);
}

void ServeurWebTest::ExigerIdentifiants(std::string identifiant_, std::string password_, std::string client_,
                                        std::string refus_) {
  exigerIdentifiants = true;
  identifiant = std::move(identifiant_);
  password = std::move(password_);
  client = std::move(client_);
  refus = std::move(refus_);
}

void ServeurWebTest::Accepter() {
  while (QTcpSocket* socket = serveur->nextPendingConnection()) {
    connexions.emplace_back(socket);
    socket->setParent(this);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Lire(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
      tampons.erase(socket);
      socket->deleteLater();
    });
  }
}

void ServeurWebTest::Lire(QTcpSocket* socket) {
  const QByteArray lu = socket->readAll();
  std::string& tampon = tampons[socket];
  tampon.append(lu.constData(), std::size_t(lu.size()));
  const std::size_t finEntetes = tampon.find("\r\n\r\n");
  if (finEntetes == std::string::npos) return;

  RequeteRecue requete;
  const std::size_t finLigne = tampon.find("\r\n");
  const std::string ligne = tampon.substr(0, finLigne);
  const auto blanc1 = ligne.find(' ');
  const auto blanc2 = ligne.find(' ', blanc1 + 1);
  requete.methode = ligne.substr(0, blanc1);
  requete.cible = ligne.substr(blanc1 + 1, blanc2 - blanc1 - 1);
  requete.entetes = TN_FICHIER::LireEntetes(tampon.substr(finLigne + 2, finEntetes - finLigne));
  const std::size_t longueur = std::stoul("0" + TN_FICHIER::Valeur(requete.entetes, "content-length"));
  if (tampon.size() < finEntetes + 4 + longueur) return;

  TN_FICHIER::DecoderFormulaire(TN_FICHIER::Valeur(requete.entetes, "content-type"),
                                tampon.substr(finEntetes + 4, longueur), requete);
  tampon.clear();
  const auto interrogation = requete.cible.find('?');
  std::string chemin = requete.cible.substr(0, interrogation);
  if (interrogation != std::string::npos) requete.requete = requete.cible.substr(interrogation + 1);
  if (chemin.rfind(DOSSIER_SERVICE, 0) == 0) chemin.erase(0, std::string(DOSSIER_SERVICE).size());
  requete.page = chemin;
  Traiter(socket, std::move(requete));
}

ReponseWeb ServeurWebTest::ReponsePour(const RequeteRecue& requete) {
  if (exigerIdentifiants && (requete.Champ("identifiant") != identifiant ||
                             requete.Champ("password") != password || requete.Champ("client") != client))
    return Corps(refus);
  auto trouve = scripts.find(requete.page);
  if (trouve == scripts.end() || trouve->second.empty()) {
    if (std::optional<ReponseWeb> servie = ReponsePartieWeb(requete)) return *servie;
    if (std::optional<ReponseWeb> servie = ReponseOrdresEquipes(requete)) return *servie;
    if (std::optional<ReponseWeb> servie = ReponsePartie(requete)) return *servie;
    return Statut(404, "Not Found");
  }
  ReponseWeb reponse = trouve->second.front();
  if (trouve->second.size() > 1) trouve->second.erase(trouve->second.begin());
  return reponse;
}

std::string XmlOrdresEquipes(const std::vector<FeuilleEquipeWeb>& feuilles, int annees) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<partie>\n";
  xml += "  <nbAnnees>" + std::to_string(annees) + "</nbAnnees>\n";
  for (int a = 1; a <= annees; ++a) {
    xml += "  <annee numero=\"" + std::to_string(a) + "\">\n";
    for (const FeuilleEquipeWeb& feuille : feuilles) {
      if (feuille.annee != a) continue;
      xml += "    <equipe equipe=\"" + std::to_string(feuille.equipe) + "\" set=\"" + feuille.saisie +
             "\" lock=\"" + feuille.verrou + "\">\n";
      for (const auto& [nom, valeur] : feuille.ordres)
        xml += "      <ordre name=\"" + nom + "\" value=\"" + valeur + "\"/>\n";
      xml += "    </equipe>\n";
    }
    xml += "  </annee>\n";
  }
  return xml + "</partie>\n";
}

void ServeurWebTest::ServirOrdresEquipes(int annees) {
  anneesEquipes = annees;
}

std::optional<ReponseWeb> ServeurWebTest::ReponseOrdresEquipes(const RequeteRecue& requete) {
  if (anneesEquipes < 0) return std::nullopt;
  if (requete.page == "app-info-partie.php5") return Corps(XmlOrdresEquipes(feuillesEquipes, anneesEquipes));
  if (requete.page != "app-tn-lock-tour.php5") return std::nullopt;
  std::map<std::string, std::string> parametres = TN_FICHIER::ParametresRequete(requete.requete);
  const std::string action = parametres["action"];
  if (action != "lock" && action != "unlock") return Corps("<KO>action inconnue</KO>");
  const int tour = std::atoi(parametres["tour"].c_str());
  for (FeuilleEquipeWeb& feuille : feuillesEquipes)
    if (feuille.annee == tour) feuille.verrou = action == "lock" ? "1" : "0";
  return Corps("<OK>");
}

void ServeurWebTest::ServirPartie() {
  servirPartie = true;
}

void ServeurWebTest::ServirPartieWeb(int annees) {
  partieServie = true;
  ServirOrdresEquipes(annees);
}

namespace {
namespace TN_FICHIER {

// The request's own fields: those before the standard ones, which begin with "identifiant".
std::vector<std::pair<std::string, std::string>> ChampsPropres(const RequeteRecue& requete) {
  std::vector<std::pair<std::string, std::string>> champs;
  for (const auto& champ : requete.champs) {
    if (champ.first == "identifiant") break;
    champs.push_back(champ);
  }
  return champs;
}

}  // namespace TN_FICHIER
}  // namespace

std::optional<ReponseWeb> ServeurWebTest::ReponsePartie(const RequeteRecue& requete) {
  if (!servirPartie) return std::nullopt;
  const std::string& page = requete.page;
  std::map<std::string, std::string> parametres = TN_FICHIER::ParametresRequete(requete.requete);
  if (page == "app-connexion.php5") return Corps("<OK>", {"PHPSESSID=session-de-test; path=/"});
  if (page == "app-info-tour.php5")
    return Corps("<partie><tour>" + std::to_string(partie.tour) + "</tour><lock>" +
                 (partie.verrou ? "1" : "0") + "</lock></partie>");
  if (page == "app-change-tour.php5") {
    partie.tour = std::atoi(parametres["tour"].c_str());
    partie.verrou = parametres["lock"] == "true";
    return Corps("<OK>");
  }
  if (page == "app-tn-lock-tour.php5") {
    const std::string& action = parametres["action"];
    if (action != "lock" && action != "unlock") return Corps("<KO>action inconnue</KO>");
    if (std::atoi(parametres["tour"].c_str()) == partie.tour) partie.verrou = action == "lock";
    return Corps("<OK>");
  }
  if (page == "app-update-date-synchro-partie.php5") {
    ++partie.synchronisations;
    return Corps("<OK>");
  }
  if (page == "app-update-resultats.php5" || page == "app-update-ordres.php5") {
    const auto champs = TN_FICHIER::ChampsPropres(requete);
    std::map<std::string, std::string>& cible =
        page == "app-update-ordres.php5" ? partie.ordres : partie.resultats;
    for (const auto& [nom, valeur] : champs) cible[nom] = valeur;
    if (page == "app-update-resultats.php5") partie.envoisResultats.push_back(champs);
    return Corps("<OK>");
  }
  if (page == "app-create-update-partie-action.php5") {
    auto champs = TN_FICHIER::ChampsPropres(requete);
    const std::string id = requete.Champ("idPartie");
    if (id.empty()) {
      partie.idPartie += 57;
      partie.parametres = std::move(champs);
      return Corps(std::to_string(partie.idPartie));
    }
    champs.pop_back();  // "idPartie" itself
    partie.parametres = std::move(champs);
    return Corps(id);
  }
  if (page == "app-info-etat-partie.php5") return Corps(partie.etat);
  return std::nullopt;
}

std::optional<ReponseWeb> ServeurWebTest::ReponsePartieWeb(const RequeteRecue& requete) {
  if (!partieServie) return std::nullopt;
  PartieWebServie& p = partieWeb;
  const std::string& page = requete.page;
  if (page == "app-connexion.php5") {
    if (p.refuserConnexion) return Corps("<KO>Identifiants refus\xe9s</KO>");
    return Corps("<OK>", {"PHPSESSID=partie-servie; path=/"});
  }
  if (page == "app-create-update-partie-action.php5") {
    const std::string id = requete.Champ("idPartie");
    if (id.empty()) {
      p.id = p.idAttribue;
      p.tour = 1;
      p.verrou = false;
      p.verrousTours.clear();
      ++p.creations;
    } else {
      if (std::atoi(id.c_str()) != p.id) return Corps("<KO>Partie inconnue</KO>");
      ++p.miseAJour;
    }
    return Corps(std::to_string(p.id));
  }
  // Every other page is about the game: one the service does not hold is refused.
  if (std::atoi(TN_FICHIER::ParametresRequete(requete.requete)["idPartie"].c_str()) != p.id || p.id < 0)
    return Corps("<KO>Partie inconnue</KO>");
  if (page == "app-info-tour.php5")
    return Corps("<partie><id>" + std::to_string(p.id) + "</id><tour>" + std::to_string(p.tour) +
                 "</tour><lock>" + (p.verrou ? "1" : "0") + "</lock></partie>");
  if (page == "app-change-tour.php5") {
    p.verrousTours[p.tour] = p.verrou;
    p.tour = std::atoi(TN_FICHIER::ParametresRequete(requete.requete)["tour"].c_str());
    p.verrou = TN_FICHIER::ParametresRequete(requete.requete)["lock"] == "true";
    ++p.changementsTour;
    return Corps("<OK>");
  }
  if (page == "app-tn-lock-tour.php5") {
    const int tour = std::atoi(TN_FICHIER::ParametresRequete(requete.requete)["tour"].c_str());
    const bool verrou = TN_FICHIER::ParametresRequete(requete.requete)["action"] == "lock";
    (tour == p.tour ? p.verrou : p.verrousTours[tour]) = verrou;
    return ReponseOrdresEquipes(requete);
  }
  if (page == "app-update-ordres.php5") {
    p.ordresRecus = std::atoi(requete.Champ("a").c_str());
    ++p.uploadsOrdres;
    return Corps("<OK>");
  }
  if (page == "app-update-resultats.php5") {
    p.resultatsRecus = std::atoi(requete.Champ("a").c_str());
    ++p.uploadsResultats;
    return Corps("<OK>");
  }
  if (page == "app-update-date-synchro-partie.php5") {
    ++p.synchronisations;
    return Corps("<OK>");
  }
  if (page == "app-info-etat-partie.php5")
    return Corps("<partie><etat>" + std::to_string(p.etat) + "</etat></partie>");
  return std::nullopt;
}

void ServeurWebTest::Traiter(QTcpSocket* socket, RequeteRecue requete) {
  requetes.push_back(requete);
  if (surRequete) surRequete(requetes.back());
  const ReponseWeb reponse = ReponsePour(requete);

  std::string texte;
  switch (reponse.mode) {
    case ReponseWeb::Mode::Bloquer:
      return;
    case ReponseWeb::Mode::Fermer:
      socket->disconnectFromHost();
      return;
    case ReponseWeb::Mode::Malformee:
      texte = "this is no reply\r\n\r\n";
      break;
    case ReponseWeb::Mode::Couper:
      texte = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 1000\r\n\r\n<OK>";
      break;
    case ReponseWeb::Mode::Normale:
      texte = "HTTP/1.1 " + std::to_string(reponse.code) + " " + reponse.raison + "\r\n";
      texte += "Content-Type: text/plain; charset=windows-1252\r\n";
      texte += "Content-Length: " + std::to_string(reponse.corps.size()) + "\r\n";
      for (const std::string& cookie : reponse.cookies) texte += "Set-Cookie: " + cookie + "\r\n";
      for (const auto& [nom, valeur] : reponse.entetes) texte += nom + ": " + valeur + "\r\n";
      texte += "Connection: close\r\n\r\n" + reponse.corps;
      break;
  }
  socket->write(TN_FICHIER::Octets(texte));
  socket->disconnectFromHost();
}

}  // namespace tn::test
