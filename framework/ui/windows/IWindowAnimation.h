// Shows and hides a window's object; calls back (when given) once done.
#pragma once

#include <functional>

namespace Pelm::UI::Windows {

class IWindowAnimation {
public:
    using Callback = std::function<void()>;
    virtual ~IWindowAnimation() = default;
    virtual void Open(Callback callback) = 0;
    virtual void Close(Callback callback) = 0;
};

}  // namespace Pelm::UI::Windows
