// The system beep: a short tone through the Web Audio API. A browser lets a page start
// sound only once the user has interacted with it, and a beep always answers the user's
// key or paste. Making the audio context can take a long while (half a second where the
// browser first opens its audio device), so the first beep makes it after the event, never
// inside the key's handling; later beeps resume it inside the event, as a browser that
// suspends sound until a gesture asks.
mergeInto(LibraryManager.library, {
  $KvBeep: {
    audio: null,
    pending: false,
    play: function() {
      var audio = KvBeep.audio;
      var tone = audio.createOscillator();
      var volume = audio.createGain();
      var now = audio.currentTime;
      tone.frequency.value = 880;
      volume.gain.setValueAtTime(0.15, now);
      volume.gain.exponentialRampToValueAtTime(0.001, now + 0.12);
      tone.connect(volume).connect(audio.destination);
      tone.start(now);
      tone.stop(now + 0.12);
    },
  },

  kv_beep__deps: ['$KvBeep'],
  kv_beep: function() {
    if (KvBeep.audio) {
      if (KvBeep.audio.state === 'suspended') KvBeep.audio.resume();
      KvBeep.play();
      return;
    }
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context || KvBeep.pending) return;
    KvBeep.pending = true;
    setTimeout(function() {
      KvBeep.audio = new Context();
      KvBeep.play();
    }, 0);
  },
});
