#include "platform/PreparationFenetres.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/Controles.h"

namespace tn {

namespace {
namespace TN_FICHIER {

bool prepare = false;

std::vector<std::function<Tranche()>>& Preparations() {
  static std::vector<std::function<Tranche()>> preparations;
  return preparations;
}

std::function<void(bool)>& Observateur() {
  static std::function<void(bool)> observateur;
  return observateur;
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

// Lines of letters, a row each, each in its own font and shifted by a quarter of a pixel or more:
// each glyph is kept for each of the positions a line of text may place it at. The idle preparation
// draws one line at one position a slice.
class LettresPlacees : public QWidget {
 public:
  using QWidget::QWidget;
  struct Rangee {
    QFont police;
    QString ligne;
    int quart = 0;
  };
  std::vector<Rangee> rangees;

  int Hauteur() const {
    int hauteur = 0;
    for (const Rangee& r : rangees) hauteur += QFontMetrics(r.police).height();
    return hauteur;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter peintre(this);
    int y = 0;
    for (const Rangee& r : rangees) {
      const int hauteur = QFontMetrics(r.police).height();
      peintre.save();
      peintre.setFont(r.police);
      peintre.translate(r.quart / 4.0, y);
      style()->drawItemText(&peintre, QRect(0, 0, width(), std::max(hauteur, height() - y)),
                            Qt::AlignLeft | Qt::AlignVCenter, palette(), true, r.ligne);
      peintre.restore();
      y += hauteur;
    }
  }
};

template <typename T>
T* Controle(QWidget* parent, int x, int y, int l, int h) {
  T* w = new T(parent);
  w->setGeometry(x, y, l, h);
  return w;
}

// A window of the design's kind: the design's font, a menu bar, tabs, and one control of every kind
// the windows use, each showing every letter. Each control is drawn on its own, as the window's
// first paint draws it (the window is never shown), then the letters one line at a time.
std::vector<std::function<void()>> FenetreModele() {
  auto fenetre = std::make_shared<QDialog>();
  PoliceDialogue(fenetre.get());
  fenetre->resize(900, 700);
  const QStringList lignes = Lettres();
  const QString texte = lignes.join(QLatin1Char('\n'));
  auto* onglets = Controle<QTabWidget>(fenetre.get(), 0, 22, 900, 678);
  auto* page = new QWidget(onglets);
  onglets->addTab(page, lignes.front());
  onglets->addTab(new QWidget(onglets), lignes.back());

  std::vector<std::function<void()>> etapes;
  // The part of the window `w` covers, drawn as the window's paint draws it.
  const auto dessiner = [fenetre](QWidget* w) {
    (void)fenetre->grab(QRect(w->mapTo(fenetre.get(), QPoint()), w->size()));
  };
  // A drawing that makes its control in the slice that draws it.
  const auto etape = [&etapes, dessiner, fenetre](std::function<QWidget*()> faire) {
    etapes.push_back([dessiner, fenetre, faire] { dessiner(faire()); });
  };

  etape([fenetre, lignes] {
    auto* barre = new QMenuBar(fenetre.get());
    barre->setGeometry(0, 0, 900, 22);
    barre->addMenu(lignes.front())->addAction(lignes.back());
    return barre;
  });
  QFont gras = fenetre->font();
  gras.setBold(true);
  QFont titre = gras;
  titre.setPixelSize(16);
  const std::vector<QFont> polices = {fenetre->font(), gras, titre};
  std::vector<LettresPlacees*> placees;
  int y = 4;
  for (const QFont& police : polices) {
    // A label of each font, a line of letters at a time: the letters a slice makes ready are few.
    auto* label = Controle<QLabel>(page, 4, y, 440, 120);
    label->setFont(police);
    for (const QString& ligne : lignes)
      etape([label, ligne] {
        label->setText(ligne);
        return label;
      });
    auto* lettres = Controle<LettresPlacees>(page, 4, 470 + static_cast<int>(placees.size()) * 30, 440, 28);
    lettres->rangees = {{police, QString(), 0}};
    placees.push_back(lettres);
    y += 124;
  }
  etape([page, texte] {
    auto* ligne = Controle<QLineEdit>(page, 450, 4, 420, 21);
    ligne->setText(texte);
    return ligne;
  });
  etape([page] {
    auto* nombre = Controle<QLineEdit>(page, 450, 30, 80, 21);
    nombre->setAlignment(Qt::AlignRight);
    nombre->setReadOnly(true);
    nombre->setText(QStringLiteral("-1 234 567,89"));
    return nombre;
  });
  etape([page, lignes] {
    auto* choix = Controle<QCheckBox>(page, 540, 30, 200, 17);
    choix->setText(lignes.front());
    return choix;
  });
  etape([page, lignes] {
    auto* bouton = Controle<QPushButton>(page, 450, 56, 121, 30);
    bouton->setText(lignes.front());
    return bouton;
  });
  // The style's icons the windows show, made once by the style, one a slice.
  auto* outil = Controle<QToolButton>(page, 580, 56, 25, 25);
  for (const QStyle::StandardPixmap image : {QStyle::SP_DialogSaveButton, QStyle::SP_DialogOkButton,
                                             QStyle::SP_DialogCancelButton, QStyle::SP_DialogOpenButton})
    etape([outil, image] {
      outil->setIcon(outil->style()->standardIcon(image, nullptr, outil));
      return outil;
    });
  etape([page, lignes] {
    auto* liste = Controle<QComboBox>(page, 610, 56, 241, 21);
    liste->addItems(lignes);
    return liste;
  });
  etape([page, lignes] {
    auto* arbre = Controle<QTreeWidget>(page, 450, 92, 329, 160);
    arbre->setHeaderHidden(true);
    auto* rubrique = new QTreeWidgetItem(arbre, QStringList(lignes.front()));
    for (const QString& l : lignes) new QTreeWidgetItem(rubrique, QStringList(l));
    rubrique->setExpanded(true);
    return arbre;
  });
  etape([page, texte] {
    auto* memo = Controle<QPlainTextEdit>(page, 450, 258, 420, 80);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setPlainText(texte);
    return memo;
  });
  etape([page, lignes] {
    auto* defilement = Controle<QScrollArea>(page, 450, 344, 420, 120);
    auto* contenu = new QWidget;
    contenu->resize(400, 400);
    Controle<QLineEdit>(contenu, 4, 4, 200, 21)->setText(lignes.front());
    defilement->setWidget(contenu);
    return defilement;
  });
  etape([page] { return Cadre(page, "", 4, 380, 200, 60); });
  etape([page] {
    auto* panneau = Controle<QFrame>(page, 210, 380, 200, 41);
    panneau->setFrameShape(QFrame::Panel);
    panneau->setFrameShadow(QFrame::Raised);
    return panneau;
  });
  // The tabs as they are drawn with the other one chosen.
  etapes.push_back([dessiner, onglets] {
    onglets->setCurrentIndex(1);
    dessiner(onglets->tabBar());
    onglets->setCurrentIndex(0);
  });
  for (LettresPlacees* lettres : placees)
    for (int quart = 0; quart < 4; ++quart)
      for (const QString& ligne : lignes)
        etapes.push_back([dessiner, lettres, quart, ligne] {
          lettres->rangees.front().quart = quart;
          lettres->rangees.front().ligne = ligne;
          dessiner(lettres);
        });
  return etapes;
}

bool EstUneSaisie(const QEvent& evenement) {
  return evenement.isInputEvent() || evenement.type() == QEvent::ContextMenu;
}

}  // namespace TN_FICHIER
}  // namespace

Tranche EnTranches(std::function<std::vector<std::function<void()>>()> construire) {
  struct Etat {
    std::function<std::vector<std::function<void()>>()> construire;
    std::vector<std::function<void()>> dessins;
    std::size_t suivant = 0;
  };
  auto etat = std::make_shared<Etat>();
  etat->construire = std::move(construire);
  return [etat] {
    if (etat->construire) {
      etat->dessins = etat->construire();
      etat->construire = nullptr;
    } else if (etat->suivant < etat->dessins.size()) {
      etat->dessins[etat->suivant++]();
    }
    if (etat->suivant < etat->dessins.size()) return true;
    etat->dessins.clear();  // what they share is freed with the last one
    return false;
  };
}

Tranche EnSuite(std::vector<std::function<Tranche()>> suite) {
  struct Etat {
    std::vector<std::function<Tranche()>> suite;
    std::size_t suivante = 0;
    Tranche enCours;
  };
  auto etat = std::make_shared<Etat>();
  etat->suite = std::move(suite);
  return [etat] {
    if (etat->suivante >= etat->suite.size()) return false;
    if (!etat->enCours) etat->enCours = etat->suite[etat->suivante]();
    if (!etat->enCours || !etat->enCours()) {
      etat->enCours = nullptr;
      ++etat->suivante;
    }
    return etat->suivante < etat->suite.size();
  };
}

Tranche TranchesPremieresFenetres() {
  std::vector<std::function<Tranche()>> suite = TN_FICHIER::Preparations();
  suite.push_back([] { return EnTranches(&TN_FICHIER::FenetreModele); });
  const Tranche tranches = EnSuite(std::move(suite));
  return [tranches] {
    if (tranches()) return true;
    TN_FICHIER::prepare = true;
    return false;
  };
}

void PreparerPremieresFenetres() {
  const Tranche tranches = TranchesPremieresFenetres();
  while (tranches()) {
  }
}

void AjouterPreparation(std::function<Tranche()> preparation) {
  TN_FICHIER::Preparations().push_back(std::move(preparation));
}

void ObserverTranches(std::function<void(bool)> observateur) {
  TN_FICHIER::Observateur() = std::move(observateur);
}

PreparationAuRepos::PreparationAuRepos(Tranche tranches_, std::chrono::milliseconds repos, QObject* parent)
    : QObject(parent), tranches(std::move(tranches_)) {
  pas.setInterval(0);
  connect(&pas, &QTimer::timeout, this, [this] { Avancer(); });
  reprise.setSingleShot(true);
  reprise.setInterval(repos);
  connect(&reprise, &QTimer::timeout, &pas, qOverload<>(&QTimer::start));
  qApp->installEventFilter(this);
  pas.start();
}

PreparationAuRepos::~PreparationAuRepos() {
  if (qApp != nullptr) qApp->removeEventFilter(this);
}

bool PreparationAuRepos::eventFilter(QObject*, QEvent* evenement) {
  if (TN_FICHIER::EstUneSaisie(*evenement)) {
    // The animator is at work: the preparation waits for the next rest, from the last input.
    pas.stop();
    reprise.start();
  }
  return false;
}

void PreparationAuRepos::Avancer() {
  if (!tranches || reprise.isActive()) return;
  if (const auto& observateur = TN_FICHIER::Observateur()) observateur(true);
  const bool encore = tranches();
  if (const auto& observateur = TN_FICHIER::Observateur()) observateur(false);
  if (encore) return;
  pas.stop();
  qApp->removeEventFilter(this);
  tranches = nullptr;
}

namespace {
namespace TN_FICHIER {

// The rows that draw `textes`: each letter once, in lines of a label's length, each line at the four
// quarters of a pixel; and the width the longest line needs.
std::pair<std::vector<LettresPlacees::Rangee>, int> RangeesDe(
    const std::vector<std::pair<QFont, QString>>& textes) {
  std::vector<LettresPlacees::Rangee> rangees;
  int largeur = 0;
  for (const auto& [police, texte] : textes) {
    std::vector<char16_t> uniques;
    for (const QChar c : texte)
      if (c.isPrint() && !c.isSpace()) uniques.push_back(c.unicode());
    std::sort(uniques.begin(), uniques.end());
    uniques.erase(std::unique(uniques.begin(), uniques.end()), uniques.end());
    // Wide enough for a line of its widest letter: measuring the line itself would lay it out once
    // more.
    const int plusLarge = QFontMetrics(police).maxWidth();
    for (std::size_t k = 0; k < uniques.size(); k += 48) {
      const auto fin = uniques.begin() + static_cast<std::ptrdiff_t>(std::min(uniques.size(), k + 48));
      QString ligne;
      for (auto it = uniques.begin() + static_cast<std::ptrdiff_t>(k); it != fin; ++it) ligne += QChar(*it);
      largeur = std::max(largeur, static_cast<int>(ligne.size()) * plusLarge + 2);
      for (int quart = 0; quart < 4; ++quart) rangees.push_back({police, ligne, quart});
    }
  }
  return {std::move(rangees), largeur};
}

}  // namespace TN_FICHIER
}  // namespace

void PreparerLettres(const std::vector<std::pair<QFont, QString>>& textes) {
  TN_FICHIER::LettresPlacees lettres;
  int largeur = 0;
  std::tie(lettres.rangees, largeur) = TN_FICHIER::RangeesDe(textes);
  if (lettres.rangees.empty()) return;
  lettres.resize(largeur, lettres.Hauteur());
  (void)lettres.grab();
}

Tranche EnTranchesLettres(std::function<std::vector<std::pair<QFont, QString>>()> textes) {
  return EnTranches([textes = std::move(textes)] {
    auto [rangees, largeur] = TN_FICHIER::RangeesDe(textes());
    auto lettres = std::make_shared<TN_FICHIER::LettresPlacees>();
    std::vector<std::function<void()>> dessins;
    for (TN_FICHIER::LettresPlacees::Rangee& rangee : rangees)
      dessins.push_back([lettres, largeur, rangee = std::move(rangee)] {
        lettres->rangees = {rangee};
        lettres->resize(largeur, lettres->Hauteur());
        (void)lettres->grab();
      });
    return dessins;
  });
}

void PreparerCadreOuBouton(QWidget& controle) {
  QPixmap toile(1, 1);
  toile.setDevicePixelRatio(controle.devicePixelRatioF());
  QPainter peintre(&toile);
  // The options the control gives its style when it paints, in a window that has the keyboard and
  // in one that has not (a window opened behind another, or where nothing has the keyboard).
  for (const QStyle::State active : {QStyle::State_Active, QStyle::State_None}) {
    if (auto* saisie = qobject_cast<QLineEdit*>(&controle)) {
      if (!saisie->hasFrame()) return;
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
    } else if (auto* bouton = qobject_cast<QPushButton*>(&controle)) {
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

namespace {
namespace TN_FICHIER {

class ApresPremierePeinture : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override {
    if (evenement->type() == QEvent::Paint && objet == parent()) {
      // After this paint and its flush to the screen, once the messages waiting are handled.
      objet->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        // A rest of half a second after the animator's last input before it goes on.
        new PreparationAuRepos(TranchesPremieresFenetres(), std::chrono::milliseconds(500), parent());
        deleteLater();
      });
    }
    return false;
  }
};

}  // namespace TN_FICHIER
}  // namespace

void PreparerApresPremierAffichage(QWidget* fenetre) {
  fenetre->installEventFilter(new TN_FICHIER::ApresPremierePeinture(fenetre));
}

bool PremieresFenetresPreparees() {
  return TN_FICHIER::prepare;
}

}  // namespace tn
