// Headless Chromium under the remote protocol: started with a profile of its own in a fresh
// temporary folder, driven with trusted input (what the browser takes for the user's).
'use strict';

const CDP = require('chrome-remote-interface');
const {spawn} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const Flags = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--remote-debugging-port=0',
];

function sleep(milliseconds) {
  return new Promise((resolve) => setTimeout(resolve, milliseconds));
}

// Starts the browser; gives {client, close} with the page's domains enabled and the
// clipboard granted. Options: width, height, scale (device pixel ratio), mobile, and the
// browser's language (en-US unless given).
async function launch(options = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kvarelon-chromium-'));
  const language = options.language || 'en-US';
  const browser = spawn(process.env.CHROMIUM || 'chromium',
                        [...Flags, `--user-data-dir=${profile}`, `--lang=${language}`,
                         `--accept-lang=${language}`, 'about:blank'],
                        {stdio: ['ignore', 'ignore', 'pipe']});
  let errors = '';
  browser.stderr.on('data', (data) => { errors += data; });
  const portFile = path.join(profile, 'DevToolsActivePort');
  for (let waited = 0; !fs.existsSync(portFile); waited += 50) {
    if (waited > 30000 || browser.exitCode !== null) {
      throw new Error(`Chromium did not start:\n${errors}`);
    }
    await sleep(50);
  }
  const port = Number(fs.readFileSync(portFile, 'utf8').split('\n')[0]);
  const client = await CDP({port});
  await Promise.all([client.Page.enable(), client.Runtime.enable()]);
  // The page keeps the focus whatever the headless browser's own windows do: the clipboard
  // answers a focused document only.
  await client.Emulation.setFocusEmulationEnabled({enabled: true});
  await client.Browser.grantPermissions({
    permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'],
  });
  await client.Emulation.setDeviceMetricsOverride({
    width: options.width || 1280, height: options.height || 800,
    deviceScaleFactor: options.scale || 1, mobile: Boolean(options.mobile),
  });
  async function close() {
    const exited = new Promise((resolve) => browser.exitCode !== null ? resolve() : browser.on('exit', resolve));
    // Closed by the protocol, so the browser ends its helper processes itself.
    await client.Browser.close().catch(() => browser.kill());
    await client.close().catch(() => {});
    await exited;
    fs.rmSync(profile, {recursive: true, force: true, maxRetries: 10, retryDelay: 100});
  }
  return {client, close};
}

// Loads Address and waits for its load event.
async function open(client, address) {
  const loaded = client.Page.loadEventFired();
  await client.Page.navigate({url: address});
  await loaded;
}

// The value of Expression in the page, awaited.
async function evaluate(client, expression) {
  const result = await client.Runtime.evaluate({expression, awaitPromise: true, returnByValue: true});
  if (result.exceptionDetails) {
    throw new Error(`${expression}: ${result.exceptionDetails.exception?.description ||
                                      result.exceptionDetails.text}`);
  }
  return result.result.value;
}

// Until Expression is true in the page.
async function waitFor(client, expression, milliseconds = 10000) {
  for (let waited = 0; !(await evaluate(client, expression)); waited += 20) {
    if (waited > milliseconds) throw new Error(`timed out waiting for ${expression}`);
    await sleep(20);
  }
}

// The keys of a desktop keyboard, as the remote protocol names them.
const Keys = {
  Backspace: {key: 'Backspace', code: 'Backspace', windowsVirtualKeyCode: 8},
  Tab: {key: 'Tab', code: 'Tab', windowsVirtualKeyCode: 9},
  Enter: {key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13, text: '\r'},
  Escape: {key: 'Escape', code: 'Escape', windowsVirtualKeyCode: 27},
  Space: {key: ' ', code: 'Space', windowsVirtualKeyCode: 32, text: ' '},
  Delete: {key: 'Delete', code: 'Delete', windowsVirtualKeyCode: 46},
  ArrowUp: {key: 'ArrowUp', code: 'ArrowUp', windowsVirtualKeyCode: 38},
  ArrowDown: {key: 'ArrowDown', code: 'ArrowDown', windowsVirtualKeyCode: 40},
  ArrowLeft: {key: 'ArrowLeft', code: 'ArrowLeft', windowsVirtualKeyCode: 37},
  ArrowRight: {key: 'ArrowRight', code: 'ArrowRight', windowsVirtualKeyCode: 39},
  Home: {key: 'Home', code: 'Home', windowsVirtualKeyCode: 36},
  End: {key: 'End', code: 'End', windowsVirtualKeyCode: 35},
  PageUp: {key: 'PageUp', code: 'PageUp', windowsVirtualKeyCode: 33},
  PageDown: {key: 'PageDown', code: 'PageDown', windowsVirtualKeyCode: 34},
};
const Modifier = {alt: 1, ctrl: 2, meta: 4, shift: 8};

