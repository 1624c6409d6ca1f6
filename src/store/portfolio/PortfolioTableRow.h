#pragma once

#include "runtime/base/Timer.h"
#include "runtime/base/Value.h"
#include "ui/views/BaseView.h"
#include "ui/views/ViewHooks.h"

namespace vq {

class BitmapData;
class Button;
class PortfolioPopupSection;
class SrvActionGetAsset;
class TextField;

enum class SellButtons { Hidden, Shown };

/// One position of the portfolio table. Rows are reused and dropped at any time, so a sale belongs to the popup, which
/// tells whichever row shows the position how it is going.
class PortfolioTableRow : public BaseView, public IResumable {
public:
    static constexpr Seconds FADE_TIME{0.8};

    explicit PortfolioTableRow(const Value& item = {}, PortfolioPopupSection* controller = nullptr,
                               SellButtons sellButtons = SellButtons::Shown);

    /// Shows a record, with no trace of the one before.
    void init(const Value& item);
    /// Shows the record's changing figures.
    void update(const Value& item);
    const Value& data() const { return m_data; }
    /// The stripe of every second row.
    void setBackground(bool shown);

    void showSaleUnderWay();
    /// Whether the row shows a sale under way, and has heard nothing of its end.
    bool awaitsSale() const { return m_awaitsSale; }
    void showSold();
    void showSaleError(const std::string& message);

    void resume() override {}
    void resign() override;
    void dispose();

private:
    Ref<Button> addButton(const char* name, uint32_t color, const char* label, const Listener& click);
    void buildBoardLinks();
    Ref<TextField> productField() const;
    void showButtons(bool isLoss);
    void enableSellButtons(bool enabled);
    void hideError();
    void loadLogo();
    void showLogo(const Ref<BitmapData>& picture);
    void handleSell();
    void handleBoardLink();

    Value m_data;
    Weak<PortfolioPopupSection> m_controller;
    SellButtons m_sellButtons;
    Ref<Sprite> m_clip;
    Ref<Button> m_greenButton;
    Ref<Button> m_redButton;
    Ref<Button> m_yellowButton;
    Rect m_logoBox;
    Ref<DisplayObject> m_logo;
    Ref<SrvActionGetAsset> m_logoLoad;
    Timer m_errorTimer;
    bool m_awaitsSale = false;
};

} // namespace vq
