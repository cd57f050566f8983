// SPDX-License-Identifier: GPL-3.0-or-later
// The browser build in Debian's headless Chromium, as a pupil uses it: the scenarios with pictures and
// a walk through every topic are played with the mouse, the keys and a finger, and every picture is
// compared pixel for pixel with the one the Linux build's scenario driver draws for the same actions.
// Then copying, printing, "Beenden", the display scales and what the page must never do.
//   node tools/web/test.cjs DIST_WEB LINUX_DRIVER OUTPUT_DIR
"use strict";
const fs = require("fs");
const path = require("path");
const { spawnSync } = require("child_process");
const { server, browser, nurEigenerServer } = require("./browser.cjs");

const [DIST, TREIBER, AUSGABE] = process.argv.slice(2).map(p => path.resolve(p));
const WURZEL = path.resolve(__dirname, "../..");
const SCREENSHOTS = path.join(WURZEL, "docs/screenshots");
fs.mkdirSync(AUSGABE, { recursive: true });

let fehler = 0;
function fehlt(text) {
  fehler++;
  console.log("FEHLER: " + text);
}
const ok = text => console.log("ok: " + text);

// ------------------------------------------------------------------ the menus and their access keys
// Asked of the Linux driver (`menus`): every menu's caption with its '&', and its items in their order.
function menues() {
  const ergebnis = {};
  for (const name of ["Winkel", "Symmetrie", "Dreieck"]) {
    const r = spawnSync(TREIBER, [], { input: `open ${name}\nmenus\n`, encoding: "utf8",
      env: { ...process.env, QT_QPA_PLATFORM: "offscreen", LANG: "de_DE.UTF-8", LC_ALL: "" } });
    if (r.status !== 0) throw new Error(`the driver gave no menus for ${name}: ${r.stderr}`);
    const oben = [];  // {caption, items: [caption] or null for a command} in the menu bar's order
    for (const zeile of r.stdout.split("\n")) {
      const m = /^(menu|item|command) "(.*)"$/.exec(zeile);
      if (!m) continue;
      const caption = m[2].replace(/\\(.)/g, "$1");
      if (m[1] === "menu") oben.push({ caption, items: [] });
      else if (m[1] === "command") oben.push({ caption, items: null });
      else oben[oben.length - 1].items.push(caption);
    }
    ergebnis[name] = oben;
  }
  return ergebnis;
}
const MENUES = menues();
const ohneUnd = c => c.replace("&", "");
const taste = c => c[c.indexOf("&") + 1].toLowerCase();

// The keys that choose `oben > item` in window `fenster`: Alt and the menu's access key (a key that is
// no plain letter is reached from the first menu with the arrow keys), then the item's access key, as
// often as items share it, and Return where they do.
function menueTasten(fenster, oben, item) {
  const leiste = MENUES[fenster];
  const i = leiste.findIndex(m => ohneUnd(m.caption) === oben);
  if (i < 0) throw new Error(`no menu "${oben}" in ${fenster}`);
  const tasten = [];
  const t = taste(leiste[i].caption);
  if (/^[a-z0-9]$/.test(t)) {
    tasten.push("Alt+" + t);
  } else {
    tasten.push("Alt+" + taste(leiste[0].caption));
    for (let k = 0; k < i; k++) tasten.push("ArrowRight");
  }
  if (leiste[i].items === null) {
    if (!/^[a-z0-9]$/.test(t)) tasten.push("Enter");
    return tasten;
  }
  if (item === undefined) return tasten.concat(["Escape", "Escape"]);
  const items = leiste[i].items;
  const j = items.findIndex(c => ohneUnd(c) === item);
  if (j < 0) throw new Error(`no item "${item}" in ${oben}`);
  const gleiche = items.map((c, k) => [taste(c), k]).filter(([b]) => b === taste(items[j]));
  const n = gleiche.findIndex(([, k]) => k === j);
  for (let k = 0; k <= n; k++) tasten.push(taste(items[j]));
  if (gleiche.length > 1) tasten.push("Enter");
  return tasten;
}

