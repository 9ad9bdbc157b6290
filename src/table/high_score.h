#pragma once

#include <cstdint>

#include "foundation/obj_string.h"
#include "kernel/game_decorator.h"

// The high-score table of "hiscore.res". Loading it makes room for the score
// just played, if it is good enough; the name typed for it is saved.
class HighScore : public GameDecorator {
 public:
  static constexpr int32_t kRecords = 3;
  static constexpr const char* kFileName = "hiscore.res";

  struct ScoreRec {
    int32_t isNew = 0;
    ObjString name;
    double score = 0.0;
  };
  struct HighScoreRec {
    ScoreRec records[kRecords];
    double current = 0.0;
  };

  explicit HighScore(StreamableInit init) : GameDecorator(init) {}
  // Loads the table as one read from a stage does.
  explicit HighScore(GameComponent* inner);
  HighScore(const HighScore& other) = default;

  void OnNotify(NotifyEvent* event) override;
  void ReadFrom(ObjectInput& in) override;
  // Also writes the table to "hiscore.res".
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override { return new HighScore(*this); }

  const HighScoreRec& PeekTable() const { return table_; }

 private:
  void Load();
  bool Save() const;

  HighScoreRec table_;
};
