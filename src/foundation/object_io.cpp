/*
 * Turns a graph of objects into bytes and back, streaming an object's fields once and naming it by
 * index after that. ObjectOutput finds known objects in an identity map; ObjectInput rebuilds the
 * same numbering by listing a new object before reading its fields, with index 0 for NILOBJECT on
 * both sides. Both call the objects' ReadFrom or WriteTo, which come back here for what they refer
 * to, and depth_ shows which call is outermost and handles the brackets. The reader also records
 * how each object is held, and a refused claim sets StreamBad, after which further references read
 * as NILOBJECT.
 */
#include "foundation/object_io.h"

#include <cstring>
#include <memory>

#include "foundation/dictionary.h"
#include "foundation/factory.h"
#include "foundation/ordered_collection.h"
#include "foundation/report.h"

REPORT_SOURCE("OBJECTIO");

namespace {

constexpr int32_t LEFT_BRACKET = '[';
constexpr int32_t RIGHT_BRACKET = ']';
// A class name has at most 127 bytes and its NUL.
constexpr uint32_t kNameSize = 128;
// Far deeper than any stage nests its objects, and shallow enough that
// reading, copying and deleting a tree cannot run out of stack.
constexpr int32_t kMaxDepth = 256;

}  // namespace

ObjectInput::ObjectInput(std::ios& stream)
    : ObjectIO(stream), objects_(std::make_unique<OrderedCollection>()), reportsAtStart_(ReportsMade()) {
  // Entry 0 of all three lists stands for NILOBJECT. The lists grow together, so one index must
  // serve for all of them.
  objects_->Add(NILOBJECT);
  standing_.push_back(Standing::Read);
  owners_.push_back(nullptr);
}

// Defined here because the header only declares OrderedCollection, and unique_ptr needs the whole
// class to delete it.
ObjectInput::~ObjectInput() = default;

int32_t ObjectInput::ObjectsRead() const { return objects_->GetItemsInContainer(); }

bool ObjectInput::Holds(int64_t count, uint32_t width) const {
  if (count < 0) return false;
  uint64_t remaining = Remaining();
  if (width == 0) return true;
  // Dividing avoids the overflow that count * width could have: with 10 bytes left and a width of
  // 4, two items fit and a count of 3 is refused.
  return static_cast<uint64_t>(count) <= remaining / width;
}

void ObjectInput::ReadField(void* data, uint32_t size, FieldKind kind, const char* name) {
  TraceStart();
  Read(data, size);
  TraceField(kind, name);
}

void ObjectInput::Field(int32_t& value, const char* name) { ReadField(&value, sizeof value, FieldKind::Int32, name); }

void ObjectInput::Field(uint32_t& value, const char* name) { ReadField(&value, sizeof value, FieldKind::UInt32, name); }

void ObjectInput::Field(float& value, const char* name) { ReadField(&value, sizeof value, FieldKind::Float32, name); }

void ObjectInput::Field(double& value, const char* name) { ReadField(&value, sizeof value, FieldKind::Float64, name); }

void ObjectInput::Bytes(void* data, uint32_t size, const char* name) { ReadField(data, size, FieldKind::Bytes, name); }

void ObjectInput::Chars(char* text, uint32_t size, const char* name) { ReadField(text, size, FieldKind::Chars, name); }

// A member has no class name and no index, so no back reference can name it. It leaves depth_
// alone too: references it reads count as read by the object around it.
void ObjectInput::Member(Object& member, const char* name) {
  TraceStart();
  TraceMemberBegin(name, member.NameOf());
  member.ReadFrom(*this);
  TraceStart();
  TraceMemberEnd();
}

void ObjectInput::OwnedMember(Object& member, const char* name) {
  // Since Member keeps depth_ as it is, the depth noted by this scope is the one at which the
  // collection reads its elements.
  Owning elements(*this, member, Owning::Elements);
  Member(member, name);
}

// Saves the scope it replaces, so that scopes nest. An Elements scope leaves treeOwner_ in force
// for deeper references, and a Tree scope leaves the elements owner as it was.
ObjectInput::Owning::Owning(ObjectInput& in, const Object& owner, Reach reach)
    : in_(in),
      outerOwner_(reach == Elements ? in.elementsOwner_ : in.treeOwner_),
      outerDepth_(in.elementsDepth_),
      reach_(reach) {
  if (reach == Elements) {
    in.elementsOwner_ = &owner;
    in.elementsDepth_ = in.depth_;
  } else {
    in.treeOwner_ = &owner;
  }
}

// Puts back what the constructor saved. Scopes must therefore end in the reverse order of their
// making, as local variables do.
ObjectInput::Owning::~Owning() {
  if (reach_ == Elements) {
    in_.elementsOwner_ = outerOwner_;
    in_.elementsDepth_ = outerDepth_;
  } else {
    in_.treeOwner_ = outerOwner_;
  }
}

