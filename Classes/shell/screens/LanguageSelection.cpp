/*
 * Maps device language codes to numbers, runs the popup that changes the game's language, and
 * looks up label texts. Two numberings live side by side: the index in the 55-code table, and the
 * 0 to 10 game language that flag tags, LanguageID and the text arrays share. Picking a flag sets
 * LanguageID, stores it, tells the host and then replaces the scene with a new title.
 */
#include "shell/screens/LanguageSelection.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/data/PropertyList.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "shell/platform/Globals.h"
#include "shell/kit/SceneKit.h"
#include "shell/screens/Routes.h"
#include "shell/kit/SceneSwitch.h"
#include "shell/kit/TransitionRoundFade.h"
#include "shell/platform/demoClass.h"

// Position is meaning here: inserting or removing a code before "en" shifts every later number and
// must be matched in kLanguageCodeEnglish.
const std::array<std::string_view, 55> LanguageCodeTable = {
    "ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de", "el", "em", "en",
    "eo", "es", "et", "fa", "fi", "fr", "he", "hi", "hr", "hu", "id", "it", "ja", "ka",
    "kn", "ko", "lt", "lv", "mk", "mr", "nl", "no", "pa", "pl", "pt", "px", "ro", "ru",
    "sk", "sl", "sq", "sr", "sv", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh"};

// The match is exact: "fr" gives 19, while "fr-CA" or an empty code falls back to 13.
int languageCodeIndex(std::string_view code) {
    const auto it = std::find(LanguageCodeTable.begin(), LanguageCodeTable.end(), code);
    return it == LanguageCodeTable.end() ? kLanguageCodeEnglish : static_cast<int>(it - LanguageCodeTable.begin());
}

int deviceLanguageIndex() { return languageCodeIndex(engine::Settings::instance().languageCode()); }

namespace {

constexpr const char* kButtonSound = "Other button.mp3";
constexpr float kTitleIrisSeconds = 1.5f;


// The flags' places: four a row at y 594 and 393, three at y 201.
constexpr float kFlagX[4] = {269.f, 440.f, 605.f, 765.f};
// Flag n takes column n % 4 and row n / 4, so flag 9 sits at x 440, y 201. The grid has room for
// twelve; a thirteenth flag would read past this array.
constexpr float kFlagRowY[3] = {594.f, 393.f, 201.f};

}  // namespace



// Each pointer is cleared only while it still names this popup, so one destroyed late cannot wipe
// out the pointer to its successor.
LanguageSelection::~LanguageSelection() {
    // The globals must not outlive the popup they point at.
    if (multi == this) multi = nullptr;
    if (lang_level == this) lang_level = nullptr;
}

bool LanguageSelection::init() {
    if (!Layer::init()) return false;
    // Both promotion pieces are hidden while the popup is up; Button_TouchMethod brings them back
    // when it closes.
    demoClass::QivPromotion_HideMoreButton();
    demoClass::QivPromotion_ShowHomeScreenPopup(false);
    setTouchEnabled(true);

    winSize_ = engine::Director::getInstance()->getWinSize();
    const SceneKit::DesignFactors factors = SceneKit::designFactors();
    factorX_ = factors.x;
    factorY_ = factors.y;

    // Every item gets a menu of its own, and the menu carries the position. All of them report to
    // Button_TouchMethod, which tells them apart by tag alone.
    auto addItem = [this](const std::string& picture, int tag, float sx, float sy, engine::Vec2 at) {
        auto* item = engine::MenuItemSprite::create(engine::Sprite::create(picture), engine::Sprite::create(picture), this,
                                                    menu_selector(LanguageSelection::Button_TouchMethod));
        item->setScale(sx * factorX_, sy * factorY_);
        item->setTag(tag);
        engine::Menu* menu = engine::Menu::createWithItem(item);
        menu->setPosition(at);
        addChild(menu);
        return item;
    };

    engine::MenuItemSprite* dimmer =
        addItem("Complete_PopupBg.png", kDimmerTag, 1.f, 1.f, {winSize_.width / 2.f, winSize_.height / 2.f});
    engine::Sprite* box = engine::Sprite::create("PopUp_Box.png");
    // The box is a child of the dimmer, so it is centred in the dimmer's own unscaled size and
    // takes on its scale.
    box->setPosition(dimmer->getContentSize().width / 2.f, dimmer->getContentSize().height / 2.f);
    box->setRotation(90.f);
    dimmer->addChild(box);

    addItem("PopUp_Close.png", kCloseTag, 0.65f, 0.75f, {874.f, 687.f});

    // The loop number serves as picture number, tag and game language at once, so Language_6.png
    // must be the flag for kLanguageJapanese.
    for (int n = 0; n < kGameLanguageCount; ++n) {
        addItem("Language_" + std::to_string(n) + ".png", n, 0.55f, 0.65f, {kFlagX[n % 4], kFlagRowY[n / 4]});
    }
    return true;
}

void LanguageSelection::Button_TouchMethod(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (!item) return;
    const int tag = item->getTag();
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    if (tag == kCloseTag) {
        demoClass::QivPromotion_ShowMoreButton();
        audio->playEffect(kButtonSound);
        // The flag has to be read before the next line resets it: the home screen popup returns
        // only if the language popup was marked open.
        if (isopen_multi_lang == 1) demoClass::QivPromotion_ShowHomeScreenPopup(true);
        isopen_multi_lang = 0;
        // Closing moves the popup far off the canvas instead of removing it, so the object and the
        // globals pointing at it stay valid.
        setPosition(kParkedX, kParkedY);
        return;
    }
    if (tag < 0 || tag >= kGameLanguageCount) return;  // the dimmer only takes stray touches

    isopen_multi_lang = 0;
    audio->playEffect(kButtonSound);
    // Past the range check the tag is 0 to 10 and can be used as the language unchanged.
    LanguageID = tag;
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    store->setBoolForKey(kIsLocalKey, true);
    store->flush();
    store->setIntegerForKey(kLanguageKey, tag);
    // The choice is flushed before the scene change below, so it is already handed to storage when
    // the new title starts.
    store->flush();
    setPosition(kParkedX, kParkedY);
    demoClass::QivPromotion_ShowMoreButton();
    demoClass::My_LanguageCodeIs(tag);
    SceneSwitch::replaceScene(TransitionRoundFade::create(kTitleIrisSeconds, Routes::title(), {100, 100, 100}));
}

void LanguageSelection::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    if (!touches.empty()) touchPoint_ = touches.front()->getLocation();
}

