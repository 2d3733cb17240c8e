// What the user does to a text box, handed to the program before the browser acts on it.
// Typed text goes through the box's key press and is inserted by the program; paste, drop,
// undo and redo are the program's alone; what the browser edits by itself (deleting,
// cutting, an input method's composition) is reported before and after it happens.
mergeInto(LibraryManager.library, {
  $KvInput__deps: ['$KvPage'],
  $KvInput: {
    // The character code a control key brings on a desktop keyboard, or 0 for none.
    controlCode: function(event) {
      if (event.altKey || event.isComposing) return 0;
      var control = event.ctrlKey || event.metaKey;
      if (!control) {
        if (event.key === 'Backspace') return 8;
        if (event.key === 'Enter') return 13;
        if (event.key === 'Escape') return 27;
        return 0;
      }
      if (event.key.length !== 1) return 0;
      var letter = event.key.toUpperCase().charCodeAt(0);
      // The letter's own key where the layout puts another character on it (Ctrl+Ч is
      // Ctrl+X on the Russian layout).
      if (!(letter >= 65 && letter <= 90) && /^Key[A-Z]$/.test(event.code)) {
        letter = event.code.charCodeAt(3);
      }
      return letter >= 65 && letter <= 90 ? letter - 64 : 0;
    },

    // Undo and redo are Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z, after their key press.
    history: function(event, code) {
      if (code === 26) return event.shiftKey ? 'redo' : 'undo';
      if (code === 25) return 'redo';
      return '';
    },

    // Whether the page itself is editing a box through the browser's editing commands.
    own: false,
    composing: false,

    // Keeps the browser's own Undo and Redo (its context menu's) offered on the focused box.
    // The browser offers them only for its own history, which stays empty while every edit
    // is the program's; so the history is given one step each way of edits that change
    // nothing, and the page hands the commands to the program when they come (historyUndo,
    // historyRedo). The editing commands raise no beforeinput.
    offerHistory: function(element) {
      if (element !== document.activeElement || element.readOnly || KvInput.composing) return;
      if (!element.value) return;
      if (document.queryCommandEnabled('undo') && document.queryCommandEnabled('redo')) return;
      var start = element.selectionStart;
      var end = element.selectionEnd;
      var direction = element.selectionDirection;
      KvInput.own = true;
      try {
        for (var step = 0; step < 2; step++) {
          element.select();
          document.execCommand('insertText', false, element.value);
        }
        document.execCommand('undo');
      } finally {
        KvInput.own = false;
      }
      element.setSelectionRange(start, end, direction);
    },

    listen: function(element, owner) {
      element.addEventListener('focus', function() { KvInput.offerHistory(element); });
      element.addEventListener('keydown', function(event) {
        var code = KvInput.controlCode(event);
        if (!code) return;
        var left = _kv_key_press(owner, code);
        if (!left) {
          event.preventDefault();
          return;
        }
        if (left !== code) {
          // The handler made the key another: the program inserts that one instead.
          event.preventDefault();
          if (left >= 32) KvPage.handOver(String.fromCharCode(left), function(units, length) {
            _kv_type(owner, units, length);
          }, 'typing');
          return;
        }
        var step = KvInput.history(event, code);
        if (step) {
          event.preventDefault();
          if (step === 'undo') _kv_undo(owner);
          else _kv_redo(owner);
          KvInput.offerHistory(element);
        }
      });

      element.addEventListener('beforeinput', function(event) {
        switch (event.inputType) {
          case 'insertText': {
            event.preventDefault();
            var data = event.data || '';
            var kept = '';
            for (var i = 0; i < data.length; i++) {
              var unit = _kv_key_press(owner, data.charCodeAt(i));
              if (unit) kept += String.fromCharCode(unit);
            }
            if (kept) KvPage.handOver(kept, function(units, length) {
              _kv_type(owner, units, length);
            }, 'typing');
            KvInput.offerHistory(element);
            return;
          }
          case 'insertFromPaste':
          case 'insertFromPasteAsQuotation':
          case 'insertFromDrop':
          case 'insertFromYank':
          case 'insertReplacementText': {
            event.preventDefault();
            var text = event.data;
            if (text == null && event.dataTransfer) text = event.dataTransfer.getData('text/plain');
            KvPage.handOver(text || '', function(units, length) {
              _kv_paste(owner, units, length);
            }, 'a paste');
            KvInput.offerHistory(element);
            return;
          }
          case 'historyUndo':
            event.preventDefault();
            _kv_undo(owner);
            KvInput.offerHistory(element);
            return;
          case 'historyRedo':
            event.preventDefault();
            _kv_redo(owner);
            KvInput.offerHistory(element);
            return;
          case 'insertCompositionText':
            return;
          default:
            _kv_before_edit(owner);
        }
      });

      element.addEventListener('input', function(event) {
        if (KvInput.own || event.isComposing) return;
        _kv_edited(owner);
        KvInput.offerHistory(element);
      });
      element.addEventListener('compositionstart', function() {
        KvInput.composing = true;
        _kv_before_edit(owner);
      });
      element.addEventListener('compositionend', function() {
        KvInput.composing = false;
        _kv_edited(owner);
        KvInput.offerHistory(element);
      });
    },
  },
});
