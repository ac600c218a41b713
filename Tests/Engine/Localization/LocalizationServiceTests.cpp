/*
 * Checks the localisation service from loading its JSON data to answering text and asset lookups.
 * Most tests write or alter files in a temporary data folder, run the initialisation, select a
 * locale and then look up a reference. Lookups are asynchronous operations: they finish at once
 * when tables are loaded, wait for initialisation when it is still running, and can be held back
 * to control completion order. Table-driven suites cover the text results and the error messages
 * for broken files, and the last fixture runs the same service on the project's real data.
 */
#include "Engine/Localization/LocalizationService.h"
#include "Engine/Localization/LocalizedString.h"
#include "Tests/Engine/Localization/LocalizationWorld.h"

#include "Engine/Localization/LocalizedAudioClip.h"
#include "Engine/Localization/LocalizedSprite.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <optional>

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace Morvane::Testing {
namespace {

// The suites below derive from this so that they share the same prepared world and data.
class LocalizationServiceTest : public LocalizationWorld {};

// Keeps the order of the list, which the tests compare with the order in the locale file.
std::vector<std::string> Codes(const std::vector<Locale>& locales) {
    std::vector<std::string> out;
    for (const auto& l : locales) {
        out.push_back(l.code);
    }
    return out;
}

TEST_F(LocalizationServiceTest, InitialisationCompletesOnTheNextFrameAndThenPublishesLocales) {
    LocalizationService& service = Localization();
    AsyncAction init = service.InitializationOperation();
    EXPECT_FALSE(init.IsDone());
    EXPECT_TRUE(service.AvailableLocales().empty());
    EXPECT_FALSE(service.SelectedLocale().IsSet());
    // The project locale is known before initialisation completes, unlike the list of locales and
    // the selection.
    EXPECT_EQ(service.ProjectLocale().code, "en");

    StepFrames(1);
    EXPECT_TRUE(init.Succeeded());
    EXPECT_THAT(Codes(service.AvailableLocales()), ElementsAre("en", "de", "fr"));
    EXPECT_EQ(service.AvailableLocales()[2].name, "Français");
    // Nothing was selected by hand, so the selection is now the project locale.
    EXPECT_EQ(service.SelectedLocale().code, "en");
}

TEST_F(LocalizationServiceTest, HeldInitialisationWaitsUntilReleased) {
    LocalizationService& service = Localization();
    // Holding starts before any frame has run, so initialisation itself is held, however many
    // frames pass.
    service.HoldCompletions(true);
    StepFrames(5);
    EXPECT_FALSE(service.InitializationOperation().IsDone());
    EXPECT_TRUE(service.AvailableLocales().empty());
    // Releasing only permits completion; the operation finishes when the next frame runs.
    service.ReleaseHeld();
    EXPECT_FALSE(service.InitializationOperation().IsDone()) << "done only at the next frame";
    StepFrames(1);
    EXPECT_TRUE(service.InitializationOperation().Succeeded());
}

TEST_F(LocalizationServiceTest, ALocaleSelectedBeforeInitialisationIsKept) {
    // The selection is made while the list of locales is still empty, and initialisation must not
    // replace it with the project locale.
    Select("de");
    StepFrames(1);
    EXPECT_EQ(Localization().SelectedLocale().code, "de");
}

TEST_F(LocalizationServiceTest, SelectingRaisesTheChangeOnlyForADifferentLocale) {
    Initialise();
    std::vector<std::string> seen;
    Localization().SelectedLocaleChanged().Add([&](Locale l) { seen.push_back(l.code); });
    Select("de");
    // Selecting the current locale again raises nothing.
    Select("de");
    // No locale "xx" is available, yet selecting it is accepted and raises the change like any
    // other.
    Select("xx");
    Select("en");
    EXPECT_THAT(seen, ElementsAre("de", "xx", "en"));
}

// One row of the lookup table below; the name becomes the suffix of the generated test name, so it
// has to be unique and made of letters, digits or underscores.
struct StringCase {
    const char* name;
    const char* table;
    const char* entry;
    const char* locale;
    // Left empty, the lookup is made without arguments, which is different from passing an empty
    // text.
    std::optional<std::string> argument;
    const char* expected;
};

class StringLookup : public LocalizationServiceTest, public ::testing::WithParamInterface<StringCase> {};

TEST_P(StringLookup, YieldsTheTranslationOrSaysWhatIsMissing) {
    const StringCase& c = GetParam();
    Initialise();
    Select(c.locale);
    LocalizedString reference(c.table, c.entry);
    // Text is formatted only when an argument is given, so the greeting looked up without one
    // keeps its braces: "Hello {0}".
    AsyncOperation<std::string> lookup =
        c.argument ? reference.GetLocalizedStringAsync(*c.argument) : reference.GetLocalizedStringAsync();
    ASSERT_TRUE(lookup.IsDone()) << "tables are loaded: answered at once";
    // A missing translation still counts as success; the message saying what is missing is the
    // result itself.
    EXPECT_TRUE(lookup.Succeeded());
    EXPECT_EQ(lookup.Result(), c.expected);
}

// The rows for a missing translation show that there is no fallback: an entry that exists only in
// English yields the message in French, and so does any entry when the selected locale is not
// available.
INSTANTIATE_TEST_SUITE_P(
    Cases, StringLookup,
    ::testing::Values(StringCase{"English", "UI", "Scan", "en", std::nullopt, "Scan"},
                      StringCase{"German", "UI", "Scan", "de", std::nullopt, "Scannen"},
                      StringCase{"Argument", "UI", "Greeting", "fr", std::string("Ann"), "Bonjour Ann"},
                      StringCase{"BracesWithoutArguments", "UI", "Greeting", "en", std::nullopt, "Hello {0}"},
                      StringCase{"MissingEntry", "UI", "Nope", "en", std::nullopt,
                                 "No translation found for 'Nope' in UI"},
                      StringCase{"MissingTable", "Menus", "Scan", "en", std::nullopt,
                                 "No translation found for 'Scan' in Menus"},
                      StringCase{"NoTranslationInLocale", "UI", "EnglishOnly", "fr", std::nullopt,
                                 "No translation found for 'EnglishOnly' in UI"},
                      StringCase{"UnavailableLocale", "UI", "Scan", "xx", std::nullopt,
                                 "No translation found for 'Scan' in UI"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalizationServiceTest, MissingTranslationsAreLoggedAsWarnings) {
    Initialise();
    // The result is ignored here because only the log line matters, which adds the locale code to
    // the message.
    LocalizedString("UI", "Nope").GetLocalizedStringAsync();
    EXPECT_TRUE(HasLog("No translation found for 'Nope' in UI (locale \"en\")", LogLevel::Warning));
}

TEST_F(LocalizationServiceTest, ATextThatDoesNotFitItsArgumentsStaysUnformatted) {
    WriteDataFile("Localization/Strings/Score.json", R"({"Two": {"en": "{0} of {1}"}})");
    Initialise();
    // The text asks for two values and gets one. It is returned whole and unchanged rather than
    // half filled as "3 of {1}", and a log line tells of the mismatch.
    auto lookup = LocalizedString("Score", "Two").GetLocalizedStringAsync(3);
    EXPECT_EQ(lookup.Result(), "{0} of {1}");
    EXPECT_TRUE(HasLogContaining("does not fit its arguments"));
}

TEST_F(LocalizationServiceTest, ALocaleArgumentReadsAsItsName) {
    Initialise();
    // Index 1 is German, following the order en, de, fr in the locale file.
    Locale german = Localization().AvailableLocales()[1];
    EXPECT_EQ(LocalizedString("UI", "Greeting").GetLocalizedStringAsync(german).Result(), "Hello Deutsch");
}

TEST_F(LocalizationServiceTest, AnEmptyReferenceFailsWithAnEmptyText) {
    Initialise();
    // A reference needs both a table and an entry. These three lack both, the entry and the table,
    // and each fails outright instead of giving the "No translation found" text.
    for (const auto& reference :
         {LocalizedString(), LocalizedString("UI", ""), LocalizedString("", "Scan")}) {
        auto lookup = reference.GetLocalizedStringAsync();
        ASSERT_TRUE(lookup.IsDone());
        EXPECT_EQ(lookup.Status(), AsyncStatus::Failed);
        EXPECT_EQ(lookup.Error(), "The localised reference names no table entry");
        EXPECT_EQ(lookup.Result(), "");
    }
}

TEST_F(LocalizationServiceTest, LookupsBeforeInitialisationCompleteWithItInTheSelectedLocale) {
    auto early = LocalizedString("UI", "Scan").GetLocalizedStringAsync();
    // The lookup was made first, but it waits for initialisation and uses the locale selected when
    // that completes, hence the French text.
    Select("fr");
    EXPECT_FALSE(early.IsDone());
    StepFrames(1);
    ASSERT_TRUE(early.IsDone());
    EXPECT_EQ(early.Result(), "Scanner");
}

TEST_F(LocalizationServiceTest, HeldLookupsCompleteInTheOrderReleasedForTheLocaleOfTheirRequest) {
    Initialise();
    // Started after initialisation, so only the lookups are held and not the loading of the
    // tables.
    Localization().HoldCompletions(true);
    auto first = LocalizedString("UI", "Scan").GetLocalizedStringAsync();
    // Switching between the two requests shows that a held lookup keeps the locale it was made in:
    // the first stays English, the second is German.
    Select("de");
    auto second = LocalizedString("UI", "Scan").GetLocalizedStringAsync();
    std::vector<std::string> completed;
    // The callbacks record the order of completion, which the test makes the reverse of the order
    // of the requests.
    first.OnCompleted([&](const auto& op) { completed.push_back("first:" + op.Result()); });
    second.OnCompleted([&](const auto& op) { completed.push_back("second:" + op.Result()); });
    StepFrames(3);
    EXPECT_TRUE(completed.empty());
    ASSERT_EQ(Localization().HeldCount(), 2u);

    // The number is a position among the held operations, so 1 picks the second lookup.
    Localization().ReleaseHeld(1);
    // Only one operation is still held, so position 5 matches nothing and must have no effect.
    Localization().ReleaseHeld(5);
    StepFrames(1);
    // The first lookup is now the only one left, at position 0.
    Localization().ReleaseHeld(0);
    StepFrames(1);
    EXPECT_THAT(completed, ElementsAre("second:Scannen", "first:Scan"));
}

TEST_F(LocalizationServiceTest, EndingTheHoldCompletesWaitingLookupsBeforeNewOnes) {
    Initialise();
    Localization().HoldCompletions(true);
    auto waiting = LocalizedString("UI", "Scan").GetLocalizedStringAsync();
    // Ending the hold lets the waiting lookup go, but it completes only at the next frame.
    Localization().HoldCompletions(false);
    auto later = LocalizedString("UI", "Scan").GetLocalizedStringAsync();
    // Tables are loaded, so a lookup would normally finish at once; this one queues behind the
    // older one to keep the order of requests.
    EXPECT_FALSE(later.IsDone()) << "must not overtake the waiting one";
    StepFrames(1);
    EXPECT_TRUE(waiting.IsDone());
    EXPECT_TRUE(later.IsDone());
    // With nothing waiting any more, lookups are answered at once again.
    EXPECT_TRUE(LocalizedString("UI", "Scan").GetLocalizedStringAsync().IsDone());
}

// One broken file: where it is written, what it holds and a part of the error it must cause. Both
// suites below use it, and the one for the locale file leaves the file name empty because its test
// always writes the same path.
struct DataCase {
    const char* name;
    const char* file;
    const char* content;
    const char* problem;
};

class BrokenData : public LocalizationServiceTest, public ::testing::WithParamInterface<DataCase> {};

TEST_P(BrokenData, FailsInitialisationNamingTheFileAndPlaceAndKeepsTheGoodTables) {
    const DataCase& c = GetParam();
    // Written before initialisation so that the broken file is there when the tables are read.
    WriteDataFile(c.file, c.content);
    Initialise();
    AsyncAction init = Localization().InitializationOperation();
    ASSERT_TRUE(init.IsDone());
    EXPECT_EQ(init.Status(), AsyncStatus::Failed);
    // The message names the file and then the path to the faulty value within it, such as /Hi/es
    // for the "es" text of entry "Hi".
    EXPECT_THAT(init.Error(), HasSubstr(c.problem));
    EXPECT_TRUE(HasLogContaining(c.problem));
    // One bad table fails the operation as a whole, but the locales and the other tables stay
    // usable, so a lookup in UI still answers in English.
    EXPECT_EQ(Localization().AvailableLocales().size(), 3u);
    EXPECT_EQ(LocalizedString("UI", "Scan").GetLocalizedStringAsync().Result(), "Scan");
}

// The cases go inwards, from a file that does not parse to single values of the wrong kind, and
// end with an asset path that climbs out of the data folder.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenData,
    ::testing::Values(
        DataCase{"NotJson", "Localization/Strings/Bad.json", "{",
                 "Localization/Strings/Bad.json: not valid JSON"},
        DataCase{"UnknownLocale", "Localization/Strings/Bad.json", R"({"Hi": {"es": "Hola"}})",
                 "Localization/Strings/Bad.json: /Hi/es: \"es\" is not one of the locales"},
        DataCase{"NotAText", "Localization/Strings/Bad.json", R"({"Hi": {"en": 3}})",
                 "Localization/Strings/Bad.json: /Hi/en: expected a text"},
        DataCase{"EntryNotAnObject", "Localization/Strings/Bad.json", R"({"Hi": "Hello"})",
                 "Localization/Strings/Bad.json: /Hi: expected an object of locale codes"},
        DataCase{
            "PathLeavesData", "Localization/Assets/Bad.json", R"({"Flag": {"en": "../secret.png"}})",
            "Localization/Assets/Bad.json: /Flag/en: asset path \"../secret.png\" leaves the data folder"}),
    [](const auto& info) { return std::string(info.param.name); });

// Kept apart from the broken tables because a fault in the locale file has a wider effect: nothing
// remains usable.
class BrokenLocales : public LocalizationServiceTest, public ::testing::WithParamInterface<DataCase> {};

TEST_P(BrokenLocales, FailInitialisationWithNoLocalesAndNoTranslations) {
    const DataCase& c = GetParam();
    WriteDataFile("Localization/Locales.json", c.content);
    Initialise();
    AsyncAction init = Localization().InitializationOperation();
    ASSERT_TRUE(init.IsDone());
    EXPECT_EQ(init.Status(), AsyncStatus::Failed);
    EXPECT_THAT(init.Error(), HasSubstr(c.problem));
    // The list is taken whole or not at all. In the case "Twice" the first "en" is well formed,
    // yet it is not kept either.
    EXPECT_TRUE(Localization().AvailableLocales().empty());
    EXPECT_EQ(LocalizedString("UI", "Scan").GetLocalizedStringAsync().Result(),
              "No translation found for 'Scan' in UI");
}

// Positions in the messages count from zero, so /locales/1 is the second entry, the one that
// repeats "en".
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenLocales,
    ::testing::Values(DataCase{"NoList", "", R"({"projectLocale": "en"})", "/locales: expected a list"},
                      DataCase{"Twice", "", R"({"projectLocale": "en", "locales": [
                          {"code": "en", "name": "A"}, {"code": "en", "name": "B"}]})",
                               "/locales/1: locale \"en\" is listed twice"},
                      DataCase{"NoCode", "", R"({"projectLocale": "en", "locales": [{"name": "A"}]})",
                               "/locales/0: expected {\"code\""},
                      DataCase{"ProjectNotListed", "", R"({"projectLocale": "it", "locales": [
                          {"code": "en", "name": "English"}]})",
                               "/projectLocale: \"it\" is not one of the locales"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalizationServiceTest, WithoutLocaleDataInitialisationFails) {
    // Removes the file that the world set up, so that initialisation finds no locale file at all.
    std::filesystem::remove(DataFolder() / "Data/Localization/Locales.json");
    Initialise();
    EXPECT_EQ(Localization().InitializationOperation().Status(), AsyncStatus::Failed);
    EXPECT_EQ(Localization().InitializationOperation().Error(), "Localization/Locales.json: cannot be read");
}

