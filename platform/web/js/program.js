// The program's life on the page: main shows the window and leaves, and the page's events
// call into the program from then on.
mergeInto(LibraryManager.library, {
  // Leaves main by throwing Emscripten's 'unwind', which ends main without running a
  // destructor. The exception handlers it passes on the way reset the stack pointer to
  // where they were entered, above objects that live on in main's callees (the window);
  // so once main is left, the stack starts again below them.
  kv_leave_main: function() {
    var kept = stackSave();
    addOnPostRun(function() { stackRestore(kept); });
    throw 'unwind';
  },
});
