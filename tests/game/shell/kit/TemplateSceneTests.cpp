// The template screen: its close button saves a picture of the screen in the writable folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "KitTestSupport.h"
#include "engine/base/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "shell/screens/HelloWorld.h"

using namespace engine;

TEST(HelloWorldScreen, CloseSavesAPortraitPictureOfTheScreenAndLogsItsPath) {
    kit_test::TempDir dir;
    // The writable folder and the director are shared by the whole process, so the old path is
    // kept and put back at the end for the tests that follow.
    const std::string previous = FileUtils::instance().getWritablePath();
    FileUtils::instance().setWritablePath(dir.path());
    Director::reset();

    Scene* scene = HelloWorld::scene();
    Director::getInstance()->runWithScene(scene);
    // One turn of the loop runs the scene before its picture is asked for.
    Director::getInstance()->mainLoop();
    // The cast below is unchecked and relies on the layer being the scene's only child.
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    auto* layer = static_cast<HelloWorld*>(scene->getChildren()[0]);

    kit_test::LogCapture log;
    layer->menuCloseCallback(nullptr);
    const std::string saved = FileUtils::instance().getWritablePath() + "Image_Save.png";
    EXPECT_TRUE(log.contains(saved));
    // Loading the file again shows that a readable picture was written, not just that a path was
    // logged.
    RefPtr<Image> picture(Image::createWithFile(saved));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->getWidth(), 768);
    EXPECT_EQ(picture->getHeight(), 1024);

    Director::reset();
    FileUtils::instance().setWritablePath(previous);
}
