#include "orders/ValiderSaisie.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "model/Arithmetic.h"
#include "model/GameData.h"
#include "model/PlafondsFinancement.h"
#include "orders/ControlesOrdre.h"
#include "orders/FeuilleOrdre.h"
#include "platform/TexteUneLigne.h"
#include "services/ChampNombre.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/Toolbox.h"
#include "services/Typographie.h"

namespace tn {

namespace {
namespace TN_FICHIER {

constexpr std::string_view kTab1 = "Tab1";
constexpr std::string_view kAnimateur = "TabVariablesAnimateur";

// The texts of several keys, one a line, the last one after a blank line.
std::string Joindre(std::initializer_list<const char*> cles) {
  std::string texte;
  const std::size_t n = cles.size();
  std::size_t k = 0;
  for (const char* cle : cles) {
    if (k > 0) texte += k + 1 == n ? "\n\n" : "\n";
    texte += Msg(cle);
    ++k;
  }
  return texte;
}

// A text that takes no value still goes through the composer, so that "%%" reads as one "%".
std::string SansValeur(const char* cle) {
  return Composer(Msg(cle), std::initializer_list<ValeurTexte>{});
}

class Validation {
 public:
  Validation(FeuilleOrdre& f, const GestionnaireMonnaie& m, const InterlocuteurSaisie& a)
      : feuille(f), monnaie(m), avec(a), e(f.entrepriseCourante), p(AnneePrecedente(AnneeCourante)) {}

  bool Executer() {
    if (!Negatifs() || !Lisibles()) return false;
    if (!FeuilleOrdre::PartieWeb()) {
      if (!Licenciements() || !EffectifNul() || !VentesMachines() || !SalaireMinimum() || !Recherche() ||
          !CapaciteFinancement())
        return false;
    }
    return JoursDeGreve() && Exceptionnels() && Dividende() && Emprunt() && Placement();
  }

 private:
  // The number a field's text stands for, decimals included, as the sheet stores it.
  Etendu Nombre(std::string_view champ) const { return feuille.Nombre(champ); }
  Etendu Affiche(float montant) const { return X(monnaie.VersMonnaieCourante(montant)); }
  std::string Unite() const { return monnaie.LibelleUniteCourante(); }
  std::string Symbole() const { return monnaie.SymboleCourant(); }
  // The minimum the field is set to: the amount offered, never one that would store less, to the
  // cent in another display currency.
  std::string SalaireMin() const { return TexteSalaireMinimum(monnaie); }
  // The minimum as the messages name it: the law's own in the reference currency (11,5, where the
  // whole field is offered 12); in another display currency, the amount offered.
  std::string SalaireLegal() const {
    if (monnaie.AutreMonnaieAffichee()) return SalaireMin();
    return GrouperChiffres(FormaterValeur(X(salaireMin), 2, false, SeparateurDecimal()));
  }

  void Montrer(std::string_view onglet, std::string_view champ) const {
    if (avec.montrer) avec.montrer(onglet, champ);
  }
  // A box's title names the firm whose sheet it is about, as the form's title does: a reader hears
  // whose figures are in question, and a sheet checked on the way to another firm says which.
  std::string Titre(const char* cle) const {
    return Composer(Msg("Ordre_TitreEntreprise"), {Msg(cle), feuille.Texte("LEntreprise"),
                                                   TexteUneLigne(NomEntreprise[e]), feuille.Texte("LAnnee")});
  }
  void Refuser(const std::string& texte, const char* titre) const {
    avec.dialogues.Message(texte, Titre(titre), Icone::Avertissement);
  }
  // A question of the checks; closed without a choice, it gives `sansEffet`, which goes back to the
  // sheet with nothing stored.
  Reponse Demander(const std::string& texte, const char* titre, Reponse parDefaut, Reponse sansEffet,
                   Boutons boutons = Boutons::OuiNon) const {
    return avec.dialogues.Question(texte, Titre(titre), boutons, parDefaut, sansEffet, Icone::Avertissement);
  }

