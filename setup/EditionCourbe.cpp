/*
 * Stands between the window and its chart, turning mouse events into cursors and button states.
 * While lectureSeule is set, presses and moves stop before the chart, so no point is picked or
 * dragged. A drag changes only the chart's working copies, which reach the game's arrays in
 * AppliquerEtRecalculer. Afficher derives the lock from AnneeCourante and recalculAccepte, so both
 * must be set before it runs.
 */
#include "setup/EditionCourbe.h"

#include "model/Engine.h"
#include "model/GameData.h"
#include "platform/Dialogues.h"
#include "services/Messages.h"

namespace tn {

EditionCourbe::EditionCourbe(CalculAnnee calculerAnnee_) : calculerAnnee(std::move(calculerAnnee_)) {
  // An empty std::function would throw when called in the recomputation loop.
  if (!calculerAnnee) calculerAnnee = [] { CalculerAnnee(); };
}

void EditionCourbe::Afficher() {
  lectureSeule = AnneeCourante != 0 && !recalculAccepte;
  modifierVisible = lectureSeule;
  modifierActif = lectureSeule;
  appliquerActif = false;
  courbe.margeHaut = MARGE_HAUT_COURBE;
  courbe.margeGauche = MARGE_GAUCHE_COURBE;
}

std::string EditionCourbe::TitreAffiche() const {
  return lectureSeule ? titre + " " + Msg("CourbeParametre_nonModifiable") : titre;
}

std::optional<Curseur> EditionCourbe::SourisEnfoncee(int x, int y) {
  if (lectureSeule) return Curseur::Interdit;
  return courbe.SourisEnfoncee(x, y) ? Curseur::Main : Curseur::Interdit;
}

std::optional<Curseur> EditionCourbe::SourisDeplacee(int x, int y, bool& redessiner) {
  redessiner = false;
  if (lectureSeule) return std::nullopt;
  // Read before the call, whose result means "over a point" without a held point but "value
  // changed" with one.
  const bool choisi = courbe.courbeChoisie >= 0;
  const bool r = courbe.SourisDeplacee(x, y);
  if (!choisi) return r ? Curseur::Main : Curseur::Defaut;
  if (r) {
    appliquerActif = true;
    redessiner = true;
  }
  return std::nullopt;
}

Curseur EditionCourbe::SourisRelachee(int x, int y) {
  courbe.SourisRelachee(x, y);
  return Curseur::Defaut;
}

void EditionCourbe::Appliquer() {
  AppliquerEtRecalculer();
  appliquerActif = false;
  if (AnneeCourante > 0 && !recalculAccepte) {
    lectureSeule = true;
    modifierActif = true;
  }
}

bool EditionCourbe::Deverrouiller(BoitesDialogue& dialogues) {
  const std::string texte = Msg("CourbeParametre_DemandeEditionParametres") + "\n\n" +
                            Msg("CourbeParametre_DemandeEditionParametres2");
  const Reponse r =
      dialogues.Question(texte, Msg("CourbeParametre_DemandeEditionParametres_Title"), Boutons::OuiNonAnnuler,
                         Reponse::Oui, Reponse::Annuler, Icone::Avertissement);
  // No and Cancel both keep the lock. Agreeing leaves recalculAccepte alone, so Appliquer locks
  // again once a year is computed.
  if (r != Reponse::Oui) return false;
  lectureSeule = false;
  modifierActif = false;
  return true;
}

void EditionCourbe::AppliquerEtRecalculer() {
  courbe.AppliquerValeurs();
  // The current year comes back even when a computation throws.
  struct Restauration {
    int annee;
    ~Restauration() { AnneeCourante = annee; }
  } restauration{AnneeCourante};
  for (int a = 1; a <= NB_ANNEES_MAX; ++a) {
    AnneeCourante = a;
    calculerAnnee();
  }
}

void EditionCourbe::DessinerCourbe(Canvas& canvas, int uniteX, int uniteY, int largeurFenetre,
                                   int hauteurFenetre, std::optional<int> hautTextes) {
  courbe.margeHaut = MARGE_HAUT_COURBE;
  courbe.margeGauche = MARGE_GAUCHE_COURBE;
  // Set at each drawing, so that a printed page's limit does not carry over to the next one.
  courbe.hautTextes = hautTextes;
  // An 800 × 600 window gives a plot of 680 × 392.
  courbe.Dessiner(canvas, uniteX, uniteY, largeurFenetre - 120, hauteurFenetre - 208);
}

}  // namespace tn
