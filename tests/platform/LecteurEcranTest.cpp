// The widgets' accessibility interfaces while no screen reader reads: stand-ins, which a reader
// starting late never meets; it reads every widget as a reader there from the start reads it.

#include "platform/LecteurEcran.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <memory>
#include <string>
#include <vector>

namespace tn {
namespace {
namespace TN_FICHIER {

// Qt's messages on accessibility while it lives.
class Messages {
 public:
  Messages() {
    lus().clear();
    avant = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& contexte, const QString& texte) {
      if (contexte.category != nullptr && QByteArray(contexte.category).startsWith("qt.accessibility"))
        lus().push_back(texte.toStdString());
    });
  }
  ~Messages() { qInstallMessageHandler(avant); }
  static std::vector<std::string>& lus() {
    static std::vector<std::string> messages;
    return messages;
  }

 private:
  QtMessageHandler avant = nullptr;
};

// A window of the kinds of controls the program's windows hold, shown and changed as a window is
// at its opening: texts set, a box made read only, a tick, a list's and a tab's current changed.
std::unique_ptr<QWidget> Fenetre() {
  auto fenetre = std::make_unique<QWidget>();
  fenetre->setObjectName(QStringLiteral("fenetre"));
  auto* rangee = new QVBoxLayout(fenetre.get());
  auto* legende = new QLabel(QStringLiteral("Prix de vente"));
  auto* saisie = new QLineEdit;
  saisie->setAccessibleName(QStringLiteral("Prix de vente de Vélos"));
  legende->setBuddy(saisie);
  auto* lecture = new QLineEdit(QStringLiteral("56"));
  auto* boite = new QCheckBox(QStringLiteral("Liquider le stock"));
  auto* bouton = new QPushButton(QStringLiteral("&Valider"));
  auto* liste = new QListWidget;
  liste->addItems({QStringLiteral("Alpha"), QStringLiteral("Bêta"), QStringLiteral("Gamma")});
  auto* choix = new QComboBox;
  choix->addItems({QStringLiteral("Euro"), QStringLiteral("Franc")});
  auto* onglets = new QTabWidget;
  onglets->addTab(new QLabel(QStringLiteral("Feuille")), QStringLiteral("Feuille"));
  onglets->addTab(new QLabel(QStringLiteral("Variables")), QStringLiteral("Variables"));
  for (QWidget* w : std::vector<QWidget*>{legende, saisie, lecture, boite, bouton, liste, choix, onglets})
    rangee->addWidget(w);
  fenetre->show();
  saisie->setText(QStringLiteral("125"));
  lecture->setReadOnly(true);
  boite->setChecked(true);
  liste->setCurrentRow(1);
  choix->setCurrentIndex(1);
  onglets->setCurrentIndex(1);
  legende->setText(QStringLiteral("Prix de vente (€)"));
  return fenetre;
}

// What a reader reads of `iface` and of all under it: role, name, value, state, one line each.
void Lire(QAccessibleInterface* iface, const std::string& retrait, std::vector<std::string>& lu) {
  if (iface == nullptr) {
    lu.push_back(retrait + "(none)");
    return;
  }
  const QAccessible::State etat = iface->state();
  lu.push_back(retrait + std::to_string(static_cast<int>(iface->role())) + " \"" +
               iface->text(QAccessible::Name).toStdString() + "\" \"" +
               iface->text(QAccessible::Value).toStdString() + "\"" + (etat.readOnly ? " readonly" : "") +
               (etat.checked ? " checked" : "") + (etat.focusable ? " focusable" : "") +
               (etat.invisible ? " invisible" : "") + (etat.selected ? " selected" : ""));
  for (int k = 0; k < iface->childCount(); ++k) Lire(iface->child(k), retrait + "  ", lu);
}

std::vector<std::string> Lu(QWidget& fenetre) {
  std::vector<std::string> lu;
  Lire(QAccessible::queryAccessibleInterface(&fenetre), "", lu);
  return lu;
}

TEST(LecteurEcran, AReaderStartedLateReadsEveryWidgetAsAReaderThereFromTheStart) {
  Messages messages;
  std::vector<std::string> attendu;
  {
    QAccessible::setActive(true);
    const auto fenetre = Fenetre();
    attendu = Lu(*fenetre);
    QAccessible::setActive(false);
  }
  ASSERT_GT(attendu.size(), 10u);
  std::unique_ptr<QWidget> autre;
  {
    const InterfacesEnAttenteDuLecteur enAttente;
    const auto fenetre = Fenetre();
    // No reader: what Qt asked of the widgets as they showed and changed was asked of stand-ins.
    for (QWidget* w : fenetre->findChildren<QWidget*>())
      EXPECT_EQ(QAccessible::queryAccessibleInterface(w)->role(), QAccessible::NoRole)
          << w->metaObject()->className();
    QAccessible::setActive(true);
    EXPECT_EQ(Lu(*fenetre), attendu);
    // A reader that stops leaves what it read; the widgets made after wait for the next one.
    QAccessible::setActive(false);
    EXPECT_EQ(Lu(*fenetre), attendu);
    auto* tard = new QLineEdit(fenetre.get());
    tard->show();
    tard->setText(QStringLiteral("7"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(tard)->role(), QAccessible::NoRole);
    QAccessible::setActive(true);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(tard)->role(), QAccessible::EditableText);
    QAccessible::setActive(false);
    autre = Fenetre();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(autre->findChild<QLineEdit*>())->role(),
              QAccessible::NoRole);
  }
  // Once they end, the widgets get their own interfaces, a reader or not.
  EXPECT_EQ(Lu(*autre), attendu);
  EXPECT_EQ(messages.lus(), std::vector<std::string>{});
}

// A widget whose focus proxy holds the keyboard does not say it has it as well: the proxy alone
// does, whichever of the two a reader asks first. Each keeps the interface Qt gives its kind.
TEST(LecteurEcran, OnlyTheFocusProxyHoldingTheKeyboardSaysItHasIt) {
  (void)LecteurEcranActif();
  QWidget fenetre;
  auto* rangee = new QVBoxLayout(&fenetre);
  auto* onglets = new QTabWidget;
  onglets->addTab(new QWidget, QStringLiteral("Ventes"));
  onglets->addTab(new QWidget, QStringLiteral("Stocks"));
  auto* defilement = new QScrollArea;
  defilement->setWidget(new QLabel(QStringLiteral("Tableau")));
  auto* texte = new QPlainTextEdit;
  auto* choix = new QComboBox;
  choix->setEditable(true);
  for (QWidget* w : std::initializer_list<QWidget*>{onglets, defilement, texte, choix}) rangee->addWidget(w);
  fenetre.show();
  fenetre.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
  const auto focus = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->state().focused; };
  struct Cas {
    QWidget* clavier;  // the widget given the keyboard
    QWidget* tenant;   // the one that holds it
    QWidget* procuration;
  };
  const Cas cas[] = {
      {onglets, onglets->findChild<QTabBar*>(), onglets},
      {defilement, defilement, defilement->viewport()},
      {texte, texte, texte->viewport()},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.procuration->metaObject()->className());
    c.clavier->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), c.tenant);
    EXPECT_TRUE(focus(c.tenant));
    if (c.procuration != c.tenant) {
      EXPECT_FALSE(focus(c.procuration));
    }
  }
  // The line edit of a combo box, Qt's own kind, stays a text a reader can follow.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(choix->lineEdit())->role(), QAccessible::EditableText);
  EXPECT_NE(QAccessible::queryAccessibleInterface(choix->lineEdit())->textInterface(), nullptr);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(onglets)->role(), QAccessible::Client);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
