// The order form read through the accessibility layer: every control that takes the keyboard has a
// name, each field is named by the labels beside it and by its product where its label is shared,
// in the form's language, and the firm being typed is told by a state, not by its colour alone; in
// a large font the end of entry keeps its caption whole.

#include "orders/ui/NomsLusOrdre.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "model/GameData.h"
#include "orders/ControlesOrdre.h"
#include "orders/ui/Ordre.h"
#include "orders/ui/RangeeSousTraitance.h"
#include "platform/Controles.h"
#include "platform/LecteurEcran.h"
#include "services/ChangementLangue.h"
#include "services/Messages.h"
#include "services/ui/BoiteNombre.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/GardeModale.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

class OrdreLu : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    services.AjouterMonnaieDemarrage();
    NombreEntreprises = 3;
    NombreAnnees = 4;
    AnneeCourante = 2;
    webIdPartie = -1;
    NomProduitA = "Cahiers";
    NomProduitB = "Stylos";
    NomProduitC = "Gommes";
    ModuleSousTraitance = 1;
    autoriseSousTraitance = 1;
    fenetre = std::make_unique<TFFOrdre>(nullptr, services.monnaies);
    // A screen reader reads the form: without one, the form leaves its fields unnamed.
    QAccessible::setActive(true);
    fenetre->show();
  }
  void TearDown() override {
    fenetre.reset();
    QAccessible::setActive(false);
    services.catalogue.ChangerLangue("00");
    GameFixture::TearDown();
  }

  static std::string Nom(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface != nullptr ? iface->text(QAccessible::Name).toStdString() : std::string();
  }
  std::string Libelle(const char* nom) const {
    return qobject_cast<QLabel*>(fenetre->Controle(nom))->text().trimmed().toStdString();
  }
  // Every control of every tab that Tab can reach, named "objectName: accessible name".
  std::vector<std::string> SansNom() {
    std::vector<std::string> sans;
    for (int onglet = 0; onglet < fenetre->PageControl->count(); ++onglet) {
      fenetre->PageControl->setCurrentIndex(onglet);
      for (QWidget* w : fenetre->findChildren<QWidget*>()) {
        if (!w->isVisible() || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() != nullptr) continue;
        if (Nom(w).empty())
          sans.push_back(w->objectName().toStdString() + " (" + w->metaObject()->className() + ")");
      }
    }
    fenetre->PageControl->setCurrentIndex(0);
    return sans;
  }

  test::ServicesDeTest services{std::string("00")};
  test::FauxDialogues dialogues;
  test::GardeModale garde;
  std::unique_ptr<TFFOrdre> fenetre;
};

TEST_F(OrdreLu, EveryControlTheKeyboardReachesHasANameInBothLanguages) {
  fenetre->PageControl->setCurrentWidget(fenetre->TabST);
  fenetre->BoutonPlusSousTraitanceClick(0);
  ASSERT_FALSE(fenetre->Rangees(0).empty());
  EXPECT_EQ(SansNom(), std::vector<std::string>{});
  services.catalogue.ChangerLangue("01");
  RetraduireFenetres();
  EXPECT_EQ(SansNom(), std::vector<std::string>{});
}

