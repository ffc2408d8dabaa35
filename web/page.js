// The page around the editor: which game folder it works in, starting and stopping the
// editor (the WebAssembly module zuzareve.js), the picture's size, full screen, and the
// room file's download where the browser cannot write to the player's disk.
'use strict';

const kPictureWidth = 320;
const kPictureHeight = 240;  // the 320x200 screen shown at 4:3
const kChoiceKey = 'zuzareve/folder';
const StoredPrefix = name => 'zuzareve/folder/' + name + '/';
const kDemoName = 'demo';
const kRoomFile = /^zoba\.roo$/i;

const stateStorage = ZuzareveFolders.Stored('zuzareve/state/', '/browser-storage/state', false);
const page = {
  stage: document.getElementById('stage'),
  status: document.getElementById('status'),
  ended: document.getElementById('ended'),
  endedText: document.getElementById('ended-text'),
  download: document.getElementById('download'),
  filePicker: document.getElementById('file-picker'),
};
let running = null;  // {module, folder, ended: Promise}

// The handle of the folder the player opened on their disk lives in the page's database
// between visits.
function HandleStore(mode, act) {
  return new Promise((resolve, reject) => {
    const opening = indexedDB.open('zuzareve', 1);
    opening.onupgradeneeded = () => opening.result.createObjectStore('handles');
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
      const request = act(opening.result.transaction('handles', mode).objectStore('handles'));
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    };
  });
}
const KeptHandle = () => HandleStore('readonly', store => store.get('game')).catch(() => undefined);
const KeepHandle = handle => HandleStore('readwrite', store => store.put(handle, 'game'));

async function ChosenFolder() {
  const choice = localStorage.getItem(kChoiceKey) || kDemoName;
  if (choice === 'handle') {
    const handle = await KeptHandle();
    if (handle && (await handle.queryPermission({mode: 'readwrite'})) === 'granted') {
      return ZuzareveFolders.OfHandle(handle);
    }
    if (handle) OfferReopening(handle);
    return StoredFolder(kDemoName);
  }
  return StoredFolder(choice);
}

function StoredFolder(name) {
  return ZuzareveFolders.Stored(StoredPrefix(name), '/browser-storage/' + name, name === kDemoName);
}

function Say(text) { page.status.textContent = text; }

// A folder on the disk needs the player's leave again after the browser forgot it.
function OfferReopening(handle) {
  const button = document.getElementById('reopen');
  button.textContent = 'Open "' + handle.name + '" again';
  button.hidden = false;
  button.onclick = async () => {
    if ((await handle.requestPermission({mode: 'readwrite'})) !== 'granted') return;
    button.hidden = true;
    Start(ZuzareveFolders.OfHandle(handle));
  };
}

function FreshCanvas() {
  const canvas = document.createElement('canvas');
  canvas.id = 'screen';
  canvas.tabIndex = 0;
  canvas.width = 640;
  canvas.height = 200;
  canvas.addEventListener('contextmenu', event => event.preventDefault());
  canvas.addEventListener('mousedown', () => canvas.focus());
  canvas.addEventListener('picturesize', Fit);
  const old = document.getElementById('screen');
  if (old) old.replaceWith(canvas); else page.stage.appendChild(canvas);
  return canvas;
}

// Whole multiples of the 4:3 picture where the page has room, else the largest 4:3 box.
function Fit() {
  const canvas = document.getElementById('screen');
  if (!canvas) return;
  const box = page.stage.getBoundingClientRect();
  const roomWidth = document.fullscreenElement ? window.innerWidth : box.width;
  const roomHeight = document.fullscreenElement ? window.innerHeight
                                                : window.innerHeight - box.top - 8;
  const whole = Math.floor(Math.min(roomWidth / kPictureWidth, roomHeight / kPictureHeight));
  const scale = whole >= 1 ? whole : Math.min(roomWidth / kPictureWidth, roomHeight / kPictureHeight);
  canvas.style.width = Math.floor(kPictureWidth * scale) + 'px';
  canvas.style.height = Math.floor(kPictureHeight * scale) + 'px';
}

async function Stop() {
  if (!running) return;
  const stopping = running;
  stopping.module.zzStopRequested = true;
  if (stopping.module.zzWakeToStop) stopping.module.zzWakeToStop();
  await stopping.ended;
}