TEST_F(LocalizationServiceTest, AnEmptyLocaleListIsValid) {
    // No project locale is named either, which is accepted together with an empty list, although a
    // named one that is not listed is an error.
    WriteDataFile("Localization/Locales.json", R"({"locales": []})");
    // The tables have to go as well: with no locales, every code in them would be unknown and
    // would fail initialisation.
    std::filesystem::remove_all(DataFolder() / "Data/Localization/Strings");
    std::filesystem::remove_all(DataFolder() / "Data/Localization/Assets");
    Initialise();
    EXPECT_TRUE(Localization().InitializationOperation().Succeeded());
    EXPECT_TRUE(Localization().AvailableLocales().empty());
    // With no locale to choose, the selection stays unset even though initialisation succeeded.
    EXPECT_FALSE(Localization().SelectedLocale().IsSet());
}

// Replaces the test data with a copy of the project's own localisation folder, so that mistakes in
// the real files fail here.
class ShippedData : public LocalizationServiceTest {
public:
    ShippedData() {
        // Without the variable the path is relative to the working directory, which must then be
        // the root of the source tree.
        const char* sourceDir = std::getenv("MORVANE_SOURCE_DIR");
        source = std::filesystem::path(sourceDir ? sourceDir : ".") / "Data/Localization";
        // The test data goes first. Its tables would otherwise mix with the real ones, and the
        // copy, which has no overwrite option, would fail on files that already exist.
        std::filesystem::remove_all(DataFolder() / "Data/Localization");
        std::filesystem::copy(source, DataFolder() / "Data/Localization",
                              std::filesystem::copy_options::recursive);
    }
    nlohmann::json Table(const std::string& relative) {
        // Reads from the source folder and not the copy. A file that cannot be opened gives no
        // input, which makes the parser throw and the test fail.
        return nlohmann::json::parse(std::ifstream(source / relative));
    }

