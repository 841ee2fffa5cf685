#!/usr/bin/env python3
"""Names the page's build and stamps it into the published folder.

The build's name is a hash of every file the page is made of. The page
(index.html) carries it in a meta tag and in the addresses of its scripts,
and the page's script carries it too: a page whose script is another build's
loads itself again rather than run the two together. The service worker
(sw.js) names its cache after it and holds the SHA-256 of each file, so that
what it keeps for use without a network is one build's files, checked, or
nothing.

  stamp_build.py SITE_DIR TEMPLATE_DIR PAGE_SCRIPT
SITE_DIR holds the built files; TEMPLATE_DIR holds index.html and sw.js with
@BUILD@ (and, in sw.js, @BUILT_AT@ and @FILES@) to fill in; PAGE_SCRIPT is the page's
script, minified, with @BUILD@ in it, published as ringeye-page.js.
"""
import hashlib
import json
import os
import re
import sys
import time

# Every file the page uses besides index.html and sw.js, as published.
PARTS = ["ringeye.js", "ringeye.wasm", "manifest.webmanifest",
         "icon-192.png", "icon-256.png"]


def sha256(data):
    return hashlib.sha256(data).hexdigest()


def write_if_changed(path, text):
    data = text.encode("utf-8")
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return
    except FileNotFoundError:
        pass
    temp = path + ".partial"
    with open(temp, "wb") as f:
        f.write(data)
    os.replace(temp, path)


def main():
    site, templates, page_script = sys.argv[1], sys.argv[2], sys.argv[3]
    with open(os.path.join(templates, "index.html"), encoding="utf-8") as f:
        page = f.read()
    with open(os.path.join(templates, "sw.js"), encoding="utf-8") as f:
        worker = f.read()
    with open(page_script, encoding="utf-8") as f:
        script = f.read()
    digests = {"ringeye-page.js": sha256(script.encode("utf-8"))}
    for name in PARTS:
        path = os.path.join(site, name)
        if os.path.exists(path):  # the icons need the native build
            with open(path, "rb") as f:
                digests[name] = sha256(f.read())
    whole = page + worker + "".join(f"{n} {d}\n" for n, d in sorted(digests.items()))
    build = sha256(whole.encode("utf-8"))[:12]
    page = page.replace("@BUILD@", build)
    script = script.replace("@BUILD@", build)
    digests["index.html"] = sha256(page.encode("utf-8"))
    digests["ringeye-page.js"] = sha256(script.encode("utf-8"))
    # When the build was first stamped, kept while its name stays the same, so
    # that a kept build is never replaced by an older one.
    built_at = int(time.time() * 1000)
    try:
        with open(os.path.join(site, "sw.js"), encoding="utf-8") as f:
            before = f.read()
        if f'const kBuild = "{build}";' in before:
            built_at = int(re.search(r"const kBuiltAt = (\d+);", before).group(1))
    except (FileNotFoundError, AttributeError):
        pass
    worker = (worker.replace("@BUILD@", build).replace("@BUILT_AT@", str(built_at))
              .replace("@FILES@", json.dumps(digests, sort_keys=True)))
    write_if_changed(os.path.join(site, "index.html"), page)
    write_if_changed(os.path.join(site, "ringeye-page.js"), script)
    write_if_changed(os.path.join(site, "sw.js"), worker)
    print(f"build {build}")


if __name__ == "__main__":
    main()
