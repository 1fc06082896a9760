// The order form and the small dialogs laid out by coordinates, for the font they are given. CTest
// runs this suite at the design's 96 dots per inch and again with the font alone at 144 (QT_FONT_DPI,
// the desktop's large text without scaling): in French and in English, in a plain game and in a web
// game, every caption is whole in its control, no two controls overlap nor run out of their panel,
// the form's menu bar shows every menu and a dialog fits a laptop's screen.

#include "orders/ui/Ordre.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "model/GameData.h"
#include "orders/ui/AlerteSaisie.h"
#include "orders/ui/ChoixNombreFeuilleOrdreDlg.h"
#include "orders/ui/DuplicationOrdre.h"
#include "orders/ui/ImportConfirmDialog.h"
#include "orders/ui/PCExceptionnels.h"
#include "orders/ui/ParcMachines.h"
#include "reports/Rapport.h"
#include "reports/ui/RapportTresorie.h"
#include "services/Messages.h"
#include "services/ui/AjustementEcran.h"
#include "services/ui/GestionMonnaie.h"
#include "services/ui/ParametreMonnaie.h"
#include "setup/ui/ParametrageWeb.h"
#include "shell/ui/Charger.h"
#include "shell/ui/SauveNomDifferent.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"
#include "views/ui/NomProfil.h"
#include "web/WebModule.h"
#include "web/ui/WebNouvellePartieInfo.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// Shown on whichever tab it lies: neither it nor a parent is hidden but by a tab bar.
bool Montre(const QWidget* w, const QWidget* fenetre) {
  for (; w != fenetre && w != nullptr; w = w->parentWidget())
    if (w->isHidden() && qobject_cast<const QStackedWidget*>(w->parentWidget()) == nullptr) return false;
  return w == fenetre;
}

std::string Nom(const QWidget* w) {
  return w->objectName().toStdString();
}

// A caption as it shows, without the "&" of its Alt letter.
QString SansLettre(QString texte) {
  texte.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  texte.remove(QLatin1Char('&'));
  texte.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return texte;
}

// A label's text as it shows: one that gives its letter to a field draws it without the "&".
QString TexteLabel(const QLabel* label) {
  return label->buddy() != nullptr ? SansLettre(label->text()) : label->text();
}

// The shown captions that need more room than their control has.
std::vector<std::string> TextesCoupes(const QWidget* fenetre) {
  std::vector<std::string> coupes;
  const auto signaler = [&coupes](const QWidget* w, const QString& texte, int besoin, int place) {
    coupes.push_back(Nom(w) + " \"" + texte.toStdString() + "\" needs " + std::to_string(besoin) +
                     " and has " + std::to_string(place));
  };
  for (const QLabel* label : fenetre->findChildren<QLabel*>()) {
    if (label->text().trimmed().isEmpty() || !Montre(label, fenetre)) continue;
    if (label->wordWrap()) {
      const int besoin = label->heightForWidth(label->width());
      if (besoin > label->height()) signaler(label, label->text(), besoin, label->height());
      continue;
    }
    const int besoin = label->fontMetrics().horizontalAdvance(TexteLabel(label));
    if (besoin > label->contentsRect().width()) signaler(label, label->text(), besoin, label->width());
    // Its line whole in height too: a box drawn for the design's font cuts a larger one's letters.
    const int hauteur = label->fontMetrics().height();
    if (hauteur > label->contentsRect().height()) signaler(label, label->text(), hauteur, label->height());
  }
  // A group's title as its style draws it, with its margins.
  for (const QGroupBox* groupe : fenetre->findChildren<QGroupBox*>()) {
    if (groupe->title().trimmed().isEmpty() || !Montre(groupe, fenetre)) continue;
    const int besoin = groupe->minimumSizeHint().width();
    if (besoin > groupe->width()) signaler(groupe, groupe->title(), besoin, groupe->width());
  }
  for (const QAbstractButton* bouton : fenetre->findChildren<QAbstractButton*>()) {
    if (bouton->text().trimmed().isEmpty() || !Montre(bouton, fenetre)) continue;
    if (qobject_cast<const QCheckBox*>(bouton) != nullptr) {
      if (bouton->sizeHint().width() > bouton->width())
        signaler(bouton, bouton->text(), bouton->sizeHint().width(), bouton->width());
      if (bouton->fontMetrics().height() > bouton->height())
        signaler(bouton, bouton->text(), bouton->fontMetrics().height(), bouton->height());
    } else if (qobject_cast<const QPushButton*>(bouton) != nullptr) {
      const int besoin = bouton->fontMetrics().horizontalAdvance(SansLettre(bouton->text())) + 4;
      if (besoin > bouton->width()) signaler(bouton, bouton->text(), besoin, bouton->width());
    }
  }
  return coupes;
}

