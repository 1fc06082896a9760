// The sub-contracting lines without a window: building them from the year's tables, the buyer and
// seller kept apart, clearing a line, and the end of entry that writes them back, checks the
// sheet and asks about the sheets never filled in.

#include "orders/LigneSousTraitance.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/GameData.h"
#include "orders/FeuilleOrdre.h"
#include "orders/FinDeSaisie.h"
#include "services/ChampNombre.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/Toolbox.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

class SousTraitance : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    services.AjouterMonnaieDemarrage();
    NombreEntreprises = 5;
    NombreAnnees = 5;
    AnneeCourante = 2;
    webIdPartie = -1;
    for (int e = 0; e < NombreEntreprises; ++e) {
      NomEntreprise[e] = "Firme" + std::to_string(e + 1);
      SAL[e][2] = 1000.0f;  // every sheet looks filled in
    }
  }

  // A pair's cells of a product (0 A, 1 B, 2 C) in the current year.
  static void Contrat(int produit, int b, int s, float q, float p) {
    MatriceSousTraitance* quantites[3] = {&AchatSsTraitA, &AchatSsTraitB, &AchatSsTraitC};
    MatriceSousTraitance* prix[3] = {&PrixSsTraitA, &PrixSsTraitB, &PrixSsTraitC};
    (*quantites[produit])[b][s][AnneeCourante] = q;
    (*prix[produit])[b][s][AnneeCourante] = p;
  }

  struct Lu {
    int acheteur, vendeur;
    std::string quantite, prix;
    bool operator==(const Lu&) const = default;
  };
  static std::vector<Lu> Lire(const SousTraitanceOrdre& st, int produit) {
    std::vector<Lu> lu;
    for (const auto& l : st.Lignes(produit))
      lu.push_back({l->getAcheteur(), l->getVendeur(), l->TexteQuantite(), l->TextePrix()});
    return lu;
  }

  // The end of entry on a sheet shown for firm 0, answering the never-filled question with
  // `reponses` in turn.
  bool Fin(const SousTraitanceOrdre& st, std::vector<ReponseAlerte> reponses = {}) {
    feuille = std::make_unique<FeuilleOrdre>(services.monnaies);
    feuille->FormShow();
    std::size_t k = 0;
    return BouttonFinClick(*feuille, st, [&](const std::string& message, const std::string&) {
      ++questions;
      messages.push_back(message);
      return k < reponses.size() ? reponses[k++] : ReponseAlerte{Reponse::Oui, false};
    });
  }

  test::ServicesDeTest services{std::string("00")};
  test::FauxDialogues dialogues;
  std::unique_ptr<FeuilleOrdre> feuille;
  int questions = 0;
  std::vector<std::string> messages;
};

TEST_F(SousTraitance, TheListsOfferEveryFirmThenTheAnimator) {
  const std::vector<std::string> attendu = {"1 - Firme1", "2 - Firme2", "3 - Firme3",
                                            "4 - Firme4", "5 - Firme5", "Animateur"};
  EXPECT_EQ(PartiesSousTraitance(), attendu);
}

TEST_F(SousTraitance, AYearWithoutContractsGetsOneBlankLinePerProduct) {
  SousTraitanceOrdre st(services.monnaies);
  st.Construire();
  for (int p = 0; p < 3; ++p) {
    SCOPED_TRACE(p);
    ASSERT_EQ(st.Lignes(p).size(), 1u);
    EXPECT_EQ(Lire(st, p), (std::vector<Lu>{{-1, -1, "", ""}}));
    EXPECT_EQ(st.Lignes(p)[0]->Haut(), 70);
  }
  EXPECT_EQ(SousTraitanceOrdre::HautBouton(1), 48 + 50);  // the frame's top + 50
  EXPECT_EQ(SousTraitanceOrdre::HauteurCadre(1), 85);
}

