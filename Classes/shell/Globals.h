// The state that scenes hand to each other: plain globals, none saved. Each starts at zero,
// false or null unless a start value is written beside it.
//
// Per-scene overlays (a workshop's settings overlay, design book and particle layer) are kept
// by their own scenes, beside their classes, not here.
#pragma once
#include <atomic>

class LanguageSelection;

// --- scene codes and the back-key handshake
/// The code of the running scene, stored by each scene's initialiser (0 by the hub's touches).
extern int which_level;
/// 0 at start; a workshop's back key stores 1 before it pops; the hub answers with 2.
extern int check_main_level;
/// The hub has asked for its full-screen advertisement since the last return.
extern bool fullads;

// --- the order being made
/// The customer (1 to 4) whose order is being made; 0 none.
extern int book_char;
/// Customer N's order is done (set by the design book, cleared by the hub).
extern bool char1book, char2book, char3book, char4book;

// --- the garment chooser
extern bool isCapView, isMaflarView, isjecket;
extern int CAPPATTERNSELECT;     // 1 to 6
extern int MAFLERPATTERNSELECT;  // 1 to 6
extern int check_jecket;         // 1 to 5

// --- cloth colours of the trousers and jacket chains
extern float R, G, B;  // 0 to 255
extern float p, q, m;
/// The trousers fabric, replaced by the style once the style is chosen.
extern int check_paint;
/// The trousers style 1 to 6 (7 once the cutting is done).
extern int check_cloth_main_paint;

// --- the fitting room
extern bool Issizeviewopen;
extern int sizeComplete;
extern bool issizeviewchecker;

// --- the counter girl's outfit
extern int iscome_dressupview;
extern bool iscapvisible, isgogglevisible, isobjvisible, isdressvisible;
/// 0 when that item is not worn; caps, goggles and objects 1 to 6, dresses 1 to 10.
extern int CAP_var, Goggle_var, Object_var, Dress_var;
constexpr int kPreValueCount = 20;
extern int preValue[kPreValueCount];  // entries 1 to 4 used
extern bool OneDressupTmePopup;

// --- language
/// The game language (GameLanguage numbering); starts at 10, English.
extern int LanguageID;
/// 0 closed, 1 open over the title, 2 open over the hub.
extern int isopen_multi_lang;
/// The language popup over the title, and over the hub.
extern LanguageSelection* multi;
extern LanguageSelection* lang_level;

// --- sound
/// 1 music on (the start value), 0 music off.
extern int music;

// --- the view squeeze: written by the host's thread, read by the engine's.
// The host stores the value first (release) and the flag after it (release); a scene takes the
// flag with an exchange (acquire) and only then reads the value, so it always sees the value
// that came with the flag, and a message arriving during the poll is kept for the next frame.
/// The squeeze in percent plus one; starts at 100.0.
extern std::atomic<float> ScalePixels;
extern std::atomic<bool> IsScaleWithAnimation;

// --- layout factors
extern float scalX;          // 0.8
extern float scalXlvl;       // 0.8
extern float settingscalX;   // 0.8
extern float capscal;        // 1.0

// --- the screen class
/// The window size read after the design resolution is set (1024 x 768).
extern float GlobalSizeX, GlobalSizeY;
/// A phone window size was found; stays false on the design canvas.
extern bool isIphone5;

/// Puts every global above back to its start value. A process starts with these values; only
/// the test harness, which boots the game many times in one process, calls this.
void resetSharedGlobals();
