"""Why each face-scene tool, furniture and blemish picture has its size and
where its working point sits. Written into resources/manifest/face-tools.tsv."""
from .. import patients

TOOLS = {
    "hongwaideng": "infrared lamp, anchor (1, 0.5) at x = 0.2 w so only its right fifth (the red shade) peeks in from "
                   "the left edge; 300 wide so the light pool still reaches forehead marks near x = 260 when the lamp "
                   "is pulled fully in (its right edge clamps to x = its width); shade mouth drawn at lamp-space "
                   "(253, 30) pt, tipped down-left toward the glow",
    "hongwaideng1": "lamp glow, child of the lamp with anchor (0.5, 0) at (lamp w - 0.43 G, -0.6 H); G = 120 pt also "
                    "sizes the lamp hit rectangle and the hose's water box (0.7 G x 0.4 G), and 120 puts that water "
                    "box centred over the hose nozzle; the bright pool is drawn at the lower left around (18, 18) pt "
                    "from the bottom-left, where the hit rectangle is centred",
    "zhenguan2": "syringe, clean and empty; anchor (0.5, 1) is the tool point, so the needle's point is the top "
                 "centre; 140 tall so the press-here arrow (0.5 x height beside it) has room; stands in the tray "
                 "from 0.1 h to 1.1 h",
    "zhenguan1": "syringe after the tap, plunger drawn back and barrel full of pus; same box as zhenguan2 so the "
                 "texture swap does not move the needle point",
    "mianbang": "cotton swab; anchor (0.5, 1) is the tool point, so the big cotton bud is at the top centre; also "
                "the pulsing indicator on scalp patches (tip on the patch centre, turned -45) and the wiping hint on "
                "the close-up, 110 tall to stay clearly smaller than the 260 close-up",
    "shengfaye1": "hair tonic; anchor (0.758, 0.863) and the spray particle at artwork (74, 175) from the "
                  "bottom-left are the same point (98 x 204 art px make them meet), so the pump spout's opening is "
                  "drawn at art (74, 29) from the top",
    "shengfaye2": "hair tonic while spraying (pump pressed, mist at the spout); same box and spout as shengfaye1",
    "penhu1": "nose spray bottle; anchor (0.927, 0.711) and the spray particle at artwork (113, 139) from the "
              "bottom-left coincide for a 122 x 196 art px picture, so the nozzle opening is drawn at art (113, 57) "
              "from the top; 61 wide keeps it on page 1 with its anchor at x = 80",
    "penhu2": "spray bottle with the trigger squeezed; same box and nozzle as penhu1",
    "qudou1": "pimple remover; anchor (0.5, 0.925) is the tool point, so the loop's centre is 7.5 % of the height "
              "below the top (art (32, 21) from the top); 140 tall, anchor at 1.22 x tray height",
    "yaogao1": "ointment tube; anchor (0.5, 1) is the tool point, so the nozzle tip is the top centre; its height "
               "also sets the laser pen's rest height (1.25 x this)",
    "jiguan1": "laser pen, 42 x 440 pt: the dot is placed at artwork (42, 864) from the bottom-left (the emitter, "
               "drawn at art (42, 16) from the top), the beam at 0.99 x height, and the pen's top may be lifted "
               "to its own height, so the pen is held from below the screen",
    "jiguan2": "laser dot, centred on the pen's emitter while the pen is held; small glow",
    "jiguan3": "laser beam, anchor (0.5, 1) at 0.99 x pen height + beam height: it rises from the pen tip and its "
               "top end (drawn as a bright spot) is the burning point tested against freckles; 60 pt reach",
    "chuangketie": "band-aid; centred in the tray at 0.55 x tray height; scaled to 0.65 on a cut it is 49 x 20 pt, "
                   "enough to cover a 40 x 14 cut",
    "penshui": "water hose, 70 x 470 pt held from below: anchor (0, 0.965) is next to the jet particle at artwork "
               "(21, 902) from the bottom-left, drawn as the nozzle opening at art (21, 38) from the top; only "
               "the left half takes touches, so the gun is on the left; the water box (x from -0.45 w) is centred "
               "over the nozzle for this width",
    "maojin": "towel; anchor (0.5, 0.98) is the tool point (top centre) tested against the water drops; rests "
              "at 0.9 h so its lower edge dips below the tray",
    "niezi2": "tweezers, open; anchor (0.5, 1) is the tool point, so the tips are at the top centre; also the "
              "shaken tweezers that carry a hair",
    "niezi1": "tweezers pinched shut on a hair; same box as niezi2",
}

SCENE = {
    "changj2": "full-screen clinic background, drawn as the 320 x 480 design box the background layer fills",
    "zhuozi": "desk across the bottom, scaled to 320 wide; at -15 in the desk layer its top is at 85, below the "
              "patients' mouths; the figure's own copy at -70 shows in later scenes",
    "table": "tool tray, one per page, centred at 0.6 x its height; its height (100 pt) sets the pimple remover "
             "(1.22), band-aid (0.55) and hose (1.05) rest heights",
    "ui_ad": "top strip, never shown: its height (50 pt) is the scene's vertical unit; scaled to 320 wide",
    "jiantou": "hint arrow pointing up with its tip at the anchor (0.5, 1); turned 180 it points down beside the "
               "engaged syringe, placed one arrow width right of the needle",
    "jiantou2": "page arrow (normal), pointing right; the back arrow is the same picture mirrored; sits just "
                "below the top strip in the corners",
    "jiantou1": "page arrow (pressed); same box as jiantou2",
}

