#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// The SHA-256 of a level database, taken while its bytes go by. The build checks the database
// page by page and ships this digest beside it ("DictionaryDB2.db-sha256"); a deployment then
// compares the copy it wrote instead of reading every page again at a first launch.
class PackageDigest {
  public:
    PackageDigest();
    ~PackageDigest();
    PackageDigest(const PackageDigest&) = delete;
    PackageDigest& operator=(const PackageDigest&) = delete;

    void Update(const std::uint8_t* data, std::size_t size);
    // Lower-case hexadecimal; ends the digest.
    std::string Hex();

    // The digest file shipped beside a database file or package address.
    static std::string FileFor(const std::string& database) { return database + "-sha256"; }
    // The digest of a whole file; empty when it cannot be read.
    static std::string OfFile(const std::string& path);

  private:
    struct Context;
    std::unique_ptr<Context> context_;
};
