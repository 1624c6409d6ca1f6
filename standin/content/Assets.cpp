/*
 * Holds the fixed table of tradable things, 48 rows in 12 themes, from which World.cpp makes its
 * instruments. The boards there pick rows by theme and keep the order they have here, so a row's
 * place decides the instrument numbers. The table is built on the first call and handed out by
 * reference. Instruments keep pointers to the rows, so the vector must not change while the
 * program runs. A row's text names the unit of its number where that is not obvious: 7.2 dollars
 * buy a thousand yen, not one.
 */
#include "standin/content/World.h"

namespace vq::standin {

// Four to a theme. Every company is invented. The tutorial asks for the first logo by its file name.
const std::vector<Asset>& assets() {
    // Stored positions hold instrument numbers, so inserting, removing or swapping rows shifts
    // them. Pluckbot is the first row of the first category's theme and so becomes instrument 1,
    // which a mission asks for by number. A race takes the first two rows of its theme, so Tech
    // Derby sets Pluckbot against Puffstack. An up-or-down board pairs its rows with four
    // durations in turn, so tech, food, resources and currencies must not grow past four rows
    // while they have such a board.
    static const std::vector<Asset> all = {
        {"tech", "Pluckbot", "apple.png", 100, "Builds robots that pick fruit without a bruise."},
        {"tech", "Puffstack", "logo_puffstack.png", 64, "Keeps everybody's holiday pictures in the cloud."},
        {"tech", "Chipwick", "logo_chipwick.png", 212, "Bakes the chips inside nearly everything."},
        {"tech", "Findlewink", "logo_findlewink.png", 148, "A search engine that even finds your keys."},

        {"food", "Bunderful", "logo_bunderful.png", 38, "Burgers so tall that they need a permit."},
        {"food", "Fizzwhistle", "logo_fizzwhistle.png", 52, "The soda with the loudest bubbles."},
        {"food", "Slice Sprint", "logo_slicesprint.png", 27, "Pizza at your door before you hang up."},
        {"food", "Scoopaloo", "logo_scoopaloo.png", 19, "Ice cream in ninety-nine flavours."},

        {"resources", "Gold", "logo_gold.png", 940, "The metal that traders run to on a stormy day."},
        {"resources", "Silver", "logo_silver.png", 24, "Gold's livelier little sister."},
        {"resources", "Oil", "logo_oil.png", 82, "Crude oil, priced by the barrel."},
        {"resources", "Wheat", "logo_wheat.png", 61, "The world's daily bread, priced by the sack."},

        {"banks", "Oinkwell", "logo_oinkwell.png", 44, "The savings bank that never needs a hammer."},
        {"banks", "Pillarby", "logo_pillarby.png", 131, "An old bank with very thick walls."},
        {"banks", "Swipesy", "logo_swipesy.png", 87, "Payment cards for people in a hurry."},
        {"banks", "Brollyguard", "logo_brollyguard.png", 58, "Insurance for every rainy day."},

        {"media", "Reelmoose", "logo_reelmoose.png", 73, "A film studio that loves a sequel."},
        {"media", "Joybonk", "logo_joybonk.png", 46, "Video games that are hard to put down."},
        {"media", "Tunewhirl", "logo_tunewhirl.png", 33, "All the music, all the time."},
        {"media", "Tellytop", "logo_tellytop.png", 118, "Nine hundred channels and something on."},

        {"travel", "Zoomgull", "logo_zoomgull.png", 41, "An airline with room for your knees."},
        {"travel", "Driftaloft", "logo_driftaloft.png", 29, "Balloon trips to wherever the wind goes."},
        {"travel", "Palmdoze", "logo_palmdoze.png", 96, "Beach hotels with a hammock in every room."},
        {"travel", "Jollykeel", "logo_jollykeel.png", 55, "Sailing holidays, dry socks included."},

        {"health", "Pillabee", "logo_pillabee.png", 67, "Medicine that does not taste of medicine."},
        {"health", "Thumpwell", "logo_thumpwell.png", 154, "Clinics that keep hearts in time."},
        {"health", "Grinnity", "logo_grinnity.png", 36, "Toothpaste for a winning smile."},
        {"health", "Heftyhop", "logo_heftyhop.png", 22, "Gyms that are full every January."},

        {"energy", "Sunnywatt", "logo_sunnywatt.png", 48, "Turns fine weather into electricity."},
        {"energy", "Gustmill", "logo_gustmill.png", 35, "Wind farms along the northern coasts."},
        {"energy", "Zapperton", "logo_zapperton.png", 109, "Runs the power lines of half a continent."},
        {"energy", "Emberloo", "logo_emberloo.png", 71, "Keeps homes warm and kettles boiling."},

        {"currencies", "Euro", "logo_euro.png", 1.12, "The euro, priced in dollars."},
        {"currencies", "Pound", "logo_pound.png", 1.34, "The British pound, priced in dollars."},
        {"currencies", "Yen", "logo_yen.png", 7.2, "A thousand Japanese yen, priced in dollars."},
        {"currencies", "Franc", "logo_franc.png", 1.08, "The Swiss franc, priced in dollars."},

        {"fashion", "Teetotum", "logo_teetotum.png", 31, "T-shirts in every colour there is."},
        {"fashion", "Hatterlane", "logo_hatterlane.png", 84, "Fine hats for big ideas."},
        {"fashion", "Glintique", "logo_glintique.png", 265, "Jewels that can be seen from space."},
        {"fashion", "Shadeyo", "logo_shadeyo.png", 49, "Sunglasses for a bright future."},

        {"gadgets", "Robonoodle", "logo_robonoodle.png", 126, "Kitchen robots that also do the dishes."},
        {"gadgets", "Snapkoi", "logo_snapkoi.png", 57, "Cameras that catch your good side."},
        {"gadgets", "Pockito", "logo_pockito.png", 92, "Phones that still fit in a pocket."},
        {"gadgets", "Boomlotus", "logo_boomlotus.png", 43, "Headphones with a very deep bass."},

        {"motors", "Vroomlet", "logo_vroomlet.png", 78, "Small cars with big engines."},
        {"motors", "Haulrus", "logo_haulrus.png", 112, "Trucks that carry anything anywhere."},
        {"motors", "Scootori", "logo_scootori.png", 26, "The scooter on every street corner."},
        {"motors", "Gripgecko", "logo_gripgecko.png", 39, "Tyres that grip like a gecko."},
    };
    // The same vector comes back on each call, so the address of a row can be kept. A copy would
    // have rows of its own, and pointers into it would die with it.
    return all;
}

} // namespace vq::standin
