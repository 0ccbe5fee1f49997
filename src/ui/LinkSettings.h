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
    // Base of the dictionary web pages of single words.
    static constexpr std::string_view kDictionarySite = "https://dictionary.harf-game.example";

    // The dictionary page of one word; the word's UTF-8 bytes are percent-encoded.
    static std::string DictionaryWordUrl(std::string_view word) {
        static constexpr char kHex[] = "0123456789ABCDEF";
        std::string url = std::string(kDictionarySite) + "/ar/dict/ar-ar/";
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
