#pragma once
// Whether a product is open to a firm in the current year: research must have reached the
// product's threshold by the end of the year before. The order form asks these.

namespace tn {

// Product B: the cumulated research budget has reached RECHPRODB.
bool ProduitBDisponible(int i);

// Product C: the cumulated research budget has reached RECHPRODB + RECHPRODC.
bool ProduitCDisponible(int i);

}  // namespace tn