// Where a control draws: a label the room of its text where its alignment puts it in its box (a box
// is often drawn larger than its text), any other control its whole box.
QRect Emprise(const QWidget* w) {
  const auto* label = qobject_cast<const QLabel*>(w);
  if (label == nullptr) return w->geometry();
  const QRect g = w->geometry();
  const int large = label->wordWrap()
                        ? g.width()
                        : std::min(g.width(), label->fontMetrics().horizontalAdvance(TexteLabel(label)));
  const int haut = std::min(
      g.height(), label->wordWrap() ? label->heightForWidth(g.width()) : label->fontMetrics().height());
  const Qt::Alignment a = label->alignment();
  const int x = a & Qt::AlignRight     ? g.right() + 1 - large
                : a & Qt::AlignHCenter ? g.center().x() - large / 2
                                       : g.x();
  const int y = a & Qt::AlignTop      ? g.y()
                : a & Qt::AlignBottom ? g.bottom() + 1 - haut
                                      : g.y() + (g.height() - haut) / 2;
  return {x, y, large, haut};
}

// A control another sits on by design: the sunken frames around a group and the panels behind the
// sub-contracting lines.
bool Fond(const QWidget* w) {
  return w->metaObject() == &QFrame::staticMetaObject;
}

// The pairs of shown controls of one panel that overlap, and the controls that run out of their
// panel, on every panel of the window and on the window itself.
std::vector<std::string> Chevauchements(const QWidget* fenetre) {
  std::vector<std::string> fautes;
  QList<QWidget*> panneaux = fenetre->findChildren<QWidget*>();
  panneaux.prepend(const_cast<QWidget*>(fenetre));
  for (const QWidget* panneau : panneaux) {
    const QWidget* parent = panneau->parentWidget();
    // A scroll area's viewport holds a page that scrolls: the page is checked, not the viewport.
    if (!Montre(panneau, fenetre) || qobject_cast<const QAbstractScrollArea*>(panneau) != nullptr ||
        qobject_cast<const QAbstractScrollArea*>(parent) != nullptr ||
        qobject_cast<const QTabWidget*>(panneau) != nullptr ||
        qobject_cast<const QTabBar*>(panneau) != nullptr || qobject_cast<const QMenuBar*>(panneau) != nullptr)
      continue;
    // A tab not shown yet has the size of its tab widget's pages only once shown; a scrolled page is
    // as tall as its lines, its width the form's.
    const bool page = qobject_cast<const QStackedWidget*>(parent) != nullptr;
    const bool defile = parent != nullptr && qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
    const QSize taille = page ? parent->size() : panneau->size();
    std::vector<const QWidget*> controles;
    for (const QWidget* w : panneau->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (w->isHidden() || w->isWindow() || w->objectName().isEmpty() || w->objectName().startsWith("qt_"))
        continue;
      if (!Fond(w)) controles.push_back(w);
      const QRect dedans(0, 0, taille.width(), defile ? w->geometry().bottom() + 1 : taille.height());
      if (!dedans.contains(Emprise(w))) fautes.push_back(Nom(w) + " runs out of " + Nom(panneau));
    }
    for (std::size_t i = 0; i < controles.size(); ++i)
      for (std::size_t j = i + 1; j < controles.size(); ++j)
        if (Emprise(controles[i]).intersects(Emprise(controles[j])))
          fautes.push_back(Nom(controles[i]) + " overlaps " + Nom(controles[j]));
  }
  return fautes;
}

// The window of a case as the program opens it, in the language set.
using Ouvrir = std::function<std::unique_ptr<QWidget>(test::ServicesDeTest&)>;

struct Cas {
  const char* nom;
  bool web;
  Ouvrir ouvrir;
};

void PrintTo(const Cas& cas, std::ostream* os) {
  *os << cas.nom;
}

std::unique_ptr<QWidget> Formulaire(test::ServicesDeTest& services) {
  auto fenetre = std::make_unique<TFFOrdre>(nullptr, services.monnaies);
  fenetre->show();
  // A line on the sub-contracting page, so that a line's controls are laid out too.
  fenetre->BoutonPlusSousTraitanceClick(0);
  return fenetre;
}

