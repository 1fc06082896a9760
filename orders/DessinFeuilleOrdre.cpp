#include "orders/DessinFeuilleOrdre.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>

#include "model/Arithmetic.h"
#include "model/Bornes.h"
#include "model/GameData.h"
#include "model/NomProduit.h"
#include "model/PlafondsFinancement.h"
#include "orders/CasesFeuilleOrdre.h"
#include "orders/FeuilleOrdre.h"
#include "platform/CanvasRelais.h"
#include "services/ChampNombre.h"
#include "services/GestionnaireMonnaie.h"
#include "services/LigneCatalogue.h"
#include "services/Messages.h"
#include "services/MontantEntierAffiche.h"
#include "services/Toolbox.h"

namespace tn {

int HauteurLigneFeuille(int taillePoints, int pixelsParPouce) {
  // The font's height rounded to the nearest unit, as a printer converts points.
  const long long p = (static_cast<long long>(taillePoints) * pixelsParPouce * 2 + 72) / 144;
  return TronquerEntier(1.4L * std::llabs(p));
}

int TaillePolicePourLigne(int hauteurLigne, int pixelsParPouce) {
  // The font fits the line however small the line is: a font taller than its line puts the
  // sheet's texts over its rules, as on an upright sheet made small to fit a landscape page.
  int taille = 1;
  while (taille < 72 && HauteurLigneFeuille(taille + 1, pixelsParPouce) <= hauteurLigne) ++taille;
  return taille;
}

namespace {
namespace TN_FICHIER {

constexpr Couleur GRIS_LIBELLE = RVB(240, 240, 240);
// The pen of the thick frames round what the teams fill in, in screen dots.
constexpr int EPAISSEUR_SAISIE = 5;
// The positions of the sheet have at most a few decimals: a tiny nudge keeps a position such as
// 4.2 lines from landing one unit short because of its binary form.
constexpr Etendu AJUSTEMENT = 1e-7L;

const TableauEntrepriseAnnee* const kStocks[] = {&STA, &STB, &STC};
const TableauEntrepriseAnnee* const kQuantitesProduites[] = {&QPA, &QPB, &QPC};
const TableauEntrepriseAnnee* const kPrixVente[] = {&PVA, &PVB, &PVC};
const TableauEntrepriseAnnee* const kQualite[] = {&QLA, &QLB, &QLC};
const TableauEntrepriseAnnee* const kCommunication[] = {&PBA, &PBB, &PBC};
const TableauEntrepriseAnnee* const kLiquiderStock[] = {&LIQUIDER_A, &LIQUIDER_B, &LIQUIDER_C};

// How many of the boxes of `champs` the sheet has: the products' rows, the destruction boxes.
int CasesImprimees(std::initializer_list<std::string_view> champs) {
  int n = 0;
  for (std::string_view champ : champs) n += CaseImprimee(champ) ? 1 : 0;
  return n;
}

// The drawing of one sheet: its canvas, unit, zones, firm and year, and the cursor it moves down.
class Feuille {
 public:
  Feuille(Canvas& canvas, int lh, const ZonesFeuilleOrdre& zones, int f, int a,
          const GestionnaireMonnaie& monnaie)
      : c(canvas), lh(lh), z(zones), f(f), a(a), monnaie(monnaie) {}

  int Dessiner() {
    Entete();
    Production();
    if (CaseImprimee("CBLiquiderA")) AbandonMarche();
    y += 1;
    Personnel();
    Machines();
    if (z.imprimeParcMachine && (EditionCode < 6 || EditionCode > 9)) ParcMachines();
    if (CaseImprimee("EditRECH")) Recherche();
    CapaciteFinancement();
    Previsions();
    return bas;
  }

 private:
  // ---------------------------------------------------------------- reading the game's tables

  // A firm's sheet: a firm in play's index and a year that has a year before it. A blank form
  // (no firm, year 0) reads no table at all.
  bool AvecEntreprise() const { return f >= 0 && f < NB_ENTREPRISES_MAX && a >= 1 && a < NB_ANNEES_SLOTS; }
  float Decision(const TableauEntrepriseAnnee& t) const { return AvecEntreprise() ? t[f][a] : 0.0f; }
  float Rappel(const TableauEntrepriseAnnee& t) const { return AvecEntreprise() ? t[f][a - 1] : 0.0f; }
  float RappelAge(const MachinesParAge& t, int age) const {
    return AvecEntreprise() ? t[f][a - 1][age] : 0.0f;
  }

  float Monnaie(float montant) const { return monnaie.VersMonnaieCourante(montant); }
  static std::string Entier(Etendu valeur) { return FormaterValeur(valeur, 0); }
  // A price in the display currency: whole in the reference currency, two decimals in another one,
  // with the sheet's separator, the interface's.
  std::string Prix(float prix) const { return TextePrixFeuille(monnaie, prix); }
  // A decision as it is held: whole, its thousands apart, or with the decimals it was typed or read
  // with (a price of 12.5 prints 12.5, not 13), so that the sheet never shows another number.
  static std::string Tel(float valeur) {
    if (!std::isfinite(valeur) || valeur == std::trunc(valeur) || std::fabs(valeur) >= 1e10f)
      return Entier(valeur);
    char tampon[64];
    const auto fin = std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::fixed);
    const std::string_view texte(tampon, static_cast<std::size_t>(fin.ptr - tampon));
    const std::size_t point = texte.find('.');
    const int decimales = point == std::string_view::npos ? 0 : static_cast<int>(texte.size() - point - 1);
    return FormaterValeur(X(valeur), decimales, false, SeparateurDecimal());
  }
  // An amount decided as the form shows it, so that the sheet typed back gives the same amount: as
  // held in the reference currency; in another one, its conversion to the cent (35 at 0.5 is
  // 17,50, not 18), which the form takes back as that whole amount and no other.
  std::string Montant(float montant) const {
    if (!monnaie.AutreMonnaieAffichee()) return Tel(montant);
    const MontantsEntiersAffiches entiers(monnaie, -PLUS_GRAND_NOMBRE, PLUS_GRAND_NOMBRE);
    return FormaterPrixConverti(entiers.Centimes(X(montant)) / 100, SeparateurDecimal());
  }
  // A whole amount of the reference currency as the form shows it: whole there, to the cent in
  // another currency.
  std::string MontantEntier(float montant) const {
    if (!monnaie.AutreMonnaieAffichee()) return Entier(montant);
    return Montant(montant);
  }
  std::string PrixDecide(float prix) const { return monnaie.AutreMonnaieAffichee() ? Prix(prix) : Tel(prix); }
  std::string Unite() const { return "(" + monnaie.LibelleUniteCourante() + monnaie.SymboleCourant() + ")"; }
  // A heading of a sum of money, its currency after it.
  std::string AvecUnite(const std::string& texte) const {
    return (texte.empty() || texte.back() == ' ' ? texte : texte + " ") + Unite();
  }

