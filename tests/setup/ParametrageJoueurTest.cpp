#include "setup/ParametrageJoueur.h"

#include <gtest/gtest.h>

#include <string>

#include "model/Defaults.h"
#include "model/GameData.h"
#include "model/Utf8.h"
#include "platform/Canvas.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// A game of `n` firms with the colours and styles of a new game.
class Personnalisation : public test::GameFixture {
 protected:
  void Jeu(int n) {
    NombreEntreprises = n;
    for (int i = 0; i < NB_ENTREPRISES_MAX; ++i) {
      CouleurEntreprise[i] = PaletteCouleurs[i];
      NomEntreprise[i] = "Entreprise " + std::to_string(i + 1);
      InfoEntreprise[i] = "";
    }
  }
};

TEST_F(Personnalisation, NewGameColoursAreTheFirstTenSwatchesAndEveryShownStyleIsOffered) {
  // The new-game defaults and the palette must agree, or a new game's firms mark no swatch.
  InitialiserParametresPartie();
  for (int i = 0; i < NB_ENTREPRISES_MAX; ++i) EXPECT_EQ(CouleurEntreprise[i], PaletteCouleurs[i]) << i;
  EXPECT_EQ(PaletteCouleurs[0], RVB(255, 0, 0));
  EXPECT_EQ(PaletteCouleurs[15], RVB(255, 0, 144));
  // Every code but the clear brush can be chosen, and a new game's styles are all offered.
  for (int code = 0; code < 8; ++code) {
    bool offert = false;
    for (int k = 0; k < NB_STYLES_AFFICHES; ++k) offert = offert || PaletteStyles[k] == code;
    EXPECT_EQ(offert, code != BROSSE_VIDE) << code;
  }
}

TEST_F(Personnalisation, OpeningLabelsTheSwatchesOfTheFirmsInPlayAndMarksTheFirstFirms) {
  Jeu(4);
  ParametrageJoueur p;
  for (int k = 0; k < NB_COULEURS_PALETTE; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(p.TagCouleur(k), k < 4 ? k + 1 : 0);
    EXPECT_EQ(p.CouleurAffichee(k), k == 0);
  }
  p.AfficherEntreprise(2);
  EXPECT_TRUE(p.CouleurAffichee(2));
  EXPECT_FALSE(p.CouleurAffichee(0));
}

TEST_F(Personnalisation, ChoosingTheColourOfASlotNotInPlaySwapsItWithTheFirmsOldColour) {
  Jeu(4);
  ParametrageJoueur p;
  ASSERT_TRUE(p.ChoisirCouleur(5));
  EXPECT_EQ(p.CouleurSlot(0), PaletteCouleurs[5]);
  EXPECT_EQ(p.CouleurSlot(5), PaletteCouleurs[0]);
  EXPECT_EQ(p.TagCouleur(5), 1);
  EXPECT_EQ(p.TagCouleur(0), 0);
  EXPECT_TRUE(p.Valider());
  EXPECT_EQ(CouleurEntreprise[0], PaletteCouleurs[5]);
  EXPECT_EQ(CouleurEntreprise[5], PaletteCouleurs[0]);
  for (int i = 0; i < NB_ENTREPRISES_MAX; ++i)
    for (int j = i + 1; j < NB_ENTREPRISES_MAX; ++j) EXPECT_NE(CouleurEntreprise[i], CouleurEntreprise[j]);
}

TEST_F(Personnalisation, ASwatchHeldByAFirmInPlayCannotBeChosen) {
  Jeu(4);
  ParametrageJoueur p;
  p.AfficherEntreprise(1);
  for (int k : {1, 0, 3}) {  // its own colour, then other firms'
    SCOPED_TRACE(k);
    EXPECT_FALSE(p.ChoisirCouleur(k));
  }
  // The refusal is said, naming the firm that holds the colour; its own colour needs no word.
  test::ServicesDeTest services{"00"};
  EXPECT_EQ(p.RefusCouleur(1), "");
  for (int k : {0, 3}) {
    SCOPED_TRACE(k);
    EXPECT_EQ(p.RefusCouleur(k), Composer(Msg("ParametrageJoueur_CouleurPrise"), {NomEntreprise[k]}));
    EXPECT_NE(p.RefusCouleur(k).find(NomEntreprise[k]), std::string::npos);
  }
  EXPECT_EQ(p.RefusCouleur(12), "");
  for (int i = 0; i < NB_ENTREPRISES_MAX; ++i) EXPECT_EQ(p.CouleurSlot(i), PaletteCouleurs[i]);
  // A free swatch no slot holds: only the shown firm changes.
  EXPECT_TRUE(p.ChoisirCouleur(12));
  EXPECT_EQ(p.CouleurSlot(1), PaletteCouleurs[12]);
  for (int i : {0, 2, 3, 4, 5, 6, 7, 8, 9}) EXPECT_EQ(p.CouleurSlot(i), PaletteCouleurs[i]);
}

TEST_F(Personnalisation, TwoFirmsWithOneColourLabelItWithTheHigherFirm) {
  Jeu(4);
  CouleurEntreprise[3] = PaletteCouleurs[1];  // firms 2 and 4, as a game file may hold them
  ParametrageJoueur p;
  EXPECT_EQ(p.TagCouleur(1), 4);
  EXPECT_EQ(p.TagCouleur(3), 0);
  p.AfficherEntreprise(1);
  EXPECT_TRUE(p.CouleurAffichee(1));
  EXPECT_FALSE(p.ChoisirCouleur(1));
  p.AfficherEntreprise(0);
  EXPECT_FALSE(p.ChoisirCouleur(1));
  EXPECT_EQ(p.CouleurSlot(0), PaletteCouleurs[0]);
}

