// The information dialog: a modal dialog element over the page, with one OK button that
// has the focus, so that Enter closes it; Escape closes it as every modal dialog.
mergeInto(LibraryManager.library, {
  kv_show_information: function(text, length) {
    var dialog = document.getElementById('kv-information');
    dialog.querySelector('p').textContent = KvPage.string(text, length);
    dialog.showModal();
    dialog.querySelector('button').focus();
  },
  kv_show_information__deps: ['$KvPage'],
});
