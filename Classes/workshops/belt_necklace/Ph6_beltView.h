// The belt workshop (scene code 6, design book 6): one scene that plays three panels in place.
//
// Machine panel, from creation:
//   0.0 s  the material shelf drops to y 667 (0.1 s); the six coiled materials fall in on a
//          bounce from 1.5 s; 1.5 s back key on; 2.0 s "TIME TO MAKE A BELT.mp3" (1.69 s)
//   3.0 s  touch on; the materials ripple left to right (3.0 + 0.2 i s)
//   3.5 s  the reminder "SELECT YOUR FAVORITE MATIRIAL .mp3" while no material was picked up
// A material dragged onto the roll passes through the machine and the strap takes its picture;
//   the next button pulses; touch is off 1.0 s from the release. Any number of drops.
// Next (the punching): touch off; 1.5 s "321 go.mp3", the overlay hidden, the countdown 3-2-1-go
//   (1.5, 2.5, 3.5, 4.5 s); 5.5 s touch on, the press comes down (0.5 s), the hand pulses;
//   6.0 s the overlay back.
// A press of the switch: the belt stops with the marks shown, the press punches a hole (0.3 s
//   down, 1.0 s, 0.3 s up); the first press always counts and starts the roll; later ones are
//   judged 0.5 s on (the lowest mark under the tip counts). 1.5 s on the belt runs again at 100
//   units a second, marks hidden; touch back 1.0 s later; every 8.0 s of running it is laid
//   again. The fifth judged hit ends it: 2.5 s later the machine fades and the buckle panel
//   comes (its voice), touch on 1.0 s after that.
// Buckle panel: a buckle dragged onto the strap's end shakes there, the next button pulses.
//   Next: touch off; 1.0 s the panel fades (0.1 s) and the keychain panel comes: its voice, the
//   finished belt on its board, the list in at 1.0-1.1 s, its buttons up at 1.5-2.5 s, touch on
//   at 1.5 s. A keychain picked hangs swinging from the belt, the next button pulses ("HEHE THE
//   BELT IS READY .mp3" on the first). Next: touch off, the burst, 2.0 s the photo; the book
//   1.0 s later.
//
// The scene directory also starts it on the punching, the buckle and the keychain panels (the
// belt chain's panels): belt_start_panel names the panel, belt_start_material and
// belt_start_buckle what the panels before it chose.
#pragma once
#include <array>
#include <vector>

#include "engine/base/Math.h"
#include "shell/kit/DecorationBar.h"
#include "shell/kit/DragTable.h"
#include "shell/kit/PhotoFinale.h"
#include "shell/kit/SceneKit.h"
#include "workshops/belt_necklace/BeltState.h"

namespace engine {
class Ref;
class Sprite;
}  // namespace engine

class Ph6_beltView : public SceneKit::Screen<Ph6_beltView> {
public:
    static constexpr int kMaterials = 6, kBuckles = 6, kKeychains = 10;
    static constexpr int kMarks = 100, kHoles = 100, kLights = 6, kMachineParts = 4;
    /// Judged hits that end the punching (after the first press, which always counts).
    static constexpr int kHitsToFinish = 5;
    /// bltvalue and buklvalue from their panels' next buttons on.
    static constexpr int kPanelDone = -2;
    enum class Panel { Machine = 0, Punching = 1, Buckle = 2, Keychain = 3 };

    static const PhotoFinaleConfig kFinale;
    static const SceneKit::StartConfig kStart;

    bool init() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    // Timer callbacks.
    /// 3.5 s after the start (and 3 s after each gated voice, and after the first keychain): the
    /// reminder while no material was picked up, else the voice gate opens again.
    void voiceCut(float dt);
    void snd321(float dt);
    void view_setting_panel(float dt);
    /// 1.5 s after a press: the belt runs again.
    void funonoff(float dt);
    /// Every 8.0 s of running: the strap and the marks laid again.
    void bltMoveFirst(float dt);
    /// 0.5 s after every press but the first: the judgement.
    void redHintTouch(float dt);
    void buklselection(float dt);
    void kichainselect(float dt);
    void capture(float dt);
    /// The keychain buttons' callback (the item's tag is the keychain, 1 to 10).
    void Scroll_Right_Mth(engine::Ref* item);

