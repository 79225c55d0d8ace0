#pragma once

#include <string>
#include <type_traits>

#include "engine/scene/Layer.h"
#include "engine/ui/KeyShortcut.h"

namespace engine {
class LabelBMFont;
class Sprite;
class Touch;
}  // namespace engine

enum alertType : int {
    alertTypeOkCancel = 0,
    alertTypeOk = 1,
};

// A member function of the alert's parent layer, called when a button is pressed.
using AlertCallback = void (engine::Layer::*)();

template <typename T>
AlertCallback alertCallback(void (T::*callback)()) {
    static_assert(std::is_base_of_v<engine::Layer, T>, "alerts call back their parent layer");
    return static_cast<AlertCallback>(callback);
}

// The game's modal message box with OK, or OK and CANCEL. It dims the window, takes every
// touch that reaches its priority, and calls the chosen call-back on its parent before it
// removes itself.
class ZelkAlertView : public engine::Layer {
  public:
    static constexpr int kBoxTag = 2;
    static constexpr int kMenuTag = 3;

    static ZelkAlertView* create(AlertCallback okCallback, AlertCallback cancelCallback,
                                 engine::Layer* parent, const std::string& text, alertType type);
    using engine::Layer::init;
    virtual bool init(AlertCallback okCallback, AlertCallback cancelCallback, engine::Layer* parent,
                      const std::string& text, alertType type);

    void show();
    void pressOkBtn(engine::Ref* sender);
    void pressNoBtn(engine::Ref* sender);

    bool touchBegan(engine::Touch* touch) override;

  protected:
    ZelkAlertView() = default;

  private:
    void addButton(engine::Node* menu, const char* caption, void (ZelkAlertView::*press)(Ref*),
                   engine::Point position, float scale, engine::KeyShortcut shortcut,
                   bool secondary);
    void close(AlertCallback callback);
    static void fitMessage(engine::LabelBMFont* message, engine::Node* menu, engine::Size boxSize);

    engine::Layer* parent_ = nullptr;
    AlertCallback okCallback_ = nullptr;
    AlertCallback cancelCallback_ = nullptr;
    bool closing_ = false;
};
