#pragma once

#include <string>
#include <string_view>

// Addresses the game links to. Build settings, kept in one place.
struct LinkSettings {
    static constexpr std::string_view kContactEmail = "contact@harf-game.example";
    static constexpr std::string_view kPlayStoreDeveloperPage =
        "https://play.google.com/store/apps/developer?id=Harf+Games";
    static constexpr std::string_view kAppStoreDeveloperPage =
        "https://apps.apple.com/developer/harf-games/id1000000000";
    static constexpr std::string_view kPlayStoreGamePage =
        "https://play.google.com/store/apps/details?id=org.harf.game";
    // The public Arabic dictionary the game links to: its home page, and the address that a
    // word's page is that word appended to.
    static constexpr std::string_view kDictionarySite = "https://ar.wiktionary.org/";
    static constexpr std::string_view kDictionaryWordPage = "https://ar.wiktionary.org/wiki/";

    // The page of one word under page (an address ending in "/"): the word's UTF-8 bytes
    // percent-encoded, since raw Arabic is no valid URL path.
    static std::string DictionaryWordUrl(std::string_view word,
                                         std::string_view page = kDictionaryWordPage) {
        static constexpr char kHex[] = "0123456789ABCDEF";
        std::string url(page);
        if (url.empty() || url.back() != '/') url += '/';
        for (unsigned char c : word) {
            const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                               (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' ||
                               c == '~';
            if (plain) {
                url += static_cast<char>(c);
            } else {
                url += '%';
                url += kHex[c >> 4];
                url += kHex[c & 15];
            }
        }
        return url;
    }
    // A mail to address with empty subject and body.
    static std::string MailTo(std::string_view address) {
        return "mailto:" + std::string(address) + "?subject=&body=";
    }
};