    /// The praise and refusal voices through the scene's own gate: once a clip plays the gate
    /// stays shut until voiceCut, 3 s later.
    void correctAppreciationVocal();
    void wrongAppreciationVocal();

    // State (see the timeline). -1: nothing yet; kPanelDone: the panel is over.
    int bltvalue = -1;    // the material picked up last, 0 to 5
    int bltbtnmove = 0;   // 0 nothing held, 1 a material or buckle held, 2 just dropped
    int flgfinlblt = -1;  // the material dropped last, 0 to 5
    int bltvalue1 = -1;   // presses of the switch since the punching began
    int flgcurrect = 0;   // judged hits, 0 to 5
    bool flghit = true;
    int flgpunchdone = 0;
    int buklvalue = -1;   // the buckle picked up last, 0 to 5
    int flgfinbukl = -1;  // the buckle dropped last, 0 to 5
    int keychainPicked = 0;  // the keychain hanging, 1 to 10 (0: none yet)
    engine::Sprite* placedPiece = nullptr;
    engine::Vec2 placedHome{}, dragStart{};
    unsigned int reminderEffectId = 0;
    unsigned int machineSoundId = 0;

    // Nodes (children of the layer).
    engine::Sprite* background = nullptr;
    engine::Sprite* stripFront = nullptr;
    engine::Sprite* roll = nullptr;
    engine::Sprite* greatSign = nullptr;
    engine::Sprite* displayBoard = nullptr;
    engine::Sprite* materialPanel = nullptr;
    engine::Sprite* beltStrip = nullptr;
    engine::Sprite* countdown = nullptr;
    engine::Sprite* switchStand = nullptr;
    engine::Sprite* switchButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    std::array<engine::Sprite*, kLights> lights{};
    std::array<engine::Sprite*, kMaterials> materialButtons{};
    std::array<engine::Sprite*, kMarks> redMarks{};
    std::array<engine::Sprite*, kHoles> holes{};
    engine::Sprite* punchRef = nullptr;
    std::array<engine::Sprite*, kMachineParts> machineParts{};
    std::array<engine::Sprite*, kBuckles> buckleBoxes{};
    engine::Sprite* buckleBelt = nullptr;
    std::array<engine::Sprite*, kBuckles> buckles{};
    engine::Sprite* panelCut = nullptr;
    engine::Sprite* panelRoll = nullptr;
    engine::Sprite* panelBolt = nullptr;
    std::array<engine::Sprite*, 2> panelButtons{};
    std::array<engine::Sprite*, 3> panelScrews{};
    std::array<engine::Sprite*, 6> scenery{};
    engine::Sprite* finalTable = nullptr;
    engine::Sprite* finalBelt = nullptr;
    engine::Sprite* finalBuckle = nullptr;
    engine::Sprite* keychain = nullptr;
    DecorationBar keychainList;
    engine::Sprite* dropHint = nullptr;
    engine::Sprite* handHint = nullptr;

private:
    void buildMachinePanel();
    void buildBucklePanel();
    void buildKeychainPanel();
    void buildTouchTables();
    /// Starts on the panel the scene directory asked for (belt_start_panel), then clears it.
    void startOnPresetPanel();

    // Touch-began tests.
    engine::Node* materialAt(const engine::Vec2& point);
    engine::Node* buckleAt(const engine::Vec2& point);
    void pressSwitch();
    void startPunching();
    void finishBuckles();
    void takePhoto();
    // Drops and releases.
    void carry(engine::Node* piece);
    void dropMaterial(engine::Node* button);
    void dropBuckle(engine::Node* buckle);
    // What each panel takes away from the scene when it is over.
    void clearMaterials();
    void clearMachine();
    void clearBuckles();

    void showMaterial(int material);
    void pulseNext();
    void showVerdict(bool good);
    void endPunching();

    SceneKit::HitTable beganTable_;
    SceneKit::DragTable drags_;
};
