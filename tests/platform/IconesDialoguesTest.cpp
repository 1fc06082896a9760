#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFrame>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/Controles.h"
#include "platform/IconesDialogues.h"
#include "platform/Imprimante.h"
#include "tests/support/ServeurImpressionLocal.h"
#include "tests/support/qt/SondeThemeIcones.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// Drawn at the size a list or a button asks for: a missing picture or icon engine shows here.
bool Dessinee(const QIcon& icone) {
  const QImage image = icone.pixmap(16, 16).toImage();
  if (image.isNull()) return false;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) != 0) return true;
  return false;
}

TEST(IconesDialogues, EachKindOfEntryHasOneFixedIconOfTheProgram) {
  const IconesFichiers& icones = IconesFichiersProgramme();
  EXPECT_TRUE(icones.options() & QAbstractFileIconProvider::DontUseCustomDirectoryIcons);
  using T = QAbstractFileIconProvider;
  for (const T::IconType genre :
       {T::Computer, T::Desktop, T::Trashcan, T::Network, T::Drive, T::Folder, T::File}) {
    SCOPED_TRACE(static_cast<int>(genre));
    EXPECT_TRUE(Dessinee(icones.icon(genre)));
    // The same icon at every call: nothing is looked up again.
    EXPECT_EQ(icones.icon(genre).cacheKey(), icones.icon(genre).cacheKey());
    EXPECT_EQ(IconesFichiersSansTypes().icon(genre).cacheKey(), icones.icon(genre).cacheKey());
  }
  // A file, a folder, the root, whatever their names: the kind's icon.
  QTemporaryDir dossier;
  QFile fichier(dossier.filePath(QStringLiteral("partie.STN")));
  ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
  fichier.close();
  QDir(dossier.path()).mkdir(QStringLiteral("images.png"));
  const struct {
    QString chemin;
    T::IconType genre;
  } cas[] = {{fichier.fileName(), T::File},
             {dossier.filePath(QStringLiteral("images.png")), T::Folder},
             {dossier.path(), T::Folder},
             {QDir::rootPath(), T::Drive}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.chemin.toStdString());
    EXPECT_EQ(icones.icon(QFileInfo(c.chemin)).cacheKey(), icones.icon(c.genre).cacheKey());
    EXPECT_EQ(IconesFichiersSansTypes().icon(QFileInfo(c.chemin)).cacheKey(),
              icones.icon(c.genre).cacheKey());
  }
  // The "Type" column keeps Qt's names; a list that shows no type reads none.
  EXPECT_EQ(icones.type(QFileInfo(dossier.path())),
            QAbstractFileIconProvider().type(QFileInfo(dossier.path())));
  EXPECT_FALSE(icones.type(QFileInfo(fichier.fileName())).isEmpty());
  EXPECT_TRUE(IconesFichiersSansTypes().type(QFileInfo(fichier.fileName())).isEmpty());
}

