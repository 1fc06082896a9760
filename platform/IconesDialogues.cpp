#include "platform/IconesDialogues.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFocusFrame>
#include <QFrame>
#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QThread>
#include <algorithm>
#include <cmath>

#include "platform/IconePreparee.h"

namespace tn {

namespace {
namespace TN_FICHIER {

QIcon IconeProgramme(const char* nom) {
  return IconePreparee(QStringLiteral(":/icones/dialogues/%1.svg").arg(QLatin1String(nom)),
                       QLatin1String(nom));
}

// The style's pictures the file dialogs and file lists draw, as the program's icons; made once, in
// the thread of the windows (a dialog's first look, or PreparerIconesDialogues).
struct IconesStyle {
  QIcon precedent = IconeProgramme("precedent");
  QIcon suivant = IconeProgramme("suivant");
  QIcon parent = IconeProgramme("parent");
  QIcon nouveauDossier = IconeProgramme("nouveau-dossier");
  QIcon vueListe = IconeProgramme("vue-liste");
  QIcon vueDetails = IconeProgramme("vue-details");
  QIcon dossier = IconeProgramme("dossier");
  QIcon dossierOuvert = IconeProgramme("dossier-ouvert");
  QIcon fichier = IconeProgramme("fichier");
  QIcon disque = IconeProgramme("disque");
  QIcon ordinateur = IconeProgramme("ordinateur");
  QIcon ok = IconeProgramme("ok");
  QIcon annuler = IconeProgramme("annuler");
  QIcon enregistrer = IconeProgramme("enregistrer");

  // The program's icon for `image`, null for a picture the style keeps.
  QIcon Pour(QStyle::StandardPixmap image, bool droiteAGauche) const {
    switch (image) {
      case QStyle::SP_ArrowBack:
      case QStyle::SP_FileDialogBack:
        return droiteAGauche ? suivant : precedent;
      case QStyle::SP_ArrowForward:
        return droiteAGauche ? precedent : suivant;
      case QStyle::SP_FileDialogToParent:
        return parent;
      case QStyle::SP_FileDialogNewFolder:
        return nouveauDossier;
      case QStyle::SP_FileDialogListView:
        return vueListe;
      case QStyle::SP_FileDialogDetailedView:
        return vueDetails;
      case QStyle::SP_DirIcon:
      case QStyle::SP_DirClosedIcon:
      case QStyle::SP_DirLinkIcon:
      case QStyle::SP_DirHomeIcon:
        return dossier;
      case QStyle::SP_DirOpenIcon:
      case QStyle::SP_DirLinkOpenIcon:
        return dossierOuvert;
      case QStyle::SP_FileIcon:
      case QStyle::SP_FileLinkIcon:
        return fichier;
      case QStyle::SP_DriveHDIcon:
      case QStyle::SP_DriveFDIcon:
      case QStyle::SP_DriveCDIcon:
      case QStyle::SP_DriveDVDIcon:
      case QStyle::SP_DriveNetIcon:
        return disque;
      case QStyle::SP_ComputerIcon:
      case QStyle::SP_DesktopIcon:
        return ordinateur;
      // The dialogs' buttons: the style would read its own picture of each at every size.
      case QStyle::SP_DialogOkButton:
        return ok;
      case QStyle::SP_DialogCancelButton:
        return annuler;
      case QStyle::SP_DialogOpenButton:
        return dossierOuvert;
      case QStyle::SP_DialogSaveButton:
        return enregistrer;
      default:
        return {};
    }
  }
};

const IconesStyle& IconesDuStyle() {
  static const IconesStyle icones;
  return icones;
}

// What a frame or a button's panel is drawn from: the primitive, its state, options, size and
// direction, the kind of widget, and the surfaces of the palette's current group (never its texts).
// Two drawings that agree on it give the same picture.
struct ClePrimitive {
  int element = 0;
  uint etat = 0;
  uint options = 0;
  int sens = 0;
  int largeur = 0;
  int hauteur = 0;
  qreal ratio = 1;
  const QMetaObject* genre = nullptr;
  QRgb couleurs[10] = {};
};
static_assert(sizeof(ClePrimitive) ==
                  5 * sizeof(int) + sizeof(uint) + sizeof(qreal) + sizeof(void*) + 10 * sizeof(QRgb),
              "the key's bytes hold no padding");

QByteArray CleDe(QStyle::PrimitiveElement element, const QStyleOption& option, uint options, qreal ratio,
                 const QWidget* widget) {
  ClePrimitive cle;
  cle.element = static_cast<int>(element);
  cle.etat = static_cast<uint>(option.state);
  cle.options = options;
  cle.sens = static_cast<int>(option.direction);
  cle.largeur = option.rect.width();
  cle.hauteur = option.rect.height();
  cle.ratio = ratio;
  cle.genre = widget != nullptr ? widget->metaObject() : nullptr;
  int k = 0;
  for (const QPalette::ColorRole role :
       {QPalette::Window, QPalette::Button, QPalette::Base, QPalette::AlternateBase, QPalette::Highlight,
        QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow})
    cle.couleurs[k++] = option.palette.color(role).rgba();
  return QByteArray(reinterpret_cast<const char*>(&cle), sizeof(cle));
}

class StyleIcones : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  // The frame of an edit and the panel of a button, drawn with smoothed round corners, are the
  // bulk of a form's first paint: each picture of a size, state and colours is drawn once and then
  // copied. The style's own cache of button panels is keyed on the palette's identity, which each
  // new window and each button with a coloured caption makes anew.
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* peintre,
                     const QWidget* widget) const override {
    if (!DessinerDepuisCache(element, option, peintre, widget) &&
        !DessinerCadreOnglets(element, option, peintre, widget))
      QProxyStyle::drawPrimitive(element, option, peintre, widget);
    if (element == PE_PanelLineEdit) DessinerFocusSaisieSansCadre(option, peintre);
  }

