// The look state: the chosen item of every bride and groom category, 0 for nothing chosen and
// 1-10 for an item. Lives in process memory only; a relaunch starts with every index at 0.
#pragma once

extern int WhichDressTouch;
extern int WhichHairTouch;
extern int WhichBlushTouch;
extern int WhichEyeShadowTouch;
extern int WhichEyeLashTouch;
extern int WhichLipstickTouch;
extern int WhichEyeBallTouch;
extern int WhichEaringTouch;
extern int WhichNecklaceTouch;
extern int WhichLongNecklaceTouch;
extern int WhichNoseRingTouch;
extern int WhichBindiTouch;
extern int WhichBajuBandhTouch;
extern int WhichKamarBandhTouch;
// The groom's item per groom category 1-9 (element 0 unused).
extern int WhichMenDressTouch[10];
// The design shown by each hand-ornament piece 1-4 (elements 0 and 5-29 unused).
extern int WhichHandOrnamentTouch[30];
