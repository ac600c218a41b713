/*
 * Builds a P-256 key and an X.509 certificate signed with that same key, both in memory, and
 * throws if a step fails.
 */
#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <stdexcept>

// A throw-away certificate for 127.0.0.1 that no trusted authority signed.
struct SelfSignedCertificate {
    SelfSignedCertificate() : key(EVP_EC_gen("P-256"), EVP_PKEY_free), certificate(X509_new(), X509_free) {
        X509* x = certificate.get();
        X509_NAME* name = x == nullptr ? nullptr : X509_get_subject_name(x);
        // The steps run in order and stop at the first failure. Version 2 means X.509 v3, as the
        // field counts from zero. The name is filled in before it is copied as issuer, and signing
        // comes last because the signature covers the other fields. Validity runs from a minute
        // ago to an hour ahead.
        if (key == nullptr || name == nullptr || X509_set_version(x, 2) != 1 ||
            ASN1_INTEGER_set(X509_get_serialNumber(x), 1) != 1 ||
            X509_gmtime_adj(X509_getm_notBefore(x), -60) == nullptr ||
            X509_gmtime_adj(X509_getm_notAfter(x), 3600) == nullptr ||
            X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                       reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0) != 1 ||
            X509_set_issuer_name(x, name) != 1 || X509_set_pubkey(x, key.get()) != 1 ||
            X509_sign(x, key.get(), EVP_sha256()) == 0) {
            throw std::runtime_error("could not make a test certificate");
        }
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key;
    std::unique_ptr<X509, decltype(&X509_free)> certificate;
};
