// The browser and the page for the tests: headless chromium (the system's), the page's
// folder served on 127.0.0.1, and fresh storage for every session.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

import * as screens from './screens.mjs';
import {ServePage} from './static_server.mjs';
import {InstallVirtualClock} from './virtual_clock.mjs';

export const kPageFolder = process.env.ZUZAREVE_PAGE;
export const kZoba = process.env.ZUZAREVE_ZOBA && path.resolve(process.env.ZUZAREVE_ZOBA);
export const kSourceFolder = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
// Long enough for the slowest machine; a wait ends as soon as its condition holds.
export const kDeadlineMs = 30000;

export async function OpenBrowser() {
  const server = await ServePage(path.resolve(kPageFolder));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    // Root has no sandbox; the time of day is the play scripts'.
    args: ['--no-sandbox', '--no-first-run'],
    env: {...process.env, TZ: 'UTC'},
  });
  return {
    server,
    browser,
    close: async () => {
      await browser.close();
      await server.close();
    },
  };
}

// A page on the virtual clock from clockIso, with storage of its own (a fresh incognito
// context) or of the context given; it is ready when the editor has started in folder.
export async function OpenPage(session, clockIso, {context, folder} = {}) {
  const page = await (context || (await session.browser.createBrowserContext())).newPage();
  await page.setViewport({width: 1000, height: 800});
  page.on('pageerror', failure => console.error('page error:', failure.message));
  await page.evaluateOnNewDocument(InstallVirtualClock, clockIso);
  // What the page's content security policy refused.
  await page.evaluateOnNewDocument(() => {
    window.zzViolations = [];
    document.addEventListener('securitypolicyviolation', event => window.zzViolations.push(event.violatedDirective));
  });
  await page.goto(session.server.url);
  await EditorWaiting(page, folder);
  return page;
}

// The editor has started in the folder and waits for its clock or for input.
export async function EditorWaiting(page, folderPath = '/browser-storage/demo') {
  await page.waitForFunction(folder => document.body.dataset.folder === folder &&
                                           (window.zzVirtualClock.pending() > 0 || document.body.dataset.ended),
                             {timeout: kDeadlineMs}, folderPath);
}

export function TempFolder(name) {
  return fs.mkdtempSync(path.join(os.tmpdir(), 'zuzareve-page-' + name + '-'));
}

// zoba play of the script on a fresh demo folder, or on the game folder and state folder
// of an earlier run; its shots land in the returned folder.
export function PlayHeadless(scriptText, earlier) {
  const folder = earlier ? earlier.folder : TempFolder('game');
  const state = earlier ? earlier.state : TempFolder('state');
  const shots = TempFolder('shots');
  if (!earlier) execFileSync(kZoba, ['demo', '--force', folder]);
  fs.writeFileSync(path.join(shots, 'script.play'), scriptText);
  let status = 0;
  try {
    execFileSync(kZoba, ['play', 'script.play', '--dir', folder], {
      cwd: shots,
      env: {...process.env, XDG_STATE_HOME: state},
      stdio: ['ignore', 'pipe', 'pipe'],
    });
  } catch (failure) {
    status = failure.status;
  }
  return {folder, state, shots, status};
}

// The canvas's pixels, as red, green and blue bytes.
export async function CanvasRgb(page) {
  const [width, height, text] = await page.$eval('#screen', canvas => {
    const rgba = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let i = 0; i < rgba.length; i += 4) text += String.fromCharCode(rgba[i], rgba[i + 1], rgba[i + 2]);
    return [canvas.width, canvas.height, btoa(text)];
  });
  return {width, height, rgb: new Uint8Array(Buffer.from(text, 'base64'))};
}

const cursor = screens.ReadCursor(path.join(kSourceFolder, 'assets/mouse-cursor.txt'));
const font = screens.ReadConsoleFont(path.join(kSourceFolder, 'assets/console-font.txt'));

// The pictures the canvas may show at a shot: the screen as zoba play took it, with or
// without the cursor at the pointer.
function Expected(shots, name, pointer) {
  const picture = path.join(shots, name + '.png');
  if (fs.existsSync(picture)) {
    const screen = screens.PictureRgb(screens.ReadIndexedPng(picture));
    return [screen, screens.WithCursor(screen, cursor, pointer.xPx, pointer.yPx)];
  }
  const rows = fs.readFileSync(path.join(shots, name + '.txt'), 'latin1').split('\n');
  const screen = screens.TextScreenRgb(rows, font);
  return [screen, screens.WithTextCursor(screen, pointer.xPx, pointer.yPx)];
}

// How the canvas differs from zoba play's shot of that name, or nothing; on a difference
// the page as it looked is left beside the shot as NAME-ACTUAL.png.
export async function ShotDifference(page, shots, name, pointer) {
  const canvas = await CanvasRgb(page);
  const differences = Expected(shots, name, pointer).map(expected => screens.FirstDifference(expected, canvas));
  if (!differences.every(Boolean)) return null;
  await page.screenshot({path: path.join(shots, name + '-ACTUAL.png')});
  return `shot ${name} (${shots}): ${differences.join('; with the cursor: ')}`;
}
