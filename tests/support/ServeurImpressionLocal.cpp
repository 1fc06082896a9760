#include "tests/support/ServeurImpressionLocal.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string_view>
#include <vector>

#include "tests/support/EcouteLocale.h"

namespace tn::test {

namespace {

// Reads what the client sent within 100 ms; false when it closed the connection or stopped sending.
bool Recevoir(int client, std::string& tampon) {
  pollfd attente{client, POLLIN, 0};
  if (::poll(&attente, 1, 100) <= 0) return false;
  char bloc[4096];
  const ssize_t lus = ::recv(client, bloc, sizeof bloc, 0);
  if (lus <= 0) return false;
  tampon.append(bloc, static_cast<std::size_t>(lus));
  return true;
}

std::string EnMinuscules(std::string texte) {
  std::transform(texte.begin(), texte.end(), texte.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return texte;
}

// One attribute of the operation group: value tag, name, value.
void Attribut(std::string& ipp, std::uint8_t type, std::string_view nom, std::string_view valeur) {
  ipp += static_cast<char>(type);
  ipp += static_cast<char>(nom.size() >> 8);
  ipp += static_cast<char>(nom.size() & 0xff);
  ipp += nom;
  ipp += static_cast<char>(valeur.size() >> 8);
  ipp += static_cast<char>(valeur.size() & 0xff);
  ipp += valeur;
}

}  // namespace

ServeurImpressionLocal::ServeurImpressionLocal() {
  ecoute = EcouterEnLocal(port);
  if (ecoute >= 0) fil = std::thread([this] { Servir(); });
}

ServeurImpressionLocal::~ServeurImpressionLocal() {
  arret = true;
  if (fil.joinable()) fil.join();
  if (ecoute >= 0) ::close(ecoute);
}

std::string ServeurImpressionLocal::Adresse() const {
  return "127.0.0.1:" + std::to_string(port);
}

void ServeurImpressionLocal::Servir() {
  while (!arret) {
    pollfd attente{ecoute, POLLIN, 0};
    if (::poll(&attente, 1, 20) <= 0) continue;
    const int client = ::accept(ecoute, nullptr, nullptr);
    if (client < 0) continue;
    Repondre(client);
    ::close(client);
  }
}

// One request a connection, an HTTP POST whose body is an IPP request (version, operation, request
// number, attributes); the reply is "successful-ok" with the request's number and the two
// attributes every reply carries, and no printer group, and the connection is closed: the client
// opens another for its next request, and no client waits on a connection served after another.
void ServeurImpressionLocal::Repondre(int client) {
  std::string tampon;
  while (!arret) {
    std::size_t finEntetes = tampon.find("\r\n\r\n");
    if (finEntetes == std::string::npos) {
      if (!Recevoir(client, tampon)) return;
      continue;
    }
    const std::string entetes = EnMinuscules(tampon.substr(0, finEntetes));
    std::size_t longueur = 0;
    if (const std::size_t p = entetes.find("\ncontent-length:"); p != std::string::npos)
      longueur = std::stoul(entetes.substr(p + 16));
    if (entetes.find("\nexpect: 100-continue") != std::string::npos && tampon.size() == finEntetes + 4) {
      const std::string_view suite = "HTTP/1.1 100 Continue\r\n\r\n";
      ::send(client, suite.data(), suite.size(), MSG_NOSIGNAL);
    }
    // A chunked body ends with an empty chunk; a counted one with its length.
    const bool morceaux = entetes.find("\ntransfer-encoding: chunked") != std::string::npos;
    std::string corps;
    if (morceaux) {
      std::size_t p = finEntetes + 4;
      bool complet = false;
      while (!complet) {
        const std::size_t finTaille = tampon.find("\r\n", p);
        if (finTaille == std::string::npos) break;
        const std::size_t taille = std::stoul(tampon.substr(p, finTaille - p), nullptr, 16);
        if (tampon.size() < finTaille + 2 + taille + 2) break;
        corps += tampon.substr(finTaille + 2, taille);
        p = finTaille + 2 + taille + 2;
        complet = taille == 0;
      }
      if (!complet) {
        if (!Recevoir(client, tampon)) return;
        continue;
      }
      tampon.erase(0, p);
    } else {
      if (tampon.size() < finEntetes + 4 + longueur) {
        if (!Recevoir(client, tampon)) return;
        continue;
      }
      corps = tampon.substr(finEntetes + 4, longueur);
      tampon.erase(0, finEntetes + 4 + longueur);
    }

    std::string ipp = {2, 0, 0, 0};  // version 2.0, successful-ok
    ipp += corps.size() >= 8 ? corps.substr(4, 4) : std::string(4, '\0');
    ipp += static_cast<char>(0x01);  // operation attributes
    Attribut(ipp, 0x47, "attributes-charset", "utf-8");
    Attribut(ipp, 0x48, "attributes-natural-language", "en");
    ipp += static_cast<char>(0x03);  // end of attributes
    const std::string reponse =
        "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Type: application/ipp\r\nContent-Length: " +
        std::to_string(ipp.size()) + "\r\n\r\n" + ipp;
    ::send(client, reponse.data(), reponse.size(), MSG_NOSIGNAL);
    ++requetes;
    return;
  }
}

}  // namespace tn::test
