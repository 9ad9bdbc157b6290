// Reading files of many small parts: an object file of n empty lists inside
// one list, a group of n views in falling depth order, and a settings file of
// n empty chunks. Ten times the parts should take about ten times as long.

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "common/ratio_reporter.h"
#include "foundation/list.h"
#include "foundation/object_stream.h"
#include "setup/file_class.h"

namespace {

// Nine bytes each ("List", its NUL and a count of 0), as a stage file's smallest objects.
std::string ListOfEmptyLists(int64_t count) {
  std::string bytes = "[List";
  bytes += '\0';
  auto put = [&bytes](uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>(value >> (8 * i));
  };
  put(static_cast<uint32_t>(count));
  for (int64_t i = 0; i < count; ++i) {
    bytes += "List";
    bytes += '\0';
    put(0);
  }
  return bytes + "]";
}

void BM_ReadObjects(benchmark::State& state) {
  const std::string bytes = ListOfEmptyLists(state.range(0));
  for (auto _ : state) {
    std::istringstream file(bytes);
    ObjectStreamInput reader(file);
    Object* list = reader.ReadObject();
    static_cast<List*>(list)->FlushDestroy();
    delete list;
  }
}
BENCHMARK(BM_ReadObjects)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// A group of n views whose depths fall, each view put at the front as it comes.
std::string GroupOfFallingDepths(int64_t count) {
  std::string bytes = "[GameGroup";
  bytes += '\0';
  auto put = [&bytes](int32_t value) {
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>(static_cast<uint32_t>(value) >> (8 * i));
  };
  auto view = [&put](int32_t z) {
    for (int32_t field : {0, 0, 0, 0, 0, z, 1, 1, 0}) put(field);  // masks, state, x, y, z, size, spare
  };
  view(0);
  put(0);
  put(static_cast<int32_t>(count));
  for (int64_t i = 0; i < count; ++i) {
    bytes += "FillRectView";
    bytes += '\0';
    view(static_cast<int32_t>(count - i));
    put(7);
  }
  return bytes + "]";
}

void BM_ReadGroup(benchmark::State& state) {
  const std::string bytes = GroupOfFallingDepths(state.range(0));
  for (auto _ : state) {
    std::istringstream file(bytes);
    ObjectStreamInput reader(file);
    delete reader.ReadObject();
  }
}
BENCHMARK(BM_ReadGroup)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_OpenSettings(benchmark::State& state) {
  const std::string path = "bench_readers_settings.ini";
  {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    const char magic[4] = {0x12, 0x34, 0, 0};
    file.write(magic, sizeof magic);
    const char emptyChunk[8] = {'N', 'O', 'N', 'E', 0, 0, 0, 0};
    for (int64_t i = 0; i < state.range(0); ++i) file.write(emptyChunk, sizeof emptyChunk);
  }
  for (auto _ : state) {
    FileClass store;
    benchmark::DoNotOptimize(store.Open(path, 0x3412).damaged);
  }
  std::remove(path.c_str());
}
// The largest settings file read holds 1 MiB: 131071 empty chunks.
BENCHMARK(BM_OpenSettings)->Arg(13107)->Arg(131071)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunComparisons(argc, argv,
                               {{"read objects (x10)", "BM_ReadObjects/1000000", "BM_ReadObjects/100000"},
                                {"read group children (x10)", "BM_ReadGroup/100000", "BM_ReadGroup/10000"},
                                {"open settings (x10)", "BM_OpenSettings/131071", "BM_OpenSettings/13107"}},
                               {}, 5, false);
}
