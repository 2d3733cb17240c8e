// The page's elements behind the program's controls, made, placed, read and written from
// C++ by number. Texts cross as UTF-16 code units in the module's memory.
mergeInto(LibraryManager.library, {
  $KvPage: {
    elements: [null],
    // Gives element its number and an id to refer to it by.
    add: function(element) {
      var number = KvPage.elements.length;
      KvPage.elements.push(element);
      element.id = 'kv-' + number;
      return number;
    },
    // The string of Length code units at Pointer, exactly, lone surrogates included.
    string: function(pointer, length) {
      var first = pointer >> 1;
      var parts = [];
      for (var at = 0; at < length; at += 8192) {
        var end = Math.min(length, at + 8192);
        parts.push(String.fromCharCode.apply(null, HEAPU16.subarray(first + at, first + end)));
      }
      return parts.join('');
    },
    // Copies Text into a buffer the module frees, and gives it to Use with its length. Where
    // the module has no memory left for it, the input is dropped instead, and Where (what
    // the user did) is reported failed as the program reports a failure.
    handOver: function(text, use, where) {
      var pointer = _malloc(Math.max(2, text.length * 2));
      if (!pointer) {
        console.error('Кварелон: ' + where + ' failed: no memory for ' + text.length + ' units');
        return;
      }
      var first = pointer >> 1;
      for (var i = 0; i < text.length; i++) HEAPU16[first + i] = text.charCodeAt(i);
      use(pointer, text.length);
    },
    // Puts child among parent's children in tab order, so that the browser's own Tab
    // follows it: after every child whose tab order is not greater.
    insert: function(parent, child, tabOrder) {
      var container = parent.kvClient || parent;
      child.dataset.tab = tabOrder;
      if (tabOrder < 0) {
        container.insertBefore(child, container.firstChild);
        return;
      }
      var next = null;
      for (var sibling = container.firstElementChild; sibling;
           sibling = sibling.nextElementSibling) {
        if (Number(sibling.dataset.tab) > tabOrder) {
          next = sibling;
          break;
        }
      }
      container.insertBefore(child, next);
    },
  },

  // The elements behind the widget set's controls, by the names of their kinds, which
  // WebControls.cpp passes to kv_new_control: each makes its element.
  $KvKinds__deps: ['$KvPages'],
  $KvKinds: {
    GroupBox: function() {
      var group = document.createElement('fieldset');
      group.className = 'kv-group';
      group.appendChild(document.createElement('legend'));
      return group;
    },
    Label: function() {
      var label = document.createElement('label');
      label.className = 'kv-label';
      return label;
    },
    Edit: function() {
      var box = document.createElement('input');
      box.type = 'text';
      box.className = 'kv-edit';
      box.autocomplete = 'off';
      box.spellcheck = false;
      box.setAttribute('autocorrect', 'off');
      box.setAttribute('autocapitalize', 'off');
      box.inputMode = 'decimal';
      return box;
    },
    // An edit box with a list of suggestions, which goes with it (kvList).
    ComboBox: function() {
      var box = KvKinds.Edit();
      box.kvList = document.createElement('datalist');
      return box;
    },
    Button: function() {
      var button = document.createElement('button');
      button.type = 'button';
      button.className = 'kv-button';
      return button;
    },
    DropDownList: function() {
      var list = document.createElement('select');
      list.className = 'kv-list';
      return list;
    },
    // The tab list goes with it (kvTabs); its pages follow the list (js/pages.js).
    PageControl: function() {
      var pages = document.createElement('div');
      pages.className = 'kv-pages';
      var tabs = document.createElement('div');
      tabs.className = 'kv-tabs';
      tabs.setAttribute('role', 'tablist');
      tabs.style.height = KvPages.tabRow + 'px';
      pages.append(tabs);
      pages.kvTabs = tabs;
      return pages;
    },
  },

  kv_new_control__deps: ['$KvPage', '$KvKinds'],
  kv_new_control: function(parent, kind, tabOrder) {
    var name = UTF8ToString(kind);
    if (!KvKinds.hasOwnProperty(name)) throw new Error('no element kind ' + name);
    var element = KvKinds[name]();
    var number = KvPage.add(element);
    KvPage.insert(KvPage.elements[parent], element, tabOrder);
    if (element.kvList) {
      element.kvList.id = element.id + '-list';
      element.setAttribute('list', element.kvList.id);
      element.after(element.kvList);
    }
    return number;
  },

  kv_listen_button__deps: ['$KvPage'],
  kv_listen_button: function(number, owner) {
    KvPage.elements[number].addEventListener('click', function() { _kv_click(owner); });
  },

  kv_listen_list__deps: ['$KvPage'],
  kv_listen_list: function(number, owner) {
    KvPage.elements[number].addEventListener('change', function() { _kv_list_changed(owner); });
  },

  kv_listen_text_box__deps: ['$KvPage', '$KvInput'],
  kv_listen_text_box: function(number, owner) {
    KvInput.listen(KvPage.elements[number], owner);
  },

  // Left, Top, Width and Height are the design's; Sides names the sides of the parent the
  // element keeps its designed distance to (1 left, 2 top, 4 right, 8 bottom), measured
  // against the parent's own design (kvDesign). A side kept on both ends stretches the
  // element, one kept on the far end alone moves it.
  kv_place__deps: ['$KvPage'],
  kv_place: function(number, left, top, width, height, sides) {
    var element = KvPage.elements[number];
    var design = element.parentElement.kvDesign;
    var style = element.style;
    // Position and size along one axis: the distance to the far side is the design's.
    function along(start, size, keepsStart, keepsEnd, room) {
      var end = room - start - size;
      if (keepsStart && keepsEnd) return [start + 'px', 'calc(100% - ' + (start + end) + 'px)'];
      if (keepsEnd) return ['calc(100% - ' + (end + size) + 'px)', size + 'px'];
      return [start + 'px', size + 'px'];
    }
    var across = along(left, width, sides & 1, design && sides & 4, design && design.width);
    var down = along(top, height, sides & 2, design && sides & 8, design && design.height);
    style.left = across[0];
    style.top = down[0];
    // A label grows to its caption where the page's font is wider than the designed one.
    if (element.tagName === 'LABEL') style.minWidth = across[1];
    else style.width = across[1];
    style.height = down[1];
    element.kvDesign = {width: width, height: height};
  },

  kv_set_caption__deps: ['$KvPage'],
  kv_set_caption: function(number, caption, length) {
    var element = KvPage.elements[number];
    var text = KvPage.string(caption, length);
    if (element.kvTab) element.kvTab.textContent = text;
    else if (element.kvTabs) element.kvTabs.setAttribute('aria-label', text);
    else if (element.tagName === 'FIELDSET') element.firstChild.textContent = text;
    else element.textContent = text;
  },

  // The hint is the element's description: the text of a hidden element of its own, which
  // goes with it (kvHint), beside it. A page's hint is its tab's.
  kv_set_hint__deps: ['$KvPage'],
  kv_set_hint: function(number, hint, length, asTooltip) {
    var owner = KvPage.elements[number];
    var element = owner.kvTab || owner;
    var text = KvPage.string(hint, length);
    var told = document.createElement('span');
    told.id = owner.id + '-hint';
    told.hidden = true;
    told.textContent = text;
    owner.after(told);
    owner.kvHint = told;
    element.setAttribute('aria-describedby', told.id);
    if (asTooltip) element.title = text;
  },

  kv_set_read_only__deps: ['$KvPage'],
  kv_set_read_only: function(number) {
    KvPage.elements[number].readOnly = true;
  },

  kv_set_hand_point__deps: ['$KvPage'],
  kv_set_hand_point: function(number) {
    KvPage.elements[number].classList.add('kv-hand');
  },

  kv_set_label_for__deps: ['$KvPage'],
  kv_set_label_for: function(label, control) {
    KvPage.elements[label].htmlFor = control ? KvPage.elements[control].id : '';
  },

  kv_enabled__deps: ['$KvPage'],
  kv_enabled: function(number) {
    var element = KvPage.elements[number];
    return 'disabled' in element ? !element.disabled : !element.hasAttribute('aria-disabled');
  },

  kv_set_enabled__deps: ['$KvPage'],
  kv_set_enabled: function(number, value) {
    var element = KvPage.elements[number];
    if ('disabled' in element) element.disabled = !value;
    else if (value) element.removeAttribute('aria-disabled');
    else element.setAttribute('aria-disabled', 'true');
  },

  kv_remove__deps: ['$KvPage'],
  kv_remove: function(number) {
    var element = KvPage.elements[number];
    KvPage.elements[number] = null;
    if (element.kvList) element.kvList.remove();
    if (element.kvHint) element.kvHint.remove();
    if (element.kvTab) element.kvTab.remove();
    (element.kvFrame || element).remove();
  },

  kv_value_length__deps: ['$KvPage'],
  kv_value_length: function(number) {
    return KvPage.elements[number].value.length;
  },

  kv_copy_value__deps: ['$KvPage'],
  kv_copy_value: function(number, units) {
    var value = KvPage.elements[number].value;
    var first = units >> 1;
    for (var i = 0; i < value.length; i++) HEAPU16[first + i] = value.charCodeAt(i);
  },

  kv_set_value__deps: ['$KvPage'],
  kv_set_value: function(number, units, length) {
    KvPage.elements[number].value = KvPage.string(units, length);
  },

  kv_selection_anchor__deps: ['$KvPage'],
  kv_selection_anchor: function(number) {
    var box = KvPage.elements[number];
    return box.selectionDirection === 'backward' ? box.selectionEnd : box.selectionStart;
  },

  kv_selection_caret__deps: ['$KvPage'],
  kv_selection_caret: function(number) {
    var box = KvPage.elements[number];
    return box.selectionDirection === 'backward' ? box.selectionStart : box.selectionEnd;
  },

  kv_set_selection__deps: ['$KvPage'],
  kv_set_selection: function(number, anchor, caret) {
    KvPage.elements[number].setSelectionRange(Math.min(anchor, caret), Math.max(anchor, caret),
                                              caret < anchor ? 'backward' : 'forward');
  },

  kv_clear_items__deps: ['$KvPage'],
  kv_clear_items: function(number) {
    KvPage.elements[number].replaceChildren();
  },

  kv_add_item__deps: ['$KvPage'],
  kv_add_item: function(number, item, length) {
    var list = KvPage.elements[number];
    list.add(new Option(KvPage.string(item, length)));
    list.selectedIndex = -1;
  },

  kv_item_index__deps: ['$KvPage'],
  kv_item_index: function(number) {
    return KvPage.elements[number].selectedIndex;
  },

  kv_set_item_index__deps: ['$KvPage'],
  kv_set_item_index: function(number, index) {
    KvPage.elements[number].selectedIndex = index;
  },
});
