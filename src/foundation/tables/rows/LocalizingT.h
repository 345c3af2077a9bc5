#pragma once

#include <string>
#include <tuple>

// One row of "Table/Text": a text id and its text in every column of the sheet. Only the columns of
// the seven offered languages are shown; hi, ar, ru and pl are kept so the sheet's layout is stable.
struct LocalizingT {
    int index = 0;  // text id; ids may repeat, the first row wins
    std::string kor;
    std::string eng;
    std::string ja;
    std::string zh_TW;
    std::string zh_CN;
    std::string hi;
    std::string ar;
    std::string ru;
    std::string de;
    std::string pl;
    std::string fr;

    // The file's columns in order.
    static constexpr auto Columns() {
        return std::make_tuple(&LocalizingT::index, &LocalizingT::kor, &LocalizingT::eng, &LocalizingT::ja,
                               &LocalizingT::zh_TW, &LocalizingT::zh_CN, &LocalizingT::hi, &LocalizingT::ar,
                               &LocalizingT::ru, &LocalizingT::de, &LocalizingT::pl, &LocalizingT::fr);
    }
};
