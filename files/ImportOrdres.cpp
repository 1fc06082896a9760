// The import of a team order file: the whole file is read and checked first, then each block goes
// into one firm's decisions for one year once the animator has said yes. A file with one block
// that cannot be read or holds a value the order form could not hold imports nothing.

#include <algorithm>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "files/ConfirmationImport.h"
#include "files/Cp1252.h"
#include "files/FichierRefuse.h"
#include "files/FichierTexte.h"
#include "files/LignesFichier.h"
#include "files/NomFichierBrut.h"
#include "files/NombreEquipe.h"
#include "files/Persistence.h"
#include "files/RemplacementBloc.h"
#include "files/SavedGameFormat.h"
#include "model/Defaults.h"
#include "model/GameData.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// The end line may carry blanks and control characters around it, but not another case.
std::string_view Rogner(std::string_view ligne) {
  while (!ligne.empty() && static_cast<unsigned char>(ligne.front()) <= 32) ligne.remove_prefix(1);
  while (!ligne.empty() && static_cast<unsigned char>(ligne.back()) <= 32) ligne.remove_suffix(1);
  return ligne;
}

// Why the file is refused, as the animator is told it: the block, then the team, the field and
// the value where a value stops it, for the team to mend.
class ImportRefuse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The line the reading stopped in, as a refusal names it: its number, why it stops the block (longer
// than any line of a file, or no line the block holds there) and its start, quoted. Nothing when
// the file ends there (it breaks off) or the stream cannot say where it stands.
std::optional<std::string> LigneEnCause(std::istream& flux) {
  const bool finLue = flux.eof();
  const std::optional<LigneArret> ligne = LigneDeLArret(flux);
  if (!ligne) return std::nullopt;
  const std::string citation = Citation(cp1252::VersUtf8(ligne->octets));
  if (ligne->octets.size() > LONGUEUR_LIGNE_MAX)
    return TexteFichier("Persistence_ImportLigneTropLongue",
                        {NombreDansMessage(static_cast<double>(ligne->numero)),
                         NombreDansMessage(static_cast<double>(ligne->octets.size())),
                         NombreDansMessage(static_cast<double>(LONGUEUR_LIGNE_MAX)), citation});
  // A file that ends inside the block only breaks off.
  if (finLue || ligne->finDuFichier) return std::nullopt;
  return TexteFichier("Persistence_ImportLigneHorsBloc",
                      {NombreDansMessage(static_cast<double>(ligne->numero)), citation});
}

// Why a block the stream failed in is refused: the line in cause, or the file that breaks off.
std::string TexteBlocIncomplet(std::istream& flux) {
  if (std::optional<std::string> ligne = LigneEnCause(flux)) return *ligne;
  return TexteFichier("Persistence_ImportBlocIncomplet");
}

// One block of the file, read and checked, waiting for the animator's answer.
struct BlocImporte {
  int e = 0;
  int a = 0;
  bool sansEntreprise = false;
  bool sansAnnee = false;
  BlocEntrepriseAnnee bloc;
};

// The firm's or the year's number of a block: a whole number on its own line, -1 for the one the
// order form shows.
int LireNumero(std::istream& flux, const std::string& cle, int numeroBloc) {
  const std::string ligne = LireLigne(flux);
  if (flux.fail())
    throw ImportRefuse(
        TexteFichier("Persistence_ImportBloc", {std::to_string(numeroBloc), TexteBlocIncomplet(flux)}));
  const NombreEquipe numero = LireNombreEquipe(ligne, GenreNombre::Compte);
  // Far outside the game, it stays outside it as an int.
  if (numero.lecture == LectureNombre::Lu) return static_cast<int>(std::clamp(numero.valeur, -1e6f, 1e6f));
  // "1,000" or "0,0" is refused for its separator, which a whole number never needs, as a count
  // of the block is.
  const std::string raison =
      numero.lecture == LectureNombre::Vide
          ? TexteFichier("Persistence_ImportNumeroVide", {TexteFichier(cle)})
      : numero.lecture == LectureNombre::Separateur
          ? TexteFichier("Persistence_ImportNumeroSeparateur", {TexteFichier(cle), Citation(ligne)})
          : TexteFichier("Persistence_ImportNumeroIllisible", {TexteFichier(cle), Citation(ligne)});
  throw ImportRefuse(TexteFichier("Persistence_ImportBloc", {std::to_string(numeroBloc), raison}));
}

// Every block of the file up to its end line, each checked as the order form would hold it.
std::vector<BlocImporte> LireBlocs(Persistence& persistence, std::istream& flux, int entrepriseCourante) {
  std::vector<BlocImporte> blocs;
  // A file of no byte is said empty, not as one cut before its end line.
  if (flux.good() && flux.rdbuf()->sgetc() == std::char_traits<char>::eof())
    throw ImportRefuse(TexteFichier("Persistence_ImportVide"));
  // A file whose lines end with a lone CR (another system's line end) reads as one line: it is
  // said so, never by that line's length.
  const std::string premiere = LireLigne(flux);
  const std::size_t retour = premiere.find('\r');
  if (retour != std::string::npos && retour + 1 < premiere.size())
    throw ImportRefuse(TexteFichier("Persistence_ImportRetourSeul"));
  for (int numero = 1;; ++numero) {
    const std::string debut = LireLigne(flux);
    if (flux.fail()) {
      if (const std::optional<std::string> ligne = LigneEnCause(flux))
        throw ImportRefuse(TexteFichier("Persistence_ImportBloc", {std::to_string(numero), *ligne}));
      throw ImportRefuse(TexteFichier("Persistence_ImportSansFin"));
    }
    if (Rogner(debut) == itn::FIN_FICHIER) return blocs;

    BlocImporte b;
    LireLigne(flux);
    b.e = LireNumero(flux, "Persistence_ImportEntreprise", numero);
    LireLigne(flux);
    b.a = LireNumero(flux, "Persistence_ImportAnnee", numero);
    b.sansEntreprise = b.e == itn::NON_PRECISE;
    b.sansAnnee = b.a == itn::NON_PRECISE;
    if (b.sansEntreprise) b.e = entrepriseCourante;
    if (b.sansAnnee) b.a = AnneeCourante;
    const int derniereEntreprise = std::min(NombreEntreprises, NB_ENTREPRISES_MAX) - 1;
    const int derniereAnnee = std::min(NombreAnnees, NB_ANNEES_MAX);
    if (b.e < 0 || b.e > derniereEntreprise || b.a < 0 || b.a > derniereAnnee)
      throw ImportRefuse(TexteFichier(
          "Persistence_ImportBloc",
          {std::to_string(numero),
           TexteFichier("Persistence_ImportHorsPartie",
                        {NombreDansMessage(b.e), NombreDansMessage(b.a),
                         NombreDansMessage(derniereEntreprise), NombreDansMessage(derniereAnnee)})}));

    // A team's orders hold only what the order form can: a number that cannot be read or lies
    // outside its bounds refuses the file, naming the block, the team, the field and the value.
    TextesBloc textes;
    if (!persistence.LireBloc(flux, b.bloc, OrigineBloc::FichierOrdres, &textes)) {
      const std::string raison =
          b.bloc.champIllisible.empty() ? TexteBlocIncomplet(flux) : TexteBlocIllisible(b.bloc, b.e);
      throw ImportRefuse(TexteFichier("Persistence_ImportBloc", {std::to_string(numero), raison}));
    }
    // A row the block lacks or a label of no row would import as 0: the block is refused naming it.
    if (const auto refus = BlocIncomplet(b.bloc, persistence.VariablesFeuilleOrdre, b.e))
      throw ImportRefuse(TexteFichier("Persistence_ImportBloc", {std::to_string(numero), *refus}));
    if (const auto refus = BlocHorsBornes(b.bloc, persistence.VariablesFeuilleOrdre, b.e, &textes))
      throw ImportRefuse(TexteFichier("Persistence_ImportBloc", {std::to_string(numero), *refus}));
    blocs.push_back(std::move(b));
  }
}

}  // namespace TN_FICHIER
}  // namespace

