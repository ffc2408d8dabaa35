// The page around the editor: a browser without access to the disk (the player's picked
// files, the room file's download), a folder with a missing game file (the start-up's
// report on the page, as zoba play shows it), and the full screen.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {after, before, test} from 'node:test';

import {EditorWaiting, kDeadlineMs, kPageFolder, OpenBrowser, OpenPage, PlayHeadless, ShotDifference, TempFolder}
    from './page_session.mjs';
import {kPainting, kToEditor, ParseScript, PlayOnPage} from './play_in_browser.mjs';

const kClock = ParseScript('clock 12:00:00').clockIso;

let session;
before(async () => { session = await OpenBrowser(); });
after(async () => { await session.close(); });

// As in a browser without the File System Access API: the player picks the game folder,
// here a copy named "game" of the folder given, and its files are kept in the browser.
async function PickFolder(page, folder) {
  const picked = path.join(TempFolder('picked'), 'game');
  fs.cpSync(folder, picked, {recursive: true});
  await page.evaluate(() => { delete window.showDirectoryPicker; });
  const [chooser] = await Promise.all([page.waitForFileChooser({timeout: kDeadlineMs}), page.click('#open')]);
  await page.evaluate(() => { delete document.body.dataset.folder; });
  await chooser.accept([picked]);
  await EditorWaiting(page, '/browser-storage/game');
  return picked;
}

const StoredRoomFile = page => page.evaluate(() => btoa(String.fromCharCode(
    ...ZuzareveFolders.Stored('zuzareve/folder/game/', '', false).read('ZOBA.ROO'))));

test('without access to the disk, the picked files are edited in the browser, the room file downloaded, and its copy replaced only on request', async () => {
  const saved = PlayHeadless(kToEditor(1) + kPainting + 'key s\nwait 5\nclick left\nwait 5\n');
  const page = await OpenPage(session, kClock);
  await PickFolder(page, PlayHeadless('').folder);
  await PlayOnPage(page, ParseScript(kToEditor(1) + kPainting + 'key s\nwait 5\nclick left\nwait 5\n'));
  const downloads = TempFolder('downloads');
  const cdp = await page.createCDPSession();
  await cdp.send('Page.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads});
  await page.click('#download');
  const file = path.join(downloads, 'ZOBA.ROO');
  for (const started = Date.now(); !fs.existsSync(file) && Date.now() - started < kDeadlineMs;) {
    await new Promise(resolve => setImmediate(resolve));
  }
  assert.ok(fs.readFileSync(file).equals(fs.readFileSync(path.join(saved.folder, 'ZOBA.ROO'))));
  // Picking the folder again asks before the rooms saved in the browser are replaced.
  const savedInBrowser = await StoredRoomFile(page);
  const asked = [];
  page.on('dialog', dialog => {
    asked.push(dialog.type());
    dialog.dismiss();
  });
  await PickFolder(page, PlayHeadless('').folder);
  assert.deepEqual(asked, ['confirm']);
  assert.equal(await StoredRoomFile(page), savedInBrowser);
  await page.close();
});

test('a folder without its font file gets the start-up report as zoba play shows it, and nothing else is written', async () => {
  const headless = PlayHeadless('');
  fs.rmSync(path.join(headless.folder, 'ZOBA.DAT'));
  const files = fs.readdirSync(headless.folder);
  const reported = PlayHeadless('clock 12:00:00\nwait 1\nshot report\n', headless);
  const page = await OpenPage(session, kClock);
  await PickFolder(page, headless.folder);
  await page.waitForFunction(() => document.body.dataset.ended !== undefined, {timeout: kDeadlineMs});
  assert.notEqual(await page.$eval('body', body => body.dataset.ended), '0');
  assert.equal(await ShotDifference(page, reported.shots, 'report', {xPx: 160, yPx: 100}), null);
  assert.equal(await page.$eval('#ended', panel => panel.hidden), false);
  const stored = await page.evaluate(() => ZuzareveFolders.Stored('zuzareve/folder/game/', '', false).list().sort());
  assert.deepEqual(stored, [...new Set([...files, 'ZOBAROO.BAK'])].sort());
  await page.close();
});

test('the page asks for nothing but its own files, and nothing it does breaks its security policy', async () => {
  const askedBefore = session.server.asked.length;
  const page = await OpenPage(session, kClock);
  await PlayOnPage(page, ParseScript(kToEditor(1) + kPainting + 'key s\nwait 5\nkey space\nwait 5\n'));
  assert.deepEqual(await page.evaluate(() => window.zzViolations), []);
  const pageFiles = new Set(['/', ...fs.readdirSync(kPageFolder).map(name => '/' + name), '/favicon.ico']);
  assert.deepEqual(session.server.asked.slice(askedBefore).filter(asked => !pageFiles.has(asked)), []);
  await page.close();
});

test('an editor with nothing to do asks for no timer and no animation frame', async () => {
  const page = await OpenPage(session, kClock);
  await PlayOnPage(page, ParseScript(kToEditor(1) + kPainting));
  const MoveOn = seconds => page.evaluate(async micros => window.zzVirtualClock.moveTo(
                                              window.zzVirtualClock.nowMicros() + micros, true), seconds * 1e6);
  // The painting's journal is synced within a second of the last change.
  await MoveOn(2);
  const asked = await page.evaluate(() => window.zzVirtualClock.asked());
  await MoveOn(60);
  assert.deepEqual(await page.evaluate(() => window.zzVirtualClock.asked()), asked);
  assert.equal(await page.evaluate(() => window.zzVirtualClock.pending()), 0);
  await page.close();
});

test('Alt+Enter and the button switch to the full screen and back', async () => {
  const page = await OpenPage(session, kClock);
  await page.focus('#screen');
  await page.keyboard.down('Alt');
  await page.keyboard.press('Enter');
  await page.keyboard.up('Alt');
  await page.waitForFunction(() => document.fullscreenElement !== null, {timeout: kDeadlineMs});
  await page.keyboard.down('Alt');
  await page.keyboard.press('Enter');
  await page.keyboard.up('Alt');
  await page.waitForFunction(() => document.fullscreenElement === null, {timeout: kDeadlineMs});
  await page.click('#fullscreen');
  await page.waitForFunction(() => document.fullscreenElement !== null, {timeout: kDeadlineMs});
  await page.close();
});