  // A negative quantity, price, budget, count or amount makes no sense and would give accounts
  // that do not add up (a negative loan earns interest): the field is refused, whatever check
  // follows. Only the fields the animator can change here are looked at.
  bool Negatifs() {
    for (const ControleOrdre& c : ControlesOrdre()) {
      if (c.genre != GenreControle::Saisie || c.filtre != Filtre::EntierPositif) continue;
      if (!feuille.Visible(c.nom) || !feuille.Actif(c.nom) || feuille.LectureSeule(c.nom)) continue;
      if (Nombre(c.nom) >= 0) continue;
      Refuser(Msg("Ordre_ValeurNegative"), "Ordre_SaisieInvalide_Title");
      Montrer(c.zone == Zone::Animateur ? kAnimateur : kTab1, c.nom);
      return false;
    }
    return true;
  }

  // A text that does not read as one number of its field's range ("1 500" pasted from a
  // spreadsheet, "12abc", ten nines, an empty field, a lone sign) would store another number than
  // the one shown: the field is refused, named with its text, whatever check follows.
  bool Lisibles() {
    const std::string_view champ = feuille.ChampIllisible();
    if (champ.empty()) return true;
    Refuser(feuille.MessageIllisible(champ), "Ordre_SaisieInvalide_Title");
    const ControleOrdre* c = ControleNomme(champ);
    Montrer(c != nullptr && c->zone == Zone::Animateur ? kAnimateur : kTab1, champ);
    return false;
  }

  // 1. No more lay-offs than the workers at the start of the year.
  bool Licenciements() {
    if (!(Nombre("EditLIC") > X(NOMBREDOUVRIER[e][p]))) return true;
    Montrer(kTab1, "EditLIC");
    Refuser(Msg("Ordre_Lic_inf_nb_ouvrier_debut_annee"), "Ordre_Lic_inf_nb_ouvrier_debut_annee_titre");
    return false;
  }

  // 2. A firm left without workers pays the minimum wage all the same.
  bool EffectifNul() {
    const Etendu effectif = X(NOMBREDOUVRIER[e][p]) + Nombre("EditEMB") - Nombre("EditLIC");
    const long double minimum = SalaireMinimumAffiche(monnaie);
    if (!(effectif <= 0) || Nombre("EditSAL") == minimum) return true;
    Montrer(kTab1, "EditSAL");
    const std::string texte = Composer(Joindre({"Ordre_NombreSalarieNulSalaireDoitEtreMinimum1",
                                                "Ordre_NombreSalarieNulSalaireDoitEtreMinimum2",
                                                "Ordre_NombreSalarieNulSalaireDoitEtreMinimum3"}),
                                       {SalaireLegal(), Unite(), Symbole()});
    if (Demander(texte, "Ordre_SalaireIncorrect", Reponse::Oui, Reponse::Non) != Reponse::Oui) return false;
    feuille.Saisir("EditSAL", SalaireMin());
    return true;
  }

  // 3 and 4. Only the machines that stay in the park can be sold.
  bool VentesMachines() {
    if (!moduleVenteDeMachine) return true;
    if (Nombre("EditVENTECLASSIQUE") > X(PARCMACHINECLASSIQUE[e][p]) - X(MACHINESCLASSIQUESDAGENU[e][p][4])) {
      Refuser(
          SansValeur("Ordre_VendrePlusMachinesClassiquesQuePossede") + "\n\n" + Limite("EditVENTECLASSIQUE"),
          "Ordre_VentesImpossible");
      Montrer(kTab1, "EditVENTECLASSIQUE");
      return false;
    }
    if (Nombre("EditVENTEMODERNE") > X(PARCMACHINEMODERNE[e][p]) - X(MACHINESMODERNESDAGENU[e][p][4])) {
      Refuser(SansValeur("Ordre_VendrePlusMachinesModernesQuePossede") + "\n\n" + Limite("EditVENTEMODERNE"),
              "Ordre_VentesImpossible");
      Montrer(kTab1, "EditVENTEMODERNE");
      return false;
    }
    return true;
  }

  std::string Limite(std::string_view champ) const {
    return FeuilleOrdre::MessageLimite(champ, feuille.Limite(champ).value_or(0));
  }