  // The box of a frame, sunken or raised, one pixel wide: the common style strokes its lines one
  // pixel at a time, which for the large boxes of a form is most of their drawing. Its pixels are
  // filled as rectangles instead, the same ones in the same colours.
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* peintre,
                   const QWidget* widget) const override {
    if (element != CE_ShapedFrame || !DessinerBoite(option, peintre, widget))
      QProxyStyle::drawControl(element, option, peintre, widget);
    if (element == CE_PushButton) DessinerFocusBouton(option, peintre);
    if (element == CE_ShapedFrame) DessinerFocusCadre(option, peintre);
  }

  // A combo box and a tool button are drawn with the one palette of their colours: the style keeps
  // the picture of each, keyed on the palette's identity, which each window makes anew; a window
  // opened again kept the same pictures again, up to the limit of the program's picture cache.
  void drawComplexControl(ComplexControl controle, const QStyleOptionComplex* option, QPainter* peintre,
                          const QWidget* widget) const override {
    if (const auto* liste = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
      QStyleOptionComboBox copie = *liste;
      copie.palette = PaletteDesCouleurs(copie.palette);
      QProxyStyle::drawComplexControl(controle, &copie, peintre, widget);
    } else if (const auto* outil = qstyleoption_cast<const QStyleOptionToolButton*>(option)) {
      QStyleOptionToolButton copie = *outil;
      copie.palette = PaletteDesCouleurs(copie.palette);
      QProxyStyle::drawComplexControl(controle, &copie, peintre, widget);
    } else {
      QProxyStyle::drawComplexControl(controle, option, peintre, widget);
    }
  }

  QIcon standardIcon(StandardPixmap image, const QStyleOption* option, const QWidget* widget) const override {
    const Qt::LayoutDirection sens = option != nullptr   ? option->direction
                                     : widget != nullptr ? widget->layoutDirection()
                                                         : QGuiApplication::layoutDirection();
    QIcon icone = IconesDuStyle().Pour(image, sens == Qt::RightToLeft);
    if (!icone.isNull()) return icone;
    // The style reads its picture files for every icon it makes: each of its icons is made once
    // (for each direction, which an arrow follows).
    const int cle = static_cast<int>(image) * 2 + (sens == Qt::RightToLeft ? 1 : 0);
    auto deja = iconesFaites.constFind(cle);
    if (deja == iconesFaites.cend())
      deja = iconesFaites.insert(cle, QProxyStyle::standardIcon(image, option, widget));
    return deja.value();
  }