  // ---------------------------------------------------------------- placing things on the sheet

  int P(Etendu position) const { return TronquerEntier(X(lh) * position + AJUSTEMENT); }
  // A position in lines moved by a few canvas units.
  int Pd(Etendu position, int decalage) const {
    return TronquerEntier(X(lh) * position + decalage + AJUSTEMENT);
  }

  void Bas(int pixel) { bas = std::max(bas, pixel); }
  void BasLigne(Etendu position) { Bas(P(position)); }

  // Centred in [x1, x2] (columns), its top at the pixel `haut`.
  void Centre(Etendu x1, Etendu x2, int haut, const std::string& texte) {
    EcrireTexte(c, P(x1), P(x2), haut, texte, ALIGNEMENT_CENTRE);
    Bas(haut + lh);
  }
  // Centred in [x1, x2] as Centre, its type made smaller, down to two thirds, where it would
  // otherwise touch the column's rules: a heading with its currency in a narrow column.
  void CentreDansColonne(Etendu x1, Etendu x2, int haut, const std::string& texte) {
    const int taille = c.police.taille;
    const int place = P(x2) - P(x1) - 2 * c.LargeurTexte("_");
    while (c.police.taille * 3 > taille * 2 && c.LargeurTexte(texte) > place) --c.police.taille;
    Centre(x1, x2, haut, texte);
    c.police.taille = taille;
  }
  void Gauche(Etendu x1, Etendu x2, int haut, const std::string& texte) {
    EcrireTexte(c, P(x1), P(x2), haut, texte, ALIGNEMENT_GAUCHE);
    Bas(haut + lh);
  }
  // Its left edge at column x, its top at line ligne.
  void A(Etendu x, Etendu ligne, const std::string& texte) {
    c.SortieTexte(P(x), P(ligne), texte);
    Bas(P(ligne) + lh);
  }

  void Cellule(int x1, int y1, int x2, int y2, int stylo, std::uint8_t brosse, Couleur couleur) {
    DessinerRectangle(c, x1, y1, x2, y2, stylo, brosse, couleur);
    Bas(std::max(y1, y2));
  }
  // A label cell: grey behind column heads, row labels and reminders.
  void Libelle(Etendu x1, Etendu y1, Etendu x2, Etendu y2) {
    Cellule(P(x1), P(y1), P(x2), P(y2), 1, BROSSE_PLEINE, GRIS_LIBELLE);
  }
  // The thick frame around the boxes the players fill in.
  void Saisie(Etendu x1, Etendu y1, Etendu x2, Etendu y2) {
    Cellule(P(x1), P(y1), P(x2), P(y2), EPAISSEUR_SAISIE, BROSSE_VIDE, COULEUR_BLANC);
  }
  // The top of a text standing just under a thick rule whose axis is at the pixel `regle`: clear
  // of the half of the pen below the axis, with a gap as wide as a thin rule.
  int SousSaisie(int regle) const { return regle + (c.Points(EPAISSEUR_SAISIE) + 1) / 2 + c.Points(1); }
  void Simple(Etendu x1, Etendu y1, Etendu x2, Etendu y2) {
    Cellule(P(x1), P(y1), P(x2), P(y2), 1, BROSSE_VIDE, COULEUR_BLANC);
  }
  void Trait(Etendu x1, Etendu y1, Etendu x2, Etendu y2) {
    c.stylo.couleur = COULEUR_NOIR;
    c.stylo.epaisseur = 1;
    c.DeplacerVers(P(x1), P(y1));
    c.LigneVers(P(x2), P(y2));
    BasLigne(std::max(y1, y2));
  }

  // A section title: bold italic, four points larger; what follows stays italic.
  void Titre(Etendu x, Etendu ligne, const std::string& texte) { TitreA(x, P(ligne), texte); }
  // The same with its top at the pixel `haut`.
  void TitreA(Etendu x, int haut, const std::string& texte) {
    c.police.style |= STYLE_GRAS | STYLE_ITALIQUE;
    c.police.taille += 4;
    c.SortieTexte(P(x), haut, texte);
    Bas(haut + lh);
    c.police.taille -= 4;
    c.police.style &= ~STYLE_GRAS;
  }
  // The height of a section title's text.
  int HauteurTitre(const std::string& texte) {
    const Police police = c.police;
    c.police.style |= STYLE_GRAS | STYLE_ITALIQUE;
    c.police.taille += 4;
    const int hauteur = c.HauteurTexte(texte);
    c.police = police;
    return hauteur;
  }

  // ---------------------------------------------------------------- header and title block

  // The height a line of text inks: its cell less the room kept over the accents (a tenth) and
  // under the baseline for the descenders (a sixth), which capitals leave blank.
  static int Encre(int hauteurTexte) { return hauteurTexte - hauteurTexte / 10 - hauteurTexte / 6; }

