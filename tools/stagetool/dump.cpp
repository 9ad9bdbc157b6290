#include "stagetool/dump.h"

#include <algorithm>
#include <cstdint>

#include "foundation/factory.h"
#include "foundation/report.h"
#include "stagetool/tracing_input.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define STAGETOOL_LEAK_CHECKS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define STAGETOOL_LEAK_CHECKS 1
#endif
#ifdef STAGETOOL_LEAK_CHECKS
#include <sanitizer/lsan_interface.h>
#endif

REPORT_SOURCE("STAGTOOL");

namespace {

// The objects a dump creates only carry the reading; which of them own which
// others is the content's business, so they stay until the program ends.
class ObjectsLiveOn {
 public:
#ifdef STAGETOOL_LEAK_CHECKS
  ObjectsLiveOn() { __lsan_disable(); }
  ~ObjectsLiveOn() { __lsan_enable(); }
#endif
};

// Whatever was read must have been there: data that ended inside a field is broken.
void CheckComplete(const ObjectInput& in) {
  CHECK((in.State() & (ObjectIO::OperationFailed | ObjectIO::StreamBad)) == 0);
}

}  // namespace

void DumpObjects(std::istream& binary, std::ostream& text, ClassNames* met) {
  [[maybe_unused]] ObjectsLiveOn live;
  TracingInput in(binary, text);
  do {
    in.ReadObject();
  } while (in.Remaining() > 0 && !in.Broken());
  CheckComplete(in);
  if (met != nullptr) met->insert(in.ClassesMet().begin(), in.ClassesMet().end());
}

bool DumpStage(std::istream& binary, std::ostream& text, ClassNames* met) {
  StreamableFactory& factory = StreamableFactory::Instance();
  if (!factory.IsRegistered(kStageRootClass)) return false;
  [[maybe_unused]] ObjectsLiveOn live;
  TracingInput in(binary, text);
  text << "# stage root " << kStageRootClass << '\n';
  Object* root = factory.Create(kStageRootClass);
  root->ReadFrom(in);
  CheckComplete(in);
  // Bytes after the root are kept, so that build gives the file back whole;
  // taken in blocks, as a byte at a time would ask the stream its length each.
  uint8_t rest[4096];
  for (uint64_t left = in.Remaining(); left > 0; left = in.Remaining()) {
    in.Read(rest, static_cast<uint32_t>(std::min<uint64_t>(left, sizeof rest)));
  }
  in.FlushPending();
  if (met != nullptr) {
    met->insert(kStageRootClass);
    met->insert(in.ClassesMet().begin(), in.ClassesMet().end());
  }
  return true;
}
