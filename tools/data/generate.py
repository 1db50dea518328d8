#!/usr/bin/env python3
"""Writes the data tables under assets/ from tables.toml. With --check, only says which are out of date."""

import argparse
import json
import sys
import tomllib
from pathlib import Path

HERE = Path(__file__).resolve().parent
ASSETS = HERE.parent.parent / "assets"
LANGUAGES = ("zh", "zht", "en", "vi")
STEPS_IN_TIER = 11
OPEN_ENDED_SCORE = 99999


def by_id(table, rows):
    index = {row["ID"]: row for row in rows}
    if len(index) != len(rows):
        sys.exit(f"{table}: an ID is used twice")
    return index


def check_references(table, rows, columns, known):
    for row in rows:
        for column in columns:
            if row[column] not in known:
                sys.exit(f"{table} {row['ID']}: {column} {row[column]} does not exist")


def module_tables(source):
    """The tables of a language's Data.json, with texts still in all languages."""
    icons = by_id("Icon", source["Icon"])
    items = by_id("ItemData", source["ItemData"])
    check_references("ItemData", items.values(), ("Icon", "Frame"), icons)

    offers = list(by_id("Shop", source["Shop"]).values())
    check_references("Shop", offers, ("ItemID", "CurrencyID"), items)
    for offer in offers:
        item = items[offer["ItemID"]]
        offer.setdefault("OrderID", offer["ID"])
        offer.setdefault("Icon", item["Icon"])
        offer.setdefault("Title", item["Name"])
    check_references("Shop", offers, ("Icon",), icons)

    vip = list(by_id("VIP", source["VIP"]).values())
    check_references("VIP", vip, ("ItemID1", "ItemID2", "ItemID3"), items)

    misc = [{"Key": key, "Value": ",".join(map(str, value))} for key, value in source["MiscConfig"].items()]
    chapters = list(by_id("EndGameChapter", source["EndGameChapter"]).values())
    return {
        "Icon": source["Icon"],
        "ItemData": source["ItemData"],
        "Shop": offers,
        "VIP": vip,
        "MiscConfig": misc,
        "EndGameChapter": chapters,
    }


def season_tables(tiers):
    steps, bands, score = [], [], 0
    for tier in tiers:
        span, start = tier["StepScore"], score
        for star in range(STEPS_IN_TIER):
            steps.append({"RankType": tier["RankType"], "Score": score, "UpNeedScore": span, "Star": star})
            score += span
        bands.append(
            {"MinRank": start, "MaxRank": score - 1, "CoinCount": tier["CoinCount"], "SkinType": tier["SkinType"]}
        )
    bands[-1]["MaxRank"] = OPEN_ENDED_SCORE
    return steps, bands


def translate(row, language):
    def cell(value):
        if not isinstance(value, dict):
            return value
        if set(value) != set(LANGUAGES):
            sys.exit(f"{value}: a text needs exactly the languages {', '.join(LANGUAGES)}")
        return value[language]

    return {column: cell(value) for column, value in row.items()}


def format_rows(rows, indent=""):
    """One row a line, so that a change reads well in a diff."""
    lines = ",\n".join(f"{indent}  {json.dumps(row, ensure_ascii=False)}" for row in rows)
    return f"[\n{lines}\n{indent}]"


def format_tables(tables, language):
    members = (
        f'  "{name}": {format_rows([translate(row, language) for row in rows], "  ")}'
        for name, rows in tables.items()
    )
    return "{\n" + ",\n".join(members) + "\n}"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true", help="write nothing; fail if a file is out of date")
    check = parser.parse_args().check

    source = tomllib.loads((HERE / "tables.toml").read_text(encoding="utf-8"))
    tables = module_tables(source)
    steps, bands = season_tables(source["Tier"])
    files = {f"{language}/Data.json": format_tables(tables, language) for language in LANGUAGES}
    files |= {"RankData.json": format_rows(steps), "RankRewardData.json": format_rows(bands)}

    stale = []
    for name, text in files.items():
        path, content = ASSETS / name, (text + "\n").encode()
        if path.exists() and path.read_bytes() == content:
            continue
        stale.append(name)
        if not check:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(content)
    if check and stale:
        sys.exit(f"Out of date, run tools/data/generate.py: {', '.join(stale)}")


if __name__ == "__main__":
    main()
