#include "platform/CompressionPdf.h"

#include <zlib.h>

namespace tn {

namespace {
namespace TN_FICHIER {

// The level that replaces zlib's default on this thread; Z_DEFAULT_COMPRESSION: none.
thread_local int niveauImpose = Z_DEFAULT_COMPRESSION;

}  // namespace TN_FICHIER
}  // namespace

CompressionPdfRapide::CompressionPdfRapide() : avant(TN_FICHIER::niveauImpose) {
  TN_FICHIER::niveauImpose = NIVEAU_COMPRESSION_PDF;
}

CompressionPdfRapide::~CompressionPdfRapide() {
  TN_FICHIER::niveauImpose = avant;
}

int NiveauCompressionParDefaut() {
  return TN_FICHIER::niveauImpose;
}

}  // namespace tn

// zlib's `deflateInit` (a macro) calls this with the caller's level; zlib's own definition is
// deflateInit2_ with the window, memory level and strategy below, which are zlib's defaults. Defined
// in the program, it comes before the shared library's for every caller in the process, Qt's
// libraries included.
extern "C" int deflateInit_(z_streamp flux, int niveau, const char* version, int tailleFlux) {
  if (niveau == Z_DEFAULT_COMPRESSION) niveau = tn::TN_FICHIER::niveauImpose;
  return deflateInit2_(flux, niveau, Z_DEFLATED, MAX_WBITS, 8, Z_DEFAULT_STRATEGY, version, tailleFlux);
}
