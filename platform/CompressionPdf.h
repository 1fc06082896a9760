#pragma once
// The compression of the PDF files the printer writes.
//
// Qt's PDF writer deflates each page's content and each embedded font at zlib's default level,
// which it lets nobody choose, and that deflating cost a report set more than a quarter of its work
// (the pictures, deflated through another of zlib's calls, keep the default). The writer reaches
// zlib through the system's shared library: the program gives its own entry for zlib's
// `deflateInit_`, which the dynamic linker finds first, and which asks zlib for a faster level
// while a `CompressionPdfRapide` lives on the thread. Anywhere else, and for a caller that names a
// level of its own, the entry is zlib's own.

namespace tn {

// zlib's level for the PDF files: the last of zlib's quick levels, which looks for matches without
// weighing them. A report set's streams come out about a fifth larger than at the default level
// (level 1 makes them two fifths larger, for the same work), for less than half its work. The ten
// firms' report set comes to 276 kB for 290 M instructions here, 236 kB for 360 M at the default
// level; the quick levels give 275 kB however far they look (deflateTune), and the levels that weigh
// their matches (4 and up) cost the set 326 M at least: 266 kB at level 4, 243 kB at level 5 for 337 M.
constexpr int NIVEAU_COMPRESSION_PDF = 3;

// While it lives, the streams that the thread's code deflates at zlib's default level are deflated
// at NIVEAU_COMPRESSION_PDF. Nests.
class CompressionPdfRapide {
 public:
  CompressionPdfRapide();
  ~CompressionPdfRapide();
  CompressionPdfRapide(const CompressionPdfRapide&) = delete;
  CompressionPdfRapide& operator=(const CompressionPdfRapide&) = delete;

 private:
  int avant;
};

// The level the thread's code now gets when it asks zlib for its default (zlib's `-1`, or the
// PDF files' level inside a CompressionPdfRapide); for tests.
int NiveauCompressionParDefaut();

}  // namespace tn
