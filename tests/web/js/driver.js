// The test program's line to its driver outside the page (run-page.js): a request goes
// out through the binding the driver installed, the program sleeps (Asyncify) while the
// driver acts on the browser with trusted input, and wakes with the driver's answer.
mergeInto(LibraryManager.library, {
  kv_drive__deps: ['$Asyncify'],
  kv_drive: function(request) {
    return Asyncify.handleSleep(function(wakeUp) {
      globalThis.kvDriverAnswer = function(answer) {
        var length = lengthBytesUTF8(answer) + 1;
        var copy = _malloc(length);
        stringToUTF8(answer, copy, length);
        // Out of the driver's evaluation first, so the program does not run inside it.
        setTimeout(function() { wakeUp(copy); }, 0);
      };
      kvDriverRequest(UTF8ToString(request));
    });
  },
});
