/*
 * Describes the controls of a tabbed parameter form in one constant table: kind, tab, box, caption
 * key, parameter edited and enclosing group. Small constexpr builders fill the entries, and the
 * query functions find a control by name, follow its parameter name into the game's parameter list
 * and derive from it the display form, the keys accepted and the longest text. The filter comes
 * first: the typing check and the list of number boxes both start from it and pass over controls
 * that hold no typed number. A separate function lists what to hide or move when fewer than three
 * products are in play, taking its heights from the table. The table itself never changes; the
 * list of number boxes is built from it on first use and then kept.
 */
#include "setup/ControlesParametre.h"

#include <algorithm>
#include <array>
#include <string>

#include "model/ParametresJeu.h"

namespace tn {

namespace {
namespace TN_FICHIER {

using GC = GenreChamp;
using LC = LegendeChamp;
using O = OngletParametre;

// Every table entry is made here, directly or through one of the builders below. The trailing
// arguments default to no caption, no parameter and no group, so a call that needs a later one
// must also fill those before it, with {} where they stay empty. Names are not checked against
// each other: a misspelt parent or parameter still compiles.
constexpr ControleParametre Controle(std::string_view nom, GC genre, O onglet, int x, int y, int l, int h,
                                     LC legende = LC::Aucune, std::string_view cle = {},
                                     std::string_view parametre = {}, std::string_view parent = {}) {
  // Starting from {} gives the flags that are not arguments (droite, inverse, heures) their
  // default values. A builder that needs one sets it afterwards on the returned copy.
  ControleParametre c{};
  c.nom = nom;
  c.genre = genre;
  c.onglet = onglet;
  c.parent = parent;
  // For a control with a parent the table counts x and y from the group's corner. RBEnColonne at
  // 10, 20 stands in GBEtatsFinanciers at 10, 18, itself in GBRapportFinancier at 346, 8, which
  // puts it at 366, 46 on the tab. Moving a group therefore needs no change to the entries it
  // holds.
  c.x = x, c.y = y, c.largeur = l, c.hauteur = h;
  c.legende = legende;
  c.cle = cle;
  c.parametre = parametre;
  return c;
}

// A label standing on a row of fields: as high as a field, its text centred on it.
constexpr ControleParametre LibelleParametrage(std::string_view nom, O onglet, int x, int y,
                                               std::string_view cle, LC legende = LC::DeuxPoints,
                                               std::string_view parent = {}) {
  // The height of 21 is the one ChampParametrage uses, so a label and a field given the same y
  // share a row. The width of 0 fixes no box; a label that must keep to a given width is made with
  // LibelleDroite.
  return Controle(nom, GC::Etiquette, onglet, x, y, 0, 21, legende, cle, {}, parent);
}

// A label of a fixed box, its text wrapped within it and ending at its right edge.
constexpr ControleParametre LibelleDroite(std::string_view nom, O onglet, int x, int y, int l, int h,
                                          std::string_view cle, LC legende = LC::DeuxPoints) {
  // There is no parent argument, so this builder only serves labels that stand directly on a tab.
  ControleParametre c = Controle(nom, GC::Etiquette, onglet, x, y, l, h, legende, cle);
  // As the text is pushed against the right edge, the box has to stop just short of its field:
  // LabelCapital covers 360 to 585 and EditCapital begins at 590, a gap of 5. Widening such a
  // label means moving its x to the left by as much.
  c.droite = true;
  return c;
}

// A label whose caption the editor writes.
constexpr ControleParametre ValeurParametrage(std::string_view nom, O onglet, int x, int y, int l,
                                              std::string_view parent = {}) {
  // The table gives only the place and the width here. With no key and no parameter, the queries
  // below find nothing to display for such a label, so its text has to be supplied from outside
  // the table.
  return Controle(nom, GC::Etiquette, onglet, x, y, l, 21, LC::Aucune, {}, {}, parent);
}

// The caption defaults to LC::Cle, where LibelleParametrage defaults to LC::DeuxPoints, and no box
// is fixed. On the firms' tab each title is paired with a separate Trait entry.
constexpr ControleParametre TitreParametrage(std::string_view nom, O onglet, int x, int y,
                                             std::string_view cle, LC legende = LC::Cle) {
  return Controle(nom, GC::Titre, onglet, x, y, 0, 0, legende, cle);
}

// Only the height on the page varies: each line runs from 16, the x of the titles, to 16 + 657 =
// 673. In the table it stands 14 or 16 below the y of its title, and nothing links the two
// entries, so a title that moves needs its line moved as well.
constexpr ControleParametre Trait(std::string_view nom, O onglet, int y) {
  return Controle(nom, GC::Trait, onglet, 16, y, 657, 2);
}

// The parametre name is the field's only link to the game's data: ParametreDe looks it up, and the
// display, the filter and the length all come from the entry found. A name that finds nothing
// raises no error; the field merely ends up with no display form and no filter. The caption beside
// the field is a separate label entry.
constexpr ControleParametre ChampParametrage(std::string_view nom, O onglet, int x, int y, int l,
                                             std::string_view parametre, std::string_view parent = {}) {
  return Controle(nom, GC::Saisie, onglet, x, y, l, 21, LC::Aucune, {}, parametre, parent);
}

// Here and in Radio the group is required and comes before the coordinates, whereas the other
// builders that take a parent have it last and optional. The key and the parameter are both string
// views, so exchanging them compiles.
constexpr ControleParametre CaseParametrage(std::string_view nom, O onglet, std::string_view parent, int x,
                                            int y, int l, std::string_view cle, std::string_view parametre) {
  // A box whose caption is a label beside it has no key: it carries no text of its own.
  return Controle(nom, GC::Case, onglet, x, y, l, 20, cle.empty() ? LC::Aucune : LC::Cle, cle, parametre,
                  parent);
}

// Radios come in pairs on one yes/no parameter: both entries name the same parametre and exactly
// one of them is inverse. A pair in which both had the same flag would no longer stand for
// opposite answers.
constexpr ControleParametre Radio(std::string_view nom, O onglet, std::string_view parent, int x, int y,
                                  int l, std::string_view cle, std::string_view parametre, bool inverse) {
  ControleParametre c = Controle(nom, GC::Radio, onglet, x, y, l, 20, LC::Cle, cle, parametre, parent);
  // RBEnLigne stands for etatsFinanciersEnLigne as it is, and RBEnColonne, marked inverse, for its
  // opposite. The flag is only recorded here: AffichageDe and FiltreDe do not look at it, so
  // whoever reads or writes the parameter through a radio must apply it.
  c.inverse = inverse;
  return c;
}

// A group may itself have a parent, which is how GBEtatsFinanciers sits inside GBRapportFinancier.
// An empty key gives a frame without a caption, as for GroupBox2, which holds the two radios of
// one choice.
constexpr ControleParametre Groupe(std::string_view nom, O onglet, int x, int y, int l, int h,
                                   std::string_view cle, std::string_view parent = {}) {
  return Controle(nom, GC::Groupe, onglet, x, y, l, h, cle.empty() ? LC::Aucune : LC::Cle, cle, {}, parent);
}

// A button names no parameter, so ParametreDe gives null for it, AffichageDe and FiltreDe give
// Aucun and LongueurMax gives 0. What a press does is not part of the table.
constexpr ControleParametre BoutonParametrage(std::string_view nom, O onglet, int x, int y, int l,
                                              std::string_view cle) {
  return Controle(nom, GC::Bouton, onglet, x, y, l, 25, LC::Cle, cle);
}

// An entry of this kind only reserves a place: no caption, no key, no parameter. Each preview in
// the table has its button right below it with the same x and width, so the two must be moved and
// resized together. AffichageCourbeDemande, for example, ends at 55 + 164 = 219 and ButtonDemande
// starts at 222.
constexpr ControleParametre ApercuParametrage(std::string_view nom, O onglet, int x, int y, int l, int h) {
  return Controle(nom, GC::Apercu, onglet, x, y, l, h);
}

// Going through ChampParametrage keeps the control a Saisie field, which FiltreDe requires before
// it looks at heures. From there the flag takes precedence over the parameter's own kind: the
// field takes a single digit from 1 to 6.
constexpr ControleParametre Heures(std::string_view nom, O onglet, int x, int y, int l,
                                   std::string_view parametre) {
  ControleParametre c = ChampParametrage(nom, onglet, x, y, l, parametre);
  c.heures = true;
  return c;
}

// clang-format off
constexpr auto CONTROLES_PARAMETRAGE = std::array{
    // The firms: workers, products, production units, research, finance.
    TitreParametrage("LabelOuvriers", O::Entreprises, 16, 8, "Parametre_Ouvriers"),
    Trait("BevelOuvriers", O::Entreprises, 24),
    LibelleParametrage("LabelSalaireMinimum", O::Entreprises, 16, 30, "Parametre_SalaireMinimum"),
    ChampParametrage("EditSalaireMin", O::Entreprises, 200, 30, 70, "salaireMin"),
    LibelleDroite("LabelPrimeDeLicenciement1", O::Entreprises, 290, 30, 235, 21, "Parametre_PrimeDeLicenciement1", LC::Cle),
    ChampParametrage("EditPrimeLicenciement", O::Entreprises, 530, 30, 40, "PrimeDeLicenciement"),
    LibelleParametrage("LabelPrimeDeLicenciement2", O::Entreprises, 576, 30, "Parametre_PrimeDeLicenciement2", LC::Cle),

    TitreParametrage("LabelProduits", O::Entreprises, 16, 62, "Parametre_Produits"),
    Trait("BevelProduits", O::Entreprises, 78),
    Controle("LabelNom", GC::Etiquette, O::Entreprises, 90, 110, 0, 0, LC::Cle, "Parametre_ProduitsNom"),
    Controle("LabelLabelCFProd1", GC::Etiquette, O::Entreprises, 200, 84, 0, 0, LC::Cle, "Parametre_ProduitsCoûtsFixesProd1Affichage"),
    Controle("LabelLabelCFProd2", GC::Etiquette, O::Entreprises, 200, 97, 0, 0, LC::Cle, "Parametre_ProduitsCoûtsFixesProd2Affichage"),
    Controle("LabelLabelCFProd3", GC::Etiquette, O::Entreprises, 200, 110, 0, 0, LC::Cle, "Parametre_ProduitsCoûtsFixesProd3Affichage"),
    Controle("LabelCFDistrib1", GC::Etiquette, O::Entreprises, 290, 84, 0, 0, LC::Cle, "Parametre_ProduitsCoûtsFixesDistrib1Affichage"),
    Controle("LabelCFDistrib2", GC::Etiquette, O::Entreprises, 290, 97, 0, 0, LC::Cle, "Parametre_ProduitsCoûtsFixesDistrib2Affichage"),
    Controle("LabelCFDistrib3", GC::Etiquette, O::Entreprises, 290, 110, 0, 0, LC::Cle, "Parametre_ProduitsCoûtsFixesDistrib3Affichage"),
    Controle("LabelMatierePremiere", GC::Etiquette, O::Entreprises, 380, 84, 0, 0, LC::Cle, "Parametre_MatièrePremièreConsomméeParUnitéProduite1Aff"),
    Controle("LabelConsommee", GC::Etiquette, O::Entreprises, 380, 97, 0, 0, LC::Cle, "Parametre_MatièrePremièreConsomméeParUnitéProduite2Aff"),
    Controle("LabelParUniteProduite", GC::Etiquette, O::Entreprises, 380, 110, 0, 0, LC::Cle, "Parametre_MatièrePremièreConsomméeParUnitéProduite3Aff"),
    Controle("LabelValeurDUn", GC::Etiquette, O::Entreprises, 470, 97, 0, 0, LC::Cle, "Parametre_ValeurDUnProduitEnStock1Aff"),
    Controle("LabelProduitEnStock", GC::Etiquette, O::Entreprises, 470, 110, 0, 0, LC::Cle, "Parametre_ValeurDUnProduitEnStock2Aff"),
    LibelleParametrage("LabelProduitA", O::Entreprises, 16, 128, "Parametre_Produit", LC::ProduitA),
    ChampParametrage("EditNomProduitA", O::Entreprises, 90, 128, 100, "NomProduitA"),
    ChampParametrage("EditCFProdA", O::Entreprises, 200, 128, 75, "CFixeProdA"),
    ChampParametrage("EditCFDistribA", O::Entreprises, 290, 128, 75, "CFixeDistribA"),
    ChampParametrage("EditMATCONSOA", O::Entreprises, 380, 128, 75, "MATIEREPREMIERECONSOMMEEPARLOTDEA"),
    ChampParametrage("EditVALSTOCKAGEA", O::Entreprises, 470, 128, 75, "VALSTOCKAGEA"),
    LibelleParametrage("LabelProduitB", O::Entreprises, 16, 151, "Parametre_Produit", LC::ProduitB),
    ChampParametrage("EditNomProduitB", O::Entreprises, 90, 151, 100, "NomProduitB"),
    ChampParametrage("EditCFProdB", O::Entreprises, 200, 151, 75, "CFixeProdB"),
    ChampParametrage("EditCFDistribB", O::Entreprises, 290, 151, 75, "CFixeDistribB"),
    ChampParametrage("EditMATCONSOB", O::Entreprises, 380, 151, 75, "MATIEREPREMIERECONSOMMEEPARLOTDEB"),
    ChampParametrage("EditVALSTOCKAGEB", O::Entreprises, 470, 151, 75, "VALSTOCKAGEB"),
    LibelleParametrage("LabelProduitC", O::Entreprises, 16, 174, "Parametre_Produit", LC::ProduitC),
    ChampParametrage("EditNomProduitC", O::Entreprises, 90, 174, 100, "NomProduitC"),
    ChampParametrage("EditCFProdC", O::Entreprises, 200, 174, 75, "CFixeProdC"),
    ChampParametrage("EditCFDistribC", O::Entreprises, 290, 174, 75, "CFixeDistribC"),
    ChampParametrage("EditMATCONSOC", O::Entreprises, 380, 174, 75, "MATIEREPREMIERECONSOMMEEPARLOTDEC"),
    ChampParametrage("EditVALSTOCKAGEC", O::Entreprises, 470, 174, 75, "VALSTOCKAGEC"),
    LibelleParametrage("LabelCoutAnnuelEntretien", O::Entreprises, 16, 201, "Parametre_CoutAnnuelEntretientStock"),
    ChampParametrage("EditCOUTSTOCKAGE", O::Entreprises, 290, 201, 55, "COEFCOUTDESTOCKAGE"),
    LibelleParametrage("LabelPartBudgetPub", O::Entreprises, 16, 224, "Parametre_PartBudgetPub"),
    ChampParametrage("EditPARTDEPUBTHEORIQUEDANSLEPV", O::Entreprises, 290, 224, 55, "PARTDEPUBTHEORIQUEDANSLEPV"),
    LibelleDroite("LabelCAdminGeneral", O::Entreprises, 360, 201, 225, 21, "Parametre_ProduitsCAdminGeneralAffichage"),
    ChampParametrage("EditCAdmin", O::Entreprises, 590, 201, 75, "CFixeAdministration"),
    LibelleDroite("LabelPrixEtude", O::Entreprises, 360, 224, 225, 21, "Parametre_PrixEtude"),
    ChampParametrage("EditPrixEtude", O::Entreprises, 590, 224, 75, "PrixEtude"),

    TitreParametrage("LabelUnitesDeProduction", O::Entreprises, 16, 256, "Parametre_UnitésDeProduction"),
    Trait("BevelUnites", O::Entreprises, 272),
    Controle("LabelPrix", GC::Etiquette, O::Entreprises, 200, 274, 85, 28, LC::Cle, "Parametre_Prix"),
    Controle("LabelRendementParOuvrier", GC::Etiquette, O::Entreprises, 290, 274, 85, 28, LC::Cle, "Parametre_Rendement/Ouvrier"),
    Controle("LabelCapaciteDeProduction", GC::Etiquette, O::Entreprises, 380, 274, 85, 28, LC::Cle, "Parametre_CapacitéDeProduction"),
    LibelleParametrage("LabelClassiques", O::Entreprises, 16, 303, "Parametre_Classiques"),
    ChampParametrage("EditPrixClassique", O::Entreprises, 200, 303, 75, "PRIXSIM"),
    ChampParametrage("EditRendClassique", O::Entreprises, 290, 303, 75, "RENDSIM"),
    ChampParametrage("EditCapClassique", O::Entreprises, 380, 303, 75, "QMAXSIM"),
    LibelleParametrage("LabelModernes", O::Entreprises, 16, 326, "Parametre_Modernes"),
    ChampParametrage("EditPrixModerne", O::Entreprises, 200, 326, 75, "PRIXSOP"),
    ChampParametrage("EditRendModerne", O::Entreprises, 290, 326, 75, "RENDSOP"),
    ChampParametrage("EditCapModerne", O::Entreprises, 380, 326, 75, "QMAXSOP"),
    LibelleDroite("LabelValeurDeRevente1", O::Entreprises, 470, 303, 195, 21, "Parametre_ValeurDeReventeDesMachines1", LC::Cle),
    LibelleDroite("LabelValeurDeRevente2", O::Entreprises, 470, 326, 140, 21, "Parametre_ValeurDeReventeDesMachines2"),
    ChampParametrage("EditRatioRevente", O::Entreprises, 615, 326, 50, "RATIODEREVENTE"),

    TitreParametrage("LabelRechercheDeveloppement", O::Entreprises, 16, 368, "Parametre_RechercheDéveloppement"),
    Trait("BevelRD", O::Entreprises, 382),
    LibelleParametrage("LabelCoutRechercheProduitB", O::Entreprises, 16, 392, "Parametre_CoûtDeRechercheDuProduitB"),
    ChampParametrage("EditRechB", O::Entreprises, 200, 392, 75, "RECHPRODB"),
    LibelleParametrage("LabelCoutRechercheProduitC", O::Entreprises, 16, 415, "Parametre_CoûtDeRechercheDuProduitC"),
    ChampParametrage("EditRechC", O::Entreprises, 200, 415, 75, "RECHPRODC"),
    LibelleDroite("LabelBudgetAnnuelMaximum", O::Entreprises, 290, 392, 295, 21, "Parametre_BudgetAnnuelMaximum"),
    ChampParametrage("EditMontantRDMaxAnnuel", O::Entreprises, 590, 392, 75, "MontantRDMaxAnnuel"),

    TitreParametrage("LabelVariablesFinancieres", O::Entreprises, 16, 448, "Parametre_VariablesFinancières"),
    Trait("BevelVF", O::Entreprises, 462),
    LibelleParametrage("LabelTauxInteretDeLaDette", O::Entreprises, 16, 472, "Parametre_TauxIntérêtDeLaDette"),
    ChampParametrage("EditTauxDette", O::Entreprises, 200, 472, 50, "TAUXDINTERET"),
    Controle("LabelTauxInteretDeLaDettePourcent", GC::Etiquette, O::Entreprises, 255, 472, 0, 21),
    LibelleDroite("LabelCapital", O::Entreprises, 360, 472, 225, 21, "Parametre_Capital"),
    ChampParametrage("EditCapital", O::Entreprises, 590, 472, 75, "CAPITAL_INITIAL"),
    ValeurParametrage("LabelTauxInteretDecouvertsBancaires", O::Entreprises, 16, 495, 330),
    LibelleDroite("LabelTauxDeLImpot", O::Entreprises, 360, 495, 225, 21, "Parametre_TauxImpotSurLesSociétés"),
    ChampParametrage("EditIS", O::Entreprises, 590, 495, 55, "TAUXDIMPOT"),
    Controle("LabelTauxDeLImpotPourcent", GC::Etiquette, O::Entreprises, 650, 495, 0, 21),
    LibelleDroite("LabelRatioDeVersementDesDividendes", O::Entreprises, 360, 516, 225, 21, "Parametre_RatioVersementDesDividendes"),
    ChampParametrage("EditRatioDividendes", O::Entreprises, 590, 516, 55, "RATIODIVIDENDES"),
    Controle("LabelRatioDeVersementDesDividendesPourcent", GC::Etiquette, O::Entreprises, 650, 516, 0, 21),
    ValeurParametrage("LabelTauxInteretPlacementsTresorerie", O::Entreprises, 16, 516, 330),

    // Production curves and the names used in the reports' sentences.
    LibelleParametrage("LabelNomInvestiseementRD", O::Production, 16, 20, "Parametre_nomInvestissementRD"),
    ChampParametrage("EditRechercheEtDev", O::Production, 340, 20, 200, "RapportNomInvestissementRD"),
    LibelleParametrage("LabelNomChercheurs", O::Production, 16, 46, "Parametre_LabelNomChercheurs"),
    ChampParametrage("EditNomDesChercheurs", O::Production, 340, 46, 200, "RapportNomDesChercheurs"),
    LibelleParametrage("LabelNomSalarie", O::Production, 16, 72, "Parametre_LabelNomSalarie"),
    ChampParametrage("EditNomSalarie", O::Production, 340, 72, 200, "NomSalarie"),
    ApercuParametrage("AffichageCourbeVieillissement", O::Production, 16, 120, 360, 197),
    BoutonParametrage("ButtonVieillissement", O::Production, 16, 322, 360, "Parametre_BoutonEditionVieillissement"),

    // Consumption curves: demand, prices, the weightings of the sales, substitutability.
    TitreParametrage("LabelDemandeDuMarcheEnProduit", O::Consommation, 16, 8, "Parametre_DemandeDuMarchéEnProduits"),
    LibelleParametrage("LabelCoefMultiplicateur", O::Consommation, 16, 28, "Parametre_CoefficientMultiplicateur"),
    ChampParametrage("EditMULTIPLICATEURDEMANDE", O::Consommation, 150, 28, 72, "MULTIPLICATEURDEMANDE"),
    ApercuParametrage("AffichageCourbeDemande", O::Consommation, 16, 55, 206, 164),
    BoutonParametrage("ButtonDemande", O::Consommation, 16, 222, 206, "Parametre_BoutonEditionDemande"),
    TitreParametrage("LabelPrixMoyensTheoriques", O::Consommation, 240, 8, "Parametre_PrixMoyensThéoriques"),
    ApercuParametrage("AffichageCourbePrix", O::Consommation, 240, 28, 193, 191),
    BoutonParametrage("ButtonPrix", O::Consommation, 240, 222, 193, "Parametre_BoutonEditionPrix"),
    TitreParametrage("LabelSubstituable", O::Consommation, 452, 8, "Parametre_Titre_substitutable"),
    LibelleDroite("LabelPONDSUBSTITUTAB", O::Consommation, 452, 28, 165, 21, "Parametre_LibelleSubstitutionAB", LC::Cle),
    ChampParametrage("EditPONDSUBSTITUTAB", O::Consommation, 622, 28, 45, "PONDSUBSTITUTAB"),
    LibelleDroite("LabelPONDSUBSTITUTBC", O::Consommation, 452, 52, 165, 21, "Parametre_LibelleSubstitutionBC", LC::Cle),
    ChampParametrage("EditPONDSUBSTITUTBC", O::Consommation, 622, 52, 45, "PONDSUBSTITUTBC"),
    LibelleDroite("LabelPONDSUBSTITUTAC", O::Consommation, 452, 76, 165, 21, "Parametre_LibelleSubstitutionAC", LC::Cle),
    ChampParametrage("EditPONDSUBSTITUTAC", O::Consommation, 622, 76, 45, "PONDSUBSTITUTAC"),
    TitreParametrage("LabelPonderationDesVentes", O::Consommation, 16, 265, "Parametre_PonderationDesVentes"),
    ApercuParametrage("AffichageCourbeProduitA", O::Consommation, 16, 285, 210, 192),
    BoutonParametrage("ButtonECPA", O::Consommation, 16, 480, 210, "Parametre_BoutonEditionCourbesProduitA"),
    ApercuParametrage("AffichageCourbeProduitB", O::Consommation, 236, 285, 210, 192),
    BoutonParametrage("ButtonECPB", O::Consommation, 236, 480, 210, "Parametre_BoutonEditionCourbesProduitB"),
    ApercuParametrage("AffichageCourbeProduitC", O::Consommation, 456, 285, 210, 192),
    BoutonParametrage("ButtonECPC", O::Consommation, 456, 480, 210, "Parametre_BoutonEditionCourbesProduitC"),

    // Social curves and the weekly working time.
    ApercuParametrage("AffichageCourbeSemainesTravailAnnuel", O::Social, 16, 16, 205, 191),
    BoutonParametrage("ButtonSemainesTravailAnnuel", O::Social, 16, 210, 205, "Parametre_BoutonSemaineTravailAnnuel"),
    ApercuParametrage("AffichageCourbeHausseSalaireEsperee", O::Social, 238, 16, 205, 191),
    BoutonParametrage("ButtonHausseSalaireEsperee", O::Social, 238, 210, 205, "Parametre_BoutonHausseSalaireEsperee"),
    ApercuParametrage("AffichageCourbeExperienceOuvrier", O::Social, 460, 16, 205, 191),
    BoutonParametrage("ButtonExperienceOuvrier", O::Social, 460, 210, 205, "Parametre_BoutonExperienceOuvrier"),
    TitreParametrage("LabelPonderationClimatSocial", O::Social, 16, 258, "Parametre_PonderationClimatSocial"),
    ApercuParametrage("AffichageClimatSocial", O::Social, 16, 278, 197, 192),
    BoutonParametrage("ButtonEditionClimatSocial", O::Social, 16, 473, 197, "Parametre_EditionClimatSocial"),
    LibelleParametrage("LabelDureeTravailHebdo", O::Social, 274, 278, "Parametre_DureeTravailHebdo", LC::Cle),
    Heures("EditDureeTravailHebdo", O::Social, 238, 278, 28, "DureeTravailHebdo"),

    // Finance: payment delays, how interest is computed, loans and placements.
    ApercuParametrage("AffichageCourbeDelaiPaiementClients", O::Finance, 16, 16, 205, 191),
    BoutonParametrage("ButtonCourbeDelaiPaiementClients", O::Finance, 16, 210, 205, "Parametre_ButtonCourbeDelaiPaiementClients"),
    ApercuParametrage("AffichageCourbeDelaiPaiementFournisseurs", O::Finance, 238, 16, 205, 191),
    BoutonParametrage("ButtonCourbeDelaiFournisseurs", O::Finance, 238, 210, 205, "Parametre_ButtonCourbeDelaiFournisseurs"),
    Groupe("GroupBoxModeCalculInterets", O::Finance, 16, 255, 650, 76, "Parametre_ModeCalculInterets"),
    CaseParametrage("CBcalculInteretsSimplifies", O::Finance, "GroupBoxModeCalculInterets", 12, 26, 20, "", "calculInteretsSimplifies"),
    Controle("ModeCalculInteretMemo", GC::Note, O::Finance, 36, 24, 600, 46, LC::NoteInterets, {}, {}, "GroupBoxModeCalculInterets"),
    Groupe("GroupBoxEmpruntsEtPlacements", O::Finance, 16, 345, 650, 78, "Parametre_EmpruntsEtPlacements"),
    CaseParametrage("CBAutoriserPlacementsTreso", O::Finance, "GroupBoxEmpruntsEtPlacements", 12, 22, 625, "Parametre_AutoriserPlacementsTreso", "autorisePlacementTresorerie"),
    CaseParametrage("CBAutoriserEmpruntAnnuel", O::Finance, "GroupBoxEmpruntsEtPlacements", 12, 46, 625, "Parametre_AutoriserEmprunt", "autoriseEmpruntAnnuel"),

    // The economic situation of each year.
    LibelleParametrage("LabelConjonctureAnnee", O::Conjoncture, 16, 12, "Parametre_ConjonctureAnnee"),
    Controle("ComboBoxConjonctureAnnee", GC::Liste, O::Conjoncture, 16, 36, 121, 210),
    LibelleParametrage("LabelNoteConjoncture", O::Conjoncture, 150, 12, "Rapports_RAPPORTCONJONCTURE", LC::Cle),
    Controle("MemoConjoncture", GC::Memo, O::Conjoncture, 150, 36, 501, 210),

    // The program options of the game.
    LibelleParametrage("LabelNombreAnneesDeJeu", O::Logiciel, 16, 12, "Parametre_NombreAnnéesDeJeu"),
    ChampParametrage("EditNA", O::Logiciel, 250, 12, 40, "NombreAnnees"),
    LibelleParametrage("LabelAnneeInitiale", O::Logiciel, 16, 37, "Parametre_AnnéeInitiale"),
    ChampParametrage("EditAnneeInitiale", O::Logiciel, 250, 37, 55, "AnneeInitiale"),
    LibelleParametrage("LabelUniteDeCalcul", O::Logiciel, 16, 62, "Parametre_UnitéDeCalcul", LC::Cle),
    ValeurParametrage("UniteCalcul", O::Logiciel, 250, 62, 200),
    Groupe("GBSatisfactionActionnaires", O::Logiciel, 16, 92, 650, 196, "Parametre_SatisfactionActionnaires"),
    Controle("LabelPonderation", GC::Etiquette, O::Logiciel, 520, 20, 0, 0, LC::Cle, "Parametre_Ponderation", {}, "GBSatisfactionActionnaires"),
    LibelleParametrage("LabelPondSatisfActionnairesBenef", O::Logiciel, 12, 38, "Rapports_satisfaction_CapaciteGenererBenefices", LC::Cle, "GBSatisfactionActionnaires"),
    ChampParametrage("EditPondSatisfActionnairesBenef", O::Logiciel, 540, 38, 25, "PondSatisfActionnairesBenef", "GBSatisfactionActionnaires"),
    LibelleParametrage("LabelPondSatisfActionnairesVariationResultat", O::Logiciel, 12, 61, "Rapports_satisfaction_Progression_des_resultats", LC::Cle, "GBSatisfactionActionnaires"),
    ChampParametrage("EditPondSatisfActionnairesVariationResultat", O::Logiciel, 540, 61, 25, "PondSatisfActionnairesVariationResultat", "GBSatisfactionActionnaires"),
    LibelleParametrage("LabelPondSatisfActionnairesDividende", O::Logiciel, 12, 84, "Rapports_satisfaction_CapaciteVerserDesDividendes", LC::Cle, "GBSatisfactionActionnaires"),
    ChampParametrage("EditPondSatisfActionnairesDividende", O::Logiciel, 540, 84, 25, "PondSatisfActionnairesDividende", "GBSatisfactionActionnaires"),
    LibelleParametrage("LabelPondSatisfActionnairesDividEspere", O::Logiciel, 12, 107, "Rapports_satisfaction_DividendesComparesPlacementSansRisque", LC::Cle, "GBSatisfactionActionnaires"),
    ChampParametrage("EditPondSatisfActionnairesDividEspere", O::Logiciel, 540, 107, 25, "PondSatisfActionnairesDividEspere", "GBSatisfactionActionnaires"),
    LibelleParametrage("LabelPondSatisfActionnairesVariationDivid", O::Logiciel, 12, 130, "Rapports_satisfaction_ProgressionDividendesVerses", LC::Cle, "GBSatisfactionActionnaires"),
    ChampParametrage("EditPondSatisfActionnairesVariationDivid", O::Logiciel, 540, 130, 25, "PondSatisfActionnairesVariationDivid", "GBSatisfactionActionnaires"),
    LibelleParametrage("LabelPondSatisfActionnairesResMoyen", O::Logiciel, 12, 153, "Rapports_satisfaction_Benefices_compares_concurrents", LC::Cle, "GBSatisfactionActionnaires"),
    Controle("EditPondSatisfActionnairesResMoyen", GC::Lecture, O::Logiciel, 540, 153, 25, 21, LC::Aucune, {}, "PondSatisfActionnairesResMoyen", "GBSatisfactionActionnaires"),
    Controle("LabelErreurSommePonderation", GC::Etiquette, O::Logiciel, 12, 176, 0, 0, LC::Cle, "Parametre_somme_ponderation", {}, "GBSatisfactionActionnaires"),
    Groupe("GroupBoxDividendes", O::Logiciel, 16, 296, 650, 66, "Parametre_Dividendes"),
    CaseParametrage("CBdeterminationDividendesParDirigeants", O::Logiciel, "GroupBoxDividendes", 12, 20, 625, "Parametre_DividendesLigne1", "determinationDividendesParDirigeants"),
    Controle("LabelDividendesLigne2", GC::Etiquette, O::Logiciel, 31, 42, 0, 0, LC::Cle, "Parametre_DividendesLigne2", {}, "GroupBoxDividendes"),
    Groupe("GCSousTraitance", O::Logiciel, 16, 370, 320, 50, "Parametre_SousTraitance"),
    CaseParametrage("CBAutoriseSousTraitance", O::Logiciel, "GCSousTraitance", 12, 20, 300, "Parametre_AutoriserLaSousTraitance", "autoriseSousTraitance"),
    Groupe("GBRemuneration", O::Logiciel, 346, 370, 320, 50, "Parametre_Remuneration"),
    CaseParametrage("CBAutorisePrimeAnnuelle", O::Logiciel, "GBRemuneration", 12, 20, 300, "Parametre_autorisePrimeAnnuelle", "autorisePrimeAnnuelle"),
    Groupe("GBEtudesDeMarche", O::Logiciel, 16, 428, 650, 72, "Parametre_EtudesDeMarche"),
    CaseParametrage("CBPrevisionsVentes", O::Logiciel, "GBEtudesDeMarche", 12, 20, 625, "Parametre_PrevisionsVentes", "etudes_vente"),
    CaseParametrage("CBComportementConsommateurs", O::Logiciel, "GBEtudesDeMarche", 12, 44, 625, "Parametre_ComportementConsommateurs", "etudes_motivation"),

    // The report options.
    Groupe("GBRH", O::Rapports, 8, 8, 330, 96, "Parametre_RapportRH"),
    CaseParametrage("CBremplacerIndicationClimatSocial", O::Rapports, "GBRH", 10, 20, 312, "Parametre_RemplacerIndicationClimatSocial", "RapportRemplacerIndicationClimatSocial"),
    CaseParametrage("CBsupprimerReclamationsOuvriers", O::Rapports, "GBRH", 10, 44, 312, "Parametre_supprimerReclamationsOuvriers", "RapportSupprimerReclamationsOuvriers"),
    CaseParametrage("CBRapportRHClimatSocialDetaille", O::Rapports, "GBRH", 10, 68, 312, "Parametre_RapportRHClimatSocialDetaille", "RapportRHClimatSocialDetaille"),
    Groupe("GBRapportConcurrence", O::Rapports, 8, 112, 330, 72, "Parametre_RapportSurConcurrence"),
    CaseParametrage("CBpopularite", O::Rapports, "GBRapportConcurrence", 10, 20, 312, "Parametre_AfficherPopulariteParMot", "RapportPopulariteParMot"),
    CaseParametrage("CBPartsMarche", O::Rapports, "GBRapportConcurrence", 10, 44, 312, "Parametre_AfficherPartsMarche", "RapportPartsMarche"),
    Groupe("GBTresorerie", O::Rapports, 8, 192, 330, 96, "Parametre_RapportTresorerie"),
    CaseParametrage("CBRapportInvestissementMaxRD", O::Rapports, "GBTresorerie", 10, 20, 312, "Parametre_RapportInvestissementMaxRD", "RapportInvestissementMaxRD"),
    CaseParametrage("CBRapportAfficherDecouvertAutorise", O::Rapports, "GBTresorerie", 10, 44, 312, "Parametre_RapportAfficherDecouvertAutorise", "RapportAfficherDecouvertAutorise"),
    CaseParametrage("CBAfficherVariationTresorerie", O::Rapports, "GBTresorerie", 10, 68, 312, "Parametre_AfficherVariationTresorerie", "afficherRapportVariationTresorerie"),
    Groupe("GBRapportPrevision", O::Rapports, 8, 296, 330, 48, "Parametre_RapportPrevision"),
    CaseParametrage("CBimprimerScorePrevision", O::Rapports, "GBRapportPrevision", 10, 20, 312, "Parametre_ImprimerScorePrevision", "imprimerScorePrevision"),
    Groupe("GroupBoxRapportScientifique", O::Rapports, 8, 352, 330, 48, "Parametre_RapportScientifique"),
    CaseParametrage("CBRapportAfficherRapportScientifique", O::Rapports, "GroupBoxRapportScientifique", 10, 20, 312, "Parametre_AfficherRapportScientifique", "RapportAfficherScientifique"),
    Groupe("GBRapportFinancier", O::Rapports, 346, 8, 330, 180, "Parametre_RapportFinancier"),
    Groupe("GBEtatsFinanciers", O::Rapports, 10, 18, 310, 70, "Parametre_RapportEtatsFinanciers", "GBRapportFinancier"),
    Radio("RBEnColonne", O::Rapports, "GBEtatsFinanciers", 10, 20, 292, "Parametre_RapportFinancierEnColonne", "etatsFinanciersEnLigne", true),
    Radio("RBEnLigne", O::Rapports, "GBEtatsFinanciers", 10, 44, 292, "Parametre_RapportFinancierEnLigne", "etatsFinanciersEnLigne", false),
    CaseParametrage("CBresultatExploitationAfficheDansCompteResultat", O::Rapports, "GBRapportFinancier", 10, 100, 312, "Parametre_faireApparaitreLeResExploitation", "resultatExploitationAfficheDansCompteResultat"),
    CaseParametrage("CBafficherSatisfactionDetailleeActionnaires", O::Rapports, "GBRapportFinancier", 10, 124, 312, "Parametre_afficherSatisfactionDetailleeActionnaires", "afficherSatisfactionDetailleeActionnaires"),
    CaseParametrage("CBafficherNoteSatisfactionActionnaires", O::Rapports, "GBRapportFinancier", 10, 148, 312, "Parametre_afficherNoteSatisfactionActionnaires", "afficherNoteSatisfactionActionnaires"),
    Groupe("GBRapportSIG", O::Rapports, 346, 196, 330, 124, "Parametre_RapportSIG"),
    CaseParametrage("CBAfficherSIG", O::Rapports, "GBRapportSIG", 10, 20, 312, "Parametre_AfficherSIG", "RapportAfficherSIG"),
    Groupe("GroupBox2", O::Rapports, 10, 44, 310, 70, "", "GBRapportSIG"),
    Radio("RBToujoursAfficherSIG", O::Rapports, "GroupBox2", 10, 16, 292, "Parametre_ToujoursAfficherSIG", "RapportToujoursAfficherSIG", false),
    Radio("RBAfficherSIGDemande", O::Rapports, "GroupBox2", 10, 40, 292, "Parametre_AfficherSIGDemande", "RapportToujoursAfficherSIG", true),

    // The buttons below the tabs.
    BoutonParametrage("BoutonModifier", O::Bas, 5, 605, 90, "Parametre_BoutonModifier"),
    BoutonParametrage("BoutonPrintPreview", O::Bas, 100, 605, 100, "Parametre_BoutonPrévisualisation"),
    BoutonParametrage("BoutonImpressionDesParametres", O::Bas, 205, 605, 100, "Parametre_BoutonImpression"),
    BoutonParametrage("BOK", O::Bas, 419, 605, 88, "Parametre_BoutonOK"),
    BoutonParametrage("BoutonAnnuler", O::Bas, 511, 605, 88, "Parametre_BoutonAnnuler"),
    BoutonParametrage("BoutonAppliquer", O::Bas, 603, 605, 92, "Parametre_BoutonAppliquer"),
};
// clang-format on

}  // namespace TN_FICHIER
}  // namespace

// The span looks straight at the constant table, so it stays valid for the whole run and nothing
// is copied. In the table's order a group always comes before the controls that name it as parent,
// so a caller walking the span has met the parent first; keep that order when adding entries.
std::span<const ControleParametre> ControlesParametre() {
  return TN_FICHIER::CONTROLES_PARAMETRAGE;
}

// Compares names exactly, case included, from the top of the table, so the first of two equal
// names would hide the second. The pointer leads into the constant table and stays valid.
const ControleParametre* ControleParametreNomme(std::string_view nom) {
  for (const ControleParametre& c : TN_FICHIER::CONTROLES_PARAMETRAGE)
    if (c.nom == nom) return &c;
  // An unknown name gives null, which the caller must expect unless it passes a name known to be
  // in the table, as DispositionProduits does.
  return nullptr;
}

// Null covers two cases that the callers treat alike: a control that names no parameter, and a
// name that TrouverParametre does not find. The empty name is settled here, without a lookup.
const ParametreJeu* ParametreDe(const ControleParametre& c) {
  return c.parametre.empty() ? nullptr : TrouverParametre(c.parametre);
}

// The form of display depends only on how the parameter is entered, not on the kind of control, so
// two controls on the same parameter get the same answer. The switch has no default: a new kind of
// Saisie falls through to Aucun at the end until it is given a case.
AffichageChamp AffichageDe(const ControleParametre& c) {
  const ParametreJeu* p = ParametreDe(c);
  // Titles, lines, previews, buttons and plain labels leave here, since they name no parameter.
  if (p == nullptr) return AffichageChamp::Aucun;
  switch (p->saisie) {
    // Plain numbers, sums, weights and computed values are displayed alike; what sets them apart
    // is decided in FiltreDe and BoitesNombreParametre.
    case Saisie::Nombre:
    case Saisie::Montant:
    case Saisie::Poids:
    case Saisie::Calcule:
      return AffichageChamp::General;
    case Saisie::Entier:
      return AffichageChamp::Entier;
    case Saisie::Pourcent:
      return AffichageChamp::Pourcent;
    case Saisie::PourcentDecimal:
      return AffichageChamp::PourcentDecimal;
    case Saisie::Texte:
      return AffichageChamp::Texte;
    // A radio whose parameter is of this kind gets Coche too, without regard to inverse.
    case Saisie::Case:
      return AffichageChamp::Coche;
    case Saisie::Aucune:
      break;
  }
  return AffichageChamp::Aucun;
}

// Decides which characters a control takes, and the order of the tests matters: the kind of
// control comes first, then the hours flag, then the parameter. SaisieNombrePossible and
// BoitesNombreParametre both rely on the answer to tell number fields from the others, so a change
// here reaches both.
FiltreChamp FiltreDe(const ControleParametre& c) {
  // The memo is tested before anything else because it is neither a Saisie control nor tied to a
  // parameter in the table: either of the later tests would give it Aucun.
  if (c.genre == GenreChamp::Memo) return FiltreChamp::Memo;
  // Check boxes and radios have a parameter but nothing is typed in them. The same goes for
  // EditPondSatisfActionnairesResMoyen, a Lecture control: it names a parameter, yet must not
  // count as a typed number.
  if (c.genre != GenreChamp::Saisie) return FiltreChamp::Aucun;
  // This must come before the switch, which would choose by the parameter's own kind and lose the
  // 1 to 6 range. It also means that Heures is returned without checking that the parameter
  // exists.
  if (c.heures) return FiltreChamp::Heures;
  const ParametreJeu* p = ParametreDe(c);
  if (p == nullptr) return FiltreChamp::Aucun;
  switch (p->saisie) {
    case Saisie::Poids:
      return FiltreChamp::Poids;
    case Saisie::Texte:
      return FiltreChamp::Tout;
    // These kinds are not entered as text, so a Saisie field placed on one of them gets no filter,
    // and is left out of the number boxes as well.
    case Saisie::Calcule:
    case Saisie::Case:
    case Saisie::Aucune:
      return FiltreChamp::Aucun;
    // Nombre, Montant, Entier, Pourcent and PourcentDecimal end here, and so would a kind added
    // later, which would be typed as a decimal number until it is given its own case.
    default:
      // A whole-number field takes the separator too: dropped, it would join the digits around
      // it ("12,5" read as 125); the apply refuses the fraction by name.
      return FiltreChamp::Decimal;
  }
}

// Judges the characters of a text, not its value: the parameter's bounds are not consulted, so a
// true answer does not mean that the number is within range. Controls whose filter is not a number
// filter are always answered true, as there is nothing to judge.
bool SaisieNombrePossible(const ControleParametre& c, std::string_view texte) {
  const FiltreChamp filtre = FiltreDe(c);
  if (filtre != FiltreChamp::Decimal && filtre != FiltreChamp::Poids && filtre != FiltreChamp::Heures)
    return true;
  // Only weights and hours are limited here, because LongueurMax gives 0, meaning no limit, for a
  // Decimal field. In a weight field "45" is refused by this test, although 4 and 5 are each
  // allowed digits.
  if (const int longueur = LongueurMax(c); longueur > 0 && texte.size() > static_cast<std::size_t>(longueur))
    return false;
  // The accepted digits are 1 to 5 for a weight, 1 to 6 for the hours and 0 to 9 for a decimal
  // field. Zero is therefore impossible in the first two.
  const char plusGrand = filtre == FiltreChamp::Poids ? '5' : filtre == FiltreChamp::Heures ? '6' : '9';
  const char plusPetit = filtre == FiltreChamp::Decimal ? '0' : '1';
  bool separateur = false;
  for (const char k : texte) {
    // One point or comma is let through, wherever it stands. A second one fails this condition
    // and, as both characters sort before '0', is refused by the digit test below: "12,5" passes
    // and "1,2,5" does not. A minus sign is refused in the same way, so no negative number can be
    // typed.
    if (filtre == FiltreChamp::Decimal && (k == '.' || k == ',') && !separateur)
      separateur = true;
    else if (k < plusPetit || k > plusGrand)
      return false;
  }
  // An empty text reaches this point, and so does a lone separator in a decimal field. Both are
  // possible as typing in progress, so turning the text into a number has to deal with them
  // separately.
  return true;
}

// The greatest length of the text in a control, where 0 means that no limit is set, not that
// nothing fits. SaisieNombrePossible depends on that meaning when it tests for a length above 0.
int LongueurMax(const ControleParametre& c) {
  // The memo names no parameter, so its limit has to be given before the lookup, which would
  // otherwise end in 0.
  if (c.genre == GenreChamp::Memo) return static_cast<int>(CAPACITE_TEXTE_LIBRE);
  // One digit is enough for the 1 to 6 of the hours filter; like FiltreDe, this ranks the flag
  // above the parameter.
  if (c.heures) return 1;
  const ParametreJeu* p = ParametreDe(c);
  if (p == nullptr) return 0;
  // For a text parameter max is a length rather than a value, hence the conversion to a whole
  // number.
  if (p->saisie == Saisie::Texte) return static_cast<int>(p->max);
  // A weight is one digit from 1 to 5; allowing more here would let "45" through the typing check.
  if (p->saisie == Saisie::Poids) return 1;
  return 0;
}

}  // namespace tn

