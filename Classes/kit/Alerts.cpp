#include "kit/Alerts.h"

#include "engine/core/Director.h"
#include "engine/scene/Layer.h"

namespace {

constexpr int kAlertZOrder = 999;

}  // namespace

void Alerts::show(AlertCallback okCallback, AlertCallback cancelCallback, engine::Layer* parent,
                  const std::string& text, alertType type) {
    if (!parent)
        return;
    ZelkAlertView* alert = ZelkAlertView::create(okCallback, cancelCallback, parent, text, type);
    if (!alert)
        return;
    engine::Size window = engine::Director::instance().getWinSize();
    // The parent may have moved (a page sliding in): centre on the window, not on the parent.
    alert->setPosition(
        parent->convertToNodeSpace(engine::Point(window.width / 2, window.height / 2)));
    parent->addChild(alert, kAlertZOrder);
    alert->show();
}
