// The decimal separator of the browser's language, as the number format of that language
// writes it. The language is read afresh at every call, since the user may change it; the
// separator is worked out again only when it has changed, as making a number format takes
// longer than the rest of a typed key.
mergeInto(LibraryManager.library, {
  $KvLocale: {
    language: null,
    separator: -1,
  },

  kv_decimal_separator__deps: ['$KvLocale'],
  kv_decimal_separator: function() {
    var language = navigator.language;
    if (language === KvLocale.language) return KvLocale.separator;
    var separator = -1;
    var parts = new Intl.NumberFormat(language).formatToParts(1.5);
    for (var i = 0; i < parts.length; i++) {
      if (parts[i].type === 'decimal') {
        separator = parts[i].value.length === 1 ? parts[i].value.charCodeAt(0) : -1;
      }
    }
    KvLocale.language = language;
    KvLocale.separator = separator;
    return separator;
  },
});
