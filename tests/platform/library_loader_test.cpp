/*
 * Loads a real shared module through the Windows-style loader calls, looks up its exports and
 * calls them, and checks that a missing library, export or handle is reported as a failure.
 */
#include "platform/library_loader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(LibraryLoaderTest, LoadsAModuleByItsDosNameAndFindsItsExports) {
  std::string pattern = (fs::temp_directory_path() / "loaderXXXXXX").string();
  fs::path directory = mkdtemp(pattern.data());
  fs::path old = fs::current_path();
  // Copied under a mixed-case name, so that loading "viddrv.dll" succeeds only if the name is
  // matched without regard to case.
  fs::copy_file(TEST_MODULE_PATH, directory / "VidDrv.DLL");
  fs::current_path(directory);

  HMODULE module = LoadLibraryA("viddrv.dll");
  ASSERT_NE(module, nullptr);
  // The cast must agree with the export's real signature, since the loader returns an untyped
  // address.
  auto capability = reinterpret_cast<int (*)()>(GetProcAddress(module, "Capability"));
  ASSERT_NE(capability, nullptr);
  EXPECT_EQ(capability(), 1);
  auto powerOn = reinterpret_cast<int (*)(const void*)>(GetProcAddress(module, "PowerOn"));
  ASSERT_NE(powerOn, nullptr);
  EXPECT_EQ(powerOn(nullptr), 7);
  EXPECT_EQ(GetProcAddress(module, "ShutDown"), nullptr);
  // The function pointers above must not be called after this.
  EXPECT_TRUE(FreeLibrary(module));

  EXPECT_EQ(LoadLibraryA("missing.dll"), nullptr);
  EXPECT_FALSE(FreeLibrary(nullptr));
  fs::current_path(old);
  fs::remove_all(directory);
}

}  // namespace
}  // namespace platform