// A topic chosen by its keys sends the keyboard focus to what the topic moves first, and a handle that
// has it shows its ring: the browser chooses every menu item by keys, so the Linux driver is given the
// same keys, not its `menu` action, and both draw the same.
function treiberTaste(k) {
  const zurueck = Object.fromEntries(Object.entries(KEYS).map(([q, b]) => [b, q]));
  return k.split("+").map(t => zurueck[t] || (t.length === 1 ? t.toUpperCase() : t)).join("+");
}
function alsTasten(aktionen) {
  let fenster = null;
  const aus = [];
  for (const a of aktionen) {
    const w = a.split(/\s+/);
    if (w[0] === "open") fenster = w[1];
    if (w[0] === "menu" && fenster && MENUES[fenster]) {
      const [oben, item] = a.slice(5).split(" > ");
      for (const t of menueTasten(fenster, oben.trim(), item && item.trim())) aus.push("key " + treiberTaste(t));
    } else {
      aus.push(a);
    }
  }
  return aus;
}

// The browser clicks a dialog's OK button and its check boxes with the mouse, where the driver's `ok`
// and `check` press them without a pointer: given the same clicks, the Linux driver knows as the browser
// does that the pupil's last input was the mouse, which decides where the focus goes when the dialog
// closes. `zustaende` are the states a first run found before each action.
function alsKlicks(aktionen, zustaende) {
  return aktionen.map((a, i) => {
    const w = a.split(/\s+/), z = zustaende[i];
    const c = n => z && z.controls[n];
    if (w[0] === "ok" && c("btnOk")) {
      const b = c("btnOk");
      return `click ${b.x + Math.floor(b.w / 2)} ${b.y + Math.floor(b.h / 2)}`;
    }
    if (w[0] === "check" && c(w[1])) {
      const b = c(w[1]);
      return `click ${b.x + 7} ${b.y + Math.floor(b.h / 2)}`;
    }
    return a;
  });
}

// ------------------------------------------------------------------ the Linux build's driver
// Plays a scenario with a `dump` before every action: returns the window and controls each action
// found, and the pictures its `png` actions drew (in `ordner`).
function linux(zeilen, ordner, skala = 1) {
  fs.mkdirSync(ordner, { recursive: true });
  let aktionen = alsTasten(zeilen.map(z => z.trim()).filter(z => z && !z.startsWith("#")));
  const einmal = akt => spielenLinux(akt, ordner, skala);
  let l = einmal(aktionen);
  if (aktionen.some(a => /^(ok|check)\b/.test(a))) {
    aktionen = alsKlicks(aktionen, l.zustaende);
    l = einmal(aktionen);
  }
  return { aktionen, zustaende: l.zustaende, fehlerzeilen: l.fehlerzeilen };
}

function spielenLinux(aktionen, ordner, skala) {
  const eingabe = aktionen.map(a => "dump\n" + a + "\n").join("");
  const r = spawnSync(TREIBER, [], { input: eingabe, cwd: ordner, encoding: "utf8",
    env: { ...process.env, QT_QPA_PLATFORM: "offscreen", LANG: "de_DE.UTF-8", LC_ALL: "", QT_SCALE_FACTOR: String(skala) },
    maxBuffer: 1 << 28 });
  const zustaende = [];
  let z = null;
  for (const zeile of r.stdout.split("\n")) {
    if (zeile.startsWith("window ") && !z) z = { fenster: zeile.slice(7), controls: {} };
    else if (z && zeile.startsWith("control ")) {
      const m = /^control (\S+) x=(-?\d+) y=(-?\d+) w=(\d+) h=(\d+)(.*)$/.exec(zeile);
      if (m) z.controls[m[1]] = { x: +m[2], y: +m[3], w: +m[4], h: +m[5], rest: m[6] };
    } else if (z && zeile.startsWith("messagebox ")) {
      z.meldung = zeile.slice(11);
    } else if (z && zeile === "end") {
      zustaende.push(z);
      z = null;
    }
  }
  const fehlerzeilen = r.stdout.split("\n").filter(l => l.startsWith("error"));
  return { zustaende, fehlerzeilen };
}

