#include "services/Messages.h"

#include <cstdlib>
#include <fstream>
#include <utility>
#include <vector>

#include "platform/Dialogues.h"
#include "services/LigneCatalogue.h"
#include "services/Typographie.h"

namespace tn {

namespace {
namespace TN_FICHIER {

TNMessages* catalogueInstalle = nullptr;

// The catalogue's own messages are fixed: they can appear before any language is loaded.
constexpr const char* kReferenceIntrouvable = "Le fichier de référence des langues est introuvable";
constexpr const char* kTitreFatal = "Fatal Error";
constexpr const char* kFichierInvalide = "Invalid file !!!";
constexpr const char* kTitreInvalide = "Quit";

const std::string kFichierReference = "m.bin";

std::string NomFichierLangue(const std::string& code) {
  return "m" + code + ".bin";
}

// Whole lines, split at each line feed, a carriage return before it dropped. As many lines as
// line feeds plus one: the empty remainder after a final line feed is a line too.
bool LireLignes(const std::filesystem::path& chemin, std::vector<std::string>& lignes) {
  std::string contenu;
  try {
    std::ifstream fichier(chemin, std::ios::binary);
    if (!fichier) return false;
    // Read a block at a time: a character at a time cost more than the rest of the loading.
    char tampon[1 << 14];
    while (fichier.read(tampon, sizeof tampon) || fichier.gcount() > 0)
      contenu.append(tampon, static_cast<std::size_t>(fichier.gcount()));
    if (fichier.bad()) return false;
  } catch (const std::exception&) {
    // Opened but unreadable (a folder in the file's place): no more a language file than a
    // missing one.
    return false;
  }
  lignes.clear();
  std::string::size_type debut = 0;
  for (;;) {
    const auto fin = contenu.find('\n', debut);
    std::string ligne = contenu.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    lignes.push_back(std::move(ligne));
    if (fin == std::string::npos) break;
    debut = fin + 1;
  }
  return true;
}

// The blank a language sets between a number or a word and its sign: none, a space, or one of
// the no-break spaces of French printing.
bool EspaceOuRien(std::string_view texte) {
  return texte.empty() || texte == " " || texte == ESPACE_INSECABLE || texte == ESPACE_FINE_INSECABLE;
}

std::string DetailChamps(const LigneAnalysee& l) {
  return " Cle :\"" + l.cle + "\" Valeur : " + l.champOuvert;
}

}  // namespace TN_FICHIER
}  // namespace

TNMessages::TNMessages(std::filesystem::path dossier)
    : dossier_(std::move(dossier)),
      afficheurDebug_([](const std::string& texte, const std::string& titre) {
        Dialogues().Message(texte, titre, Icone::Aucune);
      }),
      afficheurFatal_([](const std::string& texte, const std::string& titre) {
        FinFatale(texte, titre, EXIT_FAILURE);
      }) {}

TNMessages::~TNMessages() {
  textes.clear();
}

void TNMessages::DefinirAfficheurDebug(Afficheur afficheur) {
  afficheurDebug_ = std::move(afficheur);
}
void TNMessages::DefinirAfficheurFatal(Afficheur afficheur) {
  afficheurFatal_ = std::move(afficheur);
}

void TNMessages::Fatal(const std::string& texte, const std::string& titre) const {
  if (afficheurFatal_) afficheurFatal_(texte, titre);
  throw ArretCatalogue(texte);
}

void TNMessages::ChargerReferenceLangues() {
  plusieursLangues = false;
  std::vector<std::string> lignes;
  if (!TN_FICHIER::LireLignes(dossier_ / TN_FICHIER::kFichierReference, lignes))
    Fatal(TN_FICHIER::kReferenceIntrouvable, TN_FICHIER::kTitreFatal);

  int n = 0;
  for (const std::string& ligne : lignes) {
    if (n == NB_LANGUES_MAX) break;  // the table holds 99 languages; further lines are not read
    ++n;
    const LigneAnalysee l = AnalyserLigne(ligne, false);
    if (l.Desequilibree() && afficheurDebug_) {
      afficheurDebug_(TN_FICHIER::DetailChamps(l), "Debug info : Fichier avec guillemet non équilibré (" +
                                                       std::to_string(l.guillemets) + "guillemets)");
    }
    if (l.cle != "0" && !Rogner(l.cle).empty()) {
      codesLangues[n - 1] = l.cle;
      nomsLangues[n - 1] = l.texte;
      if (n > 1) plusieursLangues = true;
    }
  }
  nombreEntrees = n;
}

void TNMessages::ChangerLangue(const std::string& code) {
  if (code.empty()) {
    codeLangueCourante.clear();
    return;
  }
  // The code may come from the settings file: it names a file only once "m.bin" has named it.
  if (!LangueConnue(code)) return;
  if (code == codeLangueCourante) return;
  ChargerFichierLangue(code);
  codeLangueCourante = code;
}

bool TNMessages::LangueConnue(const std::string& code) const {
  if (code.empty()) return false;
  for (int k = 0; k < nombreEntrees; ++k)
    if (codesLangues[k] == code) return true;
  return false;
}

void TNMessages::ChargerFichierLangue(const std::string& code) {
  const std::string nom = TN_FICHIER::NomFichierLangue(code);
  std::vector<std::string> lignes;
  if (!TN_FICHIER::LireLignes(dossier_ / nom, lignes))
    Fatal("Le fichier de langue " + nom + " est introuvable", TN_FICHIER::kTitreFatal);

  textes.clear();
  textes.reserve(lignes.size());
  int numero = 1;
  for (std::string& ligne : lignes) {
    DecoderLigne(ligne);
    LigneAnalysee l = AnalyserLigne(ligne, true);
    if (l.Desequilibree() && afficheurDebug_) {
      afficheurDebug_("Debug info : Message avec guillemet non équilibré (" + std::to_string(l.guillemets) +
                          "guillemets) ligne " + std::to_string(numero) + " pour la langue " + code,
                      TN_FICHIER::DetailChamps(l));
    }
    if (!ToutBlanc(l.cle)) {
      // The first text of a key stays; a later one is only reported (the key, not taken then, names
      // it).
      const bool nouvelle = textes.try_emplace(std::move(l.cle), Texte{std::move(l.texte)}).second;
      if (!nouvelle && afficheurDebug_)
        afficheurDebug_(l.cle, "Debug info : Clé de message déjà existant pour langue " + code);
    }
    ++numero;
  }

  if (Chercher("v") != code) Fatal(TN_FICHIER::kFichierInvalide, TN_FICHIER::kTitreInvalide);

  // The sources are typed with plain spaces; French printing binds its signs to their words, each
  // text's at its first look-up.
  if (Chercher("Langue_CodeQt") == "fr")
    for (auto& [cle, texte] : textes) texte.francais = true;
}

void TNMessages::DecoderLigne(std::string& ligne) {
  tn::DecoderLigne(ligne);
}

std::string TNMessages::Message(const std::string& cle) const {
  return Chercher(cle);
}

std::string TNMessages::Chercher(const std::string& cle) const {
  const auto it = textes.find(cle);
  if (it == textes.end()) return marqueurAbsent + cle + "!!!";
  Texte& t = it->second;
  if (t.francais) {
    t.texte = TypographieFrancaise(t.texte);
    t.francais = false;
  }
  return t.texte;
}

void TNMessages::DefinirTexte(const std::string& cle, const std::string& texte) {
  textes[cle] = Texte{texte};
}

TNMessages& Catalogue() {
  if (TN_FICHIER::catalogueInstalle != nullptr) return *TN_FICHIER::catalogueInstalle;
  static TNMessages vide;
  return vide;
}

void DefinirCatalogue(TNMessages* catalogue) {
  TN_FICHIER::catalogueInstalle = catalogue;
}

std::string Msg(const std::string& cle) {
  return Catalogue().Message(cle);
}

std::string Pourcentage(const std::string& nombre) {
  const std::string signe = Catalogue().Chercher("Langue_Pourcent");
  // A missing key gives its marker, which is no percent sign of any language.
  const bool connu =
      !signe.empty() && signe.back() == '%' && TN_FICHIER::EspaceOuRien(signe.substr(0, signe.size() - 1));
  return nombre + (connu ? signe : TypographieFrancaise(" %"));
}

std::string LibelleDeuxPoints(const std::string& libelle) {
  std::string deuxPoints = Catalogue().Chercher("Langue_DeuxPoints");
  // A missing key gives its marker, which is no colon of any language.
  const auto colon = deuxPoints.find(':');
  const bool connu = colon != std::string::npos &&
                     TN_FICHIER::EspaceOuRien(std::string_view(deuxPoints).substr(0, colon)) &&
                     TN_FICHIER::EspaceOuRien(std::string_view(deuxPoints).substr(colon + 1));
  if (!connu) deuxPoints = TypographieFrancaise(" :");
  while (!deuxPoints.empty() && deuxPoints.back() == ' ') deuxPoints.pop_back();
  // A label that keeps a blank at its end for other uses would stand two blanks off its colon.
  std::string texte = libelle;
  while (!texte.empty() && texte.back() == ' ') texte.pop_back();
  return texte + deuxPoints;
}

std::string LibelleSansDeuxPoints(std::string_view libelle) {
  for (bool coupe = true; coupe;) {
    coupe = false;
    if (!libelle.empty() && (libelle.back() == ':' || static_cast<unsigned char>(libelle.back()) <= ' ')) {
      libelle.remove_suffix(1);
      coupe = true;
    }
    for (const std::string_view espace : {ESPACE_INSECABLE, ESPACE_FINE_INSECABLE}) {
      if (libelle.ends_with(espace)) {
        libelle.remove_suffix(espace.size());
        coupe = true;
      }
    }
  }
  return std::string(libelle);
}

}  // namespace tn
