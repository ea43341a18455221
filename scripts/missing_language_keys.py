#!/usr/bin/env python3
"""Lists, per language file of content/languages, the keys of English.txt it lacks, the keys whose
placeholders ({0}, {1}, ...) differ from the English text, and keys English does not have.

usage: scripts/missing_language_keys.py [LANGUAGE ...]    exit status 1 when anything is listed
"""
import pathlib
import re
import sys

FOLDER = pathlib.Path(__file__).resolve().parent.parent / "content" / "languages"
# The thirteen languages the game offers, in LanguageSetting order.
LANGUAGES = ["English", "Turkish", "Portuguese", "Spanish", "Thai", "Korean", "German", "French", "Romanian",
             "Indonesian", "Dutch", "Polish", "Italian"]
PLACEHOLDER = re.compile(r"\{\d+\}")


def read(path):
    entries = {}
    for line in path.read_text(encoding="utf-8").splitlines():
        line = line.strip()
        if not line or line.startswith("//") or "=" not in line:
            continue
        key, _, value = line.partition("=")
        entries[key.strip()] = value.strip()
    return entries


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text)))


def main(names):
    english = read(FOLDER / "English.txt")
    files = [FOLDER / f"{n}.txt" for n in (names or LANGUAGES[1:])]
    found = False
    for path in files:
        if not path.exists():
            print(f"{path.stem}: no language file")
            found = True
            continue
        entries = read(path)
        missing = [k for k in english if k not in entries]
        mismatched = [k for k in english if k in entries and placeholders(entries[k]) != placeholders(english[k])]
        extra = [k for k in entries if k not in english]
        for title, keys in (("missing", missing), ("placeholders differ", mismatched), ("not in English", extra)):
            if keys:
                found = True
                print(f"{path.stem}: {len(keys)} {title}")
                for k in keys:
                    print(f"  {k} = {english.get(k, entries.get(k))}")
    if not found:
        print(f"{len(files)} language files hold all {len(english)} English keys")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