  // 5. A wage below the legal minimum: go back to it, or keep it, or raise it to the minimum. In
  // another display currency the wage is compared as it will be stored, in the reference currency.
  // Only an explicit No to correcting it goes on; the second question's Cancel goes back as well.
  bool SalaireMinimum() {
    const long double minimum = SalaireMinimumAffiche(monnaie);
    const Etendu salaire = Nombre("EditSAL");
    const bool enDessous = monnaie.AutreMonnaieAffichee()
                               ? X(PrixVersReference(salaire, monnaie)) < X(salaireMin)
                               : salaire < minimum;
    if (!enDessous) return true;
    const std::string premiere =
        Composer(Msg("Ordre_SalaireInferieurSalaireLegal1"), {SalaireLegal(), Unite(), Symbole()}) + "\n\n" +
        Msg("Ordre_SalaireInferieurSalaireLegal2");
    if (Demander(premiere, "Ordre_SalaireInacceptable", Reponse::Oui, Reponse::Oui) != Reponse::Non) {
      Montrer(kTab1, "EditSAL");
      return false;
    }
    const std::string seconde =
        Composer(Joindre({"Ordre_FixerAuSalaireMinimum1", "Ordre_FixerAuSalaireMinimum2",
                          "Ordre_FixerAuSalaireMinimum3"}),
                 {SalaireLegal(), Unite(), Symbole(), feuille.Texte("EditSAL"), Unite(), Symbole()});
    switch (Demander(seconde, "Ordre_SalaireInacceptable", Reponse::Oui, Reponse::Annuler,
                     Boutons::OuiNonAnnuler)) {
      case Reponse::Oui:
        feuille.Saisir("EditSAL", SalaireMin());
        return true;
      case Reponse::Non:
        return true;
      default:
        Montrer(kTab1, "EditSAL");
        return false;
    }
  }

  // 6. A research budget above what a firm may spend without the animator's agreement.
  bool Recherche() {
    const Etendu limite = Affiche(InvestissementRDMaximumAutorise());
    if (!(Nombre("EditRECH") > limite)) return true;
    const std::string texte =
        Composer(Joindre({"Ordre_BudgetRDTresImportant1", "Ordre_BudgetRDTresImportant2",
                          "Ordre_BudgetRDTresImportant3"}),
                 {FormaterMontant(Stocker(limite)), Unite(), Symbole()});
    if (Demander(texte, "Ordre_BudgetRDTresImportant_Title", Reponse::Non, Reponse::Non) == Reponse::Oui)
      return true;
    Montrer(kTab1, "EditRECH");
    return false;
  }

  // 7. Investments beyond the reasonable financing capacity (there is none to compare in year 1).
  bool CapaciteFinancement() {
    if (AnneeCourante <= 1) return true;
    const Etendu total = Nombre("EditRECH") + Nombre("EditINVSIM") + Nombre("EditINVSOP");
    const Etendu capacite = Affiche(CAPFIRAISONNABLE[e][p]);
    if (!(total > capacite)) return true;
    // The two amounts compared, in the display currency, so that the question can be weighed.
    const std::string texte =
        Composer(Joindre({"Ordre_InvestDepasentCapFin1", "Ordre_InvestDepasentCapFin2",
                          "Ordre_InvestDepasentCapFinMontants", "Ordre_InvestDepasentCapFin3",
                          "Ordre_InvestDepasentCapFin4"}),
                 {FormaterMontant(Stocker(total)), Unite(), Symbole(), FormaterMontant(Stocker(capacite)),
                  Unite(), Symbole()});
    if (Demander(texte, "Ordre_InvestDepasentCapFin_Title", Reponse::Non, Reponse::Non) == Reponse::Oui)
      return true;
    Montrer(kTab1, "EditSIM");
    return false;
  }

  // 8. Strike days imposed by the animator.
  bool JoursDeGreve() {
    if (!(Nombre("EditNombreDeJoursDeGreve") > 0)) return true;
    if (Demander(Msg("Ordre_ValideJoursDeGreve"), "Ordre_ValideJoursDeGreve_Title", Reponse::Non,
                 Reponse::Non) == Reponse::Oui)
      return true;
    Montrer(kAnimateur, "EditNombreDeJoursDeGreve");
    return false;
  }

