#pragma once
// A game of four years whose first two are played, a main window's controller bound to the web
// exchanges, and the in-process test service keeping the web game, reached through the real
// HTTP client: the stage of the tests of a web game along the main road.

#include <QTemporaryDir>
#include <charconv>
#include <memory>
#include <string>
#include <vector>

#include "files/Persistence.h"
#include "model/Engine.h"
#include "model/PlafondsFinancement.h"
#include "platform/ClientHttp.h"
#include "platform/VerrouFichier.h"
#include "shell/EchangesWeb.h"
#include "shell/MenuPrinc.h"
#include "tests/support/VariedGame.h"
#include "tests/support/qt/ServeurWebTest.h"
#include "tests/web/WebModuleServeurFixture.h"
#include "web/VariablesOrdreWeb.h"

namespace tn::test {

class PartieWebDeTest : public WebModuleServeurFixture {
 protected:
  void SetUp() override {
    tailleMaxReponse = 1 << 22;
    WebModuleServeurFixture::SetUp();
    ASSERT_TRUE(dossier.isValid());
    DialogueIdentifiants(true);
    DefinirClientWeb(module.get());

    PoserParametresPartieVariee();
    ModuleWeb = 1;
    NombreAnnees = 4;
    AnneeInitiale = 2020;
    for (int a = 1; a <= 2; ++a) {
      PoserDecisionsPartieVariee(7, a);
      CommeLaFeuilleLesGarde(a);
      AnneeCourante = a;
      CalculerAnnee();
    }
    for (int a = 0; a <= 2; ++a) {
      OrdresEnregistres[a] = 1;
      AnneeSauvegardee[a] = 1;
    }
    AnneeCourante = 2;
    webIdPartie = -1;
    TourWeb = -1;
    NomFichierPartie = dossier.path().toStdString() + "/partie";
    serveur.ServirPartieWeb(4);

    menu.services.CalculerAnnee = [] { CalculerAnnee(); };
    menu.services.SauvegarderPartie = Ecrire();
    menu.services.ChangerTourWeb = [this](int annee) { return ChangerTourWeb(*module, &fenetre, annee); };
    menu.services.EchangeWebSauvegarde = [this](const std::string& message, bool sousAutreNom) {
      return EchangeWebSauvegarde(*module, &fenetre, menu.services.SauvegarderPartie, message, sousAutreNom);
    };
    menu.services.OuvrirPartieWeb = [this] { return OuvrirPartieWeb(*module, &fenetre); };
  }
  void TearDown() override {
    GarderFichierPartie("");  // before the folder goes
    DefinirClientWeb(nullptr);
    serveur.Arreter();
    WebModuleFixture::TearDown();
  }

  // The financing decisions of year `a` as the order sheet keeps them (a loan without borrowing
  // capacity is 0): the orders of a year played through the form, which the site's sheets are
  // compared with.
  static void CommeLaFeuilleLesGarde(int a) {
    for (int e = 0; e < NombreEntreprises; ++e)
      for (TableauEntrepriseAnnee* t : {&DividendeSaisi, &EmpruntAnnuel, &PlacementTresorerie})
        (*t)[e][a] = PlafonnerFinancement(*t, e, a, (*t)[e][a]).valeur;
  }

  static std::function<int()> Ecrire() {
    return [] { return Persistence::Instance().SauvegarderPartie(); };
  }

  // The game as a conversion leaves it on the service, which is on turn `tour`, open.
  void DevenirPartieWeb(int tour) {
    serveur.partieWeb.id = 12;
    serveur.partieWeb.tour = tour;
    serveur.partieWeb.verrou = false;
    webIdPartie = 12;
    TourWeb = tour;
    TourWebVerrouille = 0;
  }

  // Every team entered on the site the game's own orders of years 1 to `annees`.
  void PartieJoueeSurSite(int annees) {
    serveur.feuillesEquipes.clear();
    for (int a = 1; a <= annees; ++a) {
      for (int e = 0; e < NombreEntreprises; ++e) {
        FeuilleEquipeWeb feuille;
        feuille.annee = a;
        feuille.equipe = e + 1;
        for (const VariableOrdreWeb& v : VARIABLES_ORDRE_WEB)
          feuille.ordres.emplace_back(std::string(v.nom), Texte((*v.table)[e][a]));
        serveur.feuillesEquipes.push_back(std::move(feuille));
      }
    }
  }

  // The sheet of team `equipe` (from 1) for year `annee` on the service.
  FeuilleEquipeWeb& Feuille(int annee, int equipe) {
    for (FeuilleEquipeWeb& f : serveur.feuillesEquipes)
      if (f.annee == annee && f.equipe == equipe) return f;
    throw std::out_of_range("feuille absente");
  }

  static std::string Texte(float valeur) {
    char tampon[64];
    const auto fin = std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::fixed).ptr;
    return std::string(tampon, fin);
  }

  // The pages the service received after the log-ins, with or without their query.
  std::vector<std::string> Pages() const {
    std::vector<std::string> pages;
    for (const RequeteRecue& r : serveur.requetes)
      if (r.page != "app-connexion.php5") pages.push_back(r.page);
    return pages;
  }
  std::vector<std::string> PagesAvecRequete() const {
    std::vector<std::string> pages;
    for (const RequeteRecue& r : serveur.requetes)
      if (r.page != "app-connexion.php5") pages.push_back(r.page + "?" + r.requete);
    return pages;
  }

  // The web identifier in the header of the game's file (-1 for a local game); -2 when it cannot be
  // read.
  int WebIdFichier() const {
    int annees = 0, courante = 0, initiale = 0, id = -1;
    SerieAnnuelleEntier sauvegardees{};
    if (!Persistence::Instance().LireEntetePartie(NomFichierPartie + ".STN", annees, courante, initiale,
                                                  sauvegardees, id, false))
      return -2;
    return id;
  }

  QTemporaryDir dossier;
  MenuPrinc menu;
};

}  // namespace tn::test
