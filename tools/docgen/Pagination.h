#pragma once
// How a document's pages are made from its laid-out text: the title at the head of the first page, the
// headings and the ruled tables (MettreEnPage); the page breaks, chosen so that nothing is left alone at the
// foot of a page; and the pages printed with their numbers (Imprimer).

class QPdfWriter;
class QTextDocument;

namespace tn::docgen {

// The title and its summary (what comes before the second level-1 heading) head the first page,
// centred, and the text follows them; the chapters follow on; tables are ruled as the reports
// draw them.
void MettreEnPage(QTextDocument& document);

// Lays `document` out on the writer's pages, chooses the page breaks and prints every page.
void Imprimer(QTextDocument& document, QPdfWriter& pdf);

}  // namespace tn::docgen
