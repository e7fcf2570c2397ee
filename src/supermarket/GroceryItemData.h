#pragma once

#include <string>

#include "platform/scene/TypeRegistry.h"
#include "platform/ui/SpriteCodec.h"

namespace tumblewick::supermarket {

// One good an aisle sells: its id, its picture and its price in cents (125 is $1.25).
struct GroceryItemData {
    std::string Id;
    platform::SpritePtr Sprite;
    int Price = 0;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("Id", &T::Id).Field("Sprite", &T::Sprite).Field("Price", &T::Price);
        t.Check([](const T& item, platform::DataCheck& check) {
            if (item.Id.empty()) check.Error("Id", "a good needs an id");
            if (!item.Sprite || item.Sprite->name.empty()) check.Error("Sprite", "a good needs a picture");
            if (item.Price < 1) check.Error("Price", "a price is at least 1 cent");
        });
    }
};

}  // namespace tumblewick::supermarket
