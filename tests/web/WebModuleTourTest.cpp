// The server's turn of a web game (reading, moving, locking) and the synchronisation date, on a
// scripted HTTP client.

#include <functional>
#include <string>

#include "services/TexteCompose.h"
#include "tests/web/WebModuleFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::CookieSession;

// Each test queues replies on script and then calls a module operation. Requests are kept in
// script.requetes in the order they were sent, so after an accepted log-in the operation's own
// request is at index 1. Message boxes, panels and TourWebVerrouille are then checked for what the
// reply did.
class TourWebTest : public test::WebModuleFixture {
 protected:
  void SetUp() override {
    WebModuleFixture::SetUp();
    module->urlSite = "https://service.test/tn-web/";
    // Even with this flag set, reading, moving and locking the turn each begin with a log-in
    // request, so their tests must queue a log-in reply first.
    module->connecte = true;
    webIdPartie = 12;
    // The last year is the upper bound of a readable turn: with 10 here, a reply of 10 is accepted
    // and 11 is refused.
    NombreAnnees = 10;
    TourWebVerrouille = 0;
  }
  // Replies are used up in the order they were queued, so this must come before the reply meant
  // for the operation itself.
  void ConnexionAcceptee() { script.Repondre("<OK>", {CookieSession()}); }
  void ConnexionRefusee() { script.Repondre("<KO>Compte inconnu</KO>"); }
  std::string Url(std::size_t i) const { return script.requetes.at(i).url; }
  // An operation that returned early without taking its panel down would be caught here: none may
  // still be open, and as many must have been closed as were shown.
  void AucunPanneauOuvert() {
    EXPECT_TRUE(panneaux.ouverts.empty());
    EXPECT_EQ(panneaux.fermes, static_cast<int>(panneaux.affiches.size()));
  }
};

// Both values are text rather than numbers, so that a test can also send an empty, negative or
// non-numeric turn.
std::string ReponseTour(const std::string& tour, const std::string& lock) {
  return "<?xml version=\"1.0\"?><partie><id>12</id><tour>" + tour + "</tour><lock>" + lock +
         "</lock></partie>";
}

TEST_F(TourWebTest, TheTurnAndItsLockAreReadFromTheReply) {
  struct Cas {
    const char* lock;
    Drapeau avant;
    Drapeau apres;
  };
  // Where the lock text has an effect, the starting value is the opposite of the expected one, so
  // that the write is seen. "2" releases the lock while "abc" sets it. An empty text leaves the
  // lock as it was, which takes two rows to show, one from 1 and one from 0.
  const Cas cas[] = {{"1", 0, 1}, {"0", 1, 0}, {"2", 1, 0}, {"abc", 0, 1}, {"", 1, 1}, {"", 0, 0}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.lock);
    TourWebVerrouille = c.avant;
    // The requests of the previous pass would otherwise shift the indexes and the count of two
    // checked below.
    script.requetes.clear();
    ConnexionAcceptee();
    script.Repondre(ReponseTour("4", c.lock));
    EXPECT_EQ(module->getTourCourant(&fenetre), 4);
    EXPECT_EQ(TourWebVerrouille, c.apres);
    ASSERT_EQ(script.requetes.size(), 2u);
    EXPECT_EQ(Url(1), "https://service.test/tn-web/app-info-tour.php5?idPartie=12");
  }
  EXPECT_TRUE(Boites().empty());
  AucunPanneauOuvert();
}