  // Centred across [x1, x2] (pixels) in the middle of the room a box from `haut` to `bas` leaves
  // inside its thick rules. On a sheet made small to fit a short page the size comes down, to no
  // less than `taillePlusPetite` points, rather than the letters run over the rules.
  void CentreEntreRegles(int x1, int x2, int haut, int bas, const std::string& texte, int taillePlusPetite) {
    const int taille = c.police.taille;
    const int demiRegle = (c.Points(EPAISSEUR_SAISIE) + 1) / 2;
    const int place = bas - haut - 2 * demiRegle;
    while (c.police.taille > taillePlusPetite && Encre(c.HauteurTexte(texte)) > place) --c.police.taille;
    const int hauteur = c.HauteurTexte(texte);
    const int dessus = haut + demiRegle + (place - Encre(hauteur)) / 2 - hauteur / 10;
    EcrireTexte(c, x1, x2, dessus, texte, ALIGNEMENT_CENTRE);
    Bas(dessus + lh);
    c.police.taille = taille;
  }

  std::string LigneEntreprise() const {
    const bool entreprise = f >= 0 && f < NB_ENTREPRISES_MAX;
    const bool annee = a >= 1 && a < NB_ANNEES_SLOTS;
    std::string texte = Msg("Ordre_Entreprise") + Msg("Ordre_NumeroEntreprise");
    texte += z.imprimeNumero && entreprise ? std::to_string(f + 1) : "....";
    texte += "/";
    texte += z.imprimeNEN ? std::to_string(NombreEntreprises) : "....";
    texte = LibelleDeuxPoints(texte) + " ";
    texte += z.imprimeNom && entreprise ? NomEntreprise[f] + " - " : std::string(50, '.');
    texte += LibelleDeuxPoints(Msg("Ordre_OrdresPourLAnnee")) + " ";
    texte += z.imprimeAnneeCourante && annee ? std::to_string(AnneeCalendaire(a)) : std::string(8, '.');
    return texte;
  }

  void Entete() {
    y = ImprimerEntetePage(c, lh, lh, "", "", 0) + 0.2L;
    Bas(P(y));

    Saisie(2, y - 0.1L, 50, y + 1.2L);
    c.police.style |= STYLE_GRAS;
    const int taille = c.police.taille;
    c.police.taille += 4;
    CentreEntreRegles(P(2), P(50), P(y - 0.1L), P(y + 1.2L), Msg("Ordre_TITRE_Print"), taille);
    c.police.taille = taille;
    c.police.style &= ~STYLE_GRAS;
    c.brosse.style = BROSSE_VIDE;

    y += 1.2L;
    c.police.style |= STYLE_GRAS | STYLE_ITALIQUE;
    // Under the frame's thick rule, which spreads half its width below the frame's edge.
    // In another display currency the prices are printed, and typed, with two decimals.
    Centre(2, 50, SousSaisie(P(y)),
           Msg(monnaie.AutreMonnaieAffichee() ? "Ordre_NombresEntiersPrixDeuxDecimales"
                                              : "Ordre_Ne_jamais_inscrire_de_nombre_virgule"));
    c.police.style &= ~STYLE_GRAS;
    c.brosse.style = BROSSE_VIDE;

    y += 2;
    Cellule(P(2), Pd(y, -4), P(50), P(y + 1), 1, BROSSE_VIDE, COULEUR_BLANC);
    // Centred over a slightly wider span than the frame, as the sheet always had it.
    Centre(2, 54, Pd(y, 4), LigneEntreprise());
    y += 2;
  }

  // ---------------------------------------------------------------- production and commercialisation

  // The form closes the quantity of a product the firm has not opened by its research yet, in the
  // year it enters.
  bool QuantiteFermee(int k) const {
    if (!AvecEntreprise() || a != AnneeCourante) return false;
    return !(k == 0 ? ProduitADisponible(f) : k == 1 ? ProduitBDisponible(f) : ProduitCDisponible(f));
  }

  // A product's market is obsolete when its demand is 0 in every year from this one to the last.
  bool MarcheObsolete(int k) const {
    const int fin = std::min<int>(NombreAnnees, NB_ANNEES_MAX);
    for (int t = std::max(a, 0); t <= fin; ++t)
      if (Demande[k][t] != 0.0f) return false;
    return true;
  }

