#!/usr/bin/env python3
"""scripts/build-qt-wasm without building Qt.

The deb-src entries come from apt's own sources: fixture lists in both formats go through
scripts/deb-src-entries, and apt itself reads what it prints. Then the build script runs
with stand-ins for emscripten, apt-get and the Qt build (a configure that takes a few
seconds): two runs at once build once, the second waiting and then printing the first's
result; a failed build leaves nothing marked complete and the next run builds again; the
recorded answers of qtbase's configure checks are given to it only for the qtbase and the
emscripten they were recorded with. And ./scripts/web stops when Qt cannot be built.

Usage: build_qt_wasm_test.py SOURCE_DIR
"""
import os
import pathlib
import shutil
import subprocess
import sys
import tarfile
import tempfile
import textwrap
import time

SOURCE = pathlib.Path(sys.argv[1]).resolve()
HELPER = SOURCE / "scripts" / "deb-src-entries"
SCRIPT = SOURCE / "scripts" / "build-qt-wasm"
CHECKS = SOURCE / "scripts" / "qtbase-wasm-checks.cmake"
RELEASE = "bookworm"

DEBIAN_SOURCES = """\
Types: deb
# http://snapshot.debian.org/archive/debian/20250520T000000Z
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://old-mirror.example/debian
Suites: bookworm
Components: main
Enabled: no
"""
DEBIAN_ENTRY = """\
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
"""
INLINE_KEY = """\
Types: deb deb-src
URIs: https://mirror.example/debian/
Suites: bookworm
Components: main non-free-firmware
Architectures: amd64
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 mDMEZOdmLBYJKwYBBAHaRw8BAQdAexample
 -----END PGP PUBLIC KEY BLOCK-----
"""
THIRD_PARTY = """\
Types: deb
URIs: https://deb.nodesource.com/node_20.x
Suites: nodistro
Components: main
"""

# Each case: (name, {file name: text}, exit code, what is printed (or a text of the message)).
CASES = [
    ("a Debian 12 machine's deb822 sources, with a third party's beside them",
     {"sources.list.d/debian.sources": DEBIAN_SOURCES,
      "sources.list.d/nodesource.sources": THIRD_PARTY}, 0, DEBIAN_ENTRY),
    ("a one-line list with options, comments and a source line on the same mirror",
     {"sources.list": textwrap.dedent("""\
          # deb http://commented.example/debian bookworm main
          deb [ arch=amd64 signed-by=/etc/apt/keyrings/mirror.gpg ] http://mirror.example/debian/ bookworm main contrib # local
          deb-src [signed-by=/etc/apt/keyrings/mirror.gpg] http://mirror.example/debian/ bookworm main
          deb http://security.debian.org/debian-security bookworm-security main
          deb http://mirror.example/debian/ bullseye main
          """)}, 0,
     "Types: deb-src\nURIs: http://mirror.example/debian/\nSuites: bookworm\n"
     "Components: main\nsigned-by: /etc/apt/keyrings/mirror.gpg\n"),
    ("a key written into the entry",
     {"sources.list.d/mirror.sources": INLINE_KEY}, 0,
     "Types: deb-src\nURIs: https://mirror.example/debian/\nSuites: bookworm\n"
     "Components: main\n" + INLINE_KEY[INLINE_KEY.index("Signed-By"):]),
    ("both files, each mirror once",
     {"sources.list": "deb http://deb.debian.org/debian bookworm main\n",
      "sources.list.d/debian.sources": DEBIAN_SOURCES}, 0,
     DEBIAN_ENTRY.replace("Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n", "")),
    ("only other releases, suites and components",
     {"sources.list": "deb http://deb.debian.org/debian bullseye main\n"
                      "deb http://deb.debian.org/debian bookworm contrib\n",
      "sources.list.d/debian.sources": DEBIAN_SOURCES.split("\n\n")[1] + "\n",
      "sources.list.d/nodesource.sources": THIRD_PARTY}, 1, "serves bookworm main"),
]


