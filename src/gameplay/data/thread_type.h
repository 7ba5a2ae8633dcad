/*
 * Defines the thread colours once, as a list macro that takes another macro and applies it to each
 * name. The enum here is made from that list, and so is the table of names behind NameOf and
 * ParseThreadType, which keeps values and names in step without a second list to maintain. The
 * spelling in the list is therefore also the text that is parsed, so correcting a name such as
 * cap_orrange changes which input is accepted. The list macro stays defined after the enum because
 * the name table needs it too.
 */
#pragma once

#include <optional>
#include <string_view>

// The colours, one group to a stage and the challenge's last. Their order gives their values.
// clang-format off
#define SKEINORA_THREAD_TYPES(X)                                                                  \
  X(none)                                                                                         \
  X(sweater_green) X(sweater_DarkBlue) X(sweater_red) X(sweater_skin) X(sweater_white)            \
  X(Socks_yellow) X(Socks_red) X(Socks_neoBlue) X(Socks_purple) X(Socks_orange) X(socks_skyBlue)  \
    X(Socks_Green)                                                                                \
  X(Cap_blue) X(cap_brown) X(cap_orrange) X(cap_purple) X(cap_red) X(cap_white) X(cap_yellow)     \
  X(carpet_creamBrown) X(carpet_darkBrown) X(carpet_Gray) X(carpet_LightBrown) X(carpet_orange)   \
    X(carpet_Pink) X(carpet_Red)                                                                  \
  X(Jocker_cream) X(Jocker_White) X(Jocker_Black) X(Jocker_Red) X(Jocker_Blue) X(Jocker_Yellow)   \
    X(Jocker_Purple)                                                                              \
  X(Pant_male_Red) X(Pant_male_Blue) X(Pant_male_Green) X(Pant_male_Yellow) X(Pant_male_Purple)   \
    X(Pant_male_Pink) X(Pant_male_white)                                                          \
  X(Cat_Greeen) X(Cat_Brown) X(Cat_Blue) X(Cat_Purple) X(Cat_Skin) X(Cat_Black) X(Cat_Cream)      \
    X(Cat_Yellow) X(Cat_White)                                                                    \
  X(Flower_Cream) X(Flower_Purple) X(Flower_Orange) X(Flower_Green) X(Flower_Blue) X(Flower_Pink) \
    X(Flower_Yellow) X(Flower_Red) X(Flower_White)                                                \
  X(unicorn_black) X(unicorn_Cream) X(unicorn_DarkCream) X(unicorn_White) X(unicorn_Red)          \
    X(unicorn_Yellow) X(unicorn_Purple) X(unicorn_Pink) X(unicorn_Blue)                           \
  X(F_Socks_Blue) X(F_Socks_Cyan) X(F_Socks_Green) X(F_Socks_Orange) X(F_Socks_Pink)              \
    X(F_Socks_Purple) X(F_Socks_Red) X(F_Socks_White) X(F_Socks_Yellow)                           \
  X(F_Pant_Yellow) X(F_Pant_LightPink) X(F_Pant_SkyBlue) X(F_Pant_Pink) X(F_Pant_White)           \
    X(F_Pant_Megenta) X(F_Pant_Red) X(F_Pant_Blue) X(F_Pant_Purple)                               \
  X(F_Cap_Blue) X(F_Cap_Brown) X(F_Cap_DarkBlue) X(F_Cap_Green) X(F_Cap_Peach) X(F_Cap_Pink)      \
    X(F_Cap_Purple) X(F_Cap_White) X(F_Cap_yellow)                                                \
  X(Unicorn_Pillow_Yellow) X(Unicorn_Pillow_Light_blue) X(Unicorn_Pillow_Dark_blue)               \
    X(Unicorn_Pillow_blue) X(Unicorn_Pillow_Red) X(Unicorn_Pillow_Pink) X(Unicorn_Pillow_Green)   \
    X(Unicorn_Pillow_purple) X(Unicorn_Pillow_Brown) X(Unicorn_Pillow_White)                      \
    X(Unicorn_Pillow_Cream)                                                                       \
  X(uni_carpet_brown) X(uni_carpet_white) X(uni_carpet_purple) X(uni_carpet_yellow)               \
    X(uni_carpet_red) X(uni_carpet_green) X(uni_carpet_orange) X(uni_carpet_peach)                \
    X(uni_carpet_pink) X(uni_carpet_blue) X(uni_carpet_skyBlue)                                   \
  X(S15_Brown) X(S15_Green) X(S15_DarkPink) X(S15_Pink) X(S15_SkyBlue) X(S15_Blue) X(S15_Skin)    \
    X(S15_Red) X(S15_white) X(S15_purple) X(S15_yellow)                                           \
  X(S16_Brown) X(S16_Green) X(S16_Pink) X(S16_SkyBlue) X(S16_DarkBlue) X(S16_Purple) X(S16_Red)   \
    X(S16_White) X(S16_Skin) X(S16_Yellow) X(S16_DarkPink)                                        \
  X(Colour_1) X(Colour_2) X(Colour_3) X(Colour_4) X(Colour_5) X(Colour_6) X(Colour_7) X(Colour_8) \
    X(Colour_9) X(Colour_10) X(Colour_11) X(Colour_12)
// clang-format on

namespace game {

/// One thread of a level's data.
struct ThreadDetails {
  /// A thread's colour, `none` for an empty slot. What it looks like is up to a palette.
  enum class ThreadType {
// Each name becomes one enumerator without an explicit value, so counting starts at none = 0, then
// sweater_green = 1, and the second group starts with Socks_yellow = 6. Inserting, removing or
// moving a name shifts the values of those behind it, which matters wherever a colour is kept as a
// number.
#define SKEINORA_ENUMERATOR(name) name,
    SKEINORA_THREAD_TYPES(SKEINORA_ENUMERATOR)
#undef SKEINORA_ENUMERATOR
  };

  // A thread that is given no colour counts as an empty slot.
  ThreadType type = ThreadType::none;
};

using ThreadType = ThreadDetails::ThreadType;

// The type must be one of the enumerators, since its value indexes the table without a check. The
// view points at a string literal, so it stays valid for the whole run.
std::string_view NameOf(ThreadType type);
// The match is exact, including case: "Socks_red" is found, "socks_red" is not. An unknown name
// gives nullopt, while "none" is a name like the others and gives ThreadType::none.
std::optional<ThreadType> ParseThreadType(std::string_view name);

}  // namespace game
