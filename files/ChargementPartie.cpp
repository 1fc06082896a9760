// The game loader and its readers: a saved game back into the game data.
//
// The reader is one pass over the lines, one reader per section of the file in the writer's
// order, tolerant of the older forms of the file (no tagged header, blocks that end early, no
// animator's block, parameters missing, earlier end markers). It works on the game in memory and
// keeps a copy of it: a section that refuses the file (it breaks off, is not a saved game or holds
// a value outside the game's tables) throws FichierRefuse, and the loader puts everything back
// and reports it. The header reader of the dialogs shares the header's reader.

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "files/Citation.h"
#include "files/Cp1252.h"
#include "files/EtatWebPartie.h"
#include "files/FichierPartieConnu.h"
#include "files/FichierRefuse.h"
#include "files/FichierTexte.h"
#include "files/NomFichierBrut.h"
#include "files/Persistence.h"
#include "files/SavedGameFormat.h"
#include "files/VariablesFeuilleOrdre.h"
#include "model/Arithmetic.h"
#include "model/Bornes.h"
#include "model/CopiePartie.h"
#include "model/Curves.h"
#include "model/Defaults.h"
#include "model/GameData.h"
#include "model/ParametresJeu.h"

namespace tn {

namespace {
namespace TN_FICHIER {

const std::string& FinOrdres() {
  static const std::string fin = NormaliserLibelle(stn::FIN_VARIABLES_ELEVE);
  return fin;
}
const std::string& FinBloc() {
  static const std::string fin = NormaliserLibelle(stn::FIN_BLOC);
  return fin;
}

// The labels of the exceptional group k (0 to 2) of a firm-year block, and the order form's caption
// keys of its two amounts, made once.
struct LibellesExceptionnels {
  std::string descriptionCharge, descriptionProduit, montantCharge, montantProduit, cleCharge, cleProduit;
};
const LibellesExceptionnels& LibellesDuGroupe(int k) {
  static const std::array<LibellesExceptionnels, NB_EXCEPTIONNELS> groupes = [] {
    std::array<LibellesExceptionnels, NB_EXCEPTIONNELS> g;
    for (int i = 0; i < NB_EXCEPTIONNELS; ++i) {
      const std::string n = std::to_string(i + 1);
      g[static_cast<std::size_t>(i)] = {std::string(stn::LIBELLE_DESCRIPTION_CHARGE) + n,
                                        std::string(stn::LIBELLE_DESCRIPTION_PRODUIT) + n,
                                        std::string(stn::LIBELLE_MONTANT_CHARGE) + n,
                                        std::string(stn::LIBELLE_MONTANT_PRODUIT) + n,
                                        "Ordre_NomChamp_EditCEMontant" + n,
                                        "Ordre_NomChamp_EditPEMontant" + n};
    }
    return g;
  }();
  return groupes[static_cast<std::size_t>(k)];
}

// The number, as a refusal writes it, of the line the reading has just taken whole; "?" when the
// stream cannot say where it stands. Moves the stream: for a reader that gives the file up.
std::string NumeroLigneLue(std::istream& flux) {
  const std::optional<LigneArret> ligne = LigneDeLArret(flux);
  return ligne ? NombreDansMessage(static_cast<double>(ligne->numero)) : std::string("?");
}

// Refuses the file at the line just read, `ligne`, which is not what the format puts there
// (`attendu`, one of the "Fichier_Attendu_" texts): by its number and what it holds. An empty line
// or a shifted one loads another game than the one saved; nothing of it is taken.
// `attendues`, the lines the format puts there when it names them: one that stands there in UTF-8
// says the file was saved again by an editor, which quoted would read as the line expected.
[[noreturn]] void RefuserLigne(std::istream& flux, const std::string& ligne, const std::string& attendu,
                               std::initializer_list<std::string_view> attendues = {}) {
  const std::string numero = NumeroLigneLue(flux);
  if (ligne.empty()) throw FichierRefuse(TexteFichier("Fichier_LigneVideInattendue", {numero, attendu}));
  if (std::any_of(attendues.begin(), attendues.end(),
                  [&](std::string_view attendue) { return LuEnUtf8(ligne, attendue); }))
    throw FichierRefuse(TexteFichier("Fichier_PartieEnUtf8", {numero, Citation(ligne)}));
  throw FichierRefuse(TexteFichier("Fichier_LigneInattendue", {numero, Citation(ligne), attendu}));
}

std::string AttenduLigne(std::string_view ligne) {
  return TexteFichier("Fichier_Attendu_Ligne", {std::string(ligne)});
}

// Refuses the file at the line just read, `ligne`, where the format puts the line `attendue`.
[[noreturn]] void RefuserLigneAttendue(std::istream& flux, const std::string& ligne,
                                       std::string_view attendue) {
  RefuserLigne(flux, ligne, AttenduLigne(attendue), {attendue});
}

// Reads the line the format puts here, `attendue`: another line there, or a file that breaks off,
// refuses the file.
void LireLigneAttendue(std::istream& flux, std::string_view attendue) {
  const std::string ligne = LireLigne(flux);
  Verifier(flux, std::string(attendue));
  if (ligne != attendue) RefuserLigneAttendue(flux, ligne, attendue);
}

// Why the number on a saved game's line `ligne` could not be taken, by the one reading of numbers,
// for a value stored as `largeur`. A text that reading takes, where the stream failed all the same,
// holds a value the field's own type does not (a whole number written as a float, beyond 32 bits):
// out of range, as surely as "1e39" for a float.
LectureNombre CauseNombreRefuse(std::string_view ligne, LargeurNombre largeur) {
  const GenreNombre genre = largeur == LargeurNombre::Entier ? GenreNombre::Compte : GenreNombre::Taux;
  const NombreLu lu = LireNombreTexte(ligne, genre, RouteNombre::PartieSauvegardee, largeur);
  return lu.Lu() ? LectureNombre::HorsPlage : lu.lecture;
}

// When the stream failed on the number of a block's field `champ` that began at `debut`, stored as
// `largeur`: keeps the field, the text that stood in its place and why it was refused in the block,
// for the refusal to name them, unless the block names one already; the stream stays failed.
void NoterNombreRefuse(std::istream& flux, std::istream::pos_type debut, BlocEntrepriseAnnee& bloc,
                       const std::string& champ, LargeurNombre largeur) {
  if (!flux.fail() || flux.bad() || debut == std::istream::pos_type(-1) || !bloc.champIllisible.empty())
    return;
  flux.clear();
  flux.seekg(debut);
  std::string ligne;
  bool videAvant = false;  // the number's own line is empty: what follows is the next label
  for (bool premiere = true;; premiere = false) {
    ligne = LireLigne(flux);
    if (flux.fail() || ligne.find_first_not_of(" \t") != std::string::npos) break;
    videAvant = videAvant || premiere;
  }
  // A block that breaks off before its number has no text to name: it is only incomplete.
  if (!flux.fail()) {
    bloc.champIllisible = champ;
    bloc.texteIllisible = Citation(ligne);
    if (const std::optional<LigneArret> ici = LigneDeLArret(flux)) bloc.ligneIllisible = ici->numero;
    // A number too large for the game is said so, as a team's file says it, never as unreadable.
    bloc.lectureIllisible = videAvant ? LectureNombre::Vide : CauseNombreRefuse(ligne, largeur);
    // A lone CR reads as a blank to the reading of numbers, but it is no empty line: it is quoted.
    if (bloc.lectureIllisible == LectureNombre::Vide && !videAvant)
      bloc.lectureIllisible = LectureNombre::Illisible;
    // The empty line is named by its number, for the one who mends the file to find it.
    if (videAvant) {
      flux.seekg(debut);
      LireLigne(flux);
      if (const std::optional<LigneArret> vide = LigneDeLArret(flux)) bloc.ligneVide = vide->numero;
    }
  }
  flux.setstate(std::ios::failbit);
}

// A number of a firm-year block, after its label `champ`. When it cannot be read (a word, "nan",
// a value no float holds), the label and the text that stood in its place are kept in the block
// for the refusal to name them; the stream fails all the same. A team order file's number is a
// team's, read as people type it (LireNombreEquipe); `genre` is what the field holds. The number's
// text goes to `texte` when given.
float LireNombreBloc(std::istream& flux, BlocEntrepriseAnnee& bloc, const std::string& champ,
                     OrigineBloc origine = OrigineBloc::PartieSauvegardee,
                     GenreNombre genre = GenreNombre::Monnaie, std::string* texte = nullptr) {
  if (origine == OrigineBloc::FichierOrdres) return LireNombreEquipe(flux, bloc, champ, genre, texte);
  const std::istream::pos_type debut = flux.good() ? flux.tellg() : std::istream::pos_type(-1);
  std::string lu;
  float valeur = LireReelSurSaLigne(flux, lu);
  if (!flux.fail()) {
    // A count is whole, as the order form and a team's file hold it: a fraction would have the firm
    // hire half a worker.
    if (genre == GenreNombre::Compte &&
        LireNombreTexte(lu, genre, RouteNombre::PartieSauvegardee).lecture == LectureNombre::NonEntier) {
      if (bloc.champIllisible.empty()) {
        bloc.champIllisible = champ;
        bloc.texteIllisible = Citation(lu);
        bloc.lectureIllisible = LectureNombre::NonEntier;
      }
      flux.setstate(std::ios::failbit);
      return 0.0f;
    }
    // "-0" is the decision 0, as the order form and a team's file give it.
    if (valeur == 0.0f) valeur = 0.0f;
  }
  if (texte != nullptr) *texte = std::move(lu);
  NoterNombreRefuse(flux, debut, bloc, champ, LargeurNombre::Reel);
  return valeur;
}

// The sellers of one sub-contracting part, into the block's `vendeurs`, `achats` and `prix`.
bool LirePartieSousTraitance(std::istream& flux, BlocEntrepriseAnnee& bloc,
                             OrigineBloc origine = OrigineBloc::PartieSauvegardee,
                             TextesBloc* textes = nullptr) {
  const std::string libelleVendeurs = LireLigne(flux);
  // A saved game's labels stand where its writer puts them; a team's file is read as it always was.
  if (origine != OrigineBloc::FichierOrdres && !flux.fail() &&
      libelleVendeurs != stn::LIBELLE_NOMBRE_SOUS_TRAITANTS)
    RefuserLigneAttendue(flux, libelleVendeurs, stn::LIBELLE_NOMBRE_SOUS_TRAITANTS);
  float vendeurs = 0.0f;
  std::int32_t vendeursEcrits = 0;  // the saved game's count as it holds it
  if (origine == OrigineBloc::FichierOrdres) {
    vendeurs = LireNombreEquipe(flux, bloc, libelleVendeurs, GenreNombre::Compte);
  } else {
    const std::istream::pos_type debut = flux.good() ? flux.tellg() : std::istream::pos_type(-1);
    std::string texte;
    vendeursEcrits = LireEntierSurSaLigne(flux, texte);
    vendeurs = static_cast<float>(vendeursEcrits);
    NoterNombreRefuse(flux, debut, bloc, libelleVendeurs, LargeurNombre::Entier);
    // The count is no field of the order form: it is named as the catalogue words it, not by the
    // French label the file holds.
    if (flux.fail() && !bloc.champIllisible.empty() && bloc.champIllisible == libelleVendeurs)
      bloc.champIllisible = TexteFichier("Fichier_NombreSousTraitants");
  }
  if (flux.fail()) return false;
  if (!(vendeurs >= 0.0f && vendeurs <= static_cast<float>(NB_PARTIES_MAX))) {
    if (origine != OrigineBloc::FichierOrdres) bloc.vendeursHorsLimites = vendeursEcrits;
    flux.setstate(std::ios::failbit);
    return false;
  }
  const int n = static_cast<int>(vendeurs);
  for (const bool prix : {false, true}) {
    auto& table = prix ? bloc.prix : bloc.achats;
    const std::string libelle = LireLigne(flux);
    const std::string_view attendu =
        prix ? stn::LIBELLE_PRIX_SOUS_TRAITANCE : stn::LIBELLE_ACHAT_SOUS_TRAITANCE;
    if (origine != OrigineBloc::FichierOrdres && !flux.fail() && libelle != attendu)
      RefuserLigneAttendue(flux, libelle, attendu);
    for (int j = 0; j < n; ++j)
      for (int p = 0; p < NB_PRODUITS_MAX; ++p) {
        // A contract may trade a fraction of a unit, as the sub-contracting tab shows it: both
        // figures may have decimals, and a grouped-looking "1,500" is ambiguous in either.
        table[j][p] = LireNombreBloc(flux, bloc, libelle, origine, GenreNombre::Monnaie,
                                     textes == nullptr ? nullptr
                                     : prix            ? &textes->prix[j][p]
                                                       : &textes->achats[j][p]);
        // A figure that cannot be read is named by its product and seller, as one out of bounds is.
        if (flux.fail()) {
          if (!bloc.champIllisible.empty() && bloc.champIllisible == libelle)
            bloc.champIllisible = NomSousTraitance(prix, j, p);
          return false;
        }
      }
  }
  if (flux.fail()) return false;
  bloc.vendeurs = n;
  return true;
}

void StockerSousTraitance(int i, int a, int vendeurs,
                          const std::array<std::array<float, NB_PRODUITS_MAX>, NB_PARTIES_MAX>& achats,
                          const std::array<std::array<float, NB_PRODUITS_MAX>, NB_PARTIES_MAX>& prix) {
  if (ModuleSousTraitance == 0) return;
  if (i < 0 || i >= NB_PARTIES_MAX || a < 0 || a >= NB_ANNEES_SLOTS) return;
  for (int j = 0; j < vendeurs; ++j) {
    AchatSsTraitA[i][j][a] = achats[j][0];
    AchatSsTraitB[i][j][a] = achats[j][1];
    AchatSsTraitC[i][j][a] = achats[j][2];
    PrixSsTraitA[i][j][a] = prix[j][0];
    PrixSsTraitB[i][j][a] = prix[j][1];
    PrixSsTraitC[i][j][a] = prix[j][2];
  }
}

// Why the number of the field `champ` that began at `debut`, stored as `largeur`, could not be read,
// as a refusal says it, naming the field and its cause: an empty value line (never the next tag
// taken for the number), a fraction where a whole number stands, a value beyond what the field's
// type holds, or the line as the file holds it: never only the place. Nothing when the stream has
// not failed, or when the file breaks off there or the system cannot read it, which leaves the
// stream failed for Verifier to say.
std::optional<std::string> TexteNombreIllisible(std::istream& flux, std::istream::pos_type debut,
                                                const std::string& champ, LargeurNombre largeur) {
  if (!flux.fail() || flux.bad() || debut == std::istream::pos_type(-1)) return std::nullopt;
  flux.clear();
  flux.seekg(debut);
  std::string ligne = LireLigne(flux);
  if (flux.fail()) return std::nullopt;
  // What follows the empty line is the next tag: that it is not a number says nothing. The empty
  // line is named by its number.
  if (ligne.find_first_not_of(" \t") == std::string::npos)
    return TexteFichier("Fichier_ValeurVideALaLigne", {champ, NumeroLigneLue(flux)});
  // The field named with its line, as the empty value names it.
  const std::string champLigne = TexteFichier("Fichier_ChampALaLigne", {champ, NumeroLigneLue(flux)});
  const char* cle = "Fichier_ParametreIllisible";
  switch (CauseNombreRefuse(ligne, largeur)) {
    case LectureNombre::NonEntier:
      cle = "Fichier_ParametreNonEntier";
      break;
    case LectureNombre::HorsPlage:
      cle = "Fichier_ParametreHorsPlage";
      break;
    default:
      break;
  }
  return TexteFichier(cle, {champLigne, Citation(ligne)});
}

// Refuses the file when the number of the field `champ` could not be read (TexteNombreIllisible).
void RefuserNombreIllisible(std::istream& flux, std::istream::pos_type debut, const std::string& champ,
                            LargeurNombre largeur) {
  if (std::optional<std::string> texte = TexteNombreIllisible(flux, debut, champ, largeur))
    throw FichierRefuse(*texte);
}

// A field of the file that no window shows, as a refusal names it: what it is (`cle`, a text of the
// catalogue), then the tag it stands under in the file, for the one who mends the file by hand.
std::string NomChampDansFichier(const char* cle, std::string_view tag) {
  return TexteFichier("Fichier_ParametreEtBalise", {TexteFichier(cle), std::string(tag)});
}

// The header's number fields, by what they are.
std::string NomChampEntete(std::string_view tag) {
  if (tag == stn::TAG_WEB_ID_PARTIE) return NomChampDansFichier("Fichier_Lieu_IdentifiantWeb", tag);
  if (tag == stn::TAG_TOUR_RESULTATS_WEB) return NomChampDansFichier("Fichier_Lieu_TourResultatsWeb", tag);
  return NomChampDansFichier("Fichier_Lieu_ScenarioToutesEntreprises", tag);
}

// A game parameter as a refusal names it: by the name the parameter editor gives it (its caption, in
// the session's language, with a capital initial as at the head of the editor's list of changes),
// then the tag it stands under in the file (`tag`), for the one who mends the file by hand.
std::string NomParametreDansFichier(const ParametreJeu& p, std::string_view tag) {
  std::string nom = TexteDuCatalogue(CleLibelle(p));
  // A capital initial by the code page's own rule, in which every caption is written.
  const unsigned char tete = nom.empty() ? 0 : static_cast<unsigned char>(nom[0]);
  const std::size_t longueur = tete < 0x80 ? 1 : tete < 0xE0 ? 2 : tete < 0xF0 ? 3 : 4;
  std::string premier = cp1252::DepuisUtf8(std::string_view(nom).substr(0, longueur));
  if (premier.size() == 1 && premier != "?") {
    premier[0] = static_cast<char>(cp1252::Majuscule(static_cast<unsigned char>(premier[0])));
    nom = cp1252::VersUtf8(premier) + nom.substr(std::min(longueur, nom.size()));
  }
  return TexteFichier("Fichier_ParametreEtBalise", {nom, std::string(tag)});
}

// The game parameter a closing series holds (the weekly working time); null for a curve of its own.
const ParametreJeu* ParametreDeLaSerie(const stn::SerieFichier& serie) {
  if (serie.forme != stn::FormeSerie::EntierRepete) return nullptr;
  for (const ParametreJeu& p : PARAMETRES_JEU)
    if (p.reel != nullptr && p.reel == serie.reels) return &p;
  return nullptr;
}

// Refuses the file when the parameter `p`, under `tag` in the file, holds a value its editor could
// not give, which the engine would compute every year from: named as above, with the value as the
// file gave it (`texte`, CitationValeur) and the bounds.
void BornerParametre(double valeur, const ParametreJeu& p, std::string_view tag, std::string_view texte) {
  if (!DansBornes(valeur, p.Limites()))
    throw FichierRefuse(TexteFichier(
        "Fichier_ParametreHorsBornes",
        {NomParametreDansFichier(p, tag), CitationValeur(valeur, texte), TexteBornes(p.Limites())}));
}

// The reading a parameter's value line gets: a whole number is written as a float by older
// programs and read as one, then held to 32 bits.
LargeurNombre LargeurDeLaForme(const stn::ParametreFichier& p) {
  switch (p.forme) {
    case stn::Forme::Double:
      return LargeurNombre::Double;
    case stn::Forme::OuiNon:
      return p.ouiNonReel ? LargeurNombre::Reel : LargeurNombre::Entier;
    case stn::Forme::Reel:
    case stn::Forme::ReelEntier:
    case stn::Forme::Entier:
    case stn::Forme::Texte:
      break;
  }
  return LargeurNombre::Reel;
}

// A parameter of the tagged section while it is read.
struct ValeurParametre {
  float reel = 0.0f;
  double reelDouble = 0.0;
  std::int32_t entier = 0;
  bool option = false;
  std::string texte;
  std::string nombre;  // a number's text as the file gives it, for a refusal to quote
};

}  // namespace TN_FICHIER
}  // namespace

// ---- Firm-year blocks.

bool Persistence::LireBloc(std::istream& flux, BlocEntrepriseAnnee& bloc, OrigineBloc origine,
                           TextesBloc* textes) {
  bloc = BlocEntrepriseAnnee{};
  if (textes != nullptr) *textes = TextesBloc{};
  const bool sauvegarde = origine == OrigineBloc::PartieSauvegardee;

  // The order-sheet pairs, in any order; a name given twice keeps its later value. The rows the
  // block holds are noted, and a name that is no row of any order sheet, for BlocIncomplet; a row
  // of another edition's sheet is dropped with its value.
  for (int rang = 0;; ++rang) {
    const std::string nom = LireLigne(flux);
    if (flux.fail()) return false;
    // A lone CR ends a line on another system: the label holds its value, and what follows is out
    // of step. It is named as such, never as the next label taken for a number.
    if (nom.find('\r') != std::string::npos) {
      bloc.champIllisible = Citation(nom);
      bloc.retourSeul = true;
      if (sauvegarde)
        if (const std::optional<LigneArret> ici = LigneDeLArret(flux)) bloc.ligneIllisible = ici->numero;
      flux.setstate(std::ios::failbit);
      return false;
    }
    // The writer puts the rows in the table's order, each label as the table spells it: such a
    // label is its row without being normalised first.
    int i = rang < VariablesFeuilleOrdre.Nombre() && nom == VariablesFeuilleOrdre[rang].libelle ? rang : -1;
    if (i < 0) {
      if (nom == stn::FIN_VARIABLES_ELEVE) break;
      const std::string normalise = NormaliserLibelle(nom);
      if (normalise == TN_FICHIER::FinOrdres()) break;
      // In a saved game an empty line there is one its writer never puts: every later line is
      // shifted.
      if (sauvegarde && normalise.empty())
        TN_FICHIER::RefuserLigne(flux, nom, TexteFichier("Fichier_Attendu_LigneOrdre"));
      i = VariablesFeuilleOrdre.IndexNormalise(normalise);
      if (i < 0 && !bloc.ligneInconnue && !TableVariablesFeuilleOrdre::LibelleDeFeuilleOrdre(normalise))
        bloc.ligneInconnue = nom;
    }
    const auto k = static_cast<std::size_t>(i);
    const bool deuxFois = i >= 0 && (bloc.lignesLues & (std::uint64_t{1} << k)) != 0;
    if (i >= 0) bloc.lignesLues |= std::uint64_t{1} << k;
    // A team types a count of units whole; a saved game holds whole only what the engine keeps
    // whole, as games saved with a team's fraction of a unit must load.
    const GenreNombre genre = i < 0                                   ? GenreNombre::Monnaie
                              : origine == OrigineBloc::FichierOrdres ? VariablesFeuilleOrdre[i].genre
                              : VariablesFeuilleOrdre[i].entier       ? GenreNombre::Compte
                                                                      : GenreNombre::Monnaie;
    const float valeur = TN_FICHIER::LireNombreBloc(
        flux, bloc, nom, origine, genre, textes != nullptr && i >= 0 ? &textes->ordres[k] : nullptr);
    if (flux.fail()) {
      // A decision's unreadable number is named as the order form names the decision, as one out
      // of its bounds is.
      if (i >= 0 && bloc.champIllisible == nom)
        bloc.champIllisible = NomDecisionDansFichier(VariablesFeuilleOrdre[i]);
      return false;
    }
    // The later value is kept, as the format has always read it; the log says so, naming both.
    if (deuxFois && services.Erreur)
      services.Erreur(TexteFichier("Fichier_LigneDeuxFois",
                                   {Citation(nom), CitationValeur(bloc.ordres[k]), CitationValeur(valeur)}));
    if (i >= 0) bloc.ordres[k] = valeur;
  }

  // A label line of the block. A saved game's stands where its writer puts it (`attendu`), or the
  // file is refused naming the line; a team's file is read as it always was. With `finPossible`
  // the block's end line may stand there instead: true when it does.
  const auto libelle = [&](std::string_view attendu, bool finPossible = false) {
    const std::string ligne = LireLigne(flux);
    if (flux.fail() || ligne == attendu) return false;
    if (finPossible && (ligne == stn::FIN_BLOC || NormaliserLibelle(ligne) == TN_FICHIER::FinBloc()))
      return true;
    if (sauvegarde)
      TN_FICHIER::RefuserLigne(flux, ligne,
                               finPossible ? TexteFichier("Fichier_Attendu_Lignes",
                                                          {std::string(attendu), std::string(stn::FIN_BLOC)})
                                           : TN_FICHIER::AttenduLigne(attendu),
                               {attendu});
    return false;
  };

  // An amount after its label line; one that cannot be read is named as the order form names it
  // (its caption key `cle`).
  const auto montant = [&](std::string_view attendu, float& cible, const std::string& cle,
                           std::string* texte) {
    const std::string ligne = LireLigne(flux);
    if (sauvegarde && !flux.fail() && ligne != attendu)
      TN_FICHIER::RefuserLigneAttendue(flux, ligne, attendu);
    // A team types these amounts whole, as the order form takes them.
    cible = TN_FICHIER::LireNombreBloc(
        flux, bloc, ligne, origine,
        origine == OrigineBloc::FichierOrdres ? GenreNombre::MontantEntier : GenreNombre::Monnaie, texte);
    if (flux.fail() && !bloc.champIllisible.empty() && bloc.champIllisible == ligne)
      bloc.champIllisible = TexteDuCatalogue(cle);
  };

  // The exceptional items: the end line may stand in place of any group.
  for (int k = 0; k < NB_EXCEPTIONNELS; ++k) {
    const TN_FICHIER::LibellesExceptionnels& l = TN_FICHIER::LibellesDuGroupe(k);
    if (libelle(l.descriptionCharge, true)) return true;
    if (flux.fail()) return false;
    bloc.descriptionCharge[k] = LireLigne(flux);
    libelle(l.descriptionProduit);
    bloc.descriptionProduit[k] = LireLigne(flux);
    montant(l.montantCharge, bloc.montantCharge[k], l.cleCharge,
            textes != nullptr ? &textes->montantCharge[k] : nullptr);
    montant(l.montantProduit, bloc.montantProduit[k], l.cleProduit,
            textes != nullptr ? &textes->montantProduit[k] : nullptr);
    if (flux.fail()) return false;
    bloc.exceptionnelsLus = k + 1;
  }

  libelle(stn::LIBELLE_COMMENTAIRE);
  bloc.commentaire = LireLigne(flux);
  if (flux.fail()) return false;
  bloc.commentaireLu = true;

  if (!TN_FICHIER::LirePartieSousTraitance(flux, bloc, origine, textes)) return false;
  bloc.sousTraitanceLue = true;

  // Blocks of a TNB2B file end with their sub-contracting part.
  if (FichierB2B) return true;

  if (libelle(stn::LIBELLE_RESSOURCE_PROPRE_DESCRIPTION, true)) return true;
  if (flux.fail()) return false;
  bloc.descriptionPropre = LireLigne(flux);
  montant(stn::LIBELLE_RESSOURCE_PROPRE_MONTANT, bloc.montantPropre,
          "Ordre_NomChamp_EditRessourcePropreExceptionnelleMontant",
          textes != nullptr ? &textes->montantPropre : nullptr);
  libelle(stn::LIBELLE_RESSOURCE_DETTE_DESCRIPTION);
  bloc.descriptionDette = LireLigne(flux);
  montant(stn::LIBELLE_RESSOURCE_DETTE_MONTANT, bloc.montantDette,
          "Ordre_NomChamp_EditDetteExceptionnellleMontant",
          textes != nullptr ? &textes->montantDette : nullptr);
  // The block's closing line; a team's file may hold anything there.
  const std::string fin = LireLigne(flux);
  if (flux.fail()) return false;
  if (sauvegarde && fin != stn::FIN_BLOC && NormaliserLibelle(fin) != TN_FICHIER::FinBloc())
    TN_FICHIER::RefuserLigneAttendue(flux, fin, stn::FIN_BLOC);
  bloc.ressourcesLues = true;
  return true;
}

void Persistence::StockerBloc(const BlocEntrepriseAnnee& bloc, int e, int a) {
  if (e < 0 || e >= NB_ENTREPRISES_MAX || a < 0 || a >= NB_ANNEES_SLOTS) return;

  // While another game's history is taken, its later decisions stay out; the rest of the block
  // is kept for every year.
  if (AnneeMaxChargee < 0 || a <= AnneeMaxChargee)
    for (int i = 0; i < VariablesFeuilleOrdre.Nombre(); ++i)
      (*VariablesFeuilleOrdre[i].table)[e][a] = bloc.ordres[static_cast<std::size_t>(i)];

  if (ModuleSaisiesAnimateur != 0) {
    for (int k = 0; k < bloc.exceptionnelsLus; ++k) {
      CHARGEEXCEPTIONNELLEDESCRIPTION[e][a][k] = bloc.descriptionCharge[k];
      PRODUITEXCEPTIONNELDESCRIPTION[e][a][k] = bloc.descriptionProduit[k];
      CHARGEEXCEPTIONNELLEMONTANT[e][a][k] = bloc.montantCharge[k];
      PRODUITEXCEPTIONNELMONTANT[e][a][k] = bloc.montantProduit[k];
    }
    if (bloc.commentaireLu) COMMENTAIRE_PONCTUEL[e][a] = bloc.commentaire;
    if (bloc.ressourcesLues) {
      RessourceExceptionnellePropreDescription[e][a] = bloc.descriptionPropre;
      RessourceExceptionnellePropreMontant[e][a] = bloc.montantPropre;
      RessourceExceptionnelleDetteDescription[e][a] = bloc.descriptionDette;
      RessourceExceptionnelleDetteMontant[e][a] = bloc.montantDette;
    }
  }

  if (bloc.sousTraitanceLue) TN_FICHIER::StockerSousTraitance(e, a, bloc.vendeurs, bloc.achats, bloc.prix);
}

bool Persistence::LireDonneesEntrepriseAnnee(std::istream& flux, int e, int a, bool partiel) {
  BlocEntrepriseAnnee bloc;
  TextesBloc textes;
  if (!LireBloc(flux, bloc, OrigineBloc::PartieSauvegardee, &textes)) {
    if (!partiel && !bloc.champIllisible.empty()) throw FichierRefuse(TexteBlocIllisible(bloc, e));
    if (!partiel && bloc.vendeursHorsLimites)
      throw FichierRefuse(TexteFichier(
          "Fichier_VendeursHorsLimites",
          {std::to_string(e + 1), e >= 0 && e < NB_ENTREPRISES_MAX ? NomEntreprise[e] : "",
           TexteFichier("Fichier_NombreSousTraitants"), NombreDansMessage(*bloc.vendeursHorsLimites), "0",
           NombreDansMessage(NB_PARTIES_MAX)}));
    return false;
  }
  if (partiel) return true;
  // A saved game holds every decision, and only what the order form could: the file is refused,
  // naming the firm and the row it lacks, or the field, the value as the file gives it and the
  // bounds.
  if (const auto refus = BlocIncomplet(bloc, VariablesFeuilleOrdre, e)) throw FichierRefuse(*refus);
  if (const auto refus = BlocHorsBornes(bloc, VariablesFeuilleOrdre, e, &textes)) throw FichierRefuse(*refus);
  StockerBloc(bloc, e, a);
  return true;
}

bool Persistence::LireSousTraitance(std::istream& flux, int i, int a, bool partiel,
                                    const std::string& anneeAnimateur) {
  BlocEntrepriseAnnee bloc;
  TextesBloc textes;
  const bool animateur = !partiel && !anneeAnimateur.empty();
  // The animator is no firm: a field of its part is named as the animator's in its year.
  const auto champ = [&anneeAnimateur](const std::string& nom) {
    return TexteFichier("Fichier_ChampAnimateur", {anneeAnimateur, nom});
  };
  if (!TN_FICHIER::LirePartieSousTraitance(flux, bloc, OrigineBloc::PartieSauvegardee, &textes)) {
    if (animateur && bloc.vendeursHorsLimites)
      Borner(*bloc.vendeursHorsLimites, 0, NB_PARTIES_MAX,
             champ(TexteFichier("Fichier_NombreSousTraitants")));
    if (animateur && !bloc.champIllisible.empty()) {
      const std::string nom = champ(bloc.champIllisible);
      const std::string nomLigne =
          bloc.ligneIllisible > 0
              ? TexteFichier("Fichier_ChampALaLigne",
                             {nom, NombreDansMessage(static_cast<double>(bloc.ligneIllisible))})
              : nom;
      switch (bloc.lectureIllisible) {
        case LectureNombre::Vide:
          if (bloc.ligneVide > 0)
            throw FichierRefuse(TexteFichier("Fichier_ValeurVideALaLigne",
                                             {nom, NombreDansMessage(static_cast<double>(bloc.ligneVide))}));
          throw FichierRefuse(TexteFichier("Fichier_ParametreVide", {nom}));
        case LectureNombre::NonEntier:
          throw FichierRefuse(TexteFichier("Fichier_ParametreNonEntier", {nomLigne, bloc.texteIllisible}));
        case LectureNombre::HorsPlage:
          throw FichierRefuse(TexteFichier("Fichier_ParametreHorsPlage", {nomLigne, bloc.texteIllisible}));
        default:
          throw FichierRefuse(TexteFichier("Fichier_ParametreIllisible", {nomLigne, bloc.texteIllisible}));
      }
    }
    return false;
  }
  if (partiel) return true;
  bloc.sousTraitanceLue = true;
  if (animateur) {
    for (int j = 0; j < bloc.vendeurs; ++j)
      for (int p = 0; p < NB_PRODUITS_MAX; ++p)
        for (const bool prix : {false, true}) {
          const float valeur = prix ? bloc.prix[j][p] : bloc.achats[j][p];
          if (!DecisionDansBornes(valeur))
            throw FichierRefuse(TexteFichier(
                "Fichier_HorsBornes", {champ(NomSousTraitance(prix, j, p)),
                                       CitationValeur(valeur, prix ? textes.prix[j][p] : textes.achats[j][p]),
                                       TexteBornes(BornesDecision())}));
        }
  } else if (const auto refus = BlocHorsBornes(bloc, VariablesFeuilleOrdre, i, &textes)) {
    throw FichierRefuse(*refus);
  }
  TN_FICHIER::StockerSousTraitance(i, a, bloc.vendeurs, bloc.achats, bloc.prix);
  return true;
}

// ---- Game variables and curves.

void Persistence::LireParametres(std::istream& flux, bool& finSurDemande) {
  constexpr std::size_t N = stn::PARAMETRES_FICHIER.size();
  std::array<TN_FICHIER::ValeurParametre, N> valeurs;
  std::array<bool, N> lus{};
  for (std::size_t k = 0; k < N; ++k) {
    const stn::ParametreFichier& p = stn::PARAMETRES_FICHIER[k];
    valeurs[k].reel = static_cast<float>(p.defaut);
    valeurs[k].reelDouble = p.defaut;
    valeurs[k].entier = TronquerEntier(X(p.defaut));
    valeurs[k].option = p.defaut != 0.0;
    if (!p.cleDefaut.empty())
      AffecterTexte(valeurs[k].texte, TexteDuCatalogue(std::string(p.cleDefaut)), p.capacite);
  }

  // Any order; a tag of no parameter this program knows (a later version's) is skipped with its
  // value line. Any other line where a tag stands (an empty one, a value shifted by an added line)
  // refuses the file, naming it: read as the next tag, it would leave a parameter at its default.
  std::string tag;
  for (;;) {
    tag = LireLigne(flux);
    Verifier(flux, TexteFichier("Fichier_Lieu_Parametres"));
    if (tag == stn::TAG_FIN_VARIABLES || tag == stn::COURBES_FICHIER[0].tag) break;
    const auto p = std::find_if(stn::PARAMETRES_FICHIER.begin(), stn::PARAMETRES_FICHIER.end(),
                                [&](const stn::ParametreFichier& q) { return q.tag == tag; });
    if (p == stn::PARAMETRES_FICHIER.end()) {
      const std::size_t fin = tag.find_last_not_of(" \t");
      if (tag.empty() || tag.front() != '[' || fin == 0 || fin == std::string::npos || tag[fin] != ']')
        TN_FICHIER::RefuserLigne(flux, tag, TexteFichier("Fichier_Attendu_BaliseParametre"));
      LireLigne(flux);
      Verifier(flux, tag);
      continue;
    }
    TN_FICHIER::ValeurParametre& v = valeurs[static_cast<std::size_t>(p - stn::PARAMETRES_FICHIER.begin())];
    const std::istream::pos_type debutValeur = flux.tellg();
    switch (p->forme) {
      case stn::Forme::Reel:
      case stn::Forme::ReelEntier:
        v.reel = LireReelSurSaLigne(flux, v.nombre);
        break;
      case stn::Forme::Double:
        v.reelDouble = LireDoubleSurSaLigne(flux, v.nombre);
        break;
      case stn::Forme::Entier: {
        // Written as a float by older programs; a value that no 32-bit whole number holds is as
        // unreadable as a word.
        const float lu = LireReelSurSaLigne(flux, v.nombre);
        if (!(std::trunc(lu) >= -2147483648.0f && std::trunc(lu) < 2147483648.0f))
          flux.setstate(std::ios::failbit);
        v.entier = TronquerEntier(X(lu));
        break;
      }
      case stn::Forme::OuiNon:
        v.option = p->ouiNonReel ? LireReelSurSaLigne(flux, v.nombre) != 0.0f
                                 : LireEntierSurSaLigne(flux, v.nombre) != 0;
        break;
      case stn::Forme::Texte:
        AffecterTexte(v.texte, LireLigne(flux), p->capacite);
        break;
    }
    // A number that cannot be read is named with its parameter and its text as the file holds it.
    if (p->forme != stn::Forme::Texte)
      TN_FICHIER::RefuserNombreIllisible(flux, debutValeur, TN_FICHIER::NomParametreDansFichier(*p, p->tag),
                                         TN_FICHIER::LargeurDeLaForme(*p));
    Verifier(flux, std::string(tag));
    lus[static_cast<std::size_t>(p - stn::PARAMETRES_FICHIER.begin())] = true;
  }
  finSurDemande = tag != stn::TAG_FIN_VARIABLES;

  // A value the parameter editor could not give is refused, naming the parameter: the engine would
  // compute every year from it.
  if (ModuleParametrage != 0)
    for (std::size_t k = 0; k < N; ++k) {
      const stn::ParametreFichier& p = stn::PARAMETRES_FICHIER[k];
      if (!lus[k] || p.saisie == Saisie::Aucune || p.saisie == Saisie::Texte) continue;
      const TN_FICHIER::ValeurParametre& v = valeurs[k];
      double valeur = 0.0;
      switch (p.forme) {
        case stn::Forme::Reel:
        case stn::Forme::ReelEntier:
          valeur = v.reel;
          break;
        case stn::Forme::Double:
          valeur = v.reelDouble;
          break;
        case stn::Forme::Entier:
          valeur = v.entier;
          break;
        case stn::Forme::OuiNon:
        case stn::Forme::Texte:
          continue;
      }
      TN_FICHIER::BornerParametre(valeur, p, p.tag, v.nombre);
    }

  if (ModuleParametrage != 0) {
    for (std::size_t k = 0; k < N; ++k) {
      const stn::ParametreFichier& p = stn::PARAMETRES_FICHIER[k];
      const TN_FICHIER::ValeurParametre& v = valeurs[k];
      switch (p.forme) {
        case stn::Forme::Reel:
        case stn::Forme::ReelEntier:
          *p.reel = v.reel;
          break;
        case stn::Forme::Double:
          *p.reelDouble = v.reelDouble;
          break;
        case stn::Forme::Entier:
          *p.entier = v.entier;
          break;
        case stn::Forme::OuiNon:
          *p.option = v.option ? 1 : 0;
          break;
        case stn::Forme::Texte:
          *p.texte = v.texte;
          break;
      }
    }
  }
}

// ---- The sections of a saved game, in the order of the file.

namespace {
namespace TN_FICHIER {

// The tagged header, as the loader and the header reader both take it: the first line, then an
// edition line (absent from the old form, whose third line closes the header), then tag and value
// pairs up to "!". The reading goes on after a failure (every later line reads empty, which is no
// tag), so that it always ends; the first failure is remembered for the loader's message.
struct ChampsEntete {
  std::string premiereLigne;
  std::optional<std::int32_t> webId;
  std::optional<std::int32_t> tourResultatsWeb;
  std::array<std::optional<std::string>, 9> description;
  std::optional<std::string> scenario;
  bool scenarioAvecToutesLesEntreprises = false;
  std::optional<std::string> inconnu;  // the line at a tag's place that is no tag of the header
  // A number of the header that could not be taken, named by what it is, its text and its cause.
  std::optional<std::string> nombreRefuse;
  std::optional<std::string> echec;  // where the stream failed first: "en-tête" or the tag read
};

// The refusal of the line just read, `ligne`, at a tag's place of the header, which holds no tag of
// it: by its number and what it holds, an empty line as one. The same on the load's road and on the
// resume dialog's.
std::string TexteChampInconnu(std::istream& flux, const std::string& ligne) {
  const std::string numero = NumeroLigneLue(flux);
  if (ligne.empty())
    return TexteFichier("Fichier_LigneVideInattendue",
                        {numero, TexteFichier("Fichier_Attendu_BaliseEntete")});
  return TexteFichier("Fichier_ChampInconnu", {Citation(ligne), numero});
}

// The header, as a refusal names the place.
std::string EnTete() {
  return TexteFichier("Fichier_Lieu_EnTete");
}

// A file of no byte at all, which no version of any program wrote as a game.
bool Vide(std::istream& flux) {
  if (!flux.good()) return false;
  try {
    return flux.rdbuf()->sgetc() == std::char_traits<char>::eof();
  } catch (const std::exception&) {
    return false;  // a file the system cannot read is refused as such by the readers
  }
}

// The refusal of a path FichierLu does not read (TextePasUnFichierLu).
std::optional<FichierRefuse> RefusPasUnFichierLu(const std::string& chemin) {
  if (const std::optional<std::string> texte = TextePasUnFichierLu(chemin)) return FichierRefuse(*texte);
  return std::nullopt;
}

// Whether `ligne` begins with the first line of a saved game, followed by nothing or by `suite`.
bool CommencePar(std::string_view ligne, std::string_view suite) {
  for (const std::string_view premiere : {stn::PREMIERE_LIGNE, stn::PREMIERE_LIGNE_B2B})
    if (ligne.substr(0, premiere.size()) == premiere &&
        (ligne.size() == premiere.size() || ligne.substr(premiere.size(), suite.size()) == suite))
      return true;
  return false;
}

// The refusal of a file whose first line is no saved game's, saying what the file is: a saved game
// an editor wrote again with a byte-order mark in front, or with other line ends than the game's
// CR LF (a lone CR), a game of another version by its version line, or no game at all.
FichierRefuse RefusPremiereLigne(const std::string& premiereLigne) {
  // The mark's three bytes as the code page reads them (the line is read as Windows-1252).
  static constexpr std::string_view MARQUE = "\u00EF\u00BB\u00BF";
  if (premiereLigne.rfind(MARQUE, 0) == 0 &&
      CommencePar(std::string_view(premiereLigne).substr(MARQUE.size()), "\r"))
    return FichierRefuse(TexteFichier("Fichier_PartieAvecMarqueOrdre"));
  if (premiereLigne.find('\r') != std::string::npos && CommencePar(premiereLigne, "\r"))
    return FichierRefuse(TexteFichier("Fichier_PartieAutresFinsDeLigne"));
  // Another edition writes its own short "TN" line.
  if (premiereLigne.size() <= 8 && premiereLigne.rfind("TN", 0) == 0)
    return FichierRefuse(TexteFichier("Fichier_VersionIncompatible", {Citation(premiereLigne)}),
                         TexteFichier("Fichier_TitreErreurVersion"));
  return FichierRefuse(TexteFichier("Fichier_PasUnePartie", {Citation(premiereLigne)}));
}

ChampsEntete LireChampsEntete(std::istream& flux) {
  ChampsEntete champs;
  const auto noter = [&](const std::string& ou) {
    if (flux.fail() && !champs.echec) champs.echec = ou;
  };
  // The reading then goes on failed, as after any failure.
  const auto nombre = [&](std::string_view tag) -> std::optional<std::int32_t> {
    const std::istream::pos_type debut = flux.good() ? flux.tellg() : std::istream::pos_type(-1);
    std::string texte;
    const std::int32_t valeur = LireEntierSurSaLigne(flux, texte);
    if (!flux.fail()) return valeur;
    if (!champs.nombreRefuse)
      champs.nombreRefuse = TexteNombreIllisible(flux, debut, NomChampEntete(tag), LargeurNombre::Entier);
    flux.setstate(std::ios::failbit);
    return std::nullopt;
  };
  champs.premiereLigne = LireLigne(flux);
  LireLigne(flux);
  std::string ligne = LireLigne(flux);
  if (ligne != stn::FIN_ENTETE) ligne = LireLigne(flux);
  noter(EnTete());
  while (ligne != stn::FIN_ENTETE) {
    const auto numero = std::find(stn::TAGS_DESCRIPTION.begin(), stn::TAGS_DESCRIPTION.end(), ligne);
    if (ligne == stn::TAG_WEB_ID_PARTIE) {
      champs.webId = nombre(ligne);
    } else if (ligne == stn::TAG_TOUR_RESULTATS_WEB) {
      champs.tourResultatsWeb = nombre(ligne);
    } else if (ligne == stn::TAG_DESCRIPTION) {
      champs.description[0] = LireLigne(flux);
    } else if (numero != stn::TAGS_DESCRIPTION.end()) {
      champs.description[static_cast<std::size_t>(numero - stn::TAGS_DESCRIPTION.begin())] = LireLigne(flux);
    } else if (ligne == stn::TAG_SCENARIO) {
      champs.scenario = LireLigne(flux);
    } else if (ligne == stn::TAG_SCENARIO_TOUTES_ENTREPRISES) {
      champs.scenarioAvecToutesLesEntreprises = nombre(ligne).value_or(0) != 0;
    } else {
      // After a failure every line reads empty: no tag is unknown, the file broke off.
      if (!flux.fail()) champs.inconnu = ligne;
      break;
    }
    noter(ligne);
    ligne = LireLigne(flux);
    noter(EnTete());
  }
  return champs;
}

// The dimensions after the header, each value after its tag line; not checked here.
struct Dimensions {
  int entreprises = 0, annees = 0, courante = 0, initiale = 0;
};

Dimensions LireDimensions(std::istream& flux) {
  Dimensions d;
  for (int* valeur : {&d.entreprises, &d.annees, &d.courante, &d.initiale}) {
    LireLigne(flux);
    *valeur = LireEntier(flux);
  }
  return d;
}

// The saved-years list of a game of `annees` years, after its tag line.
std::array<std::int32_t, NB_ANNEES_SLOTS> LireAnneesSauvegardees(std::istream& flux, int annees) {
  std::array<std::int32_t, NB_ANNEES_SLOTS> liste{};
  LireLigne(flux);
  for (int a = 0; a <= annees; ++a) liste[a] = LireEntier(flux);
  return liste;
}

// The header of a game being loaded, into the game-file object and the scenario name; the web
// identifier it names is returned, taken only once the whole file is read.
// What the header says of the game's web identity: its identifier and the turn whose results it sent.
struct IdentiteWebEntete {
  std::optional<std::int32_t> webId;
  std::optional<std::int32_t> tourResultatsWeb;
};

IdentiteWebEntete ChargerEntete(std::istream& flux, Persistence& p) {
  if (Vide(flux)) throw FichierRefuse(TexteFichier("Fichier_Vide"));
  const ChampsEntete champs = LireChampsEntete(flux);
  p.FichierB2B = champs.premiereLigne == stn::PREMIERE_LIGNE_B2B;
  // A file the system cannot read is no file of another version.
  if (flux.bad()) Verifier(flux, EnTete());
  if (champs.premiereLigne != stn::PREMIERE_LIGNE && !p.FichierB2B)
    throw RefusPremiereLigne(champs.premiereLigne);
  if (champs.nombreRefuse) throw FichierRefuse(*champs.nombreRefuse);
  if (champs.echec) Verifier(flux, *champs.echec);
  if (champs.inconnu) throw FichierRefuse(TexteChampInconnu(flux, *champs.inconnu));
  for (std::size_t k = 0; k < champs.description.size(); ++k)
    if (champs.description[k]) p.description[k] = *champs.description[k];
  if (champs.scenario) scenario = *champs.scenario;
  p.scenarioAvecToutesLesEntreprises = champs.scenarioAvecToutesLesEntreprises;
  return {champs.webId, champs.tourResultatsWeb};
}

// The dimensions and the saved years, checked before anything is read by them.
Dimensions ChargerDimensions(std::istream& flux, std::array<std::int32_t, NB_ANNEES_SLOTS>& sauvegardees) {
  // As LireDimensions reads them, but each tag checked and each number taken on its own line, a
  // number that cannot be taken named by its cause.
  Dimensions d;
  struct Champ {
    int* valeur;
    std::string_view tag;
    const char* cle;
  };
  for (const Champ& c : {Champ{&d.entreprises, stn::TAG_NOMBRE_ENTREPRISES, "Fichier_Lieu_NombreEntreprises"},
                         Champ{&d.annees, stn::TAG_NOMBRE_ANNEES, "Fichier_Lieu_NombreAnnees"},
                         Champ{&d.courante, stn::TAG_ANNEE_COURANTE, "Fichier_Lieu_AnneeCourante"},
                         Champ{&d.initiale, stn::TAG_ANNEE_INITIALE, "Fichier_Lieu_AnneeInitiale"}}) {
    LireLigneAttendue(flux, c.tag);
    const std::istream::pos_type debut = flux.good() ? flux.tellg() : std::istream::pos_type(-1);
    std::string texte;
    *c.valeur = LireEntierSurSaLigne(flux, texte);
    RefuserNombreIllisible(flux, debut, TexteFichier(c.cle), LargeurNombre::Entier);
  }
  Verifier(flux, TexteFichier("Fichier_Lieu_Dimensions"));
  Borner(d.entreprises, 2, NB_ENTREPRISES_MAX, TexteFichier("Fichier_Lieu_NombreEntreprises"));
  Borner(d.annees, 0, NB_ANNEES_MAX, TexteFichier("Fichier_Lieu_NombreAnnees"));
  Borner(d.courante, 0, NB_ANNEES_MAX, TexteFichier("Fichier_Lieu_AnneeCourante"));
  Borner(d.initiale, ANNEE_INITIALE_MIN, ANNEE_INITIALE_MAX, TexteFichier("Fichier_Lieu_AnneeInitiale"),
         true);
  // Read as LireAnneesSauvegardees reads them; a mark is named by the year it stands for.
  const std::string liste = TexteFichier("Fichier_Lieu_AnneesSauvegardees");
  const auto marque = [&d](int a) {
    return TexteFichier("Fichier_Lieu_MarqueAnnee", {std::to_string(d.initiale + a - 1)});
  };
  LireLigneAttendue(flux, stn::TAG_ANNEES_SAUVEGARDEES);
  for (int a = 0; a <= d.annees; ++a) {
    const std::istream::pos_type debut = flux.good() ? flux.tellg() : std::istream::pos_type(-1);
    std::string texte;
    sauvegardees[a] = LireEntierSurSaLigne(flux, texte);
    RefuserNombreIllisible(flux, debut, marque(a), LargeurNombre::Entier);
  }
  Verifier(flux, liste);
  for (int a = 0; a <= d.annees; ++a) Borner(sauvegardees[a], 0, 1, marque(a));
  return d;
}

void ChargerNoms(std::istream& flux, const Dimensions& d) {
  for (int e = 0; e < d.entreprises; ++e)
    AffecterTexte(NomEntreprise[e], LireLigne(flux), CAPACITE_NOM_ENTREPRISE);
  Verifier(flux, TexteFichier("Fichier_Lieu_NomsEntreprises"));
}

void ChargerBlocs(std::istream& flux, Persistence& p, const Dimensions& d) {
  for (int e = 0; e < d.entreprises; ++e) {
    LireLigneAttendue(flux, std::string(stn::TITRE_ENTREPRISE_DEBUT) + std::to_string(e + 1) +
                                std::string(stn::TITRE_ENTREPRISE_FIN));
    for (int a = 0; a <= d.annees; ++a) {
      LireLigneAttendue(flux, std::string(stn::TITRE_ANNEE_DEBUT) + std::to_string(d.initiale + a - 1) +
                                  std::string(stn::TITRE_ANNEE_FIN));
      p.LireDonneesEntrepriseAnnee(flux, e, a, false);
      Verifier(flux, TexteFichier("Fichier_Lieu_Ordres",
                                  {std::to_string(e + 1), std::to_string(d.initiale + a - 1)}));
    }
  }
}

// The animator's sub-contracting lines; older files have none and go straight on.
void ChargerAnimateur(std::istream& flux, Persistence& p, const Dimensions& d) {
  const std::string ligne = LireLigne(flux);
  Verifier(flux, TexteFichier("Fichier_Lieu_Animateur"));
  if (ligne == stn::TAG_VARIABLES_DU_JEU) return;
  if (ligne != stn::TAG_ANIMATEUR)
    RefuserLigne(flux, ligne,
                 TexteFichier("Fichier_Attendu_Lignes",
                              {std::string(stn::TAG_ANIMATEUR), std::string(stn::TAG_VARIABLES_DU_JEU)}));
  for (int a = 0; a <= d.annees; ++a)
    p.LireSousTraitance(flux, d.entreprises, a, false, std::to_string(d.initiale + a - 1));
  LireLigneAttendue(flux, stn::TAG_VARIABLES_DU_JEU);
}

// The curves' file copies; `finSurDemande`: the parameters ended at the first curve's tag.
void ChargerCourbes(std::istream& flux, bool finSurDemande) {
  for (std::size_t c = 0; c < stn::COURBES_FICHIER.size(); ++c) {
    const stn::CourbeFichier& courbe = stn::COURBES_FICHIER[c];
    if (c > 0 || !finSurDemande) LireLigneAttendue(flux, courbe.tag);
    for (int i = 0; i < courbe.nombre; ++i) {
      std::string texte;
      const std::istream::pos_type debut = flux.good() ? flux.tellg() : std::istream::pos_type(-1);
      const float valeur = LireReelSurSaLigne(flux, texte);
      RefuserNombreIllisible(flux, debut, std::string(courbe.tag), LargeurNombre::Reel);
      // The engine computes every year from these.
      if (ModuleParametrage != 0 && !flux.fail())
        BornerValeur(valeur, courbe.bornes, std::string(courbe.tag), texte);
      if (ModuleParametrage != 0) courbe.valeur(i) = valeur;
    }
    Verifier(flux, std::string(courbe.tag));
  }
}

struct IndicesMonnaies {
  int courante = 0, reference = 0;
};

// The firms' personalisation, then the currency indices, applied once the whole file is read.
IndicesMonnaies ChargerPersonnalisation(std::istream& flux, const Dimensions& d) {
  // A number that cannot be taken is named by its tag and its cause.
  const auto entier = [&flux](std::string_view tag) {
    LireLigneAttendue(flux, tag);
    const std::istream::pos_type debut = flux.good() ? flux.tellg() : std::istream::pos_type(-1);
    std::string texte;
    const std::int32_t valeur = LireEntierSurSaLigne(flux, texte);
    RefuserNombreIllisible(flux, debut, std::string(tag), LargeurNombre::Entier);
    return valeur;
  };
  LireLigneAttendue(flux, stn::TAG_PERSONNALISATION);
  for (int e = 0; e < d.entreprises; ++e) {
    LireLigneAttendue(flux, stn::TAG_INFO);
    AffecterTexte(InfoEntreprise[e], LireLigne(flux), CAPACITE_INFO_ENTREPRISE);
    if (flux.fail()) Verifier(flux, TexteFichier("Fichier_Lieu_Personnalisation"));
    CouleurEntreprise[e] = static_cast<Couleur>(entier(stn::TAG_COULEUR));
    StyleEntreprise[e] = static_cast<std::uint8_t>(entier(stn::TAG_STYLE) & 0xFF);
  }
  IndicesMonnaies monnaies;
  monnaies.courante = entier(stn::TAG_MONNAIE_AFFICHAGE);
  monnaies.reference = entier(stn::TAG_MONNAIE_REFERENCE);
  Verifier(flux, TexteFichier("Fichier_Lieu_Personnalisation"));
  return monnaies;
}

void ChargerSerie(std::istream& flux, const stn::SerieFichier& serie) {
  for (int a = 0; a < NB_ANNEES_SLOTS; ++a) {
    switch (serie.forme) {
      // The engine computes every year from these.
      case stn::FormeSerie::Reels: {
        std::string texte;
        const std::istream::pos_type debut = flux.good() ? flux.tellg() : std::istream::pos_type(-1);
        const float valeur = LireReelSurSaLigne(flux, texte);
        RefuserNombreIllisible(flux, debut, std::string(serie.tag), LargeurNombre::Reel);
        if (ModuleParametrage != 0 && !flux.fail())
          BornerValeur(valeur, serie.bornes, std::string(serie.tag), texte);
        if (ModuleParametrage != 0) serie.reels[a] = valeur;
        break;
      }
      case stn::FormeSerie::EntierRepete: {
        // A game parameter kept with the series is named as the parameter editor names it.
        const ParametreJeu* parametre = ParametreDeLaSerie(serie);
        const std::string nom =
            parametre != nullptr ? NomParametreDansFichier(*parametre, serie.tag) : std::string(serie.tag);
        std::string texte;
        const std::istream::pos_type debut = flux.good() ? flux.tellg() : std::istream::pos_type(-1);
        const std::int32_t valeur = LireEntierSurSaLigne(flux, texte);
        RefuserNombreIllisible(flux, debut, nom, LargeurNombre::Entier);
        if (ModuleParametrage != 0 && !flux.fail()) {
          if (parametre != nullptr)
            BornerParametre(valeur, *parametre, serie.tag, texte);
          else
            BornerValeur(valeur, serie.bornes, std::string(serie.tag), texte);
        }
        if (ModuleParametrage != 0) *serie.reels = static_cast<float>(valeur);
        break;
      }
      case stn::FormeSerie::Textes: {
        std::string texte = LireLigne(flux);
        if (ModuleParametrage != 0) serie.textes[a] = std::move(texte);
        break;
      }
    }
  }
  Verifier(flux, std::string(serie.tag));
}

// The closing series, in the form of the file's age.
void ChargerSeries(std::istream& flux) {
  const std::string ou = TexteFichier("Fichier_Lieu_SeriesAnnuelles");
  std::string ligne = LireLigne(flux);
  Verifier(flux, ou);
  if (ligne == stn::FIN_TN2000) return;
  if (ligne != stn::FIN_TN2)
    RefuserLigne(
        flux, ligne,
        TexteFichier("Fichier_Attendu_Lignes", {std::string(stn::FIN_TN2), std::string(stn::FIN_TN2000)}));
  // Four series by their place.
  constexpr std::size_t SERIES_PAR_POSITION = 4;
  static_assert(stn::SERIES_FICHIER[SERIES_PAR_POSITION - 1].forme == stn::FormeSerie::EntierRepete);
  for (std::size_t s = 0; s < SERIES_PAR_POSITION; ++s) {
    LireLigneAttendue(flux, stn::SERIES_FICHIER[s].tag);
    ChargerSerie(flux, stn::SERIES_FICHIER[s]);
  }
  ligne = LireLigne(flux);
  Verifier(flux, ou);
  if (ligne != stn::FIN_TN3) {
    // Then tagged series up to the end marker.
    while (ligne != stn::FIN_TN11) {
      const auto serie =
          std::find_if(stn::SERIES_FICHIER.begin() + SERIES_PAR_POSITION, stn::SERIES_FICHIER.end(),
                       [&](const stn::SerieFichier& s) { return s.tag == ligne; });
      if (ligne == stn::TAG_WEB_ID_PARTIE) {
        const std::istream::pos_type debut = flux.good() ? flux.tellg() : std::istream::pos_type(-1);
        std::string texte;
        webIdPartie = LireEntierSurSaLigne(flux, texte);
        RefuserNombreIllisible(flux, debut, NomChampEntete(ligne), LargeurNombre::Entier);
        Verifier(flux, ligne);
      } else if (serie != stn::SERIES_FICHIER.end()) {
        ChargerSerie(flux, *serie);
      } else {
        throw FichierRefuse(
            TexteFichier("Fichier_VariableInconnue", {Citation(ligne), NumeroLigneLue(flux)}));
      }
      ligne = LireLigne(flux);
      Verifier(flux, ou);
    }
  }
  LireLigneAttendue(flux, stn::FIN_FICHIER);
}

}  // namespace TN_FICHIER
}  // namespace

// ---- The whole game.

namespace {
namespace TN_FICHIER {

// The path of the game file read, for the refusals of it to name, while a read of it lasts.
class CheminLu {
 public:
  CheminLu(std::string& cible_, const std::string& chemin) : cible(cible_), avant(cible_) { cible = chemin; }
  ~CheminLu() { cible = avant; }
  CheminLu(const CheminLu&) = delete;
  CheminLu& operator=(const CheminLu&) = delete;

