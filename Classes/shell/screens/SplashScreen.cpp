/*
 * Shows one centred picture, and after a short timer starts the music and replaces itself with the
 * title.
 */
#include "shell/screens/SplashScreen.h"

#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "shell/screens/Mainscreen.h"
#include "shell/kit/SceneKit.h"
#include "shell/kit/SceneSwitch.h"
#include "shell/platform/demoClass.h"

using namespace engine;



bool SplashScreen::init() {
    if (!Layer::init()) return false;
    // Keeps the host's promotion button and popup away during the splash; the title shows them
    // again itself.
    demoClass::QivPromotion_HideMoreButton();
    demoClass::QivPromotion_ShowHomeScreenPopup(false);

    const Size win = Director::getInstance()->getWinSize();
    startPicture_ = Sprite::create(kPicture);
    startPicture_->setPosition(Vec2(win.width / 2.f, win.height / 2.f));
    startPicture_->setScale(1.f);
    addChild(startPicture_);

    scheduleOnce(schedule_selector(SplashScreen::RunMyScene), kHoldSeconds);
    return true;
}

void SplashScreen::RunMyScene(float) {
    // Started whatever `music` says (it is 1 at every start); only the sound controls pause it.
    AudioEngine* audio = AudioEngine::getInstance();
    // Started here because the title does not start it on arrival; its sound control only switches
    // it off and on.
    audio->playBackgroundMusic(kMusic, true);
    audio->setBackgroundMusicVolume(1.0f);
    SceneSwitch::replaceScene(Mainscreen::scene());
}
