/*
 * Looks the text up again on every show instead of keeping a translation, so a language change
 * takes effect at the next Show.
 */
#include "foundation/tables/TextLocalization.h"

#include "engine/scene/GameObject.h"
#include "foundation/tables/FontManager.h"
#include "foundation/tables/TableDataManager.h"

void TextLocalization::OnEnable() {
    Show();
    // Enabling twice without this check would register two listeners and lose the first token,
    // leaving one that Unsubscribe cannot remove.
    if (m_token == 0)
        m_token = ChangeCall.Subscribe([this] { Change(); });
}

void TextLocalization::Change() {
    Show();
    if (FontManager* fonts = gameObject().GetComponent<FontManager>())
        fonts->FontSetting();
}

void TextLocalization::Show() {
    if (!Text)
        Text = gameObject().GetComponent<engine::UILabel>();
    const TableDataManager* tables = TableDataManager::Instance();
    if (engine::UILabel* label = Text.Get(); label && tables)
        label->text = tables->GetLocalizeText(TextIndex);
}

void TextLocalization::Unsubscribe() {
    if (m_token != 0)
        ChangeCall.Unsubscribe(m_token);
    m_token = 0;
}
