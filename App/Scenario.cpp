/*
 * Replays a JSON script of timed actions against the simulated device, the AR world, the input
 * service and the app's own buttons and drop-downs. FromFile and FromJson check the outline of the
 * script and sort its steps. RunDue is then called once per frame and hands each due step to Run,
 * which picks a handler by the action's key. Handlers check their own values when they run and
 * report bad ones by throwing; RunDue turns the exception into a log line, so one bad step does
 * not stop the rest.
 */
#include "App/Scenario.h"

#include "Engine/AR/ARCameraFeed.h"
#include "Engine/AR/ARWorld.h"
#include "Engine/Barcode/BarcodeWriter.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneBuilder.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Image/Png.h"
#include "Engine/Input/InputService.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace Morvane::App {

namespace {
// Keys are matched exactly, including case; "portrait" would be rejected by Rotate.
const std::map<std::string, Engine::ScreenOrientation> orientations = {
    {"Portrait", Engine::ScreenOrientation::Portrait},
    {"PortraitUpsideDown", Engine::ScreenOrientation::PortraitUpsideDown},
    {"LandscapeLeft", Engine::ScreenOrientation::LandscapeLeft},
    {"LandscapeRight", Engine::ScreenOrientation::LandscapeRight},
};

const std::map<std::string, Engine::NetworkReachabilityState> reachabilities = {
    {"none", Engine::NetworkReachabilityState::NotReachable},
    {"carrier", Engine::NetworkReachabilityState::ViaCarrierDataNetwork},
    {"wifi", Engine::NetworkReachabilityState::ViaLocalAreaNetwork},
};

// The what argument goes into the error text only. Handlers pass a null Json for an absent key, so
// absence and a wrong type end in the same message here.
std::string Text(const nlohmann::json& value, const char* what) {
    if (!value.is_string()) {
        throw std::runtime_error(std::string("scenario: ") + what + " needs a text");
    }
    return value.get<std::string>();
}
// Binary mode keeps PNG bytes unchanged on platforms that translate line ends. An empty file gives
// an empty string and no exception here, leaving the decoder to judge it.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error(file.string() + ": cannot be read");
    }
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}
} // namespace

Scenario Scenario::FromFile(const std::filesystem::path& file) {
    Scenario scenario = FromJson(Engine::SceneBuilder::ReadJson(file), file.string());
    // Image paths in cameraFrame steps are resolved against this folder, so a script and its
    // pictures can move together. A scenario built by FromJson alone keeps an empty folder, which
    // makes such paths relative to the working directory.
    scenario.folder = file.parent_path();
    return scenario;
}

Scenario Scenario::FromJson(const nlohmann::json& document, const std::string& file) {
    Scenario scenario;
    if (!document.is_object() || !document.contains("steps") || !document["steps"].is_array()) {
        throw std::runtime_error(file + ": expected {\"steps\": [...], \"end\": seconds}");
    }
    for (std::size_t i = 0; i < document["steps"].size(); ++i) {
        const auto& step = document["steps"][i];
        // Exactly two keys means "at" plus one action. {"at": 1, "tap": "A", "note": "b"} has
        // three and is refused. Run relies on this when it takes the first key as the action.
        if (!step.is_object() || !step.contains("at") || !step["at"].is_number() || step.size() != 2) {
            throw std::runtime_error(file + ": /steps/" + std::to_string(i) +
                                     ": expected {\"at\": seconds, \"<action>\": ...}");
        }
        // The step is copied so that "at" can be erased without touching the document; {"at": 2,
        // "note": "hi"} is stored as time 2 and {"note": "hi"}.
        nlohmann::json action = step;
        action.erase("at");
        scenario.steps.push_back({step["at"].get<double>(), action});
    }
    // RunDue stops at the first step that is not yet due, so the list must be in time order. The
    // stable sort keeps steps with equal times in file order: times 2, 1, 2 become 1, then the
    // first 2, then the second.
    std::stable_sort(scenario.steps.begin(), scenario.steps.end(),
                     [](const Step& a, const Step& b) { return a.at < b.at; });
    if (document.contains("end")) {
        if (!document["end"].is_number()) {
            throw std::runtime_error(file + ": /end: expected seconds");
        }
        scenario.end = document["end"].get<double>();
    }
    return scenario;
}

