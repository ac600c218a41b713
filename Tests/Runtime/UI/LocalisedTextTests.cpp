/*
 * Checks a component that fetches a localised string when it starts, and a setter that writes the
 * same string into a label passed to it, with lookups that finish at once, late, or after their
 * owner is gone. Each case loads one small scene, steps frames where start-up has to run, then
 * reads labels and the log. Holding completions parks a lookup between its request and its result,
 * and releasing delivers it. The hold therefore has to begin before the frame or call that starts
 * the lookup under test.
 */
#include "Engine/Core/Time.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/UI/Text.h"
#include "Runtime/UI/LocaliseThisString.h"
#include "Runtime/UI/SetStringLocalised.h"
#include "Tests/Runtime/UI/LanguageWorld.h"

#include <gmock/gmock.h>

using Engine::LogLevel;
using Engine::UI::Text;

namespace Morvane::Testing {
namespace {

// A holder "Holder" of UI/Scan (with its own label "Label" unless `withLabel` is false), a setter
// "Setter" of that holder, and two more labels "A" and "B".
class LocalisedTextTest : public LanguageWorld {
public:
    // Both parameters end up as raw JSON in the scene. The label fragment carries its own leading
    // comma, so the field list stays valid without it, and the text null as `holderRef` gives a
    // setter with no holder. Doubled braces come out as single ones; {0} and {1} are the places
    // filled in.
    void LoadTexts(bool withLabel = true, const std::string& holderRef = R"({"ref": "holder"})") {
        std::string label = withLabel ? R"(, "displayText": {"ref": "label"})" : "";
        LoadSceneFromString(fmt::format(R"({{"objects": [
            {{"name": "Label", "components": [{{"type": "Text", "id": "label", "fields": {{"text": "before"}}}}]}},
            {{"name": "Holder", "components": [{{"type": "LocaliseThisString", "id": "holder", "fields": {{
                "tableReference": "UI", "tableEntryReference": "Scan"{0}}}}}]}},
            {{"name": "Setter", "components": [{{"type": "SetStringLocalised", "fields": {{"localisedString": {1}}}}}]}},
            {{"name": "A", "components": [{{"type": "Text", "fields": {{"text": "a"}}}}]}},
            {{"name": "B", "components": [{{"type": "Text", "fields": {{"text": "b"}}}}]}}]}})",
                                        label, holderRef));
    }
    static std::string& LabelText(const std::string& name) { return Get<Text>(name).text; }
    static SetStringLocalised& Setter() { return Get<SetStringLocalised>("Setter"); }
};

TEST_F(LocalisedTextTest, AHolderWhoseLookupIsDoneAtStartFillsItsLabelInThatFrameAndLogsTheText) {
    Initialise();
    LoadTexts();
    EXPECT_EQ(LabelText("Label"), "before");
    StepFrames(1);
    EXPECT_EQ(LabelText("Label"), "Scan");
    EXPECT_EQ(LogLines(LogLevel::Info), std::vector<std::string>{"Scan"});
}

// The hold is set before loading because the holder asks for its text on the first stepped frame.
// Three frames without a result show that the label keeps its old text while it waits.
TEST_F(LocalisedTextTest, AHolderWhoseLookupIsStillRunningFillsItsLabelWhenItCompletes) {
    Initialise();
    Localization().HoldCompletions(true);
    LoadTexts();
    StepFrames(3);
    EXPECT_EQ(LabelText("Label"), "before");
    Localization().ReleaseHeld();
    StepFrames(1);
    EXPECT_EQ(LabelText("Label"), "Scan");
    EXPECT_TRUE(HasLog("Scan"));
}

// The German entry reads Scannen, so a label still at Scan two frames after the change shows that
// no second lookup reached it.
TEST_F(LocalisedTextTest, AHolderFetchesOncePerStartAndDoesNotFollowLanguageChanges) {
    Initialise();
    LoadTexts();
    StepFrames(1);
    Select("de");
    StepFrames(2);
    EXPECT_EQ(LabelText("Label"), "Scan");
}

// With completions held from before the start, a lookup would be counted as held. Zero therefore
// means that none was requested, not that one had already finished.
TEST_F(LocalisedTextTest, AHolderWithoutALabelBuildsItsReferenceAndFetchesNothing) {
    Initialise();
    Localization().HoldCompletions(true);
    LoadTexts(false);
    StepFrames(1);
    auto& holder = Get<LocaliseThisString>("Holder");
    EXPECT_EQ(holder.LocalString().TableReference(), "UI");
    EXPECT_EQ(holder.LocalString().TableEntryReference(), "Scan");
    EXPECT_EQ(Localization().HeldCount(), 0u);
    EXPECT_TRUE(LogLines(LogLevel::Info).empty());
}