 private:
  // The base style marks the button that has the keyboard only by the outline it also gives the
  // default button: a dialog's OK button, default whether or not it has the keyboard, looked the same
  // either way. A button reached by the keyboard carries a dotted frame inside its edge, in the
  // colour of its caption, as the desktop's buttons do; one the mouse pressed does not.
  static void DessinerFocusBouton(const QStyleOption* option, QPainter* peintre) {
    const auto* bouton = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (bouton == nullptr || peintre == nullptr || (bouton->features & QStyleOptionButton::Flat) ||
        !(bouton->state & State_HasFocus) || !(bouton->state & State_KeyboardFocusChange))
      return;
    const QRect cadre = bouton->rect.adjusted(3, 3, -4, -4);
    if (cadre.width() < 4 || cadre.height() < 4) return;
    peintre->save();
    QPen trait(bouton->palette.color(QPalette::ButtonText), 1, Qt::DotLine);
    peintre->setPen(trait);
    peintre->setBrush(Qt::NoBrush);
    peintre->setRenderHint(QPainter::Antialiasing, false);
    peintre->drawRect(cadre);
    peintre->restore();
  }

  // A box of text, a list, a page or a chart that scrolls (a frame) shows nothing of its own when it
  // has the keyboard: reached by it, its frame is drawn in the selection's colour, two pixels wide
  // (where its frame is one pixel wide, the view inside covers the inner one).
  static void DessinerFocusCadre(const QStyleOption* option, QPainter* peintre) {
    const auto* cadre = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (cadre == nullptr || peintre == nullptr || !(cadre->state & State_HasFocus) ||
        !(cadre->state & State_KeyboardFocusChange) || cadre->rect.width() < 6 || cadre->rect.height() < 6)
      return;
    peintre->save();
    peintre->setRenderHint(QPainter::Antialiasing, false);
    peintre->setPen(QPen(cadre->palette.color(QPalette::Highlight), 1));
    peintre->setBrush(Qt::NoBrush);
    peintre->drawRect(cadre->rect.adjusted(0, 0, -1, -1));
    peintre->drawRect(cadre->rect.adjusted(1, 1, -2, -2));
    peintre->restore();
  }

  // A line of text drawn without a frame (a cell of a table read by Tab) and read only shows no
  // caret: reached by the keyboard, it carries the dotted frame of the buttons.
  static void DessinerFocusSaisieSansCadre(const QStyleOption* option, QPainter* peintre) {
    const auto* saisie = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (saisie == nullptr || peintre == nullptr || saisie->lineWidth > 0 ||
        !(saisie->state & State_HasFocus) || !(saisie->state & State_KeyboardFocusChange) ||
        saisie->rect.width() < 4 || saisie->rect.height() < 4)
      return;
    peintre->save();
    peintre->setRenderHint(QPainter::Antialiasing, false);
    peintre->setPen(QPen(saisie->palette.color(QPalette::Text), 1, Qt::DotLine));
    peintre->setBrush(Qt::NoBrush);
    peintre->drawRect(saisie->rect.adjusted(1, 1, -2, -2));
    peintre->restore();
  }

