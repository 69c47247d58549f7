/*
 * Builds a small screen from the visible area's size and origin, and on a press of its close
 * button writes a picture of the running scene to disk. The button does not leave the screen.
 */
#include "shell/screens/HelloWorld.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/render/Image.h"
#include "shell/kit/PhotoCapture.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/SceneKit.h"

using namespace engine;



bool HelloWorld::init() {
    if (!Layer::init()) return false;
    const Director* director = Director::getInstance();
    const Size visible = director->getVisibleSize();
    const Vec2 origin = director->getVisibleOrigin();

    MenuItemImage* close = MenuItemImage::create("CloseNormal.png", "CloseSelected.png", this,
                                                 menu_selector(HelloWorld::menuCloseCallback));
    close->setPosition(origin.x + visible.width - close->getContentSize().width / 2.f, 250.f);
    Menu* menu = Menu::createWithItem(close);
    // With the menu at the origin, the button's position above reads directly as layer
    // coordinates.
    menu->setPosition(0.f, 0.f);
    addChild(menu, 1);

    Label* title = Label::create("Hello World", "Arial", 24.f);
    title->setPosition(origin.x + visible.width / 2.f, origin.y + visible.height - title->getContentSize().height);
    addChild(title, 1);

    Sprite* picture = Sprite::create("HelloWorld.png");
    picture->setPosition(origin.x + visible.width / 2.f, origin.y + visible.height / 2.f);
    // Order 0 keeps the picture beneath the title and button, which are added at 1.
    addChild(picture, 0);
    return true;
}

void HelloWorld::menuCloseCallback(Ref* sender) {
    (void)sender;
    // The parent is drawn so that its other children are in the picture too; without a parent the
    // layer draws itself.
    Node* screen = getParent() ? getParent() : this;
    RefPtr<Image> picture = PhotoCapture::take({screen}, 768, 1024);
    PhotoCapture::save(picture.get(), PhotoCapture::kPhotoFile);
    // This path is only for the log line; save() is given the bare file name.
    const std::string path = FileUtils::instance().getWritablePath() + PhotoCapture::kPhotoFile;
    log("%s", path.c_str());
}
