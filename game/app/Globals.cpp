/*
 * Defines the game's shared mutable globals with their launch values.
 */
#include "game/app/Globals.h"

float phoneScale = 1.0f;
float phonePosChange = 0.0f;
bool isPhone = false;
int Music = 1;
unsigned int SFX = 0;
int keyBackPopupAction = -1;
int whichLevel = 1;