BLEMISHES = {
    "nongpao": "pus blister, centre anchor on the cheek or forehead; 30 pt so the syringe's needle point finds it "
               "and it reads clearly on a 300 pt face",
    "nongpao1": "smaller optional pus blister (26 pt), same look",
    "nongpao2": "optional pus blister (28 pt), same look",
    "dd_1": "pimple, centre anchor; 24 pt: big enough to hit with the remover's loop, smaller than a blister",
    "dd_2": "smaller pimple (21 pt)",
    "dd_1bh": "mark a popped dd_1 leaves, placed at the pimple's centre under it; same box as dd_1",
    "dd_2bh": "mark a popped pimple leaves; same box as dd_2",
    "sk_1": "cut, centre anchor, turned up to 40 degrees; 40 x 14 pt so a band-aid at 0.65 scale (49 x 20) covers it",
    "sk_2": "shorter cut (34 x 13 pt), same look",
    "mao1": "nose hair hanging from its root at anchor (0.5, 0.94), near the top centre; 12 x 32 pt",
    "mao2": "curlier nose hair, root at anchor (0.5, 0.94); also the hair hanging from the shaken tweezers",
    "mao3": "nose hair whose root is the anchor (1, 0.96), top-right corner, curling down-left; 24 x 30 pt",
    "zdx_1": "mud smudge, centre anchor; the seven smudges are always there, so each stays about the size of a "
             "pimple's halo (20 to 28 pt) and they do not bury the cheeks", "zdx_2": "mud smudge, as zdx_1",
    "zdx_3": "mud smudge, as zdx_1", "zdx_4": "mud smudge, as zdx_1", "zdx_5": "mud smudge, as zdx_1",
    "zdx_6": "mud smudge, as zdx_1", "zdx_7": "long mud smear, turned 80 degrees on the face, as zdx_1",
    "water1": "water drops on the left cheek (centre anchor, 50 x 42 pt), shown when the hose washes the left side "
              "and wiped with the towel",
    "water2": "water drops on the right cheek, mirror of water1",
    "yao1": "dab of ointment laid on a healing mark at a random turn; 28 pt, a bit larger than the mark",
}

_HELP = ["lamp light fading forehead lines", "syringe needle on a pus blister, then a tap",
         "cotton swab rubbing a red swelling on the scalp", "hair tonic spraying a bare patch until hair grows",
         "spray bottle misting a red nose", "pimple remover loop pressed on a pimple",
         "ointment squeezed onto a mark", "laser beam burning freckles",
         "band-aid laid over a cut", "water jet washing mud off", "towel wiping water drops",
         "tweezers gripping a nose hair, then shaking the phone"]
HELPS = {"help_%d" % i: "help bubble for tool %d (%s), shown at the top right at scale 1 after a pop from 0.3; "
                        "120 x 80 like the other hint bubbles" % (i, t) for i, t in enumerate(_HELP)}

_WHO = {p["prefix"]: p["look"]["described_as"] for p in patients.PATIENTS}
_STAGE = {1: "bare, clean scalp left when the swelling is wiped away (shown under the swelling, same "
             "bottom-left corner)",
          2: "first stubble after one tonic spray, laid centred over stage 1",
          3: "hair growing after the second spray",
          4: "full tuft after the third spray; fades out 0.4 s later to leave the head's own hair"}


def _stage_reason(who, idx, stage):
    return ("scalp patch %d of %s, stage %d: %s; 60 x 48 pt, the same box as that patch's swelling so the stages "
            "line up with it, turned like it" % (idx, _WHO[who], stage, _STAGE[stage]))


CLOSEUPS = {"%s%s%d" % (w, s, st): _stage_reason(w, i, st)
            for w in _WHO for i, s in enumerate(["_bt_", "_bt1_", "_bt2_"]) for st in range(1, 5)}
CLOSEUPS.update({"tt_%s" % w: "close-up of %s's scalp through the lens: hair all round a bare spot; centred "
                              "on the 260 pt panel, 232 pt so the panel's ring stays visible" % _WHO[w]
                 for w in _WHO})
CLOSEUPS.update({
    "tt_1": "round close-up panel at (160, 216) on the desk layer; 260 pt square so it stays on screen and the "
            "swab hint's diagonal path (0.3 W to 0.7 W) crosses its middle; its box is where wiping counts",
    "tt_hz": "swelling over the close-up's bare spot, centred on the panel; fades while the swab wipes",
    "tip1": "shake hint: the phone rocking, bouncing at the screen centre by a quarter of its height; 120 pt",
    "tip2": "back-and-forth arrow under the phone (0.8 x phone height + half its own height below it)",
})
