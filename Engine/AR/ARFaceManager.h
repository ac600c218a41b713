#pragma once

#include "Engine/AR/ARFacesChangedEventArgs.h"
#include "Engine/AR/TrackableId.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Template.h"

#include <map>
#include <vector>

namespace Engine {

class ARWorld;

// Follows the faces in view (see ARWorld) while active and enabled with a session running. For each
// new face it places an instance of the face template (an empty object when none is set) as a child of
// its own object, keeps it at the face's pose, and destroys it when the face leaves; `facesChanged`
// reports each frame's changes in the AR phase. A new template applies to faces found after it is set.
class ARFaceManager : public Component {
public:
    Event<const ARFacesChangedEventArgs&> facesChanged;

    Ref<Template> FacePrefab() const { return facePrefab; }
    void SetFacePrefab(Ref<Template> prefab) { facePrefab = prefab; }

    // The faces followed now, in the order they were first seen.
    std::vector<ARFace*> Trackables() const;
    int TrackableCount() const { return static_cast<int>(Trackables().size()); }
    // Null when no face of that id is followed.
    ARFace* GetFace(TrackableId id) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void RegisterType();

private:
    friend class ARWorld;
    void Refresh(const ARWorld& world);
    ARFace& PlaceFace();

    Ref<Template> facePrefab;
    std::map<TrackableId, Ref<ARFace>> faces;
};

} // namespace Engine
