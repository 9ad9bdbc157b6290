#pragma once

// Small hostile stage files under tests/e2e/hostile, each standing for a
// class of fault fuzzing found, and the first report that refuses each.

struct HostileFile {
  const char* file;
  const char* report;
};

inline constexpr HostileFile kHostileFiles[] = {
    // A decorator whose inner component is itself.
    {"self_inner.stg", "Check failed: an owned object is not one of its owners, file OBJECTIO"},
    // A group holding a decorator whose inner component is the group.
    {"group_cycle.stg", "Check failed: an owned object is not one of its owners, file OBJECTIO"},
    // Two decorators around one component, which both would delete.
    {"shared_inner.stg", "Check failed: an owned object has no other owner, file OBJECTIO"},
    // A spawner's factories, which it deletes, naming the stage's first child.
    {"factory_is_a_child.stg", "Check failed: an owned object has no other owner, file OBJECTIO"},
    // Two animations whose maps of sequences hold one picture, which both would delete.
    {"cel_in_two_maps.stg", "Check failed: an owned object has no other owner, file OBJECTIO"},
    // A beholder watching the decorator it is read inside, whose inner is not there yet.
    {"watches_its_reader.stg", "Check failed: a watched object is read whole, file OBJECTIO"},
    // Named sequences and scripts holding a list where a pair belongs.
    {"list_as_pair.stg", "Check failed: element of a class the collection takes, file CONTAINR"},
    {"list_as_script_pair.stg", "Check failed: element of a class the collection takes, file CONTAINR"},
    // A view placed and sized at the far end of the int32 range.
    {"far_view.stg", "Check failed: position and size within the coordinate limit, file GAMEVIEW"},
    // Tiles 2^31 - 1 columns wide and no row high, in a file of 98 bytes.
    {"wide_empty_tiles.stg", "file MATRICES"},
    // The rest go wrong only after their first report, where a failure handler
    // returns: a group that broke after taking the stage's first child as a
    // shade, deleted before the stage took that child too ...
    {"shade_of_broken_group.stg", "Check failed: createobject != ZERO, file FACTORY"},
    // ... and a list where a map of sequences belongs, refused, then named again.
    {"refused_share_named_again.stg", "Check failed: isHoldersType, file REFCOUNT"},
};
