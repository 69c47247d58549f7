// The skirt workshop (scene code 3), three panels behind the panel iris.
//
// Timeline from creation:
//   0.0 s  intro "LET'S MAKE A SKIRT .mp3" (1.73 s); the six fabric cards fly in (1.8 s)
//   1.0 s  touch on                       1.5 s  back key on
//   3.0 s  voiceCut: "SELECT A BEAUTIFUL FABRIC .mp3" while no fabric is chosen; the gate opens
// From the fabric tap: touch off; iris shrinks 1.3-1.8 s, grows 1.8-2.8 s; 2.0 s the cards vanish
//   and pnl2fadeIn builds the cutting table; 4.0 s reset copies it into cut_texture, touch on.
// Waist circle: drag the compass arm a full turn (ten checkpoints), release: touch on 1.5 s later,
//   the three straight-cut hints 1 s later. Straight cut: tap a hint, reset1..3 1.0 s later (once),
//   drag the arm (twenty checkpoints), release; the scale comes 1 s later.
// Scale and cutter: open the scale until the light is green, release, drag the cutter to its
//   goal. From the finish: 1.7 s praise and particles, 2.0 s the cut-out shows, 2.2 s the cutter's
//   sound stops, iris 3.0-3.5-5.0 s, 3.5 s pnl3fadeIn; touch on 1.2 s after it.
// Laces: bars slide in 1.0-1.1 s, buttons rise 1.5-2.5 s; both laces laid: the ready voice and the
//   pulsing next button. Next: 4.0 s later the photo (book 3, "Photo_click3_%d.png").
#pragma once
#include <array>
#include <vector>

#include "engine/base/Math.h"
#include "shell/kit/PhotoFinale.h"
#include "shell/kit/SceneKit.h"
#include "shell/kit/DecorationBar.h"

namespace engine {
class ParticleSystem;
class Ref;
class RenderTexture;
class Sprite;
}
class Ph18_bookView;

/// The skirt scene's overlays, set by its start and its photo finale.
extern SettingPannel* setting_frok;
extern ParticleSetup* particle3;
extern Ph18_bookView* book3;

class Ph3_frockView : public SceneKit::Screen<Ph3_frockView> {
public:
    static const PhotoFinaleConfig kFinale;
    static const SceneKit::StartConfig kStart;

    bool init() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    // Timer callbacks.
    void voiceCut(float dt);
    void pnl2fadeIn(float dt);
    void reset(float dt);
    void reset1(float dt);
    void reset2(float dt);
    void reset3(float dt);
    void sound_small_circle_on(float dt);
    void cutterSndStop(float dt);
    void part_cutt(float dt);
    void pnl3fadeIn(float dt);
    void capture(float dt);
    void praiseLater(float dt);

    // The lace bars' callbacks.
    void Scroll_Left_Mth(engine::Ref* item);
    void Scroll_Right_Mth(engine::Ref* item);

    static constexpr int kCutterPulseTag = 0x5c0;

    // State (see the timeline).
    int fabricIndex = -1;
    int circleState = 0;
    std::array<int, 3> straightCutState{0, 0, 0};
    int straightCutNo = 0;
    int rulerAligned = -1;
    int cutterState = -1;
    int cutParticleState = 1;
    int waistLaceSet = -1, hemLaceSet = -1;
    int skirtReady = 0;
    std::array<int, 20> cutMarkState{};
    int circleSoundReady = 1;
    unsigned int instructionEffectId = 0;
    unsigned int cutSoundId = 0;
    unsigned int cutterSoundId = 0;
    engine::Vec2 lastBrushPoint, brushPoint;

    // Nodes (children of the layer; arrays numbered from 1, entry 0 unused).
    engine::Sprite* background = nullptr;
    engine::Sprite* panelIris = nullptr;
    std::array<engine::Sprite*, 7> fabricCard{}, fabricPicture{};
    std::array<engine::Sprite*, 10> tableObject{};
    std::array<engine::Sprite*, 5> cutHint{}, cutCircle{}, rulerArm{}, armTip{}, cutCloth{};
    std::array<engine::Sprite*, 4> finalCut{};  // entries 1..3 for straight cuts 1..3
    std::array<engine::Sprite*, 3> scaleArm{};
    std::array<engine::Sprite*, 5> lineEndMark{};
    std::array<engine::Sprite*, 21> cutMarker{};
    std::array<engine::Sprite*, 7> photoFrame{};
    engine::Sprite* rulerHint = nullptr;
    engine::Sprite* lightSprite = nullptr;
    engine::Sprite* cutterSprite = nullptr;
    engine::ParticleSystem* cutParticle = nullptr;
    engine::Sprite* cutterTargetHint = nullptr;
    engine::Sprite* cutBrush = nullptr;
    engine::RenderTexture* cut_texture = nullptr;
    engine::Sprite* clothSprite = nullptr;
    engine::Sprite* frockSprite = nullptr;
    engine::Sprite* trunkSprite = nullptr;
    engine::Sprite* waistLace = nullptr;
    engine::Sprite* hemLace = nullptr;
    engine::Sprite* nextButton = nullptr;
    DecorationBar leftBar, rightBar;

private:
    void buildPanel1();
    void buildMarkers();
    void buildPanel2();
    void buildPanel3();
    void buildCutTools();
    void buildTouchTables();

    // Touch-began tests.
    void chooseFabric(int card);
    void pickStraightCut(int n);
    void pickCutter();
    void tapNext();
    // Touch-moved branches.
    void dragCircle(const engine::Vec2& tip);
    void dragStraightCut(int n, const engine::Vec2& tip);
    bool dragScale();
    void dragCutter();
    void finishCutter();
    // Touch-ended steps.
    void judgeCircle();
    void judgeStraightCut(int n);
    void releaseRulerAndCutter();
    void readyTest();

    void playCutSound(const char* clip);
    void playInstruction(const char* clip);
    void redrawCutTexture(engine::Sprite* cloth, engine::Sprite* hint);
    void stampTo(const engine::Vec2& point);
    void layLace(engine::Ref* item, bool waist);
    bool anyStraightCut(int state) const;
    engine::Vec2 tipInScene(int arm) const;
    bool scaleAligned() const;

    SceneKit::HitTable beganTable_;
    int hitCard_ = 0, hitHint_ = 0;  // the card or hint the latest touch found

};
