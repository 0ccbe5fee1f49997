#include "progress/GroupLock.h"

#include <array>

#include "HomeFixture.h"
#include "engine/ui/Button.h"

namespace PC = PrefCatalog;

namespace {

using GroupLockTest = HomeFixture;

// A group not yet reached shows its locked face and takes no click; once the player has
// stepped into it, the panel shown again has it open.
TEST_F(GroupLockTest, LockedUntilTheGroupIsReached) {
    root = std::make_unique<engine::Node>("Mode");
    root->SetActive(false);
    std::array<GroupLock*, 2> locks{};
    for (int g = 1; g <= 2; ++g) {
        engine::Node& b = root->AddChild("Group" + std::to_string(g));
        auto& lock = b.AddComponent<GroupLock>();
        lock.group = g;
        lock.button = &b.AddComponent<engine::Button>();
        lock.lockedFace = &b.AddChild("Locked");
        locks[static_cast<std::size_t>(g - 1)] = &lock;
    }
    auto state = [&] {
        std::string s;
        for (GroupLock* l : locks)
            s += (l->locked() ? 'L' : 'o') + std::string(l->button->interactable() ? "+" : "-") +
                 (l->lockedFace->activeSelf() ? "f" : "_");
        return s;
    };
    root->SetActive(true);
    EXPECT_EQ(state(), "L-fL-f") << "a new player";
    PC::SetInt(PC::MediumLevels, 1);  // stepped into the middle group
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(state(), "o+_L-f");
}

}  // namespace
