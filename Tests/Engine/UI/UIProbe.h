#pragma once

#include "Engine/Core/Component.h"

#include <string>
#include <vector>

namespace UITests {

// Records the UI's named calls: size changes, clicks and picks bound in scene data.
class UIProbe : public Engine::Component {
public:
    int sizeChanges = 0;
    std::vector<std::string> clicks;
    std::vector<int> picks;

    void OnRectTransformDimensionsChange() { ++sizeChanges; }
    void Clicked(std::string label) { clicks.push_back(label); }
    void Picked(int index) { picks.push_back(index); }

    static void RegisterType();
};

} // namespace UITests