float LireNombreEquipe(std::istream& flux, BlocEntrepriseAnnee& bloc, const std::string& champ,
                       GenreNombre genre, std::string* texte) {
  const std::string ligne = LireLigne(flux);
  if (flux.fail()) return 0.0f;
  if (texte != nullptr) *texte = ligne;
  const NombreEquipe nombre = LireNombreEquipe(ligne, genre);
  if (nombre.lecture == LectureNombre::Lu) return nombre.valeur;
  if (bloc.champIllisible.empty()) {
    bloc.champIllisible = champ;
    bloc.texteIllisible = Citation(ligne);
    bloc.lectureIllisible = nombre.lecture;
  }
  flux.setstate(std::ios::failbit);
  return 0.0f;
}

int Persistence::ImporterFichier(const std::string& chemin, ConfirmationImport& confirmation,
                                 int entrepriseCourante, std::vector<std::pair<int, int>>* importesBlocs) {
  FichierLu fichier(CheminUtf8(chemin));
  // A folder, a pipe, a device or a file far too large is said as the saved game's load says it,
  // by the same rule: nothing of it was read.
  if (fichier) {
    if (const std::optional<std::string> refus = TextePasUnFichierLu(chemin)) {
      const std::string texte =
          TexteFichier("Persistence_ImportEchoue", {NomLisible(chemin)}) + "\n\n" + *refus;
      if (services.Erreur) services.Erreur(texte);
      confirmation.SignalerEchec(texte);
      return 0;
    }
  }
  if (!fichier) {
    // The animator chose this file: one the system will not open is said, with the system's cause,
    // never passed over as a file with nothing to import.
    const std::string texte =
        TexteFichier("Persistence_ImportNonOuvert", {NomLisible(chemin), TexteCauseLecture(fichier.Cause())});
    if (services.Erreur) services.Erreur(texte);
    confirmation.SignalerEchec(texte);
    return 0;
  }
  // The messages name the file as the animator reads its name, whatever bytes the system gives it.
  return ImporterFichier(fichier.Flux(), NomLisible(chemin), confirmation, entrepriseCourante, importesBlocs);
}

