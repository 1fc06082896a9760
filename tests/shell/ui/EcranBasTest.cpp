// The title screen and the main window on a low screen: a 1920 x 1080 screen at 150 % gives the
// windows 1280 x 720, a 1366 x 768 laptop at 100 % hardly more. Both lay themselves out lower
// rather than scroll, and "Quitter" and the maker's web link stay in sight; on a large screen they
// keep their designed size.

#include "shell/ui/MenuPrinc.h"
#include "shell/ui/ProgressPanel.h"
#include "shell/ui/Titre.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QRect>
#include <QScrollArea>
#include <QToolButton>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "model/Defaults.h"
#include "model/GameData.h"
#include "platform/ImageJpeg.h"
#include "services/ui/AjustementEcran.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

struct Ecran {
  const char* nom;
  QRect zone;  // the work area, in the windows' pixels
};

const Ecran kEcrans[] = {
    {"FullHdAt150Percent", QRect(0, 0, 1280, 720)},
    {"FullHdAt150PercentWithTaskbar", QRect(0, 0, 1280, 672)},
    {"Laptop1366x768", QRect(0, 0, 1366, 768)},
    {"Laptop1366x768WithTaskbar", QRect(0, 0, 1366, 728)},
    {"FullHd", QRect(0, 0, 1920, 1040)},
};

// A window and the controls that must stay in sight on it.
struct Fenetre {
  const char* nom;
  std::function<std::unique_ptr<QWidget>()> construire;
  std::vector<const char*> enVue;
};

const std::vector<Fenetre>& Fenetres() {
  static const std::vector<Fenetre> fenetres = {
      {"Titre", [] { return std::make_unique<TFTitre>(nullptr); }, {"LabelWeb", "LabelWeb2", "ButtonNotice"}},
      {"MenuPrinc",
       [] {
         auto fenetre = std::make_unique<TFMenuPrinc>();
         fenetre->Rafraichir();
         return fenetre;
       },
       {"BoutonQuitter", "BoutonEtudes", "CadreBoutons", "LNomFichier"}},
  };
  return fenetres;
}

class EcranBas : public test::GameFixture,
                 public ::testing::WithParamInterface<std::tuple<std::size_t, std::size_t>> {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    InitialiserParametresPartie();
    AnneeCourante = 1;
  }

  test::ServicesDeTest services{"00"};
  test::FauxDialogues dialogues;
};

TEST_P(EcranBas, TheWindowFitsWithoutScrollingAndKeepsItsCommandsInSight) {
  const Fenetre& f = Fenetres()[std::get<0>(GetParam())];
  const Ecran& ecran = kEcrans[std::get<1>(GetParam())];
  std::unique_ptr<QWidget> fenetre = f.construire();
  fenetre->show();
  const QSize dessinee = fenetre->size();
  AjusterALaZone(fenetre.get(), ecran.zone);
  const QSize place = PlaceDansZone(ecran.zone);
  EXPECT_LE(fenetre->width(), place.width());
  EXPECT_LE(fenetre->height(), place.height());
  EXPECT_EQ(fenetre->findChild<QScrollArea*>(QStringLiteral("DefilementEcran")), nullptr)
      << "the face scrolls";
  if (dessinee.height() <= place.height()) {
    EXPECT_EQ(fenetre->size(), dessinee);
  } else {
    EXPECT_LT(fenetre->height(), dessinee.height());
  }
  std::vector<QRect> vus;
  for (const char* nom : f.enVue) {
    SCOPED_TRACE(nom);
    const auto* w = fenetre->findChild<QWidget*>(QString::fromLatin1(nom));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisibleTo(fenetre.get()));
    const QRect ou(w->mapTo(fenetre.get(), QPoint(0, 0)), w->size());
    EXPECT_TRUE(fenetre->rect().contains(ou))
        << "at " << ou.x() << "," << ou.y() << " in " << fenetre->width() << "x" << fenetre->height();
  }
  // The picture sits above what moved up under it, beside what stays.
  const auto* image = fenetre->findChild<QLabel*>(QStringLiteral("Image"));
  ASSERT_NE(image, nullptr);
  EXPECT_LE(image->geometry().bottom(), image->parentWidget()->height());
  if (dynamic_cast<TFTitre*>(fenetre.get()) != nullptr) {
    // The picture kept from the whole box is the one the shorter box fits.
    const QImage ajustee =
        ImageDansBoite(ImageJpegProgramme("MenuPrinc_Image"), image->size(), image->devicePixelRatioF());
    EXPECT_TRUE(image->pixmap().toImage() == ajustee.convertToFormat(QImage::Format_RGB32));
  }
  if (auto* principale = dynamic_cast<TFMenuPrinc*>(fenetre.get())) {
    EXPECT_LT(principale->LNomFichier->geometry().bottom(), image->geometry().bottom());
    EXPECT_GT(principale->ProgressPanel->geometry().top(), image->geometry().bottom());
    EXPECT_EQ(image->width() * 2, image->height() * 3) << "the picture keeps its proportions";
  }
}

INSTANTIATE_TEST_SUITE_P(Ecrans, EcranBas,
                         ::testing::Combine(::testing::Range<std::size_t>(0, 2),
                                            ::testing::Range<std::size_t>(0, std::size(kEcrans))),
                         [](const auto& info) {
                           return std::string(Fenetres()[std::get<0>(info.param)].nom) + "_" +
                                  kEcrans[std::get<1>(info.param)].nom;
                         });

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
