#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/managers/SingleInstance.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Stages.h"
#include "profile/PlayerProfile.h"
#include "profile/account/SavingMachine.h"

namespace qv {

class Image;
struct RankingProfile;
struct UserDataObject;

/// Owns the profile in use: loads or creates it, advances and saves it, grants rewards to it, and keeps it in step
/// with the server's copy for the player's account.
class ProfileManager final : public Component, public SingleInstance<ProfileManager> {
public:
    /// Gets the name of a sprite, which is empty when the download failed.
    using PictureCallback = Callback<std::string>;
    /// Gets the account id and the name of a sprite; both are empty when the download failed.
    using AccountPictureCallback = Callback<std::string, std::string>;

    /// The store's entry of the device's profile.
    static constexpr const char* PROFILE_KEY = "SuperFetch";

    /// Ask again rather than keep the answer: a login can replace the profile.
    static std::shared_ptr<PlayerProfile> MyProfile();

    /// Made in a scene change, the profile is loaded over a few frames, and the managers after this one wait for it.
    void OnCreate() override;
    bool IsBeingMade() const override { return m_Opening.IsGoingOn(); }
    void MakeMore() override { m_Opening.Next(); }
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    // The device's profile.
    /// Refuses to start, writing nothing, when the tables are broken or lack a row that the profile needs. These three
    /// run when their stages are run: at once with `RunToEnd`.
    Stages InitProfile();
    Stages CreateOrLoadLocalProfile();
    Stages LoadDataFromPref();
    void CreateNewPlayer();
    /// False when the text is no usable profile; the one in use then stays.
    bool LoadDataToPlayerProfile(const std::string& text);
    void SaveData(bool isCheckCooldown = true);
    static void SaveDataText(const std::string& text);
    /// Keeps the text that `write` makes on another thread, a frame or so later, unless another has been kept since.
    static void SaveDataTextLater(std::function<std::string()> write);
    void UpdateRemoteConfigs();
    void ResetEndlessMode();

    // Rewards.
    /// Grants the package, and answers what was granted.
    static ItemPackage ProcessItemPack(const ItemPackage& pack);
    void OnBuyIAPSuccess(const std::string& productID);

    // The account.
    void LoginFB(Action onLoggedIn = {});
    void LogoutFB();
    static bool IsLoggedInFB();
    static bool IsFacebookLogin() { return IsLoggedInFB(); }
    void ShowFBLoading() {}
    void SynchronizeUserData();
    static bool IsConnectedToData();
    static void SetConnectedToData(int value);
    std::shared_ptr<PlayerProfile> GetCloudUser() const { return m_CloudProfile; }
    void ConfirmCloudAccount();
    void ConfirmLocalProfile();
    void ConfirmNewAccount();

    // The server's copy and the leaderboard.
    bool IsReadyToCloudSave() const;
    void SaveUserDataToCloud();
    void ForceSaveData();
    void SaveDataToServer();
    /// Null while the profile belongs to no account.
    std::shared_ptr<RankingProfile> GetRankingProfile() const;
    static void OnLoadRankingComplete(const std::vector<RankingProfile>& entries, int rank);

    // The pictures of accounts.
    void GetProfilePictureById(const std::string& id, Ref<Image> image);
    void GetProfilePictureById(const std::string& id, Ref<Image> image, PictureCallback callback);
    void GetProfilePictureById(const std::string& id, AccountPictureCallback callback);
    void GetProfilePictureCore(const std::string& address, Ref<Image> image);
    void GetProfilePictureCore(const std::string& address, Ref<Image> image, PictureCallback callback);
    void GetProfilePictureCore(const std::string& address, const std::string& id, AccountPictureCallback callback);

    // Places in the player's folder.
    static std::string CachePath();
    static std::string DataPath();
    static std::string PlayerInfoPath();
    static std::string MatchInfoPath();

    Action m_OnBuySuccess;
    std::shared_ptr<PlayerProfile> m_CloudProfile;  ///< The last copy received from the server.

private:
    /// The creation's work, after the instance is claimed.
    Stages Open();
    void NoteRegion();
    bool TakeIntoUse(std::shared_ptr<PlayerProfile> profile);
    /// Sets `isLoaded`, which must outlive the stages.
    Stages TakeIntoUseInStages(std::shared_ptr<PlayerProfile> profile, bool& isLoaded);
    void FinishReplacing(PlayerProfile& replaced);
    static void KeepReplacedProfile(PlayerProfile& profile);
    static void KeepDamagedText(const std::string& text);
    static void LetGoOnAWorker(std::string text);

    void OnAccountInitialised();
    void OnGameShown(bool isGameShown);
    void OnLoginAnswered();
    void OnLoggedIn();
    void Authenticate();
    void OnAccountInfo(const std::optional<std::string>& rawResult);
    void OnLoadPlayerProfileSuccess(const std::optional<UserDataObject>& record);
    void TakeOverServerCopy(const std::string& text);
    void ContinueWithoutServerCopy();
    void BindToAccount();
    void DownloadPicture(const std::string& address, PictureCallback callback);

    SavingMachine m_SavingMachine;
    /// The creation's work, while it goes on over frames.
    Making m_Opening;
    std::shared_ptr<PlayerProfile> m_LocalProfile;
    std::string m_CurrentRegion;
    Action m_LoginCallback;
    std::string m_FacebookID;
    std::string m_NewUserName;
    float m_TimeScaleWhileCovered = 1;
    /// How many texts of the profile have been kept.
    int m_TextsKept = 0;
};

}  // namespace qv
