// Ad adapters: names, equality and the conversions that look an adapter up in the authored list.
#include <gtest/gtest.h>

#include <string>

#include "services/ads/ad_adapter.hpp"
#include "services/ads/ad_adapter_list.hpp"
#include "services/ads/ads_test_support.hpp"
#include "services/ads/clipboard_extensions.hpp"
#include "services/model/invalid_cast_exception.hpp"

namespace zarn::ads::testing {
namespace {

class AdAdapters : public AdsTest {};

TEST_F(AdAdapters, WithOnlyEmptyListedEveryLookupGivesEmpty) {
    Boot("ads_without_adapters");
    ASSERT_NE(AdAdapterList::Instance(), nullptr);
    EXPECT_EQ(AdAdapterList::Instance()->Adapters(), std::vector<AdAdapter>{AdAdapter::Empty});
    EXPECT_EQ(AdAdapter::FromString("x"), AdAdapter::Empty);
    EXPECT_EQ(static_cast<std::int32_t>(AdAdapter::Empty), 0);
    // An adapter that isn't listed converts to the list's length, one past the last position. This
    // list holds Empty alone, so the result is 1; with two entries it would be 2.
    EXPECT_EQ(static_cast<std::int32_t>(AdAdapter("x")), 1) << "not listed: the list's length";
    EXPECT_EQ(AdAdapter::Empty.DisplayName(), "Empty");
}

TEST_F(AdAdapters, TheAuthoredListFollowsEmptyAndPositionsConvertBothWays) {
    AdAdapterList* list = AdAdapterList::Instance();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Adapters(), (std::vector<AdAdapter>{AdAdapter::Empty, AdAdapter("adnet")}));
    EXPECT_EQ(AdAdapterList::Instance(), list) << "loaded once";
    EXPECT_EQ(list->AdapterWithId("adnet"), AdAdapter("adnet"));
    EXPECT_EQ(list->AdapterWithId("AdNet"), AdAdapter::Empty) << "ids compare exactly";

    const AdAdapter adnet = AdAdapter::FromString("adnet");
    EXPECT_EQ(adnet.DisplayName(), "adnet");
    EXPECT_EQ(static_cast<std::string>(adnet), "adnet");
    // adnet stands second, after Empty, so it converts to 1 and FromInt32(1) finds the same
    // adapter again. Equality and hash follow the id: a separately built AdAdapter("adnet")
    // matches both.
    EXPECT_EQ(static_cast<std::int32_t>(adnet), 1);
    EXPECT_EQ(AdAdapter::FromInt32(1), adnet);
    EXPECT_EQ(AdAdapter::FromInt32(0), AdAdapter::Empty);
    EXPECT_NE(adnet, AdAdapter::Empty);
    EXPECT_EQ(adnet.GetHashCode(), AdAdapter("adnet").GetHashCode());

    // With two entries only positions 0 and 1 exist. 2 is the first past the end and also the
    // number an unlisted adapter converts to, so that number can't be turned back into an adapter.
    for (const std::int32_t index : {5, 2, -1}) {
        try {
            (void)AdAdapter::FromInt32(index);
            // Reached only when nothing was thrown. The failure is non-fatal, so the remaining
            // indices are still tried.
            ADD_FAILURE() << index << " converted";
        } catch (const analytics::InvalidCastException& e) {
            EXPECT_EQ(e.message(), "Invalid cast from index " + std::to_string(index) + " to AdAdapter");
        }
    }
}

TEST_F(AdAdapters, CopyToClipboardPutsTheTextOnTheEnginesClipboard) {
    ClipboardExtensions::CopyToClipboard("adnet 7.1");
    EXPECT_EQ(harness->engine().application().clipboard_text(), "adnet 7.1");
}

}  // namespace
}  // namespace zarn::ads::testing
