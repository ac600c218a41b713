/*
 * Hashes the bytes with OpenSSL and writes each digest byte as two lower-case hex digits, so the
 * 32 bytes of SHA-256 give 64 characters.
 */
#include "Engine/Content/Sha256Hex.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace Engine {

std::string Sha256Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 could not be computed");
    }
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // The high half comes first: 0xa7 gives 'a', then '7'.
        hex += digits[digest[i] >> 4];
        hex += digits[digest[i] & 0x0f];
    }
    return hex;
}

} // namespace Engine
