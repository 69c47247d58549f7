// The one form of every game screen (the hub, the night, each workshop step and side game), and
// the header a screen includes for the whole kit: the design canvas (Design.h), the touch and its
// hit tables (HitTable.h), drags (DragTable.h), constant rows and timelines (Rows.h), the voices
// (Voices.h), the start (StartConfig.h), the step chain (StepChain.h), the factory pair
// (Screen.h) and the screen itself (GameScreen.h).
//
//   // Timeline from creation: 0.0 s intro voice ... 1.0 s touch on; 1.5 s back key on.
//   class Ph3_frockView : public SceneKit::Screen<Ph3_frockView> {   // create() and scene()
//   public:
//       static constexpr SceneKit::StartConfig kStart{
//           .className = "Ph3_frockView", .sceneCode = 3,
//           .settingsGlobal = &setting_frok, .particleLayer = true, .particleGlobal = &particle3,
//           .intro = {"LET'S MAKE A SKIRT .mp3", 0.5f, 2.0f},
//           .narrowing = SceneKit::Narrowing{0.85f, 1.3f, 100.f}, .squeezePoll = false,
//           .touchDelay = 1.0f, .finale = &kFinale};
//       static constexpr SceneKit::SpriteRow kBackground{"p3_bg.png", {512, 384}, 0};
//       bool init() override {
//           if (!beginScene(kStart)) return false;      // hit, popup off, which_level, more-games
//                                                       // hidden, overlays, back key and touch off
//           background_ = SceneKit::placeSprite(this, kBackground);
//           ... the content, from constant rows ...
//           finishScene(background_);                   // intro voice, narrowing, squeeze poll,
//           return true;                                // back key and touch timers
//       }
//       void onTouchesBegan(const std::vector<engine::Touch*>& touches) override {
//           if (!keepTouchPoint(touches)) return;
//           touchTable_.dispatch(touchPoint);           // an ordered HitTable built in init
//       }
//   };
//
// The class declares no constructor (members start from their initialisers). Its back key is
// leaveByBackKey() unless it overrides keyBackClicked; voices go through correctAppreciationVocal
// / wrongAppreciationVocal with the lists of its StartConfig; its photo finale (when its
// StartConfig names one) is finale(); it ends its step with finishStep(), and the chain that
// entered it brings the next step in.
#pragma once
#include "shell/kit/Design.h"
#include "shell/kit/GameScreen.h"
#include "shell/kit/HitTable.h"
#include "shell/kit/Rows.h"
#include "shell/kit/Screen.h"
#include "shell/kit/StartConfig.h"
#include "shell/kit/StepChain.h"
#include "shell/kit/Voices.h"