int Persistence::ImporterFichier(std::istream& flux, const std::string& chemin,
                                 ConfirmationImport& confirmation, int entrepriseCourante,
                                 std::vector<std::pair<int, int>>* importesBlocs) {
  const std::string echec = TexteFichier("Persistence_ImportEchoue", {chemin});
  std::vector<TN_FICHIER::BlocImporte> blocs;
  try {
    blocs = TN_FICHIER::LireBlocs(*this, flux, entrepriseCourante);
  } catch (const TN_FICHIER::ImportRefuse& refus) {
    // A file the system could not read (a folder, a disk error) has nothing of its own to name.
    const std::string texte = flux.bad() ? echec : echec + "\n\n" + refus.what();
    if (services.Erreur) services.Erreur(texte);
    confirmation.SignalerEchec(texte);
    return 0;
  } catch (const std::exception& erreur) {
    if (services.Erreur) services.Erreur(echec + " (" + erreur.what() + ")");
    confirmation.SignalerEchec(echec);
    return 0;
  }

  int importes = 0;
  bool ouiPourTous = false;
  std::vector<std::pair<int, int>> venus;  // firm and year of the blocks this file brought in
  for (const TN_FICHIER::BlocImporte& b : blocs) {
    // « Oui à tout » means something only while a later block remains.
    confirmation.AutresBlocsAVenir(&b != &blocs.back());
    ReponseImport reponse = ReponseImport::Oui;
    // What the animator typed for that firm and year is replaced only after its own question; a
    // later block of the same file for them replaces only what the file brought.
    const bool dejaVenu = std::find(venus.begin(), venus.end(), std::pair(b.e, b.a)) != venus.end();
    const std::string remplace =
        dejaVenu ? std::string()
                 : TexteRemplacementBloc(CeQueRemplaceBloc(b.bloc, VariablesFeuilleOrdre, b.e, b.a));
    if (!ouiPourTous || !remplace.empty()) {
      std::string question =
          TexteDuCatalogue("Persistence_Importer_donnees_entrprise") + " " + NomEntreprise[b.e] +
          TexteFichier("Persistence_Importer_pour_annee", {std::to_string(AnneeCalendaire(b.a))});
      question += "\n" + TexteFichier("Persistence_ImportFichierQuestion", {chemin});
      if (b.sansAnnee) question += "\n\n" + TexteDuCatalogue("Persistence_attention_pas_annee_precisee");
      if (b.sansEntreprise)
        question += "\n\n" + TexteDuCatalogue("Persistence_attention_pas_entreprise_precisee");
      if (!remplace.empty()) question += "\n\n" + remplace;
      reponse =
          remplace.empty() ? confirmation.Confirmer(question) : confirmation.ConfirmerRemplacement(question);
    }
    switch (reponse) {
      case ReponseImport::Annuler:
        return importes;
      case ReponseImport::Passer:
        continue;
      case ReponseImport::OuiPourTous:
        ouiPourTous = true;
        [[fallthrough]];
      case ReponseImport::Oui:
        StockerBloc(b.bloc, b.e, b.a);
        ++importes;
        venus.emplace_back(b.e, b.a);
        if (importesBlocs != nullptr) importesBlocs->emplace_back(b.e, b.a);
        break;
    }
  }
  return importes;
}

}  // namespace tn
