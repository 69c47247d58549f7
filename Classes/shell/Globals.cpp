/*
 * Defines the shared globals with their start values and can put them all back. The start values
 * are written twice, once at the definitions and once in the reset, so a new or changed global
 * needs both places edited to keep a reset process equal to a fresh one.
 */
#include "shell/Globals.h"

#include <algorithm>

int which_level = 0;
int check_main_level = 0;
bool fullads = false;

int book_char = 0;
bool char1book = false, char2book = false, char3book = false, char4book = false;

bool isCapView = false, isMaflarView = false, isjecket = false;
int CAPPATTERNSELECT = 0;
int MAFLERPATTERNSELECT = 0;
int check_jecket = 0;

float R = 0.f, G = 0.f, B = 0.f;
float p = 0.f, q = 0.f, m = 0.f;
int check_paint = 0;
int check_cloth_main_paint = 0;

bool Issizeviewopen = false;
int sizeComplete = 0;
bool issizeviewchecker = false;

int iscome_dressupview = 0;
bool iscapvisible = false, isgogglevisible = false, isobjvisible = false, isdressvisible = false;
int CAP_var = 0, Goggle_var = 0, Object_var = 0, Dress_var = 0;
int preValue[kPreValueCount] = {};
bool OneDressupTmePopup = false;

int LanguageID = 10;
int isopen_multi_lang = 0;
LanguageSelection* multi = nullptr;
LanguageSelection* lang_level = nullptr;

int music = 1;

std::atomic<float> ScalePixels{100.f};
std::atomic<bool> IsScaleWithAnimation{false};

float scalX = 0.8f;
float scalXlvl = 0.8f;
float settingscalX = 0.8f;
float capscal = 1.0f;

float GlobalSizeX = 0.f, GlobalSizeY = 0.f;
bool isIphone5 = false;

// Assigns plain values and frees nothing.
void resetSharedGlobals() {
    which_level = 0;
    check_main_level = 0;
    fullads = false;
    book_char = 0;
    char1book = char2book = char3book = char4book = false;
    isCapView = isMaflarView = isjecket = false;
    CAPPATTERNSELECT = MAFLERPATTERNSELECT = check_jecket = 0;
    R = G = B = 0.f;
    p = q = m = 0.f;
    check_paint = check_cloth_main_paint = 0;
    Issizeviewopen = false;
    sizeComplete = 0;
    issizeviewchecker = false;
    iscome_dressupview = 0;
    iscapvisible = isgogglevisible = isobjvisible = isdressvisible = false;
    CAP_var = Goggle_var = Object_var = Dress_var = 0;
    std::fill(std::begin(preValue), std::end(preValue), 0);
    OneDressupTmePopup = false;
    LanguageID = 10;
    isopen_multi_lang = 0;
    // Only the pointers are dropped; a popup that is still open is not closed or deleted here.
    multi = lang_level = nullptr;
    music = 1;
    ScalePixels.store(100.f);
    IsScaleWithAnimation.store(false);
    scalX = scalXlvl = settingscalX = 0.8f;
    capscal = 1.0f;
    GlobalSizeX = GlobalSizeY = 0.f;
    // The launch handler only ever sets this to true, so without the reset a phone-sized boot
    // would leave it true for a later boot with another window size.
    isIphone5 = false;
}
