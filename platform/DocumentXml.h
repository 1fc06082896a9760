#pragma once
// Reading the XML replies of the web service: a document loaded from a text, its root, an
// element's element children by position or the first by name, an element's text and its
// attributes. Malformed input is told, never thrown: a document that does not load gives its
// parser's message, a text that is not plain gives nothing.

#include <QDomDocument>
#include <QDomElement>
#include <optional>
#include <string>

namespace tn {

class ElementXml {
 public:
  ElementXml() = default;
  explicit ElementXml(QDomElement element) : element(std::move(element)) {}

  bool Existe() const { return !element.isNull(); }
  std::string Nom() const;
  int NombreEnfants() const;  // element children only
  // The element child at `position` (from 0), or an element that does not exist.
  ElementXml Enfant(int position) const;
  // The first element child named `nom`, or an element that does not exist.
  ElementXml PremierEnfant(const std::string& nom) const;
  // The element's text (UTF-8): empty without children, the text of its one text or CDATA
  // child; nothing when it holds anything else (elements, several nodes) or does not exist.
  std::optional<std::string> Texte() const;
  // The attribute's value; nothing when the element has no attribute of that name.
  std::optional<std::string> Attribut(const std::string& nom) const;

 private:
  QDomElement element;
};

class DocumentXml {
 public:
  // Loads `texte` (UTF-8); false with the parser's message, line and column in `erreur`.
  bool Charger(const std::string& texte, std::string* erreur = nullptr);
  ElementXml Racine() const { return ElementXml(document.documentElement()); }

 private:
  QDomDocument document;
};

}  // namespace tn
