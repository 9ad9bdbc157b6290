#pragma once

#include "foundation/set.h"

using CreationFunction = Object* (*)();

// One entry of the class factory: a class name and how to make an object of
// that class for reading from a stream.
class FunctionAssociation : public Object {
 public:
  FunctionAssociation(const char* className, CreationFunction create) : name_(className), create_(create) {}

  const char* Name() const { return name_; }
  Object* Create() const { return create_(); }

  uint32_t HashValue() const override;
  bool IsEqual(const Object& other) const override;
  void PrintOn(std::ostream& os) const override;
  Object* Clone() const override;

 private:
  const char* name_;
  CreationFunction create_;
};

// Maps class names to creation functions. The first registration of a name
// stays in force. There is one, made on the first registration.
class StreamableFactory : public Set {
 public:
  static StreamableFactory& Instance();

  void Register(CreationFunction create, const char* className);
  void Unregister(const char* className);
  // A new object of the class, or NILOBJECT (reported) when the name is unknown.
  Object* Create(const char* className);
  bool IsRegistered(const char* className) const;

 private:
  StreamableFactory() : Set(kDefaultRequest) {}
  const FunctionAssociation* Entry(const char* className) const;
};

// Registers a class before main and unregisters it when the program ends.
class StreamableRegistrar {
 public:
  StreamableRegistrar(const char* className, CreationFunction create);
  ~StreamableRegistrar();
  StreamableRegistrar(const StreamableRegistrar&) = delete;
  StreamableRegistrar& operator=(const StreamableRegistrar&) = delete;

 private:
  const char* name_;
};

// At namespace scope in the class's source file: REGISTER_STREAMABLE(List);
// The class needs a constructor taking StreamableInit, and lives in the global
// namespace: its stream name is its full C++ name. Programs link the library
// whole (jadeflip_link, jadeflip_program) so that the registrars
// of classes that no code names are kept.
#define REGISTER_STREAMABLE(Class)                                                \
  static const StreamableRegistrar registrarOf##Class(ClassNameOf(typeid(Class)), \
                                                      []() -> Object* { return new Class(streamableInit); })
