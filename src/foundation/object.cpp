/*
 * Gives objects their default identity, naming and ordering, and defines the shared NILOBJECT. A
 * plain Object equals only itself, while a Sortable equals another of the same class when Compare
 * answers 0. Class names come from the runtime type and are kept in one table for the whole run.
 */
#include "foundation/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "foundation/report.h"

REPORT_SOURCE("OBJECTRT");

uint32_t Object::HashValue() const { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(this)); }

bool Object::IsEqual(const Object& other) const { return this == &other; }

bool Object::IsSortable() const { return false; }

void Object::ReadFrom(ObjectInput&) {}

void Object::WriteTo(ObjectOutput&) const {}

const char* Object::NameOf() const { return ClassNameOf(typeid(*this)); }

// Each type gets one stored text, so callers may compare names by pointer. Map elements do not
// move when the table grows, which keeps earlier answers valid.
const char* ClassNameOf(const std::type_info& type) {
  // Never destroyed: registrars still ask for names while the program ends.
  static auto* names = new std::unordered_map<std::type_index, std::string>;
  auto found = names->find(type);
  if (found != names->end()) return found->second.c_str();
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  // When demangling fails, the raw type name serves instead.
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  return names->emplace(type, std::move(name)).first->second.c_str();
}

std::ostream& operator<<(std::ostream& os, const Object& object) {
  object.PrintOn(os);
  return os;
}

void Error::PrintOn(std::ostream& os) const { os << NameOf() << "\n"; }

Object* Error::Clone() const {
  POSTCONDITION(0);
  return NILOBJECT;
}

void Error::operator delete(Error*, std::destroying_delete_t) {
  // The shared null object outlives everything; deleting it is a mistake
  // that must leave it usable.
  CHECK(0);
}

struct NilObjectHolder {
  static constinit Error nil;
};
// Constant initialization makes the null object ready before the constructors of other static
// objects run.
constinit Error NilObjectHolder::nil;

Object* const NILOBJECT = &NilObjectHolder::nil;

bool Sortable::IsEqual(const Object& other) const {
  // The class must be checked first, since the cast below relies on it.
  if (other.NameOf() != NameOf()) return false;
  return Compare(static_cast<const Sortable&>(other)) == 0;
}

bool Sortable::IsSortable() const { return true; }

// Without an override, objects are ordered by their addresses, in units of 4 bytes.
int32_t Sortable::Compare(const Sortable& other) const {
  const Sortable* test = &other;
  PRECONDITION(test->NameOf() == NameOf());
  auto distance = reinterpret_cast<intptr_t>(this) - reinterpret_cast<intptr_t>(test);
  return static_cast<int32_t>(distance / 4);
}
