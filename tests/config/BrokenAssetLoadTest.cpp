// Broken economy assets on disk: the loaders the model calls refuse them with
// the asset's path and field, so nothing is built from a half-valid data set.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "config/expeditions/ExpeditionConfig.h"
#include "config/factories/FactoryConfig.h"
#include "config/factories/FactoryManagerOfferConfig.h"
#include "config/inspirations/FlagInspirationConfig.h"
#include "config/products/ProductConfig.h"
#include "engine/data/Paths.h"
#include "engine/data/Resources.h"

using namespace Game::Core;

namespace {

// Asset files under a scratch assets root, which is the root while the object lives.
class ScratchAssets {
public:
    // Writes each text below the scratch root, so the path "Data/Configs/Products/A" becomes
    // "Resources/Data/Configs/Products/A.json", and then switches the assets root there. The
    // former root is saved before the switch. One folder serves every object, so two must not live
    // at the same time.
    explicit ScratchAssets(const std::vector<std::pair<std::string, std::string>>& files)
        : oldRoot_(Engine::Paths::AssetsRoot()),
          root_(std::filesystem::path(Engine::Paths::PersistentDataPath()) / "broken-assets") {
        // Files left by a run that ended early would otherwise be loaded along with this case's
        // own, since the loaders read whole folders.
        std::filesystem::remove_all(root_);
        for (const auto& [path, text] : files) {
            const auto file = root_ / "Resources" / (path + ".json");
            std::filesystem::create_directories(file.parent_path());
            // The temporary stream is closed at the end of the statement, so the text is on disk
            // before a loader reads it.
            std::ofstream(file) << text;
        }
        Engine::Paths::SetAssetsRoot(root_.string());
        // The cases reuse the same asset paths with different text, so an asset cached earlier
        // could hide the new file.
        Engine::Resources::ClearCache();
    }
    // Puts the former root back and empties the cache, so later loads do not get assets from the
    // scratch folder.
    ~ScratchAssets() {
        Engine::Paths::SetAssetsRoot(oldRoot_);
        Engine::Resources::ClearCache();
        std::filesystem::remove_all(root_);
    }
    // Not copyable: the destructor of a copy would switch the root back and delete the files while
    // the other object still needs them.
    ScratchAssets(const ScratchAssets&) = delete;
    ScratchAssets& operator=(const ScratchAssets&) = delete;

private:
    std::string oldRoot_;
    std::filesystem::path root_;
};

// Builds a small product that passes by default. Recipe and research are pasted in as raw JSON, so
// they must be complete arrays: Product(1) ends in "Recipe":[],"Research":[]}.
std::string Product(int id, const std::string& recipe = "[]", const std::string& research = "[]") {
    return R"({"Id":)" + std::to_string(id) + R"(,"ProductionCount":1,"ProductionTime":2,"Recipe":)" +
           recipe + R"(,"Research":)" + research + "}";
}

// The offer and its manager carry separate Ids so that a case can make them differ.
// ManagerOffer(2, 2) is sound, while ManagerOffer(2, 3) breaks the rule that they match.
std::string ManagerOffer(int id, int managerId) {
    return R"({"Id":)" + std::to_string(id) + R"(,"ManagerConfig":{"Id":)" + std::to_string(managerId) +
           R"(,"MaximumLevel":5,"BaseExperience":10}})";
}

// The expedition names product 1, which is why the expedition cases also write a product with that
// Id.
std::string Expedition(int id, int time = 30) {
    return R"({"ExpeditionId":)" + std::to_string(id) + R"(,"Time":)" + std::to_string(time) +
           R"(,"Products":[{"ProductId":1,"Count":10}]})";
}

// The price is text placed in the JSON as it stands, so a case can pass "-20" without a builder of
// its own.
std::string Inspiration(int id, const std::string& price = "20") {
    return R"({"Id":)" + std::to_string(id) + R"(,"BonusType":2,"Value":1.0,"Duration":1800,"Price":)" + price + "}";
}

// Builds a factory with one merchant offer, whose Id has to equal that of the merchant inside it.
// Factory(1, 4) is the broken form.
std::string Factory(int offerId, int merchantId) {
    return R"({"Production":{"CoefUpgradePrice":1.1},"Merchants":[{"Id":)" + std::to_string(offerId) +
           R"(,"MerchantConfig":{"Id":)" + std::to_string(merchantId) + "}}]}";
}

// Returns the message of an AssetError, or an empty string if the load succeeds, which lets sound
// and broken cases share one path. Other exceptions are not caught.
std::string ErrorOf(const std::function<void()>& load) {
    try {
        load();
    } catch (const Engine::AssetError& e) {
        return e.what();
    }
    return "";
}

// Each case writes its own files, runs one loader and looks at the message. Every loader also has
// a sound case, which shows that the builders' plain output passes and that the broken cases fail
// for the value they change.
TEST(BrokenAssetLoadTest, EachLoaderNamesTheAssetAndTheField) {
    const std::string products = "Data/Configs/Products/";
    const std::string offers = "Data/Configs/Factory/ManagerOffers/";
    const std::string factory = "Data/Configs/Factory/FactoryConfig";
    auto loadProducts = [] { Products::Data::ProductConfig::LoadAll(); };
    auto loadOffers = [] { Factories::Data::FactoryManagerOfferConfig::LoadAll(); };
    auto loadFactory = [] { Factories::Data::FactoryConfig::Load(); };
    const std::string expeditions = "Data/Configs/Expeditions/";
    const std::string inspirations = "Data/Configs/Inspiration/";
    // The products are loaded first, as the expedition loader takes them as its argument. A broken
    // product would therefore be reported before an expedition is looked at.
    auto loadExpeditions = [] {
        Game::Data::Config::ExpeditionConfig::LoadAll(Products::Data::ProductConfig::LoadAll());
    };
    auto loadInspirations = [] { Inspirations::Data::FlagInspirationConfig::LoadAll(); };
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;
        std::function<void()> load;
        // Otherwise a part of the message, not all of it. A case may stop early, as the one with
        // the time 1e999 does after the asset's path, because that number is beyond the range of a
        // double (about 1.8e308).
        std::string expected;  // "" when the assets are sound
    };
    // Ids have to run without gaps, and a gap is reported for the folder: with products 1 and 3,
    // neither file is at fault for the missing 2. A recipe may only name a lower Id, so product 2
    // may use product 1 but not the other way round. Of two assets with one Id, the later is
    // reported.
    const std::vector<Case> cases = {
        {"sound catalogue",
         {{products + "A", Product(1)}, {products + "B", Product(2, R"([{"ProductId":1,"Count":2}])")}},
         loadProducts,
         ""},
        {"duplicate product id",
         {{products + "A", Product(1)}, {products + "B", Product(1)}},
         loadProducts,
         "Broken asset \"" + products + "B\": ProductConfig.Id: the Id 1 is also used by \"" + products +
             "A\""},
        {"recipe names a higher id",
         {{products + "A", Product(1, R"([{"ProductId":2,"Count":1}])")}, {products + "B", Product(2)}},
         loadProducts,
         "Broken asset \"" + products + "A\": ProductConfig.Recipe[0].ProductId: names product 2"},
        {"research names a missing id",
         {{products + "A", Product(1)}, {products + "B", Product(2, "[]", R"([{"ProductId":5,"Type":2}])")}},
         loadProducts,
         "Broken asset \"" + products + "B\": ProductConfig.Research[0].ProductId: no product has the Id 5"},
        {"sound offers",
         {{offers + "M1", ManagerOffer(1, 1)}, {offers + "M2", ManagerOffer(2, 2)}},
         loadOffers,
         ""},
        {"manager offer id differs",
         {{offers + "M1", ManagerOffer(1, 1)}, {offers + "M2", ManagerOffer(2, 3)}},
         loadOffers,
         "Broken asset \"" + offers +
             "M2\": FactoryManagerOfferConfig.Id: the offer Id 2 differs from its "
             "manager's Id 3"},
        {"duplicate manager offer id",
         {{offers + "M1", ManagerOffer(1, 1)}, {offers + "M2", ManagerOffer(1, 1)}},
         loadOffers,
         "Broken asset \"" + offers + "M2\": FactoryManagerOfferConfig.Id: the offer Id 1 is also used"},
        {"a deleted product in the middle: the folder is named",
         {{products + "A", Product(1)}, {products + "C", Product(3)}},
         loadProducts,
         "Broken asset \"" + products + "\": ProductConfig.Id: no product has the Id 2"},
        {"a negative sell price",
         {{products + "A", R"({"Id":1,"ProductionCount":1,"ProductionTime":2,"SellPrice":-4})"}},
         loadProducts,
         "Broken asset \"" + products + "A\": ProductConfig.SellPrice: must be a number of 0 or more"},
        {"a production time out of range",
         {{products + "A", R"({"Id":1,"ProductionCount":1,"ProductionTime":1e999})"}},
         loadProducts,
         "Broken asset \"" + products + "A\""},
        {"a deleted manager offer",
         {{offers + "M1", ManagerOffer(1, 1)}, {offers + "M3", ManagerOffer(3, 3)}},
         loadOffers,
         "Broken asset \"" + offers + "\": FactoryManagerOfferConfig.Id: no manager offer has the Id 2"},
        {"a manager offer with a negative price",
         {{offers + "M1", R"({"Id":1,"PaymentData":{"PaymentType":1,"Price":-100},"ManagerConfig":{"Id":1}})"}},
         loadOffers,
         "Broken asset \"" + offers + "M1\": FactoryManagerOfferConfig.PaymentData.Price: must be a number of 0 or more"},
        {"sound expeditions",
         {{products + "A", Product(1)}, {expeditions + "E2", Expedition(2)}, {expeditions + "E3", Expedition(3)}},
         loadExpeditions,
         ""},
        {"a deleted expedition in the middle of the chain",
         {{products + "A", Product(1)}, {expeditions + "E2", Expedition(2)}, {expeditions + "E4", Expedition(4)}},
         loadExpeditions,
         "Broken asset \"" + expeditions + "\": ExpeditionConfig.ExpeditionId: no expedition has the Id 3"},
        {"an expedition under way for a negative time",
         {{products + "A", Product(1)}, {expeditions + "E2", Expedition(2, -30)}},
         loadExpeditions,
         "Broken asset \"" + expeditions + "E2\": ExpeditionConfig.Time: must be a number of 0 or more"},
        {"sound inspirations",
         {{inspirations + "I1", Inspiration(1)}, {inspirations + "I2", Inspiration(2)}},
         loadInspirations,
         ""},
        {"a deleted inspiration",
         {{inspirations + "I1", Inspiration(1)}, {inspirations + "I3", Inspiration(3)}},
         loadInspirations,
         "Broken asset \"" + inspirations + "\": FlagInspirationConfig.Id: no inspiration has the Id 2"},
        {"an inspiration with a negative price",
         {{inspirations + "I1", Inspiration(1, "-20")}},
         loadInspirations,
         "Broken asset \"" + inspirations + "I1\": FlagInspirationConfig.Price: must be a number of 0 or more"},
        {"sound factory", {{factory, Factory(1, 1)}}, loadFactory, ""},
        {"merchant offer id differs",
         {{factory, Factory(1, 4)}},
         loadFactory,
         "Broken asset \"" + factory +
             "\": FactoryConfig.Merchants[0].Id: the offer Id 1 differs from its "
             "merchant's Id 4"},
    };
    for (const auto& c : cases) {
        // Lives for one round of the loop, so the load below sees this case's files alone and the
        // next case starts from an empty folder.
        ScratchAssets assets(c.files);
        const std::string error = ErrorOf(c.load);
        // Sound cases need an exact comparison, because find() with an empty string succeeds on
        // every text and would let an error pass unnoticed.
        if (c.expected.empty())
            EXPECT_EQ(error, "") << c.name;
        else
            EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
    }
}

}  // namespace