def write_files(folder, files):
    folder.mkdir(parents=True)
    (folder / "sources.list.d").mkdir()
    for name, text in files.items():
        (folder / name).write_text(text)
    paths = [folder / "sources.list"] if "sources.list" in files else []
    return paths + sorted((folder / "sources.list.d").iterdir())


def apt_reads(folder, entries):
    """What apt makes of the entries: its error, or None."""
    if not shutil.which("apt-get"):
        return None
    for sub in ("lists/partial", "cache/archives/partial", "parts"):
        (folder / "apt" / sub).mkdir(parents=True)
    (folder / "apt/parts/debian.sources").write_text(entries)
    (folder / "apt/empty.list").write_text("")
    config = folder / "apt/apt.conf"
    config.write_text(f'Dir::State::Lists "{folder}/apt/lists";\nDir::Cache "{folder}/apt/cache";\n'
                      f'Dir::Etc::SourceList "{folder}/apt/empty.list";\n'
                      f'Dir::Etc::SourceParts "{folder}/apt/parts";\nDebug::NoLocking "true";\n')
    result = subprocess.run(["apt-get", "--print-uris", "update"], capture_output=True, text=True,
                            env={**os.environ, "APT_CONFIG": str(config)}, timeout=60)
    if result.returncode != 0 or f"/dists/{RELEASE}/main/source/Sources" not in result.stdout:
        return f"apt cannot read them: {result.stdout}{result.stderr}"
    return None


def check_sources(work):
    failures = 0
    for index, (name, files, code, expected) in enumerate(CASES):
        folder = work / f"sources-{index}"
        paths = write_files(folder, files)
        result = subprocess.run([sys.executable, str(HELPER), RELEASE, *map(str, paths)],
                                capture_output=True, text=True, timeout=60)
        problems = []
        if result.returncode != code:
            problems.append(f"exit {result.returncode}, not {code}")
        if code == 0 and result.stdout != expected:
            problems.append(f"printed\n{result.stdout}\nnot\n{expected}")
        if code != 0 and expected not in result.stderr:
            problems.append(f"no {expected!r} in {result.stderr!r}")
        if code == 0 and not problems:
            problems += filter(None, [apt_reads(folder, result.stdout)])
        for problem in problems:
            print(f"FAIL: sources: {name}: {problem}")
        failures += bool(problems)
    return failures


# Stand-ins: just enough of emscripten, apt and Qt's build for the script to run through.
STAND_INS = {
    # The emscripten the checks were recorded with.
    "emcc": "#!/bin/sh\nsed -n 's/^# emcc: //p' \"$RECORDED_CHECKS\"\n",
    "apt-config": "#!/bin/sh\necho \"system_list='$FIXTURE/sources.list'\"\n"
                  "echo \"system_parts='$FIXTURE/sources.list.d/'\"\n",
    "apt-get": textwrap.dedent("""\
        #!/bin/sh
        case "$*" in
        *update*) cat "$(dirname "$APT_CONFIG")/sources.list.d/"* >"$LOG/sources-used" ;;
        *source*)
            for last; do :; done
            mkdir -p "$last-6.4.2/src/multimedia"
            touch "$last-6.4.2/src/CMakeLists.txt" "$last-6.4.2/src/multimedia/CMakeLists.txt"
            echo 'set(QT_REPO_MODULE_VERSION "6.4.2")' >"$last-6.4.2/.cmake.conf"
            printf '#!/bin/sh\\nexec "$STAND_INS/qt-configure" "$@"\\n' >"$last-6.4.2/configure"
            chmod +x "$last-6.4.2/configure"
            mkdir -p "$last-6.4.2/debian"
            printf '%s (%s) unstable; urgency=medium\\n\\n  * Stand-in.\\n\\n' \\
                "$last" "${QT_STAND_IN_RELEASE:-$(sed -n 's/^# qtbase: //p' "$RECORDED_CHECKS")}" \\
                >"$last-6.4.2/debian/changelog"
            echo ' -- A <a@example.org>  Mon, 01 Jan 2024 00:00:00 +0000' \\
                >>"$last-6.4.2/debian/changelog" ;;
        esac
        """),
    # Records each configure; slow enough for a second run to find the first at work.
    "qt-configure": textwrap.dedent("""\
        #!/bin/sh
        echo "$$" >>"$LOG/configured"
        echo "$*" >"$LOG/configure-arguments"
        [ -z "${QT_STAND_IN_FAILS:-}" ] || exit 1
        sleep 3
        while [ $# -gt 0 ]; do
            case $1 in -prefix) prefix=$2 ;; -B) mkdir -p "$2" && echo "$prefix" >"$2/prefix" ;; esac
            shift
        done
        """),
    "cmake": textwrap.dedent("""\
        #!/bin/sh
        if [ "$1" = --install ] && [ -f "$2/prefix" ]; then
            mkdir -p "$(cat "$2/prefix")/bin"
            printf '#!/bin/sh\\n' >"$(cat "$2/prefix")/bin/qt-configure-module"
            chmod +x "$(cat "$2/prefix")/bin/qt-configure-module"
        fi
        """),
}


