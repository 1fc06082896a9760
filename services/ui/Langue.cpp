#include "services/ui/Langue.h"

#include <QFrame>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTextDocument>

#include "platform/Controles.h"
#include "platform/Dialogues.h"
#include "services/LigneCatalogue.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// This dialog is shown before any language is loaded, so its few texts are fixed and bilingual.
constexpr const char* TITRE = "Langue d'Installation / Installation language";
constexpr const char* EXPLICATION =
    "Choisissez la langue d’installation désirée (la langue d’installation n’est pas la langue "
    "d’utilisation)";
constexpr const char* TEXTE_OK = "&OK";
// Beside an explanation in French, the buttons read as the French interface has them.
constexpr const char* TEXTE_ANNULER = "&Annuler";
constexpr const char* TEXTE_AUCUNE_LANGUE = "Aucun langage de disponible";
constexpr const char* TITRE_FATAL = "Erreur fatale.";

}  // namespace TN_FICHIER
}  // namespace

std::vector<int> LanguesListees(const std::array<std::string, NB_LANGUES_MAX>& noms) {
  std::vector<int> emplacements;
  for (int k = 0; k < NB_LANGUES_MAX; ++k)
    if (noms[k] != "0" && !Rogner(noms[k]).empty()) emplacements.push_back(k);
  return emplacements;
}

TFLangue::TFLangue(QWidget* proprietaire) : QDialog(proprietaire) {
  setObjectName(QStringLiteral("FLangue"));
  setWindowTitle(QString::fromUtf8(TN_FICHIER::TITRE));
  setFixedSize(398, 278);
  PoliceDialogue(this);
  QPalette blanc = palette();
  blanc.setColor(QPalette::Window, Qt::white);
  blanc.setColor(QPalette::Base, Qt::white);
  setPalette(blanc);
  setAutoFillBackground(true);

  Texte = new QPlainTextEdit(this);
  Texte->setObjectName(QStringLiteral("Texte"));
  Texte->setGeometry(8, 8, 377, 41);
  Texte->setFrameShape(QFrame::NoFrame);
  Texte->setReadOnly(true);
  // Tab goes on to the list rather than into the text, which the keyboard only reads.
  Texte->setTabChangesFocus(true);
  Texte->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Texte->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Texte->document()->setDocumentMargin(0);
  Bevel1 = Cadre(this, "Bevel1", 82, 63, 217, 177);
  Liste = new QListWidget(this);
  Liste->setObjectName(QStringLiteral("Liste"));
  Liste->setGeometry(90, 71, 201, 161);
  BitBtn2 = new QPushButton(QString::fromUtf8(TN_FICHIER::TEXTE_ANNULER), this);
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  BitBtn2->setGeometry(138, 247, 75, 25);
  BitBtn1 = new QPushButton(QString::fromUtf8(TN_FICHIER::TEXTE_OK), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setGeometry(226, 247, 75, 25);
  BitBtn1->setDefault(true);

  connect(BitBtn1, &QPushButton::clicked, this, &TFLangue::BitBtn1Click);
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);  // OK closes even without a choice
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
  connect(Liste, &QListWidget::itemDoubleClicked, this, &TFLangue::BitBtn1Click);
  // OK takes the line the list frames: offered only once there is one.
  connect(Liste, &QListWidget::currentRowChanged, this,
          [this](int ligne) { BitBtn1->setEnabled(ligne >= 0); });

  Texte->setPlainText(QString::fromUtf8(TN_FICHIER::EXPLICATION));
  // Shown before a language is chosen: named in both at once, as the title is.
  Texte->setAccessibleName(windowTitle());
  Liste->setAccessibleName(windowTitle());
}

void TFLangue::showEvent(QShowEvent* evenement) {
  QDialog::showEvent(evenement);
  if (!evenement->spontaneous()) FormShow();
}

void TFLangue::FormShow() {
  langueChoisie = false;
  Liste->clear();
  indicesLangues.fill(0);
  const TNMessages& catalogue = Catalogue();
  // The language in use starts selected, so that OK alone keeps it; before any language is
  // loaded nothing is.
  int enCours = -1;
  for (const int k : LanguesListees(catalogue.nomsLangues)) {
    if (!catalogue.LangueCourante().empty() && catalogue.codesLangues[k] == catalogue.LangueCourante())
      enCours = Liste->count();
    indicesLangues[Liste->count()] = k;
    Liste->addItem(QString::fromStdString(catalogue.nomsLangues[k]));
  }
  if (Liste->count() == 0) FinFatale(TN_FICHIER::TEXTE_AUCUNE_LANGUE, TN_FICHIER::TITRE_FATAL);
  Liste->setCurrentRow(enCours);
  BitBtn1->setEnabled(Liste->currentRow() >= 0);
  // The keyboard starts in the list: the arrows choose a language, Enter presses OK.
  Liste->setFocus(Qt::OtherFocusReason);
}

void TFLangue::BitBtn1Click() {
  // The line chosen, or else the one the list frames as current: the list takes the keyboard framed
  // on its first line with none chosen, and OK or Enter then mean that line.
  const QList<QListWidgetItem*> choisies = Liste->selectedItems();
  const int ligne = choisies.isEmpty() ? Liste->currentRow() : Liste->row(choisies.front());
  if (ligne < 0) return;
  AppliquerLangue(Catalogue().codesLangues[indicesLangues[ligne]]);
  langueChoisie = true;
  accept();
}

void TFLangue::TextesLangueEnCours() {
  setWindowTitle(Qt8(Msg("Langue_Titre")));
  Texte->setAccessibleName(windowTitle());
  Liste->setAccessibleName(windowTitle());
  Texte->setPlainText(Qt8(Msg("Langue_Explication")));
  BitBtn1->setText(Qt8(Msg("Langue_OK")));
  BitBtn2->setText(Qt8(Msg("Langue_Annuler")));
}

bool AfficherLangue(QWidget* proprietaire, bool langueEnCours) {
  TFLangue dialogue(proprietaire);
  if (langueEnCours) dialogue.TextesLangueEnCours();
  dialogue.exec();
  return dialogue.langueChoisie;
}

}  // namespace tn