// ------------------------------------------------------------------ pictures
// Compares in the page: where `gold` (PNG) lies in `bild` (PNG), searched near `bei` or everywhere,
// and how many pixels differ there. Returns {x, y, anders} or null if it lies nowhere.
async function suchen(hilfe, bild, gold, bei, abOben = 0, zeilen = Infinity) {
  return hilfe.evaluate(async ([b, g, bei, abOben, zeilen]) => {
    async function pixel(daten) {
      const i = new Image();
      i.src = "data:image/png;base64," + daten;
      await i.decode();
      const c = new OffscreenCanvas(i.width, i.height);
      const x = c.getContext("2d", { willReadFrequently: true });
      x.drawImage(i, 0, 0);
      return { w: i.width, h: i.height, d: new Uint32Array(x.getImageData(0, 0, i.width, i.height).data.buffer) };
    }
    const P = await pixel(b), V = await pixel(g);
    // the picture without its top rows (a window's menu bar, which the browser's platform draws higher)
    // and only its first `zeilen` rows (the figure, without the status bar's controls)
    const G = { w: V.w, h: Math.min(zeilen, V.h - abOben), d: V.d.subarray(abOben * V.w) };
    const anders = (ox, oy, grenze) => {
      let n = 0;
      for (let y = 0; y < G.h; y++)
        for (let x = 0; x < G.w; x++)
          if (P.d[(oy + y) * P.w + ox + x] !== G.d[y * G.w + x] && ++n > grenze) return n;
      return n;
    };
    if (bei) return { x: bei.x, y: bei.y, anders: anders(bei.x, bei.y, Infinity) };
    // a row of the picture with many colours, so that a match there is rare by chance
    let zeile = 0, beste = -1;
    for (let y = 0; y < G.h; y += 7) {
      const farben = new Set();
      for (let x = 0; x < G.w; x += 3) farben.add(G.d[y * G.w + x]);
      if (farben.size > beste) { beste = farben.size; zeile = y; }
    }
    for (let oy = 0; oy + G.h <= P.h; oy++)
      for (let ox = 0; ox + G.w <= P.w; ox++) {
        let gleich = true;
        for (let x = 0; x < G.w; x += 5)
          if (P.d[(oy + zeile) * P.w + ox + x] !== G.d[zeile * G.w + x]) { gleich = false; break; }
        if (gleich && anders(ox, oy, 0) === 0) return { x: ox, y: oy, anders: 0 };
      }
    return null;
  }, [bild.toString("base64"), gold.toString("base64"), bei || null, abOben, zeilen === Infinity ? 1e9 : zeilen]);
}

// ------------------------------------------------------------------ the browser side
const KEYS = { Right: "ArrowRight", Left: "ArrowLeft", Up: "ArrowUp", Down: "ArrowDown", PgDown: "PageDown",
  PgUp: "PageUp", Return: "Enter", Esc: "Escape", Space: " ", Ctrl: "Control" };
const qtTaste = k => k.split("+").map(t => KEYS[t] || (t.length === 1 ? t.toLowerCase() : t)).join("+");

async function warten(seite, ms = 120) {
  // two animation frames and a little: Qt has painted what the last input changed
  await seite.evaluate(() => new Promise(f => requestAnimationFrame(() => requestAnimationFrame(() => f()))));
  await seite.waitForTimeout(ms);
}

