#pragma once
// A report of a small game drawn on the recording canvas (6 units a character) with the screen
// units (11 a column, 16 a line), and the texts it drew read back row by row.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "model/GameData.h"
#include "reports/FormatNombres.h"
#include "reports/Rapport.h"
#include "services/GestionnaireMonnaie.h"
#include "tests/support/CanvasEnregistreur.h"
#include "tests/support/GameFixture.h"

namespace tn::test {

class RapportFixture : public GameFixture {
 protected:
  static constexpr float UX = UNITE_X_ECRAN;
  static constexpr float HL = HAUTEUR_LIGNE_ECRAN;

  void SetUp() override {
    GameFixture::SetUp();
    NombreEntreprises = 2;
    AnneeInitiale = 2025;
    AnneeCourante = 3;
    // Without a language loaded the pages' separator would be the locale's: "." stands for it.
    DefinirSeparateurDecimal('.');
    rapport.monnaie = nullptr;
  }
  void TearDown() override {
    DefinirSeparateurDecimal(std::nullopt);
    GameFixture::TearDown();
  }

  // The display currency worth two units of the reference one.
  void AfficherEnMonnaieDouble() {
    double_.AjouteMonnaie("Euro", "EUR", 0);
    double_.AjouteMonnaie("Demi", "D", 1);
    double_.SetTaux("Demi", "Euro", 2);
    double_.SetMonnaieReference(0);
    double_.SetMonnaieCourante(1);
    ASSERT_EQ(double_.VersMonnaieCourante(1000), 2000);
    rapport.monnaie = &double_;
  }

  // The texts drawn on each pixel row, left to right, rows from the top.
  std::map<int, std::vector<std::string>> Rangees() const {
    std::map<int, std::vector<std::pair<int, std::string>>> parRangee;
    for (const Trace& t : canvas.DeType(Trace::Type::Texte))
      parRangee[t.points[0].y].push_back({t.points[0].x, t.texte});
    std::map<int, std::vector<std::string>> rangees;
    for (auto& [y, textes] : parRangee) {
      std::stable_sort(textes.begin(), textes.end(),
                       [](const auto& a, const auto& b) { return a.first < b.first; });
      for (const auto& [x, texte] : textes) rangees[y].push_back(texte);
    }
    return rangees;
  }
  // The texts of the report line `ligne`.
  std::vector<std::string> Rangee(float ligne) const {
    const auto rangees = Rangees();
    const auto it = rangees.find(Pixel(ligne, HL));
    return it == rangees.end() ? std::vector<std::string>{} : it->second;
  }
  // Every text drawn, in drawing order.
  std::vector<std::string> Textes() const {
    std::vector<std::string> textes;
    for (const Trace& t : canvas.DeType(Trace::Type::Texte)) textes.push_back(t.texte);
    return textes;
  }
  bool ADessine(const std::string& texte) const { return canvas.Texte(texte) != nullptr; }

  CanvasEnregistreur canvas;
  Rapport rapport;
  float haut = -1;
  GestionnaireMonnaie double_;
};

}  // namespace tn::test
