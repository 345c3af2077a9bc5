#include "ui/menu/Loading.h"

#include "engine/scene/GameObject.h"

void Loading::Start() {
    if (!m_isShow && root)
        root->SetActive(false);
}

void Loading::OnDestroy() {
    if (s_instance == this)
        s_instance = nullptr;
}

void Loading::SetShow(bool v, LoadingType type) {
    if (root)
        root->SetActive(v);
    m_isShow = v;
    // Hiding leaves the spinner as it is: the next showing brings the overlay back as it was.
    if (v && (type == LoadingType::Circle || type == LoadingType::Icon) && loading1)
        loading1->SetActive(true);
}
