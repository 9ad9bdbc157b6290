// Every stage file, object file and settings file the project writes, held to
// the bytes it wrote when the list beside this file was made: a change in how
// a class streams its fields shows here as a changed file. A change meant to
// alter the bytes (new content, a new field) updates the list on purpose:
//   JADEFLIP_UPDATE_DIGESTS=1 ctest -R WrittenFilesTest
// rewrites tests/content/written_files.digests from the files as they are now.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "kernel/looking_glass.h"
#include "kernel/playground.h"
#include "platform/port_settings.h"
#include "support/stage_files.h"
#include "support/table_stages.h"
#include "support/temp_dir.h"
#include "table/high_score_file.h"

namespace fs = std::filesystem;

namespace {

fs::path DataDir() {
  const char* dir = std::getenv("JADEFLIP_GAMEDATA");
  return dir != nullptr ? fs::path(dir) : fs::path("gamedata");
}

// FNV-1a, 64 bits: any changed byte changes it.
std::string Digest(const std::string& bytes) {
  uint64_t hash = 0xcbf29ce484222325u;
  for (const char c : bytes) {
    hash ^= static_cast<uint8_t>(c);
    hash *= 0x100000001b3u;
  }
  std::ostringstream text;
  text << std::hex;
  text.width(16);
  text.fill('0');
  text << hash << " " << std::dec << bytes.size();
  return text.str();
}

using Digests = std::map<std::string, std::string>;

// The built data: every stage file and object file.
void AddData(Digests& digests) {
  for (const auto& entry : fs::directory_iterator(DataDir())) {
    const std::string extension = entry.path().extension().string();
    if (extension == ".stg" || extension == ".res") {
      digests["data/" + entry.path().filename().string()] = Digest(ReadFile(entry.path()));
    }
  }
}

// The files the test helpers write for the end-to-end runs, and the files the
// game writes for the player.
void AddWritten(Digests& digests) {
  TempDir dir;
  table_stages::WriteSampleFile("tick.wau");
  stage_files::StageSpec stage = stage_files::Answering(3, 7);
  stage.fills = {{{10, 20, 110, 90}, 40, 2}, {{0, 0, 320, 240}, 9}};
  stage.pictures = {{{50, 60}, {{1, 2, 3}, {4, 5, 6}}, 3}};
  stage.module = "music\\TUNE.MOD";
  stage.repeat = 2;
  stage.sound = "tick.wau";
  stage_files::WriteStage("answering.stg", stage);
  stage_files::WritePauseFile("pause.res", 200);
  table_stages::WriteHighScoreStage("yscore.stg", 15, 4);
  table_stages::WriteChanceStage("chance.stg", 14);
  {
    std::unique_ptr<LookingGlass> glass(table_stages::NewStage(13));
    glass->Add(table_stages::BuildFlipperTable({}));
    stage_files::WriteGlass("table.stg", *glass);
  }
  high_score_file::Table scores;
  scores[0] = {12345.0, "ANN"};
  scores[1] = {678.5, "BO"};
  high_score_file::Save("hiscore.res", scores);
  std::ofstream("jadeflip.ini", std::ios::binary) << platform::DefaultPortSettingsText();
  for (const std::string& name : dir.Names()) {
    if (name != "tick.wau") digests["written/" + name] = Digest(ReadFile(dir.Path() / name));
  }
}

Digests ReadList(const fs::path& path) {
  Digests digests;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const size_t space = line.find(' ');
    digests[line.substr(0, space)] = line.substr(space + 1);
  }
  return digests;
}

void WriteList(const fs::path& path, const Digests& digests) {
  std::ofstream out(path);
  out << "# NAME FNV-1a-64 SIZE of every file tests/content/written_files_test.cpp checks\n";
  for (const auto& [name, digest] : digests) out << name << " " << digest << "\n";
}

TEST(WrittenFilesTest, EveryWrittenFileKeepsItsBytes) {
  Digests now;
  AddData(now);
  AddWritten(now);
  const fs::path list = JADEFLIP_DIGEST_LIST;
  if (std::getenv("JADEFLIP_UPDATE_DIGESTS") != nullptr) {
    WriteList(list, now);
    GTEST_SKIP() << "wrote " << now.size() << " digests to " << list;
  }
  SCOPED_TRACE("a change meant to alter the bytes: JADEFLIP_UPDATE_DIGESTS=1 ctest -R WrittenFilesTest");
  const Digests kept = ReadList(list);
  ASSERT_FALSE(kept.empty()) << list << " holds no digests";
  for (const auto& [name, digest] : kept) {
    const auto found = now.find(name);
    if (found == now.end()) {
      ADD_FAILURE() << name << " is no longer written";
    } else {
      EXPECT_EQ(found->second, digest) << name << " changed its bytes";
    }
  }
  for (const auto& [name, digest] : now) {
    EXPECT_TRUE(kept.contains(name)) << name << " is written but not in " << list;
  }
}

}  // namespace
