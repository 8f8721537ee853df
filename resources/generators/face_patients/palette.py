"""Colours of the six patients (light, base, shade triples where shaded)."""

PALETTE = {
    "boy1": dict(skin=("#ffe6cc", "#ffd5b0", "#eaae86"), hair=("#b07a44", "#83522a", "#5a3416"),
                 brow="#6b3f1e", iris=("#8cc8ff", "#3a7fd4"), cheek="#ff8f8f",
                 lip="#c8555d", mouth_in="#7a2430", tongue="#ff8a95"),
    "girl": dict(skin=("#ffeadb", "#ffd9c0", "#eeb394"), hair=("#9a5634", "#6b3521", "#40190e"),
                 brow="#4e2818", iris=("#9be3a8", "#2e9a55"), cheek="#ff86a2",
                 lip="#e0566f", mouth_in="#7a2233", tongue="#ff8fa3"),
    "old": dict(skin=("#ffe4cc", "#f7caa6", "#dc9f78"), hair=("#ffffff", "#eeeef4", "#b9b9c9"),
                brow="#f4f4f8", iris=("#c9a27a", "#6d4a2c"), cheek="#ff9c8c",
                lip="#c0565a", mouth_in="#6e2230", tongue="#f58a90"),
    "boy2": dict(skin=("#fbdcbc", "#f0c196", "#d39769"), hair=("#ffb866", "#f08736", "#b8561a"),
                 brow="#c0561a", iris=("#e0b07a", "#8b5a2b"), cheek="#ff8f7a",
                 lip="#c25a4e", mouth_in="#782a2a", tongue="#ff8c8c"),
    "xxg": dict(skin=("#fbf7fe", "#ece2f7", "#c9b6e2"), hair=("#5d548c", "#2f2850", "#19142e"),
                brow="#241d3a", iris=("#ff8a9a", "#c8263e"), cheek="#f6a7cc",
                lip="#8a5a9e", mouth_in="#5a1f3e", tongue="#ff8fb0"),
    "js": dict(skin=("#dff0c2", "#bddf98", "#8cb866"), hair=("#6f8a5e", "#44583a", "#26331f"),
               brow="#2f3d29", iris=("#fff0a0", "#d09a12"), cheek="#a9c97e",
               lip="#6f8a52", mouth_in="#4f2a3e", tongue="#c98ac0"),
}

CLOTHES = {
    "boy1": ("#7cc4f2", "#3d93d6"),
    "girl": ("#ffb3d1", "#f06aa0"),
    "old": ("#b48a6a", "#7d5a42"),
    "boy2": ("#9fe08f", "#4fae4a"),
    "xxg": ("#3b3350", "#1f1a2e"),
    "js": ("#9db7d6", "#6586ad"),
}