TEST_F(TourWebTest, NoTurnOutsideTheGameOrUnreadableTheUserToldAndTheLockKept) {
  // With ten years, 0, 11 and -3 fall outside the game; the others have no number to read, no turn
  // element or no XML. The well-formed replies carry a lock of 0 while the flag starts at 1, so a
  // lock applied before the turn is validated would show.
  const std::string cas[] = {ReponseTour("", "0"),   ReponseTour("0", "0"),
                             ReponseTour("11", "0"), ReponseTour("-3", "0"),
                             ReponseTour("x4", "0"), "<partie><lock>0</lock></partie>",
                             "pas du XML <",         ""};
  for (const std::string& reponse : cas) {
    SCOPED_TRACE(reponse);
    Boites().clear();
    TourWebVerrouille = 1;
    ConnexionAcceptee();
    script.Repondre(reponse);
    // A failed reading must leave the caller's variable alone; 7 appears in none of the replies,
    // so any write to it would be noticed.
    int tour = 7;
    EXPECT_FALSE(module->lireTourCourant(&fenetre, tour));
    EXPECT_EQ(tour, 7);
    EXPECT_EQ(TourWebVerrouille, 1);
    ASSERT_EQ(Boites().size(), 1u);
    EXPECT_EQ(Boites()[0].texte, Msg("WebModule_ImpossibleRecupererTourCourant"));
    EXPECT_EQ(Boites()[0].titre, Msg("WebModuleEchecAcces_Title"));
  }
  ConnexionAcceptee();
  script.Repondre("pas du XML <");
  // getTourCourant has no failure result: it falls back to turn 1, which is also a valid turn. A
  // caller that must tell the two apart needs lireTourCourant and its return value.
  EXPECT_EQ(module->getTourCourant(&fenetre), 1);
  EXPECT_FALSE(LignesErreur().empty());
  AucunPanneauOuvert();
}

TEST_F(TourWebTest, TheLastYearIsAValidTurn) {
  ConnexionAcceptee();
  script.Repondre(ReponseTour("10", "1"));
  EXPECT_EQ(module->getTourCourant(&fenetre), 10);
}

TEST_F(TourWebTest, ARefusedLogInSendsNothingMoreAndAddsNoMessage) {
  ConnexionRefusee();
  EXPECT_EQ(module->getTourCourant(&fenetre), 1);
  ConnexionRefusee();
  EXPECT_FALSE(module->changementTourCourant(&fenetre, 3));
  ConnexionRefusee();
  EXPECT_FALSE(module->lockTour(&fenetre, true, 3));
  // Three operations make three requests, all of them log-ins: after a refusal the operation's own
  // request is not sent, and the caller gets the fallback, 1 or false.
  EXPECT_EQ(script.requetes.size(), 3u);
  EXPECT_EQ(Boites().size(), 3u);  // the log-in's own refusals only
  AucunPanneauOuvert();
  EXPECT_EQ(panneaux.affiches.size(), 6u);  // each operation's panel and its log-in's
}

TEST_F(TourWebTest, NoReplyForTheTurnShowsItsOwnMessageAfterTheRequestLayers) {
  ConnexionAcceptee();
  script.Repondre("<KO>Partie inconnue</KO>");
  EXPECT_EQ(module->getTourCourant(&fenetre), 1);
  // The request layer shows the first box for the refusal and the reading adds its own as the
  // second. In the test of unreadable turns the request itself succeeded, so there the reading's
  // box is the only one.
  ASSERT_EQ(Boites().size(), 2u);
  EXPECT_EQ(Boites()[1].texte, Msg("WebModule_ImpossibleRecupererTourCourant"));
}

TEST_F(TourWebTest, MovingTheTurnSucceedsOnlyOnAReplyBeginningWithOk) {
  ConnexionAcceptee();
  // Only the beginning of the reply counts, so text after the marker does no harm. The comparison
  // is exact: in the loop below a lower-case marker, one without brackets and one short of its
  // closing bracket all fail.
  script.Repondre("<OK>xyz");
  EXPECT_TRUE(module->changementTourCourant(&fenetre, 5));
  ASSERT_EQ(script.requetes.size(), 2u);
  EXPECT_EQ(Url(1), "https://service.test/tn-web/app-change-tour.php5?idPartie=12&tour=5&lock=false");
  EXPECT_TRUE(Boites().empty());
  for (const char* reponse : {"<ok>", "OK", "", "<OK"}) {
    SCOPED_TRACE(reponse);
    Boites().clear();
    ConnexionAcceptee();
    script.Repondre(reponse);
    EXPECT_FALSE(module->changementTourCourant(&fenetre, 5));
    ASSERT_EQ(Boites().size(), 1u);
    // The box quotes the reply as received; an empty one would leave nothing after the colon, so a
    // catalogue text takes its place.
    EXPECT_EQ(Boites()[0].texte,
              LibelleDeuxPoints(Msg("WebModule_problemeChangementTour")) + " " +
                  (*reponse == '\0' ? Msg("WebModule_ReponseVide") : std::string(reponse)));
  }
  AucunPanneauOuvert();
}

