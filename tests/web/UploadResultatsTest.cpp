// The upload of every stored year's results, on a scripted HTTP client.

#include <algorithm>
#include <cmath>
#include <limits>

#include "services/TexteCompose.h"
#include "tests/web/WebModuleFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::CookieSession;

// Per firm and year: 166 fields of their own, NombreAnnees seniority fields and the marker.
constexpr std::size_t ChampsEntreprise(int annees) {
  // The 166 fields and the marker make 167, so a firm takes 177 fields in a ten-year game and 169
  // in a two-year one.
  return 167 + static_cast<std::size_t>(annees);
}

// Tests store some years, fill the global result arrays and read the upload back from the recorded
// request. As the request is one long list of named fields, the checks use both lookups by name
// and exact positions. The positions follow from ChampsEntreprise: the firms of a year come first,
// then that year's market figures, and "a" closes the list.
class UploadResultatsTest : public test::WebModuleFixture {
 protected:
  void SetUp() override {
    WebModuleFixture::SetUp();
    module->urlSite = "https://service.test/tn-web/";
    module->connecte = true;
    webIdPartie = 12;
    NombreAnnees = 10;
    NombreEntreprises = 4;
    Stocker({});
  }
  // Replaces the set of stored years rather than adding to it, so a case does not inherit the
  // years of the one before.
  static void Stocker(const std::vector<int>& annees) {
    for (int y = 0; y < NB_ANNEES_SLOTS; ++y) OrdresEnregistres[y] = 0;
    for (int y : annees) OrdresEnregistres[y] = 1;
  }
  // Sends `annee` with the log-in accepted and the upload answered `reponse`; the upload's request.
  const RequeteHttp& Envoyer(int annee = -1, const std::string& reponse = "<OK>", bool* resultat = nullptr) {
    // Emptied so that index 1 is this call's upload, after its log-in. The reference returned at
    // the end is valid until the list is emptied again.
    script.requetes.clear();
    script.Repondre("<OK>", {CookieSession()});
    script.Repondre(reponse);
    const bool ok = module->uploadResultats(&fenetre, annee);
    if (resultat) *resultat = ok;
    return script.requetes.at(1);
  }
  // The fields before the standard ones.
  static std::vector<ChampHttp> Propres(const RequeteHttp& requete) {
    const std::size_t standard = WebModule::champsStandard().size();
    return {requete.champs.begin(), requete.champs.end() - static_cast<std::ptrdiff_t>(standard)};
  }
  // Gives the values in the order sent, because a name can occur more than once in a request. An
  // empty result means that the field is absent, while a field sent without content gives one
  // empty string.
  static std::vector<std::string> Valeurs(const std::vector<ChampHttp>& champs, const std::string& nom) {
    std::vector<std::string> valeurs;
    for (const ChampHttp& c : champs)
      if (c.nom == nom) valeurs.push_back(c.valeur);
    return valeurs;
  }
  static bool Present(const std::vector<ChampHttp>& champs, const std::string& nom) {
    return !Valeurs(champs, nom).empty();
  }
};

