/*
 * Checks how the registry finds objects by name and who deletes them. A registered object belongs
 * to the registry, which deletes it in DestroyResources or at its own end. An object refused
 * because its name is taken stays with the caller.
 */
#include "shell/resource_registry.h"

#include <gtest/gtest.h>

#include "foundation/obj_string.h"
#include "foundation/report_capture.h"
#include "foundation/tracked.h"

namespace {

using shell::ResourceRegistry;

TEST(ResourceRegistryTest, ANameFindsWhatWasRegisteredUnderIt) {
  ResourceRegistry registry;
  auto* drum = new ObjString("drum");
  registry.RegisterResource(ObjString("drum.wau"), drum);
  EXPECT_EQ(registry.FindResource(ObjString("drum.wau")), drum);
  EXPECT_EQ(registry.FindResource(ObjString("bell.wau")), NILOBJECT);
}

TEST(ResourceRegistryTest, ANameRegisteredTwiceIsReportedAndKeepsTheFirstObject) {
  ResourceRegistry registry;
  auto* first = new ObjString("first");
  auto* second = new ObjString("second");
  registry.RegisterResource(ObjString("drum.wau"), first);
  ReportCapture capture;
  registry.RegisterResource(ObjString("drum.wau"), second);
  ASSERT_EQ(capture.Reports().size(), 1u);
  // A match at position 0 fixes the start of the report and leaves the line number open.
  EXPECT_EQ(capture.Reports()[0].rfind("Check failed: test == NILOBJECT, file RESOURCE, line ", 0), 0u)
      << capture.Reports()[0];
  EXPECT_EQ(registry.FindResource(ObjString("drum.wau")), first);
  delete second;
}

TEST(ResourceRegistryTest, DestroyingTheResourcesDeletesTheirObjects) {
  Tracked::Destroyed() = 0;
  {
    ResourceRegistry registry;
    registry.RegisterResource(ObjString("a"), new Tracked(1));
    registry.RegisterResource(ObjString("b"), new Tracked(2));
    registry.DestroyResources();
    EXPECT_EQ(Tracked::Destroyed(), 2);
    EXPECT_EQ(registry.FindResource(ObjString("a")), NILOBJECT);
    // The name is free again after DestroyResources, and this third object is what takes the count
    // from 2 to 3 when the registry ends.
    registry.RegisterResource(ObjString("a"), new Tracked(3));
  }
  // The registry's own end takes what is still registered with it.
  EXPECT_EQ(Tracked::Destroyed(), 3);
}

}  // namespace