void LanguageSelection::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    if (!touches.empty()) touchPoint_ = convertToNodeSpace(touches.front()->getLocation());
}

// Touches here only feed this log line; choosing a flag goes through the menu items.
void LanguageSelection::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    (void)touches;
    engine::log("X==%f ,%f", touchPoint_.x, touchPoint_.y);
}

// --- the text table

namespace {

// The table is read and parsed once per asset folder, not once per text: labels ask for texts
// one by one. A table that could not be read is not kept, so each ask still says why.
std::shared_ptr<const engine::PlistValue> textTable() {
    static std::mutex mutex;
    static std::string loadedPath;
    static std::shared_ptr<const engine::PlistValue> loaded;
    constexpr const char* kTable = "MultiLanguage.plist";
    // The resolved path is the cache key, so a change of asset folder that yields another path
    // leads to a fresh load.
    const std::string path = engine::FileUtils::instance().fullPathForFilename(kTable);
    // Held through the load as well, so threads asking together parse the table once.
    std::lock_guard lock(mutex);
    if (loaded && loadedPath == path) return loaded;
    auto table = std::make_shared<const engine::PlistValue>(engine::loadPropertyList(kTable));
    if (table->isNone()) return table;
    loadedPath = path;
    loaded = table;
    // Handing out a shared pointer keeps a caller's table alive even if another thread swaps in a
    // new one.
    return loaded;
}

}  // namespace

const char* QivMultiLanguageString(const char* key) {
    // The answer must outlive the call; one per thread, valid until that thread's next call.
    thread_local std::string answer;
    // A null key is treated as an empty one, because building a string from null is undefined.
    const std::string name = key ? key : "";
    // This pointer must stay in scope for as long as the references into the table below are used.
    const std::shared_ptr<const engine::PlistValue> tablePtr = textTable();
    const engine::PlistValue& table = *tablePtr;
    if (table.isNone()) {  // the loader has said why
        answer = name;
        return answer.c_str();
    }
    const engine::PlistValue& entries = table[name];
    // Checked against the full count up front, so every index from 0 to 10 used below is inside
    // the array.
    if (entries.size() < static_cast<size_t>(kGameLanguageCount)) {
        // A label showing its key is easier to spot and fix than an empty one.
        engine::log("MultiLanguage.plist: no %d texts for key \"%s\"; showing the key", kGameLanguageCount, name.c_str());
        answer = name;
        return answer.c_str();
    }
    // A LanguageID out of range is pulled to the nearest end: -1 reads entry 0 and 40 reads entry
    // 10. This index serves the log line only.
    const size_t current = static_cast<size_t>(std::clamp(LanguageID, 0, kGameLanguageCount - 1));
    engine::log("String %s", entries[current].asString().c_str());
    engine::log("LanguageID %d", kLanguageEnglish);
    answer = entries[static_cast<size_t>(kLanguageEnglish)].asString();
    return answer.c_str();
}