// With -1 the range is the whole game and sending stops at the first year not stored; with a year
// number the range is that year alone. "a" is the last year of the range minus one, whatever was
// really sent: 9 for ten years, 3 for year 4, even when nothing was stored.
TEST_F(UploadResultatsTest, TheRunOfStoredYearsInTheRangeAndTheRangesLastYear) {
  struct Cas {
    const char* nom;
    int annee;
    std::vector<int> stockees;
    std::vector<int> envoyees;
    int a;
  };
  const Cas cas[] = {
      {"years 1-3 of all", -1, {1, 2, 3}, {1, 2, 3}, 9},
      {"year 1 not stored", -1, {2, 3}, {}, 9},
      {"gap", -1, {1, 2, 4}, {1, 2}, 9},
      {"year 4 alone, stored", 4, {1, 2, 3, 4}, {4}, 3},
      {"year 4 alone, not stored", 4, {1, 2, 3}, {}, 3},
      {"last year", 10, {10}, {10}, 9},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Stocker(c.stockees);
    bool ok = false;
    const RequeteHttp& requete = Envoyer(c.annee, "<OK>", &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(requete.url, "https://service.test/tn-web/app-update-resultats.php5?idPartie=12&tour=" +
                               std::to_string(c.annee));
    const std::vector<ChampHttp> champs = Propres(requete);
    std::size_t attendus = 1;
    // Each year has four firms of 177 fields, then 65 market figures, or 64 in the last year,
    // which has no next year to announce. For years 1 and 2: 2 x (708 + 65) + 1 = 1547.
    for (int y : c.envoyees) attendus += 4 * ChampsEntreprise(10) + (y < 10 ? 65 : 64);
    EXPECT_EQ(champs.size(), attendus);
    EXPECT_EQ(champs.back().nom, "a");
    EXPECT_EQ(champs.back().valeur, std::to_string(c.a));
    // Goes through the ten years, not just those expected, so that a year sent by mistake is found
    // too.
    for (int y = 1; y <= 10; ++y) {
      const bool envoyee = std::find(c.envoyees.begin(), c.envoyees.end(), y) != c.envoyees.end();
      EXPECT_EQ(Present(champs, std::to_string(y) + "-PVMOYA"), envoyee) << "year " << y;
      for (int e = 0; e < 4; ++e)
        EXPECT_EQ(Valeurs(champs, std::to_string(y) + "-" + std::to_string(e)),
                  envoyee ? std::vector<std::string>{"true"} : std::vector<std::string>{});
      // Firms are numbered from 0, so number 4 would be a fifth firm that is not in play.
      EXPECT_FALSE(Present(champs, std::to_string(y) + "-4"));
    }
  }
}

// Fills a few cells with values that are hard to write or convert, then checks their fields by
// name and the limits of each block by position.
TEST_F(UploadResultatsTest, AFirmsSeriesThenTheYearsMarketFigures) {
  Stocker({1, 2});
  // Two years make year 2 the last one, which shows the difference between 65 and 64 market
  // figures.
  NombreAnnees = 2;
  RESULTAT[0][1] = 0.1f;
  // Small and large numbers are sent with an exponent, a capital E without plus sign or padding:
  // this one as 9.99999974737875E-6, and 1e15 below as 1E15.
  VARIATIONDESTOCKDEA[0][1] = 0.00001f;
  // The quantity produced is what goes out under the name QPA; the order stored in the array QPA
  // gets 99 so that a mix-up would show.
  QuantiteProduiteA[1][1] = 1500;
  QPA[1][1] = 99;  // the order, not sent
  EffetAnciensEnJours[0][1] = 1e15;
  OuvriersAnciennete[0][1][0] = 7;
  OuvriersAnciennete[0][1][1] = -2;
  OuvriersAnciennete[0][1][2] = 5;  // beyond NombreAnnees - 1
  // The flag is sent as 1 or 0, and 0.999 must give 0: it is not rounded up.
  RapportAfficherSIGPourEntreprise[0][1] = 1.0f;
  RapportAfficherSIGPourEntreprise[1][1] = 0.999f;
  // Accents are removed and typographic quotes and apostrophes become plain ones before sending.
  CHARGEEXCEPTIONNELLEDESCRIPTION[0][1][2] = "Grève « sauvage » à l’usine";
  MACHINESMODERNESDAGENU[0][1][5] = 3;
  TotalVenteSsTraitC[0][1] = -12.5f;
  HausseSalaireEsperee[1] = 0.02f;
  // Slot 2 is sent with year 1 as the raise expected for the next year, which is why it differs
  // from slot 1.
  HausseSalaireEsperee[2] = 0.05f;
  conjoncture[1] = "Été chaud";
  NA[1] = 3;
  Rdt_MAX[1] = 8;
  PrimeAnnuelleMoyenne[2] = 100;

  const std::vector<ChampHttp> champs = Propres(Envoyer());
  // Two years of 4 x 169 = 676 firm fields, then 65 + 64 market figures and "a": 1482 in all.
  ASSERT_EQ(champs.size(), 2 * (4 * ChampsEntreprise(2)) + 65 + 64 + 1);
  EXPECT_EQ(champs[0].nom, "1-0-VARIATIONDESTOCKDEA");
  EXPECT_EQ(champs[0].valeur, "9.99999974737875E-6");
  // RESULTAT occurs twice in a firm's series, and both places must carry the same value. The extra
  // parentheses keep the comma between the braces from splitting the macro's arguments.
  EXPECT_EQ(Valeurs(champs, "1-0-RESULTAT"),
            (std::vector<std::string>{"0.100000001490116", "0.100000001490116"}));
  EXPECT_EQ(Valeurs(champs, "1-0-CAPFIRAISONNABLE").size(), 2u);
  EXPECT_EQ(Valeurs(champs, "1-1-QPA"), std::vector<std::string>{"1500"});
  EXPECT_EQ(Valeurs(champs, "1-0-EffetAnciensEnJours"), std::vector<std::string>{"1E15"});
  EXPECT_EQ(Valeurs(champs, "1-0-OuvriersAnciennete0"), std::vector<std::string>{"7"});
  EXPECT_EQ(Valeurs(champs, "1-0-OuvriersAnciennete1"), std::vector<std::string>{"-2"});
  EXPECT_FALSE(Present(champs, "1-0-OuvriersAnciennete2"));
  EXPECT_EQ(Valeurs(champs, "1-0-RapportAfficherSIGPourEntreprise"), std::vector<std::string>{"1"});
  EXPECT_EQ(Valeurs(champs, "1-1-RapportAfficherSIGPourEntreprise"), std::vector<std::string>{"0"});
  EXPECT_EQ(Valeurs(champs, "1-0-CHARGEEXCEPTIONNELLEDESCRIPTION2"),
            std::vector<std::string>{"Greve \" sauvage \" a l'usine"});
  // An empty description is still sent as an empty field, so the number of fields does not depend
  // on the content.
  EXPECT_EQ(Valeurs(champs, "1-0-CHARGEEXCEPTIONNELLEDESCRIPTION0"), std::vector<std::string>{""});
  EXPECT_EQ(Valeurs(champs, "1-0-MACHINESMODERNESDAGENU5"), std::vector<std::string>{"3"});
  EXPECT_EQ(Valeurs(champs, "1-0-TotalVenteSsTraitC"), std::vector<std::string>{"-12.5"});
  EXPECT_EQ(Valeurs(champs, "1-0-QALIB"), std::vector<std::string>{"0"});
  // The firm's series begins and ends where the table says.
  const auto marqueur =
      std::find_if(champs.begin(), champs.end(), [](const ChampHttp& c) { return c.nom == "1-0"; });
  ASSERT_NE(marqueur, champs.end());
  // The marker closes the firm's 169 fields, so it sits at index 168.
  EXPECT_EQ(marqueur - champs.begin(), static_cast<std::ptrdiff_t>(ChampsEntreprise(2) - 1));
  EXPECT_EQ((marqueur - 1)->nom, "1-0-TotalAutresProduits");
  EXPECT_EQ((marqueur + 1)->nom, "1-1-VARIATIONDESTOCKDEA");
  // The year's figures follow its last firm.
  const std::size_t annee1 = 4 * ChampsEntreprise(2);
  EXPECT_EQ(champs[annee1 - 1].nom, "1-3");
  EXPECT_EQ(champs[annee1].nom, "1-PVMOYA");
  EXPECT_EQ(Valeurs(champs, "1-HausseSalaireEspereeAnneeProchaine"),
            std::vector<std::string>{"0.0500000007450581"});
  // The last year has no next one, so the field is left out rather than sent as zero.
  EXPECT_FALSE(Present(champs, "2-HausseSalaireEspereeAnneeProchaine"));
  // The text loses its capital as well as its accents: "Été chaud" goes out as "ete chaud".
  EXPECT_EQ(Valeurs(champs, "1-conjoncture"), std::vector<std::string>{"ete chaud"});
  EXPECT_EQ(Valeurs(champs, "1-NA"), std::vector<std::string>{"3"});
  EXPECT_EQ(Valeurs(champs, "1-1-Rdt_MAX"), std::vector<std::string>{"8"});
  EXPECT_EQ(Valeurs(champs, "2-2-PrimeAnnuelleMoyenne"), std::vector<std::string>{"100"});
  // Year 1's figures start at 676 and their last one is at 676 + 64 = 740.
  EXPECT_EQ(champs[annee1 + 64].nom, "1-1-PrimeAnnuelleMoyenne");
  // Twice 676 firm fields, the 65 figures of year 1 and 63 more lead to index 1480, just before
  // "a" at 1481.
  EXPECT_EQ(champs[2 * annee1 + 65 + 63].nom, "2-2-PrimeAnnuelleMoyenne");
  EXPECT_EQ(champs.back().valeur, "1");
}

// A value that is not a number is replaced by "0" in both places where RESULTAT is sent, and the
// log keeps a trace. Negative zero also goes out as a plain "0".
TEST_F(UploadResultatsTest, ANonFiniteValueGoesOutAsZeroWithAnErrorLine) {
  Stocker({1});
  RESULTAT[2][1] = std::numeric_limits<float>::quiet_NaN();
  BANQUE[2][1] = -0.0f;
  const std::vector<ChampHttp> champs = Propres(Envoyer());
  EXPECT_EQ(Valeurs(champs, "1-2-RESULTAT"), (std::vector<std::string>{"0", "0"}));
  EXPECT_EQ(Valeurs(champs, "1-2-BANQUE"), std::vector<std::string>{"0"});
  EXPECT_FALSE(LignesErreur().empty());
}

// A reply that starts with <OK> is a success even if text follows. Another reply, a refused upload
// and a refused log-in return false, with a different number of boxes for each.
TEST_F(UploadResultatsTest, RepliesAndRefusals) {
  Stocker({1});
  bool ok = false;
  Envoyer(-1, "<OK>xyz", &ok);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(Boites().empty());

  Envoyer(-1, "nope", &ok);
  EXPECT_FALSE(ok);
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0].texte, Composer(Msg("WebModule_ResultatsNonConfirmes"), {"nope"}));
  EXPECT_EQ(Boites()[0].icone, Icone::Erreur);
  Boites().clear();

  Envoyer(-1, "<KO>Refus</KO>", &ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(Boites().size(), 1u);  // the request layer's only
  Boites().clear();

  // A refused log-in: the synchronisation failed, nothing is sent.
  script.requetes.clear();
  script.Repondre("<KO>Compte inconnu</KO>");
  // Called directly, since Envoyer would look for an upload request that is not sent here.
  EXPECT_FALSE(module->uploadResultats(&fenetre, -1));
  EXPECT_EQ(script.requetes.size(), 1u);
  ASSERT_EQ(Boites().size(), 2u);
  // The first box comes from the refused log-in, the second from the upload, which says that the
  // synchronisation failed.
  EXPECT_EQ(Boites()[1].texte, Msg("WebModuleEchecSynchro"));
  EXPECT_TRUE(panneaux.ouverts.empty());
  // A position of 0 means that the caption starts with this text.
  EXPECT_EQ(panneaux.affiches.front().legende.find(Msg("WebModule_echanges")), 0u);
}

