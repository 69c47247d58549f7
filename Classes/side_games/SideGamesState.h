// The shared globals of the shop floor's side games, declared once (see shell/platform/SharedState.h).
#pragma once
#include "shell/platform/SharedState.h"

class SettingPannel;

#define SEAMLARK_SIDE_GAMES_STATE(X)                                                                 \
    /* the side games' settings overlays: gift table, counter dress-up, measuring booth */         \
    X(Kept, SettingPannel*, setting_gift, nullptr)                                                 \
    X(Kept, SettingPannel*, setting_16, nullptr)                                                   \
    X(Kept, SettingPannel*, setting_Panel_15, nullptr)                                             \
    /* the dress-up: a list item acts only while this is not 0 (every button tap sets it to 1) */  \
    X(Kept, int, scrollMoveStop, 0)                                                                \
    /* the dress-up: the girl's eyes follow the finger only while this is false */                 \
    X(Kept, bool, EyeRotateStop, false)

SEAMLARK_SIDE_GAMES_STATE(SEAMLARK_DECLARE_STATE)
