#pragma once

#include <string>
#include <tuple>

// One row of "Table/5_store". Product grants address rows by their position in the file, so rows
// are never reordered.
struct ShopList {
    int index = 0;  // equals the row's position
    int saletype =
        0;  // 3 ad removal, 2 featured, 1 and 0 the other grid rows; other values stay off the grid
    std::string price;  // shown only when the row has no store product
    int gold = 0;
    int salegold = 0;  // coins during hot time; 0 = no sale value
    int item1 = 0;     // hammers
    int item2 = 0;     // cross bombs
    int item3 = 0;     // colour thunders
    int saleitem1 = 0;
    int saleitem2 = 0;
    int saleitem3 = 0;
    int display = 0;      // badge: 1 most popular, 2 best value
    int productkind = 0;  // store product number; 0 = none

    static constexpr auto Columns() {
        return std::make_tuple(&ShopList::index, &ShopList::saletype, &ShopList::price, &ShopList::gold,
                               &ShopList::salegold, &ShopList::item1, &ShopList::item2, &ShopList::item3,
                               &ShopList::saleitem1, &ShopList::saleitem2, &ShopList::saleitem3,
                               &ShopList::display, &ShopList::productkind);
    }
};
