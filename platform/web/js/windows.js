// The program's windows on the page: a frame with a title bar over the client area, in a
// row that wraps on a narrow page. A window wider than the page is zoomed out to fit it,
// but a resizable one is made smaller instead, as is one taller than the page, and the user
// may resize it by its corner; a title bar drags its window; the window used last is in
// front.
//
// The windows are regions of the page, none of them modal: Tab and Shift+Tab go through
// the page in its order, from one window's controls on to the next window's close button
// and controls, and out to the browser, as on any page; none keeps the focus in it. A
// window whose template closes it on Escape closes on Escape; a window that closes with
// the focus gives it back to the window the user opened it from.
mergeInto(LibraryManager.library, {
  $KvWindows__deps: ['$KvPage', 'kv_close_window'],
  $KvWindows: {
    front: 0,
    toFront: function(frame) {
      frame.style.zIndex = ++KvWindows.front;
    },
    // Zooms each window that cannot be resized out just enough for the page's width; never
    // in.
    fit: function() {
      var room = document.documentElement.clientWidth - 16;
      document.querySelectorAll('.kv-window:not(.kv-resizable)').forEach(function(frame) {
        var zoom = Math.min(1, room / frame.kvWidth);
        frame.style.zoom = zoom < 1 ? String(zoom) : '';
      });
    },
    // Escape in Frame closes its window (Number) unless the focused control took the key.
    closeOnEscape: function(frame, number) {
      frame.addEventListener('keydown', function(event) {
        if (event.key !== 'Escape' || event.defaultPrevented || event.ctrlKey || event.altKey ||
            event.metaKey || event.shiftKey) {
          return;
        }
        event.preventDefault();
        _kv_close_window(number);
      });
    },
    // Whether Control is shown and takes the focus: not disabled, not on a hidden page,
    // and in the Tab order (a tab not chosen is not).
    takesFocus: function(control) {
      return control.isConnected && !control.matches(':disabled') && control.tabIndex >= 0 &&
             !control.closest('[hidden]');
    },
    // The control a window gives the focus to when it is shown or activated: the one that
    // had it last, else its first control that takes the focus.
    focusTarget: function(frame) {
      var focus = frame.kvFocus;
      if (focus && KvWindows.takesFocus(focus)) return focus;
      var controls = frame.kvClient.querySelectorAll('input, select, button');
      for (var i = 0; i < controls.length; i++) {
        if (KvWindows.takesFocus(controls[i])) return controls[i];
      }
      return null;
    },
    // A click on the title bar activates the window, as on the desktop: it is in front
    // already (see toFront), and its control gets the focus back that the click on the bar
    // took from it.
    activate: function(frame, bar) {
      bar.addEventListener('click', function(event) {
        if (event.target.closest('button') || frame.contains(document.activeElement)) return;
        var focus = KvWindows.focusTarget(frame);
        if (focus) focus.focus();
      });
    },
    drag: function(frame, bar) {
      bar.addEventListener('pointerdown', function(event) {
        if (event.button !== 0 || event.target.closest('button')) return;
        var zoom = Number(frame.style.zoom) || 1;
        var start = {x: event.clientX, y: event.clientY, dx: frame.kvDx, dy: frame.kvDy};
        bar.setPointerCapture(event.pointerId);
        function move(moved) {
          frame.kvDx = start.dx + (moved.clientX - start.x) / zoom;
          frame.kvDy = start.dy + (moved.clientY - start.y) / zoom;
          frame.style.translate = frame.kvDx + 'px ' + frame.kvDy + 'px';
        }
        function stop() {
          bar.removeEventListener('pointermove', move);
          bar.removeEventListener('pointerup', stop);
          bar.removeEventListener('pointercancel', stop);
        }
        bar.addEventListener('pointermove', move);
        bar.addEventListener('pointerup', stop);
        bar.addEventListener('pointercancel', stop);
        event.preventDefault();
      });
    },
  },
  $KvWindows__postset: "window.addEventListener('resize', KvWindows.fit);",

  kv_new_window__deps: ['$KvWindows', '$KvPage', 'kv_close_window'],
  kv_new_window: function(owner, caption, length, left, width, height, fontPixels,
                          closesOnEscape, resizable) {
    var frame = document.createElement('section');
    frame.className = 'kv-window';
    frame.hidden = true;
    frame.style.order = left;
    frame.kvDx = 0;
    frame.kvDy = 0;
    var bar = document.createElement('div');
    bar.className = 'kv-title';
    var title = document.createElement('h1');
    title.textContent = KvPage.string(caption, length);
    var close = document.createElement('button');
    close.type = 'button';
    close.className = 'kv-close';
    close.setAttribute('aria-label', 'Закрыть');
    close.title = 'Закрыть';
    close.textContent = '\u00D7';
    if (closesOnEscape) close.setAttribute('aria-keyshortcuts', 'Escape');
    bar.append(title, close);
    var client = document.createElement('div');
    client.className = 'kv-client';
    if (resizable) {
      // As designed where the page has room, else as large as the page's view; the page's
      // pages scroll in what is left.
      frame.classList.add('kv-resizable');
      client.style.width = 'min(' + width + 'px, calc(100vw - 34px))';
      client.style.height = 'min(' + height + 'px, calc(100vh - 74px))';
    } else {
      client.style.width = width + 'px';
      client.style.height = height + 'px';
    }
    client.kvDesign = {width: width, height: height};
    client.style.fontSize = fontPixels + 'px';
    frame.append(bar, client);
    frame.kvClient = client;
    frame.kvFrame = frame;
    var number = KvPage.add(client);
    title.id = client.id + '-title';
    close.id = client.id + '-close';
    frame.setAttribute('aria-labelledby', title.id);
    client.kvFrame = frame;
    client.kvClient = client;
    close.addEventListener('click', function() { _kv_close_window(number); });
    frame.addEventListener('pointerdown', function() { KvWindows.toFront(frame); });
    frame.addEventListener('focusin', function(event) {
      KvWindows.toFront(frame);
      if (event.target !== close) frame.kvFocus = event.target;
    });
    KvWindows.activate(frame, bar);
    KvWindows.drag(frame, bar);
    if (closesOnEscape) KvWindows.closeOnEscape(frame, number);
    document.getElementById('kv-desktop').append(frame);
    // Its width with the frame's border, measured once it is on the page.
    frame.hidden = false;
    frame.kvWidth = frame.offsetWidth;
    frame.hidden = true;
    return number;
  },

  kv_set_main_window__deps: ['$KvPage'],
  kv_set_main_window: function(number) {
    KvPage.elements[number].kvFrame.querySelector('.kv-close').remove();
  },

  kv_show_window__deps: ['$KvPage', '$KvWindows'],
  kv_show_window: function(number) {
    var frame = KvPage.elements[number].kvFrame;
    var from = document.activeElement && document.activeElement.closest('.kv-window');
    if (from && from !== frame) frame.kvCameFrom = from;
    frame.hidden = false;
    KvWindows.fit();
    KvWindows.toFront(frame);
    var focus = KvWindows.focusTarget(frame);
    if (focus) focus.focus();
  },

  kv_show_window_beside__deps: ['$KvPage', 'kv_show_window'],
  kv_show_window_beside: function(number, anchor) {
    var frame = KvPage.elements[number].kvFrame;
    var beside = KvPage.elements[anchor].kvFrame;
    frame.style.order = beside.style.order;
    beside.after(frame);
    // Beside the main window where that is now, as a desktop places it: undragged, its title
    // bar in the row's place, not wherever a drag left it.
    frame.kvDx = 0;
    frame.kvDy = 0;
    frame.style.translate = '';
    _kv_show_window(number);
    frame.scrollIntoView({block: 'nearest', inline: 'nearest'});
  },

  // Hides the window; where it held the focus, the window the user came to it from gets the
  // focus back, on the control that had it there.
  kv_close_window__deps: ['$KvPage', '$KvWindows'],
  kv_close_window: function(number) {
    var frame = KvPage.elements[number].kvFrame;
    var focused = frame.contains(document.activeElement);
    frame.hidden = true;
    var back = frame.kvCameFrom;
    if (!focused || !back || back.hidden) return;
    var focus = KvWindows.focusTarget(back);
    if (focus) focus.focus();
  },
});
