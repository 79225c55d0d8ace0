#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

namespace engine {
inline void PrintTo(const Point& point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}
}  // namespace engine

// A layer behind the widgets that notes which touches reach it.
class RecordingLayer : public engine::Layer {
  public:
    static RecordingLayer* create(std::vector<std::string>* events, int priority, bool claims) {
        auto* layer = new RecordingLayer();
        layer->events_ = events;
        layer->claims_ = claims;
        bool ok = layer->init();
        layer->setTouchMode(engine::TouchMode::OneByOne);
        layer->setTouchPriority(priority);
        layer->setTouchEnabled(true);
        return engine::finishCreate(layer, ok);
    }
    bool touchBegan(engine::Touch*) override {
        events_->push_back("layer began");
        return claims_;
    }
    void touchEnded(engine::Touch*) override { events_->push_back("layer ended"); }

  private:
    RecordingLayer() = default;
    std::vector<std::string>* events_ = nullptr;
    bool claims_ = false;
};

// Touches go in through the Director's dispatcher, as the backends send them.
class MenuTouchTest : public EngineTest {
  public:
    engine::TouchDispatcher& touches() { return *director().getTouchDispatcher(); }
    void press(float x, float y) { touches().touchBegan(engine::Point(x, y)); }
    void move(float x, float y) { touches().touchMoved(engine::Point(x, y)); }
    void release(float x, float y) { touches().touchEnded(engine::Point(x, y)); }
    void tap(float x, float y) {
        press(x, y);
        release(x, y);
    }
    // A finger dragged in `steps` moves, one frame apart.
    void drag(engine::Point from, engine::Point to, int steps = 5) {
        press(from.x, from.y);
        for (int i = 1; i <= steps; ++i) {
            runFrames(1);
            engine::Point at = from + (to - from) * (static_cast<float>(i) / steps);
            move(at.x, at.y);
        }
        release(to.x, to.y);
    }

    // A plain 50 x 50 item centred at `centre` that notes its presses as `name`.
    engine::MenuItem* boxItem(const std::string& name, engine::Point centre) {
        engine::MenuItem* item = engine::MenuItem::create(
            [this, name](engine::MenuItem*) { events.push_back(name + " pressed"); });
        item->setContentSize(engine::Size(50, 50));
        item->setPosition(centre);
        return item;
    }
};
