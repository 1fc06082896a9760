/*
 * Draws a firm's staff report for the current year from the top down, with y as a running line
 * number that the lambdas of DessinerRH share and move. Before a block is drawn, besoin passes y
 * and hautCadre to SautDePage and takes back the line to go on from; px and py then turn columns
 * and lines into pixels. The figures come from global tables indexed by firm and year, which are
 * read and left unchanged. The section title sets hautCadre and FermerSection needs it at the end,
 * so it must be carried through the page breaks in between.
 */
#include "reports/SectionRH.h"

#include <array>
#include <string>
#include <utility>

#include "model/GameData.h"
#include "services/ChampNombre.h"
#include "services/Messages.h"
#include "services/TextesNiveaux.h"
#include "services/Toolbox.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// Room asked before each block: the workforce table asks for its years plus its two header lines.
constexpr int kBesoinClimat = 5;
// Covers the title and the under-activity note, which is drawn without a request of its own.
constexpr int kBesoinTitreNotes = 4;
// Two lines, so that the pair of strike sentences stays together; a one-line note asks for the
// same room.
constexpr int kBesoinNote = 2;
// The block draws nine lines: its title, seven components and the total.
constexpr int kBesoinDecomposition = 10;

// The smallest editions play without the workforce decisions: no workforce table, and no note
// about experience, new workers, the climate's days, the wage rise or strikes.
bool EditionSansMainOeuvre() {
  // DessinerRH asks this twice, before the workforce table and before the notes on days, wages and
  // strikes. The climate table and the workers' claims do not depend on it.
  return EditionCode == 5 || EditionCode == 6 || EditionCode == 7;
}

// Gives bare digits, for calendar years and seniorities; quantities go through FormaterValeur
// instead.
std::string EntierRH(int valeur) {
  return std::to_string(valeur);
}

}  // namespace TN_FICHIER
}  // namespace