  // The palette kept for the colours of `palette` (every role of every group), the first one seen.
  QPalette PaletteDesCouleurs(const QPalette& palette) const {
    if (QThread::currentThread() != qApp->thread()) return palette;
    QByteArray cle;
    cle.reserve(static_cast<int>(QPalette::NColorGroups) * static_cast<int>(QPalette::NColorRoles) * 5);
    for (int groupe = 0; groupe < QPalette::NColorGroups; ++groupe)
      for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const QBrush& brosse =
            palette.brush(static_cast<QPalette::ColorGroup>(groupe), static_cast<QPalette::ColorRole>(role));
        const QRgb couleur = brosse.color().rgba();
        cle.append(reinterpret_cast<const char*>(&couleur), sizeof couleur);
        cle.append(static_cast<char>(brosse.style()));
      }
    const auto deja = palettes.constFind(cle);
    if (deja != palettes.cend()) return deja.value();
    if (palettes.size() > 64) palettes.clear();
    palettes.insert(cle, palette);
    return palette;
  }

  // Whether the box of `option` was drawn, as the common style draws a box one pixel wide (its
  // outer rectangle in the shadow's colour, then the inner top and left and the outer bottom and
  // right in the light's, or the other way round when raised). Only where a pixel of a stroked line
  // is exactly a filled one: a raster device moved by whole pixels without scaling or smoothing,
  // opaque colours laid over what is there, and a base style that leaves boxes to the common one.
  bool DessinerBoite(const QStyleOption* option, QPainter* peintre, const QWidget* widget) const {
    const auto* cadre = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (cadre == nullptr || cadre->frameShape != QFrame::Box || cadre->lineWidth != 1 ||
        cadre->midLineWidth != 0 || !(cadre->state & (State_Sunken | State_Raised)))
      return false;
    const QRect r = cadre->rect;
    if (r.width() < 4 || r.height() < 5) return false;  // its inner left line would turn back
    if (!BaseFusion()) return false;
    if (peintre == nullptr || peintre->device() == nullptr || peintre->paintEngine() == nullptr ||
        peintre->paintEngine()->type() != QPaintEngine::Raster ||
        peintre->testRenderHint(QPainter::Antialiasing) ||
        peintre->compositionMode() != QPainter::CompositionMode_SourceOver || peintre->opacity() != 1 ||
        peintre->brush().style() != Qt::NoBrush || QThread::currentThread() != qApp->thread())
      return false;
    const bool creux = cadre->state & State_Sunken;
    const QColor ombre = creux ? cadre->palette.dark().color() : cadre->palette.light().color();
    const QColor lumiere = creux ? cadre->palette.light().color() : cadre->palette.dark().color();
    if (ombre.alpha() != 255 || lumiere.alpha() != 255) return false;
    if (peintre->device()->devicePixelRatio() != 1) return DessinerBoiteALEchelle(*cadre, *peintre, widget);
    if (peintre->transform().type() > QTransform::TxTranslate ||
        peintre->transform().dx() != std::round(peintre->transform().dx()) ||
        peintre->transform().dy() != std::round(peintre->transform().dy()))
      return false;
    const int x1 = r.x(), y1 = r.y(), x2 = r.right(), y2 = r.bottom();
    const int l = r.width(), h = r.height();
    peintre->fillRect(x1, y1, l - 1, 1, ombre);
    peintre->fillRect(x1, y2 - 1, l - 1, 1, ombre);
    peintre->fillRect(x1, y1, 1, h - 1, ombre);
    peintre->fillRect(x2 - 1, y1, 1, h - 1, ombre);
    peintre->fillRect(x1 + 1, y1 + 1, l - 3, 1, lumiere);
    peintre->fillRect(x1 + 1, y1 + 2, 1, h - 4, lumiere);
    peintre->fillRect(x1, y2, l, 1, lumiere);
    peintre->fillRect(x2, y1, 1, h - 1, lumiere);
    return true;
  }

  // The same box where a pixel of the window is several of the screen's (1.5 at 144 dpi): the common
  // style strokes its lines in the screen's pixels, placed where the window's fractional scale puts
  // them, and the strokes of a form's boxes cost it more than the rest of its first paint. A box's
  // picture is the same along each side and differs only within a few pixels of its corners, by
  // where its edges fall between the screen's pixels: a small box of the same fall is drawn once by
  // the common style, and a box of any size is laid from it, its corners copied and its sides' rows
  // and columns filled along, on the screen's pixels.
  bool DessinerBoiteALEchelle(const QStyleOptionFrame& cadre, QPainter& peintre,
                              const QWidget* widget) const {
    constexpr int kCoin = 8;  // the screen's pixels of each corner that the strokes may touch, and more
    const qreal ratio = peintre.device()->devicePixelRatio();
    const QTransform versEcran = peintre.deviceTransform();
    const QRect r = cadre.rect;
    if (r.topLeft() != QPoint(0, 0) || versEcran.type() > QTransform::TxScale || versEcran.m11() != ratio ||
        versEcran.m22() != ratio)
      return false;
    // The smallest box whose corners stand apart, and the period of the window's pixels over which
    // the screen's fall the same way again (2 at 1.5): the small box falls as this one does.
    const int petit = static_cast<int>(std::ceil((2 * kCoin + 1) / ratio)) + 1;
    int periode = 1;
    while (periode <= 8 && std::abs(ratio * periode - std::round(ratio * periode)) > 1e-9) ++periode;
    if (periode > 8 || r.width() < petit || r.height() < petit) return false;
    const QSize taillePetite(petit + (r.width() - petit) % periode, petit + (r.height() - petit) % periode);
    const qreal x0 = std::floor(versEcran.dx());
    const qreal y0 = std::floor(versEcran.dy());
    struct Cle {
      qint32 largeur, hauteur;
      double ratio, dx, dy;
      quint32 ombre, lumiere, etat, libre;
    } cle{taillePetite.width(),
          taillePetite.height(),
          ratio,
          versEcran.dx() - x0,
          versEcran.dy() - y0,
          cadre.palette.dark().color().rgba(),
          cadre.palette.light().color().rgba(),
          static_cast<quint32>(cadre.state & (State_Sunken | State_Raised)),
          0};
    static_assert(sizeof(Cle) == 2 * 4 + 3 * 8 + 4 * 4, "the key's bytes hold no padding");
    const QByteArray octets(reinterpret_cast<const char*>(&cle), sizeof(cle));
    QImage modele = boites.value(octets);
    if (modele.isNull()) {
      if (boites.size() > 100) boites.clear();
      modele =
          QImage(static_cast<int>(taillePetite.width() * ratio) + 2,
                 static_cast<int>(taillePetite.height() * ratio) + 2, QImage::Format_ARGB32_Premultiplied);
      modele.fill(Qt::transparent);
      modele.setDevicePixelRatio(ratio);
      {
        QPainter dessin(&modele);
        dessin.setTransform(QTransform::fromTranslate(cle.dx / ratio, cle.dy / ratio));
        QStyleOptionFrame petitCadre = cadre;
        petitCadre.rect = QRect(QPoint(), taillePetite);
        QProxyStyle::drawControl(CE_ShapedFrame, &petitCadre, &dessin, widget);
      }
      modele.setDevicePixelRatio(1);
      boites.insert(octets, modele);
    }
    const int lm = modele.width();
    const int hm = modele.height();
    const int l = static_cast<int>(r.width() * ratio) + 2;
    const int h = static_cast<int>(r.height() * ratio) + 2;
    peintre.save();
    // On the screen's pixels, from the one the box's corner falls in.
    peintre.setWorldTransform(QTransform::fromTranslate(x0, y0) * versEcran.inverted() *
                              peintre.worldTransform());
    peintre.drawImage(QPoint(0, 0), modele, QRect(0, 0, kCoin, kCoin));
    peintre.drawImage(QPoint(l - kCoin, 0), modele, QRect(lm - kCoin, 0, kCoin, kCoin));
    peintre.drawImage(QPoint(0, h - kCoin), modele, QRect(0, hm - kCoin, kCoin, kCoin));
    peintre.drawImage(QPoint(l - kCoin, h - kCoin), modele, QRect(lm - kCoin, hm - kCoin, kCoin, kCoin));
    const auto remplir = [&peintre](int x, int y, int largeur, int hauteur, QRgb couleur) {
      if (qAlpha(couleur) != 0) peintre.fillRect(x, y, largeur, hauteur, QColor::fromRgba(couleur));
    };
    for (int i = 0; i < kCoin; ++i) {
      remplir(kCoin, i, l - 2 * kCoin, 1, modele.pixel(kCoin, i));
      remplir(kCoin, h - kCoin + i, l - 2 * kCoin, 1, modele.pixel(kCoin, hm - kCoin + i));
      remplir(i, kCoin, 1, h - 2 * kCoin, modele.pixel(i, kCoin));
      remplir(l - kCoin + i, kCoin, 1, h - 2 * kCoin, modele.pixel(lm - kCoin + i, kCoin));
    }
    peintre.restore();
    return true;
  }

  bool DessinerDepuisCache(PrimitiveElement element, const QStyleOption* option, QPainter* peintre,
                           const QWidget* widget) const {
    const bool cadreSaisie =
        element == PE_FrameLineEdit && option != nullptr && option->type == QStyleOption::SO_Frame;
    const bool panneauBouton =
        element == PE_PanelButtonCommand && option != nullptr && option->type == QStyleOption::SO_Button;
    if (!cadreSaisie && !panneauBouton) return false;
    const QSize taille = option->rect.size();
    if (taille.isEmpty() || taille.width() * taille.height() > 256 * 64) return false;
    if (images.size() > 400) images.clear();
    if (!CopieFidele(peintre)) return false;
    const qreal ratio = peintre->device()->devicePixelRatio();
    const QPixmap image =
        cadreSaisie ? Image(element, *static_cast<const QStyleOptionFrame*>(option), 0u, ratio, widget,
                            peintre->renderHints())
                    : Image(element, *static_cast<const QStyleOptionButton*>(option),
                            static_cast<uint>(static_cast<const QStyleOptionButton*>(option)->features),
                            ratio, widget, peintre->renderHints());
    peintre->drawPixmap(option->rect.topLeft(), image);
    return true;
  }

  // Whether a copy laid by `peintre` is the same picture as the one it would draw: on a raster
  // device moved by whole pixels without scaling and laid over what is there, in the thread the
  // copies belong to.
  static bool CopieFidele(const QPainter* peintre) {
    return peintre != nullptr && peintre->device() != nullptr && peintre->paintEngine() != nullptr &&
           peintre->paintEngine()->type() == QPaintEngine::Raster &&
           peintre->transform().type() <= QTransform::TxTranslate &&
           peintre->transform().dx() == std::round(peintre->transform().dx()) &&
           peintre->transform().dy() == std::round(peintre->transform().dy()) &&
           peintre->compositionMode() == QPainter::CompositionMode_SourceOver &&
           QThread::currentThread() == qApp->thread();
  }

  // The frame of a tab widget's pages, as large as its window: the base style fills it, then strokes
  // its outlines pixel after pixel. It draws it the same from one side to the other but within a
  // few pixels of each side, and in the middle one opaque colour over every layer below it; from its
  // shape, state and colours alone (not from where its tabs are). It is drawn once at the smallest
  // size that holds its sides; a frame of any size is laid from that picture: its corners and its
  // sides' rows and columns drawn along, its middle filled.
  bool DessinerCadreOnglets(PrimitiveElement element, const QStyleOption* option, QPainter* peintre,
                            const QWidget* widget) const {
    constexpr int kBout = 8;  // the rows and columns of each side that its outlines may touch, and more
    constexpr int kCote = 2 * kBout + 1;
    const auto* cadre = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(option);
    if (element != PE_FrameTabWidget || cadre == nullptr || cadre->rect.width() <= kCote ||
        cadre->rect.height() <= kCote || !BaseFusion() || !CopieFidele(peintre) ||
        peintre->device()->devicePixelRatio() != 1 || peintre->opacity() != 1)
      return false;
    QStyleOptionTabWidgetFrame petit = *cadre;
    petit.rect = QRect(0, 0, kCote, kCote);
    const QSize taille = cadre->rect.size();
    QByteArray cle = CleDe(element, petit, static_cast<uint>(cadre->shape), 1, widget);
    cle.append(reinterpret_cast<const char*>(&taille), sizeof taille);
    if (cadres.size() > 16) cadres.clear();
    auto deja = cadres.constFind(cle);
    if (deja == cadres.cend()) {
      QImage modele(petit.rect.size(), QImage::Format_ARGB32_Premultiplied);
      modele.fill(Qt::transparent);
      {
        QPainter dessin(&modele);
        dessin.setRenderHints(peintre->renderHints());
        QProxyStyle::drawPrimitive(element, &petit, &dessin, widget);
      }
      deja = cadres.insert(cle, CotesDe(modele, kBout, taille));
    }
    const CotesCadre& cotes = deja.value();
    // Its middle is laid by a fill: one opaque colour, or nothing; any other is left to the style.
    if (qAlpha(cotes.milieu) != 255 && qAlpha(cotes.milieu) != 0) return false;
    const QRect r = cadre->rect;
    peintre->drawImage(r.topLeft(), cotes.haut);
    peintre->drawImage(QPoint(r.x(), r.bottom() - kBout + 1), cotes.bas);
    peintre->drawImage(QPoint(r.x(), r.y() + kBout), cotes.gauche);
    peintre->drawImage(QPoint(r.right() - kBout + 1, r.y() + kBout), cotes.droite);
    if (qAlpha(cotes.milieu) == 255)
      peintre->fillRect(r.adjusted(kBout, kBout, -kBout, -kBout), QColor::fromRgb(cotes.milieu));
    return true;
  }

  // The sides of a frame of `taille` laid from `modele`, its picture at the smallest size: `bout`
  // rows or columns a side, its middle column and row repeated along; the colour of its middle.
  struct CotesCadre {
    QImage haut, bas, gauche, droite;
    QRgb milieu = 0;
  };
  static CotesCadre CotesDe(const QImage& modele, int bout, QSize taille) {
    const int l = taille.width();
    const int h = taille.height();
    const int cote = modele.width();
    // A row of the frame from the model's row `y`: whole, its ends and its middle pixel repeated
    // between them; or the `largeur` pixels of one side from the model's column `x0`.
    const auto ligne = [&](QRgb* destination, int y, int x0, int largeur) {
      const auto* source = reinterpret_cast<const QRgb*>(modele.constScanLine(y));
      if (largeur == l) {
        std::copy(source, source + bout, destination);
        std::fill(destination + bout, destination + l - bout, source[bout]);
        std::copy(source + cote - bout, source + cote, destination + l - bout);
      } else {
        std::copy(source + x0, source + x0 + largeur, destination);
      }
    };
    const auto bande = [&](int y0, int hauteur, int x0, int largeur, bool repetee) {
      QImage image(largeur, hauteur, QImage::Format_ARGB32_Premultiplied);
      auto* pixels = reinterpret_cast<QRgb*>(image.bits());
      const qsizetype pas = image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
      for (int y = 0; y < hauteur; ++y) ligne(pixels + y * pas, repetee ? bout : y0 + y, x0, largeur);
      return image;
    };
    CotesCadre cotes;
    cotes.haut = bande(0, bout, 0, l, false);
    cotes.bas = bande(cote - bout, bout, 0, l, false);
    cotes.gauche = bande(0, h - 2 * bout, 0, bout, true);
    cotes.droite = bande(0, h - 2 * bout, cote - bout, bout, true);
    cotes.milieu = reinterpret_cast<const QRgb*>(modele.constScanLine(bout))[bout];
    return cotes;
  }

  // Whether the base style is the one whose drawings the copies below were checked against: another
  // one may draw its frames otherwise (across their width, or its boxes itself).
  bool BaseFusion() const {
    return baseStyle() != nullptr && qstrcmp(baseStyle()->metaObject()->className(), "QFusionStyle") == 0;
  }

  // The picture of `option` at its size, on a clear ground. A wide one is made of a narrow one of
  // its height: the base style draws the frame and the panel the same from one end to the other,
  // their gradients running down, and only their rounded ends differ, within a few pixels of each
  // end. The ends are copied, and the column between them repeated.
  template <typename Option>
  QPixmap Image(PrimitiveElement element, const Option& option, uint options, qreal ratio,
                const QWidget* widget, QPainter::RenderHints rendu) const {
    constexpr int kBout = 8;  // the columns of each end that its rounding may touch, and more
    Option copie = option;
    copie.rect = QRect(QPoint(), option.rect.size());
    const QByteArray cle = CleDe(element, copie, options, ratio, widget);
    QPixmap image = images.value(cle);
    if (!image.isNull()) return image;
    const QSize taille = copie.rect.size();
    if (ratio == 1 && taille.width() > 2 * kBout + 1 && BaseFusion()) {
      Option etroite = copie;
      etroite.rect.setWidth(2 * kBout + 1);
      const QImage bouts = Image(element, etroite, options, ratio, widget, rendu)
                               .toImage()
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
      QImage large(taille, QImage::Format_ARGB32_Premultiplied);
      const int l = taille.width();
      for (int y = 0; y < taille.height(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(bouts.constScanLine(y));
        auto* ligne = reinterpret_cast<QRgb*>(large.scanLine(y));
        std::copy(source, source + kBout, ligne);
        std::fill(ligne + kBout, ligne + l - kBout, source[kBout]);
        std::copy(source + kBout + 1, source + 2 * kBout + 1, ligne + l - kBout);
      }
      image = QPixmap::fromImage(std::move(large));
    } else {
      image = QPixmap(taille * ratio);
      image.setDevicePixelRatio(ratio);
      image.fill(Qt::transparent);
      QPainter dessin(&image);
      dessin.setRenderHints(rendu);
      QProxyStyle::drawPrimitive(element, &copie, &dessin, widget);
    }
    images.insert(cle, image);
    return image;
  }

  mutable QHash<int, QIcon> iconesFaites;
  // One palette for each set of colours met, a few dozen at most, forgotten together past that.
  mutable QHash<QByteArray, QPalette> palettes;
  // The pictures drawn, by their key; a few hundred at most, forgotten together past that.
  mutable QHash<QByteArray, QPixmap> images;
  // The sides of the tab widgets' frames, by their key and size; a few, forgotten together past that.
  mutable QHash<QByteArray, CotesCadre> cadres;
  // The small boxes laid out at the screen's scale, by their key; a few, forgotten together past that.
  mutable QHash<QByteArray, QImage> boites;
};

}  // namespace TN_FICHIER
}  // namespace

