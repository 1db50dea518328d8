#!/usr/bin/env python3
"""Writes the data tables under assets/ from tables.toml. With --check, only says which are out of date."""

import argparse
import json
import sys
import tomllib
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
ASSETS = ROOT / "assets"
SERVER_PRICES = ROOT / "src" / "server" / "Prices.json"
SKIN_SLOTS = (101, 201, 301)
PRODUCT_KINDS = ("bamboo", "firstPay", "vip", "flashSales", "removeAds", "newYearBox")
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
    first_pay = list(by_id("FirstPay", source["FirstPay"]).values())
    check_references("FirstPay", first_pay, ("ItemID1", "ItemID2", "ItemID3"), items)
    flash_sales = list(by_id("FlashSales", source["FlashSales"]).values())

    misc = [{"Key": key, "Value": ",".join(map(str, value))} for key, value in source["MiscConfig"].items()]
    chapters = list(by_id("EndGameChapter", source["EndGameChapter"]).values())
    wheel = list(by_id("LuckyTurn", source["LuckyTurn"]).values())
    check_references("LuckyTurn", wheel, ("ItemID",), items)
    check_references("LuckyTurn", wheel, ("Icon", "Frame"), icons)
    gifts = list(by_id("TimeBox", source["TimeBox"]).values())
    check_references("TimeBox", gifts, ("ItemID",), items)
    if sorted(gift["Type"] for gift in gifts) != [1, 2]:
        sys.exit("TimeBox: needs one row of each Type, 1 and 2")
    return {
        "Icon": source["Icon"],
        "ItemData": source["ItemData"],
        "Shop": offers,
        "VIP": vip,
        "FirstPay": first_pay,
        "FlashSales": flash_sales,
        "MiscConfig": misc,
        "EndGameChapter": chapters,
        "LuckyTurn": wheel,
        "TimeBox": gifts,
    }


def older_shop_tables(source, items):
    """The local tables of the older shop, which the server reads too."""
    coins = source["ShopCoinData"]
    props = source["ShopPropData"]
    for table, rows in (("ShopCoinData", coins), ("ShopPropData", props)):
        if len({row["OrderID"] for row in rows}) != len(rows):
            sys.exit(f"{table}: an OrderID is used twice")
    for prop in props:
        if not 101 <= prop["PropID"] <= 105 or prop["CostType"] not in items:
            sys.exit(f"ShopPropData {prop['OrderID']}: no PropID {prop['PropID']} or CostType {prop['CostType']}")
    return coins, props


def server_tables(source, tables):
    """What only the server reads: the products sold for money, with their goods."""
    items = by_id("ItemData", source["ItemData"])
    first_pay = by_id("FirstPay", tables["FirstPay"])[1]
    products = list(by_id("PayOrder", source["PayOrder"]).values())
    for order, product in enumerate(products, 1):
        kind = product["Kind"]
        if kind not in PRODUCT_KINDS:
            sys.exit(f"PayOrder {product['ID']}: no Kind {kind}")
        if kind == "firstPay":
            product["Rewards"] = [
                {"ID": first_pay[f"ItemID{i}"], "Amount": first_pay[f"ItemAmount{i}"]} for i in (1, 2, 3)
            ]
        product.setdefault("Rewards", [])
        check_references("PayOrder", product["Rewards"], ("ID",), items)
        for column, kinds in (("Bamboo", ("bamboo",)), ("Days", ("vip", "removeAds"))):
            if (column in product) != (kind in kinds):
                sys.exit(f"PayOrder {product['ID']}: {column} goes with {' and '.join(kinds)} alone")
        product.setdefault("FirstPurchase", False)
        product.setdefault("Order", order)
    if len({product["StoreID"] for product in products}) != len(products):
        sys.exit("PayOrder: a StoreID is used twice")
    return products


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
    coins, props = older_shop_tables(source, by_id("ItemData", source["ItemData"]))
    files |= {"ShopCoinData.json": format_rows(coins), "ShopPropData.json": format_rows(props)}
    files = {ASSETS / name: text for name, text in files.items()}
    prices = {"PayOrder": server_tables(source, tables), "ShopCoinData": coins, "ShopPropData": props}
    files[SERVER_PRICES] = "{\n" + ",\n".join(f'  "{name}": {format_rows(rows, "  ")}' for name, rows in prices.items()) + "\n}"

    stale = []
    for path, text in files.items():
        name, content = path.relative_to(ROOT), (text + "\n").encode()
        if path.exists() and path.read_bytes() == content:
            continue
        stale.append(str(name))
        if not check:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(content)
    if check and stale:
        sys.exit(f"Out of date, run tools/data/generate.py: {', '.join(stale)}")


if __name__ == "__main__":
    main()
