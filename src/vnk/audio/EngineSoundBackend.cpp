/*
 * Tracks started and preloaded sounds as nodes and sets their level to the node's own base volume
 * times the master of its channel. The music and effect calls are translated into requests for the
 * tracked operations below, which mostly find a node by file name and take the first match. A
 * fade-in belongs to the node as a SoundFade; a fade-out is a volume ramp on the action tree, in
 * stopSound joined by a timer that deletes the node. Reusing a node therefore means ending its
 * fade, ramp and timer first. Without a sound system nothing is loaded or started.
 */
#include "vnk/audio/EngineSoundBackend.h"

#include <algorithm>
#include <vector>

#include "engine/action/Action.h"
#include "engine/action/ActionTree.h"
#include "engine/action/Tween.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Sound.h"
#include "engine/core/Log.h"

namespace vnk {
namespace {

constexpr const char* kTag = "VnKAudio";

// A track's fade-in at its full level: how a track starts fading and how one no longer tracked
// resumes.
FadeInRequest fadeInOf(const MusicRequest& request) {
  FadeInRequest fade;
  fade.soundFile = request.file;
  fade.channel = request.channel;
  fade.loop = request.loop;
  fade.seconds = request.seconds;
  return fade;
}

}  // namespace

EngineSoundBackend::EngineSoundBackend(const SoundMix& mix, std::shared_ptr<engine::AudioSystem> system,
                                       engine::ActionTree& tree, VNKTimer& timer, const engine::Log& log,
                                       std::filesystem::path resourceRoot)
    : mix_(mix),
      system_(std::move(system)),
      tree_(tree),
      timer_(timer),
      log_(log),
      resourceRoot_(std::move(resourceRoot)) {}

std::string EngineSoundBackend::pathOf(const std::string& soundFile) const {
  return (resourceRoot_ / SOUND_DIR / soundFile).string();
}

// --- The operations both back ends serve -----------------------------------------------------

void EngineSoundBackend::start() {
  if (!system_) return;
  system_->start();
  system_->setVolume(1.0);
}

// Only nodes already tracked are adjusted here; a sound started later reads its master from mix_
// in playAt.
void EngineSoundBackend::masterChanged(int channel, double master) {
  nodes_.iterate([&](int, SoundNodePtr& n) {
    if (n->channelType == channel) relevel(n, master);
  });
}

// Answers no id, because this back end plays effects by file name and playEffect needs none.
std::optional<int> EngineSoundBackend::loadEffect(const std::string&) { return std::nullopt; }

void EngineSoundBackend::playEffect(const EffectRequest& request) {
  PlayRequest play;
  play.soundFile = request.file;
  play.volume = request.volume;
  this->play(play);
}

void EngineSoundBackend::keepEffectLoaded(const std::string& soundFile) {
  // Without a device nothing loads: its plays say so, if any are asked for.
  if (!system_ || soundFile.empty() || !system_->start()) return;
  const std::string path = pathOf(soundFile);
  // One held sound per path is enough, so a repeated call ends here. A failed load is not
  // recorded, and the next call tries it again.
  for (const auto& kept : keptEffects_) {
    if (kept->path() == path) return;
  }
  auto sound = system_->loadSound(path);
  if (!sound->isLoaded()) {
    log_.error(kTag, "cannot keep " + soundFile + " loaded: " + sound->error());
    return;
  }
  keptEffects_.push_back(std::move(sound));
}

void EngineSoundBackend::readAheadMusic(const std::string& file) {
  // With the music channel off playAt would refuse the track, so reading its file would be wasted.
  if (!system_ || file.empty() || !mix_.isOn(kChannelMusic)) return;
  system_->readAhead(pathOf(file));
}

void EngineSoundBackend::playMusic(const MusicRequest& request) {
  if (request.fadeIn) {
    fadeIn(fadeInOf(request));
    return;
  }
  PlayRequest play;
  play.soundFile = request.file;
  play.channel = request.channel;
  play.loop = request.loop;
  this->play(play);
}

void EngineSoundBackend::stopMusic(const MusicStopRequest& request) {
  StopRequest stop;
  stop.soundId = request.file;
  stop.fadeOut = request.fadeOut;
  stop.seconds = request.seconds;
  stopSound(stop);
}

void EngineSoundBackend::pauseMusic(const std::string& file) { pauseSound(file); }

void EngineSoundBackend::resumeMusic(const MusicRequest& request) { resumeSound(fadeInOf(request)); }

// --- Tracked sounds --------------------------------------------------------------------------

std::shared_ptr<engine::Sound> EngineSoundBackend::play(const PlayRequest& request) {
  return playAt(request, std::nullopt);
}

// startVolume replaces only the level the sound starts at; the node's base volume still comes from
// the request. It is taken as the final level, without the master applied. A null answer means the
// channel is off, there is no file name or device, or the load failed.
std::shared_ptr<engine::Sound> EngineSoundBackend::playAt(const PlayRequest& request,
                                                          std::optional<double> startVolume) {
  const int channel = request.channel;
  if (!mix_.isOn(channel)) return nullptr;
  if (request.soundFile.empty()) {
    log_.warn(kTag, "play() without a sound file");
    return nullptr;
  }
  if (!system_) return nullptr;
  const std::string& file = request.soundFile;
  const double volume = std::min(request.volume, 1.0);

  // With checkCache a tracked sound of the same file is played again instead of a second copy.
  // Without it each play loads a sound and adds a node of its own, so plays can overlap.
  SoundNodePtr node = request.checkCache ? getSoundNode(file) : nullptr;
  std::shared_ptr<engine::Sound> sound;
  if (node && node->sound) {
    sound = node->sound;
    node->baseVolume = volume;
    // A reused node may still be fading or on its way out. Left alone, the ramp would pull the new
    // play down to silence and the timer would delete its node.
    endFade(node);
    cancelEnding(node);
    if (node->isCached) node->isPlayed = true;
  } else {
    node = nullptr;
    sound = system_->loadSound(pathOf(file));
    if (!sound || !sound->isLoaded()) {
      log_.error(kTag, "cannot play " + file + (sound ? ": " + sound->error() : std::string()));
      return nullptr;
    }
  }
  // The level and the looping are set before the sound starts, so its first samples already
  // have them.
  sound->setVolume(startVolume.value_or(volume * mix_.masterOf(channel)));
  if (request.loop) sound->setLooping(true);
  sound->play();
  if (!node) {
    // Finished effects are cleared out whenever a node is added; otherwise the list would grow by
    // one for each uncached play.
    pruneFinishedEffects();
    auto added = std::make_shared<SoundNode>();
    added->soundId = file;
    added->sound = sound;
    added->channelType = channel;
    added->baseVolume = volume;
    nodes_.add(added);
  }
  return sound;
}

std::shared_ptr<engine::Sound> EngineSoundBackend::fadeIn(const FadeInRequest& request) {
  PlayRequest silent;
  silent.soundFile = request.soundFile;
  silent.volume = 0.0;
  silent.channel = request.channel;
  silent.loop = request.loop;
  silent.checkCache = request.checkCache;
  auto sound = playAt(silent, 0.0);
  if (!sound) return nullptr;
  sound->setVolume(0.0);
  auto fade = SoundFade::create(sound, request.volume * mix_.masterOf(request.channel));
  // The node keeps the level the fade rises to, so a later master change re-levels the sound
  // to it rather than to the silent start, and a change during the fade moves where it ends.
  nodes_.iterate([&](int, SoundNodePtr& n) {
    // Matched by the sound object and not the file name, since several nodes can carry the same
    // file.
    if (n->sound != sound) return true;
    n->baseVolume = request.volume;
    endFade(n);
    n->fade = fade;
    n->isStopping = false;
    return false;
  });
  fade->start(tree_, request.seconds.value_or(DEFAULT_FADE_IN_TIME));
  return sound;
}

// An immediate stop deletes the node unless keepSound is set. A fade-out keeps the node tracked
// until the timer deletes it, so a play that reuses it meanwhile can still rescue it.
void EngineSoundBackend::stopSound(const StopRequest& request) {
  SoundNodePtr node = getSoundNode(request.soundId);
  if (!node || !node->sound) return;
  // isPlaying also answers true for a looping sound, so a node kept by keepSound would go on
  // counting as playing if looping stayed on.
  node->sound->setLooping(false);
  if (!request.fadeOut) {
    node->sound->stop();
    if (!request.keepSound) deleteNode(node);
    return;
  }
  const double time = request.seconds.value_or(DEFAULT_FADE_OUT_TIME);
  // A fade-in still running would work against the ramp, and an earlier fade-out would leave a
  // second timer. cancelEnding also clears isStopping, so the flag must be set after it.
  endFade(node);
  cancelEnding(node);
  node->isStopping = true;
  node->endingRamp = node->sound->seekVolume(tree_, 0.0, time);
  // The timer deletes this very node: another sound of the same file started meanwhile stays.
  std::weak_ptr<SoundNode> weak = node;
  // The callback captures this, so it first checks that life_ still exists before touching any
  // member.
  std::weak_ptr<int> alive = life_;
  // The extra 1.0 lets the ramp finish before the sound is cut: a fade of 2 is followed by
  // deletion at 3.
  node->pendingDelete = timer_.startTimer(time + 1.0, [this, weak, alive]() {
    if (alive.expired()) return;
    if (auto n = weak.lock()) deleteNode(n);
  });
}

void EngineSoundBackend::pauseSound(const std::string& soundId) {
  if (SoundNodePtr node = getSoundNode(soundId); node && node->sound) node->sound->pause();
}

// A tracked sound simply plays on at its present level; the fade-in is used only when no node of
// that file is left.
void EngineSoundBackend::resumeSound(const FadeInRequest& request) {
  if (SoundNodePtr node = getSoundNode(request.soundFile); node && node->sound) {
    node->sound->play();
    return;
  }
  fadeIn(request);
}

void EngineSoundBackend::deleteSound(const std::string& soundId) {
  if (SoundNodePtr node = getSoundNode(soundId)) deleteNode(node);
}

// The stopped fade stays on the node, which is why relevel asks isRunning and not just whether
// there is one.
void EngineSoundBackend::endFade(const SoundNodePtr& node) {
  if (node->fade) node->fade->stop();
}

// Takes back what a fade-out set up: the ramp, the timer and the flag that makes relevel pass the
// node over.
void EngineSoundBackend::cancelEnding(const SoundNodePtr& node) {
  engine::stopAction(node->endingRamp);
  node->endingRamp.reset();
  VNKTimer::cancelTimer(node->pendingDelete);
  node->pendingDelete.reset();
  node->isStopping = false;
}

// The callers hold a shared pointer of their own, so the node survives its removal from the list
// while the rest is torn down. Clearing the sound and the id leaves nothing to act on for anyone
// who still holds it.
void EngineSoundBackend::deleteNode(const SoundNodePtr& node) {
  nodes_.remove(node);
  endFade(node);
  if (node->sound) node->sound->stop();
  node->sound.reset();
  node->soundId.clear();
}

SoundNodePtr EngineSoundBackend::getSoundNode(const std::string& soundId) const {
  SoundNodePtr found;
  nodes_.iterate([&](int, SoundNodePtr& n) {
    if (n->soundId != soundId) return true;
    found = n;
    return false;
  });
  return found;
}

// Looping counts as playing, so a looping track that is paused still answers true.
bool EngineSoundBackend::isPlaying(const std::string& soundId) const {
  SoundNodePtr node = getSoundNode(soundId);
  return node && node->sound && (node->sound->isPlaying() || node->sound->isLooping());
}

void EngineSoundBackend::preloadMusic(const std::string& soundFile) {
  if (!system_) return;
  auto sound = system_->loadSound(pathOf(soundFile));
  if (!sound || !sound->isLoaded()) {
    log_.error(kTag, "cannot preload " + soundFile + (sound ? ": " + sound->error() : std::string()));
    return;
  }
  // The node waits silently in the list. isCached protects it from freeMemory and
  // pruneFinishedEffects, and isPlayed stays false until playAt picks it up.
  auto node = std::make_shared<SoundNode>();
  node->soundId = soundFile;
  node->sound = sound;
  node->channelType = kChannelMusic;
  node->isCached = true;
  node->isPlayed = false;
  nodes_.add(node);
}

void EngineSoundBackend::freeMemory() {
  std::vector<SoundNodePtr> keep;
  nodes_.iterate([&](int, SoundNodePtr& n) {
    // Stricter than pruneFinishedEffects: a paused sound that is not cached is forgotten here, on
    // whatever channel it is. The survivors are gathered first, and keep holds them while the list
    // is emptied and refilled.
    if (n->isCached || (n->sound && n->sound->isPlaying())) keep.push_back(n);
  });
  nodes_.clear();
  nodes_.loadFromTable(keep);
}

void EngineSoundBackend::pruneFinishedEffects() {
  std::vector<SoundNodePtr> keep;
  bool dropped = false;
  nodes_.iterate([&](int, SoundNodePtr& n) {
    // Music and ambient nodes are never dropped here, so a paused or ended track can still be
    // found by name. A paused effect stays as well.
    const bool finished = n->channelType != kChannelMusic && n->channelType != kChannelAmbient && !n->isCached &&
                          (!n->sound || (!n->sound->isPlaying() && !n->sound->isPaused()));
    if (finished)
      dropped = true;
    else
      keep.push_back(n);
  });
  if (!dropped) return;
  nodes_.clear();
  nodes_.loadFromTable(keep);
}

std::shared_ptr<engine::Sound> EngineSoundBackend::fadeOut(const FadeOutRequest& request) {
  // soundId is only a condition: it must be tracked for anything to happen. What plays and then
  // sinks to silence is soundFile.
  if (!getSoundNode(request.soundId)) return nullptr;
  PlayRequest p;
  p.soundFile = request.soundFile;
  p.volume = request.volume;
  p.channel = request.channel;
  std::shared_ptr<engine::Sound> sound = play(p);
  if (!sound) return nullptr;
  // The ramp is the new sound's ending, as a fade-out of stopSound is its node's.
  SoundNodePtr node;
  nodes_.iterate([&](int, SoundNodePtr& n) {
    if (n->sound == sound) node = n;
  });
  const auto ramp = sound->seekVolume(tree_, 0.0, request.seconds.value_or(DEFAULT_FADE_IN_TIME));
  // Kept on the node so that a later play reusing it can stop the ramp through cancelEnding.
  if (node) node->endingRamp = ramp;
  return sound;
}

void EngineSoundBackend::setVolume(const VolumeRequest& request) {
  SoundNodePtr node = getSoundNode(request.soundId);
  if (!node) return;
  // The base is stored without the master, so later master changes can be applied afresh: 0.5
  // under a master of 0.4 sounds at 0.2. The fade is ended because it would overwrite this level.
  node->baseVolume = request.volume;
  endFade(node);
  if (node->sound) node->sound->setVolume(request.volume * mix_.masterOf(node->channelType));
}

void EngineSoundBackend::changeVolume(const VolumeChangeRequest& request) {
  SoundNodePtr node = getSoundNode(request.soundId);
  if (!node) return;
  // The base takes the target at once, not the levels passed on the way.
  node->baseVolume = request.volume;
  endFade(node);
  if (node->sound) {
    node->sound->seekVolume(tree_, request.volume * mix_.masterOf(node->channelType), request.seconds.value_or(5.0));
  }
}

void EngineSoundBackend::relevel(const SoundNodePtr& node, double master) {
  // A preloaded sound not yet played needs no level, because playAt sets one when it starts.
  if (!node->sound || (node->isCached && !node->isPlayed)) return;
  // A sound on its way out keeps sinking; one still fading in rises to the new level from its
  // share of it.
  if (node->isStopping) return;
  if (node->fade && node->fade->isRunning()) {
    // With a base of 1.0 and a master going from 0.5 to 0.8, the fade now ends at 0.8 instead of
    // 0.5, without a jump to full level.
    node->fade->setLevel(node->baseVolume * master);
    return;
  }
  node->sound->setVolume(node->baseVolume * master);
}

}  // namespace vnk
