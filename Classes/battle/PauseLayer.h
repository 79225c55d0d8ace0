#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Touch;
}

// The pause screen over the battle: give up, resume, or share the game. It takes every
// touch that reaches it, so nothing under it can be played while it is open.
class PauseLayer : public engine::Layer {
  public:
    static constexpr int kBoxTag = 1;
    static constexpr int kTitleTag = 1;
    static constexpr int kMenuTag = 2;
    static constexpr int kGameEndLabelTag = 3;
    static constexpr int kResumeLabelTag = 4;
    static constexpr int kTweetLabelTag = 5;

    static PauseLayer* create();
    bool init() override;

    void pressGameEndBtn(engine::Ref* sender);
    void pressResumeGameBtn(engine::Ref* sender);
    void pressTweetBtn(engine::Ref* sender);

    bool touchBegan(engine::Touch* touch) override;

  protected:
    PauseLayer() = default;

  private:
    engine::Node* addButton(engine::Node* menu, const char* picture,
                            void (PauseLayer::*press)(Ref*), engine::Point position,
                            const char* caption, int labelTag, float labelX);
};
