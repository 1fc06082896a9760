// Closes the commercial side of the year: stock values and destruction, brand image, turnover.

#include <array>

#include "model/Arithmetic.h"
#include "model/GameData.h"
#include "model/engine/Etapes.h"
#include "model/engine/Parties.h"

namespace tn::moteur {

namespace {
namespace TN_FICHIER {

struct ProduitImage {
  TableauEntrepriseAnnee& ST;
  const float& VALSTOCKAGE;
  const TableauEntrepriseAnnee& LIQUIDER;
  const TableauEntrepriseAnnee& PV;
  const TableauEntrepriseAnnee& VentesReelles;
  const ParEntreprise& NiveauPrix;
  const ParEntreprise& NiveauCommunication;
  const ParEntreprise& NiveauQualite;
  const MatriceSousTraitance& AchatSsTraitCalcule;
  const MatriceSousTraitance& PrixSsTrait;
  TableauEntrepriseAnnee& VariationStock;
  TableauEntrepriseAnnee& VARIATIONDESTOCKDE;
  TableauEntrepriseAnnee& DEPRECIATIONSTOCK;
  TableauEntrepriseAnnee& IMA;
  TableauEntrepriseAnnee& ChiffreDaffaireProduit;
};

// The references are constants: the table is laid out by the compiler, not built at every call.
constexpr std::array<ProduitImage, NB_PRODUITS_MAX> kProduitsImage{{
    {STA, VALSTOCKAGEA, LIQUIDER_A, PVA, VentesReellesA, NiveauPrixA, NiveauCommunicationA, NiveauQualiteA,
     AchatSsTraitACalcule, PrixSsTraitA, VariationStockA, VARIATIONDESTOCKDEA, DEPRECIATIONSTOCKA, IMAA,
     ChiffreDaffaireProduitA},
    {STB, VALSTOCKAGEB, LIQUIDER_B, PVB, VentesReellesB, NiveauPrixB, NiveauCommunicationB, NiveauQualiteB,
     AchatSsTraitBCalcule, PrixSsTraitB, VariationStockB, VARIATIONDESTOCKDEB, DEPRECIATIONSTOCKB, IMAB,
     ChiffreDaffaireProduitB},
    {STC, VALSTOCKAGEC, LIQUIDER_C, PVC, VentesReellesC, NiveauPrixC, NiveauCommunicationC, NiveauQualiteC,
     AchatSsTraitCCalcule, PrixSsTraitC, VariationStockC, VARIATIONDESTOCKDEC, DEPRECIATIONSTOCKC, IMAC,
     ChiffreDaffaireProduitC},
}};

// Brand-image values that replace the levels.
constexpr float IMAGE_FERME_CETTE_ANNEE_ET_LA_SUIVANTE = -1.0f;
constexpr float IMAGE_OUVRE_L_ANNEE_SUIVANTE = -2.0f;
constexpr float IMAGE_STOCK_DETRUIT = -3.0f;

}  // namespace TN_FICHIER
}  // namespace

void ImageChiffreAffaires() {
  const int a = AnneeCourante;
  const auto& produits = TN_FICHIER::kProduitsImage;
  const TN_FICHIER::ProduitImage& A = produits[0];
  const TN_FICHIER::ProduitImage& B = produits[1];
  const TN_FICHIER::ProduitImage& C = produits[2];
  // Cumulated research a firm needs to be offered A, B, C.
  const std::array<Etendu, NB_PRODUITS_MAX> seuilRecherche = {0.0L, X(RECHPRODB),
                                                              X(RECHPRODB) + X(RECHPRODC)};

  for (int i = 0; i < NombreEntreprises; ++i) {
    for (const TN_FICHIER::ProduitImage& P : produits) {
      P.VariationStock[i][a] = Stocker(X(P.ST[i][a]) - X(P.ST[i][a - 1]));
      P.VARIATIONDESTOCKDE[i][a] = Stocker(X(P.VariationStock[i][a]) * X(P.VALSTOCKAGE));
    }
    STOCKS[i][a] = Stocker(X(A.ST[i][a]) * X(A.VALSTOCKAGE) + X(B.ST[i][a]) * X(B.VALSTOCKAGE) +
                           X(C.ST[i][a]) * X(C.VALSTOCKAGE));

    // A destroyed stock is booked apart; the change of stock above is the one before it.
    DEPRECIATIONSTOC[i][a] = 0.0f;
    for (const TN_FICHIER::ProduitImage& P : produits) P.DEPRECIATIONSTOCK[i][a] = 0.0f;
    for (const TN_FICHIER::ProduitImage& P : produits)
      if (P.LIQUIDER[i][a] == 1.0f) {
        P.DEPRECIATIONSTOCK[i][a] = Stocker(X(P.ST[i][a]) * X(P.VALSTOCKAGE));
        P.ST[i][a] = 0.0f;
      }
    DEPRECIATIONSTOC[i][a] =
        Stocker(X(A.DEPRECIATIONSTOCK[i][a]) + X(B.DEPRECIATIONSTOCK[i][a]) + X(C.DEPRECIATIONSTOCK[i][a]));
    STOCKS[i][a] = Stocker(X(STOCKS[i][a]) - X(DEPRECIATIONSTOC[i][a]));

    for (const TN_FICHIER::ProduitImage& P : produits)
      P.IMA[i][a] = Stocker(X(P.NiveauPrix[i]) + X(P.NiveauCommunication[i]) + X(P.NiveauQualite[i]));
    // A product is open to a firm in a year once its cumulated research at the end of the year
    // before reaches the product's threshold.
    for (int p = 0; p < NB_PRODUITS_MAX; ++p) {
      const Etendu seuil = seuilRecherche[p];
      if (X(BUDGETRECHERCHECUMULE[i][a - 1]) < seuil)
        produits[p].IMA[i][a] = X(BUDGETRECHERCHECUMULE[i][a]) >= seuil
                                    ? TN_FICHIER::IMAGE_OUVRE_L_ANNEE_SUIVANTE
                                    : TN_FICHIER::IMAGE_FERME_CETTE_ANNEE_ET_LA_SUIVANTE;
    }
    for (const TN_FICHIER::ProduitImage& P : produits)
      if (P.LIQUIDER[i][a] == 1.0f) P.IMA[i][a] = TN_FICHIER::IMAGE_STOCK_DETRUIT;

    for (const TN_FICHIER::ProduitImage& P : produits)
      P.ChiffreDaffaireProduit[i][a] = Stocker(X(P.VentesReelles[i][a]) * X(P.PV[i][a]));

    // The firm is the seller; the last buyer index is the animator. The income is added to the
    // firm's cell, which is stored at each addition.
    ProduitSsTraitance[i][a] = 0.0f;
    AvecDernierePartie(NombreEntreprises, [&](auto dernier) {
      for (int j = 0; j <= dernier; ++j)
        for (const TN_FICHIER::ProduitImage& P : produits)
          if (P.AchatSsTraitCalcule[j][i][a] > 0.0f)
            ProduitSsTraitance[i][a] = Stocker(X(ProduitSsTraitance[i][a]) +
                                               X(P.AchatSsTraitCalcule[j][i][a]) * X(P.PrixSsTrait[j][i][a]));
    });

    VENTES[i][a] = Stocker(X(A.ChiffreDaffaireProduit[i][a]) + X(B.ChiffreDaffaireProduit[i][a]) +
                           X(C.ChiffreDaffaireProduit[i][a]));
    CA[i][a] = Stocker(X(VENTES[i][a]) + X(ProduitSsTraitance[i][a]));
  }
}

}  // namespace tn::moteur
