#include "views/Graphique.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <utility>

#include "model/Arithmetic.h"
#include "model/GameData.h"
#include "platform/Dialogues.h"
#include "services/ChampNombre.h"
#include "services/Echelles.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/TextesImprimante.h"
#include "services/Toolbox.h"
#include "views/OutilsDessin.h"

namespace tn {

int PositionLegende = LEGENDE_BAS;

namespace {

// How a catalogue entry makes its label: a criterion's heading, the key's text alone, the text
// followed by the product's name, the text, a blank and the name, or the workers' wage bill.
enum class Forme { Critere, Cle, CleNom, CleEspaceNom, MasseSalariale };

struct EntreeCatalogue {
  Forme forme;
  const char* cle;
  const TableauEntrepriseAnnee* table;
  int produit;
  bool monnaie;  // an amount, held in the reference currency and charted in the display currency
};

// clang-format off
const EntreeCatalogue kCatalogue[] = {
    {Forme::Critere,      "Graphique_Critere1",                              nullptr, -1, false},
    {Forme::Cle,          "Graphique_Variable1",                             &CA, -1, true},
    {Forme::Cle,          "Graphique_VariableVentes",                        &VENTES, -1, true},
    {Forme::CleEspaceNom, "Graphique_critereChiffredaffairepourleproduit",   &ChiffreDaffaireProduitA, 1, true},
    {Forme::CleEspaceNom, "Graphique_critereChiffredaffairepourleproduit",   &ChiffreDaffaireProduitB, 2, true},
    {Forme::CleEspaceNom, "Graphique_critereChiffredaffairepourleproduit",   &ChiffreDaffaireProduitC, 3, true},
    {Forme::CleNom,       "Graphique_Variable2",                             &PartMarcheVolumeA, 1, false},
    {Forme::CleNom,       "Graphique_Variable3",                             &PartMarcheVolumeB, 2, false},
    {Forme::CleNom,       "Graphique_Variable4",                             &PartMarcheVolumeC, 3, false},
    {Forme::Cle,          "Graphique_Variable5",                             &PartMarcheVolumeTotale, -1, false},
    {Forme::CleNom,       "Graphique_Variable6",                             &PartMarcheValeurA, 1, false},
    {Forme::CleNom,       "Graphique_Variable7",                             &PartMarcheValeurB, 2, false},
    {Forme::CleNom,       "Graphique_Variable8",                             &PartMarcheValeurC, 3, false},
    {Forme::Cle,          "Graphique_Variable9",                             &PartMarcheValeurTotale, -1, false},
    {Forme::Cle,          "Graphique_Variable10",                            &CACumule, -1, true},
    {Forme::CleNom,       "Graphique_Variable12",                            &PubParUniteVendueA, 1, true},
    {Forme::CleNom,       "Graphique_Variable13",                            &PubParUniteVendueB, 2, true},
    {Forme::CleNom,       "Graphique_Variable14",                            &PubParUniteVendueC, 3, true},
    {Forme::CleEspaceNom, "Graphique_VenteGrandPubliqueVolume",              &VentesReellesA, 1, false},
    {Forme::CleEspaceNom, "Graphique_VenteGrandPubliqueVolume",              &VentesReellesB, 2, false},
    {Forme::CleEspaceNom, "Graphique_VenteGrandPubliqueVolume",              &VentesReellesC, 3, false},

    {Forme::Critere,      "Graphique_Critere2",                              nullptr, -1, false},
    {Forme::Cle,          "Graphique_Variable21",                            &RESULTATAVANTIS, -1, true},
    {Forme::Cle,          "Graphique_Variable22",                            &RESULTAT, -1, true},
    {Forme::Cle,          "Graphique_Variable25",                            &RentabiliteFinanciere, -1, false},
    {Forme::Cle,          "Graphique_Variable29",                            &RentabiliteEconomique, -1, false},
    {Forme::Cle,          "Graphique_Variable32",                            &ValeurAjoutee, -1, true},
    {Forme::Cle,          "Graphique_critereDividendesVerses",               &DividendeVerse, -1, true},
    {Forme::Cle,          "Graphique_VariableTxDeMarge",                     &TxDeMarge, -1, false},

    {Forme::Critere,      "Graphique_Critere3",                              nullptr, -1, false},
    {Forme::Cle,          "Graphique_Variable34",                            &TotalDettes, -1, true},
    {Forme::Cle,          "Graphique_Variable35",                            &AutonomieFinanciere, -1, false},
    {Forme::Cle,          "Graphique_VariableENDETTEMENTRELATIF",            &ENDETTEMENTRELATIF, -1, false},
    {Forme::Cle,          "Graphique_Variable36",                            &STOCKS, -1, true},
    {Forme::Cle,          "Graphique_Variable37",                            &StocksSurVentes, -1, false},
    {Forme::Cle,          "Graphique_Variable38",                            &CAPITPRO, -1, true},
    {Forme::Cle,          "Graphique_Variable39",                            &TotalActif, -1, true},
    {Forme::Cle,          "Graphique_VariableBFR",                           &BFR, -1, true},
    {Forme::Cle,          "Graphique_TresorerieAu3112",                      &TresorerieAu3112, -1, true},

    {Forme::Critere,      "Graphique_Rubrique_variablessociales",            nullptr, -1, false},
    {Forme::Cle,          "Graphique_Variable46",                            &ClimatSocial, -1, false},
    {Forme::Cle,          "Graphique_Variable45",                            &NOMBREDOUVRIER, -1, false},
    {Forme::Cle,          "Graphique_VariableAncienneteMoyenne",             &AncienneteMoyenne, -1, false},
    {Forme::Cle,          "Graphique_VariableSALAIREMENSUEL",                &SAL, -1, true},
    {Forme::Cle,          "Graphique_VariableCHARGESSALARIALES",             &CHARGESSALARIALES, -1, true},
    {Forme::MasseSalariale, "Graphique_MasseSalarialeOuvriers",              &MasseSalarialeOuvriers, -1, true},

    {Forme::Critere,      "Graphique_Critere4",                              nullptr, -1, false},
    {Forme::Cle,          "Graphique_VariableValiditeCAPrevisionnel",        &ValiditeCAPrevisionnel, -1, false},
    {Forme::Cle,          "Graphique_VariableValiditeResultatPrevisionnel",  &ValiditeResultatPrevisionnel, -1, false},
    {Forme::Cle,          "Graphique_Variable40",                            &SatisfActionnaires, -1, false},
    {Forme::Cle,          "Graphique_Variable41",                            &QPMAXUP, -1, false},
    {Forme::CleNom,       "Graphique_Variable42",                            &QuantiteProduiteA, 1, false},
    {Forme::CleNom,       "Graphique_Variable43",                            &QuantiteProduiteB, 2, false},
    {Forme::CleNom,       "Graphique_Variable44",                            &QuantiteProduiteC, 3, false},
    {Forme::Cle,          "Graphique_Variable47",                            &RendementReel, -1, false},
    {Forme::Cle,          "Graphique_Variable48",                            &BUDGETRECHERCHECUMULE, -1, true},
    {Forme::Cle,          "Graphique_VariableCAPrevisionnel",                &CAPREV, -1, true},
    {Forme::Cle,          "Graphique_VariableResultatPrevisionnel",          &RESPREV, -1, true},
    {Forme::CleNom,       "Graphique_Variable15",                            &NoteQualiteA, 1, false},
    {Forme::CleNom,       "Graphique_Variable16",                            &NoteQualiteB, 2, false},
    {Forme::CleNom,       "Graphique_Variable17",                            &NoteQualiteC, 3, false},
};
// clang-format on

const std::string& NomProduit(int produit) {
  return produit == 1 ? NomProduitA : produit == 2 ? NomProduitB : NomProduitC;
}

std::string Libelle(const EntreeCatalogue& e) {
  switch (e.forme) {
    case Forme::CleNom:
      return Msg(e.cle) + NomProduit(e.produit);
    case Forme::CleEspaceNom:
      return Msg(e.cle) + " " + NomProduit(e.produit);
    case Forme::MasseSalariale:
      return Msg("Graphique_MasseSalarialeOuvriers") + " " + NomSalarie + " " +
             Msg("Graphique_MasseSalarialeOuvriers2");
    case Forme::Critere:
    case Forme::Cle:
      break;
  }
  return Msg(e.cle);
}

// Loops over a graduation stop after this many steps, whatever the values.
constexpr int kPasMax = 1000;

// Widens [bas, haut] by the finite values of serie[premier .. dernier]: a value that is not a
// number or infinite cannot be put on an axis.
void Elargir(const float* serie, int premier, int dernier, float& bas, float& haut) {
  for (int a = std::max(0, premier); a <= std::min(dernier, NB_ANNEES_MAX); ++a) {
    const float v = serie[a];
    if (!std::isfinite(v)) continue;
    bas = std::min(bas, v);
    haut = std::max(haut, v);
  }
}

std::size_t I(int i) {
  return static_cast<std::size_t>(i);
}

// The depth of a bar's relief, to the right and upwards.
constexpr double kRelief = 20;

// Room kept between a label and what it stands beside.
constexpr double kEcartEtiquette = 2;

// How far, in lines, a series' name may stand from its last point's height.
constexpr double kLignesNomMax = 1.5;

}  // namespace

Couleur CouleurTraitEntreprise(int f) {
  return CouleurTraitLisible(CouleurEntreprise[f], COULEUR_FOND_GRAPHIQUE);
}

std::string TexteDecimal(double v, int decimales) {
  if (!std::isfinite(v)) return TexteNombre(v, decimales, SeparateurDecimal());
  long double puissance = 1;
  for (int i = 0; i < decimales; ++i) puissance *= 10;
  // std::round takes halves away from zero; + 0.0 turns a rounded -0 into 0.
  const long double arrondi = std::round(static_cast<long double>(v) * puissance) / puissance + 0.0L;
  return TexteNombre(static_cast<double>(arrondi), decimales, SeparateurDecimal());
}

std::string TexteValeurGraphique(float v) {
  // A nought reads "0": among the whole amounts of a money chart "0.00" would look like a ratio.
  if (v == 0.0f) return "0";
  return TexteDecimal(v, v > -10 && v < 10 ? 2 : 0);
}

Graduation Graduer(float bas, float haut) {
  Graduation g;
  const float e = std::max(std::abs(haut), std::abs(bas));
  if (!(e >= 0.000001f) || !std::isfinite(e)) {
    g.haut = 1;
    g.bas = -1;
    g.pas = 0.5f;
    g.decimales = 1;
    return g;
  }
  float pas = 1;
  int decimales = 0;
  float t = e;
  if (e > 1) {
    // The factor 0.1 in extended precision, each product stored as a float.
    for (int n = 0; t > 1 && n < kPasMax; ++n) {
      t = Stocker(X(t) * 0.1L);
      pas = pas * 10;
    }
    pas = Stocker(X(pas) * 0.1L);
  } else {
    for (int n = 0; t <= 1 && n < kPasMax; ++n) {
      ++decimales;
      t = t * 10;
      pas = Stocker(X(pas) * 0.1L);
    }
  }
  float u = 0;
  for (int n = 0; u < std::abs(haut) && n < kPasMax; ++n) u = u + pas;
  g.haut = haut < 0 ? -u : u;
  u = 0;
  for (int n = 0; u < std::abs(bas) && n < kPasMax; ++n) u = u + pas;
  g.bas = bas < 0 ? -u : u;
  g.pas = pas;
  g.decimales = decimales;
  return g;
}

// --- The catalogue ---

void Graphique::InitTables() {
  derniereVariable = -1;
  dernierCritere = -1;
}

void Graphique::AjouteCritere(const std::string& libelle) {
  ++dernierCritere;
  debutCritere[I(dernierCritere)] = derniereVariable + 1;
  libelleCritere[I(dernierCritere)] = libelle;
}

void Graphique::AjouteVariable(const TableauEntrepriseAnnee* table, const std::string& libelle, int produit,
                               bool monnaie) {
  ++derniereVariable;
  tableVariable[I(derniereVariable)] = table;
  produitVariable[I(derniereVariable)] = produit;
  monnaieVariable[I(derniereVariable)] = monnaie;
  libelleVariable[I(derniereVariable)] = libelle;
}

void Graphique::FormCreate() {
  InitTables();
  for (const EntreeCatalogue& e : kCatalogue) {
    if (e.forme == Forme::Critere)
      AjouteCritere(Msg(e.cle));
    else
      AjouteVariable(e.table, Libelle(e), e.produit, e.monnaie);
  }
  AjouteCritere("");
  AjouteVariable(nullptr, "", -1);
}

std::vector<std::string> Graphique::LibellesCriteres() const {
  std::vector<std::string> libelles;
  for (int k = 0; k < NB_CRITERES_GRAPHIQUE_MAX && !libelleCritere[I(k)].empty(); ++k)
    libelles.push_back(libelleCritere[I(k)]);
  return libelles;
}

std::vector<std::string> Graphique::RemplitListeVariables(int k) {
  premiereVariableCritere = 0;
  std::vector<std::string> libelles;
  if (k < 0 || k >= dernierCritere) return libelles;
  premiereVariableCritere = debutCritere[I(k)];
  for (int i = debutCritere[I(k)]; i < debutCritere[I(k + 1)]; ++i) libelles.push_back(libelleVariable[I(i)]);
  return libelles;
}

void Graphique::ChoisirVariable(int i) {
  if (i < 0) {
    tableCourante = nullptr;
    return;
  }
  indiceVariableCourante = premiereVariableCritere + i;
  tableCourante = tableVariable[I(indiceVariableCourante)];
}

// --- The window's state ---

void Graphique::FormShow() {
  tableCourante = nullptr;
  facteurX = 1;
  facteurY = 1;
  listeVisible = false;
  entrepriseSelectionnee.fill(false);
  typeGraphique = GRAPHIQUE_COURBES;
  depuis = AnneeCourante > 1 ? 0 : -1;
}

std::vector<std::string> Graphique::AnneesDepuis(int& selection) const {
  std::vector<std::string> annees;
  for (int i = 1; i <= AnneeCourante - 1; ++i) annees.push_back(std::to_string(AnneeCalendaire(i)));
  // At the first year the list is still empty when its first item is chosen: its one year
  // stays unselected.
  selection = annees.empty() ? -1 : 0;
  if (annees.empty()) annees.push_back(std::to_string(AnneeInitiale));
  return annees;
}

std::vector<std::string> Graphique::AnneesListe() const {
  std::vector<std::string> annees;
  for (int i = 0; i <= AnneeCourante - 1; ++i) annees.push_back(std::to_string(AnneeInitiale + i));
  return annees;
}

void Graphique::BasculerEntreprise(int k) {
  if (k < 1 || k > NB_ENTREPRISES_MAX) return;
  entrepriseSelectionnee[I(k)] = !entrepriseSelectionnee[I(k)];
}

void Graphique::SelectionnerToutes(bool choisies) {
  for (int k = 1; k <= NombreEntreprises; ++k) entrepriseSelectionnee[I(k)] = choisies;
}

void Graphique::AppliquerMoyenneSeule() {
  if (!moyenneSeule) return;
  SelectionnerToutes(false);
  moyenne = true;
}

int Graphique::NombreChoisies() const {
  int n = 0;
  for (int k = 1; k <= NombreEntreprises; ++k) n += entrepriseSelectionnee[I(k)] ? 1 : 0;
  return n;
}

bool Graphique::EnMonnaie() const {
  return tableCourante != nullptr && indiceVariableCourante >= 0 &&
         indiceVariableCourante < NB_VARIABLES_GRAPHIQUE_MAX && monnaieVariable[I(indiceVariableCourante)];
}

std::string Graphique::Unite() const {
  if (!EnMonnaie()) return {};
  return Composer(Msg("Graphique_MontantsEn"),
                  {monnaies->LibelleUniteCourante() + monnaies->SymboleCourant()});
}

float Graphique::Valeur(int f, int a) const {
  const float v = (*tableCourante)[f][a];
  return EnMonnaie() ? monnaies->VersMonnaieCourante(v) : v;
}

std::array<float, NB_ANNEES_SLOTS> Graphique::SerieEntreprise(int f) const {
  std::array<float, NB_ANNEES_SLOTS> s{};
  if (tableCourante == nullptr) return s;
  for (int a = 0; a < NB_ANNEES_SLOTS; ++a) s[I(a)] = Valeur(f, a);
  return s;
}

std::string Graphique::EtiquetteSerie(int f) const {
  return Composer(Msg("Graphique_EtiquetteEntreprise"), {f + 1, NomEntreprise[f]});
}

std::array<float, NB_ANNEES_SLOTS> Graphique::SerieSomme() const {
  std::array<float, NB_ANNEES_SLOTS> s{};
  if (tableCourante == nullptr) return s;
  for (int a = Depuis() + 1; a <= std::min(AnneeCourante, NB_ANNEES_MAX); ++a) {
    float total = 0;
    for (int f = 0; f < NombreEntreprises; ++f) total = total + Valeur(f, a);
    s[I(a)] = total;
  }
  return s;
}

std::array<float, NB_ANNEES_SLOTS> Graphique::SerieMoyenne() const {
  std::array<float, NB_ANNEES_SLOTS> m = SerieSomme();
  const int produit = produitVariable[I(indiceVariableCourante)];
  for (int a = Depuis() + 1; a <= std::min(AnneeCourante, NB_ANNEES_MAX); ++a) {
    // A product's average is over the firms that sell it that year.
    const int n = produit == 1 ? NA[a] : produit == 2 ? NB[a] : produit == 3 ? NC[a] : NombreEntreprises;
    m[I(a)] = n > 0 ? m[I(a)] / static_cast<float>(n) : 0.0f;
  }
  return m;
}

std::string Graphique::LectureSouris(int x, int y) const {
  if (typeGraphique == GRAPHIQUE_CAMEMBERT) return {};
  if (echelleX == 0 || echelleY == 0 || !std::isfinite(echelleX) || !std::isfinite(echelleY)) return {};
  const float quotient = static_cast<float>(x - gaucheGraphe - decalageX) / echelleX;
  const int annee = AnneeInitiale + Depuis() + TronquerEntier(quotient);
  const float valeur = static_cast<float>(hautGraphe + hauteurGraphe - decalageY - y) / echelleY;
  return std::to_string(annee) + ", " + TexteDecimal(valeur, 1);
}

// --- Drawings ---

int Graphique::MargeBas() const {
  // The window's bottom panel covers the last pixels of the height the window gives: a bottom
  // legend keeps its frame clear of it, and without one the year labels under the axis keep
  // their line.
  return legende == LEGENDE_BAS ? 4 : hauteurTexte + 10;
}

void Graphique::PoserZoneGraphe(int marge, int reserveSerie) {
  margeDroite = marge;
  largeurGraphe = largeurFenetre - gaucheGraphe - marge;
  if (legende == LEGENDE_SERIE) largeurGraphe -= reserveSerie;
  if (legende == LEGENDE_DROITE) largeurGraphe -= largeurEntreeLegende + 40;
  if (legende == LEGENDE_BAS) hauteurGraphe -= hauteurLegende + 10;
  hauteurGraphe -= MargeBas();
  largeurGraphe = std::max(1, largeurGraphe);
  hauteurGraphe = std::max(1, hauteurGraphe);
  float inutile = 0;
  CalculerEchelle(graduation.bas, graduation.haut, hauteurGraphe, largeurGraphe, &inutile, &echelleY,
                  &decalageX, &decalageY);
}

int Graphique::DX(double v) const {
  return TronquerEntier(v * facteurX);
}

int Graphique::DY(double v) const {
  return TronquerEntier(v * facteurY);
}

void Graphique::Peindre(Canvas& canvas) {
  canvas.brosse = {COULEUR_FOND_GRAPHIQUE, BROSSE_PLEINE};
  RemplitDegrade(canvas, 0, 0, largeurFenetre, hauteurFenetre, 0);
  const int W = largeurFenetre;
  const int H = hauteurFenetre;
  if (AucuneSerie()) {
    listeVisible = false;
    const Police police = canvas.police;
    canvas.police.taille += 5;
    canvas.police.style = STYLE_GRAS;
    canvas.brosse.style = BROSSE_VIDE;
    canvas.SortieTexte(80 * facteurX, 120 * facteurY, Msg("Graphique_PasEntreprise"));
    canvas.police = police;
    return;
  }
  if (tableCourante == nullptr) return;
  if (typeGraphique == GRAPHIQUE_COURBES)
    DessineCourbes(canvas, 50, 85, W - 130, H - 190);
  else if (typeGraphique == GRAPHIQUE_CAMEMBERT)
    DessineCamembert(canvas, 60, 110, W - 270, H - 260);
  else
    DessineBarres(canvas, 50, 95, W - 110, H - 200);
}

void Graphique::DessineType(Canvas& canvas, int gauche, int haut, int largeur, int hauteur) {
  if (tableCourante == nullptr) return;
  if (typeGraphique == GRAPHIQUE_COURBES)
    DessineCourbes(canvas, gauche, haut, largeur, hauteur);
  else if (typeGraphique == GRAPHIQUE_CAMEMBERT)
    DessineCamembert(canvas, gauche, haut, largeur, hauteur);
  else
    DessineBarres(canvas, gauche, haut, largeur, hauteur);
}

void Graphique::PreparerAxes(Canvas& canvas, int gauche, int haut, int largeur, int hauteur,
                             bool avecMoyenne) {
  hautGraphe = haut;
  gaucheGraphe = gauche;
  largeurGraphe = largeur;
  hauteurGraphe = hauteur;
  decalageX = 0;
  const int d = Depuis();
  const int N = NombreEntreprises;
  const int AC = std::min(AnneeCourante, NB_ANNEES_MAX);

  // The range always holds zero; the firms' values count from the year before the first shown.
  float bas = 0;
  float haut_ = 0;
  for (int f = 0; f < N; ++f)
    if (entrepriseSelectionnee[I(f + 1)]) Elargir(SerieEntreprise(f).data(), d, AC, bas, haut_);
  if (somme) Elargir(SerieSomme().data(), d + 1, AC, bas, haut_);
  if (avecMoyenne && moyenne) Elargir(SerieMoyenne().data(), d + 1, AC, bas, haut_);
  graduation = Graduer(bas, haut_);

  const int lh = canvas.LargeurTexte(TexteDecimal(graduation.haut, graduation.decimales));
  const int lb = canvas.LargeurTexte(TexteDecimal(graduation.bas, graduation.decimales));
  gaucheGraphe = std::max(lh, lb) / facteurX + 10;

  largeurEntreeLegende = 0;
  int c = 0;
  for (int f = 0; f < N; ++f) {
    if (!entrepriseSelectionnee[I(f + 1)]) continue;
    ++c;
    largeurEntreeLegende = std::max(largeurEntreeLegende, canvas.LargeurTexte(EtiquetteSerie(f)) / facteurX);
  }
  // The sum's and the average's names take an entry as the firms' do, on the series as in a legend.
  if (somme) {
    ++c;
    largeurEntreeLegende =
        std::max(largeurEntreeLegende, canvas.LargeurTexte(Msg("Graphique_Somme")) / facteurX);
  }
  // The bars draw no average: their legend lists none.
  if (moyenne && typeGraphique != GRAPHIQUE_BARRES) {
    ++c;
    largeurEntreeLegende =
        std::max(largeurEntreeLegende, canvas.LargeurTexte(Msg("Graphique_Moyenne")) / facteurX);
  }
  largeurLegende = legende == LEGENDE_DROITE ? largeurEntreeLegende + 20
                   : legende == LEGENDE_BAS  ? largeur
                                             : largeurEntreeLegende;
  colonnesLegende = 0;
  lignesLegende = 0;
  if (c > 0) {
    colonnesLegende = largeurLegende / (largeurEntreeLegende + 10);
    lignesLegende = colonnesLegende > 0 ? (c + colonnesLegende - 1) / colonnesLegende : 1;
  }
  // A line of the legend keeps room for its swatch, 12 units high, however small the text
  // measures on a page whose vertical factor is large.
  hauteurTexte = std::max(canvas.HauteurTexte("test") / facteurY, 14);
  hauteurLegende = (hauteurTexte + 4) * lignesLegende;
}

void Graphique::DessineAxeX(Canvas& canvas) {
  const int x0 = gaucheGraphe + decalageX;
  const int y0 = hautGraphe + hauteurGraphe - decalageY;
  canvas.Ligne({x0 * facteurX, y0 * facteurY}, {(x0 + largeurGraphe + 10) * facteurX, y0 * facteurY});
  canvas.DeplacerVers((x0 + largeurGraphe + 6) * facteurX, (y0 - 3) * facteurY);
  canvas.LigneVers((x0 + largeurGraphe + 10) * facteurX, y0 * facteurY);
  canvas.LigneVers((x0 + largeurGraphe + 5) * facteurX, (y0 + 3) * facteurY);
}

int Graphique::HauteurAuDessus(Canvas& canvas) const {
  // The arrow's head 8 above the top, the unit's text centred on its height.
  const std::string unite = Unite();
  const int texte = unite.empty() ? 0 : (canvas.HauteurTexte(unite) + 1) / 2 / std::max(1, facteurY) + 1;
  return 8 + texte;
}

void Graphique::DessineAxeY(Canvas& canvas, bool avecUnite) {
  const int x0 = gaucheGraphe + decalageX;
  canvas.stylo.couleur = COULEUR_NOIR;
  canvas.Ligne({x0 * facteurX, (hautGraphe + hauteurGraphe) * facteurY},
               {x0 * facteurX, (hautGraphe - 8) * facteurY});
  canvas.DeplacerVers((x0 - 3) * facteurX, (hautGraphe - 4) * facteurY);
  canvas.LigneVers(x0 * facteurX, (hautGraphe - 8) * facteurY);
  canvas.LigneVers((x0 + 3) * facteurX, (hautGraphe - 3) * facteurY);
  if (avecUnite) DessineUnite(canvas, BROSSE_VIDE);
}

void Graphique::DessineUnite(Canvas& canvas, std::uint8_t fond) {
  // An amount names its currency beside the arrow's head, as a report heads its columns.
  const std::string unite = Unite();
  if (unite.empty()) return;
  const Brosse brosse = canvas.brosse;
  canvas.brosse = {COULEUR_BLANC, fond};
  canvas.SortieTexte((gaucheGraphe + decalageX + 8) * facteurX,
                     (hautGraphe - 8) * facteurY - canvas.HauteurTexte(unite) / 2, unite);
  canvas.brosse = brosse;
}

std::vector<std::pair<float, int>> Graphique::Graduations() const {
  const Graduation& g = graduation;
  std::vector<std::pair<float, int>> graduations;
  float v = g.haut;
  for (int n = 0; v >= g.bas && n < kPasMax; ++n) {
    const int p = TronquerEntier(X(v - g.bas) * hauteurGraphe / X(g.haut - g.bas));
    graduations.push_back({v, hautGraphe + hauteurGraphe - p});
    v = v - g.pas;
  }
  return graduations;
}

void Graphique::DessineGraduations(Canvas& canvas) {
  const Graduation& g = graduation;
  const int x0 = gaucheGraphe + decalageX;
  for (const auto& [v, y] : Graduations()) {
    const std::string texte = TexteDecimal(v, g.decimales);
    // Clear of the circles of the points on the axis, which keep their screen size on paper.
    const int ecart = std::max(4, (canvas.Points(4) + facteurX - 1) / facteurX + 1);
    int x = x0 - ecart - canvas.LargeurTexte(texte) / facteurX;
    if (x <= 0) x = 1;
    canvas.SortieTexte(x * facteurX, (y - 8) * facteurY, texte);
    canvas.Ligne({(x0 - 2) * facteurX, y * facteurY}, {(x0 + 3) * facteurX, y * facteurY});
    canvas.stylo = {COULEUR_GRILLE, 1, StyleTrait::TiretPointPoint};
    canvas.Ligne({(x0 + 5) * facteurX, y * facteurY}, {(x0 + largeurGraphe) * facteurX, y * facteurY});
    canvas.stylo = {COULEUR_NOIR, 1, StyleTrait::Continu};
  }
}

void Graphique::DessineCourbes(Canvas& canvas, int gauche, int haut, int largeur, int hauteur) {
  if (tableCourante == nullptr) return;
  legende = PositionLegende;
  const int d = Depuis();
  const int AC = std::min(AnneeCourante, NB_ANNEES_MAX);
  const int k = AnneeCourante == 1 ? 0 : 1;
  const int N = NombreEntreprises;

  const auto geometrie = [&] {
    PreparerAxes(canvas, gauche, haut, largeur, hauteur, true);
    PoserZoneGraphe(80, largeurEntreeLegende + 20);
    if (AnneeCourante == 0)
      echelleX = 1;
    else if (AnneeCourante == 1)
      echelleX = static_cast<float>(largeurGraphe);
    else
      echelleX = static_cast<float>(largeurGraphe / std::max(1, AnneeCourante - d - 1));
  };
  geometrie();
  // Names that cannot all stand near their points would be tied to them by long lines over the
  // other series: the chart then keeps its legend box.
  std::vector<NomSerie> noms = NomsSeries(canvas);
  std::vector<double> places = PlacerNoms(canvas, noms);
  if (legende == LEGENDE_SERIE && !NomsPres(canvas, noms, places)) {
    legende = LEGENDE_BAS;
    geometrie();
    noms = NomsSeries(canvas);
    places = PlacerNoms(canvas, noms);
  }

  DessineAxeY(canvas);
  canvas.brosse.style = BROSSE_VIDE;
  DessineGraduations(canvas);
  DessineAxeX(canvas);

  const double x0 = X0();
  const double y0 = Y0();
  const auto xa = [&](int a) { return x0 + (a - d - k) * static_cast<double>(echelleX); };
  const double hautAnnees = HautEtiquettesAnnees(8);
  for (int a = d + 1; a <= AC; ++a) {
    canvas.Ligne({DX(xa(a)), DY(y0 - 4)}, {DX(xa(a)), DY(y0 + 5)});
    canvas.SortieTexte(DX(xa(a) - 10), DY(hautAnnees),
                       Msg("Graphique_dec") + " " + std::to_string(AnneeCalendaire(a)));
  }

  // A value is written beside its point once every series is drawn, clear of the circles, the
  // lines, the axes, the years, the names and the other values, and nearer its own point than any
  // other; the sum's and the average's first. With many firms of close values not every value finds
  // such a place: those are left out, read with the read-out.
  const Boite cadre{x0 + 1, static_cast<double>(hautGraphe - HauteurAuDessus(canvas)),
                    static_cast<double>(largeurFenetre), static_cast<double>(hautGraphe + hauteurGraphe)};
  PlaceurEtiquettes placeur(cadre, 1, facteurX, facteurY);
  Encombrement& obstacles = placeur.Obstacles();
  struct ValeurPoint {
    double x;
    double y;
    float v;
    int marque;
  };
  std::vector<ValeurPoint> valeursSeries;
  std::vector<ValeurPoint> valeursFirmes;
  const double rayonX = static_cast<double>(canvas.Points(4)) / facteurX;
  const double rayonY = static_cast<double>(canvas.Points(4)) / facteurY;
  const auto point = [&](double x, int yPoint, float v, bool serie) {
    const double y = static_cast<double>(yPoint) / facteurY;
    obstacles.Zone({x - rayonX, y - rayonY, x + rayonX, y + rayonY});
    (serie ? valeursSeries : valeursFirmes).push_back({x, y, v, placeur.Marque({{x, y, x, y}})});
  };
  // One series: its line from the origin through its points, and their circles; the line's
  // segments are rules the values keep clear of.
  const auto serie = [&](const std::array<float, NB_ANNEES_SLOTS>& valeurs, Couleur trait, Couleur cercle,
                         int leve, bool estSerie) {
    double xPrecedent = x0;
    double yPrecedent = static_cast<double>(DY(y0) - leve) / facteurY;
    canvas.DeplacerVers(DX(x0), DY(y0) - leve);
    for (int a = d + 1; a <= AC; ++a) {
      const float v = valeurs[I(a)];
      const int y = DY(YV(v)) - leve;
      canvas.stylo = {trait, 2, StyleTrait::Continu};
      if (AnneeCourante == 1 || a > d + 1) {
        canvas.LigneVers(DX(xa(a)), y);
        obstacles.Trait(xPrecedent, yPrecedent, xa(a), static_cast<double>(y) / facteurY);
      }
      canvas.stylo = {cercle, 1, StyleTrait::Continu};
      canvas.brosse.style = BROSSE_VIDE;
      canvas.Cercle({DX(xa(a)), y}, 4);
      point(xa(a), y, v, estSerie);
      xPrecedent = xa(a);
      yPrecedent = static_cast<double>(y) / facteurY;
      canvas.DeplacerVers(DX(xa(a)), y);
    }
  };
  for (int f = 0; f < N; ++f) {
    if (!entrepriseSelectionnee[I(f + 1)]) continue;
    // Firms of equal values would hide one another: each firm's line is raised by its index, one
    // screen dot a firm on every surface, and its circles with it, so that the line passes through
    // its own points. A colour too light for the ground is deepened, its hue kept.
    const Couleur couleur = CouleurTraitEntreprise(f);
    serie(SerieEntreprise(f), couleur, couleur, canvas.Points(f), false);
  }
  // The sum and the average are drawn at their values: nothing stands in their way.
  if (somme) serie(SerieSomme(), COULEUR_NOIR, COULEUR_NOIR, 0, true);
  if (moyenne) serie(SerieMoyenne(), COULEUR_MOYENNE, COULEUR_NOIR, 0, true);

  for (int a = d + 1; a <= AC; ++a) {
    const std::string texte = Msg("Graphique_dec") + " " + std::to_string(AnneeCalendaire(a));
    obstacles.Trait(xa(a), y0 - 4, xa(a), y0 + 5);
    obstacles.Zone({xa(a) - 10, hautAnnees,
                    xa(a) - 10 + static_cast<double>(canvas.LargeurTexte(texte)) / facteurX,
                    hautAnnees + static_cast<double>(canvas.HauteurTexte(texte)) / facteurY});
  }
  AxesEtUnite(canvas, obstacles);
  if (AC >= d + 1) EcrireNomsSeries(canvas, noms, places, xa(AC), obstacles);

  // Right of the point under it or over it, else left of it under it or over it.
  const double ecartX = std::max(4.0, rayonX + 1);
  const double ecartY = std::max(4.0, rayonY + 1);
  const auto ecrireValeur = [&](const ValeurPoint& p) {
    const std::string texte = TexteValeurGraphique(p.v);
    const double l = static_cast<double>(canvas.LargeurTexte(texte)) / facteurX;
    const double h = static_cast<double>(canvas.HauteurTexte(texte)) / facteurY;
    std::vector<Boite> candidats;
    for (const double gauche : {p.x + ecartX, p.x - ecartX - l})
      for (const double haut : {p.y + ecartY, p.y - ecartY - h})
        candidats.push_back({gauche, haut, gauche + l, haut + h});
    const std::optional<Boite> b = placeur.Placer(candidats, p.marque);
    if (!b) return;
    canvas.brosse = {COULEUR_FOND_VALEUR, BROSSE_PLEINE};
    canvas.SortieTexte(DX(b->gauche), DY(b->haut), texte);
    canvas.brosse.style = BROSSE_VIDE;
  };
  for (const ValeurPoint& p : valeursSeries) ecrireValeur(p);
  for (const ValeurPoint& p : valeursFirmes) ecrireValeur(p);

  if (legende != LEGENDE_SERIE) DessineLegende(canvas);
  canvas.stylo.style = StyleTrait::Continu;
  canvas.stylo.epaisseur = 1;
  canvas.brosse.style = BROSSE_VIDE;
}

void Graphique::AxesEtUnite(Canvas& canvas, Encombrement& autres) const {
  const double x0 = X0();
  const double y0 = Y0();
  autres.Trait(x0, hautGraphe - 8, x0, hautGraphe + hauteurGraphe);
  autres.Trait(x0, y0, x0 + largeurGraphe + 10, y0);
  for (const auto& [v, y] : Graduations()) autres.Trait(x0 - 2, y, x0 + 3, y);
  const std::string unite = Unite();
  if (unite.empty()) return;
  const double hu = static_cast<double>(canvas.HauteurTexte(unite)) / facteurY;
  autres.Zone({x0 + 8, hautGraphe - 8 - hu / 2,
               x0 + 8 + static_cast<double>(canvas.LargeurTexte(unite)) / facteurX, hautGraphe - 8 + hu / 2});
}

double Graphique::HautEtiquettesAnnees(double ecart) const {
  // Under the zero line, unless values below zero put the zero line inside the plot: the years
  // then go under the plot, where no curve and no value runs over them.
  const double bas = graduation.bas < 0 ? hautGraphe + hauteurGraphe : Y0();
  return bas + ecart;
}

namespace {

// The tops of labels `hauteur` high that want to stand at the tops `voulus`, apart from one another
// and within haut .. bas, each as near its wish as the others let it, in the order of their wishes.
std::vector<double> PlacerEtiquettes(const std::vector<double>& voulus, double hauteur, double haut,
                                     double bas) {
  const std::size_t n = voulus.size();
  std::vector<std::size_t> ordre(n);
  for (std::size_t i = 0; i < n; ++i) ordre[i] = i;
  std::stable_sort(ordre.begin(), ordre.end(),
                   [&](std::size_t a, std::size_t b) { return voulus[a] < voulus[b]; });
  // Where the room is short for every label, they close up to share it.
  const double pas =
      n > 0 ? std::max(1.0, std::min(hauteur, (bas - haut) / static_cast<double>(n))) : hauteur;
  // Labels that would touch form a block, centred on the places its labels want and kept within
  // the room; a block that then touches the one above joins it.
  struct Bloc {
    std::size_t premier;
    std::size_t nombre;
    double somme;  // of the tops wanted, each counted from the block's first
    double haut;
  };
  std::vector<Bloc> blocs;
  const auto placer = [&](Bloc& b) {
    const double longueur = pas * static_cast<double>(b.nombre);
    b.haut = std::clamp(b.somme / static_cast<double>(b.nombre), haut, std::max(haut, bas - longueur));
  };
  for (std::size_t k = 0; k < n; ++k) {
    Bloc b{k, 1, voulus[ordre[k]], 0};
    placer(b);
    while (!blocs.empty() && blocs.back().haut + pas * static_cast<double>(blocs.back().nombre) > b.haut) {
      Bloc a = blocs.back();
      blocs.pop_back();
      // Each label of b wants its top `pas` times its rank in the joined block below the block's top.
      double somme = a.somme;
      for (std::size_t j = 0; j < b.nombre; ++j)
        somme += voulus[ordre[b.premier + j]] - pas * static_cast<double>(a.nombre + j);
      b = Bloc{a.premier, a.nombre + b.nombre, somme, 0};
      placer(b);
    }
    blocs.push_back(b);
  }
  std::vector<double> places(n);
  for (const Bloc& b : blocs)
    for (std::size_t j = 0; j < b.nombre; ++j)
      places[ordre[b.premier + j]] = b.haut + pas * static_cast<double>(j);
  return places;
}

}  // namespace

std::vector<Graphique::NomSerie> Graphique::NomsSeries(Canvas& canvas) const {
  std::vector<NomSerie> noms;
  const int AC = std::min(AnneeCourante, NB_ANNEES_MAX);
  if (AC < Depuis() + 1) return noms;
  const bool surSerie = legende == LEGENDE_SERIE;
  for (int f = 0; f < NombreEntreprises; ++f) {
    if (!entrepriseSelectionnee[I(f + 1)]) continue;
    // The height of the last circle, raised as the firm's line is.
    const double y = static_cast<double>(DY(YV(Valeur(f, AC))) - canvas.Points(f)) / facteurY;
    noms.push_back(
        {surSerie ? EtiquetteSerie(f) : "(" + std::to_string(f + 1) + ")", y, CouleurTraitEntreprise(f)});
  }
  if (surSerie && somme) noms.push_back({Msg("Graphique_Somme"), YV(SerieSomme()[I(AC)]), COULEUR_NOIR});
  if (surSerie && moyenne)
    noms.push_back({Msg("Graphique_Moyenne"), YV(SerieMoyenne()[I(AC)]), COULEUR_MOYENNE});
  return noms;
}

std::vector<double> Graphique::PlacerNoms(Canvas& canvas, const std::vector<NomSerie>& noms) const {
  // A unit between two names.
  const double hauteur = static_cast<double>(canvas.HauteurTexte("(0)")) / facteurY + 1;
  std::vector<double> voulus;
  for (const NomSerie& n : noms) voulus.push_back(n.y - (hauteur - 1) / 2);
  // The names stay within the plot, clear of the axis and of the years' labels under it.
  const double bas = std::min(static_cast<double>(hautGraphe + hauteurGraphe), HautEtiquettesAnnees(0) - 1);
  return PlacerEtiquettes(voulus, hauteur, hautGraphe, bas);
}

bool Graphique::NomPres(Canvas& canvas, const NomSerie& nom, double place) const {
  const double texte = static_cast<double>(canvas.HauteurTexte("(0)")) / facteurY;
  return std::abs(place + texte / 2 - nom.y) <= kLignesNomMax * (texte + 1);
}

bool Graphique::NomsPres(Canvas& canvas, const std::vector<NomSerie>& noms,
                         const std::vector<double>& places) const {
  for (std::size_t i = 0; i < noms.size(); ++i)
    if (!NomPres(canvas, noms[i], places[i])) return false;
  return true;
}

int Graphique::LargeurDernieresValeurs(Canvas& canvas) const {
  const int AC = std::min(AnneeCourante, NB_ANNEES_MAX);
  int largeur = 0;
  const auto mesurer = [&](float v) {
    largeur = std::max(largeur, canvas.LargeurTexte(TexteValeurGraphique(v)) / facteurX);
  };
  for (int f = 0; f < NombreEntreprises; ++f)
    if (entrepriseSelectionnee[I(f + 1)]) mesurer(Valeur(f, AC));
  if (somme) mesurer(SerieSomme()[I(AC)]);
  if (moyenne) mesurer(SerieMoyenne()[I(AC)]);
  return largeur;
}

void Graphique::EcrireNomsSeries(Canvas& canvas, const std::vector<NomSerie>& noms,
                                 const std::vector<double>& places, double xPoint, Encombrement& obstacles) {
  const double texte = static_cast<double>(canvas.HauteurTexte("(0)")) / facteurY;
  const bool aDroite = legende == LEGENDE_SERIE;
  const int largeurValeurs = aDroite ? LargeurDernieresValeurs(canvas) : 0;
  for (std::size_t i = 0; i < noms.size(); ++i) {
    // A number that cannot stand near its point is left out: the legend box names the series.
    if (!NomPres(canvas, noms[i], places[i])) continue;
    const int largeur = canvas.LargeurTexte(noms[i].texte) / facteurX;
    // On the series the names follow the last values; as numbers they stand just left of the
    // last points, which the values leave free.
    const double x = aDroite ? xPoint + 4 + largeurValeurs + 8 : xPoint - 6 - largeur;
    const double milieu = places[i] + texte / 2;
    // A name moved off its point's height is tied to it by a thin line in its series' colour.
    if (std::abs(milieu - noms[i].y) > texte / 2) {
      canvas.stylo = {noms[i].couleur, 1, StyleTrait::Continu};
      const double depart = aDroite ? xPoint + 4 : xPoint - 4;
      const double arrivee = aDroite ? x : x + largeur;
      canvas.Ligne({DX(depart), DY(noms[i].y)}, {DX(arrivee), DY(milieu)});
      obstacles.Trait(depart, noms[i].y, arrivee, milieu);
    }
    canvas.brosse = {COULEUR_FOND_SERIE, BROSSE_PLEINE};
    canvas.SortieTexte(DX(x), DY(places[i]), noms[i].texte);
    canvas.brosse.style = BROSSE_VIDE;
    obstacles.Zone({x, places[i], x + largeur, places[i] + texte});
  }
  canvas.stylo = {COULEUR_NOIR, 1, StyleTrait::Continu};
}

void Graphique::DessineLegende(Canvas& canvas) {
  const int N = NombreEntreprises;
  int X0 = gaucheGraphe;
  int Y0 = hautGraphe + hauteurGraphe + 22;
  if (legende == LEGENDE_DROITE) {
    X0 = gaucheGraphe + largeurGraphe + margeDroite;
    Y0 = hautGraphe + 50;
  }
  canvas.brosse = {COULEUR_BLANC, BROSSE_PLEINE};
  canvas.stylo = {COULEUR_NOIR, 1, StyleTrait::Continu};
  canvas.Rectangle(
      {X0 * facteurX, Y0 * facteurY, (X0 + largeurLegende) * facteurX, (Y0 + hauteurLegende + 4) * facteurY});
  canvas.brosse = {COULEUR_BLANC, BROSSE_VIDE};

  const bool barres = typeGraphique == GRAPHIQUE_BARRES;
  int cx = 0;
  int cy = 0;
  int surLaLigne = 0;
  for (int n = 0; n <= N + 1; ++n) {
    const bool firme = n < N && entrepriseSelectionnee[I(n + 1)];
    const bool estSomme = n == N && somme;
    const bool estMoyenne = n == N + 1 && moyenne && !barres;
    if (!firme && !estSomme && !estMoyenne) continue;
    const int ex = X0 + cx;
    const int ey = Y0 + cy;
    if (barres) {
      if (firme) {
        canvas.stylo.couleur = CouleurTraitEntreprise(n);
        canvas.brosse = {
            StyleEntreprise[n] == BROSSE_PLEINE ? CouleurEntreprise[n] : CouleurTraitEntreprise(n),
            StyleEntreprise[n]};
      } else {
        canvas.stylo.couleur = COULEUR_NOIR;
        canvas.brosse = {COULEUR_NOIR, BROSSE_DIAGONALE_DESCENDANTE};
      }
      canvas.Rectangle(
          {(ex + 2) * facteurX, (ey + 6) * facteurY, (ex + 14) * facteurX, (ey + 18) * facteurY});
      canvas.brosse = {COULEUR_BLANC, BROSSE_VIDE};
    } else {
      canvas.stylo.couleur = firme ? CouleurTraitEntreprise(n) : estSomme ? COULEUR_NOIR : COULEUR_MOYENNE;
      canvas.stylo.epaisseur = 2;
      canvas.Ligne({(ex + 2) * facteurX, (ey + 10) * facteurY}, {(ex + 6) * facteurX, (ey + 10) * facteurY});
      canvas.stylo.epaisseur = 1;
      canvas.Cercle({(ex + 10) * facteurX, (ey + 10) * facteurY}, 4);
    }
    const std::string texte = firme      ? std::to_string(n + 1) + " - " + NomEntreprise[n]
                              : estSomme ? Msg("Graphique_Somme")
                                         : Msg("Graphique_Moyenne");
    canvas.brosse = {COULEUR_BLANC, BROSSE_PLEINE};
    canvas.SortieTexte((ex + 17) * facteurX, (ey + 5) * facteurY, texte);
    canvas.brosse.style = BROSSE_VIDE;
    if (legende == LEGENDE_DROITE) {
      cy += hauteurTexte + 4;
    } else {
      cx += largeurEntreeLegende + 4;
      if (++surLaLigne >= colonnesLegende) {
        surLaLigne = 0;
        cx = 0;
        cy += hauteurTexte + 4;
      }
    }
  }
}

void Graphique::DessineBarres(Canvas& canvas, int gauche, int haut, int largeur, int hauteur) {
  if (tableCourante == nullptr) return;
  legende = PositionLegende;
  PreparerAxes(canvas, gauche, haut, largeur, hauteur, false);
  const int d = Depuis();
  const int AC = std::min(AnneeCourante, NB_ANNEES_MAX);
  const int N = NombreEntreprises;

  // Names on the series stand inside the bars: no room is kept for them.
  PoserZoneGraphe(100, 0);
  echelleX = AnneeCourante == 0 ? 1.0f : static_cast<float>(largeurGraphe / std::max(1, AnneeCourante - d));

  DessineAxeY(canvas, false);
  canvas.brosse.style = BROSSE_VIDE;
  DessineGraduations(canvas);

  const double x0 = X0();
  const double y0 = Y0();
  const int bw = TronquerEntier(static_cast<double>(echelleX) / (somme ? N + 2 : N + 1));
  const auto sa = [&](int a) { return x0 + (a - 1 - d) * static_cast<double>(echelleX); };
  const auto sommes = SerieSomme();

  // A bar's value is written beyond its end, centred on it; what the labels must keep clear of is
  // gathered as the bars are drawn, and the labels are placed once every bar stands.
  // The labels stay right of the vertical axis, within the room the chart is given above the plot,
  // and above the years or the plot's foot.
  const Boite cadre{x0 + 1, static_cast<double>(hautGraphe - HauteurAuDessus(canvas)),
                    x0 + largeurGraphe + kRelief, static_cast<double>(hautGraphe + hauteurGraphe)};
  PlaceurEtiquettes placeur(cadre, 1, facteurX, facteurY);
  Encombrement& obstacles = placeur.Obstacles();
  struct ValeurBarre {
    double centre;
    double bout;
    float v;
    int marque;
  };
  std::vector<ValeurBarre> valeursSomme;
  std::vector<ValeurBarre> valeursFirmes;
  // A bar, as what the labels keep clear of and as the mark its value is read against: its front,
  // the faces of its relief, and its column on the other side of the zero line as far as a value
  // written beyond its foot reaches, which is read as the bar's.
  const double pied = kRelief + 2 * kEcartEtiquette +
                      static_cast<double>(canvas.LargeurTexte(TexteValeurGraphique(-graduation.haut - 1))) /
                          std::min(facteurX, facteurY);
  const auto barre = [&](double x1, double x2, float v) {
    obstacles.Barre(x1, x2, YV(v), y0, kRelief);
    const double haut = std::min(YV(v), y0);
    const double bas = std::max(YV(v), y0);
    const Boite auDela = v > 0 ? Boite{x1, y0, x2, y0 + pied} : Boite{x1, y0 - pied, x2, y0};
    return placeur.Marque({{x1, haut, x2, bas},
                           {x1, haut - kRelief, x2 + kRelief, haut},
                           {x2, haut - kRelief, x2 + kRelief, bas - kRelief},
                           auDela});
  };
  for (int a = d + 1; a <= AC; ++a) {
    for (int f = 0; f < N; ++f) {
      if (!entrepriseSelectionnee[I(f + 1)]) continue;
      const float v = Valeur(f, a);
      if (v == 0) continue;
      const Rect r{DX(sa(a) + bw * (f + 0.5)), DY(YV(v)), DX(sa(a) + bw * (f + 1.5) - 1), DY(y0)};
      DessineBarre(canvas, r, v, StyleEntreprise[f], CouleurEntreprise[f]);
      valeursFirmes.push_back(
          {sa(a) + (f + 1) * bw, YV(v), v, barre(sa(a) + bw * (f + 0.5), sa(a) + bw * (f + 1.5) - 1, v)});
    }
    if (somme && sommes[I(a)] != 0) {
      const float v = sommes[I(a)];
      const Rect r{DX(sa(a) + bw * (N + 0.5)), DY(YV(v)), DX(sa(a) + bw * (N + 1.5)), DY(y0)};
      DessineBarre(canvas, r, v, BROSSE_DIAGONALE_DESCENDANTE, COULEUR_NOIR);
      valeursSomme.push_back(
          {sa(a) + (N + 1) * bw, YV(v), v, barre(sa(a) + bw * (N + 0.5), sa(a) + bw * (N + 1.5), v)});
      if (legende == LEGENDE_SERIE) EcrireDansBarre(canvas, r, Msg("Graphique_Somme"), 15);
    }
  }

  // On the series the names stand inside the bars.
  if (legende == LEGENDE_SERIE) {
    for (int f = 0; f < N; ++f) {
      if (!entrepriseSelectionnee[I(f + 1)]) continue;
      for (int a = d + 1; a <= AC; ++a) {
        const float v = Valeur(f, a);
        if (v == 0) continue;
        const Rect r{DX(sa(a) + bw * (f + 0.5)), DY(YV(v)), DX(sa(a) + bw * (f + 1.5)), DY(y0)};
        EcrireDansBarre(canvas, r, NomEntreprise[f], 0);
      }
    }
  }

  // The years' labels and ticks, the axes and the unit: the values keep clear of them.
  const double hautAnnees = HautEtiquettesAnnees(2);
  const auto texteAnnee = [&](int a) {
    return Msg("Graphique_dec") + " " + std::to_string(AnneeCalendaire(a));
  };
  for (int a = d + 1; a <= AC; ++a) {
    const double x = x0 + (a - d) * static_cast<double>(echelleX);
    obstacles.Trait(x, y0 - 4, x, y0 + 4);
    const std::string texte = texteAnnee(a);
    obstacles.Zone({sa(a) + 10, hautAnnees,
                    sa(a) + 10 + static_cast<double>(canvas.LargeurTexte(texte)) / facteurX,
                    hautAnnees + static_cast<double>(canvas.HauteurTexte(texte)) / facteurY});
  }
  AxesEtUnite(canvas, obstacles);
  obstacles.Trait(x0 + largeurGraphe + 6, y0 - 3, x0 + largeurGraphe + 10, y0);
  obstacles.Trait(x0 + largeurGraphe + 10, y0, x0 + largeurGraphe + 5, y0 + 3);

  // A label's box, halo included, across and down, written level or upright.
  const auto mesure = [&](const std::string& texte, bool debout) {
    const double l = static_cast<double>(canvas.LargeurTexte(texte));
    const double h = static_cast<double>(canvas.HauteurTexte(texte));
    return debout ? std::pair{h / facteurX + 1, l / facteurY + 1}
                  : std::pair{l / facteurX + 1, h / facteurY + 1};
  };
  // Beyond the bar's end (or, `auPied`, beyond its foot on the other side of the zero line), moved
  // further out past the bars in its way but not far.
  const auto auBout = [&](std::vector<Boite>& candidats, const ValeurBarre& e, bool debout, bool auPied) {
    const auto [l, h] = mesure(TexteValeurGraphique(e.v), debout);
    const bool dessus = (e.v > 0) != auPied;
    const double depart = auPied ? y0 : e.bout;
    for (double ecart = kEcartEtiquette; ecart <= kRelief + 2 * kEcartEtiquette + h; ecart += 1) {
      const double haut = dessus ? depart - ecart - h : depart + ecart;
      candidats.push_back({e.centre - l / 2, haut, e.centre + l / 2, haut + h});
    }
  };
  // Level beside the bar's end, left of the bar.
  const auto aGauche = [&](std::vector<Boite>& candidats, const ValeurBarre& e) {
    const auto [l, h] = mesure(TexteValeurGraphique(e.v), false);
    const double droite = e.centre - bw / 2.0 - kEcartEtiquette;
    const double haut = e.v > 0 ? e.bout : e.bout - h;
    candidats.push_back({droite - l, haut, droite, haut + h});
  };
  // The candidates of one way of writing, then of the next.
  const auto ecrire = [&](const ValeurBarre& e,
                          const std::vector<std::pair<std::vector<Boite>, bool>>& facons) {
    for (const auto& [candidats, debout] : facons) {
      if (const std::optional<Boite> b = placeur.Placer(candidats, e.marque)) {
        EcrireValeurBarre(canvas, b->gauche, b->haut, b->bas, e.v, debout);
        return;
      }
    }
  };
  // The sum's values first: level at the bar's end where they fit, else upright, else level beside
  // the end, else level beyond the foot. The firms' values all the one way: level when each fits
  // over its own bar, upright when the bars are too narrow for that (level otherwise), at the end or
  // else beyond the foot. A value read as another bar's, nearer to it than to its own, is left out;
  // the read-out, the curves and a later first year give it.
  for (const ValeurBarre& e : valeursSomme) {
    std::vector<Boite> niveau, debout, gauche, pied;
    auBout(niveau, e, false, false);
    auBout(debout, e, true, false);
    aGauche(gauche, e);
    auBout(pied, e, false, true);
    ecrire(e, {{niveau, false}, {debout, true}, {gauche, false}, {pied, false}});
  }
  double largeurValeur = 0;
  for (const ValeurBarre& e : valeursFirmes)
    largeurValeur = std::max(largeurValeur, mesure(TexteValeurGraphique(e.v), false).first);
  const bool large = largeurValeur + 2 <= bw;
  const bool droites = !large && mesure("0", true).first + 2 <= bw;
  for (const ValeurBarre& e : valeursFirmes) {
    std::vector<Boite> bout, pied;
    auBout(bout, e, droites, false);
    auBout(pied, e, droites, true);
    ecrire(e, {{bout, droites}, {pied, droites}});
  }

  canvas.stylo = {COULEUR_NOIR, 1, StyleTrait::Continu};
  for (int a = d + 1; a <= AC; ++a) {
    const double x = x0 + (a - d) * static_cast<double>(echelleX);
    canvas.Ligne({DX(x), DY(y0 - 4)}, {DX(x), DY(y0 + 4)});
    canvas.SortieTexte(DX(sa(a) + 10), DY(hautAnnees), texteAnnee(a));
  }
  DessineAxeX(canvas);
  // The reliefs of the tallest bars rise past the plot's top: the unit is written over them, on a
  // ground of its own.
  DessineUnite(canvas, BROSSE_PLEINE);
  if (legende != LEGENDE_SERIE) DessineLegende(canvas);
  canvas.brosse.style = BROSSE_VIDE;
}

void Graphique::EcrireDansBarre(Canvas& canvas, const Rect& r, const std::string& texte, int leve) {
  const int gauche = std::min(r.gauche, r.droite);
  const int droite = std::max(r.gauche, r.droite);
  const int haut = std::min(r.haut, r.bas);
  const int bas = std::max(r.haut, r.bas);
  const int mx = 2 * facteurX;
  const int my = 2 * facteurY;
  const int l = canvas.LargeurTexte(texte);
  const int h = canvas.HauteurTexte(texte);
  const int milieuX = (gauche + droite) / 2;
  const int milieuY = (haut + bas) / 2;
  // A bar's ground runs from white to its colour, or is hatched: the name stands on a ground of its
  // own, as the names at the ends of the curves do, to be read on any bar.
  canvas.brosse = {COULEUR_FOND_SERIE, BROSSE_PLEINE};
  canvas.police.couleur = COULEUR_NOIR;
  if (l + 2 * mx <= droite - gauche && h + 2 * my <= bas - haut) {
    // Level, hanging from the middle of the bar (raised by `leve`), within it.
    const int y = std::clamp(milieuY - leve * facteurY, haut + my, bas - my - h);
    canvas.SortieTexte(milieuX - l / 2, y, texte);
  } else if (h + 2 * facteurX <= droite - gauche) {
    // A bar too narrow for the name carries it upright, cut with a sign where the bar is too short,
    // and none where not even the cut name fits; the room a line keeps over its letters is margin
    // enough across.
    const std::string coupe = TronquerTexte(canvas, texte, bas - haut - 2 * my);
    const int lc = canvas.LargeurTexte(coupe);
    if (lc <= bas - haut - 2 * my) {
      canvas.police.orientation = 900;
      canvas.SortieTexte(milieuX - h / 2, std::clamp(milieuY + lc / 2, haut + my + lc, bas - my), coupe);
      canvas.police.orientation = 0;
    }
  }
  canvas.brosse.style = BROSSE_VIDE;
}

void Graphique::EcrireValeurBarre(Canvas& canvas, double gauche, double haut, double bas, float v,
                                  bool debout) {
  const std::string texte = TexteValeurGraphique(v);
  // Written twice on a clear brush, in white and then in black one unit right and lower, which
  // outlines it.
  canvas.brosse.style = BROSSE_VIDE;
  canvas.police.orientation = debout ? 900 : 0;
  const double y = debout ? bas - 1 : haut;
  canvas.police.couleur = COULEUR_BLANC;
  canvas.SortieTexte(DX(gauche), DY(y), texte);
  canvas.police.couleur = COULEUR_NOIR;
  canvas.SortieTexte(DX(gauche + 1), DY(y + 1), texte);
  canvas.police.orientation = 0;
}

void Graphique::DessineBarre(Canvas& canvas, Rect r, float v, std::uint8_t style, Couleur couleur) {
  const Rect normal{std::min(r.gauche, r.droite), std::min(r.haut, r.bas), std::max(r.gauche, r.droite),
                    std::max(r.haut, r.bas)};
  // A colour too light for the ground keeps its fill and is outlined, and hatched, deeper.
  const Couleur trait = CouleurTraitLisible(couleur, COULEUR_FOND_GRAPHIQUE);
  if (style != BROSSE_PLEINE) {
    canvas.brosse = {COULEUR_BLANC, BROSSE_PLEINE};
    canvas.stylo = {COULEUR_BLANC, 1, StyleTrait::Continu};
    canvas.Rectangle(normal);
    canvas.brosse = {trait, style};
    canvas.stylo.couleur = trait;
    canvas.Rectangle(normal);
  } else {
    canvas.brosse = {couleur, BROSSE_PLEINE};
    canvas.stylo = {couleur, 1, StyleTrait::Continu};
    RemplitDegrade(canvas, r.gauche, r.haut, r.droite, r.bas, r.haut > r.bas ? -1 : 1, trait);
  }
  canvas.brosse = {COULEUR_BLANC, BROSSE_PLEINE};
  DessineRelief(canvas, r.gauche, r.haut, r.droite, r.bas, v, couleur);
  canvas.brosse = {COULEUR_BLANC, BROSSE_VIDE};
}

void Graphique::DessineRelief(Canvas& canvas, int x1, int y1, int x2, int y2, float v, Couleur couleur) {
  const int dx = 20 * facteurX;
  const int dy = 20 * facteurY;
  const Couleur l = CouleurClaire(couleur);
  const Couleur trait = CouleurTraitLisible(couleur, COULEUR_FOND_GRAPHIQUE);
  const bool remplir = std::abs(y1 - y2) > facteurY;
  const auto contour = [&](std::initializer_list<Point> points) {
    canvas.stylo = {trait, 1, StyleTrait::Continu};
    canvas.brosse.style = BROSSE_PLEINE;
    const Point* p = points.begin();
    canvas.DeplacerVers(p->x, p->y);
    for (++p; p != points.end(); ++p) canvas.LigneVers(p->x, p->y);
  };
  if (v > 0) {
    canvas.brosse.couleur = l;
    if (remplir)
      RemplitParallelogramme({x1 + dx, y1 - dy}, {x2 + dx, y1 - dy}, {x1, y1}, {x2, y1}, canvas, l);
    contour({{x1, y1}, {x1 + dx, y1 - dy}, {x2 + dx, y1 - dy}, {x2, y1}, {x1, y1}});
  }
  canvas.brosse = {l, BROSSE_PLEINE};
  if (remplir) RemplitParallelogramme({x2, y1}, {x2 + dx, y1 - dy}, {x2, y2}, {x2 + dx, y2}, canvas, l);
  contour({{x2 + dx, y1 - dy}, {x2 + dx, y2 - dy}, {x2, y2}, {x2, y1}, {x2 + dx, y1 - dy}});
  if (v < 0) {
    if (remplir)
      RemplitParallelogramme({x1 + dx, y2 - dy}, {x2 + dx, y2 - dy}, {x1, y2}, {x2, y2}, canvas, l);
    contour({{x1, y2}, {x1 + dx, y2 - dy}, {x2 + dx, y2 - dy}, {x2, y2}, {x1, y2}});
  }
}

void Graphique::DessineCamembert(Canvas& canvas, int gauche, int haut, int largeur, int hauteur) {
  // 2π as the pie has always taken it.
  constexpr double kDeuxPi = 6.2831854;
  const double r = static_cast<double>(std::max(0, std::min(largeur, hauteur) / 2));
  hautGraphe = haut;
  gaucheGraphe = gauche;
  hauteurGraphe = hauteur;
  largeurGraphe = largeur;
  if (tableCourante == nullptr) return;
  const int N = NombreEntreprises;
  const int y = std::clamp((anneeListe < 0 ? 0 : anneeListe) + 1, 0, NB_ANNEES_MAX);
  std::array<float, NB_ENTREPRISES_MAX + 1> cumul{};
  for (int f = 0; f < N; ++f) {
    const float v = Valeur(f, y);
    cumul[I(f + 1)] = v >= 0 ? cumul[I(f)] + v : cumul[I(f)];
  }
  const float T = cumul[I(N)];
  canvas.brosse.style = BROSSE_VIDE;
  if (T == 0) {
    canvas.police.taille += 4;
    canvas.SortieTexte(150, 200, Msg("Graphique_Pasdecamembertaffichable"));
    canvas.police.taille -= 4;
  }
  const double cx = 150 + r;
  const double cy = haut + r;
  for (int f = 0; f < N && T != 0 && std::isfinite(T); ++f) {
    if (!entrepriseSelectionnee[I(f + 1)] || !(cumul[I(f + 1)] != cumul[I(f)])) continue;
    const double a = cumul[I(f)];
    const double b = cumul[I(f + 1)];
    // A slice too light for the ground keeps its fill, outlined (and hatched) deeper.
    canvas.brosse = {StyleEntreprise[f] == BROSSE_PLEINE ? CouleurEntreprise[f] : CouleurTraitEntreprise(f),
                     StyleEntreprise[f]};
    canvas.stylo = {CouleurTraitEntreprise(f), 1, StyleTrait::Continu};
    if (b == T && a == 0) {
      canvas.Ellipse({DX(150), DY(haut), DX(2 * r + 150), DY(haut + 2 * r)});
    } else {
      // The wedge from angle 2πa/T to 2πb/T, clockwise on the screen from 3 o'clock: y grows
      // downwards, so a growing angle turns clockwise.
      const double debut = kDeuxPi * a / T;
      const double fin = kDeuxPi * b / T;
      const double rayonEcran = r * std::max(facteurX, facteurY);
      const int pas = std::max(2, static_cast<int>(std::ceil((fin - debut) * rayonEcran / 3)));
      std::vector<Point> sommets;
      sommets.reserve(static_cast<std::size_t>(pas) + 2);
      sommets.push_back({DX(cx), DY(cy)});
      for (int i = 0; i <= pas; ++i) {
        const double t = debut + (fin - debut) * i / pas;
        sommets.push_back({DX(std::cos(t) * r + cx), DY(std::sin(t) * r + cy)});
      }
      canvas.Polygone(sommets);
    }
    canvas.brosse = {COULEUR_BLANC, BROSSE_VIDE};
    const double m = kDeuxPi * (a + (b - a) * 0.5) / T;
    canvas.DeplacerVers(DX(cx + r * std::cos(m)), DY(cy + r * std::sin(m)));
    const int labelX = std::cos(m) > 0 ? TronquerEntier(2 * r + 150 + 50) : 50;
    const int labelY = TronquerEntier(cy + r * std::sin(m));
    canvas.LigneVers(labelX * facteurX, labelY * facteurY);
    const int pourcent = TronquerEntier((b - a) / T * 100);
    canvas.SortieTexte((labelX - 30) * facteurX, labelY * facteurY,
                       LibelleDeuxPoints(Msg("Graphique_entreprise") + " " + std::to_string(f + 1)) + " " +
                           Pourcentage(std::to_string(pourcent)));
  }
  listeVisible = true;
}

// --- Printing ---

int FacteurImpression(int page, int fenetre) {
  if (fenetre <= 0) return 1;
  return std::max(1, page / fenetre);
}

DocumentGraphique::DocumentGraphique(Graphique& graphique_, std::string critere_, std::string variable_)
    : graphique(graphique_), critere(std::move(critere_)), variable(std::move(variable_)) {}

std::string DocumentGraphique::Titre() const {
  return NomPartie() + " - " + Msg("Graphique_Impression_Title") + " - " + variable + " - " +
         std::to_string(AnneeCalendaire(AnneeCourante));
}

std::string DocumentGraphique::NomFichier() const {
  return Composer(Msg("Graphique_NomFichier"), {AnneeCalendaire(AnneeCourante)});
}

void DocumentGraphique::DessinerPages(SortieImpression& sortie) {
  Graphique& g = graphique;
  // The factors go back to the screen's whatever happens on the page.
  struct RetourEcran {
    Graphique& g;
    ~RetourEcran() {
      g.facteurX = 1;
      g.facteurY = 1;
    }
  } retour{g};
  const int W = g.largeurFenetre;
  const int H = g.hauteurFenetre;
  g.facteurX = FacteurImpression(sortie.LargeurPage(), W);
  g.facteurY = FacteurImpression(sortie.HauteurPage(), H);
  Canvas& canvas = sortie.CanvasImprimante();
  canvas.police = Police{};
  canvas.stylo = Stylo{};
  canvas.brosse = {COULEUR_BLANC, BROSSE_VIDE};
  const int l0 = ImprimerEntetePage(
      canvas, 80, 80,
      Msg("Graphique_GraphiquePourDecembre") + " " + std::to_string(AnneeCalendaire(AnneeCourante)), "", 0);
  canvas.SortieTexte(70 * g.facteurX, 80 * (l0 + 2),
                     LibelleDeuxPoints(Msg("Graphique_NatureDeLaVariable")) + " " + critere);
  canvas.SortieTexte(400 * g.facteurX, 80 * (l0 + 2),
                     LibelleDeuxPoints(Msg("Graphique_Variable")) + " " + variable);
  const int l = l0 + 6;
  int haut = 10 * l;
  if (g.typeGraphique == GRAPHIQUE_CAMEMBERT) {
    // One factor for both directions, so that the circle stays round; the smaller factor would
    // bring the circle's top up into the line above, which it starts under.
    g.facteurX = g.facteurY = std::min(g.facteurX, g.facteurY);
    haut = std::max(haut, (80 * (l0 + 4) + g.facteurY - 1) / g.facteurY);
  }
  g.DessineType(canvas, 50, haut, W - 60, H - haut - 30);
}

bool ImprimerGraphique(Graphique& graphique, const std::string& critere, const std::string& variable,
                       SortieImpression& sortie) {
  DocumentGraphique document(graphique, critere, variable);
  const bool imprime = ImprimerDocument(document, sortie);
  graphique.facteurX = 1;
  graphique.facteurY = 1;
  if (imprime) {
    AnnoncerImpression(sortie, "Graphique_EnvoieImprimante", "Graphique_EnvoieImprimante_Title");
    return true;
  }
  SignalerEchecImpression(sortie, "Graphique « " + variable + " » non imprimé", "Graphique_EchecImpression",
                          "Graphique_EchecImpression_Title");
  return false;
}

}  // namespace tn