class Sitzung {
  constructor(seite, cdp, orte, dpr = 1) {
    this.seite = seite;
    this.cdp = cdp;
    this.orte = orte;  // the client areas' origins on the page, in CSS pixels: {start, arbeit, dialog}
    this.dpr = dpr;    // device pixels per CSS pixel of the page's screenshots
  }
  ursprung(fenster) {
    if (fenster === "Varnopel") return this.orte.start;
    if (fenster === "Einstellungen") return this.orte.dialog;
    return this.orte.arbeit;
  }
  async tasten(folge) {
    for (const t of folge) {
      await this.seite.keyboard.press(t);
      await warten(this.seite, 40);
    }
  }
  async finger(art, x, y) {
    const typ = { press: "touchStart", move: "touchMove", release: "touchEnd" }[art];
    await this.cdp.send("Input.dispatchTouchEvent", { type: typ, touchPoints: typ === "touchEnd" ? [] : [{ x, y, id: 1 }] });
  }
  // One action of a scenario, with the state the Linux driver found before it.
  async spielen(aktion, zustand, gold) {
    const w = aktion.split(/\s+/);
    const s = this.seite;
    const o = this.ursprung(zustand.fenster);
    const c = n => zustand.controls[n];
    switch (w[0]) {
      case "open": await this.tasten(["Alt+" + w[1][0].toLowerCase()]); break;
      case "menu": {
        const [oben, item] = aktion.slice(5).split(" > ");
        await this.tasten(menueTasten(zustand.fenster, oben.trim(), item && item.trim()));
        break;
      }
      case "close": await this.tasten(menueTasten(zustand.fenster, "Formular", "Schliessen")); break;
      case "click": await s.mouse.click(o.x + +w[1], o.y + +w[2]); break;
      case "press": await s.mouse.move(o.x + +w[1], o.y + +w[2]); await s.mouse.down(); break;
      case "move": await s.mouse.move(o.x + +w[1], o.y + +w[2]); break;
      case "release": await s.mouse.move(o.x + +w[1], o.y + +w[2]); await s.mouse.up(); break;
      case "hover": await s.mouse.move(o.x + +w[1], o.y + +w[2]); break;
      case "touch": await this.finger(w[1], o.x + +w[2], o.y + +w[3]); break;
      case "key": await this.tasten([qtTaste(w[1])]); break;
      case "msgbox": await this.tasten(["Enter"]); break;
      case "ok": { const b = c("btnOk"); await s.mouse.click(o.x + b.x + b.w / 2, o.y + b.y + b.h / 2); break; }
      case "updown": {
        const u = c(w[1]);
        const n = +(w[3] || 1), weiter = w[2] === "next";
        const quer = u.w > u.h;
        const x = o.x + u.x + (quer ? (weiter ? 3 : 1) * u.w / 4 : u.w / 2);
        const y = o.y + u.y + (quer ? u.h / 2 : (weiter ? 1 : 3) * u.h / 4);
        for (let k = 0; k < n; k++) await s.mouse.click(x, y);
        break;
      }
      case "scroll": {
        // the bar takes the focus with a click on its left arrow and then goes by the arrow keys
        const b = c(w[1]);
        const jetzt = +(/position=(-?\d+)/.exec(b.rest) || [0, 0])[1];
        await s.mouse.click(o.x + b.x + 3, o.y + b.y + b.h / 2);
        await warten(s, 30);
        const nach = +w[2] - Math.max(0, jetzt - 1);
        for (let k = 0; k < Math.abs(nach); k++) await s.keyboard.press(nach > 0 ? "ArrowRight" : "ArrowLeft");
        break;
      }
      case "select": {
        const g = c(w[1]);
        const jetzt = +(/index=(-?\d+)/.exec(g.rest) || [0, 0])[1];
        for (let k = jetzt; k < +w[2]; k++) await this.tasten(["ArrowDown"]);
        break;
      }
      case "check": {
        const b = c(w[1]);
        await s.mouse.click(o.x + b.x + 7, o.y + b.y + b.h / 2);
        break;
      }
      case "png": {
        await s.mouse.move(1, 1);  // the pointer away, as the driver's pointer rests outside
        await warten(s, 250);
        const bild = await s.screenshot();
        // "window" pictures hold the menu bar above the client area: the client area is compared
        const oben = w[2] === "window" ? this.orte.menue : 0;
        // a working window's figure ends where its status bar begins: the controls there show the focus
        // that a real click gives them and the driver's does not
        const bar = c("SBar"), d = this.dpr;
        // at a fractional ratio the browser puts the window on the nearest device pixel
        const bei = { x: Math.round(o.x * d), y: Math.round(o.y * d) };
        const r = await suchen(this.hilfe, bild, fs.readFileSync(gold), bei, Math.round(oben * d), bar ? Math.round(bar.y * d) : Infinity);
        return r || { anders: Infinity };
      }
      default: throw new Error("cannot play " + aktion);
    }
    await warten(s);
    return null;
  }
}

