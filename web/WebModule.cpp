#include "web/WebModule.h"

#include <chrono>
#include <thread>

#include "files/Cp1252.h"
#include "files/FichierTexte.h"
#include "model/GameData.h"
#include "model/Utf8.h"
#include "platform/Dialogues.h"
#include "platform/Dossiers.h"
#include "services/DossierTravail.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"

namespace tn {

namespace {
namespace TN_FICHIER {

WebModule* clientInstalle = nullptr;

constexpr const char* KO = "<KO>";
constexpr const char* LOGIN_FAIL = "<LOGIN-FAIL/>";
constexpr int TENTATIVES_SUPPLEMENTAIRES = 3;
constexpr int PAUSE_ENTRE_TENTATIVES_MS = 1000;

bool EstDebutCaractere(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

ResultatHttp EchecInconnu() {
  ResultatHttp resultat;
  resultat.echec = EchecHttp::Autre;
  return resultat;
}

// A failure as the animator reads it: what the client itself cut short, in the interface's
// language; otherwise the network layer's own text. The log keeps the network layer's words.
std::string DetailEchecHttp(const ResultatHttp& resultat) {
  switch (resultat.coupure) {
    case CoupureHttp::TropGrande:
      return Composer(Msg("WebModule_ReponseTropGrande"), {resultat.limite});
    case CoupureHttp::SansDonnees:
      return Composer(Msg("WebModule_SansDonnees"), {resultat.limite});
    case CoupureHttp::Incomplete:
      return Composer(Msg("WebModule_ReponseIncomplete"), {resultat.limite});
    case CoupureHttp::SansReponse:
      return Msg("WebModule_ConnexionFermee");
    case CoupureHttp::Aucune:
      break;
  }
  return resultat.erreur;
}

// What an error status means, in the interface's language; the status line follows as a detail.
std::string SensStatut(int code) {
  if (code >= 500) return Msg("WebModule_Statut5xx");
  if (code == 404 || code == 410) return Msg("WebModule_Statut404");
  if (code >= 400) return Msg("WebModule_Statut4xx");
  return Msg("WebModule_Statut3xx");
}

bool CommencePar(const std::string& texte, const char* debut) {
  return texte.rfind(debut, 0) == 0;
}

void MessageEchec(const std::string& texte) {
  SignalerEchecWeb(texte, Msg("WebModuleEchecAcces_Title"));
}

int etapesEnCours = 0;
bool messageEtape = false;  // the outermost step has shown its message

// The explanation of a refusal: what follows "<KO>" (and "<LOGIN-FAIL/>"), less the closing tag.
// A plain refusal loses its last four characters ("</K>"); one closed by the whole "</KO>" loses
// its five, so that no "<" is left at the end of the text shown.
std::string Explication(const std::string& reponse) {
  const int n = NombreCaracteres(reponse);
  if (Milieu(reponse, 5, 13) == LOGIN_FAIL) return Milieu(reponse, 18, n - 22);
  const bool balisePleine = reponse.size() >= 5 && reponse.compare(reponse.size() - 5, 5, "</KO>") == 0;
  return Milieu(reponse, 5, n - (balisePleine ? 9 : 8));
}

// A cookie's server form with its value hidden: a session cookie is a credential of its own.
std::string CookieMasque(const CookieHttp& cookie) {
  const std::string texte = cp1252::VersUtf8(cookie.texte);
  const auto egal = texte.find('=');
  if (egal == std::string::npos) return texte;
  const auto finValeur = texte.find(';', egal);
  return texte.substr(0, egal + 1) + "***" + (finValeur == std::string::npos ? "" : texte.substr(finValeur));
}

std::string EncoderValeurRequete(const std::string& utf8) {
  static constexpr char hexa[] = "0123456789ABCDEF";
  std::string sortie;
  for (unsigned char c : cp1252::DepuisUtf8(utf8)) {
    const bool nonReserve = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                            c == '-' || c == '.' || c == '_' || c == '~';
    if (nonReserve) {
      sortie += static_cast<char>(c);
    } else {
      sortie += {'%', hexa[c >> 4], hexa[c & 0x0F]};
    }
  }
  return sortie;
}

std::string LirePremiereLigne(const std::string& chemin, bool& trouve) {
  FichierLu lu(CheminUtf8(chemin));
  trouve = static_cast<bool>(lu);
  if (!trouve) return {};
  std::istream& fichier = lu.Flux();
  std::string ligne;
  for (char c; ligne.size() < LONGUEUR_MAX_SITE && fichier.get(c);) {
    if (c == '\r' || c == '\n') break;
    ligne += c;
  }
  return cp1252::VersUtf8(ligne);
}

}  // namespace TN_FICHIER
}  // namespace

EtapeWeb::EtapeWeb(std::string cleMessage, std::string cleTitre)
    : cleMessage(std::move(cleMessage)), cleTitre(std::move(cleTitre)) {
  if (TN_FICHIER::etapesEnCours++ == 0) TN_FICHIER::messageEtape = false;
}

EtapeWeb::~EtapeWeb() {
  --TN_FICHIER::etapesEnCours;
}

void EtapeWeb::Echouer() {
  Echouer(Msg(cleMessage));
}

void EtapeWeb::Echouer(const std::string& texte) {
  if (TN_FICHIER::messageEtape) return;
  TN_FICHIER::messageEtape = true;
  Erreur(texte, Msg(cleTitre));
}

void SignalerEchecWeb(const std::string& texte, const std::string& titre) {
  if (TN_FICHIER::etapesEnCours == 0) {
    Erreur(texte, titre);
    return;
  }
  LogErreur(titre + " : " + texte);
}

bool TourWebValide(int tour) {
  return tour >= 1 && tour <= NombreAnnees && tour < NB_ANNEES_SLOTS;
}

WebModule* ClientWeb() {
  return TN_FICHIER::clientInstalle;
}

void DefinirClientWeb(WebModule* module) {
  TN_FICHIER::clientInstalle = module;
}

std::string ExtraitReponse(const std::string& reponse) {
  // Markup is no text to the reader: each tag counts as a blank, and runs of blanks as one.
  std::string texte;
  bool dansBalise = false;
  for (const char c : reponse) {
    if (c == '<') dansBalise = true;
    const bool blanc = dansBalise || c == ' ' || c == '\t' || c == '\r' || c == '\n';
    if (c == '>') dansBalise = false;
    if (!blanc)
      texte += c;
    else if (!texte.empty() && texte.back() != ' ')
      texte += ' ';
  }
  if (!texte.empty() && texte.back() == ' ') texte.pop_back();
  // A reply of markup alone ("<OK>") is quoted as it came: an empty quote would say nothing.
  if (texte.empty()) texte = reponse;
  if (NombreCaracteres(texte) <= LONGUEUR_EXTRAIT_REPONSE) return texte;
  return Milieu(texte, 1, LONGUEUR_EXTRAIT_REPONSE - 1) + "\u2026";
}

std::string CitationReponse(const std::string& reponse) {
  const std::string extrait = ExtraitReponse(reponse);
  return extrait.find_first_not_of(" \t\r\n") == std::string::npos ? Msg("WebModule_ReponseVide") : extrait;
}

int NombreCaracteres(const std::string& texte) {
  return static_cast<int>(utf8::NombreCaracteres(texte));
}

std::string Milieu(const std::string& texte, int position, int longueur) {
  if (longueur < 1) return {};
  if (position < 1) position = 1;
  const std::size_t debut = utf8::OctetsDesPremiers(texte, static_cast<std::size_t>(position - 1));
  if (debut >= texte.size()) return {};
  const std::size_t fin = utf8::OctetsDesPremiers(texte, static_cast<std::size_t>(position - 1 + longueur));
  return texte.substr(debut, fin - debut);
}

WebModule::WebModule(QWidget* proprietaire, CollaborateursWeb collaborateurs)
    : proprietaire(proprietaire), collaborateurs(std::move(collaborateurs)) {
  resetHttp();
  urlSite = getUrlSite();
  connecte = false;
}

void WebModule::resetHttp() {
  IdHTTP.reset();
  IdHTTP = collaborateurs.fabriqueClient ? collaborateurs.fabriqueClient() : std::make_unique<ClientHttpQt>();
}

std::string WebModule::getUrlSite() {
  // The working folder first, then the program's folder; an empty documents folder would
  // name the current folder, which the program never reads from. A file whose first line is no
  // address the client can send to is passed over, as if it were not there.
  for (const std::string& dossier : {DossierDocuments(), DossierProgramme()}) {
    if (dossier.empty()) continue;
    bool trouve = false;
    std::string adresse = TN_FICHIER::LirePremiereLigne(dossier + NOM_FICHIER_SITE, trouve);
    if (trouve && AdresseHttpValide(adresse)) return adresse;
  }
  return ADRESSE_SERVICE_INTEGREE;
}

std::string WebModule::url(const AdresseWeb& adresse) const {
  std::string texte = urlSite + adresse.page;
  char separateur = '?';
  for (const auto& [nom, valeur] : adresse.requete) {
    texte +=
        separateur + TN_FICHIER::EncoderValeurRequete(nom) + "=" + TN_FICHIER::EncoderValeurRequete(valeur);
    separateur = '&';
  }
  return texte;
}

FormulaireWeb WebModule::champsStandard() {
  return {{"identifiant", WebIdentifiant}, {"password", WebPassword},
          {"client", WebClient},           {"mode", "server"},
          {"version", TitreEdition},       {"build", supprimerAccents(DateConstruction())},
          {"site-version", SiteVersion}};
}

RequeteHttp WebModule::requete(const AdresseWeb& adresse, const FormulaireWeb& champs) const {
  RequeteHttp requete;
  requete.url = url(adresse);
  for (const ChampWeb& champ : champs)
    requete.champs.push_back({champ.nom, cp1252::DepuisUtf8(champ.valeur)});
  for (const ChampWeb& champ : champsStandard())
    requete.champs.push_back({champ.nom, cp1252::DepuisUtf8(champ.valeur)});
  return requete;
}

ResultatHttp WebModule::envoyer(const RequeteHttp& demande) {
  const std::shared_ptr<ClientHttp> client = IdHTTP;
  struct EnCours {
    int& compteur;
    explicit EnCours(int& c) : compteur(c) { ++compteur; }
    ~EnCours() { --compteur; }
  } enCours(requetesEnCours);
  return client->PosterFormulaire(demande);
}

void WebModule::signalerEchec(const ResultatHttp& resultat, const std::string& page) {
  const std::string erreur = resultat.erreur;
  const std::string detail = TN_FICHIER::DetailEchecHttp(resultat);
  switch (resultat.echec) {
    case EchecHttp::HoteRequis:
      LogErreur("erreur EIdHostRequired connexion web (" + page + ") : " + erreur);
      TN_FICHIER::MessageEchec(LibelleDeuxPoints(Msg("WebModuleEchecAcces")) + " " + erreur);
      break;
    case EchecHttp::Transport:
      LogErreur("erreur connexion web (" + page + ") : " + erreur);
      // The service got the request: "cannot be reached" would say it did nothing.
      if (resultat.reponsePerdue)
        TN_FICHIER::MessageEchec(LibelleDeuxPoints(Msg(cleReponsePerdue)) + " " + detail);
      else if (resultat.code >= 300)
        // The status line is the protocol's own English: what it means first, the line as a detail.
        TN_FICHIER::MessageEchec(LibelleDeuxPoints(Msg("WebModuleReponseErreur")) + " " +
                                 TN_FICHIER::SensStatut(resultat.code) + ".\n" +
                                 LibelleDeuxPoints(Msg("WebModule_DetailErreur")) + " " + detail);
      else
        TN_FICHIER::MessageEchec(LibelleDeuxPoints(Msg("WebModuleEchecAcces")) + " " + detail);
      break;
    case EchecHttp::Autre:
    case EchecHttp::Aucun:
      LogErreur("erreur inconnue connexion web (" + page + ")");
      TN_FICHIER::MessageEchec(Msg("WebModuleEchecAcces"));
      break;
  }
}

std::optional<std::string> WebModule::post(QWidget* parent, const AdresseWeb& adresse,
                                           const FormulaireWeb& formData) {
  return poster(parent, adresse, formData, true);
}

std::optional<std::string> WebModule::poster(QWidget* parent, const AdresseWeb& adresse,
                                             const FormulaireWeb& champs, bool repeterApresConnexion) {
  std::string reponse;
  derniereReponsePerdue = false;
  try {
    resetHttp();
    const ResultatHttp resultat = envoyer(requete(adresse, champs));
    if (resultat.echec != EchecHttp::Aucun) {
      derniereReponsePerdue = resultat.reponsePerdue;
      signalerEchec(resultat, adresse.page);
      return std::nullopt;
    }
    reponse = cp1252::VersUtf8(resultat.corps);
    derniereReponse = reponse;
    derniereLigneStatut = resultat.ligneStatut;
  } catch (...) {
    signalerEchec(TN_FICHIER::EchecInconnu(), adresse.page);
    return std::nullopt;
  }
  if (!TN_FICHIER::CommencePar(reponse, TN_FICHIER::KO)) return reponse;

  if (Milieu(reponse, 5, 13) == TN_FICHIER::LOGIN_FAIL) {
    // The credentials the request carried were refused: log in again and send it once more,
    // with the credentials now in force. A second refusal ends it like a cancelled log-in.
    int connexion = ConnexionAnnulee;
    if (repeterApresConnexion) {
      do connexion = authentification(parent);
      while (connexion != Connecte && connexion != ConnexionAnnulee);
    }
    if (connexion == Connecte) return poster(parent, adresse, champs, false);
  }
  TN_FICHIER::MessageEchec(TN_FICHIER::Explication(reponse));
  return std::nullopt;
}

int WebModule::authentification(QWidget* parent, const std::function<bool()>& apresIdentifiants) {
  AttenteWebEnCours attente(*this, parent, Msg("WebModule_authentification"));
  int resultat = NonConnecte;
  try {
    resultat = connecter(parent, apresIdentifiants);
  } catch (...) {
    signalerEchec(TN_FICHIER::EchecInconnu(), PAGE_CONNEXION);
    resultat = NonConnecte;
  }
  if (resultat != Connecte) connecte = false;
  derniereConnexion = resultat;
  return resultat;
}

int WebModule::connecter(QWidget* parent, const std::function<bool()>& apresIdentifiants) {
  if (WebIdentifiant.empty() || WebPassword.empty() || WebClient.empty() || !connecte) {
    if (!demanderIdentifiants || !demanderIdentifiants(parent)) return ConnexionAnnulee;
    // The dialog may have stayed open a long time: what the caller checked before it may no longer
    // hold, and the log-in itself is a request.
    if (apresIdentifiants && !apresIdentifiants()) return ConnexionAnnulee;
  }

  resetHttp();
  RequeteHttp demande = requete(AdresseWeb(PAGE_CONNEXION), {});
  demande.entetes = {{"Referer", cp1252::DepuisUtf8(urlSite)}, {"Connection", "Keep-Alive"}};
  ResultatHttp resultat = envoyer(demande);

  if (resultat.echec == EchecHttp::Transport) {
    // The service may be restarting: three more attempts, a second apart, each on a fresh
    // client that no longer carries the first attempt's headers.
    const std::string premiere = resultat.erreur;
    std::string derniere = premiere;
    demande.entetes.clear();
    for (int essai = 0;
         essai < TN_FICHIER::TENTATIVES_SUPPLEMENTAIRES && resultat.echec == EchecHttp::Transport; ++essai) {
      LogErreur("Login - erreur connexion web pour se connecter : " + premiere + " retry dans 1s...");
      resetHttp();
      if (collaborateurs.pause) {
        collaborateurs.pause(TN_FICHIER::PAUSE_ENTRE_TENTATIVES_MS);
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(TN_FICHIER::PAUSE_ENTRE_TENTATIVES_MS));
      }
      resultat = envoyer(demande);
      if (resultat.echec == EchecHttp::Transport) {
        derniere = resultat.erreur;
        LogErreur("Login - erreur connexion web pour se connecter : " + derniere);
      }
    }
    if (resultat.echec == EchecHttp::Transport) {
      TN_FICHIER::MessageEchec(LibelleDeuxPoints(Msg("WebModuleEchecAcces")) + " " +
                               TN_FICHIER::DetailEchecHttp(resultat));
      LogErreur("Login - Erreur fatale connexion après 3 tentatives de connexion.");
      return NonConnecte;
    }
  }
  if (resultat.echec != EchecHttp::Aucun) {
    signalerEchec(resultat, PAGE_CONNEXION);
    return NonConnecte;
  }

