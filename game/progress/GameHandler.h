// The game's façade over the settings store for the player's progress: first-run defaults, the
// star currency, the reached cooking level and its stars, the cooking tutorials and the living
// room's decoration. It holds nothing itself; the store is the only state.
#pragma once

class GameHandler {
public:
    // The one instance, made on first use and never destroyed.
    static GameHandler* get();

    // First-run defaults (once per install, and any missing since at every launch) and every
    // video lock closed again (every launch).
    void initGame();

    // One star more, flushed.
    void addStar();
    // `count` stars fewer, never below 0, flushed.
    void spendStars(int count);
    int getStar();
    void setLevel(int level);
    int getLevel();
    // Stores the stars of the reached level, overwriting what was there.
    void setLevelStar(int stars);
    int getLevelStar(int level);
    // A won level, in one flush: its stars stored for the reached level, the level raised by one
    // and the stars paid into the balance, so that no kill keeps one of these without the others.
    void setLevelWon(int stars);
    void setDemoPlayed(int n);
    bool getDemoPlayed(int n);
    void setDecoUnlockItm(int item);
    bool getDecoUnlockItm(int item);
    void setDecoItem(int item, int choice);
    // The variant placed for the item; -1 for none.
    int getDecoItem(int item);
    void setDecoSubThumbOpen(int item, int thumb);
    bool getDecoSubThumbOpen(int item, int thumb);
    // Buys a variant of a decoration item for `price` stars: owned, the item counted as bought,
    // the variant placed and the stars taken, all in one flush, so a purchase is never stored
    // without its payment. False, with nothing changed, when the balance is below the price.
    bool buyDecoVariant(int item, int thumb, int price);
    // The variant the room shows for the item: the stored one when it is owned, else the first
    // owned one, else -1. A preview stored when the game stopped with the panel open is so never
    // taken for a purchase.
    int getPlacedDecoItem(int item);
    // The item's first owned variant, -1 when none is.
    int getFirstOwnedDecoItem(int item);
    // Stores, for every item, the variant the room shows: a preview left when the game stopped
    // with the panel open gives way to the owned variant, or -1 when none is owned.
    void settleDecoPreviews();
    void setDecoDemoPlayed();
    bool getDecoDemoPlayed();
    void setExtraWindowOpen();
    bool getExtraWindowOpen();
    void setExtraWindowItem(int item);
    int getExtraWindowItem(int unused);

private:
    GameHandler() = default;

    static GameHandler* _handler;  // the singleton
};
