// The game's languages: the GameLanguage numbering held in LanguageID, the device-language
// lookup over the 55 two-letter codes, the language popup, and the text table lookup.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/scene/Layer.h"
#include "shell/kit/SceneKit.h"

namespace engine {
class Menu;
class MenuItemSprite;
class Scene;
}

enum GameLanguage {
    kLanguageChinese = 0,
    kLanguageFrench = 1,
    kLanguageGerman = 2,
    kLanguageSpanish = 3,
    kLanguageRussian = 4,
    kLanguageKorean = 5,
    kLanguageJapanese = 6,
    kLanguageDutch = 7,
    kLanguageArabic = 8,
    kLanguageHindi = 9,
    kLanguageEnglish = 10,
};
constexpr int kGameLanguageCount = 11;

/// The 55 device-language codes in alphabetical order; a code's number is its index.
extern const std::array<std::string_view, 55> LanguageCodeTable;
/// The index of "en": the answer for any code not in the table.
constexpr int kLanguageCodeEnglish = 13;
/// The index of `code` in LanguageCodeTable, 13 when it is not there (also for "").
int languageCodeIndex(std::string_view code);
/// The device language's index in LanguageCodeTable (13 when it is not listed).
int deviceLanguageIndex();

/// The language popup: eleven flags and a close button over a dimmer. A flag stores the choice,
/// tells the host and restarts at the title through the round iris; close parks the popup off
/// the canvas.
class LanguageSelection : public SceneKit::Screen<LanguageSelection, engine::Layer> {
public:
    static constexpr int kDimmerTag = 1000;
    static constexpr int kCloseTag = 1001;
    static constexpr const char* kIsLocalKey = "IsLocalAppLanguage";
    static constexpr const char* kLanguageKey = "MyMultiLanguageID";
    /// Where close and the flags park the popup.
    static constexpr float kParkedX = 564654592.f, kParkedY = 56456456.f;

    ~LanguageSelection() override;
    bool init() override;

    void Button_TouchMethod(engine::Ref* item);

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;



private:
    engine::Size winSize_;
    float factorX_ = 1.f, factorY_ = 1.f;
    engine::Vec2 touchPoint_;
};

/// The English text for `key` from "MultiLanguage.plist" (read at every call). Logs
/// "String %s" with the entry at LanguageID and "LanguageID %d" with 10. A missing table, key,
/// or an array shorter than 11 entries answers the key itself with one log line; never reads
/// past the array.
/// The answer stays valid until the next call.
const char* QivMultiLanguageString(const char* key);
