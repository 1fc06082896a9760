#pragma once
// The CSV export of the year's results: a header of 121 column labels and one row of 121 values
// per firm, optionally followed by the block of the market's internal variables. Every field is
// quoted and followed by the separator, lines end with CR LF and the text is Windows-1252, so a
// spreadsheet on the teacher's machine opens the file as it stands; numbers use the decimal
// separator of the system's regional settings (SeparateurDecimalRegional), the one that
// spreadsheet reads, whatever the interface's language.
//
// Texts are built in UTF-8 and converted to Windows-1252 field by field (a character the code page
// lacks becomes "?"). A double quote inside a text is doubled and a line break becomes a blank, so
// that a firm name or a description can never shift the later columns of its row.

#include <array>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "files/FichierTexte.h"         // CauseEchecEcriture
#include "reports/ImpressionRapport.h"  // ChoixEntreprises, shared with the printing

namespace tn {

class GestionnaireMonnaie;

constexpr int NB_COLONNES_EXPORT = 121;
constexpr int NB_CHAMPS_VARIABLES_INTERNES = 15;
constexpr int ENTETE_EXPORT = -1;  // the firm number that asks for the labels instead of the values

// How a column's value becomes text.
// Prix: a price, in the general form in the reference currency and with two decimals once
// converted into another display currency, as the pages write it.
// Salaire: whole in the reference currency, as a converted price (two decimals) in another display
// currency, where the wage is typed to the cent.
enum class GenreTexte { Entier, UneDecimale, DeuxDecimales, General, Prix, Salaire, Numero, Texte };

// One column of a firm's row: its label (built for the year shown) and how its value is formed.
// A numeric column gives its amount in the reference currency; `conversion` says whether it is
// money, to be shown in the display currency once the sum is made.
struct ColonneExport {
  std::string libelle;
  GenreTexte genre = GenreTexte::Entier;
  bool conversion = false;
  std::function<double(int entreprise)> nombre;      // every genre but Texte
  std::function<std::string(int entreprise)> texte;  // Texte
};

// The 121 columns of the year index `annee`, in their order.
std::vector<ColonneExport> ColonnesExport(int annee);

class ExportCsv {
 public:
  ExportCsv();

  std::string separateur = ",";  // UTF-8; zero or one character
  // The conversion of amounts: the run's currency manager unless set otherwise (null: none).
  const GestionnaireMonnaie* monnaie;

  // One quoted field: the label for ENTETE_EXPORT, else the value. No separator.
  void ExporterChamp(std::ostream& flux, int entreprise, const std::string& libelle,
                     const std::string& valeur) const;
  void ExporterSeparateur(std::ostream& flux) const;
  // The header row, then a firm's row (0-based), each ended by CR LF.
  void ExporterEntete(std::ostream& flux, int annee) const;
  void ExporterEntreprise(std::ostream& flux, int entreprise, int annee) const;
  // The marker line, the 15 labels and the 15 values of the market's weights and forecasts.
  void ExporterVariablesInternes(std::ostream& flux, int annee) const;
  // The file of every firm: header, the rows of firms 0 to NombreEntreprises - 1, the block on
  // request. False when the file could not be written (an earlier file of that name is kept).
  bool ExporterFichierUnique(const std::filesystem::path& chemin, int annee, bool variablesInternes) const;

  // The text of a column's value for a firm.
  std::string TexteValeur(const ColonneExport& colonne, int entreprise) const;
};

struct OptionsExport {
  std::string separateur = ",";
  ChoixEntreprises choix = ChoixEntreprises::Toutes;
  int entrepriseCourante = 0;
  std::array<bool, 10> cochees{true, true, true, true, true, true, true, true, true, true};
  bool fichierParEntreprise = false;
  bool variablesInternes = false;
};

// "ExportRapports_annee_" + the calendar year after the reports' + ".csv".
std::string NomExportPropose();
// The chosen name with ".csv" added when it has no extension, before any number or suffix.
std::string AvecExtensionCsv(const std::string& cheminUtf8);

// A file of an export that could not be written, with the cause the system gave when it was.
struct EchecExport {
  std::string chemin;  // UTF-8
  CauseEchecEcriture cause = CauseEchecEcriture::Autre;
  bool operator==(const EchecExport&) const = default;
};

// What an export wrote: how many files it tried, and those that could not be written.
struct ResultatExport {
  int fichiers = 0;
  std::vector<EchecExport> echecs;
  std::vector<std::string> ecrits;  // the files written whole, in order
};

// Writes the files of an export of the year AnneeCourante to the chosen path (UTF-8): one file, or
// one per firm (the path followed by the firm's number) and "_var_internes". Every file is written
// beside its target and renamed into place. The files that could not be written are each also
// logged; the other files are written all the same.
ResultatExport ExporterResultats(const std::string& cheminUtf8, const OptionsExport& options,
                                 const GestionnaireMonnaie* monnaie);

// The box that ends an export: "Données exportées" when every file was written, else the file or
// the files that could not be written, each with its cause, and whether the others were.
struct MessageFinExport {
  std::string texte;
  std::string titre;
};
MessageFinExport MessageExportTermine(const ResultatExport& resultat);

}  // namespace tn