// The calls below differ only in the Hold they pass. A plain reference claims nothing itself, but
// inside an Owning scope ReadReference turns it into an owned one.
Object* ObjectInput::ReadObject(const char* name) { return ReadReference(name, Hold::Reference); }

Object* ObjectInput::ReadOwned(const char* name) { return ReadReference(name, Hold::Owned); }

Object* ObjectInput::ReadChild(const char* name) { return ReadReference(name, Hold::Child); }

Object* ObjectInput::ReadCompanion(const char* name) { return ReadReference(name, Hold::Companion); }

Object* ObjectInput::ReadShared(const char* name) { return ReadReference(name, Hold::Shared); }

Object* ObjectInput::ReadWhole(const char* name) { return ReadReference(name, Hold::Whole); }

Object* ObjectInput::ReadReference(const char* name, Hold hold) {
  // In the game the first report ends the program. Where its handler returns
  // (tests, tools), nothing more is read: an object refused there may be half
  // made or already deleted, and no later reference may reach it.
  if (Broken() || ReportsMade() != reportsAtStart_) {
    SetState(HardFailure);
    return NILOBJECT;
  }
  TraceStart();
  // The outermost reference has depth_ 0, so 256 nested levels pass, 0 to 255. The refusal comes
  // before depth_ is raised, so there is nothing to undo.
  if (!CHECK(depth_ < kMaxDepth)) {
    SetState(StreamBad);
    return NILOBJECT;
  }
  const Object* owner = nullptr;
  if (hold == Hold::Reference) {
    // Must run before depth_ is raised. A collection read as the outermost object reads its
    // elements at depth_ 1, the depth its scope noted, so they are its own; what an element refers
    // to is read at depth_ 2 and goes to the tree owner, if there is one.
    owner = elementsOwner_ != nullptr && depth_ == elementsDepth_ ? elementsOwner_ : treeOwner_;
    if (owner != nullptr) hold = Hold::Owned;
  }
  // Only the outermost reference is bracketed; nested ones follow one another inside.
  if (depth_++ == 0) {
    int32_t magic = Get();
    if (!CHECK(magic == LEFT_BRACKET)) {
      SetState(StreamBad);
      --depth_;
      return NILOBJECT;
    }
  }
  bool created = false;
  Object* object = ReadBody(name, hold, owner, created);
  if (created) TraceStart();
  if (--depth_ == 0) {
    int32_t magic = Get();
    if (!CHECK(magic == RIGHT_BRACKET)) SetState(StreamBad);
  }
  TraceReferenceEnd(created);
  return object;
}

// Reads a NUL-terminated class name and then the object's fields, or an empty name and an int32
// index for a back reference. Sets created once a new object is listed, even if reading its fields
// then fails.
Object* ObjectInput::ReadBody(const char* name, Hold hold, const Object* owner, bool& created) {
  char className[kNameSize];
  uint32_t nameLength = 0;
  for (;;) {
    int32_t c = Get();
    if (c == 0) break;
    // The data ended inside the name: the bracket check reports it.
    if (State() != 0) return NILOBJECT;
    // Keeps a byte for the NUL: the 127th character passes as 126 + 1 < 128, a 128th is refused.
    if (!CHECK(nameLength + 1 < kNameSize)) {
      SetState(StreamBad);
      return NILOBJECT;
    }
    className[nameLength++] = static_cast<char>(c);
  }
  className[nameLength] = '\0';
  if (nameLength == 0) {
    int32_t index = 0;
    Read(&index, sizeof index);
    if ((State() & OperationFailed) != 0) return NILOBJECT;
    TraceReference(name, index);
    Object* object = objects_->At(index);
    // Only index 0 stands for NILOBJECT; the collection reported any other.
    if (object == NILOBJECT && index != 0) SetState(StreamBad);
    // At has already refused an index outside the list, so Claim can use it on standing_ and
    // owners_ unchecked.
    if (object != NILOBJECT && !Claim(index, hold, owner)) return NILOBJECT;
    return object;
  }
  Object* object = StreamableFactory::Instance().Create(className);
  if (object == NILOBJECT) {
    SetState(StreamBad);
    return NILOBJECT;
  }
  const auto index = static_cast<int32_t>(standing_.size());
  // Twice the room each time: a file of many small objects reads in linear time.
  if (objects_->GetItemsInContainer() == objects_->Capacity()) objects_->Reserve(2 * objects_->Capacity());
  // Listed before its fields are read, as the writer numbers an object before writing them.
  // Otherwise a reference back to it from inside would find no entry, and objects nested in it
  // would take its index.
  objects_->Add(object);
  // While this stands, Claim refuses to let anything inside the object own, share or watch it; a
  // plain reference back to it is allowed.
  standing_.push_back(Standing::Reading);
  owners_.push_back(owner);
  created = true;
  TraceObjectBegin(name, className);
  object->ReadFrom(*this);
  // Indexed by Hold, so its order must follow that enum: Reference, Owned, Child, Companion,
  // Whole, Shared.
  constexpr Standing kAfterReading[] = {Standing::Read,      Standing::Owned, Standing::Child,
                                        Standing::Companion, Standing::Read,  Standing::Shared};
  // Looked up again by index, because objects read inside may have made the vector grow and move.
  standing_[index] = kAfterReading[static_cast<size_t>(hold)];
  return object;
}

