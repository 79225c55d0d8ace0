#pragma once

// The steps of the first-start tutorial, in the order a player meets them.
enum class TutorialStep : int { welcome, firstStageCleared, slotLevelUp, partyLevelUp };

// What of the first-start tutorial is behind the player. Kept as its own row, so that a
// relaunch at any point, whatever the player tapped before, resumes at the first step not
// done, and a step's gift is stored with the step in one transaction.
struct TutorialProgress {
    bool welcomeSeen = false;
    bool firstStageCleared = false;
    bool slotLevelUpDone = false;
    bool partyLevelUpDone = false;

    // The slot page's step: stage 1-1 cleared, the first symbol level-up still ahead.
    bool atSlotLevelUp() const { return firstStageCleared && !slotLevelUpDone; }
    // The party page's step, which the slot page's leads to.
    bool atPartyLevelUp() const { return slotLevelUpDone && !partyLevelUpDone; }

    // The stored row, or, for a player stored before there was one, what the clears and the
    // levels tell (derived()).
    static TutorialProgress load();
    // A step counts as done once the old rules would never have started it again; a player
    // who has not cleared stage 1-1 has all of it ahead.
    static TutorialProgress derived();
    // Stores the step as done with what was done before; inside an open transaction scope it
    // lands with the rest of the scope. False when nothing was stored.
    static bool markDone(TutorialStep step);
};
