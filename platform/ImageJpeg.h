#pragma once
// JPEG pictures (the yearly pictures and the pictures of the windows), decoded with libjpeg.

#include <QImage>
#include <string>

namespace tn {

// The picture in the file at `chemin` (UTF-8), in 32-bit RGB, the format a window shows without
// converting it; a null image when the file cannot be read
// or is not a whole JPEG picture. Never throws and never ends the program on a damaged file.
QImage LireImageJpeg(const std::string& chemin);

// The same from bytes in memory.
QImage DecoderImageJpeg(const unsigned char* donnees, std::size_t taille);

// The program's own JPEG picture of that name, compiled into the program; null when it has none.
QImage ImageJpegProgramme(const std::string& nom);

}  // namespace tn
