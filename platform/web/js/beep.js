// The system beep: a short tone through the Web Audio API. A browser lets a page start
// sound only in answer to the user's gesture; a beep answers a key the user typed, so the
// sound is made ready at the first beep, inside that key's event.
mergeInto(LibraryManager.library, {
  $KvBeep: {
    audio: null,
  },

  kv_beep__deps: ['$KvBeep'],
  kv_beep: function() {
    if (!KvBeep.audio) {
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      KvBeep.audio = new Context();
    }
    var audio = KvBeep.audio;
    if (audio.state === 'suspended') audio.resume();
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
});
