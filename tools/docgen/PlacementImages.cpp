#include "tools/docgen/PlacementImages.h"

#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>
#include <algorithm>
#include <iostream>
#include <vector>

namespace tn::docgen {

bool PlacerImages(QTextDocument& document, const QString& dossierImages,
                  const std::filesystem::path& source) {
  struct Image {
    int position, longueur;
    QTextImageFormat format;
  };
  std::vector<Image> images;
  for (QTextBlock bloc = document.begin(); bloc.isValid(); bloc = bloc.next())
    for (auto it = bloc.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (fragment.charFormat().isImageFormat())
        images.push_back({fragment.position(), fragment.length(), fragment.charFormat().toImageFormat()});
    }
  bool complet = true;
  // From the last picture back, so that a caption put in leaves the earlier positions as they are.
  std::reverse(images.begin(), images.end());
  for (Image& i : images) {
    const QImage image(dossierImages + i.format.name());
    if (image.isNull()) {
      std::cerr << source.string() << ": no picture " << i.format.name().toStdString() << "\n";
      complet = false;
      continue;
    }
    document.addResource(QTextDocument::ImageResource, QUrl(i.format.name()), image);
    constexpr double LARGEUR_MAX = 460;
    const double largeur = std::min<double>(LARGEUR_MAX, image.width() * 0.6);
    i.format.setWidth(largeur);
    i.format.setHeight(largeur * image.height() / image.width());
    QTextCursor curseur(&document);
    curseur.setPosition(i.position);
    curseur.setPosition(i.position + i.longueur, QTextCursor::KeepAnchor);
    curseur.setCharFormat(i.format);
    // The words in brackets are the picture's caption, which a reader of the page would otherwise
    // never see: they go under it, in the picture's paragraph, so that no page break parts them.
    const QString legende = i.format.property(QTextFormat::ImageAltText).toString().trimmed();
    if (legende.isEmpty()) continue;
    QTextCharFormat italique;
    italique.setFontItalic(true);
    curseur.setPosition(i.position + i.longueur);
    curseur.insertText(QString(QChar::LineSeparator), italique);
    curseur.insertText(legende, italique);
  }
  return complet;
}

}  // namespace tn::docgen
