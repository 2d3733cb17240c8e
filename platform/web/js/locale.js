// The decimal separator of the browser's language, as the number format of that language
// writes it; asked afresh at every call, since the user may change the language.
mergeInto(LibraryManager.library, {
  kv_decimal_separator: function() {
    var parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
    for (var i = 0; i < parts.length; i++) {
      if (parts[i].type === 'decimal') {
        return parts[i].value.length === 1 ? parts[i].value.charCodeAt(0) : -1;
      }
    }
    return -1;
  },
});
