/*
 * Puts named access over a string-to-object dictionary whose entries are freed together, at the
 * latest when the registry goes.
 */
#include "shell/resource_registry.h"

#include "foundation/report.h"

REPORT_SOURCE("RESOURCE");

namespace shell {

ResourceRegistry::~ResourceRegistry() { DestroyResources(); }

Object* ResourceRegistry::FindResource(const ObjString& name) const { return Lookup(name); }

void ResourceRegistry::RegisterResource(const ObjString& name, Object* object) {
  const Object* test = Lookup(name);
  // The first object under a name stays; a second is not stored.
  if (!CHECK(test == NILOBJECT)) return;
  Assign(name, object);
}

void ResourceRegistry::DestroyResources() { FlushDestroy(); }

}  // namespace shell
