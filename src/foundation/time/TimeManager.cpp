/*
 * Runs the game's timers on a UTC clock corrected by one network query, and the hot-time windows
 * and notifications on the device's local clock. Init must run before the timers are read: it
 * measures the offset, loads the stored times, sets each window's opening and schedules the
 * notifications. Setters change a member and, where it must survive a restart, its stored copy;
 * checks compare that member with the present time. A hot-time grant draws a table row and pays
 * through the wallet or a hook. The live instance, hooks, interstitial event and server override
 * are process-wide.
 */
#include "foundation/time/TimeManager.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "foundation/core/Util.h"
#include "foundation/startup/GameManager.h"
#include "foundation/store/SecurityPlayerPrefs.h"
#include "foundation/tables/TableDataManager.h"
#include "foundation/time/DateTimeText.h"
#include "foundation/time/SntpClient.h"
#include "foundation/wallet/PlayerAssetManager.h"

namespace chr = std::chrono;

namespace {

// Keys of saved player data. Renaming one makes Init miss the saved value and take its fallback,
// such as day counter 1.
constexpr const char* kAdRewardCoinKey = "adrewardcoin";
constexpr const char* kAdRewardGiftKey = "adrewardgift";
constexpr const char* kDailyRewardKey = "dailyreward";
constexpr const char* kLastPlayTimeKey = "lastplaytime";
constexpr const char* kHotTimeReward1Key = "hottimereward1";
constexpr const char* kHotTimeReward2Key = "hottimereward2";
constexpr const char* kRateStageKey = "ratestage";
constexpr const char* kDayCounterKey = "daycounter";
constexpr const char* kNotificationKey = "notification";

constexpr int kNotificationId1 = 1;
constexpr int kNotificationId2 = 2;

struct Statics {
    TimeManager* instance = nullptr;
    TimeManager::Hooks hooks;
    GameEvent interstitialEnd;
    std::optional<TimeServerConfig> serverOverride;
};

Statics& TheStatics() {
    static Statics statics;
    return statics;
}

// Cuts to the calendar date, so 23:59 and 00:01 count as different days although two minutes
// apart.
chr::sys_days UtcDate(DateTime t) {
    return chr::floor<chr::days>(t);
}

// A stored UTC time: missing text gives the fallback, unreadable text the earliest date-time.
DateTime ReadUtc(const char* key, DateTime fallback) {
    const std::string text = SecurityPlayerPrefs::GetString(key, "");
    return text.empty() ? fallback : DateTimeText::ParseUtcOrEarliest(text);
}

void StoreUtc(const char* key, DateTime t) {
    SecurityPlayerPrefs::SetString(key, DateTimeText::Format(t));
}

// The day's start hour less one minute: the reward time that opens that day's window.
LocalDateTime WindowOpening(chr::local_days day, int startHour) {
    return day + chr::hours{startHour} - chr::minutes{1};
}

// The local day at `startHour`, or the next day's when that hour has begun (the next fire time).
LocalDateTime NextFireTime(LocalDateTime now, int hour, int startHour) {
    // With startHour 11, 10:59 gives today 11:00, while 11:00 already gives tomorrow 11:00 because
    // 11 < 11 is false.
    const chr::local_days today = chr::floor<chr::days>(now);
    return (hour < startHour ? today : today + chr::days{1}) + chr::hours{startHour};
}

}  // namespace

TimeManager* TimeManager::Instance() {
    return TheStatics().instance;
}

TimeManager::Hooks& TimeManager::hooks() {
    return TheStatics().hooks;
}

GameEvent& TimeManager::InterstitialEndCall() {
    return TheStatics().interstitialEnd;
}

void TimeManager::OverrideTimeServer(std::optional<TimeServerConfig> server) {
    TheStatics().serverOverride = std::move(server);
}

void TimeManager::ResetStatics() {
    Statics& statics = TheStatics();
    statics.instance = nullptr;
    statics.hooks = {};
    statics.interstitialEnd.Clear();
    statics.serverOverride.reset();
}

void TimeManager::Awake() {
    TheStatics().instance = this;
    // The handler captures this, so the token must be kept for OnDestroy; otherwise the event
    // would call into a destroyed object.
    m_interstitialToken = InterstitialEndCall().Subscribe([this] { OnInterstitialEnd(); });
}

void TimeManager::OnDestroy() {
    InterstitialEndCall().Unsubscribe(m_interstitialToken);
    m_interstitialToken = 0;
    // A newer keeper may have woken and taken the slot; only the current holder may empty it.
    if (TheStatics().instance == this)
        TheStatics().instance = nullptr;
}