    std::filesystem::path source;
};

TEST_F(ShippedData, LoadsCleanlyAndEveryEntryExistsInEveryLocale) {
    Initialise();
    ASSERT_TRUE(Localization().InitializationOperation().Succeeded())
        << Localization().InitializationOperation().Error();
    ASSERT_EQ(Localization().AvailableLocales().size(), 3u);
    EXPECT_EQ(Localization().ProjectLocale().code, "en");
    // Entry names come from the file itself, so a newly added entry is checked in all locales
    // without a change here.
    nlohmann::json strings = Table("Strings/UI.json");
    for (const Locale& locale : Localization().AvailableLocales()) {
        // No frame is needed after the switch, since lookups finish at once when the tables are
        // loaded.
        Localization().SetSelectedLocale(locale);
        for (const auto& [entry, texts] : strings.items()) {
            EXPECT_THAT(LocalizedString("UI", entry).GetLocalizedStringAsync().Result(),
                        Not(HasSubstr("No translation")))
                << entry << " in " << locale.code;
        }
        // Asset tables are checked through one known entry each, not entry by entry like the
        // texts.
        Ref<Sprite> flag = LocalizedSprite("UIAssets", "Flag").LoadAsset();
        ASSERT_TRUE(flag) << locale.code;
        // Each locale has its own flag sprite named after its code, so a flag listed under the
        // wrong locale is caught.
        EXPECT_EQ(flag->Name(), locale.code);
        Ref<AudioClip> welcome = LocalizedAudioClip("AudioDescription", "Welcome").LoadAsset();
        ASSERT_TRUE(welcome) << locale.code;
        EXPECT_GT(welcome->Length(), 0);
    }
    // Checked last so that it covers loading and all the lookups above; a missing translation, for
    // one, would leave a warning here.
    EXPECT_TRUE(LogLines(LogLevel::Warning).empty());
    EXPECT_TRUE(LogLines(LogLevel::Error).empty());
}

} // namespace
} // namespace Morvane::Testing
