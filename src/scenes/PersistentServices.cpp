/*
 * Builds the services that live on across scene loads: dialogs, the dimmer, sound, music, the
 * fader, adverts and the store sheet. BuildPersistentServices does the work,
 * PersistentServicesObject wraps it as a template that makes a "Services" child, and
 * EnsurePersistentServices instantiates that template under the persistent root if the root is not
 * there yet. Both ways of making the object therefore give the same set of services.
 */
#include "scenes/PersistentServices.h"

#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/BaseController.h"
#include "scenes/AdvertServices.h"
#include "scenes/ScreenFaderView.h"
#include "scenes/StoreSheetView.h"
#include "scenes/dialogs/DialogKit.h"
#include "scenes/dialogs/DialogTemplates.h"
#include "ui/DialogController.h"
#include "ui/DialogOverlay.h"
#include "ui/EngineAudioPlayer.h"
#include "ui/Music.h"
#include "ui/Sound.h"
#include "ui/WordSpeaker.h"

void BuildPersistentServices(engine::Node& persistent) {
    engine::Node& dialogs = persistent.AddChild("DialogController");
    RegisterDialogTemplates(dialogs.AddComponent<DialogController>());

    engine::Node& dim = persistent.AddChild("DialogOverlay");
    // The dimmer has a canvas of its own so that its sorting order can be set apart from the
    // scenes' canvases.
    dim.AddComponent<engine::Canvas>().SetSortingOrder(DialogKit::kOverlaySortingOrder);
    engine::Node& shade = dim.AddChild("Shade");
    DialogKit::Stretch(shade);
    auto& image = DialogKit::Fill(shade, "", {0.02f, 0.09f, 0.09f, 0.62f}, true);
    // Disabled from the start, or the shade would darken the whole screen before any dialog is
    // open; DialogOverlay gets the image to work with.
    image.SetEnabled(false);
    shade.AddComponent<DialogOverlay>().overlay = &image;

    engine::Node& soundNode = persistent.AddChild("Sound");
    auto& sound = soundNode.AddComponent<Sound>();
    // Effects and loops have separate players, so each can be driven without touching the other.
    sound.audioSource = &soundNode.AddChild("Effects").AddComponent<EngineAudioPlayer>();
    sound.loopAudioSource = &soundNode.AddChild("Loop").AddComponent<EngineAudioPlayer>();
    sound.buttonClips = {"sounds/click.ogg"};
    sound.otherClips = {"sounds/match.ogg", "sounds/win.ogg", "sounds/fullword.ogg"};
    sound.speaker = soundNode.AddComponent<WordSpeaker>();

    engine::Node& musicNode = persistent.AddChild("Music");
    auto& music = musicNode.AddComponent<Music>();
    auto& track = musicNode.AddChild("Track").AddComponent<EngineAudioPlayer>();
    track.SetLoop(true);
    music.audioSource = &track;
    // By Music::Type: none, menu, then one track for each group of levels.
    music.musicClips = {"", "music/calm1.ogg", "music/calm2.ogg", "music/calm3.ogg",
                        "music/calm1.ogg"};

    BuildScreenFader(persistent);
    BuildAdvertServices(persistent);
    StoreSheetView::Build(persistent);
}

engine::Node& PersistentServicesObject(engine::Node& parent) {
    engine::Node& services = parent.AddChild("Services");
    BuildPersistentServices(services);
    return services;
}

// Needs a living SceneManager. Calling it again is harmless: the root is found by its name and
// returned as it is.
engine::Node& EnsurePersistentServices() {
    auto* scenes = engine::SceneManager::instance;
    engine::Scene& kept = scenes->persistentScene();
    if (engine::Node* root = kept.Find(BaseController::kPersistentRoot)) return *root;
    // A screen may have made a bare controller of its own meanwhile: keep what it was given.
    DialogController* previous = DialogController::instance;
    // The earlier controller had to be read before this point, because making the services can put
    // a new one in DialogController::instance.
    engine::Node& root = kept.CreateRoot(BaseController::kPersistentRoot);
    engine::Instantiate(PersistentServicesObject, root);
    // Nothing is copied when the instance did not change. Otherwise only empty slots are filled,
    // so a template registered by the new controller wins over the earlier one.
    if (previous && previous != DialogController::instance && DialogController::instance)
        for (std::size_t i = 0; i < kDialogTypeCount; ++i)
            if (!DialogController::instance->baseDialogs[i] && previous->baseDialogs[i])
                DialogController::instance->baseDialogs[i] = previous->baseDialogs[i];
    return root;
}
