// The research configuration's own figures: a knowledge level needs experience.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "config/researches/ResearchConfig.h"

namespace {

using Game::Core::Researches::Data::ResearchConfig;

TEST(ResearchConfigTest, AKnowledgeLevelNeedsExperience) {
    struct Case {
        int increase;
        bool accepted;
    };
    // 1 is the smallest increase accepted and 0 the largest refused; -3 shows that the check is
    // not just a test for zero.
    for (const Case& c : {Case{1, true}, Case{500, true}, Case{0, false}, Case{-3, false}}) {
        ResearchConfig config;
        config.PrestigeProgressIncrease = c.increase;
        std::string error;
        // Keeps the message of whatever standard exception comes. An accepted value must leave the
        // text empty, a refused one must name the config "R" and the field.
        try {
            ResearchConfig::CheckKnowledge("R", config);
        } catch (const std::exception& e) {
            error = e.what();
        }
        if (c.accepted)
            EXPECT_EQ(error, "") << c.increase;
        else
            EXPECT_NE(error.find("\"R\": ResearchConfig.PrestigeProgressIncrease: must be 1 or more"),
                      std::string::npos)
                << error;
    }
}

}  // namespace
