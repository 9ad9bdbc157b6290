/*
 * Copies an object and remembers the copy, so that an object met again during the same outermost
 * call gets the same copy. Calls nested inside Clone share the map, which the outermost call
 * creates and deletes.
 */
#include "foundation/dictionary.h"
#include "foundation/object.h"

namespace {

int nesting = 0;
// Alive only during an outermost copy.
IdentityMap* copies = nullptr;

}  // namespace

Object* CloneObject(const Object* source) {
  if (nesting++ == 0) {
    copies = new IdentityMap();
    copies->ValueRef(*NILOBJECT) = NILOBJECT;
  }
  auto* key = const_cast<Object*>(source);
  Object* copy = copies->Lookup(*key);
  if (copy == NILOBJECT && source != NILOBJECT) {
    copy = source->Clone();
    copies->ValueRef(*key) = copy;
  }
  if (--nesting == 0) {
    delete copies;
    copies = nullptr;
  }
  return copy;
}
