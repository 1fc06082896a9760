#pragma once
// What kind of number a field holds, which decides how its text is read (files/LectureNombre.h)
// and what a separator may mean in it.

namespace tn {

// What the field holds, which decides what a separator may mean.
enum class GenreNombre {
  Compte,         // a count (units, workers, machines, days): whole
  MontantEntier,  // a sum of money kept whole (a budget in whole units): whole
  Monnaie,        // a sum of money that may have decimals (a price, a budget)
  Decimal,        // a quantity that may have decimals (a capacity, a yield): "1,500" is as
                  // ambiguous as in a sum of money
  Taux,           // a rate, a percentage, a coefficient: its separator is always a decimal one
};

}  // namespace tn
