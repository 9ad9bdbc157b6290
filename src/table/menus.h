#pragma once

#include <cstdint>

#include "audio/sound_effect_track.h"
#include "foundation/ordered_collection.h"
#include "kernel/game_decorator.h"
#include "kernel/views.h"

// The title menu's cursor: the arrows move it over four entries, Enter plays
// the chosen entry's script.
class SelectStart : public GameDecorator {
 public:
  static constexpr int32_t kEntries = 4;

  explicit SelectStart(StreamableInit init) : GameDecorator(init), moveSound_(init) {}
  SelectStart(GameComponent* inner, const SoundEffectTrack& moveSound);
  SelectStart(const SelectStart& other) = default;

  void OnKey(KeyEvent* event) override;
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override { return new SelectStart(*this); }

  int32_t PeekSelection() const { return selection_; }

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  void Select(int32_t entry);

  int32_t selection_ = 0;
  SoundEffectTrack moveSound_;
};

// Switches the play field between screens made by its factories: an OpenScreen
// opens screen k; placed into a stage it opens the last selected screen.
class OpenSelect : public GameDecorator {
 public:
  explicit OpenSelect(StreamableInit init) : GameDecorator(init), screens_(init) {}
  // Takes the factories in the collection, which it empties.
  OpenSelect(GameComponent* inner, OrderedCollection& factories);
  OpenSelect(const OpenSelect&) = delete;
  OpenSelect& operator=(const OpenSelect&) = delete;
  ~OpenSelect() override;

  void OnCommand(CommandEvent* event) override;
  void SetOwner(GameComponent* owner) override;
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  // Not supported: reported.
  Object* Clone() const override;

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  void Open(int32_t index);

  OrderedCollection screens_;
};

// Any key leaves the screen: it plays "Quit" once.
class QuitSelect : public GameDecorator {
 public:
  explicit QuitSelect(StreamableInit init) : GameDecorator(init) {}
  explicit QuitSelect(GameComponent* inner);
  QuitSelect(const QuitSelect& other) = default;

  void OnKey(KeyEvent* event) override;
  Object* Clone() const override { return new QuitSelect(*this); }
};

// The quit question: Esc shows it and holds the play field; Y leaves for the
// title, N goes back to the game.
class QuitYesNo : public StillView {
 public:
  explicit QuitYesNo(StreamableInit init) : StillView(init) {}
  // Starts hidden.
  QuitYesNo(const Rect& rect, const Bitmap& picture);
  QuitYesNo(const QuitYesNo& other) = default;

  void OnKey(KeyEvent* event) override;
  Object* Clone() const override { return new QuitYesNo(*this); }
};