IconesFichiers::IconesFichiers(bool avecTypes_)
    : avecTypes(avecTypes_),
      dossier(TN_FICHIER::IconesDuStyle().dossier),
      fichier(TN_FICHIER::IconesDuStyle().fichier),
      disque(TN_FICHIER::IconesDuStyle().disque),
      ordinateur(TN_FICHIER::IconesDuStyle().ordinateur) {
  setOptions(DontUseCustomDirectoryIcons);
}

QIcon IconesFichiers::icon(IconType genre) const {
  switch (genre) {
    case Computer:
    case Desktop:
      return ordinateur;
    case Drive:
    case Network:
      return disque;
    case File:
      return fichier;
    case Folder:
    case Trashcan:
      break;
  }
  return dossier;
}

QIcon IconesFichiers::icon(const QFileInfo& info) const {
  if (info.isRoot()) return disque;
  return info.isDir() ? dossier : fichier;
}

QString IconesFichiers::type(const QFileInfo& info) const {
  return avecTypes ? QAbstractFileIconProvider::type(info) : QString();
}

IconesFichiers& IconesFichiersProgramme() {
  static IconesFichiers icones;
  return icones;
}

IconesFichiers& IconesFichiersSansTypes() {
  static IconesFichiers icones(false);
  return icones;
}