bool Scenario::Finished(double now) const {
    // Without an end a scenario never counts as finished. The small tolerance accepts a time that
    // rounding has left just short of the end.
    return end ? now >= *end - 1e-9 : false;
}

Engine::SceneObject* Scenario::FindByPath(const std::string& path) {
    // "Canvas/Menu/Play" splits into the root "Canvas" and the rest "Menu/Play". Without a slash,
    // find returns npos, the whole path is the root name and the rest is empty.
    std::string rootName = path.substr(0, path.find('/'));
    std::string rest = path.size() > rootName.size() ? path.substr(rootName.size() + 1) : "";
    for (Engine::Scene* scene : Engine::Runtime::Current().Scenes().LoadedScenes()) {
        for (const auto& root : scene->Roots()) {
            // Root names may repeat within or across scenes, so a root that lacks the rest of the
            // path does not end the search. The first full match in scene order wins.
            if (root->Name() == rootName) {
                if (Engine::SceneObject* found = root->FindPath(rest)) {
                    return found;
                }
            }
        }
    }
    return nullptr;
}

void Scenario::RunDue(Engine::Runtime& runtime) {
    // Several steps can fall due in one frame, hence the loop. The tolerance matters because frame
    // times are fractions such as 1/60, and a sum of them may land a hair below the step's time,
    // which would otherwise delay it by a frame.
    while (next < steps.size() && steps[next].at <= runtime.TimeSinceStart() + 1e-9) {
        // The cursor moves on before the step runs, so a step that throws is logged once and not
        // tried again in the next frame.
        const Step& step = steps[next++];
        try {
            Run(step.action, runtime);
        } catch (const std::exception& e) {
            Engine::Log::Error("scenario: {}", e.what());
        }
    }
}

