// The file dialogs of « Reprendre une partie » and of the order form's import, over a folder
// holding a file whose name another system wrote in Latin-1: Qt's listing passes such a name over,
// the dialog lists it by its readable name, lets it be chosen as Qt's own files are, gives back its
// path's bytes, and the game loads and the orders import from them. A name in UTF-8 is Qt's own.

#include "services/ui/DialogueFichierBrut.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "files/ConfirmationImport.h"
#include "files/Persistence.h"
#include "model/Defaults.h"
#include "model/GameData.h"
#include "platform/Controles.h"
#include "platform/VerrouFichier.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Messages.h"
#include "services/Services.h"
#include "shell/Chargement.h"
#include "tests/support/ChienDeGarde.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LireOctets.h"
#include "tests/support/PairesOrdres.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

namespace fs = std::filesystem;

class Oui final : public ConfirmationImport {
 public:
  ReponseImport Confirmer(const std::string&) override { return ReponseImport::Oui; }
  void SignalerEchec(const std::string& texte) override { echecs.push_back(texte); }
  std::vector<std::string> echecs;
};

// The list the dialog shows, its detailed view; Qt's other view shares its rows and its selection.
QAbstractItemView* Liste(QFileDialog& dialogue) {
  return dialogue.findChild<QAbstractItemView*>(QStringLiteral("treeView"));
}

QModelIndex Ligne(QFileDialog& dialogue, const QString& nom) {
  QAbstractItemView* vue = Liste(dialogue);
  const QModelIndex racine = vue->rootIndex();
  for (int r = 0; r < vue->model()->rowCount(racine); ++r)
    if (vue->model()->index(r, 0, racine).data().toString() == nom) return vue->model()->index(r, 0, racine);
  return {};
}

QStringList Noms(QFileDialog& dialogue) {
  QAbstractItemView* vue = Liste(dialogue);
  const QModelIndex racine = vue->rootIndex();
  QStringList noms;
  for (int r = 0; r < vue->model()->rowCount(racine); ++r)
    noms.append(vue->model()->index(r, 0, racine).data().toString());
  noms.sort();
  return noms;
}

// Qt's model reads the folder in a thread of its own; its rows come with the events it posts.
void AttendreListe(QFileDialog& dialogue, const QStringList& attendus) {
  const test::ChienDeGarde garde("the file dialog's list of its folder");
  while (Noms(dialogue) != attendus) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void Choisir(QFileDialog& dialogue, const QString& nom) {
  const QModelIndex ligne = Ligne(dialogue, nom);
  ASSERT_TRUE(ligne.isValid()) << nom.toStdString();
  // As a click there gives it: the keyboard goes to the list.
  Liste(dialogue)->setFocus();
  Liste(dialogue)->selectionModel()->setCurrentIndex(
      ligne, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

QPushButton* Ouvrir(QFileDialog& dialogue) {
  return dialogue.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Open);
}

class DialogueFichierBrutTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    DefinirSourceTextes([](const std::string& cle) { return Msg(cle); });
    Persistence::Instance().services = ServicesDuProgramme();
    if (Monnaies().NombreMonnaies() == 0) AjouterMonnaieDemarrage(Monnaies());
    dossier = fs::temp_directory_path() /
              ("tn-dialogue-brut-" + std::to_string(QCoreApplication::applicationPid()));
    fs::remove_all(dossier);
    fs::create_directories(dossier);
  }
  void TearDown() override {
    fs::remove_all(dossier);
    Persistence::Liberer();
    DefinirSourceTextes({});
    GameFixture::TearDown();
  }
  void Ecrire(const std::string& nom, const std::string& octets) const {
    std::ofstream(dossier / nom, std::ios::binary) << octets;
  }
  // A team's order file of one block for the first firm, this year, as the team program writes it.
  std::string Ordres(int quantite) const {
    std::vector<std::string> lignes = {"Ordres", "[-- ordres --]", "entreprise",
                                       "0",      "annee",          std::to_string(AnneeCourante)};
    for (const std::string& l : test::PairesOrdres({{"Quantite de produit A", std::to_string(quantite)}}))
      lignes.push_back(l);
    lignes.insert(lignes.end(), {"[fin variable fo eleve]", "[fin variable fo]", "[fin fichier]"});
    std::string octets;
    for (const std::string& l : lignes) octets += l + "\r\n";
    return octets;
  }
  QString Dossier() const { return QString::fromStdString(dossier.string()); }

  test::ServicesDeTest services{"00"};
  test::FauxDialogues boites;
  fs::path dossier;
};

