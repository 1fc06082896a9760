#include "platform/CompressionPdf.h"

#include <zlib.h>

namespace tn {

namespace {

// The level that replaces zlib's default on this thread; Z_DEFAULT_COMPRESSION: none.
thread_local int niveauImpose = Z_DEFAULT_COMPRESSION;

}  // namespace

CompressionPdfRapide::CompressionPdfRapide() : avant(niveauImpose) {
  niveauImpose = NIVEAU_COMPRESSION_PDF;
}

CompressionPdfRapide::~CompressionPdfRapide() {
  niveauImpose = avant;
}

int NiveauCompressionParDefaut() {
  return niveauImpose;
}

}  // namespace tn

// zlib's `deflateInit` (a macro) calls this with the caller's level; zlib's own definition is
// deflateInit2_ with the window, memory level and strategy below, which are zlib's defaults. Defined
// in the program, it comes before the shared library's for every caller in the process, Qt's
// libraries included.
extern "C" int deflateInit_(z_streamp flux, int niveau, const char* version, int tailleFlux) {
  if (niveau == Z_DEFAULT_COMPRESSION) niveau = tn::niveauImpose;
  return deflateInit2_(flux, niveau, Z_DEFLATED, MAX_WBITS, 8, Z_DEFAULT_STRATEGY, version, tailleFlux);
}
