/*
 * Converts typed values to and from the integers and texts of the current preference store. Except
 * for truth values, a getter fetches a text, parses it strictly and, when that fails, logs a
 * warning and gives the default. The list getter differs by keeping the elements that do read.
 * Setters write the same forms the parsers accept, and nothing is cached between calls.
 */
#include "game/data/ProfileStorage.h"

#include <charconv>
#include <limits>

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"

namespace game {
namespace {

engine::PreferenceStore& Store() { return engine::PreferenceStore::Current(); }

// Only narrows the view, so the result still points into the caller's text and must not outlive
// it.
std::string_view Trim(std::string_view text) {
  auto blank = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
  };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Accepts a text only if all of it is one number that fits Int: " +42 " gives 42, while "12x" and
// a lone "+" give nothing.
template <class Int>
std::optional<Int> ParseWhole(std::string_view text) {
  text = Trim(text);
  // std::from_chars accepts a leading minus but no plus, so the plus has to go first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  Int value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The error code catches overflow, such as "3000000000" read as a 32-bit int. The end check
  // catches trailing characters, which from_chars would otherwise leave unread without an error.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

DateTime DefaultDay() { return DateTime(1970, 1, 1); }

void WarnUnreadable(const std::string& key, const std::string& text) {
  engine::Log::Warn("Profile: \"" + key + "\" holds \"" + text +
                    "\", which does not read; using its default");
}

}  // namespace

// The fallback serves an absent key only: a stored 2 reads as false even when the fallback is
// true.
bool ProfileStorage::GetBool(const std::string& key, bool fallback) {
  return Store().GetInt(key, fallback ? 1 : 0) == 1;
}

void ProfileStorage::SetBool(const std::string& key, bool value) { Store().SetInt(key, value ? 1 : 0); }

std::optional<int64_t> ProfileStorage::ParseInt64(std::string_view text) { return ParseWhole<int64_t>(text); }

int64_t ProfileStorage::GetInt64(const std::string& key, int64_t fallback) {
  // The fallback goes in as text, so an absent key parses back to it without a warning.
  std::string text = Store().GetString(key, std::to_string(fallback));
  if (auto value = ParseInt64(text)) return *value;
  WarnUnreadable(key, text);
  return fallback;
}

void ProfileStorage::SetInt64(const std::string& key, int64_t value) {
  Store().SetString(key, std::to_string(value));
}

// Cuts off one element per pass. With ',' the text "3,x,,7" gives {3, 7} and sets `dropped` to 1:
// the "x" counts, the blank element does not.
std::vector<int> ProfileStorage::ParseIntList(std::string_view text, char separator, int* dropped) {
  std::vector<int> values;
  if (dropped) *dropped = 0;
  while (!text.empty()) {
    size_t cut = text.find(separator);
    std::string_view element = text.substr(0, cut);
    // The last element has no separator after it. Adding 1 to npos would wrap to 0 and bring the
    // same text back forever.
    text = cut == std::string_view::npos ? std::string_view() : text.substr(cut + 1);
    if (Trim(element).empty()) continue;
    if (auto value = ParseWhole<int>(element))
      values.push_back(*value);
    else if (dropped)
      ++*dropped;
  }
  return values;
}

// The separator must not be a digit or a minus sign, or the text would not split back into the
// same numbers.
std::string ProfileStorage::FormatIntList(const std::vector<int>& values, char separator) {
  std::string text;
  for (int v : values) {
    text += std::to_string(v);
    text += separator;
  }
  return text;
}

std::vector<int> ProfileStorage::GetIntList(const std::string& key, char separator) {
  std::string text = Store().GetString(key, "");
  int dropped = 0;
  auto values = ParseIntList(text, separator, &dropped);
  // Keep what reads: dropping one bad element must not lose the rest of an owned list.
  if (dropped > 0)
    engine::Log::Warn("Profile: \"" + key + "\" holds \"" + text + "\"; ignored " + std::to_string(dropped) +
                      " element(s) that are not whole numbers");
  return values;
}

void ProfileStorage::SetIntList(const std::string& key, const std::vector<int>& values, char separator) {
  Store().SetString(key, FormatIntList(values, separator));
}

std::string ProfileStorage::FormatDay(DateTime day) {
  return std::to_string(day.Day()) + ":" + std::to_string(day.Month()) + ":" + std::to_string(day.Year());
}

// Reads day, month and year in that order. The first two need a colon after them. The third ends
// at a colon or at the end of the text, so "5:3:2024:9" still reads as 5 March 2024.
std::optional<DateTime> ProfileStorage::ParseDay(std::string_view text) {
  int parts[3];
  for (int i = 0; i < 3; ++i) {
    size_t cut = text.find(':');
    if (cut == std::string_view::npos && i < 2) return std::nullopt;
    auto value = ParseWhole<int>(text.substr(0, cut));
    if (!value) return std::nullopt;
    parts[i] = *value;
    text = cut == std::string_view::npos ? std::string_view() : text.substr(cut + 1);
  }
  // The parts go in reversed, year first: "5:3:2024" becomes Make(2024, 3, 5).
  return DateTime::Make(parts[2], parts[1], parts[0]);
}

DateTime ProfileStorage::GetDay(const std::string& key) {
  std::string text = Store().GetString(key, kDefaultDay);
  if (auto day = ParseDay(text)) return *day;
  WarnUnreadable(key, text);
  return DefaultDay();
}

void ProfileStorage::SetDay(const std::string& key, DateTime day) { Store().SetString(key, FormatDay(day)); }

// Two steps can fail, text to integer and integer to moment, and both end in the same warning and
// default.
DateTime ProfileStorage::GetMoment(const std::string& key) {
  std::string text = Store().GetString(key, std::to_string(kDefaultMomentStamp));
  if (auto stamp = ParseInt64(text))
    if (auto moment = DateTime::FromBinary(*stamp)) return *moment;
  WarnUnreadable(key, text);
  return DateTime(kDefaultMomentStamp);
}

void ProfileStorage::SetMoment(const std::string& key, DateTime moment) {
  Store().SetString(key, std::to_string(moment.ToBinary()));
}

}  // namespace game
