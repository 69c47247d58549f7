// The state that scenes hand to each other: plain globals, none saved. Each starts at zero,
// false or null unless a start value is written beside it.
//
// Per-scene overlays (a workshop's settings overlay, design book and particle layer) are kept
// by their own scenes, beside their classes, not here.
#pragma once
#include <array>
#include <atomic>

#include "shell/platform/SharedState.h"

class LanguageSelection;

constexpr int kPreValueCount = 20;
using PreValueArray = std::array<int, kPreValueCount>;
/// The view squeeze is written by the host's thread and read by the engine's: the host stores the
/// value first (release) and the flag after it (release); a scene takes the flag with an exchange
/// (acquire) and only then reads the value, so it always sees the value that came with the flag,
/// and a message arriving during the poll is kept for the next frame.
using HostFloat = std::atomic<float>;
using HostFlag = std::atomic<bool>;

// Every global the shell shares, declared once: (group, type, name, start value). The group
// says who puts it back to its start value besides a new process (see SharedState.h).
#define SEAMLARK_SHELL_STATE(X)                                                                      \
    /* scene codes and the back-key handshake */                                                   \
    X(Kept, int, which_level, 0)          /* the running scene's code (0 from the hub's touches) */ \
    X(Kept, int, check_main_level, 0)     /* a workshop's back key stores 1; the hub answers 2 */   \
    X(Kept, bool, fullads, false)         /* the hub asked for its advert since the last return */  \
    /* the order being made */                                                                     \
    X(Order, int, book_char, 0)           /* the customer 1 to 4 whose order is made; 0 none */     \
    X(Kept, bool, char1book, false)       /* customer N's order is done (design book; hub clears) */\
    X(Kept, bool, char2book, false)                                                                \
    X(Kept, bool, char3book, false)                                                                \
    X(Kept, bool, char4book, false)                                                                \
    /* the garment chooser */                                                                      \
    X(Kept, bool, isCapView, false)                                                                \
    X(Kept, bool, isMaflarView, false)                                                             \
    X(Kept, bool, isjecket, false)                                                                 \
    X(Kept, int, CAPPATTERNSELECT, 0)     /* 1 to 6 */                                             \
    X(Kept, int, MAFLERPATTERNSELECT, 0)  /* 1 to 6 */                                             \
    X(Kept, int, check_jecket, 0)         /* 1 to 5 */                                             \
    /* cloth colours of the trousers and jacket chains */                                          \
    X(Kept, float, R, 0.f)                /* 0 to 255 */                                           \
    X(Kept, float, G, 0.f)                                                                         \
    X(Kept, float, B, 0.f)                                                                         \
    X(Kept, float, p, 0.f)                                                                         \
    X(Kept, float, q, 0.f)                                                                         \
    X(Kept, float, m, 0.f)                                                                         \
    X(Kept, int, check_paint, 0)          /* the trousers fabric, then the style */                \
    X(Kept, int, check_cloth_main_paint, 0) /* the trousers style 1 to 6 (7 once cut) */           \
    /* the fitting room */                                                                         \
    X(Outfit, bool, Issizeviewopen, false)                                                         \
    X(Kept, int, sizeComplete, 0)                                                                  \
    X(Kept, bool, issizeviewchecker, false)                                                        \
    /* the counter girl's outfit: 0 when not worn; caps, goggles, objects 1 to 6, dresses 1 to 10 */\
    X(Outfit, int, iscome_dressupview, 0)                                                          \
    X(Outfit, bool, iscapvisible, false)                                                           \
    X(Outfit, bool, isgogglevisible, false)                                                        \
    X(Outfit, bool, isobjvisible, false)                                                           \
    X(Outfit, bool, isdressvisible, false)                                                         \
    X(Outfit, int, CAP_var, 0)                                                                     \
    X(Outfit, int, Goggle_var, 0)                                                                  \
    X(Outfit, int, Object_var, 0)                                                                  \
    X(Outfit, int, Dress_var, 0)                                                                   \
    X(Kept, PreValueArray, preValue, PreValueArray{}) /* entries 1 to 4 used */                    \
    X(Kept, bool, OneDressupTmePopup, false)                                                       \
    /* language */                                                                                 \
    X(Kept, int, LanguageID, 10)          /* the game language (GameLanguage numbering), English */ \
    X(Kept, int, isopen_multi_lang, 0)    /* 0 closed, 1 open over the title, 2 over the hub */     \
    X(Kept, LanguageSelection*, multi, nullptr)      /* the popup over the title */                \
    X(Kept, LanguageSelection*, lang_level, nullptr) /* the popup over the hub */                  \
    /* sound */                                                                                    \
    X(Kept, int, music, 1)                /* 1 music on, 0 off */                                  \
    /* the view squeeze (host thread to engine thread, see HostFloat) */                           \
    X(Kept, HostFloat, ScalePixels, 100.f) /* the squeeze in percent plus one */                   \
    X(Kept, HostFlag, IsScaleWithAnimation, false)                                                 \
    /* layout factors */                                                                           \
    X(Kept, float, scalX, 0.8f)                                                                    \
    X(Kept, float, scalXlvl, 0.8f)                                                                 \
    X(Kept, float, settingscalX, 0.8f)                                                             \
    X(Kept, float, capscal, 1.0f)                                                                  \
    /* the screen class: the window size after the design resolution is set; phone sizes only */   \
    X(Kept, float, GlobalSizeX, 0.f)                                                               \
    X(Kept, float, GlobalSizeY, 0.f)                                                               \
    X(Kept, bool, isIphone5, false)

SEAMLARK_SHELL_STATE(SEAMLARK_DECLARE_STATE)
