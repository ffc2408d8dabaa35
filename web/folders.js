// The page's folders as the editor's file system asks for them (platform/web/page_folder.cpp):
// each has a path and a demo mark, and list(), read(name), write(name, bytes) and
// remove(name), which may answer with a promise. A refusal carries the program's run-time
// error number, so that the editor reports it as it reports a refusing disk.
'use strict';

const ZuzareveFolders = (() => {
  const kErrorNumbers = {
    QuotaExceededError: 61,
    NotAllowedError: 70,
    SecurityError: 70,
    NoModificationAllowedError: 70,
    TypeMismatchError: 75,
    InvalidModificationError: 75,
    NotFoundError: 76,
    TypeError: 64,
  };
  const kDeviceIoError = 57;

  function Refusal(failure) {
    const refusal = new Error(String(failure && failure.message));
    refusal.errorNumber = (failure && kErrorNumbers[failure.name]) || kDeviceIoError;
    return refusal;
  }

  // The browser's storage keeps text: one character a byte.
  function AsText(bytes) {
    let text = '';
    for (let at = 0; at < bytes.length; at += 8192) {
      text += String.fromCharCode.apply(null, bytes.subarray(at, at + 8192));
    }
    return text;
  }
  function AsBytes(text) {
    const bytes = new Uint8Array(text.length);
    for (let at = 0; at < text.length; ++at) bytes[at] = text.charCodeAt(at);
    return bytes;
  }

  // A folder in the browser's own storage, its files under one prefix of the keys. A write
  // is in the storage when the call returns.
  function Stored(prefix, path, demo) {
    const keyOf = name => prefix + name;
    return {
      path,
      demo,
      list() {
        const names = [];
        for (let at = 0; at < localStorage.length; ++at) {
          const key = localStorage.key(at);
          if (key.startsWith(prefix)) names.push(key.slice(prefix.length));
        }
        return names;
      },
      read(name) {
        const text = localStorage.getItem(keyOf(name));
        return text === null ? null : AsBytes(text);
      },
      write(name, bytes) {
        try {
          localStorage.setItem(keyOf(name), AsText(bytes));
        } catch (failure) {
          throw Refusal(failure);
        }
      },
      remove(name) {
        if (localStorage.getItem(keyOf(name)) === null) return false;
        localStorage.removeItem(keyOf(name));
        return true;
      },
    };
  }

  // A folder on the player's disk, or the origin's private one, through a directory
  // handle. A write has been committed by the browser when its promise resolves. Names
  // are looked up in the folder itself: a handle reaches nothing outside it.
  function OfHandle(handle) {
    return {
      path: '/' + handle.name,
      demo: false,
      async list() {
        const names = [];
        for await (const [name, entry] of handle.entries()) {
          if (entry.kind === 'file') names.push(name);
        }
        return names;
      },
      async read(name) {
        try {
          const file = await (await handle.getFileHandle(name)).getFile();
          return new Uint8Array(await file.arrayBuffer());
        } catch (failure) {
          if (failure.name === 'NotFoundError') return null;
          throw Refusal(failure);
        }
      },
      async write(name, bytes) {
        try {
          const writable = await (await handle.getFileHandle(name, {create: true})).createWritable();
          await writable.write(bytes);
          await writable.close();
        } catch (failure) {
          throw Refusal(failure);
        }
      },
      async remove(name) {
        try {
          await handle.removeEntry(name);
          return true;
        } catch (failure) {
          if (failure.name === 'NotFoundError') return false;
          throw Refusal(failure);
        }
      },
    };
  }

  return {Stored, OfHandle, AsText};
})();
