// Loaded before a program of the browser build under Node: the program's loader takes a
// global fetch for a browser's and would fetch its WebAssembly from a file: URL.
delete globalThis.fetch;