// ------------------------------------------------------------------ the scenarios
function szenarien() {
  const liste = [];
  for (const name of fs.readdirSync(SCREENSHOTS).filter(n => n.endsWith(".scn")).sort()) {
    const text = fs.readFileSync(path.join(SCREENSHOTS, name), "utf8");
    if (/^#scale/m.test(text)) continue;  // the display scales are checked below, at the browser's
    liste.push({ name: name.replace(/\.scn$/, ""), zeilen: text.split("\n") });
  }
  // a dialog closed with the mouse gives the keys back to its window, as on a desktop
  liste.push({ name: "dialog-maus-dann-tasten", zeilen: ["open Dreieck", "menu Besondere Eigenschaften > Punkte setzen",
    "click 200 420", "click 560 400", "click 330 130", "menu Besondere Eigenschaften > Seitensymmetralen", "ok",
    "key Tab", "png dialog-maus-dann-tasten.png"] });
  // every topic of every window once, with clicks on the figure, a finger on the first handle and a key
  for (const [fenster, leiste] of Object.entries(MENUES))
    for (const m of leiste) {
      if (ohneUnd(m.caption) === "Formular") continue;
      for (const item of m.items || [null]) {
        const wahl = item ? `menu ${ohneUnd(m.caption)} > ${ohneUnd(item)}` : `menu ${ohneUnd(m.caption)}`;
        const name = "gang-" + (fenster + "-" + ohneUnd(item || m.caption)).toLowerCase().replace(/[^a-z0-9äöüß]+/g, "-");
        const punkte = ["click 250 200", "click 520 360", "click 380 110"];
        // the triangle's special lines need its three vertices first
        const vorher = fenster === "Dreieck" && /Eigenschaften/.test(m.caption) && !/Punkte/.test(item)
          ? ["menu Besondere Eigenschaften > Punkte setzen", ...punkte] : [];
        liste.push({ name, zeilen: [`open ${fenster}`, ...vorher, wahl, ...punkte], gang: true });
      }
    }
  return liste;
}

// The walk's scenario, finished with what the Linux driver found: the dialog closed, a finger 12
// pixels beside the first handle drags it, a key, the picture.
function gangFertig(sz, ordner) {
  let l = linux(sz.zeilen.concat(["dump"]), ordner);
  const zeilen = l.aktionen.filter((a, i) => a !== "dump" && !l.fehlerzeilen.some(f => f.startsWith(`error ${2 * i + 2}:`)));
  let letzter = l.zustaende[l.zustaende.length - 1];
  if (letzter && letzter.fenster === "Information") zeilen.push("msgbox ok");
  if (letzter && letzter.fenster === "Einstellungen") zeilen.push("ok");
  l = linux(zeilen.concat(["dump"]), ordner);
  letzter = l.zustaende[l.zustaende.length - 1];
  const griff = Object.entries(letzter.controls).find(([n, c]) => n.startsWith("shp") && !/disabled/.test(c.rest));
  if (griff) {
    const [, c] = griff;
    const x = c.x + Math.floor(c.w / 2) + 12, y = c.y + Math.floor(c.h / 2);
    zeilen.push(`touch press ${x} ${y}`, `touch move ${x + 25} ${y + 18}`, `touch move ${x + 40} ${y + 30}`, `touch release ${x + 40} ${y + 30}`);
  }
  zeilen.push("key Right", `png ${sz.name}.png`);
  return zeilen;
}

async function ortSuchen(sitzung, goldDatei, oben = 0) {
  await sitzung.seite.mouse.move(1, 1);
  await warten(sitzung.seite, 300);
  const r = await suchen(sitzung.hilfe, await sitzung.seite.screenshot(), fs.readFileSync(goldDatei), null, oben);
  return r && { x: r.x, y: r.y };
}

async function starten(kontext, url) {
  const seite = kontext.pages()[0] || await kontext.newPage();
  const fremde = [];
  await nurEigenerServer(seite, url, fremde);
  const meldungen = [];
  seite.on("pageerror", e => meldungen.push("pageerror " + e.message));
  seite.on("console", m => { if (m.type() === "error") meldungen.push("console " + m.text()); });
  await seite.goto(url);
  await seite.waitForFunction(() => document.getElementById("laden").hidden, null, { timeout: 60000 });
  await seite.waitForTimeout(1500);
  const cdp = await kontext.newCDPSession(seite);
  const hilfe = await kontext.newPage();
  await seite.bringToFront();
  return { seite, cdp, hilfe, fremde, meldungen };
}

(async () => {
  const srv = await server(DIST);
  const kontext = await browser({ breite: 1024, hoehe: 768, dpr: 1, sprache: "en-US" });
  await kontext.grantPermissions(["clipboard-read", "clipboard-write"], { origin: srv.url.replace(/\/$/, "") });
  const { seite, cdp, hilfe, fremde, meldungen } = await starten(kontext, srv.url);
  const sitzung = new Sitzung(seite, cdp, { start: { x: 0, y: 0 }, arbeit: { x: 0, y: 0 }, dialog: { x: 0, y: 0 } });
  sitzung.hilfe = hilfe;
  const tmp = path.join(AUSGABE, "linux");

  // Where the windows lie, found by their client areas' pictures: the start window, a working window
  // (all three are centred alike), the line-selection dialog.
  const orte = [
    ["start", ["png start.png window"], "start.png"],
    ["arbeit", ["open Dreieck", "menu Thaleskreis", "png ort.png"], "ort.png"],
    ["dialog", ["open Dreieck", "menu Besondere Eigenschaften > Punkte setzen", "click 200 420", "click 560 400",
      "click 330 130", "menu Besondere Eigenschaften > Seitensymmetralen", "png ort.png"], "ort.png"],
  ];
  for (const [name, zeilen, datei] of orte) {
    const ordner = path.join(tmp, "ort-" + name);
    const l = linux(zeilen, ordner);
    const gold = path.join(ordner, datei);
    const oben = name === "start" ? spawnSync("identify", ["-format", "%h", gold], { encoding: "utf8" }).stdout - 554 : 0;
    if (name === "start") sitzung.orte.menue = oben;
    await neuLaden(seite);
    for (let i = 0; i < l.aktionen.length - 1; i++) await sitzung.spielen(l.aktionen[i], l.zustaende[i]);
    const o = await ortSuchen(sitzung, gold, oben);
    if (!o) {
      fehlt(`the ${name} window is not on the page as on Linux (${path.join(AUSGABE, "ort-" + name + ".png")})`);
      await seite.screenshot({ path: path.join(AUSGABE, "ort-" + name + ".png") });
      await ende();
      return;
    }
    sitzung.orte[name] = o;
  }
  ok(`the windows' client areas as on Linux, at ${JSON.stringify(sitzung.orte)}`);

  // The scenarios with pictures and the walk.
  // Each one in a freshly started program, as the driver starts one for each.
  const nur = process.env.VARNOPEL_WEB_NUR ? new RegExp(process.env.VARNOPEL_WEB_NUR) : null;
  for (const sz of szenarien().filter(z => !nur || nur.test(z.name))) {
    console.log("-- " + sz.name);
    await neuLaden(seite);
    await abspielen(sitzung, sz, path.join(tmp, sz.name));
  }

  // A message box opened by a press that the button or the finger still holds: the press 30 pixels from
  // the angle's first point opens "Der Abstand ...", the pointer moves on held and lets go. Then the box
  // lies over the window and answers, a click on the window beneath it changes nothing, Return closes
  // it, and the window takes the next click again. (Each handle's keyboard ring, shown with show(),
  // once activated the window beneath the box, and the two took the activation from each other for
  // ever: the page hung at the press.)
  for (const [art, druck, zug, los] of [
    ["maus", "press 280 200", "move 300 230", "release 330 260"],
    ["finger", "touch press 280 200", "touch move 300 230", "touch release 330 260"],
  ]) {
    const name = "meldung-beim-ziehen-" + art, ordner = path.join(tmp, name);
    if (nur && !nur.test(name)) continue;
    console.log("-- " + name);
    const l = linux(["open Symmetrie", "menu Symmetralen > Winkelsymmetrale", "click 250 200", "png vorher.png", druck,
      zug, los, "png mit-meldung.png", "click 600 400", "png noch-meldung.png", "msgbox ok", "click 520 360",
      `png ${name}.png`], ordner);
    await neuLaden(seite);
    let gut = !l.fehlerzeilen.length;
    if (!gut) fehlt(`${name}: the Linux driver: ${l.fehlerzeilen.join("; ")}`);
    const box = l.aktionen.indexOf("msgbox ok");
    if (gut && !l.zustaende[box].meldung) {
      fehlt(`${name}: on Linux the press opens no message box`);
      gut = false;
    }
    for (let i = 0; gut && i < l.aktionen.length; i++) {
      const a = l.aktionen[i];
      const gold = a.startsWith("png ") ? path.join(ordner, a.split(/\s+/)[1]) : null;
      try {
        const r = await Promise.race([sitzung.spielen(a, l.zustaende[i], gold),
          new Promise((_, nein) => setTimeout(() => nein(new Error("no answer within 30 s")), 30000))]);
        // with the box open the window's pixels are not Linux's: the box lies over them
        const erwartet = a.includes("meldung.png") ? "anders" : "gleich";
        if (gold && (r.anders > 0) !== (erwartet === "anders")) {
          const bild = path.join(AUSGABE, name + ".browser.png");
          await seite.screenshot({ path: bild }).catch(() => {});
          fehlt(`${name}: "${a}": ${erwartet === "anders" ? "no message box over the window" : r.anders + " pixels differ from Linux's"} (the page: ${bild})`);
          gut = false;
        }
      } catch (e) {
        fehlt(`${name}: "${a}": ${e.message}`);
        gut = false;
      }
    }
    if (gut) ok(`${name}: the box opened by the held press is shown, answers, and gives the window back`);
  }

  // Copying: the figure as PNG on the browser's clipboard, the pixels the Linux build's clipboard holds.
  {
    const ordner = path.join(tmp, "kopie");
    linux(["open Dreieck", "menu Thaleskreis", "key Ctrl+C", "clipboard kopie.png"], ordner);
    await neuLaden(seite);
    await sitzung.tasten(["Alt+d", "Alt+t", "Control+c"]);
    await seite.waitForTimeout(500);
    const inhalt = await seite.evaluate(async () => {
      const teile = await navigator.clipboard.read();
      const bytes = new Uint8Array(await (await teile[0].getType("image/png")).arrayBuffer());
      let text = "";
      for (const b of bytes) text += String.fromCharCode(b);
      return { arten: teile[0].types, png: btoa(text) };
    }).catch(e => ({ fehler: e.message }));
    if (inhalt.fehler) fehlt("copy: the clipboard holds no picture (" + inhalt.fehler + ")");
    else {
      const gold = fs.readFileSync(path.join(ordner, "kopie.png")), bild = Buffer.from(inhalt.png, "base64");
      const hin = await suchen(hilfe, bild, gold, { x: 0, y: 0 }), her = await suchen(hilfe, gold, bild, { x: 0, y: 0 });
      if (hin.anders || her.anders) fehlt(`copy: the clipboard's picture differs from Linux's in ${hin.anders} pixels`);
      else ok(`copy: the clipboard holds the figure (${inhalt.arten.join(", ")}), as on Linux`);
    }
  }

  // Printing: a PDF of the figure handed to the browser as a download.
  {
    const herunter = seite.waitForEvent("download", { timeout: 15000 }).catch(() => null);
    await sitzung.tasten(["Control+p"]);
    const d = await herunter;
    if (!d) fehlt("print: no download");
    else {
      const datei = path.join(AUSGABE, d.suggestedFilename());
      await d.saveAs(datei);
      const pdf = fs.readFileSync(datei, "latin1");
      // the figure as vector paths and texts: the Thales circle's angle sum is there as text
      const text = spawnSync("pdftotext", [datei, "-"], { encoding: "utf8" }).stdout || "";
      if (d.suggestedFilename() !== "Dreieck.pdf" || !pdf.startsWith("%PDF-") || !/\/Count 1\b/.test(pdf) || !text.includes("Summe"))
        fehlt(`print: ${d.suggestedFilename()} is no one-page PDF with the figure`);
      else ok(`print: ${d.suggestedFilename()}, a one-page PDF of ${pdf.length} bytes with the figure`);
    }
  }

  // "Beenden": the page says the program has ended, and its link starts it again.
  {
    await neuLaden(seite);
    await sitzung.tasten(["Alt+b"]);
    await seite.waitForTimeout(500);
    const text = await seite.evaluate(() => !document.getElementById("beendet").hidden && document.getElementById("beendet").innerText);
    if (!text || !text.includes("Varnopel wurde beendet")) fehlt("Beenden: the page does not say that the program has ended");
    else {
      await Promise.all([seite.waitForNavigation(), seite.click("#neustart")]);
      await seite.waitForFunction(() => document.getElementById("laden").hidden, null, { timeout: 60000 });
      await seite.waitForTimeout(800);
      const r = await ortSuchen(sitzung, path.join(tmp, "ort-start", "start.png"), sitzung.orte.menue);
      if (!r) fehlt("Beenden: the restart link does not bring the start window back");
      else ok(`Beenden: "${text.split("\n")[0]}", and the link starts the program again`);
    }
  }

  // The display scales: at a device pixel ratio of 1.5 and 2 (an iPad's) the pictures of a projector's
  // scales; at 1366 x 768 (a Chromebook) the program as at 1024 x 768.
  for (const [dpr, name] of [[2, "skalierung-200"], [1.5, "skalierung-150"]]) {
    const k = await browser({ breite: 1024, hoehe: 768, dpr });
    const b = await starten(k, srv.url);
    const sz = new Sitzung(b.seite, b.cdp, sitzung.orte, dpr);
    sz.hilfe = b.hilfe;
    const text = fs.readFileSync(path.join(SCREENSHOTS, name + ".scn"), "utf8");
    await abspielen(sz, { name, zeilen: text.split("\n") }, path.join(tmp, name), dpr);
    fremde.push(...b.fremde);
    await k.close();
  }
  // Qt's own texts (here the scroll bar's context menu) are German whatever the browser's language:
  // an English browser shows the same pixels as a German one.
  const kontextmenue = async sz => {
    await neuLaden(sz.seite);
    await sz.tasten(["Alt+w", "Alt+a", "g"]);
    const o = sitzung.orte.arbeit;
    await sz.seite.mouse.click(o.x + 200, o.y + 543, { button: "right" });
    await warten(sz.seite, 300);
    return sz.seite.screenshot({ clip: { x: o.x + 150, y: o.y + 300, width: 400, height: 254 } });
  };
  {
    const k = await browser({ breite: 1024, hoehe: 768, dpr: 1, sprache: "de-DE" });
    const b = await starten(k, srv.url);
    const sz = new Sitzung(b.seite, b.cdp, sitzung.orte, 1);
    const englisch = await kontextmenue(sitzung), deutsch = await kontextmenue(sz);
    const r = await suchen(hilfe, englisch, deutsch, { x: 0, y: 0 });
    fs.writeFileSync(path.join(AUSGABE, "kontextmenue-en.png"), englisch);
    if (r.anders) fehlt(`Qt's texts: the context menu differs in an English browser (${path.join(AUSGABE, "kontextmenue-en.png")})`);
    else ok("Qt's texts: the scroll bar's context menu the same in an English and a German browser");
    fremde.push(...b.fremde);
    await k.close();
  }
  {
    const k = await browser({ breite: 1366, hoehe: 768, dpr: 1 });
    const b = await starten(k, srv.url);
    const sz = new Sitzung(b.seite, b.cdp, {}, 1);
    sz.hilfe = b.hilfe;
    const r = await ortSuchen(sz, path.join(tmp, "ort-start", "start.png"), sitzung.orte.menue);
    if (!r) {
      fehlt(`1366 x 768: the start window is not as on Linux (${path.join(AUSGABE, "1366x768.png")})`);
      await b.seite.screenshot({ path: path.join(AUSGABE, "1366x768.png") });
    }
    else ok(`1366 x 768: the start window whole and as on Linux, at ${r.x},${r.y}`);
    fremde.push(...b.fremde);
    await k.close();
  }

  async function ende() {
    if (fremde.length) fehlt("the page asked other servers: " + fremde.join(", "));
    else ok("no request but to the page's own server");
    const kekse = await kontext.cookies();
    const gespeichert = await seite.evaluate(() => localStorage.length + sessionStorage.length);
    const datenbanken = await seite.evaluate(async () => (indexedDB.databases ? (await indexedDB.databases()).length : 0));
    if (kekse.length || gespeichert || datenbanken) fehlt(`the page stored something: ${kekse.length} cookies, ${gespeichert} storage items, ${datenbanken} databases`);
    else ok("no cookies, no local or session storage, no databases");
    if (meldungen.length) fehlt("the page reported: " + meldungen.slice(0, 5).join(" | "));
    await kontext.close();
    await srv.schliessen();
    console.log(fehler ? `browser test: ${fehler} failures` : "browser test: all passed");
    process.exit(fehler ? 1 : 0);
  }
  await ende();
})().catch(e => { console.log("FEHLER: " + (e.stack || e)); process.exit(1); });

// One scenario, played in the page as the Linux driver played it; each in a program just started.
async function abspielen(sitzung, sz, ordner, skala = 1) {
  const seite = sitzung.seite;
  const zeilen = sz.gang ? gangFertig(sz, ordner) : sz.zeilen;
  const l = linux(zeilen, ordner, skala);
  if (l.fehlerzeilen.length) { fehlt(`${sz.name}: the Linux driver: ${l.fehlerzeilen.join("; ")}`); return; }
  let gut = true;
  for (let i = 0; i < l.aktionen.length; i++) {
    const a = l.aktionen[i];
    const gold = a.startsWith("png ") ? path.join(ordner, a.split(/\s+/)[1]) : null;
    let r;
    try {
      r = await Promise.race([sitzung.spielen(a, l.zustaende[i], gold),
        new Promise((_, nein) => setTimeout(() => nein(new Error("no answer within 30 s")), 30000))]);
    } catch (e) {
      fehlt(`${sz.name}: "${a}": ${e.message}`);
      gut = false;
      break;
    }
    // At a fractional device pixel ratio the figure is drawn smooth, and a sub-pixel coordinate may come
    // out a hair differently from Linux's (the browser's long double is another format): there a few
    // edge pixels may differ, and their number is reported.
    const erlaubt = Number.isInteger(sitzung.dpr) ? 0 : 20;
    if (gold && r && r.anders > 0 && r.anders <= erlaubt) console.log(`   ${sz.name}: ${r.anders} edge pixels differ from Linux's`);
    if (gold && (!r || r.anders > erlaubt)) {
      gut = false;
      const bild = path.join(AUSGABE, sz.name + ".browser.png");
      fehlt(`${sz.name}: ${a}: ${r ? r.anders + " pixels differ" : "not found"} (the page: ${bild})`);
      await seite.screenshot({ path: bild }).catch(() => {});
    }
  }
  if (gut) ok(`${sz.name}${skala !== 1 ? " at a device pixel ratio of " + skala : ""}: ${l.aktionen.length} actions, the pictures as on Linux`);
}

async function neuLaden(seite) {
  await seite.reload();
  await seite.waitForFunction(() => document.getElementById("laden").hidden, null, { timeout: 60000 });
  await seite.waitForTimeout(800);
}
