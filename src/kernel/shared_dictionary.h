#pragma once

#include "foundation/dictionary.h"
#include "foundation/set.h"

// Named entries that animated components share among their copies. A stage
// file may reach one cel or command from several entries, and its pairs carry
// whatever ownership flags their writer chose, so the last holder collects
// every distinct object first and deletes each exactly once.
namespace shared_dictionary {

// Adds the parts of one entry (a value of the dictionary) to `into`.
using GatherFunction = void (*)(Object& entry, IdentitySet& into);

// Adds a pair and the objects it holds by reference; the pair stops owning them.
void GatherPair(Object& pair, IdentitySet& into);
// Adds an object unless it is NILOBJECT.
void Gather(Object& object, IdentitySet& into);

// Deletes every entry's parts once and leaves the dictionary empty.
void DestroyEntries(MapStringToObj& dictionary, GatherFunction gather);

}  // namespace shared_dictionary
