// What the build says about itself; the version comes from the project's
// version in CMakeLists.txt.
#pragma once

#include <string>

#ifndef ISLE_VERSION
#error "ISLE_VERSION is set by the build"
#endif

namespace Engine {

class BuildInfo {
public:
    static const std::string& Version() {
        static const std::string version = ISLE_VERSION;
        return version;
    }
};

}  // namespace Engine