// A field is named by its labels as they read, then by what tells it from the fields that share
// them: the product of its row, the machines of its row, the number of a repeated row.
TEST_F(OrdreLu, AFieldIsNamedByItsLabelsAndByItsRowWhereTheLabelIsShared) {
  struct Cas {
    const char* champ;
    std::vector<const char*> libelles;
    std::string precision;
  };
  const std::vector<Cas> cas = {
      {"EditPVB", {"LabelPrixDeVente"}, "Stylos"},
      {"EditQPA", {"LabelQuantiteAProduire"}, "Cahiers"},
      {"EditRSTOCKC", {"LabelStocks"}, "Gommes"},
      {"CBLiquiderB", {"LabelLiquiderStock"}, "Stylos"},
      {"EditSAL", {"LabelSalaire"}, ""},
      {"EditCEMontant2", {"LabelMontantCE"}, ""},
      {"EditNombreDeJoursDeGreve", {"LabelNombreDeJoursDeGreve1", "LabelNombreDeJoursDeGreve2"}, ""},
      {"Memo", {"LabelCommentairePonctuel"}, ""},
  };
  for (const char* langue : {"00", "01"}) {
    services.catalogue.ChangerLangue(langue);
    RetraduireFenetres();
    for (const Cas& c : cas) {
      SCOPED_TRACE(std::string(langue) + " " + c.champ);
      std::string attendu;
      for (const char* libelle : c.libelles) attendu += (attendu.empty() ? "" : " ") + Libelle(libelle);
      const std::string nom = Nom(fenetre->Controle(c.champ));
      EXPECT_EQ(nom.substr(0, attendu.size()), attendu);
      if (!c.precision.empty()) {
        EXPECT_EQ(nom, attendu + ", " + c.precision);
      }
    }
    EXPECT_NE(Nom(fenetre->Controle("EditPVB")), Nom(fenetre->Controle("EditPVA")));
    EXPECT_EQ(Nom(fenetre->Controle("EditCEMontant2")),
              Libelle("LabelMontantCE") + ", " + Libelle("LabelCE2") + " 2");
    // The machines' fields, whose labels would read out of order in English, by their own names.
    for (const char* champ : {"EditRSIM", "EditVENTEMODERNE", "EditINVSIM"})
      EXPECT_EQ(Nom(fenetre->Controle(champ)), Msg(std::string("Ordre_NomChamp_") + champ)) << champ;
  }
  EXPECT_EQ(Nom(fenetre->Controle("EditSIM")), "Classical machines bought") << "English word order";
  EXPECT_EQ(Nom(fenetre->Controle("EditPVB")).rfind("Selling price", 0), 0u) << "the English catalogue's";
}

// Moving to another firm changes the labels that show its number: the fields they name read the new
// texts, and every field reads as its labels show now.
TEST_F(OrdreLu, TheNamesFollowTheLabelsFromFirmToFirm) {
  const auto texte = [this](std::string_view nom) {
    const auto* label = qobject_cast<const QLabel*>(fenetre->Controle(nom));
    return label != nullptr ? label->text().toStdString() : std::string();
  };
  for (const int e : {1, 2, 0}) {
    SCOPED_TRACE(e);
    fenetre->ChoisirEntreprise(e);
    EXPECT_EQ(Nom(fenetre->Controle("ENomEntreprise")),
              Libelle("LabelEntreprise") + " " + std::to_string(e + 1));
    for (const NomChampOrdre& n : NomsChampsOrdre())
      EXPECT_EQ(Nom(fenetre->Controle(n.champ)), NomAccessibleChamp(n.champ, texte)) << n.champ;
  }
}

// The window's title says whose sheet it is, and for which year, as the keyboard goes from firm to
// firm: a reader says it when the sheet changes.
TEST_F(OrdreLu, TheTitleNamesTheFirmAndTheYearOfTheSheet) {
  NomEntreprise[1] = "Papeteries";
  for (const char* langue : {"00", "01"}) {
    services.catalogue.ChangerLangue(langue);
    RetraduireFenetres();
    for (int e : {1, 0}) {
      fenetre->ChoisirEntreprise(e);
      const std::string titre = fenetre->windowTitle().toStdString();
      EXPECT_NE(titre.find(NomEntreprise[e]), std::string::npos) << titre;
      EXPECT_NE(titre.find(std::to_string(e + 1)), std::string::npos) << titre;
      EXPECT_NE(titre.find(std::to_string(AnneeCalendaire(AnneeCourante))), std::string::npos) << titre;
      EXPECT_EQ(titre.rfind(Msg("Ordre_Titre"), 0), 0u) << titre;
    }
  }
}

