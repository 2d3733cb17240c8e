// The system beep: a short tone through the Web Audio API. A browser lets a page make a
// sound only after the user's first gesture, so the sound is made ready then.
mergeInto(LibraryManager.library, {
  $KvBeep: {
    audio: null,
    ready: function() {
      if (KvBeep.audio) return;
      var Context = window.AudioContext || window.webkitAudioContext;
      if (Context) KvBeep.audio = new Context();
    },
  },
  $KvBeep__postset: "['pointerdown', 'keydown'].forEach(function(gesture) {" +
    " document.addEventListener(gesture, KvBeep.ready, {capture: true, once: true}); });",

  kv_beep__deps: ['$KvBeep'],
  kv_beep: function() {
    var audio = KvBeep.audio;
    if (!audio) return;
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
