#!/usr/bin/env python3
"""Validates every JSON document that the suites make against docs/full-comparison.schema.json.

Usage: json_schema_test.py SCHEMA TEST_BINARY...

Each test binary runs whole with TORVANE_JSON_OUTPUT_DIR set, so that every document its tests
make (tests/support/JsonOutputs.h) is kept; then each kept document is validated.
"""
import json
import os
import subprocess
import sys
import tempfile

import jsonschema


def main(schema_path, binaries):
    with open(schema_path, encoding="utf-8") as schema_file:
        schema = json.load(schema_file)
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    passed = failed = 0
    with tempfile.TemporaryDirectory() as kept:
        environment = dict(os.environ, TORVANE_JSON_OUTPUT_DIR=kept)
        for binary in binaries:
            run = subprocess.run([binary], env=environment, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                 text=True, check=False)
            if run.returncode != 0:
                print(f"FAILED: {binary} exited {run.returncode}\n{run.stdout[-4000:]}")
                failed += 1
        names = sorted(os.listdir(kept))
        for name in names:
            with open(os.path.join(kept, name), encoding="utf-8") as document_file:
                document = json.load(document_file)
            errors = sorted(validator.iter_errors(document), key=lambda error: list(error.absolute_path))
            if errors:
                failed += 1
                print(f"FAILED: {name}: {errors[0].message} at {list(errors[0].absolute_path)}")
            else:
                passed += 1
    if passed == 0:
        print("FAILED: the suites kept no JSON document")
        failed += 1
    print(f"{passed} passed, {failed} failed")
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2:]))
