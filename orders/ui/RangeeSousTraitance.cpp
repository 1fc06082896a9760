#include "orders/ui/RangeeSousTraitance.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include "model/NomProduit.h"
#include "orders/BoitesNombreOrdres.h"
#include "orders/FeuilleOrdre.h"
#include "orders/LigneSousTraitance.h"
#include "platform/Controles.h"
#include "platform/Dialogues.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/ui/BoiteNombre.h"

namespace tn {

namespace {
namespace TN_FICHIER {

QRect ChampListe(const QComboBox& liste, QStyleOptionComboBox& option) {
  return liste.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &liste);
}

// A list of the parties whose field ends a firm's long name with "…" instead of cutting it where the
// field ends, and names it whole in its tooltip.
class ListeParties final : public QComboBox {
 public:
  explicit ListeParties(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::currentTextChanged, this, [this](const QString& texte) {
      setToolTip(TexteMontreListe(*this) != texte ? texte : QString());
    });
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter peintre(this);
    peintre.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    peintre.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = TexteMontreListe(*this);
    peintre.drawControl(QStyle::CE_ComboBoxLabel, option);
  }
  // A firm's initial chooses it, as its number does: the next party, from the one shown, whose
  // name after its number begins with the letter typed.
  void keyPressEvent(QKeyEvent* evenement) override {
    const QString lettre = evenement->text();
    if (lettre.size() == 1 && lettre.front().isLetter() &&
        !(evenement->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
      for (int k = 1; k <= count(); ++k) {
        const int i = (currentIndex() + k) % count();
        const QString texte = itemText(i);
        const qsizetype tiret = texte.indexOf(QLatin1String(" - "));
        if (texte.mid(tiret < 0 ? 0 : tiret + 3).startsWith(lettre, Qt::CaseInsensitive)) {
          setCurrentIndex(i);
          emit activated(i);
          evenement->accept();
          return;
        }
      }
    }
    QComboBox::keyPressEvent(evenement);
  }
};

}  // namespace TN_FICHIER
}  // namespace

QString TexteMontreListe(const QComboBox& liste) {
  QStyleOptionComboBox option;
  option.initFrom(&liste);
  option.editable = liste.isEditable();
  option.frame = liste.hasFrame();
  const int place = TN_FICHIER::ChampListe(liste, option).width();
  return liste.fontMetrics().elidedText(liste.currentText(), Qt::ElideRight, place);
}

RangeeSousTraitance::RangeeSousTraitance(QWidget* page, LigneSousTraitance& ligne_,
                                         const std::vector<std::string>& parties,
                                         const GestionnaireMonnaie* affichee, EchelleDessin e)
    : QObject(page), ligne(ligne_), decimalesPrix(affichee != nullptr) {
  const int haut = e(ligne.Haut());
  const int hauteur = e(HAUTEUR_LIGNE);
  const QString rang = QString::number(ligne.Rang());
  const QString produit = QString(QChar(u'A' + ligne.Produit()));
  CBAcheteur = Placer<TN_FICHIER::ListeParties>(page, "CBAcheteur", e(100), haut, e(180), hauteur);
  CBVendeur = Placer<TN_FICHIER::ListeParties>(page, "CBVendeur", e(300), haut, e(180), hauteur);
  EditQuantite = Placer<TBoiteNombre>(page, "EditQuantite", e(500), haut, e(50), hauteur);
  EditPrix = Placer<TBoiteNombre>(page, "EditPrix", e(600), haut, e(50), hauteur);
  BoutonSupprimer = Placer<QPushButton>(page, "BoutonSupprimer", e(660), haut, e(60), hauteur);
  for (QWidget* w :
       std::initializer_list<QWidget*>{CBAcheteur, CBVendeur, EditQuantite, EditPrix, BoutonSupprimer})
    w->setObjectName(w->objectName() + produit + rang);
  for (const std::string& partie : parties) {
    CBAcheteur->addItem(QtLigne(partie));
    CBVendeur->addItem(QtLigne(partie));
  }
  // What is typed or pasted is what the end of entry can read: no digit past the range's bound, no
  // decimal past the price's two in a display currency. A separator is kept where the field reads
  // none, so that "12,5" is refused by name at the end of entry rather than joined into 125 as it is
  // typed.
  EditQuantite->Decrire(BoiteNombreOrdres("TFFOrdre", "EditQuantite"));
  EditPrix->Decrire(BoiteNombreOrdres("TFFOrdre", "EditPrix"), affichee);
  EditQuantite->DefinirSaisie([](std::string_view texte) {
    return SaisieChampPossible(texte, PlageChampNombre(false, DECIMALES_LIBRES));
  });
  EditPrix->DefinirSaisie([plage = PlageChampNombre(false, decimalesPrix ? 2 : DECIMALES_LIBRES)](
                              std::string_view texte) { return SaisieChampPossible(texte, plage); });
  for (QLineEdit* edit : {EditQuantite, EditPrix}) edit->setAlignment(Qt::AlignRight);
  BoutonSupprimer->setAutoDefault(false);
  for (QWidget* w :
       std::initializer_list<QWidget*>{CBAcheteur, CBVendeur, EditQuantite, EditPrix, BoutonSupprimer}) {
    controles.emplace_back(w);
    auto* lettre = new QShortcut(w);
    lettre->setContext(Qt::WidgetShortcut);
    connect(lettre, &QShortcut::activated, BoutonSupprimer, &QPushButton::click);
    lettresEffacer.emplace_back(lettre);
  }
  Rafraichir();
  DefinirTextes();

  // Bound after the line is shown: building it runs no reaction.
  connect(CBAcheteur, &QComboBox::activated, this,
          [this](int index) { CBAcheteur->setCurrentIndex(ligne.CBAcheteurChange(index)); });
  connect(CBVendeur, &QComboBox::activated, this,
          [this](int index) { CBVendeur->setCurrentIndex(ligne.CBVendeurChange(index)); });
  connect(EditQuantite, &TBoiteNombre::Edite, this,
          [this](const QString& texte) { ligne.SaisirQuantite(texte.toStdString()); });
  connect(EditPrix, &TBoiteNombre::Edite, this,
          [this](const QString& texte) { ligne.SaisirPrix(texte.toStdString()); });
  connect(BoutonSupprimer, &QPushButton::clicked, this, [this] {
    if (ligne.BoutonSupprimerClick(Dialogues())) Rafraichir();
  });
}

