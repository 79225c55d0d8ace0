/*
 * Sets up a page with a scroll view and, inside it, the menu that holds the list's buttons. init
 * makes both empty, and layOutList later fills the menu, sizes the content and scrolls to the top.
 * getListMenu reaches the menu through the scroll view, so it gives null until that view exists.
 */
#include "menu/ScrollViewLayer.h"

#include "engine/core/Director.h"
#include "menu/MenuEx.h"
#include "menu/MenuScene.h"
#include "menu/ScrollViewEx.h"

ScrollViewLayer* ScrollViewLayer::create(float bottom, float top) {
    auto* layer = new ScrollViewLayer();
    return engine::finishCreate(layer, layer->init(bottom, top));
}

bool ScrollViewLayer::init(float bottom, float top) {
    if (!engine::Layer::init())
        return false;
    engine::Size window = engine::Director::instance().getWinSize();
    float viewHeight = window.height - bottom - top;
    ScrollViewEx* view = ScrollViewEx::create();
    if (!view)
        return false;
    view->setAnchorPoint(engine::Point(0, 0));
    view->setPosition(0, bottom);
    view->setViewSize(engine::Size(window.width, viewHeight));
    // The content has no height until layOutList knows how many buttons there are.
    view->setContentSize(engine::Size(window.width, 0));
    view->setDirection(engine::ScrollViewDirection::Vertical);
    addChild(view, 1, kScrollViewTag);
    scrollView_ = view;

    MenuEx* menu = MenuEx::create();
    menu->setPosition(0, 0);
    // Repeats the scroll view's own position and size, so a change to one must be made to the
    // other.
    menu->setViewRect(
        engine::Rect(view->getPositionX(), view->getPositionY(), window.width, viewHeight));
    view->addChild(menu, 1, kListMenuTag);
    view->setMenu(menu);
    return true;
}

MenuEx* ScrollViewLayer::getListMenu() {
    return scrollView_ ? scrollView_->getMenu() : nullptr;
}

void ScrollViewLayer::layOutList(const std::vector<engine::Node*>& buttons, float buttonHeight) {
    MenuEx* menu = getListMenu();
    if (!menu)
        return;
    float width = getContentSize().width;
    for (size_t i = 0; i < buttons.size(); ++i) {
        // y grows upwards: with buttons 50 high, item 0 is centred at 25 and item 1 at 75. A
        // button that should show first must therefore come last in the vector.
        buttons[i]->setPosition(width / 2, i * buttonHeight + buttonHeight / 2);
        menu->addChild(buttons[i], 1, buttons[i]->getTag());
    }
    float contentHeight = buttons.size() * buttonHeight;
    scrollView_->setContentSize(engine::Size(width, contentHeight));
    // Lines the content's top up with the view's top. In a view 400 high, 500 of content gives an
    // offset of -100, and 150 gives 250, so a short list also hangs from the top.
    scrollView_->setContentOffset(
        engine::Point(0, scrollView_->getViewSize().height - contentHeight));
}

void ScrollViewLayer::setControll(bool enabled) {
    if (scrollView_)
        scrollView_->setTouchEnabled(enabled);
    if (MenuEx* menu = getListMenu())
        menu->setEnabled(enabled);
    if (MenuScene* menuScene = MenuScene::running())
        menuScene->setBtnEnebled(enabled);
}
