// SPDX-License-Identifier: GPL-3.0-or-later
// The browser build's budgets, measured in Debian's headless Chromium on 127.0.0.1 (docs/performance.md):
// the download, the first frame beside an empty WebGL page, the program's memory over a walk of
// 10,000 actions, and how soon a drag repaints. Measurements, not tests: it prints the numbers.
//   node tools/web/messen.cjs DIST_WEB [RUNS] [ACTIONS]
"use strict";
const path = require("path");
const { server, browser, nurEigenerServer } = require("./browser.cjs");

const DIST = path.resolve(process.argv[2]);
const LAEUFE = +(process.argv[3] || 5);
const AKTIONEN = +(process.argv[4] || 10000);

// When the page first draws with WebGL, and the animation frames: recorded in the page from its start.
function zeichnungenMerken() {
  window.__zeichnungen = [];
  window.__bilder = [];
  for (const k of [window.WebGLRenderingContext, window.WebGL2RenderingContext]) {
    if (!k) continue;
    for (const f of ["drawArrays", "drawElements"]) {
      const alt = k.prototype[f];
      k.prototype[f] = function (...a) {
        // when, and in which animation frame (the number of frames begun before it)
        window.__zeichnungen.push({ t: performance.now(), f: window.__bilder.length });
        return alt.apply(this, a);
      };
    }
  }
  // the mouse's moves as the page receives them, before the program's handlers
  window.__zuege = [];
  for (const art of ["pointermove", "mousemove"]) window.addEventListener(art, e => e.type === "pointermove" && window.__zuege.push({ t: performance.now(), f: window.__bilder.length }), true);
  const rahmen = t => { window.__bilder.push(t); requestAnimationFrame(rahmen); };
  requestAnimationFrame(rahmen);
}

// The floor: an empty page that starts WebGL and draws one triangle.
const LEER = `<!doctype html><html><body style="margin:0"><canvas id="c" width="1024" height="768"></canvas><script>
const g = document.getElementById("c").getContext("webgl");
function s(t, q) { const x = g.createShader(t); g.shaderSource(x, q); g.compileShader(x); return x; }
const p = g.createProgram();
g.attachShader(p, s(g.VERTEX_SHADER, "attribute vec2 a; void main() { gl_Position = vec4(a, 0.0, 1.0); }"));
g.attachShader(p, s(g.FRAGMENT_SHADER, "void main() { gl_FragColor = vec4(0.2, 0.4, 0.6, 1.0); }"));
g.linkProgram(p); g.useProgram(p);
g.bindBuffer(g.ARRAY_BUFFER, g.createBuffer());
g.bufferData(g.ARRAY_BUFFER, new Float32Array([-1, -1, 1, -1, 0, 1]), g.STATIC_DRAW);
g.enableVertexAttribArray(0); g.vertexAttribPointer(0, 2, g.FLOAT, false, 0, 0);
requestAnimationFrame(() => { g.clearColor(1, 1, 1, 1); g.clear(g.COLOR_BUFFER_BIT); g.drawArrays(g.TRIANGLES, 0, 3); });
</script></body></html>`;

const median = a => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];

// Milliseconds from the start of navigation to the first animation frame after the first draw.
async function ersterRahmen(kontext, url, warteAufProgramm) {
  const seite = await kontext.newPage();
  await seite.addInitScript(zeichnungenMerken);
  await nurEigenerServer(seite, url.replace(/[^/]*$/, ""), []);
  await seite.goto(url);
  await seite.waitForFunction(() => window.__zeichnungen.length > 0, null, { timeout: 60000, polling: 10 });
  if (warteAufProgramm) await seite.waitForTimeout(300);
  const t = await seite.evaluate(() => {
    const z = window.__zeichnungen[0].t;
    return window.__bilder.find(x => x >= z) || z;
  });
  await seite.close();
  return t;
}

// A seeded pupil: clicks, drags, keys and menus in random order.
function zufall(saat) {
  let x = saat >>> 0;
  return () => {
    x ^= x << 13; x >>>= 0; x ^= x >>> 17; x ^= x << 5; x >>>= 0;
    return x / 4294967296;
  };
}