// In a ten-year game, -1 and the years 1 to 10 are accepted. Other numbers are turned down before
// the log-in, so no request at all is made; each leaves one line in the log and the user sees no
// box.
TEST_F(UploadResultatsTest, AYearOutsideTheGameSendsNothing) {
  Stocker({1, 2, 3});
  for (int annee : {0, -2, 11, 12, 100}) {
    SCOPED_TRACE(annee);
    script.requetes.clear();
    EXPECT_FALSE(module->uploadResultats(&fenetre, annee));
    EXPECT_TRUE(script.requetes.empty());
  }
  // One line for each of the five years tried.
  EXPECT_EQ(LignesErreur().size(), 5u);
  EXPECT_TRUE(Boites().empty());
}

TEST_F(UploadResultatsTest, ConnectionFailuresGiveOneBoxAndFalse) {
  Stocker({1});
  struct Cas {
    const char* nom;
    std::string erreur;
  };
  for (const Cas& c : {Cas{"refused", "Connection refused"}, Cas{"time-out", "Operation timed out"},
                       Cas{"server error", "Error transferring - server replied: Internal Server Error"}}) {
    SCOPED_TRACE(c.nom);
    Boites().clear();
    script.requetes.clear();
    script.Repondre("<OK>", {CookieSession()});
    // The log-in succeeds and the upload itself fails, so two requests are expected; a third would
    // mean that the upload was sent again.
    script.Echouer(EchecHttp::Transport, c.erreur);
    EXPECT_FALSE(module->uploadResultats(&fenetre, -1));
    EXPECT_EQ(script.requetes.size(), 2u);
    ASSERT_EQ(Boites().size(), 1u);
    // The client's own message follows the general one, so the user can tell a time-out from a
    // refusal.
    EXPECT_EQ(Boites()[0].texte, LibelleDeuxPoints(Msg("WebModuleEchecAcces")) + " " + c.erreur);
    EXPECT_TRUE(panneaux.ouverts.empty());
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
