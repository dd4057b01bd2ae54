#pragma once
#include <string>

// How a key's value is kept in the store.
enum class PrefEncoding {
    EncryptedInt,   // SetInt: decimal text, sealed
    EncryptedBool,  // SetBool: 1 or 0, sealed
    EncryptedText,  // SetString: sealed
    PlainText,      // SetString with encryption off: downloaded documents
    PlainNumber,    // SetDouble: round-trip decimal text
    PlainInt,       // the store's own integer
    Unknown,        // names chosen elsewhere (radio groups)
};

// The names of every key the game keeps, and the encoding each one uses.
class PrefKeys {
public:
    static constexpr const char* CURRENCY = "coins";
    static constexpr const char* CURRENT_LEVEL = "current_level";

    static constexpr const char* UNLOCKED_LEVEL = "unlocked_level";
    static constexpr const char* SOUND_ENABLED = "sound_enabled";
    static constexpr const char* MUSIC_ENABLED = "music_enabled";
    static constexpr const char* RATE_GAME = "rate_game";
    static constexpr const char* ASK_RATE_TIME = "ask_rate_time";
    static constexpr const char* REMOVE_ADS = "remove_ads";
    static constexpr const char* VIDEO_CLICK = "videoclick";
    static constexpr const char* LEVEL_CANON = "levelCanon";
    // The settings dialog's choices.
    static constexpr const char* MUSIC_VOLUME = "music_volume";
    static constexpr const char* EFFECTS_VOLUME = "effects_volume";
    static constexpr const char* FULLSCREEN = "fullscreen";
    static constexpr const char* RELAXED_SPEED = "relaxed_speed";
    static constexpr const char* AIM_GUIDE = "aim_guide";
    static constexpr const char* HIGH_CONTRAST_BALLS = "high_contrast_balls";
    static constexpr const char* REDUCED_FLASHING = "reduced_flashing";
    static constexpr const char* ANALYTICS_ENABLED = "analytics_enabled";
    // Where the window was, for the next start.
    static constexpr const char* WINDOW_X = "window_x";
    static constexpr const char* WINDOW_Y = "window_y";
    static constexpr const char* WINDOW_WIDTH = "window_width";
    static constexpr const char* WINDOW_HEIGHT = "window_height";

    static std::string NumStarLevel(int level);
    static std::string BestScoreLevel(int level);
    // Set while the level's best stars were earned at relaxed speed.
    static std::string RelaxedStarLevel(int level);
    static std::string NumAttemptLevel(int level);
    static std::string ShowTipLevel(int level);
    static std::string BoosterCountBadge(int boosterId);
    static std::string GuideDone(const std::string& guideTypeName);
    static std::string ActionTime(const std::string& action);
    static std::string GameConfig(const std::string& versionApi);
    static std::string Promotes(const std::string& versionApi);
    static std::string Rewarded(const std::string& package);
    static std::string ClickedInstall(const std::string& package);

    static PrefEncoding EncodingOf(const std::string& key);
};
