#!/usr/bin/env bash
# Adverts on the simulated network and sharing: the start-up banner, the shop's video and the
# facade's video paying 100 each, a skipped video paying nothing, an interstitial shown once,
# removed adverts taking the banner away and refusing the shop's video, the rewarded-video
# dialog paying what it shows once, a screenshot and a link shared into the data folder, the
# rated flag. HARF_SCREENS=DIR keeps the screenshots.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
PYTHONPATH="$here/lib" exec python3 - "$@" <<'PY'
import glob, json, os, re, shutil
from harf_session import Session, workspace, check, main_args

harf, build = main_args()
root, data = workspace()
screens = os.environ.get("HARF_SCREENS")
s = Session(harf, build, data)
OVERLAY = "DontDestroyOnLoad/Services/Adverts/AdOverlay"


def shot(name):
    s.ok("screenshot " + os.path.join(root, name))
    if screens:
        shutil.copy(os.path.join(root, name), os.path.join(screens, name))


def adverts():
    return s.state()["adverts"]


def active(path):
    return s.ok("dump " + path)["node"]["activeInHierarchy"]


try:
    s.ok("pref-set current_level int 1")
    s.ok("pref-set unlocked_level int 1")
    s.ok("load 4")
    s.seconds(1.2)
    ad = adverts()
    check(ad["admob"]["banner"] and ad["network"]["bannerVisible"], "start-up banner %s" % ad)
    check(ad["admob"]["rewardedLoaded"] and ad["admob"]["interstitialLoaded"], "loads %s" % ad)
    check(ad["placements"]["adInited"], "placement network up %s" % ad["placements"])
    check(active(OVERLAY + "/Banner"), "banner not drawn")
    shot("adverts-banner.png")

    # ---- the shop's video: the video service's rewarded placement, 100 on completion ----
    balance = s.state()["balance"]
    s.ok("dialog show Shop")
    s.seconds(0.5)
    s.log()
    s.ok("dialog press Watch")
    s.seconds(0.5)
    check(adverts()["network"]["showing"]["kind"] == "video", "shop video not playing")
    check(active(OVERLAY + "/Cover"), "video cover not drawn")
    # Laid out at the first advert, fitted to its box as it always was.
    count = s.ok("dump " + OVERLAY + "/Cover/Countdown")["node"]
    check(count["text"] in ("1", "2", "3") and count["fontSize"] < 120, "countdown %s" % count)
    shot("adverts-video.png")
    s.seconds(3)
    check(s.state()["balance"] == balance + 100, "shop video paid %s" % (s.state()["balance"] - balance))
    check("Video completed - Offer a reward to the player" in s.log(), "no completion line")
    check(not active(OVERLAY + "/Cover"), "cover left on screen")
    s.ok("dialog close")
    s.seconds(0.5)

    # ---- the facade: the first network's rewarded video while it is loaded ----
    balance = s.state()["balance"]
    s.ok("ads show reward")
    check(adverts()["network"]["showing"]["kind"] == "rewarded", "facade picked another network")
    s.seconds(3.1)
    lines = s.log()
    check(s.state()["balance"] == balance + 100, "facade video paid %s" % (s.state()["balance"] - balance))
    check("Rewaed user here" in lines, "facade payment line missing")
    check("HandleRewardBasedVideoRewarded event received for 10 coins" in lines, lines)

    # Skipped: the spent video is reloading, so the video service serves; nothing is paid.
    s.ok("ads outcome skipped")
    s.ok("ads show reward")
    check(adverts()["network"]["showing"]["kind"] == "video", "fallback to the video service")
    s.ok("ads skip")
    s.seconds(0.2)
    check(s.state()["balance"] == balance + 100, "a skipped video paid")
    check("Ad skipped. Son, I am dissapointed in you" in s.log(), "no skip line")
    s.ok("ads outcome completed")

    # ---- interstitial: shown when loaded, spent after, the next request only loads ----
    s.ok("ads show interstitial")
    check(adverts()["network"]["showing"]["kind"] == "interstitial", "interstitial not shown")
    s.seconds(3.1)
    s.ok("ads show interstitial")
    check(adverts()["network"]["showing"] is None, "a spent interstitial showed again")
    s.seconds(1.1)
    s.ok("ads show interstitial")
    check(adverts()["network"]["shown"]["interstitial"] == 2, "the reloaded one did not show")
    s.seconds(3.1)

    # ---- the rewarded-video dialog pays what it shows, once ----
    balance = s.state()["balance"]
    a = s.ok("ads dialog 50")
    check(a["amount"] == "50", "dialog amount %s" % a)
    s.seconds(0.6)
    shot("adverts-reward-dialog.png")
    s.ok("dialog press Claim")
    s.ok("key back")
    s.seconds(1)
    check(s.state()["balance"] == balance + 50, "dialog paid %s" % (s.state()["balance"] - balance))
    # The back key went on to the game screen, which opens its own dialog.
    check("RewardedVideo" not in s.state()["dialogs"], "dialog still open %s" % s.state()["dialogs"])
    s.ok("dialog close")
    s.seconds(0.5)
    # Amounts are whole rubies in the balance's range; the largest stops at the balance's top.
    for bad in ("-1", "2147483648", "12.5", "1e3"):
        check(s.cmd("ads dialog " + bad)["ok"] is False, "ads dialog %s was taken" % bad)
    s.ok("dialog close")
    check(s.ok("ads dialog 2147483647")["amount"] == "2147483647", "the largest amount changed")
    s.ok("dialog press Claim")
    s.seconds(1)
    check(s.state()["balance"] == 100000000, "paid into %s" % s.state()["balance"])
    s.ok("dialog close")
    s.seconds(0.5)

    # ---- the shop's video button says when no video will play ----
    def shop_video_status(fill):
        s.ok("ads fill video " + fill)
        s.ok("dialog show Shop")
        s.seconds(0.5)
        s.ok("dialog press Watch")
        s.seconds(0.5)
        text = s.ok("dump Dialogs/Shop/Panel/Status")["node"].get("text", "")
        s.ok("ads fill video on")
        s.ok("dialog close Shop")
        s.seconds(0.5)
        return text

    no_video = s.ok("shape لا يوجد فيديو الآن، حاول لاحقاً")["text"]
    check(shop_video_status("off") == no_video, "no word from the shop on a missing video")

    # ---- removing adverts: the banner goes at once, the shop's video is refused ----
    s.ok("pref-set coins int 2500")
    check(active("Canvas/AdBanner/Text"), "the banner's strip is not marked as advert space")
    s.ok("dialog show removeAdsDialog")
    s.seconds(0.5)
    s.ok("dialog press RemoveAdsBtn")
    s.seconds(0.2)
    ad = adverts()
    check(ad["removeAds"] == 1 and not ad["network"]["bannerVisible"], "banner after removal %s" % ad)
    check(not active(OVERLAY + "/Banner"), "banner still drawn")
    check(not active("Canvas/AdBanner/Text"), "advert space still named with adverts removed")
    s.ok("dialog close")
    s.seconds(0.5)
    balance = s.state()["balance"]
    shown = adverts()["network"]["shown"].get("video", 0)
    s.ok("ads show reward-direct")
    s.seconds(3.2)
    check(adverts()["network"]["shown"].get("video", 0) == shown, "video shown with adverts removed")
    check(s.state()["balance"] == balance, "paid with adverts removed")
    refused = s.ok("shape لا فيديوهات بعد إزالة الإعلانات")["text"]
    check(shop_video_status("on") == refused, "no word from the shop on a refused video")

    # ---- sharing ----
    a = s.ok("share screenshot")
    check(re.fullmatch(r"\d{4}-\d\d-\d\d-\d{6}\.png", os.path.basename(a["file"])), a)
    check(os.path.getsize(a["file"]) > 1000, "screenshot file %s" % a["file"])
    check(not a["processing"], "share still running")
    a = s.ok("share link")
    with open(os.path.join(data, "shared", "shares.jsonl"), encoding="utf-8") as f:
        sent = [json.loads(line) for line in f]
    check([x["type"] for x in sent] == ["image/png", "text/plain"], sent)
    check(sent[0]["extras"]["EXTRA_SUBJECT"] == "SUBJECT", sent[0])
    check(sent[1]["extras"]["EXTRA_TEXT"] == a["link"], sent[1])
    check(os.path.exists(os.path.join(data, "shared", os.path.basename(sent[0]["copy"]))), sent[0])
    check(s.ok("share rate")["rated"], "not rated")
    url = s.ok("share more-apps")["url"]
    check(url.startswith("https://"), url)
finally:
    s.close()
    shutil.rmtree(root, ignore_errors=True)
print("ok")
PY