DateTime TimeManager::Now() const {
    const auto device = chr::floor<chr::milliseconds>(engine::Platform::UtcNow());
    // The offset is signed: 2.5 s adds 2500 ms and -0.25 s takes 250 ms off a device clock that
    // runs ahead.
    return device + chr::milliseconds{std::llround(m_offsetTimeSec * 1000.0)};
}

LocalDateTime TimeManager::LocalNow() {
    const engine::LocalTime t = engine::Platform::LocalNow();
    const chr::year_month_day date{chr::year{t.year}, chr::month{static_cast<unsigned>(t.month)},
                                   chr::day{static_cast<unsigned>(t.day)}};
    return chr::local_days{date} + chr::hours{t.hour} + chr::minutes{t.minute} + chr::seconds{t.second};
}

TimeServerConfig TimeManager::TimeServer() const {
    // The override wins over the scene's own server, and the config file is read only when neither
    // is set. An override with an empty host still counts as set.
    if (TheStatics().serverOverride)
        return *TheStatics().serverOverride;
    return m_timeServer ? *m_timeServer : TimeServerConfig::Load();
}

void TimeManager::QueryNetworkTime() {
    m_netTime = SntpClient::Query(TimeServer());
    // Cleared first, so a failed query leaves Now() equal to the device clock rather than keeping
    // an older correction.
    m_offsetTimeSec = 0;
    if (m_netTime && *m_netTime > kEarliestDateTime) {
        const auto device = engine::Platform::UtcNow();
        // Server minus device: 12:00:05 against 12:00:00 gives 5.0, which Now() adds back.
        m_offsetTimeSec = chr::duration<double>(*m_netTime - device).count();
    } else {
        Util::Debug::LogWarning("TimeManager: no network time, using the device clock");
    }
}

void TimeManager::Init() {
    QueryNetworkTime();
    // The interstitial gap starts counting here, so IsAdTime stays false for the first 120
    // seconds. The query has to come first because Now() uses its offset.
    m_adTime = Now();

    const DateTime now = Now();
    // The fallbacks decide what a new player sees. A cool-down ending now is already over, the
    // earliest date makes the daily reward count as never taken, and a last play time of now keeps
    // the day counter at 1 on the first day.
    m_adRewardCoin = ReadUtc(kAdRewardCoinKey, now);
    m_adRewardGift = ReadUtc(kAdRewardGiftKey, now);
    m_dailyReward = ReadUtc(kDailyRewardKey, kEarliestDateTime);
    m_rateStage = SecurityPlayerPrefs::GetInt(kRateStageKey, 24);
    m_lastPlayTime = ReadUtc(kLastPlayTimeKey, now);
    m_dayCounter = SecurityPlayerPrefs::GetInt(kDayCounterKey, 1);
    m_notification = SecurityPlayerPrefs::GetInt(kNotificationKey, 1) == 1;
    m_adRemove = 0;

    const LocalDateTime local = LocalNow();
    const int hour = engine::Platform::LocalNow().hour;
    const chr::local_days today = chr::floor<chr::days>(local);
    for (int number : {1, 2}) {
        const Window window = *HotWindow(number);
        const std::string text = SecurityPlayerPrefs::GetString(window.key, "");
        // For an 11 to 13 window, a first start at 12:00 gives today 10:59, so the reward can be
        // claimed at once. A start at 09:00 gives tomorrow 10:59, so even 11:30 today pays nothing
        // in that run.
        if (text.empty()) {
            // Not stored until the first grant: a start outside the window waits for tomorrow's.
            const chr::local_days day =
                InWindow(hour, window.start, window.end) ? today : today + chr::days{1};
            *window.rewardTime = WindowOpening(day, window.start);
        } else {
            *window.rewardTime = DateTimeText::ParseLocalOrEarliest(text);
        }
    }

    Initialize_Notification();
}

// Cool-downs.

void TimeManager::SetAdCoinCoolTime() {
    // The end of the cool-down is stored, not its start, so a later change of COOL_TIME_COIN does
    // not affect one already running.
    m_adRewardCoin = Now() + chr::seconds{COOL_TIME_COIN};
    StoreUtc(kAdRewardCoinKey, m_adRewardCoin);
}

chr::milliseconds TimeManager::GetAdCoinCoolTime() const {
    return m_adRewardCoin - Now();
}

bool TimeManager::IsAdCoinCoolTime() const {
    // Strictly greater: at the exact end moment the remaining time is zero and the ad is available
    // again.
    return GetAdCoinCoolTime() > chr::milliseconds::zero();
}

