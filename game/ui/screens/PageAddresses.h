#pragma once

namespace game::page_addresses {

/// The game's page in the store (the rating request and the about panel open it).
inline constexpr const char* kStore = "https://play.google.com/store/apps/details?id=com.tidewick.fishing";
/// The game's social page.
inline constexpr const char* kSocial = "https://www.facebook.com/tidewickgame";
/// The privacy policy and the terms of service.
inline constexpr const char* kPrivacy = "https://tidewick.example.com/privacy";
inline constexpr const char* kTerms = "https://tidewick.example.com/terms";

} // namespace game::page_addresses
