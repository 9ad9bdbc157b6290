#pragma once

#include "foundation/object.h"

// Shares one owned object among several holders.
class ReferenceCount : public Object {
 public:
  explicit ReferenceCount(Object* object) : object_(object), refcount_(1) {}
  explicit ReferenceCount(StreamableInit) {}
  ReferenceCount(const ReferenceCount&) = delete;
  ReferenceCount& operator=(const ReferenceCount&) = delete;
  // Deletes the object; reported while still counted.
  ~ReferenceCount() override;

  Object* Counted() const { return object_; }
  uint32_t Count() const { return refcount_; }
  void Increment() { ++refcount_; }
  // Answers the count left.
  uint32_t Decrement() { return --refcount_; }

  uint32_t HashValue() const override { return object_->HashValue(); }
  void PrintOn(std::ostream& os) const override;
  Object* Clone() const override;
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

 private:
  Object* object_ = NILOBJECT;
  uint32_t refcount_ = 0;
};

// The holders' protocol over one ReferenceCount: copying shares and counts,
// the last holder to go deletes the ReferenceCount and with it the object.
namespace refcount_detail {
ReferenceCount* Read(ObjectInput& in, const char* name);
void Write(ObjectOutput& out, const ReferenceCount* shared, const char* name);
void Release(ReferenceCount* shared);
// Reports, and answers false, when a shared object read is not of the holder's type.
bool CheckType(ObjectInput& in, bool isHoldersType);
}  // namespace refcount_detail

template <class T>
class RefCount {
 public:
  // No shared object yet (a holder made for reading).
  RefCount() = default;
  explicit RefCount(T* object) : shared_(new ReferenceCount(object)) {}
  RefCount(const RefCount& other) : shared_(other.shared_) {
    if (shared_) shared_->Increment();
  }
  RefCount& operator=(const RefCount& other) {
    if (other.shared_) other.shared_->Increment();
    refcount_detail::Release(shared_);
    shared_ = other.shared_;
    return *this;
  }
  ~RefCount() { refcount_detail::Release(shared_); }

  // Takes a new share of the ReferenceCount the stream names.
  void ReadFrom(ObjectInput& in, const char* name) {
    refcount_detail::Release(shared_);
    shared_ = refcount_detail::Read(in, name);
    // One of another class is refused and left where it is: releasing the
    // last share would delete what the stream may still name.
    if (shared_ && !refcount_detail::CheckType(in, dynamic_cast<T*>(shared_->Counted()) != nullptr)) shared_ = nullptr;
  }
  void WriteTo(ObjectOutput& out, const char* name) const { refcount_detail::Write(out, shared_, name); }

  // The shared object, or nullptr when the holder shares nothing.
  T* Get() const { return shared_ ? static_cast<T*>(shared_->Counted()) : nullptr; }
  uint32_t Count() const { return shared_ ? shared_->Count() : 0; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  bool IsSet() const { return shared_ != nullptr; }
  const ReferenceCount* Shared() const { return shared_; }

 private:
  ReferenceCount* shared_ = nullptr;
};