TEST(IconesDialogues, TheFileDialogsListAndButtonsShowTheProgramsIcons) {
  InstallerIconesDialogues();
  InstallerIconesDialogues();  // once is enough: a second call changes nothing
  QStyle* style = QApplication::style();
  QFileDialog dialogue;
  TaillerDialogueFichier(dialogue);
  EXPECT_EQ(dialogue.iconProvider(), &IconesFichiersProgramme());
  // Its own list keeps the files' types for its "Type" column.
  for (const QFileSystemModel* liste : dialogue.findChildren<QFileSystemModel*>())
    EXPECT_EQ(liste->iconProvider(), &IconesFichiersProgramme()) << liste->objectName().toStdString();
  EXPECT_TRUE(dialogue.testOption(QFileDialog::DontUseCustomDirectoryIcons));
  const struct {
    const char* bouton;
    QStyle::StandardPixmap image;
  } boutons[] = {{"backButton", QStyle::SP_ArrowBack},
                 {"forwardButton", QStyle::SP_ArrowForward},
                 {"toParentButton", QStyle::SP_FileDialogToParent},
                 {"newFolderButton", QStyle::SP_FileDialogNewFolder},
                 {"listModeButton", QStyle::SP_FileDialogListView},
                 {"detailModeButton", QStyle::SP_FileDialogDetailedView}};
  for (const auto& b : boutons) {
    SCOPED_TRACE(b.bouton);
    const auto* bouton = dialogue.findChild<QToolButton*>(QString::fromLatin1(b.bouton));
    ASSERT_NE(bouton, nullptr);
    EXPECT_TRUE(Dessinee(bouton->icon()));
    // The program's icon, made once, and not one the style has just decoded.
    EXPECT_EQ(bouton->icon().cacheKey(), style->standardIcon(b.image).cacheKey());
  }
  // The places and entries of the list: the provider's icons, one set with the style's.
  EXPECT_EQ(style->standardIcon(QStyle::SP_DirIcon).cacheKey(),
            IconesFichiersProgramme().icon(QAbstractFileIconProvider::Folder).cacheKey());
  EXPECT_EQ(style->standardIcon(QStyle::SP_FileIcon).cacheKey(),
            IconesFichiersProgramme().icon(QAbstractFileIconProvider::File).cacheKey());
  EXPECT_TRUE(Dessinee(style->standardIcon(QStyle::SP_DirOpenIcon)));
  // The buttons of the dialogs' boxes: the program's pictures, the style's own never read.
  const struct {
    QStyle::StandardPixmap image;
    const char* fichier;
  } boites[] = {{QStyle::SP_DialogOkButton, "ok"},
                {QStyle::SP_DialogCancelButton, "annuler"},
                {QStyle::SP_DialogOpenButton, "dossier-ouvert"},
                {QStyle::SP_DialogSaveButton, "enregistrer"}};
  std::vector<QImage> images;
  for (const auto& b : boites) {
    SCOPED_TRACE(b.fichier);
    const QIcon programme(QStringLiteral(":/icones/dialogues/%1.svg").arg(QLatin1String(b.fichier)));
    ASSERT_TRUE(Dessinee(programme));
    images.push_back(programme.pixmap(16, 16).toImage());
    EXPECT_EQ(style->standardIcon(b.image).pixmap(16, 16).toImage(), images.back());
  }
  const auto* boite = dialogue.findChild<QDialogButtonBox*>();
  ASSERT_NE(boite, nullptr);
  ASSERT_FALSE(boite->buttons().isEmpty());
  for (const QAbstractButton* bouton : boite->buttons()) {
    SCOPED_TRACE(bouton->text().toStdString());
    if (bouton->icon().isNull()) continue;  // a style that shows no icon on a box's buttons
    EXPECT_NE(std::find(images.begin(), images.end(), bouton->icon().pixmap(16, 16).toImage()), images.end());
  }
  // A picture the file dialogs do not use stays the style's own.
  EXPECT_TRUE(Dessinee(style->standardIcon(QStyle::SP_MessageBoxWarning)));
}

TEST(IconesDialogues, TheFileListsADialogHoldsBesideTakeTheProgramsIcons) {
  // A box that completes file names from a list of its own, as the print dialog's output file.
  QWidget fenetre;
  auto* completion = new QCompleter(&fenetre);
  auto* liste = new QFileSystemModel(completion);
  completion->setModel(liste);
  IconesFixes(fenetre);
  EXPECT_EQ(liste->iconProvider(), &IconesFichiersSansTypes());
  EXPECT_TRUE(liste->testOption(QFileSystemModel::DontUseCustomDirectoryIcons));

  QPrinter imprimante;
  QPrintDialog impression(&imprimante);
  IconesFixes(impression);
  const QList<QFileSystemModel*> listes = impression.findChildren<QFileSystemModel*>();
  EXPECT_FALSE(listes.isEmpty());
  for (const QFileSystemModel* modele : listes) EXPECT_EQ(modele->iconProvider(), &IconesFichiersSansTypes());
}

