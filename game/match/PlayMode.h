#pragma once

namespace game {

/// The two kinds of play: a level of the game, or endless training.
enum class PlayMode { Normal = 0, Training = 1 };

}  // namespace game
