/*
 * Opens a loopback TCP listener and hands its descriptor to the caller, who must close it.
 */
#include "tests/support/EcouteLocale.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tn::test {

int EcouterEnLocal(int& port) {
  const int ecoute = ::socket(AF_INET, SOCK_STREAM, 0);
  if (ecoute < 0) return -1;
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  adresse.sin_port = 0;
  socklen_t taille = sizeof adresse;
  // getsockname must follow bind: only then does the socket hold the port chosen in place of 0, in
  // network byte order.
  if (::bind(ecoute, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0 ||
      ::listen(ecoute, 16) != 0 ||
      ::getsockname(ecoute, reinterpret_cast<sockaddr*>(&adresse), &taille) != 0) {
    ::close(ecoute);
    return -1;
  }
  port = ntohs(adresse.sin_port);
  return ecoute;
}

}  // namespace tn::test