struct Nom {
  const char* cas;
  std::string octets;  // the name as the system holds it, without its extension
};

const Nom kNoms[] = {{"UTF-8", "\xC3\x89quipe \xC3\xA9t\xC3\xA9"},
                     {"Latin-1", "\xC9quipe \xE9t\xE9"},
                     {"both in one name", "\xC3\x89quipe \xE9t\xC3\xA9"}};
const QString kLisible = QStringLiteral("\u00c9quipe \u00e9t\u00e9");

TEST_F(DialogueFichierBrutTest, TheGameAndTheOrderFileAreListedChosenAndRead) {
  const std::string partie = test::LireOctets(fs::path(TN_TEST_DATA) / "partie-2-entreprises-1-annee.STN");
  ASSERT_FALSE(partie.empty());
  for (const Nom& n : kNoms) {
    SCOPED_TRACE(n.cas);
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    Ecrire(n.octets + ".STN", partie);
    Ecrire("autre.STN", partie);
    Ecrire("\xE9t\xE9.txt", "not a game");  // passed over by the filter, as Qt's own files are
    Ecrire(".\xE9t\xE9.STN", partie);       // hidden, as Qt's own are

    // « Reprendre une partie »: any name, the games' filter.
    std::string cheminPartie;
    {
      DialogueFichierBrut dialogue(nullptr, QStringLiteral("Reprendre"), Dossier(),
                                   Qt8(Msg("Charger_OpenDialogFilter")));
      dialogue.show();
      AttendreListe(dialogue, {QStringLiteral("autre.STN"), kLisible + QStringLiteral(".STN")});
      Choisir(dialogue, kLisible + QStringLiteral(".STN"));
      EXPECT_EQ(dialogue.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(),
                kLisible + QStringLiteral(".STN"));
      ASSERT_TRUE(Ouvrir(dialogue)->isEnabled());
      Ouvrir(dialogue)->click();
      EXPECT_EQ(dialogue.result(), QDialog::Accepted);
      const std::vector<std::string> chemins = dialogue.CheminsChoisis();
      ASSERT_EQ(chemins.size(), 1u);
      EXPECT_EQ(chemins[0], (dossier / (n.octets + ".STN")).string());
      cheminPartie = chemins[0];
    }
    Chargement chargement(
        {[&](const std::string&) { return std::optional<std::string>(cheminPartie); }, nullptr, {}});
    chargement.OuvrirPartie();
    ASSERT_EQ(chargement.annulee, 0);
    ASSERT_TRUE(chargement.ChargerAnnee(chargement.derniereAnneeProposee));
    EXPECT_EQ(NombreEntreprises, 2);

    // The order form's import: existing files only, the order files' filter.
    Ecrire(n.octets + ".itn", Ordres(1234));
    std::vector<std::string> fichiers;
    {
      DialogueFichierBrut dialogue(nullptr, QStringLiteral("Importer"), Dossier());
      dialogue.setFileMode(QFileDialog::ExistingFiles);
      dialogue.setNameFilter(QStringLiteral("Import (*.itn *.ITN)"));
      dialogue.show();
      AttendreListe(dialogue, {kLisible + QStringLiteral(".itn")});
      Choisir(dialogue, kLisible + QStringLiteral(".itn"));
      ASSERT_TRUE(Ouvrir(dialogue)->isEnabled());
      Ouvrir(dialogue)->click();
      EXPECT_EQ(dialogue.result(), QDialog::Accepted);
      fichiers = dialogue.CheminsChoisis();
    }
    EXPECT_EQ(fichiers, std::vector<std::string>{(dossier / (n.octets + ".itn")).string()});
    Oui oui;
    ASSERT_FALSE(fichiers.empty());
    EXPECT_EQ(Persistence::Instance().ImporterFichier(fichiers[0], oui, 0), 1);
    EXPECT_TRUE(oui.echecs.empty());
  }
}

