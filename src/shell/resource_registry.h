#pragma once

#include "foundation/dictionary.h"

namespace shell {

// Objects read from one stage file share expensive data by name through it;
// it owns what is registered.
class ResourceRegistry : public MapStringToObj {
 public:
  ResourceRegistry() = default;
  ~ResourceRegistry() override;

  // The object registered under name, or NILOBJECT.
  Object* FindResource(const ObjString& name) const;
  // Enters a name that is not registered yet; a second one is reported.
  void RegisterResource(const ObjString& name, Object* object);
  // Deletes every entry and its object.
  void DestroyResources();
};

}  // namespace shell