def qtdeclarative_tarball(path):
    folder = path.parent / "qtdeclarative-everywhere-src-6.4.2"
    for name, text in {".cmake.conf": 'set(QT_REPO_MODULE_VERSION "6.4.2")\n',
                       "src/CMakeLists.txt": "add_subdirectory(quick)\n",
                       "src/plugins/CMakeLists.txt": "add_subdirectory(qmllint)\n",
                       "src/imports/CMakeLists.txt": "add_subdirectory(tooling)\n"}.items():
        (folder / name).parent.mkdir(parents=True, exist_ok=True)
        (folder / name).write_text(text)
    with tarfile.open(path, "w:xz") as tar:
        tar.add(folder, arcname=folder.name)


def start_build(work, **extra):
    environment = {**os.environ, "PATH": f"{work / 'bin'}:{os.environ['PATH']}",
                   "XDG_CACHE_HOME": str(work / "cache"), "FIXTURE": str(work / "fixture"),
                   "LOG": str(work / "log"), "STAND_INS": str(work / "bin"),
                   "QTDECLARATIVE_TARBALL": str(work / "qtdeclarative.tar.xz"),
                   "RECORDED_CHECKS": str(CHECKS), "QT_WASM_JOBS": "1", **extra}
    return subprocess.Popen(["sh", str(SCRIPT)], env=environment, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True)


def finish(process):
    out, err = process.communicate(timeout=120)
    last = out.strip().splitlines()[-1] if out.strip() else ""
    return process.returncode, last, err


