/*
 * Keeps each group both in an ordered list and under its parameter name, with both entries
 * pointing at one shared object. A level set through SetFloat is thus the one voices read through
 * EffectiveGain, without any call to the engine. Groups are only ever added.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Decibels.h"

namespace engine {

AudioMixer::AudioMixer() : master_(std::make_shared<AudioMixerGroup>("Master", nullptr)) {
  groups_.push_back(master_);
  parameters_["Master"] = master_;
}

std::shared_ptr<AudioMixer> AudioMixer::CreateStandard() {
  auto mixer = std::make_shared<AudioMixer>();
  mixer->AddGroup("Sound");
  mixer->AddGroup("Music");
  return mixer;
}

AudioMixerGroupPtr AudioMixer::AddGroup(const std::string& name, const AudioMixerGroupPtr& parent) {
  // A taken name returns its group as it stands; the parent passed in is then ignored.
  if (auto existing = FindGroup(name)) return existing;
  auto group = std::make_shared<AudioMixerGroup>(name, parent ? parent : master_);
  groups_.push_back(group);
  parameters_[name] = group;
  return group;
}

AudioMixerGroupPtr AudioMixer::FindGroup(const std::string& name) const {
  for (const auto& g : groups_)
    if (g->name() == name) return g;
  return nullptr;
}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
  auto it = parameters_.find(parameter);
  if (it == parameters_.end()) return false;
  // NaN would pass through std::clamp and into the gains, so it counts as silence. Other values
  // are limited: 30 becomes 20.
  if (std::isnan(decibels)) decibels = kSilentDecibels;
  it->second->SetVolumeDb(std::clamp(decibels, kSilentDecibels, 20.0f));
  return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& decibels) const {
  auto it = parameters_.find(parameter);
  if (it == parameters_.end()) return false;
  decibels = it->second->volumeDb();
  return true;
}

void AudioMixer::ResetLevels() {
  for (auto& g : groups_) g->SetVolumeDb(0.0f);
}

}  // namespace engine