// A desktop whose icon theme is slow to read (many themes, a stale cache) must not slow a dialog's
// opening: nothing the program shows looks up the desktop's icon theme, from the file and print
// dialogs to the buttons of a box and a menu bar too narrow for its titles.
TEST(IconesDialogues, NoDialogLooksUpTheDesktopsIconTheme) {
  test::SondeThemeIcones sonde;
  ASSERT_TRUE(sonde.Active());
  {
    QFileDialog dialogue;
    TaillerDialogueFichier(dialogue);
    dialogue.setAcceptMode(QFileDialog::AcceptOpen);
    dialogue.show();
    QApplication::processEvents();
    EXPECT_EQ(sonde.Lectures(), 0) << "the file dialog";
  }
  {
    QPrinter imprimante;
    QPrintDialog impression(&imprimante);
    IconesFixes(impression);
    impression.show();
    QApplication::processEvents();
    EXPECT_EQ(sonde.Lectures(), 0) << "the print dialog";
  }
  {
    QDialogButtonBox boutons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Open |
                             QDialogButtonBox::Save | QDialogButtonBox::Yes | QDialogButtonBox::No);
    boutons.show();
    QMessageBox boite(QMessageBox::Warning, QStringLiteral("Titre"), QStringLiteral("Texte"),
                      QMessageBox::Ok | QMessageBox::Cancel);
    boite.show();
    QMainWindow fenetre;
    for (const char* titre : {"Fichier", "Edition", "Affichage", "Impression", "Animation", "Aide"})
      fenetre.menuBar()->addMenu(QString::fromLatin1(titre));
    fenetre.resize(80, 60);  // the titles do not fit: the bar shows its extension arrow
    fenetre.show();
    QApplication::processEvents();
    EXPECT_EQ(sonde.Lectures(), 0) << "a button box, a message box or a menu bar";
  }
}

// The program's own print windows, as a print command and the print set-up open them: the set-up
// dialog on the printer of the run, and the PDF file's dialog of a print where the print system
// has no printer. Each is looked at once shown, then closed.
TEST(IconesDialogues, NoPrintWindowOfTheProgramLooksUpTheDesktopsIconTheme) {
  // A print server that answers at once that it has no printer: the print goes to a PDF file.
  test::ServeurImpressionLocal serveur;
  ASSERT_NE(serveur.Port(), 0);
  const QByteArray avant = qgetenv("CUPS_SERVER");
  qputenv("CUPS_SERVER", QByteArray::fromStdString(serveur.Adresse()));
  test::SondeThemeIcones sonde;
  ASSERT_TRUE(sonde.Active());
  std::vector<std::string> vues;
  QTimer regard;
  QObject::connect(&regard, &QTimer::timeout, [&] {
    QWidget* fenetre = QApplication::activeModalWidget();
    if (fenetre == nullptr || !fenetre->isVisible()) return;
    QApplication::processEvents();
    vues.push_back(fenetre->metaObject()->className());
    EXPECT_EQ(sonde.Lectures(), 0) << vues.back();
    fenetre->close();
  });
  regard.start(0);
  {
    Imprimante imprimante;
    imprimante.ParametrerImpression(nullptr);
    EXPECT_FALSE(imprimante.DebutDocument());  // its file declined
  }
  regard.stop();
  EXPECT_EQ(vues, (std::vector<std::string>{"QPrintDialog", "QFileDialog"}));
  EXPECT_GE(serveur.requetes, 1);
  if (avant.isNull())
    qunsetenv("CUPS_SERVER");
  else
    qputenv("CUPS_SERVER", avant);
}

// The base of the application's style (the program's installed), made anew: the style whose
// drawings the program's copies must give pixel for pixel; null when there is none.
std::unique_ptr<QStyle> StyleDeBase() {
  InstallerIconesDialogues();
  const auto* proxy = qobject_cast<const QProxyStyle*>(QApplication::style());
  if (proxy == nullptr) return nullptr;
  return std::unique_ptr<QStyle>(QStyleFactory::create(proxy->baseStyle()->name()));
}

// A window of `taille` whose ground is `fond`.
std::unique_ptr<QWidget> FenetreDeFond(const QColor& fond, QSize taille) {
  auto fenetre = std::make_unique<QWidget>();
  fenetre->resize(taille);
  QPalette palette = fenetre->palette();
  palette.setColor(QPalette::Window, fond);
  fenetre->setPalette(palette);
  fenetre->setAutoFillBackground(true);
  return fenetre;
}