TEST_F(SousTraitance, LinesComeBuyerMajorThenSellerWithTheAnimatorLast) {
  Contrat(1, 5, 0, 7, 3);  // the animator buys
  Contrat(1, 1, 5, 100, 30);
  Contrat(1, 1, 0, 4, 0);  // a price of 0: an empty field
  Contrat(1, 0, 3, 9, 12);
  Contrat(1, 2, 2, 1, 1);   // the same party on both sides is shown all the same
  Contrat(1, 3, 4, 0, 12);  // no quantity: not shown
  Contrat(0, 0, 1, 5, 5);
  SousTraitanceOrdre st(services.monnaies);
  st.Construire();
  const std::vector<Lu> attendu = {{0, 3, "9", "12"}, {1, 0, "4", ""},  {1, 5, "100", "30"},
                                   {2, 2, "1", "1"},  {5, 0, "7", "3"}, {-1, -1, "", ""}};
  EXPECT_EQ(Lire(st, 1), attendu);
  EXPECT_EQ(Lire(st, 0), (std::vector<Lu>{{0, 1, "5", "5"}, {-1, -1, "", ""}}));
  EXPECT_EQ(st.Lignes(1)[4]->Haut(), 50 + 20 * 5);
}

TEST_F(SousTraitance, EveryStoredContractGetsALine) {
  for (int stockes : {15, 20, 36}) {
    SCOPED_TRACE(stockes);
    for (int b = 0; b <= 5; ++b)
      for (int s = 0; s <= 5; ++s) Contrat(1, b, s, b * 6 + s < stockes ? 10.0f : 0.0f, 2.0f);
    SousTraitanceOrdre st(services.monnaies);
    st.Construire();
    // All pairs stored: no room left for a blank line, and the add button adds nothing.
    const std::size_t lignes = stockes < 36 ? stockes + 1 : 36;
    EXPECT_EQ(st.Lignes(1).size(), lignes);
    const LigneSousTraitance* ajoutee = st.BoutonPlusSousTraitanceClick(1);
    EXPECT_EQ(ajoutee == nullptr, stockes == 36);
  }
}

TEST_F(SousTraitance, ABuyerAndASellerStayApart) {
  LigneSousTraitance ligne(1, 0, -1, -1, "", "");
  EXPECT_EQ(ligne.CBAcheteurChange(2), 2);
  EXPECT_EQ(ligne.CBVendeurChange(2), -1);  // a new line: back to nothing
  EXPECT_EQ(ligne.CBVendeurChange(4), 4);
  EXPECT_EQ(ligne.CBVendeurChange(2), 4);  // back to its previous choice
  EXPECT_EQ(ligne.CBAcheteurChange(4), 2);
  EXPECT_EQ(ligne.CBAcheteurChange(5), 5);
  EXPECT_EQ(ligne.getAcheteur(), 5);
  EXPECT_EQ(ligne.getVendeur(), 4);
}

TEST_F(SousTraitance, ClearingAsksAndOnlyYesBlanksTheLineInPlace) {
  LigneSousTraitance ligne(3, 1, 0, 5, "100", "30");
  dialogues.Repondre({Reponse::Non});
  EXPECT_FALSE(ligne.BoutonSupprimerClick(dialogues));
  EXPECT_EQ(ligne.getAcheteur(), 0);
  EXPECT_EQ(ligne.getQuantite(), 100);
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].parDefaut, Reponse::Non);

  dialogues.Repondre({Reponse::Oui});
  EXPECT_TRUE(ligne.BoutonSupprimerClick(dialogues));
  EXPECT_EQ(ligne.getAcheteur(), -1);
  EXPECT_EQ(ligne.getVendeur(), -1);
  EXPECT_EQ(ligne.TexteQuantite(), "");
  EXPECT_EQ(ligne.TextePrix(), "");
  EXPECT_EQ(ligne.Rang(), 3);
  // After clearing, the same firm on both sides is still refused.
  EXPECT_EQ(ligne.CBAcheteurChange(0), 0);
  EXPECT_EQ(ligne.CBVendeurChange(0), -1);
}

// ------------------------------------------------------------------ the end of entry

