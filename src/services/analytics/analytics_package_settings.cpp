/*
 * Merges one set of package settings over another, field by field, under two rules: numbers must
 * be positive to count, flags are copied as they are.
 */
#include "services/analytics/analytics_package_settings.hpp"

namespace zarn::analytics {

namespace {

// Zero or a negative number leaves the target alone: with a target of 60, an other of 0 keeps 60
// and 30 gives 30.
template <class N>
void TakeIfPositive(N& target, N other) {
    if (other > 0) target = other;
}

}  // namespace

void AnalyticsPackageSettings::MergeSettings(const AnalyticsPackageSettings& other) {
    TakeIfPositive(WebRequestTimeoutSeconds, other.WebRequestTimeoutSeconds);
    TakeIfPositive(SessionTimeoutSeconds, other.SessionTimeoutSeconds);
    TakeIfPositive(AutoFlushDelayInSeconds, other.AutoFlushDelayInSeconds);
    TakeIfPositive(ChunkSizeThresholdKB, other.ChunkSizeThresholdKB);
    TakeIfPositive(StorageLimitKB, other.StorageLimitKB);
    TakeIfPositive(EngagementTrackingIntervalInSeconds, other.EngagementTrackingIntervalInSeconds);
    UseCompressionForFlush = other.UseCompressionForFlush;
    UseEncryptionForStorage = other.UseEncryptionForStorage;
}

}  // namespace zarn::analytics