// Presses and releases a key: Name from Keys, with Ctrl too where control is set, or a
// letter with Ctrl for a shortcut ({ctrl: 'v', commands: ['paste']}).
async function press(client, name, {shift = false, control = false, ctrl = '', commands} = {}) {
  let key;
  let modifiers = (shift ? Modifier.shift : 0) | (control ? Modifier.ctrl : 0);
  if (ctrl) {
    const letter = ctrl.toUpperCase();
    key = {key: shift ? letter : ctrl, code: `Key${letter}`,
           windowsVirtualKeyCode: letter.charCodeAt(0)};
    modifiers |= Modifier.ctrl;
  } else {
    key = Keys[name];
  }
  const down = {...key, type: key.text ? 'keyDown' : 'rawKeyDown', modifiers};
  if (commands) down.commands = commands;
  await client.Input.dispatchKeyEvent(down);
  await client.Input.dispatchKeyEvent({...key, type: 'keyUp', modifiers, text: undefined});
}

// Where each character sits on a keyboard with the Latin and the Russian layout: its key's
// code and whether Shift is down, so the page sees the keys a user would press.
const Layout = (() => {
  const rows = [
    ['Backquote', '`~', 'ёЁ'], ['Digit1', '1!', '1!'], ['Digit2', '2@', '2"'],
    ['Digit3', '3#', '3№'], ['Digit4', '4$', '4;'], ['Digit5', '5%', '5%'],
    ['Digit6', '6^', '6:'], ['Digit7', '7&', '7?'], ['Digit8', '8*', '8*'],
    ['Digit9', '9(', '9('], ['Digit0', '0)', '0)'], ['Minus', '-_', '-_'],
    ['Equal', '=+', '=+'], ['KeyQ', 'qQ', 'йЙ'], ['KeyW', 'wW', 'цЦ'], ['KeyE', 'eE', 'уУ'],
    ['KeyR', 'rR', 'кК'], ['KeyT', 'tT', 'еЕ'], ['KeyY', 'yY', 'нН'], ['KeyU', 'uU', 'гГ'],
    ['KeyI', 'iI', 'шШ'], ['KeyO', 'oO', 'щЩ'], ['KeyP', 'pP', 'зЗ'],
    ['BracketLeft', '[{', 'хХ'], ['BracketRight', ']}', 'ъЪ'], ['KeyA', 'aA', 'фФ'],
    ['KeyS', 'sS', 'ыЫ'], ['KeyD', 'dD', 'вВ'], ['KeyF', 'fF', 'аА'], ['KeyG', 'gG', 'пП'],
    ['KeyH', 'hH', 'рР'], ['KeyJ', 'jJ', 'оО'], ['KeyK', 'kK', 'лЛ'], ['KeyL', 'lL', 'дД'],
    ['Semicolon', ';:', 'жЖ'], ['Quote', '\'"', 'эЭ'], ['Backslash', '\\|', '\\/'],
    ['KeyZ', 'zZ', 'яЯ'], ['KeyX', 'xX', 'чЧ'], ['KeyC', 'cC', 'сС'], ['KeyV', 'vV', 'мМ'],
    ['KeyB', 'bB', 'иИ'], ['KeyN', 'nN', 'тТ'], ['KeyM', 'mM', 'ьЬ'], ['Comma', ',<', 'бБ'],
    ['Period', '.>', 'юЮ'], ['Slash', '/?', '.,'], ['Space', '  ', '  '],
  ];
  const places = new Map();
  for (const [code, latin, russian] of rows) {
    for (const layout of [latin, russian]) {
      [0, 1].forEach((shifted) => {
        if (!places.has(layout[shifted])) places.set(layout[shifted], {code, shift: Boolean(shifted)});
      });
    }
  }
  return places;
})();

// Types Text key by key, as a keyboard does: each character with its key's keyDown (which
// brings the character), then keyUp. A character on no key comes as an input method's text.
async function type(client, text) {
  for (const character of text) {
    const place = Layout.get(character);
    if (!place) {
      await client.Input.insertText({text: character});
      continue;
    }
    const modifiers = place.shift ? Modifier.shift : 0;
    const key = {key: character, code: place.code, text: character, unmodifiedText: character,
                 modifiers};
    await client.Input.dispatchKeyEvent({...key, type: 'keyDown'});
    await client.Input.dispatchKeyEvent({key: character, code: place.code, modifiers, type: 'keyUp'});
  }
}

// Puts Text on the system clipboard through the page, which the granted permission allows.
async function setClipboard(client, text) {
  await evaluate(client, `navigator.clipboard.writeText(${JSON.stringify(text)})`);
}

module.exports = {launch, open, evaluate, waitFor, press, type, setClipboard, sleep, Keys};
