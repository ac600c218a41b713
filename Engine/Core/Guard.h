#pragma once

#include "Engine/Core/Log.h"

#include <exception>
#include <typeinfo>

namespace Engine {

// Every callback the engine makes goes through here: an exception becomes an error line and the
// frame goes on.
template <class F> void Guarded(const char* what, const std::type_info& type, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error("Exception in {} of {}: {}", what, type.name(), e.what());
    } catch (...) {
        Log::Error("Exception in {} of {}", what, type.name());
    }
}

} // namespace Engine