// The machine park: every row of the table filled (four ages of each kind), or none (its notice).
Ouvrir ParcMachines(bool rempli) {
  return [rempli](test::ServicesDeTest& services) -> std::unique_ptr<QWidget> {
    for (int age = 0; age < 4; ++age) {
      MACHINESCLASSIQUESDAGENU[0][AnneePrecedente(AnneeCourante)][age] =
          rempli ? 1000.0f + static_cast<float>(age) : 0.0f;
      MACHINESMODERNESDAGENU[0][AnneePrecedente(AnneeCourante)][age] =
          rempli ? 20.0f + static_cast<float>(age) : 0.0f;
    }
    auto fenetre = std::make_unique<TFParcMachines>(nullptr, services.monnaies);
    fenetre->FormShow();
    return fenetre;
  };
}

std::unique_ptr<QWidget> Duplication(test::ServicesDeTest&) {
  for (int i = 0; i < NombreEntreprises; ++i) NomEntreprise[i] = "Entreprise " + std::to_string(i + 1);
  auto fenetre = std::make_unique<TFDuplicationOrdre>(nullptr);
  fenetre->SetEntrepriseCourante(3);
  fenetre->FormShow();
  return fenetre;
}

// The longest question of an import: a block whose file names neither the year nor the firm.
std::unique_ptr<QWidget> Import(test::ServicesDeTest&) {
  auto fenetre = std::make_unique<TFImportConfirmDialog>(nullptr);
  fenetre->DefinirMessage(Msg("Persistence_Importer_donnees_entrprise") + " Entreprise 10 ?\n\n" +
                          Msg("Persistence_attention_pas_annee_precisee") + "\n\n" +
                          Msg("Persistence_attention_pas_entreprise_precisee"));
  return fenetre;
}

// The count of blank sheets to print, of order sheets or of contract sheets.
Ouvrir ChoixNombreFeuilles(bool sousTraitance) {
  return [sousTraitance](test::ServicesDeTest&) -> std::unique_ptr<QWidget> {
    auto fenetre = std::make_unique<TFChoixNombreFeuilleOrdreDlg>(nullptr);
    fenetre->DefinirSousTraitance(sousTraitance);
    fenetre->DefinirNombre("12");
    return fenetre;
  };
}

std::unique_ptr<QWidget> Exceptionnels(test::ServicesDeTest& services) {
  auto fenetre = std::make_unique<TFPCExceptionnels>(nullptr, services.monnaies);
  fenetre->FormShow();
  return fenetre;
}

std::unique_ptr<QWidget> Alerte(test::ServicesDeTest&) {
  auto fenetre = std::make_unique<TFAlerteSaisie>(nullptr);
  fenetre->SetMessage(Msg("Ordre_ValideJoursDeGreve"));
  fenetre->SetTitre(Msg("Ordre_ValideJoursDeGreve_Title"));
  return fenetre;
}

// The program's other small dialogs laid out by coordinates, by the same scale.
std::unique_ptr<QWidget> NomProfil(test::ServicesDeTest&) {
  return std::make_unique<TFNomProfil>(nullptr);
}

std::unique_ptr<QWidget> ParametreMonnaie(test::ServicesDeTest& services) {
  return std::make_unique<TFParametreMonnaie>(nullptr, services.monnaies);
}

std::unique_ptr<QWidget> GestionMonnaie(test::ServicesDeTest& services) {
  return std::make_unique<TFGestionMonnaie>(nullptr, services.monnaies);
}

// The new name asked for a game, with the warning about later orders or without it.
Ouvrir SauveNomDifferent(bool avertissement) {
  return [avertissement](test::ServicesDeTest&) -> std::unique_ptr<QWidget> {
    auto fenetre = std::make_unique<TFSauveDifferentNom>(nullptr);
    fenetre->MontrerAvertissement(avertissement);
    return fenetre;
  };
}

std::unique_ptr<QWidget> Charger(test::ServicesDeTest&) {
  return std::make_unique<TFCharger>(nullptr);
}

// The web settings of a web game as they open, their advanced part folded (unfolded, its group
// lies under the button that folds it, by design).
std::unique_ptr<QWidget> ParametrageWeb(test::ServicesDeTest&) {
  return std::make_unique<TFParametrageWeb>(nullptr, nullptr);
}

std::unique_ptr<QWidget> Tresorerie(test::ServicesDeTest&) {
  static const Rapport rapport;
  return std::make_unique<TFRapportTresorie>(nullptr, rapport);
}

std::unique_ptr<QWidget> NouvellePartieWeb(test::ServicesDeTest&) {
  static WebModule module(nullptr);
  return std::make_unique<TFWebNouvellePartieInfo>(nullptr, module);
}

