/*
 * Gathers the clip names, scene names and numbers that the supermarket code shares, so that a name
 * is spelled in one place. The members are compile-time constants, and the struct holds no state
 * and needs no object. AllClips repeats the clip constants as a list that a check can walk, so a
 * clip added here has to be added there as well, or the check will not see it.
 */
#pragma once

namespace tumblewick::supermarket {

// The supermarket's fixed names and limits: sound clips, scenes, and the lane map's counts.
struct Constants {
    // The names are plain character pointers, so == between two of them compares addresses;
    // compare them as std::string or std::string_view to compare the text.
    static constexpr const char* SfxBackground = "ambience_store";
    static constexpr const char* SfxOpening = "logo";
    static constexpr const char* SfxBagInsert = "bag_insert";
    static constexpr const char* SfxButton = "button";
    static constexpr const char* SfxCashierButton = "cashier_button";
    static constexpr const char* SfxSubmitButtonCorrect = "submit_button";
    static constexpr const char* SfxSubmitButtonWrong = "submit_button_wrong";
    static constexpr const char* SfxUndoButton = "undo_button";
    static constexpr const char* SfxPop = "pop";
    static constexpr const char* SfxItemDrop = "item_drop";
    static constexpr const char* SfxDing = "register_number_ding";
    static constexpr const char* SfxBeep = "register_beep";
    static constexpr const char* SfxScan = "scan_groceries";
    // AisleBackground::GlideToSegment plays this as a glide begins, not when it ends.
    static constexpr const char* SfxDone = "end_customer2";
    static constexpr const char* SfxRestock = "restock";
    static constexpr const char* SfxItemToCart = "item_to_cart";
    static constexpr const char* SfxSwipe = "swipe";
    static constexpr const char* SfxSwipeDone = "swipe_done";
    static constexpr const char* SfxPrintTag = "print";
    static constexpr const char* SfxPlaceTag = "place_tag";
    static constexpr const char* SfxVoiceDragItems = "cashier_dragitems";
    static constexpr const char* SfxSwipeCreditCard = "cashier_swipecard";
    static constexpr const char* SfxVoiceEnterTotal = "cashier_entertotal";
    static constexpr const char* SfxVoiceExcellent = "cashier_excellent";
    static constexpr const char* SfxVoiceThanks = "cashier_thanks";
    static constexpr const char* SfxVoiceExcellentShop = "customer_excellentshop";
    static constexpr const char* SfxVoiceRestock = "items_restock";
    static constexpr const char* SfxVoiceRotten = "expired_food";
    static constexpr const char* SfxVoiceGreatJob = "great_job";
    static constexpr const char* SfxVoiceSuperJob = "super_job";
    static constexpr const char* SfxVoiceCheckoutRegister = "register_checkout";
    // This line and the next two name 5, 7 and 10 items. A shopping list of another length has no
    // clip of its own among these constants.
    static constexpr const char* SfxVoiceShopFiveItems = "shop_5items";
    static constexpr const char* SfxVoiceShopSevenItems = "shop_7items";
    static constexpr const char* SfxVoiceShopTenItems = "shop_10items";
    static constexpr const char* SfxVoiceLetShop = "lets_shop";
    static constexpr const char* SfxVoiceMoreShop = "map_store";
    static constexpr const char* SfxVoiceCashCard = "cashier_cash_card";
    static constexpr const char* SfxVoiceFinishShopMore = "finish_more";
    // This value and the next one carry a "vo_" prefix that the other clip names lack. It is part
    // of the name, so keep it when editing.
    static constexpr const char* SfxVoiceLaneFull = "vo_map_lane_full";
    static constexpr const char* SfxVoiceEmptyCart = "vo_map_empty_cart";
    // The three scene names are not sound clips and so stay out of AllClips.
    static constexpr const char* SceneMap = "Map";
    static constexpr const char* SceneCashier = "Cashier";
    static constexpr const char* SceneScanner = "Scanner";
    // AisleBackground::Start adds this to half the scroll range, in the units of anchoredPosition.
    // Being negative, it shifts the layers left: a range of 1000 starts them at 925. A change here
    // moves every aisle that starts through that method.
    static constexpr float BgOffsetX = -75.0f;
    // Together with the next number this means that three aisles at 5 goods each reach the total
    // of 15. Nothing here ties the two together, so changing one alone changes how many full
    // aisles fit.
    static constexpr int IncrementalMaxItem = 15;
    static constexpr int IncrementalMaxPerAisleItem = 5;

    // Every clip named above, in declaration order, for the check that each one exists.
    static constexpr const char* AllClips[] = {
        SfxBackground,
        SfxOpening,
        SfxBagInsert,
        SfxButton,
        SfxCashierButton,
        SfxSubmitButtonCorrect,
        SfxSubmitButtonWrong,
        SfxUndoButton,
        SfxPop,
        SfxItemDrop,
        SfxDing,
        SfxBeep,
        SfxScan,
        SfxDone,
        SfxRestock,
        SfxItemToCart,
        SfxSwipe,
        SfxSwipeDone,
        SfxPrintTag,
        SfxPlaceTag,
        SfxVoiceDragItems,
        SfxSwipeCreditCard,
        SfxVoiceEnterTotal,
        SfxVoiceExcellent,
        SfxVoiceThanks,
        SfxVoiceExcellentShop,
        SfxVoiceRestock,
        SfxVoiceRotten,
        SfxVoiceGreatJob,
        SfxVoiceSuperJob,
        SfxVoiceCheckoutRegister,
        SfxVoiceShopFiveItems,
        SfxVoiceShopSevenItems,
        SfxVoiceShopTenItems,
        SfxVoiceLetShop,
        SfxVoiceMoreShop,
        SfxVoiceCashCard,
        SfxVoiceFinishShopMore,
        SfxVoiceLaneFull,
        SfxVoiceEmptyCart,
    };
};

}  // namespace tumblewick::supermarket
