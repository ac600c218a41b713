#pragma once

#include "Engine/Core/AsyncOperation.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Service.h"
#include "Engine/Localization/Locale.h"
#include "Engine/Localization/LocalizationTables.h"

#include <fmt/args.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine {

class Asset;
class Runtime;

// The "{0}"-style arguments of one text lookup; null for a lookup without arguments.
using FormatArguments = std::shared_ptr<const fmt::dynamic_format_arg_store<fmt::format_context>>;

// Locales, the selected locale and the tables of one run. The data is read when the service is first
// used; the initialisation operation completes on a later frame, and until it has completed the
// available-locale list is empty and lookups wait. Once initialised, lookups are answered at once (the
// operation they return is already done) unless completions are held back.
//
// A text that has no translation for the locale looks up as "No translation found for '<entry>' in
// <table>" (and logs a warning); an asset that has none loads as nothing and its operation fails with
// "No asset found for '<entry>' in <table>". A lookup of a reference without table or entry fails with
// "The localised reference names no table entry" and yields an empty text or no asset.
class LocalizationService : public Service {
public:
    LocalizationService();
    ~LocalizationService() override;

    // The service of the current run.
    static LocalizationService& Current();

    // Fails (on the same later frame) when the data had problems; the readable part is used anyway.
    AsyncAction InitializationOperation() const { return initialization; }

    const std::vector<Locale>& AvailableLocales() const;
    // The project's default language, known from the start.
    const Locale& ProjectLocale() const { return tables.ProjectLocale(); }
    // Empty until initialisation selects the project locale, unless a locale was selected before.
    const Locale& SelectedLocale() const { return selected; }
    // Raises SelectedLocaleChanged with the new locale, unless it is already the selected one. Any
    // locale may be selected, also one that is not available; it then has no translations.
    void SetSelectedLocale(const Locale& locale);
    Event<Locale>& SelectedLocaleChanged() { return selectedLocaleChanged; }
    // Selects the available locale at `index`. Out of range nothing changes, a warning is logged and
    // the result is false.
    bool SelectAvailableLocale(int index);

    // The locale a lookup reads: the override when it is set, otherwise the selected locale.
    Locale LookupLocale(const Locale& localeOverride) const;

    AsyncOperation<std::string> GetStringAsync(const std::string& table, const std::string& entry,
                                               FormatArguments arguments = nullptr,
                                               Locale localeOverride = {});

    template <class T>
    AsyncOperation<Ref<T>> LoadAssetAsync(const std::string& table, const std::string& entry,
                                          Locale localeOverride = {}) {
        AsyncOperation<Ref<T>> operation;
        Schedule(localeOverride, [this, operation, table, entry](const Locale& locale) {
            std::string problem;
            Ref<T> asset(dynamic_cast<T*>(ResolveAsset(typeid(T), table, entry, locale, problem)));
            if (asset) {
                operation.Succeed(asset);
            } else {
                operation.Fail(problem);
            }
        });
        return operation;
    }
    // Loads at once, also before initialisation; null when there is no asset.
    template <class T>
    Ref<T> LoadAsset(const std::string& table, const std::string& entry, const Locale& localeOverride = {}) {
        std::string problem;
        return Ref<T>(
            dynamic_cast<T*>(ResolveAsset(typeid(T), table, entry, LookupLocale(localeOverride), problem)));
    }

    // Test control: while held, the initialisation and every lookup wait. Releasing completes the
    // waiting ones; their operations are done at the next frame's asynchronous-work phase. Ending the
    // hold lets the waiting ones complete in that phase, ahead of any new lookup.
    void HoldCompletions(bool hold);
    std::size_t HeldCount() const { return pending.size(); }
    void ReleaseHeld();
    // Releases only the held completion at `index` (in request order); out of range does nothing.
    void ReleaseHeld(std::size_t index);

    // For references that follow this service's locale changes: expires with the service.
    std::weak_ptr<const void> Lifetime() const { return lifetime; }

    void OnPhase(FramePhase phase) override;

private:
    // Completes a request for the locale that it reads.
    using Completion = std::function<void(const Locale&)>;
    struct Pending {
        Locale localeOverride;
        // Known when the request was made after initialisation; otherwise read when it completes.
        std::optional<Locale> locale;
        Completion complete;
    };

    void Schedule(const Locale& localeOverride, Completion complete);
    void Run(Pending& item);
    void FinishInitialization();
    std::string ResolveString(const std::string& table, const std::string& entry, const Locale& locale,
                              const FormatArguments& arguments) const;
    static std::string NoEntryReferenced();
    Asset* ResolveAsset(std::type_index type, const std::string& table, const std::string& entry,
                        const Locale& locale, std::string& problem) const;

    Runtime& runtime;
    LocalizationTables tables;
    std::vector<std::string> dataErrors;
    AsyncAction initialization;
    bool ready = false;
    bool holding = false;
    Locale selected;
    Event<Locale> selectedLocaleChanged;
    std::vector<Pending> pending;
    std::shared_ptr<const int> lifetime = std::make_shared<const int>(0);
};

} // namespace Engine
