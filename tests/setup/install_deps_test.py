#!/usr/bin/env python3
"""scripts/install-deps on machines of different kinds, with stand-ins for id, sudo,
dpkg-query and apt-get: a user who can install nothing is told what to do and the script
exits 1; nothing is fetched when nothing is missing; the test set holds the play set.

Usage: install_deps_test.py SOURCE_DIR
"""
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

SCRIPTS = pathlib.Path(sys.argv[1]).resolve() / "scripts"

# Each case: (name, command line (scripts/install-deps unless it names another script), user id, installed packages ("all" or none), stand-ins
# present, exit code, texts the output must hold, whether apt-get may run).
CASES = [
    ("a user without sudo", ["play"], 1000, None, [], 1,
     ["not root and sudo is not installed", "apt-get install --no-install-recommends",
      "qt6-base-dev"], False),
    ("a user whom sudo turns away", ["play"], 1000, None, ["sudo-refuses"], 1,
     ["sudo did not let you in", "qt6-base-dev"], False),
    ("a user without sudo, for the browser build", ["install-web-deps"], 1000, None, [], 1,
     ["not root and sudo is not installed", "emscripten", "chromium", "nodejs", "npm"], False),
    ("a machine without apt-get", ["test"], 0, None, ["no-apt"], 1,
     ["apt-get is missing", "lintian"], False),
    ("root with nothing missing", ["test"], 0, "all", [], 0, [], False),
    ("root with packages missing", ["play"], 0, None, [], 0, ["Installing:"], True),
    ("a user who may use sudo", ["play"], 1000, None, ["sudo"], 0, ["Installing:"], True),
    ("an unknown set", ["everything"], 0, None, [], 2, ["usage:"], False),
]


def stand_ins(folder, uid, installed, extras):
    tools = {
        "id": f'#!/bin/sh\necho {uid}\n',
        # Records each package asked about; knows of none unless all are installed.
        "dpkg-query": '#!/bin/sh\nfor last; do :; done\necho "$last" >> "$LOG.queried"\n' +
                      ('echo "install ok installed"\n' if installed == "all" else "exit 1\n"),
        "apt-get": '#!/bin/sh\necho "apt-get $*" >> "$LOG.apt"\n',
    }
    if "no-apt" in extras:
        del tools["apt-get"]
    if "sudo" in extras:
        tools["sudo"] = '#!/bin/sh\n[ "$1" = -v ] && exit 0\nexec "$@"\n'
    if "sudo-refuses" in extras:
        tools["sudo"] = '#!/bin/sh\necho "player is not in the sudoers file." >&2\nexit 1\n'
    for name, text in tools.items():
        path = folder / name
        path.write_text(text)
        path.chmod(0o755)
    # Only these tools and the stand-ins are on the PATH: no real sudo or apt-get.
    for name in ("sh", "grep", "cat", "env", "dirname"):
        os.symlink(shutil.which(name), folder / name)


def run_case(case, work):
    name, arguments, uid, installed, extras, code, texts, apt_runs = case
    folder = work / name.replace(" ", "-")
    folder.mkdir()
    stand_ins(folder, uid, installed, extras)
    log = folder / "log"
    environment = {"PATH": str(folder), "LOG": str(log)}
    if arguments and arguments[0].startswith("install-"):
        script, arguments = SCRIPTS / arguments[0], arguments[1:]
    else:
        script = SCRIPTS / "install-deps"
    result = subprocess.run(["sh", str(script), *arguments], env=environment,
                            capture_output=True, text=True, timeout=60)
    output = result.stdout + result.stderr
    problems = []
    if result.returncode != code:
        problems.append(f"exit {result.returncode}, not {code}")
    problems += [f"no {text!r} in the output" for text in texts if text not in output]
    ran_apt = pathlib.Path(str(log) + ".apt").exists()
    if ran_apt != apt_runs:
        problems.append("apt-get ran" if ran_apt else "apt-get did not run")
    return problems, output, pathlib.Path(str(log) + ".queried")


def main():
    failures = 0
    with tempfile.TemporaryDirectory(prefix="install-deps-") as folder:
        work = pathlib.Path(folder)
        for case in CASES:
            problems, output, _ = run_case(case, work)
            for problem in problems:
                print(f"FAIL: {case[0]}: {problem}\n{output}")
            failures += bool(problems)

        # The test set asks for every package of the play set.
        asked = {}
        for set_name in ("play", "test"):
            case = (f"asked for {set_name}", [set_name], 0, "all", [], 0, [], False)
            _, _, queried = run_case(case, work)
            asked[set_name] = set(queried.read_text().split())
        if not asked["play"] or not asked["play"] <= asked["test"]:
            print(f"FAIL: the test set lacks {sorted(asked['play'] - asked['test'])}")
            failures += 1
    print("passed" if failures == 0 else f"FAILED: {failures} cases")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
