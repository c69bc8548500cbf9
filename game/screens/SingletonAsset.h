#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

namespace game {

/// An asset singleton: the one loaded asset of type T (a piece of content, not a scene
/// object), reached through `T::gInstance()`. Every T registers itself while it lives (the
/// base's constructor and destructor do it), so `gInstance()` finds it among the loaded ones the
/// first time it is asked: none found writes "Ko co instance nao" and gives null; more than one
/// writes "Nhieu hon 1 instance" and takes the first. T derives from SingletonAsset<T>.
///
///   class BattlePassData : public SingletonAsset<BattlePassData> { ... };
///   BattlePassData* data = BattlePassData::gInstance();
template <class T>
class SingletonAsset {
 public:
  /// The asset, or null when none of type T is loaded.
  static T* gInstance() {
    if (_instance) return _instance;
    std::vector<T*>& found = Loaded();
    if (found.empty()) {
      engine::Log::Info("Ko co instance nao");
      return nullptr;
    }
    if (found.size() > 1) engine::Log::Info("Nhieu hon 1 instance");
    _instance = found.front();
    return _instance;
  }

  /// Every live asset of type T, oldest first.
  static std::vector<T*>& Loaded() {
    static std::vector<T*> loaded;
    return loaded;
  }

 protected:
  SingletonAsset() { Loaded().push_back(static_cast<T*>(this)); }
  SingletonAsset(const SingletonAsset&) : SingletonAsset() {}
  SingletonAsset& operator=(const SingletonAsset&) { return *this; }
  ~SingletonAsset() {
    std::erase(Loaded(), static_cast<T*>(this));
    if (_instance == static_cast<T*>(this)) _instance = nullptr;
  }

 private:
  static inline T* _instance = nullptr;
};

}  // namespace game