 private:
  std::string& cible;
  std::string avant;
};

}  // namespace TN_FICHIER
}  // namespace

std::string TexteNonOuvert(const std::string& chemin, CauseEchecLecture cause) {
  return TexteFichier("Fichier_NonOuvert", {NomLisible(chemin), TexteCauseLecture(cause)});
}

void Persistence::SignalerNonOuvert(const std::string& chemin, CauseEchecLecture cause) {
  Signaler(FichierRefuse(TexteNonOuvert(chemin, cause)));
}

int Persistence::ChargerPartie(const std::string& chemin, bool partiel, EmpreinteFichier* empreinte) {
  const TN_FICHIER::CheminLu lu(cheminLu_, chemin);
  FichierLu fichier(CheminUtf8(chemin));
  echecOuverture = fichier.Cause();
  if (!fichier) return 0;
  if (const std::optional<FichierRefuse> refus = TN_FICHIER::RefusPasUnFichierLu(chemin)) {
    Signaler(*refus);
    return 0;
  }
  if (ChargerPartie(fichier.Flux(), partiel) == 0) return 0;
  if (empreinte != nullptr) *empreinte = EmpreinteDe(fichier.Contenu());
  // What this game sent is said beside its file, never in it; another game's parts say nothing of it.
  if (!partiel && webIdPartie != -1)
    if (const std::optional<int> tour = LireEtatWeb(CheminUtf8(chemin))) TourResultatsWeb = *tour;
  return 1;
}

int Persistence::ChargerPartie(std::istream& flux, bool partiel) {
  const CopiePartie avant;
  const Entete enteteAvant = EnteteCourante();
  const bool b2bAvant = FichierB2B;

  try {
    scenarioAvecToutesLesEntreprises = false;
    const TN_FICHIER::IdentiteWebEntete identiteWeb = TN_FICHIER::ChargerEntete(flux, *this);
    const std::optional<std::int32_t>& webIdEntete = identiteWeb.webId;
    std::array<std::int32_t, NB_ANNEES_SLOTS> sauvegardees{};
    const TN_FICHIER::Dimensions d = TN_FICHIER::ChargerDimensions(flux, sauvegardees);
    TN_FICHIER::ChargerNoms(flux, d);
    TN_FICHIER::ChargerBlocs(flux, *this, d);
    TN_FICHIER::ChargerAnimateur(flux, *this, d);
    bool finSurDemande = false;
    LireParametres(flux, finSurDemande);
    TN_FICHIER::ChargerCourbes(flux, finSurDemande);
    const TN_FICHIER::IndicesMonnaies monnaies = ChargerPersonnalisation(flux, d);
    TN_FICHIER::ChargerSeries(flux);

    // The whole file is read: the game takes its dimensions.
    NombreEntreprises = d.entreprises;
    NombreAnnees = d.annees;
    AnneeCourante = d.courante;
    if (webIdEntete && *webIdEntete != -1) webIdPartie = *webIdEntete;
    // Only the game's own file says what this game sent; another game's parts say nothing of it.
    // Older files of this program said it in their header.
    if (!partiel) TourResultatsWeb = identiteWeb.tourResultatsWeb.value_or(-1);
    AnneeInitiale = d.initiale;
    for (int a = 0; a <= d.annees; ++a) OrdresEnregistres[a] = sauvegardees[a];
    CopierCourbesFichierVersTravail();

    // Another game's parts taken into a new one keep the currencies of the new one unless asked.
    // An index outside the manager's list, -1 included, is ignored: the game would otherwise be
    // left without a display currency.
    if (!partiel || ImporterMonnaies) {
      const int nombre = services.NombreMonnaies ? services.NombreMonnaies() : 1;
      if (monnaies.courante >= 0 && monnaies.courante < nombre && services.SetMonnaieCourante)
        services.SetMonnaieCourante(monnaies.courante);
      if (monnaies.reference >= 0 && monnaies.reference < nombre && services.SetMonnaieReference)
        services.SetMonnaieReference(monnaies.reference);
      if (services.MonnaiesChargees) services.MonnaiesChargees(monnaies.courante, monnaies.reference);
    }
    return 1;
  } catch (const std::exception& erreur) {
    avant.Restaurer();
    RestaurerEntete(enteteAvant);
    FichierB2B = b2bAvant;
    const auto* refus = dynamic_cast<const FichierRefuse*>(&erreur);
    Signaler(refus != nullptr ? *refus : FichierRefuse(TexteFichier("Fichier_Invalide", {erreur.what()})));
    return 0;
  }
}

// ---- The header, for the load and new-game dialogs.

bool Persistence::LireEntetePartie(const std::string& chemin, int& nombreAnnees, int& anneeCourante,
                                   int& anneeInitiale, SerieAnnuelleEntier& anneesSauvegardees, int& webId,
                                   bool bavard) {
  const TN_FICHIER::CheminLu lu(cheminLu_, chemin);
  const Entete avant = EnteteCourante();
  scenarioAvecToutesLesEntreprises = false;
  FichierLu fichier(CheminUtf8(chemin));
  if (!fichier) {
    if (bavard) SignalerNonOuvert(chemin, fichier.Cause());
    return false;
  }
  std::istream& flux = fichier.Flux();

  // A path that opens but cannot be read (a folder, a disk error) is refused as a whole.
  const auto illisible = [&] {
    RestaurerEntete(avant);
    Signaler(FichierRefuse(TexteFichier("Fichier_Illisible", {TN_FICHIER::EnTete()})));
    return false;
  };

  if (const std::optional<FichierRefuse> refus = TN_FICHIER::RefusPasUnFichierLu(chemin)) {
    RestaurerEntete(avant);
    Signaler(*refus);
    return false;
  }
  if (TN_FICHIER::Vide(flux)) {
    RestaurerEntete(avant);
    Signaler(FichierRefuse(TexteFichier("Fichier_Vide")));
    return false;
  }
  const TN_FICHIER::ChampsEntete champs = TN_FICHIER::LireChampsEntete(flux);
  if (flux.bad()) return illisible();
  // Another file than a saved game is said as the loader says it, before anything of it is taken.
  if (champs.premiereLigne != stn::PREMIERE_LIGNE && champs.premiereLigne != stn::PREMIERE_LIGNE_B2B) {
    RestaurerEntete(avant);
    Signaler(TN_FICHIER::RefusPremiereLigne(champs.premiereLigne));
    return false;
  }
  // A line too long for the readers is named as the loader names it, never taken for an unknown tag.
  if (champs.echec)
    if (const std::optional<std::string> longue =
            TexteLigneTropLongue(flux, "Fichier_LigneTropLongue", {*champs.echec})) {
      RestaurerEntete(avant);
      Signaler(FichierRefuse(*longue));
      return false;
    }
  // A number of the header is named as the loader names it, before a list of years is built on it.
  if (champs.nombreRefuse) {
    RestaurerEntete(avant);
    Signaler(FichierRefuse(*champs.nombreRefuse));
    return false;
  }
  // What the header held before an unknown line stays delivered.
  description = {};
  for (std::size_t k = 0; k < champs.description.size(); ++k)
    if (champs.description[k]) description[k] = *champs.description[k];
  scenarioAvecToutesLesEntreprises = champs.scenarioAvecToutesLesEntreprises;
  if (champs.webId) webId = *champs.webId;
  if (champs.inconnu) {
    Signaler(FichierRefuse(TN_FICHIER::TexteChampInconnu(flux, *champs.inconnu)));
    return false;
  }

  // The dimensions go out together, and only inside the bounds the loader accepts.
  const TN_FICHIER::Dimensions d = TN_FICHIER::LireDimensions(flux);
  if (flux.bad()) return illisible();
  if (flux.fail() || d.entreprises < 2 || d.entreprises > NB_ENTREPRISES_MAX || d.annees < 0 ||
      d.annees > NB_ANNEES_MAX || d.courante < 0 || d.courante > NB_ANNEES_MAX)
    return false;
  const std::array<std::int32_t, NB_ANNEES_SLOTS> liste = TN_FICHIER::LireAnneesSauvegardees(flux, d.annees);
  if (flux.bad()) return illisible();
  if (flux.fail()) return false;

  nombreAnnees = d.annees;
  anneeCourante = d.courante;
  anneeInitiale = d.initiale;
  for (int a = 0; a <= d.annees; ++a) anneesSauvegardees[a] = liste[a];
  return true;
}

}  // namespace tn
