#pragma once
// The program's own icons, drawn from SVG pictures. Reading an SVG picture and drawing it costs far
// more than the icon's few pixels: Qt's SVG engine reads the file when the icon is made, then reads
// and draws it again for every size asked. The sizes the program shows (the window's icon at the
// sizes the window system takes, the dialogs' icons at the size of a small icon) are drawn when the
// program is built, by that same engine (tools/imageprep), and compiled in; any other size, on a
// screen of another pixel density, is drawn from the SVG picture as before. The icon looks the
// same at every size, state and mode as the SVG engine's would.

#include <QIcon>
#include <QString>

namespace tn {

// The icon of the SVG picture at the resource path `svg`, whose sizes drawn at build time are
// compiled in as `:/icones-preparees/<nom>-<size>.px`. Making it reads nothing.
QIcon IconePreparee(const QString& svg, const QString& nom);

}  // namespace tn
