#include "platform/AccessibiliteDessin.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <functional>
#include <utility>

#include "platform/Controles.h"
#include "platform/LecteurEcran.h"

namespace tn {

namespace {
namespace TN_FICHIER {

class AccessibleDessin;

std::function<void(QAccessibleEvent&)>& Temoin() {
  static std::function<void(QAccessibleEvent&)> temoin;
  return temoin;
}

// One line of the drawing: a static text with its place on screen. It holds no object of its own;
// the drawing's interface makes, registers and removes it.
class AccessibleLigneLue final : public QAccessibleInterface {
 public:
  AccessibleLigneLue(QWidget* dessin, int rang) : dessin(dessin), rang(rang) {}

  bool isValid() const override { return Ligne() != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return dessin != nullptr ? dessin->window()->windowHandle() : nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return dessin != nullptr ? QAccessible::queryAccessibleInterface(dessin.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    const LigneLue* ligne = Ligne();
    return ligne != nullptr && t == QAccessible::Name ? Qt8(ligne->texte) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    const QRect zone = Zone();
    return zone.isNull() ? QRect() : QRect(dessin->mapToGlobal(zone.topLeft()), zone.size());
  }
  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QAccessible::State state() const override {
    QAccessible::State etat;
    etat.readOnly = true;
    // A line scrolled out of sight is there all the same: a reader says it without showing it.
    if (dessin == nullptr || !dessin->isVisible() || !dessin->visibleRegion().intersects(Zone()))
      etat.offscreen = true;
    return etat;
  }

 private:
  const LigneLue* Ligne() const {
    const auto* lisible = dynamic_cast<const DessinLisible*>(dessin.data());
    if (lisible == nullptr || rang >= static_cast<int>(lisible->LignesLues().size())) return nullptr;
    return &lisible->LignesLues()[rang];
  }
  QRect Zone() const {
    const LigneLue* ligne = Ligne();
    if (ligne == nullptr) return {};
    const Rect& z = ligne->zone;
    return QRect(z.gauche, z.haut, z.droite - z.gauche, z.bas - z.haut);
  }

  QPointer<QWidget> dessin;
  int rang;
};

// The drawing: a document whose children are its lines, made again when the lines change. A drawing
// that holds controls of its own (the chart's buttons over its picture) keeps them first.
class AccessibleDessin final : public QAccessibleWidget {
 public:
  explicit AccessibleDessin(QWidget* w) : QAccessibleWidget(w, QAccessible::Document) {}
  ~AccessibleDessin() override { Oublier(); }

  int childCount() const override {
    return QAccessibleWidget::childCount() + static_cast<int>(Enfants().size());
  }
  QAccessibleInterface* child(int index) const override {
    const int controles = QAccessibleWidget::childCount();
    if (index < controles) return QAccessibleWidget::child(index);
    const auto& enfants = Enfants();
    index -= controles;
    return index >= 0 && index < static_cast<int>(enfants.size()) ? enfants[index] : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* enfant) const override {
    const auto& enfants = Enfants();
    for (std::size_t i = 0; i < enfants.size(); ++i)
      if (enfants[i] == enfant) return QAccessibleWidget::childCount() + static_cast<int>(i);
    return QAccessibleWidget::indexOfChild(enfant);
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    if (QAccessibleInterface* controle = QAccessibleWidget::childAt(x, y)) return controle;
    for (QAccessibleInterface* enfant : Enfants())
      if (enfant->rect().contains(x, y)) return enfant;
    return nullptr;
  }

  // The lines read before a change go, each told gone while it still reads as it did; those of the
  // change are then made, each told new. The reader's copy of the tree follows by these notices,
  // which the desktop's bridge sends in the form its readers take (it sends a reorder in a form
  // they refuse).
  void OublierAvantChangement() {
    for (QAccessibleInterface* enfant : enfants) {
      QAccessibleEvent parti(enfant, QAccessible::ObjectDestroyed);
      EnvoyerAuLecteur(parti);
    }
    Oublier();
  }
  void AnnoncerNouveaux() {
    for (QAccessibleInterface* enfant : Enfants()) {
      QAccessibleEvent venu(enfant, QAccessible::ObjectCreated);
      EnvoyerAuLecteur(venu);
    }
  }

 private:
  const std::vector<QAccessibleInterface*>& Enfants() const {
    const auto* lisible = dynamic_cast<const DessinLisible*>(widget());
    if (lisible != nullptr && lisible->VersionLignes() != version) {
      Oublier();
      version = lisible->VersionLignes();
      for (std::size_t i = 0; i < lisible->LignesLues().size(); ++i) {
        auto* enfant = new AccessibleLigneLue(widget(), static_cast<int>(i));
        QAccessible::registerAccessibleInterface(enfant);
        enfants.push_back(enfant);
      }
    }
    return enfants;
  }
  void Oublier() const {
    for (QAccessibleInterface* enfant : enfants) {
      // Already removed when the whole registry goes at the end of the run.
      const QAccessible::Id id = QAccessible::uniqueId(enfant);
      if (QAccessible::accessibleInterface(id) == enfant) QAccessible::deleteAccessibleInterface(id);
    }
    enfants.clear();
  }

  mutable std::vector<QAccessibleInterface*> enfants;
  mutable int version = -1;
};

QAccessibleInterface* FabriqueDessin(const QString&, QObject* objet) {
  if (objet == nullptr || !objet->isWidgetType() || dynamic_cast<DessinLisible*>(objet) == nullptr)
    return nullptr;
  return new AccessibleDessin(static_cast<QWidget*>(objet));
}

}  // namespace TN_FICHIER
}  // namespace

DessinLisible::DessinLisible() {
  static const bool installee = [] {
    QAccessible::installFactory(&TN_FICHIER::FabriqueDessin);
    return true;
  }();
  (void)installee;
}

void DessinLisible::DefinirLignesLues(QWidget& soi, std::vector<LigneLue> nouvelles) {
  const bool memes =
      nouvelles.size() == lignes.size() &&
      std::equal(nouvelles.begin(), nouvelles.end(), lignes.begin(),
                 [](const LigneLue& a, const LigneLue& b) { return a.texte == b.texte && a.zone == b.zone; });
  if (memes) return;
  auto* lu = LecteurEcranActif()
                 ? dynamic_cast<TN_FICHIER::AccessibleDessin*>(QAccessible::queryAccessibleInterface(&soi))
                 : nullptr;
  if (lu != nullptr) lu->OublierAvantChangement();
  lignes = std::move(nouvelles);
  ++version;
  if (lu != nullptr) lu->AnnoncerNouveaux();
}

void EnvoyerAuLecteur(QAccessibleEvent& evenement) {
  if (TN_FICHIER::Temoin()) TN_FICHIER::Temoin()(evenement);
  QAccessible::updateAccessibility(&evenement);
}

void DefinirTemoinLignesLues(std::function<void(QAccessibleEvent&)> temoin) {
  TN_FICHIER::Temoin() = std::move(temoin);
}

}  // namespace tn