TEST_F(Personnalisation, AColourOutsideThePaletteMarksNoSwatchAndAnyFreeOneCanBeChosen) {
  Jeu(3);
  CouleurEntreprise[0] = RVB(1, 2, 3);
  ParametrageJoueur p;
  for (int k = 0; k < NB_COULEURS_PALETTE; ++k) {
    EXPECT_FALSE(p.CouleurAffichee(k)) << k;
    EXPECT_NE(p.TagCouleur(k), 1) << k;
  }
  EXPECT_EQ(p.TagCouleur(0), 0);
  // Swatch 0 is free now; slot 0's odd colour goes nowhere else, for no slot not in play held red.
  EXPECT_TRUE(p.ChoisirCouleur(0));
  EXPECT_EQ(p.CouleurSlot(0), PaletteCouleurs[0]);
  EXPECT_TRUE(p.ChoisirCouleur(7));
  EXPECT_EQ(p.CouleurSlot(0), PaletteCouleurs[7]);
  EXPECT_EQ(p.CouleurSlot(7), PaletteCouleurs[0]);
}

TEST_F(Personnalisation, StylesAreSharedAndOnlyTheShownFirmsPanelIsSelected) {
  Jeu(3);
  StyleEntreprise[0] = BROSSE_PLEINE;
  StyleEntreprise[1] = BROSSE_CROIX_DIAGONALE;
  StyleEntreprise[2] = BROSSE_VIDE;  // from a game file: no panel offers it
  ParametrageJoueur p;
  EXPECT_EQ(p.StyleSelectionne(), 0);
  p.AfficherEntreprise(1);
  EXPECT_EQ(p.StyleSelectionne(), 1);  // the shown diagonal cross, not the hidden last entry
  p.AfficherEntreprise(2);
  EXPECT_EQ(p.StyleSelectionne(), -1);
  p.ChoisirStyle(0);
  EXPECT_EQ(p.Style(2), BROSSE_PLEINE);
  EXPECT_EQ(p.Style(0), BROSSE_PLEINE);
  p.ChoisirStyle(6);
  EXPECT_EQ(p.Style(2), BROSSE_CROIX);
  p.ChoisirStyle(7);  // never shown, never chosen
  EXPECT_EQ(p.Style(2), BROSSE_CROIX);
}

TEST_F(Personnalisation, EditsOnSeveralTabsReachTheGameDataOnlyWhenAccepted) {
  Jeu(4);
  StyleEntreprise[3] = BROSSE_VERTICALE;
  {
    ParametrageJoueur p;
    p.ModifierNom("Alpha");
    p.ChoisirCouleur(10);
    p.AfficherEntreprise(3);
    p.ModifierInfo("notes");
    p.ChoisirStyle(4);
  }  // dropped: nothing written
  EXPECT_EQ(NomEntreprise[0], "Entreprise 1");
  EXPECT_EQ(CouleurEntreprise[0], PaletteCouleurs[0]);
  EXPECT_EQ(InfoEntreprise[3], "");
  EXPECT_EQ(StyleEntreprise[3], BROSSE_VERTICALE);

  ParametrageJoueur p;
  EXPECT_FALSE(p.Valider()) << "an untouched copy changes nothing";
  p.ModifierNom("Alpha");
  p.AfficherEntreprise(3);
  p.ModifierInfo("notes");
  p.ChoisirStyle(4);
  EXPECT_EQ(p.Nom(0), "Alpha");
  EXPECT_TRUE(p.Valider());
  EXPECT_EQ(NomEntreprise[0], "Alpha");
  EXPECT_EQ(NomEntreprise[3], "Entreprise 4");
  EXPECT_EQ(InfoEntreprise[3], "notes");
  EXPECT_EQ(StyleEntreprise[3], BROSSE_DIAGONALE_DESCENDANTE);
}

TEST_F(Personnalisation, APastedMemoWithLineBreaksIsStoredAsOneLineWithinItsCapacity) {
  Jeu(2);
  std::string colle;
  for (int n = 0; n < 60; ++n) colle += (n % 2 == 0 ? "ligne\r\n\t." : "suite\nfin\x7f.");
  ASSERT_EQ(utf8::NombreCaracteres(colle), 600u);
  ParametrageJoueur p;
  p.ModifierInfo(colle);
  p.Valider();
  const std::string& info = InfoEntreprise[0];
  EXPECT_EQ(utf8::NombreCaracteres(info), CAPACITE_INFO_ENTREPRISE);
  EXPECT_EQ(info.find_first_of("\r\n\t\x7f"), std::string::npos);
  EXPECT_EQ(info.substr(0, 20), "ligne   .suite fin .");
}

TEST(NettoyerTexteEntreprise, ControlCharactersBecomeBlanksAndTheTextIsCutBetweenCharacters) {
  struct Cas {
    const char* texte;
    std::size_t capacite;
    const char* attendu;
  };
  const Cas cas[] = {
      {"Société Générale", 99, "Société Générale"},
      {"a\tb\rc\nd", 99, "a b c d"},
      {"été", 2, "ét"},
      {"\xE2\x80\xA8x", 99, " x"},  // line separator
      {"\xC2\x85x", 99, " x"},      // next line, a C1 control
      {"\xE2\x82\xAC\xE2\x82\xAC", 1, "\xE2\x82\xAC"},
      {"", 5, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(NettoyerTexteEntreprise(c.texte, c.capacite), c.attendu);
  }
}

TEST_F(Personnalisation, ANameIsCutAtItsCapacityWhenItReachesTheGameData) {
  Jeu(2);
  ParametrageJoueur p;
  p.ModifierNom(std::string(150, 'n') + "\n");
  p.Valider();
  EXPECT_EQ(NomEntreprise[0], std::string(CAPACITE_NOM_ENTREPRISE, 'n'));
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
