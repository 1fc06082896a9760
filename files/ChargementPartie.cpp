// The game loader and its readers: a saved game back into the game data.
//
// The reader is one pass over the lines, tolerant of the older forms of the file (no tagged
// header, blocks that end early, no animator's block, parameters missing, earlier end markers).
// It works on the game in memory and keeps a copy of it: a file that breaks off, that is not a
// saved game or that holds a value outside the game's tables puts everything back and says why.

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>

#include "files/FichierTexte.h"
#include "files/Persistence.h"
#include "files/SavedGameFormat.h"
#include "model/Arithmetic.h"
#include "model/CopiePartie.h"
#include "model/Curves.h"
#include "model/Defaults.h"
#include "model/GameData.h"

namespace tn {

namespace {

const std::string TITRE_ERREUR_FICHIER = "Erreur fichier de sauvegarde";
const std::string TITRE_ERREUR_VERSION = "Erreur de version";

// Why the loader refuses a file: its message box.
struct Refus {
  std::string texte;
  std::string titre = TITRE_ERREUR_FICHIER;
};

// The stream has failed: the file broke off, or a line did not hold what its place needs.
void Verifier(const std::istream& flux, const std::string& ou) {
  if (flux.fail())
    throw Refus{"Fichier invalide : la sauvegarde est incompl\u00e8te ou illisible (" + ou + ")."};
}

void Borner(int valeur, int min, int max, const std::string& quoi) {
  if (valeur < min || valeur > max)
    throw Refus{"Fichier invalide : " + quoi + " " + std::to_string(valeur) + " hors des limites (" +
                std::to_string(min) + " \u00e0 " + std::to_string(max) + ")."};
}

const std::string& FinOrdres() {
  static const std::string fin = NormaliserLibelle(stn::FIN_VARIABLES_ELEVE);
  return fin;
}
const std::string& FinBloc() {
  static const std::string fin = NormaliserLibelle(stn::FIN_BLOC);
  return fin;
}

// Calendar years of a saved game: four digits, so that no year of the game overflows.
constexpr int ANNEE_INITIALE_MIN = 1;
constexpr int ANNEE_INITIALE_MAX = 9999;

// The sellers of one sub-contracting part, into `vendeurs`, `achats` and `prix`.
bool LirePartieSousTraitance(std::istream& flux, int& vendeurs,
                             std::array<std::array<float, NB_PRODUITS_MAX>, NB_PARTIES_MAX>& achats,
                             std::array<std::array<float, NB_PRODUITS_MAX>, NB_PARTIES_MAX>& prix) {
  LireLigne(flux);
  const int n = LireEntier(flux);
  if (flux.fail()) return false;
  if (n < 0 || n > NB_PARTIES_MAX) {
    flux.setstate(std::ios::failbit);
    return false;
  }
  for (auto* table : {&achats, &prix}) {
    LireLigne(flux);
    for (int j = 0; j < n; ++j)
      for (int p = 0; p < NB_PRODUITS_MAX; ++p) (*table)[j][p] = LireReel(flux);
  }
  if (flux.fail()) return false;
  vendeurs = n;
  return true;
}

void StockerSousTraitance(int i, int a, int vendeurs,
                          const std::array<std::array<float, NB_PRODUITS_MAX>, NB_PARTIES_MAX>& achats,
                          const std::array<std::array<float, NB_PRODUITS_MAX>, NB_PARTIES_MAX>& prix) {
  if (ModuleSousTraitance == 0) return;
  if (i < 0 || i >= NB_PARTIES_MAX || a < 0 || a >= NB_ANNEES_SLOTS) return;
  for (int j = 0; j < vendeurs; ++j) {
    AchatSsTraitA[i][j][a] = achats[j][0];
    AchatSsTraitB[i][j][a] = achats[j][1];
    AchatSsTraitC[i][j][a] = achats[j][2];
    PrixSsTraitA[i][j][a] = prix[j][0];
    PrixSsTraitB[i][j][a] = prix[j][1];
    PrixSsTraitC[i][j][a] = prix[j][2];
  }
}

// A parameter of the tagged section while it is read.
struct ValeurParametre {
  float reel = 0.0f;
  double reelDouble = 0.0;
  std::int32_t entier = 0;
  bool option = false;
  std::string texte;
};

}  // namespace

// ---- Firm-year blocks.

bool Persistence::LireBloc(std::istream& flux, BlocEntrepriseAnnee& bloc) {
  bloc = BlocEntrepriseAnnee{};

  // The order-sheet pairs, in any order; an unknown name is dropped with its value, a name given
  // twice keeps its later value.
  for (;;) {
    const std::string nom = LireLigne(flux);
    if (flux.fail()) return false;
    if (NormaliserLibelle(nom) == FinOrdres()) break;
    const float valeur = LireReel(flux);
    if (flux.fail()) return false;
    const int i = IndexVariable(nom);
    if (i >= 0) bloc.ordres[static_cast<std::size_t>(i)] = valeur;
  }

  // The exceptional items: the end line may stand in place of any group.
  for (int k = 0; k < NB_EXCEPTIONNELS; ++k) {
    const std::string libelle = LireLigne(flux);
    if (flux.fail()) return false;
    if (NormaliserLibelle(libelle) == FinBloc()) return true;
    bloc.descriptionCharge[k] = LireLigne(flux);
    LireLigne(flux);
    bloc.descriptionProduit[k] = LireLigne(flux);
    LireLigne(flux);
    bloc.montantCharge[k] = LireReel(flux);
    LireLigne(flux);
    bloc.montantProduit[k] = LireReel(flux);
    if (flux.fail()) return false;
    bloc.exceptionnelsLus = k + 1;
  }

  LireLigne(flux);
  bloc.commentaire = LireLigne(flux);
  if (flux.fail()) return false;
  bloc.commentaireLu = true;

  if (!LirePartieSousTraitance(flux, bloc.vendeurs, bloc.achats, bloc.prix)) return false;
  bloc.sousTraitanceLue = true;

  // Blocks of a TNB2B file end with their sub-contracting part.
  if (FichierB2B) return true;

  const std::string libelle = LireLigne(flux);
  if (flux.fail()) return false;
  if (NormaliserLibelle(libelle) == FinBloc()) return true;
  bloc.descriptionPropre = LireLigne(flux);
  LireLigne(flux);
  bloc.montantPropre = LireReel(flux);
  LireLigne(flux);
  bloc.descriptionDette = LireLigne(flux);
  LireLigne(flux);
  bloc.montantDette = LireReel(flux);
  LireLigne(flux);  // the block's closing line, whatever it holds
  if (flux.fail()) return false;
  bloc.ressourcesLues = true;
  return true;
}

void Persistence::StockerBloc(const BlocEntrepriseAnnee& bloc, int e, int a) {
  if (e < 0 || e >= NB_ENTREPRISES_MAX || a < 0 || a >= NB_ANNEES_SLOTS) return;

  // While another game's history is taken, its later decisions stay out; the rest of the block
  // is kept for every year.
  if (AnneeMaxChargee < 0 || a <= AnneeMaxChargee)
    for (int i = 0; i < VariablesFeuilleOrdre.Nombre(); ++i)
      (*VariablesFeuilleOrdre[i].table)[e][a] = bloc.ordres[static_cast<std::size_t>(i)];

  if (ModuleSaisiesAnimateur != 0) {
    for (int k = 0; k < bloc.exceptionnelsLus; ++k) {
      CHARGEEXCEPTIONNELLEDESCRIPTION[e][a][k] = bloc.descriptionCharge[k];
      PRODUITEXCEPTIONNELDESCRIPTION[e][a][k] = bloc.descriptionProduit[k];
      CHARGEEXCEPTIONNELLEMONTANT[e][a][k] = bloc.montantCharge[k];
      PRODUITEXCEPTIONNELMONTANT[e][a][k] = bloc.montantProduit[k];
    }
    if (bloc.commentaireLu) COMMENTAIRE_PONCTUEL[e][a] = bloc.commentaire;
    if (bloc.ressourcesLues) {
      RessourceExceptionnellePropreDescription[e][a] = bloc.descriptionPropre;
      RessourceExceptionnellePropreMontant[e][a] = bloc.montantPropre;
      RessourceExceptionnelleDetteDescription[e][a] = bloc.descriptionDette;
      RessourceExceptionnelleDetteMontant[e][a] = bloc.montantDette;
    }
  }

  if (bloc.sousTraitanceLue) StockerSousTraitance(e, a, bloc.vendeurs, bloc.achats, bloc.prix);
}

bool Persistence::LireDonneesEntrepriseAnnee(std::istream& flux, int e, int a, bool partiel) {
  BlocEntrepriseAnnee bloc;
  if (!LireBloc(flux, bloc)) return false;
  if (!partiel) StockerBloc(bloc, e, a);
  return true;
}

bool Persistence::LireSousTraitance(std::istream& flux, int i, int a, bool partiel) {
  int vendeurs = 0;
  std::array<std::array<float, NB_PRODUITS_MAX>, NB_PARTIES_MAX> achats{}, prix{};
  if (!LirePartieSousTraitance(flux, vendeurs, achats, prix)) return false;
  if (!partiel) StockerSousTraitance(i, a, vendeurs, achats, prix);
  return true;
}

// ---- Game variables and curves.

void Persistence::LireParametres(std::istream& flux, bool& finSurDemande) {
  constexpr std::size_t N = stn::PARAMETRES_FICHIER.size();
  std::array<ValeurParametre, N> valeurs;
  for (std::size_t k = 0; k < N; ++k) {
    const stn::ParametreFichier& p = stn::PARAMETRES_FICHIER[k];
    valeurs[k].reel = static_cast<float>(p.defaut);
    valeurs[k].reelDouble = p.defaut;
    valeurs[k].entier = TronquerEntier(X(p.defaut));
    valeurs[k].option = p.defaut != 0.0;
  }
  bool nomSalarieLu = false;

  // Any order; an unknown tag is skipped, and its value line after it, as the next tag line.
  std::string tag;
  for (;;) {
    tag = LireLigne(flux);
    Verifier(flux, "param\u00e8tres de la partie");
    if (tag == stn::TAG_FIN_VARIABLES || tag == stn::COURBES_FICHIER[0].tag) break;
    const auto p = std::find_if(stn::PARAMETRES_FICHIER.begin(), stn::PARAMETRES_FICHIER.end(),
                                [&](const stn::ParametreFichier& q) { return q.tag == tag; });
    if (p == stn::PARAMETRES_FICHIER.end()) continue;
    ValeurParametre& v = valeurs[static_cast<std::size_t>(p - stn::PARAMETRES_FICHIER.begin())];
    switch (p->forme) {
      case stn::Forme::Reel:
      case stn::Forme::ReelEntier:
        v.reel = LireReel(flux);
        break;
      case stn::Forme::Double:
        v.reelDouble = LireDouble(flux);
        break;
      case stn::Forme::Entier: {
        // Written as a float by older programs; a value that no 32-bit whole number holds is as
        // unreadable as a word.
        const float lu = LireReel(flux);
        if (!(std::trunc(lu) >= -2147483648.0f && std::trunc(lu) < 2147483648.0f))
          flux.setstate(std::ios::failbit);
        v.entier = TronquerEntier(X(lu));
        break;
      }
      case stn::Forme::OuiNon:
        v.option = p->ouiNonReel ? LireReel(flux) != 0.0f : LireEntier(flux) != 0;
        break;
      case stn::Forme::Texte:
        AffecterTexte(v.texte, LireLigne(flux), p->capacite);
        if (p->texte == &NomSalarie) nomSalarieLu = true;
        break;
    }
    Verifier(flux, std::string(tag));
  }
  finSurDemande = tag != stn::TAG_FIN_VARIABLES;

  if (ModuleParametrage != 0) {
    for (std::size_t k = 0; k < N; ++k) {
      const stn::ParametreFichier& p = stn::PARAMETRES_FICHIER[k];
      const ValeurParametre& v = valeurs[k];
      switch (p.forme) {
        case stn::Forme::Reel:
        case stn::Forme::ReelEntier:
          *p.reel = v.reel;
          break;
        case stn::Forme::Double:
          *p.reelDouble = v.reelDouble;
          break;
        case stn::Forme::Entier:
          *p.entier = v.entier;
          break;
        case stn::Forme::OuiNon:
          *p.option = v.option ? 1 : 0;
          break;
        case stn::Forme::Texte:
          *p.texte = v.texte;
          break;
      }
    }
    if (!nomSalarieLu)
      AffecterTexte(NomSalarie, TexteDuCatalogue(std::string(stn::CLE_NOM_SALARIE_DEFAUT)),
                    stn::CAPACITE_LECTURE_LIBELLE_RAPPORT);
  }
}

// ---- The whole game.

int Persistence::ChargerPartie(const std::string& chemin, bool partiel) {
  std::ifstream fichier(CheminUtf8(chemin), std::ios::binary);
  if (!fichier) return 0;
  return ChargerPartie(fichier, partiel);
}

int Persistence::ChargerPartie(std::istream& flux, bool partiel) {
  const CopiePartie avant;
  const Entete enteteAvant = EnteteCourante();
  const bool b2bAvant = FichierB2B;

  std::string ou = "en-t\u00eate";
  try {
    scenarioAvecToutesLesEntreprises = false;

    const std::string premiere = LireLigne(flux);
    // A file the system cannot read is no file of another version.
    if (flux.bad()) Verifier(flux, ou);
    FichierB2B = premiere == stn::PREMIERE_LIGNE_B2B;
    if (premiere != stn::PREMIERE_LIGNE && !FichierB2B)
      throw Refus{"Cette sauvegarde n'est pas compatible avec cette version de Tarnelio  ! (version = " +
                      premiere + " )",
                  TITRE_ERREUR_VERSION};
    LireLigne(flux);

    // The old form has no edition line and no tagged header: its third line closes the header.
    std::optional<std::int32_t> webIdEntete;
    const std::string troisieme = LireLigne(flux);
    Verifier(flux, ou);
    if (troisieme != stn::FIN_ENTETE) {
      for (;;) {
        const std::string tag = LireLigne(flux);
        Verifier(flux, ou);
        if (tag == stn::FIN_ENTETE) break;
        const auto numero = std::find(stn::TAGS_DESCRIPTION.begin(), stn::TAGS_DESCRIPTION.end(), tag);
        if (tag == stn::TAG_WEB_ID_PARTIE)
          webIdEntete = LireEntier(flux);
        else if (tag == stn::TAG_DESCRIPTION)
          description[0] = LireLigne(flux);
        else if (numero != stn::TAGS_DESCRIPTION.end())
          description[static_cast<std::size_t>(numero - stn::TAGS_DESCRIPTION.begin())] = LireLigne(flux);
        else if (tag == stn::TAG_SCENARIO)
          scenario = LireLigne(flux);
        else if (tag == stn::TAG_SCENARIO_TOUTES_ENTREPRISES)
          scenarioAvecToutesLesEntreprises = LireEntier(flux) != 0;
        else
          throw Refus{"Champs " + tag + " inconnu"};
        Verifier(flux, tag);
      }
    }

    // Dimensions and the saved years, checked before anything is read by them.
    ou = "dimensions";
    LireLigne(flux);
    const int nombreEntreprises = LireEntier(flux);
    LireLigne(flux);
    const int nombreAnnees = LireEntier(flux);
    LireLigne(flux);
    const int anneeCourante = LireEntier(flux);
    LireLigne(flux);
    const int anneeInitiale = LireEntier(flux);
    Verifier(flux, ou);
    Borner(nombreEntreprises, 2, NB_ENTREPRISES_MAX, "nombre d'entreprises");
    Borner(nombreAnnees, 0, NB_ANNEES_MAX, "nombre d'ann\u00e9es");
    Borner(anneeCourante, 0, NB_ANNEES_MAX, "ann\u00e9e courante");
    Borner(anneeInitiale, ANNEE_INITIALE_MIN, ANNEE_INITIALE_MAX, "ann\u00e9e initiale");
    LireLigne(flux);
    std::array<std::int32_t, NB_ANNEES_SLOTS> sauvegardees{};
    for (int a = 0; a <= nombreAnnees; ++a) sauvegardees[a] = LireEntier(flux);
    Verifier(flux, "liste des ann\u00e9es sauvegard\u00e9es");
    for (int a = 0; a <= nombreAnnees; ++a)
      Borner(sauvegardees[a], 0, 1, "marque d'ann\u00e9e sauvegard\u00e9e");

    ou = "noms des entreprises";
    for (int e = 0; e < nombreEntreprises; ++e)
      AffecterTexte(NomEntreprise[e], LireLigne(flux), CAPACITE_NOM_ENTREPRISE);
    Verifier(flux, ou);

    for (int e = 0; e < nombreEntreprises; ++e) {
      LireLigne(flux);
      for (int a = 0; a <= nombreAnnees; ++a) {
        LireLigne(flux);
        LireDonneesEntrepriseAnnee(flux, e, a, false);
        Verifier(flux, "ordres de l'entreprise " + std::to_string(e + 1) + ", ann\u00e9e " +
                           std::to_string(anneeInitiale + a - 1));
      }
    }

    // The animator's sub-contracting lines; older files have none and go straight on.
    ou = "animateur";
    const std::string ligneAnimateur = LireLigne(flux);
    Verifier(flux, ou);
    if (ligneAnimateur == stn::TAG_ANIMATEUR) {
      for (int a = 0; a <= nombreAnnees; ++a) LireSousTraitance(flux, nombreEntreprises, a, false);
      LireLigne(flux);
      Verifier(flux, ou);
    }

    bool finSurDemande = false;
    LireParametres(flux, finSurDemande);
    ou = "courbes";
    if (!finSurDemande) LireLigne(flux);
    for (std::size_t c = 0; c < stn::COURBES_FICHIER.size(); ++c) {
      const stn::CourbeFichier& courbe = stn::COURBES_FICHIER[c];
      if (c > 0) LireLigne(flux);
      for (int i = 0; i < courbe.nombre; ++i) {
        const float valeur = LireReel(flux);
        if (ModuleParametrage != 0) courbe.valeur(i) = valeur;
      }
      Verifier(flux, std::string(courbe.tag));
    }

    ou = "personnalisation";
    LireLigne(flux);
    for (int e = 0; e < nombreEntreprises; ++e) {
      LireLigne(flux);
      AffecterTexte(InfoEntreprise[e], LireLigne(flux), CAPACITE_INFO_ENTREPRISE);
      LireLigne(flux);
      CouleurEntreprise[e] = static_cast<Couleur>(LireEntier(flux));
      LireLigne(flux);
      StyleEntreprise[e] = static_cast<std::uint8_t>(LireEntier(flux) & 0xFF);
    }
    LireLigne(flux);
    const int monnaieCourante = LireEntier(flux);
    LireLigne(flux);
    const int monnaieReference = LireEntier(flux);
    Verifier(flux, ou);

    // The closing series, in the form of the file's age.
    ou = "s\u00e9ries annuelles";
    std::string ligne = LireLigne(flux);
    Verifier(flux, ou);
    if (ligne != stn::FIN_TN2000) {
      const auto lireSerie = [&](const stn::SerieFichier& serie) {
        for (int a = 0; a < NB_ANNEES_SLOTS; ++a) {
          switch (serie.forme) {
            case stn::FormeSerie::Reels: {
              const float valeur = LireReel(flux);
              if (ModuleParametrage != 0) serie.reels[a] = valeur;
              break;
            }
            case stn::FormeSerie::EntierRepete: {
              const std::int32_t valeur = LireEntier(flux);
              if (ModuleParametrage != 0) *serie.reels = static_cast<float>(valeur);
              break;
            }
            case stn::FormeSerie::Textes: {
              std::string texte = LireLigne(flux);
              if (ModuleParametrage != 0) serie.textes[a] = std::move(texte);
              break;
            }
          }
        }
        Verifier(flux, std::string(serie.tag));
      };
      // Four series by their place, whatever their tag lines say.
      constexpr std::size_t SERIES_PAR_POSITION = 4;
      static_assert(stn::SERIES_FICHIER[SERIES_PAR_POSITION - 1].forme == stn::FormeSerie::EntierRepete);
      for (std::size_t s = 0; s < SERIES_PAR_POSITION; ++s) {
        LireLigne(flux);
        lireSerie(stn::SERIES_FICHIER[s]);
      }
      ligne = LireLigne(flux);
      Verifier(flux, ou);
      if (ligne == stn::FIN_TN3) {
        LireLigne(flux);
        Verifier(flux, ou);
      } else {
        // Then tagged series up to the end marker.
        while (ligne != stn::FIN_TN11) {
          const auto serie =
              std::find_if(stn::SERIES_FICHIER.begin() + SERIES_PAR_POSITION, stn::SERIES_FICHIER.end(),
                           [&](const stn::SerieFichier& s) { return s.tag == ligne; });
          if (ligne == stn::TAG_WEB_ID_PARTIE) {
            webIdPartie = LireEntier(flux);
            Verifier(flux, ligne);
          } else if (serie != stn::SERIES_FICHIER.end()) {
            lireSerie(*serie);
          } else {
            throw Refus{"Fichier invalide : impossible de reconnaitre la variable [" + ligne + "]"};
          }
          ligne = LireLigne(flux);
          Verifier(flux, ou);
        }
        LireLigne(flux);
        Verifier(flux, ou);
      }
    }

    // The whole file is read: the game takes its dimensions.
    NombreEntreprises = nombreEntreprises;
    NombreAnnees = nombreAnnees;
    AnneeCourante = anneeCourante;
    if (webIdEntete && *webIdEntete != -1) webIdPartie = *webIdEntete;
    AnneeInitiale = anneeInitiale;
    for (int a = 0; a <= nombreAnnees; ++a) OrdresEnregistres[a] = sauvegardees[a];
    CopierCourbesFichierVersTravail();

    // Another game's parts taken into a new one keep the currencies of the new one unless asked.
    // An index outside the manager's list, -1 included, is ignored: the game would otherwise be
    // left without a display currency.
    if (!partiel || ImporterMonnaies) {
      const int nombre = services.NombreMonnaies ? services.NombreMonnaies() : 1;
      if (monnaieCourante >= 0 && monnaieCourante < nombre && services.SetMonnaieCourante)
        services.SetMonnaieCourante(monnaieCourante);
      if (monnaieReference >= 0 && monnaieReference < nombre && services.SetMonnaieReference)
        services.SetMonnaieReference(monnaieReference);
    }
    return 1;
  } catch (const Refus& refus) {
    avant.Restaurer();
    RestaurerEntete(enteteAvant);
    FichierB2B = b2bAvant;
    Signaler(refus.texte, refus.titre);
    return 0;
  } catch (const std::exception& erreur) {
    avant.Restaurer();
    RestaurerEntete(enteteAvant);
    FichierB2B = b2bAvant;
    Signaler("Fichier invalide : " + std::string(erreur.what()) + " (" + ou + ").", TITRE_ERREUR_FICHIER);
    return 0;
  }
}

// ---- The header, for the load and new-game dialogs.

bool Persistence::LireEntetePartie(const std::string& chemin, int& nombreAnnees, int& anneeCourante,
                                   int& anneeInitiale, SerieAnnuelleEntier& anneesSauvegardees, int& webId,
                                   [[maybe_unused]] bool bavard) {
  const Entete avant = EnteteCourante();
  scenarioAvecToutesLesEntreprises = false;
  std::ifstream flux(CheminUtf8(chemin), std::ios::binary);
  if (!flux) return false;

  // A path that opens but cannot be read (a folder, a disk error) is refused as a whole.
  const auto illisible = [&] {
    RestaurerEntete(avant);
    Signaler("Fichier invalide : la sauvegarde est incompl\u00e8te ou illisible (en-t\u00eate).",
             TITRE_ERREUR_FICHIER);
    return false;
  };

  LireLigne(flux);
  LireLigne(flux);
  std::string ligne = LireLigne(flux);
  if (ligne != stn::FIN_ENTETE) ligne = LireLigne(flux);
  if (flux.bad()) return illisible();
  description = {};

  // The end of the file reads as an empty line, which is no tag: the loop always ends.
  while (ligne != stn::FIN_ENTETE) {
    const auto numero = std::find(stn::TAGS_DESCRIPTION.begin(), stn::TAGS_DESCRIPTION.end(), ligne);
    if (ligne == stn::TAG_WEB_ID_PARTIE) {
      const std::int32_t valeur = LireEntier(flux);
      if (!flux.fail()) webId = valeur;
    } else if (ligne == stn::TAG_DESCRIPTION) {
      description[0] = LireLigne(flux);
    } else if (numero != stn::TAGS_DESCRIPTION.end()) {
      description[static_cast<std::size_t>(numero - stn::TAGS_DESCRIPTION.begin())] = LireLigne(flux);
    } else if (ligne == stn::TAG_SCENARIO) {
      LireLigne(flux);
    } else if (ligne == stn::TAG_SCENARIO_TOUTES_ENTREPRISES) {
      scenarioAvecToutesLesEntreprises = LireEntier(flux) != 0;
    } else {
      if (flux.bad()) return illisible();
      Signaler("Champs " + ligne + "+ inconnu", TITRE_ERREUR_FICHIER);
      return false;
    }
    ligne = LireLigne(flux);
  }

  // The dimensions go out together, and only inside the bounds the loader accepts.
  LireLigne(flux);
  const int entreprises = LireEntier(flux);
  LireLigne(flux);
  const int annees = LireEntier(flux);
  LireLigne(flux);
  const int courante = LireEntier(flux);
  LireLigne(flux);
  const int initiale = LireEntier(flux);
  LireLigne(flux);
  if (flux.bad()) return illisible();
  if (flux.fail() || entreprises < 2 || entreprises > NB_ENTREPRISES_MAX || annees < 0 ||
      annees > NB_ANNEES_MAX || courante < 0 || courante > NB_ANNEES_MAX)
    return false;
  std::array<std::int32_t, NB_ANNEES_SLOTS> liste{};
  for (int a = 0; a <= annees; ++a) liste[a] = LireEntier(flux);
  if (flux.bad()) return illisible();
  if (flux.fail()) return false;

  nombreAnnees = annees;
  anneeCourante = courante;
  anneeInitiale = initiale;
  for (int a = 0; a <= annees; ++a) anneesSauvegardees[a] = liste[a];
  return true;
}

}  // namespace tn
