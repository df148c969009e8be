#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Opens each help page in headless Chromium and fails when one of its images or
style sheets did not load or one of its in-page links has no target.

Usage: check_help_render.py FOLDER PAGE... [--screenshots DIR]
Exits with 77 (skipped) when no Chromium is installed.
"""
import argparse
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

SKIPPED = 77

# Appended to a copy of the page, never to the shipped one: after the load it
# lists what is missing in an element that --dump-dom prints.
PROBE = """
<script>
window.addEventListener('load', () => {
  const missing = [];
  for (const image of document.images) {
    if (!image.complete || image.naturalWidth === 0) missing.push('image ' + image.getAttribute('src'));
  }
  // A sheet that failed to load has no readable rules.
  for (const link of document.querySelectorAll('link[rel=stylesheet]')) {
    let loaded = false;
    try { loaded = link.sheet !== null && link.sheet.cssRules.length > 0; } catch (error) {}
    if (!loaded) missing.push('style sheet ' + link.getAttribute('href'));
  }
  for (const anchor of document.querySelectorAll('a[href^="#"]')) {
    const id = decodeURIComponent(anchor.getAttribute('href').slice(1));
    if (!document.getElementById(id)) missing.push('link target #' + id);
  }
  const verdict = document.createElement('pre');
  verdict.id = 'render-check';
  verdict.textContent = missing.length ? missing.join('; ') : 'OK';
  document.body.appendChild(verdict);
});
</script>
"""


def find_chromium():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    return None


def chromium_command(chromium, profile):
    command = [
        chromium, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
        "--disable-background-networking", "--disable-component-update", "--disable-sync",
        "--disable-dev-shm-usage", "--hide-scrollbars", f"--user-data-dir={profile}",
    ]
    if os.geteuid() == 0:
        command.append("--no-sandbox")
    return command


def probed_copy(page, work):
    """A copy of the page in `work` that resolves its links against the page's own folder."""
    text = page.read_text(encoding="utf-8")
    base = f'<base href="{page.parent.as_uri()}/">'
    text = re.sub(r"<head>", "<head>\n" + base, text, count=1)
    if "</body>" not in text:
        raise ValueError(f"{page.name}: no </body>")
    text = text.replace("</body>", PROBE + "</body>", 1)
    copy = work / page.name
    copy.write_text(text, encoding="utf-8")
    return copy


def render_verdict(command, copy):
    result = subprocess.run(
        # File access lets the probe read the rules of the page's own style sheet.
        command + ["--allow-file-access-from-files", "--run-all-compositor-stages-before-draw",
                   "--virtual-time-budget=5000",
                   "--dump-dom", copy.as_uri()],
        capture_output=True, text=True, timeout=180)
    found = re.search(r'<pre id="render-check">([^<]*)</pre>', result.stdout)
    if not found:
        return f"no verdict (chromium status {result.returncode}): {result.stderr[-2000:]}"
    return found.group(1).strip()


def screenshot(command, page, target):
    subprocess.run(command + ["--window-size=1100,2600", f"--screenshot={target}", page.as_uri()],
                   capture_output=True, timeout=180, check=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder", type=pathlib.Path)
    parser.add_argument("pages", nargs="+")
    parser.add_argument("--screenshots", type=pathlib.Path)
    arguments = parser.parse_args()

    chromium = find_chromium()
    if chromium is None:
        print("chromium is not installed: skipped")
        return SKIPPED

    failures = 0
    with tempfile.TemporaryDirectory() as work_name:
        work = pathlib.Path(work_name)
        for name in arguments.pages:
            page = (arguments.folder / name).resolve()
            if not page.is_file():
                print(f"{name}: missing page {page}")
                failures += 1
                continue
            with tempfile.TemporaryDirectory(dir=work) as profile:
                verdict = render_verdict(chromium_command(chromium, profile), probed_copy(page, work))
            print(f"{name}: {verdict}")
            failures += verdict != "OK"
            if arguments.screenshots:
                arguments.screenshots.mkdir(parents=True, exist_ok=True)
                with tempfile.TemporaryDirectory(dir=work) as profile:
                    screenshot(chromium_command(chromium, profile), page,
                               arguments.screenshots / (page.stem + ".png"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
