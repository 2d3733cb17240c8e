// The system clipboard, written from a click: the asynchronous clipboard where the page may
// use it, else the copy command on a hidden text area, which needs no permission.
mergeInto(LibraryManager.library, {
  $KvClipboard: {
    copyByCommand: function(text) {
      var focused = document.activeElement;
      var area = document.createElement('textarea');
      area.value = text;
      area.setAttribute('readonly', '');
      area.style.position = 'fixed';
      area.style.opacity = '0';
      document.body.append(area);
      area.select();
      document.execCommand('copy');
      area.remove();
      if (focused) focused.focus();
    },
  },

  kv_copy_text__deps: ['$KvPage', '$KvClipboard'],
  kv_copy_text: function(units, length) {
    var text = KvPage.string(units, length);
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(text).catch(function() { KvClipboard.copyByCommand(text); });
    } else {
      KvClipboard.copyByCommand(text);
    }
  },
});
