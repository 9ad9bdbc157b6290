#include "table/high_score.h"

#include <cstring>
#include <vector>

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "foundation/report.h"
#include "kernel/packets.h"
#include "kernel/score_card.h"
#include "table/edit_signature.h"
#include "table/high_score_file.h"
#include "table/play_script.h"

REPORT_SOURCE("HISCORE");

REGISTER_STREAMABLE(HighScore);

namespace {

// The run the displays below take in order: for each record its flag, its
// name (as a pointer) and its score; then the current score.
class TableRun {
 public:
  explicit TableRun(const HighScore::HighScoreRec& table) {
    for (const HighScore::ScoreRec& record : table.records) {
      Put(record.isNew);
      // In the name's place its index: the names travel beside the run.
      Put(uint64_t{names_.size()});
      names_.push_back(&record.name);
      Put(record.score);
    }
    Put(table.current);
  }
  void* Start() { return bytes_; }
  size_t Size() const { return size_; }
  const ObjString* const* Names() const { return names_.data(); }
  size_t NameCount() const { return names_.size(); }

 private:
  template <class T>
  void Put(const T& value) {
    std::memcpy(bytes_ + size_, &value, sizeof value);
    size_ += sizeof value;
  }

  char bytes_[HighScore::kRecords * (sizeof(int32_t) + sizeof(uint64_t) + sizeof(double)) + sizeof(double)];
  size_t size_ = 0;
  std::vector<const ObjString*> names_;
};

}  // namespace

HighScore::HighScore(GameComponent* inner) : GameDecorator(inner) {
  AddOwnMask(kNotifyKind);
  Load();
}

void HighScore::Load() {
  const high_score_file::Table saved = high_score_file::Load(kFileName);
  for (int32_t i = 0; i < kRecords; ++i) {
    table_.records[i].isNew = 0;
    table_.records[i].name = saved[i].name.c_str();
    table_.records[i].score = saved[i].score;
  }
  const ScoreCard* card = ScoreCard::Current();
  table_.current = card != nullptr ? card->Score() : 0.0;
  if (table_.current >= table_.records[kRecords - 1].score) {
    // The new score takes the place of the first entry it reaches; the
    // entries below keep their places.
    for (ScoreRec& record : table_.records) {
      if (record.score > table_.current) continue;
      record.isNew = 1;
      record.score = table_.current;
      record.name = "";
      break;
    }
  } else {
    PlayScript(*this, "End");
  }
  TableRun run(table_);
  BroadcastPkt packet(MessageCode::ValueChanged, run.Start(), run.Size(), run.Names(), run.NameCount());
  Deliver(*this, packet);
}

bool HighScore::Save() const {
  high_score_file::Table saved;
  for (int32_t i = 0; i < kRecords; ++i) {
    saved[i].score = table_.records[i].score;
    saved[i].name = table_.records[i].name.Text();
  }
  return high_score_file::Save(kFileName, saved);
}

void HighScore::OnNotify(NotifyEvent* event) {
  if (event->code != MessageCode::NameEntered) return;
  if (IsNil(event->sender)) return;
  const auto* signature = dynamic_cast<const EditSignature*>(event->sender);
  if (signature == nullptr) return;
  for (ScoreRec& record : table_.records) {
    if (record.isNew == 0) continue;
    record.isNew = 0;
    record.name = signature->PeekText();
  }
  CHECK_TEXT(Save(), "\"hiscore.res\" saved");
  PlayScript(*this, "End");
}

void HighScore::ReadFrom(ObjectInput& in) {
  GameDecorator::ReadFrom(in);
  // A stage that broke here has no displays to show the table.
  if (in.Broken() || IsNil(inner_)) return;
  Load();
}

void HighScore::WriteTo(ObjectOutput& out) const {
  GameDecorator::WriteTo(out);
  CHECK_TEXT(Save(), "\"hiscore.res\" saved");
}
