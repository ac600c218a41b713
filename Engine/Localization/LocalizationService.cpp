/*
 * Answers lookups of localised texts and assets, and keeps the selected locale. Each asynchronous
 * request goes through Schedule, which either completes it within the call or appends it to one
 * queue. OnPhase empties that queue in the Input phase unless completions are held. The first item
 * queued is the initialisation itself, so lookups requested before it has completed line up behind
 * it, and a full release runs them in request order.
 */
#include "Engine/Localization/LocalizationService.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"

#include <fmt/format.h>

namespace Engine {

// Problems in the data do not throw here: they are logged, then kept until FinishInitialization
// reports them through the initialisation operation.
LocalizationService::LocalizationService() : runtime(Runtime::Current()) {
    tables = LocalizationTables::Load(runtime.Config().dataRoot, dataErrors);
    for (const auto& error : dataErrors) {
        Log::Error("Localization data: {}", error);
    }
    pending.push_back({{}, Locale{}, [this](const Locale&) { FinishInitialization(); }});
}

LocalizationService::~LocalizationService() = default;

LocalizationService& LocalizationService::Current() {
    return Runtime::Current().GetService<LocalizationService>();
}

const std::vector<Locale>& LocalizationService::AvailableLocales() const {
    static const std::vector<Locale> none;
    // Callers get a reference, so the empty list has to be a static object that outlives the call.
    return ready ? tables.Locales() : none;
}

void LocalizationService::SetSelectedLocale(const Locale& locale) {
    // Locales compare by code alone, so passing the same code with another name changes nothing
    // and raises no event.
    if (locale == selected) {
        return;
    }
    // Stored before the event is raised, so a handler that starts a lookup already reads the new
    // locale.
    selected = locale;
    selectedLocaleChanged.Invoke(selected);
}

bool LocalizationService::SelectAvailableLocale(int index) {
    const std::vector<Locale>& locales = AvailableLocales();
    // The sign is tested before the cast, which would turn -1 into a huge index. Before
    // initialisation the list is empty, so every index is refused.
    if (index < 0 || static_cast<std::size_t>(index) >= locales.size()) {
        Log::Warning("No available locale at index {} (there are {})", index, locales.size());
        return false;
    }
    SetSelectedLocale(locales[static_cast<std::size_t>(index)]);
    return true;
}

Locale LocalizationService::LookupLocale(const Locale& localeOverride) const {
    return localeOverride.IsSet() ? localeOverride : selected;
}

AsyncOperation<std::string> LocalizationService::GetStringAsync(const std::string& table,
                                                                const std::string& entry,
                                                                FormatArguments arguments,
                                                                Locale localeOverride) {
    AsyncOperation<std::string> operation;
    // The strings are captured by value because the completion may run frames later, when the
    // caller's own are gone.
    Schedule(localeOverride, [this, operation, table, entry, arguments](const Locale& locale) {
        if (table.empty() || entry.empty()) {
            operation.Fail(NoEntryReferenced());
            return;
        }
        operation.Succeed(ResolveString(table, entry, locale, arguments));
    });
    return operation;
}

void LocalizationService::Schedule(const Locale& localeOverride, Completion complete) {
    Pending item{localeOverride, std::nullopt, std::move(complete)};
    if (ready) {
        // Fixes the locale at request time: a lookup made under "en" and then held still reads
        // "en" after a switch to "de".
        item.locale = LookupLocale(localeOverride);
    }
    // An empty queue is required too, so that a lookup made after a hold ends cannot overtake the
    // ones still waiting for the Input phase.
    if (ready && !holding && pending.empty()) {
        // Lookups of loaded tables are answered within the request: the operation is done when returned.
        AsyncQueue::Immediate atOnce;
        Run(item);
        return;
    }
    pending.push_back(std::move(item));
}

void LocalizationService::Run(Pending& item) {
    item.complete(item.locale ? *item.locale : LookupLocale(item.localeOverride));
}

void LocalizationService::FinishInitialization() {
    ready = true;
    // Keeps a locale selected before initialisation. Taking the project locale raises no
    // SelectedLocaleChanged; queued lookups without an override pick it up when they run.
    if (!selected.IsSet()) {
        selected = tables.ProjectLocale();
    }
    if (dataErrors.empty()) {
        initialization.Succeed({});
        return;
    }
    std::string problems;
    for (const auto& error : dataErrors) {
        problems += (problems.empty() ? "" : "; ") + error;
    }
    initialization.Fail(problems);
}

void LocalizationService::HoldCompletions(bool hold) {
    holding = hold;
}

void LocalizationService::ReleaseHeld() {
    // The batch is taken out first, so a completion that queues another request does not modify
    // the vector being iterated.
    auto batch = std::move(pending);
    pending.clear();
    for (auto& item : batch) {
        Run(item);
    }
}

void LocalizationService::ReleaseHeld(std::size_t index) {
    if (index >= pending.size()) {
        return;
    }
    // Taken out of the queue before it runs, for the same reason; later items move down by one
    // index.
    Pending item = std::move(pending[index]);
    pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(index));
    Run(item);
}

void LocalizationService::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Input && !holding) {
        ReleaseHeld();
    }
}

std::string LocalizationService::ResolveString(const std::string& table, const std::string& entry,
                                               const Locale& locale, const FormatArguments& arguments) const {
    const std::string* text = tables.FindString(table, entry, locale.code);
    // A missing text still counts as a successful lookup: the message itself becomes the result.
    if (!text) {
        std::string missing = fmt::format("No translation found for '{}' in {}", entry, table);
        Log::Warning("{} (locale \"{}\")", missing, locale.code);
        return missing;
    }
    // Without arguments the text is not formatted at all, so braces in it stay as written.
    if (!arguments) {
        return *text;
    }
    try {
        return fmt::vformat(*text, *arguments);
    } catch (const fmt::format_error& e) {
        Log::Warning("Text '{}' in {} (locale \"{}\") does not fit its arguments: {}", entry, table,
                     locale.code, e.what());
        // For example, "{1}" with a single argument throws; the raw text is then shown instead of
        // failing the lookup.
        return *text;
    }
}

std::string LocalizationService::NoEntryReferenced() {
    std::string problem = "The localised reference names no table entry";
    Log::Warning(problem);
    return problem;
}

Asset* LocalizationService::ResolveAsset(std::type_index type, const std::string& table,
                                         const std::string& entry, const Locale& locale,
                                         std::string& problem) const {
    if (table.empty() || entry.empty()) {
        problem = NoEntryReferenced();
        return nullptr;
    }
    const std::string* path = tables.FindAssetPath(table, entry, locale.code);
    if (!path) {
        problem = fmt::format("No asset found for '{}' in {}", entry, table);
        Log::Warning("{} (locale \"{}\")", problem, locale.code);
        return nullptr;
    }
    try {
        return runtime.Assets().LoadByType(type, *path);
    } catch (const std::exception& e) {
        // The exception stops here and becomes the problem text, which the caller uses to fail its
        // operation.
        problem = fmt::format("Asset '{}' of '{}' in {} cannot be loaded: {}", *path, entry, table, e.what());
    }
    Log::Error(problem);
    return nullptr;
}

} // namespace Engine