// An added row opens as Qt's own do: Enter on it, a double click, several chosen together.
TEST_F(DialogueFichierBrutTest, AnAddedRowOpensByEnterADoubleClickOrWithOthers) {
  Ecrire("\xC9quipe \xE9t\xE9.itn", "x");
  Ecrire("autre.itn", "y");
  const std::string brut = (dossier / "\xC9quipe \xE9t\xE9.itn").string();
  const std::string autre = (dossier / "autre.itn").string();
  struct Cas {
    const char* nom;
    std::function<void(DialogueFichierBrut&)> ouvrir;
    std::vector<std::string> chemins;
  };
  const Cas cas[] = {
      {"Enter",
       [](DialogueFichierBrut& d) {
         Choisir(d, kLisible + QStringLiteral(".itn"));
         QTest::keyClick(Liste(d), Qt::Key_Return);
       },
       {brut}},
      {"double click",
       [](DialogueFichierBrut& d) {
         Choisir(d, kLisible + QStringLiteral(".itn"));
         QAbstractItemView* vue = Liste(d);
         const QPoint centre = vue->visualRect(Ligne(d, kLisible + QStringLiteral(".itn"))).center();
         QTest::mouseDClick(vue->viewport(), Qt::LeftButton, {}, centre);
       },
       {brut}},
      {"with a file of Qt's own",
       [](DialogueFichierBrut& d) {
         Choisir(d, QStringLiteral("autre.itn"));
         Liste(d)->selectionModel()->select(Ligne(d, kLisible + QStringLiteral(".itn")),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
         EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(),
                   QStringLiteral("\"autre.itn\" \"") + kLisible + QStringLiteral(".itn\""));
         Ouvrir(d)->click();
       },
       {autre, brut}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    DialogueFichierBrut dialogue(nullptr, QStringLiteral("Importer"), Dossier());
    dialogue.setFileMode(QFileDialog::ExistingFiles);
    dialogue.setNameFilter(QStringLiteral("Import (*.itn *.ITN)"));
    dialogue.show();
    AttendreListe(dialogue, {QStringLiteral("autre.itn"), kLisible + QStringLiteral(".itn")});
    c.ouvrir(dialogue);
    EXPECT_EQ(dialogue.result(), QDialog::Accepted);
    EXPECT_EQ(dialogue.directory().absolutePath(), Dossier()) << "Qt took the row for a folder";
    EXPECT_EQ(dialogue.CheminsChoisis(), c.chemins);
  }
}

// A Latin-1 name beside its look-alike in UTF-8: both read « coll-é ». Each row chosen is its own
// file, by its bytes: the game it opens (beside the other one held by another program), the order
// file it imports, the lock it takes; the other row stays unchosen.
TEST_F(DialogueFichierBrutTest, EachOfTwoLookAlikeNamesOpensImportsAndLocksItsOwnFile) {
  std::string partie = test::LireOctets(fs::path(TN_TEST_DATA) / "partie-2-entreprises-1-annee.STN");
  ASSERT_FALSE(partie.empty());
  const std::string essai = "Partie d'essai";
  std::string autrePartie = partie;
  ASSERT_NE(autrePartie.find(essai), std::string::npos);
  autrePartie.replace(autrePartie.find(essai), essai.size(), "Partie latine");
  const std::string latin = "coll-\xE9", utf8 = "coll-\xC3\xA9";
  Ecrire(latin + ".STN", autrePartie);
  Ecrire(utf8 + ".STN", partie);
  const int annee = AnneeCourante;  // the order files' year
  Ecrire(latin + ".itn", Ordres(162));
  Ecrire(utf8 + ".itn", Ordres(199));
  const QString lisible = QStringLiteral("coll-\u00e9");
  struct Cas {
    const char* nom;
    std::string octets;
    bool ajoute;  // the row added by the dialog, among Qt's own
    const char* description;
    float quantite;
  };
  const Cas cas[] = {{"Latin-1", latin, true, "Partie latine", 162.0f},
                     {"UTF-8", utf8, false, "Partie d'essai", 199.0f}};
  const auto ligne = [](QFileDialog& dialogue, const QString& nom, bool ajoute) {
    auto* liste = dynamic_cast<ListeFichiersBruts*>(Liste(dialogue)->model());
    const QModelIndex racine = Liste(dialogue)->rootIndex();
    for (int r = 0; liste != nullptr && r < liste->rowCount(racine); ++r) {
      const QModelIndex i = liste->index(r, 0, racine);
      if (i.data().toString() == nom && liste->Ajoute(i) == ajoute) return i;
    }
    return QModelIndex();
  };
  const auto choisir = [&](QFileDialog& dialogue, const QString& nom, bool ajoute) {
    const QModelIndex i = ligne(dialogue, nom, ajoute);
    ASSERT_TRUE(i.isValid());
    Liste(dialogue)->setFocus();
    Liste(dialogue)->selectionModel()->setCurrentIndex(
        i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    EXPECT_EQ(Liste(dialogue)->selectionModel()->selectedRows().size(), 1) << "the other row is not chosen";
    EXPECT_EQ(dialogue.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(), nom);
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::string chemin = (dossier / (c.octets + ".STN")).string();
    const std::string autre = (dossier / ((c.ajoute ? utf8 : latin) + ".STN")).string();
    // A double click on an added row is the dialog's own to handle; on Qt's row, Qt's.
    for (const bool doubleClic : {false, c.ajoute}) {
      DialogueFichierBrut dialogue(nullptr, QStringLiteral("Reprendre"), Dossier(),
                                   Qt8(Msg("Charger_OpenDialogFilter")));
      dialogue.show();
      AttendreListe(dialogue, {lisible + QStringLiteral(".STN"), lisible + QStringLiteral(".STN")});
      choisir(dialogue, lisible + QStringLiteral(".STN"), c.ajoute);
      if (doubleClic) {
        QAbstractItemView* vue = Liste(dialogue);
        QTest::mouseDClick(
            vue->viewport(), Qt::LeftButton, {},
            vue->visualRect(ligne(dialogue, lisible + QStringLiteral(".STN"), c.ajoute)).center());
      } else {
        ASSERT_TRUE(Ouvrir(dialogue)->isEnabled());
        Ouvrir(dialogue)->click();
      }
      EXPECT_EQ(dialogue.result(), QDialog::Accepted);
      EXPECT_EQ(dialogue.CheminsChoisis(), std::vector<std::string>{chemin});
    }

    // The game opens beside the other one, held by another program, and takes its own lock.
    VerrouFichier autreProgramme(autre);
    ASSERT_TRUE(autreProgramme.Prendre());
    Chargement chargement(
        {[&](const std::string&) { return std::optional<std::string>(chemin); }, nullptr, {}});
    chargement.OuvrirPartie();
    ASSERT_EQ(chargement.annulee, 0);
    ASSERT_TRUE(chargement.ChargerAnnee(chargement.derniereAnneeProposee));
    const auto& description = Persistence::Instance().description;
    EXPECT_NE(std::find(description.begin(), description.end(), c.description), description.end());
    EXPECT_TRUE(GarderFichierPartie(chargement.nom + chargement.suffixeFichier));
    EXPECT_TRUE(fs::exists(fs::path(chemin + ".lock")));
    GarderFichierPartie("");

    // The order file imports its own quantity.
    std::vector<std::string> fichiers;
    {
      DialogueFichierBrut dialogue(nullptr, QStringLiteral("Importer"), Dossier());
      dialogue.setFileMode(QFileDialog::ExistingFiles);
      dialogue.setNameFilter(QStringLiteral("Import (*.itn *.ITN)"));
      dialogue.show();
      AttendreListe(dialogue, {lisible + QStringLiteral(".itn"), lisible + QStringLiteral(".itn")});
      choisir(dialogue, lisible + QStringLiteral(".itn"), c.ajoute);
      ASSERT_TRUE(Ouvrir(dialogue)->isEnabled());
      Ouvrir(dialogue)->click();
      fichiers = dialogue.CheminsChoisis();
    }
    ASSERT_EQ(fichiers, std::vector<std::string>{(dossier / (c.octets + ".itn")).string()});
    Oui oui;
    EXPECT_EQ(Persistence::Instance().ImporterFichier(fichiers[0], oui, 0), 1);
    EXPECT_EQ(QPA[0][annee], c.quantite);
  }
}

// A Latin-1 name among names of Qt's own: sorted by the name, the size or the date, either way, its
// row stands where its readable name, its size or its date puts it, and is still its own file.
TEST_F(DialogueFichierBrutTest, AnAddedRowIsSortedAmongTheFolderOwnRows) {
  const QString latin = QStringLiteral("coll-\u00e9.STN");
  struct Fichier {
    std::string nom;
    std::size_t taille;
    int heures;  // before now
  };
  const Fichier fichiers[] = {
      {"alpha.STN", 40, 1}, {"coll-\xE9.STN", 20, 3}, {"delta.STN", 10, 2}, {"Zulu.STN", 30, 4}};
  for (const Fichier& f : fichiers) {
    Ecrire(f.nom, std::string(f.taille, 'x'));
    fs::last_write_time(dossier / f.nom, fs::file_time_type::clock::now() - std::chrono::hours(f.heures));
  }
  struct Cas {
    const char* nom;
    int colonne;
    Qt::SortOrder sens;
    QStringList noms;
  };
  const QString alpha = QStringLiteral("alpha.STN"), delta = QStringLiteral("delta.STN"),
                zulu = QStringLiteral("Zulu.STN");
  const Cas cas[] = {
      {"name ascending", 0, Qt::AscendingOrder, {alpha, latin, delta, zulu}},
      {"name descending", 0, Qt::DescendingOrder, {zulu, delta, latin, alpha}},
      {"size ascending", 1, Qt::AscendingOrder, {delta, latin, zulu, alpha}},
      {"size descending", 1, Qt::DescendingOrder, {alpha, zulu, latin, delta}},
      {"date ascending", 3, Qt::AscendingOrder, {zulu, latin, delta, alpha}},
  };
  QStringList tous = cas[0].noms;
  tous.sort();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    DialogueFichierBrut dialogue(nullptr, QStringLiteral("Reprendre"), Dossier(),
                                 Qt8(Msg("Charger_OpenDialogFilter")));
    dialogue.show();
    AttendreListe(dialogue, tous);
    auto* vue = dynamic_cast<QTreeView*>(Liste(dialogue));
    ASSERT_NE(vue, nullptr);
    auto* liste = dynamic_cast<ListeFichiersBruts*>(vue->model());
    ASSERT_NE(liste, nullptr);
    const auto noms = [&] {
      QStringList lignes;
      for (int r = 0; r < liste->rowCount(vue->rootIndex()); ++r) {
        const QModelIndex i = liste->index(r, 0, vue->rootIndex());
        lignes.append(i.data().toString());
        EXPECT_EQ(liste->Ajoute(i), i.data().toString() == latin) << r;
      }
      return lignes;
    };
    // A dialog opens sorted as the last one was left (Qt keeps its header's state), the added row
    // among the others once Qt has sorted its own.
    if (&c != &cas[0]) {
      const QStringList avant = (&c - 1)->noms;
      (void)QTest::qWaitFor([&] { return noms() == avant; }, 5000);
      EXPECT_EQ(noms().join(QLatin1Char('|')).toStdString(), avant.join(QLatin1Char('|')).toStdString());
    }
    // As a click on the column's header sorts it; a folder read later is sorted again by Qt.
    vue->sortByColumn(c.colonne, c.sens);
    QCoreApplication::processEvents();
    EXPECT_EQ(noms().join(QLatin1Char('|')).toStdString(), c.noms.join(QLatin1Char('|')).toStdString());
    Choisir(dialogue, latin);
    ASSERT_TRUE(Ouvrir(dialogue)->isEnabled());
    Ouvrir(dialogue)->click();
    EXPECT_EQ(dialogue.result(), QDialog::Accepted);
    EXPECT_EQ(dialogue.CheminsChoisis(), std::vector<std::string>{(dossier / "coll-\xE9.STN").string()});
  }
}

// A name typed in the line reads as the one added file it names; without its extension it is
// completed, as Qt completes its own.
TEST_F(DialogueFichierBrutTest, AnAddedNameTypedWithoutItsExtensionIsCompleted) {
  Ecrire("coll-\xE9.STN", "x");
  Ecrire("autre.STN", "y");
  for (const QString& tape : {QStringLiteral("coll-\u00e9"), QStringLiteral("coll-\u00e9.STN")}) {
    SCOPED_TRACE(tape.toStdString());
    DialogueFichierBrut dialogue(nullptr, QStringLiteral("Reprendre"), Dossier(),
                                 Qt8(Msg("Charger_OpenDialogFilter")));
    dialogue.setDefaultSuffix(QStringLiteral("STN"));
    dialogue.show();
    AttendreListe(dialogue, {QStringLiteral("autre.STN"), QStringLiteral("coll-\u00e9.STN")});
    auto* ligne = dialogue.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ligne->setFocus();
    ligne->setText(tape);
    QTest::keyClick(ligne, Qt::Key_Return);
    EXPECT_EQ(dialogue.result(), QDialog::Accepted);
    EXPECT_EQ(dialogue.CheminsChoisis(), std::vector<std::string>{(dossier / "coll-\xE9.STN").string()});
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