  void Production() {
    const int produits = std::max(1, CasesImprimees({"EditQPA", "EditQPB", "EditQPC"}));
    int plusLarge = 5 * lh;
    // The widest name with the margin a text keeps from its cell's rules on each side.
    for (int k = 0; k < produits; ++k)
      plusLarge = std::max(plusLarge, c.LargeurTexte(NomProduit(k)) + 2 * c.LargeurTexte("_"));
    largeurNoms = plusLarge;
    const int c0 = std::clamp(largeurNoms / lh, 15, 18);
    const int c1 = c0 + 7, c2 = c0 + 14, c3 = c0 + 21, c4 = c0 + 28;

    c.police.style |= STYLE_ITALIQUE;
    c.police.taille += 4;
    Centre(c0, c1, P(y - 0.2L), Msg("Ordre_PRODUCTION_Print"));
    Centre(c1, c4, P(y - 0.2L), Msg("Ordre_COMMERCIALISATION_Print"));
    c.police.taille -= 4;
    c.police.style &= ~STYLE_GRAS;

    y += 1;
    const Etendu Y = y;
    const Etendu fond = Y + 1 + 2 * produits;

    // The opening stocks: the end of the year before, whose calendar year a blank form leaves out.
    Libelle(c4, Y, 50, Y + 1);
    std::string stocks = Msg("Ordre_Stocks");
    if (a >= 1) stocks += " " + std::to_string(AnneeCalendaire(a) - 1);
    Centre(c4, 50, Pd(Y, 4), stocks);
    Libelle(c4, Y + 1, 50, fond);
    if (z.imprimeRappel && AvecEntreprise())
      for (int k = 0; k < produits; ++k) Centre(c4, 50, P(Y + 1.5L + 2 * k), Entier(Rappel(*kStocks[k])));

    const std::pair<int, const char*> entetes[] = {{c0, "Ordre_QuantiteAProduire"},
                                                   {c1, "Ordre_PrixDeVente"},
                                                   {c2, "Ordre_BudgetQualite"},
                                                   {c3, "Ordre_BudgetPublicitaire"}};
    // Every heading of a sum of money names its currency, as the form's do.
    for (const auto& [x, cle] : entetes) {
      Libelle(x, Y, x + 7, Y + 1);
      CentreDansColonne(x, x + 7, Pd(Y, 4), x == c0 ? Msg(cle) : AvecUnite(Msg(cle)));
    }

    Simple(2, Y, c4, Y + 1);
    const float colonnes[] = {static_cast<float>(c0), static_cast<float>(c1), static_cast<float>(c1),
                              static_cast<float>(c2), static_cast<float>(c3), static_cast<float>(c4)};
    // A product whose market is obsolete shows one text across its entry cells in place of its
    // four figures: its row keeps no column rule for the text to cross.
    bool obsolete[NB_PRODUITS_MAX] = {};
    if (z.imprimeSaisie && AvecEntreprise())
      for (int k = 0; k < produits; ++k) obsolete[k] = MarcheObsolete(k);
    DessinerSeparateursColonnes(c, P(Y), P(Y + 1), colonnes, 0, 5, lh);
    for (int k = 0; k < produits; ++k) {
      const int haut = P(Y + 1 + 2 * k);
      const int bas = P(Y + 3 + 2 * k);
      if (!obsolete[k]) {
        DessinerSeparateursColonnes(c, haut, bas, colonnes, 0, 5, lh);
        continue;
      }
      DessinerSeparateursColonnes(c, haut, bas, colonnes, 0, 0, lh);
      DessinerSeparateursColonnes(c, haut, bas, colonnes, 5, 5, lh);
    }
    Trait(2, Y + 3, 50, Y + 3);
    if (produits == 3) Trait(2, Y + 5, 50, Y + 5);
    c.brosse.style = BROSSE_VIDE;

    for (int k = 0; k < produits; ++k) {
      Libelle(2, Y + 1 + 2 * k, c0, Y + 3 + 2 * k);
      Centre(2, c0, P(Y + 1.5L + 2 * k), NomProduit(k));
    }
    // A quantity the firm cannot produce yet is a closed, grey box on the form: grey here as there.
    for (int k = 0; k < produits; ++k)
      if (QuantiteFermee(k))
        Cellule(P(c0), P(Y + 1 + 2 * k), P(c1), P(Y + 3 + 2 * k), 1, BROSSE_PLEINE, GRIS_LIBELLE);
    Simple(2, Y, c4, fond);
    Saisie(c0, Y + 1, c4, fond);

    if (z.imprimeSaisie && AvecEntreprise()) {
      for (int k = 0; k < produits; ++k) {
        const Etendu ligne = Y + 1.5L + 2 * k;
        if (obsolete[k]) {
          Centre(c0, c4, P(ligne), Msg("Ordre_MarcheObsolete"));
          continue;
        }
        Centre(c0, c1, P(ligne), Tel(Decision(*kQuantitesProduites[k])));
        Centre(c1, c2, P(ligne), PrixDecide(Decision(*kPrixVente[k])));
        Centre(c2, c3, P(ligne), Montant(Decision(*kQualite[k])));
        Centre(c3, c4, P(ligne), Montant(Decision(*kCommunication[k])));
      }
    }
    y = Y + 2 * produits + 1;
  }

  void AbandonMarche() {
    const int produits = CasesImprimees({"CBLiquiderA", "CBLiquiderB", "CBLiquiderC"});
    y += 0.5L;
    const Etendu Z = y;
    const int droite = 50 * lh;
    const int xb = droite - largeurNoms - 3 * lh;

    c.police.style |= STYLE_GRAS;
    EcrireTexte(c, 0, xb - lh, P(Z), Msg("Ordre_abandon_marché_1") + " " + Msg("Ordre_abandon_marché_2"),
                ALIGNEMENT_DROITE);
    c.police.style &= ~STYLE_GRAS;
    EcrireTexte(c, 0, xb - lh, P(Z + 1), Msg("Ordre_abandon_marché_3"), ALIGNEMENT_DROITE);

    if (z.imprimeSaisie && AvecEntreprise())
      for (int k = 0; k < produits; ++k)
        if (Decision(*kLiquiderStock[k]) > 0)
          CentreEntreRegles(xb, xb + 3 * lh, P(Z + k), P(Z + k + 1), "X", 1);

    for (int k = 0; k < produits; ++k) {
      Cellule(droite - largeurNoms, P(Z + k), droite, P(Z + k + 1), 1, BROSSE_PLEINE, GRIS_LIBELLE);
      EcrireTexte(c, droite - largeurNoms, droite, P(Z + k), NomProduit(k), ALIGNEMENT_CENTRE);
      Cellule(xb, P(Z + k), droite, P(Z + k + 1), 1, BROSSE_VIDE, COULEUR_BLANC);
    }
    Cellule(xb, P(Z), xb + 3 * lh, P(Z + produits), EPAISSEUR_SAISIE, BROSSE_VIDE, COULEUR_BLANC);
    y = Z + 2;
  }

  // ---------------------------------------------------------------- workforce, machines, research

  // The top of a text centred in the height of a one-line box whose top is at `ligne`.
  int Milieu(Etendu ligne) const { return P(ligne) + (lh - c.HauteurTexte("X")) / 2; }

  // A column's width in lines: six, or as many as its heading takes with a margin on each side.
  int LargeurColonne(const std::string& entete) const {
    const int besoin = c.LargeurTexte(entete) + 2 * c.LargeurTexte("_");
    return std::max(6, (besoin + lh - 1) / std::max(lh, 1));
  }

