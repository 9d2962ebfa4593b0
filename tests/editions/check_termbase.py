#!/usr/bin/env python3
"""Checks that a TBX-Basic (v3) termbase is well-formed and usable as an edition's source.

Every concept needs a preferred term in both languages, ids are unique, a term names one
concept per language, and texts are NFC without control characters, so that what an import
refuses is found here first. Prints the counts the edition's README states.

Usage: check_termbase.py TERMBASE.tbx [LANG1 LANG2]
"""
import sys
import unicodedata
import xml.etree.ElementTree as ET
from collections import Counter

NS = '{urn:iso:std:iso:30042:ed-2}'
XML_LANG = '{http://www.w3.org/XML/1998/namespace}lang'
STATUSES = {'preferredTerm-admn-sts', 'admittedTerm-admn-sts',
            'deprecatedTerm-admn-sts', 'supersededTerm-admn-sts'}
MAX_TERM_LENGTH = 200


def text_problem(text):
    if unicodedata.normalize('NFC', text) != text:
        return 'not NFC'
    if any(unicodedata.category(ch) == 'Cc' for ch in text):
        return 'control character'
    if text != text.strip() or '  ' in text:
        return 'stray spaces'
    return None


def check(path, langs):
    with open(path, 'rb') as f:
        raw = f.read()
    if b'<!DOCTYPE' in raw or b'<!ENTITY' in raw:
        return [f'{path}: DOCTYPE or entity declarations are not allowed'], None
    root = ET.fromstring(raw)
    problems = []
    if root.tag != NS + 'tbx' or root.get('type') != 'TBX-Basic':
        problems.append(f'{path}: root is not a TBX-Basic <tbx>')
    ids, owners = set(), {}
    counts = Counter()
    for entry in root.iter(NS + 'conceptEntry'):
        cid = entry.get('id') or '(no id)'
        if cid in ids:
            problems.append(f'{cid}: duplicate id')
        ids.add(cid)
        counts['concepts'] += 1
        if entry.find(NS + 'descrip[@type="subjectField"]') is None:
            problems.append(f'{cid}: no subject field')
        seen = set()
        for sec in entry.findall(NS + 'langSec'):
            lang = sec.get(XML_LANG)
            seen.add(lang)
            definition = sec.find(NS + 'descrip[@type="definition"]')
            if definition is not None:
                counts[f'definitions {lang}'] += 1
                if text_problem(definition.text or ''):
                    problems.append(f'{cid}/{lang}: definition {text_problem(definition.text)}')
            preferred = 0
            for term_sec in sec.findall(NS + 'termSec'):
                term = (term_sec.findtext(NS + 'term') or '')
                status = term_sec.findtext(NS + 'termNote[@type="administrativeStatus"]')
                if status not in STATUSES:
                    problems.append(f'{cid}/{lang}: "{term}" has status {status!r}')
                    continue
                counts[f'terms {lang}'] += 1
                counts[f'{status} {lang}'] += 1
                preferred += status == 'preferredTerm-admn-sts'
                if not term or len(term) > MAX_TERM_LENGTH or text_problem(term):
                    problems.append(f'{cid}/{lang}: bad term "{term}"')
                owner = owners.setdefault((lang, term), cid)
                if owner != cid:
                    problems.append(f'{cid}/{lang}: "{term}" also names {owner}')
            if preferred != 1:
                problems.append(f'{cid}/{lang}: {preferred} preferred terms')
        for lang in langs:
            if lang not in seen:
                problems.append(f'{cid}: no langSec for {lang}')
    return problems, counts


def main():
    if len(sys.argv) not in (2, 4):
        sys.exit(__doc__)
    langs = sys.argv[2:] or ['de', 'en']
    problems, counts = check(sys.argv[1], langs)
    for problem in problems:
        print(f'{sys.argv[1]}: {problem}', file=sys.stderr)
    if counts:
        for key in sorted(counts):
            print(f'{key}\t{counts[key]}')
    sys.exit(1 if problems else 0)


if __name__ == '__main__':
    main()
