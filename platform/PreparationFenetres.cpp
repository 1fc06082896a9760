#include "platform/PreparationFenetres.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOption>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <utility>
#include <vector>

#include "platform/Controles.h"

namespace tn {

namespace {

bool prepare = false;

std::vector<std::function<void()>>& Preparations() {
  static std::vector<std::function<void()>> preparations;
  return preparations;
}

// Every letter the program's texts and the animator's names may hold: ASCII, Latin-1 and the few
// Windows-1252 signs beyond it, in lines of a label's length.
QStringList Lettres() {
  QString tout;
  for (char16_t c = 0x20; c < 0x7F; ++c) tout += QChar(c);
  for (char16_t c = 0xA0; c <= 0xFF; ++c) tout += QChar(c);
  tout += QStringLiteral("\u20AC\u2019\u201C\u201D\u2026\u0152\u0153\u2013\u2014");
  QStringList lignes;
  for (qsizetype k = 0; k < tout.size(); k += 48) lignes << tout.mid(k, 48);
  return lignes;
}

// Draws the letters at every fraction of a pixel a line of text may place them at, in its own
// font: each glyph is kept for each of those positions.
class LettresPlacees : public QWidget {
 public:
  LettresPlacees(QWidget* parent, QStringList lignes) : QWidget(parent), lignes(std::move(lignes)) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter peintre(this);
    const qreal hauteur = QFontMetricsF(font()).height();
    for (int quart = 0; quart < 4; ++quart)
      for (qsizetype k = 0; k < lignes.size(); ++k)
        peintre.drawText(QPointF(quart / 4.0, hauteur * static_cast<qreal>(k + 1)), lignes[k]);
  }

 private:
  QStringList lignes;
};

template <typename T>
T* Controle(QWidget* parent, int x, int y, int l, int h) {
  T* w = new T(parent);
  w->setGeometry(x, y, l, h);
  return w;
}

// A window of the design's kind: the design's font, a menu bar, tabs, and one control of every
// kind the windows use, each showing every letter.
void DessinerFenetreModele() {
  QDialog fenetre;
  PoliceDialogue(&fenetre);
  fenetre.resize(900, 700);
  const QStringList lignes = Lettres();
  const QString texte = lignes.join(QLatin1Char('\n'));

  auto* barre = new QMenuBar(&fenetre);
  barre->setGeometry(0, 0, 900, 22);
  barre->addMenu(lignes.front())->addAction(lignes.back());

  auto* onglets = Controle<QTabWidget>(&fenetre, 0, 22, 900, 678);
  auto* page = new QWidget(onglets);
  onglets->addTab(page, lignes.front());
  onglets->addTab(new QWidget(onglets), lignes.back());

  QFont gras = fenetre.font();
  gras.setBold(true);
  QFont titre = gras;
  titre.setPixelSize(16);
  int y = 4;
  for (const QFont& police : {fenetre.font(), gras, titre}) {
    auto* label = Controle<QLabel>(page, 4, y, 440, 120);
    label->setFont(police);
    label->setText(texte);
    auto* placees = new LettresPlacees(page, lignes);
    placees->setGeometry(4, y, 440, 120);
    placees->setFont(police);
    y += 124;
  }
  auto* ligne = Controle<QLineEdit>(page, 450, 4, 420, 21);
  ligne->setText(texte);
  auto* nombre = Controle<QLineEdit>(page, 450, 30, 80, 21);
  nombre->setAlignment(Qt::AlignRight);
  nombre->setReadOnly(true);
  nombre->setText(QStringLiteral("-1 234 567,89"));
  Controle<QCheckBox>(page, 540, 30, 200, 17)->setText(lignes.front());
  Controle<QPushButton>(page, 450, 56, 121, 30)->setText(lignes.front());
  // The style's icons the windows show, made once by the style.
  auto* outil = Controle<QToolButton>(page, 580, 56, 25, 25);
  for (const QStyle::StandardPixmap image : {QStyle::SP_DialogSaveButton, QStyle::SP_DialogOkButton,
                                             QStyle::SP_DialogCancelButton, QStyle::SP_DialogOpenButton})
    outil->setIcon(page->style()->standardIcon(image, nullptr, outil));
  auto* liste = Controle<QComboBox>(page, 610, 56, 241, 21);
  liste->addItems(lignes);
  auto* arbre = Controle<QTreeWidget>(page, 450, 92, 329, 160);
  arbre->setHeaderHidden(true);
  auto* rubrique = new QTreeWidgetItem(arbre, QStringList(lignes.front()));
  for (const QString& l : lignes) new QTreeWidgetItem(rubrique, QStringList(l));
  rubrique->setExpanded(true);
  auto* memo = Controle<QPlainTextEdit>(page, 450, 258, 420, 80);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setPlainText(texte);
  auto* defilement = Controle<QScrollArea>(page, 450, 344, 420, 120);
  auto* contenu = new QWidget;
  contenu->resize(400, 400);
  Controle<QLineEdit>(contenu, 4, 4, 200, 21)->setText(lignes.front());
  defilement->setWidget(contenu);
  Cadre(page, "", 4, 380, 200, 60);
  auto* panneau = Controle<QFrame>(page, 210, 380, 200, 41);
  panneau->setFrameShape(QFrame::Panel);
  panneau->setFrameShadow(QFrame::Raised);

  // Drawn as a window's first paint draws it; the window is never shown.
  fenetre.grab();
  onglets->setCurrentIndex(1);
  fenetre.grab();
}

class ApresPremierePeinture : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override {
    if (evenement->type() == QEvent::Paint && objet == parent()) {
      // After this paint and its flush to the screen, once the messages waiting are handled.
      objet->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        PreparerPremieresFenetres();
        deleteLater();
      });
    }
    return false;
  }
};

}  // namespace

