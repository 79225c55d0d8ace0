#pragma once

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "GameShellTest.h"
#include "support/TestApplication.h"

class BaseEffect;

namespace engine {
class FiniteTimeAction;
class Node;
}  // namespace engine

// Effects playing on a plain field node in the running scene, stepped frame by frame.
// After every frame it notes which effect copies appeared and which sounds played.
class EffectTest : public GameShellTest {
  protected:
    void SetUp() override;

    engine::Node* field() const { return field_; }
    uint64_t frame() { return backend().getFramesStepped(); }
    // The frame, counted from now, in which something due after `seconds` happens.
    static int framesAfter(double seconds) {
        return static_cast<int>(std::ceil(seconds * 60 - 1e-3));
    }

    // A callback action that notes the frame it runs in, in callbackFrames.
    engine::FiniteTimeAction* noteCallback();
    void play(int frames);

    std::vector<uint64_t> callbackFrames;
    // Effect copies by sheet name: a copy counts once, when it first shows.
    std::map<std::string, int> copiesMade;
    // The frames each sound played in.
    std::map<std::string, std::vector<uint64_t>> soundFrames;
    // Sounds asked for that are not among the resources.
    std::vector<std::string> missingSounds;
    TestApplication app;

  private:
    struct Sighting {
        const BaseEffect* effect;
        std::string name;
        const void* frameShown;
    };
    void takeCensus();
    void collect(engine::Node* node, std::vector<Sighting>& sightings) const;
    void noteSounds();

    engine::Node* field_ = nullptr;
    std::vector<Sighting> lastSightings_;
    std::size_t soundsSeen_ = 0;
};
