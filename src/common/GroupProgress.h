#pragma once

#include <optional>

// The furthest point of each difficulty group: group 0 keeps it in the unlocked address,
// groups 1 and 2 under "MediumLevels"/"MediumSub" and "HighLevels"/"HighSub". A group's keys
// start when the player first steps into it and advance with its frontier wins.
class GroupProgress {
  public:
    static constexpr int kGroups = 3;

    // Furthest level number and sub-world of a group; none for a group outside 0 .. 2. A group
    // the unlocked address has reached or passed without keys of its own (a store written before
    // they were kept) reads as that address.
    static std::optional<int> FurthestLevel(int group);
    static std::optional<int> FurthestSubWorld(int group);
    // Whether the player has stepped into the group (group 0 always).
    static bool Reached(int group);

    // A campaign win, with the address won and the address it leads to.
    struct Win {
        int world = 0, subWorld = 0, level = 0;
        bool atFrontier = false;  // the level was its group's furthest, as the win began
        bool packEnd = false;
        int nextWorld = 0, nextSubWorld = 0, nextLevel = 0;
    };
    // A frontier win moves its group's level to the next one, and at a pack end its sub-world
    // to the next pack. A win that steps into the next group starts that group at the new
    // address unless the group is already further.
    static void RecordWin(const Win& win);

  private:
    static void Set(int group, int subWorld, int level);
};
