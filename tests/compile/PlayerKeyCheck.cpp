// Compiled, not run: a player parameter key names a stored row, and a name that is not one
// must not build.
#include "data/PlayerKey.h"

#if defined(KAVOSTA_MISSPELT_KEY)
constexpr PlayerKey kKey{"WeakAttackLevel"};
#else
constexpr PlayerKey kKey{"WeakAtackLevel"};
#endif

static_assert(kKey.name()[0] == 'W');
