#!/usr/bin/python3
"""Speaks the table's calls into each language's folder, assets/<language>/Audio/Vo_*.ogg, and the preset
chat phrases of the Chinese languages, assets/<language>/ChatVoice/Chat_<id>.ogg.

    tools/sound/make_voices.py

Needs the Debian packages espeak-ng, sox and vorbis-tools. The results are checked in, so building the
game needs none of them. The game looks a voice up in the player's language first.
"""

import json
import subprocess
import tempfile
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
QUALITY = 4

# Mandarin is read from pinyin, since the synthesiser knows too few characters. Cantonese reads its own.
VOICES = {
    "zh": ("cmn-latn-pinyin", {"Capture": "chi1", "Check": "jiang1 jun1", "Mate": "jue2 sha1"}),
    "zht": ("yue", {"Capture": "食", "Check": "將軍", "Mate": "絕殺"}),
    "en": ("en-gb", {"Capture": "Capture!", "Check": "Check!", "Mate": "Checkmate!"}),
    "vi": ("vi", {"Capture": "Ăn quân!", "Check": "Chiếu tướng!", "Mate": "Chiếu bí!"}),
}
# The preset chat phrases, in the order of their ids; Cantonese reads the phrases of its text table.
CHAT_PINYIN = [
    "ni3 hao3, qing3 duo1 zhi3 jiao4!",
    "hen3 gao1 xing4 he2 ni3 xia4 qi2.",
    "gai1 ni3 zou3 le5.",
    "rong2 wo3 zai4 xiang3 xiang3.",
    "hao3 qi2!",
    "ai1 ya1, zou3 cuo4 le5.",
    "luo4 zi3 wu2 hui3.",
    "xiao3 xin1 le5!",
    "zhen1 shi4 qi2 feng2 dui4 shou3.",
    "he2 qi2 ru2 he2?",
    "pei4 fu2 pei4 fu2!",
    "cheng2 rang4 le5.",
    "zai4 lai2 yi4 ju2 ba5.",
    "wo3 xian1 zou3 le5, hou4 hui4 you3 qi1.",
]


def chat_phrases(language):
    if language == "zh":
        return CHAT_PINYIN
    texts = json.loads((ASSETS / language / "ClientScriptText.json").read_text(encoding="utf-8"))
    return [texts[f"DEFINES_CHAT_{id}"] for id in range(len(CHAT_PINYIN))]


# Slower than speech and a little lower, so that a call sounds deliberate.
SPEED, PITCH = 118, 44
# Trim the silence at both ends; then, once the length is known, round off the edges, add a small room,
# and set the loudest point at -2 dB.
TRIMMING = "rate 44100 silence 1 0.01 0.4% reverse silence 1 0.01 0.4% reverse".split()
SHAPING = "fade t 0.008 -0 0.06 reverb 12 50 30 pad 0.02 0.04 norm -2".split()


def speak(voice, words, path):
    with tempfile.TemporaryDirectory() as folder:
        spoken, trimmed, shaped = (Path(folder) / f"{step}.wav" for step in ("spoken", "trimmed", "shaped"))
        speech = ["espeak-ng", "-v", voice, "-s", str(SPEED), "-p", str(PITCH), "-w", str(spoken), words]
        subprocess.run(speech, check=True, stderr=subprocess.DEVNULL)
        subprocess.run(["sox", "-D", "-R", str(spoken), "-c", "1", str(trimmed), *TRIMMING], check=True)
        subprocess.run(["sox", "-D", "-R", str(trimmed), str(shaped), *SHAPING], check=True)
        path.parent.mkdir(parents=True, exist_ok=True)
        # A fixed serial number makes the same voice give the same file.
        subprocess.run(["oggenc", "--quiet", "--serial=1", f"--quality={QUALITY}", f"--output={path}",
                        str(shaped)], check=True)


def main():
    for language, (voice, calls) in VOICES.items():
        for call, words in calls.items():
            path = ASSETS / language / "Audio" / f"Vo_{call}.ogg"
            speak(voice, words, path)
            print(f"{language}/Audio/Vo_{call}: {path.stat().st_size / 1000:.0f} KB")
    for language in ("zh", "zht"):
        voice = VOICES[language][0]
        for id, words in enumerate(chat_phrases(language)):
            path = ASSETS / language / "ChatVoice" / f"Chat_{id}.ogg"
            speak(voice, words, path)
            print(f"{language}/ChatVoice/Chat_{id}: {path.stat().st_size / 1000:.0f} KB")


if __name__ == "__main__":
    main()
