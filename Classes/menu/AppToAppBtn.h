#pragma once

#include <string>

#include "engine/ui/MenuItemImage.h"
#include "kit/NodeState.h"

// A treasure row for a promoted app: its icon and the jewels it pays once it is installed.
// Whether it is installed is asked once, when the row is made.
class AppToAppBtn : public engine::MenuItemImage, public NodeState {
  public:
    static constexpr int kIconTag = 3;
    static constexpr int kLabelTag = 5;
    static constexpr const char* kFallbackIcon = "Icon_Arrow.png";

    static AppToAppBtn* create(engine::Ref* target, engine::MenuHandler selector,
                               const std::string& appName, int presentNum);
    virtual bool initWithTarget(engine::Ref* target, engine::MenuHandler selector,
                                const std::string& appName, int presentNum);

    virtual std::string getAppName() { return appName_; }
    virtual void setAppName(std::string appName) { appName_ = std::move(appName); }
    virtual int getPresentNum() { return presentNum_; }
    virtual void setPresentNum(int presentNum) { presentNum_ = presentNum; }
    virtual bool getIsInstalled() { return isInstalled_; }
    virtual void setIsInstalled(bool isInstalled) { isInstalled_ = isInstalled; }

    nlohmann::ordered_json describeState() const override;

  protected:
    AppToAppBtn() = default;

  private:
    using engine::MenuItemImage::initWithTarget;

    std::string appName_;
    int presentNum_ = 0;
    bool isInstalled_ = false;
};
