#pragma once

#include <string>

#include "engine/ui/MenuItem.h"

namespace engine {

// An item drawn by one of up to three images (usually Sprites): the selected image
// while selected, the disabled image while disabled, the normal image otherwise, and
// the normal image wherever the other two are missing. Its content size is the normal
// image's; the images sit at its origin, behind the item's other children.
class MenuItemImage : public MenuItem {
  public:
    // An empty file name leaves that image out; a named file that cannot be loaded
    // makes create return null.
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 Ref* target, MenuHandler handler);
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, Ref* target, MenuHandler handler);
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, MenuCallback callback);
    // The item takes the nodes as children; `normal` is required.
    static MenuItemImage* createWithImages(Node* normal, Node* selected, Node* disabled,
                                           MenuCallback callback);

    virtual bool initWithFiles(const std::string& normal, const std::string& selected,
                               const std::string& disabled, MenuCallback callback);
    virtual bool initWithImages(Node* normal, Node* selected, Node* disabled,
                                MenuCallback callback);

    Node* getNormalImage() const { return normalImage_; }
    Node* getSelectedImage() const { return selectedImage_; }
    Node* getDisabledImage() const { return disabledImage_; }
    // Replaces an image; the normal one also sets the item's content size.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

  protected:
    MenuItemImage() = default;

  private:
    // Behind whatever the game puts on the button, also when an image is replaced later.
    static constexpr int kImageZOrder = -1;

    void replaceImage(Node*& slot, Node* image);
    void showCurrentImage();

    Node* normalImage_ = nullptr;
    Node* selectedImage_ = nullptr;
    Node* disabledImage_ = nullptr;
};

}  // namespace engine
