// The page control: the tab pattern of assistive technology, a tab list of buttons over
// pages, one page shown. Only the chosen tab is in the Tab order, so Tab goes from it into
// the shown page's controls and on out of the page control; the arrow keys, Home and End
// choose among the tabs while one has the focus, the arrows stopping at either end as on the
// desktop; Ctrl+PageDown and Ctrl+PageUp (and Ctrl+Tab, Ctrl+Shift+Tab where the browser
// lets the page have them) choose the next and the one before from anywhere in the window,
// round from the last to the first.
mergeInto(LibraryManager.library, {
  $KvPages__deps: ['$KvPage'],
  $KvPages: {
    // The height of the tab row in CSS pixels: a page fills its page control below it.
    tabRow: 24,

    tabs: function(pages) {
      return pages.kvTabs.children;
    },
    chosen: function(pages) {
      var tabs = KvPages.tabs(pages);
      for (var i = 0; i < tabs.length; i++) {
        if (tabs[i].getAttribute('aria-selected') === 'true') return i;
      }
      return -1;
    },
    // Shows page Index alone, its tab in the row's view. The focus stays where it is unless
    // it was on the tab row or on the page hidden; then it goes to the chosen tab.
    show: function(pages, index) {
      var tabs = KvPages.tabs(pages);
      var focused = document.activeElement;
      var moveFocus = pages.kvTabs.contains(focused);
      for (var i = 0; i < tabs.length; i++) {
        var chosen = i === index;
        var page = tabs[i].kvPage;
        if (!chosen && page.contains(focused)) moveFocus = true;
        tabs[i].setAttribute('aria-selected', chosen ? 'true' : 'false');
        tabs[i].tabIndex = chosen ? 0 : -1;
        page.hidden = !chosen;
      }
      KvPages.reveal(pages.kvTabs, tabs[index]);
      if (moveFocus) tabs[index].focus();
    },
    // Scrolls the tab row just enough to show the whole of Tab, and nothing around it.
    reveal: function(row, tab) {
      var shown = row.getBoundingClientRect();
      var place = tab.getBoundingClientRect();
      // Whole pixels, rounded away from the tab: a row scrolls by whole pixels.
      if (place.left < shown.left) row.scrollLeft -= Math.ceil(shown.left - place.left);
      else if (place.right > shown.right) row.scrollLeft += Math.ceil(place.right - shown.right);
    },
    // The user chose page Index (counted round from either end): shown, and reported to
    // the program when it is another page.
    choose: function(pages, index) {
      var count = KvPages.tabs(pages).length;
      if (!count) return;
      index = (index % count + count) % count;
      var was = KvPages.chosen(pages);
      KvPages.show(pages, index);
      if (index !== was) _kv_page_chosen(pages.kvOwner);
    },
    // The tab a key in the tab list chooses; null for a key of no such use.
    tabListStep: function(event, pages) {
      if (event.ctrlKey || event.altKey || event.metaKey || event.shiftKey) return null;
      var last = KvPages.tabs(pages).length - 1;
      var at = KvPages.chosen(pages);
      switch (event.key) {
        case 'ArrowRight': return Math.min(at + 1, last);
        case 'ArrowLeft': return Math.max(at - 1, 0);
        case 'Home': return 0;
        case 'End': return last;
      }
      return null;
    },
    // How far a window-wide key moves the choice, by one either way; 0 for another key.
    windowStep: function(event) {
      if (!event.ctrlKey || event.altKey || event.metaKey) return 0;
      if (event.key === 'Tab') return event.shiftKey ? -1 : 1;
      if (event.shiftKey) return 0;
      if (event.key === 'PageDown') return 1;
      if (event.key === 'PageUp') return -1;
      return 0;
    },
    // Whether a window-wide key pressed at Target is for Pages: the page control the
    // target is in, else the window's first.
    ownsKeysAt: function(pages, frame, target) {
      var within = target.closest ? target.closest('.kv-pages') : null;
      return within ? within === pages : frame.querySelector('.kv-pages') === pages;
    },
    listen: function(pages, owner) {
      pages.kvOwner = owner;
      pages.kvTabs.addEventListener('click', function(event) {
        var tab = event.target.closest('[role=tab]');
        if (!tab) return;
        KvPages.choose(pages, Array.prototype.indexOf.call(KvPages.tabs(pages), tab));
      });
      pages.kvTabs.addEventListener('keydown', function(event) {
        var index = KvPages.tabListStep(event, pages);
        if (index === null) return;
        event.preventDefault();
        KvPages.choose(pages, index);
      });
      var frame = pages.closest('.kv-window');
      frame.addEventListener('keydown', function(event) {
        var step = KvPages.windowStep(event);
        if (!step || event.defaultPrevented || !KvPages.ownsKeysAt(pages, frame, event.target)) {
          return;
        }
        event.preventDefault();
        KvPages.choose(pages, KvPages.chosen(pages) + step);
      });
    },
  },

  kv_listen_pages__deps: ['$KvPage', '$KvPages'],
  kv_listen_pages: function(number, owner) {
    KvPages.listen(KvPage.elements[number], owner);
  },

  // A page after the others: its tab in the tab list, the page itself below it, a sheet as
  // large as the page was designed that scrolls within the page where the page is smaller.
  kv_add_page__deps: ['$KvPage', '$KvPages'],
  kv_add_page: function(pagesNumber) {
    var pages = KvPage.elements[pagesNumber];
    var page = document.createElement('div');
    page.className = 'kv-page';
    page.setAttribute('role', 'tabpanel');
    var sheet = document.createElement('div');
    sheet.className = 'kv-sheet';
    var design = {width: pages.kvDesign.width, height: pages.kvDesign.height - KvPages.tabRow};
    sheet.style.minWidth = design.width + 'px';
    sheet.style.minHeight = design.height + 'px';
    sheet.kvDesign = design;
    page.append(sheet);
    var number = KvPage.add(page);
    page.kvClient = sheet;
    var tab = document.createElement('button');
    tab.type = 'button';
    tab.className = 'kv-tab';
    tab.setAttribute('role', 'tab');
    tab.id = page.id + '-tab';
    tab.setAttribute('aria-controls', page.id);
    page.setAttribute('aria-labelledby', tab.id);
    tab.kvPage = page;
    page.kvTab = tab;
    pages.kvTabs.append(tab);
    pages.append(page);
    var chosen = KvPages.chosen(pages);
    KvPages.show(pages, chosen < 0 ? 0 : chosen);
    return number;
  },

  kv_page_count__deps: ['$KvPage', '$KvPages'],
  kv_page_count: function(number) {
    return KvPages.tabs(KvPage.elements[number]).length;
  },

  kv_page_index__deps: ['$KvPage', '$KvPages'],
  kv_page_index: function(number) {
    return KvPages.chosen(KvPage.elements[number]);
  },

  kv_set_page_index__deps: ['$KvPage', '$KvPages'],
  kv_set_page_index: function(number, index) {
    var pages = KvPage.elements[number];
    if (index >= 0 && index < KvPages.tabs(pages).length) KvPages.show(pages, index);
  },
});