  void Personnel() {
    const bool prime = CaseImprimee("EditPrimeAnnuelle");
    Titre(3, y - 0.3L, Majuscules(NomSalarie) + "S");
    y += 1;
    const Etendu W = y;

    const std::string embauches = Msg("Ordre_Embauches");
    const std::string licenciements = Msg("Ordre_Licenciements");
    const std::string salaire = Msg("Ordre_Salaire") + Unite();
    const std::string primeAnnuelle = AvecUnite(Msg("Ordre_PrimeAnnuelle"));
    const bool rappels = z.imprimeRappel && AvecEntreprise();
    const std::string effectif =
        rappels ? LibelleDeuxPoints(Msg("Ordre_NbreSalaries")) + " " + Entier(Rappel(NOMBREDOUVRIER)) : "";
    // The key's text ends with the blank the form's label needs before its currency: the colon
    // drops it, as on the workforce line above.
    // The wage as the form shows it, with the cents a display currency gives it (1,37, not 1).
    const std::string salaireRappel =
        rappels ? LibelleDeuxPoints(AvecUnite(Msg("Ordre_SalaireRappel"))) + " " + PrixDecide(Rappel(SAL))
                : "";
    // Each heading keeps inside its box: a long one widens its column. The reminders' column
    // widens for a large workforce or wage, clear of the thick rule on its right.
    const auto largeurRappel = [&](const std::string& texte) {
      const int besoin = c.LargeurTexte(texte) + 2 * c.LargeurTexte("_") + c.Points(EPAISSEUR_SAISIE);
      return (besoin + lh - 1) / lh;
    };
    const int x0 = 2 + std::max({7, largeurRappel(effectif), largeurRappel(salaireRappel)});
    const int x1 = x0 + LargeurColonne(embauches);
    const int x2 = x1 + LargeurColonne(licenciements);
    const int x3 = x2 + LargeurColonne(salaire);
    const int x4 = prime ? x3 + LargeurColonne(primeAnnuelle) : x3;

    Libelle(2, W, x0, W + 3);
    Simple(x0, W, x1, W + 3);
    Libelle(x0, W, x1, W + 1);
    Libelle(x1, W, x2, W + 1);
    Libelle(x2, W, x3, W + 1);
    if (prime) Libelle(x3, W, x4, W + 1);

    Centre(x0, x1, Milieu(W), embauches);
    Centre(x1, x2, Milieu(W), licenciements);
    Centre(x2, x3, Milieu(W), salaire);
    if (prime) Centre(x3, x4, Milieu(W), primeAnnuelle);

    if (rappels) {
      Centre(2, x0, P(W + 0.5L), effectif);
      Centre(2, x0, P(W + 1.5L), salaireRappel);
    }
    if (z.imprimeSaisie && AvecEntreprise()) {
      const int ligne = P(W + 1.5L);
      Centre(x0, x1, ligne, Tel(Decision(EMB)));
      Centre(x1, x2, ligne, Tel(Decision(LIC)));
      // The wage is typed as a price is, with its cents in another currency.
      Centre(x2, x3, ligne, PrixDecide(Decision(SAL)));
      if (prime) Centre(x3, x4, ligne, Montant(Decision(PrimeAnnuelleSaisie)));
    }

    Trait(x1, W, x3, W);
    Trait(x0, W + 1, x3, W + 1);
    Trait(x2, W, x2, W + 3);
    Trait(x3, W, x3, W + 3);
    Saisie(x0, W + 1, x4, W + 3);
    y = W + 4.5L;
  }

  // The machines in service at the start of the year: those owned, less the oldest, which leave.
  std::string EnService(const TableauEntrepriseAnnee& parc, const MachinesParAge& parAge) const {
    return FormaterGeneral(Stocker(X(Rappel(parc)) - X(RappelAge(parAge, 4))));
  }

  void Machines() {
    const bool vente = CaseImprimee("EditVENTECLASSIQUE");
    const bool modernes = CaseImprimee("EditSOP");
    const Etendu M = y;
    const int xs = vente ? 29 : 24;
    const int n = modernes ? 7 : 4;

    Libelle(2, M + 1, 18, M + n);
    Trait(2, M + 4, xs + 11, M + 4);
    for (int x : {18, 24, xs}) Trait(x, M + 1, x, M + n);
    Libelle(9, M + 1, 18, M + 4);
    Libelle(xs, M + 1, xs + 11, M + 4);
    if (modernes) {
      Libelle(9, M + 4, 18, M + 7);
      Libelle(xs, M + 4, xs + 11, M + 7);
    }
    Saisie(18, M + 1, xs, M + n);

    // The column heads stay bold italic at the normal size, under the title's style.
    c.police.style |= STYLE_GRAS | STYLE_ITALIQUE;
    c.police.taille += 4;
    A(3, M - 0.3L, Msg("Ordre_MACHINES_Print"));
    c.police.taille -= 4;
    A(20, M, Msg("Ordre_AchatsMachines"));
    if (vente) A(25, M, Msg("Ordre_VentesMachines"));
    c.police.style &= ~STYLE_GRAS;

    // The texts in the boxes stand in the middle of their lines, clear of the boxes' rules.
    Centre(1, 10, Milieu(M + 1), Msg("Ordre_NbreMachines"));
    if (z.imprimeRappel && AvecEntreprise()) {
      Centre(1, 10, Milieu(M + 2), EnService(PARCMACHINECLASSIQUE, MACHINESCLASSIQUESDAGENU));
      if (modernes) Centre(1, 10, Milieu(M + 5), EnService(PARCMACHINEMODERNE, MACHINESMODERNESDAGENU));
    }
    Centre(9, 18, Milieu(M + 2), Msg("Ordre_MachinesClassiques"));
    if (modernes) Centre(9, 18, Milieu(M + 5), Msg("Ordre_MachinesModernes"));

    // Row by row, as the sheet is read.
    if (z.imprimeSaisie && AvecEntreprise()) {
      Centre(18, 24, P(M + 2), Tel(Decision(ACHAT_CLA)));
      if (vente) Centre(24, 29, P(M + 2), FormaterGeneral(Decision(VENTE_CLA)));
      if (modernes) Centre(18, 24, P(M + 5), Tel(Decision(ACHAT_MOD)));
      if (modernes && vente) Centre(24, 29, P(M + 5), FormaterGeneral(Decision(VENTE_MOD)));
    }

    const auto donnees = [&](Etendu haut, const char* cleValeur, float prix, float rendement,
                             float capacite) {
      Gauche(xs + 1, xs + 11, Milieu(haut), LibelleDeuxPoints(Msg(cleValeur) + Unite()) + " " + Prix(prix));
      Gauche(xs + 1, xs + 11, Milieu(haut + 1),
             LibelleDeuxPoints(Msg("Ordre_Rend/Ouvr") + NomSalarie) + " " + Entier(rendement));
      Gauche(xs + 1, xs + 11, Milieu(haut + 2), Msg("Ordre_Capacité:") + Entier(capacite));
    };
    donnees(M + 1, "Ordre_ValeurMachineClassique", PRIXSIM, RENDSIM, QMAXSIM);
    if (modernes) donnees(M + 4, "Ordre_ValeurMachineModerne", PRIXSOP, RENDSOP, QMAXSOP);
    y = modernes ? M + 7.5L : M + 4.5L;
  }