// A screen reader started once the form is shown and refreshed, in either language, reads the
// same names as one that read the form from its making: the fields' and the firm buttons', not
// the stand-ins' the widgets had until then.
TEST_F(OrdreLu, AScreenReaderStartedLateReadsTheSameNames) {
  const auto noms = [](TFFOrdre& f) {
    std::vector<std::string> lus;
    for (const NomChampOrdre& n : NomsChampsOrdre()) lus.push_back(Nom(f.Controle(n.champ)));
    for (int k = 1; k <= NombreEntreprises; ++k)
      lus.push_back(Nom(f.Controle("ButtonE" + std::to_string(k))));
    return lus;
  };
  for (const char* langue : {"00", "01"}) {
    SCOPED_TRACE(langue);
    services.catalogue.ChangerLangue(langue);
    RetraduireFenetres();
    fenetre->ChoisirEntreprise(1);
    QAccessible::setActive(false);
    // As in the program, the widgets' interfaces wait for a reader.
    const InterfacesEnAttenteDuLecteur enAttente;
    TFFOrdre tard(nullptr, services.monnaies);
    tard.show();
    tard.ChoisirEntreprise(1);
    EXPECT_EQ(tard.Controle("EditPVB")->accessibleName(), QString());
    QAccessible::setActive(true);
    EXPECT_EQ(noms(tard), noms(*fenetre));
  }
}

// No two fields of the form read alike.
TEST_F(OrdreLu, NoTwoFieldsShareAName) {
  std::map<std::string, std::string> vus;
  for (const NomChampOrdre& n : NomsChampsOrdre()) {
    const std::string nom = Nom(fenetre->Controle(n.champ));
    const auto [it, nouveau] = vus.emplace(nom, std::string(n.champ));
    EXPECT_TRUE(nouveau) << n.champ << " and " << it->second << " read \"" << nom << "\"";
  }
}

// The firm typed is the checked one of the firm buttons, pressed, bold and underlined; each button
// is read as its firm.
TEST_F(OrdreLu, TheFirmBeingTypedIsCheckedOnItsButton) {
  for (const int e : {0, 2, 1}) {
    SCOPED_TRACE(e);
    fenetre->ChoisirEntreprise(e);
    for (int k = 1; k <= NombreEntreprises; ++k) {
      auto* bouton = qobject_cast<QPushButton*>(fenetre->Controle("ButtonE" + std::to_string(k)));
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(bouton);
      EXPECT_EQ(iface->state().checked, k - 1 == e) << k;
      EXPECT_EQ(bouton->font().bold(), k - 1 == e) << k;
      EXPECT_EQ(bouton->font().underline(), k - 1 == e) << k;
      EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), "Entreprise " + std::to_string(k));
    }
  }
  // A click on the firm shown leaves it checked.
  QTest::mouseClick(qobject_cast<QPushButton*>(fenetre->Controle("ButtonE2")), Qt::LeftButton);
  EXPECT_TRUE(qobject_cast<QPushButton*>(fenetre->Controle("ButtonE2"))->isChecked());
}

// The number a reader is told a box shows, read from its text as the eye reads it: groups of
// thousands apart, either decimal separator.
double NombreMontre(QString texte) {
  texte.remove(QLatin1Char(' '))
      .remove(QChar(0x00A0))
      .remove(QChar(0x202F))
      .replace(QLatin1Char(','), QLatin1Char('.'));
  bool lu = false;
  const double v = texte.toDouble(&lu);
  EXPECT_TRUE(lu) << texte.toStdString();
  return v;
}

