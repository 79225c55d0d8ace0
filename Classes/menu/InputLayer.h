#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "engine/ui/EditBoxDelegate.h"
#include "kit/NodeState.h"

namespace engine {
class String;
}

// The entry for the id of the friend who invited the player. It takes every touch while
// shown; one send, answered by an alert, and it closes.
class InputLayer : public engine::Layer, public engine::EditBoxDelegate, public NodeState {
  public:
    static constexpr int kTitleTag = 1;
    static constexpr int kEditBoxTag = 2;
    static constexpr int kFrameTag = 3;
    static constexpr int kButtonMenuTag = 4;
    static constexpr int kMaxIdLength = 8;

    static InputLayer* create();
    bool init() override;

    void sendId(engine::Ref* sender);
    // Also the OK call-back of the answer's alert: the layer leaves once the call-back has
    // returned, never while the alert it holds is still running it.
    void close();
    void pressCloseBtn(engine::Ref* sender);
    // The jewels of a granted invitation have been credited already.
    void sendIdResult(bool succeeded, int jewels, engine::String* text);

    void onEnterTransitionDidFinish() override;
    bool touchBegan(engine::Touch* touch) override;

    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

    nlohmann::ordered_json describeState() const override;

  protected:
    InputLayer() = default;

  private:
    void setButtonsEnabled(bool enabled);
    // After the empty-ID alert: the dialog takes the ID again.
    void askAgain();
    void addButton(engine::Node* menu, const char* picture, const char* textKey, float y,
                   void (InputLayer::*press)(engine::Ref*));

    bool sending_ = false;
    bool closing_ = false;
};