  void ParcMachines() {
    Titre(3, y - 0.3L, Msg("Ordre_ParcDesMachines"));
    y += 1;
    const Etendu H = y;
    Libelle(2, H, 40, H + 1);
    const std::pair<int, const char*> entetes[] = {
        {2, "Ordre_DescriptionMachine_type"},      {8, "Ordre_DescriptionMachine_nombre"},
        {14, "Ordre_DescriptionMachine_age"},      {20, "Ordre_DescriptionMachine_rendementprevisionnel"},
        {28, "Ordre_DescriptionMachine_capacité"}, {34, "Ordre_DescriptionMachine_valeur"}};
    const int bords[] = {2, 8, 14, 20, 28, 34, 40};
    for (std::size_t i = 0; i < std::size(entetes); ++i)
      Centre(bords[i], bords[i + 1], P(H), Msg(entetes[i].second));

    y = H + 1;
    int r = TronquerEntier(y + 0.5L);
    const auto rangee = [&](const std::string(&cellules)[6]) {
      for (int i = 0; i < 6; ++i) Centre(bords[i], bords[i + 1], lh * r, cellules[i]);
      ++r;
    };
    // A blank form lists no machine: the park is a firm's.
    if (AvecEntreprise()) {
      for (int k = 1; k <= 4; ++k) {
        const float nombre = RappelAge(MACHINESCLASSIQUESDAGENU, k - 1);
        if (!(nombre > 0)) continue;
        const float valeur = Tronquer(X(CoefValeurMachinesParAge[k - 1]) * X(PRIXSIM));
        rangee({Msg("Ordre_DescriptionMachineClassique"), Entier(Tronquer(nombre)), std::to_string(k),
                Entier(Tronquer(RendementMachinesClassiquesParAge[k])), Entier(Tronquer(QMAXSIM)),
                Entier(Monnaie(valeur))});
      }
      for (int k = 1; k <= 4; ++k) {
        const float nombre = RappelAge(MACHINESMODERNESDAGENU, k - 1);
        if (!(nombre > 0)) continue;
        const float valeur = Tronquer(X(CoefValeurMachinesParAge[k - 1]) * X(PRIXSOP));
        // Written as the classical rows above them, thousands apart, so that the two kinds read
        // alike in one table.
        rangee({Msg("Ordre_DescriptionMachineModerne"), Entier(Tronquer(nombre)), std::to_string(k),
                Entier(Tronquer(RendementMachinesModernesParAge[k])), Entier(Tronquer(QMAXSOP)),
                Entier(Monnaie(valeur))});
      }
    }
    DessinerCadre(c, P(2), P(H + 1), P(40), lh * r);
    Bas(lh * r);
    y = r + 0.5L;
  }

  void Recherche() {
    // A budget the game sets itself is shown in a grey box, on a blank form as on a filled one.
    const bool edition8 = !CaseARemplir("EditRECH");
    Titre(3, y - 0.3L, Msg("Ordre_SCIENTIFIQUE_Print"));
    y += 1;
    const Etendu R = y;
    Libelle(2, R, 18, R + 2);
    if (edition8)
      Cellule(P(18), P(R), P(24), P(R + 2), EPAISSEUR_SAISIE, BROSSE_PLEINE, GRIS_LIBELLE);
    else
      Saisie(18, R, 24, R + 2);
    Libelle(9, R, 18, R + 2);

    // Each in the middle of its line, clear of the cell's rules.
    CentreDansColonne(2, 9, Milieu(R), AvecUnite(Msg("Ordre_RechEtDevCumules_Print")));
    y = R + 1;
    if (z.imprimeRappel && AvecEntreprise())
      Centre(2, 9, Milieu(R + 1), Entier(Monnaie(Rappel(BUDGETRECHERCHECUMULE))));
    A(10, R + 0.5L, AvecUnite(Msg("Ordre_RechercheEtDev")));
    // Edition 8 prints the budget on every sheet of a firm; a blank form leaves the box empty.
    if ((z.imprimeSaisie || edition8) && AvecEntreprise()) Centre(18, 24, P(R + 0.5L), Montant(Decision(RD)));

    // The four lines beside the box, evenly set from the first, which keeps clear of the machines'
    // rows above.
    constexpr Etendu pas = 0.9L;
    if (!edition8)
      A(25, R - 1.3L,
        Msg("Ordre_InvestissementRDMaximumAutorise") + " = " +
            Entier(Monnaie(InvestissementRDMaximumAutorise())));
    A(25, R - 1.3L + pas, Msg("Ordre_RDB_Print") + " " + NomProduitB + " = " + Entier(Monnaie(RECHPRODB)));
    if (NombreProduits == 3) {
      A(25, R - 1.3L + 2 * pas,
        Msg("Ordre_RDC_Print") + " " + NomProduitC + " = " + Entier(Monnaie(RECHPRODC)));
      A(25, R - 1.3L + 3 * pas,
        Msg("Ordre_RDC_Cumule_Print") + " " + NomProduitC + " = " +
            Entier(Monnaie(Stocker(X(RECHPRODB) + X(RECHPRODC)))));
    }
    y = R + 2;
  }