namespace {

using Json = nlohmann::json;

// The length is checked here; an element that is not a number makes the JSON library throw, and
// RunDue logs that as well.
Engine::Vector3 ReadVector3(const Json& value, const char* what) {
    if (!value.is_array() || value.size() != 3) {
        throw std::runtime_error(std::string(what) + " needs [x, y, z]");
    }
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

Engine::Vector2 ReadVector2(const Json& value, const char* what) {
    if (!value.is_array() || value.size() != 2) {
        throw std::runtime_error(std::string(what) + " needs [x, y]");
    }
    return {value[0].get<float>(), value[1].get<float>()};
}

// Either part may be left out and then counts as zeros. Rotation is given as three Euler angles
// and turned into a quaternion.
Engine::Pose ReadPose(const Json& value) {
    return {
        ReadVector3(value.value("position", Json::array({0, 0, 0})), "position"),
        Engine::Quaternion::Euler(ReadVector3(value.value("rotation", Json::array({0, 0, 0})), "rotation"))};
}

Engine::TrackingState ReadTrackingState(const Json& value) {
    static const std::map<std::string, Engine::TrackingState> states = {
        {"none", Engine::TrackingState::None},
        {"limited", Engine::TrackingState::Limited},
        {"tracking", Engine::TrackingState::Tracking},
    };
    auto it = states.find(Text(value, "a tracking state"));
    if (it == states.end()) {
        throw std::runtime_error("a tracking state is one of none, limited, tracking");
    }
    return it->second;
}

// An unknown path and an object without the component give the same error. The reference points
// into the loaded scene, so handlers use it at once and don't keep it.
template <class T> T& ComponentAt(const Json& value, const char* what) {
    std::string path = Text(value, what);
    Engine::SceneObject* object = Scenario::FindByPath(path);
    T* component = object ? object->GetComponent<T>() : nullptr;
    if (!component) {
        throw std::runtime_error(std::string("no ") + what + " at \"" + path + "\"");
    }
    return *component;
}

Engine::SceneObject& ObjectAt(const Json& value, const char* what) {
    std::string path = Text(value, what);
    Engine::SceneObject* object = Scenario::FindByPath(path);
    if (!object) {
        throw std::runtime_error("no object at \"" + path + "\"");
    }
    return *object;
}

void Tap(const Json& value, Engine::Runtime&) {
    auto& button = ComponentAt<Engine::UI::Button>(value, "button");
    Engine::Log::Info("scenario: tap {}", value.get<std::string>());
    // A refused click is an ordinary outcome to be logged, not a scenario error, so a script can
    // tap a button that is expected to be inactive.
    if (!button.Click()) {
        Engine::Log::Info("scenario: {} did not take the tap", value.get<std::string>());
    }
}

void Pick(const Json& value, Engine::Runtime&) {
    auto& dropdown = ComponentAt<Engine::UI::Dropdown>(value.value("object", Json()), "drop-down");
    int index = value.value("index", 0);
    // The const operator[] requires that the key exists. ComponentAt has proved this by reading a
    // string from it, so this line must stay after that call.
    Engine::Log::Info("scenario: pick entry {} of {}", index, value["object"].get<std::string>());
    dropdown.Pick(index);
}

void Rotate(const Json& value, Engine::Runtime& runtime) {
    std::string name = Text(value, "rotate");
    auto it = orientations.find(name);
    if (it == orientations.end()) {
        throw std::runtime_error("unknown orientation \"" + name + "\"");
    }
    Engine::Log::Info("scenario: hold the phone {}", name);
    runtime.GetDevice().SetPhysicalOrientation(it->second);
}

void SafeArea(const Json& value, Engine::Runtime& runtime) {
    if (!value.is_array() || value.size() != 4) {
        throw std::runtime_error("safeArea needs [x, y, width, height]");
    }
    Engine::Log::Info("scenario: safe area {}", value.dump());
    runtime.GetDevice().SetSafeArea(Engine::Rect{value[0].get<float>(), value[1].get<float>(),
                                                 value[2].get<float>(), value[3].get<float>()});
}

void Network(const Json& value, Engine::Runtime& runtime) {
    std::string name = Text(value, "network");
    auto it = reachabilities.find(name);
    if (it == reachabilities.end()) {
        throw std::runtime_error("network is one of none, carrier, wifi");
    }
    Engine::Log::Info("scenario: network {}", name);
    runtime.GetDevice().reachability = it->second;
}

void Session(const Json& value, Engine::Runtime& runtime) {
    // Reading the value as a string here throws for any other type, before the tracking state is
    // touched.
    Engine::Log::Info("scenario: AR tracking {}", value.get<std::string>());
    runtime.GetService<Engine::ARWorld>().SetTrackingState(ReadTrackingState(value));
}

// A printed picture comes into view, moves, or changes its tracking state.
void Picture(const Json& value, Engine::Runtime& runtime) {
    auto& world = runtime.GetService<Engine::ARWorld>();
    std::string name = Text(value.value("name", Json()), "picture's name");
    // The state is parsed before the world is changed, so an unknown state leaves the pictures as
    // they were.
    Engine::TrackingState state = ReadTrackingState(value.value("state", Json("tracking")));
    const auto& seen = world.Pictures();
    // The name alone decides between adding and moving, so repeating a name moves the picture and
    // does not create a second one.
    bool inView = std::any_of(seen.begin(), seen.end(), [&](const auto& p) { return p.name == name; });
    if (!inView) {
        Engine::Log::Info("scenario: picture {} comes into view", name);
        world.AddPicture(name, ReadPose(value), state);
        return;
    }
    Engine::Log::Info("scenario: picture {} moves ({})", name, value.value("state", "tracking"));
    // The pose is replaced as a whole: a step with only a rotation puts the picture at position 0,
    // 0, 0 and does not keep its earlier place. The state likewise goes back to "tracking" when it
    // is left out.
    world.MovePicture(name, ReadPose(value));
    world.SetPictureState(name, state);
}

void RemovePicture(const Json& value, Engine::Runtime& runtime) {
    // Text runs while the log line is being built, so a value that is not a string throws before
    // the world is asked to remove anything.
    Engine::Log::Info("scenario: picture {} leaves the view", Text(value, "removePicture"));
    runtime.GetService<Engine::ARWorld>().RemovePicture(value.get<std::string>());
}

// The user's face in front of the front camera; null takes it away.
void Face(const Json& value, Engine::Runtime& runtime) {
    auto& world = runtime.GetService<Engine::ARWorld>();
    // The script has no face names. Steps act on the first face, and one is added only while there
    // is none, so these steps alone never put two faces in view.
    const auto& faces = world.Faces();
    if (value.is_null()) {
        Engine::Log::Info("scenario: the face leaves the view");
        if (!faces.empty()) {
            world.RemoveFace(faces.front().id);
        }
    } else if (faces.empty()) {
        Engine::Log::Info("scenario: a face comes into view");
        world.AddFace(ReadPose(value));
    } else {
        Engine::Log::Info("scenario: the face moves");
        world.MoveFace(faces.front().id, ReadPose(value));
    }
}

// The event goes straight to the named object with no search for what lies under the pointer.
// Position and delta are each 0, 0 when left out.
void Drag(const Json& value, Engine::Runtime& runtime) {
    Engine::SceneObject& object = ObjectAt(value.value("object", Json()), "drag's object");
    Engine::PointerEventData data{ReadVector2(value.value("position", Json::array({0, 0})), "position"),
                                  ReadVector2(value.value("delta", Json::array({0, 0})), "delta")};
    Engine::Log::Info("scenario: drag on {}", value["object"].get<std::string>());
    runtime.GetService<Engine::InputService>().SendDrag(object, data);
}

void PointerUp(const Json& value, Engine::Runtime& runtime) {
    Engine::SceneObject& object = ObjectAt(value, "pointerUp");
    Engine::Log::Info("scenario: release on {}", value.get<std::string>());
    runtime.GetService<Engine::InputService>().SendPointerUp(object, {});
}

void Stick(const Json& value, Engine::Runtime& runtime) {
    std::string name = Text(value.value("action", Json()), "stick's action");
    // Unlike a drag's vectors this one has no default: without "value" the null Json fails the
    // array check.
    Engine::Vector2 position = ReadVector2(value.value("value", Json()), "stick's value");
    Engine::Log::Info("scenario: stick {} at ({}, {})", name, position.x, position.y);
    runtime.GetService<Engine::InputService>().SetActionValue(name, position);
}

void Note(const Json& value, Engine::Runtime&) {
    Engine::Log::Info("scenario: {}", Text(value, "note"));
}

} // namespace

// A member, unlike the other handlers, because image paths need the scenario's folder. If a value
// has both "qr" and "image", "qr" is used.
void Scenario::CameraFrame(const nlohmann::json& value, Engine::Runtime& runtime) const {
    // What the phone's camera sees: a page with a QR code, an image file, or nothing.
    auto& feed = runtime.GetService<Engine::ARCameraFeed>();
    if (value.is_null()) {
        Engine::Log::Info("scenario: the camera sees nothing");
        feed.ClearFrame();
    } else if (value.is_object() && value.contains("qr")) {
        std::string text = Text(value["qr"], "cameraFrame's qr");
        Engine::Log::Info("scenario: the camera sees a QR code");
        feed.SetFrame(Engine::BarcodeWriter::QrCode(text, 360, 40));
    } else if (value.is_object() && value.contains("image")) {
        // Joining follows std::filesystem rules, so an absolute image path replaces the folder.
        std::filesystem::path file = folder / Text(value["image"], "cameraFrame's image");
        std::string error;
        // The file is read and decoded before the feed is touched, so a broken image leaves the
        // previous camera frame in place.
        auto image = Engine::DecodePng(ReadFile(file), error);
        if (!image) {
            throw std::runtime_error(file.string() + ": " + error);
        }
        Engine::Log::Info("scenario: the camera sees {}", file.filename().string());
        feed.SetFrame(std::move(*image));
    } else {
        throw std::runtime_error("cameraFrame needs {\"qr\": text}, {\"image\": file} or null");
    }
}

void Scenario::Run(const nlohmann::json& action, Engine::Runtime& runtime) {
    using Handler = void (*)(const Json&, Engine::Runtime&);
    // The table is built on first use and shared by later calls. A new action needs a function of
    // the Handler signature and a row here; one that needs the scenario's own data needs a branch
    // like cameraFrame's instead.
    static const std::map<std::string, Handler> handlers = {
        {"tap", Tap},
        {"pick", Pick},
        {"rotate", Rotate},
        {"safeArea", SafeArea},
        {"network", Network},
        {"session", Session},
        {"picture", Picture},
        {"removePicture", RemovePicture},
        {"face", Face},
        {"drag", Drag},
        {"pointerUp", PointerUp},
        {"stick", Stick},
        {"note", Note},
    };
    auto first = action.begin();
    // FromJson left exactly one key in the action, so the first one is the action's name.
    const std::string kind = first.key();
    if (kind == "cameraFrame") {
        CameraFrame(first.value(), runtime);
        return;
    }
    auto handler = handlers.find(kind);
    if (handler == handlers.end()) {
        throw std::runtime_error("unknown action \"" + kind + "\"");
    }
    handler->second(first.value(), runtime);
}

} // namespace Morvane::App
