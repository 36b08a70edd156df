// Opens the web site of zelkresults in Debian's Chromium (driven by
// playwright-core, which downloads no browser) and checks what a reader
// sees: every station listed, sorting and filtering, a station page's
// charts, no script errors and nothing fetched from outside.
//
//   node check-site.mjs SITE_DIR SCREENSHOT_DIR
import { chromium } from "playwright-core";
import { accessSync, constants, mkdirSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { delimiter, join } from "node:path";
import { pathToFileURL } from "node:url";

const [siteDir, screenshotDir] = process.argv.slice(2);
let passed = 0;
let failed = 0;
function check(what, ok, detail = "") {
  if (ok) {
    passed++;
  } else {
    failed++;
    console.log(`FAILED: ${what} ${detail}`);
  }
}

// The chromium found on PATH.
function chromiumOnPath() {
  for (const dir of (process.env.PATH || "").split(delimiter)) {
    const candidate = join(dir, "chromium");
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {}
  }
  throw new Error("no chromium on PATH");
}

const stations = JSON.parse(readFileSync(join(siteDir, "results.json"), "utf8"));
mkdirSync(screenshotDir, { recursive: true });
const profile = mkdtempSync(join(tmpdir(), "zelkresults-chromium-"));
const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
              "--disable-background-networking", "--disable-component-update", "--disable-sync"];
if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
const context = await chromium.launchPersistentContext(profile, {
  executablePath: chromiumOnPath(), headless: true, args, viewport: { width: 1300, height: 900 },
});
const outside = [];
await context.route("**/*", (route) => {
  const url = route.request().url();
  if (url.startsWith("file:")) return route.continue();
  outside.push(url);
  return route.abort();
});
const errors = [];
function watch(page) {
  page.on("pageerror", (error) => errors.push(`${page.url()}: ${error.message}`));
  page.on("console", (message) => {
    if (message.type() === "error") errors.push(`${page.url()}: ${message.text()}`);
  });
  return page;
}

try {
  const page = watch(await context.newPage());
  page.setDefaultTimeout(15000);
  await page.goto(pathToFileURL(join(siteDir, "index.html")).href);
  const listed = await page.$$eval("#results tbody tr", (rows) => rows.map((r) => r.dataset.call));
  check("every station is listed", listed.length === stations.length &&
        stations.every((s) => listed.includes(s.call)), `${listed.length} of ${stations.length}`);

  const visibleCalls = () => page.$$eval("#results tbody tr:not([hidden])",
                                         (rows) => rows.map((r) => r.dataset.call));
  const before = await visibleCalls();
  await page.click("#results th:text-is('Final score')");
  const after = await visibleCalls();
  const scores = await page.$$eval("#results tbody tr", (rows) =>
    rows.map((r) => Number(r.cells[13].textContent)));
  check("sorting by final score changes the rows shown", after.join() !== before.join());
  check("sorted highest first", scores.every((s, i) => i === 0 || scores[i - 1] >= s),
        scores.slice(0, 5).join());
  const best = [...stations].sort((a, b) => b.final_score - a.final_score)[0];
  check("the highest score comes first", after[0] === best.call || scores[0] === best.final_score);
  await page.screenshot({ path: join(screenshotDir, "index-sorted.png"), fullPage: true });

  const wanted = stations[stations.length - 1].call;
  await page.fill("#filter-call", wanted);
  const filtered = await visibleCalls();
  check("filtering by call changes the rows shown",
        filtered.length >= 1 && filtered.length < stations.length &&
        filtered.every((c) => c.includes(wanted)), filtered.join());
  await page.screenshot({ path: join(screenshotDir, "index-filtered.png"), fullPage: true });

  await page.fill("#filter-call", "");
  await page.click(`#results a:text-is('${best.call}')`);
  await page.waitForLoadState("load");
  check("the call's link opens its page", page.url().endsWith(`/stations/${best.call}.html`),
        page.url());
  const charts = await page.$$eval("figure.chart svg", (svgs) =>
    svgs.map((svg) => { const box = svg.getBoundingClientRect();
                        return { parts: svg.querySelectorAll("rect").length,
                                 width: box.width, height: box.height }; }));
  check("the station page shows its charts", charts.length >= 2 &&
        charts.every((c) => c.parts > 0 && c.width > 0 && c.height > 0), JSON.stringify(charts));
  const report = await page.textContent("#report");
  check("the station page shows its report", report.includes("Final score = "));
  await page.screenshot({ path: join(screenshotDir, "station.png"), fullPage: true });

  check("no page logs a script error", errors.length === 0, errors.join("; "));
  check("nothing is fetched from outside", outside.length === 0, outside.join(" "));
} finally {
  await context.close();
  rmSync(profile, { recursive: true, force: true });
}
console.log(`browser: ${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
