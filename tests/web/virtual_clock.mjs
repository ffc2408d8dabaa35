// Virtual time for the page, as the headless host has it: the page's clock, its date and
// its timers stand still until the test moves them on, so that a run in the browser meets
// every refresh of a play script at the same time of day as zoba play does.
export const kRefreshHz = 70;

// Put into the page before its scripts run; the day's time at the start is startIso.
export function InstallVirtualClock(startIso) {
  const kStartMicros = 1000000;
  const epochMillis = Date.parse(startIso) - kStartMicros / 1000;
  const RealDate = Date;
  const realSetTimeout = window.setTimeout.bind(window);
  const timers = new Map();
  let nowMicros = kStartMicros;
  let nextId = 1;
  // Half a microsecond more, so that the page's microseconds come out whole.
  performance.now = () => (nowMicros + 0.5) / 1000;
  window.Date = class extends RealDate {
    constructor(...given) {
      if (given.length === 0) super(epochMillis + nowMicros / 1000);
      else super(...given);
    }
    static now() { return Math.floor(epochMillis + nowMicros / 1000); }
  };
  window.setTimeout = (act, millis = 0, ...given) => {
    const id = nextId++;
    const due = nowMicros + Math.max(0, Math.ceil(millis * 1000 - 1e-6));
    timers.set(id, {id, due, act: () => act(...given)});
    return id;
  };
  window.clearTimeout = id => timers.delete(id);
  let animationFrames = 0;
  const askFrame = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = act => { ++animationFrames; return askFrame(act); };
  // Every promise the page's code resolved has run once a real task has passed.
  const settle = () => new Promise(resolve => realSetTimeout(resolve, 0));
  window.zzVirtualClock = {
    startMicros: kStartMicros,
    // The page's code is waiting for a timer.
    pending: () => timers.size,
    nowMicros: () => nowMicros,
    // How many timers and animation frames the page has asked for so far.
    asked: () => ({timers: nextId - 1, animationFrames}),
    // Runs the timers due before micros (with through, at it as well) in order, each at
    // its time, and then stands at micros.
    async moveTo(micros, through) {
      await settle();
      for (;;) {
        let first = null;
        for (const timer of timers.values()) {
          if (timer.due > micros || (timer.due === micros && !through)) continue;
          if (!first || timer.due < first.due || (timer.due === first.due && timer.id < first.id)) first = timer;
        }
        if (!first) break;
        timers.delete(first.id);
        nowMicros = Math.max(nowMicros, first.due);
        first.act();
        await settle();
      }
      nowMicros = Math.max(nowMicros, micros);
    },
  };
}

// Where refresh r of the program starts, as the PC model's refresh timer counts from its
// start (platform/refresh_timer.cpp).
export function RefreshStartMicros(startMicros, refresh) {
  return startMicros + Math.ceil((refresh * 1000000) / kRefreshHz);
}
