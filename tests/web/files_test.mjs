// The page's files: a save lands in the game folder and is there after a reload; painting
// left unsaved when the page closes comes back, unsaved, at the next visit. Both in the
// browser's storage (the demo folder) and through a directory handle (an origin-private
// folder gives the handle type of the folder picker, without a dialog). Each is checked
// against zoba play of the same sessions: the screens, and the room file byte for byte.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {after, before, test} from 'node:test';

import {EditorWaiting, OpenBrowser, OpenPage, PlayHeadless, ShotDifference} from './page_session.mjs';
import {kPainting, kToEditor, ParseScript, PlayOnPage} from './play_in_browser.mjs';

const kSaved = kToEditor(1) + kPainting + 'key s\nwait 5\nclick left\nwait 5\n';
const kUnsaved = kToEditor(1) + 'key right\nwait 5\n' + kPainting + 'shot painted\n';
const kComingBack = kToEditor(1) + 'shot back\nkey left\nwait 5\nshot prompt\n';
const kDemoFolder = '/browser-storage/demo';
const kHandleFolder = '/game';

let session;
before(async () => { session = await OpenBrowser(); });
after(async () => { await session.close(); });

async function Play(page, text, headless) {
  const failures = [];
  await PlayOnPage(page, ParseScript(text), async (shot, pointer) => {
    const difference = await ShotDifference(page, headless.shots, shot, pointer);
    if (difference) failures.push(difference);
  });
  assert.deepEqual(failures, []);
}

// The room file as the page's game folder holds it now.
async function PageRoomFile(page) {
  const text = await page.evaluate(async () => {
    const bytes = await Promise.resolve(window.zzTestFolder().read('ZOBA.ROO'));
    return btoa(String.fromCharCode(...bytes));
  });
  return Buffer.from(text, 'base64');
}

// The page's own folder, for reading it back.
async function LookAtFolder(page, kind) {
  await page.evaluate(kind => {
    window.zzTestFolder = kind === 'handle'
        ? () => ({read: async name => {
            const game = await (await navigator.storage.getDirectory()).getDirectoryHandle('game');
            return new Uint8Array(await (await (await game.getFileHandle(name)).getFile()).arrayBuffer());
          }})
        : () => ZuzareveFolders.Stored('zuzareve/folder/demo/', '', false);
  }, kind);
}

// The demo folder of zoba demo, put into the origin's private folder "game", and the
// folder picker answering with it.
async function OpenHandleFolder(page, demoFolder) {
  const files = Object.fromEntries(fs.readdirSync(demoFolder).map(
      name => [name, fs.readFileSync(path.join(demoFolder, name)).toString('base64')]));
  await page.evaluate(async files => {
    const game = await (await navigator.storage.getDirectory()).getDirectoryHandle('game', {create: true});
    for (const [name, text] of Object.entries(files)) {
      const writable = await (await game.getFileHandle(name, {create: true})).createWritable();
      await writable.write(Uint8Array.from(atob(text), c => c.charCodeAt(0)));
      await writable.close();
    }
    window.showDirectoryPicker = async () => game;
  }, files);
  await page.click('#open');
  await EditorWaiting(page, kHandleFolder);
}

async function Reload(page, folder) {
  await page.reload();
  await EditorWaiting(page, folder);
}

for (const kind of ['storage', 'handle']) {
  const folder = kind === 'handle' ? kHandleFolder : kDemoFolder;

  test(`a save is in the room file, and on the screen after a reload (${kind})`, async () => {
    const saved = PlayHeadless(kSaved);
    const again = PlayHeadless(kToEditor(1) + 'shot room\n', saved);
    const page = await OpenPage(session, ParseScript(kSaved).clockIso);
    if (kind === 'handle') await OpenHandleFolder(page, PlayHeadless('').folder);
    await LookAtFolder(page, kind);
    await Play(page, kSaved, saved);
    assert.ok((await PageRoomFile(page)).equals(fs.readFileSync(path.join(saved.folder, 'ZOBA.ROO'))));
    await Reload(page, folder);
    await Play(page, kToEditor(1) + 'shot room\n', again);
    await page.close();
  });

  test(`painting left unsaved when the page closed comes back unsaved (${kind})`, async () => {
    const painted = PlayHeadless(kUnsaved);
    const back = PlayHeadless(kComingBack, painted);
    const page = await OpenPage(session, ParseScript(kUnsaved).clockIso);
    if (kind === 'handle') await OpenHandleFolder(page, PlayHeadless('').folder);
    await LookAtFolder(page, kind);
    const roomFile = await PageRoomFile(page);
    await Play(page, kUnsaved, painted);
    const context = page.browserContext();
    await page.close();
    const next = await OpenPage(session, ParseScript(kComingBack).clockIso, {context, folder});
    await Play(next, kComingBack, back);
    await LookAtFolder(next, kind);
    assert.ok((await PageRoomFile(next)).equals(roomFile), 'the room file is as before the painting');
    await next.close();
  });
}
