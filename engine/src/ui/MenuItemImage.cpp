/*
 * Implements a menu item that shows one of up to three pictures: normal, selected or disabled. All
 * given pictures are children of the item, and each change of state or picture ends in
 * showCurrentImage(), which leaves one visible and hides the rest.
 */
#include "engine/ui/MenuItemImage.h"

#include <utility>

#include "engine/render/Sprite.h"

namespace engine {
namespace {

// Null for an empty name; `failed` is set when a named picture cannot be loaded.
Node* imageFromFile(const std::string& file, bool& failed) {
    if (file.empty())
        return nullptr;
    Sprite* sprite = Sprite::create(file);
    if (!sprite)
        failed = true;
    return sprite;
}

}  // namespace

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     Ref* target, MenuHandler handler) {
    return create(normal, selected, std::string(), makeCallback(target, handler));
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Ref* target,
                                     MenuHandler handler) {
    return create(normal, selected, disabled, makeCallback(target, handler));
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, MenuCallback callback) {
    auto* item = new MenuItemImage();
    return finishCreate(item, item->initWithFiles(normal, selected, disabled, std::move(callback)));
}

MenuItemImage* MenuItemImage::createWithImages(Node* normal, Node* selected, Node* disabled,
                                               MenuCallback callback) {
    auto* item = new MenuItemImage();
    return finishCreate(item,
                        item->initWithImages(normal, selected, disabled, std::move(callback)));
}

bool MenuItemImage::initWithFiles(const std::string& normal, const std::string& selected,
                                  const std::string& disabled, MenuCallback callback) {
    bool failed = false;
    // All three are loaded before the check, so one bad name fails the whole item, while an empty
    // name just leaves its slot empty.
    Node* normalImage = imageFromFile(normal, failed);
    Node* selectedImage = imageFromFile(selected, failed);
    Node* disabledImage = imageFromFile(disabled, failed);
    if (failed)
        return false;
    return initWithImages(normalImage, selectedImage, disabledImage, std::move(callback));
}

bool MenuItemImage::initWithImages(Node* normal, Node* selected, Node* disabled,
                                   MenuCallback callback) {
    if (!normal || !MenuItem::initWithCallback(std::move(callback)))
        return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

// `slot` is a reference to one of the three members, so the assignment below changes the item
// itself. The old picture must be removed before its pointer is overwritten.
void MenuItemImage::replaceImage(Node*& slot, Node* image) {
    if (image == slot)
        return;
    if (slot)
        removeChild(slot, true);
    slot = image;
    if (image) {
        // Anchor and position at the origin make the corners of all pictures coincide, so
        // switching between them causes no jump.
        image->setAnchorPoint(Point());
        image->setPosition(Point());
        addChild(image, kImageZOrder);
    }
    showCurrentImage();
}

void MenuItemImage::setNormalImage(Node* image) {
    replaceImage(normalImage_, image);
    // The size follows the normal picture alone. Clearing that picture keeps the last size, and
    // passing the same one again picks up a changed size.
    if (image)
        setContentSize(image->getContentSize());
}

void MenuItemImage::setSelectedImage(Node* image) {
    replaceImage(selectedImage_, image);
}

void MenuItemImage::setDisabledImage(Node* image) {
    replaceImage(disabledImage_, image);
}

// A state without a picture falls back to the normal one: a disabled item with no disabled picture
// shows normal, even while selected.
void MenuItemImage::showCurrentImage() {
    Node* shown = normalImage_;
    if (!isEnabled() && disabledImage_)
        shown = disabledImage_;
    else if (isEnabled() && isSelected() && selectedImage_)
        shown = selectedImage_;
    for (Node* image : {normalImage_, selectedImage_, disabledImage_}) {
        // If the normal slot is empty and nothing replaces it, `shown` is null and the remaining
        // pictures are hidden.
        if (image)
            image->setVisible(image == shown);
    }
}

void MenuItemImage::selected() {
    // The base class updates the flag first, because showCurrentImage() reads it. The same order
    // holds in the two methods below.
    MenuItem::selected();
    showCurrentImage();
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    showCurrentImage();
}

void MenuItemImage::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showCurrentImage();
}

}  // namespace engine