(async () => {
  const srv = await server(DIST, { "/leer.html": LEER });
  const kontext = await browser({ breite: 1024, hoehe: 768 });

  // the download, as the browser fetched it for one start
  for (const k of Object.keys(srv.gesendet)) delete srv.gesendet[k];
  const seite0 = await kontext.newPage();
  await seite0.goto(srv.url);
  await seite0.waitForFunction(() => document.getElementById("laden").hidden, null, { timeout: 60000 });
  await seite0.waitForTimeout(1000);
  const summe = Object.values(srv.gesendet).reduce((a, b) => a + b, 0);
  console.log(`download: ${summe} bytes (${(summe / 1048576).toFixed(2)} MiB) as sent: ` +
    Object.entries(srv.gesendet).map(([n, b]) => `${n} ${b}`).join(", "));
  await seite0.close();

  // the first frame, against the floor, alternately
  const programm = [], leer = [];
  for (let i = 0; i < LAEUFE; i++) {
    leer.push(await ersterRahmen(kontext, srv.url + "leer.html", false));
    programm.push(await ersterRahmen(kontext, srv.url, true));
  }
  console.log(`first frame: Varnopel median ${median(programm).toFixed(0)} ms (${programm.map(t => t.toFixed(0)).join(" ")}), ` +
    `empty WebGL page median ${median(leer).toFixed(0)} ms (${leer.map(t => t.toFixed(0)).join(" ")}), ratio ${(median(programm) / median(leer)).toFixed(2)}`);

  // the memory over a walk, and the drag's repaint
  const seite = await kontext.newPage();
  await seite.addInitScript(zeichnungenMerken);
  await seite.goto(srv.url);
  await seite.waitForFunction(() => document.getElementById("laden").hidden, null, { timeout: 60000 });
  await seite.waitForTimeout(1500);
  const cdp = await kontext.newCDPSession(seite);
  const maus = (type, x, y, button = "left", clickCount = 1) =>
    cdp.send("Input.dispatchMouseEvent", { type, x, y, button, buttons: type === "mouseReleased" ? 0 : (button === "left" ? 1 : 2), clickCount });
  const tasteDruecken = key => seite.keyboard.press(key);
  const alt = b => seite.keyboard.press("Alt+" + b);
  const speicher = () => seite.evaluate(() => [window.varnopelSpeicher(), window.varnopelBelegt()]);
  const frame = () => seite.evaluate(() => new Promise(f => requestAnimationFrame(() => f())));

  const r = zufall(20261225);
  const fenster = ["w", "s", "d"];
  const menuesVon = { w: ["a g", "a m", "ü", "p s", "p n", "p g", "p u"], s: ["p 2", "p 3", "p 4", "s s", "s w"], d: ["d s", "d w", "k 1", "k 2", "k 3", "k 4", "b p", "t"] };
  let offen = null;
  const proben = [];
  for (let i = 0; i < AKTIONEN; i++) {
    const x = 120 + r() * 790, y = 140 + r() * 530;
    const wahl = r();
    if (!offen || wahl < 0.01) {
      if (offen) { await alt("f"); await tasteDruecken("s"); }
      offen = fenster[Math.floor(r() * 3)];
      await alt(offen);
    } else if (wahl < 0.06) {
      const m = menuesVon[offen][Math.floor(r() * menuesVon[offen].length)].split(" ");
      if (m[0] === "ü") { await alt("f"); await tasteDruecken("ArrowRight"); await tasteDruecken("ArrowRight"); }
      else await alt(m[0]);
      if (m[1]) await tasteDruecken(m[1]);
    } else if (wahl < 0.5) {
      await maus("mousePressed", x, y); await maus("mouseReleased", x, y);
    } else if (wahl < 0.8) {
      await maus("mousePressed", x, y);
      for (let k = 1; k <= 4; k++) await maus("mouseMoved", x + k * (r() - 0.5) * 60, y + k * (r() - 0.5) * 60);
      await maus("mouseReleased", x, y);
    } else if (wahl < 0.85) {
      await tasteDruecken("Enter");  // a message box or the dialog closes
    } else {
      const k = ["ArrowRight", "ArrowLeft", "PageUp", "PageDown"][Math.floor(r() * 4)];
      await tasteDruecken(k);
    }
    if (i % 50 === 49) await frame();
    if ((i + 1) % 1000 === 0) proben.push([i + 1, await speicher()]);
  }
  console.log(`memory over ${AKTIONEN} actions (wasm memory / heap in use, bytes): ` +
    proben.map(([n, [b, h]]) => `${n}: ${b} / ${h}`).join(", "));
  const ab1000 = proben.find(([n]) => n === 1000), zuletzt = proben[proben.length - 1];
  if (ab1000 && zuletzt) {
    const belegt = proben.filter(([n]) => n >= 1000).map(([, [, h]]) => h);
    console.log(`memory growth from action 1000 to ${zuletzt[0]}: wasm memory ${zuletzt[1][0] - ab1000[1][0]} bytes, ` +
      `heap in use ${zuletzt[1][1] - ab1000[1][1]} bytes (from ${Math.min(...belegt)} to ${Math.max(...belegt)} over the samples)`);
  }

  // a drag: every move repaints in the first animation frame after it?
  await seite.goto(srv.url);
  await seite.waitForFunction(() => document.getElementById("laden").hidden, null, { timeout: 60000 });
  await seite.waitForTimeout(1500);
  await alt("d");
  await seite.waitForTimeout(300);
  await alt("t");  // the Thales circle: C is dragged along the arc
  await seite.waitForTimeout(300);
  const bilder = [];
  // C's handle lies on the arc over A-B, at 60 degrees from M (client 275, 270, radius 225)
  const o = { x: 116, y: 129 }, M = { x: o.x + 275, y: o.y + 270 };
  const start = { x: o.x + 388, y: o.y + 75 };
  await seite.mouse.move(start.x, start.y);
  await seite.mouse.down();
  await frame();
  for (let k = 1; k <= 100; k++) {
    const winkel = Math.PI / 3 - k * 0.01;
    const x = M.x + 225 * Math.cos(winkel), y = M.y - 225 * Math.sin(winkel);
    const vorher = await seite.evaluate(() => ({ z: window.__zeichnungen.length, m: window.__zuege.length }));
    await seite.mouse.move(x, y);
    const nach = await seite.evaluate(() => new Promise(f => requestAnimationFrame(() => requestAnimationFrame(() =>
      requestAnimationFrame(() => f({ z: window.__zeichnungen.slice(), m: window.__zuege.slice() }))))));
    const zug = nach.m[vorher.m];
    const neue = zug ? nach.z.slice(vorher.z).filter(d => d.t >= zug.t) : [];
    // frames begun between the move's arrival and its first draw: 1 is the next frame
    bilder.push({ rahmen: neue.length ? neue[0].f - zug.f : Infinity, verzug: neue.length ? neue[0].t - zug.t : Infinity });
  }
  await seite.mouse.up();
  const imErsten = bilder.filter(b => b.rahmen <= 1).length;
  const abstand = await seite.evaluate(() => { const b = window.__bilder.slice(-60); return (b[b.length - 1] - b[0]) / (b.length - 1); });
  const verteilung = {};
  for (const b of bilder) verteilung[b.rahmen] = (verteilung[b.rahmen] || 0) + 1;
  console.log(`drag: ${imErsten} of ${bilder.length} moves drawn in the first animation frame after the move ` +
    `(frames from the move to its draw: ${JSON.stringify(verteilung)}; a frame every ${abstand.toFixed(1)} ms); ` +
    `median ${median(bilder.map(b => b.verzug)).toFixed(1)} ms, worst ${Math.max(...bilder.map(b => b.verzug)).toFixed(1)} ms from the move to the draw`);

  await kontext.close();
  await srv.schliessen();
})().catch(e => { console.log("FEHLER: " + (e.stack || e)); process.exit(1); });
