/*
 * Counts the holders of one owned object and rebuilds that count when streamed. WriteTo stores the
 * object but not the count, so a ReferenceCount read back starts at 0 and Read adds one for each
 * holder. Release takes a share away and deletes at 0, the state the destructor demands.
 */
#include "foundation/reference_count.h"

#include <ostream>

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "foundation/report.h"

REPORT_SOURCE("REFCOUNT");

REGISTER_STREAMABLE(ReferenceCount);

ReferenceCount::~ReferenceCount() {
  PRECONDITION_TEXT(refcount_ == 0, "_refcount == 0");
  if (object_ != NILOBJECT) delete object_;
}

void ReferenceCount::PrintOn(std::ostream& os) const { os << "{" << *object_ << ", " << refcount_ << "}"; }

Object* ReferenceCount::Clone() const {
  PRECONDITION(false);
  return NILOBJECT;
}

void ReferenceCount::ReadFrom(ObjectInput& in) { object_ = in.ReadOwned("object"); }

void ReferenceCount::WriteTo(ObjectOutput& out) const { out.WriteObject(object_, "object"); }

namespace refcount_detail {

ReferenceCount* Read(ObjectInput& in, const char* name) {
  Object* object = in.ReadShared(name);
  // A share refused where it was read is reported there.
  if (object == NILOBJECT && in.Broken()) return nullptr;
  auto* shared = dynamic_cast<ReferenceCount*>(object);
  if (!CHECK(shared != nullptr)) {
    // The stream is marked bad as well, because the code goes on when the failure handler returns.
    in.SetState(ObjectIO::StreamBad);
    return nullptr;
  }
  shared->Increment();
  return shared;
}

void Write(ObjectOutput& out, const ReferenceCount* shared, const char* name) {
  out.WriteObject(shared ? static_cast<const Object*>(shared) : NILOBJECT, name);
}

void Release(ReferenceCount* shared) {
  // With two holders the count goes 2, 1, 0, and the second call deletes.
  if (shared != nullptr && shared->Decrement() == 0) delete shared;
}

bool CheckType(ObjectInput& in, bool isHoldersType) {
  if (CHECK(isHoldersType)) return true;
  in.SetState(ObjectIO::StreamBad);
  return false;
}

}  // namespace refcount_detail
