#pragma once
// The alert sound of a key or an entry a field refuses, with its test seam. The number box
// (services/ui/BoiteNombre.h) rings it with a tooltip that says what was refused.

#include <functional>

namespace tn {

// The alert sound of a key or an entry a field refuses.
void Bip();
// Test seam: `son` is called in place of the sound; an empty function restores it.
void DefinirBip(std::function<void()> son);

}  // namespace tn
