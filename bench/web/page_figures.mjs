// The web page's figures, beside those of the window (bench/README.md): what the page costs
// to fetch, how soon it shows its first frame, what it costs while the editor idles, and
// how soon a key is on the screen. Real time, headless chromium, the page served on
// 127.0.0.1; run by scripts/web-figures.sh.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import {OpenBrowser} from '../../tests/web/page_session.mjs';

const kPage = path.resolve(process.env.ZUZAREVE_PAGE);
const kRounds = Number(process.env.START_ROUNDS || 9);
const kIdleSeconds = Number(process.env.FIGURE_SECONDS || 10);
const kKeyPresses = 20;

const Median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const Kib = bytes => (bytes / 1024).toFixed(1) + ' KiB';

// Every frame the page puts into its canvas, and every timer and animation frame it asks
// for, noted with the page's own clock.
function WatchThePage() {
  window.zzFigures = {frames: [], timers: 0, animationFrames: 0};
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function(...given) {
    window.zzFigures.frames.push(performance.now());
    return put.apply(this, given);
  };
  const setTimer = window.setTimeout;
  window.setTimeout = (...given) => { ++window.zzFigures.timers; return setTimer(...given); };
  const askFrame = window.requestAnimationFrame;
  window.requestAnimationFrame = act => { ++window.zzFigures.animationFrames; return askFrame(act); };
}

function TransferSize() {
  let raw = 0, gzip = 0, brotli = 0;
  for (const name of fs.readdirSync(kPage)) {
    const bytes = fs.readFileSync(path.join(kPage, name));
    raw += bytes.length;
    gzip += zlib.gzipSync(bytes, {level: 9}).length;
    brotli += zlib.brotliCompressSync(bytes).length;
  }
  return {raw, gzip, brotli};
}

async function WatchedPage(session, context) {
  const page = await (context || (await session.browser.createBrowserContext())).newPage();
  await page.setViewport({width: 1000, height: 800});
  await page.evaluateOnNewDocument(WatchThePage);
  return page;
}

// From the start of the navigation to the first frame in the canvas: a first visit (the
// demo folder is made in the browser's storage) and a visit after it.
async function FirstFrames(session) {
  const first = [], again = [];
  for (let round = 0; round < kRounds; ++round) {
    const context = await session.browser.createBrowserContext();
    for (const times of [first, again]) {
      const page = await WatchedPage(session, context);
      await page.goto(session.server.url);
      await page.waitForFunction(() => window.zzFigures.frames.length > 0);
      times.push(await page.evaluate(() => window.zzFigures.frames[0]));
      await page.close();
    }
    await context.close();
  }
  return {first: Median(first), again: Median(again)};
}

// The editor with nothing to do: the renderer's own task time over the seconds, and the
// timers and animation frames asked for meanwhile.
async function Idle(page) {
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  const TaskSeconds = async () =>
      (await cdp.send('Performance.getMetrics')).metrics.find(metric => metric.name === 'TaskDuration').value;
  const asked = await page.evaluate(() => [window.zzFigures.timers, window.zzFigures.animationFrames]);
  const before = await TaskSeconds();
  const started = Date.now();
  await new Promise(resolve => setTimeout(resolve, kIdleSeconds * 1000));
  const busy = (await TaskSeconds()) - before;
  const seconds = (Date.now() - started) / 1000;
  const after = await page.evaluate(() => [window.zzFigures.timers, window.zzFigures.animationFrames]);
  return {share: busy / seconds, timers: after[0] - asked[0], animationFrames: after[1] - asked[1]};
}

// A room change by the arrow keys: from the key event to the frame put into the canvas,
// and to the next frame the browser paints.
async function KeysToFrames(page) {
  const toCanvas = [], toScreen = [];
  for (let press = 0; press < kKeyPresses; ++press) {
    await page.evaluate(() => {
      window.zzKey = null;
      document.addEventListener('keydown', event => { window.zzKey = {at: event.timeStamp, frames: window.zzFigures.frames.length}; },
                                {capture: true, once: true});
    });
    await page.keyboard.press(press % 2 ? 'ArrowLeft' : 'ArrowRight');
    const [canvas, screen] = await page.evaluate(() => new Promise(resolve => {
      const look = () => {
        if (window.zzFigures.frames.length <= window.zzKey.frames) return requestAnimationFrame(look);
        const framed = window.zzFigures.frames[window.zzKey.frames];
        requestAnimationFrame(painted => resolve([framed - window.zzKey.at, painted - window.zzKey.at]));
      };
      look();
    }));
    toCanvas.push(canvas);
    toScreen.push(screen);
    await new Promise(resolve => setTimeout(resolve, 100));
  }
  return {canvas: Median(toCanvas), screen: Median(toScreen), worst: Math.max(...toScreen)};
}

const session = await OpenBrowser();
try {
  const size = TransferSize();
  console.log(`transfer, all files: ${Kib(size.raw)} raw, ${Kib(size.gzip)} gzip -9, ${Kib(size.brotli)} brotli`);
  const starts = await FirstFrames(session);
  console.log(`navigation to the first frame (median of ${kRounds}): first visit ${starts.first.toFixed(0)} ms, ` +
              `next visit ${starts.again.toFixed(0)} ms`);
  const page = await WatchedPage(session);
  await page.goto(session.server.url);
  await page.waitForFunction(() => window.zzFigures.frames.length > 0);
  await page.focus('#screen');
  for (const key of [' ', '1']) {
    await page.keyboard.press(key);
    await new Promise(resolve => setTimeout(resolve, 500));
  }
  const idle = await Idle(page);
  console.log(`idle in the editor over ${kIdleSeconds} s: ${(idle.share * 100).toFixed(3)} % of a core, ` +
              `${idle.timers} timers, ${idle.animationFrames} animation frames asked for`);
  const keys = await KeysToFrames(page);
  console.log(`a key to its frame (median of ${kKeyPresses}): ${keys.canvas.toFixed(1)} ms to the canvas, ` +
              `${keys.screen.toFixed(1)} ms to the next painted frame (worst ${keys.worst.toFixed(1)} ms)`);
} finally {
  await session.close();
}