void TimeManager::SetAdGiftCoolTime() {
    m_adRewardGift = Now() + chr::seconds{COOL_TIME_GIFT};
    StoreUtc(kAdRewardGiftKey, m_adRewardGift);
}

chr::milliseconds TimeManager::GetAdGiftCoolTime() const {
    return m_adRewardGift - Now();
}

bool TimeManager::IsAdGiftCoolTime() const {
    return GetAdGiftCoolTime() > chr::milliseconds::zero();
}

// Daily reward and day counter.

void TimeManager::SetDailyReward() {
    m_dailyReward = Now();
    StoreUtc(kDailyRewardKey, m_dailyReward);
}

bool TimeManager::IsDailyReward() const {
    // The device clock can be set by hand: without network time nobody gets a daily reward.
    if (!m_netTime)
        return false;
    // Dates are compared, not 24 hours: a reward taken at 23:50 UTC is due again at 00:00 UTC. Any
    // different date counts, an earlier one too.
    return UtcDate(Now()) != UtcDate(m_dailyReward);
}

int TimeManager::GetDayCounter() {
    const DateTime now = Now();
    // This getter also writes. The first call on a new UTC date moves the last play time and adds
    // one, however many days were skipped; later calls that day change nothing.
    if (UtcDate(m_lastPlayTime) != UtcDate(now)) {
        m_lastPlayTime = now;
        StoreUtc(kLastPlayTimeKey, m_lastPlayTime);
        m_dayCounter += 1;
        SecurityPlayerPrefs::SetInt(kDayCounterKey, m_dayCounter);
    }
    // The stored count keeps growing past the limit: 30 is returned as 30, the next played day
    // stores 31 and returns 0.
    return m_dayCounter > m_dayCounterMax ? 0 : m_dayCounter;
}

// Ads and rating.

void TimeManager::SetAdRemove(bool bReset) {
    if (bReset) {
        // Nothing in this class clears the flag again, so later interstitials still count but
        // IsAdRemove stays false.
        m_noShowAdRemove = true;
        m_adRemove = 0;
    } else {
        m_adRemove += 1;
    }
}

bool TimeManager::IsAdRemove() const {
    // Strictly greater than 10, so the offer first becomes due after the eleventh counted
    // interstitial.
    return !m_noShowAdRemove && m_adRemove > kAdRemoveAfter;
}

void TimeManager::SetRateStage() {
    // The threshold moves from its old value, not from the stage reached: 24, then 74, then 124.
    m_rateStage += kRateStageStep;
    SecurityPlayerPrefs::SetInt(kRateStageKey, m_rateStage);
}

bool TimeManager::IsRateStage(int currentStage) const {
    return currentStage >= m_rateStage;
}

bool TimeManager::IsAdTime() const {
    return Now() - m_adTime > chr::seconds{kAdGapSeconds};
}

void TimeManager::SetAdTime() {
    m_adTime = Now();
}

// Hot time.

std::optional<TimeManager::Window> TimeManager::HotWindow(int window) {
    // The result points at this object's reward-time member, so writing through rewardTime changes
    // the keeper itself. Do not keep a Window longer than the keeper lives.
    if (window == 1)
        return Window{HOT_TIME1_START, HOT_TIME1_END, kHotTimeReward1Key, &m_hotTimeReward1};
    if (window == 2)
        return Window{HOT_TIME2_START, HOT_TIME2_END, kHotTimeReward2Key, &m_hotTimeReward2};
    return std::nullopt;
}

std::optional<TimeManager::Window> TimeManager::WindowAt(int hour) {
    // Should the scene's hours overlap, window 1 wins because it is tested first.
    for (int number : {1, 2}) {
        const Window window = *HotWindow(number);
        if (InWindow(hour, window.start, window.end))
            return window;
    }
    return std::nullopt;
}

LocalDateTime TimeManager::HotTimeRewardTime(int window) const {
    return window == 1 ? m_hotTimeReward1 : m_hotTimeReward2;
}

bool TimeManager::IsHotTime() const {
    const int hour = engine::Platform::LocalNow().hour;
    return InWindow(hour, HOT_TIME1_START, HOT_TIME1_END) || InWindow(hour, HOT_TIME2_START, HOT_TIME2_END);
}

void TimeManager::HotTimeReward() {
    const std::optional<Window> window = WindowAt(engine::Platform::LocalNow().hour);
    if (!window)
        return;
    const LocalDateTime now = LocalNow();
    // The stored opening lies one minute before the start hour, so this test already passes at
    // 11:00:00 sharp. A claim at 12:15 against today 10:59 pays and moves the time to tomorrow
    // 10:59; another at 12:40 stops here.
    if (now <= *window->rewardTime)
        return;  // this window has paid out today
    *window->rewardTime = WindowOpening(chr::floor<chr::days>(now) + chr::days{1}, window->start);
    // The new opening is kept in memory and in the store before the grant runs, so neither a
    // second call nor a restart can claim the same window twice.
    SecurityPlayerPrefs::SetString(window->key, DateTimeText::Format(*window->rewardTime));
    GrantHotTimeReward();
}

