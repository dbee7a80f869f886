// Rich-text colour tags for log messages.
#pragma once

#include <string>
#include <string_view>

class ColoredText {
public:
    // The colours are hex digits without '#', which GetColoredText puts in front.
    static constexpr std::string_view WhiteColor = "FFFFFF";
    static constexpr std::string_view BlueColor = "00FFF7";
    static constexpr std::string_view OrangeColor = "F4CA16";
    static constexpr std::string_view RedColor = "E22121";

    static std::string GetColoredText(std::string_view color, std::string_view text) {
        std::string c(color);
        // A colour that already contains '#' is used unchanged, so "E22121" and "#E22121" give the
        // same result.
        if (c.find('#') == std::string::npos) c = "#" + c;
        return "<color=" + c + ">" + std::string(text) + "</color>";
    }
};
