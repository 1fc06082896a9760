/*
 * Loads XML into a Qt DOM tree and walks it through thin element handles. A failed lookup yields a
 * null handle, on which further lookups also find nothing. A chain of calls can therefore be
 * checked once, at its end.
 */
#include "platform/DocumentXml.h"

#include <QDomNode>
#include <QDomNodeList>

namespace tn {

std::string ElementXml::Nom() const {
  return element.tagName().toStdString();
}

int ElementXml::NombreEnfants() const {
  int nombre = 0;
  for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) ++nombre;
  return nombre;
}

ElementXml ElementXml::Enfant(int position) const {
  if (position < 0) return ElementXml();
  QDomElement e = element.firstChildElement();
  // With two children, position 2 steps past the last one and the loop stops on the null element.
  for (int i = 0; i < position && !e.isNull(); ++i) e = e.nextSiblingElement();
  return ElementXml(e);
}

ElementXml ElementXml::PremierEnfant(const std::string& nom) const {
  return ElementXml(element.firstChildElement(QString::fromStdString(nom)));
}

std::optional<std::string> ElementXml::Texte() const {
  if (element.isNull()) return std::nullopt;
  const QDomNodeList enfants = element.childNodes();
  if (enfants.isEmpty()) return std::string();
  // Text broken by one comment is three nodes, so it gives nothing.
  if (enfants.size() > 1) return std::nullopt;
  const QDomNode noeud = enfants.at(0);
  if (!noeud.isText()) return std::nullopt;  // a CDATA section is a text node too
  return noeud.nodeValue().toStdString();
}

std::optional<std::string> ElementXml::Attribut(const std::string& nom) const {
  const QString cle = QString::fromStdString(nom);
  // attribute() alone would give the same empty text for a missing attribute as for an empty one.
  if (element.isNull() || !element.hasAttribute(cle)) return std::nullopt;
  return element.attribute(cle).toStdString();
}

bool DocumentXml::Charger(const std::string& texte, std::string* erreur) {
  QString message;
  int ligne = 0;
  int colonne = 0;
  if (document.setContent(QString::fromStdString(texte), &message, &ligne, &colonne) &&
      !document.documentElement().isNull()) {
    return true;
  }
  if (erreur) {
    if (message.isEmpty()) message = QStringLiteral("no document element");
    *erreur = message.toStdString() + " (" + std::to_string(ligne) + ":" + std::to_string(colonne) + ")";
  }
  // Leaves no earlier or partial tree behind: Racine() then gives an element that does not exist.
  document = QDomDocument();
  return false;
}

}  // namespace tn