TEST_F(TourWebTest, AMoveWithoutReplyAddsNothingToTheRequestLayersMessage) {
  ConnexionAcceptee();
  script.Repondre("<KO>Tour verrouille</KO>");
  EXPECT_FALSE(module->changementTourCourant(&fenetre, 2));
  // Unlike the reading of the turn, a move whose request is refused leaves the request layer's box
  // as the only one.
  EXPECT_EQ(Boites().size(), 1u);
}

TEST_F(TourWebTest, LockAndUnlockPostOnlyTheStandardFieldsToTheirAddress) {
  struct Cas {
    bool lock;
    int tour;
    int id;
    const char* url;
  };
  // The flag becomes the action in the address. The game's number is sent as it stands, -1
  // included: the module does not hold the request back for it.
  const Cas cas[] = {
      {false, 3, 12, "https://service.test/tn-web/app-tn-lock-tour.php5?action=unlock&idPartie=12&tour=3"},
      {true, 1, 12, "https://service.test/tn-web/app-tn-lock-tour.php5?action=lock&idPartie=12&tour=1"},
      {true, 2, -1, "https://service.test/tn-web/app-tn-lock-tour.php5?action=lock&idPartie=-1&tour=2"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.url);
    script.requetes.clear();
    webIdPartie = c.id;
    ConnexionAcceptee();
    script.Repondre("<OK>");
    EXPECT_TRUE(module->lockTour(&fenetre, c.lock, c.tour));
    ASSERT_EQ(script.requetes.size(), 2u);
    EXPECT_EQ(Url(1), c.url);
    // The action, game and turn travel in the address alone; a field added to the posted body for
    // them would raise this count.
    EXPECT_EQ(script.requetes[1].champs.size(), WebModule::champsStandard().size());
  }
  EXPECT_TRUE(Boites().empty());
  AucunPanneauOuvert();
}

TEST_F(TourWebTest, ALockRefusedByTheServiceShowsOnlyTheRequestLayersMessage) {
  ConnexionAcceptee();
  script.Repondre("<KO>Non</KO>");
  EXPECT_FALSE(module->lockTour(&fenetre, true, 2));
  EXPECT_EQ(Boites().size(), 1u);
  AucunPanneauOuvert();
}