void InstallerIconesDialogues() {
  // No icon is ever looked up in the desktop's theme: a theme of no picture, found in the program's
  // own resources, so that a look-up reads no folder. The style then falls back on its built-in
  // pictures, the same on every desktop; the program's own are drawn by the program.
  QIcon::setThemeSearchPaths({QString::fromLatin1(THEME_VIDE)});
  QIcon::setFallbackSearchPaths({QString::fromLatin1(THEME_VIDE)});
  QIcon::setThemeName(QStringLiteral("tarnelio-sans-theme"));
  QIcon::setFallbackThemeName(QStringLiteral("tarnelio-sans-theme"));
  if (dynamic_cast<const TN_FICHIER::StyleIcones*>(QApplication::style()) != nullptr) return;
  // A style of the same name as the application's, which the proxy owns.
  QApplication::setStyle(new TN_FICHIER::StyleIcones(QStyleFactory::create(QApplication::style()->name())));
  // A view that scrolls with no frame of its own (a text read by Tab, a chart) has no edge to mark:
  // its view covers it whole. Reached by the keyboard, a focus frame stands around it.
  QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* nouveau) {
    static QPointer<QFocusFrame> cadre;
    auto* vue = qobject_cast<QAbstractScrollArea*>(nouveau);
    if (vue == nullptr || vue->frameWidth() > 0 || vue->parentWidget() == nullptr ||
        !vue->window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
      if (cadre != nullptr) cadre->setWidget(nullptr);
      return;
    }
    if (cadre == nullptr) {
      cadre = new QFocusFrame(vue);
      cadre->setObjectName(QStringLiteral("CadreFocus"));
    }
    cadre->setWidget(vue);
  });
}

void PreparerIconesDialogues() {
  (void)TN_FICHIER::IconesDuStyle();
  (void)IconesFichiersProgramme();
  (void)IconesFichiersSansTypes();
}

void IconesFixes(QWidget& fenetre) {
  if (auto* dialogue = qobject_cast<QFileDialog*>(&fenetre)) {
    dialogue->setIconProvider(&IconesFichiersProgramme());
    dialogue->setOption(QFileDialog::DontUseCustomDirectoryIcons);
  }
  // The file lists the dialog holds beside its own (the completion of a file name typed in a box).
  for (QFileSystemModel* liste : fenetre.findChildren<QFileSystemModel*>()) {
    if (liste->iconProvider() != &IconesFichiersProgramme())
      liste->setIconProvider(&IconesFichiersSansTypes());
    liste->setOption(QFileSystemModel::DontUseCustomDirectoryIcons);
  }
}

}  // namespace tn
