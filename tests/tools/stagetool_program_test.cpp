/*
 * Runs the stagetool program as a separate process and checks its exit status, output and error
 * text. The fixture gives each test its own directory, writes the input files there and catches
 * both output streams in files. Inputs come from the sample builders, either whole or with bytes
 * changed or cut off.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "samples.h"

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

struct Result {
  int status;
  std::string out;
  std::string err;
};

class StagetoolProgram : public ::testing::Test {
 protected:
  // Process id and test name together keep tests that run at the same time out of each other's
  // files.
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("stagetool_test_" + std::to_string(::getpid()) + "_" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

  std::string WriteFile(const std::string& name, const std::string& bytes) const {
    std::ofstream(PathOf(name), std::ios::binary) << bytes;
    return PathOf(name);
  }

  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // Takes the program from the directory in JADEFLIP_BIN, or from the current one if that is
  // unset. The command goes through the shell, so callers put their own quotes around paths in
  // args. Each run overwrites the stdout and stderr files, and the result therefore carries their
  // contents.
  Result Run(const std::string& args) const {
    const char* bin = std::getenv("JADEFLIP_BIN");
    const std::string program = std::string(bin ? bin : ".") + "/stagetool";
    const std::string command =
        "'" + program + "' " + args + " >'" + PathOf("stdout") + "' 2>'" + PathOf("stderr") + "'";
    int raw = std::system(command.c_str());
    // The exit status is defined only for a normal exit. Otherwise the result is -1, which none of
    // the tests expects.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(PathOf("stdout")), ReadFile(PathOf("stderr"))};
  }

  std::filesystem::path dir_;
};

TEST_F(StagetoolProgram, DumpsTheWorkedExampleAndBuildsTheSameBytes) {
  const std::string res = WriteFile("worked.res", WorkedExample());
  Result dump = Run("dump '" + res + "'");
  ASSERT_EQ(dump.status, 0) << dump.err;
  for (const char* part : {"object List @1 {", "object PairStringToObj @2 {", "chars \"abc\"", "ref @2"}) {
    EXPECT_THAT(dump.out, HasSubstr(part));
  }
  const std::string text = WriteFile("worked.txt", dump.out);
  Result build = Run("build '" + text + "' -o '" + PathOf("rebuilt.res") + "'");
  ASSERT_EQ(build.status, 0) << build.err;
  EXPECT_EQ(ReadFile(PathOf("rebuilt.res")), WorkedExample());
}

// The edited offsets belong to the byte layout of WorkedExample and must be found again if it
// changes. Index 1 is the first letter of "List", index 9 lies in the element count, and index 43
// lies in the back-reference, which then names object 9 in a file with far fewer.
TEST_F(StagetoolProgram, BrokenObjectFilesEndWithTheGamesReportAndStatusOne) {
  const std::string worked = WorkedExample();
  std::string unknownClass = worked;
  unknownClass[1] = 'X';  // "Xist"
  std::string hugeCount = worked;
  hugeCount[9] = '\x7f';
  std::string badIndex = worked;
  badIndex[43] = '\x09';
  const struct {
    const char* what;
    std::string bytes;
    const char* report;
  } cases[] = {
      {"empty", "", "Check failed: magic == LEFT_BRACKET, file OBJECTIO, line "},
      {"truncated", worked.substr(0, 30), "Check failed: magic == RIGHT_BRACKET, file OBJECTIO, line "},
      {"truncated before the end", worked.substr(0, worked.size() - 1),
       "Check failed: magic == RIGHT_BRACKET, file OBJECTIO, line "},
      {"unknown class", unknownClass, "Check failed: createobject != ZERO, file FACTORY, line "},
      {"huge count", hugeCount, "Check failed: in.Holds(count, 1), file CONTAINR, line "},
      {"bad back-reference", badIndex,
       "Precondition violated: (index >= 0) && (index < GetItemsInContainer()), file ORDCOLCT, line "},
      {"garbage after an object", worked + "x", "Check failed: magic == LEFT_BRACKET, file OBJECTIO, line "},
  };
  for (const auto& c : cases) {
    const std::string path = WriteFile("broken.res", c.bytes);
    Result r = Run("dump '" + path + "'");
    EXPECT_EQ(r.status, 1) << c.what;
    EXPECT_THAT(r.err, StartsWith(c.report)) << c.what;
    // A sanitizer build would print its own report on a bad memory access, so this asks for an
    // orderly refusal.
    EXPECT_THAT(r.err, Not(HasSubstr("Sanitizer"))) << c.what;
    // Nothing may be printed before the error is found, even where the first object is intact.
    EXPECT_EQ(r.out, "") << c.what;
  }
}

// The list itself is @1 and nothing else has been written when the third line asks for @7.
TEST_F(StagetoolProgram, MalformedTextIsNamedByFileAndLine) {
  const std::string text = WriteFile("bad.txt", "object List {\n  count: int32 1\n  element: ref @7\n}\n");
  Result r = Run("build '" + text + "' -o '" + PathOf("out.res") + "'");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "stagetool: " + text + ":3: reference @7 to an object not yet written (last is @1)\n");
}

// Two object files, one with its extension in capitals, use three registered classes between them,
// and the text file is passed over.
TEST_F(StagetoolProgram, ClassesListsEveryRegisteredClassWithTheFilesThatUseIt) {
  std::filesystem::create_directories(PathOf("data"));
  WriteFile("data/worked.res", WorkedExample());
  WriteFile("data/ordered.RES", SampleFilesByClass().at("OrderedCollection"));
  WriteFile("data/notes.txt", "not an object file");
  Result r = Run("classes '" + PathOf("data") + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  // Files in name order; members of unregistered classes (the pair's string) are not listed.
  for (const char* line : {"\nList: +ordered.RES worked.res\n", "\nOrderedCollection: +ordered.RES\n",
                           "\nPairStringToObj: +worked.res\n", "\nFlipper: +unused\n", "\n# 3 of [0-9]+ registered"}) {
    EXPECT_THAT(r.out, ::testing::ContainsRegex(line));
  }
  EXPECT_THAT(r.out, Not(HasSubstr("ObjString")));
  EXPECT_THAT(r.out, Not(HasSubstr("notes.txt")));

  WriteFile("data/broken.res", WorkedExample().substr(0, 30));
  r = Run("classes '" + PathOf("data") + "'");
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, StartsWith("stagetool: " + PathOf("data/broken.res") + ": Check failed: magic == RIGHT_BRACKET"));
}

// Status 2 stands for a missing argument, status 1 for a path that was given but cannot be read.
TEST_F(StagetoolProgram, MisuseIsExplained) {
  EXPECT_EQ(Run("dump").status, 2);
  EXPECT_EQ(Run("dump '" + PathOf("missing.res") + "'").status, 1);
  EXPECT_EQ(Run("classes").status, 2);
  const Result missing = Run("classes '" + PathOf("missing") + "'");
  EXPECT_EQ(missing.status, 1);
  EXPECT_THAT(missing.err, StartsWith("stagetool: cannot read the directory " + PathOf("missing")));
}

}  // namespace
