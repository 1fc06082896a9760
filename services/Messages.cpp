#include "services/Messages.h"

namespace tn {

TNMessages* catalogueMessages = nullptr;

TNMessages::TNMessages() = default;
TNMessages::~TNMessages() { textes.clear(); }

std::string TNMessages::Message(const std::string& cle) const { return Chercher(cle); }

std::string TNMessages::Chercher(const std::string& cle) const {
  const auto it = textes.find(cle);
  if (it == textes.end()) return marqueurAbsent + cle + "!!!";
  return it->second;
}

void TNMessages::DefinirTexte(const std::string& cle, const std::string& texte) { textes[cle] = texte; }

std::string Msg(const std::string& cle) {
  if (catalogueMessages == nullptr) return "!msg!!" + cle + "!!!";
  return catalogueMessages->Message(cle);
}

}  // namespace tn
