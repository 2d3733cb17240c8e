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

    listen: function(element, owner) {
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
          });
          return;
        }
        var step = KvInput.history(event, code);
        if (step) {
          event.preventDefault();
          if (step === 'undo') _kv_undo(owner);
          else _kv_redo(owner);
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
            });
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
            });
            return;
          }
          case 'historyUndo':
            event.preventDefault();
            _kv_undo(owner);
            return;
          case 'historyRedo':
            event.preventDefault();
            _kv_redo(owner);
            return;
          case 'insertCompositionText':
            return;
          default:
            _kv_before_edit(owner);
        }
      });

      element.addEventListener('input', function(event) {
        if (!event.isComposing) _kv_edited(owner);
      });
      element.addEventListener('compositionstart', function() { _kv_before_edit(owner); });
      element.addEventListener('compositionend', function() { _kv_edited(owner); });
    },
  },
});