async function Start(folder) {
  await Stop();
  page.ended.hidden = true;
  page.download.hidden = !folder.path.startsWith('/browser-storage/');
  const canvas = FreshCanvas();
  Fit();
  let ended;
  const module = {
    zzFolders: [folder, stateStorage],
    zzProgramEnded: (status, report) => ended({status, report}),
    print: text => console.log(text),
    printErr: text => console.warn(text),
  };
  const run = {module, folder, ended: new Promise(resolve => { ended = resolve; })};
  running = run;
  run.ended.then(end => {
    if (running === run) running = null;
    if (!module.zzStopRequested) ShowEnd(end);
  });
  Say('Game folder: ' + folder.path);
  try {
    await createZuzareve(module);
  } catch (failure) {
    running = null;
    Say('The editor could not start in this browser (' + failure + ').');
    return;
  }
  document.body.dataset.folder = folder.path;
  canvas.focus();
}

function ShowEnd(end) {
  page.endedText.textContent = end.status === 0
      ? 'The editor has ended.'
      : 'The editor stopped with the report on the screen (' + end.status + ').';
  page.ended.hidden = false;
  document.body.dataset.ended = String(end.status);
}

async function OpenDiskFolder() {
  let handle;
  try {
    handle = await window.showDirectoryPicker({id: 'zuzareve', mode: 'readwrite'});
  } catch (failure) {
    return;  // the player closed the dialog
  }
  await KeepHandle(handle);
  localStorage.setItem(kChoiceKey, 'handle');
  Start(ZuzareveFolders.OfHandle(handle));
}

// Without access to the disk, the picked or dropped files of a game folder are copied
// into the browser's storage and the editor works there.
async function KeepFiles(files, name) {
  const kept = [...files].filter(file => !file.webkitRelativePath ||
                                         file.webkitRelativePath.split('/').length === 2);
  if (!kept.some(file => kRoomFile.test(file.name))) {
    Say('No room file ZOBA.ROO among the files given; nothing was changed.');
    return;
  }
  const picked = await Promise.all(kept.map(async file => [file.name, new Uint8Array(await file.arrayBuffer())]));
  await Stop();
  const folder = StoredFolder(name);
  // The copy kept from an earlier pick may hold rooms saved in the browser only.
  if (folder.list().length && !SameFiles(folder, picked) &&
      !window.confirm('The browser keeps a copy of "' + name + '" with changes of its own. ' +
                      'Replace it with the files picked now? (Cancel opens the kept copy.)')) {
    localStorage.setItem(kChoiceKey, name);
    Start(folder);
    return;
  }
  const replaced = folder.list().map(old => [old, folder.read(old)]);
  try {
    for (const [old] of replaced) folder.remove(old);
    for (const [file, bytes] of picked) folder.write(file, bytes);
  } catch (failure) {
    for (const [file] of picked) folder.remove(file);
    for (const [old, bytes] of replaced) folder.write(old, bytes);
    Say('The browser\'s storage has no room for these files (' + failure.message + '); nothing was changed.');
    return;
  }
  localStorage.setItem(kChoiceKey, name);
  Start(folder);
}

function SameFiles(folder, picked) {
  const names = folder.list();
  return names.length === picked.length && picked.every(([name, bytes]) => {
    const kept = folder.read(name);
    return kept !== null && kept.length === bytes.length && kept.every((byte, at) => byte === bytes[at]);
  });
}

function DownloadRoomFile() {
  const folder = running && running.folder;
  if (!folder) return;
  const name = folder.list().find(file => kRoomFile.test(file));
  if (!name) return;
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([folder.read(name)], {type: 'application/octet-stream'}));
  link.download = 'ZOBA.ROO';
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
}

document.getElementById('open').onclick = () => {
  if (window.showDirectoryPicker) OpenDiskFolder(); else page.filePicker.click();
};
page.filePicker.onchange = () => {
  const files = page.filePicker.files;
  const first = files.length ? files[0].webkitRelativePath.split('/')[0] : '';
  KeepFiles(files, first || 'picked');
};
document.getElementById('demo').onclick = () => {
  localStorage.setItem(kChoiceKey, kDemoName);
  Start(StoredFolder(kDemoName));
};
document.getElementById('again').onclick = () => { if (!running) ChosenFolder().then(Start); };
document.getElementById('fullscreen').onclick = () => page.stage.requestFullscreen();
page.download.onclick = DownloadRoomFile;
page.stage.addEventListener('dragover', event => event.preventDefault());
page.stage.addEventListener('drop', event => {
  event.preventDefault();
  KeepFiles(event.dataTransfer.files, 'dropped');
});
window.addEventListener('resize', Fit);
document.addEventListener('fullscreenchange', Fit);

ChosenFolder().then(Start);
