// The year cycle as a value, without a window, a game in memory or a service: the state and the
// commands each cycle gives over a view of the game, and the cycle each command makes of the last.

#include "shell/Cycle.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace tn {

// A failing case prints the cycle's fields, not its bytes.
void PrintTo(const Cycle& c, std::ostream* os) {
  *os << "{decidee " << c.decisionsAcceptees << ", ordres " << c.ordresNonSauves << ", entreprises "
      << c.entreprisesModifiees << ", parametres " << c.parametresModifies << " ("
      << c.parametresNommes.size() << " noms), site " << static_cast<int>(c.ordresSite) << " du tour "
      << c.tourDesEchanges << "}";
}

namespace {

// The actions as a line: frames (O orders, S save, N next year), then the commands on (v views
// and their printouts, s save, n next year, p previous year, i import of the site's orders, r
// previous web turn).
std::string Ligne(const EtatActions& a) {
  // The frames and the commands are gathered apart and joined by a slash at the end, in the fixed
  // order of the tests below. The expected strings must keep that order: a waiting year with a
  // renamed firm on a web turn reads "OS/spir", and the same letters shuffled would fail.
  std::string cadres, commandes;
  if (a.cadreOrdres) cadres += 'O';
  if (a.cadreSauvegarde) cadres += 'S';
  if (a.cadreAnneeSuivante) cadres += 'N';
  // One letter stands for four flags, so it appears only when all four are on. If one of them goes
  // off alone, the 'v' is lost and a case that expects it fails.
  if (a.visualisations && a.impressionOrdres && a.impressionRapports && a.impressionSynthese)
    commandes += 'v';
  if (a.sauvegarde) commandes += 's';
  if (a.anneeSuivante) commandes += 'n';
  if (a.anneePrecedente) commandes += 'p';
  if (a.importOrdresWeb) commandes += 'i';
  if (a.revenirTourWebPrecedent) commandes += 'r';
  // Some views on and others off would be a fault of its own.
  if (a.visualisations != a.impressionRapports) commandes += '?';
  // Printing blank order sheets is expected in every state, so only its absence leaves a mark. No
  // expected string of the table holds '!', which makes each case check this flag without spelling
  // it out.
  if (!a.impressionFeuillesVierges) commandes += '!';
  // The slash is written even when one side is empty, so "/vp" means no frame at all, with the
  // views and the previous year still on.
  return cadres + "/" + commandes;
}

// Four years; a web game on the server's turn 2, saved, its results out and its turn locked, unless
// a case says otherwise.
VueJeu Locale(int annee, bool sauvee) {
  // The web fields are not given here and keep the defaults of VueJeu. The number of years is
  // fixed at 4, so year 4 is the last one, where the cases expect no next year.
  return VueJeu{.partieWeb = false, .anneeCourante = annee, .nombreAnnees = 4, .anneeSauvee = sauvee};
}
// The defaults describe a finished turn 2, so the year alone places the view: Web(1, true) is
// before the turn, Web(2, true) on it, Web(3, true) past it. A tour of -1 makes the turn unknown.
VueJeu Web(int annee, bool sauvee, int tour = 2, bool verrouille = true, bool resultats = true) {
  // Results are recorded as the number of the turn they belong to, not as a yes or no. Web(2,
  // true, 2, true, false) therefore holds turn 2 with results at -1, and the two no longer match.
  return VueJeu{.partieWeb = true,
                .anneeCourante = annee,
                .nombreAnnees = 4,
                .anneeSauvee = sauvee,
                .tourWeb = tour,
                .tourVerrouille = verrouille,
                .tourResultatsWeb = resultats ? tour : -1};
}

struct CasActions {
  const char* nom;
  Cycle cycle;
  VueJeu vue;
  EtatCycle etat;
  const char* actions;  // Ligne
};

// Whether the year is in its file is told by the view, not by the cycle. The same kDecide gives
// AnneeASauvegarder over Locale(2, false) and AnneeSauvegardee over Locale(2, true).
const Cycle kDecide{.decisionsAcceptees = true};
const Cycle kSaisi{.decisionsAcceptees = true, .ordresNonSauves = true};

// The state alone does not settle the frame, which is why both are checked. AnneeSauvegardee
// frames the next year in the plain case, the save once a firm has been renamed, and nothing on
// the last year. HorsTourWeb likewise offers the next year before the turn ("N/vnir") but not past
// it ("/vpir").
TEST(CycleActions, EachCycleOverEachGameGivesItsStateCommandsAndFrames) {
  // What is known of the site's orders counts only for the turn it was read on. With Differents
  // and tourDesEchanges at 2 over turn 2, the year waits on the site ("O/vspir"); with
  // tourDesEchanges at 1 the same difference is ignored and the year is simply saved ("N/vsnpir").
  // An unknown turn withholds save, next year and import, even with orders accepted.
  const CasActions cas[] = {
      {"waiting for its orders", Cycle{}, Locale(1, false), EtatCycle::SaisieOrdres, "O/i"},
      {"waiting, on a later year", Cycle{}, Locale(2, false), EtatCycle::SaisieOrdres, "O/pi"},
      {"waiting, parameters applied", Cycle{.parametresModifies = true}, Locale(2, false),
       EtatCycle::SaisieOrdres, "OS/spi"},
      {"orders accepted", kSaisi, Locale(2, false), EtatCycle::AnneeASauvegarder, "S/vsnpi"},
      {"decided, not in its file", kDecide, Locale(2, false), EtatCycle::AnneeASauvegarder, "S/vsnpi"},
      {"saved", kDecide, Locale(2, true), EtatCycle::AnneeSauvegardee, "N/vsnpi"},
      {"saved, parameters applied since", Cycle{.decisionsAcceptees = true, .parametresModifies = true},
       Locale(2, true), EtatCycle::AnneeASauvegarder, "S/vsnpi"},
      {"saved, a firm renamed since", Cycle{.decisionsAcceptees = true, .entreprisesModifiees = true},
       Locale(2, true), EtatCycle::AnneeSauvegardee, "S/vsnpi"},
      // What the questions call unsaved, the framed save keeps: firms renamed before the year's
      // orders, or on a year replayed before the web turn; never on a turn nobody knows.
      {"waiting, a firm renamed", Cycle{.entreprisesModifiees = true}, Locale(2, false),
       EtatCycle::SaisieOrdres, "OS/spi"},
      {"web, waiting on the turn, a firm renamed", Cycle{.entreprisesModifiees = true}, Web(2, false),
       EtatCycle::SaisieOrdres, "OS/spir"},
      {"web, a year before the turn, a firm renamed",
       Cycle{.decisionsAcceptees = true, .entreprisesModifiees = true}, Web(1, true), EtatCycle::HorsTourWeb,
       "S/vsnir"},
      {"web, turn unknown, a firm renamed", Cycle{.entreprisesModifiees = true}, Web(2, false, -1),
       EtatCycle::TourWebInconnu, "O/p"},
      {"saved on the last year", kDecide, Locale(4, true), EtatCycle::AnneeSauvegardee, "/vspi"},
      {"orders accepted on the last year", kSaisi, Locale(4, false), EtatCycle::AnneeASauvegarder, "S/vspi"},
      {"web, turn unknown, waiting", Cycle{}, Web(2, false, -1), EtatCycle::TourWebInconnu, "O/p"},
      {"web, turn unknown, decided", kSaisi, Web(2, false, -1), EtatCycle::TourWebInconnu, "/vp"},
      {"web, turn saved, results out and locked", Cycle{.decisionsAcceptees = true, .tourDesEchanges = 2},
       Web(2, true), EtatCycle::AnneeSauvegardee, "N/vsnpir"},
      {"web, turn saved, results not out", kDecide, Web(2, true, 2, true, false),
       EtatCycle::EchangeWebEnAttente, "S/vspir"},
      {"web, turn saved, results out, turn open", kDecide, Web(2, true, 2, false),
       EtatCycle::EchangeWebEnAttente, "S/vspir"},
      {"web, the site's orders differ on the turn",
       Cycle{.decisionsAcceptees = true, .ordresSite = OrdresSite::Differents, .tourDesEchanges = 2},
       Web(2, true), EtatCycle::OrdresSiteEnAttente, "O/vspir"},
      {"web, a team has not entered on the turn",
       Cycle{.decisionsAcceptees = true, .ordresSite = OrdresSite::Incomplets, .tourDesEchanges = 2},
       Web(2, true, 2, false), EtatCycle::OrdresSiteEnAttente, "O/vspir"},
      {"web, the site's orders differed on another turn",
       Cycle{.decisionsAcceptees = true, .ordresSite = OrdresSite::Differents, .tourDesEchanges = 1},
       Web(2, true), EtatCycle::AnneeSauvegardee, "N/vsnpir"},
      {"web, orders accepted on the turn", kSaisi, Web(2, false), EtatCycle::AnneeASauvegarder, "S/vspir"},
      {"web, a year before the turn replayed", kDecide, Web(1, true), EtatCycle::HorsTourWeb, "N/vnir"},
      {"web, a year before the turn, not in its file", kDecide, Web(1, false), EtatCycle::HorsTourWeb,
       "N/vnir"},
      {"web, orders accepted before the turn", kSaisi, Web(1, false), EtatCycle::AnneeASauvegarder,
       "S/vsnir"},
      {"web, a year past the turn", kDecide, Web(3, true), EtatCycle::HorsTourWeb, "/vpir"},
      {"web, orders accepted past the turn", kSaisi, Web(3, false), EtatCycle::AnneeASauvegarder, "S/vspir"},
      {"web, waiting on the turn", Cycle{}, Web(2, false), EtatCycle::SaisieOrdres, "O/pir"},
      {"web, on the first turn", kDecide, Web(1, true, 1), EtatCycle::AnneeSauvegardee, "N/vsni"},
  };
  for (const CasActions& c : cas) {
    SCOPED_TRACE(c.nom);
    // State and actions are each computed from the same cycle and view, neither being passed to
    // the other. EXPECT rather than ASSERT lets the remaining rows run after a failure, and the
    // trace names the row.
    EXPECT_EQ(EtatDe(c.cycle, c.vue), c.etat);
    EXPECT_EQ(Ligne(ActionsDe(c.cycle, c.vue)), c.actions);
  }
}

TEST(CycleActions, TheUnsavedWorkIsNamedByKind) {
  struct Cas {
    const char* nom;
    Cycle cycle;
    VueJeu vue;
    NonSauve attendu;
  };
  // Orders count as unsaved only while the view says the year is not in its file. A web turn
  // counts as unfinished for either of two reasons, each tried alone: its results are not out, or
  // they are out but the turn is not locked.
  const Cas cas[] = {
      {"nothing", kDecide, Locale(2, true), {}},
      {"orders on a year not in its file", kSaisi, Locale(2, false), {.ordres = true}},
      // Orders accepted earlier, the year on show as its file holds it: nothing of it to lose.
      {"orders of another year, this one saved", kSaisi, Locale(2, true), {}},
      {"a firm and the parameters",
       Cycle{.entreprisesModifiees = true, .parametresModifies = true},
       Locale(2, false),
       {.entreprises = true, .parametres = true}},
      {"a web turn whose results did not go out",
       kDecide,
       Web(2, true, 2, true, false),
       {.echangeWeb = true}},
      {"a web turn left open", kDecide, Web(2, true, 2, false), {.echangeWeb = true}},
      {"a web turn done", kDecide, Web(2, true), {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const NonSauve travail = NonSauveDe(c.cycle, c.vue);
    EXPECT_EQ(travail, c.attendu);
    // Aucun must agree with a comparison to an empty NonSauve. The rows with a single kind set,
    // orders or web exchange, fail if Aucun overlooks that kind.
    EXPECT_EQ(travail.Aucun(), c.attendu == NonSauve{});
  }
}

// The two changes differ in both kind and number, so the cases on named parameters can tell which
// one was kept, added or placed first.
const ChangementParametre kPrix{ChangementParametre::Genre::Parametre, 3};
const ChangementParametre kCourbes{ChangementParametre::Genre::Courbes, 1};

// A cycle with something in every field, to see what each command keeps.
const Cycle kPlein{.decisionsAcceptees = true,
                   .ordresNonSauves = true,
                   .entreprisesModifiees = true,
                   .parametresModifies = true,
                   .parametresNommes = {kPrix},
                   .ordresSite = OrdresSite::Differents,
                   .tourDesEchanges = 2};

// The cycle is taken by value, so the shared kPlein is never altered. The helper suits commands
// that touch few fields: whatever the function leaves alone is expected to come through unchanged.
Cycle Avec(Cycle c, const std::function<void(Cycle&)>& changer) {
  changer(c);
  return c;
}

// Each lambda fixes the other arguments of its command, so commands with different parameters fit
// one signature. Some rows do not use the starting cycle: OuvrirCycle builds a new one from its
// arguments alone.
struct CasCommande {
  const char* nom;
  Cycle avant;
  std::function<Cycle(const Cycle&)> commande;  // with what happened
  Cycle apres;
};

TEST(CycleCommandes, EachCommandAndWhatHappenedMakeTheNextCycle) {
  // Each expected cycle is written whole, and a field left out means its default, so a command
  // that leaves an old value behind fails. Saving under another name shows the finest rule: orders
  // stay marked unsaved if the year is decided, since kPlein keeps its mark, but a year still
  // waiting loses it. OuvrirSurTour on a waiting turn ignores the turn 3 and Egaux it is given,
  // and ends as AttendreOrdres does.
  const CasCommande cas[] = {
      {"the year waits for its orders", kPlein, [](const Cycle& c) { return AttendreOrdres(c); },
       Cycle{.ordresSite = OrdresSite::Differents, .tourDesEchanges = 2}},
      {"orders accepted on a local game", Cycle{},
       [](const Cycle& c) { return AccepterOrdres(c, Locale(2, false)); }, kSaisi},
      {"orders accepted on the server's turn", Cycle{.ordresSite = OrdresSite::Egaux, .tourDesEchanges = 2},
       [](const Cycle& c) { return AccepterOrdres(c, Web(2, false)); },
       Cycle{.decisionsAcceptees = true, .ordresNonSauves = true, .tourDesEchanges = 2}},
      {"orders accepted on a year before the turn",
       Cycle{.ordresSite = OrdresSite::Egaux, .tourDesEchanges = 2},
       [](const Cycle& c) { return AccepterOrdres(c, Web(1, false)); },
       Cycle{.decisionsAcceptees = true,
             .ordresNonSauves = true,
             .ordresSite = OrdresSite::Egaux,
             .tourDesEchanges = 2}},
      {"the site's orders of the year imported", Cycle{}, [](const Cycle& c) { return ModifierOrdres(c); },
       Cycle{.ordresNonSauves = true}},
      {"every year resynchronised", Cycle{}, [](const Cycle& c) { return ImporterOrdres(c); }, kSaisi},
      {"a firm renamed", kDecide, [](const Cycle& c) { return ModifierEntreprises(c); },
       Cycle{.decisionsAcceptees = true, .entreprisesModifiees = true}},
      {"parameters applied, named once each", Cycle{.parametresNommes = {kPrix}},
       [](const Cycle& c) {
         // The list given puts kCourbes first and repeats kPrix, which is already named. The
         // result is {kPrix, kCourbes}: names already held keep their place, new ones go to the
         // end, and a repeat adds nothing.
         return AppliquerParametres(c, Locale(2, true), true, {kCourbes, kPrix});
       },
       Cycle{.parametresModifies = true, .parametresNommes = {kPrix, kCourbes}}},
      {"the editor closed without applying", kDecide,
       [](const Cycle& c) { return AppliquerParametres(c, Locale(2, true), false, {}); }, kDecide},
      {"a change named without an apply", Cycle{},
       [](const Cycle& c) { return AppliquerParametres(c, Locale(2, true), false, {kCourbes}); },
       Cycle{.parametresModifies = true, .parametresNommes = {kCourbes}}},
      {"parameters applied on a web game", Cycle{.ordresSite = OrdresSite::Egaux, .tourDesEchanges = 1},
       [](const Cycle& c) { return AppliquerParametres(c, Web(2, true), true, {}); },
       Cycle{.parametresModifies = true, .tourDesEchanges = 2}},
      {"a year reached waiting for its orders", kPlein, [](const Cycle& c) { return ChangerAnnee(c, false); },
       Avec(kPlein, [](Cycle& c) { c.decisionsAcceptees = false; })},
      {"saved", kPlein, [](const Cycle& c) { return Sauver(c, false); },
       Cycle{.decisionsAcceptees = true, .ordresSite = OrdresSite::Differents, .tourDesEchanges = 2}},
      {"saved under another name, the year decided", kPlein, [](const Cycle& c) { return Sauver(c, true); },
       Cycle{.decisionsAcceptees = true,
             .ordresNonSauves = true,
             .ordresSite = OrdresSite::Differents,
             .tourDesEchanges = 2}},
      {"saved under another name, waiting for orders", Cycle{.ordresNonSauves = true},
       [](const Cycle& c) { return Sauver(c, true); }, Cycle{}},
      {"a game opened, its year stored", kPlein, [](const Cycle&) { return OuvrirCycle(true, 3); },
       Cycle{.decisionsAcceptees = true, .tourDesEchanges = 3}},
      {"a game opened, its year not stored", kPlein, [](const Cycle&) { return OuvrirCycle(false, -1); },
       Cycle{}},
      {"the server's turn read, stored, the site equal", kPlein,
       [](const Cycle& c) { return OuvrirSurTour(c, true, 3, OrdresSite::Egaux); },
       Cycle{.decisionsAcceptees = true,
             .entreprisesModifiees = true,
             .parametresModifies = true,
             .parametresNommes = {kPrix},
             .ordresSite = OrdresSite::Egaux,
             .tourDesEchanges = 3}},
      {"the server's turn waiting for its orders", kPlein,
       [](const Cycle& c) { return OuvrirSurTour(c, false, 3, OrdresSite::Egaux); },
       Cycle{.ordresSite = OrdresSite::Differents, .tourDesEchanges = 2}},
      {"the turn to compare again", kPlein, [](const Cycle& c) { return OublierEchanges(c, 3); },
       Avec(kPlein,
            [](Cycle& c) {
              // The comparison with the site and the turn it belongs to change together. Moving to
              // turn 3 while keeping Differents would pass off the finding of turn 2 as one about
              // turn 3. The unsaved work and the accepted decisions stay as they were.
              c.ordresSite = OrdresSite::Inconnus;
              c.tourDesEchanges = 3;
            })},
      {"the site's orders read after a save", Cycle{.tourDesEchanges = 2},
       [](const Cycle& c) { return NoterOrdresSite(c, OrdresSite::Incomplets); },
       Cycle{.ordresSite = OrdresSite::Incomplets, .tourDesEchanges = 2}},
      {"reopened on the service's turn, the work unsaved kept",
       Cycle{.decisionsAcceptees = true, .tourDesEchanges = 3},
       [](const Cycle& rouvert) { return GarderTravailNonSauve(rouvert, kPlein); },
       Cycle{.decisionsAcceptees = true,
             .ordresNonSauves = true,
             .entreprisesModifiees = true,
             .parametresModifies = true,
             .parametresNommes = {kPrix},
             .tourDesEchanges = 3}},
  };
  for (const CasCommande& c : cas) {
    SCOPED_TRACE(c.nom);
    // The command gets the starting cycle by const reference and returns a new one, so rows can
    // share kPlein and kDecide without affecting one another. The whole cycles are compared, the
    // list of named parameters included.
    EXPECT_EQ(c.commande(c.avant), c.apres);
  }
}

// What the cycle reads of a web game's turn.
TEST(CycleActions, AWebTurnCountsOnlyWhenItIsOneOfTheGamesYears) {
  // The view has 4 years, so -1 and 0 fall below the first and 5 just past the last. Web also
  // records the results under that same number, so here the results match the turn and must still
  // be refused because the turn itself is not valid.
  for (const int tour : {-1, 0, 5}) {
    SCOPED_TRACE(tour);
    EXPECT_FALSE(TourConnu(Web(2, true, tour)));
    EXPECT_FALSE(ResultatsWebDuTour(Web(2, true, tour)));
  }
  // Turn 4 is the upper bound and is accepted, although the year on show is 2: the turn is
  // measured against the number of years, not against the current year.
  EXPECT_TRUE(TourConnu(Web(2, true, 4)));
  EXPECT_TRUE(ResultatsWebDuTour(Web(2, true, 4)));
  // The turn is valid here, but the results stand at -1 instead of 4, so a known turn is not
  // enough to say its results are out.
  EXPECT_FALSE(ResultatsWebDuTour(Web(2, true, 4, true, false)));
}

}  // namespace
}  // namespace tn