TEST_F(LocalisedTextTest, ALookupCompletingAfterTheHolderIsDestroyedIsDropped) {
    Initialise();
    Localization().HoldCompletions(true);
    LoadTexts();
    StepFrames(1);
    // The label sits on another object and outlives the holder, so a late write would be visible
    // in it.
    Engine::Destroy(Object("Holder"));
    StepFrames(1);
    Localization().ReleaseHeld();
    StepFrames(1);
    EXPECT_EQ(LabelText("Label"), "before");
    EXPECT_TRUE(LogLines(LogLevel::Info).empty());
    EXPECT_TRUE(LogLines(LogLevel::Error).empty());
}

TEST_F(LocalisedTextTest, SetTextToStringWritesTheHoldersTextIntoTheGivenLabel) {
    Initialise();
    LoadTexts();
    StepFrames(1);
    // The language changes after the holder has started, so French text in A shows that the setter
    // looks the entry up at the call and does not reuse the English text fetched earlier.
    Select("fr");
    Setter().SetTextToString(&Get<Text>("A"));
    EXPECT_EQ(LabelText("A"), "Scanner");
    EXPECT_EQ(Setter().textRef.Get(), &Get<Text>("A"));
    EXPECT_FALSE(HasLog("Scanner")) << "only the holder logs";
}

TEST_F(LocalisedTextTest, SceneEventsReachSetTextToStringWithALabel) {
    Initialise();
    LoadTexts();
    StepFrames(1);
    Engine::Ref<Engine::Object> label(&Get<Text>("B"));
    EXPECT_TRUE(Engine::TypeRegistry::Call(Setter(), "SetTextToString", label));
    EXPECT_EQ(LabelText("B"), "Scan");
}

// Two lookups are pending at once: English, asked for A, then German, asked for B. The second call
// replaces the remembered label, so releasing the first result writes Scan into B and releasing
// the other turns it into Scannen, while A keeps its authored text.
TEST_F(LocalisedTextTest, LateCompletionsWriteIntoTheLabelHeldWhenTheyArrive) {
    Initialise();
    LoadTexts();
    StepFrames(1);
    Localization().HoldCompletions(true);
    Setter().SetTextToString(&Get<Text>("A"));
    Select("de");
    Setter().SetTextToString(&Get<Text>("B"));
    std::vector<std::string> writes;
    Localization().ReleaseHeld(0);
    StepFrames(1);
    writes.push_back(LabelText("B"));
    Localization().ReleaseHeld();
    StepFrames(1);
    writes.push_back(LabelText("B"));
    EXPECT_EQ(LabelText("A"), "a");
    EXPECT_THAT(writes, ::testing::ElementsAre("Scan", "Scannen"));
}

TEST_F(LocalisedTextTest, SetTextToStringWithoutAHolderRemembersTheLabelAndSaysNothing) {
    Initialise();
    LoadTexts(true, "null");
    StepFrames(1);
    // The holder still starts and logs its own text in this scene, so the log is cleared to leave
    // just what the setter's call adds.
    ClearLog();
    Setter().SetTextToString(&Get<Text>("A"));
    EXPECT_EQ(Setter().textRef.Get(), &Get<Text>("A"));
    EXPECT_EQ(LabelText("A"), "a");
    EXPECT_TRUE(LogEntries().empty());
}

TEST_F(LocalisedTextTest, SetTextToStringOnAHolderThatHasNotStartedEmptiesTheLabel) {
    Initialise();
    LoadTexts();
    // No frame has been stepped, so the holder has not yet built its reference from its two
    // fields. The lookup then has no entry to name and yields an empty text, which replaces the
    // authored one.
    Setter().SetTextToString(&Get<Text>("A"));
    EXPECT_EQ(LabelText("A"), "");
    EXPECT_TRUE(HasLog("The localised reference names no table entry", LogLevel::Warning));
}

// The holder stays alive here, so the dropped result depends on the setter alone.
TEST_F(LocalisedTextTest, ALookupCompletingAfterTheSetterIsDestroyedIsDropped) {
    Initialise();
    LoadTexts();
    StepFrames(1);
    Localization().HoldCompletions(true);
    Setter().SetTextToString(&Get<Text>("A"));
    Engine::Destroy(Object("Setter"));
    StepFrames(1);
    Localization().ReleaseHeld();
    StepFrames(1);
    EXPECT_EQ(LabelText("A"), "a");
    EXPECT_TRUE(LogLines(LogLevel::Error).empty());
}

} // namespace
} // namespace Morvane::Testing