def check_builds(work):
    (work / "bin").mkdir()
    for name, text in STAND_INS.items():
        (work / "bin" / name).write_text(text)
        (work / "bin" / name).chmod(0o755)
    write_files(work / "fixture", CASES[0][1])
    qtdeclarative_tarball(work / "qtdeclarative.tar.xz")
    log = work / "log"
    log.mkdir()
    problems = []

    def configures():
        path = log / "configured"
        return len(path.read_text().split()) if path.exists() else 0

    # A build that fails is not taken for a result.
    code, _, err = finish(start_build(work, QT_STAND_IN_FAILS="1"))
    if code == 0:
        problems.append("a failed build exited 0")
    if list((work / "cache").glob("*/.complete")) or list((work / "cache").glob("*/*/.complete")):
        problems.append("a failed build was marked complete")

    # Two runs at once: the second waits for the first and prints its prefix.
    first = start_build(work)
    deadline = time.monotonic() + 60
    while configures() < 2 and time.monotonic() < deadline and first.poll() is None:
        time.sleep(0.1)
    second = start_build(work)
    (code1, prefix1, err1), (code2, prefix2, err2) = finish(first), finish(second)
    if (code1, code2) != (0, 0):
        problems.append(f"the runs exited {code1} and {code2}:\n{err1}\n{err2}")
    if configures() != 2:
        problems.append(f"{configures() - 1} builds after the failed one, not 1")
    if "waiting" not in err2:
        problems.append(f"the second run did not wait:\n{err2}")
    if not prefix1 or prefix1 != prefix2 or not (pathlib.Path(prefix1) / ".complete").exists():
        problems.append(f"the runs printed {prefix1!r} and {prefix2!r}, not one complete prefix")
    elif pathlib.Path(prefix1 + ".build").exists():
        problems.append("the work folder was left behind")
    used = (log / "sources-used").read_text() if (log / "sources-used").exists() else ""
    if used != DEBIAN_ENTRY:
        problems.append(f"apt was given\n{used}\nnot the system's Debian source")
    arguments = (log / "configure-arguments").read_text()
    if f"-C {CHECKS}" not in arguments:
        problems.append(f"qtbase was configured without the checks' answers: {arguments}")
    # Once built, a run returns at once.
    code, prefix3, _ = finish(start_build(work))
    if code != 0 or prefix3 != prefix1 or configures() != 2:
        problems.append("a run after the build did not just print the prefix")
    # Another qtbase asks its checks again.
    code, _, err = finish(start_build(work, XDG_CACHE_HOME=str(work / "other-cache"),
                                      QT_STAND_IN_RELEASE="6.4.2+dfsg-99"))
    arguments = (log / "configure-arguments").read_text()
    if code != 0 or "-C " in arguments:
        problems.append(f"another qtbase: exit {code}, configured with {arguments}\n{err}")
    for problem in problems:
        print(f"FAIL: build: {problem}")
    return len(problems)


def check_web_stops(work):
    """./scripts/web, in a copy of the scripts, when Qt cannot be built: it says why and exits
    1, and leaves its build folder alone (it once went on with no Qt, deleted the folder and
    failed on /bin/qt-cmake)."""
    clone = work / "clone"
    shutil.copytree(SOURCE / "scripts", clone / "scripts")
    (clone / "build-web").mkdir()
    (clone / "build-web" / "kept").write_text("")
    tools = work / "bin"
    tools.mkdir()
    # Every package installed; node and npm present; emscripten as recorded.
    for name, text in {"dpkg-query": "#!/bin/sh\necho 'install ok installed'\n",
                       "node": "#!/bin/sh\n", "npm": "#!/bin/sh\n",
                       "emcc": STAND_INS["emcc"]}.items():
        (tools / name).write_text(text)
        (tools / name).chmod(0o755)
    environment = {**os.environ, "PATH": f"{tools}:{os.environ['PATH']}",
                   "XDG_CACHE_HOME": str(work / "cache"), "RECORDED_CHECKS": str(CHECKS),
                   "QTDECLARATIVE_TARBALL": str(work / "no-such.tar.xz")}
    result = subprocess.run(["sh", str(clone / "scripts" / "web"), "--build-only"],
                            env=environment, capture_output=True, text=True, timeout=120)
    problems = []
    if result.returncode != 1 or "no qtdeclarative source" not in result.stderr:
        problems.append(f"exit {result.returncode}:\n{result.stdout}{result.stderr}")
    if not (clone / "build-web" / "kept").exists():
        problems.append("the build folder was deleted")
    for problem in problems:
        print(f"FAIL: web without Qt: {problem}")
    return len(problems)


def main():
    with tempfile.TemporaryDirectory(prefix="build-qt-wasm-") as folder:
        work = pathlib.Path(folder)
        (work / "sources").mkdir()
        (work / "builds").mkdir()
        (work / "web").mkdir()
        failures = (check_sources(work / "sources") + check_builds(work / "builds") +
                    check_web_stops(work / "web"))
    print("passed" if failures == 0 else f"FAILED: {failures} checks")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
