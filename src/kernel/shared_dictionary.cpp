/*
 * Empties a dictionary whose entries may share parts, by collecting the distinct objects in an
 * identity set and deleting them from there.
 */
#include "kernel/shared_dictionary.h"

#include <memory>

#include "foundation/pairs.h"

namespace shared_dictionary {

void Gather(Object& object, IdentitySet& into) {
  if (&object != NILOBJECT) into.Add(&object);
}

void GatherPair(Object& pair, IdentitySet& into) {
  Gather(pair, into);
  // The set will delete the parts, so the pair must not delete them too.
  if (auto* owner = dynamic_cast<ShouldDeleteObject*>(&pair)) owner->SetOwnsObjects(0);
  auto* both = dynamic_cast<SetOf2*>(&pair);
  if (both == nullptr) return;
  // Keys of string pairs and values of int pairs live inside the pair.
  if (dynamic_cast<PairStringToObj*>(both) == nullptr) Gather(const_cast<Object&>(both->Key()), into);
  if (dynamic_cast<PairObjectToInt*>(both) == nullptr) Gather(*both->Value(), into);
}

void DestroyEntries(MapStringToObj& dictionary, GatherFunction gather) {
  // The extra 1 keeps the requested size above zero for an empty dictionary.
  IdentitySet owned(4 * static_cast<uint32_t>(dictionary.GetItemsInContainer()) + 1);
  SetIterator pairs(dictionary.Pairs());
  while (pairs.HasMore()) {
    Object& pair = *pairs.Next();
    if (auto* owner = dynamic_cast<ShouldDeleteObject*>(&pair)) owner->SetOwnsObjects(0);
    if (auto* named = dynamic_cast<SetOf2*>(&pair)) {
      Object& entry = *named->Value();
      if (&entry != NILOBJECT) gather(entry, owned);
    }
  }
  // The dictionary lets go of its entries before they are deleted, so it is not left pointing at
  // dead objects.
  dictionary.Flush();
  owned.FlushDestroy();
}

}  // namespace shared_dictionary
