/*
 * Finds a creation function by class name, so that an object can be made from a name alone.
 * StreamableRegistrar objects enter their class into the one StreamableFactory when constructed
 * and take it out when destroyed. Entries are FunctionAssociation objects in a Set, searched with
 * a temporary entry that carries just the name.
 */
#include "foundation/factory.h"

#include <cstring>

#include "foundation/obj_string.h"
#include "foundation/report.h"

REPORT_SOURCE("FACTORY");

// Hashes the text, not the pointer, to agree with IsEqual: equal names at different addresses must
// give the same hash.
uint32_t FunctionAssociation::HashValue() const {
  return ObjString::HashOf(name_, static_cast<uint32_t>(std::strlen(name_)));
}

bool FunctionAssociation::IsEqual(const Object& other) const {
  const auto* association = dynamic_cast<const FunctionAssociation*>(&other);
  return association != nullptr && std::strcmp(name_, association->name_) == 0;
}

void FunctionAssociation::PrintOn(std::ostream&) const {}

Object* FunctionAssociation::Clone() const {
  PRECONDITION(false);
  return NILOBJECT;
}

StreamableFactory& StreamableFactory::Instance() {
  // Never destroyed: registrars unregister while the program ends.
  static StreamableFactory* factory = new StreamableFactory();
  return *factory;
}

void StreamableFactory::Register(CreationFunction create, const char* className) {
  auto* association = new FunctionAssociation(className, create);
  // Add answers the entry now in the set; if that is another one, the name was already taken and
  // the new entry belongs to nobody.
  if (Add(association) != association) delete association;
}

void StreamableFactory::Unregister(const char* className) {
  // The null creation function does no harm here, since hashing and comparing use the name alone.
  FunctionAssociation probe(className, nullptr);
  Object* entry = Detach(probe);
  if (entry != NILOBJECT) delete entry;
}

const FunctionAssociation* StreamableFactory::Entry(const char* className) const {
  FunctionAssociation probe(className, nullptr);
  Object* entry = Find(probe);
  return entry == NILOBJECT ? nullptr : static_cast<const FunctionAssociation*>(entry);
}

bool StreamableFactory::IsRegistered(const char* className) const { return Entry(className) != nullptr; }

Object* StreamableFactory::Create(const char* className) {
  const FunctionAssociation* createobject = Entry(className);
  if (!CHECK_TEXT(createobject != nullptr, "createobject != ZERO")) return NILOBJECT;
  return createobject->Create();
}

// Only the pointer to the name is kept, here and in the entry, so the text must outlive both.
StreamableRegistrar::StreamableRegistrar(const char* className, CreationFunction create) : name_(className) {
  StreamableFactory::Instance().Register(create, className);
}

StreamableRegistrar::~StreamableRegistrar() { StreamableFactory::Instance().Unregister(name_); }