  const std::string reponse = cp1252::VersUtf8(resultat.corps);
  if (TN_FICHIER::CommencePar(reponse, TN_FICHIER::KO)) {
    // The service's answer to the animator's credentials, shown even inside a step: the
    // credentials dialog that follows asks for them again.
    // The service's words are in its own language: the program says what happened in the
    // interface's, and quotes them.
    const std::string explication = TN_FICHIER::Explication(reponse);
    Erreur(
        (explication.empty() ? Msg("WebModule_ConnexionRefuseeSansTexte")
                             : Composer(Msg("WebModule_ConnexionRefusee"), {ExtraitReponse(explication)})) +
            (suiteRefus.empty() ? "" : "\n\n" + suiteRefus),
        Msg("WebModuleEchecAcces_Title"));
    return ConnexionRefusee;
  }
  for (const CookieHttp& cookie : resultat.cookies) {
    if (cookie.nom == COOKIE_SESSION) {
      connecte = true;
      return Connecte;
    }
  }
  std::string cookies;
  for (const CookieHttp& cookie : resultat.cookies)
    cookies += " - name : " + cp1252::VersUtf8(cookie.nom) + " , text : " + TN_FICHIER::CookieMasque(cookie);
  LogErreur(
      "Pas de cookie de session trouvé sous la clé PHPSESSID. Il y a un problème de configuration côté "
      "serveur. ");
  LogErreur("cookie trouvé au nom invalide - " + cookies);
  return NonConnecte;
}

std::string WebModule::testConnexion() {
  if (WebIdentifiant.empty() || WebPassword.empty() || WebClient.empty() || !connecte) return "3";
  const std::string prefixeEchec = "Login - erreur connexion web pour se connecter : ";
  std::string note;
  resetHttp();
  RequeteHttp demande = requete(AdresseWeb(PAGE_CONNEXION), {});
  demande.entetes = {{"Referer", cp1252::DepuisUtf8(urlSite)}, {"Connection", "Keep-Alive"}};
  ResultatHttp resultat;
  try {
    resultat = envoyer(demande);
    // One more attempt a second later, quietly: the window that runs this test shows the outcome
    // of every attempt itself.
    const auto echecHttp = [](const ResultatHttp& r) {
      return r.echec == EchecHttp::Transport || r.echec == EchecHttp::HoteRequis;
    };
    if (echecHttp(resultat)) {
      note += prefixeEchec + resultat.erreur + " retry dans 1s...";
      if (collaborateurs.pause) {
        collaborateurs.pause(TN_FICHIER::PAUSE_ENTRE_TENTATIVES_MS);
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(TN_FICHIER::PAUSE_ENTRE_TENTATIVES_MS));
      }
      resetHttp();
      demande.entetes.clear();
      resultat = envoyer(demande);
      if (echecHttp(resultat)) return note + prefixeEchec + resultat.erreur;
    }
    if (resultat.echec != EchecHttp::Aucun) return "erreur inconnue connexion web";
  } catch (...) {
    return "erreur inconnue connexion web";
  }

