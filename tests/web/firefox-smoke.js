#!/usr/bin/env node
// A smoke test of the page in Firefox ESR, headless: the page opens from file:, the
// program runs and shows its window, 0,9 typed with trusted keys shows its factor, and a
// screenshot of the window is written. Firefox is driven over WebDriver BiDi, its remote
// protocol, with the WebSocket client that chrome-remote-interface brings.
// Usage: firefox-smoke.js PAGE.html SCREENSHOT.png
'use strict';

const WebSocket = require('ws');
const {spawn} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {pathToFileURL} = require('url');

async function main(page, screenshot) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kvarelon-firefox-'));
  fs.writeFileSync(path.join(profile, 'user.js'), 'user_pref("intl.accept_languages", "ru-RU");\n');
  const firefox = spawn(process.env.FIREFOX || 'firefox-esr',
                        ['--headless', '--no-remote', '--profile', profile, '--window-size=1280,800',
                         '--remote-debugging-port=0'], {stdio: ['ignore', 'ignore', 'pipe']});
  const address = await new Promise((resolve, reject) => {
    let errors = '';
    const timer = setTimeout(() => reject(new Error(`Firefox did not start:\n${errors}`)), 60000);
    firefox.stderr.on('data', (data) => {
      errors += data;
      const found = /WebDriver BiDi listening on (ws:\/\/\S+)/.exec(errors);
      if (found) {
        clearTimeout(timer);
        resolve(found[1]);
      }
    });
  });
  const socket = new WebSocket(`${address}/session`);
  await new Promise((resolve, reject) => { socket.on('open', resolve); socket.on('error', reject); });
  let next = 0;
  const waiting = new Map();
  socket.on('message', (data) => {
    const message = JSON.parse(data);
    if (message.id === undefined || !waiting.has(message.id)) return;
    const {resolve, reject} = waiting.get(message.id);
    waiting.delete(message.id);
    if (message.type === 'error') reject(new Error(`${message.error}: ${message.message}`));
    else resolve(message.result);
  });
  const send = (method, params) => new Promise((resolve, reject) => {
    const id = ++next;
    waiting.set(id, {resolve, reject});
    socket.send(JSON.stringify({id, method, params}));
  });
  try {
    await send('session.new', {capabilities: {}});
    const {contexts} = await send('browsingContext.getTree', {});
    const context = contexts[0].context;
    await send('browsingContext.navigate', {context, url: pathToFileURL(path.resolve(page)).href,
                                            wait: 'complete'});
    const evaluate = async (expression) => (await send('script.evaluate', {
      expression, target: {context}, awaitPromise: true})).result;
    let shown = false;
    for (let waited = 0; !shown && waited < 20000; waited += 100) {
      shown = (await evaluate("document.querySelector('.kv-window:not([hidden])') !== null")).value;
      if (!shown) await new Promise((resolve) => setTimeout(resolve, 100));
    }
    if (!shown) throw new Error('the window never showed');
    // Typed with WebDriver's trusted keys into the field that has the focus.
    const actions = [];
    for (const key of '0,9') actions.push({type: 'keyDown', value: key}, {type: 'keyUp', value: key});
    await send('input.performActions', {context, actions: [{type: 'key', id: 'keyboard', actions}]});
    const fields = (await evaluate(
        "[...document.querySelectorAll('.kv-window input')].slice(0, 2).map((i) => i.value).join(' ')")).value;
    if (fields !== '0,9 2,29415733870562') throw new Error(`typing 0,9 shows '${fields}'`);
    const {data} = await send('browsingContext.captureScreenshot', {context});
    fs.writeFileSync(screenshot, Buffer.from(data, 'base64'));
    console.log(`ok   Firefox shows the window and 0,9 typed shows ${fields}; screenshot ${screenshot}`);
    return 0;
  } finally {
    socket.close();
    firefox.kill();
    await new Promise((resolve) => firefox.exitCode !== null ? resolve() : firefox.on('exit', resolve));
    fs.rmSync(profile, {recursive: true, force: true, maxRetries: 10, retryDelay: 100});
  }
}

main(process.argv[2], process.argv[3]).then((code) => process.exit(code), (error) => {
  console.error(`firefox-smoke: ${error.stack || error}`);
  process.exit(1);
});