namespace tn {

// Lists only the differences from the table: a hidden control has false and a height of -1, a
// moved one has true and its new y. With three products the list is empty. Heights are computed
// from the table and not from the present layout, so a call does not add to the shifts of an
// earlier one, but a change back to more products needs the table's places restored first. The
// count is meant to be 1 to 3, as the last block tests for exactly 1.
std::vector<PlacementControle> DispositionProduits(int nombreProduits) {
  std::vector<PlacementControle> placements;
  // The names kept in the list are views of string literals, which outlive the call; a view of a
  // temporary string would be left dangling.
  auto cacher = [&](std::initializer_list<std::string_view> noms) {
    for (std::string_view nom : noms) placements.push_back({nom, false, -1});
  };
  // The result of the search is used without a null test, so every name passed here must be in the
  // table. Renaming a control there means renaming it here too.
  auto haut = [](std::string_view nom) { return ControleParametreNomme(nom)->y; };
  // The table's rows are 23 apart (128, 151, 174), and the rows under them move up by 23 for each
  // product missing. EditCOUTSTOCKAGE goes from 201 to 178 with two products, and to 201 - 46 =
  // 155 with one. EditPrixEtude goes from 224 to 201, then to 178.
  if (nombreProduits < 3) {
    // This also runs with a single product, so the block for one product below adds only what
    // belongs to B and what no longer has a purpose.
    cacher({"ButtonECPC", "AffichageCourbeProduitC", "LabelCoutRechercheProduitC", "EditRechC",
            "LabelProduitC", "EditNomProduitC", "EditCFProdC", "EditCFDistribC", "EditMATCONSOC",
            "EditVALSTOCKAGEC",
            // Substitutability with product C means nothing without it.
            "LabelPONDSUBSTITUTBC", "EditPONDSUBSTITUTBC", "LabelPONDSUBSTITUTAC", "EditPONDSUBSTITUTAC"});
  }
  // The rows under the products' table close up on the products in play.
  for (std::string_view nom : {"LabelCoutAnnuelEntretien", "EditCOUTSTOCKAGE", "LabelPartBudgetPub",
                               "EditPARTDEPUBTHEORIQUEDANSLEPV", "LabelCAdminGeneral", "EditCAdmin",
                               "LabelPrixEtude", "EditPrixEtude"})
    if (nombreProduits < 3) placements.push_back({nom, true, haut(nom) - 23 * (3 - nombreProduits)});
  // With product A alone there is no research to pay for and nothing to substitute, so both blocks
  // go entirely, titles included. The controls hidden here, those hidden above and those moved are
  // all different, so no name appears twice in the list and the order of its entries does not
  // matter.
  if (nombreProduits == 1) {
    cacher({"AffichageCourbeProduitB", "ButtonECPB", "LabelCoutRechercheProduitB", "EditRechB", "BevelRD",
            "LabelRechercheDeveloppement", "EditMontantRDMaxAnnuel", "LabelProduitB", "EditNomProduitB",
            "EditCFProdB", "EditCFDistribB", "EditMATCONSOB", "EditVALSTOCKAGEB", "LabelBudgetAnnuelMaximum",
            "LabelSubstituable", "LabelPONDSUBSTITUTAB", "EditPONDSUBSTITUTAB"});
    // The financial block takes the research block's place, row by row.
    const int ligne1 = haut("LabelCoutRechercheProduitB");
    // This label has just been hidden, but its height is read from the table and is still 415.
    const int ligne2 = haut("LabelCoutRechercheProduitC");
    // The third row is 13 + 8 = 21 lower, at 436, which keeps the table's own spacing: the
    // financial rows stand at 472, 495 and 516, so 23 and then 21 apart. Each of them moves up by
    // 80, to 392, 415 and 436.
    const int ligne3 = ligne2 + 13 + 8;
    // The title goes from 448 to 368 and its line from 462 to 382, the same 80 as the rows, so the
    // block keeps its shape. Anything added to the financial block in the table must also be added
    // to one of these lists, or it stays behind at its old height.
    placements.push_back({"LabelVariablesFinancieres", true, haut("LabelRechercheDeveloppement")});
    placements.push_back({"BevelVF", true, haut("BevelRD")});
    for (std::string_view nom : {"LabelTauxInteretDeLaDette", "LabelTauxInteretDeLaDettePourcent",
                                 "EditTauxDette", "LabelCapital", "EditCapital"})
      placements.push_back({nom, true, ligne1});
    // The labels holding the percent signs are entries of their own and have to follow their
    // fields.
    for (std::string_view nom :
         {"LabelTauxInteretDecouvertsBancaires", "LabelTauxDeLImpot", "LabelTauxDeLImpotPourcent", "EditIS"})
      placements.push_back({nom, true, ligne2});
    for (std::string_view nom :
         {"LabelRatioDeVersementDesDividendes", "LabelRatioDeVersementDesDividendesPourcent",
          "EditRatioDividendes", "LabelTauxInteretPlacementsTresorerie"})
      placements.push_back({nom, true, ligne3});
  }
  return placements;
}

// Describes each typed number field of the form: nature of the number, storage, bounds as shown on
// screen and decimals. A decimal percentage has 3 decimals, a whole number or whole percentage
// none, and the rest DECIMALES_STOCKAGE. The order is that of the table, and read-only, text and
// memo controls are left out.
const std::vector<BoiteNombreDecrite>& BoitesNombreParametre() {
  // The lambda runs once, on the first call, and the language makes that first run safe between
  // threads. The vector is constant afterwards, so references and pointers to its elements stay
  // valid.
  static const std::vector<BoiteNombreDecrite> boites = [] {
    std::vector<BoiteNombreDecrite> b;
    for (const ControleParametre& c : ControlesParametre()) {
      // The same three filters as in SaisieNombrePossible: a new number filter has to be added in
      // both places, or its fields would be checked but not described, or the reverse.
      const FiltreChamp filtre = FiltreDe(c);
      if (filtre != FiltreChamp::Decimal && filtre != FiltreChamp::Poids && filtre != FiltreChamp::Heures)
        continue;
      // FiltreDe returns Decimal or Poids only after finding the parameter, but Heures without
      // looking, so a field made with Heures must name a parameter that exists for this reference
      // to be valid.
      const ParametreJeu& p = *ParametreDe(c);
      const AffichageChamp affichage = AffichageDe(c);
      const bool pourcent =
          affichage == AffichageChamp::Pourcent || affichage == AffichageChamp::PourcentDecimal;
      // Weights and hours count as whole because of their filter, whatever the parameter says. A
      // plain number also counts as whole when its storage form is whole, even if it is not
      // entered as Entier. A percentage is tested before this when the kind of number is chosen,
      // so it remains a rate even if stored whole.
      const bool entier = filtre != FiltreChamp::Decimal || affichage == AffichageChamp::Entier ||
                          p.forme == FormeParametre::Entier || p.forme == FormeParametre::ReelEntier;
      // A percentage is a rate, whole or not ("12,0" is twelve per cent); a sum of money and a
      // quantity with decimals may be taken for thousands; a count takes no separator.
      const GenreNombre genre = pourcent                      ? GenreNombre::Taux
                                : entier                      ? GenreNombre::Compte
                                : p.saisie == Saisie::Montant ? GenreNombre::Monnaie
                                                              : GenreNombre::Decimal;
      // ReelEntier is whole on screen but falls in the last branch: it is stored as a real.
      const LargeurNombre stockage = p.forme == FormeParametre::Double   ? LargeurNombre::Double
                                     : p.forme == FormeParametre::Entier ? LargeurNombre::Entier
                                                                         : LargeurNombre::Reel;
      // The bounds of a percentage are scaled to what the user sees: a max of 0.5 in the parameter
      // becomes 50 in the box. Other numbers keep their bounds as they are.
      const double echelle = pourcent ? 100.0 : 1.0;
      // Below 0 only the research budget goes, where -1 stands for no cap: it is never typed.
      b.push_back({"TFParametre", std::string(c.nom), genre, stockage, std::max(p.min, 0.0) * echelle,
                   p.max * echelle,
                   affichage == AffichageChamp::PourcentDecimal      ? 3
                   : entier || affichage == AffichageChamp::Pourcent ? 0
                                                                     : DECIMALES_STOCKAGE});
    }
    return b;
  }();
  return boites;
}

// Searches by the control's name alone, which is enough because all entries carry the same form
// name. The first call also builds the list, and the pointer returned stays valid for the rest of
// the run.
const BoiteNombreDecrite* BoiteNombreParametre(std::string_view nom) {
  for (const BoiteNombreDecrite& b : BoitesNombreParametre())
    if (b.champ == nom) return &b;
  // Null means either that no control has this name or that the control is not a typed number,
  // such as a text field or a check box; the caller cannot tell the two apart.
  return nullptr;
}

}  // namespace tn