void PreparerPremieresFenetres() {
  DessinerFenetreModele();
  for (const auto& preparation : Preparations()) preparation();
  prepare = true;
}

void AjouterPreparation(std::function<void()> preparation) {
  Preparations().push_back(std::move(preparation));
}

void PreparerCadresEtBoutons(QWidget& fenetre) {
  QPixmap toile(1, 1);
  toile.setDevicePixelRatio(fenetre.devicePixelRatioF());
  QPainter peintre(&toile);
  // The options each control gives its style when it paints, in a window that has the keyboard
  // and in one that has not (a window opened behind another, or where nothing has the keyboard).
  for (const QStyle::State active : {QStyle::State_Active, QStyle::State_None}) {
    for (QLineEdit* saisie : fenetre.findChildren<QLineEdit*>()) {
      if (!saisie->hasFrame()) continue;
      saisie->ensurePolished();
      QStyleOptionFrame option;
      option.initFrom(saisie);
      option.rect = saisie->contentsRect();
      option.lineWidth = saisie->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, saisie);
      option.midLineWidth = 0;
      option.state |= QStyle::State_Sunken | active;
      if (saisie->isReadOnly()) option.state |= QStyle::State_ReadOnly;
      option.features = QStyleOptionFrame::None;
      saisie->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &peintre, saisie);
      // The field the window opens on has the keyboard.
      option.state |= QStyle::State_HasFocus;
      saisie->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &peintre, saisie);
    }
    for (QPushButton* bouton : fenetre.findChildren<QPushButton*>()) {
      bouton->ensurePolished();
      QStyleOptionButton option;
      option.initFrom(bouton);
      option.state |= active;
      option.features = QStyleOptionButton::None;
      if (bouton->isFlat()) option.features |= QStyleOptionButton::Flat;
      if (bouton->menu() != nullptr) option.features |= QStyleOptionButton::HasMenu;
      if (bouton->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
      if (bouton->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
      if (bouton->isChecked()) option.state |= QStyle::State_On;
      if (!bouton->isFlat()) option.state |= QStyle::State_Raised;
      option.text = bouton->text();
      bouton->style()->drawControl(QStyle::CE_PushButtonBevel, &option, &peintre, bouton);
    }
  }
}

void PreparerApresPremierAffichage(QWidget* fenetre) {
  fenetre->installEventFilter(new ApresPremierePeinture(fenetre));
}

bool PremieresFenetresPreparees() {
  return prepare;
}

}  // namespace tn
