#include "tests/support/ExampleScripts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/director/Director.h"
#include "hub/levelscreen.h"
#include "shell/platform/Globals.h"

namespace gametest {

std::vector<ExampleScript> exampleScripts(const std::string& prefix) {
    namespace fs = std::filesystem;
    std::vector<ExampleScript> list;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(fs::path(sourceFolder()) / "scripts/examples", ec)) {
        const std::string stem = entry.path().stem().string();
        const size_t at = stem.rfind("_seed");
        if (entry.path().extension() != ".txt" || stem.rfind(prefix, 0) != 0 || at == std::string::npos) continue;
        const std::string digits = stem.substr(at + 5);
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        list.push_back({stem, entry.path().string(), std::stoull(digits)});
    }
    std::sort(list.begin(), list.end(), [](const ExampleScript& a, const ExampleScript& b) { return a.name < b.name; });
    return list;
}

bool readScriptFile(const std::string& path, std::vector<headless::ScriptEvent>& events, double& end, std::string& why) {
    std::ifstream in(path);
    if (!in) {
        why = path + ": cannot be read";
        return false;
    }
    headless::ScriptError error;
    if (!headless::parseScript(in, events, error)) {
        why = path + ":" + std::to_string(error.line) + ": " + error.message;
        return false;
    }
    if (events.empty()) {
        why = path + ": no event";
        return false;
    }
    end = 0.0;
    for (const auto& ev : events) end = std::max(end, ev.time + ev.duration);
    return true;
}

std::unique_ptr<GameHarness> playExampleScript(const ExampleScript& script, double extra,
                                               const std::function<void(GameHarness&)>& beforeBoot) {
    std::vector<headless::ScriptEvent> events;
    double end = 0.0;
    std::string why;
    if (!readScriptFile(script.path, events, end, why)) {
        ADD_FAILURE() << why;
        return nullptr;
    }
    GameOptions options;
    options.seed = script.seed;
    options.collector = false;
    auto game = std::make_unique<GameHarness>(options);
    if (beforeBoot) beforeBoot(*game);
    game->boot();
    game->host().runScript(events, end + extra);
    return game;
}

void expectPhotoSavedAndShared(const GameHarness& game, const std::string& copy) {
    EXPECT_TRUE(game.hasFile("Image_Save.png"));
    EXPECT_TRUE(game.hasFile(copy));
    EXPECT_EQ(game.hostCalls("SaveImageAndroidJNI"), 1u);
}

void expectBackInShopWithOrderDone(const GameHarness& game) {
    EXPECT_NE(game.content<levelscreen>(), nullptr) << "back in the shop";
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 1u);
    ASSERT_GE(book_char, 1);
    ASSERT_LE(book_char, 4);
    const bool done[] = {char1book, char2book, char3book, char4book};
    EXPECT_TRUE(done[book_char - 1]) << "the customer's order is done";
}

}  // namespace gametest