RangeeSousTraitance::~RangeeSousTraitance() {
  // When the page itself goes, Qt deletes its children one by one: the controls may be gone
  // already, and only those still there are deleted here.
  for (QPointer<QWidget>& w : controles) delete w.data();
}

void RangeeSousTraitance::Rafraichir() {
  CBAcheteur->setCurrentIndex(ligne.getAcheteur());
  CBVendeur->setCurrentIndex(ligne.getVendeur());
  EditQuantite->Afficher(Qt8(ligne.TexteQuantite()), true);
  EditPrix->Afficher(Qt8(ligne.TextePrix()), true);
}

void RangeeSousTraitance::DefinirTextes() {
  // Every line shows the clear button's letter, which clears the line whose control has the
  // keyboard: the buttons of the lines never share one shortcut of the page.
  BoutonSupprimer->setText(Qt8(Msg("Ordre_ST_Supprimer")));
  BoutonSupprimer->setShortcut(QKeySequence());
  const QKeySequence lettre = QKeySequence::mnemonic(BoutonSupprimer->text());
  for (const QPointer<QShortcut>& l : lettresEffacer)
    if (l != nullptr) l->setKey(lettre);
  // Each field named by its column, its product and its line, as the checks name it.
  const std::pair<QWidget*, const char*> noms[] = {{CBAcheteur, "Ordre_NomLu_STAcheteur"},
                                                   {CBVendeur, "Ordre_NomLu_STVendeur"},
                                                   {EditQuantite, "Ordre_NomChamp_STQuantite"},
                                                   {EditPrix, "Ordre_NomChamp_STPrix"},
                                                   {BoutonSupprimer, "Ordre_NomLu_STSupprimer"}};
  for (const auto& [w, cle] : noms)
    w->setAccessibleName(Qt8(Composer(Msg(cle), {NomProduit(ligne.Produit()), ligne.Rang()})));
  const std::vector<std::string> parties = PartiesSousTraitance();
  for (QComboBox* liste : {CBAcheteur, CBVendeur})
    if (liste->count() == static_cast<int>(parties.size()))
      liste->setItemText(liste->count() - 1, QtLigne(parties.back()));
}

void RangeeSousTraitance::Activer(bool actif) {
  for (QWidget* w :
       std::initializer_list<QWidget*>{CBAcheteur, CBVendeur, EditQuantite, EditPrix, BoutonSupprimer})
    w->setEnabled(actif);
}

}  // namespace tn
