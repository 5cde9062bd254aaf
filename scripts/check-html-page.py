#!/usr/bin/env python3
"""Checks the DOM that a browser built from a full comparison page (Chromium's --dump-dom).

  check-html-page.py DOM --paths A B [--min-kinds N] [--min-hunks N] [--shows TEXT]...

Fails when the page lacks its title or header paths, a section per kind that its counts table
names, an object section in each kind, the hunks asked for, or a text it must show; and whenever
the DOM holds an element that could run or fetch anything, or head elements beyond the page's own.
"""
import argparse
import sys
from html.parser import HTMLParser

FORBIDDEN = {"script", "img", "iframe", "object", "embed", "link", "form", "svg", "math", "base",
             "frame", "video", "audio", "source", "input", "button", "area"}
# A link may only move within the page: a fragment, and nothing that could fetch or open.
ANCHOR_ATTRIBUTES = {"href", "id", "class", "title"}
# The head of the page: its charset, security policy and referrer policy, a title, a style sheet.
HEAD_ELEMENTS = {"meta": 3, "title": 1, "style": 1}


class Page(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.elements = []  # (tag, attributes)
        self.kind_sections = []  # data-kind of each kind section, with its object count
        self.count_rows = []
        self.hunks = 0
        self.text = []
        self.path_cells = []
        self.in_paths = False
        self.in_td = False
        self.in_head_text = None  # title or style, whose text is not the page's
        self.title = ""

    def handle_starttag(self, tag, attrs):
        attributes = dict(attrs)
        classes = (attributes.get("class") or "").split()
        self.elements.append((tag, attributes))
        if tag == "details":
            if "kind" in classes:
                self.kind_sections.append([attributes.get("data-kind"), 0])
            elif "object" in classes and self.kind_sections:
                self.kind_sections[-1][1] += 1
        if tag == "tr" and "data-kind" in attributes:
            self.count_rows.append(attributes["data-kind"])
        if tag == "table" and "hunk" in classes:
            self.hunks += 1
        if tag == "table" and "paths" in classes:
            self.in_paths = True
        if tag in ("title", "style"):
            self.in_head_text = tag
        if tag == "td" and self.in_paths:
            self.in_td = True
            self.path_cells.append("")

    def handle_endtag(self, tag):
        if tag == "table":
            self.in_paths = False
        if tag == "td":
            self.in_td = False
        if tag in ("title", "style"):
            self.in_head_text = None

    def handle_data(self, data):
        if self.in_head_text == "title":
            self.title += data
        if self.in_head_text:
            return
        self.text.append(data)
        if self.in_td and self.path_cells:
            self.path_cells[-1] += data


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("dom")
    parser.add_argument("--paths", nargs=2, required=True)
    parser.add_argument("--min-kinds", type=int, default=0)
    parser.add_argument("--min-hunks", type=int, default=0)
    parser.add_argument("--shows", action="append", default=[])
    arguments = parser.parse_args()

    page = Page()
    with open(arguments.dom, encoding="utf-8") as dom:
        page.feed(dom.read())
    failures = []
    forbidden = sorted({tag for tag, _ in page.elements if tag in FORBIDDEN})
    outward = [attributes for tag, attributes in page.elements if tag == "a" and (
        not (attributes.get("href") or "").startswith("#") or set(attributes) - ANCHOR_ATTRIBUTES)]
    if outward:
        failures.append(f"{len(outward)} links that leave the page, such as {outward[0]}")
    if forbidden:
        failures.append("elements that may run or fetch: " + ", ".join(forbidden))
    handlers = sorted({name for _, attributes in page.elements for name in attributes if name.startswith("on")})
    if handlers:
        failures.append("event handler attributes: " + ", ".join(handlers))
    for tag, allowed in HEAD_ELEMENTS.items():
        found = sum(1 for name, _ in page.elements if name == tag)
        if found != allowed:
            failures.append(f"{found} {tag} elements, expected {allowed}")
    title = "Torvane: " + " / ".join(arguments.paths)
    if page.title != title:
        failures.append(f"title {page.title!r}, expected {title!r}")
    if page.path_cells[:2] != arguments.paths:
        failures.append(f"header paths {page.path_cells[:2]}, expected {arguments.paths}")
    kinds = [kind for kind, _ in page.kind_sections]
    if len(kinds) < arguments.min_kinds:
        failures.append(f"{len(kinds)} kind sections, expected at least {arguments.min_kinds}")
    if sorted(kinds) != sorted(page.count_rows):
        failures.append(f"kind sections {kinds} do not match the counts table {page.count_rows}")
    empty = [kind for kind, objects in page.kind_sections if objects == 0]
    if empty:
        failures.append("kind sections without an object: " + ", ".join(empty))
    if page.hunks < arguments.min_hunks:
        failures.append(f"{page.hunks} hunks, expected at least {arguments.min_hunks}")
    text = "".join(page.text)
    for shown in arguments.shows:
        if shown not in text:
            failures.append(f"the page does not show {shown!r}")
    for failure in failures:
        print(f"FAIL: {arguments.dom}: {failure}", file=sys.stderr)
    if not failures:
        print(f"ok: {arguments.dom}: {len(kinds)} kinds, "
              f"{sum(objects for _, objects in page.kind_sections)} objects, {page.hunks} hunks")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
