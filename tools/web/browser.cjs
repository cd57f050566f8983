// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser test and the browser measurements share: dist/web served on 127.0.0.1 the way a
// school's static server serves it, and Debian's Chromium driven headless by playwright-core.
"use strict";
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const { chromium } = require("playwright-core");

const ARTEN = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".svg": "image/svg+xml",
  ".png": "image/png",
};

// Serves `ordner` (and the pages in `extra`, path -> text) on a free port of 127.0.0.1, with the
// precompressed copy (.br, then .gz) that the browser accepts. Counts the bytes sent per file.
function server(ordner, extra = {}) {
  const gesendet = {};
  const s = http.createServer((frage, antwort) => {
    const url = new URL(frage.url, "http://127.0.0.1");
    let name = decodeURIComponent(url.pathname);
    if (name.endsWith("/")) name += "index.html";
    if (extra[name] !== undefined) {
      antwort.writeHead(200, { "Content-Type": "text/html; charset=utf-8", "Cache-Control": "no-store" });
      antwort.end(extra[name]);
      return;
    }
    const datei = path.join(ordner, path.normalize(name).replace(/^(\.\.[/\\])+/, ""));
    if (!datei.startsWith(ordner) || !fs.existsSync(datei) || !fs.statSync(datei).isFile()) {
      antwort.writeHead(404);
      antwort.end();
      return;
    }
    const kopf = { "Content-Type": ARTEN[path.extname(datei)] || "application/octet-stream", "Cache-Control": "no-store" };
    const nimmt = String(frage.headers["accept-encoding"] || "");
    let inhalt = datei;
    if (/\bbr\b/.test(nimmt) && fs.existsSync(datei + ".br")) {
      inhalt = datei + ".br";
      kopf["Content-Encoding"] = "br";
    } else if (/\bgzip\b/.test(nimmt) && fs.existsSync(datei + ".gz")) {
      inhalt = datei + ".gz";
      kopf["Content-Encoding"] = "gzip";
    }
    kopf["Vary"] = "Accept-Encoding";
    const daten = fs.readFileSync(inhalt);
    kopf["Content-Length"] = daten.length;
    gesendet[name] = (gesendet[name] || 0) + daten.length;
    antwort.writeHead(200, kopf);
    antwort.end(daten);
  });
  return new Promise(fertig => s.listen(0, "127.0.0.1", () => fertig({
    url: `http://127.0.0.1:${s.address().port}/`,
    gesendet,
    schliessen: () => new Promise(f => s.close(f)),
  })));
}

// Debian's Chromium, headless, with a fresh profile of its own; it asks no other server and updates
// nothing. The sandbox stays on unless the test runs as root, where Chromium refuses it.
async function browser({ breite = 1024, hoehe = 768, dpr = 1, touch = true, sprache = "en-US" } = {}) {
  const profil = fs.mkdtempSync(path.join(os.tmpdir(), "varnopel-chromium-"));
  const kontext = await chromium.launchPersistentContext(profil, {
    executablePath: "/usr/bin/chromium",
    headless: true,
    chromiumSandbox: !(process.getuid && process.getuid() === 0),
    args: ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync", "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
      `--lang=${sprache}`],
    viewport: { width: breite, height: hoehe },
    deviceScaleFactor: dpr,
    hasTouch: touch,
    locale: sprache,
    acceptDownloads: true,
  });
  const alt = kontext.close.bind(kontext);
  kontext.close = async () => {
    await alt();
    fs.rmSync(profil, { recursive: true, force: true });
  };
  return kontext;
}

// Every request of the page that goes anywhere but to `url` is refused and noted.
async function nurEigenerServer(seite, url, fremde) {
  await seite.route("**/*", route => {
    const ziel = route.request().url();
    if (ziel.startsWith(url) || ziel.startsWith("blob:") || ziel.startsWith("data:")) return route.continue();
    fremde.push(ziel);
    return route.abort();
  });
}

module.exports = { server, browser, nurEigenerServer };