  // Under the boxes above it, a quarter of a line clear of their rules.
  void CapaciteFinancement() {
    if (z.imprimeRappel && AvecEntreprise())
      A(3, y + 0.25L,
        LibelleDeuxPoints(AvecUnite(Msg("Ordre_CapactieDeFin"))) + " " +
            Entier(Monnaie(Rappel(CAPFIRAISONNABLE))));
    y += 1.25L;
  }

  // ---------------------------------------------------------------- forecasts and the two columns

  // Each block drawn in a column hands the next one the other column.
  void ChangerColonne() {
    if (col == 0) {
      yG = y;
      col = 26;
      y = yD;
    } else {
      yD = y;
      col = 0;
      y = yG;
    }
  }

  void TitreColonne(const char* cle) { Titre(col + 3, y, Msg(cle)); }

  // A row of two lines: a label cell, its text, and the box of the answer.
  void RangeeReponse(Etendu finLibelle, Etendu finCase, Etendu xTexte, const std::string& libelle) {
    Libelle(col + 2, y, col + finLibelle, y + 2);
    Saisie(col + finLibelle, y, col + finCase, y + 2);
    A(col + xTexte, y + 0.5L, libelle);
  }

  void Previsions() {
    const Etendu T = std::floor(y);
    Titre(3, y, Msg("Ordre_VOSPREVISIONSCHIFFREES"));
    y += 1.5L;
    const std::pair<const char*, const TableauEntrepriseAnnee*> lignes[] = {
        {"Ordre_CAPrevisionnel", &CAPREV}, {"Ordre_ResultatPrevisionnel", &RESPREV}};
    for (const auto& [cle, table] : lignes) {
      RangeeReponse(20, 26, 3, AvecUnite(Msg(cle)));
      // The form keeps the forecasts in the reference currency, as every amount it stores.
      if (z.imprimeSaisie && AvecEntreprise()) Centre(20, 26, P(y + 0.5L), Montant(Decision(*table)));
      y += 2;
    }
    yG = y;
    yD = y;
    col = 26;
    y = T;

    if (z.imprimePrevisionsChiffrees && (EditionCode < 5 || EditionCode > 9)) AutresPrevisions();
    if (CasesImprimees({"EditDividendeSaisi", "EditEmpruntAnnuel", "EditPlacementTresorerie"}) > 0)
      Financement();
    y += 0.4L;
    if (CasesImprimees({"CBEtudeMotivation", "CBEtudeVente"}) > 0) Etudes();
    if (ModuleSousTraitance && autoriseSousTraitance) SousTraitance();
    BasLigne(std::max(yG, yD));
  }

  void AutresPrevisions() {
    // The products' names stand on the line under the title, each over its column of boxes,
    // raised where needed so that their descenders keep above the boxes' thick rule.
    const int hauteurNoms = c.HauteurTexte("X");
    const int haut = std::min(Milieu(y + 1), P(y + 2) - (c.Points(EPAISSEUR_SAISIE) + 1) / 2 - hauteurNoms);
    // The title in its larger type takes the line above them, raised where its letters would
    // come within a fifth of a line of theirs on a sheet made small.
    const std::string titre = Msg("Ordre_AutresPrevisions");
    const int hauteurTitre = HauteurTitre(titre);
    TitreA(col + 3, std::min(P(y), haut + hauteurNoms / 10 - lh / 5 - (hauteurTitre - hauteurTitre / 6)),
           titre);
    y += 1;
    for (int k = 0; k < NB_PRODUITS_MAX; ++k)
      Centre(col + 12 + 4 * k, col + 16 + 4 * k, haut,
             TronquerTexte(c, NomProduit(k), P(4) - 2 * c.LargeurTexte("_")));
    y += 1;
    const std::pair<const char*, bool> lignes[] = {{"Ordre_QuantitesVenduesPrevues", true},
                                                   {"Ordre_CoutDeRevientPrevu", true},
                                                   {"Ordre_CoutDeProductionPrevu", true},
                                                   {"Ordre_ProductiviteMoyennePrevue", false},
                                                   {"Ordre_Tresorerie", false}};
    for (const auto& [cle, parProduit] : lignes) {
      Libelle(col + 2, y, col + 12, y + 2);
      A(col + 2.5L, y + 0.5L, Msg(cle));
      if (parProduit)
        for (int k = 0; k < NB_PRODUITS_MAX; ++k) Saisie(col + 12 + 4 * k, y, col + 16 + 4 * k, y + 2);
      else
        Saisie(col + 12, y, col + 24, y + 2);
      y += 2;
    }
    ChangerColonne();
  }

  // A rate in percent, with at most two decimals.
  static std::string Pourcent(Etendu taux) {
    return Pourcentage(FormaterValeur(taux * 100, 2, false, SeparateurDecimal()));
  }

  // A line of terms under an answer row stands this far (in lines) under the row's thick frame.
  static constexpr Etendu ECART_REGLE = 0.3L;

