#!/usr/bin/env node
// Runs a test program of the browser build in headless Chromium and acts for it: the
// program asks through the binding kvDriverRequest (js/driver.js) for the user's input,
// which this script gives with the remote protocol's trusted input, then answers.
// Usage: run-page.js PAGE.html   Exit code: the program's, 1 when the page fails.
'use strict';

const chromium = require('./chromium.js');
const fs = require('fs');
const path = require('path');
const {pathToFileURL} = require('url');

// Acts on the browser for one request; gives the answer the program gets back.
async function act(client, request) {
  // The middle of the element, scrolled into view first as the user would.
  const center = async (id) => JSON.parse(await chromium.evaluate(client, `(() => {
    const element = document.getElementById(${JSON.stringify(id)});
    element.scrollIntoView({block: 'nearest', inline: 'nearest'});
    const box = element.getBoundingClientRect();
    return JSON.stringify({x: box.left + box.width / 2, y: box.top + box.height / 2});
  })()`));
  switch (request.op) {
    case 'keys':
      await chromium.type(client, request.text);
      break;
    case 'press':
      await chromium.press(client, request.key === ' ' ? 'Space' : request.key,
                           {shift: request.shift, control: request.ctrl});
      break;
    case 'ctrl':
      await chromium.press(client, '', {ctrl: request.letter, shift: request.shift,
                                        commands: request.command ? [request.command] : undefined});
      break;
    case 'command':
      // As the context menu runs it: no key the page could take for a shortcut.
      await client.Input.dispatchKeyEvent({type: 'rawKeyDown', key: 'Unidentified',
                                           commands: [request.command]});
      await client.Input.dispatchKeyEvent({type: 'keyUp', key: 'Unidentified'});
      break;
    case 'compose':
      await client.Input.imeSetComposition({text: request.text, selectionStart: request.text.length,
                                            selectionEnd: request.text.length});
      await client.Input.insertText({text: request.text});
      break;
    case 'drop': {
      const {x, y} = await center(request.id);
      const data = {items: [{mimeType: 'text/plain', data: request.text}], dragOperationsMask: 1};
      for (const type of ['dragEnter', 'dragOver', 'drop']) {
        await client.Input.dispatchDragEvent({type, x, y, data});
      }
      break;
    }
    case 'clipboard':
      await chromium.setClipboard(client, request.text);
      break;
    case 'click': {
      const {x, y} = await center(request.id);
      for (const type of ['mousePressed', 'mouseReleased']) {
        await client.Input.dispatchMouseEvent({type, x, y, button: 'left', clickCount: 1});
      }
      break;
    }
    case 'drag': {
      const {x, y} = await center(request.id);
      await client.Input.dispatchMouseEvent({type: 'mousePressed', x, y, button: 'left', clickCount: 1});
      await client.Input.dispatchMouseEvent({type: 'mouseMoved', x: x + request.dx / 2,
                                             y: y + request.dy / 2, button: 'left', buttons: 1});
      await client.Input.dispatchMouseEvent({type: 'mouseMoved', x: x + request.dx,
                                             y: y + request.dy, button: 'left', buttons: 1});
      await client.Input.dispatchMouseEvent({type: 'mouseReleased', x: x + request.dx,
                                             y: y + request.dy, button: 'left', clickCount: 1});
      break;
    }
    case 'resize': {
      // The resizer in the element's lower right corner, dragged as the user does.
      const corner = JSON.parse(await chromium.evaluate(client, `(() => {
        const box = document.getElementById(${JSON.stringify(request.id)}).getBoundingClientRect();
        return JSON.stringify({x: box.right - 3, y: box.bottom - 3});
      })()`));
      const to = {x: corner.x + request.dx, y: corner.y + request.dy};
      await client.Input.dispatchMouseEvent({type: 'mousePressed', ...corner, button: 'left', clickCount: 1});
      await client.Input.dispatchMouseEvent({type: 'mouseMoved', ...to, button: 'left', buttons: 1});
      await client.Input.dispatchMouseEvent({type: 'mouseReleased', ...to, button: 'left', clickCount: 1});
      break;
    }
    case 'viewport':
      await client.Emulation.setDeviceMetricsOverride({width: request.width, height: request.height,
                                                       deviceScaleFactor: 1, mobile: false});
      break;
    case 'axe':
      // axe-core, put into the page once, over the element with the id: its violations, each
      // with the elements it found them on.
      if (!(await chromium.evaluate(client, 'Boolean(window.axe)'))) {
        await chromium.evaluate(client, fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8') + ';1');
      }
      return chromium.evaluate(client, `axe.run(document.getElementById(${JSON.stringify(request.id)}), {resultTypes: ['violations']}).then((r) =>
          JSON.stringify(r.violations.map((v) => ({id: v.id, nodes: v.nodes.map((n) => n.target.join(' '))}))))`);
    case 'evaluate':
      return JSON.stringify(await chromium.evaluate(client, request.expression)) ?? 'null';
    case 'text':
      return String(await chromium.evaluate(client, request.expression));
    default:
      throw new Error(`unknown request ${request.op}`);
  }
  return '';
}

async function main(page) {
  const {client, close} = await chromium.launch({language: 'ru-RU'});
  let exitCode = null;
  let failure = null;
  let finished;
  const done = new Promise((resolve) => { finished = resolve; });
  client.Runtime.consoleAPICalled(({type, args}) => {
    const line = args.map((arg) => arg.value ?? arg.description).join(' ');
    (type === 'error' ? process.stderr : process.stdout).write(`${line}\n`);
  });
  client.Runtime.exceptionThrown(({exceptionDetails}) => {
    failure = exceptionDetails.exception?.description || exceptionDetails.text;
    finished();
  });
  // The browser is closed whatever happens on the way.
  try {
    await client.Runtime.addBinding({name: 'kvDriverRequest'});
    client.Runtime.bindingCalled(async ({name, payload}) => {
      if (name !== 'kvDriverRequest') return;
      const request = JSON.parse(payload);
      if (request.op === 'exit') {
        exitCode = request.code;
        finished();
        return;
      }
      try {
        const answer = await act(client, request);
        await client.Runtime.evaluate({expression: `kvDriverAnswer(${JSON.stringify(answer)})`});
      } catch (error) {
        failure = `${request.op}: ${error.message}`;
        finished();
      }
    });
    await chromium.open(client, pathToFileURL(path.resolve(page)).href);
    await done;
  } finally {
    await close();
  }
  if (failure) {
    process.stderr.write(`run-page: ${page}: ${failure}\n`);
    return 1;
  }
  return exitCode;
}

main(process.argv[2]).then((code) => process.exit(code), (error) => {
  process.stderr.write(`run-page: ${error.stack || error}\n`);
  process.exit(1);
});