class MiseEnPageOrdre : public test::GameFixture, public ::testing::WithParamInterface<Cas> {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    services.AjouterMonnaieDemarrage();
    test::OuvrirChaqueCaseDeLaFeuille();
    ModuleSousTraitance = autoriseSousTraitance = 1;
    NombreEntreprises = 10;
    NombreAnnees = 4;
    AnneeCourante = 2;
    NomProduitA = "Alpha";
    NomProduitB = "Beta";
    NomProduitC = "Gamma";
    if (GetParam().web) {
      ModuleWeb = 1;
      webIdPartie = 5;
    } else {
      webIdPartie = -1;
    }
  }
  void TearDown() override {
    webIdPartie = -1;
    GameFixture::TearDown();
  }

  test::ServicesDeTest services{std::string("00")};
  test::FauxDialogues dialogues;
};

TEST_P(MiseEnPageOrdre, EveryCaptionIsWholeNoControlsOverlapAndTheMenuBarShowsEveryMenu) {
  for (const char* langue : {"00", "01"}) {
    services.catalogue.ChangerLangue(langue);
    const std::unique_ptr<QWidget> fenetre = GetParam().ouvrir(services);
    fenetre->show();
    SCOPED_TRACE(std::string("language ") + langue + ", the window " + std::to_string(fenetre->width()) +
                 "x" + std::to_string(fenetre->height()));
    for (const std::string& coupe : TextesCoupes(fenetre.get())) ADD_FAILURE() << "cut: " << coupe;
    for (const std::string& faute : Chevauchements(fenetre.get())) ADD_FAILURE() << faute;

    const auto* ordre = qobject_cast<const TFFOrdre*>(fenetre.get());
    if (ordre == nullptr) {
      // A dialog opens whole on a laptop's screen, its title bar and the task bar taken off; the
      // form scrolls its face on a screen too low (services/ui/AjustementEcran.h).
      const QSize place = PlaceDansZone(QRect(0, 0, 1366, 768 - 40));
      EXPECT_LE(fenetre->width(), place.width());
      EXPECT_LE(fenetre->height(), place.height());
      continue;
    }
    const QMenuBar* barre = ordre->MainMenu;
    const auto* fleche = barre->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    EXPECT_TRUE(fleche == nullptr || fleche->isHidden()) << "menus folded behind the bar's arrow";
    for (QAction* menu : barre->actions()) {
      if (!menu->isVisible()) continue;
      const QRect place = barre->actionGeometry(menu);
      EXPECT_FALSE(place.isEmpty()) << SansLettre(menu->text()).toStdString() << " is not on the bar";
      EXPECT_TRUE(barre->rect().contains(place)) << SansLettre(menu->text()).toStdString() << " is cut";
    }
    EXPECT_LE(ordre->PageControl->geometry().top(), ordre->PanelHaut->geometry().bottom() + 1);
    EXPECT_GE(ordre->PanelHaut->geometry().top(), barre->geometry().bottom() + 1)
        << "the bar covers the firms";
    EXPECT_EQ(ordre->PanelBoutonsBas->geometry().bottom() + 1, ordre->height());
  }
}

// The form in a plain and in a web game, the dialogs it opens, and the program's other small dialogs.
INSTANTIATE_TEST_SUITE_P(
    Parties, MiseEnPageOrdre,
    ::testing::Values(Cas{"Plain", false, Formulaire}, Cas{"Web", true, Formulaire},
                      Cas{"ParcMachines", false, ParcMachines(true)},
                      Cas{"ParcMachinesVide", false, ParcMachines(false)},
                      Cas{"Duplication", false, Duplication}, Cas{"Import", false, Import},
                      Cas{"ChoixNombreFeuilles", false, ChoixNombreFeuilles(false)},
                      Cas{"ChoixNombreFeuillesSousTraitance", false, ChoixNombreFeuilles(true)},
                      Cas{"Exceptionnels", false, Exceptionnels}, Cas{"Alerte", false, Alerte},
                      Cas{"NomProfil", false, NomProfil}, Cas{"ParametreMonnaie", false, ParametreMonnaie},
                      Cas{"GestionMonnaie", false, GestionMonnaie},
                      Cas{"SauveNomDifferent", false, SauveNomDifferent(true)},
                      Cas{"SauveNomDifferentSansAvertissement", false, SauveNomDifferent(false)},
                      Cas{"Charger", false, Charger}, Cas{"ParametrageWeb", true, ParametrageWeb},
                      Cas{"Tresorerie", false, Tresorerie},
                      Cas{"NouvellePartieWeb", false, NouvellePartieWeb}),
    [](const auto& info) { return std::string(info.param.nom); });

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