// `element` drawn by `style` from `option` on a clear ground, moved in by a few pixels.
QImage DessinPrimitive(const QStyle& style, QStyle::PrimitiveElement element, const QStyleOption& option) {
  QImage image(option.rect.size() + QSize(6, 4), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter peintre(&image);
  peintre.translate(3, 2);
  style.drawPrimitive(element, &option, &peintre, nullptr);
  peintre.end();
  return image;
}

// A form of edits and buttons in `fond`, every control drawn by `style` (the application's when null).
std::unique_ptr<QWidget> Formulaire(QStyle* style, const QColor& fond) {
  auto fenetre = FenetreDeFond(fond, QSize(300, 130));
  std::vector<QWidget*> controles;
  auto* saisie = new QLineEdit(QStringLiteral("1234"), fenetre.get());
  saisie->setGeometry(4, 4, 74, 21);
  auto* lecture = new QLineEdit(QStringLiteral("56"), fenetre.get());
  lecture->setGeometry(84, 4, 74, 21);
  lecture->setReadOnly(true);
  controles = {saisie, lecture};
  for (int k = 0; k < 3; ++k) {
    auto* bouton = new QPushButton(QString::number(k + 1), fenetre.get());
    bouton->setGeometry(4 + 40 * k, 40, 34, 25);
    // A caption of its own colour leaves the panel as the others'.
    QPalette texte = bouton->palette();
    texte.setColor(QPalette::ButtonText, k == 1 ? Qt::red : Qt::black);
    bouton->setPalette(texte);
    controles.push_back(bouton);
  }
  auto* grand = new QPushButton(QStringLiteral("OK"), fenetre.get());
  grand->setGeometry(4, 80, 121, 30);
  controles.push_back(grand);
  if (style != nullptr)
    for (QWidget* w : controles) w->setStyle(style);
  return fenetre;
}

// The largest difference of a channel between two pictures of the same size.
int Ecart(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return 256;
  int ecart = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      ecart = std::max({ecart, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                        std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
    }
  return ecart;
}

TEST(IconesDialogues, EditsAndButtonsDrawnFromCopiesLookAsTheStyleDrawsThem) {
  const std::unique_ptr<QStyle> base = StyleDeBase();
  ASSERT_NE(base, nullptr);
  for (const QColor& fond : {QColor(192, 192, 192), QColor(255, 251, 240), QColor(40, 90, 160)}) {
    SCOPED_TRACE(fond.name().toStdString());
    const QImage attendue = Formulaire(base.get(), fond)->grab().toImage();
    // The first drawing makes the copies, the second only copies them; a form of another colour
    // never gets the copies of the one before.
    for (int fois = 0; fois < 2; ++fois)
      EXPECT_LE(Ecart(Formulaire(nullptr, fond)->grab().toImage(), attendue), 2) << "drawing " << fois + 1;
  }
}

// The panels of buttons and the frames of edits of every width, in each of their states, drawn by
// the application's style from the copies it keeps (a wide one made of a narrow one's ends): the
// pixels the base style draws.
TEST(IconesDialogues, WidePanelsAndFramesMadeOfANarrowOneLookAsTheStyleDrawsThem) {
  const std::unique_ptr<QStyle> base = StyleDeBase();
  ASSERT_NE(base, nullptr);
  QWidget fenetre;
  QPalette palette = fenetre.palette();
  palette.setColor(QPalette::Button, QColor(212, 208, 200));
  const std::vector<QStyle::State> etats = {
      QStyle::State_Enabled | QStyle::State_Active,
      QStyle::State_Enabled,
      QStyle::State_Enabled | QStyle::State_Active | QStyle::State_HasFocus,
      QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Sunken,
      QStyle::State_Enabled | QStyle::State_Active | QStyle::State_HasFocus |
          QStyle::State_KeyboardFocusChange,
      QStyle::State_Active | QStyle::State_ReadOnly,
      QStyle::State_None,
  };
  for (const int hauteur : {10, 21, 25, 30})
    for (const int largeur : {4, 16, 17, 18, 19, 25, 34, 74, 121, 255})
      for (const QStyle::State etat : etats) {
        SCOPED_TRACE(std::to_string(largeur) + "x" + std::to_string(hauteur) + " state " +
                     std::to_string(static_cast<int>(etat)));
        QStyleOptionButton bouton;
        bouton.palette = palette;
        bouton.state = etat | QStyle::State_Raised;
        bouton.rect = QRect(0, 0, largeur, hauteur);
        for (const QStyleOptionButton::ButtonFeatures options :
             {QStyleOptionButton::ButtonFeatures(QStyleOptionButton::None),
              QStyleOptionButton::ButtonFeatures(QStyleOptionButton::DefaultButton)}) {
          bouton.features = options;
          EXPECT_EQ(Ecart(DessinPrimitive(*QApplication::style(), QStyle::PE_PanelButtonCommand, bouton),
                          DessinPrimitive(*base, QStyle::PE_PanelButtonCommand, bouton)),
                    0)
              << "button panel";
        }
        QStyleOptionFrame cadre;
        cadre.palette = palette;
        cadre.state = etat | QStyle::State_Sunken;
        cadre.rect = QRect(0, 0, largeur, hauteur);
        cadre.lineWidth = 1;
        EXPECT_EQ(Ecart(DessinPrimitive(*QApplication::style(), QStyle::PE_FrameLineEdit, cadre),
                        DessinPrimitive(*base, QStyle::PE_FrameLineEdit, cadre)),
                  0)
            << "edit frame";
      }
}

// Boxes, sunken and raised, from the smallest to the size of a form's, and the other frames beside
// them, in windows of three colours: the same pixels from the application's style as from its base.
TEST(IconesDialogues, FramesFilledAsRectanglesLookAsTheStyleDrawsThem) {
  const std::unique_ptr<QStyle> base = StyleDeBase();
  ASSERT_NE(base, nullptr);
  struct Cas {
    QFrame::Shape forme;
    QFrame::Shadow ombre;
    QSize taille;
  };
  const std::vector<Cas> cas = {
      {QFrame::Box, QFrame::Sunken, {4, 4}},           {QFrame::Box, QFrame::Sunken, {4, 5}},
      {QFrame::Box, QFrame::Sunken, {5, 7}},           {QFrame::Box, QFrame::Sunken, {301, 97}},
      {QFrame::Box, QFrame::Raised, {4, 5}},           {QFrame::Box, QFrame::Raised, {120, 41}},
      {QFrame::Box, QFrame::Plain, {50, 20}},          {QFrame::Box, QFrame::Sunken, {3, 30}},
      {QFrame::Panel, QFrame::Raised, {80, 41}},       {QFrame::VLine, QFrame::Sunken, {2, 60}},
      {QFrame::StyledPanel, QFrame::Sunken, {60, 30}},
  };
  for (const QColor& fond : {QColor(192, 192, 192), QColor(255, 251, 240), QColor(40, 90, 160)}) {
    SCOPED_TRACE(fond.name().toStdString());
    const auto fenetre = [&](QStyle* style) {
      auto w = FenetreDeFond(fond, QSize(340, 800));
      int y = 3;
      for (const Cas& c : cas) {
        auto* cadre = new QFrame(w.get());
        cadre->setFrameShape(c.forme);
        cadre->setFrameShadow(c.ombre);
        cadre->setGeometry(7, y, c.taille.width(), c.taille.height());
        if (style != nullptr) cadre->setStyle(style);
        y += c.taille.height() + 5;
      }
      return w;
    };
    const QImage attendue = fenetre(base.get())->grab().toImage();
    EXPECT_EQ(Ecart(fenetre(nullptr)->grab().toImage(), attendue), 0);
  }
}

// A box where a pixel of the window is several of the screen's (1.25 to 2, as at 120 to 192 dpi):
// laid from a small one of the same fall, it gives the base style's pixels at every size, wherever
// its edges fall between the screen's pixels, in both shadows and once its copy is made.
TEST(IconesDialogues, BoxesAtAFractionalScaleLookAsTheStyleDrawsThem) {
  const std::unique_ptr<QStyle> base = StyleDeBase();
  ASSERT_NE(base, nullptr);
  QPalette palette = QApplication::palette();
  palette.setColor(QPalette::Light, QColor(250, 250, 250));
  palette.setColor(QPalette::Dark, QColor(120, 120, 120));
  const auto dessin = [&](const QStyle& style, qreal ratio, QSize taille, QPointF decalage,
                          QFrame::Shadow ombre) {
    QImage image(((taille + QSize(6, 6)) * ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(40, 90, 160));
    QPainter peintre(&image);
    peintre.translate(decalage);
    QStyleOptionFrame option;
    option.rect = QRect(QPoint(), taille);
    option.palette = palette;
    option.state =
        QStyle::State_Enabled | (ombre == QFrame::Sunken ? QStyle::State_Sunken : QStyle::State_Raised);
    option.frameShape = QFrame::Box;
    option.lineWidth = 1;
    option.midLineWidth = 0;
    style.drawControl(QStyle::CE_ShapedFrame, &option, &peintre, nullptr);
    peintre.end();
    return image;
  };
  for (const qreal ratio : {1.25, 1.5, 1.75, 2.0})
    for (const QSize taille : {QSize(13, 14), QSize(20, 33), QSize(57, 301), QSize(60, 300), QSize(61, 15)})
      for (const QPointF decalage : {QPointF(0, 0), QPointF(1, 1), QPointF(3, 2), QPointF(0.5, 1.5)})
        for (const QFrame::Shadow ombre : {QFrame::Sunken, QFrame::Raised}) {
          SCOPED_TRACE(::testing::Message()
                       << ratio << " " << taille.width() << "x" << taille.height() << " at " << decalage.x()
                       << "," << decalage.y() << " shadow " << ombre);
          const QImage attendue = dessin(*base, ratio, taille, decalage, ombre);
          for (int fois = 0; fois < 2; ++fois)
            EXPECT_EQ(dessin(*QApplication::style(), ratio, taille, decalage, ombre), attendue)
                << "drawing " << fois + 1;
        }
}

// The frame of a tab widget's pages, laid from its sides drawn once at a small size: the pixels the
// base style draws, at every size and tab position, over a clear ground and in windows of three
// colours (the form's pages at their own size among them).
TEST(IconesDialogues, TabPageFramesLaidFromTheirSidesLookAsTheStyleDrawsThem) {
  const std::unique_ptr<QStyle> base = StyleDeBase();
  ASSERT_NE(base, nullptr);
  QPalette palette = QWidget().palette();
  palette.setColor(QPalette::Window, QColor(212, 208, 200));
  for (const QSize taille : {QSize(17, 40), QSize(18, 18), QSize(19, 60), QSize(40, 30), QSize(895, 556)})
    for (const QTabBar::Shape forme :
         {QTabBar::RoundedNorth, QTabBar::RoundedSouth, QTabBar::RoundedWest, QTabBar::TriangularEast})
      for (const QStyle::State etat :
           {QStyle::State(QStyle::State_Enabled | QStyle::State_Active), QStyle::State(QStyle::State_None)}) {
        SCOPED_TRACE(std::to_string(taille.width()) + "x" + std::to_string(taille.height()) + " shape " +
                     std::to_string(static_cast<int>(forme)) + " state " +
                     std::to_string(static_cast<int>(etat)));
        QStyleOptionTabWidgetFrame cadre;
        cadre.palette = palette;
        cadre.state = etat;
        cadre.shape = forme;
        cadre.rect = QRect(QPoint(), taille);
        cadre.tabBarRect = QRect(0, 0, 120, 24);
        cadre.selectedTabRect = QRect(40, 0, 50, 24);
        cadre.tabBarSize = QSize(120, 24);
        // Twice: drawn, then laid from what was kept.
        for (int fois = 0; fois < 2; ++fois)
          EXPECT_EQ(Ecart(DessinPrimitive(*QApplication::style(), QStyle::PE_FrameTabWidget, cadre),
                          DessinPrimitive(*base, QStyle::PE_FrameTabWidget, cadre)),
                    0)
              << "drawing " << fois + 1;
      }
  for (const QColor& fond : {QColor(192, 192, 192), QColor(255, 251, 240), QColor(40, 90, 160)}) {
    SCOPED_TRACE(fond.name().toStdString());
    const auto fenetre = [&](QStyle* style) {
      auto w = FenetreDeFond(fond, QSize(920, 600));
      auto* onglets = new QTabWidget(w.get());
      onglets->setGeometry(8, 8, 895, 578);
      for (const char* titre : {"Feuille", "Variables", "Sous-traitance"})
        onglets->addTab(new QWidget, QString::fromLatin1(titre));
      onglets->setCurrentIndex(1);
      if (style != nullptr) {
        onglets->setStyle(style);
        for (QWidget* enfant : onglets->findChildren<QWidget*>()) enfant->setStyle(style);
      }
      return w;
    };
    EXPECT_EQ(Ecart(fenetre(nullptr)->grab().toImage(), fenetre(base.get())->grab().toImage()), 0);
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
