#include "platform/AccessibiliteAnnonce.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>
#include <QWindow>

#include "platform/AccessibiliteDessin.h"
#include "platform/LecteurEcran.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// Set on a line given its news by AnnoncerNouvelle: the accessibility layer reads it with its
// notification.
const char* const kLigneNouvelles = "tnLigneNouvelles";

// The news of a line: a notification, shown while the line shows a news. It holds no object of
// its own; the line's interface makes, registers and removes it.
class AccessibleNouvelle final : public QAccessibleInterface {
 public:
  explicit AccessibleNouvelle(QLabel* ligne) : ligne(ligne) {}

  bool isValid() const override { return ligne != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return ligne != nullptr ? ligne->window()->windowHandle() : nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return ligne != nullptr ? QAccessible::queryAccessibleInterface(ligne.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return ligne != nullptr && t == QAccessible::Name ? ligne->text() : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    return ligne != nullptr ? QRect(ligne->mapToGlobal(QPoint(0, 0)), ligne->size()) : QRect();
  }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override {
    QAccessible::State etat;
    etat.readOnly = true;
    if (ligne == nullptr || !ligne->isVisible() || ligne->text().isEmpty()) {
      etat.invisible = true;
      etat.offscreen = true;
    }
    return etat;
  }

 private:
  QPointer<QLabel> ligne;
};

// The line: the text it shows, holding its news as its one child.
class AccessibleLigneNouvelles final : public QAccessibleWidget {
 public:
  explicit AccessibleLigneNouvelles(QLabel* ligne) : QAccessibleWidget(ligne, QAccessible::StaticText) {}
  ~AccessibleLigneNouvelles() override {
    // Already removed when the whole registry goes at the end of the run.
    if (nouvelle != nullptr && QAccessible::accessibleInterface(id) == nouvelle)
      QAccessible::deleteAccessibleInterface(id);
  }

  QString text(QAccessible::Text t) const override {
    const QString texte = QAccessibleWidget::text(t);
    return t == QAccessible::Name && texte.isEmpty() ? static_cast<QLabel*>(widget())->text() : texte;
  }
  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override { return index == 0 ? Nouvelle() : nullptr; }
  int indexOfChild(const QAccessibleInterface* enfant) const override {
    return enfant != nullptr && enfant == nouvelle ? 0 : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    return rect().contains(x, y) ? Nouvelle() : nullptr;
  }

  QAccessibleInterface* Nouvelle() const {
    if (nouvelle == nullptr) {
      nouvelle = new AccessibleNouvelle(static_cast<QLabel*>(widget()));
      id = QAccessible::registerAccessibleInterface(nouvelle);
    }
    return nouvelle;
  }

 private:
  mutable QAccessibleInterface* nouvelle = nullptr;
  mutable QAccessible::Id id = 0;
};

QAccessibleInterface* FabriqueLigneNouvelles(const QString&, QObject* objet) {
  auto* ligne = qobject_cast<QLabel*>(objet);
  if (ligne == nullptr || !ligne->property(kLigneNouvelles).toBool()) return nullptr;
  return new AccessibleLigneNouvelles(ligne);
}

}  // namespace TN_FICHIER
}  // namespace

void AnnoncerNouvelle(QLabel& ligne, const QString& nouvelle) {
  static const bool installee = [] {
    QAccessible::installFactory(&TN_FICHIER::FabriqueLigneNouvelles);
    return true;
  }();
  (void)installee;
  if (!ligne.property(TN_FICHIER::kLigneNouvelles).toBool()) {
    ligne.setProperty(TN_FICHIER::kLigneNouvelles, true);
    // An interface Qt made for the line before (at its first showing) gives way to the one that
    // holds its news.
    QAccessibleInterface* avant = QAccessible::queryAccessibleInterface(&ligne);
    if (avant != nullptr && dynamic_cast<TN_FICHIER::AccessibleLigneNouvelles*>(avant) == nullptr)
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(avant));
  }
  if (ligne.text() == nouvelle) return;
  ligne.setText(nouvelle);
  if (!ligne.isVisible() || !LecteurEcranActif()) return;
  auto* lue =
      dynamic_cast<TN_FICHIER::AccessibleLigneNouvelles*>(QAccessible::queryAccessibleInterface(&ligne));
  if (lue == nullptr) return;
  // Told shown, as a notification the desktop shows is: the bridge passes that on to the reader,
  // which says it whatever has the keyboard.
  QAccessibleEvent evenement(lue->Nouvelle(),
                             nouvelle.isEmpty() ? QAccessible::ObjectHide : QAccessible::ObjectShow);
  EnvoyerAuLecteur(evenement);
}

}  // namespace tn
