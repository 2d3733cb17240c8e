#!/usr/bin/env node
// Holds the built page to what needs no test program inside it, in headless Chromium:
// - it loads from file: with the network off, and its window shows Russian captions;
// - axe-core finds no accessibility violation with the main window, the About dialog and
//   the flight window open, and every control has a name, its hint as its description;
// - a page without WebAssembly, and one with scripts off, says so in Russian.
// Usage: check-page.js PAGE.html   Prints what it checked; exit code 1 on a failure.
'use strict';

const chromium = require('./chromium.js');
const fs = require('fs');
const path = require('path');
const {pathToFileURL} = require('url');

let failures = 0;
function check(what, ok, detail = '') {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${ok || !detail ? '' : `: ${detail}`}`);
  if (!ok) failures += 1;
}

// The controls as assistive technology sees them: role, name and description.
async function accessibleControls(client) {
  const {nodes} = await client.Accessibility.getFullAXTree();
  return nodes.filter((node) => !node.ignored && ['textbox', 'combobox', 'button', 'tab'].includes(node.role?.value))
      .map((node) => ({role: node.role.value, name: node.name?.value || '',
                       description: node.description?.value || ''}));
}

async function runAxe(client, when) {
  const result = await chromium.evaluate(client, `axe.run(document, {
      resultTypes: ['violations']}).then((r) => JSON.stringify(r.violations.map((v) =>
      ({id: v.id, nodes: v.nodes.map((n) => n.target.join(' '))}))))`);
  const violations = JSON.parse(result);
  check(`axe-core finds no violation ${when}`, violations.length === 0, JSON.stringify(violations));
}

async function main(page) {
  const address = pathToFileURL(path.resolve(page)).href;
  const {client, close} = await chromium.launch({language: 'ru-RU'});
  await client.Network.enable();
  await client.Network.emulateNetworkConditions({offline: true, latency: 0, downloadThroughput: -1,
                                                 uploadThroughput: -1});
  const requests = [];
  client.Network.requestWillBeSent(({request}) => requests.push(request.url));
  const errors = [];
  client.Runtime.exceptionThrown(({exceptionDetails}) => errors.push(exceptionDetails.text));
  await chromium.open(client, address);
  await chromium.waitFor(client, "document.querySelector('.kv-window:not([hidden])') !== null");
  check('the page opens from file: offline and shows its window', errors.length === 0, errors.join('; '));
  check('the page loads nothing but itself', requests.every((url) => url === address || url.startsWith('data:')),
        requests.join(' '));
  const head = JSON.parse(await chromium.evaluate(client, `JSON.stringify({
      lang: document.documentElement.lang, title: document.title,
      description: document.querySelector('meta[name=description]').content,
      icon: document.querySelector('link[rel=icon]').href.slice(0, 26)})`));
  check('the page is Russian, titled «Кварелон», with a description and its icon',
        head.lang === 'ru' && head.title === 'Кварелон' && head.description.length > 50 &&
        head.icon.startsWith('data:image/svg+xml,'), JSON.stringify(head));

  await client.Page.setBypassCSP({enabled: true});
  await chromium.open(client, address);
  await chromium.waitFor(client, "document.querySelector('.kv-window:not([hidden])') !== null");
  await chromium.evaluate(client, fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8') + ';1');
  await runAxe(client, 'on the main window');
  const controls = await accessibleControls(client);
  const unnamed = controls.filter((control) => !control.name);
  check(`every control of the main window has a name (${controls.length})`, unnamed.length === 0,
        JSON.stringify(unnamed));
  const hints = JSON.parse(await chromium.evaluate(client, `JSON.stringify([...document.querySelectorAll(
      '[aria-describedby]')].map((e) => document.getElementById(e.getAttribute('aria-describedby')).textContent))`));
  const described = controls.filter((control) => control.description).map((control) => control.description);
  check(`every hint is its control's description (${hints.length})`,
        hints.length > 0 && hints.every((hint) => described.includes(hint)),
        JSON.stringify({hints, described}));

  await chromium.evaluate(client, "[...document.querySelectorAll('button')].find((b) => b.textContent === 'О программе').click()");
  await runAxe(client, 'with the About dialog open');
  await chromium.press(client, 'Escape');
  await chromium.evaluate(client, "[...document.querySelectorAll('button')].find((b) => b.textContent === 'Полёт…').click()");
  await runAxe(client, 'with the flight window open');
  const all = await accessibleControls(client);
  check(`every control of both windows has a name (${all.length})`, all.every((control) => control.name),
        JSON.stringify(all.filter((control) => !control.name)));

  // Without WebAssembly: the notice, and no window.
  await client.Page.addScriptToEvaluateOnNewDocument({source: 'delete globalThis.WebAssembly;'});
  await chromium.open(client, address);
  await chromium.sleep(300);
  check('without WebAssembly the page says so in Russian and shows no window',
        await chromium.evaluate(client, `!document.getElementById('kv-no-webassembly').hidden &&
            document.getElementById('kv-no-webassembly').textContent.includes('WebAssembly') &&
            !document.querySelector('.kv-window')`));
  await close();

  // With scripts off, a fresh browser: the noscript notice.
  const off = await chromium.launch({language: 'ru-RU'});
  await off.client.Emulation.setScriptExecutionDisabled({value: true});
  await chromium.open(off.client, address);
  const {result} = await off.client.Runtime.evaluate({expression: 'document.body.innerText'});
  await off.client.Emulation.setScriptExecutionDisabled({value: false});
  check('with scripts off the page says so in Russian',
        typeof result.value === 'string' && result.value.includes('Кварелону нужен JavaScript'),
        String(result.value).slice(0, 200));
  await off.close();
  return failures ? 1 : 0;
}

main(process.argv[2]).then((code) => process.exit(code), (error) => {
  console.error(`check-page: ${error.stack || error}`);
  process.exit(1);
});
