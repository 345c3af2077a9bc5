/*
 * Numbers the pop-up windows and turns a number into its name and from there into its template
 * path. WindowManager uses the number as the key of its window list and the path to find the
 * template when a window has to be built. The enum, the name table and the registered templates
 * therefore have to agree.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "match/stage/enums/EnumTable.h"

// The pop-up windows by number. A window's template is "ui/" followed by its member name, spelling
// included.
enum class WindowIds : int32_t {
    // Has an entry in the table below like the windows do, so it counts as a member and gives a
    // path, "ui/none", rather than an empty one.
    none = 0,
    ad_free_window = 1,
    agreement_window = 2,
    ad_reward_window = 3,
    daily_reward_window = 4,
    game_center_window = 5,
    game_continue_window = 6,
    game_info_window = 7,
    game_over_window = 8,
    game_quit_window = 9,
    game_result_window = 10,
    item_buy_window = 11,
    language_window = 12,
    mission_window = 13,
    notice_window = 14,
    big_notice_window = 15,
    one_button_window = 16,
    option_window = 17,
    pause_window = 18,
    privacy_policy_window = 19,
    rate_window = 20,
    shar_window = 21,
    shop_window = 22,
    special_gift_window = 23,
    terms_of_service_window = 24,
    two_button_window = 25,
    reserves_coin_window = 26,
    // Stands one past the last window, so a window added at the end takes 27 and moves this to 28.
    end = 27,  // count marker, no window
};

// The names here are data, not just labels: WindowTemplatePath builds the path from them, so
// changing a string changes which template is looked up.
template <>
struct EnumTable<WindowIds> {
    static constexpr std::string_view kTypeName = "WindowIds";
    // The size covers 26 windows plus none and end. It has to grow with the enum, and one entry
    // too many does not compile.
    static constexpr std::array<EnumEntry<WindowIds>, 28> kEntries{{
        {WindowIds::none, "none"},
        {WindowIds::ad_free_window, "ad_free_window"},
        {WindowIds::agreement_window, "agreement_window"},
        {WindowIds::ad_reward_window, "ad_reward_window"},
        {WindowIds::daily_reward_window, "daily_reward_window"},
        {WindowIds::game_center_window, "game_center_window"},
        {WindowIds::game_continue_window, "game_continue_window"},
        {WindowIds::game_info_window, "game_info_window"},
        {WindowIds::game_over_window, "game_over_window"},
        {WindowIds::game_quit_window, "game_quit_window"},
        {WindowIds::game_result_window, "game_result_window"},
        {WindowIds::item_buy_window, "item_buy_window"},
        {WindowIds::language_window, "language_window"},
        {WindowIds::mission_window, "mission_window"},
        {WindowIds::notice_window, "notice_window"},
        {WindowIds::big_notice_window, "big_notice_window"},
        {WindowIds::one_button_window, "one_button_window"},
        {WindowIds::option_window, "option_window"},
        {WindowIds::pause_window, "pause_window"},
        {WindowIds::privacy_policy_window, "privacy_policy_window"},
        {WindowIds::rate_window, "rate_window"},
        {WindowIds::shar_window, "shar_window"},
        {WindowIds::shop_window, "shop_window"},
        {WindowIds::special_gift_window, "special_gift_window"},
        {WindowIds::terms_of_service_window, "terms_of_service_window"},
        {WindowIds::two_button_window, "two_button_window"},
        {WindowIds::reserves_coin_window, "reserves_coin_window"},
        {WindowIds::end, "end"},
    }};
};

// "ui/" followed by the member name; empty for a value that is no member.
inline std::string WindowTemplatePath(WindowIds id) {
    // For pause_window the name is "pause_window" and the path "ui/pause_window". A number such as
    // 40 has no name, and the empty path is returned instead of a bare "ui/".
    const std::string_view name = EnumName(id);
    return name.empty() ? std::string() : "ui/" + std::string(name);
}
