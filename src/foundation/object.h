#pragma once

#include <cstdint>
#include <iosfwd>
#include <new>
#include <typeinfo>

class ObjectInput;
class ObjectOutput;

// Tag for the constructor the class factory uses: it leaves every field to
// the ReadFrom that follows.
enum StreamableInit { streamableInit };

// The root of every class that can be streamed, collected or copied.
class Object {
 public:
  constexpr Object() = default;
  virtual uint32_t HashValue() const;
  virtual bool IsEqual(const Object& other) const;
  virtual bool IsSortable() const;
  virtual void PrintOn(std::ostream& os) const = 0;
  virtual ~Object() = default;
  virtual void ReadFrom(ObjectInput& in);
  virtual void WriteTo(ObjectOutput& out) const;
  virtual Object* Clone() const = 0;

  // The most derived class's name; it is also the name the factory knows it by.
  const char* NameOf() const;

 protected:
  Object(const Object&) = default;
  Object& operator=(const Object&) = default;
};

// The readable name of a class; the text lives for the whole run.
const char* ClassNameOf(const std::type_info& type);

// The one object that stands for "no object". It cannot be copied, and
// deleting it is reported and leaves it intact.
class Error final : public Object {
 public:
  void PrintOn(std::ostream& os) const override;
  Object* Clone() const override;
  void operator delete(Error* self, std::destroying_delete_t);

 private:
  constexpr Error() = default;
  friend struct NilObjectHolder;
};

extern Object* const NILOBJECT;

std::ostream& operator<<(std::ostream& os, const Object& object);

// Ordered objects; Compare's sign orders them.
class Sortable : public Object {
 public:
  constexpr Sortable() = default;
  bool IsEqual(const Object& other) const override;
  bool IsSortable() const override;
  virtual int32_t Compare(const Sortable& other) const;
};

// Whether object is a T or of a class derived from T.
template <class T>
bool IsA(const Object& object) {
  return dynamic_cast<const T*>(&object) != nullptr;
}

// Copies source for the Clone of an object that holds references: within one
// outermost copy each object is copied once, and NILOBJECT stays NILOBJECT.
Object* CloneObject(const Object* source);
