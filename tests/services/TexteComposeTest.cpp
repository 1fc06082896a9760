#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/TexteCompose.h"

namespace tn {
namespace {
namespace TN_FICHIER {

TEST(Composer, PlaceholdersTakeTheValuesInOrder) {
  struct Cas {
    const char* modele;
    std::vector<ValeurTexte> valeurs;
    const char* attendu;
  };
  const Cas cas[] = {
      {"Voulez-vous vraiment supprimer la monnaie %s ?",
       {"Euro"},
       "Voulez-vous vraiment supprimer la monnaie Euro ?"},
      {"Entreprise %d : %ls", {3, std::string("Alpha")}, "Entreprise 3 : Alpha"},
      {"%i%%, %u", {-12, 7u}, "-12%, 7"},
      {"taux %.2f, %f, %.0f", {2.5, 0.125, 2.5}, "taux 2.50, 0.125000, 2"},
      // A value is written in its own form, whatever the letter asks.
      {"%d et %s", {"texte", 4.5}, "texte et 4.5"},
      // A value that holds a "%" is not read again.
      {"%s puis %s", {"%s", "fin"}, "%s puis fin"},
      // Missing values leave the placeholder visible; extra values are ignored.
      {"%s et %d", {"un"}, "un et %d"},
      {"sans emplacement", {"trop"}, "sans emplacement"},
      // Anything that is not a placeholder is copied.
      {"10 % de hausse, %x, %", {}, "10 % de hausse, %x, %"},
      {"", {}, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.modele);
    EXPECT_EQ(Composer(c.modele, c.valeurs), c.attendu);
  }
}

TEST(Composer, PlaceholderListIgnoresPercentSigns) {
  EXPECT_EQ(Emplacements("%s a %.1f %% de %ld, 10 % x"), (std::vector<std::string>{"%s", "%.1f", "%ld"}));
  EXPECT_TRUE(Emplacements("Aucun").empty());
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