TEST_F(SousTraitance, ALineIsWrittenAtItsBuyerAndSeller) {
  SousTraitanceOrdre st(services.monnaies);
  st.Construire();
  LigneSousTraitance& ligne = *st.Lignes(0)[0];
  ligne.CBAcheteurChange(1);
  ligne.CBVendeurChange(5);
  ligne.SaisirQuantite("100");
  ligne.SaisirPrix("30");
  EXPECT_TRUE(Fin(st));
  EXPECT_EQ(AchatSsTraitA[1][5][2], 100.0f);
  EXPECT_EQ(PrixSsTraitA[1][5][2], 30.0f);
  EXPECT_TRUE(feuille->OrdresModifies);
}

TEST_F(SousTraitance, ALaterLineOfTheSamePairReplacesTheEarlier) {
  SousTraitanceOrdre st(services.monnaies);
  for (auto [q, p] : {std::pair{"10", "5"}, {"20", "7"}}) st.Ajouter(1, 0, 2, q, p);
  Fin(st);
  EXPECT_EQ(AchatSsTraitB[0][2][2], 20.0f);
  EXPECT_EQ(PrixSsTraitB[0][2][2], 7.0f);
}

// A line half filled in is never dropped without a word: the end of entry names its product, its
// line and what it lacks, goes back to the first part it lacks, and stores nothing, neither the
// sheet nor any line; closing asks about it as about any typing. A line with both its parties and
// an empty field is refused by that field's name. A blank line, and a stored contract whose price
// of 0 shows as an empty field, are no incomplete lines.
TEST_F(SousTraitance, AnIncompleteLineIsNamedWithWhatItLacksAndNothingIsStored) {
  NomProduitC = "Gamma";
  struct Cas {
    const char* nom;
    int acheteur, vendeur;
    const char* quantite;
    const char* prix;
    std::optional<ChampLigne> refus;  // nothing: the end of entry goes through
    std::vector<const char*> manque;  // what the message lists, in order
    const char* vide = nullptr;       // or the field it names as empty
  };
  const Cas cas[] = {
      {"no seller", 1, -1, "10", "5", ChampLigne::Vendeur, {"Ordre_ST_ManqueVendeur"}},
      {"no buyer", -1, 1, "10", "5", ChampLigne::Acheteur, {"Ordre_ST_ManqueAcheteur"}},
      {"no quantity", 1, 2, "", "5", ChampLigne::Quantite, {}, "Ordre_NomChamp_STQuantite"},
      {"no price", 1, 2, "10", "", ChampLigne::Prix, {}, "Ordre_NomChamp_STPrix"},
      {"a buyer alone",
       0,
       -1,
       "",
       "",
       ChampLigne::Vendeur,
       {"Ordre_ST_ManqueVendeur", "Ordre_ST_ManqueQuantite", "Ordre_ST_ManquePrix"}},
      {"a quantity alone",
       -1,
       -1,
       "10",
       "",
       ChampLigne::Acheteur,
       {"Ordre_ST_ManqueAcheteur", "Ordre_ST_ManqueVendeur", "Ordre_ST_ManquePrix"}},
      {"a blank line", -1, -1, "", "", std::nullopt, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Contrat(2, 3, 4, 7, 0);  // a stored contract at a price of 0: an empty price field, untouched
    SousTraitanceOrdre st(services.monnaies);
    st.Construire();
    ASSERT_EQ(st.Lignes(2).size(), 2u);
    LigneSousTraitance& ligne = *st.Lignes(2)[1];
    ligne.CBAcheteurChange(c.acheteur);
    ligne.CBVendeurChange(c.vendeur);
    ligne.SaisirQuantite(c.quantite);
    ligne.SaisirPrix(c.prix);
    st.Lignes(2)[0]->SaisirQuantite("8");  // a whole contract changed beside it
    struct Refus {
      const LigneSousTraitance* ligne;
      ChampLigne champ;
      std::string message, titre;
    };
    std::vector<Refus> refus;
    st.refuserChamp = [&](const LigneSousTraitance& l, ChampLigne champ, const std::string& message,
                          const std::string& titre) {
      refus.push_back({&l, champ, message, titre});
    };
    EXPECT_TRUE(st.NonEcrites()) << "closing asks about it";
    EXPECT_EQ(Fin(st), !c.refus);
    if (!c.refus) {
      EXPECT_TRUE(refus.empty());
      EXPECT_EQ(AchatSsTraitC[3][4][2], 8.0f);
      continue;
    }
    ASSERT_EQ(refus.size(), 1u);
    EXPECT_EQ(refus[0].ligne, &ligne);
    EXPECT_EQ(refus[0].champ, *c.refus);
    if (c.vide != nullptr) {
      EXPECT_EQ(refus[0].message,
                MessageChampIllisible(
                    Composer(Msg(c.vide), {NomProduitC, 2}), "",
                    *c.refus == ChampLigne::Prix ? st.PlagePrix() : SousTraitanceOrdre::PlageQuantite()));
      EXPECT_EQ(refus[0].titre, Msg("Ordre_SaisieInvalide_Title"));
    } else {
      // "…, ligne 2 : il manque le vendeur, la quantité achetée et le prix unitaire."
      std::string liste;
      for (std::size_t k = 0; k < c.manque.size(); ++k)
        liste += (k == 0                     ? ""
                  : k + 1 == c.manque.size() ? Msg("Ordre_ST_ManqueEt")
                                             : Msg("Ordre_ST_ManqueVirgule")) +
                 Msg(c.manque[k]);
      EXPECT_EQ(refus[0].message, Composer(Msg("Ordre_ST_LigneIncomplete"), {NomProduitC, 2, liste}));
      EXPECT_EQ(refus[0].titre, Msg("Ordre_ST_LigneIncomplete_Title"));
    }
    // Nothing written: the stored contract as it was, no other.
    for (int b = 0; b <= 5; ++b)
      for (int s = 0; s <= 5; ++s) EXPECT_EQ(AchatSsTraitC[b][s][2], b == 3 && s == 4 ? 7.0f : 0.0f);
    EXPECT_FALSE(feuille->OrdresModifies);
  }
}

TEST_F(SousTraitance, AClearedContractIsGoneAndTheYearIsComputedAgain) {
  Contrat(0, 1, 2, 50, 9);
  Contrat(0, 3, 4, 0, 12);     // a price without a quantity: not shown, and kept
  AchatSsTraitA[1][2][3] = 8;  // another year stays
  SousTraitanceOrdre st(services.monnaies);
  st.Construire();
  dialogues.Repondre({Reponse::Oui});
  ASSERT_TRUE(st.Lignes(0)[0]->BoutonSupprimerClick(dialogues));
  EXPECT_TRUE(Fin(st));
  EXPECT_EQ(AchatSsTraitA[1][2][2], 0.0f);
  EXPECT_EQ(PrixSsTraitA[1][2][2], 0.0f);
  EXPECT_EQ(PrixSsTraitA[3][4][2], 12.0f);
  EXPECT_EQ(AchatSsTraitA[1][2][3], 8.0f);
  EXPECT_TRUE(feuille->OrdresModifies);
}

TEST_F(SousTraitance, AnUntouchedContractKeepsItsValuesExactly) {
  Contrat(0, 0, 1, 12.5f, 7.25f);  // fractions from an order file
  SousTraitanceOrdre st(services.monnaies);
  st.Construire();
  Fin(st);
  EXPECT_EQ(AchatSsTraitA[0][1][2], 12.5f);
  EXPECT_EQ(PrixSsTraitA[0][1][2], 7.25f);
}

TEST_F(SousTraitance, APriceIsTypedInTheDisplayCurrencyAndHeldInTheReference) {
  GestionnaireMonnaie& m = services.monnaies;
  m.AjouteMonnaie("Franc", "F", 1);
  m.SetTaux("Franc", m.GetNom(0), 2.0f);
  m.SetMonnaieCourante(1);
  const float une = m.VersMonnaieCourante(1.0f);
  ASSERT_NE(une, 1.0f);
  Contrat(0, 0, 1, 10, 100);
  SousTraitanceOrdre st(services.monnaies);
  st.Construire();
  EXPECT_EQ(st.Lignes(0)[0]->TextePrix(), FormaterPrixConverti(100 * une, SeparateurDecimal(), false));
  st.Lignes(0)[0]->SaisirPrix("300");
  Fin(st);
  EXPECT_FLOAT_EQ(PrixSsTraitA[0][1][2], 300 / une);
}

// A contract's price in another display currency holds to the order form's floor: 0 or at least
// the reference cent. Where one reference cent shows as two display cents, 0.01 is refused, named
// with the prices the field takes, and nothing is written.
TEST_F(SousTraitance, AConvertedContractPriceStoresZeroOrAtLeastTheReferenceCent) {
  GestionnaireMonnaie& m = services.monnaies;
  m.AjouteMonnaie("Franc", "F", 1);
  m.SetMonnaieCourante(1);
  struct Cas {
    float francsParUnite;  // francs one reference unit is worth
    const char* tape;
    std::optional<float> stocke;  // nothing: refused
  };
  for (const Cas& c : {Cas{1.3f, "0.01", 0.01f}, Cas{1.3f, "0.00", 0.0f}, Cas{2.0f, "0.01", std::nullopt},
                       Cas{2.0f, "0.02", 0.01f}}) {
    SCOPED_TRACE(std::string(c.tape) + " at " + std::to_string(c.francsParUnite));
    m.SetTaux("Franc", m.GetNom(0), c.francsParUnite);
    Contrat(0, 0, 1, 10, 100);
    SousTraitanceOrdre st(services.monnaies);
    st.Construire();
    std::vector<std::string> refus;
    st.refuserChamp = [&](const LigneSousTraitance&, ChampLigne champ, const std::string& message,
                          const std::string&) {
      EXPECT_EQ(champ, ChampLigne::Prix);
      refus.push_back(message);
    };
    st.Lignes(0)[0]->SaisirPrix(c.tape);
    if (c.stocke) {
      EXPECT_TRUE(st.ChampsLisibles());
      st.Ecrire();
      EXPECT_EQ(PrixSsTraitA[0][1][2], *c.stocke);
      continue;
    }
    EXPECT_FALSE(st.ChampsLisibles());
    EXPECT_TRUE(st.NonEcrites());
    ASSERT_EQ(refus.size(), 1u);
    EXPECT_EQ(refus[0], MessagePrixConvertiIllisible(Composer(Msg("Ordre_NomChamp_STPrix"), {NomProduitA, 1}),
                                                     c.tape, st.PlagePrix(), m));
    EXPECT_NE(refus[0].find(std::string("0") + SeparateurDecimal() + "02"), std::string::npos);
  }
}

TEST_F(SousTraitance, ARefusedSheetStoresNothingAndKeepsTheFormOpen) {
  SousTraitanceOrdre st(services.monnaies);
  st.Ajouter(0, 0, 1, "10", "5");
  feuille = std::make_unique<FeuilleOrdre>(services.monnaies);
  feuille->FormShow();
  feuille->validerSaisie = [] { return false; };
  feuille->Saisir("EditQPA", "77");
  EXPECT_FALSE(BouttonFinClick(*feuille, st, {}));
  EXPECT_EQ(QPA[0][2], 0.0f);
  EXPECT_EQ(AchatSsTraitA[0][1][2], 0.0f);
  // A web game on a past turn closes all the same, with nothing stored.
  ModuleWeb = 1;
  webIdPartie = 3;
  TourWeb = 3;
  EXPECT_TRUE(BouttonFinClick(*feuille, st, {}));
  EXPECT_EQ(QPA[0][2], 0.0f);
  EXPECT_TRUE(dialogues.demandes.empty()) << "the end of entry asks nothing of its own";
}

// "Fin de saisie" is the animator's act of ending the entry: what is typed, on the sheet or on a
// contract line, is checked and stored without a question. Leaving without that act (the close box,
// "Retour au menu principal") asks about it, and the box closed without a choice goes back to the
// sheet with nothing checked, stored or computed.
TEST_F(SousTraitance, TheEndOfEntryStoresWhatIsTypedAndOnlyLeavingAsksAboutIt) {
  struct Cas {
    const char* nom;
    bool feuilleTapee, ligneTapee;
  };
  for (const Cas& c : {Cas{"a field of the sheet", true, false}, Cas{"a contract line", false, true},
                       Cas{"both", true, true}, Cas{"nothing", false, false}}) {
    SCOPED_TRACE(c.nom);
    const bool tape = c.feuilleTapee || c.ligneTapee;
    int controles = 0;
    const auto taper = [&](SousTraitanceOrdre& st) {
      st.Construire();
      if (c.ligneTapee) {
        LigneSousTraitance& ligne = *st.Lignes(0)[0];
        ligne.CBAcheteurChange(1);
        ligne.CBVendeurChange(2);
        ligne.SaisirQuantite("40");
        ligne.SaisirPrix("25");
      }
      feuille = std::make_unique<FeuilleOrdre>(services.monnaies);
      feuille->FormShow();
      feuille->validerSaisie = [&] {
        ++controles;
        return true;
      };
      if (c.feuilleTapee) feuille->Saisir("EditSAL", "1200");
      dialogues.demandes.clear();
    };

    // Leaving: the question, whose default and closing both go back to the sheet.
    {
      SousTraitanceOrdre st(services.monnaies);
      taper(st);
      if (tape) dialogues.Fermer();
      EXPECT_EQ(FermerSaisie(*feuille, st, dialogues, {}), !tape);
      ASSERT_EQ(dialogues.demandes.size(), tape ? 1u : 0u);
      if (tape) {
        const auto& question = dialogues.demandes[0];
        EXPECT_EQ(question.boutons, Boutons::OuiNonAnnuler);
        EXPECT_EQ(question.parDefaut, Reponse::Annuler);
        EXPECT_EQ(question.sansEffet, Reponse::Annuler);
        EXPECT_EQ(question.texte, Msg("Ordre_FermerSaisieNonEnregistree") + "\n\n" +
                                      Msg("Ordre_FermerSaisieOui") + "\n" + Msg("Ordre_FermerSaisieNon") +
                                      "\n" + Msg("Ordre_FermerSaisieAnnuler"));
        EXPECT_EQ(controles, 0) << "not even checked";
        EXPECT_EQ(SAL[0][2], 1000.0f);
        EXPECT_EQ(AchatSsTraitA[1][2][2], 0.0f);
        EXPECT_FALSE(feuille->OrdresModifies) << "nothing to compute";
      }
    }

    // Ending: checked and stored, not a question.
    SousTraitanceOrdre st(services.monnaies);
    taper(st);
    controles = 0;
    EXPECT_TRUE(BouttonFinClick(*feuille, st, {}));
    EXPECT_TRUE(dialogues.demandes.empty());
    EXPECT_EQ(controles, c.feuilleTapee ? 1 : 0) << "a sheet nobody typed is left unchecked";
    EXPECT_EQ(SAL[0][2], c.feuilleTapee ? 1200.0f : 1000.0f);
    EXPECT_EQ(AchatSsTraitA[1][2][2], c.ligneTapee ? 40.0f : 0.0f);
    SAL[0][2] = 1000.0f;
    AchatSsTraitA[1][2][2] = 0.0f;
  }
}

// The firms whose sheets look never filled in come in one question that names them, in order.
TEST_F(SousTraitance, SheetsNeverFilledAreAskedAboutInOneQuestionNamingThem) {
  AlerteSaisieIncompleteActive = 1;
  SousTraitanceOrdre st(services.monnaies);
  for (int e : {1, 2, 4}) SAL[e][2] = 0.0f;
  PVC[2][2] = 0.0f;
  EXPECT_TRUE(Fin(st));
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(messages, std::vector<std::string>{Msg("Ordre_ConfirmeSaisieCompletePlusieurs") +
                                               "\n\n2 - Firme2\n3 - Firme3\n5 - Firme5\n\n" +
                                               Msg("Ordre_ConfirmeSaisieComplete2")});

  // A selling price is enough to count as filled in; the sheet shown counts as it is stored. One
  // firm is named in the singular.
  questions = 0;
  messages.clear();
  PVB[1][2] = 5.0f;
  SAL[4][2] = 1000.0f;
  EXPECT_TRUE(Fin(st));
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(messages, std::vector<std::string>{Msg("Ordre_ConfirmeSaisieComplete1") + "\n\n3 - Firme3\n\n" +
                                               Msg("Ordre_ConfirmeSaisieComplete2")});
  SAL[4][2] = 0.0f;

  // No keeps the form open; so does the window closed without a choice (Escape, its close box).
  for (const Reponse reponse : {Reponse::Non, Reponse::Annuler}) {
    questions = 0;
    EXPECT_FALSE(Fin(st, {{reponse, false}}));
    EXPECT_EQ(questions, 1);
  }

  // The box stops every later question, now and at later ends of entry.
  questions = 0;
  EXPECT_TRUE(Fin(st, {{Reponse::Oui, true}}));
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(AlerteSaisieIncompleteActive, 0);
  EXPECT_TRUE(Fin(st));
  EXPECT_EQ(questions, 1);
}

// A sheet looks never filled in when it holds no wage and no selling price at all: any one of the
// four figures alone, a price of B or of C with a wage of 0 included, counts as filled in.
TEST_F(SousTraitance, AWageOrAnyOneProductsPriceAloneCountsAsFilledIn) {
  struct Cas {
    const char* nom;
    float salaire, prixA, prixB, prixC;
    bool vide;
  };
  const Cas cas[] = {
      {"nothing", 0, 0, 0, 0, true},
      {"a wage alone", 900, 0, 0, 0, false},
      {"a price of A alone", 0, 12, 0, 0, false},
      {"a price of B alone", 0, 0, 25, 0, false},
      {"a price of C alone", 0, 0, 0, 40, false},
      {"every figure", 900, 12, 25, 40, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Firm 3's sheet (index 2) takes the case; the others stay filled in by their wage.
    SAL[2][2] = c.salaire;
    PVA[2][2] = c.prixA;
    PVB[2][2] = c.prixB;
    PVC[2][2] = c.prixC;
    EXPECT_EQ(FeuillesVides(), c.vide ? std::vector<int>{2} : std::vector<int>{});
  }
  // Another year's figures count for nothing.
  SAL[2][2] = 0;
  PVA[2][2] = PVB[2][2] = PVC[2][2] = 0;
  PVC[2][1] = 40;
  SAL[2][3] = 900;
  EXPECT_EQ(FeuillesVides(), std::vector<int>{2});
}

TEST_F(SousTraitance, NothingWrittenAndNothingChangedLeavesTheYearAlone) {
  SousTraitanceOrdre st(services.monnaies);
  st.Construire();
  EXPECT_TRUE(Fin(st));
  EXPECT_FALSE(feuille->OrdresModifies);
}

// Closing with a contract field that does not read: the text is unsaved work all the same, so the
// question comes, and Yes refuses the line as the end of entry does instead of writing 0.
TEST_F(SousTraitance, ClosingAsksAboutAFieldThatDoesNotRead) {
  for (const char* texte : {"1 500", "99999999999999999999", "12a"}) {
    SCOPED_TRACE(texte);
    // A new line: read as 0, the text would write what the tables already hold.
    SousTraitanceOrdre st(services.monnaies);
    st.Construire();
    LigneSousTraitance& ligne = *st.Lignes(0)[0];
    ligne.CBAcheteurChange(1);
    ligne.CBVendeurChange(2);
    ligne.SaisirQuantite(texte);
    EXPECT_TRUE(st.NonEcrites());
    std::string refus;
    st.refuserChamp = [&](const LigneSousTraitance&, ChampLigne, const std::string& message,
                          const std::string&) { refus = message; };
    FeuilleOrdre f(services.monnaies);
    f.FormShow();
    test::FauxDialogues questions;
    questions.Repondre({Reponse::Oui});
    EXPECT_FALSE(FermerSaisie(f, st, questions, [](const std::string&, const std::string&) {
      return ReponseAlerte{Reponse::Oui, false};
    }));
    ASSERT_EQ(questions.demandes.size(), 1u);
    EXPECT_EQ(questions.demandes[0].texte.rfind(Msg("Ordre_FermerSaisieNonEnregistree"), 0), 0u);
    EXPECT_FALSE(FermetureSansEffet(f, st)) << "Escape leaves it alone";
    EXPECT_NE(refus.find(texte), std::string::npos) << refus;
    EXPECT_EQ(AchatSsTraitA[1][2][2], 0.0f);
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
