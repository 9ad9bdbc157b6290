#include "table/menus.h"

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "foundation/report.h"
#include "kernel/game_object_factory.h"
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

constexpr MenuEntry kMenu[SelectStart::kEntries] = {
    {"NewGame", {105, 111}},
    {"Options", {105, 91}},
    {"Credits", {105, 71}},
    {"Exit", {105, 51}},
};

}  // namespace

SelectStart::SelectStart(GameComponent* inner, const SoundEffectTrack& moveSound)
    : GameDecorator(inner), moveSound(moveSound) {
  AddOwnMask(kKeyPressKind);
}

void SelectStart::OnKey(KeyEvent* event) {
  if (event->pressed == 0) return;
  switch (event->code) {
    case scan::kUp:
    case scan::kLeft:
      Select((selection + kEntries - 1) % kEntries);
      break;
    case scan::kDown:
    case scan::kRight:
    case scan::kTab:
    case scan::kSpace:
      Select((selection + 1) % kEntries);
      break;
    case scan::kEnter:
      PlayScript(*this, kMenu[selection].script);
      break;
    default:
      break;
  }
}

void SelectStart::Select(int32_t entry) {
  selection = entry;
  StageHost::Current().PlaySound(moveSound);
  MoveTo(kMenu[selection].cursor);
}

void SelectStart::ReadFrom(ObjectInput& in) {
  GameDecorator::ReadFrom(in);
  in.Member(moveSound, "moveSound");
}

void SelectStart::WriteTo(ObjectOutput& out) const {
  GameDecorator::WriteTo(out);
  out.Member(moveSound, "moveSound");
}

OpenSelect::OpenSelect(GameComponent* inner, OrderedCollection& factories) : GameDecorator(inner) {
  for (int32_t i = 0; i < factories.GetItemsInContainer(); ++i) screens.Add(factories.At(i));
  factories.Flush();
  AddOwnMask(kCommandKind);
}

OpenSelect::~OpenSelect() { screens.FlushDestroy(); }

Object* OpenSelect::Clone() const {
  POSTCONDITION(false);
  return NILOBJECT;
}

void OpenSelect::OnCommand(CommandEvent* event) {
  if (event->command != MessageCode::OpenScreen) return;
  if (Playground* field = Playground::Current()) field->DestroyAll();
  Open(event->value);
}

void OpenSelect::SetOwner(GameComponent* owner) {
  GameDecorator::SetOwner(owner);
  if (!IsNil(owner) && LastSelection() >= 0) Open(LastSelection());
}

void OpenSelect::Open(int32_t index) {
  Playground* field = Playground::Current();
  // A screen number the stage does not have opens nothing.
  if (field == nullptr || index < 0 || index >= screens.GetItemsInContainer()) return;
  auto* factory = dynamic_cast<GameObjectFactory*>(screens.At(index));
  if (!CHECK(factory != nullptr)) return;
  GameComponent* screen = factory->Create(*this, false);
  if (!IsNil(screen)) field->Add(screen);
}

void OpenSelect::ReadFrom(ObjectInput& in) {
  GameDecorator::ReadFrom(in);
  in.OwnedMember(screens, "screens");
}

void OpenSelect::WriteTo(ObjectOutput& out) const {
  GameDecorator::WriteTo(out);
  out.Member(screens, "screens");
}

QuitSelect::QuitSelect(GameComponent* inner) : GameDecorator(inner) { AddOwnMask(kKeyPressKind); }

void QuitSelect::OnKey(KeyEvent* event) {
  if (event->pressed == 0) return;
  ownMask &= ~kKeyPressKind;
  PlayScript(*this, "Quit");
}

QuitYesNo::QuitYesNo(const Rect& rect, const Bitmap& picture) : StillView(rect, picture) {
  mask |= kKeyPressKind;
  state &= ~Shown;
}

void QuitYesNo::OnKey(KeyEvent* event) {
  if (event->pressed == 0) return;
  if (!TestState(Shown)) {
    if (event->code != scan::kEsc) return;
    ++PauseCount();
    SetState(Shown, true);
    return;
  }
  if (event->code != scan::kY && event->code != scan::kN) return;
  --PauseCount();
  SetState(Shown, false);
  if (event->code == scan::kY) {
    CommandPkt leave(MessageCode::EndStage, Code(StageIndex::Title));
    Post(leave);
  }
}
