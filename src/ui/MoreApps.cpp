/*
 * Hands the configured page address to the platform's URL opener.
 */
#include "ui/MoreApps.h"

#include "engine/platform/UrlOpener.h"

void MoreApps::More_Apps() {
    engine::UrlOpener::Instance().Open(developerPage);
}