  const std::string reponse = cp1252::VersUtf8(resultat.corps);
  if (TN_FICHIER::CommencePar(reponse, TN_FICHIER::KO)) {
    const int n = NombreCaracteres(reponse);
    if (Milieu(reponse, 5, 13) == TN_FICHIER::LOGIN_FAIL) {
      TN_FICHIER::MessageEchec(Milieu(reponse, 18, n - 22));
      return note;
    }
    return Milieu(reponse, 5, n - 8);
  }
  std::string cookies;
  for (const CookieHttp& cookie : resultat.cookies) {
    if (cookie.nom == COOKIE_SESSION) {
      connecte = true;
      return "OK";
    }
    cookies += " - name : " + cp1252::VersUtf8(cookie.nom) + " , text : " + TN_FICHIER::CookieMasque(cookie);
  }
  LogErreur(
      "Pas de cookie de session trouvé sous la clé PHPSESSID. Il y a un problème de configuration côté "
      "serveur. ");
  LogErreur("cookie trouvé au nom invalide - " + cookies);
  connecte = false;
  return note + "KO";
}

QWidget* WebModule::afficherAttente(QWidget* parent, const std::string& detail) {
  if (parent == nullptr || collaborateurs.panneaux == nullptr) return nullptr;
  std::string legende = Msg("WebModule_echanges");
  if (detail != "0") legende += " (" + detail + ")";
  legende += ", " + Msg("WebModule_wait");
  return collaborateurs.panneaux->Afficher(parent, legende, attenteDansDialogue);
}

