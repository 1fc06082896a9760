/*
 * Builds, at compile time, the constant table of the order form's controls, and beside it a second
 * table that says which labels give a field its spoken name. Small constexpr functions make the
 * entries, each fixing what its kind of control has in common so that a row states only what
 * differs. The entries that hold a decision take their binding from the table of decisions, looked
 * up by the control's own name, and a name that finds nothing there stops the build. The functions
 * at the end hand out views of the two tables or search them by name or by bound table. The spoken
 * name is worked out anew at each call, from label texts the caller supplies.
 */
#include "orders/ControlesOrdre.h"

#include <array>

#include "model/DecisionsFeuilleOrdre.h"
#include "model/GameData.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"

namespace tn {

namespace {
namespace TN_FICHIER {

using G = GenreControle;
using Z = Zone;
using L = Legende;

// The base of the label makers: Titre, Libelle and Valeur all end here. Rows call it directly when
// they need a mix the others do not offer, such as a bold heading whose caption is not a plain key
// (LabelRappels, LabelOuvriers) or a product's name in a box (LabelProduitA).
constexpr ControleOrdre Etiquette(std::string_view nom, Z zone, int x, int y, int l, int h, L legende,
                                  std::string_view cle = {}, bool gras = false) {
  // What is not assigned below keeps the defaults of the struct, so a label has no table, no
  // filter and no reaction, and ControleDeTable cannot return one for a real table.
  ControleOrdre c{};
  c.nom = nom;
  c.genre = G::Etiquette;
  c.zone = zone;
  c.x = x, c.y = y, c.largeur = l, c.hauteur = h;
  c.legende = legende;
  c.cle = cle;
  c.gras = gras;
  return c;
}

// A bold heading that takes the size of its own text: the two zeros are the width and the height,
// so a longer translation is not held to a box.
constexpr ControleOrdre Titre(std::string_view nom, Z zone, int x, int y, std::string_view cle) {
  return Etiquette(nom, zone, x, y, 0, 0, L::Cle, cle, true);
}

// A label whose caption is a key, in a box of its own (long captions wrap inside it).
constexpr ControleOrdre Libelle(std::string_view nom, int x, int y, int l, int h, std::string_view cle,
                                L legende = L::Cle, Z zone = Z::Tab1) {
  // The zone comes last and defaults to Tab1, so a row for another zone must also spell out its
  // caption mode: the rows of the Animateur zone pass L::Cle, although it is the default, only to
  // reach the zone after it.
  return Etiquette(nom, zone, x, y, l, h, legende, cle);
}

// A value label filled by the sheet.
constexpr ControleOrdre Valeur(std::string_view nom, Z zone, int x, int y, int l, int h, bool gras = false) {
  // No caption mode and no key: the entry itself gives no text, and whoever fills the label finds
  // it by its name, as with LEntreprise or LValeurClassique.
  return Etiquette(nom, zone, x, y, l, h, L::Aucune, {}, gras);
}

// The base of the edits, typed or read-only. The filter and the reaction have no default, so each
// caller has to choose them. The table does have one: left null, it makes a field that the form
// shows but that this table binds to nothing, as ENomEntreprise.
constexpr ControleOrdre Champ(std::string_view nom, G genre, Z zone, int x, int y, int l, Filtre filtre,
                              Reaction reaction, TableauEntrepriseAnnee* table = nullptr,
                              bool monnaie = false, Format format = Format::Aucun) {
  ControleOrdre c{};
  c.nom = nom;
  c.genre = genre;
  c.zone = zone;
  // The height is the same for all edits, and the rows of the form count on it: the product rows
  // stand at y 56, 80 and 104, 24 apart, which leaves 3 between two fields 21 high. A taller field
  // here means moving the rows.
  c.x = x, c.y = y, c.largeur = l, c.hauteur = 21;
  c.table = table;
  c.monnaie = monnaie;
  c.format = format;
  c.filtre = filtre;
  c.reaction = reaction;
  return c;
}

// The decision a field of the form holds, from the table of the decisions; a field the table lacks
// does not build. Found by name, never through a pointer compared with null: a build that keeps
// null checks (the sanitizers') cannot take a table's address as not null in a constant.
constexpr const DecisionFeuilleOrdre& DecisionChamp(std::string_view nom) {
  // The loop variable must stay a reference: the function returns it, and it has to point into the
  // table of decisions itself. With a copy, the caller would be left with a reference to a dead
  // local.
  for (const DecisionFeuilleOrdre& d : DECISIONS_FEUILLE_ORDRE)
    if (d.champ == nom) return d;
  // Reached only when the loop finds no match. A throw cannot be part of a constant expression, so
  // the compiler rejects CONTROLES, which is constexpr, at the row that asked. Renaming a field on
  // the form therefore means renaming it in DECISIONS_FEUILLE_ORDRE in the same change.
  throw "a field that holds no decision";
}

// A decision of the managers' tab: the value it binds, whether it is a sum of money and whether it
// takes a minus are the decision's own.
constexpr ControleOrdre Decision(std::string_view nom, int x, int y, int l, Format format,
                                 Reaction reaction = Reaction::Modification) {
  // The control's name is the search key, so it does double duty: it names the entry and picks the
  // decision.
  const DecisionFeuilleOrdre& d = DecisionChamp(nom);
  // A decision that may be negative gets the filter that accepts a minus, any other the one that
  // refuses it. The format stays the row's choice. For example, EditEMB at 312, 160 with a width
  // of 72 becomes a typed field of Tab1, 21 high, with Format::General and the default reaction,
  // Modification, and the arrows beside it start at 312 + 72 = 384.
  return Champ(nom, G::Saisie, Z::Tab1, x, y, l, d.negatifPermis ? Filtre::Entier : Filtre::EntierPositif,
               reaction, d.table, d.Monnaie(), format);
}

// A read-only field: a reminder of the year before, a maximum or a live total.
constexpr ControleOrdre Rappel(std::string_view nom, int x, int y, int l, Filtre filtre = Filtre::Aucun) {
  // No table is passed, so the field is bound to nothing and its text has to be set by name. The
  // reaction is Aucune, so writing a total into it does not count as a change and does not set off
  // the totals again. The reminders and maxima keep the default filter; the computed investments,
  // such as EditINVSIM, pass P.
  return Champ(nom, G::Lecture, Z::Tab1, x, y, l, filtre, Reaction::Aucune);
}

// The base of the check boxes, reached through CaseDecision. A tick counts as a change of the
// sheet, but it does not touch the live totals.
constexpr ControleOrdre Case(std::string_view nom, Z zone, int x, int y, int l, std::string_view cle,
                             TableauEntrepriseAnnee* table = nullptr) {
  ControleOrdre c{};
  c.nom = nom;
  c.genre = G::Case;
  c.zone = zone;
  c.x = x, c.y = y, c.largeur = l, c.hauteur = 20;
  // A box without a key shows no caption. The three CBLiquider boxes are made this way, since they
  // stand under a column heading; their spoken name then has to come from NOMS_CHAMPS, whereas a
  // box with a caption, such as CBSIG, has no entry there.
  c.legende = cle.empty() ? L::Aucune : L::Cle;
  c.cle = cle;
  c.table = table;
  c.reaction = Reaction::Modification;
  return c;
}

// A check box that holds a decision.
constexpr ControleOrdre CaseDecision(std::string_view nom, Z zone, int x, int y, int l,
                                     std::string_view cle) {
  // Only the table is taken from the decision. A box has no amount to convert or filter, so the
  // currency flag, the format and the filter keep their defaults.
  return Case(nom, zone, x, y, l, cle, DecisionChamp(nom).table);
}

// The arrows beside a decision's field, which step up to the decision's own maximum for them.
constexpr ControleOrdre HautBas(std::string_view nom, int x, int y, std::string_view edit) {
  // The arrows are an entry of their own, placed by hand: x has to be the field's x plus its
  // width. EditSIM at 212 is 72 wide, so its arrows stand at 284. Moving or widening the field
  // means moving them too.
  ControleOrdre c{};
  c.nom = nom;
  c.genre = G::HautBas;
  c.zone = Z::Tab1;
  c.x = x, c.y = y, c.largeur = 16, c.hauteur = 21;
  // The link to the field is its name, not a pointer or an index, so the order of the entries does
  // not matter to it.
  c.associe = edit;
  // A maximum of 0 or less in the decision means that it has no arrows. Asking for them takes the
  // throw, which stops the build as in DecisionChamp, so an up-down with an empty range cannot
  // enter the table.
  c.maximum = DecisionChamp(edit).maximumFleches > 0 ? DecisionChamp(edit).maximumFleches
                                                     : throw "a field without arrows";
  return c;
}

// The base of what has a place and a size but no caption: the frames, the panels of the
// sub-contracting tabs and, with two fields added, the comment.
constexpr ControleOrdre Bloc(std::string_view nom, G genre, Z zone, int x, int y, int l, int h) {
  ControleOrdre c{};
  c.nom = nom;
  c.genre = genre;
  c.zone = zone;
  c.x = x, c.y = y, c.largeur = l, c.hauteur = h;
  return c;
}

// A frame can also serve as a separator: BevelSepMachine is 1 wide and 70 high, at x 692, and
// parts the figures of the classic machines from those of the modern ones.
constexpr ControleOrdre Cadre(std::string_view nom, Z zone, int x, int y, int l, int h) {
  return Bloc(nom, G::Cadre, zone, x, y, l, h);
}

// The comment of the year: one paragraph, counted as a change when typed.
constexpr ControleOrdre Memo(std::string_view nom, int x, int y, int l, int h) {
  // The zone is fixed, and no table is bound: the entry describes only the box, and its text has
  // to be read and stored by name.
  ControleOrdre c = Bloc(nom, G::Memo, Z::Animateur, x, y, l, h);
  c.filtre = Filtre::Memo;
  c.reaction = Reaction::Modification;
  return c;
}

// The last argument is read according to the caption mode: with L::Fixe it is the text itself,
// such as "10" or "<<", and with L::Cle it is a key. The entry does not say what a press does;
// that has to be tied to the button by its name.
constexpr ControleOrdre Bouton(std::string_view nom, Z zone, int x, int y, int l, int h, L legende,
                               std::string_view cle) {
  ControleOrdre c{};
  c.nom = nom;
  c.genre = G::Bouton;
  c.zone = zone;
  c.x = x, c.y = y, c.largeur = l, c.hauteur = h;
  c.legende = legende;
  c.cle = cle;
  return c;
}

// A typed field of the Animateur zone that is bound to no table, so ControleDeTable does not find
// it. EditNombreDeJoursDeGreve does have a table, which this function has no parameter for, and so
// its row calls Champ directly.
constexpr ControleOrdre Animateur(std::string_view nom, int x, int y, int l, Filtre filtre,
                                  Reaction reaction = Reaction::Modification) {
  return Champ(nom, G::Saisie, Z::Animateur, x, y, l, filtre, reaction);
}

// The three sub-contracting tabs hold the same controls, named after their product.
#define TN_ONGLET_ST(P)                                                                                    \
  Bloc("PanelProduit" #P, G::Panneau, Z::STProduit##P, 0, 0, 868, 21),                                     \
      Libelle("LabelSTAcheteur" #P, 100, 28, 180, 16, "Ordre_ST_Acheteur_Ecran", L::Cle, Z::STProduit##P), \
      Libelle("LabelSTVendeur" #P, 300, 28, 180, 16, "Ordre_ST_Vendeur_Ecran", L::Cle, Z::STProduit##P),   \
      Libelle("LabelSTQAchetee" #P, 496, 28, 102, 16, "Ordre_ST_QAchetee", L::Cle, Z::STProduit##P),       \
      Libelle("LabelSTPrixTransaction" #P, 600, 28, 160, 16, "Ordre_ST_PrixTransaction", L::CleMonnaie,    \
              Z::STProduit##P),                                                                            \
      Cadre("BevelProduit" #P, Z::STProduit##P, 4, 48, 860, 412),                                          \
      Bouton("BoutonPlusSousTraitance" #P, Z::STProduit##P, 10, 470, 120, 25, L::Cle, "Ordre_ST_Ajouter")

// Short names that keep the rows of CONTROLES narrow. The macros for the product rows and tabs
// have a parameter that is also called P: inside their bodies, P is the product's letter, never
// this filter.
constexpr Filtre P = Filtre::EntierPositif;
// Needed only where Champ is called directly, since it has no default reaction; Decision and
// Animateur already default to this one.
constexpr Reaction M = Reaction::Modification;
// For the decisions that change the investment totals: machine purchases, machine sales and
// research. A row without it is stored all the same, but typing in it leaves the totals as they
// were.
constexpr Reaction T = Reaction::Totaux;

// clang-format off
constexpr std::array CONTROLES = {
    // Top bar: the firm buttons and arrows, then the firm and the year.
    Bouton("ButtonE1", Z::Panel1, 8, 8, 25, 25, L::Fixe, "1"),
    Bouton("ButtonE2", Z::Panel1, 40, 8, 25, 25, L::Fixe, "2"),
    Bouton("ButtonE3", Z::Panel1, 72, 8, 25, 25, L::Fixe, "3"),
    Bouton("ButtonE4", Z::Panel1, 104, 8, 25, 25, L::Fixe, "4"),
    Bouton("ButtonE5", Z::Panel1, 138, 8, 25, 25, L::Fixe, "5"),
    Bouton("ButtonE6", Z::Panel1, 170, 8, 25, 25, L::Fixe, "6"),
    Bouton("ButtonE7", Z::Panel1, 204, 8, 25, 25, L::Fixe, "7"),
    Bouton("ButtonE8", Z::Panel1, 238, 8, 25, 25, L::Fixe, "8"),
    Bouton("ButtonE9", Z::Panel1, 270, 8, 25, 25, L::Fixe, "9"),
    Bouton("ButtonE10", Z::Panel1, 302, 8, 25, 25, L::Fixe, "10"),
    Bouton("BouttonPrecedent", Z::Panel1, 344, 8, 35, 25, L::Fixe, "<<"),
    Bouton("BouttonSuite", Z::Panel1, 384, 8, 35, 25, L::Fixe, ">>"),
    Titre("LabelEntreprise", Z::PEntreprise, 8, 4, "Ordre_Entreprise"),
    Valeur("LEntreprise", Z::PEntreprise, 80, 4, 24, 16, true),
    Champ("ENomEntreprise", G::Saisie, Z::PEntreprise, 112, 2, 316, Filtre::Aucun, Reaction::Aucune),
    Titre("LabelOrdresPourLAnnee", Z::PEntreprise, 8, 23, "Ordre_OrdresPourLAnnee"),
    Valeur("LAnnee", Z::PEntreprise, 120, 23, 40, 16, true),

    // The managers' decisions. Reminders of the year before on the left.
    Cadre("BevelRappels", Z::Tab1, 4, 4, 194, 420),
    Etiquette("LabelRappels", Z::Tab1, 10, 8, 0, 0, L::Rappels, "Ordre_Rappels", true),
    Cadre("BevelProduction", Z::Tab1, 202, 4, 676, 128),
    Titre("LabelProduction", Z::Tab1, 212, 8, "Ordre_Production"),
    Titre("LabelCommercialisation", Z::Tab1, 312, 8, "Ordre_Commercialisation"),
    Bouton("BoutonOrdi", Z::Tab1, 780, 6, 90, 21, L::Cle, "Ordre_Ordinateur"),
    Libelle("LabelStocks", 124, 38, 70, 16, "Ordre_Stocks"),
    Libelle("LabelQuantiteAProduire", 212, 24, 96, 30, "Ordre_QuantiteAProduire"),
    Libelle("LabelPrixDeVente", 312, 24, 112, 30, "Ordre_PrixDeVente", L::CleMonnaie),
    Libelle("LabelBudgetQualite", 432, 24, 112, 30, "Ordre_BudgetQualite", L::CleMonnaie),
    Libelle("LabelBudgetPublicitaire", 552, 24, 112, 30, "Ordre_BudgetPublicitaire", L::CleMonnaie),
    Libelle("LabelLiquiderStock", 672, 24, 110, 30, "Ordre_Liquider"),
    Etiquette("LabelProduitA", Z::Tab1, 10, 59, 112, 16, L::NomProduitA),
    Etiquette("LabelProduitB", Z::Tab1, 10, 83, 112, 16, L::NomProduitB),
    Etiquette("LabelProduitC", Z::Tab1, 10, 107, 112, 16, L::NomProduitC),
    Decision("EditQPA", 212, 56, 90, Format::General),
    Decision("EditPVA", 312, 56, 110, Format::Prix),
    Decision("EditCTQLA", 432, 56, 110, Format::Montant),
    Decision("EditBPA", 552, 56, 110, Format::Montant),
    CaseDecision("CBLiquiderA", Z::Tab1, 718, 57, 20, {}),
    Decision("EditQPB", 212, 80, 90, Format::General),
    Decision("EditPVB", 312, 80, 110, Format::Prix),
    Decision("EditCTQLB", 432, 80, 110, Format::Montant),
    Decision("EditBPB", 552, 80, 110, Format::Montant),
    CaseDecision("CBLiquiderB", Z::Tab1, 718, 81, 20, {}),
    Decision("EditQPC", 212, 104, 90, Format::General),
    Decision("EditPVC", 312, 104, 110, Format::Prix),
    Decision("EditCTQLC", 432, 104, 110, Format::Montant),
    Decision("EditBPC", 552, 104, 110, Format::Montant),
    CaseDecision("CBLiquiderC", Z::Tab1, 718, 105, 20, {}),
    Rappel("EditRSTOCKA", 124, 56, 70),
    Rappel("EditRSTOCKB", 124, 80, 70),
    Rappel("EditRSTOCKC", 124, 104, 70),

    // Workers.
    Etiquette("LabelOuvriers", Z::Tab1, 10, 140, 0, 0, L::Ouvriers, {}, true),
    Libelle("LabelNombreDeSalaries", 10, 163, 112, 16, "Ordre_NombreDeSalaries"),
    Libelle("LabelSalaireRappel", 10, 181, 112, 30, "Ordre_SalaireRappel", L::CleMonnaie),
    Rappel("EditRNSAL", 124, 160, 70),
    Rappel("EditRSAL", 124, 184, 70),
    Cadre("Bevel2", Z::Tab1, 202, 136, 676, 76),
    Libelle("LabelEmbauches", 212, 163, 96, 16, "Ordre_Embauches"),
    Libelle("LabelLicenciements", 212, 187, 96, 16, "Ordre_Licenciements"),
    Libelle("LabelSalaire", 420, 157, 150, 28, "Ordre_Salaire", L::CleMonnaie),
    Libelle("LabelPrimeAnnuelle", 420, 181, 150, 28, "Ordre_PrimeAnnuelle", L::CleMonnaie),
    Decision("EditEMB", 312, 160, 72, Format::General),
    Decision("EditLIC", 312, 184, 72, Format::General),
    Decision("EditSAL", 572, 160, 72, Format::Prix),
    Decision("EditPrimeAnnuelle", 572, 184, 72, Format::Montant),
    HautBas("UpDownEMB", 384, 160, "EditEMB"),
    HautBas("UpDownLic", 384, 184, "EditLIC"),
    HautBas("UpDownSAL", 644, 160, "EditSAL"),
    HautBas("UpDownPrimeAnnuelle", 644, 184, "EditPrimeAnnuelle"),
    Etiquette("LabelOrdreSurWeb1", Z::Tab1, 668, 156, 208, 18, L::Cle, "Ordre_SaisieWebSeulement1", true),
    Etiquette("LabelOrdreSurWeb2", Z::Tab1, 668, 174, 208, 18, L::Cle, "Ordre_SaisieWebSeulement2", true),

    // Machines.
    Etiquette("LabelMachines", Z::Tab1, 10, 220, 0, 0, L::Cle, "Ordre_Machines", true),
    Libelle("LabelNombreDeMachines", 10, 240, 184, 16, "Ordre_NombreDeMachines"),
    Libelle("LabelMachinesClassiques", 10, 263, 112, 16, "Ordre_MachinesClassiques"),
    Libelle("LabelMachinesModernes", 10, 287, 112, 16, "Ordre_MachinesModernes"),
    Rappel("EditRSIM", 124, 260, 70),
    Rappel("EditRSOP", 124, 284, 70),
    Cadre("BevelMachines", Z::Tab1, 202, 216, 676, 108),
    Libelle("LabelAchatsMachines", 212, 240, 96, 16, "Ordre_AchatsMachines"),
    Libelle("LabelVentesMachines", 312, 240, 96, 16, "Ordre_VentesMachines"),
    Libelle("LabelCoutInvestissementALongTerme1", 412, 222, 96, 16, "Ordre_CoutInvestissementALongTerme1"),
    Libelle("LabelCoutInvestissementALongTerme2", 412, 238, 96, 16, "Ordre_CoutInvestissementALongTerme2"),
    Decision("EditSIM", 212, 260, 72, Format::General, T),
    Decision("EditVENTECLASSIQUE", 312, 260, 72, Format::General, T),
    Decision("EditSOP", 212, 284, 72, Format::General, T),
    Decision("EditVENTEMODERNE", 312, 284, 72, Format::General, T),
    HautBas("UpDownAchatMachinesClassiques", 284, 260, "EditSIM"),
    HautBas("UpDownVentesMachinesClassiques", 384, 260, "EditVENTECLASSIQUE"),
    HautBas("UpDownAchatsMachinesModernes", 284, 284, "EditSOP"),
    HautBas("UpDownVentesMachinesModernes", 384, 284, "EditVENTEMODERNE"),
    Rappel("EditINVSIM", 412, 260, 90, P),
    Rappel("EditINVSOP", 412, 284, 90, P),
    Libelle("LabelValeurMachineClassique", 516, 222, 124, 16, "Ordre_ValeurMachineClassique", L::CleValeurMonnaie),
    Valeur("LValeurClassique", Z::Tab1, 640, 222, 48, 16),
    Libelle("LabelRendementMachineClassique", 516, 240, 124, 16, "Ordre_RendementMachineClassique", L::CleNomSalarie),
    Valeur("LRendementClassique", Z::Tab1, 640, 240, 48, 16),
    Libelle("LabelCapaciteMachineClassique", 516, 258, 124, 16, "Ordre_CapaciteMachineClassique"),
    Valeur("LCapaciteClassique", Z::Tab1, 640, 258, 48, 16),
    Cadre("BevelSepMachine", Z::Tab1, 692, 222, 1, 70),
    Libelle("LabelValeurMachineModerne", 698, 222, 128, 16, "Ordre_ValeurMachineModerne", L::CleValeurMonnaie),
    Valeur("LValeurModerne", Z::Tab1, 826, 222, 48, 16),
    Libelle("LabelRendementMachineModerne", 698, 240, 128, 16, "Ordre_RendementMachineModerne", L::CleNomSalarie),
    Valeur("LRendementModerne", Z::Tab1, 826, 240, 48, 16),
    Libelle("LabelCapaciteMachineModerne", 698, 258, 128, 16, "Ordre_CapaciteMachineModerne"),
    Valeur("LCapaciteModerne", Z::Tab1, 826, 258, 48, 16),
    Bouton("BoutonParcDesMachines", Z::Tab1, 516, 292, 220, 25, L::Cle, "Ordre_ParcDesMachinesBouton"),

    // Research.
    Etiquette("LabelScientifique", Z::Tab1, 10, 332, 0, 0, L::Cle, "Ordre_Scientifique", true),
    Libelle("LabelRechEtDevCumules", 10, 349, 112, 30, "Ordre_RechEtDevCumules", L::CleMonnaie),
    Rappel("EditRRED", 124, 352, 70),
    Cadre("BevelRD", Z::Tab1, 202, 328, 306, 56),
    Libelle("LabelRechercheEtDev", 212, 349, 96, 30, "Ordre_RechercheEtDev"),
    Decision("EditRECH", 312, 352, 60, Format::Montant, T),
    Etiquette("Unite9", Z::Tab1, 374, 349, 36, 30, L::Unite),
    Rappel("EditINVRD", 412, 352, 90, P),
    Cadre("BRDB", Z::Tab1, 512, 328, 250, 56),
    Etiquette("LabelRDMax", Z::Tab1, 518, 332, 0, 0, L::RDMax, "Ordre_InvestissementRDMaximumAutoriseEcran"),
    Etiquette("LabelRDB", Z::Tab1, 518, 349, 0, 0, L::RDB, "Ordre_RDB"),
    Etiquette("LabelRDC", Z::Tab1, 518, 366, 0, 0, L::RDC, "Ordre_RDC"),

    // Financing capacity and the total investment.
    Libelle("LabelCapaciteMaxDeFinancement", 10, 389, 112, 30, "Ordre_CapaciteMaxDeFinancement"),
    Rappel("EditRCAPFI", 124, 392, 70),
    Cadre("BevelInvestissement", Z::Tab1, 202, 388, 306, 36),
    Libelle("LabelInvestissementTotal", 212, 395, 190, 16, "Ordre_InvestissementTotal"),
    Rappel("EditINVCAPFI", 412, 392, 90, P),

    // Forecasts, studies and financing.
    Cadre("BevelPrevisions", Z::Tab1, 4, 428, 330, 80),
    Titre("LabelPrevisions", Z::Tab1, 10, 432, "Ordre_Previsions"),
    Libelle("LabelCAPrevisionnel", 10, 457, 210, 16, "Ordre_CAPrevisionnel", L::CleMonnaie),
    Libelle("LabelResultatPrevisionnel", 10, 483, 210, 16, "Ordre_ResultatPrevisionnel", L::CleMonnaie),
    Decision("EditCAPrevisionnel", 224, 454, 100, Format::Montant),
    Decision("EditResultatPrevisionnel", 224, 480, 100, Format::Montant),
    Cadre("BevelEtude", Z::Tab1, 340, 428, 220, 80),
    Titre("LabelEtudes", Z::Tab1, 348, 432, "Ordre_Etude"),
    CaseDecision("CBEtudeMotivation", Z::Tab1, 348, 454, 206, "Ordre_Etude_Motivation"),
    CaseDecision("CBEtudeVente", Z::Tab1, 348, 478, 206, "Ordre_Etude_PrevisionVente"),
    Cadre("BevelFinancement", Z::Tab1, 566, 428, 312, 114),
    Titre("LabelFinancement", Z::Tab1, 572, 432, "Ordre_Financement"),
    Libelle("LabelFinancementMax", 750, 433, 124, 16, "Ordre_FinancementMax", L::CleMonnaie),
    Libelle("LabelDividendeSaisi", 572, 450, 174, 28, "Ordre_DividendeSaisi"),
    Rappel("EditDividendeMax", 750, 453, 60),
    Decision("EditDividendeSaisi", 814, 453, 58, Format::Montant),
    Libelle("LabelEmpruntAnnuel", 572, 480, 174, 28, "Ordre_EmpruntAnnuel"),
    Rappel("EditEmpruntAnnuelMax", 750, 483, 60),
    Decision("EditEmpruntAnnuel", 814, 483, 58, Format::General),
    Libelle("LabelPlacementTresorerie", 572, 510, 174, 28, "Ordre_PlacementTresorerie"),
    Rappel("EditPlacementTresorerieMax", 750, 513, 60),
    Decision("EditPlacementTresorerie", 814, 513, 58, Format::General),

    // The animator's inputs.
    Libelle("LabelDescriptionCE", 200, 10, 202, 16, "Ordre_Description", L::Cle, Z::Animateur),
    Libelle("LabelMontantCE", 410, 10, 160, 16, "Ordre_Montant", L::CleMonnaie, Z::Animateur),
    Libelle("LabelCE1", 10, 31, 185, 16, "Ordre_CE", L::Cle, Z::Animateur),
    Animateur("EditCE1", 200, 28, 202, Filtre::Aucun),
    Animateur("EditCEMontant1", 410, 28, 74, P),
    Libelle("LabelCE2", 10, 57, 185, 16, "Ordre_CE", L::Cle, Z::Animateur),
    Animateur("EditCE2", 200, 54, 202, Filtre::Aucun),
    Animateur("EditCEMontant2", 410, 54, 74, P),
    Libelle("LabelCE3", 10, 83, 185, 16, "Ordre_CE", L::Cle, Z::Animateur),
    Animateur("EditCE3", 200, 80, 202, Filtre::Aucun),
    Animateur("EditCEMontant3", 410, 80, 74, P),
    Libelle("LabelPE1", 10, 109, 185, 16, "Ordre_PE", L::Cle, Z::Animateur),
    Animateur("EditPE1", 200, 106, 202, Filtre::Aucun),
    Animateur("EditPEMontant1", 410, 106, 74, P),
    Libelle("LabelPE2", 10, 135, 185, 16, "Ordre_PE", L::Cle, Z::Animateur),
    Animateur("EditPE2", 200, 132, 202, Filtre::Aucun),
    Animateur("EditPEMontant2", 410, 132, 74, P),
    Libelle("LabelPE3", 10, 161, 185, 16, "Ordre_PE", L::Cle, Z::Animateur),
    Animateur("EditPE3", 200, 158, 202, Filtre::Aucun),
    Animateur("EditPEMontant3", 410, 158, 74, P),
    Libelle("LabelRessourcePropreExceptionnelle", 10, 187, 185, 16, "Ordre_RessourcePropreExceptionnelle", L::Cle,
            Z::Animateur),
    Animateur("EditRessourcePropreExceptionnelleDescription", 200, 184, 202, Filtre::Aucun),
    Animateur("EditRessourcePropreExceptionnelleMontant", 410, 184, 74, P),
    Libelle("LabelDetteExceptionnellle", 10, 213, 185, 16, "Ordre_DetteExceptionnellle", L::Cle, Z::Animateur),
    Animateur("EditDetteExceptionnellleDescription", 200, 210, 202, Filtre::Aucun),
    Animateur("EditDetteExceptionnellleMontant", 410, 210, 74, P),
    CaseDecision("CBSIG", Z::Animateur, 10, 248, 474, "Ordre_AffichertableaudesSIG"),
    Libelle("LabelNombreDeJoursDeGreve1", 10, 281, 185, 16, "Ordre_NombreDeJoursDeGreve1", L::Cle, Z::Animateur),
    Champ("EditNombreDeJoursDeGreve", G::Saisie, Z::Animateur, 200, 278, 50, P, M, &NombreDeJoursDeGreveSaisi, false,
          Format::Montant),
    Libelle("LabelNombreDeJoursDeGreve2", 256, 281, 300, 16, "Ordre_NombreDeJoursDeGreve2", L::CleBlancNomSalarie,
            Z::Animateur),
    Libelle("LabelCommentairePonctuel", 10, 314, 600, 16, "Ordre_Commentaire ponctuel", L::Cle, Z::Animateur),
    Memo("Memo", 10, 332, 862, 196),

    // Sub-contracting, one tab per product.
    TN_ONGLET_ST(A),
    TN_ONGLET_ST(B),
    TN_ONGLET_ST(C),

    // Bottom bar.
    Cadre("Bevel9", Z::Bas, 4, 4, 168, 35),
    Bouton("BoutonImprimer", Z::Bas, 8, 7, 160, 29, L::CleImprimer, "Ordre_Imprimer"),
    Bouton("BoutonFin", Z::Bas, 730, 7, 155, 29, L::Cle, "Ordre_FinDeSaisie"),
    Bouton("BoutonWeb", Z::Bas, 180, 7, 170, 29, L::Cle, "Ordre_ImporterDuWeb"),
    Bouton("BoutonLock", Z::Bas, 358, 7, 290, 29, L::Cle, "Ordre_Verrouiller"),
};
// clang-format on

#undef TN_ONGLET_ST

// clang-format off
const std::array NOMS_CHAMPS = {
    NomChampOrdre{"ENomEntreprise", {"LabelEntreprise", "LEntreprise"}, {}},
#define TN_LIGNE_PRODUIT(P)                                                     \
    NomChampOrdre{"EditRSTOCK" #P, {"LabelStocks"}, {"LabelProduit" #P}},             \
    NomChampOrdre{"EditQP" #P, {"LabelQuantiteAProduire"}, {"LabelProduit" #P}},      \
    NomChampOrdre{"EditPV" #P, {"LabelPrixDeVente"}, {"LabelProduit" #P}},            \
    NomChampOrdre{"EditCTQL" #P, {"LabelBudgetQualite"}, {"LabelProduit" #P}},        \
    NomChampOrdre{"EditBP" #P, {"LabelBudgetPublicitaire"}, {"LabelProduit" #P}},     \
    NomChampOrdre{"CBLiquider" #P, {"LabelLiquiderStock"}, {"LabelProduit" #P}}
    TN_LIGNE_PRODUIT(A),
    TN_LIGNE_PRODUIT(B),
    TN_LIGNE_PRODUIT(C),
#undef TN_LIGNE_PRODUIT
    NomChampOrdre{"EditRNSAL", {"LabelNombreDeSalaries"}, {}},
    NomChampOrdre{"EditRSAL", {"LabelSalaireRappel"}, {}},
    NomChampOrdre{"EditEMB", {"LabelEmbauches"}, {}},
    NomChampOrdre{"EditLIC", {"LabelLicenciements"}, {}},
    NomChampOrdre{"EditSAL", {"LabelSalaire"}, {}},
    NomChampOrdre{"EditPrimeAnnuelle", {"LabelPrimeAnnuelle"}, {}},
    NomChampOrdre{"EditRSIM", {"LabelNombreDeMachines", "LabelMachinesClassiques"}, {}, 0, true},
    NomChampOrdre{"EditRSOP", {"LabelNombreDeMachines", "LabelMachinesModernes"}, {}, 0, true},
    NomChampOrdre{"EditSIM", {"LabelAchatsMachines"}, {"LabelMachines", "LabelMachinesClassiques"}, 0, true},
    NomChampOrdre{"EditVENTECLASSIQUE", {"LabelVentesMachines"}, {"LabelMachines", "LabelMachinesClassiques"}, 0,
                  true},
    NomChampOrdre{"EditINVSIM", {"LabelCoutInvestissementALongTerme1", "LabelCoutInvestissementALongTerme2"},
                  {"LabelMachines", "LabelMachinesClassiques"}, 0, true},
    NomChampOrdre{"EditSOP", {"LabelAchatsMachines"}, {"LabelMachines", "LabelMachinesModernes"}, 0, true},
    NomChampOrdre{"EditVENTEMODERNE", {"LabelVentesMachines"}, {"LabelMachines", "LabelMachinesModernes"}, 0, true},
    NomChampOrdre{"EditINVSOP", {"LabelCoutInvestissementALongTerme1", "LabelCoutInvestissementALongTerme2"},
                  {"LabelMachines", "LabelMachinesModernes"}, 0, true},
    NomChampOrdre{"EditRRED", {"LabelRechEtDevCumules"}, {}},
    NomChampOrdre{"EditRECH", {"LabelRechercheEtDev"}, {}},
    NomChampOrdre{"EditINVRD", {"LabelCoutInvestissementALongTerme1", "LabelCoutInvestissementALongTerme2"},
                  {"LabelScientifique"}},
    NomChampOrdre{"EditRCAPFI", {"LabelCapaciteMaxDeFinancement"}, {}},
    NomChampOrdre{"EditINVCAPFI", {"LabelInvestissementTotal"}, {}},
    NomChampOrdre{"EditCAPrevisionnel", {"LabelCAPrevisionnel"}, {}},
    NomChampOrdre{"EditResultatPrevisionnel", {"LabelResultatPrevisionnel"}, {}},
    NomChampOrdre{"EditDividendeMax", {"LabelFinancementMax"}, {"LabelDividendeSaisi"}},
    NomChampOrdre{"EditDividendeSaisi", {"LabelDividendeSaisi"}, {}},
    NomChampOrdre{"EditEmpruntAnnuelMax", {"LabelFinancementMax"}, {"LabelEmpruntAnnuel"}},
    NomChampOrdre{"EditEmpruntAnnuel", {"LabelEmpruntAnnuel"}, {}},
    NomChampOrdre{"EditPlacementTresorerieMax", {"LabelFinancementMax"}, {"LabelPlacementTresorerie"}},
    NomChampOrdre{"EditPlacementTresorerie", {"LabelPlacementTresorerie"}, {}},
    NomChampOrdre{"EditCE1", {"LabelDescriptionCE"}, {"LabelCE1"}, 1},
    NomChampOrdre{"EditCEMontant1", {"LabelMontantCE"}, {"LabelCE1"}, 1},
    NomChampOrdre{"EditCE2", {"LabelDescriptionCE"}, {"LabelCE2"}, 2},
    NomChampOrdre{"EditCEMontant2", {"LabelMontantCE"}, {"LabelCE2"}, 2},
    NomChampOrdre{"EditCE3", {"LabelDescriptionCE"}, {"LabelCE3"}, 3},
    NomChampOrdre{"EditCEMontant3", {"LabelMontantCE"}, {"LabelCE3"}, 3},
    NomChampOrdre{"EditPE1", {"LabelDescriptionCE"}, {"LabelPE1"}, 1},
    NomChampOrdre{"EditPEMontant1", {"LabelMontantCE"}, {"LabelPE1"}, 1},
    NomChampOrdre{"EditPE2", {"LabelDescriptionCE"}, {"LabelPE2"}, 2},
    NomChampOrdre{"EditPEMontant2", {"LabelMontantCE"}, {"LabelPE2"}, 2},
    NomChampOrdre{"EditPE3", {"LabelDescriptionCE"}, {"LabelPE3"}, 3},
    NomChampOrdre{"EditPEMontant3", {"LabelMontantCE"}, {"LabelPE3"}, 3},
    NomChampOrdre{"EditRessourcePropreExceptionnelleDescription", {"LabelDescriptionCE"},
                  {"LabelRessourcePropreExceptionnelle"}},
    NomChampOrdre{"EditRessourcePropreExceptionnelleMontant", {"LabelMontantCE"},
                  {"LabelRessourcePropreExceptionnelle"}},
    NomChampOrdre{"EditDetteExceptionnellleDescription", {"LabelDescriptionCE"}, {"LabelDetteExceptionnellle"}},
    NomChampOrdre{"EditDetteExceptionnellleMontant", {"LabelMontantCE"}, {"LabelDetteExceptionnellle"}},
    NomChampOrdre{"EditNombreDeJoursDeGreve", {"LabelNombreDeJoursDeGreve1", "LabelNombreDeJoursDeGreve2"}, {}},
    NomChampOrdre{"Memo", {"LabelCommentairePonctuel"}, {}},
};
// clang-format on

// A label's text as it reads aloud: without the blanks around it nor the colon that introduces a
// value.
std::string TexteLuChamp(std::string texte) {
  // Blanks are the space, the line feed and the tab. The loop below strips them and colons from
  // the end in whatever order they come: "  Prix de vente :\n" loses the line feed, the colon and
  // the space. At the start only blanks go, which leaves "Prix de vente". A line feed or a colon
  // inside the text stays.
  const auto blanc = [](char c) { return c == ' ' || c == '\n' || c == '\t'; };
  while (!texte.empty() && (blanc(texte.back()) || texte.back() == ':')) texte.pop_back();
  // The end is trimmed first on purpose: a text that is still not empty then ends in something
  // other than a blank, so this scan stops before the end.
  std::size_t debut = 0;
  while (debut < texte.size() && blanc(texte[debut])) ++debut;
  // For a text made only of blanks and colons, nothing is left and debut is 0, which substr
  // accepts on an empty string; the result is empty.
  return texte.substr(debut);
}

// Joins the texts of up to two labels with one space. The labels are given by their names on the
// form, and `texte` turns a name into what the label shows: if LabelMachines shows "Machines" and
// LabelMachinesClassiques shows " classiques :", the result is "Machines classiques".
std::string LireLibellesChamp(const std::array<std::string_view, 2>& libelles,
                              const std::function<std::string(std::string_view)>& texte) {
  std::string lu;
  for (std::string_view libelle : libelles) {
    // The arrays always hold two places, and the one a row leaves out is an empty view. It is
    // skipped before `texte` is called, so the caller's function is never asked for a label
    // without a name.
    if (libelle.empty()) continue;
    const std::string morceau = TexteLuChamp(texte(libelle));
    // A label that shows nothing, or just a colon, adds neither text nor a space.
    if (morceau.empty()) continue;
    // The space goes in only once something has been read, so a first label left out does not
    // leave a blank at the front.
    if (!lu.empty()) lu += ' ';
    lu += morceau;
  }
  return lu;
}

}  // namespace TN_FICHIER
}  // namespace

// The view covers static constant data, so it stays valid for the whole run and may be kept. The
// order of the rows carries meaning, as they are in tab order within a zone: a new control goes
// where the Tab key should reach it, not at the end.
std::span<const ControleOrdre> ControlesOrdre() {
  return TN_FICHIER::CONTROLES;
}

// A plain scan in table order. The match is exact, upper and lower case included: the arrows of
// EditLIC are named UpDownLic, and UpDownLIC finds nothing. The pointer leads into the static
// table and is not the caller's to free.
const ControleOrdre* ControleNomme(std::string_view nom) {
  for (const ControleOrdre& c : TN_FICHIER::CONTROLES)
    if (c.nom == nom) return &c;
  return nullptr;
}

// Compares addresses, not contents, and returns the first match, so a table should be bound to one
// field only. Entries without a binding hold a null pointer: a null argument matches the first of
// them, ButtonE1, so `table` has to be a real one.
const ControleOrdre* ControleDeTable(const TableauEntrepriseAnnee* table) {
  for (const ControleOrdre& c : TN_FICHIER::CONTROLES)
    if (c.table == table) return &c;
  return nullptr;
}

// The labels and fields in this table are plain strings that the build does not check against
// CONTROLES, unlike the decisions. A control renamed there has to be renamed here too, or its
// spoken name is no longer found or is made from a label that does not exist.
std::span<const NomChampOrdre> NomsChampsOrdre() {
  return TN_FICHIER::NOMS_CHAMPS;
}

// Nothing is kept between calls, so the name follows the texts `texte` gives at that moment, for
// instance after a change of language or currency.
std::string NomAccessibleChamp(std::string_view champ,
                               const std::function<std::string(std::string_view)>& texte) {
  for (const NomChampOrdre& n : TN_FICHIER::NOMS_CHAMPS) {
    if (n.champ != champ) continue;
    // Returns before any label is read, so `texte` is not called and the row's labels have no
    // effect on the result. EditSIM takes the text of the key "Ordre_NomChamp_EditSIM"; setting
    // nomPropre on another row requires adding such a key to the catalogue.
    if (n.nomPropre) return Msg("Ordre_NomChamp_" + std::string(champ));
    const std::string nom = TN_FICHIER::LireLibellesChamp(n.libelles, texte);
    std::string precision = TN_FICHIER::LireLibellesChamp(n.precision, texte);
    // Needed where several rows show the same caption: LabelCE1, LabelCE2 and LabelCE3 share one
    // key, so EditCE2 and EditCE3 would sound alike without their numbers, 2 and 3. This runs
    // before the test for an empty precision, which therefore sees the text with the number in it.
    if (n.rang != 0) precision = Composer(Msg("Ordre_NomLuRang"), {precision, n.rang});
    // With no precision, the labels alone are the name, as for EditSAL, and no stray separator is
    // read. Otherwise the catalogue's pattern joins the two parts: EditQPB gives the text of
    // LabelQuantiteAProduire, then that of LabelProduitB.
    return precision.empty() ? nom : Composer(Msg("Ordre_NomLu"), {nom, precision});
  }
  // Covers both a control named by its own caption, such as BoutonFin, and a name that the form
  // does not have; the caller cannot tell the two apart from this result.
  return {};
}

}  // namespace tn