void TimeManager::GrantHotTimeReward() {
    const TableDataManager* tables = TableDataManager::Instance();
    // The draw below indexes the list, so it needs at least one row.
    if (!tables || tables->m_FreeRewardlist.empty()) {
        Util::Debug::LogError("TimeManager: the free-reward table has no rows");
        return;
    }
    const auto& rows = tables->m_FreeRewardlist;
    const FreeReward& row = rows[static_cast<size_t>(
        engine::Engine::Current().CosmeticRandom().Range(0, static_cast<int>(rows.size())))];
    const Hooks& hook = hooks();
    RewardNotice notice{kRewardTitleText, kRewardNoticeText, row.reward, {}, -1};

    // Type 0 pays coins and type 1 a tool; a row of another type pays nothing and opens no window.
    if (row.type == 0) {
        if (hook.goldSetting)
            hook.goldSetting(row.reward);
        else
            PlayerAssetManager::Instance().AddCoin(row.reward, true);
        notice.imageName = "gold_02";
    } else if (row.type == 1) {
        // The tool kind comes from the player's stored row index; a stale index falls back to the draw.
        const GameManager* manager = GameManager::Instance();
        const int index = manager ? manager->m_GameData.FreeRewardnowindex : -1;
        const bool indexed = index >= 0 && index < static_cast<int>(rows.size());
        // Table kinds count from 1 and wallet tools from 0: kind 3 becomes tool 2, while kind 0
        // becomes -1, which AddItem refuses.
        const int itemIdx = (indexed ? rows[static_cast<size_t>(index)] : row).kind - 1;
        if (!PlayerAssetManager::Instance().AddItem(itemIdx, 1)) {
            Util::Debug::LogError("TimeManager: free-reward row names no tool");
            return;
        }
        notice.itemIdx = itemIdx;
    } else {
        return;
    }
    if (hook.openOneButtonWindow)
        hook.openOneButtonWindow(notice);
}

// Notifications.

void TimeManager::SetNotification(bool bNoti) {
    m_notification = bNoti;
    SecurityPlayerPrefs::SetInt(kNotificationKey, bNoti ? 1 : 0);
    Initialize_Notification();
}

void TimeManager::Initialize_Notification() {
    const engine::LocalTime device = engine::Platform::LocalNow();
    const LocalDateTime local = LocalNow();
    const chr::seconds offset{device.utcOffsetSeconds};
    // Fire times are worked out on the wall clock but scheduled in UTC: with an offset of 7200
    // seconds, 11:00 local becomes 09:00 UTC.
    auto toUtc = [offset](LocalDateTime t) {
        return chr::system_clock::time_point{t.time_since_epoch() - offset};
    };
    const auto fire1 = toUtc(NextFireTime(local, device.hour, HOT_TIME1_START));
    const auto fire2 = toUtc(NextFireTime(local, device.hour, HOT_TIME2_START));

    engine::Notifications& service = engine::Platform::LocalNotifications();
    if (!m_notification) {
        service.CancelAll();
        // Forgetting the channel makes the next switch-on register it again.
        m_channelRegistered = false;
        return;
    }
    if (!m_channelRegistered) {
        // Written straight to the platform log, not through the switchable gate.
        engine::EngineLog::Info("RegisterNotificationChannel");
        // Keeps the service's answer, so a failed registration is tried again on the next call.
        m_channelRegistered = service.CreateChannel({kChannelId, kChannelId});
    }
    // Init and every switch-on come through here, so earlier requests are removed before the two
    // are scheduled anew.
    service.CancelAll();

    const TableDataManager* tables = TableDataManager::Instance();
    // Without tables the notifications are still scheduled, only with empty texts.
    const std::string title = tables ? tables->GetLocalizeText(kNotificationTitleText) : std::string();
    const std::string body = tables ? tables->GetLocalizeText(kNotificationBodyText) : std::string();
    for (const auto& [id, fireAt] :
         {std::pair{kNotificationId1, fire1}, std::pair{kNotificationId2, fire2}}) {
        engine::Notifications::Request request;
        request.id = id;
        request.channelId = kChannelId;
        request.title = title;
        request.text = body;
        request.fireAt = fireAt;
        request.repeatInterval = chr::hours{24};
        service.Schedule(request);
    }
}
