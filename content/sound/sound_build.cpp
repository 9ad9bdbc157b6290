/*
 * Renders the effects in kEffects one after another, each into its own file under dataDir/sound.
 * For each row BuildSounds calls the recipe, passes the raw wave and the row's peak to Finish,
 * lets WauFile put the header before the samples and writes the bytes. The first failure ends the
 * build, and files written before it stay on disk.
 */
#include "sound/sound_build.h"

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string_view>

#include "sound/finish.h"
#include "sound/recipes.h"
#include "sound/sound_names.h"
#include "sound/wau_file.h"

namespace sound {

namespace {

// Peaks: what matters is loudest, what repeats all through a game quietest.
constexpr double kLoud = kTopPeak;
constexpr double kNormal = 0.88;
constexpr double kQuiet = 0.72;

struct Effect {
  const char* name;  // as the stages name it
  Wave (*recipe)();
  double peak;
};

// Row order only decides the order of writing. Two rows with the same name would leave just the
// later sound, since each file is truncated on opening.
constexpr Effect kEffects[] = {
    {kBumper, recipe::Bumper, kNormal},
    {kSlingshot, recipe::Slingshot, kNormal},
    {kFlipperUp, recipe::FlipperUp, kNormal},
    {kFlipperDown, recipe::FlipperDown, kQuiet},
    {kPlungerPull, recipe::PlungerPull, kQuiet},
    {kLaunch, recipe::Launch, kNormal},
    {kDrain, recipe::Drain, kLoud},
    {kTarget, recipe::Target, kNormal},
    {kRollover, recipe::Rollover, kQuiet},
    {kGate, recipe::Gate, kQuiet},
    {kKicker, recipe::Kicker, kNormal},
    {kTeleport, recipe::Teleport, kNormal},
    {kCharge, recipe::Charge, kNormal},
    {kDischarge, recipe::Discharge, kNormal},
    {kPortal, recipe::Portal, kLoud},
    {kExtraBallLit, recipe::ExtraBallLit, kNormal},
    {kExtraLife, recipe::ExtraLife, kLoud},
    {kEnemyHit, recipe::EnemyHit, kNormal},
    {kEnemyDown, recipe::EnemyDown, kNormal},
    {kEnemySpawn, recipe::EnemySpawn, kNormal},
    {kStar, recipe::Star, kNormal},
    {kBossHit, recipe::BossHit, kLoud},
    {kBossDown, recipe::BossDown, kLoud},
    {kBossRoar, recipe::BossRoar, kLoud},
    {kShield, recipe::Shield, kNormal},
    {kCoin, recipe::Coin, kNormal},
    {kMenuMove, recipe::MenuMove, kQuiet},
    {kMenuSelect, recipe::MenuSelect, kNormal},
    {kPause, recipe::Pause, kNormal},
    {kQuestion, recipe::Question, kNormal},
    {kKeyClick, recipe::KeyClick, kQuiet},
    {kBonusTick, recipe::BonusTick, kQuiet},
    {kBonusDone, recipe::BonusDone, kNormal},
    {kReelSpin, recipe::ReelSpin, kNormal},
    {kReelStop, recipe::ReelStop, kNormal},
    {kBingo, recipe::Bingo, kLoud},
    {kNoDice, recipe::NoDice, kNormal},
    {kFireBreath, recipe::FireBreath, kNormal},
    {kGhostWail, recipe::GhostWail, kNormal},
    {kLaser, recipe::Laser, kNormal},
    {kMachine, recipe::Machine, kNormal},
    {kSting, recipe::Sting, kNormal},
    {kThunder, recipe::Thunder, kLoud},
};

// The stages name ".\sound\FILE"; on disk it is sound/FILE.
std::string_view FileName(std::string_view name) { return name.substr(name.rfind('\\') + 1); }

}  // namespace

bool BuildSounds(const std::string& dataDir, std::ostream& errors) {
  const std::filesystem::path dir = std::filesystem::path(dataDir) / "sound";
  std::error_code error;
  // A directory that already exists is no error, so a rebuild passes here; failures arrive in
  // error instead of as an exception.
  std::filesystem::create_directories(dir, error);
  if (error) {
    errors << "sound: cannot create " << dir.string() << ": " << error.message() << '\n';
    return false;
  }
  for (const Effect& effect : kEffects) {
    // The name ".\sound\SE03.WAU" gives SE03.WAU. Without a backslash rfind answers npos, npos + 1
    // wraps to 0 and the whole name is kept.
    const std::filesystem::path path = dir / FileName(effect.name);
    // Binary mode matters: a sample byte equal to a newline would otherwise be expanded on Windows
    // and shift all that follows.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << WauFile(kRate, Finish(effect.recipe(), effect.peak));
    // Flushing here brings buffered write errors to light before the next effect. A failed open
    // shows up too, as the stream stays in its failed state.
    if (!file.flush()) {
      errors << "sound: cannot write " << path.string() << '\n';
      return false;
    }
  }
  return true;
}

}  // namespace sound