// Checks a back reference against how the object is already held, and records the new hold if the
// two agree. A refusal leaves the record unchanged and sets StreamBad.
bool ObjectInput::Claim(int32_t index, Hold hold, const Object* owner) {
  Standing& standing = standing_[static_cast<size_t>(index)];
  const Object*& ownedBy = owners_[static_cast<size_t>(index)];
  // Watching takes no ownership, so the standing stays as it is; the object only has to be
  // completely read.
  if (hold == Hold::Whole) {
    if (CHECK_TEXT(standing != Standing::Reading, "a watched object is read whole")) return true;
    SetState(StreamBad);
    return false;
  }
  bool free =
      hold == Hold::Reference || CHECK_TEXT(standing != Standing::Reading, "an owned object is not one of its owners");
  switch (hold) {
    case Hold::Reference:
    case Hold::Whole:
      break;
    case Hold::Shared:
      free = free &&
             CHECK_TEXT(standing == Standing::Read || standing == Standing::Shared, "a shared object has no owner");
      if (free) standing = Standing::Shared;
      break;
    case Hold::Owned:
      // The same owner may list an object twice, but a null owner never matches: two ReadOwned
      // calls outside any scope cannot both take one object.
      free = free && CHECK_TEXT(standing == Standing::Read ||
                                    (standing == Standing::Owned && owner != nullptr && ownedBy == owner),
                                "an owned object has no other owner");
      if (free) {
        standing = Standing::Owned;
        ownedBy = owner;
      }
      break;
    case Hold::Child:
      // One child hold and one companion hold may meet, in either order, and give
      // ChildAndCompanion. No further child or companion hold is accepted after that.
      free = free && CHECK_TEXT(standing == Standing::Read || standing == Standing::Companion,
                                "an owned object has no other owner");
      if (free) standing = standing == Standing::Read ? Standing::Child : Standing::ChildAndCompanion;
      break;
    case Hold::Companion:
      free = free && CHECK_TEXT(standing == Standing::Read || standing == Standing::Child,
                                "a companion is a group's child or not yet owned");
      if (free) standing = standing == Standing::Read ? Standing::Companion : Standing::ChildAndCompanion;
      break;
  }
  if (!free) SetState(StreamBad);
  return free;
}

ObjectOutput::ObjectOutput(std::ios& stream) : ObjectIO(stream), objects_(std::make_unique<IdentityMap>()) {
  // Takes index 0, so the first real object gets 1, as in the reader's list.
  objects_->ValueRef(*NILOBJECT) = new ObjectInt(0);
}

// The body runs before objects_ is destroyed, so the map can still be walked here.
ObjectOutput::~ObjectOutput() {
  // The map owns the indices, not the objects written.
  MapIterator indices(*objects_);
  while (indices.HasMore()) delete indices.Next();
}

void ObjectOutput::Field(int32_t value, const char*) { Write(&value, sizeof value); }
void ObjectOutput::Field(uint32_t value, const char*) { Write(&value, sizeof value); }
void ObjectOutput::Field(float value, const char*) { Write(&value, sizeof value); }
void ObjectOutput::Field(double value, const char*) { Write(&value, sizeof value); }
void ObjectOutput::Bytes(const void* data, uint32_t size, const char*) { Write(data, size); }
void ObjectOutput::Chars(const char* text, uint32_t size, const char*) { Write(text, size); }
void ObjectOutput::Member(const Object& member, const char*) { member.WriteTo(*this); }

void ObjectOutput::WriteObject(const Object* object, const char*) {
  // A missing object is NILOBJECT; a null pointer is written as one after the report.
  if (!PRECONDITION(object != NULL)) object = NILOBJECT;
  if (depth_++ == 0) Put(LEFT_BRACKET);
  auto* key = const_cast<Object*>(object);
  Object* known = objects_->Lookup(*key);
  if (known == NILOBJECT) {
    // The index is the number of objects already in the map.
    auto* index = new ObjectInt(objects_->GetItemsInContainer());
    // Entered before WriteTo, so that an object which reaches itself again is written there as an
    // index instead of recursing without end. The count was taken before this entry was added.
    objects_->ValueRef(*key) = index;
    const char* className = object->NameOf();
    Write(className, static_cast<uint32_t>(std::strlen(className)) + 1);
    object->WriteTo(*this);
  } else {
    // An empty class name marks a back reference. Writing the first object again at the outermost
    // level gives '[', a 0 byte, the int32 1 and ']'.
    Put(0);
    int32_t index = static_cast<ObjectInt*>(known)->Value();
    Write(&index, sizeof index);
  }
  if (--depth_ == 0) Put(RIGHT_BRACKET);
}
