// What the build says about itself; the version text is the one the project
// is released under (kept in step with the project's version in CMakeLists.txt).
#pragma once

#include <string>

namespace Engine {

class BuildInfo {
public:
    static const std::string& Version() {
        static const std::string version = "0.1.0";
        return version;
    }
};

}  // namespace Engine