  // 9. Exceptional charges or income: a warning the animator may silence until the next game.
  bool Exceptionnels() {
    if (!AlerteChargeProduitExceptionnelActive) return true;
    bool montant = false;
    for (const char* champ : {"EditCEMontant1", "EditCEMontant2", "EditCEMontant3", "EditPEMontant1",
                              "EditPEMontant2", "EditPEMontant3"})
      if (Nombre(champ) > 0) {
        montant = true;
        break;
      }
    if (!montant || !avec.alerte) return true;
    const ReponseAlerte reponse = avec.alerte(Msg("Ordre_ValideChargeProduitExceptionnel"),
                                              Titre("Ordre_ValideChargeProduitExceptionnel_Title"));
    if (reponse.nePlusRappeler) AlerteChargeProduitExceptionnelActive = 0;
    // Only Yes confirms them: the window closed without a choice goes back as No does.
    if (reponse.reponse == Reponse::Oui) return true;
    Montrer(kAnimateur, "EditCEMontant1");
    return false;
  }

  // 10 to 12: the refused field takes the largest amount that passes, the one its maximum shows.
  // The amount kept is compared with the limit in the reference currency, where both are held.
  bool Plafond(std::string_view champ, float limite, const char* cle, const char* titre) {
    const std::optional<float> garde = feuille.ValeurTapee(champ);
    if (!garde || !(X(*garde) > X(limite))) return true;
    const std::string maximum = feuille.TexteMontantEntier(CoupeEntiere(X(limite)));
    Refuser(Composer(Msg(cle), {maximum, Unite(), Symbole()}), titre);
    feuille.Saisir(champ, maximum);
    Montrer(kTab1, champ);
    return false;
  }

  // The limits are those a sheet entered on the web site is brought to (model/PlafondsFinancement);
  // a closed field holds 0, which passes.
  bool Dividende() {
    const std::optional<float> maximum = DividendeMaximum(e, AnneeCourante);
    if (!maximum) return true;
    return Plafond("EditDividendeSaisi", *maximum, "Ordre_DividendesTropImportant",
                   "Ordre_DividendesTropImportant_Title");
  }

  bool Emprunt() {
    const float limite = EmpruntFerme(e, AnneeCourante) ? 0.0f : EmpruntMaximum(e, AnneeCourante);
    return Plafond("EditEmpruntAnnuel", limite, "Ordre_MontantEmpruntNePeutDepasser",
                   "Ordre_SaisieInvalide_Title");
  }

  bool Placement() {
    const float limite = PlacementFerme(e, AnneeCourante) ? 0.0f : PlacementMaximum(e, AnneeCourante);
    return Plafond("EditPlacementTresorerie", limite, "Ordre_MontantPlacementNePeutDepasser",
                   "Ordre_SaisieInvalide_Title");
  }

  FeuilleOrdre& feuille;
  const GestionnaireMonnaie& monnaie;
  const InterlocuteurSaisie& avec;
  const int e;
  const int p;
};

}  // namespace TN_FICHIER
}  // namespace

long double SalaireMinimumAffiche(const GestionnaireMonnaie& monnaie) {
  const int arrondi = LireEntierChamp(FormaterMontant(monnaie.VersMonnaieCourante(salaireMin)));
  if (!monnaie.AutreMonnaieAffichee()) return arrondi;
  // The salary field takes cents there, as a price does: the least amount in cents that is stored
  // (PrixVersReference) at the legal minimum or above, so that the firm never pays below the law.
  long double centimes = std::max(std::round(X(monnaie.VersMonnaieCourante(salaireMin)) * 100) - 2, 0.0L);
  for (int pas = 0; pas < 8 && X(PrixVersReference(centimes / 100, monnaie)) < X(salaireMin); ++pas)
    centimes += 1;
  return centimes / 100;
}

std::string TexteSalaireMinimum(const GestionnaireMonnaie& monnaie) {
  const long double minimum = SalaireMinimumAffiche(monnaie);
  if (!monnaie.AutreMonnaieAffichee()) return std::to_string(static_cast<long long>(minimum));
  return FormaterPrixConverti(minimum, SeparateurDecimal(), false);
}

bool ValiderSaisie(FeuilleOrdre& feuille, const GestionnaireMonnaie& monnaie,
                   const InterlocuteurSaisie& avec) {
  return TN_FICHIER::Validation(feuille, monnaie, avec).Executer();
}

}  // namespace tn