void WebModule::fermerAttente(QWidget* panneau) {
  if (panneau == nullptr || collaborateurs.panneaux == nullptr) return;
  collaborateurs.panneaux->Fermer(panneau);
}

std::string WebModule::supprimerAccents(std::string texte) {
  // Each entry maps one character (both cases) to one plain character; none maps to another
  // entry, so one pass gives the same as the entries applied one after the other.
  struct Remplacement {
    char32_t minuscule;
    char32_t majuscule;
    char remplacement;
  };
  // clang-format off
  static constexpr Remplacement table[] = {
      {U'é', U'É', 'e'}, {U'è', U'È', 'e'}, {U'à', U'À', 'a'}, {U'ù', U'Ù', 'u'},
      {U'ê', U'Ê', 'e'}, {U'û', U'Û', 'u'}, {U'ï', U'Ï', 'i'}, {U'ë', U'Ë', 'e'},
      {U'ü', U'Ü', 'u'}, {U'ñ', U'Ñ', 'n'}, {U'ô', U'Ô', 'o'}, {U'ö', U'Ö', 'o'},
      {U'î', U'Î', 'i'}, {U'ä', U'Ä', 'a'}, {U'â', U'Â', 'a'}, {U'ç', U'Ç', 'c'},
      {U'\u2019', U'\u2019', '\''}, {U'«', U'«', '"'}, {U'»', U'»', '"'},
  };
  // clang-format on
  std::string sortie;
  sortie.reserve(texte.size());
  for (std::size_t i = 0; i < texte.size();) {
    const auto octet = static_cast<unsigned char>(texte[i]);
    std::size_t longueur = octet < 0xC0 ? 1 : octet < 0xE0 ? 2 : octet < 0xF0 ? 3 : 4;
    for (std::size_t k = 1; k < longueur; ++k)
      if (i + k >= texte.size() || TN_FICHIER::EstDebutCaractere(texte[i + k])) longueur = 1;
    char32_t point = octet;
    if (longueur == 2) point = (char32_t(octet & 0x1F) << 6) | (texte[i + 1] & 0x3F);
    if (longueur == 3)
      point = (char32_t(octet & 0x0F) << 12) | (char32_t(texte[i + 1] & 0x3F) << 6) | (texte[i + 2] & 0x3F);
    const Remplacement* trouve = nullptr;
    if (longueur > 1)
      for (const Remplacement& r : table)
        if (point == r.minuscule || point == r.majuscule) trouve = &r;
    if (trouve != nullptr) {
      sortie += trouve->remplacement;
    } else {
      sortie.append(texte, i, longueur);
    }
    i += longueur;
  }
  return sortie;
}

}  // namespace tn
