/*
 * The title menu, the screens it opens and two ways of quitting. SelectStart turns keys into a
 * selection and plays the script named for it, while OpenSelect answers OpenScreen commands by
 * building a screen from its factories into the playground. QuitSelect plays "Quit" on a key
 * press, and QuitYesNo is a hidden picture that pauses the game while it waits for an answer.
 */
#include "table/menus.h"

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "foundation/report.h"
#include "kernel/game_object_factory.h"
#include "kernel/game_state.h"
#include "kernel/looking_glass.h"
#include "kernel/packets.h"
#include "kernel/playground.h"
#include "kernel/stage_host.h"
#include "platform/scan_codes.h"
#include "table/play_script.h"

REPORT_SOURCE("MENUSELE");

REGISTER_STREAMABLE(SelectStart);
REGISTER_STREAMABLE(OpenSelect);
REGISTER_STREAMABLE(QuitSelect);
REGISTER_STREAMABLE(QuitYesNo);

namespace {

struct MenuEntry {
  const char* script;
  Point cursor;
};

// The index is the selection: moving to the next entry lowers the cursor's y by 20, from 111 to
// 51.
constexpr MenuEntry kMenu[SelectStart::kEntries] = {
    {"NewGame", {105, 111}},
    {"Options", {105, 91}},
    {"Credits", {105, 71}},
    {"Exit", {105, 51}},
};

}  // namespace

SelectStart::SelectStart(GameComponent* inner, const SoundEffectTrack& moveSound)
    : GameDecorator(inner), moveSound_(moveSound) {
  AddOwnMask(kKeyPressKind);
}

void SelectStart::OnKey(KeyEvent* event) {
  if (event->pressed == 0) return;
  switch (event->code) {
    case scan::kUp:
    case scan::kLeft:
      // Adding kEntries - 1 steps back without going negative: with four entries, 0 becomes 3 % 4
      // = 3, the last one.
      Select((selection_ + kEntries - 1) % kEntries);
      break;
    case scan::kDown:
    case scan::kRight:
    case scan::kTab:
    case scan::kSpace:
      Select((selection_ + 1) % kEntries);
      break;
    case scan::kEnter:
      PlayScript(*this, kMenu[selection_].script);
      break;
    default:
      break;
  }
}

void SelectStart::Select(int32_t entry) {
  selection_ = entry;
  StageHost::Current().PlaySound(moveSound_);
  MoveTo(kMenu[selection_].cursor);
}

template <class Self, class IO>
void SelectStart::Fields(Self& self, IO& io) {
  StreamBase<GameDecorator>(self, io);
  io.Member(self.moveSound_, "moveSound");
}

void SelectStart::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void SelectStart::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

OpenSelect::OpenSelect(GameComponent* inner, OrderedCollection& factories) : GameDecorator(inner) {
  // Takes the factories over: the pointers are copied, then the caller's collection is emptied
  // without destroying them. The destructor does that later.
  for (int32_t i = 0; i < factories.GetItemsInContainer(); ++i) screens_.Add(factories.At(i));
  factories.Flush();
  AddOwnMask(kCommandKind);
}

OpenSelect::~OpenSelect() { screens_.FlushDestroy(); }

Object* OpenSelect::Clone() const {
  POSTCONDITION(false);
  return NILOBJECT;
}

void OpenSelect::OnCommand(CommandEvent* event) {
  if (event->command != MessageCode::OpenScreen) return;
  // The playground is cleared before the new screen is added, or the new screen would be destroyed
  // with the old.
  if (Playground* field = Playground::Current()) field->DestroyAll();
  Open(event->value);
}

void OpenSelect::SetOwner(GameComponent* owner) {
  GameDecorator::SetOwner(owner);
  // Opens the remembered screen again once the decorator has an owner; a negative lastSelection
  // means there is none, and a nil owner opens nothing.
  if (!IsNil(owner) && GameState::Current().lastSelection >= 0) Open(GameState::Current().lastSelection);
}

void OpenSelect::Open(int32_t index) {
  Playground* field = Playground::Current();
  // A screen number the stage does not have opens nothing.
  if (field == nullptr || index < 0 || index >= screens_.GetItemsInContainer()) return;
  auto* factory = dynamic_cast<GameObjectFactory*>(screens_.At(index));
  if (!CHECK(factory != nullptr)) return;
  GameComponent* screen = factory->Create(*this, false);
  if (!IsNil(screen)) field->Add(screen);
}

template <class Self, class IO>
void OpenSelect::Fields(Self& self, IO& io) {
  StreamBase<GameDecorator>(self, io);
  io.OwnedMember(self.screens_, "screens");
}

void OpenSelect::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void OpenSelect::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

QuitSelect::QuitSelect(GameComponent* inner) : GameDecorator(inner) { AddOwnMask(kKeyPressKind); }

void QuitSelect::OnKey(KeyEvent* event) {
  if (event->pressed == 0) return;
  // Stops listening before the script plays, so further keys do not start "Quit" again.
  ownMask_ &= ~kKeyPressKind;
  PlayScript(*this, "Quit");
}

QuitYesNo::QuitYesNo(const Rect& rect, const Bitmap& picture) : StillView(rect, picture) {
  mask_ |= kKeyPressKind;
  // Starts hidden but already listening for keys, as Esc has to bring it up.
  state_ &= ~Shown;
}

void QuitYesNo::OnKey(KeyEvent* event) {
  if (event->pressed == 0) return;
  if (!TestState(Shown)) {
    if (event->code != scan::kEsc) return;
    // Pausing is counted, so each increase here is matched by one decrease when the question is
    // answered, and pauses from elsewhere stay in force.
    ++GameState::Current().pauseCount;
    SetState(Shown, true);
    return;
  }
  // While the question is shown, only Y and N count; Esc does not close it.
  if (event->code != scan::kY && event->code != scan::kN) return;
  // Both answers lift the pause and hide the picture; Y then also ends the stage, with the title
  // as the next one.
  --GameState::Current().pauseCount;
  SetState(Shown, false);
  if (event->code == scan::kY) {
    CommandPkt leave(MessageCode::EndStage, Code(StageIndex::Title));
    Post(leave);
  }
}
