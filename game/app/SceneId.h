// The router's scene numbers: every change of activity names its target by one of these.
#pragma once

enum SceneId : int {
    SCENE_MAIN = 0,
    SCENE_ROOM_DECORATION = 1,
    SCENE_MAKEUP = 2,
    SCENE_GAJRA = 3,
    SCENE_DRESSUP = 4,
    SCENE_HAND_ORNAMENT = 5,
    SCENE_HAND_ORNAMENT_2 = 6,
    SCENE_MEN_DRESSUP = 7,
    SCENE_PHOTO_SHOOT = 8,
    SCENE_COOKING_LEVELS = 9,
    SCENE_COOKING = 10,
    SCENE_COMPETITION = 11,
    SCENE_LEVELS = 50,
};
