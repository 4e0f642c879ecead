#include "game/styling/LookState.h"

int WhichDressTouch = 0;
int WhichHairTouch = 0;
int WhichBlushTouch = 0;
int WhichEyeShadowTouch = 0;
int WhichEyeLashTouch = 0;
int WhichLipstickTouch = 0;
int WhichEyeBallTouch = 0;
int WhichEaringTouch = 0;
int WhichNecklaceTouch = 0;
int WhichLongNecklaceTouch = 0;
int WhichNoseRingTouch = 0;
int WhichBindiTouch = 0;
int WhichBajuBandhTouch = 0;
int WhichKamarBandhTouch = 0;
int WhichMenDressTouch[10] = {};
int WhichHandOrnamentTouch[30] = {};