// Every request that changes something on the site counts as done only when the site says "<OK>";
// any other reply is told, in the request's own words with the site's text cut short, or by the
// request layer when the request itself failed.
TEST_F(TourWebTest, ARequestWithAnEffectIsDoneOnlyOnOkAndTheBoxSaysWhichWasNot) {
  // In a language, so that each box's text holds its quote.
  services.catalogue.DefinirDossier(TN_PROGRAM_DIR);
  services.catalogue.ChargerReferenceLangues();
  services.catalogue.ChangerLangue("00");
  NombreEntreprises = 2;
  // Pairs a request with the function that builds its expected box text around a quotation, so
  // that the wording of each request is checked against the same set of replies.
  struct Demande {
    const char* nom;
    std::function<bool(WebModule&, QWidget*)> envoyer;
    std::function<std::string(const std::string& citation)> message;
  };
  // Locking and unlocking share one message, while the other requests have their own. The
  // quotation's place also varies: after a blank line, after a colon, or inside the sentence
  // through Composer.
  const Demande demandes[] = {
      {"lock", [](WebModule& m, QWidget* p) { return m.lockTour(p, true, 2); },
       [](const std::string& c) { return Msg("WebModule_ImpossibleVerrouiller") + "\n\n" + c; }},
      {"unlock", [](WebModule& m, QWidget* p) { return m.lockTour(p, false, 2); },
       [](const std::string& c) { return Msg("WebModule_ImpossibleVerrouiller") + "\n\n" + c; }},
      {"turn change", [](WebModule& m, QWidget* p) { return m.changementTourCourant(p, 3); },
       [](const std::string& c) {
         return LibelleDeuxPoints(Msg("WebModule_problemeChangementTour")) + " " + c;
       }},
      {"results", [](WebModule& m, QWidget* p) { return m.uploadResultats(p, -1); },
       [](const std::string& c) { return Composer(Msg("WebModule_ResultatsNonConfirmes"), {c}); }},
      {"orders", [](WebModule& m, QWidget* p) { return m.uploadOrdres(p); },
       [](const std::string& c) { return Composer(Msg("WebModule_OrdresNonConfirmes"), {c}); }},
  };
  struct Reponse {
    const char* nom;
    std::function<void(test::ScriptHttp&)> scripter;
    bool faite;
    // The text of the one box: the request's, quoting this (null: the request layer's own, `texte`).
    const char* citation;
    std::string texte;
  };
  // A server failure needs its fields set one by one, as Repondre only gives a reply's text. The
  // expected box uses the class of the status and the error text; the HTML body is not quoted.
  ResultatHttp erreurServeur;
  erreurServeur.echec = EchecHttp::Transport;
  erreurServeur.code = 500;
  erreurServeur.ligneStatut = "HTTP/1.1 500 Internal Server Error";
  erreurServeur.erreur = "Internal Server Error";
  erreurServeur.corps = "<html><body>Erreur</body></html>";
  // A web page is quoted as its visible text: the title "502" and the paragraph are joined into
  // "502 Passerelle en panne", without tags. A fragment with no doctype or head is treated the
  // same way.
  const Reponse reponses[] = {
      {"<OK>", [](test::ScriptHttp& s) { s.Repondre("<OK>"); }, true, nullptr, ""},
      {"<KO>", [](test::ScriptHttp& s) { s.Repondre("<KO>Partie close</KO>"); }, false, nullptr,
       "Partie close"},
      {"500", [&](test::ScriptHttp& s) { s.Ajouter(erreurServeur); }, false, nullptr,
       LibelleDeuxPoints(Msg("WebModuleReponseErreur")) + " " + Msg("WebModule_Statut5xx") + ".\n" +
           LibelleDeuxPoints(Msg("WebModule_DetailErreur")) + " Internal Server Error"},
      {"a page",
       [](test::ScriptHttp& s) {
         s.Repondre(
             "<!DOCTYPE html>\n<html><head><title>502</title></head><body><p>Passerelle en "
             "panne</p></body></html>");
       },
       false, "502 Passerelle en panne", ""},
      {"a fragment", [](test::ScriptHttp& s) { s.Repondre("<body><p>Quota atteint</p></body>"); }, false,
       "Quota atteint", ""},
      {"an empty reply", [](test::ScriptHttp& s) { s.Repondre(""); }, false, "", ""},
  };
  // Five requests against six replies give thirty exchanges, each starting from empty boxes and
  // requests.
  for (const Demande& d : demandes) {
    for (const Reponse& r : reponses) {
      SCOPED_TRACE(std::string(d.nom) + " answered " + r.nom);
      Boites().clear();
      script.requetes.clear();
      ConnexionAcceptee();
      r.scripter(script);
      EXPECT_EQ(d.envoyer(*module, &fenetre), r.faite);
      // One log-in and one request, whatever the reply: a failed request is not sent again.
      EXPECT_EQ(script.requetes.size(), 2u);
      if (r.faite) {
        EXPECT_TRUE(Boites().empty());
        continue;
      }
      ASSERT_EQ(Boites().size(), 1u);
      // The quotation has three states: null means that the request layer wrote the box, so texte
      // is compared; an empty string stands for the catalogue's text for an empty reply; any other
      // is quoted as it is.
      const std::string citation = r.citation == nullptr ? ""
                                   : *r.citation == '\0' ? Msg("WebModule_ReponseVide")
                                                         : std::string(r.citation);
      EXPECT_EQ(Boites()[0].texte, r.citation == nullptr ? r.texte : d.message(citation));
      EXPECT_EQ(Boites()[0].titre, Msg("WebModuleEchecAcces_Title"));
    }
  }
  AucunPanneauOuvert();
}

TEST_F(TourWebTest, TheSynchronisationDateIsSentWithoutLogIn) {
  // No log-in reply is queued here: this one is used by the date's own request, which is therefore
  // at index 0.
  script.Repondre("<OK>");
  module->updateDateSynchro(&fenetre);
  ASSERT_EQ(script.requetes.size(), 1u);
  EXPECT_EQ(Url(0), "https://service.test/tn-web/app-update-date-synchro-partie.php5?idPartie=12");
  // The single box counted below covers both calls, so the accepted one showed none and the
  // refused one only the request layer's.
  script.Repondre("<KO>Non</KO>");
  module->updateDateSynchro(&fenetre);
  EXPECT_EQ(Boites().size(), 1u);
  AucunPanneauOuvert();
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