  void Financement() {
    y += 0.5L;
    TitreColonne("Ordre_FINANCEMENT_Print");
    y += 1.5L;
    // The financing rows stand two units higher than the other rows.
    const auto rangee = [&](const char* cle, float reponse) {
      Cellule(P(col + 2), Pd(y, -2), P(col + 20), P(y + 2), 1, BROSSE_PLEINE, GRIS_LIBELLE);
      Cellule(P(col + 20), Pd(y, -2), P(col + 26), P(y + 2), EPAISSEUR_SAISIE, BROSSE_VIDE, COULEUR_BLANC);
      A(col + 3, y + 0.5L, AvecUnite(Msg(cle)));
      // Centred in the box as every other answer, so that nine digits keep inside it.
      if (z.imprimeSaisie && AvecEntreprise()) Centre(col + 20, col + 26, P(y + 0.5L), Montant(reponse));
      y += 2;
    };
    // The terms lines quote the firm's results of the year before; a blank form has none.
    const bool resultats = AvecEntreprise();

    if (CaseImprimee("EditDividendeSaisi")) {
      rangee("Ordre_Montant_Dividende_Verse", Decision(DividendeSaisi));
      std::string ligne = Msg("Ordre_Dividende_maximum_autorisé");
      // A payout ratio of 0 sets no maximum the sheet could print.
      // Each maximum as the form shows it beside its box, the amount the box takes.
      if (resultats)
        if (const std::optional<float> maximum = DividendeMaximum(f, a))
          ligne += MontantEntier(CoupeEntiere(X(*maximum)));
      A(col + 3, y + ECART_REGLE, ligne);
      y += 1 + ECART_REGLE;
    }
    if (CaseImprimee("EditEmpruntAnnuel")) {
      const float maximum = Rappel(EmpruntMax);
      rangee("Ordre_EmpruntAnnuel", maximum == 0 ? 0.0f : Decision(EmpruntAnnuel));
      std::string ligne = Msg("Ordre_EmpruntAnnuel_modalite1") + " ";
      if (resultats) ligne += MontantEntier(CoupeEntiere(X(maximum))) + " ";
      ligne += Msg("Ordre_EmpruntAnnuel_modalite2") + " " + Pourcent(X(TAUXDINTERET)) + " " +
               Msg("Ordre_EmpruntAnnuel_modalite3");
      A(col + 3, y + ECART_REGLE, ligne);
      y += 1 + ECART_REGLE;
    }
    if (CaseImprimee("EditPlacementTresorerie")) {
      const float banque = Rappel(BANQUE);
      rangee("Ordre_PlacementTresorerie", banque == 0 ? 0.0f : Decision(PlacementTresorerie));
      std::string ligne = Msg("Ordre_Placement_maximum_autorisé");
      if (resultats) ligne += MontantEntier(banque > 0 ? CoupeEntiere(X(banque)) : 0.0f);
      // A blank form leaves the amount out, and one blank, not two, before the rate.
      while (!ligne.empty() && ligne.back() == ' ') ligne.pop_back();
      // Placements earn half the rate of debt.
      ligne += " " + Msg("Ordre_maximum_autorisé_a_taux") + " " + Pourcent(X(TAUXDINTERET) * 0.5L);
      A(col + 3, y + ECART_REGLE, ligne);
      y += 1 + ECART_REGLE;
    }
    ChangerColonne();
  }

  void Etudes() {
    TitreColonne("Ordre_Etude");
    y += 1.1L;
    A(col + 3, y, Msg("Ordre_Etude_commander"));
    y += 1;
    const auto rangee = [&](const char* cle, const TableauEntrepriseAnnee& etude) {
      RangeeReponse(18, 24, 4, Msg(cle));
      std::string reponse;
      if (z.imprimeSaisie && AvecEntreprise())
        reponse = Msg(Decision(etude) == 1.0f ? "Ordre_Etude_Oui" : "Ordre_Etude_Non");
      else
        reponse = Msg("Ordre_Etude_Oui") + " - " + Msg("Ordre_Etude_Non");
      Centre(col + 18, col + 24, P(y + 0.5L), reponse);
      y += 2;
    };
    if (CaseImprimee("CBEtudeMotivation")) rangee("Ordre_Etude_Motivation", ETUDE_MOTIVATION);
    if (CaseImprimee("CBEtudeVente")) {
      rangee("Ordre_Etude_PrevisionVente", ETUDE_VENTE);
      A(col + 3, y + ECART_REGLE, LibelleDeuxPoints(Msg("Ordre_RappelPrixEtude")) + " " + Prix(PrixEtude));
    }
    ChangerColonne();
  }

  void SousTraitance() {
    TitreColonne("Ordre_SOUS_TRAITANCE");
    y += 1.5L;
    // The answers are never printed: a contract travels on its own sheet.
    for (const char* cle : {"Ordre_SOUS_TRAITANCE_AchetezVous", "Ordre_SOUS_TRAITANCE_VendezVous"}) {
      RangeeReponse(20, 26, 3, Msg(cle));
      Centre(col + 20, col + 26, P(y + 0.5L), Msg("Ordre_Etude_Oui") + " - " + Msg("Ordre_Etude_Non"));
      y += 2;
    }
    c.police.style |= STYLE_GRAS;
    // Under the last box's thick rule, a line each.
    const int haut = SousSaisie(P(y));
    c.SortieTexte(P(col + 2), haut, Msg("Ordre_SOUS_TRAITANCE_VendezVousAccompagnez"));
    c.SortieTexte(P(col + 2), haut + lh, Msg("Ordre_SOUS_TRAITANCE_VendezVousAccompagnez2"));
    Bas(haut + 2 * lh);
    y += 1;
    c.police.style &= ~STYLE_GRAS;
    ChangerColonne();
  }

  Canvas& c;
  const int lh;
  const ZonesFeuilleOrdre& z;
  const int f;
  const int a;
  const GestionnaireMonnaie& monnaie;

  Etendu y = 0;         // the cursor, in lines
  int largeurNoms = 0;  // the product names' cell width, in canvas units
  int col = 0;          // the two-column area: 0 for the left column, 26 for the right one
  Etendu yG = 0;
  Etendu yD = 0;
  int bas = 0;  // the lowest point drawn, in canvas units
};

}  // namespace TN_FICHIER
}  // namespace

int DessinerFeuilleOrdre(Canvas& cible, int hauteurLigne, int haut, const ZonesFeuilleOrdre& zones,
                         int entreprise, int annee, const GestionnaireMonnaie& monnaie) {
  // Drawn from the top of a page; a relay moves it down to `haut` without changing a coordinate.
  CanvasRelais canvas(&cible);
  canvas.decalageY = haut;
  canvas.police = cible.police;
  canvas.stylo = cible.stylo;
  canvas.brosse = cible.brosse;
  TN_FICHIER::Feuille feuille(canvas, std::max(hauteurLigne, 1), zones, entreprise, annee, monnaie);
  const int bas = feuille.Dessiner();
  cible.police = canvas.police;
  cible.stylo = canvas.stylo;
  cible.brosse = canvas.brosse;
  return bas;
}

}  // namespace tn