// A box with arrows beside it reads as a spin box: the number it shows as its value, the arrows'
// bounds, its name; the value follows the arrows and a reader's typing reaches the sheet; and the
// text a reader follows while typing stays.
TEST_F(OrdreLu, ABoxWithArrowsReadsAsASpinBoxWithTheNumberItShows) {
  std::vector<const ControleOrdre*> fleches;
  for (const ControleOrdre& c : ControlesOrdre())
    if (c.genre == GenreControle::HautBas) fleches.push_back(&c);
  ASSERT_FALSE(fleches.empty());
  for (const char* langue : {"00", "01"}) {
    services.catalogue.ChangerLangue(langue);
    RetraduireFenetres();
    for (const ControleOrdre* c : fleches) {
      SCOPED_TRACE(std::string(langue) + " " + std::string(c->associe));
      auto* champ = qobject_cast<QLineEdit*>(fenetre->Controle(c->associe));
      ASSERT_NE(champ, nullptr);
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(champ);
      ASSERT_NE(iface, nullptr);
      EXPECT_EQ(iface->role(), QAccessible::SpinBox);
      EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), Nom(champ));
      EXPECT_FALSE(Nom(champ).empty());
      QAccessibleValueInterface* valeur = iface->valueInterface();
      QAccessibleTextInterface* texte = iface->textInterface();
      ASSERT_NE(valeur, nullptr);
      ASSERT_NE(texte, nullptr);
      EXPECT_EQ(valeur->minimumValue().toDouble(), 0.0);
      EXPECT_EQ(valeur->maximumValue().toDouble(), c->maximum);
      EXPECT_EQ(valeur->currentValue().toDouble(), NombreMontre(iface->text(QAccessible::Value)));
      EXPECT_EQ(texte->text(0, texte->characterCount()), champ->text());

      // The up arrow.
      auto* hautBas = fenetre->Controle(c->nom);
      const double avant = valeur->currentValue().toDouble();
      QTest::mouseClick(hautBas, Qt::LeftButton, {}, QPoint(hautBas->width() / 2, 2));
      EXPECT_EQ(valeur->currentValue().toDouble(), std::floor(avant) + 1);
      EXPECT_EQ(NombreMontre(iface->text(QAccessible::Value)), std::floor(avant) + 1);

      // A reader sets the value: the sheet has it, as typed.
      valeur->setCurrentValue(7);
      EXPECT_EQ(fenetre->Feuille().Texte(c->associe), "7");
      EXPECT_EQ(valeur->currentValue().toDouble(), 7.0);
      EXPECT_EQ(texte->text(0, texte->characterCount()), QStringLiteral("7"));
      texte->setSelection(0, 0, 1);
      EXPECT_EQ(champ->selectedText(), QStringLiteral("7"));
    }
  }
}

// Before anything is typed, a box shows its zero in place of a text: the reader hears that zero.
TEST_F(OrdreLu, ABoxWithArrowsNotYetTypedInReadsItsZero) {
  auto* boite = qobject_cast<TBoiteNombre*>(fenetre->Controle("EditEMB"));
  ASSERT_NE(boite, nullptr);
  boite->Afficher(QStringLiteral("0"), true);
  ASSERT_TRUE(boite->ZeroIntact());
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(boite);
  EXPECT_EQ(iface->text(QAccessible::Value), QStringLiteral("0"));
  EXPECT_EQ(iface->valueInterface()->currentValue().toDouble(), 0.0);
  EXPECT_TRUE(iface->valueInterface()->currentValue().isValid());
}

// Large text: the end of entry grows to the left, its right edge where designed, until its caption
// and keys fit.
TEST_F(OrdreLu, InALargeFontTheEndOfEntryHoldsItsCaption) {
  auto* fin = qobject_cast<QPushButton*>(fenetre->Controle("BoutonFin"));
  const int droite = fin->geometry().right();
  EXPECT_EQ(fin->width(), ControleNomme("BoutonFin")->largeur) << "the designed width at the designed font";
  fenetre->setFont(QFont(fenetre->font().family(), 14));
  fenetre->DefinirTextes();
  EXPECT_GE(fin->width(), fin->sizeHint().width());
  EXPECT_GT(fin->width(), ControleNomme("BoutonFin")->largeur);
  EXPECT_EQ(fin->geometry().right(), droite);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
