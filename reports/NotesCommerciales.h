#pragma once
// The analysis notes that end the commercial section: short sentences, each given only when the
// year's figures call for it, on the firm's sales (demand taken from other firms, stock-outs), on
// each product's market (consumers left waiting, weak advertising, prices that push customers to
// a substitute) and on the firm's solvency.

#include <string>
#include <vector>

namespace tn {

struct NoteAnalyse {
  int besoin = 1;                   // lines the note needs on its page
  std::vector<std::string> lignes;  // one text per report line
};

// The notes of the firm for the year AnneeCourante, in the order they are printed.
std::vector<NoteAnalyse> NotesAnalyseCommerciale(int entreprise);

// The month (1 to 12) in which a product ran out, its sales against the demand it won reaching the
// stock's end; 0 when it did not run out.
int MoisRupture(float ventes, float demande, float stock);

}  // namespace tn