float DessinerRH(Rapport& rapport, Canvas& canvas, float uniteX, float hauteurLigne, float y, bool imprimante,
                 int f, float* hautCadre, bool continu) {
  // Years count from 1: slot a stands for calendar year AnneeInitiale + a - 1, so with a first
  // year of 2000, slot 3 is 2002.
  const int a = AnneeCourante;
  const int ux = TronquerEntier(X(uniteX));
  const int hl = TronquerEntier(X(hauteurLigne));
  const auto px = [&](float colonne) { return Pixel(colonne, uniteX); };
  const auto py = [&](float ligne) { return Pixel(ligne, hauteurLigne); };
  // Must run before a block reads y or draws: the page break may hand back another y, and a
  // position saved earlier would then belong to the previous page.
  const auto besoin = [&](int lignes) {
    y = rapport.SautDePage(lignes, canvas, y, imprimante, hautCadre, hl, ux, continu);
  };
  // Moves y down one line. The style is reset to none rather than restored, so a style set before
  // the title does not outlast it.
  const auto titre = [&](float colonne, const std::string& texte) {
    canvas.police.style |= STYLE_GRAS;
    canvas.SortieTexte(px(colonne), py(y), texte);
    canvas.police.style = STYLE_AUCUN;
    y += 1;
  };
  const auto note = [&](float colonne, const std::string& texte) {
    canvas.SortieTexte(px(colonne), py(y), texte);
    y += 1;
  };
  // de and jusqua are indexes into positions, not columns. The line is passed in and y stays put,
  // so the cells of a row can be written in turn before the caller moves on.
  const auto cellule = [&](const float* positions, int de, int jusqua, float ligne,
                           const std::string& texte) {
    Rapport::EcrireTexte(canvas, px(positions[de]), px(positions[jusqua]), py(ligne), texte,
                         ALIGNEMENT_CENTRE);
  };
  // Converts to the display currency before rounding to the decimals asked for.
  const auto montant = [&](float valeur, int decimales) {
    return FormaterValeur(rapport.VersMonnaie(valeur), decimales, false, SeparateurDecimal());
  };
  // Expected in the singular: the table title and the notes append the plural s themselves.
  const std::string& salarie = NomSalarie;

  *hautCadre = static_cast<float>(
      DessinerTitreSection(canvas, 1, py(y), ux, hl, Msg("Rapports_RAPPORTRESOURCESHUMAINES")));
  y += 2;

  if (!TN_FICHIER::EditionSansMainOeuvre()) {
    besoin(a + 2);
    // The workforce table, then one column unit further the seniority table; the bonus column,
    // when the game has one, pushes the seniority table six columns to the right.
    const bool prime = autorisePrimeAnnuelle != 0;
    // Twelve slots because the bonus layout uses index 11. The table title below is centred on
    // columns 1 to 65 and has to read p[10] before the seniority bounds overwrite the end of the
    // array.
    std::array<float, 12> p = {1, 5, 12, 19, 26, 35, 41, 47, 53, 59, 65, 0};
    canvas.police.style |= STYLE_GRAS;
    Rapport::EcrireTexte(canvas, px(p[0]), px(p[10]), py(y), MajusculeInitiale(salarie) + "s",
                         ALIGNEMENT_CENTRE);
    canvas.police.style = STYLE_AUCUN;
    y += 1;
    // Both header lines are fixed here, after the page break and the title line, as y does not
    // move again until the headers and frames are drawn.
    const float h1 = y;
    const float h2 = y + 1;
    // A null first key leaves the upper header line blank and puts the text on the lower one, next
    // to the figures. It reads p when called, so the seniority headers have to wait until their
    // bounds are set.
    const auto entete = [&](int de, const char* cle1, const char* cle2) {
      if (cle1 != nullptr) cellule(p.data(), de, de + 1, h1, Msg(cle1));
      cellule(p.data(), de, de + 1, h2, Msg(cle2));
    };
    entete(0, nullptr, "Rapports_Annee");
    entete(1, nullptr, "Rapports_Embauche");
    entete(2, nullptr, "Rapports_Licenciement");
    entete(3, nullptr, "Rapports_RH_SalaireMensuel");
    entete(4, "Rapports_RH_SalaireMensuelMoyenMarche1", "Rapports_RH_SalaireMensuelMoyenMarche2");
    // c hands out the column indexes that follow the market wage. Without the bonus the firm's and
    // the sector's headcounts take columns 5 and 6; with it they take 6 and 7.
    int c = 5;
    if (prime) entete(c++, "Rapports_RH_PrimeAnnuelle1", "Rapports_RH_PrimeAnnuelle2");
    const int effectifEntreprise = c++;
    const int effectifSecteur = c++;
    entete(effectifEntreprise, "Rapports_RH_Total_Dans", "Rapports_RH_Total_lentreprise");
    entete(effectifSecteur, "Rapports_RH_Total_Dans", "Rapports_RH_Total_lesecteur");
    const int finEffectifs = c;  // 7, or 8 with the bonus
    // The three bounds follow from the workforce table's right edge, after a gap of one unit.
    // Without the bonus that edge is p[7] = 47 and the bounds are 48, 54 and 59; with it the edge
    // is p[8] = 53 and they are 54, 60 and 65.
    p[finEffectifs + 1] = p[finEffectifs] + 1;
    p[finEffectifs + 2] = p[finEffectifs + 1] + 6;
    p[finEffectifs + 3] = p[finEffectifs + 2] + 5;
    const int anciennete = finEffectifs + 1;
    entete(anciennete, nullptr, "Rapports_Anciennete");
    entete(anciennete + 1, nullptr, "Rapports_NombreOuvriers1");

    DessinerTableau(canvas, y, p, 0, finEffectifs, 2, a, ux, hl, 1);
    DessinerTableau(canvas, y, p, anciennete, anciennete + 2, 2, a, ux, hl, 1);
    y += 2;

    for (int annee = 1; annee <= a; ++annee) {
      // The seniority table reads from the longest seniority down, beside the years in order.
      const int s = a - annee + 1;
      cellule(p.data(), 0, 1, y, TN_FICHIER::EntierRH(AnneeInitiale + annee - 1));
      cellule(p.data(), 1, 2, y, FormaterValeur(EMB[f][annee], 0));
      cellule(p.data(), 2, 3, y, FormaterValeur(LIC[f][annee], 0));
      // A wage is a price: in another display currency it keeps its cents.
      cellule(p.data(), 3, 4, y, rapport.TextePrix(SAL[f][annee], 0));
      cellule(p.data(), 4, 5, y, rapport.TextePrix(SALMOY[annee], 1));
      if (prime) cellule(p.data(), 5, 6, y, montant(PrimeAnnuelleSaisie[f][annee], 1));
      cellule(p.data(), effectifEntreprise, effectifEntreprise + 1, y,
              FormaterValeur(NOMBREDOUVRIER[f][annee], 0));
      cellule(p.data(), effectifSecteur, effectifSecteur + 1, y,
              FormaterValeur(NOMBREDOUVRIERTOTAL[annee], 0));
      cellule(p.data(), anciennete, anciennete + 1, y, TN_FICHIER::EntierRH(s));
      // The seniority row is read from the current year a, whatever year stands at its left. With
      // a = 3 the rows show seniorities 3, 2 and 1, taken from slots 2, 1 and 0.
      cellule(p.data(), anciennete + 1, anciennete + 2, y,
              FormaterValeur(OuvriersAnciennete[f][a][s - 1], 0));
      y += 1;
    }
  }

  // Also applies when the workforce table is skipped, and then adds to the two lines already left
  // under the section title.
  y += 2;
  besoin(TN_FICHIER::kBesoinClimat);
  titre(28, Msg("Rapports_RH_ClimatSocial"));
  {
    static constexpr float kColonnes[] = {1, 15, 26, 46, 66};
    DessinerSeparateursColonnes(canvas, py(y), py(y + 3), kColonnes, 0, 4, ux);
    DessinerCadre(canvas, px(1), py(y), px(66), py(y + 2));
    DessinerRectangle(canvas, px(1), py(y), px(66), py(y + 3), 2, BROSSE_VIDE, COULEUR_BLANC);
    const bool chiffre = RapportRemplacerIndicationClimatSocial != 0;
    // A firm without workers this year gets an empty climate cell, while the sector's average
    // beside it is still written. The same flag decides for both cells between a figure with two
    // decimals and a wording.
    const std::string climat = NOMBREDOUVRIER[f][a] > 0 ? (chiffre ? Rapport::TexteReel(ClimatSocial[f][a], 2)
                                                                   : TexteAmbiance(Ambiance[f][a]))
                                                        : std::string();
    const std::string climatMoyen =
        chiffre ? Rapport::TexteReel(ClimatSocialMOY[a], 2) : TexteAmbiance(AmbianceMOY[a]);
    const std::pair<const char*, const char*> entetes[] = {
        {"Rapports_RH_NbJoursTravailAnnee1", "Rapports_RH_NbJoursTravailAnnee2"},
        {"Rapports_RH_NbJoursDeGreve1", "Rapports_RH_NbJoursDeGreve2"},
        {"Rapports_RH_ClimatSocialDansEntreprise1", "Rapports_RH_ClimatSocialDansEntreprise2"},
        {"Rapports_RH_ClimatSocialMoyen1", "Rapports_RH_ClimatSocialMoyen2"},
    };
    const std::string valeurs[] = {FormaterValeur(DureeTravailAnnuel[a], 0),
                                   FormaterValeur(NombreJoursGreve[f][a], 0), climat, climatMoyen};
    for (int c = 0; c < 4; ++c) {
      cellule(kColonnes, c, c + 1, y, Msg(entetes[c].first));
      cellule(kColonnes, c, c + 1, y + 1, Msg(entetes[c].second));
      cellule(kColonnes, c, c + 1, y + 2, valeurs[c]);
    }
    // Three lines of table, two of headers and one of values, then a blank one.
    y += 4;
  }

  // The analysis notes.
  besoin(TN_FICHIER::kBesoinTitreNotes);
  titre(28, Msg("Rapports_Element_analyse"));
  {
    // The note gives the share of capacity used, not the share left idle: 600 units made for a
    // capacity of 800 print 75. At full capacity or above there is no note.
    const Etendu produit =
        X(QuantiteProduiteA[f][a]) + X(QuantiteProduiteB[f][a]) + X(QuantiteProduiteC[f][a]);
    // Quantities are never negative: a capacity above the production is above 0.
    if (X(QPMAX[f][a]) - produit > 0)
      note(2, Msg("Rapports_VousEtesEnSousActivite") + " " +
                  Pourcentage(FormaterValeur(100 * produit / X(QPMAX[f][a]), 0)));
  }
  // For one-line notes that may fall at the foot of a page. The text is built by the caller before
  // the break is asked for, so it must not depend on y.
  const auto noteAvecSaut = [&](float colonne, const std::string& texte) {
    besoin(TN_FICHIER::kBesoinNote);
    note(colonne, texte);
  };
  if (!TN_FICHIER::EditionSansMainOeuvre()) {
    if (EffetAnciensEnJours[f][a] > 0)
      noteAvecSaut(2, Msg("Rapports_RH_EffetAncienJours1") + " " + salarie + "s " +
                          Msg("Rapports_RH_EffetAncienJours1b") +
                          FormaterValeur(EffetAnciensEnJours[f][a], 0) +
                          Msg("Rapports_RH_EffetAncienJours2") + " " + salarie + ".");
    if (EffetNouveauxEnJours[f][a] > 0)
      noteAvecSaut(2, Msg("Rapports_RH_EffetNouveauxJours1") + " " + salarie + "s, " +
                          Msg("Rapports_RH_EffetNouveauxJours2") + Msg("Rapports_RH_EffetNouveauxJours3") +
                          FormaterValeur(EffetNouveauxEnJours[f][a], 0) +
                          Msg("Rapports_RH_EffetNouveauxJours4") + " " + salarie + ".");
    // The sign selects the sentence and zero writes neither. In the negative case the value is
    // negated, so that -4 is printed as 4 days lost.
    if (EffetClimatJours[f][a] > 0)
      noteAvecSaut(2, Msg("Rapports_RH_EffetClimatJoursPositif1") +
                          FormaterValeur(EffetClimatJours[f][a], 0) +
                          Msg("Rapports_RH_EffetClimatJoursPositif2") + " " + salarie + ".");
    if (EffetClimatJours[f][a] < 0)
      noteAvecSaut(2, Msg("Rapports_RH_EffetClimatJoursNegatif1") + " " + salarie + "s " +
                          Msg("Rapports_RH_EffetClimatJoursNegatif1b") +
                          FormaterValeur(-X(EffetClimatJours[f][a]), 0) +
                          Msg("Rapports_RH_EffetClimatJoursNegatif2") + " " + salarie + ".");
    // The rise expected for the year after the one shown: the last year of play has none.
    if (a + 1 < NB_ANNEES_SLOTS)
      noteAvecSaut(2, Msg("Rapports_PhraseInflation1") + " " + salarie + "s " +
                          Msg("Rapports_PhraseInflation1b") + " " + Msg("Rapports_PhraseInflation2") +
                          Pourcentage(Rapport::TexteReel(Stocker(100 * X(HausseSalaireEsperee[a + 1])), 1)) +
                          ".");
    // One request covers both sentences, hence plain note calls here: noteAvecSaut could put the
    // second on another page.
    if (NombreJoursGreve[f][a] > 0) {
      besoin(TN_FICHIER::kBesoinNote);
      note(2, Msg("Rapports_Greve1") + " " + salarie + "s " + Msg("Rapports_Greve1b"));
      note(2, Msg("Rapports_Greve2") + " " + salarie + " " + Msg("Rapports_Greve2b") +
                  FormaterValeur(NombreJoursGreve[f][a], 0));
    }
  }
  // Below -5 the claims are introduced, then their causes are listed one column further in. A
  // cause is written when its own contribution is negative, so the introduction can stand without
  // a cause under it.
  if (!RapportSupprimerReclamationsOuvriers && ClimatSocial[f][a] < -5) {
    noteAvecSaut(2, Msg("Rapports_ClimatSocial1") + " " + salarie + "s " + Msg("Rapports_ClimatSocial1b"));
    if (ClimatInduitParEmbauches[f][a] < 0) {
      // Compares the result with the workers' wage bill, and equality has its own sentence. With a
      // wage bill of 100, a result of 120 takes the first key, 80 the second and 100 the third.
      const char* cle = RESULTAT[f][a] > MasseSalarialeOuvriers[f][a]   ? "Rapports_ClimatSocial2"
                        : RESULTAT[f][a] < MasseSalarialeOuvriers[f][a] ? "Rapports_ClimatSocial3"
                                                                        : "Rapports_ClimatSocial4";
      noteAvecSaut(3, Msg(cle));
    }
    if (ClimatInduitParBaisseSalaire[f][a] < 0) noteAvecSaut(3, Msg("Rapports_ClimatSocial5"));
    if (ClimatInduitParPouvoirdAchat[f][a] < 0) noteAvecSaut(3, Msg("Rapports_ClimatSocial6"));
    if (ClimatInduitParSalaireMOY[f][a] < 0) noteAvecSaut(3, Msg("Rapports_ClimatSocial7"));
    if (ClimatInduitParPartageVA[f][a] < 0) noteAvecSaut(3, Msg("Rapports_ClimatSocial8"));
    if (ClimatInduitParSousActivite[f][a] < 0) noteAvecSaut(3, Msg("Rapports_ClimatSocial9"));
  }
  // Independent of the flag that removes the claims. A climate of -7 can bring the claims alone,
  // -12 can bring both, and exactly -10 does not reach this sentence.
  if (ClimatSocial[f][a] < -10)
    noteAvecSaut(2, Msg("Rapports_ClimatSocial10") + " " + salarie + "s " + Msg("Rapports_ClimatSocial10b"));
  y += 1;

  if (RapportRHClimatSocialDetaille) {
    besoin(TN_FICHIER::kBesoinDecomposition);
    titre(28, Msg("Rapports_RH_CS_Titre"));
    static constexpr float kColonnes[] = {1, 34, 66};
    // The seven rows reserved here must match the entries of composantes; adding one also means
    // raising the room asked for above.
    DessinerTableau(canvas, y, kColonnes, 0, 2, 0, 7, ux, hl, 2);
    // The engine's climate is seven times the weighted sum of these components.
    const std::pair<const char*, float> composantes[] = {
        {"Rapports_RH_CS_SalaireRelatif",
         Stocker(X(PONDCLIMATSAL[a]) * X(ClimatInduitParSalaireMOYUtil[f][a]) * 7)},
        {"Rapports_RH_CS_PouvoirAchat",
         Stocker(X(PONDCLIMATPOUVOIRDACHAT[a]) * X(ClimatInduitParPouvoirdAchatUtil[f][a]) * 7)},
        {"Rapports_RH_CS_DiminutionSalaire",
         Stocker(X(PONDCLIMATBAISSESAL[a]) * X(ClimatInduitParBaisseSalaireUtil[f][a]) * 7)},
        {"Rapports_RH_CS_EmbaucheLicenciement",
         Stocker(X(PONDCLIMATEMBAUCHE[a]) * X(ClimatInduitParEmbauchesUtil[f][a]) * 7)},
        {"Rapports_RH_CS_Anciennete",
         Stocker(X(PONDCLIMATANCIEN[a]) * X(ClimatInduitParAncienneteUtil[f][a]) * 7)},
        {"Rapports_RH_CS_SousActivite",
         Stocker(X(PONDCLIMATSOUSACT[a]) * X(ClimatInduitParSousActiviteUtil[f][a]) * 7)},
        {"Rapports_RH_CS_PartageVA",
         Stocker(X(PONDCLIMATPARTAGEVA[a]) * X(ClimatInduitParPartageVAUtil[f][a]) * 7)},
    };
    for (const auto& [cle, valeur] : composantes) {
      cellule(kColonnes, 0, 1, y, Msg(cle));
      // A row shows the component's share of the final climate, weight included: a weight of 0.2
      // and a component of 3 give 0.2 * 3 * 7 = 4.2.
      cellule(kColonnes, 1, 2, y, Rapport::TexteReel(valeur, 2));
      y += 1;
    }
    DessinerRectangle(canvas, px(1), py(y), px(66), py(y + 1), 2, BROSSE_VIDE, COULEUR_BLANC);
    cellule(kColonnes, 0, 1, y, Msg("Rapports_RH_CS_Total"));
    // Read from the stored climate, not added up from the rows. It has one decimal where they have
    // two, so the printed figures may differ slightly from their sum.
    cellule(kColonnes, 1, 2, y, Rapport::TexteReel(ClimatSocial[f][a], 1));
    y += 1;
  }

  y += 1.5f;
  *hautCadre = static_cast<float>(FermerSection(canvas, 0, py(y), ux, hl, *hautCadre));
  return y + 1;
}

}  // namespace tn
