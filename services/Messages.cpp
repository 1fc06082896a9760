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

// The whole file, as it lies on the disk.
bool LireFichier(const std::filesystem::path& chemin, std::string& contenu) {
  contenu.clear();
  try {
    std::ifstream fichier(chemin, std::ios::binary);
    if (!fichier) return false;
    // Sized at once: the copies of a string that grows a block at a time were most of the read.
    std::error_code erreur;
    const auto taille = std::filesystem::file_size(chemin, erreur);
    if (!erreur) contenu.reserve(static_cast<std::size_t>(taille));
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
  return true;
}

// Whole lines, split at each line feed, a carriage return before it dropped. As many lines as
// line feeds plus one: the empty remainder after a final line feed is a line too.
std::vector<std::string_view> Lignes(std::string_view contenu) {
  std::vector<std::string_view> lignes;
  for (;;) {
    const auto fin = contenu.find('\n');
    std::string_view ligne = contenu.substr(0, fin);
    if (ligne.ends_with('\r')) ligne.remove_suffix(1);
    lignes.push_back(ligne);
    if (fin == std::string_view::npos) break;
    contenu.remove_prefix(fin + 1);
  }
  return lignes;
}

// A key or a text as the language files store it, and back: the catalogue keeps the file as it
// is stored and looks a key up in its stored form.
std::string Brouille(std::string_view clair) {
  std::string texte(clair);
  EncoderLigne(texte);
  return texte;
}
std::string Clair(std::string_view brouille) {
  std::string texte(brouille);
  DecoderOctets(texte.data(), texte.size());
  return texte;
}

// Whether a stored key decodes to blanks alone (ToutBlanc), read without a copy: a key of the
// shipped files ends the walk at its first byte.
bool CleBlanche(std::string_view brouillee) {
  for (const char c : brouillee) {
    const auto clair = static_cast<char>(DecoderOctet(static_cast<unsigned char>(c)));
    if (!ToutBlanc(std::string_view(&clair, 1))) return false;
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
  std::string contenu;
  if (!TN_FICHIER::LireFichier(dossier_ / TN_FICHIER::kFichierReference, contenu))
    Fatal(TN_FICHIER::kReferenceIntrouvable, TN_FICHIER::kTitreFatal);

  int n = 0;
  for (const std::string_view ligne : TN_FICHIER::Lignes(contenu)) {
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
  std::string contenu;
  if (!TN_FICHIER::LireFichier(dossier_ / nom, contenu))
    Fatal("Le fichier de langue " + nom + " est introuvable", TN_FICHIER::kTitreFatal);

  textes.clear();
  clesDefinies.clear();
  francais = false;
  fichier = std::move(contenu);
  const std::vector<std::string_view> lignes = TN_FICHIER::Lignes(fichier);
  textes.reserve(lignes.size());
  // The scrambled forms of the bytes that split a line into its fields.
  const auto guillemet = static_cast<char>(EncoderOctet('"'));
  const auto barre = static_cast<char>(EncoderOctet('/'));
  int numero = 1;
  for (std::string_view ligne : lignes) {
    // A line ends at its first zero byte, which the scrambling leaves as it is.
    ligne = ligne.substr(0, ligne.find('\0'));
    // The fields are found on the scrambled bytes, and kept so: a text is decoded at its first
    // look-up.
    const ChampsLigne champs = ReperesChamps(ligne, true, guillemet, barre);
    if (champs.Desequilibree() && afficheurDebug_) {
      const LigneAnalysee l = AnalyserLigne(TN_FICHIER::Clair(ligne), true);
      afficheurDebug_("Debug info : Message avec guillemet non équilibré (" + std::to_string(l.guillemets) +
                          "guillemets) ligne " + std::to_string(numero) + " pour la langue " + code,
                      TN_FICHIER::DetailChamps(l));
    }
    if (!TN_FICHIER::CleBlanche(champs.cle)) {
      // The first text of a key stays; a later one is only reported.
      const bool nouvelle = textes.try_emplace(champs.cle, Texte{champs.texte, {}, false}).second;
      if (!nouvelle && afficheurDebug_)
        afficheurDebug_(TN_FICHIER::Clair(champs.cle),
                        "Debug info : Clé de message déjà existant pour langue " + code);
    }
    ++numero;
  }

  // The texts the load checks, as the file gives them; none of them is kept decoded, so that each
  // takes the printing of its language at its first look-up as the others do.
  const auto texteDuFichier = [this](const std::string& cle) {
    const auto it = textes.find(TN_FICHIER::Brouille(cle));
    return TN_FICHIER::Clair(it == textes.end() ? std::string_view() : it->second.brouille);
  };
  if (texteDuFichier("v") != code) Fatal(TN_FICHIER::kFichierInvalide, TN_FICHIER::kTitreInvalide);

  // The sources are typed with plain spaces; French printing binds its signs to their words.
  francais = texteDuFichier("Langue_CodeQt") == "fr";
}

std::string TNMessages::Message(const std::string& cle) const {
  return Chercher(cle);
}

std::string TNMessages::Chercher(const std::string& cle) const {
  const auto it = textes.find(TN_FICHIER::Brouille(cle));
  if (it == textes.end()) return marqueurAbsent + cle + "!!!";
  Texte& t = it->second;
  if (!t.lu) {
    t.texte = TN_FICHIER::Clair(t.brouille);
    if (francais) t.texte = TypographieFrancaise(t.texte);
    t.lu = true;
  }
  return t.texte;
}

void TNMessages::DefinirTexte(const std::string& cle, const std::string& texte) {
  std::string brouillee = TN_FICHIER::Brouille(cle);
  auto it = textes.find(brouillee);
  if (it == textes.end()) it = textes.try_emplace(clesDefinies.emplace_back(std::move(brouillee))).first;
  it->second = Texte{{}, texte, true};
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
