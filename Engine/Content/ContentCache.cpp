/*
 * Stores downloaded files and catalog texts under hashed names and hands content files back only
 * after checking them. Read compares size and SHA-256 and records a match in `verified`; Store
 * records one too, and Holds uses that record to avoid hashing again. Both kinds of file are
 * written through Write and read through ReadUpTo, which turns an unreadable or oversized file
 * into an empty result.
 */
#include "Engine/Content/ContentCache.h"

#include "Engine/Content/ContentError.h"
#include "Engine/Content/ContentLimits.h"
#include "Engine/Content/Sha256Hex.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace Engine {

namespace {

std::optional<std::string> ReadUpTo(const std::filesystem::path& file, std::uintmax_t limit) {
    std::error_code error;
    // The size is checked before reading, so a file over the limit is not pulled into memory. A
    // missing file sets `error` and also gives nothing.
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > limit) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace

ContentCache::ContentCache(std::filesystem::path folder) : folder(std::move(folder)) {}

std::filesystem::path ContentCache::FileFor(const std::string& url) const {
    return folder / "files" / Sha256Hex(url);
}

bool ContentCache::Holds(const ResourceLocation& location) {
    const std::filesystem::path file = FileFor(location.url);
    const auto known = verified.find(file.filename().string());
    std::error_code error;
    // A recorded hash counts only while it equals the wanted one and the size on disk still fits.
    // `!error` comes last because file_size sets it.
    if (known != verified.end() && known->second == location.sha256 &&
        std::filesystem::file_size(file, error) == static_cast<std::uintmax_t>(location.size) && !error) {
        return true;
    }
    return Read(location).has_value();
}

std::optional<std::string> ContentCache::Read(const ResourceLocation& location) {
    const std::filesystem::path file = FileFor(location.url);
    const std::string name = file.filename().string();
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        verified.erase(name);
        return std::nullopt;
    }
    std::optional<std::string> bytes = ReadUpTo(file, maxContentFileBytes);
    // The size test comes first and spares hashing a file of the wrong length.
    if (!bytes || bytes->size() != static_cast<std::size_t>(location.size) ||
        Sha256Hex(*bytes) != location.sha256) {
        verified.erase(name);
        std::filesystem::remove(file, error);
        return std::nullopt;
    }
    verified[name] = location.sha256;
    return bytes;
}

void ContentCache::Store(const ResourceLocation& location, const std::string& bytes) {
    const std::filesystem::path file = FileFor(location.url);
    Write(file, bytes);
    // Recorded after the write, so a write that throws adds no record. The bytes are not hashed
    // here.
    verified[file.filename().string()] = location.sha256;
}

void ContentCache::StoreCatalog(const std::string& url, const std::string& text) {
    Write(folder / "catalogs" / Sha256Hex(url), text);
}

std::optional<std::string> ContentCache::ReadCatalog(const std::string& url) const {
    return ReadUpTo(folder / "catalogs" / Sha256Hex(url), maxCatalogBytes);
}

// Through a temporary file and a rename, so the cache never holds half a file under a real name.
void ContentCache::Write(const std::filesystem::path& file, const std::string& bytes) const {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
        throw ContentError("cannot create the content cache folder " + file.parent_path().string() + ": " +
                           error.message());
    }
    const std::filesystem::path partial = file.string() + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the last buffered bytes, so a full disk shows in the stream state tested
        // next.
        out.close();
        if (!out) {
            std::filesystem::remove(partial, error);
            throw ContentError("cannot write the content cache file " + partial.string());
        }
    }
    // The partial file lies in the same folder as its target, so this is a plain rename that
    // replaces an older file.
    std::filesystem::rename(partial, file, error);
    if (error) {
        std::filesystem::remove(partial, error);
        throw ContentError("cannot store the content cache file " + file.string());
    }
}

} // namespace Engine
